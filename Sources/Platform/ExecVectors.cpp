/*
 * Builds the argv and envp arrays by first storing every string in one vector and then pointing
 * into it.
 */
#include "Platform/ExecVectors.h"

#include "Platform/RawNames.h"

ExecVectors::ExecVectors(QByteArray argv0, const QStringList &arguments, const QMap<QString, QString> &environment)
{
    m_strings.reserve(std::size_t(1 + arguments.size() + environment.size()));
    m_strings.push_back(std::move(argv0));
    for (const QString &argument : arguments)
        m_strings.push_back(RawNames::encode(argument));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        m_strings.push_back((it.key() + u'=' + it.value()).toUtf8());
    // The strings stay where they are from here on: the lists point into them.
    const std::size_t argumentCount = std::size_t(1 + arguments.size());
    // With 2 arguments and 3 variables, m_strings holds 6 entries: the first 3 go to argv, the
    // rest to envp, and each list gets one more slot for its closing null.
    m_argv.reserve(argumentCount + 1);
    m_envp.reserve(m_strings.size() - argumentCount + 1);
    for (std::size_t i = 0; i < m_strings.size(); ++i)
        (i < argumentCount ? m_argv : m_envp).push_back(m_strings[i].data());
    m_argv.push_back(nullptr);
    m_envp.push_back(nullptr);
}
