#include "Platform/Terminal/TerminalScreenAccess.h"

#include <algorithm>
#include <string>
#include <utility>

namespace TerminalScreenDetail {
namespace {

// Where the last character that takes a cell starts in a run of whole UTF-8 characters, with
// the marks that join it after it; the run's size when none does.
std::size_t lastCharacterStart(const char *bytes, std::size_t size)
{
    for (std::size_t end = size; end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(bytes[start]) & 0xc0) == 0x80)
            --start;
        const auto lead = static_cast<unsigned char>(bytes[start]);
        if (lead < 0x80)
            return start;
        char32_t character = lead >= 0xf0 ? lead & 0x07 : lead >= 0xe0 ? lead & 0x0f : lead & 0x1f;
        for (std::size_t i = start + 1; i < end; ++i)
            character = (character << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3f);
        if (TerminalSequenceGuard::takesACell(character))
            return start;
        end = start;
    }
    return size;
}

}
}

void TerminalScreen::write(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    m_guard.write(bytes, m_input, m_onPoint);
    vterm_screen_flush_damage(m_screen);
}

void TerminalScreen::deliver(const char *bytes, std::size_t size)
{
    const char *chunk = bytes;
    const char *at = bytes;
    const char *const end = bytes + size;
    const auto isText = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; };
    while (at < end) {
        const auto byte = static_cast<unsigned char>(*at);
        switch (m_feedState) {
        case FeedState::text:
            if (isText(*at)) {
                // How far the run can reach: a column for each character, two for one that may
                // be wide (from U+1000 on), one for each byte outside a character.
                const char *run = at;
                long reach = 0;
                int following = 0;
                while (at < end) {
                    // Eight bytes at a time while they are all printable ASCII.
                    if (end - at >= 8 && following == 0 && TerminalSequenceGuard::eightPrintable(at)) {
                        at += 8;
                        reach += 8;
                        continue;
                    }
                    if (!isText(*at))
                        break;
                    const auto c = static_cast<unsigned char>(*at++);
                    if (c >= 0x80 && c < 0xc0 && following > 0) {
                        --following;
                        continue;
                    }
                    following = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
                    reach += c >= 0xe1 ? 2 : 1;
                }
                if (m_columnBound + reach < m_columns) {
                    m_columnBound += reach;
                    continue;
                }
                vterm_input_write(m_vterm, chunk, std::size_t(run - chunk));
                deliverRun(run, std::size_t(at - run));
                chunk = at;
                continue;
            }
            if (byte == 0x1b && end - at > 2 && at[1] == '[') {
                // A change of colours, the most common sequence, leaves the cursor and the
                // state as they were: it is stepped over at once.
                const char *final = at + 2;
                while (final < end && static_cast<unsigned char>(*final) >= 0x30 && static_cast<unsigned char>(*final) < 0x3c)
                    ++final;
                if (final < end && *final == 'm') {
                    at = final + 1;
                    continue;
                }
            }
            ++at;
            if (byte == 0x1b) {
                m_feedState = FeedState::escape;
                continue;
            }
            // Past the last column is known only up to the next control.
            m_pastLastColumn = false;
            if (byte == '\r')
                m_columnBound = 0;
            else if (byte != '\n' && byte != '\v' && byte != '\f' && byte != '\b' && byte != '\a' && byte != 0x7f
                     && byte != 0x0e && byte != 0x0f && byte != 0)
                m_columnBound = TerminalScreenDetail::unknownColumn; // a tab, say
            continue;
        case FeedState::escape:
            ++at;
            // A control sequence is judged by its final byte: colours leave the cursor alone.
            if (byte != '[') {
                m_columnBound = TerminalScreenDetail::unknownColumn;
                m_pastLastColumn = false;
            }
            if (byte == '[') {
                m_feedState = FeedState::csi;
                m_csiBody.clear();
            }
            else if (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_')
                m_feedState = FeedState::string;
            else if (byte == 0x18 || byte == 0x1a || (byte >= 0x30 && byte < 0x7f))
                m_feedState = FeedState::text;
            continue;
        case FeedState::csi:
            if (byte >= 0x20 && byte < 0x40) {
                // Parameters and intermediates, a run at a time: only the first few are kept.
                const char *run = at;
                while (run < end && static_cast<unsigned char>(*run) >= 0x20 && static_cast<unsigned char>(*run) < 0x40)
                    ++run;
                const std::size_t kept = std::min(std::size_t(run - at), std::size_t(8) - std::min<std::size_t>(m_csiBody.size(), 8));
                m_csiBody.append(at, kept);
                at = run;
                continue;
            }
            ++at;
            if (byte >= 0x40 && byte < 0x7f) {
                // Only a change of colours or attributes leaves the cursor where it was.
                if (byte != 'm')
                    m_columnBound = TerminalScreenDetail::unknownColumn;
                const bool pastLastColumn = std::exchange(m_pastLastColumn, m_pastLastColumn && byte == 'm');
                m_feedState = FeedState::text;
                // libvterm cuts the main screen's lines when it is resized behind a full-screen
                // program: as it was when the program started, it is laid out again when the
                // program ends.
                if ((byte == 'h' || byte == 'l')
                    && (m_csiBody == "?1049" || m_csiBody == "?1047")) {
                    if (byte == 'h' && !m_altScreen) {
                        vterm_input_write(m_vterm, chunk, std::size_t(at - 1 - chunk));
                        chunk = at - 1;
                        m_mainScreen = screenText();
                        m_mainScreen->pastLastColumn = pastLastColumn;
                        m_mainScreenResized = false;
                    } else if (byte == 'l' && m_altScreen) {
                        vterm_input_write(m_vterm, chunk, std::size_t(at - chunk));
                        chunk = at;
                        if (m_mainScreen && m_mainScreenResized && !m_altScreen)
                            layOut(std::move(*m_mainScreen), m_rows, m_columns, true);
                        m_mainScreen.reset();
                        m_mainScreenResized = false;
                    }
                }
            } else if (byte == 0x1b) {
                m_feedState = FeedState::escape;
            } else if (byte == 0x18 || byte == 0x1a) {
                m_feedState = FeedState::text;
            } else if (byte < 0x20) {
                m_columnBound = TerminalScreenDetail::unknownColumn;
                m_pastLastColumn = false;
            } else if (m_csiBody.size() < 8) {
                m_csiBody.push_back(char(byte));
            }
            continue;
        case FeedState::string:
            ++at;
            if (byte == 0x07 || byte == 0x18 || byte == 0x1a)
                m_feedState = FeedState::text;
            else if (byte == 0x1b)
                m_feedState = FeedState::escape;
            continue;
        }
    }
    if (end > chunk)
        vterm_input_write(m_vterm, chunk, std::size_t(end - chunk));
}

void TerminalScreen::deliverRun(const char *bytes, std::size_t size)
{
    // Text alone moves the cursor down only where it runs on past the last column.
    m_inRun = true;
    m_runRow = cursorRow();
    // The last character goes in on its own: where the cursor stays on it, it was put in the
    // last column and the cursor is past it.
    const std::size_t last = TerminalScreenDetail::lastCharacterStart(bytes, size);
    if (last > 0)
        vterm_input_write(m_vterm, bytes, last);
    VTermPos before;
    vterm_state_get_cursorpos(m_state, &before);
    if (last < size)
        vterm_input_write(m_vterm, bytes + last, size - last);
    m_inRun = false;
    VTermPos cursor;
    vterm_state_get_cursorpos(m_state, &cursor);
    for (int row = std::max(m_runRow, 0); row < cursor.row && row < int(m_rowContinues.size()); ++row)
        m_rowContinues[std::size_t(row)] = 1;
    m_columnBound = cursor.col;
    // Without autowrap the cursor stays on the last column, and so does the next character.
    if (last < size && cursor.row == before.row && cursor.col == before.col)
        m_pastLastColumn = probe("\x1b[?7$p").find(";1$y") != std::string::npos;
}
