/*
 * Words a local model's current phase, alone or with its queue length.
 */
#include "Model/LocalModelActivity.h"

QString LocalModelActivity::label(const Locale &locale) const
{
    switch (phase) {
    case Phase::generating:
        return L10n::t("Generating", locale);
    case Phase::processingPrompt:
        return L10n::t("Reading prompt", locale);
    }
    return {};
}

QString LocalModelActivity::note(const Locale &locale) const
{
    // The note shortens "Reading prompt" to "Prompt"; a queue below 1 adds nothing.
    const QString phaseText = phase == Phase::generating ? label(locale) : L10n::t("Prompt", locale);
    if (queued >= 1)
        return L10n::t("%1 · %2 queued", locale, {phaseText, queued});
    return phaseText;
}
