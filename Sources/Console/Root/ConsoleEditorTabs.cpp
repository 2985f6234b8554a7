/*
 * Keeps the ordered list of open editor tabs and names the active one by its path, not by a
 * pointer, so whatever gives a tab a new path must also move the active id. Opening a file brings
 * its existing tab forward, or builds an editor through the factory and wires the editor's
 * callbacks back into this object. Closing walks a queue of tabs, asks about the modified ones and
 * hands over to one of two continuations. When a tab is added or removed, the list change is
 * announced before the active id changes.
 */
#include "Console/Root/ConsoleEditorTabs.h"

#include "ConsoleKit/Toaster.h"
#include "Console/Root/ConsoleModelParts.h"
#include "Console/State/Workspace.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Terminal/TerminalSessionStore.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

ConsoleEditorTabs::ConsoleEditorTabs(Parts parts, QObject *parent) : QObject(parent), m_parts(std::move(parts)) {}

std::shared_ptr<ConsoleEditor> ConsoleEditorTabs::active() const
{
    if (!m_activeID)
        return nullptr;
    for (const std::shared_ptr<ConsoleEditor> &editor : m_editors)
        if (editor->path() == *m_activeID)
            return editor;
    // setActiveID does not check its id against the list, so an id that matches no tab ends here
    // as no active tab.
    return nullptr;
}

void ConsoleEditorTabs::open(const QString &path, std::optional<int> line)
{
    const std::optional<QString> project = m_parts.workspace.currentProject();
    if (!project)
        return;
    const QString root = *project;
    // A relative path is taken from the project root and cleaned before the check below: with root
    // /p, "src/../a.txt" becomes /p/a.txt.
    const QString file = QDir::cleanPath(path.startsWith(u'/') ? path : root + u'/' + path);
    if (!Git::isContent(file, root)) {
        m_parts.toaster.show(L10n::t("Path is outside project directory or targets protected metadata", L10n::locale()),
                             false);
        return;
    }
    // Done only once the path is accepted, so a refused one leaves a hidden editor hidden.
    setHidden(false);

    // Tabs are matched by what Git::resolved gives for each path, not by the path's text, so two
    // paths with the same result share one tab. That tab keeps the path it was opened with.
    const QString wanted = Git::resolved(file);
    for (const std::shared_ptr<ConsoleEditor> &open : std::as_const(m_editors)) {
        if (Git::resolved(open->path()) != wanted)
            continue;
        if (m_activeID == open->path()) {
            if (line)
                open->goTo(*line);
        } else {
            // A background tab has the line stored before it is activated, so a text view attached
            // in response already finds it. Without a line, the stored one stays as it was.
            if (line)
                open->setLine(line);
            setActiveID(open->path());
        }
        return;
    }

    if (!m_parts.makeEditor) {
        qCInfo(Log::console, "no editor to open a file in");
        return;
    }
    const std::shared_ptr<ConsoleEditor> editor = m_parts.makeEditor(file, root, line);
    if (!editor)
        return;
    // The callbacks are stored inside the editor itself: a shared pointer captured there would
    // form a cycle and keep the editor alive for good. The QPointer covers an editor that outlives
    // this object.
    const QPointer<ConsoleEditorTabs> self(this);
    const std::weak_ptr<ConsoleEditor> weak = editor;
    editor->onClose = [self, weak] {
        // The locked pointer holds the editor until remove() returns, so it is not destroyed in
        // the middle of its own callback when the list drops it.
        if (const auto editor = weak.lock(); self && editor)
            self->remove(editor);
    };
    editor->onSwitch = [self](int offset) {
        if (self)
            self->activateAdjacent(offset);
    };
    editor->onHide = [self] {
        if (!self)
            return;
        // Hiding keeps the tabs and the active id; only the keyboard focus moves on to the
        // terminal.
        self->setHidden(true);
        self->m_parts.terminals.focusActive();
    };
    editor->onSaved = [self] {
        if (self)
            self->m_parts.saved();
    };
    // The tab has taken its new path already.
    editor->onMoved = [self](const QString &from, const QString &to) {
        if (!self)
            return;
        // The active id still holds the old path here, so active() finds no tab until it is moved
        // too.
        if (self->m_activeID == from)
            self->setActiveID(to);
        emit self->editorsChanged();
    };
    editor->askText = [self](const Alerts::TextQuestion &question) -> std::optional<QString> {
        if (!self || !self->m_parts.askText)
            return std::nullopt;
        return self->m_parts.askText(question);
    };
    editor->onActivate = [self, weak] {
        if (const auto editor = weak.lock(); self && editor) {
            self->setActiveID(editor->path());
            self->setHidden(false);
        }
    };

    // A new tab goes right after the active one: with A, B, C open and B active, the index is 2
    // and the order becomes A, B, new, C. Without an active tab it goes to the end.
    qsizetype at = m_editors.size();
    if (m_activeID)
        for (qsizetype i = 0; i < m_editors.size(); ++i)
            if (m_editors.at(i)->path() == *m_activeID) {
                at = i + 1;
                break;
            }
    m_editors.insert(at, editor);
    emit editorsChanged();
    setActiveID(editor->path());
}

