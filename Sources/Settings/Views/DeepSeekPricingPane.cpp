/*
 * Edits the DeepSeek peak pricing rule through a settings model built on Preferences. Controls
 * call the model, a change in Preferences calls refresh, and refresh copies the model's state back
 * into the widgets. The switch, the weekday boxes and the buttons are made once, whereas the time
 * window rows are thrown away and made again when their number or their removability changes. New
 * rows carry no times of their own, so rebuildWindows is useful only as a step of refresh, which
 * fills them straight afterwards.
 */
#include "Settings/Views/DeepSeekPricingPane.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// A UTC time of day, hours and minutes, stepped by the arrow keys and the wheel.
QTimeEdit *timeField(const QString &label, const ViewEnvironment &env)
{
    auto *field = new QTimeEdit;
    field->setDisplayFormat(QStringLiteral("HH:mm"));
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    field->setAccessibleName(label);
    field->setFont(systemFont(12));
    field->setFixedWidth(52);
    // This is a copy of the field's palette, so the colours take effect only once it is set back
    // below. The transparent base lets the surrounding ChromeField show through.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, env.chromePalette.ink);
    palette.setColor(QPalette::Highlight, withOpacity(env.chromePalette.accent, 0.45));
    field->setPalette(palette);
    return field;
}
}

DeepSeekPricingPane::DeepSeekPricingPane(Preferences &preferences, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(preferences), m_env(env)
{
    auto *form = new SettingsForm(env, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);

    FormSection *display = form->addSection(L10n::t("Peak/off-peak pricing", L10n::locale()));
    m_enabled = new ChromeSwitch(L10n::t("Show DeepSeek pricing", L10n::locale()), false, env);
    m_enabled->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_enabled, &QAbstractButton::clicked, this, [this](bool on) { m_model.setEnabled(on); });
    display->addStack({m_enabled, new SettingsText(L10n::t("Shows the current billing phase and the next peak/off-peak change on "
                                                      "the DeepSeek usage card.", L10n::locale()),
                                                   TextTone::secondary, 11, QFont::Normal, env)});

    // Kept as a member because refresh enables or disables the whole section along with the
    // pricing switch.
    m_rule = form->addSection(L10n::t("Peak rule", L10n::locale()));
    m_rule->addRow(new SettingsText(L10n::t("The schedule is maintained locally because it cannot be read reliably from an "
                                       "official API. Times below are UTC; the card converts the next change to your local time.", L10n::locale()),
                                    TextTone::secondary, 11, QFont::Normal, env));
    auto *days = new QWidget;
    auto *grid = new QGridLayout(days);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int index = 0;
    // Boxes are appended in weekdayOrder, and refresh relies on that to match box i with weekday i
    // of the same order. Each handler captures its weekday by value, so it does not depend on the
    // box's position.
    for (qint64 weekday : DeepSeekPricingSettingsModel::weekdayOrder) {
        auto *box = new SettingsCheckBox(DeepSeekPricingSettingsModel::weekdayTitle(weekday), false, env);
        connect(box, &QAbstractButton::clicked, this, [this, weekday](bool on) { m_model.setPeakWeekday(weekday, on); });
        // Four boxes to a row: index 3 lands in row 0, column 3, and index 4 starts row 1 at
        // column 0.
        grid->addWidget(box, index / 4, index % 4, Qt::AlignLeft);
        m_weekdays.append(box);
        ++index;
    }
    // Equal stretch keeps the four columns the same share of the width, although the second row
    // does not fill them all.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    m_rule->addStack({new SettingsText(L10n::t("Peak days", L10n::locale()), TextTone::secondary, 12, QFont::Normal, env), days}, 8);

    // An empty holder for the window rows. It keeps their place between the days and the add
    // button however often they are rebuilt.
    m_windowHolder = new QWidget;
    auto *windows = new QVBoxLayout(m_windowHolder);
    windows->setContentsMargins(0, 0, 0, 0);
    windows->setSpacing(8);
    m_rule->addRow(m_windowHolder);

    m_add = new ChromeButton(L10n::t("Add peak window", L10n::locale()), ChromeButtonStyle{}, env);
    m_add->setSymbol(QStringLiteral("plus"));
    // The button only changes the model. The new row appears when the preference change reaches
    // refresh and the count no longer matches.
    m_add->setAction([this] { m_model.addWindow(); });
    m_rule->addRow(hstack({m_add, nullptr}));

    FormSection *restore = form->addSection();
    m_restore = new ChromeButton(L10n::t("Restore current default rule", L10n::locale()), ChromeButtonStyle{}, env);
    m_restore->setAction([this] { m_model.restoreDefault(); });
    restore->addRow(hstack({m_restore, nullptr}));

    connect(&preferences, &Preferences::changed, this, &DeepSeekPricingPane::refresh);
    // Sets the first state and, through the count check, creates the first window rows.
    refresh();
}

