#pragma once

#include "ConsoleKit/Views/SplitButton.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

#include <QGraphicsEffect>
#include <QPointer>
#include <QWidget>

class OutsideClickDismissal;
class QScrollArea;

// The primary face of a split button. Private to the control.
class SplitPrimaryBody : public ChromeButtonBase
{
    Q_OBJECT
public:
    SplitPrimaryBody(const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent);

    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setColors(const ConsoleColors &colors);
    SplitPrimaryLook presentedLook() const;
    double naturalWidth() const;

protected:
    void evaluate(Cause cause) override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    ConsoleColors m_colors;
    Animated<double> m_hover{0.0};
};

// The chevron half; the caller's content sits before the chevron. Private to the control.
class SplitTrigger : public ChromeButtonBase
{
    Q_OBJECT
public:
    SplitTrigger(QWidget *content, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent);

    void setOpen(bool open);
    void setDimmed(bool dimmed);
    void setMinWidth(double minWidth);
    void setColors(const ConsoleColors &colors);
    QWidget *content() const { return m_content; }
    SplitTriggerLook presentedLook() const;
    double naturalWidth() const;
    // The chevron's centre in the trigger.
    QPointF chevronCentre() const;

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content; // the caller's, or none
    ConsoleColors m_colors;
    bool m_open = false;
    bool m_dimmed = false;
    double m_minWidth = 0;
    SplitTriggerLook m_target;
    Animated<QColor> m_fill;
    Animated<QColor> m_foreground;
    Animated<double> m_turn{0.0};
};

// One row of the menu. Private to the control.
class SplitMenuItem : public ChromeButtonBase
{
    Q_OBJECT
public:
    SplitMenuItem(SplitButtonItem item, std::function<void()> close, const ConsoleColors &colors,
                  const ViewEnvironment &env, QWidget *parent);

    const SplitButtonItem &item() const { return m_item; }
    void setItem(SplitButtonItem item);
    void setColors(const ConsoleColors &colors);
    SplitMenuItemLook presentedLook() const;
    QSize sizeHint() const override;

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SplitButtonItem m_item;
    ConsoleColors m_colors;
    SplitMenuItemLook m_target;
    Animated<QColor> m_text;
    Animated<QColor> m_fill;
};

// Scales a widget about an anchor while fading it: how the menu comes and goes.
class ScaleFade : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit ScaleFade(QObject *parent = nullptr) : QGraphicsEffect(parent) {}
    void setState(double scale, double opacity, QPointF anchor);
    double scale() const { return m_scale; }
    double opacity() const { return m_opacity; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_scale = 1;
    double m_opacity = 1;
    QPointF m_anchor;
};

// The dropdown panel, drawn in the button's window above everything else. Private to the
// control. The widget is the card; its shadow is a sibling beneath it, larger by bleed().
class SplitMenu : public QWidget
{
    Q_OBJECT
public:
    static QMargins bleed();

    SplitMenu(const std::vector<SplitButtonItem> &items, const QString &label, QRectF trigger, bool opensUpward,
              std::function<void()> close, const ConsoleColors &colors, const ViewEnvironment &env, QWidget *window);
    ~SplitMenu() override;

    QRect frameRect() const;
    QList<SplitMenuItem *> rows() const;
    QList<QWidget *> headers() const;
    QScrollArea *scrollArea() const { return m_scroll; }
    // Places the card against the row (window coordinates).
    void place(const QRectF &row);
    void setItems(const std::vector<SplitButtonItem> &items);
    void setColors(const ConsoleColors &colors);
    SplitMenuLook look() const;
    // 0 gone, 1 in place.
    double presence() const { return m_presence.value(); }
    bool isLeaving() const { return m_leaving; }
    // Stops taking input and its outside-click watch, shrinks away and deletes itself.
    void leave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyPresence();
    void styleScrollBar();

    std::function<void()> m_close;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    bool m_opensUpward;
    QWidget *m_column;
    QScrollArea *m_scroll;
    OutsideClickDismissal *m_dismissal;
    QPointer<QWidget> m_shadow; // Owned; the window may delete it first.
    Animated<double> m_presence{0.0};
    bool m_leaving = false;
};

// A split button on screen: the primary face and the trigger in a 28 pt row, and the menu
// while open. The widget is larger than the row by the face's shadow; the row is rowRect().
// Colours come from the console theme (setColors); the view environment brings the desktop's
// motion setting. Disabling the widget disables both halves.
class SplitButtonView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static QMargins bleed();

    // `trigger` is the caller's content for the trigger (may be none); the view takes it over.
    SplitButtonView(SplitButton value, QWidget *trigger, const ConsoleColors &colors, const ViewEnvironment &env = {},
                    QWidget *parent = nullptr);
    ~SplitButtonView() override;

    const SplitButton &value() const { return m_value; }
    void setValue(SplitButton value);
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    QRect rowRect() const;
    // The trigger's frame in window coordinates, as last laid out.
    QRectF triggerFrame() const;
    SplitPrimaryBody *face() const { return m_face; }
    SplitTrigger *trigger() const { return m_trigger; }
    // The open menu, or none (also while a closed one is still fading).
    SplitMenu *menu() const { return m_open ? m_menu.data() : nullptr; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void apply();
    void placeMenu();

    SplitButton m_value;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    bool m_open = false;
    SplitPrimaryBody *m_face;
    SplitTrigger *m_trigger;
    QPointer<SplitMenu> m_menu;
};
