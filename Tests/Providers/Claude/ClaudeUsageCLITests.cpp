/*
 * Checks how ClaudeUsageCLI turns the text report of the `claude` tool into limit windows, reset
 * times and a plan, and how it finds and runs that tool. The parser tests hand strings to parse,
 * resetDate and plan; the reading tests put a lambda in place of the output operation; the later
 * ones write shell scripts named `claude` into temporary folders and run them. goodReport,
 * goodWindows and reportNow describe the same reading and are shared by all these groups, so they
 * have to change together. Expected errors go through failureOf, which catches, and providerError,
 * which picks out the provider's own type.
 */
#include "Providers/Claude/ClaudeUsageCLI.h"

#include "Model/UsageProviderError.h"
#include "Platform/Paths.h"
#include "Providers/Claude/ClaudeCLI.h"
#include "Providers/Claude/ClaudeUsageResponse.h"
#include "Support/Executables.h"
#include "Support/Subprocess.h"

#include "TestSupport/UsageLogCapture.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <unicode/regex.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include <signal.h>

namespace ClaudeUsageCLITests {

namespace {

using namespace std::chrono_literals;

// The final line break matters: the scripts print this text from a here-document, whose end mark
// must stand on a line of its own. Paris is one hour ahead of UTC in December, so 3:30pm here is
// 14:30 in goodWindows and 9am is 8:00.
const QString goodReport = QStringLiteral("Claude Max 20x \u00B7 you@example.com\n"
                                          "\n"
                                          "Current session: 37% used \u00B7 resets Dec 14 at 3:30pm (Europe/Paris)\n"
                                          "Current week (all models): 12% used \u00B7 resets Dec 18 at 9am (Europe/Paris)\n"
                                          "Current week (Opus): 0% used\n"
                                          "Current week (Sonnet only): 5% used\n");

QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The expected value for phrases without a usable zone, built in whatever zone the machine has so
// the tests hold anywhere.
QDateTime local(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::systemTimeZone());
}

// Four and eight days before the two resets in goodReport, which name no year, so 2026 is the
// nearest one for both.
const QDateTime reportNow = utc(2026, 12, 10, 12);

// Builds an expected window. The session lasts five hours (18,000 s) and anything else seven days
// (604,800 s). The label comes from UsageResponse, so comparisons tie it to the id and do not pin
// its wording.
LimitWindow window(const QString &id, double fraction, std::optional<QDateTime> resetsAt)
{
    LimitWindow w;
    w.id = id;
    w.label = UsageResponse::label(id);
    w.usedFraction = fraction;
    w.resetsAt = resetsAt;
    w.duration = id == QLatin1String("session") ? 18'000.0 : 604'800.0;
    return w;
}

// Lists are compared element by element, so this also fixes the display order: the session, then
// all models, then the single models.
const QList<LimitWindow> goodWindows{
    window("session", 0.37, utc(2026, 12, 14, 14, 30)),
    window("weekly_all", 0.12, utc(2026, 12, 18, 8)),
    window("weekly_opus", 0, std::nullopt),
    window("weekly_sonnet_only", 0.05, std::nullopt),
};

// The slug makes the difference: without one the tool keeps the inherited CLAUDE_CONFIG_DIR, with
// one it gets the profile's own folder.
const ClaudeProfile defaultProfile{std::nullopt, QStringLiteral("/home/someone/.claude")};
const ClaudeProfile workProfile{QStringLiteral("work"), QStringLiteral("/home/someone/.claude-work")};

// The failure `work` throws, as an exception pointer; null when it throws nothing.
std::exception_ptr failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Empty both when nothing was thrown and when the exception is of another type, so comparing the
// result with an expected error fails in either case.
std::optional<UsageProviderError> providerError(const std::exception_ptr &failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

// Gives no bytes when the file can't be opened, which covers a script that never wrote its file
// and a process that ended before its entry was read.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Processes of a group that are still running (zombies count as ended: the container's first
// process may never reap them).
int liveMembers(pid_t group)
{
    int count = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        // Only the folders named by a number are processes; others, such as "self", are passed
        // over.
        entry.toInt(&numeric);
        if (!numeric)
            continue;
        const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(entry));
        // "pid (comm) state ppid pgrp …"; comm may hold spaces and parentheses.
        const qsizetype close = stat.lastIndexOf(')');
        // No parenthesis means the entry was empty, as when the process ended after the folder was
        // listed.
        if (close < 0)
            continue;
        // Skips ") " so that the state is field 0, the parent field 1 and the group field 2. "12
        // (a b) S 1 12" splits into S, 1 and 12; searching for the last parenthesis keeps a name
        // with spaces or parentheses from shifting them.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z")
            ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// The report parser

TEST(ClaudeUsageReport, ReadsTheExampleLinesInDisplayOrderWhateverTheirOrder)
{
    QStringList lines{
        QStringLiteral("Current week (Sonnet only): 5% used"),
        QStringLiteral("Current week (Opus): 0% used"),
        QStringLiteral("Current week (all models): 12% used \u00B7 resets Dec 18 at 9am (Europe/Paris)"),
        QStringLiteral("Current session: 37% used \u00B7 resets Dec 14 at 3:30pm (Europe/Paris)"),
    };
    // next_permutation reaches all 24 orders of the four lines only when it starts from the sorted
    // one.
    std::sort(lines.begin(), lines.end());
    do {
        SCOPED_TRACE(lines.join(" | ").toStdString());
        EXPECT_EQ(ClaudeUsageCLI::parse(lines.join(u'\n'), reportNow), goodWindows);
    } while (std::next_permutation(lines.begin(), lines.end()));
}

TEST(ClaudeUsageReport, WeekTextBecomesTheIdAndLabel)
{
    // The text is lower-cased and each space becomes an underscore, with no trimming or joining: "
    // Opus " gives "_opus_". "all models" is shortened to "weekly_all" in any case, but with two
    // spaces it is no longer that text and becomes "weekly_all__models".
    const struct
    {
        const char *week;
        const char *id;
    } cases[] = {
        {"all models", "weekly_all"},  {"All Models", "weekly_all"},        {"Opus", "weekly_opus"},
        {" Opus ", "weekly__opus_"},   {"Sonnet only", "weekly_sonnet_only"}, {"all  models", "weekly_all__models"},
        {"Extra Usage", "weekly_extra_usage"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.week);
        // The session line is there because parse throws without one. It is also shown first,
        // which puts the week at index 1.
        const QString report = QStringLiteral("Current session: 1% used\nCurrent week (%1): 2% used").arg(c.week);
        const QList<LimitWindow> windows = ClaudeUsageCLI::parse(report, reportNow);
        ASSERT_EQ(windows.size(), 2);
        EXPECT_EQ(windows[1].id, QString::fromLatin1(c.id));
        EXPECT_EQ(windows[1].label, UsageResponse::label(QString::fromLatin1(c.id)));
        EXPECT_EQ(windows[1].duration, 604'800.0);
    }
}

TEST(ClaudeUsageReport, PercentagesAreReadWholeAndNotClamped)
{
    // Values above 100 stay as they are, so 250 gives 2.5, and leading zeros do not change the
    // base: 007 is 0.07.
    const struct
    {
        const char *percent;
        double fraction;
    } cases[] = {{"0", 0}, {"100", 1}, {"250", 2.5}, {"007", 0.07}, {"37", 0.37}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.percent);
        const QList<LimitWindow> windows =
            ClaudeUsageCLI::parse(QStringLiteral("Current session: %1% used").arg(c.percent), reportNow);
        ASSERT_EQ(windows.size(), 1);
        EXPECT_DOUBLE_EQ(*windows[0].usedFraction, c.fraction);
    }
}

// Each of these is the only session line, so losing it leaves no reading.
TEST(ClaudeUsageReport, LinesOutsideThePatternAreLostNotReadWithoutTheirReset)
{
    // Each line departs from the pattern in one place: a decimal, a capital R, a space before the
    // percent sign, a small c, an indent, a comma for the dot, no digits. The pattern has to reach
    // the end of the line, so an odd tail rejects the line whole instead of leaving a percentage
    // without its reset.
    for (const char *line : {
             "Current session: 12.5% used",
             "Current session: 5% used \u00B7 Resets Dec 14 at 3pm",
             "Current session: 5 % used",
             "current session: 5% used",
             "  Current session: 5% used",
             "Current session: 5% used, resets Dec 14 at 3pm",
             "Current session: % used",
         }) {
        SCOPED_TRACE(line);
        const std::exception_ptr failure =
            failureOf([line] { ClaudeUsageCLI::parse(QString::fromUtf8(line), reportNow); });
        EXPECT_EQ(providerError(failure), UsageProviderError::badResponse(0));
    }
}

TEST(ClaudeUsageReport, WithoutASessionLineThereIsNoReading)
{
    // The last report is given with its length because it begins with a NUL, which would otherwise
    // end the string at once.
    for (const QString &report : {
             QString(),
             QStringLiteral("hello"),
             QStringLiteral("Current week (all models): 12% used\nCurrent week (Opus): 3% used"),
             QString::fromLatin1("\0\1\2\3", 4),
         }) {
        SCOPED_TRACE(report.toStdString());
        EXPECT_EQ(providerError(failureOf([&report] { ClaudeUsageCLI::parse(report, reportNow); })),
                  UsageProviderError::badResponse(0));
    }
    // A session line is enough for a reading, even with no weeks, no reset and no plan.
    EXPECT_EQ(ClaudeUsageCLI::parse(QStringLiteral("Current session: 4% used"), reportNow),
              (QList<LimitWindow>{window("session", 0.04, std::nullopt)}));

    // Text that says the tool has no login asks for a sign-in instead.
    EXPECT_EQ(providerError(failureOf([] { ClaudeUsageCLI::parse(QStringLiteral("Error: Not logged in\n"), reportNow); })),
              UsageProviderError::needsAuth());
    EXPECT_EQ(ClaudeUsageCLI::parse(QStringLiteral("Current session: 4% used\nUse /login to switch accounts\n"), reportNow).size(), 1)
        << "a report wins over any words around it";
}

TEST(ClaudeUsageReport, TheFirstLineOfAnIdWins)
{
    // "Opus" and "opus" both become weekly_opus, so the second is dropped although it is spelled
    // differently. The first session line has no reset time and does not borrow the one from its
    // duplicate.
    const QString report = QStringLiteral("Current week (Opus): 9% used\n"
                                          "Current session: 10% used\n"
                                          "Current session: 90% used \u00B7 resets Dec 14 at 3pm (UTC)\n"
                                          "Current week (opus): 1% used\n");
    EXPECT_EQ(ClaudeUsageCLI::parse(report, reportNow),
              (QList<LimitWindow>{window("session", 0.10, std::nullopt), window("weekly_opus", 0.09, std::nullopt)}));
}

TEST(ClaudeUsageReport, AnUnreadablePercentageSkipsItsLineWithoutBlockingALaterOne)
{
    // Arabic-Indic digits are digits to the pattern but no number to the C locale.
    const QString report = QStringLiteral("Current session: \u0663\u0667% used\nCurrent session: 4% used");
    // The unreadable line must be dropped before its id counts as taken, or the 4% line would be
    // refused as a second session and no reading would be left.
    EXPECT_EQ(ClaudeUsageCLI::parse(report, reportNow), (QList<LimitWindow>{window("session", 0.04, std::nullopt)}));
}

TEST(ClaudeUsageReport, PartsOfALineMaySpreadOverSeveralLinesAndAnyLineBreak)
{
    // 2:30pm UTC is the same moment as the 3:30pm Paris time in goodWindows.
    const QList<LimitWindow> expected{window("session", 0.37, utc(2026, 12, 14, 14, 30))};
    // White space in the pattern includes line breaks, so one entry may run over three lines. The
    // no-break space and the Unicode line separator have to work as a gap and as a line end.
    for (const QString &report : {
             QStringLiteral("Current session:\n   37%\n   used\n"),
             QStringLiteral("Current session: 37% used \u00B7 resets Dec 14 at 2:30pm (UTC)\r\nCurrent week (Opus): 1% used\r\n"),
             QStringLiteral("Current session:\t37%\u00A0used\u2028Current week (Opus): 1% used"),
         }) {
        SCOPED_TRACE(report.toStdString());
        const QList<LimitWindow> windows = ClaudeUsageCLI::parse(report, reportNow);
        // Stops here on an empty list, because the next lines read its first element.
        ASSERT_FALSE(windows.isEmpty());
        EXPECT_EQ(windows[0].id, QStringLiteral("session"));
        EXPECT_DOUBLE_EQ(*windows[0].usedFraction, 0.37);
    }
    EXPECT_EQ(ClaudeUsageCLI::parse(QStringLiteral("Current session: 37% used \u00B7 resets Dec 14 at 2:30pm (UTC)\r\n"),
                                    reportNow),
              expected);
}

TEST(ClaudeUsageReport, AResetPhraseThatCannotBeReadLeavesNoResetTime)
{
    // The phrase still fits the pattern, which takes any text after "resets", so the percentage is
    // kept; only resetDate fails on it.
    EXPECT_EQ(ClaudeUsageCLI::parse(QStringLiteral("Current session: 5% used \u00B7 resets in 2 hours"), reportNow),
              (QList<LimitWindow>{window("session", 0.05, std::nullopt)}));
}

// The lines as the tool's own regular-expression engine (ICU) reads them, for comparison.
struct LineMatch
{
    QString groups[4];
    // Tells a group that took no part from one that matched empty text, since both give an empty
    // string.
    bool present[4] = {};
    bool operator==(const LineMatch &) const = default;
};

// Reads the text with ICU and records the four groups of each match, in the same form as
// ourMatches so that the two lists can be compared directly.
std::vector<LineMatch> icuMatches(const QString &text)
{
    // Group 1 is the session, 2 the week's text, 3 the digits and 4 the reset phrase. The phrase
    // is matched lazily, so white space at the end of the line stays out of it.
    static const char16_t pattern[] =
        uR"(^Current (?:(session)|week \(([^)]+)\)):\s*(\d+)%\s*used(?:\s*·\s*resets\s*(.+?))?\s*$)";
    UErrorCode status = U_ZERO_ERROR;
    // The multiline flag lets ^ and $ match at line breaks inside the report and not just at its
    // two ends.
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString(pattern), UREGEX_MULTILINE, status));
    const icu::UnicodeString subject(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    // The matcher refers to both the pattern and the subject without owning them. Both are
    // declared before it and therefore outlive it; passing a temporary string would leave it
    // reading freed memory.
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    std::vector<LineMatch> matches;
    // An ICU error ends the loop and is reported by the check after it, so it can't pass for a
    // report with fewer matches.
    while (U_SUCCESS(status) && matcher->find(status)) {
        LineMatch match;
        for (int group = 1; group <= 4; ++group) {
            // ICU gives -1 as the start of a group that took no part in the match.
            match.present[group - 1] = matcher->start(group, status) >= 0;
            const icu::UnicodeString captured = matcher->group(group, status);
            // The length is passed because ICU's buffer need not end with a NUL.
            match.groups[group - 1] = QString(reinterpret_cast<const QChar *>(captured.getBuffer()), captured.length());
        }
        matches.push_back(match);
    }
    EXPECT_TRUE(U_SUCCESS(status));
    return matches;
}

// Uses the pattern that ClaudeUsageCLI itself supplies, so the comparison covers the real one and
// not a copy kept in the test.
std::vector<LineMatch> ourMatches(const QString &text)
{
    std::vector<LineMatch> matches;
    QRegularExpressionMatchIterator it = ClaudeUsageCLI::line().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch found = it.next();
        LineMatch match;
        for (int group = 1; group <= 4; ++group) {
            match.present[group - 1] = found.capturedStart(group) >= 0;
            match.groups[group - 1] = found.captured(group);
        }
        matches.push_back(match);
    }
    return matches;
}

