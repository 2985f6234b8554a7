#pragma once

#include <QString>

// A path written into a terminal's shell as one word that the shell reads back unchanged,
// whatever the path holds: quotes, spaces, $(…), backticks, line breaks, control characters.
namespace ShellQuoting {

enum class Dialect
{
    // sh, bash, zsh and other POSIX shells: single quotes, each quote inside written '\''.
    posix,
    // fish also reads \\ and \' inside single quotes, so both are escaped there; the POSIX form
    // would turn \\ into \ and let a path ending in \ swallow its closing quote.
    fish,
    // Nushell: double quotes, which interpolate nothing, with every quote, backslash and
    // control character escaped. No control character is written raw, so a paste that drops
    // them cannot change where the string ends (it could inside a raw string r#'…'#).
    nushell,
};

// The dialect of a shell by its file name ("fish", "nu"); POSIX for any other.
Dialect dialectOf(const QString &shellPath);

QString quoted(const QString &text, Dialect dialect);

} // namespace ShellQuoting
