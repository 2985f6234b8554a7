#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>
#include <optional>

// A full-width rounded card around any content that brightens under the pointer, with an
// optional stripe in an accent colour along its left edge. It has no action of its own.
class ChromeHoverCard : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double cornerRadius = 10;
    static constexpr double padding = 12;
    static constexpr double stripeWidth = 3;
    static inline const Motion hoverMotion = Motion::easeOut(0.14);

    struct Look
    {
        QColor fill;
        QColor border;
        QColor stripe; // transparent without an accent
    };
    static Look look(bool isHovered, const std::optional<QColor> &accent, const ChromePalette &palette);

    ChromeHoverCard(std::optional<QColor> accent, QWidget *content, const ViewEnvironment &env = {},
                    QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    // A theme change gives the stripe its new colour at once.
    void setAccent(std::optional<QColor> accent);
    Look presentedLook() const;

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void evaluate(const Motion &motion);

    ViewEnvironment m_env;
    std::optional<QColor> m_accent;
    QWidget *m_content;
    bool m_hovered = false;
    Animated<QColor> m_fill;
    Animated<QColor> m_border;
    Animated<QColor> m_stripe;
};
