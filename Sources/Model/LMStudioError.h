#pragma once

#include <QString>

#include <exception>
#include <string>

// Failures of the LM Studio reading. Each carries one complete sentence for the user, in the
// application language of the moment it was made.
class LMStudioError : public std::exception
{
public:
    enum class Kind { http, invalidEndpoint, unavailable, invalidResponse, needsToken };

    static LMStudioError http(int status);
    static LMStudioError invalidEndpoint();
    static LMStudioError unavailable();
    static LMStudioError invalidResponse();
    static LMStudioError needsToken();

    Kind kind() const noexcept { return m_kind; }
    // The HTTP status of an `http` failure; 0 for every other kind.
    int status() const noexcept { return m_status; }
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.c_str(); }

    bool operator==(const LMStudioError &other) const { return m_kind == other.m_kind && m_status == other.m_status; }

private:
    LMStudioError(Kind kind, int status);

    Kind m_kind;
    int m_status;
    std::string m_what;
};
