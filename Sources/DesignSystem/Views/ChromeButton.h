#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

#include <optional>

// A text button drawn with ChromeButtonStyle: a capsule in one of three kinds, two sizes.
class ChromeButton : public ChromeButtonBase
{
    Q_OBJECT
public:
    explicit ChromeButton(const QString &title, ChromeButtonStyle style = {}, const ViewEnvironment &env = {},
                          QWidget *parent = nullptr);

    ChromeButtonStyle style() const { return m_style; }
    void setStyle(ChromeButtonStyle style);
    // An optional symbol before the title, at the title's size and weight.
    void setSymbol(const QString &name);
    // An optional symbol after the title, with a size, weight, opacity and turn of its own.
    struct TrailingSymbol
    {
        QString name;
        double points = 8;
        QFont::Weight weight = QFont::Bold;
        double opacity = 1;
        double rotation = 0; // degrees clockwise
    };
    void setTrailingSymbol(std::optional<TrailingSymbol> symbol);
    // Between the symbols and the title.
    static constexpr double symbolSpacing = 5;

    // The look being drawn now, with the moving values where they are.
    ChromeButtonLook presentedLook() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    ChromeButtonStyle m_style;
    QString m_symbol;
    std::optional<TrailingSymbol> m_trailing;
    double contentWidth(const QFont &font) const;
    ChromeButtonLook m_target;
    Animated<QColor> m_fill;
    Animated<QColor> m_foreground;
    Animated<QColor> m_border;
    Animated<double> m_scale{1.0};
};
