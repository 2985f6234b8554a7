#pragma once

#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Stands in front of libvterm 0.1.4 and passes on what the program wrote, less what the library
// cannot take, and split where it reads only part of a sequence:
// - a control sequence with more parameters than libvterm has room for writes past its array
//   and crashes it, so parameters past the sixteenth are dropped (the sequence keeps its
//   intermediates and final byte);
// - `CSI b` (repeat the last character) never ends inside libvterm when the character it keeps
//   has no width (before anything was printed, say), so the guard repeats the last character
//   itself, as text (a huge count cut to what ends alike on the screen), and drops the sequence
//   when there is none;
// - a mode set or reset (`CSI ? 1000;1006 h`) applies only its first mode there, so it goes on
//   as one sequence per mode;
// - a control sequence longer than any real one is dropped whole, which bounds what is held;
// - saving and restoring the cursor (ESC 7 and 8, modes 1048 and 1049) keeps the character
//   sets, which libvterm leaves as they are; with nothing saved, libvterm restores a hidden
//   cursor and black on black, so the guard saves what there is first;
// - libvterm reads past a delete inside a control sequence, and so does the guard; it drops a
//   control sequence at a high byte, and so does the guard;
// - text reaches libvterm as whole UTF-8 characters, with no C1 control (which libvterm gives
//   a width of -1);
// - libvterm answers a status request (DECRQSS) it does not know from a bad pointer, so such a
//   request is dropped and the screen answers it;
// - libvterm has no dim and no concealed text (SGR 2 and 8) and drops them, but keeps a font
//   number on every cell through scrolls, inserts, erases and saves: the guard keeps the pen's
//   dim, concealed text and the program's own font (SGR 10–19) itself and hands libvterm the
//   font number that carries the first two, which the screen reads back off the cells. The
//   program's own font shows nowhere, so no cell needs it; the rendition the screen reports is
//   the pen's.
// libvterm 0.1.4 reads no start of string, privacy message or application program command
// (SOS, PM, APC) and prints what is in them, C1 controls too: the guard drops them whole, as
// xterm ignores them. libvterm reads an ESC inside a string (OSC, DCS) as the start of a new
// sequence, and so does the guard, in those three too. A control sequence split over writes is held until its end arrives, and so is a
// string, which libvterm misreads when it comes in parts.
// Where the screen has to act on libvterm's state at a point of the stream, the guard hands
// on what came before and names the point.
class TerminalSequenceGuard
{
public:
    // Where the bytes go on to (libvterm's input).
    using Sink = std::function<void(const char *bytes, std::size_t size)>;
    enum class Point : unsigned char {
        // libvterm put the cursor back where it was saved, which a resize since may have left
        // off the screen.
        cursorRestored,
        // A status request libvterm cannot answer was dropped: the screen says it is not valid.
        statusRequestRefused,
        // A cursor position report was asked for (CSI 6 n, CSI ? 6 n) and dropped: the screen
        // answers, as libvterm ignores origin mode there.
        positionReport,
        extendedPositionReport,
        // A status request for the rendition (DECRQSS m) was dropped: libvterm would report the
        // font that carries dim and concealed text, so the screen answers with the guard's pen.
        renditionReport,
    };
    // What libvterm has no room for in its pen.
    struct Pen
    {
        bool dim = false;
        bool conceal = false;
        int font = 0; // SGR 10 + font
        bool operator==(const Pen &) const = default;
    };
    // The bits of the font number libvterm keeps on a cell.
    static constexpr unsigned dimFont = 1;
    static constexpr unsigned concealFont = 2;
    static constexpr unsigned fontOf(const Pen &pen) { return (pen.dim ? dimFont : 0) | (pen.conceal ? concealFont : 0); }
    // Called once libvterm has read everything before the point.
    using PointHandler = std::function<void(Point)>;

    // Whether the eight bytes from `at` are all printable ASCII: text that goes on as it is.
    static bool eightPrintable(const char *at)
    {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        const std::uint64_t control = (word - 0x20 * ones) & ~word & highs;
        const std::uint64_t del = ((word ^ 0x7f * ones) - ones) & ~(word ^ 0x7f * ones) & highs;
        return !((word & highs) | control | del);
    }

