#include "Files/FilesError.h"

#include <cstring>

FilesError::FilesError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}

FilesError FilesError::system(int errorNumber)
{
    // The GNU strerror_r: safe on any thread, and it returns the text (maybe not in buffer).
    char buffer[256];
    return FilesError(QString::fromLocal8Bit(::strerror_r(errorNumber, buffer, sizeof buffer)));
}
