#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QMargins>
#include <QWidget>

// The look of a popup menu: a raised rounded card with a hairline and a soft shadow. The
// widget is larger than the card by the shadow's reach (bleed); the card is frameRect().
class ChromeMenuSurface : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Look
    {
        QColor fill;
        QColor border; // 1 pt inside the edge
        QColor shadow;
        double radius = 10;
        double shadowBlur = 14;
        QPointF shadowOffset{0, 6};
    };
    static Look look(const ChromePalette &palette);
    // How far the shadow reaches beyond the card on each side.
    static QMargins bleed();
    static void paint(QPainter &painter, const QRectF &card, const Look &look);

    explicit ChromeMenuSurface(const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // The content is laid out inside the card; the surface takes it over.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    QRect frameRect() const;

    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ViewEnvironment m_env;
    QWidget *m_content = nullptr;
};
