#include "Console/Root/ConsoleModel.h"
#include "Console/Root/ConsoleModelParts.h"
#include "Terminal/TerminalDrops.h"

#include "Console/State/AITool.h"
#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "Console/Kit/ConsoleTheme.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/TerminalText.h"
#include "Console/Kit/Toaster.h"
#include "Console/State/Workspace.h"
#include "Files/DroppedFiles.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/Log.h"
#include "Platform/ProcessInfo.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Terminal/TerminalSessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

// The console model's editor tabs: opening, activating, moving, following renames, closing
// with the question about unsaved changes.

std::shared_ptr<ConsoleEditor> ConsoleModel::editor() const
{
    if (!m_activeEditorID)
        return nullptr;
    for (const std::shared_ptr<ConsoleEditor> &editor : m_editors)
        if (editor->path() == *m_activeEditorID)
            return editor;
    return nullptr;
}

void ConsoleModel::openFile(const QString &path, std::optional<int> line)
{
    const std::optional<QString> project = m_workspace->currentProject();
    if (!project)
        return;
    const QString root = *project;
    const QString file = QDir::cleanPath(path.startsWith(u'/') ? path : root + u'/' + path);
    if (!Git::isContent(file, root)) {
        toastFailure(L10n::t("Path is outside project directory or targets protected metadata", L10n::locale()));
        return;
    }
    setEditorHidden(false);

    const QString wanted = Git::resolved(file);
    for (const std::shared_ptr<ConsoleEditor> &open : std::as_const(m_editors)) {
        if (Git::resolved(open->path()) != wanted)
            continue;
        if (m_activeEditorID == open->path()) {
            if (line)
                open->goTo(*line);
        } else {
            if (line)
                open->setLine(line);
            setActiveEditorID(open->path());
        }
        return;
    }

    if (!m_makeEditor) {
        qCInfo(Log::console, "no editor to open a file in");
        return;
    }
    const std::shared_ptr<ConsoleEditor> editor = m_makeEditor(file, root, line);
    if (!editor)
        return;
    const QPointer<ConsoleModel> self(this);
    const std::weak_ptr<ConsoleEditor> weak = editor;
    editor->onClose = [self, weak] {
        if (const auto editor = weak.lock(); self && editor)
            self->remove(editor);
    };
    editor->onSwitch = [self](int offset) {
        if (self)
            self->activateAdjacentEditor(offset);
    };
    editor->onHide = [self] {
        if (!self)
            return;
        self->setEditorHidden(true);
        self->m_terminals->focusActive();
    };
    editor->onActivate = [self, weak] {
        if (const auto editor = weak.lock(); self && editor) {
            self->setActiveEditorID(editor->path());
            self->setEditorHidden(false);
        }
    };

    qsizetype at = m_editors.size();
    if (m_activeEditorID)
        for (qsizetype i = 0; i < m_editors.size(); ++i)
            if (m_editors.at(i)->path() == *m_activeEditorID) {
                at = i + 1;
                break;
            }
    m_editors.insert(at, editor);
    emit editorsChanged();
    emit changed();
    setActiveEditorID(editor->path());
}

void ConsoleModel::remove(const std::shared_ptr<ConsoleEditor> &editor)
{
    const qsizetype index = m_editors.indexOf(editor);
    if (index < 0)
        return;
    m_editors.removeAt(index);
    emit editorsChanged();
    emit changed();
    if (m_activeEditorID == editor->path()) {
        if (m_editors.isEmpty())
            setActiveEditorID(std::nullopt);
        else
            setActiveEditorID(m_editors.at(std::min(index, m_editors.size() - 1))->path());
    }
    if (m_editors.isEmpty())
        m_terminals->focusActive();
}

void ConsoleModel::activateAdjacentEditor(int offset)
{
    if (!m_activeEditorID)
        return;
    for (qsizetype i = 0; i < m_editors.size(); ++i) {
        if (m_editors.at(i)->path() == *m_activeEditorID) {
            setActiveEditorID(m_editors.at(ConsoleModelRules::wrapped(i, offset, m_editors.size()))->path());
            return;
        }
    }
}

void ConsoleModel::activateAdjacentTab(int offset)
{
    if (!m_editorHidden && editor()) {
        activateAdjacentEditor(offset);
        return;
    }
    const QList<TerminalSession *> shown = m_terminals->visible();
    const TerminalSession *active = m_terminals->active();
    if (!active)
        return;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i)->id() == active->id()) {
            m_terminals->activate(shown.at(ConsoleModelRules::wrapped(i, offset, shown.size())));
            return;
        }
    }
}

void ConsoleModel::moveEditor(const std::shared_ptr<ConsoleEditor> &editor, qsizetype index)
{
    const qsizetype from = m_editors.indexOf(editor);
    if (from < 0)
        return;
    const qsizetype to = std::clamp<qsizetype>(index, 0, m_editors.size() - 1);
    m_editors.move(from, to);
    emit editorsChanged();
    emit changed();
}

void ConsoleModel::closeEditors(QList<std::shared_ptr<ConsoleEditor>> editors, std::function<void()> then,
                                std::function<void()> orElse)
{
    while (!editors.isEmpty()) {
        const std::shared_ptr<ConsoleEditor> editor = editors.takeFirst();
        editor->refreshModified();
        if (!editor->isModified()) {
            editor->onClose();
            continue;
        }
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
            const QPointer<ConsoleModel> self(this);
            Async::spawn(this, Log::console(),
                         [self, editor, rest = std::move(editors), then = std::move(then),
                          orElse = std::move(orElse)]() mutable -> QCoro::Task<void> {
                             const bool saved = co_await editor->save();
                             if (!self)
                                 co_return;
                             if (!saved) {
                                 orElse();
                                 co_return;
                             }
                             editor->onClose();
                             self->closeEditors(std::move(rest), std::move(then), std::move(orElse));
                         });
            return;
        }
        }
    }
    then();
}

Alerts::SaveChoice ConsoleModel::askSaveChanges(const QString &name)
{
    // The question puts the name in quotes itself.
    return Alerts::saveChangesAnswer(questions()->ask(Alerts::saveChangesQuestion(name)));
}

void ConsoleModel::moveEditors(const QString &from, const QString &to)
{
    // The file itself, or anything inside the folder that moved.
    const auto moved = [&](const QString &path) -> std::optional<QString> {
        if (path == from)
            return to;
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
    if (m_activeEditorID)
        if (const std::optional<QString> path = moved(*m_activeEditorID))
            setActiveEditorID(*path);
    emit editorsChanged();
    emit changed();
}

void ConsoleModel::closeUnsavedEditors(std::function<void()> then, std::function<void()> orElse)
{
    QList<std::shared_ptr<ConsoleEditor>> modified;
    for (const std::shared_ptr<ConsoleEditor> &editor : std::as_const(m_editors))
        if (editor->isModified())
            modified.append(editor);
    closeEditors(std::move(modified), std::move(then), std::move(orElse));
}
