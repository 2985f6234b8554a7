/*
 * Builds the git panel's branch and worktree lists, and hands the panel the functions that create
 * them and the activity card. The GitLists functions turn the model's error, entries and a loaded
 * flag into a value saying what to show. Each list's rebuild() compares that with what it shows
 * already and, on a difference, replaces its whole body. GitModelList holds what both lists share:
 * the body, the loaded flag and the buttons disabled while the model is busy. Clicks call the
 * model, and its change signals lead back to rebuild().
 */
#include "Git/Views/GitLists.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "DesignSystem/Views/SymbolView.h"
#include "Git/GitModel.h"
#include "Git/Views/GitActivityCard.h"
#include "Git/Views/GitAges.h"
#include "Git/Views/GitLabels.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Retranslation.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace GitListsView {
namespace {

// The branch row's dot: green on the current branch, clear elsewhere.
class BranchDot : public QWidget
{
public:
    // A transparent dot still takes its full size, so the titles of all branches line up with the
    // current one's.
    explicit BranchDot(QColor colour) : m_colour(colour)
    {
        setFixedSize(int(GitBranchList::dotSide), int(GitBranchList::dotSide));
        // Clicks on the dot fall through to the row, which does the switching.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(QRectF(0, 0, GitBranchList::dotSide, GitBranchList::dotSide));
    }

private:
    QColor m_colour;
};

// The branch row's trailing part: the tip's caption, and the delete button that fades in
// while the row is hovered.
class BranchAccessory : public QWidget
{
public:
    // `remove` is null for a branch that offers no delete. The age callback holds its own copy of
    // the branch, so it does not depend on the list's data staying in place.
    BranchAccessory(const GitBranch &branch, ChromeIconButton *remove, GitAges &ages, const ViewEnvironment &env)
        : m_remove(remove)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        m_caption = new GitCaption(QString(), env);
        ages.follow(m_caption, branch.date, [caption = m_caption, branch](const QString &age) {
            const QString text = GitLists::branchCaption(branch, age);
            caption->setText(text);
            caption->setToolTip(GitTips::plain(text));
        });
        row->addWidget(m_caption, 1);
        if (m_remove) {
            row->addWidget(m_remove);
            // The same 0 that m_fade starts with: the button stays unseen until a first hover
            // changes the value.
            m_remove->setFade(0);
            m_fade.setOnChange([this] { m_remove->setFade(m_fade.value()); });
        }
    }

    // Only moves the animated value towards 1 or 0; the callback set in the constructor carries
    // each step to the button.
    void setHovered(bool hovered, const ViewEnvironment &env)
    {
        if (m_remove)
            m_fade.set(hovered ? 1.0 : 0.0, env.animation(ChromeHoverCard::hoverMotion));
    }

    QSize sizeHint() const override
    {
        // The caption gives way first: the row keeps room for the title.
        QSize hint = QWidget::sizeHint();
        // A hint of 230 becomes 150, one of 90 stays 90.
        hint.setWidth(std::min(hint.width(), 150));
        return hint;
    }

private:
    GitCaption *m_caption;
    ChromeIconButton *m_remove;
    Animated<double> m_fade{0.0};
};

// The message is put into the current locale each time the view is built, which is why a language
// change has to rebuild the list.
QWidget *errorView(const QString &error, const ViewEnvironment &env)
{
    return new ChromeEmptyState(QStringLiteral("exclamationmark.circle"), L10n::retranslated(error, L10n::locale()),
                                std::nullopt, env);
}

ChromeIconButton *destructiveIconButton(const QString &help, const ViewEnvironment &env)
{
    return GitIconButtons::make(help, QStringLiteral("xmark"), ButtonRole::destructive, env);
}

}
}

