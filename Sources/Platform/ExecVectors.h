#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// The argument and environment lists a program is started with, as execve and posix_spawn take
// them: null-terminated arrays of C strings, valid as long as this lives. The arguments go as
// their bytes (RawNames), so a file name read from a program's output reaches the next one as
// it came; the environment as NAME=value in UTF-8.
class ExecVectors
{
public:
    ExecVectors(QByteArray argv0, const QStringList &arguments, const QMap<QString, QString> &environment);
    ExecVectors(const ExecVectors &) = delete;
    ExecVectors &operator=(const ExecVectors &) = delete;

    char *const *argv() const { return m_argv.data(); }
    char *const *envp() const { return m_envp.data(); }

private:
    std::vector<QByteArray> m_strings;
    std::vector<char *> m_argv;
    std::vector<char *> m_envp;
};
