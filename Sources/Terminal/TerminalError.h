#pragma once

#include <QString>

#include <exception>
#include <string>

// Creating a terminal failed; the message is one sentence for the user.
class TerminalError : public std::exception
{
public:
    explicit TerminalError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};
