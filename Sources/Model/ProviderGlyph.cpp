/*
 * Gives each provider mark its asset name, size factor, drawn outline and JSON form. All of them
 * start from the ProviderGlyph value but treat ollamaLocal differently: assetName and outline fold
 * it into ollama, scale gives it a factor of its own, and the JSON functions use its own raw text.
 * The raw text serves both as part of the asset name and as the JSON form, so changing it in the
 * enum's table affects both. A new glyph needs a case in scale and in outline.
 */
#include "Model/ProviderGlyph.h"

#include <nlohmann/json.hpp>

#include <string>

QString assetName(ProviderGlyph glyph)
{
    // The local engine wears the same artwork as the cloud one.
    if (glyph == ProviderGlyph::ollamaLocal)
        glyph = ProviderGlyph::ollama;
    return QStringLiteral("glyph-") + toRaw(glyph);
}

// The factors lie between 0.94 and 1.0. There is no default label, which lets a compiler warn
// about an enumerator left out.
double scale(ProviderGlyph glyph)
{
    switch (glyph) {
    case ProviderGlyph::claude:
    case ProviderGlyph::cursor:
    case ProviderGlyph::qianwenAI:
        return 0.97;
    case ProviderGlyph::openai:
        return 0.94;
    case ProviderGlyph::glm:
    case ProviderGlyph::opencode:
    case ProviderGlyph::kimi:
    case ProviderGlyph::kiro:
    case ProviderGlyph::minimax:
    case ProviderGlyph::ollama:
        return 0.95;
    case ProviderGlyph::commandcode:
    case ProviderGlyph::copilot:
    case ProviderGlyph::lmstudio:
        return 0.96;
    // Shares the artwork of ollama but not its factor of 0.95, as nothing maps one to the other
    // here.
    case ProviderGlyph::ollamaLocal:
        return 0.98;
    case ProviderGlyph::devin:
    case ProviderGlyph::third:
    case ProviderGlyph::antigravity:
    case ProviderGlyph::geminiSpark:
    case ProviderGlyph::qwen:
    case ProviderGlyph::gemma:
    case ProviderGlyph::meta:
    case ProviderGlyph::deepseek:
    case ProviderGlyph::mistral:
    case ProviderGlyph::grok:
        return 1.0;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return 1.0;
}

// Plain geometric marks of our own; they only need to tell the providers apart at ring size.
const GlyphOutline &outline(ProviderGlyph glyph)
{
    // The statics are built together on the first call, for whichever glyph, and the returned
    // references stay valid until the program exits. Each outline is a list of contours, and each
    // contour a list of points from 0 to 1 with y growing downward: the tip of the upward chevron
    // has y 0.08, its feet 0.9. This empty one stands for a glyph without a drawing.
    static const GlyphOutline none;

    // An eight-pointed star.
    static const GlyphOutline claude{
        {{0.5, 0.02}, {0.577, 0.315}, {0.839, 0.161}, {0.685, 0.423}, {0.98, 0.5}, {0.685, 0.577},
         {0.839, 0.839}, {0.577, 0.685}, {0.5, 0.98}, {0.423, 0.685}, {0.161, 0.839}, {0.315, 0.577},
         {0.02, 0.5}, {0.315, 0.423}, {0.161, 0.161}, {0.423, 0.315}},
    };
    // A hexagonal ring.
    static const GlyphOutline openai{
        {{0.5, 0.02}, {0.916, 0.26}, {0.916, 0.74}, {0.5, 0.98}, {0.084, 0.74}, {0.084, 0.26}},
        {{0.5, 0.24}, {0.725, 0.37}, {0.725, 0.63}, {0.5, 0.76}, {0.275, 0.63}, {0.275, 0.37}},
    };
    // Three diamonds in a triangle.
    static const GlyphOutline third{
        {{0.5, 0.07}, {0.7, 0.27}, {0.5, 0.47}, {0.3, 0.27}},
        {{0.27, 0.5}, {0.47, 0.7}, {0.27, 0.9}, {0.07, 0.7}},
        {{0.73, 0.5}, {0.93, 0.7}, {0.73, 0.9}, {0.53, 0.7}},
    };
    // A pointer arrow.
    static const GlyphOutline cursor{
        {{0.2, 0.08}, {0.82, 0.58}, {0.55, 0.6}, {0.7, 0.9}, {0.58, 0.95}, {0.43, 0.65}, {0.2, 0.85}},
    };
    // An upward chevron.
    static const GlyphOutline antigravity{
        {{0.5, 0.08}, {0.94, 0.9}, {0.72, 0.9}, {0.5, 0.48}, {0.28, 0.9}, {0.06, 0.9}},
    };
    // A four-pointed sparkle.
    static const GlyphOutline geminiSpark{
        {{0.5, 0.02}, {0.6, 0.4}, {0.98, 0.5}, {0.6, 0.6}, {0.5, 0.98}, {0.4, 0.6}, {0.02, 0.5}, {0.4, 0.4}},
    };
    // A Z.
    static const GlyphOutline glm{
        {{0.02, 0.0}, {0.98, 0.0}, {0.98, 0.185}, {0.318, 0.8}, {0.98, 0.8}, {0.98, 1.0}, {0.02, 1.0},
         {0.02, 0.815}, {0.682, 0.2}, {0.02, 0.2}},
    };
    // Two slanted bars.
    static const GlyphOutline grok{
        {{0.07, 0.92}, {0.45, 0.08}, {0.63, 0.08}, {0.25, 0.92}},
        {{0.37, 0.92}, {0.75, 0.08}, {0.93, 0.08}, {0.55, 0.92}},
    };
    // A prompt chevron over an underscore.
    static const GlyphOutline opencode{
        {{0.15, 0.1}, {0.62, 0.44}, {0.15, 0.78}, {0.15, 0.6}, {0.44, 0.44}, {0.15, 0.28}},
        {{0.15, 0.84}, {0.75, 0.84}, {0.75, 0.96}, {0.15, 0.96}},
    };
    // Four corner squares and a cross whose shared square stays open.
    static const GlyphOutline commandcode{
        {{0.12, 0.12}, {0.32, 0.12}, {0.32, 0.32}, {0.12, 0.32}},
        {{0.68, 0.12}, {0.88, 0.12}, {0.88, 0.32}, {0.68, 0.32}},
        {{0.12, 0.68}, {0.32, 0.68}, {0.32, 0.88}, {0.12, 0.88}},
        {{0.68, 0.68}, {0.88, 0.68}, {0.88, 0.88}, {0.68, 0.88}},
        {{0.22, 0.42}, {0.78, 0.42}, {0.78, 0.58}, {0.22, 0.58}},
        {{0.42, 0.22}, {0.58, 0.22}, {0.58, 0.78}, {0.42, 0.78}},
    };
    // Two octagonal rings side by side.
    static const GlyphOutline copilot{
        {{0.474, 0.58}, {0.36, 0.694}, {0.2, 0.694}, {0.086, 0.58}, {0.086, 0.42}, {0.2, 0.306}, {0.36, 0.306},
         {0.474, 0.42}},
        {{0.382, 0.542}, {0.322, 0.602}, {0.238, 0.602}, {0.178, 0.542}, {0.178, 0.458}, {0.238, 0.398},
         {0.322, 0.398}, {0.382, 0.458}},
        {{0.914, 0.58}, {0.8, 0.694}, {0.64, 0.694}, {0.526, 0.58}, {0.526, 0.42}, {0.64, 0.306}, {0.8, 0.306},
         {0.914, 0.42}},
        {{0.822, 0.542}, {0.762, 0.602}, {0.678, 0.602}, {0.618, 0.542}, {0.618, 0.458}, {0.678, 0.398},
         {0.762, 0.398}, {0.822, 0.458}},
    };
    // A K.
    static const GlyphOutline kimi{
        {{0.15, 0.1}, {0.35, 0.1}, {0.35, 0.42}, {0.65, 0.1}, {0.9, 0.1}, {0.55, 0.5}, {0.9, 0.9}, {0.65, 0.9},
         {0.35, 0.58}, {0.35, 0.9}, {0.15, 0.9}},
    };
    // A little ghost with two eyes.
    static const GlyphOutline kiro{
        {{0.5, 0.05}, {0.72, 0.1}, {0.86, 0.25}, {0.9, 0.45}, {0.9, 0.92}, {0.76, 0.8}, {0.63, 0.92}, {0.5, 0.8},
         {0.37, 0.92}, {0.24, 0.8}, {0.1, 0.92}, {0.1, 0.45}, {0.14, 0.25}, {0.28, 0.1}},
        {{0.32, 0.35}, {0.44, 0.35}, {0.44, 0.52}, {0.32, 0.52}},
        {{0.56, 0.35}, {0.68, 0.35}, {0.68, 0.52}, {0.56, 0.52}},
    };
    // An M.
    static const GlyphOutline minimax{
        {{0.08, 0.9}, {0.08, 0.1}, {0.28, 0.1}, {0.5, 0.45}, {0.72, 0.1}, {0.92, 0.1}, {0.92, 0.9}, {0.74, 0.9},
         {0.74, 0.42}, {0.5, 0.78}, {0.26, 0.42}, {0.26, 0.9}},
    };
    // A long-eared head with eyes and a muzzle.
    static const GlyphOutline ollama{
        {{0.2, 0.95}, {0.2, 0.4}, {0.25, 0.3}, {0.25, 0.05}, {0.38, 0.05}, {0.38, 0.28}, {0.62, 0.28},
         {0.62, 0.05}, {0.75, 0.05}, {0.75, 0.3}, {0.8, 0.4}, {0.8, 0.95}},
        {{0.33, 0.45}, {0.43, 0.45}, {0.43, 0.55}, {0.33, 0.55}},
        {{0.57, 0.45}, {0.67, 0.45}, {0.67, 0.55}, {0.57, 0.55}},
        {{0.44, 0.65}, {0.56, 0.65}, {0.6, 0.72}, {0.56, 0.8}, {0.44, 0.8}, {0.4, 0.72}},
    };

    // Inner contours run in the same direction as the outer ones, so the rings, the eyes and the
    // open centre appear only under the even-odd fill rule. In commandcode the point (0.5, 0.5)
    // lies in both bars and stays open, while (0.3, 0.5) lies in one and is filled.
    switch (glyph) {
    case ProviderGlyph::claude: return claude;
    case ProviderGlyph::openai: return openai;
    case ProviderGlyph::third: return third;
    case ProviderGlyph::cursor: return cursor;
    case ProviderGlyph::antigravity: return antigravity;
    case ProviderGlyph::geminiSpark: return geminiSpark;
    case ProviderGlyph::glm: return glm;
    case ProviderGlyph::grok: return grok;
    case ProviderGlyph::opencode: return opencode;
    case ProviderGlyph::commandcode: return commandcode;
    case ProviderGlyph::copilot: return copilot;
    case ProviderGlyph::kimi: return kimi;
    case ProviderGlyph::kiro: return kiro;
    case ProviderGlyph::minimax: return minimax;
    case ProviderGlyph::ollama:
    case ProviderGlyph::ollamaLocal: return ollama;
    // These have no outline, so the caller gets one without contours and has to allow for that;
    // lmstudio and qianwenAI still have factors below 1 in scale.
    case ProviderGlyph::devin:
    case ProviderGlyph::qwen:
    case ProviderGlyph::gemma:
    case ProviderGlyph::meta:
    case ProviderGlyph::deepseek:
    case ProviderGlyph::mistral:
    case ProviderGlyph::lmstudio:
    case ProviderGlyph::qianwenAI: return none;
    }
    return none;
}

// The JSON library finds this function and from_json by argument-dependent lookup, so both must
// stay in the namespace of ProviderGlyph. By default it would write the enum's number instead, and
// reordering the enumerators would then change what stored data means.
void to_json(nlohmann::json &json, const ProviderGlyph &glyph)
{
    json = toRaw(glyph).toStdString();
}

void from_json(const nlohmann::json &json, ProviderGlyph &glyph)
{
    // Throws the library's type error when the value is not a string.
    const auto raw = json.get<std::string>();
    const auto decoded = fromRaw<ProviderGlyph>(QString::fromStdString(raw));
    // An unknown name is reported with an exception of the library, so one handler for
    // nlohmann::json::exception catches this and the type error. glyph is assigned only after both
    // checks and keeps its old value on failure.
    if (!decoded)
        throw nlohmann::json::other_error::create(599, "unknown provider glyph \"" + raw + "\"", &json);
    glyph = *decoded;
}
