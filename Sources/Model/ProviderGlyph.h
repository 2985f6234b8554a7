#pragma once

#include "Platform/RawEnum.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// The marks of providers, local engines and local models. The raw names are stored in
// archived readings and custom-endpoint records, so they never change.
enum class ProviderGlyph {
    claude,
    devin,
    openai,
    third,
    cursor,
    antigravity,
    geminiSpark,
    glm,
    qwen,
    gemma,
    meta,
    deepseek,
    mistral,
    grok,
    opencode,
    commandcode,
    copilot,
    kimi,
    kiro,
    minimax,
    ollama,
    ollamaLocal,
    lmstudio,
    qianwenAI,
};

template <>
struct EnumTable<ProviderGlyph>
{
    static constexpr EnumCase<ProviderGlyph> cases[] = {
        {ProviderGlyph::claude, "claude"},
        {ProviderGlyph::devin, "devin"},
        {ProviderGlyph::openai, "openai"},
        {ProviderGlyph::third, "third"},
        {ProviderGlyph::cursor, "cursor"},
        // Stored records name this mark "gemini", so that stays its raw name.
        {ProviderGlyph::antigravity, "gemini"},
        {ProviderGlyph::geminiSpark, "gemini-spark"},
        {ProviderGlyph::glm, "glm"},
        {ProviderGlyph::qwen, "qwen"},
        {ProviderGlyph::gemma, "gemma"},
        {ProviderGlyph::meta, "meta"},
        {ProviderGlyph::deepseek, "deepseek"},
        {ProviderGlyph::mistral, "mistral"},
        {ProviderGlyph::grok, "grok"},
        {ProviderGlyph::opencode, "opencode"},
        {ProviderGlyph::commandcode, "commandcode"},
        {ProviderGlyph::copilot, "copilot"},
        {ProviderGlyph::kimi, "kimi"},
        {ProviderGlyph::kiro, "kiro"},
        {ProviderGlyph::minimax, "minimax"},
        {ProviderGlyph::ollama, "ollama"},
        {ProviderGlyph::ollamaLocal, "ollama-local"},
        {ProviderGlyph::lmstudio, "lmstudio"},
        {ProviderGlyph::qianwenAI, "qianwenai"},
    };
};

// A closed polygon in the unit box: x from the left edge, y from the top edge downwards.
using GlyphPolygon = QList<QPointF>;
// Polygons filled together under the even-odd rule, so one inside another cuts a hole.
using GlyphOutline = QList<GlyphPolygon>;

// The image resource looked up before the outline is drawn: "glyph-" and the raw name.
QString assetName(ProviderGlyph glyph);
// The size correction that makes the marks look alike in weight.
double scale(ProviderGlyph glyph);
// The built-in vector mark; empty for marks that have none.
const GlyphOutline &outline(ProviderGlyph glyph);

// JSON holds the raw name; decoding a name that is not one of the marks fails.
void to_json(nlohmann::json &json, const ProviderGlyph &glyph);
void from_json(const nlohmann::json &json, ProviderGlyph &glyph);
