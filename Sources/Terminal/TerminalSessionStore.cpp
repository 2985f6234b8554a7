/*
 * Gives every hook a default that does nothing, so it can be called before the console installs
 * its own; calling an empty std::function would throw. The default resolveDrop completes without
 * any text.
 */
#include "Terminal/TerminalSessionStore.h"

#include <QMimeData>

TerminalSessionStore::TerminalSessionStore(QObject *parent)
    : QObject(parent)
    , onInput([](TerminalSession *, QByteArrayView) {})
    , onOutput([](TerminalSession *, const QByteArray &) {})
    , onClose([](TerminalSession *) {})
    , onOpenFile([](const QString &, std::optional<int>, std::optional<int>) {})
    , resolveDrop([](std::shared_ptr<const QMimeData>, ShellEscape::Shell) -> QCoro::Task<std::optional<QString>> {
        co_return std::nullopt;
    })
{
}

TerminalSessionStore::~TerminalSessionStore() = default;

#include "moc_TerminalSessionStore.cpp"
