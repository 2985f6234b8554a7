#pragma once

#include <QString>

#include <exception>
#include <string>

// A failure of a file or drop operation, carrying one complete user-facing sentence,
// already in the application's language.
class FilesError : public std::exception
{
public:
    explicit FilesError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

    friend bool operator==(const FilesError &a, const FilesError &b) { return a.m_message == b.m_message; }

private:
    QString m_message;
    std::string m_what;
};
