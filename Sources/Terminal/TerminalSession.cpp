/*
 * Keeps the state of one terminal and tells listeners when a shown part of it changes. The setters
 * here hand their field and the new value to assign(), which stores only a differing value, and
 * emit changed() when it did. The signal carries no data, so a listener reads the fields again.
 */
#include "Terminal/TerminalSession.h"

#include "Terminal/TerminalSessionRules.h"

#include <utility>

TerminalPort::~TerminalPort() = default;

TerminalSession::TerminalSession(QString id, std::optional<QString> project, std::unique_ptr<TerminalPort> port,
                                 QDateTime createdAt)
    : m_id(std::move(id)), m_project(std::move(project)), m_port(std::move(port)), m_createdAt(std::move(createdAt))
{
}

TerminalSession::~TerminalSession() = default;

namespace TerminalSessionFields {
namespace {

// True when the field took a new value. An absent optional and one holding an empty string differ,
// so going from one to the other counts as a change.
template<typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    // Stored before the caller emits, so a slot that reads the field sees the new value.
    field = value;
    return true;
}

} // namespace
} // namespace TerminalSessionFields

using TerminalSessionFields::assign;

void TerminalSession::setCustomName(const std::optional<QString> &name)
{
    if (assign(m_customName, name))
        emit changed();
}

void TerminalSession::setNumber(int number)
{
    if (assign(m_number, number))
        emit changed();
}

QString TerminalSession::name() const
{
    // Worked out on every call, so there is no stored name to keep in step with the two setters.
    return TerminalSessionRules::displayName(m_customName, m_number);
}

void TerminalSession::setAiTool(const std::optional<QString> &tool)
{
    if (assign(m_aiTool, tool))
        emit changed();
}

void TerminalSession::setAiToolRunning(bool running)
{
    if (assign(m_aiToolRunning, running))
        emit changed();
}

void TerminalSession::setMissingTool(const std::optional<QString> &command)
{
    if (assign(m_missingTool, command))
        emit changed();
}

void TerminalSession::setExited(bool exited)
{
    if (assign(m_exited, exited))
        emit changed();
}

#include "moc_TerminalSession.cpp"