void ConsoleEditorTabs::remove(const std::shared_ptr<ConsoleEditor> &editor)
{
    // A tab that is no longer in the list is ignored, so a second close of the same one does
    // nothing.
    const qsizetype index = m_editors.indexOf(editor);
    if (index < 0)
        return;
    m_editors.removeAt(index);
    emit editorsChanged();
    if (m_activeID == editor->path()) {
        // After the removal the same index names the right-hand neighbour, and the minimum falls
        // back to the last tab. Of A, B, C, closing B at 1 activates C; closing C at 2 gives
        // min(2, 1) and activates B.
        if (m_editors.isEmpty())
            setActiveID(std::nullopt);
        else
            setActiveID(m_editors.at(std::min(index, m_editors.size() - 1))->path());
    }
    if (m_editors.isEmpty())
        m_parts.terminals.focusActive();
}

void ConsoleEditorTabs::activateAdjacent(int offset)
{
    if (!m_activeID)
        return;
    for (qsizetype i = 0; i < m_editors.size(); ++i) {
        if (m_editors.at(i)->path() == *m_activeID) {
            setActiveID(m_editors.at(ConsoleModelRules::wrapped(i, offset, m_editors.size()))->path());
            return;
        }
    }
}

void ConsoleEditorTabs::activateAdjacentTab(int offset)
{
    // The offset steps through the editor tabs only while one is active and not hidden; otherwise
    // it steps through the visible terminals, and does nothing if the active terminal is not among
    // them.
    if (!m_hidden && active()) {
        activateAdjacent(offset);
        return;
    }
    const QList<TerminalSession *> shown = m_parts.terminals.visible();
    const TerminalSession *current = m_parts.terminals.active();
    if (!current)
        return;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i)->id() == current->id()) {
            m_parts.terminals.activate(shown.at(ConsoleModelRules::wrapped(i, offset, shown.size())));
            return;
        }
    }
}

void ConsoleEditorTabs::move(const std::shared_ptr<ConsoleEditor> &editor, qsizetype index)
{
    const qsizetype from = m_editors.indexOf(editor);
    if (from < 0)
        return;
    // The tab was found, so the list is not empty and the upper bound is at least 0, as std::clamp
    // requires. With three tabs an index of 5 becomes 2.
    const qsizetype to = std::clamp<qsizetype>(index, 0, m_editors.size() - 1);
    m_editors.move(from, to);
    emit editorsChanged();
}

