/*
 * Guesses a model's family from its name and maps the family to a glyph. Detection reduces the
 * name to its bare model part, then walks a fixed prefix table until one matches.
 */
#include "Model/LocalModelBrand.h"

#include <QStringList>

namespace {
struct Family
{
    LocalModelBrand brand;
    QStringList prefixes;
};

// Tried in this order: the first family with a matching prefix wins.
const QList<Family> &families()
{
    // Built once, on first use, and then shared; the language makes that initialisation
    // thread-safe. Prefixes must be lower case, because names are lowered before the comparison.
    static const QList<Family> table = {
        {LocalModelBrand::deepseek, {"deepseek"}},
        {LocalModelBrand::qwen, {"qwen", "qwq", "qvq"}},
        {LocalModelBrand::gemma,
         {"gemma", "codegemma", "paligemma", "recurrentgemma", "shieldgemma", "embeddinggemma", "functiongemma",
          "medgemma"}},
        {LocalModelBrand::llama, {"llama", "meta-llama", "codellama"}},
        {LocalModelBrand::mistral, {"mistral", "ministral", "mixtral", "codestral", "devstral", "magistral"}},
    };
    return table;
}

// "qwen2", "qwen-coder", "qwen_x" and "qwen" are Qwen; "qwenfoo" is not.
bool matches(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix))
        return false;
    // Has to precede the at() call below, which would read past the end of a name equal to the
    // prefix.
    if (name.size() == prefix.size())
        return true;
    // Only the character right after the prefix decides: "llama3" and "llama-3" match, "llama.cpp"
    // does not.
    const QChar next = name.at(prefix.size());
    return (next >= QLatin1Char('0') && next <= QLatin1Char('9')) || next == QLatin1Char('-')
        || next == QLatin1Char('_');
}
}

std::optional<LocalModelBrand> LocalModelBrand::detect(const QString &modelName)
{
    // "meta-llama/Llama-3.2-3B:latest" becomes "llama-3.2-3b", which matches "llama" followed by
    // "-". Empty pieces are skipped, so a trailing slash does no harm, and a name of slashes alone
    // gives no brand.
    const QString lowered = modelName.trimmed().toLower();
    const QStringList path = lowered.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (path.isEmpty())
        return std::nullopt;
    const QStringList parts = path.last().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    const QString &name = parts.first();

    for (const Family &family : families())
        for (const QString &prefix : family.prefixes)
            if (matches(name, prefix))
                return family.brand;
    return std::nullopt;
}

ProviderGlyph LocalModelBrand::glyph() const
{
    switch (m_value) {
    case Value::qwen:
        return ProviderGlyph::qwen;
    case Value::gemma:
        return ProviderGlyph::gemma;
    case Value::llama:
        return ProviderGlyph::meta;
    case Value::deepseek:
        return ProviderGlyph::deepseek;
    case Value::mistral:
        return ProviderGlyph::mistral;
    }
    return ProviderGlyph::qwen;
}
