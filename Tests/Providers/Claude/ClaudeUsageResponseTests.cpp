/*
 * Checks how a JSON usage body becomes a UsageResponse and then an ordered list of LimitWindow.
 * Most tests send a literal body through decode() and limitWindows(), then compare either the
 * windows as text or the decoded structs themselves. Bodies that must not decode go through a
 * helper that hands back the thrown DecodingError, so its kind, coding path and text can be
 * checked. Labels depend on the application language, so the tests that compare them exactly run
 * with that language fixed to English, and the last test switches it between calls on one decoded
 * response.
 */
#include "Providers/Claude/ClaudeUsageResponse.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ClaudeUsageResponseTests {

namespace {
// One line per window: "id | label | used fraction | reset | duration".
std::vector<std::string> lines(const QList<LimitWindow> &windows)
{
    // The result holds its own strings, so it stays valid after the windows it was built from are
    // gone.
    std::vector<std::string> out;
    for (const LimitWindow &w : windows) {
        // A missing optional prints as "-", which keeps a used fraction of 0 distinct from no
        // reading at all. Converting to UTC with milliseconds gives equal instants equal text:
        // 09:00:00.5Z prints as 09:00:00.500Z, and +00:00 prints the same as Z.
        QString line = w.id + " | " + w.label + " | " + (w.usedFraction ? QString::number(*w.usedFraction) : "-") + " | "
            + (w.resetsAt ? w.resetsAt->toUTC().toString(Qt::ISODateWithMs) : "-") + " | "
            + (w.duration ? QString::number(*w.duration, 'f', 0) : "-");
        out.push_back(line.toStdString());
    }
    return out;
}

// A decoding error is not caught here, so a body that unexpectedly fails to decode ends the
// calling test with an exception instead of yielding an empty list.
std::vector<std::string> windowsOf(const char *body)
{
    return lines(UsageResponse::decode(QByteArray(body)).limitWindows());
}

// Returns a copy of the thrown error so the caller can examine it after the catch block. An
// exception of another type passes through.
UsageResponse::DecodingError failureOf(const QByteArray &body)
{
    try {
        UsageResponse::decode(body);
    } catch (const UsageResponse::DecodingError &error) {
        return error;
    }
    // ADD_FAILURE records the failure and carries on, and unlike FAIL it can be used in a function
    // that returns a value. The record matters because the placeholder returned next,
    // dataCorrupted with an empty path, equals what several broken bodies are expected to give;
    // without it those cases would pass even if the body decoded.
    ADD_FAILURE() << "decoded: " << body.toStdString();
    return UsageResponse::DecodingError(UsageResponse::DecodingError::Kind::dataCorrupted, {}, {});
}

// GoogleTest builds a new fixture for each test, so the language scope opens before the test body
// runs and closes after it.
class ClaudeUsageResponseTest : public ::testing::Test
{
protected:
    Testing::AppLanguageScope language{QStringLiteral("en")};
};
}

