/*
 * Checks the tray menu first as plain data and then through a live controller with its system tray
 * item. The menu tests reduce built entries to comparable lines and hold them against expected
 * lists, which mostly end in a shared tail of fixed commands. The controller tests run on a manual
 * clock: advancing it fires due timers, while setting its time moves it without firing them, which
 * separates a timer's redraw from one caused by new input. The item, its menu and its summary
 * exist only while the controller is shown, so tests that read them call show() first.
 */
#include "App/TrayMenu.h"
#include "App/Views/TrayArtwork.h"
#include "App/Views/TrayController.h"
#include "DesignSystem/Typography.h"
#include "L10n.h"
#include "Providers/Kiro/KiroUsage.h"
#include "Platform/Clock.h"
#include "Platform/NotificationCenter.h"
#include "TestSupport/AppLanguageScope.h"
#include "TrayTesting.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>
#include <chrono>

namespace TrayTests {

using namespace TrayTesting;
using namespace std::chrono_literals;
using Action = StatusMenuEntry::Action;
using Mark = TrayArtwork::Mark;

namespace {

// The part of a menu entry that whole-menu comparisons look at. Shortcut, check mark and provider
// id are left out, so tests that care about those read them from the entries themselves.
struct Line
{
    bool separator = false;
    QString title;
    bool enabled = false;
    Action action = Action::none;
    int indentation = 0;

