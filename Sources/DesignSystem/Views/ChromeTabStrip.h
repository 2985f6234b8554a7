#pragma once

#include "DesignSystem/Views/ChromeTab.h"

#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QScrollArea;

// A 38-pt band with a horizontally scrolling run of tabs, the caller's trailing buttons and a
// hairline along its bottom edge. A change of selection slides the pill to the new tab (or
// jumps without animations) and scrolls the tab into view by the least amount.
class ChromeTabStrip : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int bandHeight = 38;
    static constexpr int tabSpacing = 2;
    static constexpr int runMargin = 6; // at both ends of the run of tabs

    explicit ChromeTabStrip(const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // The space the tabs of this strip share; build each tab with it.
    SelectionSpace *selectionSpace() const { return m_space; }
    // The tabs in order, each with its identifier; the strip takes them over. Tabs left out are
    // deleted.
    void setTabs(const std::vector<std::pair<QString, ChromeTab *>> &tabs);
    ChromeTab *tab(const QString &id) const;
    const std::vector<std::pair<QString, ChromeTab *>> &tabs() const { return m_tabs; }

    std::optional<QString> selection() const { return m_selection; }
    void setSelection(const std::optional<QString> &id);

    void setTrailing(QWidget *trailing);
    // Where a tab is going: its frame in the run once every motion has ended.
    QRect targetFrame(const ChromeTab *tab) const;
    // The frames of tabs of these sizes, side by side and centred on the band.
    static std::vector<QRect> frames(const std::vector<QSize> &sizes);
    QScrollArea *scrollArea() const { return m_scroll; }

    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }
    static QColor hairlineColour(const ChromePalette &palette);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut(const Motion &motion);
    // Scrolls by the least amount that shows where the selected tab is going.
    void revealSelection();

    ViewEnvironment m_env;
    QScrollArea *m_scroll;
    QWidget *m_canvas;
    QHBoxLayout *m_band;
    QWidget *m_trailing = nullptr;
    QWidget *m_hairline;
    SelectionSpace *m_space;
    std::vector<std::pair<QString, ChromeTab *>> m_tabs;
    std::optional<QString> m_selection;
    std::map<const ChromeTab *, std::unique_ptr<Animated<QPointF>>> m_positions;
};
