/*
 * Translates a Qt key press into terminal input of two kinds: finished bytes, or a libvterm key
 * with modifiers for keys whose encoding depends on the terminal's modes. terminalKeyInput() tries
 * keypad keys first, then editing keys, fixed special keys, Ctrl codes and finally the typed text;
 * the first match wins, so the order of these steps matters. The helpers keep no state.
 */
#include "Platform/Terminal/TerminalKeys.h"

namespace TerminalKeysDetail {
namespace {

// Keypad keys as libvterm names them, for keys Qt marks as the keypad's.
VTermKey keypadKey(int key)
{
    // Relies on both ranges being consecutive: Key_7 is 7 past Key_0, so it becomes VTERM_KEY_KP_0
    // + 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return VTermKey(VTERM_KEY_KP_0 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk: return VTERM_KEY_KP_MULT;
    case Qt::Key_Plus: return VTERM_KEY_KP_PLUS;
    case Qt::Key_Comma: return VTERM_KEY_KP_COMMA;
    case Qt::Key_Minus: return VTERM_KEY_KP_MINUS;
    case Qt::Key_Period: return VTERM_KEY_KP_PERIOD;
    case Qt::Key_Slash: return VTERM_KEY_KP_DIVIDE;
    case Qt::Key_Equal: return VTERM_KEY_KP_EQUAL;
    default: return VTERM_KEY_NONE;
    }
}

// Keys whose sequences depend on the program's modes (application cursor keys, say), which
// libvterm tracks and encodes as xterm does.
VTermKey editingKey(int key)
{
    switch (key) {
    case Qt::Key_Up: return VTERM_KEY_UP;
    case Qt::Key_Down: return VTERM_KEY_DOWN;
    case Qt::Key_Left: return VTERM_KEY_LEFT;
    case Qt::Key_Right: return VTERM_KEY_RIGHT;
    case Qt::Key_Insert: return VTERM_KEY_INS;
    case Qt::Key_Delete: return VTERM_KEY_DEL;
    case Qt::Key_Home: return VTERM_KEY_HOME;
    case Qt::Key_End: return VTERM_KEY_END;
    case Qt::Key_PageUp: return VTERM_KEY_PAGEUP;
    case Qt::Key_PageDown: return VTERM_KEY_PAGEDOWN;
    default:
        // libvterm numbers function keys from 1, hence the + 1: Key_F5 is 4 past Key_F1 and gives
        // VTERM_KEY_FUNCTION(5).
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
            return VTermKey(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
        return VTERM_KEY_NONE;
    }
}

// Ctrl with a key, as the Linux console and xterm send it; -1 when Ctrl changes nothing.
int controlCode(int key)
{
    // Letters map to 1 to 26, so Ctrl+C gives 3. Shift makes no difference, since Qt's key code is
    // the same for both cases.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_At:
    case Qt::Key_2:
        // Zero is a real code, the NUL byte, which is why "no code" has to be -1 and callers test
        // for >= 0.
        return 0x00;
    case Qt::Key_BracketLeft:
    case Qt::Key_3:
        return 0x1b;
    case Qt::Key_Backslash:
    case Qt::Key_4:
        return 0x1c;
    case Qt::Key_BracketRight:
    case Qt::Key_5:
        return 0x1d;
    case Qt::Key_AsciiCircum:
    case Qt::Key_6:
        return 0x1e;
    case Qt::Key_Underscore:
    case Qt::Key_Slash:
    case Qt::Key_Minus:
    case Qt::Key_7:
        return 0x1f;
    case Qt::Key_Question:
    case Qt::Key_8:
        return 0x7f;
    default:
        return -1;
    }
}

TerminalKeyInput bytesInput(QByteArray bytes)
{
    TerminalKeyInput input;
    input.kind = TerminalKeyInput::Kind::bytes;
    input.bytes = std::move(bytes);
    return input;
}

TerminalKeyInput modalInput(VTermKey key, VTermModifier modifiers)
{
    TerminalKeyInput input;
    input.kind = TerminalKeyInput::Kind::modalKey;
    input.key = key;
    input.modifiers = modifiers;
    return input;
}

}
}

// Only Shift, Alt and Ctrl are carried over; other Qt modifiers, such as the keypad flag, are
// dropped.
VTermModifier terminalVTermModifiers(Qt::KeyboardModifiers modifiers)
{
    int mod = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        mod |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        mod |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        mod |= VTERM_MOD_CTRL;
    return VTermModifier(mod);
}

TerminalKeyInput terminalKeyInput(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool altIsMeta)
{
    const bool alt = modifiers & Qt::AltModifier;
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // Meta is sent as an ESC byte before the key's own bytes: Alt+x becomes 0x1b 'x'. It applies
    // to byte input only; modal keys carry Alt in their modifiers instead.
    const QByteArray meta = alt && altIsMeta ? QByteArray("\x1b") : QByteArray();
    VTermModifier mod = terminalVTermModifiers(modifiers);
    // When Alt is not Meta, libvterm must not see it either, or it would encode Alt into the key:
    // Alt+Left then goes out as plain Left.
    if (!altIsMeta)
        mod = VTermModifier(mod & ~VTERM_MOD_ALT);

    // Must come before the text step, which would send a keypad digit as an ordinary one and
    // bypass the keypad mode. Keypad keys without an entry, such as arrows or Enter, fall through
    // to the steps below.
    if (modifiers & Qt::KeypadModifier) {
        if (const VTermKey keypad = TerminalKeysDetail::keypadKey(key); keypad != VTERM_KEY_NONE)
            return TerminalKeysDetail::modalInput(keypad, mod);
    }
    if (const VTermKey editing = TerminalKeysDetail::editingKey(key); editing != VTERM_KEY_NONE)
        return TerminalKeysDetail::modalInput(editing, mod);
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        // A modifier or lock key pressed alone yields a default input, before any text or Meta
        // prefix is considered.
        return {};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TerminalKeysDetail::bytesInput(meta + "\r");
    case Qt::Key_Backtab:
        return TerminalKeysDetail::bytesInput(QByteArray("\x1b[Z"));
    case Qt::Key_Tab:
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift; both give the same
        // sequence.
        return TerminalKeysDetail::bytesInput(shift ? QByteArray("\x1b[Z") : meta + "\t");
    // Plain Backspace sends DEL (0x7f) and Ctrl+Backspace sends BS (0x08).
    case Qt::Key_Backspace:
        return TerminalKeysDetail::bytesInput(meta + (control ? "\x08" : "\x7f"));
    case Qt::Key_Escape:
        return TerminalKeysDetail::bytesInput(meta + "\x1b");
    default:
        break;
    }
    // Keys without a control code, such as Ctrl+1, go on to the text step. The one-byte array is
    // built by length, so that code 0 still sends a byte.
    if (control) {
        if (const int code = TerminalKeysDetail::controlCode(key); code >= 0)
            return TerminalKeysDetail::bytesInput(meta + QByteArray(1, char(code)));
    }
    // Checked before the prefix is added, so that Alt with a key that has no text does not send a
    // lone ESC.
    if (text.isEmpty())
        return {};
    return TerminalKeysDetail::bytesInput(meta + text.toUtf8());
}