// An error wins over everything, even over branches still held from before. `loaded` counts only
// for an empty list, where it tells "none found" from "not known yet".
GitLists::BranchContent GitLists::branchContent(const std::optional<QString> &listError,
                                                const QList<GitBranch> &branches, bool loaded)
{
    BranchContent content;
    if (listError) {
        content.kind = BranchContent::Kind::error;
        content.error = *listError;
        return content;
    }
    if (branches.isEmpty()) {
        content.kind = loaded ? BranchContent::Kind::empty : BranchContent::Kind::loading;
        return content;
    }
    content.kind = BranchContent::Kind::sections;
    // Each branch lands in one of the two lists and keeps its order: main, origin/main (remote),
    // fix gives main and fix as local, origin/main as remote.
    for (const GitBranch &branch : branches)
        (branch.isRemote ? content.remote : content.local).append(branch);
    content.showsRemote = !content.remote.isEmpty();
    return content;
}

// The same precedence as branchContent(), but the result is only a kind. It carries neither the
// error text nor the entries, so the caller has to compare those itself.
GitLists::WorktreeContent GitLists::worktreeContent(const std::optional<QString> &listError,
                                                    const QList<GitWorktree> &worktrees, bool loaded)
{
    if (listError)
        return WorktreeContent::error;
    if (!worktrees.isEmpty())
        return WorktreeContent::rows;
    return loaded ? WorktreeContent::empty : WorktreeContent::loading;
}

bool GitLists::isCurrent(const GitBranch &branch, const QString &currentBranch)
{
    return branch.name == currentBranch;
}

// Git refuses to delete the branch that is checked out, so the current one gets no button; neither
// do remote ones.
bool GitLists::offersDelete(const GitBranch &branch, const QString &currentBranch)
{
    return !branch.isRemote && !isCurrent(branch, currentBranch);
}

// The first that applies: the current branch says so even if it has a commit message, then the
// message, then the offer to switch.
QString GitLists::branchHelp(const GitBranch &branch, const QString &currentBranch)
{
    if (isCurrent(branch, currentBranch))
        return L10n::t("Current branch", L10n::locale());
    if (!branch.message.isEmpty())
        return branch.message;
    return L10n::t("Switch to %1", L10n::locale(), {branch.name});
}

QString GitLists::branchCaption(const GitBranch &branch, const QString &age)
{
    return branch.commit + QStringLiteral("  ") + age;
}

// Slashes at the end go first, because fileName() is empty for a path that ends in one:
// "/work/app/" gives "app". The root "/" is kept by the size check, has no file name and is
// returned whole.
QString GitLists::worktreeName(const GitWorktree &worktree)
{
    QString path = worktree.path;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

QString GitLists::worktreeBranch(const GitWorktree &worktree)
{
    return worktree.branch.value_or(L10n::t("detached", L10n::locale()));
}

// The caller owns the result; in a drag, QDrag takes it over.
QMimeData *GitLists::dragData(const GitWorktree &worktree)
{
    // A trailing slash marks the URL as a folder's.
    QString path = worktree.path;
    // "/work/app" becomes "/work/app/", while a path that already ends in a slash gets no second
    // one.
    if (!path.endsWith(u'/'))
        path += u'/';
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// The card is given its values from outside, so an existing one is updated in place. The lists
// read the model and follow its signals themselves, so these functions simply make new ones.
GitPanelPieces GitLists::pieces()
{
    GitPanelPieces pieces;
    pieces.activityCard = [](QWidget *previous, const QList<GitActivityDay> &days, const GitSync &sync,
                             bool committing, const ConsoleColors &colors, const ViewEnvironment &env) -> QWidget * {
        // The cast also gives null for a null `previous` or another kind of widget, and a new card
        // is made below.
        if (auto *card = qobject_cast<GitActivityCard *>(previous)) {
            card->setColors(colors);
            card->setEnvironment(env);
            card->setValue({days, sync, committing});
            return card;
        }
        return new GitActivityCard({days, sync, committing}, colors, env);
    };
    pieces.branchList = [](GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env) -> QWidget * {
        return new GitBranchList(model, colors, env);
    };
    pieces.worktreeList = [](GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env) -> QWidget * {
        return new GitWorktreeList(model, colors, env);
    };
    return pieces;
}

GitModelList::GitModelList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env, double spacing,
                           QWidget *parent)
    : QWidget(parent), m_model(model), m_colors(std::move(colors)), m_env(env), m_spacing(spacing),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignTop);
    // The placeholder stands until the first load that ends after the list appeared.
    connect(&model, &GitModel::listErrorChanged, this, [this] {
        // Set before rebuild(), which reads it: with no error and no entries the list then goes
        // from the loading placeholder to the empty message.
        m_loaded = true;
        rebuild();
    });
    connect(&model, &GitModel::busyChanged, this, &GitModelList::updateBusy);
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        // The content compares equal in any language, so rebuild() would return early and keep the
        // old texts without this.
        invalidate();
        rebuild();
    });
}

