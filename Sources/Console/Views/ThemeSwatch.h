#pragma once

#include "Console/State/ConsoleAppearance.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

#include <QFont>

// What a theme swatch draws: a 52 × 34 miniature of the theme (background, a panel, a line of
// text and one of accent) framed by a border, the accent's when selected, and the name under it.
struct ThemeSwatchLook
{
    QColor background;
    QColor panel;
    QColor text;
    QColor accent;
    QColor border;
    double borderWidth = 1;
    QFont nameFont;
    QColor nameColour;

    static constexpr QSizeF previewSize{52, 34};
    static constexpr double spacing = 4;

    static ThemeSwatchLook look(const ConsoleAppearance::Theme &theme, bool selected, const ViewEnvironment &env);
    // The preview in `preview` and the name centred under it, within `width`.
    void paint(QPainter &painter, const QRectF &preview, double width, const QString &name) const;
};

// A clickable miniature of a theme, marked when it is the palette's chosen theme.
class ThemeSwatch : public ChromeButtonBase
{
    Q_OBJECT
public:
    ThemeSwatch(ConsoleAppearance::Theme theme, bool selected, std::function<void()> action, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);

    const ConsoleAppearance::Theme &theme() const { return m_theme; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    ThemeSwatchLook presentedLook() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ConsoleAppearance::Theme m_theme;
    bool m_selected;
};
