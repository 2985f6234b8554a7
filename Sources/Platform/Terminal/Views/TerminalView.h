#pragma once

#include "Platform/Terminal/TerminalProcess.h"
#include "Platform/Terminal/TerminalScreen.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// The colours a terminal draws with: its default foreground and background, the cursor, the
// selection, and the 16 colours programs name by number (the other 240 of the 256 are xterm's
// colour cube and grey ramp).
struct TerminalColors
{
    QColor foreground{0xd8, 0xd8, 0xd8};
    QColor background{0x1c, 0x1c, 0x1e};
    QColor cursor{0xe8, 0xe8, 0xe8};
    QColor selection{0x3a, 0x5a, 0x8c};
    std::array<QColor, 16> ansi{
        QColor(0x1c, 0x1c, 0x1c), QColor(0xcd, 0x31, 0x31), QColor(0x0d, 0xbc, 0x79), QColor(0xe5, 0xe5, 0x10),
        QColor(0x24, 0x72, 0xc8), QColor(0xbc, 0x3f, 0xbc), QColor(0x11, 0xa8, 0xcd), QColor(0xcc, 0xcc, 0xcc),
        QColor(0x66, 0x66, 0x66), QColor(0xf1, 0x4c, 0x4c), QColor(0x23, 0xd1, 0x8b), QColor(0xf5, 0xf5, 0x43),
        QColor(0x3b, 0x8e, 0xea), QColor(0xd6, 0x70, 0xd6), QColor(0x29, 0xb8, 0xdb), QColor(0xf2, 0xf2, 0xf2)};
};

// A terminal on screen: runs a child on a PTY (TerminalProcess), keeps its screen state
// (TerminalScreen) and paints the cells that changed, at most once per frame of its screen, so
// a flood of output costs the UI thread a bounded slice per turn and a paint per frame.
// It draws 256 and 24-bit colours, bold, italic, underlines, strike-through, wide and
// combining characters and the cursor's shapes; it keeps a scrollback (wheel, Shift+Page
// Up/Down), selects with the mouse (double click: a word; Shift overrides a program's mouse
// reporting), copies (Ctrl+Shift+C, and the primary selection), pastes (Ctrl+Shift+V, middle
// click) bracketed when the program asked for it, reports the mouse to programs that ask, and
// tells the child its size.
//
// Everything that goes to the child — keys, pastes, mouse reports, libvterm's answers — goes
// through send(), which a subclass may override to see it.
class TerminalView : public QWidget
{
    Q_OBJECT

public:
    explicit TerminalView(QWidget *parent = nullptr);
    ~TerminalView() override;

    // Starts the child at the view's current size; throws what TerminalProcess::start throws.
    void startProcess(TerminalProcessSpec spec);
    // Hangs the terminal up (see TerminalProcess::close).
    void closeProcess();
    bool isProcessRunning() const { return m_process.isRunning(); }
    qint64 processId() const { return m_process.pid(); }

    // The one way to the child.
    virtual void send(QByteArrayView bytes);
    void sendText(const QString &text);
    virtual void paste(const QString &text);
    // See TerminalScreen::pasteBytes.
    void pasteBytes(QByteArrayView bytes) { m_screen.pasteBytes(bytes); }
    bool bracketedPasteMode() const { return m_screen.bracketedPaste(); }
    void clearScrollback();
    // Shows bytes as if the child had written them.
    void feed(QByteArrayView bytes);

    bool hasSelection() const { return m_selection.has_value(); }
    QString selectedText() const;
    void selectAll();
    void clearSelection();
    void copy();
    void pasteFromClipboard();

    void setTerminalFont(const QFont &font);
    QFont terminalFont() const { return m_font; }
    void setColors(const TerminalColors &colors);
    const TerminalColors &colors() const { return m_colors; }
    void setBackgroundOpacity(double opacity);
    double backgroundOpacity() const { return m_opacity; }
    // Alt sends ESC before the key (on by default).
    void setAltSendsEscape(bool on) { m_altSendsEscape = on; }
    bool altSendsEscape() const { return m_altSendsEscape; }