// Takes its own copy of the list, because onClose removes tabs from m_editors while the loop runs.
// A cancel or a failed save runs orElse, and tabs closed before that stay closed; an empty list
// runs then at once.
void ConsoleEditorTabs::close(QList<std::shared_ptr<ConsoleEditor>> editors, std::function<void()> then,
                                std::function<void()> orElse)
{
    while (!editors.isEmpty()) {
        const std::shared_ptr<ConsoleEditor> editor = editors.takeFirst();
        editor->refreshModified();
        if (!editor->isModified()) {
            editor->onClose();
            continue;
        }
        // Brings the tab forward first, so the user sees the file the question is about.
        editor->onActivate();
        switch (askSaveChanges(QFileInfo(editor->path()).fileName())) {
        case Alerts::SaveChoice::dontSave:
            editor->onClose();
            continue;
        case Alerts::SaveChoice::cancel:
            orElse();
            return;
        case Alerts::SaveChoice::save: {
            // The rest waits for the save, so a second question never overlaps this one.
            const QPointer<ConsoleEditorTabs> self(this);
            Async::spawn(this, Log::console(),
                         [self, editor, rest = std::move(editors), then = std::move(then),
                          orElse = std::move(orElse)]() mutable -> QCoro::Task<void> {
                             const bool saved = co_await editor->save();
                             // If this object went away during the save, neither continuation
                             // runs.
                             if (!self)
                                 co_return;
                             if (!saved) {
                                 orElse();
                                 co_return;
                             }
                             editor->onClose();
                             // Takes up the queue where it stopped: after A is saved with B and C
                             // left, the new call starts at B.
                             self->close(std::move(rest), std::move(then), std::move(orElse));
                         });
            return;
        }
        }
    }
    then();
}

Alerts::SaveChoice ConsoleEditorTabs::askSaveChanges(const QString &name)
{
    // The question puts the name in quotes itself.
    return Alerts::saveChangesAnswer(m_parts.ask(Alerts::saveChangesQuestion(name)));
}

void ConsoleEditorTabs::follow(const QString &from, const QString &to)
{
    // The file itself, or anything inside the folder that moved.
    const auto moved = [&](const QString &path) -> std::optional<QString> {
        if (path == from)
            return to;
        // The slash keeps siblings out: moving /p/src to /p/lib turns /p/src/a.txt into
        // /p/lib/a.txt but leaves /p/src2/a.txt alone.
        if (path.startsWith(from + u'/'))
            return to + path.mid(from.size());
        return std::nullopt;
    };
    bool any = false;
    for (const std::shared_ptr<ConsoleEditor> &editor : std::as_const(m_editors))
        if (const std::optional<QString> path = moved(editor->path())) {
            editor->moveTo(*path);
            any = true;
        }
    if (!any)
        return;
    // The id is mapped on its own, since the editors already carry their new paths and can no
    // longer be matched by the old one.
    if (m_activeID)
        if (const std::optional<QString> path = moved(*m_activeID))
            setActiveID(*path);
    emit editorsChanged();
}

void ConsoleEditorTabs::closeUnsaved(std::function<void()> then, std::function<void()> orElse)
{
    QList<std::shared_ptr<ConsoleEditor>> modified;
    // Unmodified tabs are not in the queue and stay open. A queued tab that close() finds equal to
    // its saved text is closed without a question.
    for (const std::shared_ptr<ConsoleEditor> &editor : std::as_const(m_editors))
        if (editor->isModified())
            modified.append(editor);
    close(std::move(modified), std::move(then), std::move(orElse));
}

QStringList ConsoleEditorTabs::unsavedIn(const QString &path) const
{
    // The paths as the tree and the tabs name them: a link trashed is not the file behind it.
    const QString under = QDir::cleanPath(path);
    QStringList names;
    for (const std::shared_ptr<ConsoleEditor> &editor : m_editors) {
        const QString file = QDir::cleanPath(editor->path());
        if (file != under && !file.startsWith(under + u'/'))
            continue;
        editor->refreshModified();
        if (editor->isModified())
            names << QFileInfo(file).fileName();
    }
    return names;
}

void ConsoleEditorTabs::setActiveID(const std::optional<QString> &id)
{
    if (m_activeID == id)
        return;
    m_activeID = id;
    emit activeIDChanged();
}

void ConsoleEditorTabs::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    emit hiddenChanged();
}

#include "moc_ConsoleEditorTabs.cpp"
