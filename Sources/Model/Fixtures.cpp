/*
 * Builds a constant list of provider snapshots whose used fractions are fixed and whose resets are
 * computed from the caller's now and calendar. Two helpers fill the structs field by field, so the
 * list at the end reads as a table.
 */
#include "Model/Fixtures.h"

#include "L10n.h"

namespace {

LimitWindow window(const char *id, const QString &label, double usedFraction, const QDateTime &resetsAt)
{
    LimitWindow window;
    window.id = QString::fromUtf8(id);
    window.label = label;
    window.usedFraction = usedFraction;
    window.resetsAt = resetsAt;
    return window;
}

ProviderSnapshot snapshot(const char *id, const char *displayName, ProviderGlyph glyph, Fidelity fidelity,
                          QList<LimitWindow> windows)
{
    ProviderSnapshot snapshot;
    snapshot.id = QString::fromUtf8(id);
    snapshot.displayName = QString::fromUtf8(displayName);
    snapshot.glyph = glyph;
    snapshot.fidelity = fidelity;
    snapshot.status = ProviderStatus::ok();
    snapshot.kind = ProviderKind::usage;
    snapshot.windows = std::move(windows);
    return snapshot;
}

}

QList<ProviderSnapshot> Fixtures::snapshots(const QDateTime &now, const Calendar &calendar)
{
    const Locale locale = L10n::locale();
    const QString currentSession = L10n::t("Current session", locale);
    // The day is added before rounding down, because the start of today already lies behind now:
    // 15:00 today becomes 15:00 tomorrow, then tomorrow's midnight.
    const QDateTime tomorrow = calendar.startOfDay(now.addSecs(86'400));

    // Each window id starts with its snapshot's id. Labels go through L10n, provider names do not.
    return {
        snapshot("claude", "Claude", ProviderGlyph::claude, Fidelity::derived,
                 {window("claude.session", currentSession, 0.73, now.addSecs(3'060)),
                  window("claude.all", L10n::t("All models", locale), 0.07, tomorrow)}),
        snapshot("openai", "OpenAI", ProviderGlyph::openai, Fidelity::manual,
                 {window("openai.session", currentSession, 0.21, now.addSecs(10'800))}),
        snapshot("third", "Perplexity", ProviderGlyph::third, Fidelity::manual,
                 {window("third.daily", L10n::t("Daily quota", locale), 0.52, tomorrow)}),
    };
}