TEST_F(ClaudeUsageResponseTest, BodiesGiveTheirWindowsInDisplayOrder)
{
    struct Case
    {
        // Goes into the trace, so a failing comparison names its case.
        const char *name;
        const char *body;
        // Compared as a whole vector, so order and count matter as much as content.
        std::vector<std::string> expected;
    };
    // Percentages turn into fractions by dividing by 100: 42 gives 0.42. The duration follows the
    // kind: session gets 18000 seconds (5 × 3600), a kind starting with "weekly_" gets 604800 (7 ×
    // 86400), and "monthly", "scoped" or a capitalised "Session" get none. The older forms fill in
    // only what limits did not supply, so five_hour still yields a session window when limits
    // lists just weekly kinds. Escapes inside the raw bodies reach the JSON parser as written,
    // while those in the expected strings are resolved by C++.
    const std::vector<Case> cases = {
        {"empty object", "{}", {}},
        {"only the older forms",
         R"({"five_hour": {"utilization": 42, "resets_at": "2025-12-14T15:30:00Z"},
             "seven_day": {"utilization": 10, "resets_at": "2025-12-18T09:00:00.5Z"}})",
         {"session | Current session | 0.42 | 2025-12-14T15:30:00.000Z | 18000",
          "weekly_all | All models | 0.1 | 2025-12-18T09:00:00.500Z | 604800"}},
        {"limits win over the older forms",
         R"({"limits": [{"kind": "weekly_all", "percent": 20, "resets_at": "2025-12-18T09:00:00Z"},
                        {"kind": "session", "percent": 30, "resets_at": "2025-12-14T15:30:00Z"}],
             "five_hour": {"utilization": 99, "resets_at": "2025-12-14T15:30:00Z"},
             "seven_day": {"utilization": 98, "resets_at": "2025-12-18T09:00:00Z"}})",
         {"session | Current session | 0.3 | 2025-12-14T15:30:00.000Z | 18000",
          "weekly_all | All models | 0.2 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"a limit without a reset time is dropped and does not block the older form",
         R"({"limits": [{"kind": "session", "percent": 30}, {"kind": "weekly_all", "percent": 5, "resets_at": null}],
             "five_hour": {"utilization": 42, "resets_at": "2025-12-14T15:30:00Z"}})",
         {"session | Current session | 0.42 | 2025-12-14T15:30:00.000Z | 18000"}},
        {"an older form without a reset time adds nothing",
         R"({"five_hour": {"utilization": 42}, "seven_day": {"utilization": 10, "resets_at": null}})", {}},
        {"scoped limits are labelled by their model, trimmed of spaces and tabs",
         R"({"limits": [
               {"kind": "weekly_scoped", "percent": 12, "resets_at": "2025-12-18T09:00:00Z",
                "scope": {"model": {"display_name": " \tOpus 4.1\u00a0 "}}},
               {"kind": "weekly_scoped", "percent": 3, "resets_at": "2025-12-18T09:00:00Z",
                "scope": {"model": {"display_name": "  \t "}}},
               {"kind": "weekly_scoped", "percent": 4, "resets_at": "2025-12-18T09:00:00Z",
                "scope": {"model": {"display_name": "\nHaiku\n"}}}]})",
         {"weekly_scoped | Opus 4.1 | 0.12 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_scoped | Scoped | 0.03 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_scoped | \nHaiku\n | 0.04 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"a scope of another shape still decodes and the kind names it",
         R"({"limits": [
               {"kind": "weekly_opus", "percent": 1, "resets_at": "2025-12-18T09:00:00Z", "scope": "opus"},
               {"kind": "weekly_sonnet", "percent": 2, "resets_at": "2025-12-18T09:00:00Z", "scope": 7},
               {"kind": "weekly_scoped", "percent": 3, "resets_at": "2025-12-18T09:00:00Z",
                "scope": {"model": {"display_name": 4}}},
               {"kind": "scoped", "percent": 4, "resets_at": "2025-12-18T09:00:00Z", "scope": {"model": "x"}},
               {"kind": "weekly_x", "percent": 5, "resets_at": "2025-12-18T09:00:00Z", "scope": {"model": null}}]})",
         {"scoped | Scoped | 0.04 | 2025-12-18T09:00:00.000Z | -",
          "weekly_opus | Opus | 0.01 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_scoped | Scoped | 0.03 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_sonnet | Sonnet | 0.02 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_x | X | 0.05 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"equal ids keep body order behind session and weekly_all",
         R"({"limits": [
               {"kind": "weekly_scoped", "percent": 1, "resets_at": "2025-12-18T09:00:00Z",
                "scope": {"model": {"display_name": "Sonnet 4.5"}}},
               {"kind": "weekly_all", "percent": 2, "resets_at": "2025-12-18T09:00:00Z"},
               {"kind": "weekly_scoped", "percent": 3, "resets_at": "2025-12-18T09:00:00Z",
                "scope": {"model": {"display_name": "Opus 4.1"}}}],
             "five_hour": {"utilization": 4, "resets_at": "2025-12-14T15:30:00Z"}})",
         {"session | Current session | 0.04 | 2025-12-14T15:30:00.000Z | 18000",
          "weekly_all | All models | 0.02 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_scoped | Sonnet 4.5 | 0.01 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_scoped | Opus 4.1 | 0.03 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"fractions are not clamped",
         R"({"limits": [{"kind": "weekly_a", "percent": 150, "resets_at": "2025-12-18T09:00:00Z"},
                        {"kind": "weekly_b", "percent": 0, "resets_at": "2025-12-18T09:00:00Z"},
                        {"kind": "weekly_c", "percent": -5.5, "resets_at": "2025-12-18T09:00:00Z"}]})",
         {"weekly_a | A | 1.5 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_b | B | 0 | 2025-12-18T09:00:00.000Z | 604800",
          "weekly_c | C | -0.055 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"other kinds have no duration and sort by text after session and weekly_all",
         R"({"limits": [{"kind": "weekly_opus", "percent": 1, "resets_at": "2025-12-18T09:00:00Z"},
                        {"kind": "monthly", "percent": 2, "resets_at": "2026-01-01T00:00:00Z"},
                        {"kind": "weekly_all", "percent": 3, "resets_at": "2025-12-18T09:00:00Z"},
                        {"kind": "Session", "percent": 4, "resets_at": "2025-12-14T15:30:00Z"},
                        {"kind": "session", "percent": 5, "resets_at": "2025-12-14T15:30:00Z"}]})",
         {"session | Current session | 0.05 | 2025-12-14T15:30:00.000Z | 18000",
          "weekly_all | All models | 0.03 | 2025-12-18T09:00:00.000Z | 604800",
          "Session | Session | 0.04 | 2025-12-14T15:30:00.000Z | -",
          "monthly | Monthly | 0.02 | 2026-01-01T00:00:00.000Z | -",
          "weekly_opus | Opus | 0.01 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"keys in camel case or upper snake case match; unknown and padded keys do not",
         R"({"fiveHour": {"utilization": 1, "resetsAt": "2025-12-14T15:30:00Z"},
             "SEVEN_DAY": {"utilization": 9, "Resets_At": "2025-12-18T09:00:00Z"},
             "_limits": [{"kind": "weekly_ignored"}], "extra": {"anything": [1, 2]}})",
         {"session | Current session | 0.01 | 2025-12-14T15:30:00.000Z | 18000",
          "weekly_all | All models | 0.09 | 2025-12-18T09:00:00.000Z | 604800"}},
        {"null members read as absent", R"({"limits": null, "five_hour": null, "seven_day": null})", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch.
        EXPECT_EQ(windowsOf(c.body), c.expected);
    }
}

