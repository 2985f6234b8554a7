/*
 * Builds provider snapshots by hand and checks the title, note and body a tooltip section derives
 * from them, and that the height it reports is the height it paints. A fixed time and a measurer
 * that counts characters keep ages and line counts constant. Sections and cards are changed step
 * by step, so later checks also see what earlier steps left in the snapshot. Expected strings are
 * English, so each test sets the language first.
 */
#include "Features/Views/ProviderTooltip.h"
#include "Features/Views/TooltipCard.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace ProviderTooltipTests {

using FeaturesTesting::environment;

namespace {
const QDateTime now(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());

NotchLayout layout()
{
    // Integer division makes the height grow by whole lines: up to 59 characters give 12, 60 give
    // 24, and an empty string still gives 12.
    return NotchLayout({17, 17, 12, [](const QString &text, double) { return 12.0 * (1 + text.size() / 60); }});
}

LimitWindow window(const char *id, std::optional<QString> group)
{
    LimitWindow w;
    w.id = QString::fromUtf8(id);
    w.label = w.id;
    w.usedFraction = 0.4;
    w.group = std::move(group);
    return w;
}

ProviderSnapshot local(const char *name, std::optional<QString> key)
{
    LocalRuntimeReading::Model model;
    model.name = QString::fromUtf8(name);
    model.modelKey = std::move(key);
    ProviderSnapshot x;
    x.id = "lmstudio";
    x.displayName = "LM Studio";
    x.kind = ProviderKind::localRuntime;
    x.localRuntime = LocalRuntimeReading{{model}, false};
    x.localModel = model;
    return x;
}

// Returns the height paint reports, not one measured from pixels. It must use the same layout() as
// the height() calls it is compared with, or the two would wrap text differently.
double painted(const ProviderTooltip &section)
{
    double height = 0;
    const NotchLayout l = layout();
    Render::paint({210, 600}, [&](QPainter &p) { height = section.paint(p, {0, 0}, 201.57, environment(), l); });
    return height;
}
}

TEST(ProviderTooltip, TitleAndNoteOfLocalModels)
{
    Testing::AppLanguageScope english("en");
    struct Case
    {
        const char *caption;
        ProviderSnapshot snapshot;
        std::optional<QString> activityNote;
        QString title;
        std::optional<QString> note;
    };
    // A brand can come from the name or the key: "mistral-7b-instruct" gives "Mistral · Local"
    // although the name is "My fine-tune". With a brand in the title, the provider's name moves to
    // the note; without one it is the title and the note is absent. An activity note replaces the
    // provider's name.
    const Case cases[] = {
        {"brand from the name", local("gemma-3-12b", std::nullopt), std::nullopt, "Gemma · Local", QString("LM Studio")},
        {"brand from the key", local("My fine-tune", QString("mistral-7b-instruct")), std::nullopt, "Mistral · Local",
         QString("LM Studio")},
        {"no brand", local("My fine-tune", std::nullopt), std::nullopt, "LM Studio · Local", std::nullopt},
        {"activity wins", local("qwen3:8b", std::nullopt), QString("Thinking"), "Qwen · Local", QString("Thinking")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        const ProviderTooltip section{c.activityNote, c.snapshot, now, ResetTimeFormat::automatic, false};
        EXPECT_EQ(section.title(), c.title);
        EXPECT_EQ(section.note(), c.note);
        EXPECT_EQ(section.body(), ProviderTooltip::Body::localModel);
    }
    ProviderSnapshot cloud;
    cloud.displayName = "Claude";
    cloud.windows = {window("five-hour", std::nullopt)};
    EXPECT_EQ((ProviderTooltip{std::nullopt, cloud, now, ResetTimeFormat::automatic, false}.title()), "Claude Usage");
}

TEST(ProviderTooltip, OneBodyAndItsHeightAsPainted)
{
    Testing::AppLanguageScope english("en");
    const std::optional<QString> none, a = QString("A"), b = QString("B");
    ProviderSnapshot x;
    x.id = "claude";
    x.displayName = "Claude";
    x.plan = "Max";
    x.windows = {window("w0", none), window("w1", none), window("w2", a), window("w3", a), window("w4", none),
                 window("w5", b)};
    ProviderTooltip section{std::nullopt, x, now, ResetTimeFormat::automatic, false};
    EXPECT_EQ(section.body(), ProviderTooltip::Body::windows);
    // Neighbours with an equal group are joined, and absent equals absent: w0 w1, w2 w3, w4 and w5
    // make 4. Grouping by value alone would merge w4 with w0 and w1 and give 3.
    EXPECT_EQ(section.groupedWindows().size(), 4);
    EXPECT_NEAR(painted(section), section.height(layout()), 1e-9);

    // A block line between header and rows, and a stale reading's age as the note.
    section.snapshot.block = UsageBlock{"Paused by the organisation", now.addSecs(3600)};
    section.snapshot.status = ProviderStatus::stale(now.addSecs(-600));
    EXPECT_EQ(section.note(), QString("10 min ago"));
    EXPECT_NEAR(painted(section), section.height(layout()), 1e-9);

    // A failed reading without windows says so instead.
    section.snapshot.windows.clear();
    section.snapshot.status = ProviderStatus::error("timed out");
    EXPECT_EQ(section.body(), ProviderTooltip::Body::status);
    EXPECT_EQ(section.statusLine(), "Couldn't read usage — timed out");
    // The block set earlier is still in the snapshot, so the two heights must agree with it and
    // the status body together.
    EXPECT_NEAR(painted(section), section.height(layout()), 1e-9);
}

TEST(TooltipCard, SectionsOnlyWhenTheReadingCarriesThem)
{
    Testing::AppLanguageScope english("en");
    const NotchLayout l = layout();
    ProviderSnapshot x;
    x.id = "codex";
    x.displayName = "Codex";
    x.windows = {window("w0", std::nullopt)};
    TooltipCard card{x, std::nullopt, now};
    // Baseline for the next two checks, which allow no tolerance: a section left out must add
    // neither content nor spacing.
    const double plain = card.height(l);
    // No unused reset credit: no section and no room for it.
    card.snapshot.resetCredits = CodexResetCredits{0, PassthroughJson::emptyArray()};
    EXPECT_EQ(card.height(l), plain);
    // A usage detail without usage likewise.
    card.snapshot.usageDetail = ProviderUsageDetail{};
    EXPECT_EQ(card.height(l), plain);

    // A local model never lists sessions; at work, its activity becomes the note.
    AgentSession busy;
    busy.id = "ollama.1";
    busy.name = "Answering";
    busy.state = AgentSession::State::busy;
    // Replacing the snapshot drops the credits and usage detail, but the activity stays on the
    // card. It becomes the note here and the session list once x is back.
    card.snapshot = local("qwen3:8b", std::nullopt);
    card.activity = ActivitySummary::make({busy});
    EXPECT_FALSE(card.sessionList());
    EXPECT_EQ(card.providerSection().note(), QString("Answering"));
    card.snapshot = x;
    ASSERT_TRUE(card.sessionList());
    EXPECT_EQ(card.sessionList()->shown().size(), 0) << "a cap of 0 shows no row";
}

} // namespace ProviderTooltipTests
