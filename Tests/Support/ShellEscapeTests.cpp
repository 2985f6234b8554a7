#include "Support/ShellEscape.h"
#include "TestSupport/Installed.h"
#include "TestSupport/Printers.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace ShellEscapeTests {

// Paths that break naive quoting: quotes, backslashes (also last), substitutions, globs,
// separators, line breaks and text outside ASCII.
const QStringList hardPaths = {
    QStringLiteral("/plain/file.png"),
    QStringLiteral("/it's/a'b'c"),
    QStringLiteral("/back\\slash\\"),
    QStringLiteral("/trailing\\"),
    QStringLiteral("/x\\'; touch pwned; '"),
    QStringLiteral("/x\\' ; echo INJECTED #"),
    QStringLiteral("/$(touch pwned)/`touch pwned`/${HOME}"),
    QStringLiteral("/new\nline\ttab"),
    QStringLiteral("/; rm -rf nothing & | > < *?[a] ~ #"),
    QStringLiteral("/\"double\" (paren) {brace}"),
    QStringLiteral("/ünï 字 ✓"),
};

// What the shell hands to printf for the typed text, one "<…>" per word.
QString echoed(const QString &shell, const QStringList &prefix, const QString &typed)
{
    QProcess process;
    process.setProgram(shell);
    process.setArguments(prefix + QStringList{QStringLiteral("printf '<%s>' ") + typed});
    process.start();
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<QUrl> urlsOf(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls += QUrl::fromLocalFile(path);
    return urls;
}

QString expected(const QStringList &paths)
{
    QString out;
    for (const QString &path : paths)
        out += u'<' + path + u'>';
    return out;
}

TEST(ShellEscape, RealPosixShellsReadEveryPathBackUnchanged)
{
    const QString zsh = QStandardPaths::findExecutable(QStringLiteral("zsh"));
    QUIB_SKIP_UNLESS_INSTALLED(!zsh.isEmpty(), "zsh (package zsh)");
    const QString typed = ShellEscape::paths(urlsOf(hardPaths));
    EXPECT_TRUE(typed.endsWith(QStringLiteral("' "))) << "one space to type on";
    for (const QString &shell : {QStringLiteral("sh"), QStringLiteral("bash"), QStringLiteral("dash"), QStringLiteral("zsh")}) {
        const QString program = QStandardPaths::findExecutable(shell);
        ASSERT_FALSE(program.isEmpty()) << shell.toStdString();
        EXPECT_EQ(echoed(program, {QStringLiteral("-c")}, typed), expected(hardPaths)) << shell.toStdString();
    }
}

TEST(ShellEscape, QuotesAreWrittenAsTheShellNeedsThem)
{
    const QString path = QStringLiteral("/a'b\\");
    EXPECT_EQ(ShellEscape::quoted(path, ShellEscape::Shell::posix), QStringLiteral("'/a'\\''b\\'"));
    // Fish reads \' and \\ inside single quotes: both are escaped, so a final backslash cannot
    // swallow the closing quote.
    EXPECT_EQ(ShellEscape::quoted(path, ShellEscape::Shell::fish), QStringLiteral("'/a\\'b\\\\'"));
    EXPECT_EQ(ShellEscape::quoted(QStringLiteral("/a\"b\\c$(x)\n\x01"), ShellEscape::Shell::nushell),
              QStringLiteral("\"/a\\\"b\\\\c$(x)\\n\\u{1}\""));
    EXPECT_EQ(ShellEscape::paths({}), QStringLiteral(" "));

    EXPECT_EQ(ShellEscape::shellFor(QStringLiteral("/usr/bin/fish")), ShellEscape::Shell::fish);
    EXPECT_EQ(ShellEscape::shellFor(QStringLiteral("/home/me/.cargo/bin/nu")), ShellEscape::Shell::nushell);
    EXPECT_EQ(ShellEscape::shellFor(QStringLiteral("/bin/zsh")), ShellEscape::Shell::posix);
    EXPECT_EQ(ShellEscape::shellFor(QStringLiteral("/bin/bash")), ShellEscape::Shell::posix);
}

// Quoted for POSIX, a path holding a backslash and a quote runs a command in fish.
TEST(ShellEscape, FishReadsEveryPathBackUnchanged)
{
    const QString fish = QStandardPaths::findExecutable(QStringLiteral("fish"));
    QUIB_SKIP_UNLESS_INSTALLED(!fish.isEmpty(), "fish (package fish)");
    EXPECT_EQ(echoed(fish, {QStringLiteral("--no-config"), QStringLiteral("-c")},
                     ShellEscape::paths(urlsOf(hardPaths), ShellEscape::Shell::fish)),
              expected(hardPaths));
}

// A command typed for a shell: its settings and words reach the program as they are, in the
// quoting of the shell that reads it.
TEST(ShellEscape, ACommandReachesItsProgramUnchangedInEachShell)
{
    const QString fish = QStandardPaths::findExecutable(QStringLiteral("fish"));
    QUIB_SKIP_UNLESS_INSTALLED(!fish.isEmpty(), "fish (package fish)");
    struct ShellCase
    {
        QString program;
        QStringList prefix;
        ShellEscape::Shell shell;
    };
    const ShellCase shells[] = {
        {QStandardPaths::findExecutable(QStringLiteral("sh")), {QStringLiteral("-c")}, ShellEscape::Shell::posix},
        {fish, {QStringLiteral("--no-config"), QStringLiteral("-c")}, ShellEscape::Shell::fish},
    };
    for (const ShellCase &shell : shells) {
        for (const QString &value : hardPaths) {
            SCOPED_TRACE(shell.program.toStdString() + " " + value.toStdString());
            const ShellEscape::Command command{{{QStringLiteral("QUIB_VALUE"), value}},
                                               {QStringLiteral("sh"), QStringLiteral("-c"),
                                                QStringLiteral("printf '<%s><%s>' \"$QUIB_VALUE\" \"$1\""),
                                                QStringLiteral("sh"), value}};
            QProcess process;
            process.start(shell.program, shell.prefix + QStringList{command.text(shell.shell)});
            ASSERT_TRUE(process.waitForFinished(-1));
            EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), u'<' + value + QStringLiteral("><") + value + u'>');
        }
    }
}