TEST_F(ClaudeUsageResponseTest, AWindowCarriesNothingBeyondItsReading)
{
    // The offset has to be applied: 15:30:00.250 at +02:00 is 13:30:00.250 UTC.
    const QList<LimitWindow> windows = UsageResponse::decode(
        R"({"limits": [{"kind": "session", "percent": 37, "resets_at": "2025-12-14T15:30:00.250+02:00"}]})")
                                           .limitWindows();
    // Fields not set below keep their defaults, so comparing whole structs can reveal an extra
    // value that the text form would not print.
    LimitWindow expected;
    expected.id = "session";
    expected.label = "Current session";
    // 37 / 100 rounds to the same double as the literal 0.37, so no tolerance is needed.
    expected.usedFraction = 0.37;
    expected.resetsAt = QDateTime(QDate(2025, 12, 14), QTime(13, 30, 0, 250), QTimeZone::utc());
    expected.duration = 18'000;
    // Must stop the test on a wrong size, because the next line reads windows[0].
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0] == expected) << lines(windows)[0];
}

TEST_F(ClaudeUsageResponseTest, DecodedValuesAreKeptAsSent)
{
    // Here the decoded struct is examined before limitWindows() filters or scales anything. The
    // unknown "other" key inside scope is ignored.
    const UsageResponse response = UsageResponse::decode(R"({
        "limits": [{"kind": "weekly_scoped", "percent": 12.5, "resets_at": "2025-12-18T09:00:00.123456-05:30",
                    "scope": {"model": {"display_name": "Opus"}, "other": true}},
                   {"kind": "weekly_extra_usage", "percent": 7}],
        "seven_day": {"utilization": 10}})");
    UsageResponse expected;
    // The percentage stays 12.5 rather than 0.125, and the entry without a reset time is still
    // present, although limitWindows() would leave it out. 09:00 at -05:30 becomes 14:30 UTC, and
    // .123456 is cut to 123 milliseconds.
    expected.limits = {
        {"weekly_scoped", 12.5, QDateTime(QDate(2025, 12, 18), QTime(14, 30, 0, 123), QTimeZone::utc()),
         UsageResponse::Scope{UsageResponse::Scope::Model{QStringLiteral("Opus")}}},
        {"weekly_extra_usage", 7, std::nullopt, std::nullopt},
    };
    // A missing reset time does not stop the older form from decoding; utilization alone is
    // enough. fiveHour stays unset because the body has no such key.
    expected.sevenDay = UsageResponse::Window{10, std::nullopt};
    EXPECT_TRUE(response == expected);
}

