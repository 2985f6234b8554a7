// The texts every view draws from a reading.
#include "L10n.h"
#include "Model/LimitWindow.h"
#include "Model/Percent.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"

namespace {
// A count up to 9,999 as it is, a larger one compacted.
QString countText(qint64 count)
{
    return count <= 9999 ? QString::number(count) : LimitWindow::compact(count);
}

// Picks the sign-in instruction by provider id. Ids are compared exactly except for the prefixed
// profile ids, whose remainder becomes part of the folder shown: codex-work gives ~/.codex-work.
// An id that matches no branch gets the general sentence with the display name.
QString signInPrompt(const QString &id, const QString &displayName, const Locale &locale)
{
    // The prefixes are plain ASCII, so their byte length equals the number of QString characters
    // to skip.
    const auto suffix = [&id](const char *prefix) { return id.mid(qsizetype(qstrlen(prefix))); };
    if (id == QLatin1String("claude"))
        return L10n::t("Sign in to Claude Code to read your usage", locale);
    if (id.startsWith(QLatin1String("claude-")))
        return L10n::t("Sign in to Claude Code in ~/.claude-%1 to read your usage", locale, {suffix("claude-")});
    if (id == QLatin1String("cursor"))
        return L10n::t("Sign in to Cursor in the editor", locale);
    if (id == QLatin1String("codex"))
        return L10n::t("Sign in to Codex to read your usage", locale);
    if (id == QLatin1String("deepseek"))
        return L10n::t("Sign in to DeepSeek Platform to read your usage", locale);
    if (id == QLatin1String("qianwenai"))
        return L10n::t("Sign in to QianwenAI to read your Token Plan usage", locale);
    // A bare codex- names no folder, so the empty remainder is turned away here and falls through
    // to the general sentence at the end.
    if (id.startsWith(QLatin1String("codex-")) && !suffix("codex-").isEmpty())
        return L10n::t("Sign in to Codex in ~/.codex-%1 to read your usage", locale, {suffix("codex-")});
    if (id == QLatin1String("gemini"))
        return L10n::t("Sign in to Antigravity to read your usage", locale);
    if (id.startsWith(QLatin1String("antigravity-")) && !suffix("antigravity-").isEmpty())
        return L10n::t("Sign in to Antigravity in ~/.gemini/antigravity-%1 to read your usage", locale,
                       {suffix("antigravity-")});
    if (id == QLatin1String("glm"))
        return L10n::t("Set up a GLM Coding Plan key for a coding tool to read your usage", locale);
    if (id == QLatin1String("copilot"))
        return L10n::t("Sign in with GitHub CLI to read your Copilot usage", locale);
    if (id == QLatin1String("opencode"))
        return L10n::t("Connect the Go plan in OpenCode to read your usage", locale);
    if (id == QLatin1String("commandcode"))
        return L10n::t("Sign in with the Command Code app to read your usage", locale);
    if (id == QLatin1String("kiro"))
        return L10n::t("Sign in with kiro-cli to read your usage", locale);
    if (id == QLatin1String("ollama"))
        return L10n::t("Enter an Ollama API key in Settings, or export OLLAMA_API_KEY", locale);
    // Whole ids are compared, so ollama-local never lands in the ollama branch above, which asks
    // for an API key.
    if (id == QLatin1String("ollama-local"))
        return L10n::t("Start Ollama to monitor your local models", locale);
    if (id == QLatin1String("lmstudio"))
        return L10n::t("Start LM Studio's server to monitor your local models", locale);
    return L10n::t("Sign in to %1 to read your usage", locale, {displayName});
}
}

// Shortens a count without regard to locale: 9,999 stays 9999, 10,000 becomes 10k and 1,260,000
// becomes 1.3M. Negative numbers pass the first test and are printed in full.
QString LimitWindow::compact(qint64 n)
{
    if (n <= 9999)
        return QString::number(n);
    if (n <= 999999)
        return QString::number(n / 1000) + QLatin1Char('k');
    return QString::asprintf("%.1fM", double(n) / 1000000.0);
}

QString LimitWindow::summary(const Locale &locale) const
{
    // The order of these tests sets the priority: a share beats a remaining count, and that beats
    // what was used. The provider's own usedText replaces the used count only when that count is
    // present too.
    if (usedFraction) {
        const auto [usedShare, leftShare] = Percent::halves(*usedFraction);
        return L10n::t("%1% Used · %2% left", locale, {usedShare, leftShare});
    }
    if (remaining)
        return L10n::t("%1 left", locale, {countText(*remaining)});
    if (!used)
        return L10n::t("No reading", locale);
    if (usedText)
        return *usedText;
    return L10n::t("%1 used", locale, {countText(*used)});
}