TEST(ClaudeUsageReport, ThePatternReadsLinesAsICUDoes)
{
    // Reports built from pieces of limit lines joined by every kind of white space and line
    // break, digits of other scripts and lone carriage returns.
    const QStringList gaps{" ", "", "\t", "\n", "\r\n", "\r", "\v", "\f", "  ",
                           QStringLiteral("\u0085"), QStringLiteral("\u2028"), QStringLiteral("\u2029"),
                           QStringLiteral("\u00A0"), QStringLiteral("\u3000")};
    const QStringList percents{"12", "0", "100", QStringLiteral("\u0663"), QStringLiteral("\uFF13")};
    // "Opus\nx" tests a week text that runs over a line break, which the pattern allows up to the
    // closing parenthesis. The empty text can't match, because the pattern asks for at least one
    // character there.
    const QStringList weeks{"all models", "Opus\nx", "Sonnet only", ""};
    // The fixed seed gives the same 4000 reports on each run, so a difference found once can be
    // found again.
    QRandomGenerator random(20261210);
    const auto pick = [&random](const QStringList &list) { return list[random.bounded(int(list.size()))]; };
    int compared = 0;
    for (int n = 0; n < 4000; ++n) {
        QString report;
        // The upper bound is excluded, so a report has one to four entries. Several are needed to
        // see where one match ends and the next begins.
        for (int lines = random.bounded(1, 5); lines > 0; --lines) {
            report += random.bounded(2) ? QStringLiteral("Current session:")
                                        : QStringLiteral("Current week (") + pick(weeks) + QStringLiteral("):");
            report += pick(gaps) + pick(percents) + u'%' + pick(gaps) + QStringLiteral("used");
            if (random.bounded(2))
                report += pick(gaps) + QStringLiteral("\u00B7") + pick(gaps) + QStringLiteral("resets") + pick(gaps)
                    + QStringLiteral("Dec 14 at 3pm") + pick(gaps) + (random.bounded(2) ? QStringLiteral("(UTC)") : QString());
            report += pick(gaps) + pick(gaps);
        }
        const std::vector<LineMatch> expected = icuMatches(report);
        // Stops at the first difference and prints the report that caused it; the assertion
        // compares the number of matches as well as their groups.
        ASSERT_EQ(ourMatches(report), expected) << report.toStdString();
        compared += int(expected.size());
    }
    EXPECT_GT(compared, 1000); // the generator does produce lines that match
}

