#pragma once

#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/ViewEnvironment.h"

#include <QMenu>

class QAction;

// A context menu whose items may carry a button role: one of the destructive role (it removes
// or throws something away) is drawn in the palette's destructive colour, as light or dark as
// the menu's own background needs.
class ChromeMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ChromeMenu(const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    static void setRole(QAction *action, ButtonRole role);
    static ButtonRole role(const QAction *action);
    // The destructive colour's hue and saturation, at a lightness that reads on the background.
    static QColor destructiveInk(const QColor &destructive, const QColor &background);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    ViewEnvironment m_env;
};