TEST_F(ClaudeUsageResponseTest, ReadableAndUnreadableResetTimes)
{
    // Fractional seconds are optional, and a numeric offset with a colon is accepted as well as Z.
    EXPECT_EQ(windowsOf(R"({"five_hour": {"utilization": 1, "resets_at": "2025-12-14T15:30:00.123+00:00"}})"),
              std::vector<std::string>{"session | Current session | 0.01 | 2025-12-14T15:30:00.123Z | 18000"});
    EXPECT_EQ(windowsOf(R"({"five_hour": {"utilization": 1, "resets_at": "2025-12-14T15:30:00Z"}})"),
              std::vector<std::string>{"session | Current session | 0.01 | 2025-12-14T15:30:00.000Z | 18000"});

    // Each text breaks one expectation: a space in place of T, no offset, no time, month 13, a dot
    // without digits, an offset without its colon, or no date at all. The empty string counts as
    // unreadable too, unlike null, which reads as absent.
    for (const char *text : {"2025-12-14 15:30:00Z", "2025-12-14T15:30:00", "2025-12-14", "2025-13-01T00:00:00Z",
                             "2025-12-14T15:30:00.Z", "2025-12-14T15:30:00+0100", "tomorrow", ""}) {
        SCOPED_TRACE(text);
        const auto error = failureOf(QByteArray(R"({"limits": [{"kind": "session", "percent": 1, "resets_at": ")") + text
                                     + R"("}]})");
        EXPECT_EQ(error.kind(), UsageResponse::DecodingError::Kind::dataCorrupted);
        // The description repeats the text unchanged, so for the empty string it ends right after
        // the space.
        EXPECT_EQ(error.description(), QStringLiteral("Unparseable date ") + text);
        // The path uses the member name resetsAt even though the body spells the key resets_at.
        EXPECT_EQ(error.codingPath(), "limits[0].resetsAt");
    }
}

// One bad element rejects the entire body: in the case with path limits[1], the valid entry before
// it does not rescue the result.
TEST_F(ClaudeUsageResponseTest, BrokenBodiesFailWhole)
{
    using Kind = UsageResponse::DecodingError::Kind;
    struct Case
    {
        const char *body;
        Kind kind;
        const char *path;
    };
    // An absent required key gives keyNotFound, a null one valueNotFound, and a value of the wrong
    // JSON type typeMismatch; neither "42" nor true is converted to a number. UTILIZATION is not
    // found although SEVEN_DAY matches elsewhere, since a key without an underscore is not folded
    // to another case. The path is empty when the root has the wrong type or the text cannot be
    // parsed, which includes 1e999, a number beyond the range of double. The last body is an
    // ordinary literal so that it holds the real bytes FF FE, which are not valid UTF-8.
    const std::vector<Case> cases = {
        {R"({"limits": [{"kind": "session", "percent": "42", "resets_at": "2025-12-14T15:30:00Z"}]})", Kind::typeMismatch,
         "limits[0].percent"},
        {R"({"limits": [{"kind": "session", "percent": true}]})", Kind::typeMismatch, "limits[0].percent"},
        {R"({"limits": [{"kind": "session"}]})", Kind::keyNotFound, "limits[0].percent"},
        {R"({"limits": [{"kind": null, "percent": 1}]})", Kind::valueNotFound, "limits[0].kind"},
        {R"({"limits": [{"kind": 3, "percent": 1}]})", Kind::typeMismatch, "limits[0].kind"},
        {R"({"limits": [{"percent": 1}]})", Kind::keyNotFound, "limits[0].kind"},
        {R"({"limits": {"kind": "session", "percent": 1}})", Kind::typeMismatch, "limits"},
        {R"({"limits": [{"kind": "session", "percent": 1}, 5]})", Kind::typeMismatch, "limits[1]"},
        {R"({"limits": [{"kind": "session", "percent": 1, "resets_at": 1765726200}]})", Kind::typeMismatch,
         "limits[0].resetsAt"},
        {R"({"five_hour": {"resets_at": "2025-12-14T15:30:00Z"}})", Kind::keyNotFound, "fiveHour.utilization"},
        {R"({"five_hour": {"UTILIZATION": 1}})", Kind::keyNotFound, "fiveHour.utilization"},
        {R"({"seven_day": "full"})", Kind::typeMismatch, "sevenDay"},
        {R"({"five_hour": {"utilization": 1e999}})", Kind::dataCorrupted, ""},
        {R"([{"kind": "session"}])", Kind::typeMismatch, ""},
        {R"("limits")", Kind::typeMismatch, ""},
        {R"({"limits": [)", Kind::dataCorrupted, ""},
        {"", Kind::dataCorrupted, ""},
        {"\xff\xfe{}", Kind::dataCorrupted, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const auto error = failureOf(QByteArray(c.body));
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_EQ(error.codingPath(), c.path);
        // Only the opening of the message is fixed here; the detail after it may change without
        // failing this test.
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Claude's usage answer could not be read: ")) << error.what();
    }
}

TEST_F(ClaudeUsageResponseTest, LabelsOfKinds)
{
    // Apart from the two fixed names, a label comes from removing "weekly_" wherever it occurs,
    // turning underscores into spaces and capitalising each word with its remaining letters
    // lowered. So "daily_weekly_tokens" becomes "daily_tokens", then "Daily Tokens". The removal
    // is case-sensitive, which leaves WEEKLY_ALL as "Weekly All", and a double underscore keeps
    // both spaces. In the last case the removal joins two parts into "überÉTÉ", and the case
    // change also covers non-ASCII letters.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"session", "Current session"},
        {"weekly_all", "All models"},
        {"weekly_opus", "Opus"},
        {"weekly_sonnet", "Sonnet"},
        {"weekly_scoped", "Scoped"},
        {"scoped", "Scoped"},
        {"weekly_extra_usage", "Extra Usage"},
        {"monthly", "Monthly"},
        {"Session", "Session"},
        {"WEEKLY_ALL", "Weekly All"},
        {"weekly_weekly_x", "X"},
        {"daily_weekly_tokens", "Daily Tokens"},
        {"a__b", "A  B"},
        {"weekly_", ""},
        {"", ""},
        {"überweekly_ÉTÉ", "Überété"},
    };
    // There is no trace in this loop, so the kind is streamed into the failure message to identify
    // the case.
    for (const auto &[kind, label] : cases)
        EXPECT_EQ(UsageResponse::label(QString::fromUtf8(kind)), QString::fromUtf8(label)) << kind;
}

