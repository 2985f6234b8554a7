/*
 * Checks the speed measurement of a local model and the detection of a model's brand from its
 * name. A measurement comes either from a token count and a rate through make, or from a finished
 * stream record through parse; both return nothing for unusable input. Tokens per second then
 * decide the band and the two texts, which are formatted for a locale. The tests share one fixed
 * moment and two locales, and build expected values directly with reading. Brand tests cover the
 * name rules, the raw values and the glyphs.
 */
#include "Model/LocalModelBrand.h"
#include "Model/LocalModelPerformance.h"
#include "TestSupport/Printers.h"

#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

// gtest finds PrintTo by argument-dependent lookup, so both overloads have to stay in the
// namespace of their types, outside the test namespace.
inline void PrintTo(const LocalModelBrand &brand, std::ostream *out) { *out << toRaw(brand).toStdString(); }
inline void PrintTo(const LocalModelPerformance &p, std::ostream *out)
{
    *out << p.outputTokens << " tokens in " << p.generationSeconds << " s" << (p.isApproximate ? " (approximate)" : "")
         << " at " << p.measuredAt.toString(Qt::ISODateWithMs).toStdString();
}

namespace LocalModelPerformanceTests {

using nlohmann::json;
using Band = LocalModelPerformance::Band;

namespace {
// Shared by the tests below; the rows of the text test keep references to these locales.
const Locale en("en"), de("de");
// A fixed UTC moment, so measurements built in different places compare equal.
const QDateTime now(QDate(2026, 12, 17), QTime(9, 0), QTimeZone::utc());
constexpr double infinity = std::numeric_limits<double>::infinity();

// Fills the fields directly and so bypasses the checks in make, which lets tests pick tokens and
// seconds freely, such as 1 token in 1000 seconds.
LocalModelPerformance reading(qint64 tokens, double seconds, bool approximate = false)
{
    return LocalModelPerformance{tokens, seconds, now, approximate};
}

// Puts the palette's host colours back however a test leaves them.
}

TEST(LocalModelPerformance, MakeFromARate)
{
    // 100 tokens at 50 per second take 2 seconds.
    const auto twoSeconds = LocalModelPerformance::make(100, 50, now);
    ASSERT_TRUE(twoSeconds);
    EXPECT_EQ(*twoSeconds, reading(100, 2.0));
    EXPECT_FALSE(twoSeconds->isApproximate);

    // The duration is kept in whole nanoseconds, truncated.
    const auto third = LocalModelPerformance::make(1, 3, now);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->generationSeconds, 0.333333333);
    // 3 tokens at a billion per second take 3 nanoseconds, which survives the truncation.
    EXPECT_EQ(LocalModelPerformance::make(3, 1e9, now)->generationSeconds, 3e-9);