// ---------------------------------------------------------------------------------------------
// Reset phrases

TEST(ClaudeUsageResetDate, ReadsTheMomentNearestToNow)
{
    // The phrase names no year, so the one nearest to now is taken. On 30 December 2026 "Jan 2"
    // means 2027, and on 2 January 2027 "Dec 29" means 2026, although that has passed. The zone's
    // daylight time counts: 9am in New York in July is 13:00 UTC. 12am is hour 0 and 12pm hour 12,
    // while 13pm, a 32nd day or an extra word leaves no date.
    const struct
    {
        const char *phrase;
        QDateTime now;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"Dec 14 at 3:30pm (Europe/Paris)", utc(2026, 12, 10, 12), utc(2026, 12, 14, 14, 30)},
        {"Dec 18 at 9am (Europe/Paris)", utc(2026, 12, 10, 12), utc(2026, 12, 18, 8)},
        {"Jul 4 at 9am (America/New_York)", utc(2026, 6, 30), utc(2026, 7, 4, 13)},
        {"Jan 2 at 5pm (UTC)", utc(2026, 12, 30), utc(2027, 1, 2, 17)},
        {"Dec 29 at 5pm (UTC)", utc(2027, 1, 2), utc(2026, 12, 29, 17)},
        {"Dec 14 at 3PM (UTC)", utc(2026, 12, 10), utc(2026, 12, 14, 15)},
        {"  Dec 14 at 12am (UTC) ", utc(2026, 12, 10), utc(2026, 12, 14, 0)},
        {"Dec 14 at 12:05pm (UTC)", utc(2026, 12, 10), utc(2026, 12, 14, 12, 5)},
        {"dec 14 at 3pm (UTC)", utc(2026, 12, 10), utc(2026, 12, 14, 15)},
        {"Feb 29 at 1am (UTC)", utc(2027, 6, 1), utc(2028, 2, 29, 1)}, // only the leap year can hold it
        {"Jun 1 at 1am (UTC)", utc(2026, 12, 1, 1), utc(2027, 6, 1, 1)}, // 182 days ahead against 183 back
        {"3pm (Europe/Paris)", utc(2026, 12, 10), std::nullopt},
        {"in 2 hours", utc(2026, 12, 10), std::nullopt},
        {"Dec 32 at 3pm (UTC)", utc(2026, 12, 10), std::nullopt},
        {"Dec 14 at 13pm (UTC)", utc(2026, 12, 10), std::nullopt},
        {"Dec 14 at 3pm tomorrow (UTC)", utc(2026, 12, 10), std::nullopt},
        {"", utc(2026, 12, 10), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(ClaudeUsageCLI::resetDate(QString::fromUtf8(c.phrase), c.now), c.expected);
    }
}