QString ProviderSnapshot::headlineText() const
{
    if (kind == ProviderKind::localRuntime) {
        // Speed display takes precedence over the memory text, and the dash with its unit holds
        // the place until a measurement exists.
        if (showsLocalPerformance)
            return localPerformance ? localPerformance->headlineText() : QStringLiteral("— tok/s");
        if (localModel)
            return localModel->memoryText();
        // A reading of the engine itself, with no single model attached, has no one figure to
        // show.
        return QStringLiteral("—");
    }
    const std::optional<LimitWindow> w = headline();
    if (!w)
        return QStringLiteral("—");
    // The preference lifts the provider's text above the percentage; without it the same text is
    // used only when both the fraction and the remaining count are absent.
    if (w->prefersUsedText && w->usedText)
        return *w->usedText;
    if (w->usedFraction)
        return Percent::text(*w->usedFraction) + QLatin1Char('%');
    // Unlike summary, this gives the bare number: 12,500 remaining shows as 12k, with no word for
    // left or used.
    if (w->remaining)
        return LimitWindow::compact(*w->remaining);
    if (w->usedText)
        return *w->usedText;
    if (w->used)
        return LimitWindow::compact(*w->used);
    return QStringLiteral("—");
}

// Explains why there is nothing to show, and returns nullopt as soon as there is. Engines are
// settled entirely in the first block, since for them the reading may exist and still list no
// models.
std::optional<QString> ProviderSnapshot::statusMessage() const
{
    if (kind == ProviderKind::localRuntime) {
        if (localModel)
            return std::nullopt;
        if (localRuntime) {
            if (!localRuntime->models.isEmpty())
                return std::nullopt;
            // The engine answered but has no model loaded, so its own summary stands in for the
            // missing cells.
            return localRuntime->summary();
        }
        // Only an error is told apart here; any other status of an engine without a reading shows
        // as still connecting.
        if (status.is(ProviderStatus::Case::error))
            return status.message();
        return L10n::t("Connecting to %1…", L10n::locale(), {displayName});
    }
    // Existing windows outrank the status, so a provider that now reports an error or needs a
    // sign-in gets no message here while it still carries figures.
    if (hasReading())
        return std::nullopt;
    const Locale locale = L10n::locale();
    switch (status.kind()) {
    case ProviderStatus::Case::ok:
    // Reached only without windows, so stale here means a placeholder that was never filled, and
    // it reads the same as ok.
    case ProviderStatus::Case::stale:
        return L10n::t("Waiting for the first reading…", locale);
    case ProviderStatus::Case::unsupported:
        return status.message();
    case ProviderStatus::Case::error:
        return L10n::t("Couldn't read usage — %1", locale, {status.message()});
    case ProviderStatus::Case::needsAuth:
        return signInPrompt(id, displayName, locale);
    case ProviderStatus::Case::signedOutByOwner:
        return L10n::t("Claude Code emptied this profile's saved login — it does that to every profile at once after it "
                       "updates itself. Sign in again to %1 to read your usage.",
                       locale, {displayName});
    case ProviderStatus::Case::accessDenied:
        return L10n::t("Linux refused Quibcrest access to %1's saved login. Use Allow access… in Settings to ask again.",
                       locale, {displayName});
    }
    // Every status case returns above; this line gives the function a result for a value outside
    // the enum.
    return std::nullopt;
}

QString UsageBlock::summary(const QDateTime &now, const Calendar &calendar, const Locale &locale) const
{
    // A reset time equal to now already counts as over, and then, as with no time at all, the
    // reason stands alone.
    if (!resetsAt || !(*resetsAt > now))
        return reason;
    DateFormatter formatter = ResetCopy::formatter(calendar);
    formatter.setLocale(locale);
    // A reset on the same calendar day needs only the time; from one day apart the weekday is
    // added, as the time alone would read as today.
    formatter.setLocalizedDateFormatFromTemplate(ResetCopy::daysApart(now, *resetsAt, calendar) <= 0 ? QStringLiteral("j:mm")
                                                                                                    : QStringLiteral("E j:mm"));
    return L10n::t("%1 until %2", locale, {reason, formatter.string(*resetsAt)});
}
