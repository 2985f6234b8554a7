#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include "Media/Views/MediaPlayerModel.h"
#include "Media/Views/MediaVideoWindow.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class ChromeIconButton;
class MediaPlayerModel;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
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
    // A video's: full screen and picture in picture; none for audio.
    ChromeIconButton *fullScreenButton() const { return m_fullScreen; }
    ChromeIconButton *pictureInPictureButton() const { return m_pictureInPicture; }

    void addVideoButtons(std::function<void()> fullScreen, std::function<void()> pictureInPicture,
                         const ViewEnvironment &env);
    // Which window the picture is in, for the buttons' look: none while it is in the tab.
    void showWindowMode(std::optional<MediaVideoWindow::Mode> mode);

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
    ChromeIconButton *m_fullScreen = nullptr;
    ChromeIconButton *m_pictureInPicture = nullptr;
};

// A video or audio file: its player once the playback backend is known to work here, the
// failure view when it does not or when the file cannot be played. Audio shows a card with
// the file's name and facts over the controls; video shows the picture over the controls.
// A viewer gone while its video plays in picture in picture leaves the player to that window,
// which plays on until it is closed; the next viewer of the same file takes it back.
class MediaPlayerViewer : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MediaPlayerViewer(QString path, bool audioOnly, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~MediaPlayerViewer() override;

    MediaPlayerModel *model() const { return m_model; }
    // The failure view, the audio card, the video or (while the backend is checked) a spinner.
    QWidget *shown() const;
    MediaPlayerControls *controls() const { return m_controls; }
    // A video's picture, wherever it is shown; none for audio or before the player is made.
    QVideoWidget *videoWidget() const { return m_video; }

    // Moves the picture into a window of its own (full screen with the controls, or picture in
    // picture), or back into the tab.
    void setFullScreen(bool on);
    void setPictureInPicture(bool on);
    // The window the picture is in, while it is in one.
    MediaVideoWindow *videoWindow() const { return m_window; }

    void setEnvironment(const ViewEnvironment &env) override;

signals:
    // The backend was checked and the player (or the failure view) is shown.
    void ready();

protected:
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void start();
    void showFailure(const QString &sentence);
    QWidget *audioCard();
    QVideoWidget *newVideoWidget() const;
    QWidget *videoSurface(QVideoWidget *video, bool kept);
    // Shows in the tab that the picture is in `window`, and takes it back when that closes.
    void follow(MediaVideoWindow *window);
    void openWindow(MediaVideoWindow::Mode mode);
    void closeWindow();

    QString m_path;
    bool m_audioOnly;
    ViewEnvironment m_env;
    QStackedLayout *m_stack;
    QPointer<MediaPlayerModel> m_model;
    MediaPlayerControls *m_controls = nullptr;
    QVideoWidget *m_video = nullptr;
    QVBoxLayout *m_surfaceColumn = nullptr;
    QHBoxLayout *m_controlsRow = nullptr;
    QLabel *m_elsewhere = nullptr;
    QPointer<MediaVideoWindow> m_window;
    bool m_failed = false;
};
