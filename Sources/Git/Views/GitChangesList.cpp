/*
 * Shows a git working tree's state as a column: the activity card, a block of five counters, a
 * message when nothing is pending, and a section for each group that has entries. The rules at the
 * top turn changes and stashes into plain counters and sections, which the widget code then lays
 * out. Model signals go through refresh(), which compares a snapshot and rebuilds the column only
 * on a difference; new colours, environment or language go to rebuild() directly. A rebuild can
 * start from a button inside the column, so old blocks are retired rather than deleted on the
 * spot.
 */
#include "Git/Views/GitChangesList.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "Git/GitModel.h"
#include "Git/Views/GitFileList.h"
#include "Git/Views/GitRows.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Retranslation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// ---- GitChangesRules ----------------------------------------------------------------------

bool GitChangesRules::showsLocal(const GitChanges &changes)
{
    // Local commits stand in for outgoing ones only without an upstream; with one they are ignored
    // even if listed. The counters, the quiet message and the sections all ask here, so they
    // agree.
    return !changes.hasUpstream && !changes.local.isEmpty();
}

// Counts list entries, not distinct paths: a file in both the staged and the unstaged list counts
// twice. Commits and stashes are left out.
int GitChangesRules::pending(const GitChanges &changes)
{
    return int(changes.conflicts.size() + changes.staged.size() + changes.unstaged.size() + changes.untracked.size());
}

QString GitChangesRules::upstreamLine(const GitChanges &changes)
{
    // An upstream without a branch name leaves the name empty rather than falling through to the
    // texts for no upstream.
    if (changes.hasUpstream)
        return L10n::t("Tracking %1", L10n::locale(), {changes.trackingBranch.value_or(QString())});
    if (showsLocal(changes))
        return L10n::t("No upstream configured (showing local commits)", L10n::locale());
    return L10n::t("No tracking branch configured", L10n::locale());
}

// Gives the same five places in the same order, zeros included, so the cells never shift as counts
// change. Two unstaged and three untracked files make 5 under Working.
std::vector<GitChangesRules::Counter> GitChangesRules::counters(const GitChanges &changes)
{
    // The fourth place has two roles: outgoing commits with an upstream, local ones without. It
    // stays 0 when there is no upstream and no local commit either.
    int fourth = 0;
    if (changes.hasUpstream)
        fourth = int(changes.outgoing.size());
    else if (showsLocal(changes))
        fourth = int(changes.local.size());
    return {
        {L10n::t("Merge", L10n::locale()), int(changes.conflicts.size()), QStringLiteral("diff-remove")},
        {L10n::t("Working", "git: the working tree's changed files", L10n::locale()),
         int(changes.unstaged.size() + changes.untracked.size()),
         QStringLiteral("warning")},
        {L10n::t("Staged", L10n::locale()), int(changes.staged.size()), QStringLiteral("diff-add")},
        {changes.hasUpstream ? L10n::t("Outgoing", L10n::locale()) : L10n::t("Local", L10n::locale()), fourth,
         QStringLiteral("info")},
        {L10n::t("Incoming", L10n::locale()), int(changes.incoming.size()), std::nullopt},
    };
}

std::optional<QString> GitChangesRules::quietMessage(const GitChanges &changes)
{
    // Stashes do not count here, so the message can stand above a Stashes section.
    if (pending(changes) != 0 || !changes.outgoing.isEmpty() || !changes.incoming.isEmpty() || showsLocal(changes))
        return std::nullopt;
    return changes.hasUpstream ? L10n::t("Working tree is clean and up to date", L10n::locale())
                               : L10n::t("Working tree is clean", L10n::locale());
}

