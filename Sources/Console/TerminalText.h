#pragma once

#include <QString>

// Text of terminal output.
namespace TerminalText {

// The text without terminal escape sequences: CSI sequences through their final byte, OSC
// strings through BEL or ESC \ (to the end when unterminated), ESC O and one more character,
// and any other ESC pair; a lone ESC at the end. Everything else, other controls included,
// stays. Works on Unicode scalars.
QString stripEscapes(const QString &text);

}
