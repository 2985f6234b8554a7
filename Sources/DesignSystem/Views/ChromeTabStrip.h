#pragma once

#include "DesignSystem/Views/ChromeTab.h"

#include <QWidget>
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
    QScrollArea *scrollArea() const { return m_scroll; }

    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }
    static QColor hairlineColour(const ChromePalette &palette);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitCanvas();

    ViewEnvironment m_env;
    QScrollArea *m_scroll;
    QWidget *m_canvas;
    QHBoxLayout *m_row;
    QHBoxLayout *m_band;
    QWidget *m_trailing = nullptr;
    QWidget *m_hairline;
    SelectionSpace *m_space;
    std::vector<std::pair<QString, ChromeTab *>> m_tabs;
    std::optional<QString> m_selection;
};