// The order of the pushes is the order on screen, and a group without entries gives no section.
// The ids are fixed words, while the titles follow the language. An absent caption means no
// caption row.
std::vector<GitChangesRules::Section> GitChangesRules::sections(const GitChanges &changes,
                                                                const QList<GitStash> &stashes)
{
    std::vector<Section> result;
    if (!changes.conflicts.isEmpty())
        result.push_back({.id = QStringLiteral("merge"),
                          .title = L10n::t("Merge Changes", L10n::locale()),
                          .count = int(changes.conflicts.size()),
                          .colorKey = QStringLiteral("diff-remove"),
                          .actions = {},
                          .caption = {},
                          .rows = SectionRows::conflicts});
    // Untracked files belong to this section too, so its count matches the Working counter. The
    // actions become buttons in the order listed.
    const int working = int(changes.unstaged.size() + changes.untracked.size());
    if (working > 0)
        result.push_back({.id = QStringLiteral("working"),
                          .title = L10n::t("Working Tree", L10n::locale()),
                          .count = working,
                          .colorKey = QStringLiteral("warning"),
                          .actions = {SectionAction::discardAll, SectionAction::stashAll, SectionAction::stageAll},
                          .caption = {},
                          .rows = SectionRows::working});
    if (!changes.staged.isEmpty())
        result.push_back({.id = QStringLiteral("staged"),
                          .title = L10n::t("Staged Changes", L10n::locale()),
                          .count = int(changes.staged.size()),
                          .colorKey = QStringLiteral("diff-add"),
                          .actions = {SectionAction::unstageAll},
                          .caption = {},
                          .rows = SectionRows::staged});
    // If there are no outgoing commits, the condition can hold only through showsLocal(), so the
    // local list is then not empty. Both kinds share the id "outgoing"; the rows value is what
    // tells makeSection() which list to read.
    if (!changes.outgoing.isEmpty() || showsLocal(changes)) {
        const bool outgoing = !changes.outgoing.isEmpty();
        result.push_back(
            {.id = QStringLiteral("outgoing"),
             .title = outgoing ? L10n::t("Outgoing Commits", L10n::locale()) : L10n::t("Local Commits", L10n::locale()),
             .count = int(outgoing ? changes.outgoing.size() : changes.local.size()),
             .colorKey = QStringLiteral("info"),
             .actions = {SectionAction::undoLastCommit},
             .caption = outgoing ? L10n::t("Ahead of %1", L10n::locale(), {changes.trackingBranch.value_or(QString())})
                                 : L10n::t("No upstream configured", L10n::locale()),
             .rows = outgoing ? SectionRows::outgoingCommits : SectionRows::localCommits});
    }
    // No colour key, as in the Incoming counter: colourOf() then gives the secondary ink.
    if (!changes.incoming.isEmpty())
        result.push_back({.id = QStringLiteral("incoming"),
                          .title = L10n::t("Incoming Commits", L10n::locale()),
                          .count = int(changes.incoming.size()),
                          .colorKey = std::nullopt,
                          .actions = {},
                          .caption = L10n::t("Behind %1", L10n::locale(), {changes.trackingBranch.value_or(QString())}),
                          .rows = SectionRows::incomingCommits});
    if (!stashes.isEmpty())
        result.push_back({.id = QStringLiteral("stashes"),
                          .title = L10n::t("Stashes", L10n::locale()),
                          .count = int(stashes.size()),
                          .colorKey = QStringLiteral("info"),
                          .actions = {},
                          .caption = {},
                          .rows = SectionRows::stashes});
    return result;
}

QString GitChangesRules::title(SectionAction action)
{
    // The undo case leaves the switch instead of returning, so that the function ends in a return
    // whatever the value. symbol() is built the same way.
    switch (action) {
    case SectionAction::discardAll:
        return L10n::t("Discard all unstaged changes", L10n::locale());
    case SectionAction::stashAll:
        return L10n::t("Stash all changes", L10n::locale());
    case SectionAction::stageAll:
        return L10n::t("Stage all", L10n::locale());
    case SectionAction::unstageAll:
        return L10n::t("Unstage all", L10n::locale());
    case SectionAction::undoLastCommit:
        break;
    }
    return L10n::t("Undo last commit (keep changes staged)", L10n::locale());
}

