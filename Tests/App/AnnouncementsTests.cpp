/*
 * Checks how Announcements turns usage resets, reached limits and finished or blocked sessions
 * into a sound, a notch card or peek, and a system notification. The fixture hands it lambdas that
 * record sounds, cards and peeks in lists, a recording notification sink and a fixed clock, so a
 * test sets preferences, triggers an announcement and compares the lists. Tests that loop over
 * rows share one fixture, so they clear the lists and set the switches again for each row. The
 * later tests destroy the preferences or the announcements midway, and finally put real watchers
 * in front of the hooks.
 */
#include "App/Announcements.h"
#include "Model/ThresholdAlerts.h"
#include "Model/ThresholdNotifier.h"
#include "Model/UsageAlertNotifications.h"
#include "Model/UsageAlertTesting.h"
#include "Model/UsageLimitWatcher.h"
#include "Model/UsageResetWatcher.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/UsageLogCapture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace AnnouncementsTests {

using AlertTesting::RecordingNotifications;

namespace {

// One call of the notch's card hook. The defaulted equality compares the whole event and the
// duration, so a list of cards can be checked in one expectation.
struct Card
{
    UsageAlertEvent event;
    double seconds = 0;
    bool operator==(const Card &) const = default;
};

// One call of the notch's peek hook; an absent process id is a value of its own and differs from
// any number.
struct Peek
{
    double seconds = 0;
    std::optional<qint32> processID;
    bool operator==(const Peek &) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Card; otherwise a failed comparison would print raw bytes.
void PrintTo(const Card &card, std::ostream *out)
{
    PrintTo(card.event, out);
    *out << " for " << card.seconds << " s";
}

void PrintTo(const Peek &peek, std::ostream *out)
{
    *out << "peek " << peek.seconds << " s, pid " << (peek.processID ? std::to_string(*peek.processID) : "none");
}

// The single point in time of these tests. The fixture passes it as the clock, and the expected
// notifications are built from it too, so texts that depend on the time left compare equal on any
// day.
const QDateTime now(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// The display name is the id in capitals ("codex" gives "CODEX"), so a log line shows which of the
// two was used. The usage goes from 0.97 to 1.0 whatever the kind, even for a reset: tests using
// this event look at routing, not at the figures.
UsageAlertEvent event(UsageAlertKind kind, const char *provider = "codex", const char *label = "5-hour limit")
{
    return UsageAlertEvent{kind, provider, QString(provider).toUpper(), label, ProviderGlyph::openai, 0.97, 1.0,
                           now.addSecs(3600)};
}

SessionCompletionEvent session(const char *name, SessionCompletionReason reason, std::optional<qint32> pid = std::nullopt,
                               const char *provider = "claude")
{
    AgentSession agent;
    agent.name = QString::fromUtf8(name);
    agent.processID = pid;
    return SessionCompletionEvent{agent, reason, provider};
}

// Member order matters: the preferences are built on the store, and the announcements take
// pointers to the preferences and the notifications, so they come last and are destroyed first.
// Until attachNotch() is called there is no notch.
class AnnouncementsTest : public ::testing::Test
{
protected:
    // Declared first, so English is in force before the other members are built; the tests compare
    // literal English labels such as "5-hour limit".
    Testing::AppLanguageScope english{"en"};
    QTemporaryDir dir;
    UserDefaults store{dir.filePath("defaults.json")};
    // Held by pointer, like the announcements below, so that a test can destroy it while the other
    // lives on.
    std::unique_ptr<Preferences> preferences = std::make_unique<Preferences>(store);
    RecordingNotifications notifications;
    QStringList played;
    QList<Card> cards;
    QList<Peek> peeks;
    // What the card hook answers: false means the notch did not show the card, which makes a real
    // announcement fall back to a notification.
    bool notchShowsCards = true;
    std::unique_ptr<Announcements> announcements = std::make_unique<Announcements>(
        preferences.get(), &notifications,
        [this](const QString &name) {
            played.append(name);
            return true;
        },
        [] { return now; });

    // A notch whose card is shown when notchShowsCards holds.
    void attachNotch()
    {
        // The card is recorded before the answer is given, so a refused card still appears in
        // `cards`. The flag is read at each call, so a test may change it after attaching.
        announcements->setNotch({[this](const UsageAlertEvent &e, double seconds) {
                                     cards.append({e, seconds});
                                     return notchShowsCards;
                                 },
                                 [this](double seconds, std::optional<qint32> pid) { peeks.append({seconds, pid}); }});
    }
    // Built with the production function, the fixed time and the current locale: the tests check
    // that this notification is posted, not how it is worded.
    UserNotification fallbackOf(const UsageAlertEvent &e) const
    {
        return UsageAlertNotifications::notification(e, now, L10n::locale(), Calendar::current());
    }
    // Looks at everything recorded since the lists were last cleared, so earlier output has to be
    // cleared before relying on it.
    bool nothingHappened() const
    {
        return played.isEmpty() && cards.isEmpty() && peeks.isEmpty() && notifications.posted.isEmpty();
    }
};
}

TEST_F(AnnouncementsTest, AResetPlaysItsSoundAndShowsTheCardOrElseANotification)
{
    struct Row
    {
        const char *what;
        bool announce, sound;
        std::optional<bool> notchShows; // absent: no notch
        bool plays, showsCard, notifies;
    };
    // The last three columns follow from the first three. With announcing and sound on and a notch
    // that refuses, the sound plays, the card is offered and the notification follows; with
    // announcing off, neither card nor notification appears, although the notch would show it.
    const Row rows[] = {
        {"shown by the notch", true, true, true, true, true, false},
        {"no notch showed it", true, true, false, true, true, true},
        {"no notch yet", true, true, std::nullopt, true, false, true},
        {"announcing off: the sound alone", false, true, true, true, false, false},
        {"sound off", true, false, true, false, true, false},
        {"both off", false, false, std::nullopt, false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        played.clear(), cards.clear(), notifications.posted.clear();
        // Drops the notch of the row before; without this the "no notch yet" row would still reach
        // the hooks attached earlier.
        announcements->setNotch({});
        if (row.notchShows) {
            notchShowsCards = *row.notchShows;
            attachNotch();
        }
        preferences->announceUsageReset.set(row.announce);
        preferences->usageResetSound.set(row.sound);
        const UsageAlertEvent reset = event(UsageAlertKind::reset);
        Testing::UsageLogCapture log;

        announcements->announceUsageReset(reset);

        EXPECT_EQ(played, row.plays ? QStringList{"Glass"} : QStringList{});
        const QList<Card> card{{reset, 5}};
        EXPECT_EQ(cards, row.showsCard ? card : QList<Card>{});
        const QList<UserNotification> expected = row.notifies ? QList{fallbackOf(reset)} : QList<UserNotification>{};
        EXPECT_EQ(notifications.posted, expected);
        // Expected in each row, also with both switches off: the log line does not depend on the
        // preferences.
        EXPECT_EQ(log.lines(QtInfoMsg), QStringList{"usage reset for CODEX (5-hour limit)"});
    }
}

TEST_F(AnnouncementsTest, ALimitEventIsGatedByTheSwitchOfItsKind)
{
    struct Row
    {
        UsageAlertKind kind;
        Setting<bool> Preferences::*gate;
    };
    const Row rows[] = {
        {UsageAlertKind::reset, &Preferences::announceUsageReset},
        {UsageAlertKind::sessionLimitReached, &Preferences::announceSessionLimitReached},
        {UsageAlertKind::weeklyLimitReached, &Preferences::announceWeeklyLimitReached},
    };
    // A refusing notch makes an event that passes its gate leave all its traces: sound, card and
    // notification.
    notchShowsCards = false;
    attachNotch();
    preferences->limitReachedSound.set(true);
    preferences->usageResetSound.set(true);
    for (const Row &row : rows) {
        SCOPED_TRACE(toRaw(row.kind).toStdString());
        const UsageAlertEvent limit = event(row.kind, "claude", "Weekly");
        // Turns on the other two gates and turns off the row's own. For the weekly limit, the
        // reset and session switches are on, so silence can only come from the weekly switch.
        for (const Row &other : rows)
            (preferences.get()->*other.gate).set(other.kind != row.kind);
        played.clear(), cards.clear(), notifications.posted.clear();
        {
            // The inner block ends this capture before the second one below starts, so each sees
            // just its own announcement.
            Testing::UsageLogCapture log;
            announcements->announceUsageLimit(limit);
            EXPECT_TRUE(nothingHappened());
            EXPECT_TRUE(log.lines().isEmpty());
        }

        (preferences.get()->*row.gate).set(true);
        Testing::UsageLogCapture log;
        announcements->announceUsageLimit(limit);
        EXPECT_EQ(played, QStringList{"Funk"}); // the limit sound, whatever the kind
        EXPECT_EQ(cards, (QList<Card>{{limit, 6}}));
        EXPECT_EQ(notifications.posted, QList<UserNotification>{fallbackOf(limit)});
        EXPECT_EQ(log.lines(QtInfoMsg), QStringList{"usage limit reached for CLAUDE (Weekly)"});
    }
}

// The counterpart of the refused card: once the notch shows it, no notification is posted, and a
// switched-off sound does not hold the card back.
TEST_F(AnnouncementsTest, ALimitShownByTheNotchPostsNothingAndTheSoundFollowsItsSwitch)
{
    attachNotch();
    preferences->limitReachedSound.set(false);
    const UsageAlertEvent limit = event(UsageAlertKind::sessionLimitReached);
    announcements->announceUsageLimit(limit);
    EXPECT_TRUE(played.isEmpty());
    EXPECT_EQ(cards, (QList<Card>{{limit, 6}}));
    EXPECT_TRUE(notifications.posted.isEmpty());
}

// The first reset plays the default "Glass"; after the name changes, the same object plays "Ping",
// so a name kept from construction would fail here.
TEST_F(AnnouncementsTest, SoundNamesAreReadAtEachAnnouncement)
{
    announcements->announceUsageReset(event(UsageAlertKind::reset));
    preferences->usageResetSoundName.set("Ping");
    preferences->limitReachedSoundName.set("Basso");
    announcements->announceUsageReset(event(UsageAlertKind::reset));
    announcements->announceUsageLimit(event(UsageAlertKind::weeklyLimitReached));
    EXPECT_EQ(played, (QStringList{"Glass", "Ping", "Basso"}));
}

// The second session differs in reason and process id, so a sound or peek for it would show up as
// an extra entry. The peek lasts 5 seconds, the default duration.
TEST_F(AnnouncementsTest, OnlyTheFirstSessionOfAnUpdateIsAnnounced)
{
    attachNotch();
    Testing::UsageLogCapture log;
    announcements->announceCompletions({session("Fix the tests", SessionCompletionReason::finished, 4242),
                                        session("Write docs", SessionCompletionReason::blocked, 77)});
    EXPECT_EQ(played, QStringList{"Glass"});
    EXPECT_EQ(peeks, (QList<Peek>{{5, 4242}}));
    EXPECT_EQ(log.lines(QtInfoMsg), QStringList{"session Fix the tests finished"});
    EXPECT_TRUE(cards.isEmpty());
    EXPECT_TRUE(notifications.posted.isEmpty());
}

TEST_F(AnnouncementsTest, SessionsPlayTheirReasonsSoundAndPeekAsTheSwitchesAllow)
{
    struct Row
    {
        const char *what;
        SessionCompletionReason reason;
        bool sound, announce;
        PeekDuration peek;
        QStringList played;
        QList<Peek> peeks;
    };
    // Sound and peek have separate switches: the third row peeks in silence, the fourth plays
    // without a peek. The durations brief, standard and long_ come out as 3, 5 and 10 seconds.
    const Row rows[] = {
        {"finished", SessionCompletionReason::finished, true, true, PeekDuration::standard, {"Chord"}, {{5, 9}}},
        {"waiting", SessionCompletionReason::blocked, true, true, PeekDuration::brief, {"Pop"}, {{3, 9}}},
        {"sound off", SessionCompletionReason::blocked, false, true, PeekDuration::long_, {}, {{10, 9}}},
        {"announcing off", SessionCompletionReason::finished, true, false, PeekDuration::long_, {"Chord"}, {}},
    };
    attachNotch();
    preferences->sessionEndSoundName.set("Chord");
    preferences->sessionBlockedSoundName.set("Pop");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        played.clear(), peeks.clear();
        preferences->sessionEndSound.set(row.sound);
        preferences->announceSessionEnd.set(row.announce);
        preferences->peekDuration.set(row.peek);
        Testing::UsageLogCapture log;
        announcements->announceCompletions({session("Agent", row.reason, 9)});
        EXPECT_EQ(played, row.played);
        EXPECT_EQ(peeks, row.peeks);
        EXPECT_EQ(log.lines(QtInfoMsg), QStringList{"session Agent " + toRaw(row.reason)});
    }
}

TEST_F(AnnouncementsTest, ASessionWithoutProcessOrNotchStillPlays)
{
    attachNotch();
    announcements->announceCompletions({session("Agent", SessionCompletionReason::finished)});
    // A missing process id does not suppress the peek; it is passed on as absent.
    EXPECT_EQ(peeks, (QList<Peek>{{5, std::nullopt}}));

    announcements->setNotch({});
    announcements->announceCompletions({session("Agent", SessionCompletionReason::blocked)});
    EXPECT_EQ(played, (QStringList{"Glass", "Funk"}));
    EXPECT_TRUE(notifications.posted.isEmpty()); // sessions have no fallback

    played.clear();
    // An empty update has no first session to announce and must stay silent.
    announcements->announceCompletions({});
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(AnnouncementsTest, PreviewsShowASampleCardWhateverTheAnnounceSwitchesSay)
{
    struct Row
    {
        const char *what;
        void (Announcements::*preview)();
        UsageAlertKind kind;
        const char *label;
        double previous, current;
        qint64 secondsToReset;
        double cardSeconds;
        const char *sound;
    };
    // The reset times are offsets from the fixed clock: 18'000 seconds is 5 hours, so 14:00 UTC,
    // 2'700 is 45 minutes and 259'200 is 3 days. The cards last 5 seconds for a reset and 6 for a
    // limit, as in real announcements.
    const Row rows[] = {
        {"reset", &Announcements::previewUsageResetAlert, UsageAlertKind::reset, "5-hour limit", 0.95, 0.0, 18'000, 5, "Ping"},
        {"session", &Announcements::previewSessionLimitAlert, UsageAlertKind::sessionLimitReached, "5-hour", 0.95, 1.0, 2'700,
         6, "Basso"},
        {"weekly", &Announcements::previewWeeklyLimitAlert, UsageAlertKind::weeklyLimitReached, "Weekly", 0.98, 1.0, 259'200,
         6, "Basso"},
    };
    preferences->announceUsageReset.set(false);
    preferences->announceSessionLimitReached.set(false);
    preferences->announceWeeklyLimitReached.set(false);
    preferences->usageResetSoundName.set("Ping");
    preferences->limitReachedSoundName.set("Basso");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const UsageAlertEvent sample{row.kind, "claude", "Claude", row.label, ProviderGlyph::claude, row.previous, row.current,
                                     now.addSecs(row.secondsToReset)};
        played.clear(), cards.clear();
        notchShowsCards = false; // and no notification for all that
        attachNotch();
        Testing::UsageLogCapture log;
        (announcements.get()->*row.preview)();
        EXPECT_EQ(played, QStringList{row.sound});
        EXPECT_EQ(cards, (QList<Card>{{sample, row.cardSeconds}}));
        EXPECT_TRUE(notifications.posted.isEmpty());
        EXPECT_TRUE(log.lines().isEmpty());

        // Without a notch nothing shows, and the sound follows its own switch.
        announcements->setNotch({});
        preferences->usageResetSound.set(false);
        preferences->limitReachedSound.set(false);
        (announcements.get()->*row.preview)();
        // `played` was not cleared after the first preview, so a single entry shows that the
        // second one, with its sound switched off, added none.
        EXPECT_EQ(played, QStringList{row.sound});
        EXPECT_TRUE(notifications.posted.isEmpty());
        // Both sounds go back on, since the next row expects its first preview to be heard.
        preferences->usageResetSound.set(true);
        preferences->limitReachedSound.set(true);
    }
}

TEST_F(AnnouncementsTest, NothingIsAnnouncedOnceThePreferencesAreGone)
{
    attachNotch();
    auto muted = announcements->mutedTest();
    // Muting codex first makes the last check meaningful: the same test function answers true now
    // and false once the preferences are gone.
    preferences->mutedAlertProviders.set({"codex"});
    EXPECT_TRUE(muted("codex"));
    preferences.reset();

    Testing::UsageLogCapture log;
    announcements->announceUsageReset(event(UsageAlertKind::reset));
    announcements->announceUsageLimit(event(UsageAlertKind::sessionLimitReached));
    announcements->announceCompletions({session("Agent", SessionCompletionReason::finished, 1)});
    announcements->previewUsageResetAlert();
    announcements->previewWeeklyLimitAlert();
    EXPECT_TRUE(nothingHappened());
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_FALSE(muted("codex"));
}

TEST_F(AnnouncementsTest, TheWatcherHooksRouteAlertsAndDoNothingOnceTheAnnouncementsAreGone)
{
    // The four functions are fetched once and kept, as a watcher would keep them, so they can be
    // called after the announcements are destroyed.
    auto muted = announcements->mutedTest();
    auto threshold = announcements->thresholdDelivery();
    auto reset = announcements->resetDelivery();
    auto limit = announcements->limitDelivery();
    const ThresholdAlert alert{80, "codex", "Codex", "5-hour limit", 81, now.addSecs(600)};

    threshold(alert);
    reset(event(UsageAlertKind::reset));
    limit(event(UsageAlertKind::weeklyLimitReached));
    // No notch is attached, so the three alerts all end as notifications, in call order. Only two
    // sounds are expected, because a threshold alert plays none.
    EXPECT_EQ(notifications.posted,
              (QList<UserNotification>{ThresholdAlerts::notification(alert, now, L10n::locale(), Calendar::current()),
                                       fallbackOf(event(UsageAlertKind::reset)),
                                       fallbackOf(event(UsageAlertKind::weeklyLimitReached))}));
    EXPECT_EQ(played, (QStringList{"Glass", "Funk"}));

    // With the provider muted in the preferences, which stay alive, the false at the end can only
    // come from the announcements being gone.
    preferences->mutedAlertProviders.set({"codex"});
    announcements.reset();
    notifications.posted.clear(), played.clear();
    threshold(alert);
    reset(event(UsageAlertKind::reset));
    limit(event(UsageAlertKind::weeklyLimitReached));
    EXPECT_TRUE(nothingHappened());
    EXPECT_FALSE(muted("codex"));
}

TEST_F(AnnouncementsTest, AMutedProviderRaisesNoUsageAlertButItsSessionsAreStillAnnounced)
{
    using AlertTesting::reading;
    using AlertTesting::single;
    using AlertTesting::window;
    attachNotch();
    // Takes effect although the notch is already attached. Refused cards become notifications, so
    // the thresholds, the limit and the reset can be read from one list.
    notchShowsCards = false;
    preferences->mutedAlertProviders.set({"codex"});
    ThresholdNotifier thresholds(announcements->mutedTest(), announcements->thresholdDelivery());
    UsageResetWatcher resets(announcements->mutedTest(), announcements->resetDelivery(), [] { return now; });
    UsageLimitWatcher limits(announcements->mutedTest(), announcements->limitDelivery());
    // Each provider climbs to its limit, then its usage falls back.
    const auto feed = [&](const char *id) {
        // 0.5 is below the thresholds, 1.0 passes 80 and 100 and reaches the limit, and 0.05
        // counts as a reset. For each snapshot the threshold notifier is fed first, which fixes
        // the order expected below.
        for (double fraction : {0.5, 1.0, 0.05}) {
            const ProviderSnapshot snapshot = single(id, fraction);
            thresholds.observe({snapshot});
            resets.observe(snapshot);
            limits.observe({snapshot});
        }
    };

    EXPECT_TRUE(announcements->isMuted("codex"));
    EXPECT_FALSE(announcements->isMuted("claude"));
    feed("codex");
    EXPECT_TRUE(nothingHappened());

    feed("claude");
    // Collects the second dot-separated part of each identifier, which tells the alerts apart: the
    // threshold number or the kind of event.
    QStringList kinds;
    for (const UserNotification &posted : notifications.posted)
        kinds.append(posted.identifier.section('.', 1, 1));
    EXPECT_EQ(kinds, (QStringList{"80", "100", "sessionLimitReached", "reset"}));
    EXPECT_EQ(played, (QStringList{"Funk", "Glass"}));

    played.clear();
    // The session belongs to the muted provider, yet its end is heard: muting covers usage alerts
    // only.
    announcements->announceCompletions({session("Agent", SessionCompletionReason::finished, 3, "codex")});
    EXPECT_EQ(played, QStringList{"Glass"});
}

} // namespace AnnouncementsTests
