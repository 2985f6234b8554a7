/*
 * Finds the `claude` command, runs it for its usage report and turns the printed text into limit
 * windows and a plan name. `locate()` ties the binary it finds to `run()` through the `output`
 * callable; `readWithPlan()` calls that on a background pool, then gives the same text to
 * `parse()` and `plan()`. `parse()` passes each reset phrase to `resetDate()`, which supplies the
 * year and zone with ICU. A failed run or a report without a session line ends in an exception,
 * while an unreadable reset phrase or an unknown plan merely leaves its value absent.
 */
#include "Providers/Claude/ClaudeUsageCLI.h"
#include "Support/Executables.h"
#include "Platform/Text.h"

#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Providers/Claude/ClaudeCLI.h"
#include "Providers/Claude/ClaudeUsageResponse.h"
#include "Support/Subprocess.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTimeZone>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The same set of breaks that (*ANY) gives the expression in `line()`. A CR LF pair counts as two
// breaks here; `plan()` drops the empty piece between them.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: case 0x000B: case 0x000C: case 0x000D: case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

icu::UnicodeString unicode(const QString &text)
{
    // This constructor copies the characters, so the result may outlive `text`.
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

// A zone the time-zone database knows by that identifier, else nothing.
std::unique_ptr<icu::TimeZone> knownZone(const QString &identifier)
{
    if (identifier.isEmpty())
        return nullptr;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(unicode(identifier)));
    icu::UnicodeString id;
    // ICU answers an unknown identifier with a zone that behaves like GMT, not with null. Without
    // this test a name it doesn't know would silently pass for GMT.
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        return nullptr;
    return zone;
}

// The zone the rest of the application shows times in.
std::unique_ptr<icu::TimeZone> localZone()
{
    // The system's identifier may be one ICU doesn't know; ICU's own default then stands in.
    if (std::unique_ptr<icu::TimeZone> zone = knownZone(QString::fromUtf8(QTimeZone::systemTimeZoneId())))
        return zone;
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
}

// A reset as the report words it, with neither year nor zone; `resetDate()` adds both.
struct ResetFields
{
    int month; // 1…12
    int day;
    int hour; // 0…23
    int minute;
};

// The whole phrase read with one date pattern in the POSIX English locale, strictly.
std::optional<ResetFields> readFields(const QString &phrase, const char16_t *pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(pattern), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return std::nullopt;
    format.setLenient(false);
    // GMT has no clock changes, so the fields come back just as they were written. The format
    // takes ownership of the zone, hence the clone of ICU's shared one.
    format.adoptTimeZone(icu::TimeZone::getGMT()->clone());
    // Cloned after the two settings above, so that it carries the strictness and the zone with it.
    std::unique_ptr<icu::Calendar> calendar(format.getCalendar()->clone());
    // Fields the pattern lacks come from a leap year, so "Feb 29" reads.
    calendar->clear();
    calendar->set(2000, UCAL_JANUARY, 1, 0, 0, 0);
    const icu::UnicodeString text = unicode(phrase);
    icu::ParsePosition position(0);
    format.parse(text, *calendar, position);
    // ICU is content with a matching beginning, so text left over after the time has to be refused
    // here.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length())
        return std::nullopt;
    ResetFields fields{};
    // ICU counts months from 0. The fields are computed at this first read, and a day the month
    // lacks, such as Feb 30, shows up only then, as a failed status; the later reads leave that
    // status alone, so one test after them is enough.
    fields.month = calendar->get(UCAL_MONTH, status) + 1;
    fields.day = calendar->get(UCAL_DATE, status);
    fields.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    fields.minute = calendar->get(UCAL_MINUTE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return fields;
}

// Refuses an empty report or one that isn't valid UTF-8 as a whole, so that no replacement
// characters reach the parser.
QString decodedReport(const QByteArray &data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (decoder.hasError() || text.isEmpty())
        throw UsageProviderError::badResponse(0);
    return text;
}

}

// Relative to the home folder. The order matters: `locate()` takes the first entry that is
// executable.
QStringList ClaudeUsageCLI::searchPaths()
{
    return {QStringLiteral(".local/bin/claude"),        QStringLiteral(".claude/local/claude"),
            QStringLiteral(".bun/bin/claude"),          QStringLiteral(".volta/bin/claude"),
            QStringLiteral(".local/share/pnpm/claude"), QStringLiteral(".npm-global/bin/claude")};
}