    int columns() const { return m_screen.columns(); }
    int rows() const { return m_screen.rows(); }
    QSizeF cellSize() const { return {m_cellWidth, m_cellHeight}; }
    // Lines of scrollback shown above the screen's top; 0 follows the output.
    int scrollOffset() const { return m_offset; }
    void scrollToOffset(int lines);

    const TerminalScreen &screen() const { return m_screen; }
    TerminalProcess &process() { return m_process; }

    QSize sizeHint() const override;

signals:
    void titleChanged(const QString &title);
    void bell();
    void processExited();
    // After each paint; for measurements.
    void framePainted();

protected:
    // After bytes of the child are shown.
    virtual void dataReceived(const QByteArray &bytes);
    // After the child ended; its exit status, absent when a signal ended it.
    virtual void processEnded(std::optional<int> exitCode);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Place
    {
        qint64 line = 0; // stable line number (TerminalScreen::firstLineNumber)
        int column = 0;
        auto operator<=>(const Place &) const = default;
    };
    struct Selection
    {
        Place anchor;
        Place extent;
        Place start() const { return std::min(anchor, extent); }
        Place end() const { return std::max(anchor, extent); }
    };

    void received(const QByteArray &bytes);
    void scheduleFrame();
    void frame();
    void updateMetrics();
    void updateGrid();
    void rebuildColorTable();
    QColor resolve(const TerminalColor &color, bool foreground) const;
    // The screen row (negative: scrollback) shown at a view row, and its stable number.
    int screenRowAt(int viewRow) const { return viewRow - m_offset; }
    qint64 lineNumberOfScreenRow(int row) const;
    int screenRowOfLine(qint64 line) const;
    // The view row (y) and column (x) under a point, kept inside the grid.
    QPoint cellAt(QPointF position) const;
    Place placeAt(QPointF position) const;
    bool reportsMouse(Qt::KeyboardModifiers modifiers) const;
    bool isSelected(qint64 line, int column) const;
    void paintLine(QPainter &painter, int viewRow, const std::vector<TerminalCell> &cells, qint64 line);
    void paintCursor(QPainter &painter);
    QRectF cursorRect() const;

    // Glyphs of printable ASCII in one of the four faces, drawn without shaping: a flood
    // repaints the whole screen every frame.
    struct AsciiGlyphs
    {
        QRawFont font;
        std::array<quint32, 95> glyphs{};
        bool complete = false;
    };
    const AsciiGlyphs &asciiGlyphs(bool bold, bool italic) const { return m_ascii[(bold ? 1 : 0) + (italic ? 2 : 0)]; }

    // Any other text of a cell (wide, combining, from a fallback font), shaped once.
    struct ShapedText
    {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    const ShapedText &shaped(const QString &text, const QFont &font, int face);

    TerminalProcess m_process;
    TerminalScreen m_screen;
    TerminalColors m_colors;
    std::array<QRgb, 256> m_table{};
    QFont m_font;
    QFont m_boldFont;
    QFont m_italicFont;
    QFont m_boldItalicFont;
    qreal m_cellWidth = 8;
    qreal m_cellHeight = 16;
    qreal m_ascent = 12;
    qreal m_underlinePosition = 2;
    double m_opacity = 1.0;
    bool m_altSendsEscape = true;
    int m_offset = 0;
    qint64 m_linesScrolledSeen = 0;
    std::optional<Selection> m_selection;
    bool m_selecting = false;
    bool m_alternateSeen = false;
    QElapsedTimer m_sinceDoubleClick; // for a third click
    QPointF m_doubleClickAt;
    int m_pressedButtons = 0; // reported to the program
    QTimer m_frameTimer;
    QElapsedTimer m_sinceFrame;
    int m_frameInterval = 16;
    bool m_fullRepaint = true;
    QTimer m_blinkTimer;
    bool m_blinkOn = true;
    QTimer m_textBlinkTimer; // blinking text (SGR 5)
    bool m_textBlinkOn = true;
    bool m_paintedBlink = false;
    std::vector<TerminalCell> m_lineCells;
    std::array<AsciiGlyphs, 4> m_ascii;
    QList<quint32> m_runGlyphs;
    QList<QPointF> m_runPositions;
    QHash<QString, ShapedText> m_shaped;
};
