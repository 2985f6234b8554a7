/*
 * Extracts plan, credits, bonus and overage figures from the free text the tool prints.
 * parseCLIOutput() strips the terminal escapes, stops if the text speaks of signing in, then runs
 * each small finder over the same cleaned text. The finders share captures(), which applies one
 * pattern and returns its trimmed groups, and they report a missing or unreadable figure as
 * absent. Only after all have run are the windows built, so one missing figure does not hide the
 * others. The sole shared state is compiled patterns, built on first use and constant afterwards.
 */
#include "Providers/Kiro/KiroUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"

#include <QDate>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace KiroUsage {

namespace {

// \d and \s take Unicode's classes, as the tool's own text may carry any digit or space.
QRegularExpression compile(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

std::optional<double> number(const QString &text)
{
    // QString's conversion follows the C locale, so "12.5" reads the same whatever decimal sign
    // the user's locale has.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QDateTime startOfDay(const QDate &day)
{
    return day.startOfDay(QTimeZone::systemTimeZone());
}

// The calendar's date of year, month and day, a day past the month's end carrying over.
QDate carriedDate(int year, int month, int day)
{
    // Counting from the first of the month lets the day overflow: February 30 in a common year is
    // February 1 plus 29 days, March 2. A month outside 1 to 12 gives an invalid date.
    const QDate first(year, month, 1);
    return first.isValid() ? first.addDays(day - 1) : QDate();
}

}

std::optional<qint64> roundedCount(double value)
{
    // NaN and infinity survive rounding and are refused by the finite test. The range must be
    // checked before the cast, because converting a double that does not fit is undefined
    // behaviour in C++.
    const double rounded = std::round(value);
    // 2^63 itself does not fit; every double below it does.
    if (!std::isfinite(rounded) || rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(rounded);
}

const QRegularExpression &ansi()
{
    static const QRegularExpression expression = [] {
        // ESC and BEL are in the pattern as the characters themselves.
        const QString esc(QChar(0x1B));
        const QString bel(QChar(0x07));
        // The alternatives are, in order: control sequences such as ESC[38;5;141m,
        // operating-system commands ended by BEL or ESC and a backslash, character-set selections,
        // and two-character escapes. The last class leaves out both square brackets, so an
        // unfinished control sequence or command stays in the text whole and does not lose just
        // its first two characters.
        QRegularExpression compiled(esc + QStringLiteral("\\[[0-9;:?]*[ -/]*[@-~]|") + esc + QStringLiteral("\\][^") + bel
                                    + esc + QStringLiteral("]*(?:") + bel + QStringLiteral("|") + esc
                                    + QStringLiteral("\\\\)|") + esc + QStringLiteral("[()][0-9A-Za-z]|") + esc
                                    + QStringLiteral("[@-Z\\\\^_]"));
        compiled.optimize();
        return compiled;
    }();
    return expression;
}

QString withoutEscapes(const QString &text)
{
    return QString(text).remove(ansi());
}

bool mentionsSignIn(const QString &text)
{
    // Escapes go first because a colour change inside a phrase would otherwise keep it from
    // matching. The phrases are in lower case to suit the lowered text.
    const QString lowered = withoutEscapes(text).toLower();
    for (const char *phrase : {"not logged in", "login required", "failed to initialize auth portal", "kiro-cli login",
                               "oauth error"}) {
        if (lowered.contains(QLatin1String(phrase)))
            return true;
    }
    return false;
}

QStringList captures(const QString &text, const QString &pattern)
{
    // An empty list stands for an invalid pattern as well as for no match, so callers need a
    // single test.
    const QRegularExpression expression = compile(pattern);
    if (!expression.isValid())
        return {};
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return {};
    QStringList groups;
    for (int group = 1; group <= expression.captureCount(); ++group) {
        // A group that took no part in the match is skipped, not added as an empty string. Later
        // groups then move up, so patterns with optional groups cannot rely on fixed positions.
        if (match.capturedStart(group) < 0)
            continue;
        groups.append(match.captured(group).trimmed());
    }
    return groups;
}

std::optional<double> firstDouble(const QString &text, const QString &pattern)
{
    const QStringList groups = captures(text, pattern);
    if (groups.isEmpty())
        return std::nullopt;
    return number(groups.first());
}

std::optional<QString> planName(const QString &text)
{
    // Tried from the most specific to the loosest, and the first non-empty capture wins.
    // "Estimated Usage | resets on 03/01 | KIRO FREE" fails the first pattern and yields "KIRO
    // FREE" from the second. The bare "Plan:" line comes last, as it accepts any text up to a bar
    // or line end.
    for (const char *pattern : {
             "Plan:[ \\t]*([^|\\r\\n]+?)[ \\t]*\\|[ \\t]*[0-9]+[ \\t]+usage breakdowns?",
             "Estimated Usage[ \\t]*\\|[^\\n|]*\\|[ \\t]*([A-Z][A-Z0-9+ ]+)",
             "\\|[ \\t]*(KIRO(?:[ \\t]+[A-Za-z0-9+]+)+)",
             "Plan:[ \\t]*([^|\\r\\n]+)",
         }) {
        const QStringList groups = captures(text, QString::fromLatin1(pattern));
        if (!groups.isEmpty() && !groups.first().isEmpty())
            return groups.first();
    }
    return std::nullopt;
}

std::optional<std::pair<double, double>> creditPair(const QString &text)
{
    // "(12.5 of 50 covered" gives 12.5 and 50. The total may be zero, so the caller checks it
    // before dividing.
    const QStringList groups = captures(text, QStringLiteral("\\((\\d+\\.?\\d*)\\s+of\\s+(\\d+)\\s+covered"));
    if (groups.size() < 2)
        return std::nullopt;
    const std::optional<double> used = number(groups[0]);
    const std::optional<double> total = number(groups[1]);
    if (!used || !total)
        return std::nullopt;
    return std::make_pair(*used, *total);
}

std::optional<QDateTime> resetDate(const QString &text, const QDateTime &now)
{
    const QStringList groups = captures(text, QStringLiteral("resets on (\\d{4}-\\d{2}-\\d{2}|\\d{1,2}/\\d{1,2})"));
    if (groups.isEmpty())
        return std::nullopt;
    const QString &found = groups.first();
    // A full date is taken as printed, even when it lies in the past; only dates without a year
    // are moved forward.
    if (found.contains(u'-')) {
        const QDate day = QDate::fromString(found, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return std::nullopt;
        return startOfDay(day);
    }

    const QStringList pieces = found.split(u'/', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    bool monthRead = false;
    bool dayRead = false;
    // The month comes first: "3/1" is March 1.
    const int month = pieces[0].toInt(&monthRead);
    const int day = pieces[1].toInt(&dayRead);
    if (!monthRead || !dayRead || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Today is taken in the system time zone, the same one startOfDay() uses, so that both sides
    // of the comparison below mean the same calendar.
    const QDate today = now.toTimeZone(QTimeZone::systemTimeZone()).date();
    const QDate candidate = carriedDate(today.year(), month, day);
    // A reset dated today still counts as this year's. On December 20, "1/5" has already passed
    // and becomes January 5 of the next year.
    if (candidate.isValid() && candidate >= today)
        return startOfDay(candidate);
    const QDate nextYear = carriedDate(today.year() + 1, month, day);
    if (!nextYear.isValid())
        return std::nullopt;
    return startOfDay(nextYear);
}

std::tuple<std::optional<double>, std::optional<double>, std::optional<qint64>> bonusCredits(const QString &text)
{
    std::optional<double> used;
    std::optional<double> total;
    const QStringList groups = captures(text, QStringLiteral("Bonus credits:\\s*(\\d+\\.?\\d*)/(\\d+)"));
    if (groups.size() >= 2) {
        used = number(groups[0]);
        total = number(groups[1]);
    }
    std::optional<qint64> expiryDays;
    // Looked for anywhere in the text, independently of the bonus figures, so either can be
    // present without the other. A number of days too large for 64 bits is absent.
    const QStringList expiry = captures(text, QStringLiteral("expires in (\\d+) days?"));
    if (!expiry.isEmpty())
        expiryDays = wholeNumber(expiry.first());
    return {used, total, expiryDays};
}

std::optional<bool> overageFlag(const QString &text)
{
    const QStringList groups = captures(text, QStringLiteral("(?i)Overages:\\s*([^\\n]+)"));
    if (groups.isEmpty())
        return std::nullopt;
    // Only the start of the value is compared, so wording after "enabled" or "disabled" does not
    // matter. Any other value is left undecided and not read as off.
    const QString value = groups.first().toLower();
    if (value.startsWith(QLatin1String("disabled")))
        return false;
    if (value.startsWith(QLatin1String("enabled")))
        return true;
    return std::nullopt;
}

QString displayPlanName(const QString &raw)
{
    static const QRegularExpression spaces = compile(QStringLiteral("\\s+"));
    const QString cleaned = withoutEscapes(raw).replace(spaces, QStringLiteral(" ")).trimmed();
    // If cleaning leaves nothing, the caller gets its input back unchanged.
    if (cleaned.isEmpty())
        return raw;
    // Letter case is changed only in names that contain "kiro"; other names keep their own
    // capitals.
    if (!cleaned.contains(QLatin1String("kiro"), Qt::CaseInsensitive))
        return cleaned;
    QStringList words = cleaned.split(u' ');
    for (QString &word : words) {
        if (word.compare(QLatin1String("kiro"), Qt::CaseInsensitive) == 0)
            word = QStringLiteral("Kiro");
        else if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

Reading parseCLIOutput(const QString &output, const QDateTime &now)
{
    const QString text = withoutEscapes(output);
    if (mentionsSignIn(text))
        throw UsageProviderError::needsAuth();

    const std::optional<QString> plan = planName(text);
    // The percentage must follow a run of full blocks, as in a drawn bar, so other percentages in
    // the text are not mistaken for it. A bar with no full block gives nothing here, and the
    // credit pair below can take over.
    const std::optional<double> percent = firstDouble(text, QStringLiteral("\u2588+\\s*(\\d+)%"));
    const std::optional<std::pair<double, double>> pair = creditPair(text);
    const std::optional<QDateTime> reset = resetDate(text, now);
    const auto [bonusUsed, bonusTotal, bonusExpiryDays] = bonusCredits(text);

    Reading reading;
    reading.bonusUsed = bonusUsed;
    reading.bonusTotal = bonusTotal;
    reading.overageEnabled = overageFlag(text);
    reading.overageUsedCLI = firstDouble(text, QStringLiteral("(?i)Credits used:\\s*(\\d+\\.?\\d*)"));

    std::optional<double> fraction;
    // The printed percentage takes precedence over the pair. Without it, 12.5 of 50 gives 0.25.
    // The fraction is not capped at 1.
    if (percent)
        fraction = *percent / 100;
    else if (pair && pair->second > 0)
        fraction = pair->first / pair->second;

    if (fraction) {
        // Either a reset date or the word "monthly" anywhere in the text is enough to give the
        // window a monthly length.
        const bool monthly = reset || text.contains(QLatin1String("monthly"), Qt::CaseInsensitive);
        LimitWindow credits;
        credits.id = QStringLiteral("credits");
        credits.label = L10n::t("Credits", L10n::locale());
        credits.usedFraction = fraction;
        credits.resetsAt = reset;
        if (monthly)
            credits.duration = monthlyDuration;
        reading.windows.append(credits);
        reading.hasUsageMetrics = true;
    } else if (!plan && !bonusUsed) {
        // A plan name or a bonus figure alone is still a valid reading; it just has no credits
        // window, and hasUsageMetrics stays false.
        throw UsageProviderError::nothingMetered(L10n::t("Kiro CLI reported no usage", L10n::locale()));
    }

    if (bonusUsed && bonusTotal && *bonusTotal > 0) {
        const double left = *bonusTotal - *bonusUsed;
        LimitWindow bonus;
        bonus.id = QStringLiteral("bonus");
        bonus.group = L10n::t("Bonus", L10n::locale());
        bonus.label = L10n::t("Credits", L10n::locale());
        bonus.usedFraction = *bonusUsed / *bonusTotal;
        // When more is used than granted, no remaining count is given, while the fraction goes
        // above 1: 120 of 100 gives 1.2.
        if (left >= 0)
            bonus.remaining = roundedCount(left);
        if (bonusExpiryDays && *bonusExpiryDays <= std::numeric_limits<int>::max()) {
            // Adds calendar days in the local zone, so the expiry keeps the present time of day
            // across a daylight-saving change.
            const QDateTime expiry = now.toTimeZone(QTimeZone::systemTimeZone()).addDays(*bonusExpiryDays);
            if (expiry.isValid())
                bonus.resetsAt = expiry;
        }
        reading.windows.append(bonus);
    }

    if (plan)
        reading.plan = displayPlanName(*plan);
    return reading;
}

}