QStringList ClaudeUsageCLI::rootPaths() { return {QStringLiteral("usr/local/bin/claude"), QStringLiteral("usr/bin/claude")}; }

QStringList ClaudeUsageCLI::arguments()
{
    return {QStringLiteral("--print"), QStringLiteral("--no-session-persistence"), QStringLiteral("--strict-mcp-config"),
            QStringLiteral("/usage")};
}

const QRegularExpression &ClaudeUsageCLI::line()
{
    // The same line breaks and white space as the report's other readers: any Unicode line
    // break ends a line, and \s and \d take Unicode's classes.
    static const QRegularExpression expression = [] {
        // Group 1 is "session", 2 the week's name, 3 the percentage, 4 the reset phrase. "Current
        // week (all models): 42% used · resets Jan 5 at 3pm" gives "all models", "42" and "Jan 5
        // at 3pm" for groups 2 to 4. (*ANY) has to stay at the very start of the pattern to be
        // read as an option.
        QRegularExpression compiled(
            QStringLiteral("(*ANY)^Current (?:(session)|week \\(([^)]+)\\)):\\s*(\\d+)%\\s*used"
                           "(?:\\s*\u00B7\\s*resets\\s*(.+?))?\\s*$"),
            QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
        compiled.optimize();
        return compiled;
    }();
    return expression;
}

QStringList ClaudeUsageCLI::nodeVersionCandidates(const QString &home) { return ClaudeCLI::nodeVersionCandidates(home); }

// Installations under the home folder come first, then those of Node versions, then the ones under
// `root`; absent when no candidate is executable.
std::optional<ClaudeUsageCLI> ClaudeUsageCLI::locate(const QString &home, const QString &root)
{
    QStringList candidates;
    for (const QString &path : searchPaths())
        candidates << Paths::joined(home, path);
    candidates << nodeVersionCandidates(home);
    for (const QString &path : rootPaths())
        candidates << Paths::joined(root, path);

    for (const QString &candidate : candidates) {
        if (!Executables::isExecutableFile(candidate))
            continue;
        ClaudeUsageCLI cli;
        cli.binary = candidate;
        // Captures the path by value, so the callable doesn't depend on the `cli` object being
        // returned.
        cli.output = [candidate](const ClaudeProfile &profile) { return run(candidate, profile); };
        return cli;
    }
    return std::nullopt;
}

QCoro::Task<ClaudeUsageCLI::Reading> ClaudeUsageCLI::readWithPlan(ClaudeProfile profile, QDateTime now) const
{
    // Copied before the first suspension: nothing of this value is touched afterwards.
    auto work = [output = output, profile = std::move(profile)] { return output(profile); };
    const QString report = co_await Async::runInBackground(std::move(work), Subprocess::pool());
    Reading reading;
    // `parse()` may throw, and then there is no reading at all; a missing plan doesn't stop one.
    reading.windows = parse(report, now);
    reading.plan = plan(report);
    co_return reading;
}

QString ClaudeUsageCLI::run(const QString &binary, const ClaudeProfile &profile, const RunLimits &limits)
{
    // A folder that can't be created ends the reading here, since the exception is not caught.
    const QString scratch = scratchDirectory(Paths::appData());

    // The report is read as the user's own shell would get it: the application's environment
    // unchanged (a tool may word or encode its report otherwise under another locale).
    Subprocess::Options options;
    options.killGrace = limits.killGrace;
    options.keepsApplicationEnvironment = true;
    // Kept equal to the working directory passed below; the inherited PWD would name the folder
    // the application runs in.
    options.setEnvironment.insert(QStringLiteral("PWD"), scratch);
    // The default profile keeps whatever CLAUDE_CONFIG_DIR the application was started with.
    if (profile.slug)
        options.setEnvironment.insert(QStringLiteral("CLAUDE_CONFIG_DIR"), profile.configDirectory);

    Subprocess::Output output;
    try {
        output = Subprocess::runBlocking(binary, arguments(), scratch, limits.timeLimit, limits.outputLimit, options);
    } catch (const SubprocessError &error) {
        // A tool that never started is reported unchanged, and a time-out or an overlong report is
        // final too. Only the two kinds that break go on to have their output searched for a
        // sign-out.
        switch (error.kind()) {
        case SubprocessError::Case::notFound:
        case SubprocessError::Case::couldNotStart:
            throw;
        case SubprocessError::Case::timedOut:
            qCDebug(Log::usage()).noquote() << QStringLiteral("claude /usage timed out");
            throw UsageProviderError::timedOut();
        case SubprocessError::Case::tooMuchOutput:
            qCDebug(Log::usage()).noquote() << QStringLiteral("claude /usage printed more than %1 bytes").arg(limits.outputLimit);
            throw UsageProviderError::badResponse(0);
        case SubprocessError::Case::exited:
            qCDebug(Log::usage()).noquote() << QStringLiteral("claude /usage exited %1").arg(error.exitCode().value_or(-1));
            break;
        case SubprocessError::Case::signalled:
            qCDebug(Log::usage()).noquote() << QStringLiteral("claude /usage did not finish: %1").arg(error.message());
            break;
        }
        // Only a tool that says the user is signed out asks for a sign-in; any other failure
        // (a server error, a crash) is a failed reading, so the last good one stays on screen.
        if (saysSignedOut(error.stdout()) || saysSignedOut(error.stderr()))
            throw UsageProviderError::needsAuth();
        throw UsageProviderError::apiError(error.message());
    }
    return decodedReport(output.data);
}

// Matches anywhere in the text and in any letter case. Serves both the streams of a failed run and
// a report that came with exit status 0 but has no session line.
bool ClaudeUsageCLI::saysSignedOut(const QString &text)
{
    for (const char *phrase : {"please run /login", "not logged in", "invalid api key", "oauth token has expired",
                               "oauth token revoked", "authentication_error"}) {
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString ClaudeUsageCLI::scratchDirectory(const QString &appData)
{
    const QString folder = Paths::joined(appData, QStringLiteral("usage-scratch"));
    // A folder that already exists is no error; any other failure throws, and the callers decide
    // whether they can do without it.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()));
    return folder;
}

// Makes one window of each usage line and ignores the rest of the report. Throws unless a session
// window is among them.
QList<LimitWindow> ClaudeUsageCLI::parse(const QString &report, const QDateTime &now)
{
    QList<LimitWindow> windows;
    QRegularExpressionMatchIterator matches = line().globalMatch(report);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        bool readable = false;
        const double percent = match.captured(3).toDouble(&readable);
        if (!readable || !std::isfinite(percent))
            continue;

        QString id;
        // The start is -1 when the group took no part in the match, which marks a week line.
        if (match.capturedStart(1) >= 0) {
            id = QStringLiteral("session");
        } else {
            // "Sonnet only" becomes "weekly_sonnet_only", while "all models" gets the fixed id
            // "weekly_all".
            const QString week = match.captured(2).toLower();
            id = week == QLatin1String("all models") ? QStringLiteral("weekly_all")
                                                      : QStringLiteral("weekly_") + QString(week).replace(u' ', u'_');
        }
        // The first line of an id wins.
        if (std::any_of(windows.cbegin(), windows.cend(), [&id](const LimitWindow &w) { return w.id == id; }))
            continue;

        LimitWindow window;
        window.id = id;
        window.label = UsageResponse::label(id);
        // 42 becomes 0.42; nothing caps the value, so a percentage above 100 gives more than 1.
        window.usedFraction = percent / 100;
        if (match.capturedStart(4) >= 0)
            window.resetsAt = resetDate(match.captured(4), now);
        // In seconds: five hours for the session, seven days for a week.
        window.duration = id == QLatin1String("session") ? 18'000.0 : 604'800.0;
        windows.append(window);
    }
    if (std::none_of(windows.cbegin(), windows.cend(), [](const LimitWindow &w) { return w.id == QLatin1String("session"); })) {
        // The tool may say that it is signed out and still exit with 0.
        if (saysSignedOut(report))
            throw UsageProviderError::needsAuth();
        throw UsageProviderError::badResponse(0); // week lines alone are no reading
    }
    // Stable, so windows that the display order ranks alike keep the order of the report.
    std::stable_sort(windows.begin(), windows.end(), UsageResponse::displayOrder);
    return windows;
}

// Supplies the missing year by nearness to `now`. With `now` on 30 December 2025, "Jan 2 at 3pm
// (Europe/Paris)" is 362 days off in 2025, 3 days in 2026 and 368 in 2027, so the result is 2
// January 2026, 14:00 UTC.
std::optional<QDateTime> ClaudeUsageCLI::resetDate(const QString &phrase, const QDateTime &now)
{
    QString text = Text::trimmedSpacesAndTabs(phrase);
    std::unique_ptr<icu::TimeZone> zone = localZone();
    // The parentheses are cut off even when the zone in them is unknown, as the date patterns have
    // no place for them; the local zone then applies.
    if (text.contains(u'(') && text.endsWith(u')')) {
        const qsizetype open = text.lastIndexOf(u'(');
        if (std::unique_ptr<icu::TimeZone> named = knownZone(text.mid(open + 1, text.size() - open - 2)))
            zone = std::move(named);
        text = Text::trimmedSpacesAndTabs(text.left(open));
    }
    text.replace(QLatin1String("am"), QLatin1String("AM"));
    text.replace(QLatin1String("pm"), QLatin1String("PM"));

    // With minutes first, as in "3:30pm"; "3pm" fails for want of the colon and is read by the
    // second pattern.
    std::optional<ResetFields> fields = readFields(text, u"MMM d 'at' h:mma");
    if (!fields)
        fields = readFields(text, u"MMM d 'at' ha");
    if (!fields || !zone)
        return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(zone->clone(), status);
    if (U_FAILURE(status))
        return std::nullopt;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    calendar.setTime(UDate(nowMs), status);
    // The current year in the phrase's zone, which around New Year can differ from the year in
    // UTC.
    const int year = calendar.get(UCAL_EXTENDED_YEAR, status);
    if (U_FAILURE(status))
        return std::nullopt;

    // The reset lies within a year either way; the nearest of the three candidates wins,
    // the earlier year on a tie.
    std::optional<qint64> best;
    for (const int candidateYear : {year - 1, year, year + 1}) {
        // The calendar is lenient and would roll Feb 29 over to Mar 1 in a common year. If none of
        // the three years has the day, as for Feb 29 seen from 2026, the result is absent.
        if (!QDate(candidateYear, fields->month, fields->day).isValid())
            continue;
        // Drops what setTime() or the previous round left behind, so seconds and milliseconds are
        // zero in each candidate.
        calendar.clear();
        calendar.set(UCAL_EXTENDED_YEAR, candidateYear);
        calendar.set(UCAL_MONTH, fields->month - 1);
        calendar.set(UCAL_DATE, fields->day);
        calendar.set(UCAL_HOUR_OF_DAY, fields->hour);
        calendar.set(UCAL_MINUTE, fields->minute);
        UErrorCode formed = U_ZERO_ERROR;
        const UDate moment = calendar.getTime(formed);
        if (U_FAILURE(formed))
            continue;
        const qint64 ms = qint64(moment);
        // The years are tried in rising order, so the strict comparison is what lets the earlier
        // one win a tie.
        if (!best || std::llabs(ms - nowMs) < std::llabs(*best - nowMs))
            best = ms;
    }
    if (!best)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*best, Qt::UTC);
}

// Looks only at the first four lines that aren't empty, so a plan word further down the report
// doesn't count.
std::optional<QString> ClaudeUsageCLI::plan(const QString &report)
{
    QStringList lines;
    qsizetype start = 0;
    // Runs one step past the last character, so a final line without a break is closed as well.
    for (qsizetype i = 0; i <= report.size() && lines.size() < 4; ++i) {
        if (i < report.size() && !isLineBreak(report.at(i)))
            continue;
        if (i > start)
            lines << report.mid(start, i - start);
        start = i + 1;
    }
    const QString head = lines.join(u'\n');

    // Tried in this order, wherever each stands in the text. The longer names must precede "Max",
    // or "Max 20x" would be found as plain "Max".
    static const std::array<QLatin1String, 6> words = {
        QLatin1String("Max 20x"), QLatin1String("Max 5x"), QLatin1String("extra usage"),
        QLatin1String("Max"),     QLatin1String("Pro"),    QLatin1String("Team"),
    };
    for (const QLatin1String &word : words) {
        const qsizetype at = head.indexOf(word, 0, Qt::CaseInsensitive);
        // Cut from the report itself, so the result keeps the report's letter case, not the
        // table's.
        if (at >= 0)
            return head.mid(at, word.size());
    }
    return std::nullopt;
}
