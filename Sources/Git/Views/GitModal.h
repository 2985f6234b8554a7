#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ChromeMenuSurface;
class QBoxLayout;

// The frame of every git dialog: a dimmed backdrop over the whole window and the dialog
// centred on it on the popup surface, at least `margin` from every edge. Escape closes it,
// and so may a click on the backdrop. It remembers which widget had the keyboard focus when it
// appeared and gives the focus back when it is dismissed.
//
// There are no inherited button styles here: a dialog's own buttons are ChromeButtons of the
// standard kind, and its confirming button the accent kind.
class GitModal : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double margin = 36;

    // Black at 0.2 over a light palette, 0.45 over a dark one.
    static double backdropOpacity(const ChromePalette &palette);
    // The card's frame for content of `hint`, in an overlay of `area`: centred, kept `margin`
    // inside, and stretched along an axis where the content expands.
    static QRect cardFrame(QSize area, QSize hint, bool expandsHorizontally, bool expandsVertically,
                           QSize maximum = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // Takes `content` over.
    GitModal(std::function<void()> close, bool closesOnBackdrop, bool takesFocus, QWidget *content,
             const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~GitModal() override;

    QWidget *content() const { return m_content; }
    ChromeMenuSurface *surface() const { return m_surface; }
    bool closesOnBackdrop() const { return m_closesOnBackdrop; }
    bool takesFocus() const { return m_takesFocus; }
    // The widget that had the focus when the dialog appeared, while it lives.
    QWidget *previousFocus() const { return m_previous; }

    // Hides the dialog and gives the focus back to where it was, if that widget is still on
    // screen. Once; the destructor does it for a dialog not dismissed.
    void dismiss();

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void place();

    std::function<void()> m_close;
    bool m_closesOnBackdrop;
    bool m_takesFocus;
    ViewEnvironment m_env;
    ChromeMenuSurface *m_surface;
    QWidget *m_content;
    QPointer<QWidget> m_previous;
    bool m_recorded = false;
    bool m_dismissed = false;
};

// The content of the diff viewer's and the conflict resolver's dialogs: at most `maximumWidth`
// wide, expanding, and one page made again whole from the model's state.
class GitModalPage : public QWidget
{
public:
    static constexpr int maximumWidth = 1100;

    QSize sizeHint() const override;

protected:
    explicit GitModalPage(QWidget *parent);

    // A new, empty page in place of the old one, its column with these margins and spacing;
    // the caller fills it and shows it.
    void startPage(int margin, int spacing);
    // The page goes later: a button of it may be inside its own click here.
    void dropPage();

    QWidget *m_page = nullptr;
    QBoxLayout *m_layout = nullptr;

private:
    QBoxLayout *m_outer;
};
