#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"

#include <QList>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

class ChromeCard;
class ChromeSectionHeader;
class GitCaption;
class QLabel;
class QScrollArea;
class SymbolView;

// The rules of the commit activity card, apart from any widget.
namespace GitActivity {
using Week = QList<GitActivityDay>;

// The days cut into weeks that start on Monday: the first week is filled in front with the
// days before the first one, the last filled behind, all with no commits. The days are taken
// as consecutive and oldest first. An unreadable first date gives no weeks; an unreadable last
// date leaves the last week short.
QList<Week> weeks(const QList<GitActivityDay> &days);
int total(const QList<GitActivityDay> &days);

// 0 for a day without commits, then 1 to 4 at 1, 3, 5 and 8 commits.
int level(int count);
// The green's opacity at a level: 0, 0.3, 0.5, 0.75, 1.
double levelOpacity(int level);
// A day's square: faint ink without commits, else the green at its level's opacity.
QColor color(int count, const QColor &gitGreen, const ChromePalette &palette);

// "12 commits last year", "1 commit last year".
QString totalCaption(int total);
// "2 commits on 2024-03-05": a square's tooltip.
QString dayHelp(const GitActivityDay &day);
// "12 commits in the last year": the heat map's accessible name, plural for every total.
QString mapLabel(int total);
// "↑3" and "↓2", none at 0.
std::optional<QString> aheadText(int ahead);
std::optional<QString> behindText(int behind);
// "Rebasing main", "Rebase in progress", "Merging side", "Merge in progress", "Bisect in
// progress"; none without an operation.
std::optional<QString> operationText(const GitSync &sync);
}

// The drawable heat map: one column of up to seven squares per week, Monday on top.
struct GitHeatMapLook
{
    static constexpr double side = 10;
    static constexpr double gap = 3;
    static constexpr double radius = 2;

    struct Square
    {
        QRectF rect;
        QColor fill;
        GitActivityDay day;
        bool operator==(const Square &) const = default;
    };
    std::vector<Square> squares;
    QSizeF size;

    static GitHeatMapLook of(const QList<GitActivity::Week> &weeks, const QColor &gitGreen,
                             const ChromePalette &palette);
    void paint(QPainter &painter) const;
    // The square under a point, if any.
    const Square *squareAt(QPointF point) const;
};

// The card at the head of the Changes tab: "Activity" with the year's commit count (and
// "Committing…" while a commit runs), the branch against its upstream with the rebase, merge or
// bisect under way (on a detached head, that operation alone), and the year's heat map, which
// opens scrolled to its newest week. It only shows what it is given.
class GitActivityCard : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Value
    {
        QList<GitActivityDay> days{};
        GitSync sync{};
        bool committing = false;
        bool operator==(const Value &) const = default;
    };

    GitActivityCard(Value value, ConsoleColors colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    const Value &value() const { return m_value; }
    void setValue(Value value);
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    const GitHeatMapLook &heatMap() const { return m_look; }
    QScrollArea *heatMapScroller() const { return m_scroller; }
    // Null while the card has no sync line.
    QWidget *syncLine() const { return m_syncShown ? m_sync : nullptr; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void recolor();
    void scrollToNewest();

    Value m_value;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    GitHeatMapLook m_look;
    ChromeCard *m_card;
    ChromeSectionHeader *m_title;
    GitCaption *m_total;
    QLabel *m_committing;
    QWidget *m_sync;
    SymbolView *m_branchSymbol;
    QLabel *m_branch;
    GitCaption *m_upstream;
    QLabel *m_ahead;
    QLabel *m_behind;
    QLabel *m_operation;
    QScrollArea *m_scroller;
    QWidget *m_map;
    bool m_syncShown = false;
    bool m_scrolled = false;
};
