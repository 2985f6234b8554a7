/*
 * Turns daily commit counts and a branch's sync state into a card widget. The counts are cut into
 * weeks, laid out as coloured squares and kept in one look object, which the canvas paints and
 * searches by reference. A new value, new colours, a new environment or another language leads to
 * rebuild(), which refills the labels, replaces the look, resizes the canvas and ends in
 * recolor(). The scroll to the newest week is done once, but tried from two places, on show and on
 * a range change, because the map's width may be known only after layout.
 */
#include "Git/Views/GitActivityCard.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "DesignSystem/Views/SymbolView.h"
#include "Git/Views/GitLabels.h"
#include "Git/Views/GitShared.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>

namespace GitActivityCardView {
namespace {

// Text that does not match gives an invalid QDate, which weeks() tests for before it counts from
// the first or the last day.
QDate parseDay(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// Writes the form parseDay() reads: weeks() parses a filler day back to date the one after it.
GitActivityDay emptyDay(const QDate &date)
{
    return {date.toString(QStringLiteral("yyyy-MM-dd")), 0};
}

// Paints the heat map of its card and names the square under the pointer.
class HeatMapCanvas : public QWidget
{
public:
    // Keeps a reference to the look, so it may still be empty here; refit() gives the widget its
    // size later.
    explicit HeatMapCanvas(const GitHeatMapLook &look) : m_look(look) {}

    // Must follow every replacement of the look: it changes behind the reference, so the widget
    // would otherwise keep its old size. Sizes are rounded up so that a fraction never cuts the
    // last square.
    void refit()
    {
        setFixedSize(int(std::ceil(m_look.size.width())), int(std::ceil(m_look.size.height())));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_look.paint(painter);
    }

    // Tooltip events end here for every position, so the base class never shows the widget's own
    // tooltip in the gaps.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            // The square's rectangle goes along so that Qt takes the tip down once the pointer
            // leaves that square. The pointer stays good for this call only.
            if (const GitHeatMapLook::Square *square = m_look.squareAt(help->pos()))
                QToolTip::showText(help->globalPos(), GitActivity::dayHelp(square->day), this, square->rect.toRect());
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }

private:
    // Refers to the card's own member: new squares are assigned into that object, never put in
    // another one.
    const GitHeatMapLook &m_look;
};

}
}

// Fills both ends so that each week but perhaps the last has seven days, then slices. For 365 days
// from Tuesday 2024-03-05 the pad is 1, giving 366; five more behind make 371, or 53 weeks.
QList<GitActivity::Week> GitActivity::weeks(const QList<GitActivityDay> &days)
{
    if (days.isEmpty())
        return {};
    const QDate first = GitActivityCardView::parseDay(days.first().date);
    if (!first.isValid())
        return {};
    // Weeks start on Monday: the days of the first week before the first day come first.
    const int pad = first.dayOfWeek() - 1;
    QList<GitActivityDay> all;
    // At most six days go in front and six behind, hence 12.
    all.reserve(days.size() + 12);
    for (int offset = -pad; offset < 0; ++offset)
        all.append(GitActivityCardView::emptyDay(first.addDays(offset)));
    all.append(days);
    // Each filler is dated from the one before it, so an unreadable date can stop the loop only on
    // its first pass; the loop has no other way out then, as the size would never reach a multiple
    // of 7.
    while (all.size() % 7 != 0) {
        const QDate last = GitActivityCardView::parseDay(all.last().date);
        if (!last.isValid())
            break;
        all.append(GitActivityCardView::emptyDay(last.addDays(1)));
    }
    QList<Week> result;
    // mid() stops at the end of the list, so a last week left short is kept with the days it has.
    for (qsizetype start = 0; start < all.size(); start += 7)
        result.append(all.mid(start, 7));
    return result;
}

int GitActivity::total(const QList<GitActivityDay> &days)
{
    int sum = 0;
    for (const GitActivityDay &day : days)
        sum += day.count;
    return sum;
}

// The bounds are tested from the lowest up and each is exclusive: 4 is below 5 and gives 2, while
// 5 gives 3. A negative count is treated as none.
int GitActivity::level(int count)
{
    if (count <= 0)
        return 0;
    if (count < 3)
        return 1;
    if (count < 5)
        return 2;
    if (count < 8)
        return 3;
    return 4;
}

