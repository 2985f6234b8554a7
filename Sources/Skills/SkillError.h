#pragma once

#include <QString>

#include <exception>
#include <string>

// A condition the skill machinery detects itself, as the one sentence the user is shown
// unchanged (already in the application language). Errors of lower layers (tool runs, the
// file system, JSON) pass through as they are instead.
class SkillError : public std::exception
{
public:
    explicit SkillError(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};