    struct Row { qint64 tokens; double rate; const char *why; };
    // The count must be positive, the rate positive and finite, and the duration at least one
    // nanosecond but less than a billion seconds. One token at 2e9 per second takes half a
    // nanosecond, which truncates to zero. Dividing by the smallest denormal overflows to
    // infinity, so a positive finite rate is not enough by itself.
    const Row refused[] = {
        {0, 50, "no tokens"},
        {-4, 50, "negative tokens"},
        {100, 0, "zero rate"},
        {100, -5, "negative rate"},
        {100, infinity, "infinite rate"},
        {100, std::nan(""), "rate not a number"},
        {1'000'000'000, 1, "exactly a billion seconds"},
        {1, 1e-10, "ten billion seconds"},
        {1, std::numeric_limits<double>::denorm_min(), "seconds overflow"},
        {1, 2e9, "under a nanosecond"},
    };
    for (const Row &row : refused)
        EXPECT_EQ(LocalModelPerformance::make(row.tokens, row.rate, now), std::nullopt) << row.why;

    // The accepted neighbours of two refused rows: 999,999,999 seconds is just inside the upper
    // limit, and one nanosecond is exactly the lower one.
    EXPECT_TRUE(LocalModelPerformance::make(999'999'999, 1, now)) << "just under a billion seconds";
    EXPECT_TRUE(LocalModelPerformance::make(1, 1e9, now)) << "exactly one nanosecond";
}

TEST(LocalModelPerformance, ParseReadsTheFinalStreamRecord)
{
    // Only eval_count and eval_duration enter the speed: 3,200,000,000 nanoseconds are 3.2
    // seconds, and 256 / 3.2 is 80 tokens per second. The total duration and the prompt count are
    // left out, and an unknown field does no harm.
    const auto parsed = LocalModelPerformance::parse(
        json::parse(R"({"model":"qwen3:8b","created_at":"2026-12-17T09:00:00Z","message":{"role":"assistant","content":""},
                        "done":true,"done_reason":"stop","total_duration":4100000000,"prompt_eval_count":26,
                        "eval_count":256,"eval_duration":3200000000,"future_field":[1,2]})"),
        now);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, reading(256, 3.2));
    EXPECT_EQ(parsed->tokensPerSecond(), 80);
    EXPECT_EQ(parsed->band(), Band::veryFast);
    EXPECT_EQ(parsed->speedText(en), "80 tok/s");
    EXPECT_EQ(parsed->headlineText(en), "80 tok/s");
}

TEST(LocalModelPerformance, ParseRefusesAnythingButADoneRecordWithPositiveCounts)
{
    struct Row { const char *object; std::optional<qint64> tokens; };
    // A count may be written as a decimal or with an exponent as long as its value is whole and
    // fits qint64, so 512.0 and 1e3 pass while 12.5 and 1e20 do not. done must be the boolean
    // true, not 1 or "true". An error key refuses the record even when its value is null. An array
    // or null at the top level gives no result instead of throwing.
    const Row rows[] = {
        {R"({"done":true,"eval_count":512.0,"eval_duration":1000000000})", 512},
        {R"({"done":true,"eval_count":1e3,"eval_duration":1000000000})", 1000},
        {R"({"done":true,"eval_count":9223372036854775807,"eval_duration":1})", std::numeric_limits<qint64>::max()},
        {R"({"done":"true","eval_count":5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":1,"eval_count":5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":false,"eval_count":5,"eval_duration":1000000000})", std::nullopt},
        {R"({"eval_count":5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"error":null,"eval_count":5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"error":"model crashed","eval_count":5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":5})", std::nullopt},
        {R"({"done":true,"eval_count":0,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":-5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":12.5,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":"42","eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":true,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":null,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":1e20,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":18446744073709551615,"eval_duration":1000000000})", std::nullopt},
        {R"({"done":true,"eval_count":5,"eval_duration":0})", std::nullopt},
        {R"({"done":true,"eval_count":5,"eval_duration":"1000000000"})", std::nullopt},
        {R"([{"done":true,"eval_count":5,"eval_duration":1000000000}])", std::nullopt},
        {R"(null)", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.object);
        // json::parse throws on malformed text, so each row has to be valid JSON; what is tested
        // is the refusal of well-formed records.
        const auto parsed = LocalModelPerformance::parse(json::parse(row.object), now);
        // This must stop the row on a mismatch, because row.tokens is dereferenced below once
        // parsed has a value.
        ASSERT_EQ(parsed.has_value(), row.tokens.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->outputTokens, *row.tokens);
            // These records carry no time of their own; the measurement takes the moment passed
            // in.
            EXPECT_EQ(parsed->measuredAt, now);
            EXPECT_FALSE(parsed->isApproximate);
        }
    }
}

