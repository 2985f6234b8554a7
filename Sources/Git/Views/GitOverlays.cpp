/*
 * Keeps at most one git dialog open over the window, chosen from the model's diff, conflict and
 * branch-creation state. The model's change signals all lead to one refresh, which compares the
 * wanted dialog with the shown one and swaps the modal frame when they differ. Closing goes the
 * other way round: a modal's close callback only clears the model's state, and the refresh that
 * follows takes the modal down.
 */
#include "Git/Views/GitOverlays.h"

#include "Git/GitModel.h"
#include "Git/Views/GitConflictResolver.h"
#include "Git/Views/GitCreateBranch.h"
#include "Git/Views/GitDiffLinesView.h" // the viewer holds a QPointer to it
#include "Git/Views/GitDiffViewer.h"
#include "Git/Views/GitModal.h"

// The order of the tests is the priority. With both a diff and a conflict set, the diff shows;
// clearing it leaves the conflict set, so the next refresh brings that up.
std::optional<GitOverlays::Dialog> GitOverlays::choose(bool diff, bool conflict, bool creatingBranch)
{
    if (diff)
        return Dialog::diff;
    if (conflict)
        return Dialog::conflict;
    if (creatingBranch)
        return Dialog::newBranch;
    return std::nullopt;
}

GitOverlays::GitOverlays(GitModel &model, ConsoleColors colors, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(model), m_colors(std::move(colors)), m_env(env),
      m_diffViewer([](GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env) -> QWidget * {
          return new GitDiffViewer(model, colors, env);
      }),
      m_conflictResolver([](GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env) -> QWidget * {
          return new GitConflictResolver(model, colors, env);
      })
{
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&model, &GitModel::diffChanged, this, &GitOverlays::refresh);
    connect(&model, &GitModel::conflictChanged, this, &GitOverlays::refresh);
    connect(&model, &GitModel::creatingBranchChanged, this, &GitOverlays::refresh);
    // The model may already hold a diff or a conflict, for which no signal will come.
    refresh();
}

GitOverlays::~GitOverlays()
{
    // The focus goes back while the modal, a child of this widget, still exists.
    if (m_modal)
        m_modal->dismiss();
}

void GitOverlays::setDiffViewer(DialogFactory factory)
{
    m_diffViewer = std::move(factory);
    refresh();
}

// An open resolver is kept, since its kind stays the same; an empty factory closes it, as
// `hasView` then fails.
void GitOverlays::setConflictResolver(DialogFactory factory)
{
    m_conflictResolver = std::move(factory);
    refresh();
}

std::optional<GitOverlays::Dialog> GitOverlays::wanted() const
{
    return choose(m_model.diff().has_value(), m_model.conflict().has_value(), m_model.creatingBranch());
}

// Clears only this dialog's own state, so a lower-priority one still set can surface.
void GitOverlays::close(Dialog dialog)
{
    switch (dialog) {
    case Dialog::diff:
        m_model.setDiff(std::nullopt);
        break;
    case Dialog::conflict:
        m_model.setConflict(std::nullopt);
        break;
    case Dialog::newBranch:
        m_model.setCreatingBranch(false);
        break;
    }
}

bool GitOverlays::hasView(Dialog dialog) const
{
    switch (dialog) {
    case Dialog::diff:
        return bool(m_diffViewer);
    case Dialog::conflict:
        return bool(m_conflictResolver);
    case Dialog::newBranch:
        return true;
    }
    return false;
}

QWidget *GitOverlays::makeContent(Dialog dialog)
{
    switch (dialog) {
    case Dialog::diff:
        return m_diffViewer(m_model, m_colors, m_env);
    case Dialog::conflict:
        return m_conflictResolver(m_model, m_colors, m_env);
    case Dialog::newBranch:
        return new GitCreateBranch(m_model, m_env);
    }
    return nullptr;
}

void GitOverlays::refresh()
{
    // Closing a dialog here announces the change again: handle it after this pass.
    if (m_refreshing) {
        m_again = true;
        return;
    }
    m_refreshing = true;
    do {
        m_again = false;
        const std::optional<Dialog> next = wanted();
        if (next && !hasView(*next)) {
            // No view for this dialog yet: its state is closed at once, and what it hid stays.
            close(*next);
            m_again = true;
            continue;
        }
        // Only the kind is compared: a new diff replacing an open one keeps the same modal and its
        // content. Here `continue` jumps to the loop's condition, so a pending `m_again` still
        // counts.
        if (next == m_shown && (m_modal || !next))
            continue;
        if (m_modal) {
            // The old dialog gives the focus back before the next one records it.
            m_modal->dismiss();
            // Deleted later, because the close callback may be running inside this modal's own
            // mouse or key handler.
            m_modal->deleteLater();
            m_modal = nullptr;
        }
        m_shown = next;
        if (!next)
            continue;
        // Copied for the callback, which must close the kind it was made for, whatever is shown
        // later. A backdrop click does not close the conflict dialog, and the new-branch dialog's
        // surface does not take the focus.
        const Dialog dialog = *next;
        m_modal = new GitModal([this, dialog] { close(dialog); }, dialog != Dialog::conflict,
                               dialog != Dialog::newBranch, makeContent(dialog), m_env, this);
        m_modal->setGeometry(rect());
        // The modal can only become visible inside a visible overlay; without a parent the overlay
        // would open as a window of its own.
        if (parentWidget())
            show();
        m_modal->show();
    } while (m_again);
    m_refreshing = false;
    // Without a dialog the window below gets every click, and the overlay hides: shown, it
    // would be painted with every repaint of anything under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_modal);
    if (!m_modal)
        hide();
}

void GitOverlays::setColors(const ConsoleColors &colors)
{
    // Read when the next dialog's content is made; an open one is not rebuilt.
    m_colors = colors;
}

void GitOverlays::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    if (m_modal)
        m_modal->setEnvironment(env);
}

void GitOverlays::resizeEvent(QResizeEvent *)
{
    if (m_modal)
        m_modal->setGeometry(rect());
}

#include "moc_GitOverlays.cpp"
