#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>
#include <optional>

// One message of the console's toaster.
struct Toast
{
    QString text;
    bool success = true;

    bool operator==(const Toast &) const = default;
};

// A transient banner reporting how an action went: a check mark in the accent or an
// exclamation mark in the destructive colour, the text wrapped as needed, on the popup surface,
// with 16 pt of margin around it. It rises into place while fading in and sinks while fading
// out. Its owner decides when a message comes and goes; absent, it draws nothing and takes no
// room.
class ChromeToast : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double margin = 16;
    static constexpr double verticalPadding = 8;
    static constexpr double horizontalPadding = 12;
    static constexpr double spacing = 8;
    static constexpr double iconPoints = 14;
    static constexpr double travel = 16;

    struct Look
    {
        QString symbol;
        QColor symbolColour;
        QFont font;
        QColor textColour;
    };
    static Look look(const Toast &toast, const ViewEnvironment &env);

    explicit ChromeToast(std::optional<Toast> toast = std::nullopt, const ViewEnvironment &env = {},
                         QWidget *parent = nullptr);

    const std::optional<Toast> &toast() const { return m_toast; }
    void setToast(std::optional<Toast> toast);
    // 1 when the banner is in place, 0 when gone; in between while it comes or goes.
    double presence() const { return m_presence.value(); }
    // The surface's card, in widget coordinates, as drawn now.
    QRectF cardRect() const;
    // Whether the banner is changing from one message into another.
    bool isChanging() const;

    void setEnvironment(const ViewEnvironment &env) override;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The card of a message at its natural width, at most the room a widget this wide has.
    QSizeF cardSize(const Toast &toast, double width) const;
    void paintMessage(QPainter &painter, const QRectF &card, const Toast &toast) const;

    ViewEnvironment m_env;
    std::optional<Toast> m_toast;
    std::optional<Toast> m_shown;    // kept while it leaves
    std::optional<Toast> m_previous; // the message being replaced
    Animated<double> m_presence{0.0};
    Animated<double> m_change{1.0};
};