QString GitChangesRules::symbol(SectionAction action)
{
    switch (action) {
    case SectionAction::discardAll:
        return QStringLiteral("trash");
    case SectionAction::stashAll:
        return QStringLiteral("archivebox");
    case SectionAction::stageAll:
        return QStringLiteral("plus");
    case SectionAction::unstageAll:
        return QStringLiteral("minus");
    case SectionAction::undoLastCommit:
        break;
    }
    return QStringLiteral("arrow.uturn.backward");
}

// ---- GitChangesList -----------------------------------------------------------------------

namespace GitChangesListParts {
namespace {

// Resolves the key to a fixed colour when a widget is made, which is why new colours need a
// rebuild.
QColor colourOf(const std::optional<QString> &key, const ConsoleColors &colors, const ViewEnvironment &env)
{
    return key ? colors.color(*key) : GitInk::secondary(env.chromePalette);
}

// QLabel guesses the format by default; plain text keeps characters such as < from being read as
// markup. The colour is set on the label's own palette, so its neighbours keep theirs.
QLabel *plainLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace
} // namespace GitChangesListParts

GitChangesList::GitChangesList(GitModel &model, const ConsoleColors &colors, GitPanelPieces pieces,
                               const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(&model), m_colors(colors), m_pieces(std::move(pieces)), m_env(env)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
    // One signal for each value inputs() reads. A value added to Inputs needs its signal here as
    // well, or the list stays stale until something else changes. Several signals for one change
    // do no harm, as refresh() compares first.
    for (auto signal : {&GitModel::loadErrorChanged, &GitModel::loadedChanged, &GitModel::activityChanged,
                        &GitModel::syncChanged, &GitModel::committingChanged, &GitModel::changesChanged,
                        &GitModel::stashesChanged})
        connect(&model, signal, this, [this] { refresh(); });
    // The language is not part of Inputs, so refresh() would see no difference and keep the old
    // texts.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { rebuild(); });
    // m_shown is still empty, so this first call builds the column even if the model has nothing
    // loaded.
    refresh();
}

// The widgets took their colours when they were made, and refresh() does not compare colours, so a
// real change rebuilds directly. setEnvironment() does the same.
void GitChangesList::setColors(const ConsoleColors &colors)
{
    if (m_colors == colors)
        return;
    m_colors = colors;
    rebuild();
}

void GitChangesList::setEnvironment(const ViewEnvironment &env)
{
    if (m_env == env)
        return;
    m_env = env;
    rebuild();
}

QStringList GitChangesList::sectionIds() const
{
    return m_sectionIds;
}

GitChangesList::Inputs GitChangesList::inputs() const
{
    // Without a model the values are defaults; rebuild() tests m_model itself and then leaves the
    // column empty.
    if (!m_model)
        return {};
    return {m_model->loadError(), m_model->loaded(),  m_model->activity(), m_model->sync(),
            m_model->committing(), m_model->changes(), m_model->stashes()};
}

void GitChangesList::refresh()
{
    // The poller republishes unchanged state every few seconds; only a real change rebuilds.
    const Inputs now = inputs();
    if (m_shown && *m_shown == now)
        return;
    rebuild();
}

void GitChangesList::rebuild()
{
    // Taken before anything is built: makeOverview() and makeSection() read this snapshot too, so
    // the column shows a single state, and the next refresh() compares with exactly what was
    // built.
    m_shown = inputs();
    const Inputs &in = *m_shown;
    // The activity card is kept for the next one; a block whose button or drag is still running
    // goes once that has returned.
    QPointer<QWidget> activity = m_activity;
    // takeAt() hands over the layout item but leaves its widget a child of the list, so the two
    // are dealt with apart. The stretch at the end has an item and no widget.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *widget = item->widget(); widget && widget != activity)
            GitRetire::retire(widget);
        delete item;
    }
    m_activity = nullptr;
    // The loop above spared the old card, so each way out that does not show it must call this, or
    // it would stay visible outside the layout.
    const auto dropActivity = [&activity] {
        if (activity)
            GitRetire::retire(activity);
    };
    m_sectionIds.clear();
    m_overview = nullptr;
    if (!m_model) {
        dropActivity();
        return;
    }

