#pragma once

#include "Platform/Terminal/TerminalSequenceGuard.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <Qt>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;
struct VTermState;

// A colour as the program asked for it: the terminal's default, one of the 256 indexed
// colours, or 24-bit.
struct TerminalColor
{
    enum class Kind : std::uint8_t { defaultColor, indexed, rgb };
    Kind kind = Kind::defaultColor;
    std::uint8_t index = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static TerminalColor indexedColor(std::uint8_t index) { return {Kind::indexed, index, 0, 0, 0}; }
    static TerminalColor rgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Kind::rgb, 0, r, g, b}; }
    bool operator==(const TerminalColor &) const = default;
};

enum class TerminalUnderline : std::uint8_t { none, single, doubled, curly };

struct TerminalCell
{
    static constexpr int maxCharacters = 6;
    // The character and its combining marks, ended by 0; empty for a blank cell.
    std::array<char32_t, maxCharacters> characters{};
    // 2 for a wide character, 0 for the cell its right half covers.
    std::uint8_t width = 1;
    bool bold = false;
    bool dim = false;
    bool italic = false;
    bool blink = false;
    bool reverse = false;
    bool strike = false;
    bool conceal = false; // drawn as blanks, copied as text
    TerminalUnderline underline = TerminalUnderline::none;
    TerminalColor foreground;
    TerminalColor background;

    QString text() const;
    bool operator==(const TerminalCell &) const = default;
};

enum class TerminalCursorShape : std::uint8_t { block, underline, bar };
enum class TerminalMouseMode : std::uint8_t { none, click, drag, move };