TEST(ClaudeUsageResetDate, AnUnknownOrMissingZoneMeansTheLocalOne)
{
    const QDateTime now = utc(2026, 12, 10);
    // An unknown zone does not make the phrase unreadable. This one, no zone at all and empty
    // parentheses all give 3pm on the machine's own clock.
    EXPECT_EQ(ClaudeUsageCLI::resetDate("Dec 14 at 3pm (Mars/Olympus)", now), local(2026, 12, 14, 15));
    EXPECT_EQ(ClaudeUsageCLI::resetDate("Dec 14 at 3pm", now), local(2026, 12, 14, 15));
    EXPECT_EQ(ClaudeUsageCLI::resetDate("Dec 14 at 3pm ()", now), local(2026, 12, 14, 15));
    // The zone is only taken from a phrase that ends with ")"; this one is read whole and fails.
    EXPECT_EQ(ClaudeUsageCLI::resetDate("Dec 14 at 3pm (UTC", now), std::nullopt);
}

TEST(ClaudeUsageResetDate, TiesGoToTheEarlierYear)
{
    // Half a year either way, to the millisecond, from a moment in a zone without daylight time.
    const QDateTime target2026 = utc(2026, 1, 1);
    const QDateTime target2027 = utc(2027, 1, 1);
    // 2026 has 365 days, or 31,536,000,000 ms, which halves without a remainder. The middle is
    // noon on 2 July, 182.5 days from either New Year.
    const QDateTime middle = target2026.addMSecs(target2026.msecsTo(target2027) / 2);
    // Makes sure that the tie is exact, since a difference of one millisecond would let the
    // nearest-year rule decide instead.
    ASSERT_EQ(target2026.msecsTo(middle), middle.msecsTo(target2027));
    EXPECT_EQ(ClaudeUsageCLI::resetDate("Jan 1 at 12am (UTC)", middle), target2026);
}

// ---------------------------------------------------------------------------------------------
// Plan

