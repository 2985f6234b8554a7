/*
 * Builds the panel once as a fixed frame, then swaps what stands in its body each time the model's
 * tab changes. A choice in the picker goes to the model, the model reports tabChanged, and
 * showTab() throws the old body away and builds the new one, so the picker does not touch the body
 * itself. The parts of a tab are held by guarded pointers, which turn null when their widgets are
 * deleted; setColors() and setEnvironment() therefore test each one before use. The model is
 * guarded too, since the panel does not own it.
 */
#include "Git/Views/GitPanel.h"

#include "ConsoleKit/Views/SidePanel.h"
#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "Git/Views/GitChangesList.h"
#include "Git/Views/GitCommitArea.h"
#include "L10n.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace GitPanelParts {
namespace {

// The hairline between the changes list and the commit area.
class PanelDivider : public QWidget
{
public:
    explicit PanelDivider(const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env)
    {
        setFixedHeight(1);
    }
    void setEnvironment(const ViewEnvironment &env)
    {
        m_env = env;
        update();
    }
    // Worked out at each paint from the kept environment, so a new palette needs no more than a
    // repaint: ink at 0.126 on a light palette, at 0.07 on a dark one.
    QColor colour() const { return withOpacity(m_env.chromePalette.ink, GitPanel::dividerOpacity(m_env.chromePalette)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colour());
    }

private:
    ViewEnvironment m_env;
};

// Each option is keyed by the tab's raw value, the same string that selectionChanged hands back
// and setSelection() takes.
std::vector<ChromeDropdown::Option> tabOptions()
{
    std::vector<ChromeDropdown::Option> options;
    for (const GitModel::Tab tab : GitModel::allTabs())
        options.push_back({GitModel::rawValue(tab), GitModel::title(tab)});
    return options;
}

} // namespace
} // namespace GitPanelParts

GitPanel::GitPanel(GitModel &model, const ConsoleColors &colors, GitPanelPieces pieces, const ViewEnvironment &env,
                   QWidget *parent)
    : QWidget(parent), m_model(&model), m_colors(colors), m_pieces(std::move(pieces)), m_env(env)
{
    m_picker = new ChromeDropdown(L10n::t("Select source control view", L10n::locale()), GitPanelParts::tabOptions(),
                                  GitModel::rawValue(model.tab()), env);
    connect(m_picker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        if (!m_model)
            return;
        // A value that names no tab is dropped and leaves the model as it is.
        if (const std::optional<GitModel::Tab> tab = GitModel::tabFromRawValue(value.toString()))
            m_model->select(*tab);
    });
    auto *pickerHolder = new QWidget;
    auto *pickerRow = new QHBoxLayout(pickerHolder);
    pickerRow->setContentsMargins(0, 0, 4, 0);
    pickerRow->setSpacing(0);
    pickerRow->addWidget(m_picker);
    // The refresh and close callbacks hold this guarded pointer instead of the panel, and do
    // nothing once the model is gone.
    const QPointer<GitModel> target(&model);
    m_refresh = new ChromeAsyncButton(
        L10n::t("Refresh", L10n::locale()), QStringLiteral("arrow.clockwise"), 24,
        [target]() -> QCoro::Task<void> {
            if (target)
                co_await target->refresh();
        },
        env);

    m_body = new QWidget;
    m_body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);

    m_panel = new SidePanel(
        L10n::t("Source Control", L10n::locale()), &model.toaster(),
        [target] {
            if (target)
                target->close();
        },
        {pickerHolder, m_refresh}, m_body, env, this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    // A different tab rebuilds the body. A signal for the tab already shown just puts the picker
    // back in step, so the lists keep their widgets and scroll positions.
    connect(&model, &GitModel::tabChanged, this, [this] {
        if (m_model && m_model->tab() != m_shownTab)
            showTab();
        else if (m_model)
            m_picker->setSelection(GitModel::rawValue(m_model->tab()));
    });
    m_shownTab = model.tab();
    showTab();
}

