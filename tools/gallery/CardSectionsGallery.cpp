/*
 * Draws the sections of a usage card one by one on plain cards and writes them as a light and a
 * dark sheet. For each scheme, writeCardSectionSheets builds an environment and has sections()
 * make the rows of sample readings, while render() turns each Section into an image. A Section
 * pairs a height worked out beforehand with a paint function that returns the height it used, and
 * render() compares the two. The time is a constant and the sample figures come from plain
 * arithmetic, so the readings are the same on each run.
 */
#include "CardSectionsGallery.h"

#include "Features/DailyPace.h"
#include "Features/Views/CodexResetCreditsSection.h"
#include "Features/Views/CodexUsageSection.h"
#include "Features/Views/DeepSeekUsageDetail.h"
#include "Features/Views/LimitWindowRow.h"
#include "Features/Views/MoneyBreakdownView.h"
#include "Features/Views/RuntimeModelDetails.h"
#include "Features/Views/SplitRow.h"
#include "Model/ReferenceDate.h"
#include "Features/Views/NotchFonts.h"
#include "Sheet.h"

#include <QDir>
#include <QPainter>
#include <QTimeZone>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

namespace {

constexpr double padding = 10.666666666666666; // the card's content padding
// Every section is painted to this width; only the height differs from shot to shot.
constexpr double contentWidth = 201.57264957264957;

// The height has to be known before painting because the image is sized from it. The paint
// function gets the top left corner of the content.
struct Section
{
    QString caption;
    double height;
    std::function<double(QPainter &, QPointF)> paint; // returns the height it laid out
};

// The section on a plain card; a red line marks where its computed height ends, so a section
// that paints past it or stops short shows at a glance.
QImage render(const Section &section, const ViewEnvironment &env)
{
    const QSizeF size(contentWidth + 2 * padding, section.height + 2 * padding);
    // Rounded up, so a fraction of a pixel at the right or bottom edge still has room. The width
    // before scaling is 201.57 plus twice 10.67, about 222.9.
    QImage image(int(std::ceil(size.width() * sheetScale)), int(std::ceil(size.height() * sheetScale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(env.colorScheme == ColorScheme::dark ? QColor(22, 22, 24) : QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double painted = section.paint(painter, QPointF(padding, padding));
    // The tolerance lets rounding in sums of doubles pass. The line is offset by the padding
    // because painting started there.
    if (std::abs(painted - section.height) > 1e-6)
        painter.fillRect(QRectF(0, padding + section.height, size.width(), 1), Qt::red);
    return image;
}

// Makes a sample window whose id is its label in lower case. A resetIn of 0 stands for no reset
// time, so a reset at exactly `now` cannot be asked for. Without `used` the fraction stays unset,
// and the caller fills in another figure.
LimitWindow window(const QString &label, std::optional<double> used, const QDateTime &now, qint64 resetIn,
                   std::optional<double> duration = std::nullopt)
{
    LimitWindow w;
    w.id = label.toLower();
    w.label = label;
    w.usedFraction = used;
    if (resetIn != 0)
        w.resetsAt = now.addSecs(resetIn);
    w.duration = duration;
    return w;
}

// Makes all the rows of one sheet. The small lambdas each wrap one kind of section: they pair its
// computed height with a closure that paints it and pass both to `shot`. A new kind of section
// needs such a wrapper and a row.
std::vector<ShotRow> sections(const ViewEnvironment &env, const QDateTime &now)
{
    const NotchLayout layout(NotchFonts::metrics());
    const double L = layout.cardBodyLineHeight();
    // Renders at once, so nothing captured by reference here is needed after this function
    // returns.
    const auto shot = [&](const Section &s) { return Shot{s.caption, render(s, env)}; };
    const auto row = [&](const QString &caption, const LimitWindowRow &r) {
        return shot({caption, r.height(L), [=](QPainter &p, QPointF at) { return r.paint(p, at, contentWidth, env, L); }});
    };

    std::vector<ShotRow> rows;

    const QColor text = Palette::text(env);
    // A split row is exactly one line high. The closure returns L itself rather than a measured
    // height, so the red line cannot appear for these shots.
    const auto split = [&](const QString &caption, const SplitRow &r) {
        return shot({caption, L, [=](QPainter &p, QPointF at) {
                         r.paint(p, QRectF(at, QSizeF(contentWidth, L)), env);
                         return L;
                     }});
    };
    rows.push_back({"split row",
                    {split("plain", {"Today", "12K", text, {}, {}}),
                     split("value colour", {"Pricing", "Off-peak pricing · baseline", text, env.quibcrestAccentColor, {}}),
                     split("too long", {"A label far too long for the card's width", "and a long value too", text, {}, {}}),
                     split("accessory", {"claude · quibcrest", "2 min",
                                         text, {},
                                         SplitRow::Accessory{8, [](QPainter &p, const QRectF &r) {
                                                                 p.setRenderHint(QPainter::Antialiasing);
                                                                 p.setPen(QPen(QColor(54, 168, 235), 1.5));
                                                                 // The ring is 8 across, the same number the
                                                                 // accessory is given, and starts 4 above the middle
                                                                 // to be centred vertically.
                                                                 p.drawEllipse(QRectF(r.left(), r.center().y() - 4, 8, 8));
                                                             }}})}});

    // The template that limit() copies: a sample replaces the window, fidelity and inset, and
    // shares the time, reset format and pace setting.
    LimitWindowRow base{.window = {}, .inset = 0, .fidelity = Fidelity::official, .now = now,
                        .resetTimeFormat = ResetTimeFormat::automatic, .showsUsagePace = true};
    const auto limit = [&](LimitWindow w, Fidelity fidelity = Fidelity::official, double inset = 0) {
        LimitWindowRow r = base;
        r.window = std::move(w);
        r.fidelity = fidelity;
        r.inset = inset;
        return r;
    };
    // Half used but with the band forced to critical, which shows the override apart from the
    // fraction.
    LimitWindow overridden = window("Monthly", 0.5, now, 86400 * 12);
    overridden.bandOverride = UsageBand::critical;
    // This window and the next have no fraction: one holds just a used count without a reset, the
    // other just a remainder with a reset in three days.
    LimitWindow count = window("Premium requests", std::nullopt, now, 0);
    count.used = 1234;
    LimitWindow remaining = window("Credits", std::nullopt, now, 86400 * 3);
    remaining.remaining = 40;
    // The first two rows give a duration, which a pace needs. Both are halfway through: 9000 of
    // 18000 seconds are left, so 42% used is 8 points under an even pace, and 302400 of 604800 are
    // left, so 80% is 30 points over. The fraction of 1.3 tries a window used past its limit.
    rows.push_back({"limit window rows",
                    {row("42%, reserve", limit(window("Session", 0.42, now, 9000, 18000))),
                     row("80% derived, deficit", limit(window("Weekly", 0.8, now, 302400, 604800), Fidelity::derived)),
                     row("0%", limit(window("Session", 0.0, now, 3600))),
                     row("130%", limit(window("Session", 1.3, now, 600))),
                     row("band override", limit(overridden)),
                     row("inset 12", limit(window("Opus", 0.6, now, 86400), Fidelity::official, 12))}});
    LimitWindow money = window("Balance", std::nullopt, now, 0);
    money.money = UsageMoneyBreakdown{"USD", 3.5, 6.5};
    // The reset is 428400 seconds away, so a seven-day window would have begun two days and one
    // hour before `now`. DailyPace::window has to yield a value for this sample, since its result
    // is dereferenced in the row below.
    LimitWindow claudeWeekly = window("weekly_all", 0.34, now, 604800 - 2 * 86400 - 3600);
    rows.push_back({"compact, barless, money, daily pace",
                    {row("count", limit(count)), row("remaining only", limit(remaining)), row("money", limit(money)),
                     row("daily pace", limit(*DailyPace::window(claudeWeekly, now)))}});

    const auto moneyShot = [&](const QString &caption, const MoneyBreakdownView &m) {
        return shot({caption, MoneyBreakdownView::height(L),
                     [=](QPainter &p, QPointF at) { return m.paint(p, at, contentWidth, env, L); }});
    };
    // The percentages in the captions are the first amount over the sum of both: 3.5 of 10 is 35%,
    // 7 of 10 is 70%. In the overspent sample 12 and -2 also sum to 10, which puts it at 120%.
    rows.push_back({"money breakdown",
                    {moneyShot("usd 35%", {"API balance", {"usd", 3.5, 6.5}, Fidelity::official}),
                     moneyShot("EUR 70% derived", {"Budget", {"EUR", 7, 3}, Fidelity::derived}),
                     moneyShot("overspent", {"Budget", {"CNY", 12, -2}, Fidelity::official})}});

    LocalRuntimeReading::Model model;
    model.name = "qwen2.5-coder:32b-instruct-q4_K_M";
    // The LL suffix matters: 21 << 30 does not fit in an int. The sample has 20 of its 21 GiB on
    // the GPU.
    model.memoryBytes = 21LL << 30;
    model.gpuMemoryBytes = 20LL << 30;
    model.contextLength = 32768;
    model.quantizationLevel = "Q4_K_M";
    model.expiresAt = now.addSecs(240);
    LocalTokenLedger::Summary ledger{};
    ledger.today = {12, 48000, 9000, 2200, 800, 600};
    LocalRuntimeReading::Model longName = model;
    longName.name = "hf.co/bartowski/Qwen2.5-Coder-32B-Instruct-GGUF-with-a-very-long-repository-name:Q4_K_M";
    longName.memoryKind = LocalRuntimeReading::Model::MemoryKind::modelSize;
    const auto details = [&](const QString &caption, const RuntimeModelDetails &d) {
        return shot({caption, d.height(layout), [=](QPainter &p, QPointF at) { return d.paint(p, at, contentWidth, env, layout); }});
    };
    rows.push_back({"local model details",
                    {details("plain", {model, std::nullopt, false, std::nullopt, now}),
                     details("speed and ledger",
                             {model, LocalModelPerformance{420, 12, now.addSecs(-95), false}, true, ledger, now}),
                     details("long name, unmeasured", {longName, std::nullopt, true, std::nullopt, now})}});

    using nlohmann::json;
    json buckets = json::array();
    // Covers 35 days up to today, oldest first, and leaves one out, so there are 34 buckets with a
    // gap three days back.
    for (int back = 34; back >= 0; --back) {
        if (back == 3)
            continue; // a quiet day
        const QString day = now.date().addDays(-back).toString("yyyy-MM-dd");
        // The product stays below 900000 for these days, so the remainder changes nothing and the
        // values fall evenly, from 469246 for the oldest day to 200000 for today.
        buckets.push_back({{"startDate", day.toStdString()}, {"tokens", 200000 + (back * 7919) % 900000}});
    }
    const CodexTokenUsage usage{json{{"lifetimeTokens", 1234567890}, {"peakDailyTokens", 2345678},
                                     {"longestRunningTurnSeconds", 5460}, {"currentStreakDays", 12},
                                     {"longestStreakDays", 41}},
                                buckets};
    const CodexUsageSection codex{usage, now, Calendar::current()};
    // The list holds one entry whatever `n` is, so the shot with three credits still has a single
    // expiry date.
    const auto credits = [&](qint64 n, qint64 expiresIn) {
        return CodexResetCredits{n, json::array({{{"id", "a"}, {"status", "available"},
                                                   {"expiresAt", ReferenceDate::seconds(now.addSecs(expiresIn))}}})};
    };
    const auto creditShot = [&](const QString &caption, const CodexResetCreditsSection &s) {
        return shot({caption, CodexResetCreditsSection::height(L),
                     [=](QPainter &p, QPointF at) { return s.paint(p, at, contentWidth, env, L); }});
    };
    // These heights depend on the line height alone, so the section without any data is held to
    // the same height as the full one.
    rows.push_back({"codex",
                    {shot({"token usage", CodexUsageSection::height(L),
                           [=](QPainter &p, QPointF at) { return codex.paint(p, at, contentWidth, env, L); }}),
                     shot({"no summary, no buckets", CodexUsageSection::height(L),
                           [=](QPainter &p, QPointF at) {
                               return CodexUsageSection{CodexTokenUsage{}, now, Calendar::current()}.paint(p, at, contentWidth, env, L);
                           }}),
                     creditShot("one, in two days", {credits(1, 2 * 86400), now, Calendar::current()}),
                     creditShot("three, in ten days", {credits(3, 10 * 86400), now, Calendar::current()}),
                     creditShot("no expiry", {CodexResetCredits{2, json::array()}, now, Calendar::current()})}});

    ProviderUsageDetail detail;
    detail.timeZoneSeconds = 28800;
    detail.currency = "CNY";
    UsageDetailGroup work{"k1", "work", "deepseek-chat", {}};
    UsageDetailGroup home{"k2", "home", "deepseek-reasoner", {}};
    for (int back = 13; back >= 0; --back) {
        // Midnight at the detail's own offset, eight hours east of UTC. The date is taken from
        // `now` in UTC; at noon UTC it is 20:00 there, so both agree on the day.
        const QDateTime day = QDateTime(now.date().addDays(-back), QTime(0, 0), QTimeZone(28800));
        // Runs from 241305 for the oldest day down to 40000 for today. The parts are integer
        // divisions: 40000 gives 13333, 20000 and 6666.
        const qint64 t = 40000 + (back * 15485) % 300000;
        work.days.append({day, t / 3, t / 2, t / 6, 20 + back, double(t) / 250000.0});
        // Only the days 12, 9, 6, 3 and 0 back, so this group has five entries against fourteen in
        // the other.
        if (back % 3 == 0)
            home.days.append({day, t / 10, t / 10, t / 20, 3, double(t) / 900000.0});
    }
    detail.groups = {work, home};
    // The time is a parameter because the peak and off-peak shots differ in nothing else. The
    // pricing flag goes to the height as well as to the section, and the two have to match.
    const auto deepSeek = [&](const QString &caption, const QDateTime &at, bool pricing) {
        const DeepSeekUsageDetail d{detail, at, DeepSeekPricing::Schedule::current(), pricing, Calendar::current()};
        return shot({caption, DeepSeekUsageDetail::height(L, pricing),
                     [=](QPainter &p, QPointF origin) { return d.paint(p, origin, contentWidth, env, L); }});
    };
    // 02:00 UTC is 10:00 at the detail's offset, and the off-peak shot is taken three hours later,
    // at 13:00. This is two days before `now`, so the sample days run on past it.
    const QDateTime peak(QDate(2025, 3, 4), QTime(2, 0), QTimeZone::utc());
    rows.push_back({"deepseek usage detail",
                    {deepSeek("off-peak", peak.addSecs(3 * 3600), true), deepSeek("peak", peak, true),
                     deepSeek("pricing off", peak, false)}});
    return rows;
}

}

void writeCardSectionSheets(const QString &folder)
{
    const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());
    for (bool light : {false, true}) {
        ViewEnvironment env;
        env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
        env.quibcrestAccentColor = QColor(54, 168, 235);
        // These two colours belong to the sheet around the shots; render() picks the card's own
        // background from the scheme.
        const QColor background = light ? QColor(246, 246, 247) : QColor(30, 31, 34);
        const QColor ink = light ? QColor(40, 40, 40) : QColor(220, 220, 220);
        writeImageSheet(QDir(folder).filePath(light ? "card-sections-light.png" : "card-sections-dark.png"),
                        sections(env, now), background, ink, sheetScale);
    }
}
