/*
 * Builds the appearance settings as one form and keeps it in step with Preferences. The
 * constructor lays out the sections through three build methods, connects the change signals and
 * then calls refresh, which fills in what the builders left blank. From then on a control writes
 * only its preference, and the resulting change signal brings refresh round to update selections,
 * notes and visibility. The display picker is the exception to fixed controls: it is replaced when
 * its list of choices changes. The builders must finish before refresh runs, because it uses their
 * widgets without null checks.
 */
#include "Settings/Views/AppearancePane.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Model/UsageStore.h"
#include "Notch/NotchEdges.h"
#include "Settings/Preferences.h"
#include "Settings/Views/AccentColorSwatch.h"
#include "Settings/Views/DisplayOption.h"
#include "Settings/Views/TrayLimitRows.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsFormat.h"
#include "Settings/Views/SettingsState.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Turns an enum into segments in allCases order. The raw value is the key: it is what
// selectionChanged hands back, and the handlers turn it into the enum again with fromRaw.
template <typename E>
std::vector<SegmentedControl::Option> segments()
{
    std::vector<SegmentedControl::Option> options;
    for (E value : allCases<E>())
        options.push_back({toRaw(value), title(value)});
    return options;
}

// A switch with its label at the leading edge and the track at the trailing edge.
ChromeSwitch *formSwitch(const QString &label, const ViewEnvironment &env)
{
    // The switch starts off whatever the preference says; refresh sets the real state before the
    // pane's constructor returns.
    auto *toggle = new ChromeSwitch(label, false, env);
    // Expanding width lets the switch fill its row, which is what puts label and track at opposite
    // edges.
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return toggle;
}

// Small secondary text under a control. Notes that depend on the current choice are created
// without text and filled by refresh; the others get their fixed sentence here.
SettingsText *appearanceNote(const ViewEnvironment &env, const QString &text = {})
{
    return new SettingsText(text, TextTone::secondary, 11, QFont::Normal, env);
}

const QString followValue; // the "Follow active window" item's value: no identifier
}


// The follow case must return first: past it, the identifier is dereferenced without a check, so a
// preference that does not follow the active window has to carry one. A pinned identifier found in
// the list gives its display's name, and one that is not in the list, or an empty list, gives the
// disconnected text.
QString AppearancePane::displayExplanation(const DisplayPreference &preference, const QList<DisplayOption> &displays)
{
    if (preference.isFollowActiveWindow())
        return L10n::t("Moves to the display containing the window receiving keyboard input.", L10n::locale());
    for (const DisplayOption &display : displays)
        if (display.id == *preference.identifier())
            return L10n::t("Pinned to %1.", L10n::locale(), {display.name});
    return L10n::t("That display is disconnected. Quibcrest follows the active window until it returns.", L10n::locale());
}

void AppearancePane::resetLimits(Preferences &preferences)
{
    // Lowering the watch limit first is safe while the critical limit stays above it;
    // otherwise the critical limit goes first.
    if (0.5 <= preferences.criticalLimit() - 0.01) {
        preferences.watchLimit.set(0.5);
        preferences.criticalLimit.set(0.7);
    } else {
        preferences.criticalLimit.set(0.7);
        preferences.watchLimit.set(0.5);
    }
}