TEST(ClaudeUsagePlan, TheFirstPlanWordInTheFirstFourLinesAsWritten)
{
    // The position within a line does not decide: "Claude Pro · Extra Usage on" gives "Extra
    // Usage" although Pro stands first. Nor must a word end where the plan does, so "Project"
    // gives "Pro". The result keeps the report's spelling, as in "max 5X". The rows with "one" and
    // "two" fix which characters end a line when the first four are counted.
    const struct
    {
        const char *report;
        std::optional<QString> plan;
    } cases[] = {
        {"Usage\nClaude Max 20x\n", QStringLiteral("Max 20x")},
        {"Usage\nClaude max 5X\n", QStringLiteral("max 5X")},
        {"Claude Pro \u00B7 Extra Usage on\n", QStringLiteral("Extra Usage")},
        {"Claude Max\n", QStringLiteral("Max")},
        {"Project settings\n", QStringLiteral("Pro")},
        {"TEAM plan\n", QStringLiteral("TEAM")},
        {"one\n\n\ntwo\r\nthree\rfour\nClaude Pro\n", std::nullopt},
        {"one\u2028two\u2029three\u0085four\u000Bfive Pro", std::nullopt},
        {"one\u2028two\u2029three\fPro", QStringLiteral("Pro")},
        {"\n\n\n\n\nClaude Pro\n", QStringLiteral("Pro")}, // empty lines do not count
        {"Current session: 5% used\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(ClaudeUsageCLI::plan(QString::fromUtf8(c.report)), c.plan);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading through an output operation

TEST(ClaudeUsageRead, ParsesWhatTheOutputGivesOnAWorkerThread)
{
    // Atomic because the worker thread writes it while the test's thread owns it. The profile next
    // to it can be a plain value, since it is read only after runSync has waited for the reading.
    auto calledOn = std::make_shared<std::atomic<QThread *>>(nullptr);
    auto profileSeen = std::make_shared<std::optional<QString>>();
    ClaudeUsageCLI cli;
    cli.binary = QStringLiteral("/nowhere/claude");
    cli.output = [calledOn, profileSeen](const ClaudeProfile &profile) {
        calledOn->store(QThread::currentThread());
        *profileSeen = profile.slug;
        return goodReport;
    };

    const ClaudeUsageCLI::Reading reading = Testing::runSync(cli.readWithPlan(workProfile, reportNow));

    EXPECT_EQ(reading.windows, goodWindows);
    EXPECT_EQ(reading.plan, QStringLiteral("Max 20x"));
    EXPECT_NE(calledOn->load(), nullptr);
    // The output operation blocks until the tool is done, so it must not run on the caller's
    // thread.
    EXPECT_NE(calledOn->load(), QThread::currentThread());
    EXPECT_EQ(*profileSeen, QStringLiteral("work"));
}

TEST(ClaudeUsageRead, FailuresOfTheOutputAndOfTheParserReachTheCaller)
{
    // The exception is thrown on the worker and has to arrive through the task with its type and
    // value unchanged.
    ClaudeUsageCLI failing{QStringLiteral("/nowhere/claude"),
                           [](const ClaudeProfile &) -> QString { throw UsageProviderError::needsAuth(); }};
    EXPECT_EQ(providerError(failureOf([&] { Testing::runSync(failing.readWithPlan(defaultProfile, reportNow)); })),
              UsageProviderError::needsAuth());

    // The output succeeds and even names a plan, but without a session line the whole reading
    // fails; the plan is not handed over alone.
    ClaudeUsageCLI weekOnly{QStringLiteral("/nowhere/claude"), [](const ClaudeProfile &) {
                                return QStringLiteral("Claude Pro\nCurrent week (all models): 1% used");
                            }};
    EXPECT_EQ(providerError(failureOf([&] { Testing::runSync(weekOnly.readWithPlan(defaultProfile, reportNow)); })),
              UsageProviderError::badResponse(0));

    // The other way round, a missing plan is no failure and just leaves that field empty.
    ClaudeUsageCLI noPlan{QStringLiteral("/nowhere/claude"),
                          [](const ClaudeProfile &) { return QStringLiteral("Current session: 5% used"); }};
    const ClaudeUsageCLI::Reading reading = Testing::runSync(noPlan.readWithPlan(defaultProfile, reportNow));
    EXPECT_EQ(reading.plan, std::nullopt);
    EXPECT_EQ(reading.windows.size(), 1);
}

TEST(ClaudeUsageRead, TheValueMayGoAwayWhileItsRunGoesOn)
{
    std::promise<void> release;
    // Shared because the lambda that captures it is stored as the output operation and has to be
    // copyable, which a plain future is not.
    const std::shared_future<void> released = release.get_future().share();
    auto cli = std::make_unique<ClaudeUsageCLI>();
    cli->binary = QStringLiteral("/nowhere/claude");
    cli->output = [released](const ClaudeProfile &) {
        // Holds the run open until the promise is set, so it can't finish before the value has
        // been destroyed.
        released.wait();
        return goodReport;
    };

    QCoro::Task<ClaudeUsageCLI::Reading> task = cli->readWithPlan(defaultProfile, reportNow);
    // The task must keep its own copy of what it needs from the value. If it went on using the
    // value's members, this would leave it with freed memory.
    cli.reset();
    release.set_value();

    EXPECT_EQ(Testing::runSync(std::move(task)).windows, goodWindows);
}

// ---------------------------------------------------------------------------------------------
// Locating the tool

class ClaudeUsageLocate : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test goes on without its two
    // folders.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_root.isValid());
    }

    QString home(const QString &relative = {}) const { return relative.isEmpty() ? m_home.path() : m_home.filePath(relative); }
    // Stands in for the file system's root, so that the system paths can be filled without
    // touching the real ones.
    QString root(const QString &relative = {}) const { return relative.isEmpty() ? m_root.path() : m_root.filePath(relative); }

    // Writes an executable script and creates the folders above it. The ASSERT macros need a
    // function that returns void, and a failure leaves this helper, not the test that called it.
    static void tool(const QString &path, const QByteArray &body = "exit 0\n")
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + body);
        file.close();
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_root;
};

TEST_F(ClaudeUsageLocate, SearchesTheHomeFolderFirstThenNvmThenTheSystem)
{
    EXPECT_EQ(ClaudeUsageCLI::searchPaths(),
              (QStringList{".local/bin/claude", ".claude/local/claude", ".bun/bin/claude", ".volta/bin/claude",
                           ".local/share/pnpm/claude", ".npm-global/bin/claude"}));
    EXPECT_EQ(ClaudeUsageCLI::rootPaths(), (QStringList{"usr/local/bin/claude", "usr/bin/claude"}));
    // With both folders empty nothing is found, which also shows that a `claude` installed on the
    // machine does not leak into the search.
    EXPECT_EQ(ClaudeUsageCLI::locate(home(), root()), std::nullopt);

    // Tools are added from the last choice to the first and none is removed, so each new one has
    // to win over all that are already there.
    tool(root("usr/bin/claude"));
    EXPECT_EQ(ClaudeUsageCLI::locate(home(), root())->binary, root("usr/bin/claude"));
    tool(root("usr/local/bin/claude"));
    EXPECT_EQ(ClaudeUsageCLI::locate(home(), root())->binary, root("usr/local/bin/claude"));
    // Two Node versions are present at once, and the tool of the higher one, v20.1.0, is taken.
    tool(home(".nvm/versions/node/v18.0.0/bin/claude"));
    tool(home(".nvm/versions/node/v20.1.0/bin/claude"));
    EXPECT_EQ(ClaudeUsageCLI::locate(home(), root())->binary, home(".nvm/versions/node/v20.1.0/bin/claude"));

    // Going through the home paths backwards means that each one found is tested against every
    // path that comes after it in the search.
    QStringList reversed = ClaudeUsageCLI::searchPaths();
    std::reverse(reversed.begin(), reversed.end());
    for (const QString &path : reversed) {
        tool(home(path));
        EXPECT_EQ(ClaudeUsageCLI::locate(home(), root())->binary, home(path));
    }
}

