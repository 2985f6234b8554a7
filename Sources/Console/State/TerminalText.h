#pragma once

#include <QList>
#include <QString>

// Text of terminal output.
namespace TerminalText {

// The text without terminal escape sequences: CSI sequences through their final byte, OSC
// strings through BEL or ESC \ (to the end when unterminated), ESC O and one more character,
// and any other ESC pair; a lone ESC at the end. Everything else, other controls included,
// stays. Works on Unicode scalars.
QString stripEscapes(const QString &text);

// For the escape sequence whose ESC is at `at` in the scalars, by the rules above: the index
// just past it, or the text's end when it is unterminated there.
qsizetype escapeEnd(const QList<uint> &scalars, qsizetype at);

}
