/*
 * Binds two dropdowns to the Antigravity headline preferences, one for the limit and one for the
 * model. A choice travels from the dropdown to the preference and then to the reread callback
 * taken from the context; in the other direction, refresh copies the stored values back into both
 * pickers. The option lists are filled from the enums once, in the constructor, and use the raw
 * enum value as the key in both directions.
 */
#include "Settings/Views/AntigravityAccountExtra.h"

#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "L10n.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"

AntigravityAccountExtra::AntigravityAccountExtra(const Context &context, QWidget *parent)
    : AccountExtra(parent), m_preferences(context.preferences), m_reread(context.reread)
{
    const ViewEnvironment &env = context.env;
    std::vector<ChromeDropdown::Option> limits;
    for (AntigravityHeadlineLimit limit : allCases<AntigravityHeadlineLimit>())
        limits.push_back({toRaw(limit), title(limit)});
    std::vector<ChromeDropdown::Option> models;
    for (AntigravityHeadlineModel model : allCases<AntigravityHeadlineModel>())
        models.push_back({toRaw(model), explanation(model)});
    m_limitPicker = new ChromeDropdown(L10n::t("Notch reads", L10n::locale()), limits, toRaw(m_preferences.antigravityHeadlineLimit()), env);
    m_modelPicker = new ChromeDropdown(L10n::t("Model data", L10n::locale()), models, toRaw(m_preferences.antigravityHeadlineModel()), env);
    connect(m_limitPicker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        const auto limit = fromRaw<AntigravityHeadlineLimit>(value.toString());
        // An unknown raw value gives an empty optional and is dropped. A choice equal to the
        // stored one also stops here, so picking the current item again costs no reread.
        if (!limit || *limit == m_preferences.antigravityHeadlineLimit())
            return;
        // Store before rereading: the callback takes no argument, so the preference is how the new
        // choice can reach it.
        m_preferences.antigravityHeadlineLimit.set(*limit);
        m_reread();
    });
    connect(m_modelPicker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        const auto model = fromRaw<AntigravityHeadlineModel>(value.toString());
        if (!model || *model == m_preferences.antigravityHeadlineModel())
            return;
        m_preferences.antigravityHeadlineModel.set(*model);
        m_reread();
    });
    const auto pickerLine = [&env](const QString &label, ChromeDropdown *picker) {
        auto *text = new SettingsText(label, TextTone::secondary, 11, QFont::Normal, env);
        text->setWordWrap(false);
        text->setFixedWidth(80);
        return hstack({text, picker, nullptr}, 8);
    };
    setContent(vstack({pickerLine(L10n::t("Notch reads", L10n::locale()), m_limitPicker), pickerLine(L10n::t("Model data", L10n::locale()), m_modelPicker)}, 8));
    setToolTip(L10n::t("Choose which limit appears in the main notch for Antigravity.", L10n::locale()));
}

void AntigravityAccountExtra::refresh(bool connected)
{
    setVisible(connected);
    // The pickers are brought up to date even while the row is hidden, so they already show the
    // stored choices when it appears.
    m_limitPicker->setSelection(toRaw(m_preferences.antigravityHeadlineLimit()));
    m_modelPicker->setSelection(toRaw(m_preferences.antigravityHeadlineModel()));
}

#include "moc_AntigravityAccountExtra.cpp"