double GitActivity::levelOpacity(int level)
{
    // The level is clamped before it becomes an index, so 7 reads the last entry, 1.0, and a
    // negative level the first.
    static constexpr std::array<double, 5> opacities{0.0, 0.3, 0.5, 0.75, 1.0};
    return opacities[size_t(std::clamp(level, 0, 4))];
}

// A day without commits must not reach levelOpacity(), whose 0.0 would make its square vanish.
// Five commits are level 3, so the green at 0.75.
QColor GitActivity::color(int count, const QColor &gitGreen, const ChromePalette &palette)
{
    if (count == 0)
        return withOpacity(palette.ink, palette.isLight ? 0.18 : 0.1);
    return withOpacity(gitGreen, levelOpacity(level(count)));
}

// Only exactly 1 takes the singular; 0 reads as a plural.
QString GitActivity::totalCaption(int total)
{
    if (total == 1)
        return L10n::t("%1 commit last year", L10n::locale(), {total});
    return L10n::t("%1 commits last year", L10n::locale(), {total});
}

QString GitActivity::dayHelp(const GitActivityDay &day)
{
    if (day.count == 1)
        return L10n::t("%1 commit on %2", L10n::locale(), {day.count, day.date});
    return L10n::t("%1 commits on %2", L10n::locale(), {day.count, day.date});
}

QString GitActivity::mapLabel(int total)
{
    return L10n::t("%1 commits in the last year", L10n::locale(), {total});
}

// An absent text, for zero or less, is what makes rebuild() hide the label.
std::optional<QString> GitActivity::aheadText(int ahead)
{
    if (ahead <= 0)
        return std::nullopt;
    return QStringLiteral("↑") + QString::number(ahead);
}

std::optional<QString> GitActivity::behindText(int behind)
{
    if (behind <= 0)
        return std::nullopt;
    return QStringLiteral("↓") + QString::number(behind);
}

// A bisect never names a branch, even when one is given; a merge and a rebase do when they have
// it.
std::optional<QString> GitActivity::operationText(const GitSync &sync)
{
    if (!sync.operation)
        return std::nullopt;
    switch (*sync.operation) {
    case GitSync::Operation::bisect:
        return L10n::t("Bisect in progress", L10n::locale());
    case GitSync::Operation::merge:
        return sync.operationBranch ? L10n::t("Merging %1", L10n::locale(), {*sync.operationBranch})
                                    : L10n::t("Merge in progress", L10n::locale());
    // Leaves the switch so that the function ends in a return; the two texts after it are reached
    // by a rebase.
    case GitSync::Operation::rebase:
        break;
    }
    if (sync.operationBranch)
        return L10n::t("Rebasing %1", L10n::locale(), {*sync.operationBranch});
    return L10n::t("Rebase in progress", L10n::locale());
}

// A week is a column and a day a row, at a pitch of side plus gap, 13: the second day of the third
// week sits at x 26, y 13. Each square keeps a copy of its day for the tooltip.
GitHeatMapLook GitHeatMapLook::of(const QList<GitActivity::Week> &weeks, const QColor &gitGreen,
                                  const ChromePalette &palette)
{
    GitHeatMapLook look;
    qsizetype tallest = 0;
    for (qsizetype column = 0; column < weeks.size(); ++column) {
        const GitActivity::Week &week = weeks[column];
        tallest = std::max(tallest, week.size());
        for (qsizetype row = 0; row < week.size(); ++row) {
            const QRectF rect(double(column) * (side + gap), double(row) * (side + gap), side, side);
            look.squares.push_back({rect, GitActivity::color(week[row].count, gitGreen, palette), week[row]});
        }
    }
    // n squares have n - 1 gaps between them: 53 weeks are 530 + 156 = 686 wide. Zero is taken
    // apart because the formula would give -3.
    const auto extent = [](qsizetype n) { return n == 0 ? 0.0 : double(n) * side + double(n - 1) * gap; };
    look.size = QSizeF(extent(weeks.size()), extent(tallest));
    return look;
}

void GitHeatMapLook::paint(QPainter &painter) const
{
    for (const Square &square : squares)
        ChromePainting::fill(painter, square.rect, radius, square.fill);
}

