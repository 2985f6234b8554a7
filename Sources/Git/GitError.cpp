#include "Git/GitError.h"

#include "Files/FilesError.h"
#include "Support/Subprocess.h"

#include <QRegularExpression>

GitError::GitError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}

namespace GitErrorText {
namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028)
        || c == QChar(0x2029);
}

// Trims spaces and tabs (every white space that is not a line end) at both ends.
QString trimmedOfSpaces(const QString &line)
{
    qsizetype begin = 0, end = line.size();
    while (begin < end && line.at(begin).isSpace() && !isLineEnd(line.at(begin)))
        ++begin;
    while (end > begin && line.at(end - 1).isSpace() && !isLineEnd(line.at(end - 1)))
        --end;
    return line.mid(begin, end - begin);
}

QString rawText(const std::exception &error)
{
    if (const auto *failed = dynamic_cast<const SubprocessError *>(&error))
        return (failed->stderr().isEmpty() ? failed->message() : failed->stderr()).trimmed();
    if (const auto *files = dynamic_cast<const FilesError *>(&error))
        return files->message().trimmed();
    return QString::fromUtf8(error.what()).trimmed();
}

}
}

QString Git::describe(const std::exception &error, const QString &fallback)
{
    using namespace GitErrorText;
    if (const auto *own = dynamic_cast<const GitError *>(&error))
        return own->message();
    const QString raw = rawText(error);
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i <= raw.size(); ++i) {
        if (i == raw.size() || isLineEnd(raw.at(i))) {
            const QString line = trimmedOfSpaces(current);
            if (!line.isEmpty())
                lines << line;
            current.clear();
            continue;
        }
        current += raw.at(i);
    }
    if (lines.isEmpty())
        return fallback;
    static const QRegularExpression important(QStringLiteral("^(fatal|error): |^CONFLICT"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression prefix(QStringLiteral("^(fatal|error|hint):\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString chosen = lines.front();
    for (const QString &line : lines)
        if (important.match(line).hasMatch()) {
            chosen = line;
            break;
        }
    chosen = trimmedOfSpaces(chosen.remove(prefix));
    if (chosen.isEmpty())
        return fallback;
    if (chosen.size() <= 200)
        return chosen;
    return chosen.left(197) + QStringLiteral("...");
}

QString Git::describe(const std::exception_ptr &error, const QString &fallback)
{
    if (!error)
        return fallback;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return describe(failure, fallback);
    } catch (...) {
        return fallback;
    }
}