void DeepSeekPricingPane::rebuildWindows()
{
    for (const WindowRow &row : std::as_const(m_windows)) {
        // A row's own remove button can lead here, through the model and refresh, so the row must
        // outlive the click and is deleted later. Hiding it at once keeps old and new rows from
        // showing together. Deleting the row also deletes the fields and the button inside it.
        row.row->hide();
        row.row->deleteLater();
    }
    // Drops the pointers to the rows on their way out, so that the loop in refresh can reach only
    // the new ones.
    m_windows.clear();
    const qsizetype count = qsizetype(m_model.schedule().windows.size());
    for (qsizetype i = 0; i < count; ++i) {
        WindowRow row;
        auto *title = new SettingsText(DeepSeekPricingSettingsModel::windowTitle(i), TextTone::primary, 12, QFont::Normal, m_env);
        title->setWordWrap(false);
        row.start = timeField(L10n::t("Start", L10n::locale()), m_env);
        row.end = timeField(L10n::t("End", L10n::locale()), m_env);
        for (bool start : {true, false}) {
            QTimeEdit *field = start ? row.start : row.end;
            // The handler keeps the row's index, not the window itself, so an index is valid only
            // while the number of windows stays the same. Removing the first of three leaves two,
            // the count check rebuilds every row, and the handlers then hold 0 and 1.
            connect(field, &QTimeEdit::timeChanged, this, [this, i, start](QTime time) {
                m_model.setMinute(i, start, DeepSeekPricingSettingsModel::minuteOfDay(time));
            });
        }
        auto *to = new SettingsText(L10n::t("to", L10n::locale()), TextTone::secondary, 12, QFont::Normal, m_env);
        to->setWordWrap(false);
        std::vector<QWidget *> items{title, nullptr, new ChromeField(row.start, m_env), to, new ChromeField(row.end, m_env)};
        // The button exists only when the model allows removal, and row.remove records that for
        // the comparison in refresh.
        if (m_model.canRemoveWindows()) {
            auto *remove = new ChromeIconButton(L10n::t("Remove peak window", L10n::locale()), QStringLiteral("minus.circle"), 24,
                                                ButtonRole::destructive, false, m_env);
            remove->setAction([this, i] { m_model.removeWindow(i); });
            row.remove = remove;
            items.push_back(remove);
        }
        row.row = hstack(items, 8);
        m_windowHolder->layout()->addWidget(row.row);
        m_windows.append(row);
    }
}

// Copies the model into the widgets, switch and weekdays first, then the windows. Rows have to be
// rebuilt before the times are written, because the last loop takes its indices from m_windows and
// uses them on the model's windows.
void DeepSeekPricingPane::refresh()
{
    m_enabled->setChecked(m_model.isEnabled());
    // Disabling the section leaves the rule readable and stored; it just cannot be edited while
    // pricing is off.
    m_rule->setEnabled(m_model.isEnabled());
    for (qsizetype i = 0; i < m_weekdays.size(); ++i)
        m_weekdays[i]->setChecked(m_model.isPeakWeekday(DeepSeekPricingSettingsModel::weekdayOrder[size_t(i)]));
    const qsizetype count = qsizetype(m_model.schedule().windows.size());
    const bool removable = m_model.canRemoveWindows();
    // All rows are built in one pass with the same answer about removal, so looking at the first
    // is enough. The count is tested for zero before first() is called, which needs a non-empty
    // list. If only times changed, the rows stay and editing is not interrupted.
    if (count != m_windows.size() || (count > 0 && (m_windows.first().remove != nullptr) != removable))
        rebuildWindows();
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        for (bool start : {true, false}) {
            QTimeEdit *field = start ? m_windows[i].start : m_windows[i].end;
            const QTime shown = DeepSeekPricingSettingsModel::timeOfDay(m_model.minute(i, start));
            // A field that already shows the right time is left alone, which spares the one the
            // user is typing in.
            if (field->time() != shown) {
                // Without the blocker, setTime would emit timeChanged and send the value just read
                // from the model back to it as if the user had entered it.
                const QSignalBlocker quiet(field);
                field->setTime(shown);
            }
        }
    }
}

void DeepSeekPricingPane::setEnvironment(const ViewEnvironment &env)
{
    // Kept for rows built later, which take their colours from m_env.
    m_env = env;
    forwardEnvironment(this, env);
    // The time fields are plain Qt widgets that carry their colours in their own palettes, so the
    // new ink is written into each one here. The search covers the whole tree below the pane,
    // whichever row a field sits in.
    for (QTimeEdit *field : findChildren<QTimeEdit *>()) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, env.chromePalette.ink);
        field->setPalette(palette);
    }
}

#include "moc_DeepSeekPricingPane.cpp"