    // An error wins over the loading state. Its stored text is put into the current language here,
    // so a language change reaches it as well.
    if (in.loadError) {
        dropActivity();
        m_layout->addWidget(new ChromeEmptyState(QStringLiteral("exclamationmark.circle"),
                                                 L10n::retranslated(*in.loadError, L10n::locale()), std::nullopt, m_env,
                                                 this));
        return;
    }
    if (!in.loaded) {
        dropActivity();
        m_layout->addWidget(new GitLoading(L10n::t("Loading changes…", L10n::locale()), m_env, this));
        return;
    }
    // The piece gets the old card, null the first time, and may return that one or another. No
    // activity or no piece leaves m_activity null.
    if (!in.activity.isEmpty() && m_pieces.activityCard)
        m_activity = m_pieces.activityCard(activity, in.activity, in.sync, in.committing, m_colors, m_env);
    // Reached with a different card or none: the old one is retired. If the same card came back,
    // it is only put into the layout again.
    if (activity != m_activity)
        dropActivity();
    if (m_activity)
        m_layout->addWidget(m_activity);
    m_overview = makeOverview();
    m_layout->addWidget(m_overview);
    if (const std::optional<QString> quiet = GitChangesRules::quietMessage(in.changes))
        m_layout->addWidget(new ChromeEmptyState(QStringLiteral("checkmark"), L10n::t("No changes", L10n::locale()),
                                                 *quiet, m_env, this));
    for (const GitChangesRules::Section &section : GitChangesRules::sections(in.changes, in.stashes)) {
        m_layout->addWidget(makeSection(section));
        // Filled beside the layout, so sectionIds() has the order on screen; it stays empty while
        // loading, after an error and without a model.
        m_sectionIds.append(section.id);
    }
    // Takes the height left over, so the blocks stay packed at the top.
    m_layout->addStretch(1);
}

// Reads m_shown, so it may be called only once rebuild() has taken the snapshot.
QWidget *GitChangesList::makeOverview()
{
    const GitChanges &changes = m_shown->changes;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    // Cut in the middle when too long, so both ends of a branch name stay readable; the tooltip
    // has the whole line.
    auto *upstream = new GitCaption(GitChangesRules::upstreamLine(changes), m_env, Qt::ElideMiddle, content);
    upstream->setObjectName(QStringLiteral("upstream"));
    upstream->setToolTip(GitTips::plain(upstream->text()));
    upstream->setLabelInk(true);
    column->addWidget(upstream);
    // Five equal cells whatever their labels' widths, with no gap between them, which would take
    // its width from every label: a label still too long for its cell is cut with an ellipsis
    // (whole in its tooltip) and never meets its neighbour.
    auto *counters = new QHBoxLayout;
    counters->setSpacing(0);
    QFont countFont = systemFont(15, QFont::DemiBold);
    for (const GitChangesRules::Counter &counter : GitChangesRules::counters(changes)) {
        auto *cell = new QWidget(content);
        cell->setObjectName(QStringLiteral("counter"));
        // An ignored width hint and the same stretch of 1 for each cell are what make the widths
        // equal; with the usual policy a longer label would claim more.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Reads as "Staged, 3", since the number and its label are two separate widgets.
        cell->setAccessibleName(counter.label + QStringLiteral(", ") + QString::number(counter.count));
        auto *stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        const QColor muted = GitInk::secondary(m_env.chromePalette);
        // Zero is muted whatever the key, so colour appears only where there is something to see.
        const QColor colour = counter.count > 0 ? GitChangesListParts::colourOf(counter.colorKey, m_colors, m_env) : muted;
        QLabel *count = GitChangesListParts::plainLabel(QString::number(counter.count), countFont, colour, cell);
        count->setObjectName(QStringLiteral("count"));
        auto *label = new GitCaption(counter.label, m_env, Qt::ElideRight, cell);
        label->setObjectName(QStringLiteral("label"));
        label->setFont(ChromeFont::micro());
        label->setToolTip(GitTips::plain(counter.label));
        count->setAlignment(Qt::AlignHCenter);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        stack->addWidget(count);
        stack->addWidget(label);
        counters->addWidget(cell, 1);
    }
    column->addLayout(counters);
    auto *card = new ChromeCard(content, m_env, this);
    return card;
}