// The gaps belong to no square. The result points into `squares`, so it holds only until the look
// is replaced or changed.
const GitHeatMapLook::Square *GitHeatMapLook::squareAt(QPointF point) const
{
    for (const Square &square : squares)
        if (square.rect.contains(point))
            return &square;
    return nullptr;
}

// Most labels are made without text or colour and get both from the rebuild() near the end, which
// therefore has to come after all of them exist.
GitActivityCard::GitActivityCard(Value value, ConsoleColors colors, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_value(std::move(value)), m_colors(std::move(colors)), m_env(env)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_title = new ChromeSectionHeader(L10n::t("Activity", L10n::locale()), env);
    m_title->setWordWrap(false);
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_total = new GitCaption({}, env);
    m_total->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_committing = GitLabels::make(L10n::t("Committing…", L10n::locale()), ChromeFont::caption(), {});
    header->addWidget(m_title, 0, Qt::AlignBaseline);
    header->addWidget(m_total, 0, Qt::AlignBaseline);
    header->addWidget(m_committing, 0, Qt::AlignBaseline);
    header->addStretch(1);
    column->addLayout(header);

    m_sync = new QWidget;
    auto *sync = new QHBoxLayout(m_sync);
    sync->setContentsMargins(0, 0, 0, 0);
    sync->setSpacing(6);
    m_branchSymbol = new SymbolView(QStringLiteral("arrow.triangle.branch"), 11, QFont::Medium, {});
    QFont branchFont = ChromeFont::caption();
    branchFont.setWeight(QFont::Medium);
    m_branch = GitLabels::make({}, branchFont, {});
    m_upstream = new GitCaption({}, env);
    m_ahead = GitLabels::make({}, ChromeFont::caption(), {});
    m_behind = GitLabels::make({}, ChromeFont::caption(), {});
    m_operation = GitLabels::make({}, branchFont, {});
    auto *branch = new QHBoxLayout;
    branch->setSpacing(4);
    branch->addWidget(m_branchSymbol);
    branch->addWidget(m_branch);
    sync->addLayout(branch);
    sync->addWidget(m_operation);
    // The one widget here with a stretch factor, so it takes the spare width and pushes the two
    // counts to the right end.
    sync->addWidget(m_upstream, 1);
    sync->addWidget(m_ahead);
    sync->addWidget(m_behind);
    // Takes the room the upstream leaves while it is hidden, so the line stays packed left.
    sync->addStretch(0);
    column->addWidget(m_sync);

    m_map = new GitActivityCardView::HeatMapCanvas(m_look);
    m_scroller = new QScrollArea;
    m_scroller->setFrameShape(QFrame::NoFrame);
    // The bars are hidden, not gone: the horizontal one still holds the range and position that
    // scrollToNewest() works with.
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(false);
    m_scroller->setWidget(m_map);
    // setWidget() makes the map fill itself with the window palette, which is not the card's
    // colour and does not follow the console's theme: the card shows through instead.
    m_map->setAutoFillBackground(false);
    m_scroller->setAutoFillBackground(false);
    m_scroller->viewport()->setAutoFillBackground(false);
    m_scroller->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Seven rows and six gaps, 70 + 18 = 88, so the card keeps its height with no days to show.
    m_scroller->setFixedHeight(int(std::ceil(7 * GitHeatMapLook::side + 6 * GitHeatMapLook::gap)));
    column->addWidget(m_scroller);
    // The newest week comes into view as soon as the map has its width the first time.
    connect(m_scroller->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        // While the card is hidden the scroll is left to showEvent(). Once it has been done,
        // further range changes have no effect.
        if (isVisible())
            scrollToNewest();
    });

    m_card = new ChromeCard(content, env);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rebuild();
    // The title and the committing text are not touched by rebuild(), so they are translated again
    // by hand; rebuild() renews the other texts.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        m_title->setText(L10n::t("Activity", L10n::locale()));
        m_title->setAccessibleName(m_title->text());
        m_committing->setText(L10n::t("Committing…", L10n::locale()));
        rebuild();
    });
}

// An equal value ends here, so handing over the same state again costs a comparison and no
// repaint.
void GitActivityCard::setValue(Value value)
{
    if (value == m_value)
        return;
    m_value = std::move(value);
    rebuild();
}

void GitActivityCard::setColors(const ConsoleColors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    rebuild();
}

