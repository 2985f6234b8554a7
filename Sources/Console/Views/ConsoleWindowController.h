#pragma once

#include "Console/Views/ConsoleChrome.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

class ConsoleTheme;
class QMenuBar;
class UserDefaults;

// The window's frame as the user left it, kept in the user defaults under one name. The
// frame is the window's content rectangle in global coordinates.
namespace ConsoleWindowFrame {
inline constexpr const char *key = "QuibdeckWindow";
inline constexpr QSize initialSize{1400, 850};
inline constexpr QSize minimumSize{720, 420};

QVariantMap stored(const QRect &frame);
// The stored frame: absent when there is none or it is not four whole numbers with a size;
// a size below the minimum grows to it.
std::optional<QRect> restored(const QVariant &value);
// Whether a frame stands where show() centres it: the origin the window starts at, or on no
// screen at all (`screens` are their available areas).
bool needsCentring(const QRect &frame, const QList<QRect> &screens);
// `size` centred in `screen`, shrunk to fit it (never below the minimum).
QRect centred(QSize size, const QRect &screen);
}

// The console's top-level window. A close request only hides it; every move and resize is
// written to the user defaults.
class ConsoleWindow : public QWidget
{
    Q_OBJECT
public:
    ConsoleWindow(ConsoleChrome *chrome, UserDefaults &defaults, QWidget *parent = nullptr);
    ~ConsoleWindow() override;

    ConsoleChrome *chrome() const { return m_chrome; }
    // The menu bar along the top, above the chrome; the window owns it.
    void setMenuBar(QMenuBar *bar);
    // Starts writing the frame: not before the stored one is in place.
    void setSavesFrame(bool saves) { m_savesFrame = saves; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The bar's items change with the language (another script's font is taller): the bar
    // takes the height it asks for, or its items would move into its overflow button.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveFrame();
    void writeFrame();

    void layOut();

    ConsoleChrome *m_chrome;
    QMenuBar *m_menuBar = nullptr;
    UserDefaults &m_defaults;
    bool m_savesFrame = false;
    std::optional<QRect> m_pendingFrame;
    QTimer m_frameSave;
};

// Makes and owns the console window for the life of the process: "Quib Deck", 1400 × 850 at
// first and never smaller than 720 × 420, its frame kept between runs, centred when nothing
// was kept. Closing hides it; show() brings the same window back with everything in it and
// gives the active terminal the keyboard focus. Main thread.
class ConsoleWindowController : public QObject
{
    Q_OBJECT
public:
    // `content` (the console view) goes into the window; `focusActiveTerminal` is called after
    // every show.
    ConsoleWindowController(ConsoleTheme &theme, QWidget *content, std::function<void()> focusActiveTerminal,
                            UserDefaults &defaults, ConsoleChrome::CompositorTest compositorRuns = {},
                            QObject *parent = nullptr);
    ~ConsoleWindowController() override;

    void show();

    ConsoleWindow *window() const { return m_window; }

private:
    QPointer<ConsoleWindow> m_window;
    std::function<void()> m_focusActiveTerminal;
};
