#pragma once

#include "L10n.h"
#include "Platform/Locale.h"
#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <QList>

// What a local model engine (Ollama, LM Studio) holds loaded right now. Its texts, numbers
// and relative dates follow the locale given, the application's by default, so the settings
// and the cards write a value alike. Pure values; callable from any thread.
struct LocalRuntimeReading
{
    struct Model
    {
        enum class MemoryKind {
            allocation, // memory the loaded model occupies (Ollama)
            modelSize,  // size of the model itself (LM Studio)
        };

        QString name;
        std::optional<qint64> memoryBytes; // what they measure is told by memoryKind
        std::optional<qint64> contextLength; // tokens
        std::optional<QString> quantizationLevel;
        std::optional<qint64> gpuMemoryBytes;
        std::optional<QDateTime> expiresAt; // when the engine unloads the model
        MemoryKind memoryKind = MemoryKind::allocation;
        std::optional<QString> modelKey; // the engine's own key; brand detection falls back to it

        bool operator==(const Model &) const = default;

        // "4.7 GB", "1,023 B": the GPU count when it is at least 1, else memoryBytes; "—" without either.
        QString memoryText(const Locale &locale = L10n::locale()) const;
        // "Model size", "Memory", "VRAM" or "RAM": what memoryText measures.
        QString memoryLabel(const Locale &locale = L10n::locale()) const;
        // "8,192 tokens"; absent without a context length.
        std::optional<QString> contextText(const Locale &locale = L10n::locale()) const;
        // "VRAM 4.7 GB · Context limit 8,192 tokens · Quantization Q4_K_M".
        QString detail(const Locale &locale = L10n::locale()) const;
        // "Unavailable" without an expiry, "Pending" once it is due, else "in 4 min.".
        QString unloadText(const QDateTime &now, const Locale &locale = L10n::locale()) const;
    };

    QList<Model> models; // in the order the engine gives them
    bool measuresSpeed = false; // the engine's integration measures generation speed

    bool operator==(const LocalRuntimeReading &) const = default;

    // "Server reachable · No models loaded", "1 model loaded", "3 models loaded".
    QString summary(const Locale &locale = L10n::locale()) const;
};

template <>
struct EnumTable<LocalRuntimeReading::Model::MemoryKind>
{
    static constexpr EnumCase<LocalRuntimeReading::Model::MemoryKind> cases[] = {
        {LocalRuntimeReading::Model::MemoryKind::allocation, "allocation"},
        {LocalRuntimeReading::Model::MemoryKind::modelSize, "modelSize"},
    };
};
