/*
 * Shows a media file in a tab, first as a spinner, then as an audio card, a video with controls or
 * a failure view, and moves a video's picture between the tab and a window of its own. The
 * controls and the viewer both listen to the model's changed(): the controls redraw, the viewer
 * looks for a failure. Opening a window takes the video widget out of the tab's column and closing
 * it puts it back. A viewer destroyed during picture in picture hands window, model and video to a
 * list shared by the viewers, where the next viewer of the same path looks before making a new
 * player.
 */
#include "Media/Views/MediaPlayerViewer.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/SymbolView.h"
#include "DesignSystem/Views/ToolTips.h"
#include "L10n.h"
#include "Media/Views/MediaBackend.h"
#include "Media/MediaInfo.h"
#include "Media/MediaPlayback.h"
#include "Media/Views/MediaErrorView.h"
#include "Media/Views/MediaLoader.h"
#include "Media/Views/MediaPlayerModel.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QSlider>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace MediaPlayerViewerFile {
namespace {

void setTextInk(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void tint(QSlider *slider, const QColor &accent)
{
    QPalette palette = slider->palette();
    palette.setColor(QPalette::Highlight, accent);
    slider->setPalette(palette);
}

QString mimeComment(const QString &path)
{
    // Matched by the extension alone, so the file is not read. An unknown type gives an empty text
    // instead of the generic default's comment.
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.comment() : QString();
}

// A player that plays on in picture in picture after its viewer went (its tab was switched
// away from or closed). The window owns the player until a viewer of the file takes it back.
struct KeptPlayer
{
    // The key by which a later viewer finds its player again.
    QString path;
    // These pointers turn null when their object is destroyed, which is how forgetGone()
    // recognises a dead entry.
    QPointer<MediaVideoWindow> window;
    QPointer<MediaPlayerModel> model;
    QPointer<QVideoWidget> video;
    // The connection to endKept(). It has to be cut when a viewer takes the player back, or
    // closing the window would end the playing instead of returning the picture to the tab.
    QMetaObject::Connection closing;
};

std::vector<KeptPlayer> &keptPlayers()
{
    // One list for all viewers, made on first use, so it outlasts the viewer that adds an entry.
    static std::vector<KeptPlayer> kept;
    return kept;
}

void forgetGone()
{
    // An entry is of use only with all three objects alive; losing one of them drops it.
    std::erase_if(keptPlayers(), [](const KeptPlayer &kept) { return !kept.window || !kept.model || !kept.video; });
}

// Closed with no viewer to go back to: the playing ends.
void endKept(MediaVideoWindow *window)
{
    forgetGone();
    std::vector<KeptPlayer> &kept = keptPlayers();
    const auto found = std::find_if(kept.begin(), kept.end(), [window](const KeptPlayer &each) { return each.window == window; });
    if (found != kept.end()) {
        // Copied out first, because erasing the entry invalidates the iterator. The model is then
        // deleted ahead of the window that holds its video widget.
        MediaPlayerModel *model = found->model;
        kept.erase(found);
        delete model;
    }
    window->hide();
    // Deleted later rather than here, since this runs inside the window's own closing signal.
    window->deleteLater();
}

void keep(const QString &path, MediaVideoWindow *window, MediaPlayerModel *model, QVideoWidget *video)
{
    // The model is a child of the viewer now being destroyed and would go with it. The video
    // widget needs no such step: it already sits in the window.
    model->setParent(window);
    // With the window as context, the connection ends with the window if that is destroyed some
    // other way.
    const QMetaObject::Connection closing = QObject::connect(window, &MediaVideoWindow::closing, window,
                                                             [window] { endKept(window); });
    keptPlayers().push_back({path, window, model, video, closing});
}

std::optional<KeptPlayer> takeKept(const QString &path)
{
    // Dead entries are dropped first, so a match has a live window, model and video.
    forgetGone();
    std::vector<KeptPlayer> &kept = keptPlayers();
    const auto found = std::find_if(kept.begin(), kept.end(), [&path](const KeptPlayer &each) { return each.path == path; });
    if (found == kept.end())
        return std::nullopt;
    // Copied before the erase, which would leave the iterator dangling. The model still belongs to
    // the window at this point; the caller has to give it a new parent.
    KeptPlayer taken = *found;
    kept.erase(found);
    QObject::disconnect(taken.closing);
    return taken;
}

} // namespace
} // namespace MediaPlayerViewerFile


