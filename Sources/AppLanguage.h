#pragma once

#include "Platform/Locale.h"
#include "Platform/RawEnum.h"

#include <optional>

// The application language. "system" follows the desktop's language.
enum class AppLanguage {
    system,
    english,
    french,
    german,
    japanese,
    korean,
    brazilianPortuguese,
    russian,
    simplifiedChinese,
    traditionalChinese,
    ukrainian,
    uzbek,
};

// Each language names itself in its own language; those names are never translated.
template <>
struct EnumTable<AppLanguage>
{
    static constexpr EnumCase<AppLanguage> cases[] = {
        {AppLanguage::system, "system", L10N_NOOP("Follow System")},
        {AppLanguage::english, "en", "English"},
        {AppLanguage::french, "fr", "Français"},
        {AppLanguage::german, "de", "Deutsch"},
        {AppLanguage::japanese, "ja", "日本語"},
        {AppLanguage::korean, "ko", "한국어"},
        {AppLanguage::brazilianPortuguese, "pt-BR", "Português (Brasil)"},
        {AppLanguage::russian, "ru", "Русский"},
        {AppLanguage::simplifiedChinese, "zh-Hans", "简体中文"},
        {AppLanguage::traditionalChinese, "zh-Hant", "繁體中文"},
        {AppLanguage::ukrainian, "uk", "Українська"},
        {AppLanguage::uzbek, "uz", "O\u02BBzbekcha"},
    };
};

// The language's locale; absent for system, which means the desktop's locale.
inline std::optional<Locale> localeOf(AppLanguage language)
{
    if (language == AppLanguage::system)
        return std::nullopt;
    return Locale(toRaw(language));
}

QString title(AppLanguage language);
QString explanation(AppLanguage language);