TEST_F(ClaudeUsageLocate, TakesTheFirstExecutableAsFoundWithoutResolvingOrExcludingAnything)
{
    const QString desktopCopy = ClaudeCLI::desktopOwned() + QStringLiteral("claude-code/9.9.9/claude");
    tool(desktopCopy);
    ASSERT_TRUE(QDir().mkpath(root("usr/local/bin")));
    // The result must be the path of this link and not the file it leads to, even though that file
    // lies in the desktop app's own folder.
    ASSERT_TRUE(QFile::link(desktopCopy, root("usr/local/bin/claude")));
    ASSERT_TRUE(QDir().mkpath(home(".local/bin/claude"))); // a folder is no tool
    tool(home(".bun/bin/claude"));
    // Without its execute bit this file is passed over, like the folder above it. Both come before
    // the system paths, so either would win if existence were enough.
    QFile(home(".bun/bin/claude")).setPermissions(QFileDevice::ReadOwner);

    const std::optional<ClaudeUsageCLI> located = ClaudeUsageCLI::locate(home(), root());
    ASSERT_TRUE(located.has_value());
    EXPECT_EQ(located->binary, root("usr/local/bin/claude"));
    // Removed by hand because the fixture's temporary folders clear away only what lies inside
    // them.
    QFile::remove(desktopCopy);
}

TEST_F(ClaudeUsageLocate, TheLocatedValueRunsTheTool)
{
    // Prints the report from a script found by locate, so this goes the whole way from the search
    // through a real process to the parser.
    tool(home(".local/bin/claude"), "cat <<'REPORT'\n" + goodReport.toUtf8() + "REPORT\n");

    const std::optional<ClaudeUsageCLI> located = ClaudeUsageCLI::locate(home(), root());
    ASSERT_TRUE(located.has_value());
    const ClaudeUsageCLI::Reading reading = Testing::runSync(located->readWithPlan(defaultProfile, reportNow), 30s);
    EXPECT_EQ(reading.windows, goodWindows);
    EXPECT_EQ(reading.plan, QStringLiteral("Max 20x"));
}

// ---------------------------------------------------------------------------------------------
// Running fake `claude` tools

class ClaudeUsageRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_tools.isValid()); }

    // A `claude` that runs `body` under /bin/sh; "@OUT@" in it stands for a file of this test.
    QString fake(const QByteArray &body)
    {
        // The name is the same for each script, so a second call within a test replaces the first
        // tool.
        const QString path = m_tools.filePath(QStringLiteral("claude"));
        QByteArray script = "#!/bin/sh\n" + body;
        // The placeholder lets a body name files in this folder before the path is known;
        // written() reads them back after the run.
        script.replace("@OUT@", QFile::encodeName(m_tools.path()));
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(script);
        file.close();
        EXPECT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        return path;
    }
    QByteArray written(const QString &name) const { return readAll(m_tools.filePath(name)); }
    QString out(const QString &name) const { return m_tools.filePath(name); }

    // The quotes around the end mark keep the shell from expanding anything in the report. The
    // report has to end with a line break, or the mark would join its last line and not be
    // recognized.
    static QByteArray printing(const QString &report) { return "cat <<'REPORT'\n" + report.toUtf8() + "REPORT\n"; }

    // Keeps the hanging cases short: one second until the time-out, then half a second of grace
    // for a tool that does not end when asked.
    static ClaudeUsageCLI::RunLimits shortLimits()
    {
        ClaudeUsageCLI::RunLimits limits;
        limits.timeLimit = 1s;
        limits.killGrace = 500ms;
        return limits;
    }

private:
    QTemporaryDir m_tools;
};

TEST_F(ClaudeUsageRun, RunsTheUsageCommandInTheScratchFolderWithNothingOnStandardInput)
{
    const QString scratch = Paths::appData() + QStringLiteral("/usage-scratch");
    // Removed first, so the folder found after the run must have been made by the run.
    QDir(scratch).removeRecursively();
    // Records the arguments one per line, the folder with links resolved, PWD as the shell has it,
    // and all of standard input. The cat would wait forever on an input that stays open, so it
    // also shows that the input ends. The noise on standard error must not turn up in the report.
    const QString claude = fake("printf '%s\\n' \"$@\" > @OUT@/arguments\n"
                                "pwd -P > @OUT@/folder\n"
                                "printf '%s' \"$PWD\" > @OUT@/pwd\n"
                                "cat > @OUT@/input\n"
                                "echo 'noise on standard error' >&2\n"
                                + printing(goodReport));

    const QString report = ClaudeUsageCLI::run(claude, defaultProfile);

    EXPECT_EQ(report, goodReport);
    EXPECT_EQ(written("arguments"), "--print\n--no-session-persistence\n--strict-mcp-config\n/usage\n");
    EXPECT_TRUE(QFileInfo(scratch).isDir());
    // The script's `pwd -P` resolves links, so it is compared with the canonical path; PWD below
    // keeps the path as it was given.
    EXPECT_EQ(QString::fromUtf8(written("folder")).trimmed(), QFileInfo(scratch).canonicalFilePath());
    EXPECT_EQ(QString::fromUtf8(written("pwd")), scratch);
    EXPECT_EQ(written("input"), QByteArray());
}