MediaPlayerControls::MediaPlayerControls(MediaPlayerModel *model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Play, Pause, Mute and Unmute are shown as they stand, like the player's unplayable sentence.
    m_play = new ChromeIconButton(QStringLiteral("Play"), QStringLiteral("play.fill"), 24, ButtonRole::none, false, env);
    connect(m_play, &QAbstractButton::clicked, m_model, &MediaPlayerModel::togglePlay);
    row->addWidget(m_play);
    m_elapsed = new QLabel;
    m_elapsed->setFont(ChromeFont::mono());
    row->addWidget(m_elapsed);
    m_position = new QSlider(Qt::Horizontal);
    m_position->setAccessibleName(L10n::t("Playback position", L10n::locale()));
    // The model is the context of these handlers because they use it: once it is deleted they are
    // no longer called, even if the controls live a little longer.
    connect(m_position, &QSlider::sliderPressed, m_model, [this] { m_model->setScrubbing(true); });
    connect(m_position, &QSlider::valueChanged, m_model, [this](int value) {
        // The model's own ticks move the knob with signals blocked: only the user seeks.
        m_model->seek(double(value) / positionSteps);
    });
    connect(m_position, &QSlider::sliderReleased, m_model, [this] {
        // Cleared before the last seek, so that the player's position reports count again from
        // here on. The time sought is the one the last knob movement stored.
        m_model->setScrubbing(false);
        m_model->seek(m_model->time());
    });
    row->addWidget(m_position, 1);
    m_total = new QLabel;
    m_total->setFont(ChromeFont::mono());
    row->addWidget(m_total);
    m_mute = new ChromeIconButton(QStringLiteral("Mute"), QStringLiteral("speaker.wave.2.fill"), 24, ButtonRole::none, false, env);
    connect(m_mute, &QAbstractButton::clicked, m_model, [this] { m_model->setMuted(!m_model->isMuted()); });
    row->addWidget(m_mute);
    m_volume = new QSlider(Qt::Horizontal);
    m_volume->setRange(0, 100);
    m_volume->setFixedWidth(70);
    m_volume->setAccessibleName(L10n::t("Volume", L10n::locale()));
    connect(m_volume, &QSlider::valueChanged, m_model, [this](int value) {
        m_model->setVolume(value / 100.0);
    });
    row->addWidget(m_volume);
    connect(m_model, &MediaPlayerModel::changed, this, &MediaPlayerControls::refresh);
    // Comes after the buttons, labels and sliders are made, as both calls use them without a
    // check. Only the two video buttons may still be missing.
    setEnvironment(env);
    refresh();
}

