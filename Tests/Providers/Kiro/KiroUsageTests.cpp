/*
 * Checks how the text printed by the Kiro command-line tool is read. The report goes through a
 * parser that ignores terminal escapes, looks for a sign-in problem before trusting any figure,
 * and then gathers the plan, the credits and bonus windows and the overage switch. The first test
 * takes a full coloured report through all of that; the others take single lines or call the
 * smaller functions directly. Dates are read against a fixed time, so results do not depend on the
 * day the tests run.
 */
#include "Providers/Kiro/KiroUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"

#include "TestSupport/Printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace KiroUsageTests {

namespace {

const QString esc(QChar(0x1B));

// Wraps the text in a colour code and a reset, as a terminal program prints it, so tests can put
// escapes anywhere in a line.
QString coloured(const QString &text, const char *colour = "1;32") { return esc + '[' + colour + 'm' + text + esc + "[0m"; }

// Noon keeps the reading time well away from midnight, so its date is clear in whatever zone the
// machine uses.
QDateTime localNoon(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone::systemTimeZone());
}

// Asks for the first moment of the day instead of 00:00, because some zones skip midnight when
// their clocks go forward.
QDateTime startOf(int year, int month, int day) { return QDate(year, month, day).startOfDay(QTimeZone::systemTimeZone()); }

// Handed to the parser as the reading time; bonus expiry is counted from it.
const QDateTime now = localNoon(2026, 3, 20);

// Runs the work and gives back the provider error it threw, or nothing if it finished. Other
// exceptions are not caught.
std::optional<UsageProviderError> failure(const std::function<void()> &work)
{
    try {
        work();
    } catch (const UsageProviderError &error) {
        return error;
    }
    return std::nullopt;
}

KiroUsage::Reading parse(const QString &text) { return KiroUsage::parseCLIOutput(text, now); }

}

TEST(KiroUsage, AColouredReportGivesThePlanItsWindowsAndItsFigures)
{
    // Beside colours this holds a window-title sequence, which ends with a BEL instead of a
    // letter, right before the bar. It has to be removed whole, or its text would be left in the
    // line.
    const QString report = coloured("Estimated Usage") + " | resets on 2026-04-01 | " + coloured("KIRO PRO+", "1;35") + "\n"
                         + esc + "]0;kiro" + QChar(0x07) + coloured(QString(13, QChar(0x2588)))
                         + " 65%\n(650.00 of 1000 covered in plan)\n" + "Bonus credits: " + coloured("12.5/20")
                         + " credits used, expires in 7 days\n" + "Overages: " + coloured("Enabled", "33")
                         + " (billed monthly)\nCredits used: 3.25\n";

    const KiroUsage::Reading reading = parse(report);

    EXPECT_EQ(reading.plan, "Kiro Pro+");
    EXPECT_TRUE(reading.hasUsageMetrics);
    EXPECT_EQ(reading.bonusUsed, 12.5);
    EXPECT_EQ(reading.bonusTotal, 20);
    EXPECT_EQ(reading.overageEnabled, true);
    EXPECT_EQ(reading.overageUsedCLI, 3.25);
    ASSERT_EQ(reading.windows.size(), 2);

    LimitWindow credits;
    credits.id = "credits";
    credits.label = L10n::t("Credits", L10n::locale());
    credits.usedFraction = 0.65; // the bar wins over the covered count
    credits.resetsAt = startOf(2026, 4, 1);
    credits.duration = 2'592'000;
    EXPECT_EQ(reading.windows[0], credits);

    LimitWindow bonus;
    bonus.id = "bonus";
    bonus.group = L10n::t("Bonus", L10n::locale());
    bonus.label = credits.label;
    bonus.usedFraction = 12.5 / 20;
    bonus.remaining = 8; // 7.5 left, halves away from zero
    // The expiry is a count of days from the moment of reading, so it keeps the time of day,
    // whereas the dated reset above falls on the start of its day.
    bonus.resetsAt = now.addDays(7);
    EXPECT_EQ(reading.windows[1], bonus);
}