void GitModelList::setColors(const ConsoleColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    invalidate();
    rebuild();
}

void GitModelList::setEnvironment(const ViewEnvironment &env)
{
    if (env == m_env)
        return;
    m_env = env;
    invalidate();
    rebuild();
}

// Gives the caller an empty column already placed in the list. The caller clears its own rows or
// cards beforehand, since those belong to the body replaced here and share their indexes with
// m_buttons.
QVBoxLayout *GitModelList::freshBody()
{
    m_built = true;
    m_buttons.clear();
    if (m_body) {
        m_layout->removeWidget(m_body);
        // The body may hold the very button whose click led here, so it is retired rather than
        // deleted on the spot.
        GitRetire::retire(m_body);
    }
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(m_spacing));
    column->setAlignment(Qt::AlignTop);
    m_layout->addWidget(m_body);
    return column;
}

// Called once per row or card, with null where there is no button. The null is stored too, so that
// index 3 here belongs to row 3; skipping it would shift the buttons after it.
void GitModelList::addButton(ChromeIconButton *button)
{
    m_buttons.append(button);
    // busyChanged reports only changes, so a button made while the model is already busy has to
    // take the state now.
    if (button)
        button->setEnabled(!m_model.busy());
}

void GitModelList::updateBusy()
{
    // Entries are null for rows without a button, and become null when a button is destroyed.
    for (const QPointer<ChromeIconButton> &button : std::as_const(m_buttons))
        if (button)
            button->setEnabled(!m_model.busy());
}

GitBranchList::GitBranchList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env, QWidget *parent)
    : GitModelList(model, std::move(colors), env, 2, parent)
{
    connect(&model, &GitModel::branchesChanged, this, &GitBranchList::rebuild);
    connect(&model, &GitModel::currentBranchChanged, this, &GitBranchList::rebuild);
    // Called here because a virtual call from the base constructor would not reach this class.
    rebuild();
}

// Null for a row that is not in the list as well as for one that offers no delete.
ChromeIconButton *GitBranchList::deleteButton(const ChromeRow *row) const
{
    const qsizetype index = m_rows.indexOf(const_cast<ChromeRow *>(row));
    return index < 0 ? nullptr : button(index);
}

void GitBranchList::rebuild()
{
    GitLists::BranchContent content = GitLists::branchContent(m_model.listError(), m_model.branches(), isLoaded());
    // Each load announces the current branch again: an unchanged list keeps its rows and hover.
    if (isBuilt() && content == m_content && m_shownCurrent == m_model.currentBranch())
        return;
    // Stored before any row is made: makeRow() takes the current branch from m_shownCurrent, so
    // rows and the comparison above rest on the same name.
    m_content = std::move(content);
    m_shownCurrent = m_model.currentBranch();
    m_rows.clear();
    QVBoxLayout *column = freshBody();
    using Kind = GitLists::BranchContent::Kind;
    switch (m_content.kind) {
    case Kind::error:
        column->addWidget(GitListsView::errorView(m_content.error, m_env));
        break;
    case Kind::loading:
        column->addWidget(new GitLoading(L10n::t("Loading branches…", L10n::locale()), m_env));
        break;
    case Kind::empty:
        column->addWidget(new ChromeEmptyState(QStringLiteral("arrow.triangle.branch"),
                                               L10n::t("No branches found", L10n::locale()),
                                               L10n::t("Not a git repository?", L10n::locale()), m_env));
        break;
    case Kind::sections: {
        const auto section = [&](const QString &title, const QList<GitBranch> &branches) {
            column->addSpacing(6);
            auto *header = new ChromeSectionHeader(title, m_env);
            header->setWordWrap(false);
            column->addWidget(header);
            column->addSpacing(4);
            for (const GitBranch &branch : branches)
                column->addWidget(makeRow(branch));
        };
        // The local header stands even with no local branch below it; the remote one appears only
        // with entries.
        section(L10n::t("Local Branches", L10n::locale()), m_content.local);
        if (m_content.showsRemote)
            section(L10n::t("Remote Branches", L10n::locale()), m_content.remote);
        break;
    }
    }
}