AppearancePane::AppearancePane(SettingsState &state, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_state(state), m_env(env)
{
    m_form = new SettingsForm(env, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    // The console's appearance sections stand above the notch's when there is a console.
    if (const auto &console = state.actions().consoleAppearance)
        if (QWidget *sections = console(env))
            m_form->addWidget(sections);
    // The calls set the order of the sections on screen. All three come before the connections
    // below, so no change signal can reach refresh while a control is still null.
    buildNotch();
    buildLimits();
    buildApp();

    Preferences &preferences = state.preferences();
    connect(&preferences, &Preferences::changed, this, &AppearancePane::refresh);
    connect(&state, &SettingsState::displaysChanged, this, &AppearancePane::refresh);
    // Showing Spark and code review changes the Codex readings: they are read again.
    m_lastSpark = preferences.showCodexExtraLimits();
    // The signal does not tell this handler which preference changed, so it compares the switch
    // with the last value seen. That value is read before connecting; otherwise the first
    // unrelated change would look like a switch of Spark and start needless reads.
    connect(&preferences, &Preferences::changed, this, [this] {
        const bool spark = m_state.preferences().showCodexExtraLimits();
        if (m_lastSpark == spark)
            return;
        // Remembered before the store is looked up, so a change made while there is no store
        // counts as handled and is not replayed by a later, unrelated change.
        m_lastSpark = spark;
        UsageStore *store = m_state.store();
        if (!store)
            return;
        for (const ProviderSummary &provider : m_state.actions().providers())
            if (provider.id == QLatin1String("codex") || provider.id.startsWith(QLatin1String("codex-")))
                store->refresh(provider.id);
    });
    refresh();
}

// Creates the Notch section from top to bottom in the order shown. The handlers capture p by
// reference, which stays valid after this method returns because p itself refers to the
// Preferences object held by the state, not to a local. That object must therefore outlive the
// pane.
void AppearancePane::buildNotch()
{
    Preferences &p = m_state.preferences();
    const ViewEnvironment &env = m_env;
    FormSection *section = m_form->addSection(L10n::t("Notch", L10n::locale()));

    m_resetTime = new SegmentedControl(segments<ResetTimeFormat>(), toRaw(p.resetTimeFormat()), env);
    connect(m_resetTime, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        // A raw value that fromRaw does not know falls back to a fixed case, so the handler still
        // stores a valid enum. The other segmented enum pickers in this pane do the same, each
        // with its own fallback.
        p.resetTimeFormat.set(fromRaw<ResetTimeFormat>(v.toString()).value_or(ResetTimeFormat::automatic));
    });
    m_resetTimeNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("Reset time", L10n::locale()), m_resetTime, env), m_resetTimeNote});

    m_pace = formSwitch(L10n::t("Show usage pace", L10n::locale()), env);
    // Listens to clicked, not toggled: setChecked emits toggled but never clicked, so refresh can
    // set the switch without writing the preference again. The same holds for the other switches
    // here.
    connect(m_pace, &QAbstractButton::clicked, this, [&p](bool on) { p.showUsagePace.set(on); });
    section->addStack({m_pace, appearanceNote(env, L10n::t("Compares each timed allowance with the time left until reset, showing quota in "
                                              "deficit or held in reserve.", L10n::locale()))});

    m_spark = formSwitch(L10n::t("Show Spark and code review", L10n::locale()), env);
    connect(m_spark, &QAbstractButton::clicked, this, [&p](bool on) { p.showCodexExtraLimits.set(on); });
    section->addStack({m_spark, appearanceNote(env, L10n::t("The ring still follows the main Codex window. Spark and code review stay in "
                                               "the hover card.", L10n::locale()))});

    m_weeklyRing = new SegmentedControl(segments<WeeklyRing>(), toRaw(p.weeklyRing()), env);
    connect(m_weeklyRing, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        p.weeklyRing.set(fromRaw<WeeklyRing>(v.toString()).value_or(WeeklyRing::off));
    });
    m_weeklyRingNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("Weekly ring", L10n::locale()), m_weeklyRing, env), m_weeklyRingNote});

    // Has a row of its own so that refresh can hide it while the weekly ring is off, when there is
    // nothing to dash.
    m_dashed = formSwitch(L10n::t("Dashed weekly ring", L10n::locale()), env);
    connect(m_dashed, &QAbstractButton::clicked, this, [&p](bool on) { p.weeklyRingDashed.set(on); });
    section->addRow(m_dashed);

    m_dailyPace = formSwitch(L10n::t("Claude daily pace ring", L10n::locale()), env);
    connect(m_dailyPace, &QAbstractButton::clicked, this, [&p](bool on) { p.claudeDailyPaceRing.set(on); });
    section->addStack({m_dailyPace,
                       appearanceNote(env, L10n::t("Claude's main ring shows today's share of the weekly limit — a seventh a day, counted "
                                    "from the weekly reset — instead of the session. The session moves to the thin ring and "
                                    "the card; alerts follow the daily ring.", L10n::locale()))});

    m_visibility = new SegmentedControl(segments<NotchVisibility>(), toRaw(p.notchVisibility()), env);
    connect(m_visibility, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        p.notchVisibility.set(fromRaw<NotchVisibility>(v.toString()).value_or(NotchVisibility::onHover));
    });
    m_visibilityNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("Show", L10n::locale()), m_visibility, env), m_visibilityNote});

    m_fold = formSwitch(L10n::t("Fold for full-screen apps", L10n::locale()), env);
    connect(m_fold, &QAbstractButton::clicked, this, [&p](bool on) { p.foldsForFullScreen.set(on); });
    section->addStack({m_fold, appearanceNote(env, L10n::t("The notch folds away while a full-screen app is frontmost, and returns when you "
                                              "leave it. Off keeps it in place over full-screen apps.", L10n::locale()))});

    // Edges come from NotchEdges, with their own list and titles, so the segments helper is not
    // used here.
    std::vector<SegmentedControl::Option> edges;
    for (NotchEdge edge : NotchEdges::all)
        edges.push_back({toRaw(edge), NotchEdges::title(edge)});
    m_edge = new SegmentedControl(edges, toRaw(p.notchEdge()), env);
    connect(m_edge, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        p.notchEdge.set(fromRaw<NotchEdge>(v.toString()).value_or(NotchEdge::right));
    });
    m_edgeNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("Edge", L10n::locale()), m_edge, env), m_edgeNote});

    // Linux draws no glass, so there is no surface choice.
    m_sizeMode = new SegmentedControl({{false, L10n::t("Preset", L10n::locale())}, {true, L10n::t("Custom", L10n::locale())}}, p.usesCustomNotchScale(), env);
    connect(m_sizeMode, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) { p.usesCustomNotchScale.set(v.toBool()); });
    section->addRow(new LabeledRow(L10n::t("Size", L10n::locale()), m_sizeMode, env));

    // The scale runs from 0.75 to 1.5, where 1.0 is the designed size. The slider writes the raw
    // factor, and refresh formats the stored factor as the percentage beside it.
    m_scale = new SettingsSlider(0.75, 1.5, p.customNotchScale(), env);
    m_scale->setAccessibleName(L10n::t("Size", L10n::locale()));
    connect(m_scale, &SettingsSlider::valueChanged, this, [&p](double v) { p.customNotchScale.set(v); });
    m_scaleText = new SettingsText(QString(), TextTone::secondary, 12, QFont::Normal, env);
    m_scaleText->setWordWrap(false);
    // A fixed width with right alignment keeps the slider from changing length as the percentage
    // gains or loses a digit, for example between 99% and 100%.
    m_scaleText->setFixedWidth(46);
    m_scaleText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *scaleLine = new QWidget;
    auto *scaleRow = new QHBoxLayout(scaleLine);
    scaleRow->setContentsMargins(0, 0, 0, 0);
    scaleRow->setSpacing(10);
    // Stretch 1 gives the slider all the width the percentage leaves over.
    scaleRow->addWidget(m_scale, 1);
    scaleRow->addWidget(m_scaleText);
    m_custom = vstack({scaleLine, appearanceNote(env, L10n::t("Scales the whole surface — rings, text and tooltip together — so the "
                                                  "proportions stay as drawn. 100% is the size the notch was designed at.", L10n::locale()))});
    section->addRow(m_custom);

    m_preset = new SegmentedControl(segments<NotchSize>(), toRaw(p.notchSize()), env);
    m_preset->setAccessibleName(L10n::t("Preset size", L10n::locale()));
    connect(m_preset, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        p.notchSize.set(fromRaw<NotchSize>(v.toString()).value_or(NotchSize::medium));
    });
    m_presetNote = appearanceNote(env);
    // The block returned by addStack is kept because the picker and its note have to be hidden
    // together in custom mode.
    m_presetBlock = section->addStack({hstack({nullptr, m_preset}), m_presetNote});

    m_recentre = new ChromeButton(L10n::t("Recentre", L10n::locale()), ChromeButtonStyle{ChromeButtonStyle::Kind::prominent, false}, env);
    m_recentre->setAction([this] { recentre(); });
    auto *hold = appearanceNote(env, L10n::t("Hold Alt and drag the notch to slide it along its edge. Each edge remembers where you left it.", L10n::locale()));
    auto *recentreLine = new QWidget;
    auto *recentreRow = new QHBoxLayout(recentreLine);
    recentreRow->setContentsMargins(0, 0, 0, 0);
    recentreRow->setSpacing(12);
    recentreRow->addWidget(hold, 1);
    recentreRow->addWidget(m_recentre, 0, Qt::AlignVCenter);
    section->addRow(recentreLine);

    m_moveHandle = formSwitch(L10n::t("Show move handle", L10n::locale()), env);
    connect(m_moveHandle, &QAbstractButton::clicked, this, [&p](bool on) { p.showsMoveHandle.set(on); });
    section->addStack({m_moveHandle, appearanceNote(env, L10n::t("The arc above the notch. Hold it to carry the notch to another edge — Edge "
                                                    "above does the same.", L10n::locale()))});

    m_scope = new SegmentedControl(segments<NotchScreenScope>(), toRaw(p.notchScope()), env);
    connect(m_scope, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        p.notchScope.set(fromRaw<NotchScreenScope>(v.toString()).value_or(NotchScreenScope::mainDisplay));
    });
    m_scopeNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("Displays", L10n::locale()), m_scope, env), m_scopeNote});

    // Only an empty holder with a layout is made here. The dropdown itself comes from
    // rebuildDisplayPicker on the first refresh, and later replacements land in the same place
    // without disturbing the labelled row around it.
    m_displayHolder = new QWidget;
    auto *holder = new QHBoxLayout(m_displayHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    m_displayNote = appearanceNote(env);
    m_displayBlock = section->addStack({new LabeledRow(L10n::t("Display", L10n::locale()), m_displayHolder, env), m_displayNote});
}

