#include "Providers/Ollama/OllamaLocalProvider.h"

std::unique_ptr<Async::HttpSession> OllamaLocalProvider::makeSession()
{
    auto session = std::make_unique<Async::HttpSession>();
    session->makeLocalOnly();
    return session;
}
