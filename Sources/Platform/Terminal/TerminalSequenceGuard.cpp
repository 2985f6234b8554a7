#include "Platform/Terminal/TerminalSequenceGuard.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace TerminalSequenceGuardDetail {
namespace {

constexpr char escapeByte = '\x1b';
constexpr char cancelByte = '\x18';
constexpr char substituteByte = '\x1a';
constexpr char bellByte = '\x07';

// Whether libvterm gives the character a cell of its own (combining marks and format
// characters join the one before).
bool takesACell(char32_t codePoint)
{
    if (codePoint == 0x200b || (codePoint >= 0x1160 && codePoint <= 0x11ff))
        return false;
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

}
}

using namespace TerminalSequenceGuardDetail;

void TerminalSequenceGuard::noteText(const char *from, const char *to)
{
    for (const char *at = from; at < to && !m_printed; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x80) {
            m_continuations = 0;
            if (byte >= 0x20 && byte < 0x7f)
                m_printed = true;
            continue;
        }
        if ((byte & 0xc0) == 0x80) {
            if (m_continuations == 0)
                continue;
            m_codePoint = (m_codePoint << 6) | (byte & 0x3f);
            if (--m_continuations == 0 && takesACell(m_codePoint))
                m_printed = true;
            continue;
        }
        if ((byte & 0xe0) == 0xc0) {
            m_codePoint = byte & 0x1f;
            m_continuations = 1;
        } else if ((byte & 0xf0) == 0xe0) {
            m_codePoint = byte & 0x0f;
            m_continuations = 2;
        } else if ((byte & 0xf8) == 0xf0) {
            m_codePoint = byte & 0x07;
            m_continuations = 3;
        } else {
            m_continuations = 0;
        }
    }
}

void TerminalSequenceGuard::write(QByteArrayView bytes, const Sink &sink)
{
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    // The start of the bytes that go on as they are.
    const char *passed = at;
    const auto flush = [&](const char *upTo, bool text) {
        if (upTo > passed) {
            if (text && !m_printed)
                noteText(passed, upTo);
            sink(passed, std::size_t(upTo - passed));
        }
        passed = upTo;
    };
    while (at < end) {
        switch (m_state) {
        case State::ground:
        case State::string: {
            const bool text = m_state == State::ground;
            const auto *escape = static_cast<const char *>(std::memchr(at, escapeByte, std::size_t(end - at)));
            const char *stop = escape ? escape : end;
            if (!text) {
                // A string ends at BEL (or ESC \, an escape of its own) and on CAN or SUB.
                const char *close = std::find_if(at, stop, [](char c) {
                    return c == bellByte || c == cancelByte || c == substituteByte;
                });
                if (close != stop) {
                    flush(close + 1, false);
                    at = close + 1;
                    m_state = State::ground;
                    continue;
                }
            }
            flush(stop, text);
            if (!escape) {
                at = end;
                continue;
            }
            m_state = State::escape;
            m_sequence.assign(1, escapeByte);
            m_discarded = false;
            at = passed = escape + 1;
            continue;
        }
        case State::escape: {
            const char byte = *at++;
            const auto code = static_cast<unsigned char>(byte);
            if (byte == escapeByte) {
                // A new escape starts over an unfinished one, as libvterm reads it.
                m_sequence.assign(1, escapeByte);
                m_discarded = false;
            } else if (byte == cancelByte || byte == substituteByte) {
                m_state = State::ground;
                sink(&byte, 1);
            } else if (code < 0x20) {
                // Controls act at once, inside a sequence too.
                sink(&byte, 1);
            } else if (code < 0x30) {
                if (m_sequence.size() < maxSequence)
                    m_sequence.push_back(byte);
                else
                    m_discarded = true;
            } else if (byte == '[' && m_sequence.size() == 1) {
                m_state = State::csi;
                m_sequence.push_back(byte);
                m_separators = 0;
                m_overflow = false;
            } else {
                const bool startsString = m_sequence.size() == 1
                                          && (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_');
                if (!m_discarded) {
                    m_sequence.push_back(byte);
                    sink(m_sequence.data(), m_sequence.size());
                }
                m_state = startsString && !m_discarded ? State::string : State::ground;
            }
            passed = at;
            continue;
        }
        case State::csi: {
            const char byte = *at++;
            const auto code = static_cast<unsigned char>(byte);
            if (byte == escapeByte) {
                // libvterm drops the unfinished sequence and reads a new escape.
                m_state = State::escape;
                m_sequence.assign(1, escapeByte);
                m_discarded = false;
            } else if (byte == cancelByte || byte == substituteByte) {
                m_state = State::ground;
                sink(&byte, 1);
            } else if (code < 0x20) {
                sink(&byte, 1);
            } else if (code >= 0x40 && code < 0x7f) {
                finishSequence(byte, sink);
                m_state = State::ground;
            } else if (m_sequence.size() >= maxSequence) {
                m_discarded = true;
            } else if (code >= 0x30 && code < 0x40) {
                if (byte == ';' || byte == ':') {
                    if (++m_separators >= maxParameters)
                        m_overflow = true;
                }
                if (!m_overflow)
                    m_sequence.push_back(byte);
            } else {
                m_sequence.push_back(byte);
            }
            passed = at;
            continue;
        }
        }
    }
    if (m_state == State::ground || m_state == State::string)
        flush(end, m_state == State::ground);
}

void TerminalSequenceGuard::finishSequence(char final, const Sink &sink)
{
    if (m_discarded)
        return;
    // ESC [, the leader (private markers), the parameters, the intermediates.
    std::size_t leaderEnd = 2;
    while (leaderEnd < m_sequence.size() && m_sequence[leaderEnd] >= '<' && m_sequence[leaderEnd] <= '?')
        ++leaderEnd;
    std::size_t parametersEnd = leaderEnd;
    while (parametersEnd < m_sequence.size() && m_sequence[parametersEnd] >= 0x30 && m_sequence[parametersEnd] < 0x40)
        ++parametersEnd;
    const bool plain = parametersEnd == m_sequence.size();
    const std::string_view leader(m_sequence.data() + 2, leaderEnd - 2);
    if (final == 'b' && leader.empty() && plain && !m_printed)
        return;
    if ((final == 'h' || final == 'l') && (leader.empty() || leader == "?") && plain && m_separators > 0) {
        const std::string_view parameters(m_sequence.data() + leaderEnd, parametersEnd - leaderEnd);
        std::size_t from = 0;
        while (from <= parameters.size()) {
            std::size_t to = parameters.find(';', from);
            if (to == std::string_view::npos)
                to = parameters.size();
            if (to > from) {
                std::string one = m_sequence.substr(0, leaderEnd);
                one.append(parameters.substr(from, to - from));
                one.push_back(final);
                sink(one.data(), one.size());
            }
            from = to + 1;
        }
        return;
    }
    m_sequence.push_back(final);
    sink(m_sequence.data(), m_sequence.size());
}