// Wraps the content in padding and a vertical scroll area, and records the area in m_scrolls so
// its bar can be restyled later. Null content gives an empty area that still fills its place in
// the column.
QScrollArea *GitPanel::scrolled(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto *padded = new QVBoxLayout(holder);
    padded->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    padded->setSpacing(0);
    if (content)
        padded->addWidget(content);
    // The stretch takes up spare height, so a short list stays at the top instead of being spread
    // over the viewport.
    padded->addStretch(1);
    scroll->setWidget(holder);
    // The scroll area fills what it is given; the panel's surface shows through instead.
    holder->setAutoFillBackground(false);
    styleThinScrollBar(scroll->verticalScrollBar(), withOpacity(m_env.chromePalette.ink, 0.3));
    m_scrolls.append(scroll);
    return scroll;
}

// Deletes the shown tab's widgets and builds those of the model's current tab. The picker sits in
// the header, outside m_body, so it survives a rebuild that its own signal set off.
void GitPanel::showTab()
{
    if (!m_model)
        return;
    m_shownTab = m_model->tab();
    m_picker->setSelection(GitModel::rawValue(m_shownTab));
    auto *column = static_cast<QVBoxLayout *>(m_body->layout());
    // takeAt() hands over the layout item but not its widget, so both are deleted here. Deleting
    // at once also clears the guarded pointers before the new tab sets its own.
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_scrolls.clear();
    GitModel &model = *m_model;
    // What the side panel hands its content.
    const ViewEnvironment env = ChromeSurface::contentEnvironment(m_env);
    switch (m_shownTab) {
    case GitModel::Tab::changes: {
        m_changes = new GitChangesList(model, m_colors, m_pieces, env);
        // The list has the column's only stretch and takes the height that the divider and the
        // commit area leave.
        column->addWidget(scrolled(m_changes), 1);
        auto *divider = new GitPanelParts::PanelDivider(env, m_body);
        m_divider = divider;
        column->addWidget(divider);
        m_commitArea = new GitCommitArea(model, m_colors, env, m_body);
        column->addWidget(m_commitArea);
        break;
    }
    case GitModel::Tab::branches: {
        auto *row = new QWidget(m_body);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(contentPadding, 10, contentPadding, 0);
        line->addStretch(1);
        m_newBranch = new ChromeButton(L10n::t("New Branch", L10n::locale()),
                                       {.kind = ChromeButtonStyle::Kind::standard, .compact = true}, env, row);
        const QPointer<GitModel> target(&model);
        connect(m_newBranch, &QAbstractButton::clicked, this, [target] {
            if (target)
                target->setCreatingBranch(true);
        });
        line->addWidget(m_newBranch);
        column->addWidget(row);
        QWidget *list = m_pieces.branchList ? m_pieces.branchList(model, m_colors, env) : nullptr;
        column->addWidget(scrolled(list), 1);
        break;
    }
    case GitModel::Tab::worktrees: {
        QWidget *list = m_pieces.worktreeList ? m_pieces.worktreeList(model, m_colors, env) : nullptr;
        column->addWidget(scrolled(list), 1);
        break;
    }
    }
    pushEnvironment(m_body, env);
}

void GitPanel::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    if (m_changes)
        m_changes->setColors(colors);
    if (m_commitArea)
        m_commitArea->setColors(colors);
}

// The divider and the scroll bars are updated by hand: PanelDivider is a plain widget with a
// setEnvironment() of its own, and the bars' colour was fixed when they were styled. On a tab
// without a divider the cast gives null and is skipped.
void GitPanel::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_panel->setEnvironment(env);
    if (auto *divider = dynamic_cast<GitPanelParts::PanelDivider *>(m_divider.data()))
        divider->setEnvironment(env);
    for (const QPointer<QScrollArea> &scroll : m_scrolls)
        if (scroll)
            styleThinScrollBar(scroll->verticalScrollBar(), withOpacity(env.chromePalette.ink, 0.3));
}

void GitPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation;
    // isActiveWindow() keeps the gain alone.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_model)
        m_model->windowActivated();
}

#include "moc_GitPanel.cpp"
