#include "Platform/Terminal/TerminalSequenceGuard.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace TerminalSequenceGuardDetail {
namespace {

constexpr char escapeByte = '\x1b';
constexpr char cancelByte = '\x18';
constexpr char substituteByte = '\x1a';
constexpr char bellByte = '\x07';
// Enough of the last text for its last character and the marks on it.
constexpr std::size_t keptText = 32;

// The renditions the guard keeps in its own pen rather than hand to libvterm: dim, concealed
// text and its end, the program's fonts.
bool keptInGuardPen(std::uint64_t attribute)
{
    return attribute == 2 || attribute == 8 || attribute == 28 || (attribute >= 10 && attribute <= 19);
}

}
}

bool TerminalSequenceGuard::takesACell(char32_t codePoint)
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


void TerminalSequenceGuard::noteText(const char *from, const char *to)
{
    // Controls print nothing and leave the last character as it was; the run of text after the
    // last of them ends where the last character is.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    const char *end = to;
    while (end > from && isControl(end[-1]))
        --end;
    if (end == from)
        return;
    const char *start = end;
    while (start > from && !isControl(start[-1]) && std::size_t(end - start) < TerminalSequenceGuardDetail::keptText)
        --start;
    if (start > from || std::size_t(end - start) >= TerminalSequenceGuardDetail::keptText)
        m_lastText.clear();
    m_lastText.append(start, std::size_t(end - start));
    if (m_lastText.size() > TerminalSequenceGuardDetail::keptText)
        m_lastText.erase(0, m_lastText.size() - TerminalSequenceGuardDetail::keptText);
}

void TerminalSequenceGuard::repeatLastCharacter(std::string_view parameters, const Sink &sink)
{
    // The last character with a width, with the marks that joined it.
    const QString text = QString::fromUtf8(m_lastText.data(), qsizetype(m_lastText.size()));
    const QList<uint> codePoints = text.toUcs4();
    qsizetype base = codePoints.size() - 1;
    while (base >= 0 && !takesACell(codePoints[base]))
        --base;
    if (base < 0 || codePoints[base] == 0xfffd)
        return;
    const QByteArray character = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData() + base),
                                                   codePoints.size() - base)
                                     .toUtf8();
    // The count is the first parameter, 1 when missing or 0. As in xterm the repeats go on past
    // the end of the line. Past a screen and a row of them, every row they fill is theirs alone,
    // and whole rows more change nothing but the scrollback: a count past that is cut by a
    // number of characters that fills whole rows, of one cell or of two.
    constexpr std::int64_t countLimit = std::int64_t(1) << 50;
    std::int64_t count = 0;
    for (char c : parameters) {
        if (c < '0' || c > '9')
            break;
        count = std::min<std::int64_t>(count * 10 + (c - '0'), countLimit);
    }
    count = std::max<std::int64_t>(count, 1);
    const std::int64_t columns = std::max(m_columns, 2);
    const std::int64_t screenful = (std::int64_t(std::max(m_rows, 1)) + 1) * columns;
    const std::int64_t wholeRows = columns % 2 == 0 ? columns : columns * (columns - 1) / 2;
    if (count > screenful + wholeRows)
        count = screenful + (count - screenful) % wholeRows;
    std::string repeated;
    repeated.reserve(std::size_t(count) * std::size_t(character.size()));
    for (std::int64_t i = 0; i < count; ++i)
        repeated.append(character.constData(), std::size_t(character.size()));
    sink(repeated.data(), repeated.size());
}

void TerminalSequenceGuard::reachPoint(Point point)
{
    // Between sequences, out of any string: all that is gathered can go.
    if (!m_out.empty())
        (*m_deliver)(m_out.data(), m_out.size());
    m_out.clear();
    m_stringStart = 0;
    if (m_onPoint && *m_onPoint)
        (*m_onPoint)(point);
}