TEST_F(ClaudeUsageResponseTest, DisplayOrderRanksSessionThenWeeklyAllThenText)
{
    // The windows differ in nothing but their id, so the id alone must decide the order.
    const auto w = [](const char *id) {
        LimitWindow window;
        window.id = id;
        return window;
    };
    EXPECT_TRUE(UsageResponse::displayOrder(w("session"), w("weekly_all")));
    EXPECT_FALSE(UsageResponse::displayOrder(w("weekly_all"), w("session")));
    // Plain text order would put "a" first, so this pair and the next show that rank is considered
    // before text.
    EXPECT_TRUE(UsageResponse::displayOrder(w("weekly_all"), w("a")));
    EXPECT_TRUE(UsageResponse::displayOrder(w("session"), w("a")));
    EXPECT_TRUE(UsageResponse::displayOrder(w("monthly"), w("weekly_opus")));
    EXPECT_FALSE(UsageResponse::displayOrder(w("weekly_opus"), w("monthly")));
    // An element must not sort before itself: standard sorting algorithms require a strict
    // ordering, and returning true for equal ids would make their behaviour undefined.
    EXPECT_FALSE(UsageResponse::displayOrder(w("weekly_opus"), w("weekly_opus")));
    EXPECT_FALSE(UsageResponse::displayOrder(w("session"), w("session")));
}

// Uses plain TEST with its own suite name because it manages the language itself, and GoogleTest
// does not allow TEST and TEST_F to share a suite.
TEST(ClaudeUsageResponse, LabelsFollowTheApplicationLanguageAtEachCall)
{
    // Decoded once, before either scope opens, so any difference between the two lists must come
    // from limitWindows() looking labels up when called.
    const UsageResponse response = UsageResponse::decode(R"({
        "limits": [{"kind": "weekly_opus", "percent": 1, "resets_at": "2025-12-18T09:00:00Z"}],
        "five_hour": {"utilization": 42, "resets_at": "2025-12-14T15:30:00Z"},
        "seven_day": {"utilization": 10, "resets_at": "2025-12-18T09:00:00Z"}})");
    QStringList english;
    QStringList german;
    {
        // The inner block closes this scope before the German one opens, so the two do not nest.
        Testing::AppLanguageScope language(QStringLiteral("en"));
        for (const LimitWindow &w : response.limitWindows())
            english << w.label;
    }
    {
        Testing::AppLanguageScope language(QStringLiteral("de"));
        for (const LimitWindow &w : response.limitWindows())
            german << w.label;
        // Comparing with label() under the same language avoids writing the German wording into
        // the test.
        EXPECT_EQ(UsageResponse::label("session"), german[0]);
    }
    EXPECT_EQ(english, QStringList({"Current session", "All models", "Opus"}));
    ASSERT_EQ(german.size(), 3);
    // The two fixed names must change with the language. Nothing is asserted about the German text
    // of the third label, which is derived from the kind weekly_opus.
    EXPECT_NE(german[0], english[0]);
    EXPECT_NE(german[1], english[1]);
}

} // namespace ClaudeUsageResponseTests
