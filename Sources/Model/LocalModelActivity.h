#pragma once

#include "L10n.h"
#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QString>

// What a loaded local model is doing right now, and how many requests wait for it.
struct LocalModelActivity
{
    enum class Phase { processingPrompt, generating };

    Phase phase = Phase::processingPrompt;
    qint64 queued = 0; // requests the engine reports as queued for the model
    QDateTime since; // when the model entered this phase

    bool operator==(const LocalModelActivity &) const = default;

    // "Generating", "Reading prompt".
    QString label(const Locale &locale = L10n::locale()) const;
    // "Generating · 2 queued", "Prompt".
    QString note(const Locale &locale = L10n::locale()) const;
};

template <>
struct EnumTable<LocalModelActivity::Phase>
{
    static constexpr EnumCase<LocalModelActivity::Phase> cases[] = {
        {LocalModelActivity::Phase::processingPrompt, "processingPrompt"},
        {LocalModelActivity::Phase::generating, "generating"},
    };
};
