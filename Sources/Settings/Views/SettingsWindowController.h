#pragma once

#include "Settings/Views/SettingsState.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class AppearanceFollower;
class SettingsView;

// The settings window itself: a normal top-level window with the desktop's title bar, of a
// fixed size. Closing it only hides it. A click away from the text field being edited ends
// the editing (the click still reaches what it hit).
class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize fixedSize{860, 600};

    explicit SettingsWindow(SettingsView *view, QWidget *parent = nullptr);
    SettingsView *view() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsView *m_view;
};

// Owns the application's one settings window for the life of the process. The window is made
// at the first show() and kept (closing hides it), so the same pane, selection and state come
// back every time. It follows the desktop's colour scheme and the chosen accent colour, and
// takes the title of the application language. Main thread.
class SettingsWindowController : public QObject
{
    Q_OBJECT
public:
    SettingsWindowController(Preferences &preferences, SettingsActions actions, UsageStore *store,
                             OllamaActivityRelay *ollamaRelay, LMStudioMetrics *lmstudioMetrics, QObject *parent = nullptr);
    ~SettingsWindowController() override;

    // How the window reaches other applications and web pages; set before the first show().
    void setDesktop(SettingsDesktop desktop) { m_desktop = std::move(desktop); }

    // Brings the window to the front, making it the first time. A window left on a screen
    // that is gone is centred again.
    void show();
    // The notch's settings control: closes the window when it is visible and active,
    // otherwise shows it.
    void toggle();

    SettingsWindow *window() const { return m_window; }
    SettingsView *view() const;

private:
    void applyEnvironment();
    void updateTitle();
    void bringForward();

    Preferences &m_preferences;
    SettingsActions m_actions;
    UsageStore *m_store;
    OllamaActivityRelay *m_ollamaRelay;
    LMStudioMetrics *m_lmstudioMetrics;
    SettingsDesktop m_desktop = SettingsDesktop::standard();
    QPointer<SettingsWindow> m_window;
    std::vector<Subscription> m_subscriptions;
};