// Redraws everything from the model on each changed(), so the controls keep no playing state of
// their own and a click shows its effect only by way of the model.
void MediaPlayerControls::refresh()
{
    const bool playing = m_model->isPlaying();
    m_play->setHelp(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    m_play->setSystemImage(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    const double duration = m_model->duration();
    m_elapsed->setText(MediaInfo::clock(m_model->time()));
    m_total->setText(MediaInfo::clock(duration));
    {
        // Changing the range or the value would emit valueChanged, which seeks, which emits
        // changed() and leads back here.
        const QSignalBlocker quiet(m_position);
        // Never an empty range, even before the length is known.
        m_position->setRange(0, int(std::ceil(std::max(duration, 0.01) * positionSteps)));
        // While the user holds the knob it stays under the pointer. Otherwise the time is capped
        // at the length, so a late report cannot push it past the end.
        if (!m_position->isSliderDown())
            m_position->setValue(int(std::llround(std::min(m_model->time(), duration) * positionSteps)));
    }
    m_position->setEnabled(duration > 0);
    m_position->setAccessibleDescription(L10n::t("%1 of %2", L10n::locale(),
                                                 {MediaInfo::clock(m_model->time()), MediaInfo::clock(duration)}));
    // The crossed-out speaker also stands for a volume of 0, but the help text follows muting
    // alone, because that is what a click switches.
    const bool silent = m_model->isMuted() || m_model->volume() == 0;
    m_mute->setHelp(m_model->isMuted() ? QStringLiteral("Unmute") : QStringLiteral("Mute"));
    m_mute->setSystemImage(silent ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill"));
    // Blocked for the same reason as the position slider.
    const QSignalBlocker quiet(m_volume);
    // Rounded, not cut off: 29 on the slider is stored as 0.29, and 0.29 times 100 falls just
    // below 29 in floating point, so cutting would move the knob to 28.
    m_volume->setValue(int(std::lround(m_model->volume() * 100)));
}

// Called for a video once the row is built; the buttons are appended after the volume slider. What
// a click does is left to the viewer's callbacks, as the controls know nothing of windows.
void MediaPlayerControls::addVideoButtons(std::function<void()> fullScreen, std::function<void()> pictureInPicture,
                                          const ViewEnvironment &env)
{
    m_pictureInPicture = new ChromeIconButton(L10n::t("Picture in Picture", L10n::locale()), QStringLiteral("pip.enter"),
                                              24, ButtonRole::none, false, env);
    connect(m_pictureInPicture, &QAbstractButton::clicked, this, std::move(pictureInPicture));
    layout()->addWidget(m_pictureInPicture);
    m_fullScreen = new ChromeIconButton(L10n::t("Full Screen", L10n::locale()),
                                        QStringLiteral("arrow.up.left.and.arrow.down.right"), 24, ButtonRole::none, false,
                                        env);
    connect(m_fullScreen, &QAbstractButton::clicked, this, std::move(fullScreen));
    layout()->addWidget(m_fullScreen);
}

void MediaPlayerControls::showWindowMode(std::optional<MediaVideoWindow::Mode> mode)
{
    // Audio controls have no video buttons, and the two are made together, so one test covers
    // both.
    if (!m_fullScreen)
        return;
    // An empty mode equals neither value, so both buttons then show the look for a picture in the
    // tab.
    const bool full = mode == MediaVideoWindow::Mode::fullScreen;
    const bool small = mode == MediaVideoWindow::Mode::pictureInPicture;
    m_fullScreen->setHelp(full ? L10n::t("Exit Full Screen", L10n::locale()) : L10n::t("Full Screen", L10n::locale()));
    m_fullScreen->setSystemImage(full ? QStringLiteral("arrow.down.right.and.arrow.up.left")
                                      : QStringLiteral("arrow.up.left.and.arrow.down.right"));
    m_pictureInPicture->setHelp(small ? L10n::t("Back to the Tab", L10n::locale())
                                      : L10n::t("Picture in Picture", L10n::locale()));
    m_pictureInPicture->setSystemImage(small ? QStringLiteral("pip.exit") : QStringLiteral("pip.enter"));
    // Picture in picture from full screen would leave an empty screen behind.
    m_pictureInPicture->setVisible(!full);
}

// Passes the environment to the buttons and recolours the labels and sliders through their
// palettes. It also runs from the constructor, before the video buttons exist.
void MediaPlayerControls::setEnvironment(const ViewEnvironment &env)
{
    m_play->setEnvironment(env);
    m_mute->setEnvironment(env);
    if (m_fullScreen) {
        m_fullScreen->setEnvironment(env);
        m_pictureInPicture->setEnvironment(env);
    }
    const ChromePalette &palette = env.chromePalette;
    const QColor time = withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
    MediaPlayerViewerFile::setTextInk(m_elapsed, time);
    MediaPlayerViewerFile::setTextInk(m_total, time);
    MediaPlayerViewerFile::tint(m_position, palette.accent);
    MediaPlayerViewerFile::tint(m_volume, palette.accent);
}

MediaPlayerViewer::MediaPlayerViewer(QString path, bool audioOnly, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_audioOnly(audioOnly)
    , m_env(env)
    , m_stack(MediaStack::withSpinner(this, env))
{
    // The spinner is already in the stack, so the view can be shown while the check runs.
    Async::spawn(this, Log::console(), [this](Async::Guard guard) -> QCoro::Task<void> {
        // Starting GStreamer may scan its plugins: not on the main thread.
        auto probe = [] { return MediaBackend::canPlay(); };
        const bool canPlay = co_await Async::runInBackground(std::move(probe));
        // The viewer may have been destroyed during the wait, so none of its members are touched
        // before this test.
        if (!guard.ownerAlive())
            co_return;
        if (canPlay)
            start();
        else
            showFailure(MediaPlayback::unplayableSentence(m_audioOnly));
        // Emitted after either outcome, when the spinner has been replaced.
        emit ready();
    });
}

MediaPlayerViewer::~MediaPlayerViewer()
{
    // Without a window there is nothing to do here: model, controls and video are in this view's
    // own tree and go with it.
    MediaVideoWindow *window = m_window;
    if (!window)
        return;
    m_window = nullptr;
    // Otherwise the window's closing signal could still call closeWindow() on a viewer that is
    // half gone.
    window->disconnect(this);
    if (window->mode() == MediaVideoWindow::Mode::pictureInPicture && m_model && m_video && !m_failed) {
        // The model lives on, so its changes must no longer reach this viewer. The controls stayed
        // in the tab and are destroyed with it.
        m_model->disconnect(this);
        MediaPlayerViewerFile::keep(m_path, window, m_model, m_video);
        return;
    }
    // Not a child of this view: it would outlive it.
    delete m_model.data();
    // Deleted after the model, so that the player stops while the video widget it draws into, held
    // by this window, still exists.
    delete window;
}

// Takes back a kept player or makes a new one, then builds the view around it. Runs once, after
// the backend check has succeeded.
void MediaPlayerViewer::start()
{
    // Audio has no picture in picture, so there can be no kept player to look for.
    std::optional<MediaPlayerViewerFile::KeptPlayer> kept = m_audioOnly ? std::nullopt : MediaPlayerViewerFile::takeKept(m_path);
    QVideoWidget *video = nullptr;
    if (kept) {
        m_model = kept->model.data();
        // Taken from the window, which would otherwise delete the model along with itself when it
        // closes.
        m_model->setParent(this);
        video = kept->video.data();
    } else {
        if (!m_audioOnly)
            video = newVideoWidget();
        m_model = new MediaPlayerModel(m_path, m_audioOnly, video, this);
    }
    connect(m_model, &MediaPlayerModel::changed, this, [this] {
        if (m_model && m_model->failure() && !m_failed)
            showFailure(*m_model->failure());
    });
    // Made before the view, because the audio card and the video surface both place it in their
    // layout.
    m_controls = new MediaPlayerControls(m_model, m_env);
    MediaStack::replace(m_stack, m_audioOnly ? audioCard() : videoSurface(video, kept.has_value()));
    if (kept) {
        // Only possible now: it writes to the label and the controls that videoSurface() has just
        // set up.
        follow(kept->window);
        // A kept player may have failed while no viewer was listening. That changed() is past, so
        // the failure is looked up here.
        if (m_model->failure())
            showFailure(*m_model->failure());
    }
}

// Builds the card from the file's name, type and size over the controls. It is centred by the
// stretches above and below and stays between 360 and 480 wide.
QWidget *MediaPlayerViewer::audioCard()
{
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(14);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    const ChromePalette &palette = m_env.chromePalette;
    auto *tile = new QLabel;
    tile->setFixedSize(44, 44);
    tile->setObjectName(QStringLiteral("tile"));
    auto *symbol = new SymbolView(QStringLiteral("waveform"), 20, QFont::Light,
                                  withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6), tile);
    symbol->move((44 - symbol->sizeHint().width()) / 2, (44 - symbol->sizeHint().height()) / 2);
    // The object name limits the style to the tile itself and keeps it off the symbol inside. The
    // colour is written with its alpha, which the plain hex form would drop, leaving an opaque
    // tile.
    tile->setStyleSheet(QStringLiteral("QLabel#tile { background: %1; border-radius: 8px; }")
                            .arg(withOpacity(palette.ink, palette.isLight ? 0.09 : 0.05).name(QColor::HexArgb)));
    header->addWidget(tile);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    const QString fileName = QFileInfo(m_path).fileName();
    auto *name = new QLabel;
    name->setTextFormat(Qt::PlainText); // a file's name, never markup
    name->setFont(ChromeFont::cardTitle());
    // The room for the name in the widest card: 480, less two margins of 16, less the tile's 44
    // and the gap of 12, which is 392. The tool tip carries the full name.
    name->setText(QFontMetricsF(name->font()).elidedText(fileName, Qt::ElideMiddle, 480 - 32 - 56));
    name->setToolTip(ToolTips::plain(fileName));
    MediaPlayerViewerFile::setTextInk(name, withOpacity(palette.ink, 0.95));
    names->addWidget(name);
    auto *facts = new QLabel(MediaInfo::facts({MediaPlayerViewerFile::mimeComment(m_path), MediaInfo::fileSize(m_path)}));
    facts->setFont(ChromeFont::caption());
    MediaPlayerViewerFile::setTextInk(facts, withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5));
    names->addWidget(facts);
    header->addLayout(names, 1);
    stack->addLayout(header);
    stack->addWidget(m_controls);

    auto *card = new ChromeCard(content, m_env);
    card->setMaximumWidth(480);
    auto *outer = new QWidget;
    auto *centred = new QVBoxLayout(outer);
    centred->setContentsMargins(24, 24, 24, 24);
    centred->addStretch(1);
    centred->addWidget(card, 0, Qt::AlignHCenter);
    centred->addStretch(1);
    card->setMinimumWidth(360);
    return outer;
}

QVideoWidget *MediaPlayerViewer::newVideoWidget() const
{
    auto *video = new QVideoWidget;
    video->setAccessibleName(L10n::t("Video player", L10n::locale()));
    video->setAspectRatioMode(Qt::KeepAspectRatio);
    QPalette palette = video->palette();
    palette.setColor(QPalette::Window, m_env.chromePalette.window);
    video->setPalette(palette);
    video->setAutoFillBackground(true);
    return video;
}

// Builds the tab's column in a fixed order: the notice at index 0, the picture at 1, the controls'
// row last. closeWindow() puts the picture back by that index, so a change of order here must be
// made there too.
QWidget *MediaPlayerViewer::videoSurface(QVideoWidget *video, bool kept)
{
    auto *surface = new QWidget;
    auto *stack = new QVBoxLayout(surface);
    stack->setContentsMargins(0, 0, 0, 8);
    stack->setSpacing(8);
    // Kept, like the row of controls below, so that widgets moved into a window can find their way
    // back.
    m_surfaceColumn = stack;
    // Where the picture was, while it plays in a window of its own.
    m_elsewhere = new QLabel(L10n::t("Playing in Picture in Picture", L10n::locale()));
    m_elsewhere->setAlignment(Qt::AlignCenter);
    m_elsewhere->setFont(ChromeFont::caption());
    MediaPlayerViewerFile::setTextInk(m_elsewhere, withOpacity(m_env.chromePalette.ink, 0.5));
    m_elsewhere->hide();
    stack->addWidget(m_elsewhere, 1);
    m_video = video;
    // A kept one stays in its window until that is closed back into the tab.
    if (!kept)
        stack->addWidget(video, 1);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(12, 0, 12, 0);
    controls->addWidget(m_controls);
    stack->addLayout(controls);
    m_controlsRow = controls;
    // Both callbacks look at the window at the time of the click, so one button opens its mode
    // and, when that mode is showing, closes it.
    m_controls->addVideoButtons([this] { setFullScreen(!m_window || m_window->mode() != MediaVideoWindow::Mode::fullScreen); },
                                [this] {
                                    setPictureInPicture(!m_window
                                                        || m_window->mode() != MediaVideoWindow::Mode::pictureInPicture);
                                },
                                m_env);
    return surface;
}

void MediaPlayerViewer::setFullScreen(bool on)
{
    if (on)
        openWindow(MediaVideoWindow::Mode::fullScreen);
    else if (m_window && m_window->mode() == MediaVideoWindow::Mode::fullScreen)
        closeWindow();
}

void MediaPlayerViewer::setPictureInPicture(bool on)
{
    if (on)
        openWindow(MediaVideoWindow::Mode::pictureInPicture);
    else if (m_window && m_window->mode() == MediaVideoWindow::Mode::pictureInPicture)
        closeWindow();
}

// Moves the picture, and for full screen the controls too, from the tab into a new window. Nothing
// happens for audio, before the player is made or after a failure.
void MediaPlayerViewer::openWindow(MediaVideoWindow::Mode mode)
{
    if (!m_video || !m_controls || m_failed)
        return;
    if (m_window) {
        if (m_window->mode() == mode)
            return;
        // Changing from one mode to the other goes by way of the tab, so the steps below can count
        // on the video and the controls being in their usual places.
        closeWindow();
    }
    // A window of the console's rather than of this view, so picture in picture can outlive it.
    auto *window = new MediaVideoWindow(mode, m_env, this->window() != this ? this->window() : nullptr);
    // This only ends the old layout's hold on the widget; adding it to the window's column gives
    // it its new parent.
    m_surfaceColumn->removeWidget(m_video);
    window->column()->addWidget(m_video, 1);
    // In picture in picture the controls stay in the tab, under the notice.
    if (mode == MediaVideoWindow::Mode::fullScreen) {
        m_controlsRow->removeWidget(m_controls);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(24, 0, 24, 0);
        row->addWidget(m_controls);
        window->column()->addLayout(row);
    }
    // Moved once before, they are hidden by the move and would stay so.
    m_video->show();
    m_controls->show();
    // Before the window is presented, so that its closing signal is already connected when the
    // user can first close it.
    follow(window);
    // Until the file has reported a shape, 16 to 9 is assumed.
    window->present(m_model && m_model->aspect() ? *m_model->aspect() : 16.0 / 9.0);
}

// Serves a window just opened and one taken back from an earlier viewer alike, and so takes the
// mode from the window itself.
void MediaPlayerViewer::follow(MediaVideoWindow *window)
{
    m_window = window;
    const MediaVideoWindow::Mode mode = window->mode();
    m_elsewhere->setText(mode == MediaVideoWindow::Mode::fullScreen ? L10n::t("Playing in Full Screen", L10n::locale())
                                                                    : L10n::t("Playing in Picture in Picture", L10n::locale()));
    m_elsewhere->show();
    connect(window, &MediaVideoWindow::closing, this, &MediaPlayerViewer::closeWindow);
    m_controls->showWindowMode(mode);
}

// Brings everything back into the tab. It is reached from the window's closing signal, from the
// buttons, from a change of mode and from a failure, and does nothing when there is no window.
void MediaPlayerViewer::closeWindow()
{
    MediaVideoWindow *window = m_window;
    if (!window)
        return;
    // Forgotten and disconnected first, so that hiding the window below cannot lead back into this
    // function.
    m_window = nullptr;
    window->disconnect(this);
    // The picture and the controls come back where they were in the tab.
    window->column()->removeWidget(m_video);
    m_elsewhere->hide();
    // Index 1 is the picture's place between the notice and the controls.
    m_surfaceColumn->insertWidget(1, m_video, 1);
    // True only after full screen; in picture in picture the controls never left the tab.
    if (m_controls->window() == window) {
        m_controls->setParent(nullptr);
        m_controlsRow->addWidget(m_controls);
    }
    m_video->show();
    m_controls->show();
    m_controls->showWindowMode(std::nullopt);
    window->hide();
    // The window may be in the middle of emitting closing, so it must outlive this call.
    window->deleteLater();
}

void MediaPlayerViewer::showFailure(const QString &sentence)
{
    // Set first: the pause below can emit changed(), and the handler in start() would otherwise
    // show the failure a second time. It also keeps openWindow() from acting again.
    m_failed = true;
    // Has to run while the two pointers below are still set. It brings picture and controls back
    // into the surface, so that they go with it when the stack replaces it.
    closeWindow();
    m_controls = nullptr; // goes with the view it is in
    m_video = nullptr;
    // There is no model when the backend check itself failed.
    if (m_model)
        m_model->player()->pause();
    MediaStack::replace(m_stack, new MediaErrorView(m_path, sentence, {}, m_env));
}

QWidget *MediaPlayerViewer::shown() const
{
    return m_stack->currentWidget();
}

// Pauses audio and a picture in the tab, and full screen as well. Nothing in this class resumes
// the playing when the view is shown again.
void MediaPlayerViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Picture in picture goes on playing while the console shows something else.
    if (m_model && !(m_window && m_window->mode() == MediaVideoWindow::Mode::pictureInPicture))
        m_model->player()->pause();
}

void MediaPlayerViewer::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_env.chromePalette.window);
}

void MediaPlayerViewer::setEnvironment(const ViewEnvironment &env)
{
    // Stored as well as passed on, because views and windows made later are built with it.
    m_env = env;
    pushEnvironment(m_stack->currentWidget(), env);
    // In full screen the controls are in the other window, outside the stack's current view, so
    // they are told directly.
    if (m_controls)
        m_controls->setEnvironment(env);
    update();
}

#include "moc_MediaPlayerViewer.cpp"