TEST_F(ClaudeUsageRun, TheChildSeesTheProfilesConfigFolderAndOtherwiseOurEnvironment)
{
    // The test changes the environment of its own process, so the old value is kept for the end.
    // Whether it was set is noted separately, because an unset and an empty variable both read as
    // empty.
    const QByteArray oldConfig = qgetenv("CLAUDE_CONFIG_DIR");
    const bool hadConfig = qEnvironmentVariableIsSet("CLAUDE_CONFIG_DIR");
    // The form without a colon gives "unset" only for a variable that does not exist; one that is
    // set but empty would print as empty.
    const QString claude = fake("printf '%s\\n' \"${CLAUDE_CONFIG_DIR-unset}\" > @OUT@/config\n"
                                "printf '%s' \"$PATH\" > @OUT@/path\n"
                                "printf '%s' \"${LC_ALL-unset}\" > @OUT@/locale\n"
                                + printing(goodReport));
    const struct
    {
        std::optional<QByteArray> inherited;
        ClaudeProfile profile;
        QByteArray seen;
    } cases[] = {
        {std::nullopt, defaultProfile, "unset\n"},
        {QByteArray("/opt/claude-config"), defaultProfile, "/opt/claude-config\n"},
        {std::nullopt, workProfile, "/home/someone/.claude-work\n"},
        {QByteArray("/opt/claude-config"), workProfile, "/home/someone/.claude-work\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seen.toStdString());
        // The variable has to be in place before run, because the child's environment is taken
        // from this process when it is started.
        if (c.inherited)
            qputenv("CLAUDE_CONFIG_DIR", *c.inherited);
        else
            qunsetenv("CLAUDE_CONFIG_DIR");
        ClaudeUsageCLI::run(claude, c.profile);
        EXPECT_EQ(written("config"), c.seen);
        EXPECT_EQ(written("path"), qgetenv("PATH")) << "not the tool search path";
        EXPECT_EQ(written("locale"), qEnvironmentVariableIsSet("LC_ALL") ? qgetenv("LC_ALL") : QByteArray("unset"))
            << "not the C locale";
    }
    // Puts back the earlier state, and removes the variable if there was none, so that later tests
    // in this process see what they would have seen without this one.
    if (hadConfig)
        qputenv("CLAUDE_CONFIG_DIR", oldConfig);
    else
        qunsetenv("CLAUDE_CONFIG_DIR");
}

TEST_F(ClaudeUsageRun, OnlyASignedOutToolAsksForASignIn)
{
    // Signed-out wording leads to a sign-in from either stream and with either exit status, while
    // a 500 or 529 from the server does not. A non-zero exit rejects even a good report. Bytes
    // that are not UTF-8 spoil a report whose line would otherwise match, and endless output ends
    // as a bad response, not as a time-out.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<UsageProviderError> error; // absent: a failed reading with the runner's sentence
    } cases[] = {
        {"signed out", "echo 'Invalid API key \302\267 Please run /login'\nexit 1\n", UsageProviderError::needsAuth()},
        {"signed out, said on standard error", "echo 'Not logged in' >&2\nexit 1\n", UsageProviderError::needsAuth()},
        {"an expired login the server refused",
         "echo 'API Error: 401 {\"type\":\"error\",\"error\":{\"type\":\"authentication_error\","
         "\"message\":\"OAuth token has expired.\"}}'\nexit 1\n",
         UsageProviderError::needsAuth()},
        {"signed out, exit 0", "echo 'Invalid API key \302\267 Please run /login'\n", UsageProviderError::needsAuth()},
        {"a server error",
         "echo 'API Error: 500 {\"type\":\"error\",\"error\":{\"type\":\"api_error\",\"message\":\"Internal server error\"}}'\n"
         "exit 1\n",
         std::nullopt},
        {"overloaded, said on standard error", "echo 'API Error: 529 Overloaded' >&2\nexit 1\n", std::nullopt},
        {"a good report, then a crash", printing(goodReport) + "exit 1\n", std::nullopt},
        {"killed by a signal", "kill -KILL $$\n", std::nullopt},
        {"hangs past the time limit", "sleep 60\n", UsageProviderError::timedOut()},
        {"unexpected output", "echo 'Welcome to Claude Code!'\necho 'Unknown command: /usage'\n", UsageProviderError::badResponse(0)},
        {"nothing printed", "exit 0\n", UsageProviderError::badResponse(0)},
        {"bytes that are not UTF-8", "printf 'Current session: 5%% used\\377\\376\\n'\n", UsageProviderError::badResponse(0)},
        {"a cut UTF-8 sequence", "printf 'Current session: 5%% used \\302'\n", UsageProviderError::badResponse(0)},
        {"a flood", "exec yes 'Current session: 1% used'\n", UsageProviderError::badResponse(0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString claude = fake(c.body);
        // Goes through readWithPlan and not just run, because some cases fail only in the parser:
        // "unexpected output" exits with 0, so run alone has nothing to object to.
        ClaudeUsageCLI cli{claude, [claude](const ClaudeProfile &profile) {
                               return ClaudeUsageCLI::run(claude, profile, shortLimits());
                           }};
        const std::exception_ptr failure =
            failureOf([&] { Testing::runSync(cli.readWithPlan(defaultProfile, reportNow), 30s); });
        const std::optional<UsageProviderError> error = providerError(failure);
        ASSERT_TRUE(error.has_value());
        // Where no error is given, the sentence differs from case to case, so only the kind and
        // the leading "claude " are compared.
        if (c.error) {
            EXPECT_EQ(*error, *c.error);
        } else {
            EXPECT_EQ(error->kind(), UsageProviderError::Case::apiError);
            EXPECT_TRUE(error->message().startsWith(QLatin1String("claude "))) << error->message().toStdString();
        }
    }
}

TEST_F(ClaudeUsageRun, ANonZeroExitIsLogged)
{
    // Created before the run, so that the line logged during it is captured.
    Testing::UsageLogCapture log;
    const QString claude = fake("exit 3\n");
    EXPECT_EQ(providerError(failureOf([&] { ClaudeUsageCLI::run(claude, defaultProfile); }))->kind(),
              UsageProviderError::Case::apiError);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("claude /usage exited 3"))) << log.all().toStdString();
}

TEST_F(ClaudeUsageRun, GarbageThatExitsCleanlyIsNoReading)
{
    // The exit status is 0 and nothing here speaks of a login, so the text gets as far as the
    // parser, which finds no session line in it.
    const QString claude = fake("echo 'Welcome to Claude Code!'\necho '> /usage'\necho 'Unknown command'\n");
    ClaudeUsageCLI cli{claude, [claude](const ClaudeProfile &profile) { return ClaudeUsageCLI::run(claude, profile); }};
    EXPECT_EQ(providerError(failureOf([&] { Testing::runSync(cli.readWithPlan(defaultProfile, reportNow), 30s); })),
              UsageProviderError::badResponse(0));
}

