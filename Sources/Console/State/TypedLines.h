#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The command lines typed into each terminal's shell, rebuilt from what the terminal sends
// to it (keystrokes, pastes, commands the console types), so that an agent the user starts by
// hand can be recognised. Only the editing a shell always understands is followed: Ctrl-C and
// Ctrl-U drop the line, backspace removes a character; escape sequences (arrow keys, history
// recall, bracketed-paste markers) add nothing. Main thread, like the terminals.
class TypedLines
{
public:
    // Each line keeps at most its last this many characters.
    static constexpr qsizetype lineLimit = 4096;

    // The lines `text` completes for `terminal` (a session id), in order; what is left
    // unfinished waits for the next chunk.
    QStringList feed(const QString &text, const QString &terminal);
    // A closed session's unfinished line goes with it.
    void forget(const QString &terminal) { m_buffers.remove(terminal); }

    // Terminal id → its unfinished line; a missing entry is an empty line.
    const QHash<QString, QString> &buffers() const { return m_buffers; }

private:
    QHash<QString, QString> m_buffers;
};
