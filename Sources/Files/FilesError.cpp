#include "Files/FilesError.h"

FilesError::FilesError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}