TEST(KiroUsage, TheUsedFractionComesFromTheBarElseTheCoveredCount)
{
    // The bar's percentage is taken first, and the covered count is used when there is no bar: 10
    // / 50 = 0.2. A count of 0 of 0 gives no fraction, which avoids a division by zero.
    const struct
    {
        const char *text;
        std::optional<double> fraction; // absent: no credits window
    } cases[] = {
        {"\u2588\u2588 40% (10 of 50 covered)", 0.4},
        {"(10 of 50 covered)", 0.2},
        {"(12.5 of 50 covered)", 0.25},
        {"\u2588 250%", 2.5},                 // not clamped
        {"Plan: Free | (0 of 0 covered)", {}}, // a plan without figures
        {"40% used", {}},                     // a percentage without the bar is no figure
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        // Without figures the outcome depends on the plan: text that names one still gives a
        // reading, though an empty one, while text with neither is an error.
        if (!c.fraction && !text.contains("Plan:")) {
            EXPECT_EQ(failure([&] { parse(text); }),
                      UsageProviderError::nothingMetered(L10n::t("Kiro CLI reported no usage", L10n::locale())));
            continue;
        }
        const KiroUsage::Reading reading = parse(text);
        EXPECT_EQ(reading.hasUsageMetrics, c.fraction.has_value());
        if (c.fraction) {
            ASSERT_EQ(reading.windows.size(), 1);
            EXPECT_DOUBLE_EQ(*reading.windows[0].usedFraction, *c.fraction);
            EXPECT_EQ(reading.windows[0].duration, std::nullopt) << "no reset and no \"monthly\"";
        } else {
            EXPECT_TRUE(reading.windows.isEmpty());
        }
    }
    // The word alone makes the window monthly, even though no reset date is printed.
    EXPECT_EQ(parse("\u2588 5% Monthly credits").windows[0].duration, 2'592'000);
}

