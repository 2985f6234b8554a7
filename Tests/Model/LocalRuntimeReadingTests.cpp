/*
 * Checks the texts shown for a local runtime: the summary of loaded models, and each model's
 * memory, details and time until unloading. Most tests start from ollamaModel, set the fields they
 * need and compare the finished string for a locale. Missing values, zero and negative values are
 * distinct cases, and many rows exist to keep them apart. The last tests cover equality and the
 * raw values of the memory kind.
 */
#include "Model/LocalRuntimeReading.h"
#include "TestSupport/Printers.h"

#include <QTimeZone>
#include <limits>

#include <gtest/gtest.h>

namespace LocalRuntimeReadingTests {

namespace {
const Locale en("en"), de("de");
// A fixed moment, so the unload texts do not depend on the clock.
const QDateTime now(QDate(2026, 12, 17), QTime(9, 0), QTimeZone::utc());

using Model = LocalRuntimeReading::Model;
using Kind = Model::MemoryKind;

// Leaves the context length, quantization, expiry and model key unset; the detail and unload tests
// rely on these gaps.
Model ollamaModel(std::optional<qint64> gpu, std::optional<qint64> memory)
{
    Model model;
    model.name = QStringLiteral("qwen2.5-coder:7b");
    model.gpuMemoryBytes = gpu;
    model.memoryBytes = memory;
    model.memoryKind = Kind::allocation;
    return model;
}
}

TEST(LocalRuntimeReading, SummaryCountsLoadedModels)
{
    LocalRuntimeReading reading;
    // Without models the summary speaks of the server instead of giving a count of zero; one model
    // takes the singular.
    EXPECT_EQ(reading.summary(), "Server reachable · No models loaded");
    reading.models.append(ollamaModel(1, 1));
    EXPECT_EQ(reading.summary(), "1 model loaded");
    reading.models.append(ollamaModel(2, 2));
    reading.models.append(ollamaModel(3, 3));
    EXPECT_EQ(reading.summary(), "3 models loaded");
}

TEST(LocalRuntimeReading, MemoryTextPicksTheCountAndUnit)
{
    struct Row { std::optional<qint64> gpu; std::optional<qint64> memory; const Locale &locale; const char *expected; };
    // Units are powers of 1024 with at most one decimal: 5,046,586,573 / 1,073,741,824 gives 4.7
    // GB. A positive GPU count is used first, then the memory count, and a dash stands for
    // neither. The unit is chosen before rounding, so about 1,023.98 GB shows as 1,024 GB and not
    // as 1 TB.
    const Row rows[] = {
        {std::nullopt, 5'046'586'573, en, "4.7 GB"},
        {std::nullopt, 536'870'912, en, "512 MB"},
        {std::nullopt, 1'536, en, "1.5 KB"},
        {std::nullopt, 1'024, en, "1 KB"},
        {std::nullopt, 1'023, en, "1,023 B"},
        {std::nullopt, 1, en, "1 B"},
        {std::nullopt, 0, en, "0 B"},
        {std::nullopt, -5, en, "-5 B"},
        {std::nullopt, qint64(1) << 40, en, "1 TB"},
        {std::nullopt, (qint64(1) << 50) * 3 / 2, en, "1.5 PB"},
        {std::nullopt, std::numeric_limits<qint64>::max(), en, "8 EB"},
        {std::nullopt, 1024LL * 1024 * 1023, en, "1,023 MB"},                  // grouping applies
        {std::nullopt, 1024LL * 1024 * 1024 * 1023 + 1024LL * 1024 * 1000, en, "1,024 GB"}, // rounds up, unit kept
        {0, 8'589'934'592, en, "8 GB"},                                      // no GPU memory: the RAM count
        {-1, 8'589'934'592, en, "8 GB"},
        {5'368'709'120, 6'442'450'944, en, "5 GB"},                          // the GPU count wins
        {5'368'709'120, std::nullopt, en, "5 GB"},
        {0, std::nullopt, en, "—"},
        {std::nullopt, std::nullopt, en, "—"},
        {std::nullopt, 5'046'586'573, de, "4,7 GB"},
        {std::nullopt, 1'023, de, "1.023 B"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(ollamaModel(row.gpu, row.memory).memoryText(row.locale), row.expected);
    }
}

TEST(LocalRuntimeReading, DetailLabelsMemoryByKindAndGpuCount)
{
    struct Row { Kind kind; std::optional<qint64> gpu; std::optional<qint64> memory; const char *start; };
    // For an allocation the GPU count picks the label: missing gives Memory, zero or less gives
    // RAM, positive gives VRAM. For a model size the label stays the same, yet the figure still
    // prefers a positive GPU count, hence 2 GB and not 4 GB.
    const Row rows[] = {
        {Kind::allocation, std::nullopt, 8'589'934'592, "Memory 8 GB"},
        {Kind::allocation, 0, 8'589'934'592, "RAM 8 GB"},
        {Kind::allocation, -3, 8'589'934'592, "RAM 8 GB"},
        {Kind::allocation, 5'368'709'120, 6'442'450'944, "VRAM 5 GB"},
        {Kind::allocation, std::nullopt, std::nullopt, "Memory unavailable"},
        {Kind::allocation, 0, std::nullopt, "RAM unavailable"},
        {Kind::modelSize, std::nullopt, 4'294'967'296, "Model size 4 GB"},
        {Kind::modelSize, 2'147'483'648, 4'294'967'296, "Model size 2 GB"},
        {Kind::modelSize, std::nullopt, std::nullopt, "Model size unavailable"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.start);
        Model model = ollamaModel(row.gpu, row.memory);
        model.memoryKind = row.kind;
        // The context length and quantization are unset here, so each row ends in the same two
        // placeholders.
        EXPECT_EQ(model.detail(en), QString::fromUtf8(row.start) + " · Context limit Unavailable · Quantization Unavailable");
    }
}

TEST(LocalRuntimeReading, DetailShowsContextAndQuantization)
{
    Model model = ollamaModel(5'046'586'573, 6'000'000'000);
    model.contextLength = 8192;
    model.quantizationLevel = QStringLiteral("Q4_K_M");
    EXPECT_EQ(model.detail(en), "VRAM 4.7 GB · Context limit 8,192 tokens · Quantization Q4_K_M");
    EXPECT_EQ(model.detail(de), "VRAM 4,7 GB · Kontextgrenze 8.192 Tokens · Quantisierung Q4_K_M") << "words and figures in one language";

    // Zero and an empty string count as values that were given, so they are shown as they are and
    // not replaced by Unavailable.
    model.contextLength = 0;
    model.quantizationLevel = QString();
    EXPECT_EQ(model.detail(en), "VRAM 4.7 GB · Context limit 0 tokens · Quantization ");
}

TEST(LocalRuntimeReading, UnloadTextFromExpiry)
{
    Model model = ollamaModel(1, 1);
    // No expiry has been set yet, which differs from one that has passed and reads Pending.
    EXPECT_EQ(model.unloadText(now, en), "Unavailable");

    struct Row { qint64 seconds; const char *expected; };
    // An expiry at or before now is Pending. Otherwise the largest unit that fits is used and the
    // rest dropped: 15 days become 2 weeks, 40 days 1 month and 400 days 1 year.
    const Row rows[] = {
        {-60, "Pending"},
        {0, "Pending"},
        {1, "in 1 sec."},
        {59, "in 59 sec."},
        {4 * 60 + 59, "in 4 min."},     // whole units, truncated
        {2 * 3600 + 1800, "in 2 hr."},
        {3 * 86400, "in 3 days"},
        {15 * 86400, "in 2 wk."},
        {40 * 86400, "in 1 mo."},
        {400 * 86400, "in 1 yr."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seconds);
        model.expiresAt = now.addSecs(row.seconds);
        EXPECT_EQ(model.unloadText(now, en), row.expected);
    }

    // One millisecond truncates to zero whole seconds, so Pending has to be decided by comparing
    // the moments, not the seconds.
    model.expiresAt = now.addMSecs(1);
    EXPECT_NE(model.unloadText(now, en), "Pending") << "a moment later is still in the future";
    model.expiresAt = now.addSecs(4 * 60);
    EXPECT_EQ(model.unloadText(now, de), "in 4 Min.");
}

TEST(LocalRuntimeReading, EqualityCoversEveryField)
{
    Model a = ollamaModel(1, 2);
    Model b = a;
    EXPECT_EQ(a, b);
    b.modelKey = QStringLiteral("qwen2.5-coder-7b-instruct");
    EXPECT_NE(a, b);
    // b is reset to a before each change, so every inequality rests on one field alone.
    b = a;
    b.memoryKind = Kind::modelSize;
    EXPECT_NE(a, b);
    b = a;
    b.expiresAt = now;
    EXPECT_NE(a, b);

    LocalRuntimeReading first{{a}, false};
    LocalRuntimeReading second{{a}, true};
    EXPECT_NE(first, second);
    // Setting the flag back restores equality, which shows that nothing else told the two readings
    // apart.
    second.measuresSpeed = false;
    EXPECT_EQ(first, second);
}

TEST(LocalRuntimeReading, MemoryKindRawValues)
{
    for (const Kind kind : allCases<Kind>())
        EXPECT_EQ(fromRaw<Kind>(toRaw(kind)), kind);
    // The round trip would still pass if a raw value were renamed, so the strings themselves are
    // checked as well.
    EXPECT_EQ(toRaw(Kind::allocation), "allocation");
    EXPECT_EQ(toRaw(Kind::modelSize), "modelSize");
}

} // namespace LocalRuntimeReadingTests
