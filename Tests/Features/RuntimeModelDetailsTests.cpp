/*
 * Checks the rows listed for a local model and the height they take when painted. The rows depend
 * on the model, an optional speed measurement, a flag that shows the performance rows, and an
 * optional token ledger. Missing data keeps its row and shows a placeholder, whereas an absent
 * ledger or a cleared flag removes rows, so indexes into the list shift with these inputs. The
 * tests therefore use fixed positions where the inputs are known and look up by label elsewhere.
 */
#include "Features/Views/RuntimeModelDetails.h"

#include "DesignSystem/ChoiceColors.h"
#include "DesignSystem/Typography.h"
#include "Features/FeaturesTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include <QFontMetricsF>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace RuntimeModelDetailsTests {

namespace {
const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());

LocalRuntimeReading::Model model()
{
    LocalRuntimeReading::Model m;
    m.name = QStringLiteral("qwen3:8b");
    return m;
}

QStringList labels(const QList<RuntimeModelDetails::Row> &rows)
{
    QStringList out;
    for (const auto &row : rows)
        out << row.label;
    return out;
}

QString value(const QList<RuntimeModelDetails::Row> &rows, const QString &label)
{
    for (const auto &row : rows)
        if (row.label == label)
            return row.value;
    // Differs from the placeholders "Unavailable" and the dash, so a missing row cannot pass for a
    // row without data.
    return QStringLiteral("<absent>");
}

NotchLayout layout(double L)
{
    // Text over 30 characters measures as three lines, one more than the two the height test
    // expects for a long name, so the cap on lines is exercised.
    return NotchLayout(NotchTextMetrics{14, 16, L, [L](const QString &text, double) { return text.size() > 30 ? 3 * L : L; }});
}
}

TEST(RuntimeModelDetails, RowsAppearInGroups)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    RuntimeModelDetails plain{model(), std::nullopt, false, std::nullopt, now};
    EXPECT_EQ(labels(plain.rows(env)), (QStringList{"Memory", "Context limit", "Quantization", "Unloads"}));
    EXPECT_EQ(value(plain.rows(env), "Memory"), "Unavailable");
    EXPECT_EQ(value(plain.rows(env), "Context limit"), "Unavailable");
    EXPECT_EQ(value(plain.rows(env), "Quantization"), "Unavailable");
    EXPECT_EQ(value(plain.rows(env), "Unloads"), "Unavailable");

    RuntimeModelDetails unmeasured = plain;
    unmeasured.showsPerformance = true;
    const auto rows = unmeasured.rows(env);
    // The flag alone adds the three performance rows, even with no measurement. They take
    // positions 0, 1 and 6, so the memory row is no longer first. With a ledger as well, its five
    // rows follow from position 7, which is where mid(7) cuts below.
    EXPECT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0], (RuntimeModelDetails::Row{"Last speed (derived)", "Not measured", {}}));
    EXPECT_EQ(rows[1], (RuntimeModelDetails::Row{"Speed band", "\u2014", {}}));
    EXPECT_EQ(rows[6], (RuntimeModelDetails::Row{"Measured", "\u2014", {}}));

    RuntimeModelDetails ledger = plain;
    ledger.ledger = LocalTokenLedger::Summary{};
    EXPECT_EQ(ledger.rows(env).size(), 9);
    ledger.showsPerformance = true;
    EXPECT_EQ(labels(ledger.rows(env)).mid(7), (QStringList{"Context used", "Tokens today", "Requests today",
                                                           "Reasoning share", "Draft accepted"}));
}

TEST(RuntimeModelDetails, SpeedBandAndColour)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    // The token counts are divided by a constant 10, so neighbouring counts test the limit: 99 is
    // still "Very slow" and 100 is already "Slow", which makes the lower limit inclusive.
    const std::tuple<qint64, const char *, LocalModelPerformance::Band> rows[] = {
        {99, "Very slow", LocalModelPerformance::Band::verySlow},
        {100, "Slow", LocalModelPerformance::Band::slow},
        {300, "Smooth", LocalModelPerformance::Band::smooth},
        {400, "Very fast", LocalModelPerformance::Band::veryFast},
    };
    for (const auto &[tokens, text, band] : rows) {
        SCOPED_TRACE(text);
        const LocalModelPerformance performance{tokens, 10, now.addSecs(-120), false};
        const auto details = RuntimeModelDetails{model(), performance, true, std::nullopt, now}.rows(env);
        EXPECT_EQ(details[0].value, performance.speedText());
        EXPECT_EQ(details[0].valueColor, color(band, HostColors{}).resolved(ColorScheme::dark));
        EXPECT_EQ(details[1].value, QString::fromUtf8(text));
        EXPECT_EQ(details[6].value, QStringLiteral("2 min ago"));
    }
}

