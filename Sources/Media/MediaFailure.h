#pragma once

#include <QString>
#include <exception>

// Why a media file cannot be shown: one complete sentence for the user, already localised.
class MediaFailure : public std::exception
{
public:
    explicit MediaFailure(QString sentence) : m_sentence(std::move(sentence)), m_bytes(m_sentence.toUtf8()) {}

    const QString &errorDescription() const { return m_sentence; }
    const char *what() const noexcept override { return m_bytes.constData(); }

private:
    QString m_sentence;
    QByteArray m_bytes;
};
