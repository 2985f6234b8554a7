#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <optional>

class QAudioOutput;

// The player of one video or audio tab and what its views draw: position, length, playing,
// muted, volume, picture shape and, once the file turns out unplayable, the sentence why.
// Make one only after MediaBackend::canPlay() said yes. Main thread. A video's output is given
// here: set once the file is loading, GStreamer swaps the sink under a running preroll and, when
// it loses that race, fails the file with a data stream error or stops its picture.
class MediaPlayerModel : public QObject
{
    Q_OBJECT
public:
    MediaPlayerModel(const QString &path, bool audioOnly, QObject *videoOutput = nullptr, QObject *parent = nullptr);
    ~MediaPlayerModel() override;

    QMediaPlayer *player() const { return m_player; }
    const std::optional<QString> &failure() const { return m_failure; }
    double time() const { return m_time; }
    double duration() const { return m_duration; }
    bool isPlaying() const { return m_isPlaying; }
    bool isMuted() const { return m_isMuted; }
    void setMuted(bool muted);
    double volume() const { return m_volume; }
    void setVolume(double volume);
    std::optional<double> aspect() const { return m_aspect; }
    bool isScrubbing() const { return m_isScrubbing; }
    void setScrubbing(bool scrubbing) { m_isScrubbing = scrubbing; }
    const QString &unplayable() const { return m_unplayable; }

    // Pauses while playing; otherwise plays, from the start when the end was reached.
    void togglePlay();
    void seek(double seconds);
    // The sentence for a player error.
    QString message(QMediaPlayer::Error error, const QString &description) const;

signals:
    void changed();

private:
    void fail(QMediaPlayer::Error error, const QString &description);
    void readShape();

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    std::optional<QString> m_failure;
    double m_time = 0;
    double m_duration = 0;
    bool m_isPlaying = false;
    bool m_isMuted = false;
    double m_volume = 1;
    std::optional<double> m_aspect;
    bool m_isScrubbing = false;
    QString m_unplayable;
    bool m_audioOnly;
    bool m_posterShown = false;
};