// Both sliders start at 0.5 as a placeholder and their percentages start empty; refresh supplies
// the stored limits.
void AppearancePane::buildLimits()
{
    Preferences &p = m_state.preferences();
    const ViewEnvironment &env = m_env;
    FormSection *section = m_form->addSection(L10n::t("Usage Limits", L10n::locale()));
    // Builds one labelled slider and hands the slider and its percentage text back through the two
    // reference parameters, which here are the pane's own members. The captures by reference are
    // fine because the lambda is called only inside this method.
    const auto limit = [&](const QString &label, double maximum, SettingsSlider *&slider, SettingsText *&text) {
        auto *name = new SettingsText(label, TextTone::primary, 12, QFont::Normal, env);
        name->setWordWrap(false);
        text = new SettingsText(QString(), TextTone::secondary, 12, QFont::Normal, env);
        text->setWordWrap(false);
        slider = new SettingsSlider(0.01, maximum, 0.5, env);
        slider->setAccessibleName(label);
        return vstack({hstack({name, nullptr, text}), slider}, 4);
    };
    // The watch limit stops at 0.99 while the critical limit may reach 1.0, which leaves room for
    // the 0.01 gap even at the top of the range.
    section->addRow(limit(L10n::t("Watch limit", L10n::locale()), 0.99, m_watch, m_watchText));
    section->addRow(limit(L10n::t("Critical limit", L10n::locale()), 1.0, m_critical, m_criticalText));
    connect(m_watch, &SettingsSlider::valueChanged, this, [&p](double v) { p.watchLimit.set(v); });
    connect(m_critical, &SettingsSlider::valueChanged, this, [&p](double v) { p.criticalLimit.set(v); });
    m_resetLimits = new ChromeButton(L10n::t("Reset to defaults", L10n::locale()), ChromeButtonStyle{}, env);
    // Both limits are written through Preferences, and the sliders follow by way of refresh; the
    // button never touches them directly.
    m_resetLimits->setAction([&p] { resetLimits(p); });
    section->addRow(hstack({m_resetLimits, nullptr}));
}

