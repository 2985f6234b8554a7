#pragma once

#include "Model/ProviderGlyph.h"
#include "Platform/RawEnum.h"

#include <QString>
#include <optional>

// The model family a local model's name belongs to. Used like an enumeration
// (LocalModelBrand::qwen, ==, switch); a class only so that detection can sit beside the cases.
// Pure value; callable from any thread.
class LocalModelBrand
{
public:
    enum class Value { qwen, gemma, llama, deepseek, mistral };

    static constexpr Value qwen = Value::qwen;
    static constexpr Value gemma = Value::gemma;
    static constexpr Value llama = Value::llama;
    static constexpr Value deepseek = Value::deepseek;
    static constexpr Value mistral = Value::mistral;

    constexpr LocalModelBrand(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // The family of a model name or key ("Qwen2.5-Coder:7B", "meta-llama/Llama-3.2-3B"):
    // the last path piece up to its first ":", lower-cased, starting with a family prefix
    // followed by nothing, a digit, "-" or "_". Absent when no family matches.
    static std::optional<LocalModelBrand> detect(const QString &modelName);

    // The mark a per-model cell shows.
    ProviderGlyph glyph() const;

private:
    Value m_value;
};

template <>
struct EnumTable<LocalModelBrand>
{
    static constexpr EnumCase<LocalModelBrand> cases[] = {
        {LocalModelBrand::qwen, "qwen"},
        {LocalModelBrand::gemma, "gemma"},
        {LocalModelBrand::llama, "llama"},
        {LocalModelBrand::deepseek, "deepseek"},
        {LocalModelBrand::mistral, "mistral"},
    };
};
