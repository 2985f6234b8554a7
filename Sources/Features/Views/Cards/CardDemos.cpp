/*
 * Builds sample card requests from made-up provider readings, with every time worked out from the
 * `now` passed in, so that the same `now` gives the same ages and countdowns. The provider
 * functions each fill a ProviderSnapshot; tooltip() and alert() wrap one in a request, and demos()
 * adds sessions or changes single fields, then appends the result with its caption. Labels are
 * translated at the time of the call, while captions and session details stay as written.
 */
#include "Features/Views/Cards/CardDemos.h"

#include "L10n.h"
#include "Model/ReferenceDate.h"
#include "Platform/DateFormatter.h"

#include <nlohmann/json.hpp>

namespace NotchCards {
namespace {
// Labels are looked up as the providers look theirs up, so the gallery shows each language.
QString text(const char *english)
{
    return L10n::t(english, L10n::locale());
}

// `duration` is in seconds, as in 5 * 3600 for a five-hour window, and `resetsAt` should lie no
// further ahead of now than that, or the window would begin in the future.
LimitWindow window(const char *id, const QString &label, double used, const QDateTime &resetsAt, double duration)
{
    LimitWindow w;
    w.id = QString::fromUtf8(id);
    w.label = label;
    w.usedFraction = used;
    w.resetsAt = resetsAt;
    w.duration = duration;
    return w;
}

AgentSession session(const char *id, const char *name, const char *detail, AgentSession::State state,
                     const QDateTime &since, std::optional<qint32> pid)
{
    return AgentSession{QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(detail), state,
                        std::nullopt, since, pid};
}

NotchCardRequest tooltip(ProviderSnapshot snapshot, const QDateTime &now)
{
    NotchCardRequest request;
    request.kind = NotchCardRequest::Kind::tooltip;
    request.snapshot = std::move(snapshot);
    request.now = now;
    request.direction = TooltipDirection::leading;
    request.sessionCap = 3;
    request.showUsagePace = true;
    return request;
}

ProviderSnapshot claude(const QDateTime &now)
{
    ProviderSnapshot x;
    x.id = QStringLiteral("claude");
    x.displayName = QStringLiteral("Claude");
    x.glyph = ProviderGlyph::claude;
    x.plan = QStringLiteral("Max");
    // Five-hour window: 2 h 40 min left means 2 h 20 min gone, about 47 % of the time against 62 %
    // used, so it runs ahead of an even pace. Week: 77 of 168 hours left means about 54 % gone
    // against 34 % used, so it runs behind.
    x.windows = {window("five-hour", text("Current session"), 0.62, now.addSecs(2 * 3600 + 40 * 60), 5 * 3600),
                 window("seven-day", text("Weekly limit"), 0.34, now.addDays(3).addSecs(5 * 3600), 7 * 86400)};
    x.headlineID = QStringLiteral("five-hour");
    x.weeklyID = QStringLiteral("seven-day");
    return x;
}

ProviderSnapshot localModel(const QDateTime &now)
{
    LocalRuntimeReading::Model model;
    model.name = QStringLiteral("qwen2.5-coder:7b");
    model.memoryBytes = 5'400'000'000;
    model.gpuMemoryBytes = 4'700'000'000;
    model.contextLength = 32768;
    model.quantizationLevel = QStringLiteral("Q4_K_M");
    model.expiresAt = now.addSecs(4 * 60);
    LocalRuntimeReading runtime;
    // Both this list and `localModel` below take copies, so the model has to be complete by here
    // for the two to agree.
    runtime.models = {model};
    runtime.measuresSpeed = true;
    ProviderSnapshot x;
    x.id = QStringLiteral("ollama");
    x.displayName = QStringLiteral("Ollama");
    x.glyph = ProviderGlyph::ollama;
    x.kind = ProviderKind::localRuntime;
    x.localRuntime = runtime;
    x.localModel = model;
    x.localPerformance = LocalModelPerformance::make(412, 38.5, now.addSecs(-20));
    x.showsLocalPerformance = true;
    x.localRuntimeMeasuresSpeed = true;
    LocalTokenLedger::Summary ledger;
    ledger.today.requests = 14;
    ledger.today.inputTokens = 48200;
    ledger.today.outputTokens = 6100;
    // Repeats the 412, the 38.5 and the age of 20 seconds given to `localPerformance`, so both
    // places tell of the same answer; 412 / 38.5 is about 10.7, which keeps that figure consistent
    // too.
    ledger.last = LocalPrediction{QStringLiteral("qwen2.5-coder:7b"), now.addSecs(-20), 2900, 412, std::nullopt, 38.5,
                                  0.4, 10.7, std::nullopt, std::nullopt};
    x.localLedger = ledger;
    return x;
}

ProviderSnapshot codex(const QDateTime &now)
{
    ProviderSnapshot x;
    x.id = QStringLiteral("codex");
    x.displayName = QStringLiteral("Codex");
    x.glyph = ProviderGlyph::openai;
    x.plan = QStringLiteral("Pro");
    x.windows = {window("five-hour", text("5h limit"), 0.18, now.addSecs(3 * 3600 + 20 * 60), 5 * 3600),
                 window("weekly", text("Weekly limit"), 0.71, now.addDays(4), 7 * 86400)};
    nlohmann::json buckets = nlohmann::json::array();
    // The day is taken in the calendar's time zone and not in UTC, because CodexUsageSection
    // counts its days by Calendar::current() unless told otherwise; near midnight the two dates
    // can differ.
    const QDate today = now.toTimeZone(Calendar::current().timeZone).date();
    for (int day = 29; day >= 0; --day) {
        // A fixed pattern, so the chart has the same shape on each run. Six days back, (6 * 7919)
        // % 13 is 12, so 200,000 + 2,160,000 + 1,900,000 = 4,260,000. Five days back the remainder
        // is 10 and nothing is added on top, so 2,000,000.
        const qint64 tokens = 200'000 + ((day * 7919) % 13) * 180'000 + (day % 6 == 0 ? 1'900'000 : 0);
        buckets.push_back({{"startDate", today.addDays(-day).toString(Qt::ISODate).toStdString()}, {"tokens", tokens}});
    }
    const nlohmann::json summary = {{"lifetimeTokens", 1'284'500'000}, {"peakDailyTokens", 4'120'000},
                                    {"longestRunningTurnSeconds", 2712}, {"currentStreakDays", 12},
                                    {"longestStreakDays", 31}};
    x.tokenUsage = CodexTokenUsage{summary, buckets};
    // One credit falls within the seven days that CodexResetCreditsSection::stamp() shows as
    // weekday and time, the other beyond them. The count of 2 below is kept equal to the number of
    // entries.
    const nlohmann::json credits = nlohmann::json::array(
        {{{"id", "r1"}, {"status", "available"}, {"expiresAt", ReferenceDate::seconds(now.addDays(3))}},
         {{"id", "r2"}, {"status", "available"}, {"expiresAt", ReferenceDate::seconds(now.addDays(20))}}});
    x.resetCredits = CodexResetCredits{2, credits};
    return x;
}

ProviderSnapshot deepSeek(const QDateTime &now)
{
    ProviderSnapshot x;
    x.id = QStringLiteral("deepseek");
    x.displayName = QStringLiteral("DeepSeek");
    x.glyph = ProviderGlyph::deepseek;
    // The balance has neither a reset time nor a duration, so those fields keep their defaults and
    // `money` carries the figures.
    LimitWindow balance;
    balance.id = QStringLiteral("balance");
    balance.label = L10n::t("Account usage (%1)", L10n::locale(), {QStringLiteral("USD")});
    balance.money = UsageMoneyBreakdown{QStringLiteral("USD"), 6.42, 13.58};
    x.windows = {balance};
    ProviderUsageDetail detail;
    detail.currency = QStringLiteral("USD");
    // Days are UTC here, unlike in codex(): the range and each entry start at midnight UTC. From
    // six days ago until `now` makes seven calendar days, the last one unfinished.
    const QDate today = now.toUTC().date();
    detail.start = QDateTime(today.addDays(-6), QTime(0, 0), QTimeZone::utc());
    detail.end = now;
    UsageDetailGroup chat{QStringLiteral("key-1"), QStringLiteral("laptop"), QStringLiteral("deepseek-chat"), {}};
    UsageDetailGroup reasoner{QStringLiteral("key-2"), QStringLiteral("ci"), QStringLiteral("deepseek-reasoner"), {}};
    // Counts down so that the days are appended oldest first. The last figure of the two groups
    // moves in opposite directions: 0.55 to 0.31 for `chat`, 0.34 to 0.52 for `reasoner`.
    for (int day = 6; day >= 0; --day) {
        const QDateTime date(today.addDays(-day), QTime(0, 0), QTimeZone::utc());
        chat.days.append(UsageDetailDay{date, 90'000 + ((day * 7919) % 11) * 95'000, 180'000, 95'000 + day * 8'000, 40 + day, 0.31 + day * 0.04});
        reasoner.days.append(UsageDetailDay{date, 120'000, 260'000 - day * 20'000, 140'000, 12, 0.52 - day * 0.03});
    }
    detail.groups = {chat, reasoner};
    x.usageDetail = detail;
    return x;
}

NotchCardRequest alert(UsageAlertKind kind, const char *provider, const QString &label, ProviderGlyph glyph,
                       std::optional<QDateTime> resetsAt, const ProviderSnapshot &snapshot, const QDateTime &now)
{
    NotchCardRequest request;
    request.kind = NotchCardRequest::Kind::resetAlert;
    request.snapshot = snapshot;
    request.now = now;
    request.direction = TooltipDirection::leading;
    request.event = UsageAlertEvent{kind, snapshot.id, QString::fromUtf8(provider), label, glyph,
                                    0.8, 0, resetsAt};
    // An empty lambda still makes the std::function non-empty, and that is what ResetCardWidget
    // tests to make the card dismissible; a click on the button then does nothing.
    request.onDismiss = [] {};
    return request;
}
}

QList<Demo> demos(const QDateTime &now)
{
    QList<Demo> out;
    const ProviderSnapshot claudeReading = claude(now);
    NotchCardRequest claudeCard = tooltip(claudeReading, now);
    // Four sessions, each in a different state, against the cap of 3 set in tooltip(), so there is
    // one more than the cap.
    claudeCard.activity = ActivitySummary::make(
        {session("claude.4242", "quibcrest", "Editing Sources/Features", AgentSession::State::busy, now.addSecs(-95), 4242),
         session("claude.4300", "api-server", "Run the test suite?", AgentSession::State::waiting, now.addSecs(-40), 4300),
         session("claude.4311", "docs", "Finished the chapter", AgentSession::State::success, now.addSecs(-600), 4311),
         session("claude.4320", "scratch", "No prompt yet", AgentSession::State::idle, now.addSecs(-5400), 4320)});
    out.append({QStringLiteral("Claude, two windows with pace and sessions"), claudeCard});

    // A copy, so that the alerts further down still start from the unchanged reading.
    ProviderSnapshot stale = claudeReading;
    stale.status = ProviderStatus::stale(now.addSecs(-600));
    stale.block = UsageBlock{QStringLiteral("Usage paused by the organisation"), now.addSecs(3 * 3600)};
    stale.windows[0].group = text("Opus");
    stale.windows[1].group = text("Opus");
    out.append({QStringLiteral("Claude, stale and blocked, grouped"), tooltip(stale, now)});

    NotchCardRequest local = tooltip(localModel(now), now);
    local.activity = ActivitySummary::make(
        {session("ollama.1", "Answering in quibcrest", "", AgentSession::State::busy, now.addSecs(-3), std::nullopt)});
    out.append({QStringLiteral("Local model at work"), local});

    NotchCardRequest codexCard = tooltip(codex(now), now);
    codexCard.activity = ActivitySummary::make(
        {session("codex.rollout-7", "quibcrest", "Rewriting the session list", AgentSession::State::busy, now.addSecs(-300),
                 7781)});
    out.append({QStringLiteral("Codex, token statistics and reset credits"), codexCard});

    NotchCardRequest deepSeekCard = tooltip(deepSeek(now), now);
    deepSeekCard.deepSeekPricingEnabled = true;
    out.append({QStringLiteral("DeepSeek, money and usage detail"), deepSeekCard});

    ProviderSnapshot signedOut;
    signedOut.id = QStringLiteral("kimi");
    signedOut.displayName = QStringLiteral("Kimi");
    signedOut.glyph = ProviderGlyph::kimi;
    signedOut.status = ProviderStatus::error(QStringLiteral("the server answered 502 Bad Gateway"));
    out.append({QStringLiteral("A reading that failed"), tooltip(signedOut, now)});

    out.append({QStringLiteral("Reset"), alert(UsageAlertKind::reset, "Claude", text("Current session"), ProviderGlyph::claude,
                                                now.addSecs(5 * 3600), claudeReading, now)});
    out.append({QStringLiteral("Weekly limit reached"),
                alert(UsageAlertKind::weeklyLimitReached, "Claude", text("Weekly limit"), ProviderGlyph::claude,
                      now.addDays(2), claudeReading, now)});
    // From here to the end of the function this variable hides the helper session(), so calls to
    // the helper have to stay above it.
    NotchCardRequest session = alert(UsageAlertKind::sessionLimitReached, "Claude", text("5h limit"), ProviderGlyph::claude,
                                     std::nullopt, claudeReading, now);
    session.direction = TooltipDirection::down;
    // Replaces the lambda set by alert() with no function at all, which turns `dismissible` off in
    // ResetCardWidget.
    session.onDismiss = {};
    out.append({QStringLiteral("Session limit, no reset time, no close, opening down"), session});
    return out;
}
}