// Needs a model and a snapshot, which rebuild() has checked and taken before it comes here. The
// section says which actions and rows it wants; the lists themselves come from m_shown.
QWidget *GitChangesList::makeSection(const GitChangesRules::Section &section)
{
    GitModel &model = *m_model;
    const GitChanges &changes = m_shown->changes;
    QList<QWidget *> actions;
    for (const GitChangesRules::SectionAction action : section.actions) {
        // Discarding is the one action here marked as destructive.
        const ButtonRole role =
            action == GitChangesRules::SectionAction::discardAll ? ButtonRole::destructive : ButtonRole::none;
        ChromeIconButton *button =
            GitIconButtons::make(GitChangesRules::title(action), GitChangesRules::symbol(action), role, m_env);
        // The button can outlive the model, so the handler holds a guarded pointer and does
        // nothing once the model is gone.
        const QPointer<GitModel> target(m_model);
        connect(button, &QAbstractButton::clicked, button, [button, target, action] {
            if (!target)
                return;
            // The action may change the model, whose signals reach rebuild() and retire this very
            // button while its click is still being handled. The hold must therefore be taken
            // before the switch and last to the end of the handler.
            const GitRetire::Hold hold(button);
            switch (action) {
            case GitChangesRules::SectionAction::discardAll:
                target->discardAll();
                break;
            case GitChangesRules::SectionAction::stashAll:
                target->stash(std::nullopt);
                break;
            case GitChangesRules::SectionAction::stageAll:
                target->stageAll();
                break;
            case GitChangesRules::SectionAction::unstageAll:
                target->unstageAll();
                break;
            case GitChangesRules::SectionAction::undoLastCommit:
                target->undoLastCommit();
                break;
            }
        });
        actions.append(button);
    }

    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    // The caption becomes the first row, above the files or commits.
    if (section.caption)
        rows->addWidget(new GitCaption(*section.caption, m_env, Qt::ElideRight, content));
    // Files share one list widget, whereas each commit and each stash gets a row widget of its
    // own. Both lambdas capture by reference and are used only within this call.
    const auto addFiles = [&](const QList<GitFile> &files) {
        rows->addWidget(new GitFileList(model, files, m_colors, m_env, content));
    };
    const auto addCommits = [&](const QList<Git::Commit> &commits, bool outgoing) {
        for (const Git::Commit &commit : commits)
            rows->addWidget(new GitCommitRow(model, commit, outgoing, m_colors, m_env, content));
    };
    using Rows = GitChangesRules::SectionRows;
    switch (section.rows) {
    case Rows::conflicts:
        addFiles(changes.conflicts);
        break;
    case Rows::working:
        // Unstaged files come first, then untracked ones, in one list whose length is the
        // section's count.
        addFiles(changes.unstaged + changes.untracked);
        break;
    case Rows::staged:
        addFiles(changes.staged);
        break;
    case Rows::outgoingCommits:
        addCommits(changes.outgoing, true);
        break;
    case Rows::localCommits:
        // Local commits are passed as outgoing, like those ahead of an upstream; only incoming
        // ones are not.
        addCommits(changes.local, true);
        break;
    case Rows::incomingCommits:
        addCommits(changes.incoming, false);
        break;
    case Rows::stashes:
        // Stashes are a separate part of the snapshot, not of its changes.
        for (const GitStash &stash : m_shown->stashes)
            rows->addWidget(new GitStashRow(model, stash, m_colors, m_env, content));
        break;
    }
    // The heading gets its colour from the section's key, so it matches the counter with the same
    // key, except that a counter at zero is muted.
    return new GitSection(model, section.id, section.title, section.count,
                          GitChangesListParts::colourOf(section.colorKey, m_colors, m_env), actions, content, m_env, this);
}

#include "moc_GitChangesList.cpp"
