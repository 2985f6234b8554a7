#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Media/Views/MediaImage.h"
#include "Platform/Clock.h"
#include "Platform/Registration.h"

#include <QWidget>
#include <functional>

class ChromeButton;
class ChromeIconButton;
class MediaZoomProxy;
class MediaZoomableImage;
class QLabel;

// A loaded image on the zoomable canvas, with a toolbar under it: play and pause for an
// animation, the facts line, "Edit as Text" for a drawing, and the zoom controls. Plays
// animations frame by frame on the clock.
class MediaImageStage : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int barHeight = 26;
    static constexpr int barInset = 12;
    static constexpr int barSpacing = 6;
    static constexpr double iconSize = 22;

    MediaImageStage(MediaImage image, std::function<void()> onEditAsText, const ViewEnvironment &env = {},
                    Async::Clock &clock = Async::Clock::system(), QWidget *parent = nullptr);
    ~MediaImageStage() override;

    int frame() const { return m_frame; }
    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    const MediaImage &image() const { return m_image; }

    MediaZoomProxy *zoom() const { return m_zoom; }
    MediaZoomableImage *canvas() const { return m_canvas; }
    ChromeIconButton *playButton() const { return m_play; } // none for a still image
    ChromeButton *editButton() const { return m_edit; }     // none without the action
    QLabel *factsLabel() const { return m_facts; }
    QLabel *percentLabel() const { return m_percent; }
    ChromeIconButton *zoomOutButton() const { return m_zoomOut; }
    ChromeIconButton *zoomInButton() const { return m_zoomIn; }
    ChromeIconButton *actualSizeButton() const { return m_actual; }
    ChromeIconButton *fitButton() const { return m_fit; }

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void schedule();
    void advance();
    void showFrame();
    void updatePlayButton();
    void updatePercent(int percent);
    void colour();

    MediaImage m_image;
    ViewEnvironment m_env;
    Async::Clock &m_clock;
    Async::Registration m_tick;
    int m_frame = 0;
    bool m_playing = false;

    MediaZoomProxy *m_zoom;
    MediaZoomableImage *m_canvas;
    QWidget *m_divider;
    ChromeIconButton *m_play = nullptr;
    QLabel *m_facts;
    ChromeButton *m_edit = nullptr;
    ChromeIconButton *m_zoomOut;
    QLabel *m_percent;
    ChromeIconButton *m_zoomIn;
    ChromeIconButton *m_actual;
    ChromeIconButton *m_fit;
};