    // Whether libvterm gives the character a cell of its own (combining marks and format
    // characters join the one before).
    static bool takesACell(char32_t codePoint);

    static constexpr int maxParameters = 16;
    static constexpr std::size_t maxSequence = 512;
    static constexpr std::size_t maxHeldString = 65536;

    void write(QByteArrayView bytes, const Sink &sink, const PointHandler &onPoint = {});
    // The screen's size, which bounds a repeat.
    void setSize(int rows, int columns)
    {
        m_rows = rows;
        m_columns = columns;
    }
    // Whether a scroll region other than the whole screen was set since the last clear.
    bool hasScrollRegion() const { return m_scrollRegion; }
    void clearScrollRegion() { m_scrollRegion = false; }
    // Dim, concealed text and the font as the program set them, up to what went on.
    const Pen &pen() const { return m_pen; }

private:
    enum class State : unsigned char { ground, escape, csi, string };

    void noteText(const char *from, const char *to);
    void finishSequence(char final, const Sink &sink);
    void repeatLastCharacter(std::string_view parameters, const Sink &sink);
    // At the end of a string, gathered up to `end`: drops it when libvterm cannot answer it (or
    // not as the program set it), and names the point where the screen answers.
    std::optional<Point> takeStatusRequest(std::size_t end);
    // Text, as whole UTF-8 characters and no C1 controls; `endOfWrite` when the write ends with it.
    void passText(const char *from, const char *to, bool endOfWrite, const Sink &sink);
    // What goes on as it is, at speed: text of whole characters and the control sequences the
    // guard never changes, from the ground state on. Returns where the general path takes over.
    const char *passPlain(const char *from, const char *to);
    // The end of the control sequence at `from` when it goes on as it is, else null.
    const char *plainSequenceEnd(const char *from, const char *to) const;
    // SO and SI in text or controls; an escape passed on (designations, shifts, save/restore).
    void noteShifts(const char *from, const char *to);
    void noteEscape(const Sink &sink);
    // Before libvterm restores the cursor, and after.
    void keepPresentState(const Sink &sink);
    // The character sets and the pen saved with the cursor.
    void restoreSaved(const Sink &sink);
    void passRendition(std::string_view parameters, const Sink &sink);
    void passMode(std::string_view leader, std::string_view mode, char final, const Sink &sink);
    // Hands on what is gathered, then names the point.
    void reachPoint(Point point);

    State m_state = State::ground;
    // Held: ESC and the intermediates after it, or ESC [ and what followed.
    std::string m_sequence;
    int m_separators = 0;
    bool m_overflow = false;  // parameters past the limit were dropped
    bool m_discarded = false; // longer than any real one: dropped whole
    // What goes on from this write, and where in it an unfinished string (OSC, DCS) starts.
    std::string m_out;
    std::size_t m_stringStart = 0;
    bool m_inString = false;
    bool m_ignoredString = false; // SOS, PM or APC: nothing of it goes on
    // An escape came after a string, which ended at `m_stringEnd` of the gathered bytes.
    bool m_stringEnding = false;
    std::size_t m_stringEnd = 0;
    // An unfinished UTF-8 sequence at the end of the last write, and room for clean text.
    std::string m_partial;
    std::string m_clean;
    // The end of the last run of printed text (no controls), for a repeat.
    std::string m_lastText;
    int m_rows = 24;
    int m_columns = 80;
    bool m_scrollRegion = false;
    // The character sets designated (what follows ESC: "(0" puts DEC graphics in G0) and
    // those in GL and GR, which libvterm does not save with the cursor.
    struct Charsets
    {
        std::array<std::string, 4> sets = {"(B", ")B", "*B", "+B"};
        int left = 0;
        int right = 1;
    };
    Charsets m_charsets;
    std::optional<Charsets> m_savedCharsets;
    Pen m_pen;
    Pen m_savedPen; // as a reset leaves it, when nothing is saved
    // The current write's receivers, while it runs.
    const Sink *m_deliver = nullptr;
    const PointHandler *m_onPoint = nullptr;
};
