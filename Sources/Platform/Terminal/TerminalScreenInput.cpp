#include "Platform/Terminal/TerminalScreenAccess.h"

#include "Platform/Terminal/TerminalKeys.h"
#include "Platform/Terminal/TerminalMouse.h"

#include <algorithm>
#include <string>

bool TerminalScreen::bracketedPaste() const
{
    // libvterm keeps the mode to itself; its start-of-paste sequence is sent only in that mode.
    m_probing = true;
    m_probed = 0;
    vterm_keyboard_start_paste(m_vterm);
    m_probing = false;
    return m_probed > 0;
}

void TerminalScreen::emitOutput(const char *bytes, std::size_t size)
{
    if (m_probing) {
        m_probed += size;
        return;
    }
    if (m_capture) {
        m_capture->append(bytes, size);
        return;
    }
    if (onOutput && size > 0)
        onOutput(bytes, size);
}

bool TerminalScreen::pressKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool altIsMeta)
{
    const TerminalKeyInput input = terminalKeyInput(key, modifiers, text, altIsMeta);
    switch (input.kind) {
    case TerminalKeyInput::Kind::nothing:
        return false;
    case TerminalKeyInput::Kind::bytes:
        emitOutput(input.bytes);
        return true;
    case TerminalKeyInput::Kind::modalKey:
        vterm_keyboard_key(m_vterm, input.key, input.modifiers);
        return true;
    }
    return false;
}

void TerminalScreen::sendText(const QString &text)
{
    emitOutput(text.toUtf8());
}

void TerminalScreen::paste(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(u'\n', u'\r');
    // A control character in pasted text would act as typed (ESC [201~ ends a bracketed paste
    // early, and what follows runs): as xterm does, only tab and line breaks go through.
    lines.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\r') || (u >= 0x7f && u <= 0x9f);
    });
    if (lines.isEmpty())
        return;
    pasteBytes(lines.toUtf8());
}

void TerminalScreen::pasteBytes(QByteArrayView bytes)
{
    // libvterm sends the start and the end of a paste only in bracketed paste mode.
    vterm_keyboard_start_paste(m_vterm);
    emitOutput(bytes.data(), std::size_t(bytes.size()));
    vterm_keyboard_end_paste(m_vterm);
}

void TerminalScreen::mouseMove(int row, int column, Qt::KeyboardModifiers modifiers)
{
    // libvterm tracks buttons even when the program asked for no reports.
    if (m_mouseMode == TerminalMouseMode::none)
        return;
    std::string report;
    m_capture = &report;
    vterm_mouse_move(m_vterm, std::clamp(row, 0, m_rows - 1), std::clamp(column, 0, m_columns - 1),
                     terminalVTermModifiers(modifiers));
    m_capture = nullptr;
    if (!report.empty())
        emitOutput(terminalMouseReport(QByteArrayView(report.data(), qsizetype(report.size()))));
}

void TerminalScreen::mouseButton(int button, bool pressed, Qt::KeyboardModifiers modifiers)
{
    if (m_mouseMode == TerminalMouseMode::none)
        return;
    std::string report;
    m_capture = &report;
    vterm_mouse_button(m_vterm, button, pressed, terminalVTermModifiers(modifiers));
    m_capture = nullptr;
    if (!report.empty())
        emitOutput(terminalMouseReport(QByteArrayView(report.data(), qsizetype(report.size()))));
}

void TerminalScreen::setFocused(bool focused)
{
    if (focused)
        vterm_state_focus_in(m_state);
    else
        vterm_state_focus_out(m_state);
}