TEST(RuntimeModelDetails, MemoryLabelAndValue)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    using Kind = LocalRuntimeReading::Model::MemoryKind;
    // The LL suffix makes the shift 64-bit; 4 GiB does not fit a 32-bit int.
    const qint64 gib4 = 4LL << 30;
    // For an allocation the GPU figure picks the label: above zero gives "VRAM", zero or less
    // gives "RAM", and with neither figure known it is the neutral "Memory". Label and value are
    // decided separately, so -1 yields "RAM" with "Unavailable". A model size keeps its own label
    // even when a GPU figure is present.
    const struct
    {
        Kind kind;
        std::optional<qint64> gpu;
        std::optional<qint64> memory;
        const char *label;
        bool available;
    } rows[] = {
        {Kind::allocation, 0, gib4, "RAM", true},
        {Kind::allocation, std::nullopt, std::nullopt, "Memory", false},
        {Kind::allocation, gib4, std::nullopt, "VRAM", true},
        {Kind::allocation, -1, std::nullopt, "RAM", false},
        {Kind::modelSize, gib4, gib4, "Model size", true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.label);
        LocalRuntimeReading::Model m = model();
        m.memoryKind = r.kind;
        m.gpuMemoryBytes = r.gpu;
        m.memoryBytes = r.memory;
        const auto details = RuntimeModelDetails{m, std::nullopt, false, std::nullopt, now}.rows(env);
        EXPECT_EQ(details[0].label, QString::fromUtf8(r.label));
        EXPECT_EQ(details[0].value, r.available ? m.memoryText() : QStringLiteral("Unavailable"));
    }
}

TEST(RuntimeModelDetails, LedgerShares)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    // A whole of 0 gives a dash instead of a division by zero. 1 of 2000 is 0.05%, which rounds up
    // to "0.1%"; 1 of 3000 is about 0.03%, which would round to zero and is shown as "<0.1%". The
    // same pair feeds both shares, so they must follow the same rule.
    const std::tuple<qint64, qint64, const char *> rows[] = {
        {0, 0, "\u2014"}, {50, 200, "25%"}, {1, 2000, "0.1%"}, {1, 3000, "<0.1%"}};
    for (const auto &[part, whole, text] : rows) {
        LocalTokenLedger::Summary summary{};
        summary.today.reasoningTokens = part;
        summary.today.outputTokens = whole;
        summary.today.acceptedDraftTokens = part;
        summary.today.draftTokens = whole;
        summary.today.requests = 1234;
        const auto details = RuntimeModelDetails{model(), std::nullopt, false, summary, now}.rows(env);
        EXPECT_EQ(value(details, "Reasoning share"), QString::fromUtf8(text));
        EXPECT_EQ(value(details, "Draft accepted"), QString::fromUtf8(text));
        EXPECT_EQ(value(details, "Requests today"), "1234");
    }
}

TEST(RuntimeModelDetails, ContextLimitUsesGroupingOfTheUsersLocale)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    LocalRuntimeReading::Model m = model();
    m.contextLength = 32768;
    const auto details = RuntimeModelDetails{m, std::nullopt, false, std::nullopt, now}.rows(FeaturesTesting::environment());
    // The expected number is formatted through the current locale because its separator can differ
    // from the English one, even though the word "tokens" is fixed to English by the scope.
    EXPECT_EQ(value(details, "Context limit"), Locale::current().qlocale().toString(32768) + " tokens");
}

TEST(RuntimeModelDetails, PaintsTheHeightItReports)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    LocalRuntimeReading::Model longName = model();
    longName.name = QString(80, u'x');
    const RuntimeModelDetails cases[] = {
        {model(), std::nullopt, false, std::nullopt, now},
        {model(), std::nullopt, true, std::nullopt, now},
        {longName, std::nullopt, true, LocalTokenLedger::Summary{}, now},
    };
    for (const auto &details : cases) {
        const NotchLayout notch = layout(L);
        double painted = 0;
        Render::paint(QSizeF(202, 260), [&](QPainter &p) { painted = details.paint(p, {0, 0}, 201.57, env, notch); });
        // Four rows are constant, performance adds three and a ledger five, so the cases have 4, 7
        // and 12 rows. Gaps lie between rows, hence n - 1 of them. The first case comes to about
        // 86.7: 15.42 of fixed spacing, 12 for the name, 48 for rows and 11.28 for gaps.
        const int n = 4 + (details.showsPerformance ? 3 : 0) + (details.ledger ? 5 : 0);
        const double name = details.model.name.size() > 30 ? 2 * L : L;
        EXPECT_DOUBLE_EQ(details.height(notch), 7.897435897435898 + name + 7.521367521367521 + n * L + (n - 1) * 3.7606837606837606);
        EXPECT_DOUBLE_EQ(painted, details.height(notch));
    }
}

TEST(RuntimeModelDetails, LongNamesAreCutInTheMiddle)
{
    const QFont &font = Typography::cardBody();
    const QString name = QStringLiteral("hf.co/bartowski/") + QString(120, u'q') + QStringLiteral("-Q4_K_M.gguf");
    const QString shown = middleElided(name, font, 200, 2);
    // Just the short ends are compared, since where the cut falls depends on the font's real
    // widths. Keeping both ends preserves the source at the front and the file type at the back.
    EXPECT_TRUE(shown.contains(QStringLiteral("…")));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("hf.co/")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".gguf")));
    EXPECT_EQ(middleElided(QStringLiteral("llama3"), font, 200, 2), QStringLiteral("llama3"));
}

} // namespace RuntimeModelDetailsTests