// The screen state of one terminal over libvterm: bytes of the program in, cells out, with a
// bounded scrollback of the lines that scrolled off the top. What libvterm answers the program
// (device reports) and every encoded key, mouse event and paste go out through `onOutput`, the
// one way to the child.
//
// Rows of the visible screen are 0 … rows() − 1; scrollback lines are the negative rows,
// −1 the newest. A line's stable number (firstLineNumber() + its index from the oldest kept
// line) stays the same while lines scroll, for a selection to hold on to.
//
// Its jobs each have a file: TerminalScreen.cpp (state, size, reading cells, answers to the
// program), TerminalScreenFeed.cpp (the program's bytes on their way to libvterm, and which
// rows its text ran on through), TerminalScreenCallbacks.cpp (what libvterm calls back),
// TerminalScreenCells.cpp (cells between libvterm's form, the scrollback's and ours),
// TerminalScreenLayout.cpp (the text laid out again at a new size) and TerminalScreenInput.cpp
// (keys, pastes and mouse reports to the child).
class TerminalScreen
{
public:
    // libvterm writes a wide character past a row of one column, out of its screen: a screen
    // has two at least.
    static constexpr int minimumColumns = 2;
    TerminalScreen(int rows, int columns);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen &) = delete;
    TerminalScreen &operator=(const TerminalScreen &) = delete;

    std::function<void(const char *bytes, std::size_t size)> onOutput;
    std::function<void(const QString &title)> onTitle;
    std::function<void()> onBell;
    // The colours a program may ask for (OSC 4, 10 and 11): a slot of the 256, or the default
    // foreground or background. Unanswered while unset.
    static constexpr int foregroundSlot = 256;
    static constexpr int backgroundSlot = 257;
    std::function<std::optional<TerminalColor>(int slot)> onColorQuery;

    // Feeds what the program wrote.
    void write(QByteArrayView bytes);
    void resize(int rows, int columns);
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // Cells of a row (negative: scrollback), `columns()` of them.
    void readLine(int row, std::vector<TerminalCell> &cells) const;
    TerminalCell cell(int row, int column) const;
    // The row's text, trailing blanks removed, a wide character once.
    QString lineText(int row) const { return lineText(row, 0, m_columns - 1); }
    // The same of the columns from `from` to `to`, both included. With `keepSpaces`, only cells
    // nothing was written to are trimmed, for a row that goes on in the next.
    QString lineText(int row, int from, int to, bool keepSpaces = false) const;
    // Whether the row (negative: scrollback) goes on in the next one: the program's text ran on
    // past its last column. A copy joins such rows, and a change of width rewraps them.
    bool lineContinues(int row) const;

    int scrollbackSize() const { return int(m_unlaid.size() + m_scrollback.size()); }
    void setScrollbackLimit(int lines);
    void clearScrollback();
    // The stable number of the oldest scrollback line (or of row 0 without one).
    qint64 firstLineNumber() const { return m_firstLineNumber; }
    // Lines moved into the scrollback since the start; a view that shows older lines keeps its
    // place with it.
    qint64 linesScrolled() const { return m_linesScrolled; }
    // Scrollback lines laid out again (at a new size) since the start, for tests and
    // measurements.
    qint64 linesLaidOut() const { return m_linesLaidOut; }
    // A new width lays out the screen's lines and the newest scrollback lines at once. The older
    // ones are laid out before resize returns (or the write after which the main screen shows
    // again at a width it was not at), or, with OlderLines::later, left for continueLayout:
    // layoutPending says whether some wait, and each call lays them out, the newest first, until
    // the deadline, true when none are left. Meanwhile they show as they were.
    enum class OlderLines : std::uint8_t { now, later };
    void setOlderLines(OlderLines when) { m_olderLines = when; }
    bool layoutPending() const { return !m_unlaid.empty(); }
    bool continueLayout(QDeadlineTimer deadline);

    int cursorRow() const;
    int cursorColumn() const;
    // The cursor is on the last column, past the text that reached it there: the next character
    // starts the next row. False where the screen cannot tell.
    bool cursorPastLastColumn() const { return m_pastLastColumn; }
    bool cursorVisible() const { return m_cursorVisible; }
    bool cursorBlinks() const { return m_cursorBlink; }
    TerminalCursorShape cursorShape() const { return m_cursorShape; }
    bool alternateScreen() const { return m_altScreen; }
    bool reverseVideo() const { return m_reverseVideo; }
    TerminalMouseMode mouseMode() const { return m_mouseMode; }
    QString title() const { return m_title; }
    // Whether the program asked for bracketed paste (asked of libvterm itself, so it is what
    // libvterm's own encoding of a paste does).
    bool bracketedPaste() const;

    // The rows changed since the last call, as [first, last]; first > last when none.
    struct Damage
    {
        int first = 0;
        int last = -1;
        bool any() const { return first <= last; }
    };
    Damage takeDamage();

    // Input, as a Linux terminal encodes it. A key press with Qt's key, modifiers and text;
    // false when it encodes nothing (a bare modifier, say). With `altIsMeta`, Alt sends ESC
    // before what the key sends.
    bool pressKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool altIsMeta = true);
    // Text typed or sent as it is (UTF-8).
    void sendText(const QString &text);
    // A paste: bracketed when the program asked for it (three sends: start, text, end); line
    // breaks go as carriage returns, as the Enter key would send them, and other control
    // characters but tab are dropped.
    void paste(const QString &text);
    // The bytes as they are, between the start and end of a paste when the program asked for
    // bracketed paste.
    void pasteBytes(QByteArrayView bytes);
    // Mouse reports in the program's mouse mode; nothing when it asked for none. Button 1–3
    // left, middle, right; 4 and 5 the wheel up and down. Rows and columns count from 0.
    void mouseMove(int row, int column, Qt::KeyboardModifiers modifiers);
    void mouseButton(int button, bool pressed, Qt::KeyboardModifiers modifiers);
    // Focus changes, reported to a program that asked for them.
    void setFocused(bool focused);

