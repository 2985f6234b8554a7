#include "Git/Views/GitFileList.h"

#include "Git/GitModel.h"
#include "Git/Views/GitRows.h"
#include "Git/Views/GitShared.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

GitFileList::GitFileList(GitModel &model, QList<GitFile> files, const ConsoleColors &colors,
                         const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(&model), m_files(std::move(files)), m_colors(colors), m_env(env)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The first row gives every row's height; it stays until it scrolls out of sight.
    if (!m_files.isEmpty()) {
        GitFileRow *first = make(0);
        const QSize hint = first->sizeHint();
        m_rowHeight = hint.height();
        m_hintWidth = hint.width();
        first->setGeometry(0, 0, width(), m_rowHeight);
    }
}

GitFileRow *GitFileList::rowAt(qsizetype index)
{
    if (index < 0 || index >= m_files.size())
        return nullptr;
    if (const auto found = m_rows.find(index); found != m_rows.end() && found->second)
        return found->second;
    GitFileRow *row = make(index);
    chainFocus();
    return row;
}

QList<GitFileRow *> GitFileList::rows() const
{
    QList<GitFileRow *> result;
    for (const auto &[index, row] : m_rows)
        if (row)
            result.append(row);
    return result;
}

GitFileRow *GitFileList::make(qsizetype index)
{
    auto *row = new GitFileRow(*m_model, m_files[index], m_colors, m_env, this);
    row->setGeometry(0, int(index) * (m_rowHeight + spacing), width(), m_rowHeight);
    m_rows[index] = row;
    row->show();
    return row;
}

void GitFileList::chainFocus()
{
    // A new widget joins the end of its window's focus chain: Tab goes through the rows top to
    // bottom, right after what comes before the list, whatever order they were made in.
    QWidget *previous = previousInFocusChain();
    while (previous && previous != window() && (isAncestorOf(previous) || !(previous->focusPolicy() & Qt::TabFocus)))
        previous = previous->previousInFocusChain();
    if (!previous || previous == window() || previous == this)
        return;
    for (const auto &[index, row] : m_rows)
        if (row) {
            QWidget::setTabOrder(previous, row);
            previous = row;
        }
}

void GitFileList::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    for (const auto &[index, row] : m_rows)
        if (row)
            pushEnvironment(row, env);
}

QSize GitFileList::sizeHint() const
{
    const int count = int(m_files.size());
    return {m_hintWidth, count > 0 ? count * m_rowHeight + (count - 1) * spacing : 0};
}

QSize GitFileList::minimumSizeHint() const
{
    QSize hint = sizeHint();
    if (const auto first = m_rows.begin(); first != m_rows.end() && first->second)
        hint.setWidth(first->second->minimumSizeHint().width());
    return hint;
}

bool GitFileList::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        watchAncestors();
        follow();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    return handled;
}

bool GitFileList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void GitFileList::watchAncestors()
{
    for (const QPointer<QWidget> &up : std::as_const(m_watched))
        if (up)
            up->removeEventFilter(this);
    m_watched.clear();
    // A scroll area moves its content, a section's box grows as it opens: what shows changes
    // with any widget above the list.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        up->installEventFilter(this);
        m_watched.append(up);
        if (up->isWindow())
            break;
    }
}

QRect GitFileList::shownRect() const
{
    QRect shown = rect();
    QPoint origin; // of `below`, in the list's coordinates
    const QWidget *below = this;
    for (const QWidget *up = parentWidget(); up && !below->isWindow(); below = up, up = up->parentWidget()) {
        origin -= below->pos();
        shown &= QRect(origin, up->size());
    }
    return shown;
}

void GitFileList::follow()
{
    // Making a row may move or resize what is watched; that turn is this one.
    if (m_following || !isVisible() || m_files.isEmpty() || !m_model)
        return;
    m_following = true;
    const int step = m_rowHeight + spacing;
    const QRect shown = shownRect();
    qsizetype first = 0;
    qsizetype last = -1;
    if (!shown.isEmpty() && step > 0) {
        first = std::max<qsizetype>(0, shown.top() / step - overscan);
        last = std::min<qsizetype>(m_files.size() - 1, shown.bottom() / step + overscan);
    }
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        GitFileRow *row = it->second;
        const bool inSight = it->first >= first && it->first <= last;
        // The row with the keyboard focus stays, so Tab goes on from it.
        if (row && (inSight || row->isAncestorOf(QApplication::focusWidget()) || row->hasFocus())) {
            row->setGeometry(0, int(it->first) * step, width(), m_rowHeight);
            ++it;
            continue;
        }
        // A row whose click or drag is running goes once it has returned.
        GitRetire::retire(row);
        it = m_rows.erase(it);
    }
    bool made = false;
    for (qsizetype index = first; index <= last; ++index)
        if (const auto found = m_rows.find(index); found == m_rows.end() || !found->second) {
            make(index);
            made = true;
        }
    if (made)
        chainFocus();
    m_following = false;
}

#include "moc_GitFileList.cpp"