void TerminalSequenceGuard::write(QByteArrayView bytes, const Sink &deliver, const PointHandler &onPoint)
{
    // What goes on is gathered and handed over once (or at the points the screen acts on):
    // libvterm 0.1.4 misreads a string (a title, a colour query) that comes in more than one
    // write.
    m_deliver = &deliver;
    m_onPoint = &onPoint;
    const Sink sink = [this](const char *data, std::size_t size) { m_out.append(data, size); };
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    // The start of the bytes that go on as they are.
    const char *passed = at;
    const auto flush = [&](const char *upTo, bool text) {
        // An unfinished character before an escape is not finished by text after it.
        if (upTo > passed || (text && upTo != end && !m_partial.empty())) {
            if (text) {
                noteShifts(passed, upTo);
                passText(passed, upTo, upTo == end, sink);
            } else if (!m_ignoredString) {
                sink(passed, std::size_t(upTo - passed));
            }
        }
        passed = upTo;
    };
    while (at < end) {
        switch (m_state) {
        case State::ground:
        case State::string: {
            const bool text = m_state == State::ground;
            if (text && passed == at && m_partial.empty()) {
                at = passed = passPlain(at, end);
                if (at == end)
                    continue;
            }
            const auto *escape = static_cast<const char *>(std::memchr(at, TerminalSequenceGuardDetail::escapeByte, std::size_t(end - at)));
            const char *stop = escape ? escape : end;
            if (!text) {
                // A string ends at BEL (or ESC \, an escape of its own) and on CAN or SUB.
                const char *close = std::find_if(at, stop, [](char c) {
                    return c == TerminalSequenceGuardDetail::bellByte || c == TerminalSequenceGuardDetail::cancelByte || c == TerminalSequenceGuardDetail::substituteByte;
                });
                if (close != stop) {
                    flush(close + 1, false);
                    at = close + 1;
                    m_state = State::ground;
                    m_inString = false;
                    const bool ignored = std::exchange(m_ignoredString, false);
                    if (*close == TerminalSequenceGuardDetail::bellByte && !ignored) {
                        if (const std::optional<Point> point = takeStatusRequest(m_out.size() - 1))
                            reachPoint(*point);
                    }
                    continue;
                }
            }
            flush(stop, text);
            if (!escape) {
                at = end;
                continue;
            }
            m_state = State::escape;
            m_sequence.assign(1, TerminalSequenceGuardDetail::escapeByte);
            m_discarded = false;
            m_stringEnding = !text;
            m_stringEnd = m_out.size();
            at = passed = escape + 1;
            continue;
        }
        case State::escape: {
            const char byte = *at++;
            const auto code = static_cast<unsigned char>(byte);
            // ESC \ after a string ends it; libvterm reads past controls and high bytes there,
            // and a second ESC takes the place of the first.
            const bool endsString = m_stringEnding && byte == '\\' && m_sequence.size() == 1;
            if (code >= 0x20 && code < 0x7f)
                m_stringEnding = false;
            if (byte == TerminalSequenceGuardDetail::escapeByte) {
                // A new escape starts over an unfinished one, as libvterm reads it. The
                // unfinished one never went on, so inside a string this one may end it.
                m_sequence.assign(1, TerminalSequenceGuardDetail::escapeByte);
                m_discarded = false;
                m_stringEnding = m_inString;
            } else if (byte == TerminalSequenceGuardDetail::cancelByte || byte == TerminalSequenceGuardDetail::substituteByte) {
                m_state = State::ground;
                m_inString = false;
                m_ignoredString = false;
                sink(&byte, 1);
            } else if (code < 0x20) {
                // Controls act at once, inside a sequence too; after a string they would land
                // inside it, ahead of the held ESC, and a BEL would end it there, so they are
                // dropped.
                if (!m_inString) {
                    noteShifts(&byte, &byte + 1);
                    sink(&byte, 1);
                }
            } else if (code < 0x30) {
                if (m_sequence.size() < maxSequence)
                    m_sequence.push_back(byte);
                else
                    m_discarded = true;
            } else if (code >= 0x7f) {
                // libvterm reads past these inside an escape, so a '[' after them still
                // starts a control sequence there: they are dropped and the escape goes on.
            } else if (byte == '[') {
                // libvterm starts a control sequence at ESC … [ whatever came between. One
                // that comes inside a string ends the string there; the guard may take the
                // sequence out or put text in its place, so it ends the string itself (CAN).
                if (m_inString && !m_ignoredString)
                    sink(&TerminalSequenceGuardDetail::cancelByte, 1);
                m_state = State::csi;
                m_inString = false;
                m_ignoredString = false;
                m_sequence.assign("\x1b[");
                m_separators = 0;
                m_overflow = false;
            } else {
                const bool startsString = byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_';
                // What ends an ignored string (ESC \) goes with it.
                const bool endsIgnored = endsString && m_ignoredString;
                // One that starts inside a string ends it for libvterm, which never sees it.
                const bool endsPassed = m_inString && !m_ignoredString;
                m_inString = startsString && !m_discarded;
                m_ignoredString = m_inString && byte != ']' && byte != 'P';
                if (m_ignoredString && endsPassed)
                    sink(&TerminalSequenceGuardDetail::cancelByte, 1);
                if (m_inString)
                    m_stringStart = m_out.size();
                m_state = m_inString ? State::string : State::ground;
                const std::optional<Point> taken = endsString && !endsIgnored ? takeStatusRequest(m_stringEnd) : std::nullopt;
                if (!m_discarded && !m_ignoredString && !endsIgnored) {
                    m_sequence.push_back(byte);
                    if (m_sequence == "\x1b" "8")
                        keepPresentState(sink);
                    sink(m_sequence.data(), m_sequence.size());
                    noteEscape(sink);
                }
                if (taken)
                    reachPoint(*taken);
            }
            passed = at;
            continue;
        }
        case State::csi: {
            // Parameters a run at a time, as far as they take no byte past the limits.
            if (!m_overflow) {
                const std::size_t room = maxSequence - std::min(maxSequence, m_sequence.size());
                const char *run = at;
                int separators = m_separators;
                while (run < end && std::size_t(run - at) < room && static_cast<unsigned char>(*run) >= 0x30
                       && static_cast<unsigned char>(*run) < 0x40) {
                    if (*run == ';' || *run == ':') {
                        if (separators + 1 >= maxParameters)
                            break;
                        ++separators;
                    }
                    ++run;
                }
                if (run > at) {
                    m_sequence.append(at, std::size_t(run - at));
                    m_separators = separators;
                    at = passed = run;
                    continue;
                }
            }
            const char byte = *at++;
            const auto code = static_cast<unsigned char>(byte);
            if (byte == TerminalSequenceGuardDetail::escapeByte) {
                // libvterm drops the unfinished sequence and reads a new escape.
                m_state = State::escape;
                m_sequence.assign(1, TerminalSequenceGuardDetail::escapeByte);
                m_discarded = false;
            } else if (byte == TerminalSequenceGuardDetail::cancelByte || byte == TerminalSequenceGuardDetail::substituteByte) {
                m_state = State::ground;
                sink(&byte, 1);
            } else if (code < 0x20) {
                noteShifts(&byte, &byte + 1);
                sink(&byte, 1);
            } else if (code >= 0x40 && code < 0x7f) {
                finishSequence(byte, sink);
                m_state = State::ground;
            } else if (code == 0x7f) {
                // libvterm reads past a delete inside a control sequence, as if it were not
                // there (`CSI DEL b` repeats): so does the guard.
            } else if (code >= 0x80) {
                // libvterm drops the sequence at a high byte, and the byte.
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
    // An unfinished string waits for its end, up to a bound.
    std::size_t ready = m_out.size();
    if (m_inString && m_out.size() - m_stringStart <= maxHeldString)
        ready = m_stringStart;
    if (ready > 0)
        deliver(m_out.data(), ready);
    m_out.erase(0, ready);
    m_stringStart = 0;
    m_stringEnd -= std::min(m_stringEnd, ready);
    m_deliver = nullptr;
    m_onPoint = nullptr;
}

std::optional<TerminalSequenceGuard::Point> TerminalSequenceGuard::takeStatusRequest(std::size_t end)
{
    // libvterm formats its answer to a status request (DECRQSS) it does not know from a bad
    // pointer: such a request is emptied, for the screen to answer it as not valid. libvterm
    // reads past NULs there, so anything but the requests it knows, byte for byte, is refused.
    // The rendition is emptied too, for the screen to answer with the guard's pen.
    static constexpr std::string_view known[] = {"m", "r", "s", " q", "\"q"};
    const std::string_view string = std::string_view(m_out).substr(m_stringStart, end - m_stringStart);
    const auto code = [&](std::size_t at) { return static_cast<unsigned char>(string[at]); };
    // ESC, intermediates, which libvterm reads past, and P.
    std::size_t at = 1;
    while (at < string.size() && code(at) >= 0x20 && code(at) < 0x30)
        ++at;
    if (at >= string.size() || string[at] != 'P')
        return std::nullopt;
    const std::size_t command = ++at;
    for (const char wanted : {'$', 'q'}) {
        while (at < string.size() && (code(at) < 0x20 || code(at) >= 0x7f))
            ++at;
        if (at >= string.size() || string[at] != wanted)
            return std::nullopt;
        ++at;
    }
    const std::string_view asked = string.substr(at);
    const bool rendition = asked == "m";
    if (!rendition
        && ((asked.empty() && at == command + 2 && command == 2) || std::find(std::begin(known), std::end(known), asked) != std::end(known)))
        return std::nullopt;
    // An empty string stays in its place: it ends the one before, as the request did.
    m_out.replace(m_stringStart, end - m_stringStart, "\x1bP");
    m_stringEnd = m_stringStart + 2;
    return rendition ? Point::renditionReport : Point::statusRequestRefused;
}

void TerminalSequenceGuard::passText(const char *from, const char *to, bool endOfWrite, const Sink &sink)
{
    // Most text is ASCII and goes on as it is.
    if (m_partial.empty() && std::all_of(from, to, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        noteText(from, to);
        sink(from, std::size_t(to - from));
        return;
    }
    // libvterm gives a C1 control (U+0080 to U+009F) a width of -1, which moves its cursor
    // back and off the screen, and keeps an unfinished sequence across the controls that
    // interrupt it: it gets only whole characters (as the replacement character where the
    // bytes are not UTF-8), and no C1 control. An unfinished one at the end waits for the
    // next write.
    static constexpr char replacement[] = "\xef\xbf\xbd";
    std::string &clean = m_clean;
    clean.clear();
    std::string bytes = std::exchange(m_partial, {});
    bytes.append(from, std::size_t(to - from));
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned char lead = byteAt(at);
        if (lead < 0x80) {
            // A run of ASCII at once.
            std::size_t ascii = at + 1;
            while (ascii < bytes.size() && byteAt(ascii) < 0x80)
                ++ascii;
            clean.append(bytes, at, ascii - at);
            at = ascii;
            continue;
        }
        const std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3 : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
        if (length == 0) {
            clean.append(replacement);
            ++at;
            continue;
        }
        // The second byte's range narrows for some leads (no overlong forms, no surrogates,
        // nothing past U+10FFFF).
        const unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        std::size_t taken = 1;
        while (taken < length && at + taken < bytes.size()) {
            const unsigned char next = byteAt(at + taken);
            if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xbf))
                break;
            ++taken;
        }
        if (taken == length) {
            // C2 80 to C2 9F are the C1 controls.
            if (!(lead == 0xc2 && byteAt(at + 1) < 0xa0))
                clean.append(bytes, at, length);
            at += length;
        } else if (at + taken == bytes.size() && endOfWrite) {
            m_partial.assign(bytes, at, taken);
            at += taken;
        } else {
            clean.append(replacement);
            at += taken;
        }
    }
    if (!clean.empty()) {
        noteText(clean.data(), clean.data() + clean.size());
        sink(clean.data(), clean.size());
    }
}

const char *TerminalSequenceGuard::plainSequenceEnd(const char *from, const char *to) const
{
    // Only what finishSequence hands on unchanged: no leader, no intermediates, no control or
    // delete inside, room for every parameter, and a final byte it does not act on. A
    // rendition only while the pen is plain and when it leaves the pen so.
    static constexpr std::string_view unchanged = "@ABCDEFGHJKLMPSTXdfm";
    constexpr std::ptrdiff_t longest = 64;
    if (to - from < 3 || from[1] != '[')
        return nullptr;
    const char *at = from + 2;
    int separators = 0;
    int digits = 0;
    std::uint32_t value = 0;
    bool changesPen = false;
    const auto endParameter = [&] {
        changesPen = changesPen || TerminalSequenceGuardDetail::keptInGuardPen(value);
        value = 0;
        digits = 0;
    };
    for (; at < to && at - from < longest; ++at) {
        const char c = *at;
        if (c >= '0' && c <= '9') {
            if (++digits > 9)
                return nullptr;
            value = value * 10 + std::uint32_t(c - '0');
        } else if (c == ';' || c == ':') {
            if (++separators >= maxParameters)
                return nullptr;
            endParameter();
        } else {
            break;
        }
    }
    if (at >= to || at - from >= longest || unchanged.find(*at) == std::string_view::npos)
        return nullptr;
    if (*at == 'm') {
        if (digits > 0)
            endParameter();
        if (changesPen || !(m_pen == Pen{}))
            return nullptr;
    }
    return at + 1;
}

const char *TerminalSequenceGuard::passPlain(const char *from, const char *to)
{
    const char *at = from;
    const char *text = from; // the run of text since the last sequence
    while (at < to) {
        // Eight bytes at a time while they are printable ASCII.
        if (to - at >= 8 && eightPrintable(at)) {
            at += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(*at);
        if (c == TerminalSequenceGuardDetail::escapeByte) {
            const char *after = plainSequenceEnd(at, to);
            if (!after)
                break;
            if (text < at)
                noteText(text, at);
            at = text = after;
            continue;
        }
        if (c < 0x80) {
            // The shifts change the character sets: the general path notes them.
            if (c == 0x0e || c == 0x0f)
                break;
            ++at;
            continue;
        }
        // A whole UTF-8 character, as passText takes it; anything else goes the general way.
        const std::size_t length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (length == 0 || std::size_t(to - at) < length)
            break;
        const auto second = static_cast<unsigned char>(at[1]);
        const unsigned char low = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : c == 0xc2 ? 0xa0 : 0x80; // no C1 control
        const unsigned char high = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
        if (second < low || second > high)
            break;
        bool whole = true;
        for (std::size_t i = 2; i < length; ++i)
            whole = whole && (static_cast<unsigned char>(at[i]) & 0xc0) == 0x80;
        if (!whole)
            break;
        at += length;
    }
    if (text < at)
        noteText(text, at);
    m_out.append(from, std::size_t(at - from));
    return at;
}

void TerminalSequenceGuard::noteShifts(const char *from, const char *to)
{
    // The last shift of the run counts: SO puts G1 in GL, SI G0.
    const auto where = [&](char shift) -> std::ptrdiff_t {
        const void *found = ::memrchr(from, shift, std::size_t(to - from));
        return found ? static_cast<const char *>(found) - from : -1;
    };
    const std::ptrdiff_t out = where('\x0e');
    const std::ptrdiff_t in = where('\x0f');
    if (out >= 0 || in >= 0)
        m_charsets.left = out > in ? 1 : 0;
}

void TerminalSequenceGuard::noteEscape(const Sink &sink)
{
    // ESC, its intermediates and its final byte, as passed on.
    const std::string_view escape(m_sequence);
    if (escape.size() == 3 && std::string_view("()*+-./").find(escape[1]) != std::string_view::npos) {
        const std::size_t slot = std::string_view("()*+-./").find(escape[1]);
        m_charsets.sets[slot < 4 ? slot : slot - 3] = std::string(escape.substr(1));
        return;
    }
    if (escape.size() != 2)
        return;
    switch (escape[1]) {
    case '7':
        m_savedCharsets = m_charsets;
        m_savedPen = m_pen;
        break;
    case '8':
        restoreSaved(sink);
        reachPoint(Point::cursorRestored);
        break;
    case 'c':
        m_charsets = {};
        m_savedCharsets.reset();
        m_pen = {};
        m_savedPen = {};
        break;
    case 'n': m_charsets.left = 2; break;
    case 'o': m_charsets.left = 3; break;
    case '~': m_charsets.right = 1; break;
    case '}': m_charsets.right = 2; break;
    case '|': m_charsets.right = 3; break;
    default: break;
    }
}

void TerminalSequenceGuard::restoreSaved(const Sink &sink)
{
    // libvterm puts back the cursor's place and pen, not its character sets: what changed
    // since the save is set again, and with nothing saved the defaults, as xterm does.
    const Charsets wanted = m_savedCharsets.value_or(Charsets{});
    std::string again;
    for (std::size_t slot = 0; slot < wanted.sets.size(); ++slot) {
        if (wanted.sets[slot] != m_charsets.sets[slot])
            again += "\x1b" + wanted.sets[slot];
    }
    static constexpr const char *left[] = {"\x0f", "\x0e", "\x1bn", "\x1bo"};
    static constexpr const char *right[] = {"", "\x1b~", "\x1b}", "\x1b|"};
    if (wanted.left != m_charsets.left)
        again += left[wanted.left];
    if (wanted.right != m_charsets.right)
        again += right[wanted.right];
    m_charsets = wanted;
    // libvterm puts back the font it saved, and keeps it across a reset, where nothing is
    // saved any more: the font of the pen saved here is set again. With nothing saved, xterm
    // puts the cursor in the first cell with the default rendition.
    m_pen = m_savedPen;
    if (m_savedCharsets)
        again += "\x1b[1" + std::to_string(fontOf(m_pen)) + 'm';
    else
        again += "\x1b[H\x1b[0m";
    sink(again.data(), again.size());
}

void TerminalSequenceGuard::keepPresentState(const Sink &sink)
{
    // Where nothing was saved (or a reset came since), libvterm restores a hidden cursor and
    // black on black, or what was saved before the reset: it saves what there is first, for
    // restoreSaved to go on as xterm does.
    if (!m_savedCharsets)
        sink("\x1b" "7", 2);
}

void TerminalSequenceGuard::passMode(std::string_view leader, std::string_view mode, char final, const Sink &sink)
{
    if (final == 'l' && leader == "?" && (mode == "1048" || mode == "1049"))
        keepPresentState(sink);
    std::string one("\x1b[");
    one.append(leader);
    one.append(mode);
    one.push_back(final);
    sink(one.data(), one.size());
    // The alternate screen (or 1048 alone) saves the cursor as ESC 7 does, and puts it back.
    if (leader == "?" && (mode == "1048" || mode == "1049")) {
        if (final == 'h') {
            m_savedCharsets = m_charsets;
            m_savedPen = m_pen;
        } else {
            restoreSaved(sink);
            reachPoint(Point::cursorRestored);
        }
    }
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
    if (final == 'b' && leader.empty() && plain) {
        repeatLastCharacter(std::string_view(m_sequence).substr(leaderEnd), sink);
        return;
    }
    // libvterm drops a sequence with a private marker past its start; split, one of its modes
    // would be read.
    const bool markedInside = std::string_view(m_sequence.data() + leaderEnd, parametersEnd - leaderEnd).find_first_of("<=>?")
                              != std::string_view::npos;
    if ((final == 'h' || final == 'l') && (leader.empty() || leader == "?") && plain && !markedInside) {
        const std::string_view parameters(m_sequence.data() + leaderEnd, parametersEnd - leaderEnd);
        if (m_separators == 0) {
            passMode(leader, parameters, final, sink);
            return;
        }
        std::size_t from = 0;
        while (from <= parameters.size()) {
            std::size_t to = parameters.find(';', from);
            if (to == std::string_view::npos)
                to = parameters.size();
            if (to > from)
                passMode(leader, parameters.substr(from, to - from), final, sink);
            from = to + 1;
        }
        return;
    }
    if (final == 'n' && (leader.empty() || leader == "?") && plain
        && std::string_view(m_sequence).substr(leaderEnd) == "6") {
        // libvterm reports the cursor from the screen's corner in origin mode too: the screen
        // answers.
        reachPoint(leader.empty() ? Point::positionReport : Point::extendedPositionReport);
        return;
    }
    if (final == 'm' && leader.empty() && plain) {
        passRendition(std::string_view(m_sequence).substr(leaderEnd), sink);
        return;
    }
    if (final == 'r' && leader.empty() && plain)
        m_scrollRegion = parametersEnd > leaderEnd;
    m_sequence.push_back(final);
    sink(m_sequence.data(), m_sequence.size());
}

void TerminalSequenceGuard::passRendition(std::string_view parameters, const Sink &sink)
{
    // The parameters as libvterm reads them: digits into a number of which it reads 31 bits, the
    // 32nd saying that a colon follows (which a large number sets too), and a missing one (or
    // one of all 31 bits set) a reset.
    constexpr std::uint64_t missing = (1u << 31) - 1;
    constexpr std::uint64_t more = 1u << 31;
    struct Parameter
    {
        std::uint64_t raw;
        std::size_t start;
        std::size_t end;
    };
    Parameter list[maxParameters];
    list[0] = {missing, 0, 0};
    std::size_t count = 1;
    for (std::size_t at = 0; at < parameters.size(); ++at) {
        const char c = parameters[at];
        Parameter &parameter = list[count - 1];
        if (c >= '0' && c <= '9') {
            if (parameter.raw == missing)
                parameter.raw = 0;
            parameter.raw = parameter.raw * 10 + std::uint64_t(c - '0');
            parameter.end = at + 1;
        } else if ((c == ';' || c == ':') && count < std::size_t(maxParameters)) {
            if (c == ':')
                parameter.raw |= more;
            list[count] = {missing, at + 1, at + 1};
            ++count;
        } else {
            // Not a rendition libvterm reads: it goes on as it is.
            m_sequence.push_back('m');
            sink(m_sequence.data(), m_sequence.size());
            return;
        }
    }
    const auto value = [&](std::size_t i) { return list[i].raw & missing; };
    const auto hasMore = [&](std::size_t i) { return (list[i].raw & more) != 0; };
    // Most renditions leave a plain pen plain.
    if (m_pen == Pen{} && std::none_of(list, list + count, [&](const Parameter &p) { return TerminalSequenceGuardDetail::keptInGuardPen(p.raw & missing); })) {
        m_sequence.push_back('m');
        sink(m_sequence.data(), m_sequence.size());
        return;
    }

    // Each attribute in turn, with the parameters it takes (a colour's, the ones after colons).
    // What libvterm does not read goes; what it does goes on as it was written.
    const unsigned fontBefore = fontOf(m_pen);
    bool reset = false;
    struct Range
    {
        std::size_t from;
        std::size_t to;
    };
    Range kept[maxParameters]; // of the text
    std::size_t keptCount = 0;
    bool dropped = false;
    for (std::size_t i = 0; i < count;) {
        const std::size_t first = i;
        const std::uint64_t attribute = value(i);
        bool keep = true;
        if (attribute == missing || attribute == 0) {
            m_pen = {};
            reset = true;
        } else if (TerminalSequenceGuardDetail::keptInGuardPen(attribute)) {
            keep = false;
            if (attribute == 2)
                m_pen.dim = true;
            else if (attribute == 8)
                m_pen.conceal = true;
            else if (attribute == 28)
                m_pen.conceal = false;
            else
                m_pen.font = int(attribute - 10);
        } else if (attribute == 22) {
            m_pen.dim = false;
        } else if (attribute == 38 || attribute == 48) {
            // A colour's palette and its values, as many as there are.
            if (i + 1 >= count) {
                i = count;
            } else {
                const std::size_t left = count - i - 2;
                const std::uint64_t palette = value(i + 1);
                i += 1 + (palette == 2 ? std::min<std::size_t>(left, 3) : palette == 5 ? std::min<std::size_t>(left, 1) : 0);
            }
        }
        while (i < count && hasMore(i))
            ++i;
        i = std::min(i + 1, count);
        if (keep)
            kept[keptCount++] = {list[first].start, list[i - 1].end};
        else
            dropped = true;
    }
    if (!dropped) {
        m_sequence.push_back('m');
        sink(m_sequence.data(), m_sequence.size());
    } else if (keptCount > 0) {
        std::string rest = "\x1b[";
        for (std::size_t k = 0; k < keptCount; ++k) {
            if (k > 0)
                rest.push_back(';');
            rest.append(parameters.substr(kept[k].from, kept[k].to - kept[k].from));
        }
        rest.push_back('m');
        sink(rest.data(), rest.size());
    }
    // libvterm resets its font with the pen, and keeps it otherwise.
    if (fontOf(m_pen) != (reset ? 0 : fontBefore)) {
        const std::string font = "\x1b[1" + std::to_string(fontOf(m_pen)) + 'm';
        sink(font.data(), font.size());
    }
}
