#pragma once

#include <QString>

#include <exception>
#include <string>

// A failure of a project file, file or drop operation, carrying one complete user-facing
// sentence, already in the application's language.
class FilesError : public std::exception
{
public:
    explicit FilesError(QString message);
    // The system's own text for an error number (strerror), for failures of a system call.
    static FilesError system(int errorNumber);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

    friend bool operator==(const FilesError &a, const FilesError &b) { return a.m_message == b.m_message; }

private:
    QString m_message;
    std::string m_what;
};
