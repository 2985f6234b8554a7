/*
 * Builds the appearance controls once, from the model's themes and colour lists, and afterwards
 * only updates their values. A user action calls a setter on the model; the model's change signals
 * lead to refresh, which reads the values back into the controls, so the model stays the one
 * source of what is shown. Swatches and wells are kept in lists filled during the build, which
 * refresh and the lookups walk. Without a model the sections still stand, but with no swatches or
 * wells, and their callbacks change nothing.
 */
#include "Console/Views/ConsoleAppearanceSections.h"

#include "Console/Views/ColorDot.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/Views/ThemeSwatch.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "L10n.h"
#include "Platform/AppInfo.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ConsoleAppearanceSectionsTexts {
namespace {
// The catalogue's colour labels, so that they are translated.
[[maybe_unused]] const char *const colorLabels[] = {
    L10N_NOOP("Accent"), L10N_NOOP("Folders"), L10N_NOOP("Background"), L10N_NOOP("Panels"),
    L10N_NOOP("Deep background"), L10N_NOOP("Cards"), L10N_NOOP("Menus"), L10N_NOOP("Hover"), L10N_NOOP("Text"),
    L10N_NOOP("Secondary text"), L10N_NOOP("Labels"), L10N_NOOP("Muted text"), L10N_NOOP("Terminal background"),
    L10N_NOOP("Terminal text"), L10N_NOOP("Success"), L10N_NOOP("Warning"), L10N_NOOP("Error"), L10N_NOOP("Information"),
    L10N_NOOP("Git branches"), L10N_NOOP("Added lines"), L10N_NOOP("Removed lines"), L10N_NOOP("JavaScript files"),
    L10N_NOOP("JSON files"), L10N_NOOP("Markdown files"), L10N_NOOP("black"), L10N_NOOP("red"), L10N_NOOP("green"),
    L10N_NOOP("yellow"), L10N_NOOP("blue"), L10N_NOOP("magenta"), L10N_NOOP("cyan"), L10N_NOOP("white"),
    L10N_NOOP("Bright Black"), L10N_NOOP("Bright Red"), L10N_NOOP("Bright Green"), L10N_NOOP("Bright Yellow"),
    L10N_NOOP("Bright Blue"), L10N_NOOP("Bright Magenta"), L10N_NOOP("Bright Cyan"), L10N_NOOP("Bright White")};
}
}

QString ConsoleAppearanceSections::colorLabel(const QString &label)
{
    // The UTF-8 bytes are a temporary that lives to the end of this statement, long enough for the
    // call. The label is known only at run time, so a new one has to be added to the marked list
    // above as well.
    return L10n::t(label.toUtf8().constData(), L10n::locale());
}

