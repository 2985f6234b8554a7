#pragma once

#include "Model/OllamaError.h"

#include <QString>
#include <QUrl>

// The one rule for the address of a model server on this computer (Ollama, LM Studio):
// plain HTTP to a loopback host, nothing but an optional port. Everything that takes such
// an address passes it through here, so an address accepted anywhere is accepted
// everywhere, in the same form. Stateless; callable from any thread.
namespace OllamaEndpoint {

// The address in its canonical form: scheme "http", "localhost" written as 127.0.0.1, the
// port as given (none when none is given), no path. Throws OllamaError::invalidEndpoint()
// for anything else.
QUrl parse(const QString &text);

}