private:
    // A cell as libvterm keeps it, less its combining marks: lines scroll off by the million
    // in a flood, so they are copied, not converted; reading one back converts it.
    struct StoredCell
    {
        char32_t character = 0;
        std::array<std::uint8_t, 4> foreground{}; // libvterm's colour
        std::array<std::uint8_t, 4> background{};
        std::uint32_t attributes = 0;             // libvterm's attribute bits
        std::uint8_t width = 1;
        std::uint8_t combining = 0; // marks in the line's `marks`, from `markOffset`
        std::uint16_t markOffset = 0;
    };
    struct StoredLine
    {
        std::vector<StoredCell> cells;
        std::u32string marks;
        bool continues = false; // on the next line
    };

    friend struct TerminalScreenAccess;
    struct RunLayout;

    void markDirty(int first, int last);
    void atPoint(TerminalSequenceGuard::Point point);
    void keepCursorOnScreen();
    // Asks libvterm and returns its answer.
    std::string probe(const char *request);
    // What the guard passes on, on its way to libvterm: a run of text that may reach past the
    // last column goes on its own, so that the rows it wraps are known.
    void deliver(const char *bytes, std::size_t size);
    void deliverRun(const char *bytes, std::size_t size);
    // A new size for the main screen: its lines and the scrollback's are laid out again at the
    // new width and drawn back into libvterm, which would cut them.
    void reflow(int rows, int columns);
    struct ScreenText
    {
        std::vector<StoredLine> lines;
        int cursorRow = 0;
        int cursorColumn = 0;
        bool pastLastColumn = false;
        int rows = 0;
    };
    ScreenText screenText() const;
    // `newWidth`: the scrollback is not at the new width; else only its newest lines, which may
    // come back onto the screen, are laid out with the screen's.
    void layOut(ScreenText text, int rows, int columns, bool newWidth);
    // The newest run of lines not laid out at the width yet, laid out into the scrollback.
    void layOutNewestUnlaid(RunLayout &run, int columns);
    // A scrollback line, the oldest 0.
    const StoredLine &scrollbackLine(std::size_t index) const
    {
        return index < m_unlaid.size() ? m_unlaid[index] : m_scrollback[index - m_unlaid.size()];
    }
    StoredLine takeOldestLine();
    void keepScrollbackLimit();
    bool rowContinues(int row) const;
    void emitOutput(const char *bytes, std::size_t size);
    void emitOutput(const QByteArray &bytes) { emitOutput(bytes.constData(), std::size_t(bytes.size())); }

    // What libvterm cannot take never reaches it.
    TerminalSequenceGuard m_guard;
    TerminalSequenceGuard::Sink m_input;
    TerminalSequenceGuard::PointHandler m_onPoint;
    VTerm *m_vterm = nullptr;
    VTermScreen *m_screen = nullptr;
    VTermState *m_state = nullptr;
    int m_rows;
    int m_columns;
    // The scrollback: its older lines not laid out at the screen's width yet, then the newer
    // ones that are.
    std::deque<StoredLine> m_unlaid;
    std::deque<StoredLine> m_scrollback;
    int m_scrollbackLimit = 10000;
    OlderLines m_olderLines = OlderLines::now;
    // Of the oldest scrollback line. Lines dropped count it up; older lines laid out again into
    // more rows or fewer move it so that the newer keep theirs.
    qint64 m_firstLineNumber = 0;
    qint64 m_linesScrolled = 0;
    qint64 m_linesLaidOut = 0;
    Damage m_damage;
    bool m_cursorVisible = true;
    bool m_cursorBlink = false;
    TerminalCursorShape m_cursorShape = TerminalCursorShape::block;
    bool m_altScreen = false;
    bool m_reverseVideo = false;
    TerminalMouseMode m_mouseMode = TerminalMouseMode::none;
    QString m_title;
    std::vector<QString> m_titles; // pushed by the program, the newest last
    mutable bool m_probing = false;
    // Which screen rows go on in the next (and the main screen's while the alternate one shows),
    // kept here as libvterm 0.1.4 keeps no record of it.
    std::vector<std::uint8_t> m_rowContinues;
    std::vector<std::uint8_t> m_otherRowContinues;
    // Where the bytes on their way to libvterm are, and a column the cursor is known not to be
    // past, for a run of text to be known not to wrap.
    enum class FeedState : std::uint8_t { text, escape, csi, string };
    FeedState m_feedState = FeedState::text;
    long m_columnBound = 0;
    // While a run of text goes in: the row it started on, moved up as the screen scrolls.
    bool m_inRun = false;
    int m_runRow = 0;
    int m_pushIndex = 0; // lines pushed since the last scroll's move
    // Text ended on the last column and the cursor was left on its last character, past it: the
    // next character starts the next row. libvterm keeps this to itself; it is kept here up to
    // anything but text and colours that follows, for a new layout to keep.
    bool m_pastLastColumn = false;
    bool m_reflowing = false;
    int m_rowsLent = 0; // rows a narrower screen moved into the scrollback
    std::string m_csiBody; // of the control sequence being read, its first bytes
    // The main screen as a full-screen program found it, and whether its width changed since.
    std::optional<ScreenText> m_mainScreen;
    bool m_mainScreenResized = false;
    mutable std::size_t m_probed = 0;
    std::string *m_capture = nullptr;
};