ConsoleAppearanceSections::ConsoleAppearanceSections(ConsoleAppearance *model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(model), m_env(env)
{
    // Comes before the connections and the first refresh, because refresh uses the controls
    // without checking that they exist.
    build();
    if (model) {
        connect(model, &ConsoleAppearance::settingsChanged, this, &ConsoleAppearanceSections::refresh);
        connect(model, &ConsoleAppearance::editingPaletteChanged, this, &ConsoleAppearanceSections::refresh);
        connect(model, &ConsoleAppearance::errorChanged, this, &ConsoleAppearanceSections::refresh);
    }
    // The build leaves placeholders: dark mode, glass off, clear wells, an empty footer. With a
    // model, this first pass replaces them with the stored values.
    refresh();
}

void ConsoleAppearanceSections::build()
{
    // The titles are translated once, here. Only the footer is translated again in refresh, so a
    // change of language needs newly built sections.
    const auto locale = L10n::locale();
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(22);

    m_quibdeck = new FormSection(L10n::t("Quibdeck", locale), m_env);
    m_mode = new SegmentedControl({{QStringLiteral("light"), L10n::t("Light", locale)},
                                   {QStringLiteral("dark"), L10n::t("Dark", locale)},
                                   {QStringLiteral("system"), L10n::t("System", locale)}},
                                  QStringLiteral("dark"), m_env);
    connect(m_mode, &SegmentedControl::selectionChanged, this, [this](const QVariant &value) {
        if (m_model)
            m_model->setMode(value.toString());
    });
    m_quibdeck->addRow(new LabeledRow(L10n::t("Mode", locale), m_mode, m_env));
    const std::pair<const char *, QString> rows[] = {{L10N_NOOP("Light themes"), QStringLiteral("light")},
                                                     {L10N_NOOP("Dark themes"), QStringLiteral("dark")}};
    // One row for each of the two modes. A theme whose mode is neither "light" nor "dark" gets no
    // swatch.
    for (const auto &[title, mode] : rows) {
        std::vector<QWidget *> swatches;
        for (const ConsoleAppearance::Theme &theme : m_model ? m_model->themes() : QList<ConsoleAppearance::Theme>{}) {
            if (theme.mode != mode)
                continue;
            // Copied for the callback, which runs long after the loop's reference to the theme has
            // gone.
            const QString id = theme.id;
            auto *swatch = new ThemeSwatch(theme, false, [this, id] {
                if (m_model)
                    m_model->chooseTheme(id);
            }, m_env);
            m_swatches.push_back(swatch);
            swatches.push_back(swatch);
        }
        swatches.push_back(nullptr);
        m_quibdeck->addRow(new LabeledRow(L10n::t(title, locale), hstack(swatches, 8), m_env));
    }
    m_glass = new ChromeSwitch(QString(), false, m_env);
    m_glass->setAccessibleName(L10n::t("Glass", locale));
    // Listens to clicked and not to toggled: refresh sets the switch with setChecked, which emits
    // no clicked, so showing the stored value doesn't write it back to the model.
    connect(m_glass, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_model)
            m_model->setGlass(on);
    });
    m_quibdeck->addStack({new LabeledRow(L10n::t("Glass", locale), m_glass, m_env),
                          new SettingsText(L10n::t("Let the desktop show through the window, the terminal included.", locale),
                                           TextTone::secondary, 11, QFont::Normal, m_env)});
    stack->addWidget(m_quibdeck);

    m_colors = new FormSection(L10n::t("Quibdeck colors", locale), m_env);
    m_palette = new SegmentedControl({{QStringLiteral("light"), L10n::t("Light", locale)},
                                      {QStringLiteral("dark"), L10n::t("Dark", locale)}},
                                     QStringLiteral("dark"), m_env);
    // Switching the palette rebuilds no rows. The wells keep their keys, and refresh, run by
    // editingPaletteChanged, asks the model again for the colour of each key.
    connect(m_palette, &SegmentedControl::selectionChanged, this, [this](const QVariant &value) {
        if (m_model)
            m_model->setEditingPalette(value.toString());
    });
    m_colors->addRow(new LabeledRow(L10n::t("Edit palette", locale), m_palette, m_env));
    // Primary colours come first, then the interface colours, then the terminal ones. Each row
    // adds its well to m_wells, so this order is also the one that wells() returns.
    if (m_model)
        for (const ConsoleAppearance::ColorEntry &entry : m_model->primaryColors())
            m_colors->addRow(colorRow(entry));
    const QList<ConsoleAppearance::ColorEntry> none;
    m_interfaceToggle = addDisclosure(m_colors, L10n::t("All interface colors", locale),
                                      m_model ? m_model->interfaceColors() : none, m_interfaceRows);
    m_terminalToggle = addDisclosure(m_colors, L10n::t("Terminal palette", locale),
                                     m_model ? m_model->terminalColors() : none, m_terminalRows);
    m_reset = new ChromeButton(L10n::t("Reset appearance", locale), ChromeButtonStyle{}, m_env);
    m_reset->setRole(ButtonRole::destructive);
    m_reset->setAction([this] { confirmReset(); });
    m_colors->addRow(hstack({m_reset, nullptr}));
    stack->addWidget(m_colors);

    m_footer = new SettingsText(QString(), TextTone::secondary, 11, QFont::Normal, m_env);
    m_footer->setContentsMargins(12, 0, 12, 0);
    // The negative space takes back part of the layout's spacing of 22, so that the footer sits
    // closer to the section above it than the two sections sit to each other.
    stack->addSpacing(-16);
    stack->addWidget(m_footer);
    stack->addStretch(1);
}

QWidget *ConsoleAppearanceSections::colorRow(const ConsoleAppearance::ColorEntry &entry)
{
    const QString key = entry.key;
    // Starts clear and gets its colour from refresh, which finds it through m_wells. A row added
    // after the constructor's refresh would stay clear until the model next reports a change.
    auto *dot = new ColorDot(QColor(Qt::transparent), colorLabel(entry.label), [this, key](const QColor &colour) {
        if (!m_model)
            return;
        // A pick that has no console colour is dropped: nothing is sent and the well keeps showing
        // the stored colour.
        if (const std::optional<ConsoleColor> picked = ConsoleThemeColors::consoleColor(colour))
            m_model->setColor(key, *picked);
    }, m_env);
    m_wells.push_back({key, dot});
    return new LabeledRow(colorLabel(entry.label), dot, m_env);
}