void AppearancePane::buildApp()
{
    Preferences &p = m_state.preferences();
    const ViewEnvironment &env = m_env;
    FormSection *section = m_form->addSection(L10n::t("App", L10n::locale()));

    auto *swatches = new QWidget;
    auto *row = new QHBoxLayout(swatches);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Each swatch captures its own choice by value, since the loop variable is gone by the time it
    // is pressed. A press only stores the colour. Moving the selection mark from the old swatch to
    // the new one is left to refresh, which walks m_swatches.
    for (AccentColorChoice choice : allCases<AccentColorChoice>()) {
        auto *swatch = new AccentColorSwatch(choice, choice == p.accentColor(), env);
        swatch->setAction([&p, choice] { p.accentColor.set(choice); });
        row->addWidget(swatch);
        m_swatches.append(swatch);
    }
    section->addRow(new LabeledRow(L10n::t("Accent color", L10n::locale()), swatches, env));

    m_presence = new SegmentedControl(segments<AppPresence>(), toRaw(p.appPresence()), env);
    connect(m_presence, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        p.appPresence.set(fromRaw<AppPresence>(v.toString()).value_or(AppPresence::hidden));
    });
    m_presenceNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("App icon", L10n::locale()), m_presence, env), m_presenceNote});

    // Built whatever the app presence is, and shown by refresh only while the presence is the
    // tray.
    m_trayRows = new TrayLimitRows(m_state, env);
    section->addRow(m_trayRows);

    std::vector<ChromeDropdown::Option> languages;
    for (AppLanguage language : allCases<AppLanguage>())
        languages.push_back({toRaw(language), title(language)});
    m_language = new ChromeDropdown(L10n::t("Language", L10n::locale()), languages, toRaw(p.language()), env);
    connect(m_language, &ChromeDropdown::selectionChanged, this, [&p](const QVariant &v) {
        const AppLanguage language = fromRaw<AppLanguage>(v.toString()).value_or(AppLanguage::system);
        // Choosing the language already in use writes nothing. An unknown raw value counts as the
        // system language before this comparison.
        if (language != p.language())
            p.language.set(language);
    });
    m_languageNote = appearanceNote(env);
    section->addStack({new LabeledRow(L10n::t("Language", L10n::locale()), m_language, env), m_languageNote});
}

