#pragma once

#include <QString>

#include <exception>
#include <string>

// Failures of the local Ollama reading. Each carries one complete sentence for the user, in
// the application language of the moment it was made.
class OllamaError : public std::exception
{
public:
    enum class Kind { http, invalidEndpoint, unavailable, invalidResponse };

    static OllamaError http(int status);
    static OllamaError invalidEndpoint();
    static OllamaError unavailable();
    static OllamaError invalidResponse();

    Kind kind() const noexcept { return m_kind; }
    // The HTTP status of an `http` failure; 0 for every other kind.
    int status() const noexcept { return m_status; }
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    OllamaError(Kind kind, int status);

    Kind m_kind;
    int m_status;
    std::string m_what;
};
