/*
 * Checks how a key press is sorted: into bytes sent as they are, into a key whose encoding waits
 * for the program's modes, or into nothing. A table of cases runs through one loop, which hands
 * each row to terminalKeyInput and compares the kind, the bytes, the modal key and its modifiers.
 * A row that expects bytes thus also fails if a modal key comes with them.
 */
#include "Platform/Terminal/TerminalKeys.h"

#include <gtest/gtest.h>

namespace TerminalKeysTests {

struct KeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    // When true, Alt puts ESC in front of the bytes: Ctrl+Alt+A gives 1b 01, and 01 alone when
    // false. For a modal key, Alt+Left then carries VTERM_MOD_ALT, or no modifier when false.
    bool altIsMeta;
    TerminalKeyInput::Kind kind;
    // The defaults are expectations too, since the loop compares them whatever the kind. A NUL
    // byte needs an explicit length, as for Ctrl+Space, because a plain literal would end before
    // it.
    QByteArray bytes{};
    VTermKey modalKey = VTERM_KEY_NONE;
    int modalModifiers = VTERM_MOD_NONE;
};

// Which keys go as bytes of their own and which are left to the program's modes, with the
// modifiers those carry. (What the modal keys become is in the screen's key table.)
TEST(TerminalKeys, TellsBytesOfTheirOwnFromKeysTheProgramsModesEncode)
{
    using Kind = TerminalKeyInput::Kind;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {"letter", Qt::Key_A, none, "a", true, Kind::bytes, "a"},
        {"text without a key", Qt::Key_unknown, none, "\xe2\x82\xac", true, Kind::bytes, "\xe2\x82\xac"},
        {"a key without text", Qt::Key_F13, none, "", true, Kind::nothing},
        {"bare Alt", Qt::Key_Alt, alt, "", true, Kind::nothing},
        {"Caps Lock", Qt::Key_CapsLock, none, "", true, Kind::nothing},
        {"the Super modifier is not sent", Qt::Key_A, Qt::MetaModifier, "a", true, Kind::bytes, "a"},
        {"Ctrl+Space", Qt::Key_Space, ctrl, " ", true, Kind::bytes, QByteArray(1, '\0')},
        {"Ctrl+Alt+A as Meta", Qt::Key_A, ctrl | alt, "\x01", true, Kind::bytes, "\x1b\x01"},
        {"Ctrl+Alt+A, Alt plain", Qt::Key_A, ctrl | alt, "\x01", false, Kind::bytes, "\x01"},
        {"Alt+Enter, Alt plain", Qt::Key_Return, alt, "\r", false, Kind::bytes, "\r"},
        {"Alt+Shift+Tab is back-tab alone", Qt::Key_Tab, alt | shift, "", true, Kind::bytes, "\x1b[Z"},
        {"Up", Qt::Key_Up, none, "", true, Kind::modalKey, {}, VTERM_KEY_UP},
        {"Ctrl+Shift+Home", Qt::Key_Home, ctrl | shift, "", true, Kind::modalKey, {}, VTERM_KEY_HOME,
         VTERM_MOD_CTRL | VTERM_MOD_SHIFT},
        {"Alt+Left as Meta", Qt::Key_Left, alt, "", true, Kind::modalKey, {}, VTERM_KEY_LEFT, VTERM_MOD_ALT},
        {"Alt+Left, Alt plain", Qt::Key_Left, alt, "", false, Kind::modalKey, {}, VTERM_KEY_LEFT},
        {"F12", Qt::Key_F12, none, "", true, Kind::modalKey, {}, VTermKey(VTERM_KEY_FUNCTION(12))},
        {"keypad 5", Qt::Key_5, keypad, "5", true, Kind::modalKey, {}, VTERM_KEY_KP_5},
        {"keypad Enter is Enter", Qt::Key_Enter, keypad, "\r", true, Kind::bytes, "\r"},
        {"5 off the keypad", Qt::Key_5, none, "5", true, Kind::bytes, "5"},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TerminalKeyInput input = terminalKeyInput(c.key, c.modifiers, QString::fromUtf8(c.text), c.altIsMeta);
        EXPECT_EQ(input.kind, c.kind);
        // Hex keeps control bytes legible in a failure message: back-tab shows as 1b 5b 5a.
        EXPECT_EQ(input.bytes.toHex(' '), c.bytes.toHex(' '));
        EXPECT_EQ(input.key, c.modalKey);
        EXPECT_EQ(int(input.modifiers), c.modalModifiers);
    }
}

}