// Brings the display picker in line with the connected displays and the stored choice. It first
// builds the wanted list, then either just moves the selection or, if the list differs, replaces
// the whole dropdown. The first call always creates one, as m_display is still null.
void AppearancePane::rebuildDisplayPicker()
{
    const Preferences &p = m_state.preferences();
    const DisplayPreference preference = p.displayPreference();
    std::vector<ChromeDropdown::Option> options{{followValue, L10n::t("Follow active window", L10n::locale())}};
    bool pinnedFound = preference.isFollowActiveWindow();
    for (const DisplayOption &display : m_state.displays()) {
        options.push_back({display.id, display.name});
        // Comparing with the optional itself is safe when there is no identifier: an empty
        // optional equals no display id.
        pinnedFound = pinnedFound || display.id == preference.identifier();
    }
    // A pinned display that is not connected still gets an item, so the picker can show the stored
    // choice. Pinned to A with only B and C connected, the list is follow, B, C and then A as
    // unavailable; once A returns, its real name changes the list and the dropdown is rebuilt.
    if (!pinnedFound)
        options.push_back({*preference.identifier(), L10n::t("Unavailable display", L10n::locale())});
    const QVariant selection = preference.identifier().value_or(followValue);

    // The kit's dropdown takes its list once: a new list is a new dropdown.
    QStringList wanted;
    // Each key joins value and label, so a display that keeps its identifier but changes its name
    // also counts as a new list. Order matters too, because the string lists are compared item by
    // item.
    for (const ChromeDropdown::Option &option : options)
        wanted.append(option.value.toString() + QLatin1Char('\n') + option.label);
    // The keys of the list on show are stored on the dropdown as a property, so they vanish with
    // it and cannot describe another one. Most refreshes have nothing to do with displays, and
    // this path leaves the widget and its focus alone.
    if (m_display && m_display->property("optionKeys").toStringList() == wanted) {
        m_display->setSelection(selection);
        return;
    }
    // Must be asked before hide, which takes the focus away from the old dropdown. With no focus
    // widget the answer is simply false.
    const bool hadFocus = m_display && m_display->isAncestorOf(focusWidget());
    if (m_display) {
        m_display->hide();
        // Deleted later rather than at once: this code can be reached from the old dropdown's own
        // selectionChanged, through the preference and refresh, and the sender must survive until
        // its signal has returned. Hiding it first keeps two pickers from showing side by side
        // meanwhile.
        m_display->deleteLater();
    }
    m_display = new ChromeDropdown(L10n::t("Display", L10n::locale()), options, selection, m_env, m_displayHolder);
    m_display->setProperty("optionKeys", wanted);
    m_displayHolder->layout()->addWidget(m_display);
    connect(m_display, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        const QString id = value.toString();
        m_state.preferences().displayPreference.set(id.isEmpty() ? DisplayPreference::followActiveWindow()
                                                                 : DisplayPreference::display(id));
    });
    // Gives a keyboard user the same place back after the replacement.
    if (hadFocus)
        m_display->trigger()->setFocus();
}