DisclosureChevron *ConsoleAppearanceSections::addDisclosure(FormSection *section, const QString &title,
                                                            const QList<ConsoleAppearance::ColorEntry> &entries,
                                                            QList<QWidget *> &rows)
{
    auto *chevron = new DisclosureChevron(false, m_env);
    auto *label = new SettingsText(title, TextTone::primary, 12, QFont::Normal, m_env);
    // One line: a wrapping label takes a guessed width and breaks a Japanese title before
    // its last character.
    label->setWordWrap(false);
    section->addRow(hstack({chevron, label, nullptr}, 6));
    for (const ConsoleAppearance::ColorEntry &entry : entries) {
        QWidget *row = section->addRow(colorRow(entry));
        // Hidden to match the chevron, which is built folded. The rows change only when the
        // chevron reports a change, so both have to start in the same state.
        row->setVisible(false);
        rows.push_back(row);
    }
    // The list is captured by reference, so it must live as long as the connection: pass a member,
    // not a local. The rows are read when the chevron moves, so one added to the list later
    // follows it too.
    connect(chevron, &DisclosureChevron::expandedChanged, this, [&rows](bool expanded) {
        for (QWidget *row : rows)
            row->setVisible(expanded);
    });
    return chevron;
}

void ConsoleAppearanceSections::confirmReset()
{
    // One confirmation at a time. The box deletes itself on closing and m_confirmation is a
    // QPointer, so it becomes null without help and the next click can ask again.
    if (m_confirmation)
        return;
    const auto locale = L10n::locale();
    auto *box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(AppInfo::name),
                                L10n::t("Reset all appearance settings to the defaults?", locale),
                                QMessageBox::NoButton, window());
    QPushButton *reset = box->addButton(L10n::t("Reset", locale), QMessageBox::DestructiveRole);
    box->addButton(L10n::t("Cancel", locale), QMessageBox::RejectRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation = box;
    // Any way out but "Reset" sends nothing.
    connect(box, &QMessageBox::buttonClicked, this, [this, reset](QAbstractButton *button) {
        if (button == reset && m_model)
            m_model->reset();
    });
    // Returns at once, with the box modal to its window. The answer arrives in the connection
    // above, so code placed after this line can't rely on it.
    box->open();
}

QList<ThemeSwatch *> ConsoleAppearanceSections::swatches(const QString &mode) const
{
    QList<ThemeSwatch *> found;
    for (ThemeSwatch *swatch : m_swatches)
        if (swatch->theme().mode == mode)
            found.push_back(swatch);
    return found;
}

QList<ColorDot *> ConsoleAppearanceSections::wells() const
{
    QList<ColorDot *> found;
    for (const auto &[key, dot] : m_wells)
        found.push_back(dot);
    return found;
}

// The first match in the order shown wins. Null for an unknown key, and for every key when the
// sections were built without a model.
ColorDot *ConsoleAppearanceSections::well(const QString &key) const
{
    for (const auto &[k, dot] : m_wells)
        if (k == key)
            return dot;
    return nullptr;
}

void ConsoleAppearanceSections::refresh()
{
    // The pointer is null when no model was given or when it has been deleted; the controls then
    // keep what they last showed.
    if (!m_model)
        return;
    m_mode->setSelection(m_model->mode());
    // Each mode has its own chosen theme, so a light swatch and a dark swatch can be selected at
    // the same time.
    for (ThemeSwatch *swatch : m_swatches)
        swatch->setSelected(m_model->paletteID(swatch->theme().mode) == swatch->theme().id);
    m_glass->setChecked(m_model->glass());
    m_palette->setSelection(m_model->editingPalette());
    // A picked colour comes back to its well here, by way of the model and its signal. The well
    // skips the repaint when the colour is the one it already has.
    for (const auto &[key, dot] : m_wells)
        dot->setColor(ConsoleThemeColors::qColor(m_model->color(key)));
    const auto locale = L10n::locale();
    // Both branches set the text and the tone together, so no red is left behind once the model's
    // error is gone.
    if (const std::optional<QString> &error = m_model->error()) {
        m_footer->setText(*error);
        m_footer->setTone(TextTone::destructive);
    } else {
        m_footer->setText(L10n::t("Saved on this computer. Kept across app updates.", locale));
        m_footer->setTone(TextTone::secondary);
    }
}

void ConsoleAppearanceSections::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // Reaches the controls already built; the copy stored above serves only those made later.
    forwardEnvironment(this, env);
    refresh();
}

#include "moc_ConsoleAppearanceSections.cpp"