// The children that take an environment get it here, since recolor() covers only the plain labels
// and the symbol.
void GitActivityCard::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_card->setEnvironment(env);
    m_title->setEnvironment(env);
    m_upstream->setEnvironment(env);
    m_total->setEnvironment(env);
    rebuild();
}

// Brings the existing widgets in line with m_value, m_colors and m_env. It creates and deletes
// none, so it can be run again at any time after construction.
void GitActivityCard::rebuild()
{
    const int total = GitActivity::total(m_value.days);
    m_total->setText(GitActivity::totalCaption(total));
    m_committing->setVisible(m_value.committing);

    // A rebase or bisect detaches the head, which would hide the line: it is shown all the
    // more then, with the operation in place of what is only a branch's. A merge keeps it.
    const std::optional<QString> operation = GitActivity::operationText(m_value.sync);
    const bool onBranch = m_value.sync.branch.has_value();
    // Kept as a flag because isVisible() would also be false whenever the card itself is hidden,
    // and syncLine() must not depend on that.
    m_syncShown = onBranch || operation.has_value();
    m_sync->setVisible(m_syncShown);
    // Without a branch the line shows only if an operation is under way, so "detached" always
    // stands beside one.
    m_branch->setText(m_value.sync.branch.value_or(L10n::t("detached", L10n::locale())));
    m_operation->setText(operation.value_or(QString()));
    m_operation->setVisible(operation.has_value());
    m_upstream->setVisible(onBranch);
    QString upstream = m_value.sync.upstream.value_or(L10n::t("No upstream", L10n::locale()));
    // The repository's URL or settings would have it run a program: fetched only when the user asks.
    if (m_value.sync.autoFetchSkippedFor)
        upstream = L10n::t("%1 · automatic fetch off (%2)", L10n::locale(),
                           {upstream, *m_value.sync.autoFetchSkippedFor});
    m_upstream->setText(upstream);
    const std::optional<QString> ahead = GitActivity::aheadText(m_value.sync.ahead);
    const std::optional<QString> behind = GitActivity::behindText(m_value.sync.behind);
    m_ahead->setText(ahead.value_or(QString()));
    // Needs both a branch and a count above zero: 3 ahead and 0 behind show "↑3" alone.
    m_ahead->setVisible(onBranch && ahead.has_value());
    m_behind->setText(behind.value_or(QString()));
    m_behind->setVisible(onBranch && behind.has_value());

    // Assigned into the very object the canvas refers to; refit() has to come after it.
    m_look = GitHeatMapLook::of(GitActivity::weeks(m_value.days), m_colors.color(QStringLiteral("git-green")),
                                m_env.chromePalette);
    // The header declares the map as a plain QWidget because the canvas type is local to this
    // source; the constructor makes it a HeatMapCanvas, which the cast relies on.
    static_cast<GitActivityCardView::HeatMapCanvas *>(m_map)->refit();
    m_scroller->setAccessibleName(GitActivity::mapLabel(total));
    recolor();
}

void GitActivityCard::recolor()
{
    const ChromePalette &palette = m_env.chromePalette;
    GitLabels::recolor(m_committing, palette.success);
    m_branchSymbol->setColour(GitInk::primary(palette));
    GitLabels::recolor(m_branch, GitInk::primary(palette));
    GitLabels::recolor(m_ahead, GitInk::label(palette));
    GitLabels::recolor(m_behind, GitInk::label(palette));
    GitLabels::recolor(m_operation, palette.warning);
}

// The first show can come before the layout is done; the attempt then leaves m_scrolled unset and
// the range change makes the next one.
void GitActivityCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scrollToNewest();
}

void GitActivityCard::scrollToNewest()
{
    // Only on first display; later data leaves the scroll position alone.
    if (m_scrolled || m_look.squares.empty())
        return;
    QScrollBar *bar = m_scroller->horizontalScrollBar();
    // A map wider than its viewport must have a range, so a maximum of 0 means it is yet to be
    // set. A map that fits also has 0, but passes and counts as scrolled.
    if (bar->maximum() <= 0 && m_scroller->viewport()->width() < m_map->width())
        return; // not laid out yet
    bar->setValue(bar->maximum());
    m_scrolled = true;
}

#include "moc_GitActivityCard.cpp"