ChromeRow *GitBranchList::makeRow(const GitBranch &branch)
{
    const bool current = GitLists::isCurrent(branch, m_shownCurrent);
    // The row's action keeps its own copy of the branch, so a click does not depend on the model's
    // list, which may have been replaced since.
    auto *row = new ChromeRow(
        branch.name, current, nullptr, 0, dotSide, true, Qt::ElideMiddle,
        [model = &m_model, branch] {
            // Asks the model at the time of the click, not when the row was built; on the current
            // branch the click does nothing.
            if (branch.name != model->currentBranch())
                model->switchBranch(branch);
        },
        {}, m_env);
    row->setIconWidget(new GitListsView::BranchDot(current ? m_colors.color(QStringLiteral("git-green")) : QColor(Qt::transparent)));
    row->setToolTip(GitTips::plain(GitLists::branchHelp(branch, m_shownCurrent)));
    ChromeIconButton *remove = nullptr;
    if (GitLists::offersDelete(branch, m_shownCurrent)) {
        remove = GitListsView::destructiveIconButton(L10n::t("Delete branch", L10n::locale()), m_env);
        connect(remove, &QAbstractButton::clicked, this, [remove, model = &m_model, branch] {
            // Deleting may rebuild the list and retire this row; the hold keeps the button until
            // the handler has returned.
            const GitRetire::Hold hold(remove);
            model->deleteBranch(branch);
        });
    }
    auto *accessory = new GitListsView::BranchAccessory(branch, remove, GitAges::of(m_model), m_env);
    // The environment is copied into the hover callback. It cannot go stale, as setEnvironment()
    // rebuilds the rows.
    row->setAccessory(accessory, [accessory, env = m_env](bool hovered) { accessory->setHovered(hovered, env); });
    m_rows.append(row);
    addButton(remove);
    return row;
}

GitWorktreeCard::GitWorktreeCard(const GitWorktree &worktree, QWidget *content, const ViewEnvironment &env,
                                 QWidget *parent)
    : ChromeHoverCard(std::nullopt, content, env, parent), m_worktree(worktree)
{
}

// Only notes where a left press began; whether it becomes a drag is decided in mouseMoveEvent().
// The base class gets the press either way, so clicks work as usual.
void GitWorktreeCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
    ChromeHoverCard::mousePressEvent(event);
}

void GitWorktreeCard::mouseMoveEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes. With a start distance of 10, a move from (10, 10) to
    // (14, 13) makes 7 and is still a click; one to (16, 15) makes 11 and starts the drag.
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
        ChromeHoverCard::mouseMoveEvent(event);
        return;
    }
    // One press starts one drag: later moves go to the base class until the next left press.
    m_pressedAt.reset();
    // The drag runs its own event loop, in which the list may be rebuilt.
    const GitRetire::Hold hold(this);
    auto *drag = new QDrag(this);
    drag->setMimeData(GitLists::dragData(m_worktree));
    // Copy and link are offered but not move, so a drop target is not invited to take the folder
    // away.
    GitDrags::run(drag, Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

GitWorktreeList::GitWorktreeList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env, QWidget *parent)
    : GitModelList(model, std::move(colors), env, 6, parent)
{
    connect(&model, &GitModel::worktreesChanged, this, &GitWorktreeList::rebuild);
    rebuild();
}

