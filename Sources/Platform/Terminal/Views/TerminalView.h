#pragma once

#include "Platform/Terminal/TerminalProcess.h"
#include "Platform/Terminal/TerminalScreen.h"
#include "Platform/Terminal/TerminalSelection.h"
#include "Platform/Terminal/Views/TerminalPainter.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <optional>

// A terminal on screen: runs a child on a PTY (TerminalProcess), keeps its screen state
// (TerminalScreen) and paints the cells that changed (TerminalPainter), at most once per frame
// of its screen, so a flood of output costs the UI thread a bounded slice per turn and a paint
// per frame; a new width lays out the screen at once and the rest of the scrollback a slice a
// turn. It keeps a scrollback (wheel, Shift+Page Up/Down), selects with the mouse (double click:
// a word; Shift overrides a program's mouse reporting), copies (Ctrl+Shift+C, and the primary
// selection), pastes (Ctrl+Shift+V, middle click) bracketed when the program asked for it,
// reports the mouse to programs that ask, and tells the child its size.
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

    bool hasSelection() const { return !m_selection.isEmpty(); }
    QString selectedText() const;
    void selectAll();
    void clearSelection();
    void copy();
    void pasteFromClipboard();

    void setTerminalFont(const QFont &font);
    QFont terminalFont() const { return m_painter.font(); }
    void setColors(const TerminalColors &colors);
    const TerminalColors &colors() const { return m_painter.colors(); }
    void setBackgroundOpacity(double opacity);
    double backgroundOpacity() const { return m_painter.opacity(); }
    // Alt sends ESC before the key (on by default).
    void setAltSendsEscape(bool on) { m_altSendsEscape = on; }
    bool altSendsEscape() const { return m_altSendsEscape; }

    int columns() const { return m_screen.columns(); }
    int rows() const { return m_screen.rows(); }
    QSizeF cellSize() const { return {m_painter.cellWidth(), m_painter.cellHeight()}; }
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
    using Place = TerminalSelection::Place;

    void received(const QByteArray &bytes);
    void scheduleFrame();
    void frame();
    void updateGrid();
    // After scrollback lines were laid out at a new width.
    void scrollbackLaidOut();
    // Lays out at once what of the scrollback waits for a new width.
    void finishLayout();
    // The screen row (negative: scrollback) shown at a view row.
    int screenRowAt(int viewRow) const { return viewRow - m_offset; }
    // The view row (y) and column (x) under a point, kept inside the grid.
    QPoint cellAt(QPointF position) const;
    Place placeAt(QPointF position) const;
    bool reportsMouse(Qt::KeyboardModifiers modifiers) const;
    TerminalPainter::Frame paintFrame() const { return {m_screen, m_offset, m_selection, m_textBlinkOn}; }
    QRectF cursorRect() const { return m_painter.cursorRect(m_screen, m_offset); }
    // Puts the selection in the primary selection, where the system has one.
    void offerSelection();
    void selectionChanged();

    TerminalProcess m_process;
    TerminalScreen m_screen;
    TerminalPainter m_painter;
    bool m_altSendsEscape = true;
    int m_offset = 0;
    qint64 m_linesScrolledSeen = 0;
    TerminalSelection m_selection;
    bool m_alternateSeen = false;
    QElapsedTimer m_sinceDoubleClick; // for a third click
    QPointF m_doubleClickAt;
    int m_pressedButtons = 0; // reported to the program
    QTimer m_layoutTimer;
    QTimer m_frameTimer;
    QElapsedTimer m_sinceFrame;
    int m_frameInterval = 16;
    bool m_fullRepaint = true;
    QTimer m_blinkTimer;
    bool m_blinkOn = true;
    QTimer m_textBlinkTimer; // blinking text (SGR 5)
    bool m_textBlinkOn = true;
};
