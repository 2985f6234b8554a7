#pragma once

#include "Platform/Locale.h"
#include "AppLanguage.h"

#include <QString>
#include <concepts>
#include <initializer_list>
#include <optional>

class UserDefaults;

// Every user-visible text goes through L10n::t with the application locale. The English
// source is the key, with %1, %2… where values go; the translation receives the same values.
// Callable from any thread.
namespace L10n {

// A value inserted into a text. Integers are written plainly, without grouping.
struct Arg
{
    QString text;
    Arg(const QString &value) : text(value) {}
    Arg(const char *value) : text(QString::fromUtf8(value)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    Arg(I value) : text(QString::number(value)) {}
};

inline constexpr const char *languageChanged = "languageChanged";

// The application locale, computed afresh on every read.
Locale locale();

// The text in the language of locale, with its values inserted. A missing translation
// gives the English source text.
QString t(const char *source, const Locale &locale, std::initializer_list<Arg> args = {});
// The same for a source text that means something else in another place ("Working" of an
// agent and of a git working tree): the meaning tells the two apart, as the tables' comment.
QString t(const char *source, const char *meaning, const Locale &locale, std::initializer_list<Arg> args = {});

// Stores the language choice and posts "languageChanged" synchronously. Main thread.
void apply(AppLanguage language);

// The store read and written here; the standard store unless replaced (nullptr restores it).
UserDefaults &defaults();
void setDefaults(UserDefaults *store);

// When present, the application locale. Nothing in the application sets it.
void setTestLocale(std::optional<Locale> locale);

// The language folders that ship with the program ("de", "pt-BR", …).
QStringList availableLocalisations();

// The folder chosen for a locale, if any: the exact identifier first, then the same
// language (Chinese by script or region).
std::optional<QString> bestLocalisation(const Locale &locale, const QStringList &available);

// Replaces %1…%9 in text with the values, in one pass (a value's own "%2" stays as it is).
QString substitute(const QString &text, std::initializer_list<Arg> args);
}
