#pragma once

#include "Platform/HttpSession.h"

#include <memory>

// The local Ollama engine's reading.
class OllamaLocalProvider
{
public:
    // A session for requests to servers on this machine (Ollama, LM Studio): no cookies, no
    // proxy, and redirects are not followed. A new one on every call; the caller owns it.
    static std::unique_ptr<Async::HttpSession> makeSession();
};
