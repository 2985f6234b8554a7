#pragma once

#include <QString>
#include <exception>
#include <string>

// A sign-out that could not remove what it signs out of (a saved key the keychain would not
// delete). message() is the sentence for the user; no secret is ever in it.
class SignOutError : public std::exception
{
public:
    explicit SignOutError(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

    // The sentence for any failure of a sign-out: ours, or another error's own description.
    static QString message(const std::exception_ptr &failure);

private:
    QString m_message;
    std::string m_what;
};