    bool operator==(const Line &) const = default;
};

void PrintTo(const Line &line, std::ostream *out)
{
    if (line.separator)
        *out << "---";
    else
        *out << '"' << line.title.toStdString() << '"' << (line.enabled ? " enabled" : "") << " action "
             << int(line.action) << " indent " << line.indentation;
}

// A line that can't be chosen. Indentation defaults to 1 because details sit one step below their
// provider's header; lines at the top level pass 0.
Line text(const QString &title, int indentation = 1) { return Line{false, title, false, Action::none, indentation}; }
Line choice(const QString &title, Action action) { return Line{false, title, true, action, 0}; }
const Line separator{true, {}, false, Action::none, 0};

// Each separator becomes the same constant, so other fields a separator entry may hold can't upset
// a comparison.
QList<Line> lines(const QList<StatusMenuEntry> &entries)
{
    QList<Line> found;
    for (const StatusMenuEntry &entry : entries) {
        if (entry.kind == StatusMenuEntry::Kind::separator)
            found << separator;
        else
            found << Line{false, entry.title, entry.enabled, entry.action, entry.indentation};
    }
    return found;
}

// The commands that end a menu without account items, in English. A test in another language has
// to spell out its own tail.
QList<Line> fixedTail()
{
    return {separator,
            choice("Show limit information in the tray", Action::toggleLimits),
            separator,
            choice("Refresh all", Action::refreshAll),
            choice("Open Quib Deck", Action::openConsole),
            choice("Settings…", Action::openSettings),
            separator,
            choice("Quit Quibcrest", Action::quit)};
}

// Builds with the limits switch off and at the fixed instant. The cells are handed over as a
// function because the menu fetches them itself.
QList<StatusMenuEntry> build(const QList<ProviderSnapshot> &snapshots, const QList<ProviderSnapshot> &cells = {},
                             const TrayMenu::Activity &activity = {}, const QStringList &summaryLines = {})
{
    return TrayMenu::build(snapshots, false, summaryLines, [cells] { return cells; }, activity, now);
}

// The name is "Ollama" whatever the id, so a test with another engine sets the name afterwards. An
// absent runtime stands for an engine without a reading, which differs from a reading with an
// empty model list.
ProviderSnapshot engine(const QString &id, std::optional<LocalRuntimeReading> runtime)
{
    ProviderSnapshot snapshot;
    snapshot.id = id;
    snapshot.displayName = "Ollama";
    snapshot.glyph = ProviderGlyph::ollamaLocal;
    snapshot.kind = ProviderKind::localRuntime;
    snapshot.localRuntime = std::move(runtime);
    return snapshot;
}

// The id joins engine and model, for example "lmstudio:model:qwen", while the source provider id
// is what ties the cell to its engine's header.
ProviderSnapshot modelCell(const QString &engineID, const QString &name)
{
    LocalRuntimeReading::Model model;
    model.name = name;
    ProviderSnapshot cell = engine(engineID + ":model:" + name, std::nullopt);
    cell.sourceProviderID = engineID;
    cell.localModel = model;
    return cell;
}

LocalRuntimeReading loaded(const QStringList &names, bool measuresSpeed = false)
{
    LocalRuntimeReading reading;
    reading.measuresSpeed = measuresSpeed;
    for (const QString &name : names) {
        LocalRuntimeReading::Model model;
        model.name = name;
        reading.models << model;
    }
    return reading;
}

// A session list and a note can both be given, which lets a test check which of them wins.
ActivitySummary working(std::optional<QString> note = std::nullopt, QStringList sessions = {})
{
    ActivitySummary summary;
    summary.state = ActivitySummary::State::working;
    summary.note = std::move(note);
    for (const QString &name : sessions) {
        AgentSession session;
        session.name = name;
        summary.sessions << session;
    }
    return summary;
}

}

// The menu as data.

TEST(TrayMenu, WaitingForTheFirstReading)
{
    const QList<StatusMenuEntry> entries = build({});
    QList<Line> expected{text("Waiting for the first reading…", 0)};
    expected << fixedTail();
    EXPECT_EQ(lines(entries), expected);

    // The waiting line is at 0 and the tail's first separator at 1, so the switch is at 2 and the
    // commands with shortcuts follow from 4.
    const StatusMenuEntry &limits = entries.at(2);
    // Compared as an optional, so an absent value would fail too: the switch has to carry an
    // explicit false to be drawn as a check item that is off.
    EXPECT_EQ(limits.checked, false);
    EXPECT_EQ(entries.at(4).shortcut, "Ctrl+R");
    EXPECT_EQ(entries.at(5).shortcut, "");
    EXPECT_EQ(entries.at(6).shortcut, "Ctrl+,");
    EXPECT_EQ(entries.at(8).shortcut, "Ctrl+Q");
    EXPECT_TRUE(TrayMenu::build({}, true, {}, {}, {}, now).at(2).checked.value_or(false));
}

TEST(TrayMenu, ReadingsWithTheirLines)
{
    ProviderSnapshot claude = reading("claude", {fiveHour(0.42, 12 * 60), weekly(0.3, 30 * 60)});
    ProviderSnapshot blocked = reading("kimi", {fiveHour(0.1)}, ProviderGlyph::kimi);
    // A block doesn't hide the figures. Its text comes first under the header, the window line
    // follows, and the header keeps its 10%.
    blocked.block = UsageBlock{"Paused by the vendor", std::nullopt};
    ProviderSnapshot failed = reading("codex", {}, ProviderGlyph::openai);
    // With no windows the header shows a dash, and the cause from the status goes on the line
    // below.
    failed.status = ProviderStatus::error("timed out");
    // The status is ok but there are no windows, so this provider gets the waiting line and not an
    // error.
    ProviderSnapshot empty = reading("glm", {}, ProviderGlyph::glm);

    QList<Line> expected{
        choice("Claude — 42%", Action::refreshProvider),
        text("Session: 42% Used · 58% left · Resets in 12 min"),
        text("Weekly: 30% Used · 70% left · Resets in 30 min"),
        choice("kimi — 10%", Action::refreshProvider),
        text("Paused by the vendor"),
        text("Session: 10% Used · 90% left"),
        choice("codex — —", Action::refreshProvider),
        text("Couldn't read usage — timed out"),
        choice("glm — —", Action::refreshProvider),
        text("Waiting for the first reading…"),
    };
    expected << fixedTail();
    const QList<StatusMenuEntry> entries = build({claude, blocked, failed, empty});
    EXPECT_EQ(lines(entries), expected);
    // The header for claude is at 0 with two window lines after it, which puts kimi's header at 3.
    // Only headers are tied to a provider; the detail line at 1 has no id.
    EXPECT_EQ(entries.at(0).providerID, "claude");
    EXPECT_EQ(entries.at(3).providerID, "kimi");
    EXPECT_EQ(entries.at(1).providerID, std::nullopt);
}

TEST(TrayMenu, WindowLinesAlwaysUseTheAutomaticFormat)
{
    // The call takes no reset format, so a window three days away shows which one is used: a
    // format that counts days would put "Days" into the line.
    const QStringList detail =
        TrayMenu::detailLines(reading("codex", {weekly(0.3, 3 * 86400)}), {}, {}, now);
    ASSERT_EQ(detail.size(), 1);
    EXPECT_TRUE(detail.first().startsWith("Weekly: 30% Used · 70% left · Resets ")) << detail.first().toStdString();
    EXPECT_FALSE(detail.first().contains("Days"));
}

TEST(TrayMenu, HeaderAgeOfStaleReadings)
{
    ProviderSnapshot stale = reading("claude", {fiveHour(0.42, 600)});
    // The age is counted from the time in the status: 300 s before now reads "5 min ago".
    stale.status = ProviderStatus::stale(now.addSecs(-300));
    EXPECT_EQ(TrayMenu::headerItem(stale, now).title, "Claude — 42% · 5 min ago");
    // The distant past means that no time is known, so the age is dropped while the last figure
    // stays.
    stale.status = ProviderStatus::stale(ProviderStatus::distantPast());
    EXPECT_EQ(TrayMenu::headerItem(stale, now).title, "Claude — 42%");
    ProviderSnapshot placeholder = reading("claude", {});
    placeholder.status = ProviderStatus::stale(ProviderStatus::distantPast());
    EXPECT_EQ(TrayMenu::headerItem(placeholder, now).title, "Claude — —");
}

TEST(TrayMenu, LocalEnginesListTheirLoadedModels)
{
    // This reading has no models although cells for the same engine exist below. The header must
    // follow the reading and the lines must follow the cells, so the mismatch shows which source
    // each one uses.
    const ProviderSnapshot ollama = engine("ollama-local", loaded({}));
    ProviderSnapshot lmstudio = engine("lmstudio", loaded({}, true));
    lmstudio.displayName = "LM Studio";
    ProviderSnapshot unreachable = engine("other", std::nullopt);
    unreachable.displayName = "Other";
    // An engine's error is printed as it stands, without the "Couldn't read usage" lead that other
    // providers get.
    unreachable.status = ProviderStatus::error("Connection refused");
    // Shares its id with the first engine, so the same two cells are expected under both headers.
    ProviderSnapshot twoLoaded = engine("ollama-local", loaded({"a", "b"}));

    // Cells are matched by source provider and keep their order: llama3 and gemma go to
    // ollama-local, qwen is for an engine absent from the first menu, and the claude reading
    // belongs to no engine.
    const QList<ProviderSnapshot> cells{modelCell("ollama-local", "llama3"), modelCell("lmstudio", "qwen"),
                                        modelCell("ollama-local", "gemma"), reading("claude", {fiveHour(0.4)})};

    // The cells come from the notch, not from the engine's own reading.
    QList<Line> expected{
        choice("Ollama — Server reachable · No models loaded", Action::refreshProvider),
        text("llama3: —"),
        text("gemma: —"),
        choice("Ollama — 2 models loaded", Action::refreshProvider),
        text("llama3: —"),
        text("gemma: —"),
        choice("Other — —", Action::refreshProvider),
        text("Connection refused"),
    };
    expected << fixedTail();
    EXPECT_EQ(lines(build({ollama, twoLoaded, unreachable}, cells)), expected);

    // No loaded model: nothing under the header.
    QList<Line> idle{choice("LM Studio — Server reachable · No models loaded", Action::refreshProvider)};
    idle << fixedTail();
    // The only cell given belongs to another engine, so it must not turn up here.
    EXPECT_EQ(lines(build({lmstudio}, {modelCell("ollama-local", "llama3")})), idle);

    // The cells are asked once per menu.
    int asked = 0;
    // Two engines need the cells, so fetching them per engine would count 2.
    TrayMenu::build({ollama, lmstudio}, false, {}, [&] { ++asked; return cells; }, {}, now);
    EXPECT_EQ(asked, 1);
}

TEST(TrayMenu, ModelLines)
{
    ProviderSnapshot cell = modelCell("lmstudio", "qwen");
    LocalTokenLedger::Summary ledger;
    // The two counts cover both ways of writing tokens: 12000 is shortened to "12k", while 3000 is
    // written out.
    ledger.today.inputTokens = 12000;
    ledger.today.outputTokens = 3000;

    // A line is built in a fixed order: name, activity, context, today's tokens. A part without a
    // value is left out along with its dot. Fractions become percentages, with a decimal for small
    // ones: 0.5 gives "50%" and 0.004 gives "0.4%".
    struct Row { const char *name; std::optional<double> context; bool withLedger; std::optional<ActivitySummary> activity; QString expected; };
    // Carries a note on purpose: the line must stay bare because of the state, even though there
    // is text to show.
    ActivitySummary waiting = working("note");
    waiting.state = ActivitySummary::State::waiting;
    const Row rows[] = {
        {"idle", std::nullopt, false, std::nullopt, "qwen: —"},
        {"working, nothing to name", std::nullopt, false, working(), "qwen: — · Thinking"},
        {"working on a session", std::nullopt, false, working(std::nullopt, {"fix tests", "other"}), "qwen: — · fix tests"},
        {"a note wins", std::nullopt, false, working(QString("Reading prompt"), {"fix tests"}), "qwen: — · Reading prompt"},
        {"waiting says nothing", std::nullopt, false, waiting, "qwen: —"},
        {"context and today", 0.5, true, std::nullopt, "qwen: — · Context 50% · Today 12k in · 3000 out"},
        {"all of it", 0.004, true, working(), "qwen: — · Thinking · Context 0.4% · Today 12k in · 3000 out"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // One cell serves all rows, so both optional values are set each time, or a row would
        // inherit those of the row before. For the activity, a note goes before the first
        // session's name, and "Thinking" is used when there is neither.
        cell.localContextFraction = row.context;
        cell.localLedger = row.withLedger ? std::optional(ledger) : std::nullopt;
        EXPECT_EQ(TrayMenu::modelLine(cell, row.activity), row.expected);
    }

    // A cell without a model is its headline.
    EXPECT_EQ(TrayMenu::modelLine(reading("claude", {fiveHour(0.4)}), working()), "40%");

    // The activity is asked per model cell.
    const QList<StatusMenuEntry> entries = build({engine("lmstudio", loaded({"qwen"}, true))},
                                                 {modelCell("lmstudio", "qwen")},
                                                 [](const ProviderSnapshot &asked) {
                                                     // Answers for the cell's id alone. If the menu asked
                                                     // with the engine's snapshot instead, "Thinking"
                                                     // would be missing from the line.
                                                     return asked.id == "lmstudio:model:qwen" ? std::optional(working())
                                                                                              : std::nullopt;
                                                 });
    EXPECT_EQ(entries.at(1).title, "qwen: — · Thinking");
}

TEST(TrayMenu, KirosBonusCreditsAreNamedApartFromItsPlanCredits)
{
    for (const char *language : {"", "de"}) {
        SCOPED_TRACE(language);
        // Has to live until the end of the pass, since parsing, the looked-up words and the detail
        // lines should all see the same language.
        Testing::AppLanguageScope scope(QString::fromLatin1(language));
        // The sample output holds two allowances, 650 of 1000 plan credits and 12.5 of 20 bonus
        // credits, and each has to become a window of its own.
        const KiroUsage::Reading kiro = KiroUsage::parseCLIOutput(
            "Estimated Usage | resets on 2026-04-01 | KIRO PRO\n(650.00 of 1000 covered in plan)\n"
            "Bonus credits: 12.5/20 credits used, expires in 7 days\n", now);
        ASSERT_EQ(kiro.windows.size(), 2);
        // The expected words are looked up rather than written out, so the same checks hold for
        // both languages.
        const QString credits = L10n::t("Credits", L10n::locale());
        const QString bonus = L10n::t("Bonus", L10n::locale());
        const QStringList lines = TrayMenu::detailLines(reading("kiro", kiro.windows), {}, {}, now);
        ASSERT_EQ(lines.size(), 2);
        // The colon directly after the word is what tells the two apart: the bonus line also
        // begins with it, but goes on with a bracket.
        EXPECT_TRUE(lines[0].startsWith(credits + ": ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(credits + " (" + bonus + "): ")) << lines[1].toStdString();
    }
}

TEST(TrayMenu, SummaryLinesOpenTheMenu)
{
    // Summary lines are taken as given and not worked out from the readings. They stand unindented
    // above the providers, with a separator in between.
    const QList<StatusMenuEntry> entries = build({reading("claude", {fiveHour(0.42)})}, {}, {},
                                                 {"Claude — Session: 42% Used · 58% left"});
    QList<Line> expected{text("Claude — Session: 42% Used · 58% left", 0), separator,
                         choice("Claude — 42%", Action::refreshProvider), text("Session: 42% Used · 58% left")};
    expected << fixedTail();
    EXPECT_EQ(lines(entries), expected);
}

TEST(TrayMenu, WordsInAnotherLanguage)
{
    Testing::AppLanguageScope language("de");
    QList<Line> expected{text("Warte auf die ersten Werte…", 0),
                         separator,
                         choice("Limits im Infobereich anzeigen", Action::toggleLimits),
                         separator,
                         choice("Alle aktualisieren", Action::refreshAll),
                         choice("Quib Deck öffnen", Action::openConsole),
                         choice("Einstellungen…", Action::openSettings),
                         separator,
                         choice("Quibcrest beenden", Action::quit)};
    EXPECT_EQ(lines(build({})), expected);

    ProviderSnapshot cell = modelCell("lmstudio", "qwen");
    cell.localContextFraction = 0.5;
    // A ledger that is present but holds zeros is still printed as 0 in and 0 out; only an absent
    // one drops the part.
    cell.localLedger = LocalTokenLedger::Summary{};
    EXPECT_EQ(TrayMenu::modelLine(cell, working()), "qwen: — · Denkt nach · Kontext 50% · Heute 0 ein · 0 aus");
}

// The tray item.

namespace {

// Holds a hidden controller driven by a manual clock that starts at the fixed instant, with
// helpers that read the tooltip and the pixels of the real tray icon.
class TrayTest : public ::testing::Test
{
protected:
    // Icons and menus need a QApplication, so the test program must have created one. A failed
    // assertion here keeps the test body from running.
    void SetUp() override { ASSERT_NE(qobject_cast<QApplication *>(qApp), nullptr); }

    // Gives an empty string while the item is hidden. The icon helpers below have no such check
    // and need a shown item.
    QString toolTip() const { return controller.item() ? controller.item()->toolTip() : QString(); }
    // The cache key stands for the icon's identity: the same key means that the icon was not
    // replaced, a new key that it was drawn again.
    qint64 iconKey() const { return controller.item()->icon().cacheKey(); }
    // The most opaque pixel of the 22 px icon in that region.
    double iconInk(const QRect &region) const
    {
        // The region is read in pixels of this 22 px image, and it has to lie inside it. The loops
        // include the bottom and right edges, as QRect counts them as part of the rectangle.
        const QImage image = controller.item()->icon().pixmap(22).toImage();
        int most = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                most = std::max(most, qAlpha(image.pixel(x, y)));
        return most / 255.0;
    }
    double iconCentreAlpha() const
    {
        const QImage image = controller.item()->icon().pixmap(22).toImage();
        return qAlpha(image.pixel(image.width() / 2, image.height() / 2)) / 255.0;
    }

    // Declared before the controller, because members are initialised in this order and the
    // controller is constructed with the clock. Destruction runs the other way, so the clock also
    // outlives it.
    Async::ManualClock clock{now};
    int settingsOpened = 0;
    TrayController controller{[this] { ++settingsOpened; }, clock};
};

// Only the session window's reset is set by the argument. The weekly one is fixed a day ahead, so
// the short countdowns in these tests come from the session.
ProviderSnapshot ringed(double resetIn)
{
    // A mark without artwork, so the tray icon's middle stays clear.
    ProviderSnapshot snapshot = reading("claude", {fiveHour(0.4, resetIn), weekly(0.5, 86400)}, ProviderGlyph::devin);
    return snapshot;
}

}

TEST_F(TrayTest, HiddenItStoresItsInputsOnly)
{
    controller.setLimits(on());
    controller.setSnapshots({ringed(125)});
    EXPECT_EQ(controller.item(), nullptr);
    EXPECT_FALSE(controller.summary());
    EXPECT_EQ(clock.pendingCount(), 0);
    // The readings are kept although nothing was drawn or scheduled, which lets a later show()
    // start from them.
    EXPECT_EQ(controller.snapshots().size(), 1);
}

TEST_F(TrayTest, LimitsOffShowTheApplicationMark)
{
    // The limits are never set here, so this also covers the controller's initial state, in which
    // they are off.
    controller.setSnapshots({ringed(125)});
    controller.show();
    ASSERT_NE(controller.item(), nullptr);
    EXPECT_EQ(toolTip(), "Quibcrest");
    ASSERT_TRUE(controller.summary());
    // While shown there is a summary even with limits off; it just has no entries. An absent
    // summary means that the item is hidden.
    EXPECT_TRUE(controller.summary()->entries.isEmpty());
    EXPECT_FALSE(controller.countdownFireDate());
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_GT(iconCentreAlpha(), 0.9); // the mark's dot
    EXPECT_EQ(controller.item()->contextMenu(), controller.menu());

    controller.show(); // already shown
    EXPECT_EQ(controller.item()->contextMenu(), controller.menu());
}

TEST_F(TrayTest, ReadingsShowTheirFiguresAndTheirLines)
{
    // Without this the weekly part checked in the tooltip below would be missing.
    controller.setShowsWeeklyLimit(true);
    controller.setLimits(on());
    ProviderSnapshot second = reading("codex", {fiveHour(0.1, 3600)}, ProviderGlyph::openai);
    controller.setSnapshots({ringed(125), second});
    controller.show();
    ASSERT_TRUE(controller.summary());
    ASSERT_EQ(controller.summary()->entries.size(), 2);
    // The tooltip is the entries' detail texts, one per line, in the order of the readings.
    EXPECT_EQ(toolTip(), controller.summary()->entries.at(0).detail + "\n" + controller.summary()->entries.at(1).detail);
    EXPECT_TRUE(toolTip().startsWith("Claude — Session: 40% Used · 60% left · 2m · Weekly Limit: 50% Used"))
        << toolTip().toStdString();
    // Two rows: each reading's mark on the left and its figure on the right.
    QList<Mark> figures;
    // The layout is worked out again from the controller's own summary to learn where each figure
    // should be. The font and both sizes must match those used for the real icon, or the probes
    // below would look in the wrong place.
    for (const Mark &mark : TrayArtwork{*controller.summary(), systemFont(13), 22}.squareLayout(22).marks)
        if (mark.kind == Mark::Kind::text)
            figures << mark;
    ASSERT_EQ(figures.size(), 2);
    EXPECT_EQ(figures.at(0).text, "40");
    EXPECT_EQ(figures.at(1).text, "10");
    for (const Mark &figure : figures) {
        // A box 4 px wide and 3 px high, starting 1 px right of the text's origin and 4 px above
        // its baseline. That lands inside the first digit, where a drawn figure has to leave
        // nearly opaque pixels.
        const QRect where(int(figure.baseline.x()) + 1, int(figure.baseline.y()) - 4, 4, 3);
        EXPECT_GT(iconInk(where), 0.9) << figure.text.toStdString();
    }

    // Turning the limits off while the item is shown takes effect at once and brings back the
    // application's mark and name.
    controller.setLimits(TrayLimits{false, std::nullopt});
    EXPECT_EQ(toolTip(), "Quibcrest");
    EXPECT_GT(iconCentreAlpha(), 0.9);
}

TEST_F(TrayTest, OneCountdownTimerAtATime)
{
    controller.setLimits(on());
    controller.setSnapshots({ringed(125)});
    controller.show();
    // 125 s before the reset the whole minutes drop in 5 s; the timer fires 0.1 s later.
    EXPECT_EQ(controller.countdownFireDate(), later(5.1));
    EXPECT_EQ(clock.pendingCount(), 1);
    EXPECT_EQ(controller.summary()->entries.first().countdown, "2m");

    // Stops 1 ms short of the timer, so the next step proves that the timer itself, and no earlier
    // event, changes the text.
    clock.advance(5099ms);
    EXPECT_EQ(controller.summary()->entries.first().countdown, "2m");
    // Taken before the last millisecond so that both the icon and the tooltip can be seen to
    // change with the countdown.
    const qint64 before = iconKey();
    const QString tipBefore = toolTip();
    clock.advance(1ms);
    // 5.1 s have passed, so 119.9 s are left, which is one whole minute.
    EXPECT_EQ(controller.summary()->entries.first().countdown, "1m");
    EXPECT_NE(toolTip(), tipBefore);
    EXPECT_NE(iconKey(), before);
    // Firing schedules the next step: the minute after drops at 65 s, plus the same 0.1 s. The
    // pending count of 1 shows that the fired timer was replaced and not added to.
    EXPECT_EQ(controller.countdownFireDate(), later(65.1));
    EXPECT_EQ(clock.pendingCount(), 1);

    // This reaches 65.1 s with 59.9 s left, less than a minute. No whole minute remains to drop,
    // so the next timer is for the reset itself at 125 s, plus 0.1 s.
    clock.advance(60s);
    EXPECT_EQ(controller.summary()->entries.first().countdown, "<1m");
    EXPECT_EQ(controller.countdownFireDate(), later(125.1));

    // At the reset the window is over and nothing is left to count.
    clock.advance(60s);
    // The used share is cleared along with the countdown, since the old 40% belonged to the window
    // that has ended.
    EXPECT_EQ(controller.summary()->entries.first().percent, "—");
    EXPECT_EQ(controller.summary()->entries.first().countdown, "—");
    EXPECT_FALSE(controller.countdownFireDate());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(TrayTest, TheSameReadingsKeepTheButtonAndTheTimer)
{
    controller.setLimits(on());
    controller.setSnapshots({ringed(125)});
    controller.show();
    const qint64 key = iconKey();
    const std::optional<QDateTime> fireDate = controller.countdownFireDate();

    clock.setNow(later(2)); // same minute, same summary
    // The helper counts from the fixed instant and not from the clock, so this is the very same
    // reset time. 123 s are left, still "2m", and the equal summary must cause neither a new icon
    // nor a new timer.
    controller.setSnapshots({ringed(125)});
    EXPECT_EQ(iconKey(), key);
    EXPECT_EQ(controller.countdownFireDate(), fireDate);
    EXPECT_EQ(clock.pendingCount(), 1);

    // A new reset time moves the timer.
    controller.setSnapshots({ringed(3600 + 30)});
    // 3630 s is 60 minutes and 30 s, so the whole minutes drop at 30 s and the timer fires at 30.1
    // s. The old one has to be cancelled, or two would be pending.
    EXPECT_EQ(controller.countdownFireDate(), later(30.1));
    EXPECT_EQ(clock.pendingCount(), 1);
}

TEST_F(TrayTest, OnlyChangedSettingsRedraw)
{
    controller.setLimits(on());
    controller.setSnapshots({ringed(125)});
    controller.show();
    const QString tip = toolTip();

    // Past a minute change with no timer firing, only an update shows the new countdown.
    clock.setNow(later(10));
    // All three values equal those already in force. At 10 s only 115 s are left, so any redraw
    // would turn "2m" into "1m" and show up in the tooltip.
    controller.setLimits(on());
    controller.setResetTimeFormat(ResetTimeFormat::automatic);
    controller.setShowsWeeklyLimit(false);
    EXPECT_EQ(toolTip(), tip);

    // The explicit default set differs from the implicit default: an update.
    controller.setLimits(on(QSet<QString>{"claude", "codex"}));
    EXPECT_NE(toolTip(), tip);
    EXPECT_TRUE(toolTip().contains("1m")) << toolTip().toStdString();

    // 55 s are left at this point, so a redraw has to give "<1m" along with the weekly part.
    clock.setNow(later(70));
    controller.setShowsWeeklyLimit(true);
    EXPECT_TRUE(toolTip().contains("<1m · Weekly Limit: 50% Used")) << toolTip().toStdString();
    ASSERT_TRUE(controller.summary());
    EXPECT_EQ(controller.summary()->entries.first().weeklyFraction, 0.5);
}

TEST_F(TrayTest, AChangeOfColourSchemeRedrawsTheMark)
{
    // Reads the middle pixel, where the application's mark has its dot. That works here because
    // the limits are off and no readings are drawn.
    const auto centreLightness = [this] {
        const QImage image = controller.item()->icon().pixmap(22).toImage();
        return QColor(image.pixel(image.width() / 2, image.height() / 2)).lightnessF();
    };
    controller.setColorScheme(DesktopAppearance::ColorScheme::light);
    controller.show();
    EXPECT_LT(centreLightness(), 0.1);
    const qint64 key = iconKey();

    // Setting the same scheme again keeps the icon. Only a real change draws a new one, dark on a
    // light desktop and light on a dark one.
    controller.setColorScheme(DesktopAppearance::ColorScheme::light);
    EXPECT_EQ(iconKey(), key);
    controller.setColorScheme(DesktopAppearance::ColorScheme::dark);
    EXPECT_NE(iconKey(), key);
    EXPECT_GT(centreLightness(), 0.9);
    EXPECT_EQ(toolTip(), "Quibcrest");
}

TEST_F(TrayTest, HidingDropsTheTimerAndShowingDrawsAfresh)
{
    controller.setLimits(on());
    controller.setSnapshots({ringed(125)});
    controller.show();
    // Hiding discards the item, menu, summary and timer but keeps the limits and readings, so
    // show() below brings the entry back without either being set again.
    controller.hide();
    EXPECT_EQ(controller.item(), nullptr);
    EXPECT_EQ(controller.menu(), nullptr);
    EXPECT_FALSE(controller.summary());
    EXPECT_FALSE(controller.countdownFireDate());
    EXPECT_EQ(clock.pendingCount(), 0);
    controller.hide(); // already hidden

    controller.show();
    ASSERT_TRUE(controller.summary());
    EXPECT_EQ(controller.summary()->entries.size(), 1);
    EXPECT_TRUE(toolTip().startsWith("Claude — "));
    EXPECT_EQ(clock.pendingCount(), 1);
}

TEST_F(TrayTest, TheMenuAndItsActions)
{
    QStringList refreshed;
    int refreshedAll = 0;
    int quits = 0;
    std::optional<bool> toggled;
    controller.onRefreshProvider = [&](const QString &id) { refreshed << id; };
    controller.onRefreshAll = [&] { ++refreshedAll; };
    controller.onToggleLimits = [&](bool on) { toggled = on; };
    controller.onQuit = [&] { ++quits; };
    ProviderSnapshot risky = reading("claude", {fiveHour(0.4, 600)});
    // A single & in a QAction's text marks a keyboard mnemonic, so the name must be passed on with
    // it doubled to appear as written.
    risky.displayName = "Claude & Co";
    controller.setSnapshots({risky});

    QMenu menu;
    // Fills a menu owned by the test, which works without show() and needs no tray item.
    controller.rebuild(&menu, now);
    QStringList titles;
    for (QAction *action : menu.actions())
        titles << (action->isSeparator() ? QString("---") : action->text());
    // Each step of indentation becomes four spaces in front of the text.
    EXPECT_EQ(titles, QStringList({"Claude && Co — 40%", "    Session: 40% Used · 60% left · Resets in 10 min", "---",
                                   "Show limit information in the tray", "---", "Refresh all", "Open Quib Deck", "Settings…",
                                   "---", "Quit Quibcrest"}));
    // By position: 0 is the header, 1 its line, 3 the switch, 5 to 7 the commands and 9 the quit,
    // with separators at 2, 4 and 8.
    const QList<QAction *> actions = menu.actions();
    EXPECT_TRUE(actions.at(0)->isEnabled());
    EXPECT_FALSE(actions.at(1)->isEnabled());
    EXPECT_TRUE(actions.at(3)->isCheckable());
    EXPECT_FALSE(actions.at(3)->isChecked());
    EXPECT_EQ(actions.at(5)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(actions.at(7)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(actions.at(9)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    int consolesOpened = 0;
    // Set after the menu was built and still expected to be called, so an action must look up its
    // callback when it is chosen, not when it is created.
    controller.onOpenConsole = [&] { ++consolesOpened; };
    actions.at(0)->trigger();
    actions.at(1)->trigger(); // a line does nothing
    actions.at(5)->trigger();
    actions.at(6)->trigger();
    actions.at(7)->trigger();
    actions.at(9)->trigger();
    EXPECT_EQ(refreshed, QStringList({"claude"}));
    EXPECT_EQ(refreshedAll, 1);
    EXPECT_EQ(consolesOpened, 1);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(quits, 1);

    // The switch asks for the opposite; its mark waits for the value to come back.
    actions.at(3)->trigger();
    EXPECT_EQ(toggled, true);
    // Triggering a checkable QAction flips its own mark, so the controller has to set it back to
    // the value it holds.
    EXPECT_FALSE(actions.at(3)->isChecked());
    controller.setLimits(on());
    controller.rebuild(&menu, now);
    ASSERT_GE(menu.actions().size(), 6);
    // With the limits on, the summary's line now opens the menu and writes the 600 s as "10m",
    // unlike the window line's "Resets in 10 min".
    EXPECT_EQ(menu.actions().at(0)->text(), "Claude && Co — Session: 40% Used · 60% left · 10m");
    // Found by its text, since the summary line shifts the positions. It is also fetched anew
    // because the rebuild replaced the menu's earlier contents.
    QAction *limits = nullptr;
    for (QAction *action : menu.actions())
        if (action->text() == "Show limit information in the tray")
            limits = action;
    ASSERT_NE(limits, nullptr);
    EXPECT_TRUE(limits->isChecked());
    limits->trigger();
    EXPECT_EQ(toggled, false);

    // Represented objects that are not provider ids refresh nothing.
    controller.refreshProvider(QVariant(42));
    controller.refreshProvider(QVariant());
    EXPECT_EQ(refreshed, QStringList({"claude"}));
}

// The web consoles' sign-in and sign-out items stand with the other commands, before the
// quit, which stays last; each reaches its console.
TEST_F(TrayTest, SignInAndSignOutStandBeforeTheQuit)
{
    const auto account = [](const QString &title, Action action, const QString &id) {
        return StatusMenuEntry::command(title, action, std::optional(id));
    };
    const QList<StatusMenuEntry> accounts = {account("Sign in DeepSeek…", Action::signIn, "deepseek"),
                                             account("Sign in Qianwen…", Action::signIn, "qianwen"),
                                             account("Sign out of DeepSeek", Action::signOut, "deepseek")};
    QList<Line> expected{text("Waiting for the first reading…", 0)};
    QList<Line> tail = fixedTail();
    // The tail ends with a separator and the quit, so size() - 2 is the place of that last
    // separator. Each insertion goes in front of it and makes the list longer: the first lands at
    // 6, the next at 7, and so on, which keeps the order written here.
    tail.insert(tail.size() - 2, separator);
    tail.insert(tail.size() - 2, choice("Sign in DeepSeek…", Action::signIn));
    tail.insert(tail.size() - 2, choice("Sign in Qianwen…", Action::signIn));
    tail.insert(tail.size() - 2, choice("Sign out of DeepSeek", Action::signOut));
    expected << tail;
    EXPECT_EQ(lines(TrayMenu::build({}, false, {}, {}, {}, now, accounts)), expected);

    QStringList reached;
    // The items are fetched through this function when the menu is rebuilt, not handed over once.
    controller.accountItems = [&] { return accounts; };
    controller.onSignIn = [&](const QString &id) { reached << "in " + id; };
    controller.onSignOut = [&](const QString &id) { reached << "out " + id; };
    QMenu menu;
    controller.rebuild(&menu, now);
    const QList<QAction *> actions = menu.actions();
    // One waiting line, the eight fixed lines, and the extra separator with three account items.
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions.last()->text(), "Quit Quibcrest");
    // The prefix picks out just the account items; no other title in this menu begins with it.
    for (QAction *action : actions)
        if (action->text().startsWith("Sign"))
            action->trigger();
    EXPECT_EQ(reached, QStringList({"in deepseek", "in qianwen", "out deepseek"}));

    controller.onSignIn = nullptr;
    controller.rebuild(&menu, now);
    // Position 9 is the second sign-in item: the first eight places are the waiting line, the
    // commands and separators, and 8 is the first sign-in.
    menu.actions().at(9)->trigger();
    EXPECT_EQ(reached.size(), 3) << "no callback, nothing reached";
}

TEST_F(TrayTest, CallbacksNeverSetAreNotCalled)
{
    // Each item in turn, with its own callback left unset and every other one a spy: choosing it
    // calls nothing, neither the missing callback nor another in its place.
    struct Case
    {
        const char *title;
        const char *unset;
    };
    const Case cases[] = {
        {"Claude — 40%", "refreshProvider"},
        {"Show limit information in the tray", "toggleLimits"},
        {"Refresh all", "refreshAll"},
        {"Settings…", "openSettings"},
        {"Open Quib Deck", "openConsole"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const QString unset = QString::fromUtf8(c.unset);
        QStringList called;
        // The settings callback is a constructor argument while the others are members, so leaving
        // it out means passing nullptr, which makes an empty function.
        std::function<void()> settings = [&] { called << "openSettings"; };
        TrayController partial{unset == "openSettings" ? nullptr : settings, clock};
        if (unset != "refreshProvider")
            partial.onRefreshProvider = [&](const QString &) { called << "refreshProvider"; };
        if (unset != "refreshAll")
            partial.onRefreshAll = [&] { called << "refreshAll"; };
        if (unset != "toggleLimits")
            partial.onToggleLimits = [&](bool) { called << "toggleLimits"; };
        // The quit is a spy in each case, so a choice that wrongly ended up there would be
        // noticed.
        partial.onQuit = [&] { called << "quit"; };
        if (unset != "openConsole")
            partial.onOpenConsole = [&] { called << "openConsole"; };
        partial.setSnapshots({reading("claude", {fiveHour(0.4, 600)})});

        QMenu menu;
        partial.rebuild(&menu, now);
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions())
            if (action->text() == QString::fromUtf8(c.title))
                chosen = action;
        ASSERT_NE(chosen, nullptr);
        // Calling an empty std::function throws std::bad_function_call, so the controller has to
        // test each callback before using it.
        EXPECT_NO_THROW(chosen->trigger());
        EXPECT_EQ(called, QStringList());
    }
}

TEST_F(TrayTest, TheMenuIsRebuiltWhenItOpens)
{
    int asked = 0;
    // Building the menu fetches the cells, so counting the calls reveals a rebuild.
    controller.cells = [&] { ++asked; return QList<ProviderSnapshot>{}; };
    controller.show();
    ASSERT_NE(controller.menu(), nullptr);
    EXPECT_EQ(controller.menu()->actions().first()->text(), "Waiting for the first reading…");
    controller.setSnapshots({reading("claude", {fiveHour(0.4, 600)})});
    // Read after the new readings are set, so that any fetch they cause is not counted as part of
    // the opening.
    const int before = asked;
    // Qt sends this signal just before a menu appears. Sending it by hand tests the rebuild
    // without putting a menu on screen.
    emit controller.menu()->aboutToShow();
    EXPECT_EQ(asked, before + 1);
    EXPECT_EQ(controller.menu()->actions().first()->text(), "Claude — 40%");
}

// A new language reaches the tooltip, the menu and the drawn texts at once, not at the next
// reading or countdown.
TEST_F(TrayTest, ALanguageChangeRedrawsTheItemAtOnce)
{
    Testing::AppLanguageScope language("de");
    controller.setLimits(on());
    controller.setSnapshots({ringed(3600)});
    controller.show();
    const QString german = toolTip();
    // Reads the live menu without opening it, so a rebuild on opening can't hide a language change
    // that was missed.
    const auto menuTitles = [this] {
        QStringList titles;
        for (QAction *action : controller.menu()->actions())
            titles << action->text();
        return titles;
    };
    ASSERT_TRUE(menuTitles().contains(L10n::t("Refresh all", Locale("de"))));

    // The store has to hold the new language before the notification goes out, because the redraw
    // reads it. The checks follow directly, so the redraw must happen while the notification is
    // being posted.
    language.store().set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    EXPECT_NE(toolTip(), german);
    // Worked out afresh in the new language. This matches only because the clock still stands at
    // the fixed instant and the controller uses the same default format, limits and weekly setting
    // as the helper.
    EXPECT_EQ(toolTip(), summarise({ringed(3600)}).entries.first().detail);
    EXPECT_TRUE(menuTitles().contains(L10n::t("Refresh all", Locale("ja"))));
    EXPECT_FALSE(menuTitles().contains(L10n::t("Refresh all", Locale("de"))));
}

} // namespace TrayTests