TEST_F(ClaudeUsageRun, AToolThatHangsOrIgnoresSIGTERMIsEndedWithItsWholeGroup)
{
    // Each script writes its own process id, which the check below uses as the group's id. The
    // ignored SIGTERM is inherited by the sleeps, so that group has to be killed outright. The
    // third script prints a complete report first and must still count as timed out.
    const struct
    {
        const char *name;
        QByteArray body;
    } cases[] = {
        {"hangs", "echo $$ > @OUT@/pid\nsleep 60\n"},
        {"ignores SIGTERM", "trap '' TERM\necho $$ > @OUT@/pid\nsleep 60 &\nwhile :; do sleep 1; done\n"},
        {"prints, then hangs", "echo $$ > @OUT@/pid\n" + printing(goodReport) + "sleep 60\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a script that never got as far as writing its id would leave the previous
        // case's number to be checked.
        QFile::remove(out("pid"));
        const QString claude = fake(c.body);
        // Left alone each would end after a minute, with or without a report, or never: only
        // the limit makes it a time-out.
        EXPECT_EQ(providerError(failureOf([&] { ClaudeUsageCLI::run(claude, defaultProfile, shortLimits()); })),
                  UsageProviderError::timedOut());

        const pid_t group = written("pid").trimmed().toInt();
        // A missing or empty file reads as 0, which would name no group of ours.
        ASSERT_GT(group, 0);
        // Signals take effect a little after run returns, so the group is polled for up to 10 s
        // instead of being looked at once.
        EXPECT_TRUE(Testing::pumpUntil([group] { return liveMembers(group) == 0; }, 10s))
            << liveMembers(group) << " processes of the group still run";
    }
}

TEST_F(ClaudeUsageRun, ABackgroundChildHoldingTheOutputDoesNotHoldTheCaller)
{
    // The child holds the output for a minute; the wait for the reading gives up long before.
    const QString claude = fake("sleep 60 &\necho $! > @OUT@/child\n" + printing(goodReport));
    ClaudeUsageCLI cli{claude, [claude](const ClaudeProfile &profile) { return ClaudeUsageCLI::run(claude, profile); }};

    // The background sleep inherits the output, so the pipe stays open after the tool has exited.
    // The 30 s wait is shorter than the sleep, so a reader that insists on the end of the output
    // would fail here.
    const ClaudeUsageCLI::Reading reading = Testing::runSync(cli.readWithPlan(defaultProfile, reportNow), 30s);

    EXPECT_EQ(reading.windows, goodWindows);
    // Ours to clean up when it is still there.
    const pid_t child = written("child").trimmed().toInt();
    // The command line is looked at first, because the child may already be gone and its id may
    // belong to another process by now.
    if (child > 0 && readAll(QStringLiteral("/proc/%1/cmdline").arg(child)).startsWith("sleep"))
        ::kill(child, SIGKILL);
}

TEST_F(ClaudeUsageRun, LaunchFailuresPassThroughUnchanged)
{
    const std::exception_ptr missing =
        failureOf([&] { ClaudeUsageCLI::run(out("no-such-claude"), defaultProfile); });
    try {
        std::rethrow_exception(missing);
    } catch (const SubprocessError &error) {
        // The subprocess layer's own error has to come out as it is, not turned into a provider
        // error, so that a missing tool can be told from a failed reading.
        EXPECT_EQ(error.kind(), SubprocessError::Case::notFound);
    } catch (...) {
        ADD_FAILURE() << "not a SubprocessError";
    }

    const QString claude = fake("exit 0\n");
    // The file is there but can't be executed. Only that something is thrown and that it is not a
    // provider error is fixed; its exact type is left open.
    QFile(claude).setPermissions(QFileDevice::ReadOwner);
    const std::exception_ptr notExecutable = failureOf([&] { ClaudeUsageCLI::run(claude, defaultProfile); });
    EXPECT_NE(notExecutable, nullptr);
    EXPECT_EQ(providerError(notExecutable), std::nullopt);
}

TEST_F(ClaudeUsageRun, AScratchFolderThatCannotBeMadeStopsTheRunBeforeItStarts)
{
    const QString blocker = out("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder can't be made below a plain file, so creating the scratch folder has to fail here,
    // whatever rights the test runs with.
    Paths::overrideAppData(blocker + QStringLiteral("/quibcrest"));
    // Leaves a file behind as its first step, so the absence of that file shows that the tool was
    // not started.
    const QString claude = fake("touch @OUT@/started\n" + printing(goodReport));

    const std::exception_ptr failure = failureOf([&] { ClaudeUsageCLI::run(claude, defaultProfile); });
    // The override applies beyond this test, so it is taken back before the checks. failureOf has
    // caught the exception, so this line is reached although the run failed.
    Paths::overrideAppData(QString());

    try {
        std::rethrow_exception(failure);
    } catch (const std::filesystem::filesystem_error &) {
    } catch (...) {
        ADD_FAILURE() << "not the file system's error";
    }
    EXPECT_FALSE(QFileInfo::exists(out("started")));
}

TEST(ClaudeUsageScratch, IsMadeWithItsParentsAndKeptAsItIs)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // Neither of these two folders exists yet, so the call has to create the parents as well as
    // the scratch folder.
    const QString appData = base.filePath(QStringLiteral("deep/quibcrest"));

    const QString scratch = ClaudeUsageCLI::scratchDirectory(appData);
    EXPECT_EQ(scratch, appData + QStringLiteral("/usage-scratch"));
    EXPECT_TRUE(QFileInfo(scratch).isDir());

    // A file from an earlier run must survive the second call, which shows that an existing folder
    // is used as it is and not emptied or made anew.
    QFile leftover(scratch + QStringLiteral("/leftover"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    EXPECT_EQ(ClaudeUsageCLI::scratchDirectory(appData), scratch);
    EXPECT_TRUE(QFileInfo::exists(scratch + QStringLiteral("/leftover")));
}

}

} // namespace ClaudeUsageCLITests
