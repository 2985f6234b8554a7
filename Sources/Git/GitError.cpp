/*
 * Turns an error into a short message for the user. describe takes the raw error text, splits it
 * into trimmed lines, picks the one that matters and passes it to knownSentence, which rewords
 * refusals and bare connection failures; other lines are shown without their prefix and limited in
 * length. Two queries sit beside it: saysChangesWouldBeOverwritten recognises a sentence describe
 * has already made, while isRemoteFailure looks at the error output itself.
 */
#include "Git/GitError.h"

#include "Files/FilesError.h"
#include "L10n.h"
#include "Platform/RawEnum.h"
#include "Support/Subprocess.h"

#include <QRegularExpression>

// m_what is made from the member because the parameter has been moved from by then. This needs
// m_message declared before m_what, since members are initialised in declaration order.
GitError::GitError(QString message)
    : m_message(std::move(message))
    , m_what(m_message.toStdString())
{
}

namespace GitErrorText {
namespace {

// Git refusing to touch local changes or untracked files, said with the files it names.
constexpr const char *changesOverwritten =
    L10N_NOOP("Your changes to %1 would be overwritten: commit or stash them first, then try again.");
// saysChangesWouldBeOverwritten builds its patterns from these two texts, so a new wording needs
// no second change there, but it must keep its %1.
constexpr const char *untrackedOverwritten =
    L10N_NOOP("The untracked files %1 would be overwritten: move or delete them first, then try again.");

bool isLineEnd(QChar c)
{
    // Carriage returns count, so progress that git rewrites in place falls into separate lines.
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
    // Git's error output comes first; the run's own message stands in when that output is empty.
    if (const auto *failed = dynamic_cast<const SubprocessError *>(&error))
        return (failed->stderr().isEmpty() ? failed->message() : failed->stderr()).trimmed();
    if (const auto *files = dynamic_cast<const FilesError *>(&error))
        return files->message().trimmed();
    return QString::fromUtf8(error.what()).trimmed();
}

// A line of git's error output, trimmed, and whether it was indented: git lists the files a
// sentence ending in ":" speaks of on the lines below it, each behind a tab.
struct Line
{
    QString text;
    bool indented = false;
};

QList<Line> linesOf(const QString &raw)
{
    QList<Line> lines;
    QString current;
    // The extra round at i == raw.size() closes a last line that has no line end. A CR LF pair
    // yields an empty line in between, which is dropped. A trimmed line that is not empty also
    // means `current` has a first character to test.
    for (qsizetype i = 0; i <= raw.size(); ++i) {
        if (i == raw.size() || isLineEnd(raw.at(i))) {
            const QString line = trimmedOfSpaces(current);
            if (!line.isEmpty())
                lines.append({line, current.at(0).isSpace()});
            current.clear();
            continue;
        }
        current += raw.at(i);
    }
    return lines;
}

QString withoutPrefix(QString line)
{
    // The pattern is anchored, so a single prefix goes: "fatal: error: x" becomes "error: x".
    static const QRegularExpression prefix(QStringLiteral("^(fatal|error|hint):\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
    return trimmedOfSpaces(line.remove(prefix));
}

// What git says for a connection that ended, or a remote it could not read, without a word of why.
bool saysNothingOfTheRemote(const QString &line)
{
    // Anchored at both ends: a line that adds words of its own, such as a reason, does not match.
    static const QRegularExpression empty(
        QStringLiteral("^(the remote end hung up unexpectedly|Could not read from remote repository\\.?|early EOF|"
                       "Please make sure you have the correct access rights|and the repository exists\\.?|"
                       "fetch-pack: invalid index-pack output|index-pack failed|unpack-objects failed)$"),
        QRegularExpression::CaseInsensitiveOption);
    return empty.match(withoutPrefix(line)).hasMatch();
}

// Git's sentences that name no file or leave out the reason, said whole: the files a refusal
// lists below it, and for a remote that failed what else git said of it.
std::optional<QString> knownSentence(const QList<Line> &lines, qsizetype chosen, const QString &line)
{
    if (line.endsWith(u':')) {
        QStringList files;
        // The list ends at the first line that is not indented, so a closing "Aborting" is not
        // taken for a file.
        for (qsizetype i = chosen + 1; i < lines.size() && lines[i].indented; ++i)
            files << lines[i].text;
        if (files.isEmpty())
            return std::nullopt;
        // The prefix is already gone from `line`. "Your local changes to the following files would
        // be overwritten by merge:" above a.txt and b.txt becomes the sentence about "Your changes
        // to a.txt, b.txt" in the user's language.
        static const QRegularExpression changes(
            QStringLiteral("^Your local changes to the following files would be overwritten by \\w+:$"));
        static const QRegularExpression untracked(
            QStringLiteral("^The following untracked working tree files would be overwritten by \\w+:$"));
        if (changes.match(line).hasMatch())
            return L10n::t(changesOverwritten, L10n::locale(), {Git::listedNames(files)});
        if (untracked.match(line).hasMatch())
            return L10n::t(untrackedOverwritten, L10n::locale(), {Git::listedNames(files)});
        return line + u' ' + Git::listedNames(files);
    }
    if (!saysNothingOfTheRemote(line))
        return std::nullopt;
    // A line of the transport's own (ssh, the server's "remote:" lines) tells why; the refs a
    // fetch or push reports, and where it went, do not.
    static const QRegularExpression report(QStringLiteral("^(hint:|From |To )"), QRegularExpression::CaseInsensitiveOption);
    // The search covers the lines before the chosen one as well: ssh's "Permission denied
    // (publickey)." stands above git's "fatal: Could not read from remote repository." and is the
    // one worth showing.
    for (const Line &other : lines)
        if (!other.indented && !saysNothingOfTheRemote(other.text) && !report.match(other.text).hasMatch()) {
            const QString reason = withoutPrefix(other.text);
            return reason.size() <= 200 ? reason : reason.left(197) + QStringLiteral("...");
        }
    // No line gave a reason, so the sentence depends on whether the connection was cut or the
    // remote just could not be read.
    for (const Line &other : lines)
        if (withoutPrefix(other.text).startsWith(QLatin1String("the remote end hung up"), Qt::CaseInsensitive))
            return L10n::t("The remote closed the connection before it answered. Check its address and that its "
                           "server is reachable, then try again.",
                           L10n::locale());
    return L10n::t("The remote could not be read. Check its address and that you may read it, then try again.",
                   L10n::locale());
}
}
}

QString Git::describe(const std::exception &error, const QString &fallback)
{
    using namespace GitErrorText;
    if (const auto *own = dynamic_cast<const GitError *>(&error))
        return own->message();
    const auto *failed = dynamic_cast<const SubprocessError *>(&error);
    // Whatever git wrote before it was stopped says nothing of why it was.
    if (failed && failed->kind() == SubprocessError::Case::tooMuchOutput)
        return L10n::t("Git printed more than the panel reads, so it was stopped before it finished. Run the same "
                       "command in a terminal to see all of it.",
                       L10n::locale());
    const QList<Line> lines = linesOf(rawText(error));
    if (lines.isEmpty())
        return fallback;
    static const QRegularExpression important(QStringLiteral("^(fatal|error): |^CONFLICT"),
                                              QRegularExpression::CaseInsensitiveOption);
    qsizetype chosen = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (important.match(lines[i].text).hasMatch()) {
            chosen = i;
            break;
        }
    const QString line = withoutPrefix(lines[chosen].text);
    // A line that was nothing but "fatal:" is empty by now.
    if (line.isEmpty())
        return fallback;
    if (const std::optional<QString> known = knownSentence(lines, chosen, line))
        return *known;
    if (line.size() <= 200)
        return line;
    // 197 characters and three dots make 200, the same limit as for a line shown whole.
    return line.left(197) + QStringLiteral("...");
}

QString Git::listedNames(const QStringList &names)
{
    constexpr qsizetype shown = 5;
    const QString first = names.mid(0, shown).join(QStringLiteral(", "));
    // Up to five names are given in full; seven become the first five "and 2 more".
    if (names.size() <= shown)
        return first;
    return L10n::t("%1 and %2 more", L10n::locale(), {first, names.size() - shown});
}

bool Git::saysChangesWouldBeOverwritten(const QString &described)
{
    for (const char *source : {GitErrorText::changesOverwritten, GitErrorText::untrackedOverwritten}) {
        const QString placeholder = QStringLiteral("QUIBFILES");
        // Escaping comes before the placeholder is replaced, so ".+" stays a pattern while the
        // sentence's own punctuation is literal. The placeholder is plain letters, which escaping
        // leaves as they are.
        QString pattern = QRegularExpression::escape(L10n::t(source, L10n::locale(), {placeholder}));
        pattern.replace(placeholder, QStringLiteral(".+"));
        // The pattern is in the current locale, so a sentence described under a different
        // translation does not match.
        if (QRegularExpression(u'^' + pattern + u'$').match(described).hasMatch())
            return true;
    }
    return false;
}

// False for a null pointer, for an error that is not a SubprocessError, and when no line of the
// error output matches.
bool Git::isRemoteFailure(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const SubprocessError &failed) {
        static const QRegularExpression remote(
            QStringLiteral("^(fatal: )?(unable to access |repository '.*' not found|'.*' does not appear to be a git "
                           "repository|Could not resolve host|unable to connect|read error|unable to write to remote)"),
            QRegularExpression::CaseInsensitiveOption);
        for (const GitErrorText::Line &line : GitErrorText::linesOf(failed.stderr()))
            if (GitErrorText::saysNothingOfTheRemote(line.text) || remote.match(line.text).hasMatch())
                return true;
    } catch (...) {
    }
    return false;
}

QString Git::describe(const std::exception_ptr &error, const QString &fallback)
{
    if (!error)
        return fallback;
    try {
        // An exception_ptr cannot be looked into directly. Rethrowing gives the other overload the
        // real object, whose type it tests with dynamic_cast; something not derived from
        // std::exception has no text to show.
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return describe(failure, fallback);
    } catch (...) {
        return fallback;
    }
}