TEST(LocalModelPerformance, BandsBelongToTheFasterSideOfEachBoundary)
{
    struct Row { qint64 tokens; double seconds; Band band; const char *title; };
    // The boundaries are 10, 20 and 40 tokens per second, and a speed exactly on one belongs to
    // the faster band. For example 1999 / 100 is 19.99 and still slow, while 20 / 1 is smooth.
    const Row rows[] = {
        {999, 100, Band::verySlow, "Very slow"},
        {1, 1000, Band::verySlow, "Very slow"},
        {10, 1, Band::slow, "Slow"},
        {1999, 100, Band::slow, "Slow"},
        {20, 1, Band::smooth, "Smooth"},
        {3999, 100, Band::smooth, "Smooth"},
        {40, 1, Band::veryFast, "Very fast"},
        {5000, 1, Band::veryFast, "Very fast"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.tokens / row.seconds);
        EXPECT_EQ(reading(row.tokens, row.seconds).band(), row.band);
        EXPECT_EQ(LocalModelPerformance::title(row.band), row.title);
    }
}

TEST(LocalModelPerformance, SpeedAndHeadlineTexts)
{
    // The locale is held by reference, so it must outlive the rows; en and de do, being namespace
    // constants.
    struct Row { LocalModelPerformance performance; const Locale &locale; const char *speed; const char *headline; };
    // The speed text rounds to one decimal, so 4246 / 100 = 42.46 becomes 42.5, and below 0.1 it
    // gives only a bound. The headline is coarser: below 1 it shows a bound, 123.4 loses its
    // decimal, and from 1,000 it turns compact with the shorter unit, so 1,234 becomes 1.2K t/s.
    // The approximate mark goes in front of everything else, including the bound.
    const Row rows[] = {
        {reading(1, 20), en, "<0.1 tok/s", "<1 tok/s"},              // 0.05 tok/s
        {reading(1, 20, true), en, "~<0.1 tok/s", "~<1 tok/s"},
        {reading(1, 10), en, "0.1 tok/s", "<1 tok/s"},
        {reading(1, 2), en, "0.5 tok/s", "<1 tok/s"},
        {reading(1, 1), en, "1 tok/s", "1 tok/s"},
        {reading(7, 1, true), en, "~7 tok/s", "~7 tok/s"},
        {reading(85, 2), en, "42.5 tok/s", "42.5 tok/s"},
        {reading(4246, 100), en, "42.5 tok/s", "42.5 tok/s"},
        {reading(120, 1), en, "120 tok/s", "120 tok/s"},
        {reading(1234, 10), en, "123.4 tok/s", "123 tok/s"},
        {reading(1000, 1), en, "1,000 tok/s", "1K t/s"},
        {reading(1234, 1), en, "1,234 tok/s", "1.2K t/s"},
        {reading(85, 2), de, "42,5 tok/s", "42,5 tok/s"},
        {reading(1234, 1), de, "1.234 tok/s", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.speed);
        EXPECT_EQ(row.performance.speedText(row.locale), row.speed);
        // A row without a headline checks only that the short unit is used, not how the figure is
        // written.
        if (row.headline)
            EXPECT_EQ(row.performance.headlineText(row.locale), row.headline);
        else
            EXPECT_TRUE(row.performance.headlineText(row.locale).endsWith(" t/s"));
    }
}

TEST(LocalModelPerformance, EqualityCoversEveryField)
{
    // Each comparison changes a single field of base, so an inequality can come only from that
    // field.
    const LocalModelPerformance base = reading(10, 1);
    EXPECT_EQ(base, reading(10, 1));
    EXPECT_NE(base, reading(11, 1));
    EXPECT_NE(base, reading(10, 2));
    EXPECT_NE(base, reading(10, 1, true));
    LocalModelPerformance later = base;
    // reading uses the shared moment for every value, so the time has to be changed on a copy.
    later.measuredAt = now.addSecs(1);
    EXPECT_NE(base, later);
}

