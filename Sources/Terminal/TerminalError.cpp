/*
 * Stores the message along with a UTF-8 copy for what().
 */
#include "Terminal/TerminalError.h"

#include <utility>

// Reads m_message, as the parameter is already moved from; this relies on m_message being declared
// first.
TerminalError::TerminalError(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}