ChromeIconButton *GitWorktreeList::removeButton(const GitWorktreeCard *card) const
{
    const qsizetype index = m_cards.indexOf(const_cast<GitWorktreeCard *>(card));
    return index < 0 ? nullptr : button(index);
}

void GitWorktreeList::rebuild()
{
    const GitLists::WorktreeContent content =
        GitLists::worktreeContent(m_model.listError(), m_model.worktrees(), isLoaded());
    // The kind alone is not enough: one error following another, or a worktree added to others,
    // leaves it unchanged.
    if (isBuilt() && content == m_content && m_shownError == m_model.listError() && m_shown == m_model.worktrees())
        return;
    m_content = content;
    m_shownError = m_model.listError();
    m_shown = m_model.worktrees();
    m_cards.clear();
    QVBoxLayout *column = freshBody();
    switch (m_content) {
    case GitLists::WorktreeContent::error:
        column->addWidget(GitListsView::errorView(m_shownError.value_or(QString()), m_env));
        break;
    case GitLists::WorktreeContent::rows:
        for (const GitWorktree &worktree : std::as_const(m_shown))
            column->addWidget(makeCard(worktree));
        break;
    case GitLists::WorktreeContent::empty:
        column->addWidget(new ChromeEmptyState(QStringLiteral("folder"), L10n::t("No worktrees", L10n::locale()),
                                               L10n::t("Add a worktree to work on multiple branches", L10n::locale()),
                                               m_env));
        break;
    case GitLists::WorktreeContent::loading:
        column->addWidget(new GitLoading(L10n::t("Loading worktrees…", L10n::locale()), m_env));
        break;
    }
}

// The texts take their colours here, once; a new palette or colour set reaches them only because
// the cards are rebuilt.
GitWorktreeCard *GitWorktreeList::makeCard(const GitWorktree &worktree)
{
    const ChromePalette &palette = m_env.chromePalette;
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *folder = new SymbolView(QStringLiteral("folder"), 13, QFont::Normal, GitInk::label(palette));
    row->addWidget(folder, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(GitLabels::make(GitLists::worktreeName(worktree), ChromeFont::cardTitle(),
                                      GitInk::primary(palette)));
    auto *branchLine = new QHBoxLayout;
    branchLine->setSpacing(6);
    branchLine->addWidget(GitLabels::make(GitLists::worktreeBranch(worktree), ChromeFont::caption(),
                                          m_colors.color(QStringLiteral("git-green"))));
    if (worktree.isMain)
        branchLine->addWidget(new ChromeBadge(L10n::t("main", L10n::locale()), std::nullopt, m_env));
    branchLine->addStretch(1);
    column->addLayout(branchLine);
    // Shortened at the left, so the end of the path, which tells worktrees apart, stays readable;
    // the tooltip has it whole.
    auto *path = new GitCaption(worktree.path, m_env, Qt::ElideLeft);
    path->setToolTip(GitTips::plain(worktree.path));
    column->addWidget(path);
    row->addLayout(column);
    row->addStretch(1);

    ChromeIconButton *remove = nullptr;
    // Git does not remove the main worktree, so its card has no button and addButton() below gets
    // null.
    if (!worktree.isMain) {
        remove = GitListsView::destructiveIconButton(L10n::t("Remove worktree", L10n::locale()), m_env);
        connect(remove, &QAbstractButton::clicked, this,
                [remove, model = &m_model, worktree] {
                    // As with deleting a branch, the list may be rebuilt during the call, and the
                    // button has to outlast its own click.
                    const GitRetire::Hold hold(remove);
                    model->removeWorktree(worktree);
                });
        row->addWidget(remove, 0, Qt::AlignTop);
    }
    auto *card = new GitWorktreeCard(worktree, content, m_env);
    // The card keeps its content at the left; this one spans it, the button at the far end.
    card->layout()->setAlignment(content, Qt::Alignment());
    // Card and button are added as a pair, which is what lets removeButton() find one by the index
    // of the other.
    m_cards.append(card);
    addButton(remove);
    return card;
}

#include "moc_GitLists.cpp"