TEST(LocalModelBrand, DetectsTheFamilyOfAModelName)
{
    struct Row { const char *name; std::optional<LocalModelBrand> brand; };
    // The last path piece decides, without its tag, regardless of case and surrounding whitespace.
    // A family name may end there or be followed by a digit, hyphen or underscore, as in qwen3 or
    // qwen_moe; a further letter or a dot refuses it, as in qwenfoo or qwen.3. Empty pieces are
    // skipped, so "models//:qwen3:" still yields qwen. Some relatives count under other names,
    // such as mixtral and devstral for mistral or qwq for qwen.
    const Row rows[] = {
        {"Qwen2.5-Coder:7B", LocalModelBrand::qwen},
        {"library/Qwen2.5-7B-Instruct-GGUF:Q4_K_M", LocalModelBrand::qwen},
        {"meta-llama/Llama-3.2-3B-Instruct", LocalModelBrand::llama},
        {"codellama:13b", LocalModelBrand::llama},
        {"llava:13b", std::nullopt},
        {"qwenfoo", std::nullopt},
        {"mixtral:8x7b", LocalModelBrand::mistral},
        {"deepseek-r1:14b", LocalModelBrand::deepseek},
        {"gemma3n", LocalModelBrand::gemma},
        {"qwq", LocalModelBrand::qwen},
        {"qvq-72b", LocalModelBrand::qwen},
        {"gpt-oss:20b", std::nullopt},
        {"  GEMMA2:2b \n", LocalModelBrand::gemma},
        {"/", std::nullopt},
        {"", std::nullopt},
        {":", std::nullopt},
        {"models//:qwen3:", LocalModelBrand::qwen},
        {"hf.co/bartowski/Llama-3.2-1B:Q8_0", LocalModelBrand::llama},
        {"qwen_moe", LocalModelBrand::qwen},
        {"qwen-coder", LocalModelBrand::qwen},
        {"qwen.3", std::nullopt},
        {"qwenñ", std::nullopt},
        {"medgemma-4b", LocalModelBrand::gemma},
        {"embeddinggemma", LocalModelBrand::gemma},
        {"magistral-small", LocalModelBrand::mistral},
        {"devstral:24b", LocalModelBrand::mistral},
        {"deepseek-coder-v2", LocalModelBrand::deepseek},
        {"qwen3:8b/extra", std::nullopt}, // the last path piece is "extra"
        {"mistral-nemo", LocalModelBrand::mistral},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LocalModelBrand::detect(QString::fromUtf8(row.name)), row.brand);
    }
}

TEST(LocalModelBrand, CasesRawValuesAndGlyphs)
{
    // The order is compared too, so reordering the cases fails here.
    const std::vector<LocalModelBrand> expected = {LocalModelBrand::qwen, LocalModelBrand::gemma, LocalModelBrand::llama,
                                                   LocalModelBrand::deepseek, LocalModelBrand::mistral};
    EXPECT_EQ(allCases<LocalModelBrand>(), expected);
    for (const LocalModelBrand brand : allCases<LocalModelBrand>())
        EXPECT_EQ(fromRaw<LocalModelBrand>(toRaw(brand)), brand);
    EXPECT_EQ(toRaw(LocalModelBrand(LocalModelBrand::deepseek)), "deepseek");
    // Raw values are case-sensitive, and "meta" is only the name of llama's glyph, not a raw
    // value.
    EXPECT_EQ(fromRaw<LocalModelBrand>(u"Qwen"), std::nullopt);
    EXPECT_EQ(fromRaw<LocalModelBrand>(u"meta"), std::nullopt);

    EXPECT_EQ(LocalModelBrand(LocalModelBrand::qwen).glyph(), ProviderGlyph::qwen);
    EXPECT_EQ(LocalModelBrand(LocalModelBrand::gemma).glyph(), ProviderGlyph::gemma);
    EXPECT_EQ(LocalModelBrand(LocalModelBrand::llama).glyph(), ProviderGlyph::meta);
    EXPECT_EQ(LocalModelBrand(LocalModelBrand::deepseek).glyph(), ProviderGlyph::deepseek);
    EXPECT_EQ(LocalModelBrand(LocalModelBrand::mistral).glyph(), ProviderGlyph::mistral);
}

} // namespace LocalModelPerformanceTests
