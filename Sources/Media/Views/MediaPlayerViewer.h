#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include "Media/Views/MediaPlayerModel.h"

#include <QPointer>
#include <QWidget>

class ChromeIconButton;
class MediaPlayerModel;
class QLabel;
class QSlider;
class QStackedLayout;
class QVideoWidget;

// Play, the elapsed time, the position slider, the length, mute and the volume slider of one
// player.
class MediaPlayerControls : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MediaPlayerControls(MediaPlayerModel *model, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    ChromeIconButton *playButton() const { return m_play; }
    ChromeIconButton *muteButton() const { return m_mute; }
    QSlider *positionSlider() const { return m_position; }
    QSlider *volumeSlider() const { return m_volume; }
    QLabel *elapsedLabel() const { return m_elapsed; }
    QLabel *totalLabel() const { return m_total; }

    void setEnvironment(const ViewEnvironment &env) override;
    // Slider steps per second of the position slider.
    static constexpr int positionSteps = 1000;

private:
    void refresh();

    MediaPlayerModel *m_model;
    ChromeIconButton *m_play;
    QLabel *m_elapsed;
    QSlider *m_position;
    QLabel *m_total;
    ChromeIconButton *m_mute;
    QSlider *m_volume;
};

// A video or audio file: its player once the playback backend is known to work here, the
// failure view when it does not or when the file cannot be played. Audio shows a card with
// the file's name and facts over the controls; video shows the picture over the controls.
class MediaPlayerViewer : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MediaPlayerViewer(QString path, bool audioOnly, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    MediaPlayerModel *model() const { return m_model; }
    // The failure view, the audio card, the video or (while the backend is checked) a spinner.
    QWidget *shown() const;
    MediaPlayerControls *controls() const { return m_controls; }

    void setEnvironment(const ViewEnvironment &env) override;

signals:
    // The backend was checked and the player (or the failure view) is shown.
    void ready();

protected:
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void start();
    void show(QWidget *widget);
    void showFailure(const QString &sentence);
    QWidget *audioCard();
    QWidget *videoSurface();

    QString m_path;
    bool m_audioOnly;
    ViewEnvironment m_env;
    QStackedLayout *m_stack;
    QPointer<MediaPlayerModel> m_model;
    MediaPlayerControls *m_controls = nullptr;
    bool m_failed = false;
};
