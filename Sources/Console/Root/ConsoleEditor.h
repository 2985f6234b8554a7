#pragma once

#include "Support/Alerts.h"

#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

// The four fold commands of the editor's code view.
enum class CodeFold
{
    fold,      // the region at the caret
    unfold,    // the region at the caret
    foldAll,   // every region
    unfoldAll, // clears every fold
};

// The code view's folding, which the editor's code view implements; ConsoleEditor::folding()
// hands it out while the view exists.
class CodeFolding
{
public:
    virtual ~CodeFolding() = default;
    virtual void apply(CodeFold fold) = 0;
};

// An open file of the console's editor tabs, as the console model keeps and closes it. The
// editor's own model (loading, saving, its text view) is the editor's: it implements this and
// the console model creates it through ConsoleModel::Setup::makeEditor. Main thread.
class ConsoleEditor
{
public:
    virtual ~ConsoleEditor() = default;

    // The file's path: the tab's id.
    virtual QString path() const = 0;
    // The line to show once the text view is attached.
    virtual std::optional<int> line() const = 0;
    virtual void setLine(std::optional<int> line) = 0;
    virtual bool isModified() const = 0;
    // Compares the text with what was last saved.
    virtual void refreshModified() = 0;
    virtual void goTo(int line) = 0;
    // Whether the file was saved.
    virtual QCoro::Task<bool> save() = 0;
    // The folding of the tab's code view while that view exists; without one (no view yet, or
    // a tab that shows no text) there is none, and the fold commands stay disabled.
    virtual CodeFolding *folding() const { return nullptr; }
    // The file was renamed or moved to `path` by the console: the tab follows it.
    virtual void moveTo(const QString &path) { Q_UNUSED(path); }

    // Set by the console model when it opens the tab; the editor calls them from its tab, close
    // button and keys.
    std::function<void()> onClose = [] {};
    std::function<void(int offset)> onSwitch = [](int) {};
    std::function<void()> onHide = [] {};
    std::function<void()> onActivate = [] {};
    // The file was written to disk.
    std::function<void()> onSaved = [] {};
    // The tab's file moved from `from` to `to` on a save (its folder was gone): the tabs follow.
    std::function<void(const QString &from, const QString &to)> onMoved = [](const QString &, const QString &) {};
    // A question of the tab that asks for a short text: the text typed, none when cancelled.
    std::function<std::optional<QString>(const Alerts::TextQuestion &question)> askText =
        [](const Alerts::TextQuestion &) { return std::optional<QString>(); };
};