void AppearancePane::recentre()
{
    // The position is reset first, then the flag is set and refresh called by hand, so the
    // checkmark appears even if the reset changes no preference.
    m_state.actions().resetPosition();
    m_didRecentre = true;
    refresh();
    // Each press puts the arrow back 1.2 s after itself.
    QTimer::singleShot(1200, this, [this] {
        m_didRecentre = false;
        refresh();
    });
}

// Copies every stored preference into its control and rewrites the notes that depend on a choice.
// It reads everything each time instead of tracking what changed, so it can be called at any
// moment after construction, also for state outside Preferences such as the recentre flag or the
// list of displays.
void AppearancePane::refresh()
{
    const Preferences &p = m_state.preferences();
    m_resetTime->setSelection(toRaw(p.resetTimeFormat()));
    m_resetTimeNote->setText(explanation(p.resetTimeFormat()));
    m_pace->setChecked(p.showUsagePace());
    m_spark->setChecked(p.showCodexExtraLimits());
    m_weeklyRing->setSelection(toRaw(p.weeklyRing()));
    m_weeklyRingNote->setText(explanation(p.weeklyRing()));
    m_dashed->setVisible(p.weeklyRing() != WeeklyRing::off);
    m_dashed->setChecked(p.weeklyRingDashed());
    m_dailyPace->setChecked(p.claudeDailyPaceRing());
    m_visibility->setSelection(toRaw(p.notchVisibility()));
    m_visibilityNote->setText(explanation(p.notchVisibility()));
    m_fold->setChecked(p.foldsForFullScreen());
    m_edge->setSelection(toRaw(p.notchEdge()));
    m_edgeNote->setText(NotchEdges::explanation(p.notchEdge()));
    m_sizeMode->setSelection(p.usesCustomNotchScale());
    // Custom and preset are complementary: the same flag shows one and hides the other, so the
    // Size row always has exactly one block under it.
    m_custom->setVisible(p.usesCustomNotchScale());
    m_presetBlock->setVisible(!p.usesCustomNotchScale());
    m_scale->setValue(p.customNotchScale());
    m_scaleText->setText(SettingsFormat::scalePercent(p.customNotchScale()));
    m_preset->setSelection(toRaw(p.notchSize()));
    m_presetNote->setText(explanation(p.notchSize()));
    m_recentre->setSymbol(m_didRecentre ? QStringLiteral("checkmark") : QStringLiteral("arrow.counterclockwise"));
    m_moveHandle->setChecked(p.showsMoveHandle());
    m_scope->setSelection(toRaw(p.notchScope()));
    m_scopeNote->setText(explanation(p.notchScope()));
    // Pinning to a display applies only to the main display scope, so the block is hidden
    // otherwise. The picker is still rebuilt below, and is therefore current when the block comes
    // back.
    m_displayBlock->setVisible(p.notchScope() == NotchScreenScope::mainDisplay);
    rebuildDisplayPicker();
    m_displayNote->setText(displayExplanation(p.displayPreference(), m_state.displays()));

    // Both limits are read back whichever one was moved, so if storing one affects the other, both
    // sliders and percentages show what was really kept.
    m_watch->setValue(p.watchLimit());
    m_critical->setValue(p.criticalLimit());
    m_watchText->setText(SettingsFormat::limitPercent(p.watchLimit()));
    m_criticalText->setText(SettingsFormat::limitPercent(p.criticalLimit()));

    // The list is walked as const so that Qt does not detach, and possibly copy, the shared
    // container.
    for (AccentColorSwatch *swatch : std::as_const(m_swatches))
        swatch->setSelected(swatch->choice() == p.accentColor());
    m_presence->setSelection(toRaw(p.appPresence()));
    m_presenceNote->setText(explanation(p.appPresence()));
    m_trayRows->setVisible(p.appPresence() == AppPresence::tray);
    m_language->setSelection(toRaw(p.language()));
    m_languageNote->setText(explanation(p.language()));
}

// The copy in m_env matters after this call: a display dropdown created later is built from it.
// Forwarding deals with the widgets that exist now.
void AppearancePane::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
}

#include "moc_AppearancePane.cpp"
