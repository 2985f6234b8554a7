#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QFont>
#include <QWidget>
#include <functional>
#include <optional>

class BlurFade;
class ChromeIconButton;
class Toaster;
class ToasterView;

// What the side panel draws itself, for a palette and the content's arrival (0 → 1).
struct SidePanelLook
{
    std::optional<QColor> surface; // the sidebar fill; none over glass inside another surface
    QColor hairline;               // the leading edge and the header's foot
    QFont titleFont;
    QColor titleColour;
    double contentOpacity = 1;
    double contentBlur = 0;

    bool operator==(const SidePanelLook &) const = default;

    // The surface and both hairlines, in a panel of `size` whose header is `barHeight` high.
    void paint(QPainter &painter, QSizeF size, double barHeight) const;
};

// The column of the console's right-hand panels (saved prompts, source control, skills): a
// header with the title, the panel's own buttons and a close button, the content below, the
// toaster's message at the foot. Escape closes it; its content fades in from a blur when it
// first comes on screen. The content's buttons are the caller's, made compact and standard.
class SidePanel : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double barHeight = 38;
    static constexpr double width = 360;
    static constexpr double hairlineWidth = 1;
    static constexpr double headerLeading = 12;
    static constexpr double headerTrailing = 8;
    static constexpr double headerSpacing = 2;
    static constexpr double blurRadius = 8;
    static inline const Motion appearance = Motion::easeOut(0.28).delay(0.08);

    // `arrival` runs from 0 (not yet on screen) to 1 (content fully shown).
    static SidePanelLook look(const ViewEnvironment &env, double arrival);

    // `actions` are icon buttons (24 pt, not active) placed before the close button; the panel
    // takes them and `content` over. The toaster is not owned.
    SidePanel(const QString &title, Toaster *toaster, std::function<void()> close, const QList<QWidget *> &actions,
              QWidget *content, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QWidget *content() const { return m_content; }
    ChromeIconButton *closeButton() const { return m_closeButton; }
    ToasterView *toasterView() const { return m_toasterView; }
    // Whether the panel has come on screen (its content then fades in).
    bool isShown() const { return m_shown; }
    SidePanelLook presentedLook() const;
    // The title's frame in the panel, and the text drawn there (cut to one line).
    QRect titleFrame() const;
    QString drawnTitle() const;

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyArrival();
    void layoutToast();

    QString m_title;
    std::function<void()> m_close;
    ViewEnvironment m_env;
    QWidget *m_header;
    QWidget *m_titleView;
    QList<QWidget *> m_actions;
    ChromeIconButton *m_closeButton;
    QWidget *m_body;
    QWidget *m_content;
    ToasterView *m_toasterView;
    BlurFade *m_fade = nullptr;
    bool m_shown = false;
    Animated<double> m_arrival{0.0};
};
