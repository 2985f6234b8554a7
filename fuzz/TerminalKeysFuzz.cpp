/*
 * Turns the input into a run of key presses and checks each one twice: first what terminalKeyInput
 * says the press should send, then what a TerminalScreen sends for the same press. The first byte
 * sets the screen's modes and whether Alt acts as Meta, and both hold for the whole run. The
 * screen's output gathers in one buffer, which has to be emptied before each press so that the
 * comparison concerns that press alone.
 */
#include "Platform/Terminal/TerminalKeys.h"
#include "Platform/Terminal/TerminalScreen.h"

#include <cstddef>
#include <cstdint>

// Any key press a keyboard can make, in the program's cursor-key and keypad modes: a press
// sends a few bytes, ESC first when Alt means Meta, a NUL only for the keys that mean one
// (Ctrl+Space, Ctrl+@, Ctrl+2) or for text that holds one; the screen sends what the encoding
// says, and for a key left to the modes an escape sequence or the keypad's character.
namespace {

const int namedKeys[] = {
    Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Up,
    Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Shift, Qt::Key_Control,
    Qt::Key_Meta, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_F1,
    Qt::Key_F5, Qt::Key_F12, Qt::Key_F13, Qt::Key_Space, Qt::Key_At, Qt::Key_2, Qt::Key_5,
    Qt::Key_8, Qt::Key_A, Qt::Key_Z, Qt::Key_BracketLeft, Qt::Key_Slash, Qt::Key_Question,
    Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Equal, Qt::Key_unknown};

// A trap, unlike an assert, still stops the run in builds that define NDEBUG.
[[noreturn]] void fail()
{
    __builtin_trap();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    TerminalScreen screen(4, 10);
    QByteArray sent;
    screen.onOutput = [&](const char *bytes, std::size_t length) { sent.append(bytes, qsizetype(length)); };
    const std::uint8_t modes = data[0];
    if (modes & 1)
        screen.write("\x1b[?1h"); // application cursor keys
    if (modes & 2)
        screen.write("\x1b="); // application keypad
    const bool altIsMeta = modes & 4;
    sent.clear();

    // Each press: two bytes of key, one of modifiers, one of text length, then the text.
    std::size_t at = 1;
    // A press needs its four fixed bytes, so a shorter tail is left unread; with the modes byte in
    // front, the first press takes at least five bytes of input.
    while (at + 4 <= size) {
        const unsigned keyBits = unsigned(data[at]) << 8 | data[at + 1];
        // Qt's codes for keys such as Escape lie far above 0xffff, so two bytes cannot spell them:
        // a set top bit picks from the table instead. 0x8001 gives index 1, Qt::Key_Tab, while
        // 0x0041 is used as it stands, Qt::Key_A.
        const int key = keyBits & 0x8000 ? namedKeys[(keyBits & 0x7fff) % std::size(namedKeys)] : int(keyBits);
        const std::uint8_t modifierBits = data[at + 2];
        Qt::KeyboardModifiers modifiers;
        if (modifierBits & 1)
            modifiers |= Qt::ShiftModifier;
        if (modifierBits & 2)
            modifiers |= Qt::ControlModifier;
        if (modifierBits & 4)
            modifiers |= Qt::AltModifier;
        if (modifierBits & 8)
            modifiers |= Qt::MetaModifier;
        if (modifierBits & 16)
            modifiers |= Qt::KeypadModifier;
        if (modifierBits & 32)
            modifiers |= Qt::GroupSwitchModifier;
        const std::size_t length = data[at + 3] % 4;
        at += 4;
        QString text;
        // Up to three UTF-16 units, high byte first, so lone surrogates and NUL can occur. The
        // text ends early when the input does.
        for (std::size_t i = 0; i < length && at + 2 <= size; ++i, at += 2)
            text.append(QChar(char16_t(data[at] << 8 | data[at + 1])));

        const TerminalKeyInput input = terminalKeyInput(key, modifiers, text, altIsMeta);
        const bool control = modifiers & Qt::ControlModifier;
        const bool alt = modifiers & Qt::AltModifier;
        switch (input.kind) {
        case TerminalKeyInput::Kind::nothing:
            if (!input.bytes.isEmpty())
                fail();
            break;
        case TerminalKeyInput::Kind::bytes: {
            const QByteArray &bytes = input.bytes;
            // One byte for an ESC prefix plus the longer of three bytes and the text in UTF-8: 4
            // with no text, 10 for three units of three bytes each.
            if (bytes.isEmpty() || bytes.size() > 1 + std::max<qsizetype>(3, text.toUtf8().size()))
                fail();
            const bool nulAsked = (control && (key == Qt::Key_Space || key == Qt::Key_At || key == Qt::Key_2))
                                  || text.contains(QChar(u'\0'));
            if (bytes.contains('\0') && !nulAsked)
                fail();
            // Back tab comes either as its own key or as Tab with Shift; both are exempt from the
            // rule that ESC comes first.
            const bool backTab = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
            if (alt && altIsMeta && !backTab && bytes.at(0) != '\x1b')
                fail();
            break;
        }
        case TerminalKeyInput::Kind::modalKey:
            // A modal key carries a VTerm key code and no bytes, because the screen's modes decide
            // what is sent.
            if (input.key == VTERM_KEY_NONE || !input.bytes.isEmpty())
                fail();
            if (!altIsMeta && (input.modifiers & VTERM_MOD_ALT))
                fail();
            break;
        }

        sent.clear();
        const bool handled = screen.pressKey(key, modifiers, text, altIsMeta);
        if (handled != (input.kind != TerminalKeyInput::Kind::nothing))
            fail();
        if (input.kind == TerminalKeyInput::Kind::bytes && sent != input.bytes)
            fail();
        if (input.kind == TerminalKeyInput::Kind::nothing && !sent.isEmpty())
            fail();
        if (input.kind == TerminalKeyInput::Kind::modalKey) {
            // A lone ESC is not a sequence, and a single byte has to be printable ASCII.
            const bool sequence = sent.size() >= 2 && sent.at(0) == '\x1b' && sent.size() <= 16;
            const bool keypadCharacter = sent.size() == 1 && sent.at(0) >= 0x20 && sent.at(0) < 0x7f;
            if ((!sequence && !keypadCharacter) || sent.contains('\0'))
                fail();
        }
    }
    return 0;
}
