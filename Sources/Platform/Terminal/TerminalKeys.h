#pragma once

#include <QByteArray>
#include <QString>
#include <Qt>

#include <vterm_keycodes.h>

#include <cstdint>

// What a key press sends to the program: bytes as they are, or a key whose sequence depends
// on the program's modes (application cursor keys and keypad, which libvterm tracks and
// encodes as xterm does), or nothing (a bare modifier, say).
struct TerminalKeyInput
{
    enum class Kind : std::uint8_t { nothing, bytes, modalKey };
    Kind kind = Kind::nothing;
    QByteArray bytes;
    VTermKey key = VTERM_KEY_NONE;
    VTermModifier modifiers = VTERM_MOD_NONE;
};

// A key press as a Linux terminal encodes it, from Qt's key, modifiers and text. With
// `altIsMeta`, Alt sends ESC before what the key sends; without, Alt is dropped.
TerminalKeyInput terminalKeyInput(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool altIsMeta);

// Shift, Alt and Ctrl as libvterm names them; other modifiers are not sent.
VTermModifier terminalVTermModifiers(Qt::KeyboardModifiers modifiers);