// Nushell has no Debian package: this runs where it is installed; the exact text above holds
// everywhere.
TEST(ShellEscape, NushellReadsEveryPathBackUnchangedWhereInstalled)
{
    const QString nu = QStandardPaths::findExecutable(QStringLiteral("nu"));
    if (nu.isEmpty())
        GTEST_SKIP() << "nu is not installed";
    QStringList printable = hardPaths;
    printable.removeAll(QStringLiteral("/new\nline\ttab"));
    QString typed;
    for (const QString &path : printable)
        typed += QStringLiteral("print -n ('<' + ") + ShellEscape::quoted(path, ShellEscape::Shell::nushell) +
                 QStringLiteral(" + '>'); ");
    QProcess process;
    process.start(nu, {QStringLiteral("--no-config-file"), QStringLiteral("-c"), typed});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), expected(printable));
}

// A paste into a terminal drops control characters (and turns line breaks into spaces when the
// program did not ask for bracketed paste). Whatever it drops from a Nushell string, the string
// still ends where it did, because none of them is written raw.
TEST(ShellEscape, NushellWritesNoControlCharacterRaw)
{
    const QStringList paths = hardPaths + QStringList{QStringLiteral("escape \x1b[31m, bell \x07, DEL \x7f"),
                                                      QStringLiteral("next line \u0085, separators \u2028\u2029")};
    for (const QString &path : paths) {
        const QString quoted = ShellEscape::quoted(path, ShellEscape::Shell::nushell);
        for (const QChar c : quoted) {
            const char16_t u = c.unicode();
            EXPECT_FALSE(u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
                << "raw U+" << std::hex << int(u) << " in " << quoted.toStdString();
        }
    }
    EXPECT_EQ(ShellEscape::quoted(QStringLiteral("x'\x1b#"), ShellEscape::Shell::nushell), QStringLiteral("\"x'\\u{1b}#\""));
}

} // namespace ShellEscapeTests
