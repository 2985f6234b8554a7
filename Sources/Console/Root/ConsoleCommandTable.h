#pragma once

#include "Platform/Observable.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class ConsoleModel;

// The holder through which the console's menu commands reach the current console model: empty
// until the application assigns the model, then it re-publishes every change of that model, so
// titles and enabled states of the menus follow it. Main thread.
class ConsoleCommandsTarget : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleCommandsTarget(QObject *parent = nullptr);
    ~ConsoleCommandsTarget() override;

    ConsoleModel *console() const;
    // Replaces the model and the forwarding of its changes; null stops forwarding.
    void setConsole(ConsoleModel *console);

signals:
    // The model was replaced, or something it publishes changed.
    void changed();

private:
    QPointer<ConsoleModel> m_console;
    QMetaObject::Connection m_forwarding;
    Subscription m_localModels;
};

// One entry of a console menu, as data: what it shows and what choosing it does.
struct ConsoleMenuItem
{
    enum class Kind
    {
        command,
        separator,
        section, // a titled separator
        submenu,
    };
    // Where a shortcut works: anywhere in the console window, or only while the editor has focus.
    enum class Scope
    {
        window,
        editor,
    };

    Kind kind = Kind::command;
    QString id{}; // stable across rebuilds: commands and submenus
    QString title{};
    QString shortcut{}; // portable key text ("Ctrl+Shift+T"); empty for none
    Scope scope = Scope::window;
    bool enabled = true;
    std::optional<bool> checked{}; // set for toggles
    std::function<void()> run = [] {};
    QList<ConsoleMenuItem> items{}; // a submenu's

    static ConsoleMenuItem separator() { return {.kind = Kind::separator}; }
};

struct ConsoleMenu
{
    QString id{};
    QString title{};
    QList<ConsoleMenuItem> items{};
};

// The console's menu commands as a table computed from the current model: the application's
// items, File, the active agent's menu and View, in that order. Every command acts on the model
// it was computed from; with none, the agent menu is empty and every command does nothing.
namespace ConsoleCommandTable {

// What the application supplies.
struct Actions
{
    std::function<void()> checkForUpdates = [] {};
    std::function<void()> openSettings = [] {};
    // Asks the application to quit (its questions and stop steps run).
    std::function<void()> quit = [] {};
    // Opens an address in the default browser.
    std::function<void(const QUrl &url)> openURL = [](const QUrl &) {};
};

QList<ConsoleMenu> menus(ConsoleModel *console, const Actions &actions);

// The command or submenu with that id, searched through submenus too; null when absent.
const ConsoleMenuItem *find(const QList<ConsoleMenu> &menus, const QString &id);

// The commands with a shortcut, through submenus.
QList<const ConsoleMenuItem *> shortcutItems(const QList<ConsoleMenu> &menus);

}