TEST(KiroUsage, ASignInProblemWinsOverEveryFigure)
{
    // The fourth text also carries a valid bar of 40 %, which must not hide the request to log in.
    for (const char *text : {"Error: Not logged in", "LOGIN REQUIRED", "failed to initialize auth portal",
                             "\u2588 40%\nPlease run kiro-cli login first", "OAuth error: invalid_grant"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(failure([&] { parse(coloured(QString::fromUtf8(text), "31")); }), UsageProviderError::needsAuth());
    }
    // The escape splits the command in two, so it has to be removed before the words are compared.
    EXPECT_TRUE(KiroUsage::mentionsSignIn("kiro-cli" + esc + "[0m login"));
    EXPECT_FALSE(KiroUsage::mentionsSignIn("logged in as you"));
}

TEST(KiroUsage, ResetDatesWithAndWithoutAYear)
{
    // A date without a year is month/day and takes the next such day, counting the day of reading.
    // Months outside 1 to 12 and days outside 1 to 31 are refused, but a day too large for its
    // month runs over: 2026 has 28 days in February, so 2/31 lands three days later, on March 3.
    // With a year given, an impossible date is refused instead.
    const struct
    {
        const char *text;
        QDateTime read;
        std::optional<QDateTime> reset;
    } cases[] = {
        {"resets on 2026-04-01", now, startOf(2026, 4, 1)},
        {"resets on 2026-02-30", now, std::nullopt},
        {"resets on 1/15", localNoon(2026, 3, 20), startOf(2027, 1, 15)}, // passed: next year
        {"resets on 1/15", localNoon(2026, 1, 15), startOf(2026, 1, 15)}, // today counts
        {"resets on 04/02", now, startOf(2026, 4, 2)},
        {"resets on 2/31", localNoon(2026, 2, 1), startOf(2026, 3, 3)},   // carried into March
        {"resets on 13/1", now, std::nullopt},
        {"resets on 0/10", now, std::nullopt},
        {"resets on 3/32", now, std::nullopt},
        {"resets soon", now, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KiroUsage::resetDate(QString::fromLatin1(c.text), c.read), c.reset);
    }
}

TEST(KiroUsage, BonusCreditsAndTheirExpiry)
{
    // 30 / 20 = 1.5 is kept as it is, and nothing is reported as remaining since the difference
    // would be negative. A bonus window on its own does not count as usage metrics.
    const KiroUsage::Reading over = parse("Bonus credits: 30/20");
    ASSERT_EQ(over.windows.size(), 1);
    EXPECT_EQ(over.windows[0].usedFraction, 1.5);
    EXPECT_EQ(over.windows[0].remaining, std::nullopt);
    EXPECT_EQ(over.windows[0].resetsAt, std::nullopt);
    EXPECT_FALSE(over.hasUsageMetrics);

    const KiroUsage::Reading none = parse("Plan: Free\nBonus credits: 5/0");
    EXPECT_TRUE(none.windows.isEmpty()) << "a total of 0 makes no window";
    EXPECT_EQ(none.bonusUsed, 5);
    EXPECT_EQ(none.bonusTotal, 0);

    EXPECT_EQ(KiroUsage::bonusCredits("Bonus credits: 1/2, expires in 1 day"), std::make_tuple(1.0, 2.0, qint64(1)));
    // The number of days does not fit in 64 bits, so the expiry is absent rather than a wrapped
    // value.
    EXPECT_EQ(KiroUsage::bonusCredits("expires in 99999999999999999999 days"),
              std::make_tuple(std::optional<double>(), std::optional<double>(), std::optional<qint64>()));
}

TEST(KiroUsage, TheOverageSwitchAsPrinted)
{
    // Case, spacing and text after the word do not matter. An unknown or missing word leaves the
    // switch undecided, which callers must keep apart from off.
    const struct
    {
        const char *text;
        std::optional<bool> flag;
    } cases[] = {
        {"Overages: Enabled", true},  {"overages:   ENABLED (cap 40)", true}, {"Overages: disabled", false},
        {"Overages: unknown", {}},     {"Overages:", {}},                      {"nothing here", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KiroUsage::overageFlag(QString::fromLatin1(c.text)), c.flag);
    }
}

TEST(KiroUsage, PlanLinesAndTheirDisplayNames)
{
    // The name ends at the next bar or at the line's end, and a KIRO name between bars is found
    // without a label. An empty first Plan line settles the matter: the second one is not used in
    // its place.
    const struct
    {
        const char *text;
        std::optional<QString> plan;
    } cases[] = {
        {"Plan: KIRO FREE | 2 usage breakdowns", "KIRO FREE"},
        {"Estimated Usage | resets on 4/1 | KIRO POWER\n", "KIRO POWER"},
        {"| KIRO PRO+ |", "KIRO PRO+"},
        {"Plan: Pro | whatever", "Pro"},
        {"Plan:   \nPlan: second", std::nullopt},
        {"no plan", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KiroUsage::planName(QString::fromLatin1(c.text)), c.plan);
    }

    // Names that begin with KIRO, in either case, have their words capitalised; other names keep
    // their letters and just have runs of whitespace closed up, as "free  tier" shows.
    EXPECT_EQ(KiroUsage::displayPlanName("KIRO PRO+"), "Kiro Pro+");
    EXPECT_EQ(KiroUsage::displayPlanName("  kiro\t  power "), "Kiro Power");
    EXPECT_EQ(KiroUsage::displayPlanName(coloured("KIRO") + " FREE"), "Kiro Free");
    EXPECT_EQ(KiroUsage::displayPlanName("Pro"), "Pro");
    EXPECT_EQ(KiroUsage::displayPlanName("free  tier"), "free tier");
    EXPECT_EQ(KiroUsage::displayPlanName(esc + "[0m"), esc + "[0m") << "nothing left: the input as it was";
}

TEST(KiroUsage, EscapesBetweenALabelAndItsFigureDoNotHideIt)
{
    const KiroUsage::Reading reading =
        parse("Plan: " + coloured("KIRO PRO") + "\n(" + coloured("5") + " of 10 covered)\nCredits used:" + coloured(" 2"));
    EXPECT_EQ(reading.plan, "Kiro Pro");
    EXPECT_EQ(reading.windows.at(0).usedFraction, 0.5);
    EXPECT_EQ(reading.overageUsedCLI, 2);
}

} // namespace KiroUsageTests
