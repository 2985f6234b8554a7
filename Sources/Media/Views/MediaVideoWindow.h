#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QWidget>

class QVBoxLayout;

// A window of its own for a video's picture: over the whole screen with the controls, or
// small, frameless and above other windows while the console is used (picture in picture).
// Escape or closing it hands the picture back to its tab.
class MediaVideoWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { fullScreen, pictureInPicture };

    MediaVideoWindow(Mode mode, const ViewEnvironment &env, QWidget *parent);

    Mode mode() const { return m_mode; }
    // Where the picture (and, full screen, the controls) go.
    QVBoxLayout *column() const { return m_column; }
    // Shows it full screen, or small in the lower right corner of the screen it is on.
    void present(double aspect);
    QWidget *backButton() const { return m_back; }

signals:
    // Escape, its own button or the window manager closed it.
    void closing();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Mode m_mode;
    ViewEnvironment m_env;
    QVBoxLayout *m_column;
    // Picture in picture only: its button back to the tab.
    QWidget *m_back = nullptr;
    QPoint m_dragOffset;
    bool m_closing = false;
};
