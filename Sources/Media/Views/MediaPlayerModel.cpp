/*
 * Turns the signals of a QMediaPlayer into plain values for the views: times in seconds, a playing
 * flag, the picture shape and a failure sentence, with changed() telling the views to read them
 * again. Requests go the other way: play and pause are passed to the player and the flag follows
 * its report, while seek, mute and volume also store their value at once. A failure is set once
 * and stays. The constructor connects everything before it names the file.
 */
#include "Media/Views/MediaPlayerModel.h"

#include "Media/MediaPlayback.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QSize>
#include <QUrl>

MediaPlayerModel::MediaPlayerModel(const QString &path, bool audioOnly, QObject *videoOutput, QObject *parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
    , m_unplayable(MediaPlayback::unplayableSentence(audioOnly))
    , m_audioOnly(audioOnly)
{
    m_player->setAudioOutput(m_output);
    if (videoOutput)
        m_player->setVideoOutput(videoOutput);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            fail(m_player->error(), m_player->errorString());
        else if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
            m_duration = MediaPlayback::seconds(m_player->duration());
            readShape();
            // Paused at the start, a video shows its first picture before Play, not black.
            if (!m_audioOnly && !m_posterShown && m_player->playbackState() == QMediaPlayer::StoppedState) {
                // Set before pausing, so that a later loaded or buffered status does not pause the
                // player again.
                m_posterShown = true;
                m_player->pause();
            }
            emit changed();
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaPlayerModel::fail);
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 milliseconds) {
        m_duration = MediaPlayback::seconds(milliseconds);
        emit changed();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 milliseconds) {
        // The slider under the user's pointer is not moved back.
        if (m_isScrubbing)
            return;
        m_time = MediaPlayback::seconds(milliseconds);
        emit changed();
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        m_isPlaying = state == QMediaPlayer::PlayingState;
        emit changed();
    });
    connect(m_player, &QMediaPlayer::metaDataChanged, this, [this] {
        readShape();
        emit changed();
    });
    // Last, so that the outputs and handlers are in place before loading can report anything.
    m_player->setSource(QUrl::fromLocalFile(path));
}

MediaPlayerModel::~MediaPlayerModel()
{
    // Cut off first, or the pause below would report a state change to an object being destroyed.
    // The player itself is a child and goes afterwards.
    m_player->disconnect(this);
    m_player->pause();
}

void MediaPlayerModel::setMuted(bool muted)
{
    m_isMuted = muted;
    m_output->setMuted(muted);
    emit changed();
}

void MediaPlayerModel::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    m_output->setVolume(float(m_volume));
    emit changed();
}

void MediaPlayerModel::togglePlay()
{
    // The flag is not changed here; it follows when the player reports its new state.
    if (m_isPlaying) {
        m_player->pause();
        return;
    }
    if (MediaPlayback::restartsFromBeginning(m_time, m_duration))
        seek(0);
    m_player->play();
}

void MediaPlayerModel::seek(double seconds)
{
    // Stored at once, as position reports are ignored while scrubbing. A negative time becomes 0,
    // and 2.5 seconds is sent as 2500 milliseconds.
    m_time = std::max(0.0, seconds);
    m_player->setPosition(qint64(std::llround(m_time * 1000)));
    emit changed();
}

QString MediaPlayerModel::message(QMediaPlayer::Error error, const QString &description) const
{
    // These errors, and those without a useful text, get the fixed sentence; the others keep the
    // player's own description.
    if (error == QMediaPlayer::NoError || error == QMediaPlayer::FormatError || error == QMediaPlayer::ResourceError
        || description.isEmpty() || description == QStringLiteral("Cannot Open"))
        return m_unplayable;
    return description;
}

void MediaPlayerModel::fail(QMediaPlayer::Error error, const QString &description)
{
    // A failed player stays failed.
    if (m_failure)
        return;
    // An invalid file can arrive here through both the status and the error signal; the first
    // sentence is kept.
    m_failure = message(error, description);
    emit changed();
}

void MediaPlayerModel::readShape()
{
    const QMediaMetaData meta = m_player->metaData();
    const QSize resolution = meta.value(QMediaMetaData::Resolution).toSize();
    const int rotation = meta.value(QMediaMetaData::Orientation).toInt();
    // Metadata that gives no shape leaves the one read earlier in place.
    if (const std::optional<double> shape = MediaPlayback::aspect(resolution.width(), resolution.height(), rotation))
        m_aspect = shape;
}

#include "moc_MediaPlayerModel.cpp"
