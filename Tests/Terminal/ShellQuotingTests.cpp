/*
 * Lets real shells judge what ShellQuoting makes of hostile paths. For each installed shell, every
 * path is quoted into a small command beside the word "next", run with -c in a temporary folder,
 * and the printed bytes are compared with the path itself. A file named pwned in that folder would
 * betray a path that ran as code. The other tests start no shell: they pin how a dialect follows
 * from a file name, the exact quoted forms, and the Nushell escapes for control characters.
 */
#include "Terminal/ShellQuoting.h"
#include "TerminalTesting.h"

#include "Support/Executables.h"
#include "Support/Installed.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ShellQuotingTests {

using ShellQuoting::Dialect;

// Paths a shell must read back byte for byte. The quoted path is followed by a second word, so
// a quote the path opens or a closing quote it swallows shows as a wrong second word.
const QList<QString> &nastyPaths()
{
    // Built once and returned by reference, so callers may loop over it without a copy. Some
    // entries aim at one dialect: $"(touch pwned)" is a Nushell interpolation, $(touch pwned) a
    // POSIX substitution. The last entry is the empty path, which must survive as a word of its
    // own.
    static const QList<QString> paths{
        QStringLiteral("plain/path.txt"),
        QStringLiteral("with space/and  two  spaces"),
        QStringLiteral("it's"),
        QStringLiteral("'"),
        QStringLiteral("''"),
        QStringLiteral("'\\''"),
        QStringLiteral("\"double\" and \""),
        QStringLiteral("$(touch pwned)"),
        QStringLiteral("`touch pwned`"),
        QStringLiteral("$HOME ${HOME} $\"(touch pwned)\" $'x'"),
        QStringLiteral("a\\b"),
        QStringLiteral("a\\\\b"),
        QStringLiteral("ends with a backslash\\"),
        QStringLiteral("\\'"),
        QStringLiteral("x'; touch pwned; echo '"),
        QStringLiteral("x\"; touch pwned; print \""),
        QStringLiteral("r#'x'# (touch pwned) {x} [1 2]"),
        QStringLiteral("line\nbreak and\r\nCRLF\tand tab"),
        QStringLiteral("escape \x1b[31mred\x1b[0m, bell \x07, ^C \x03, DEL \x7f"),
        QStringLiteral("next line \u0085, separators \u2028\u2029"),
        QStringLiteral("ünïcödé 日本語 🙂"),
        QStringLiteral("#not a comment ; | & > < * ? [ab] {a,b} ~ ! !! %1"),
        QStringLiteral("-n"),
        QStringLiteral("--"),
        QString(),
    };
    return paths;
}

struct Shell
{
    QString name;
    Dialect dialect;
    // Empty when the shell was not found. run() dereferences it unchecked, so a test has to check
    // it first.
    std::optional<QString> path;
    QStringList options; // before -c
    bool optional;       // may be missing: skipped then (fish and zsh come with install-deps)
};

QList<Shell> shells()
{
    // The order matters, because the tests pick a shell by its index. The options keep startup
    // files from changing what the command prints.
    return {
        {QStringLiteral("sh"), Dialect::posix, Executables::find(QStringLiteral("sh")), {}, false},
        {QStringLiteral("bash"), Dialect::posix, Executables::find(QStringLiteral("bash")),
         {QStringLiteral("--norc"), QStringLiteral("--noprofile")}, false},
        {QStringLiteral("zsh"), Dialect::posix, Executables::find(QStringLiteral("zsh")), {QStringLiteral("-f")}, true},
        {QStringLiteral("fish"), Dialect::fish, Executables::find(QStringLiteral("fish")),
         {QStringLiteral("--no-config")}, true},
        {QStringLiteral("nu"), Dialect::nushell, Executables::find(QStringLiteral("nu")),
         {QStringLiteral("--no-config-file")}, true},
    };
}

// A command that writes each word between < and >, with nothing else.
QString echoCommand(Dialect dialect, const QString &first, const QString &second)
{
    const QString words = ShellQuoting::quoted(first, dialect) + u' ' + ShellQuoting::quoted(second, dialect);
    // arg() does not rescan the text it inserts, so a path holding %1 stays as it is. str join and
    // print -n add no separator and no final line break.
    if (dialect == Dialect::nushell)
        return QStringLiteral("[ %1 ] | each {|x| $\"<($x)>\" } | str join | print -n").arg(words);
    // printf repeats its format for each further argument, so a and next print <a><next>. The
    // format stands first, so a path such as -n is not taken for an option.
    return QStringLiteral("printf '<%s>' ") + words;
}

// Runs the shell on the command, in `folder`; its standard output.
QByteArray run(const Shell &shell, const QString &command, const QString &folder)
{
    // HOME is the test folder, so a $HOME that was expanded would print that folder and fail the
    // comparison.
    QMap<QString, QString> environment{
        {QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin")},
        {QStringLiteral("HOME"), folder},
        {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
        {QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/.config")},
        {QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/.local/share")},
    };
    TerminalTesting::Child child(*shell.path, *shell.path, shell.options + QStringList{QStringLiteral("-c"), command},
                                 environment, folder);
    // With its input closed, a shell that tries to read meets the end instead of waiting. The
    // output is read before wait(), since a child blocked on writing would never exit.
    child.closeInput();
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.wait(), 0) << shell.name.toStdString() << " failed on: " << command.toStdString();
    return output;
}

void expectReadBackUnchanged(const Shell &shell)
{
    // The folder is the working directory of every run, so a relative touch pwned from any path
    // lands here and one look after the loop is enough.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString &path : nastyPaths()) {
        const QString command = echoCommand(shell.dialect, path, QStringLiteral("next"));
        EXPECT_EQ(run(shell, command, folder.path()), QByteArray("<" + path.toUtf8() + "><next>"))
            << shell.name.toStdString() << " command: " << command.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pwned")))) << "a quoted path ran a command";
}

// The parameter is an index into shells(), which makes each shell a test that passes, fails or is
// skipped alone.
class ShellQuotingReadBack : public testing::TestWithParam<int>
{
};

TEST_P(ShellQuotingReadBack, EveryNastyPathComesBackUnchangedAndRunsNothing)
{
    const Shell shell = shells().at(GetParam());
    if (!shell.path && shell.name == QLatin1String("nu"))
        GTEST_SKIP() << "nu is not installed (it is not a Debian package; npm's \"nushell\" has it): "
                        "the Nushell quoting is checked against a real nu only where one is on the PATH";
    if (shell.optional)
        QUIB_SKIP_UNLESS_INSTALLED(shell.path.has_value(), shell.name.toStdString());
    ASSERT_TRUE(shell.path) << shell.name.toStdString() << " must always be there";
    expectReadBackUnchanged(shell);
}

// The range is half open: 0 to 4, one index for each entry of shells(). A sixth entry would go
// untested until the 5 is raised, and with one entry fewer at(4) would be out of range.
INSTANTIATE_TEST_SUITE_P(Shells, ShellQuotingReadBack, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int> &info) {
                             return shells().at(info.param).name.toStdString();
                         });

TEST(ShellQuoting, TheDialectFollowsTheShellsFileName)
{
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/bin/bash")), Dialect::posix);
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/usr/bin/zsh")), Dialect::posix);
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/bin/sh")), Dialect::posix);
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/opt/homebrew/bin/fish")), Dialect::fish);
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/home/me/.cargo/bin/nu")), Dialect::nushell);
    // The whole file name has to match, so fish5 is not fish. An unknown name falls back to POSIX.
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/usr/bin/fish5")), Dialect::posix);
    EXPECT_EQ(ShellQuoting::dialectOf(QStringLiteral("/usr/bin/tcsh")), Dialect::posix);
}

TEST(ShellQuoting, TheFormsAreTheUsualOnes)
{
    // POSIX: the quote closes, an escaped quote, and it opens again.
    EXPECT_EQ(ShellQuoting::quoted(QStringLiteral("it's"), Dialect::posix), QStringLiteral("'it'\\''s'"));
    EXPECT_EQ(ShellQuoting::quoted(QStringLiteral("a\\b"), Dialect::posix), QStringLiteral("'a\\b'"));
    // Without the quotes the shell would drop the empty word and the next one would take its
    // place.
    EXPECT_EQ(ShellQuoting::quoted(QString(), Dialect::posix), QStringLiteral("''"));
    // fish: backslash and quote escaped inside the quotes.
    EXPECT_EQ(ShellQuoting::quoted(QStringLiteral("it's a\\b"), Dialect::fish), QStringLiteral("'it\\'s a\\\\b'"));
    // Nushell interpolates only in strings opened with $", so the $ stays bare here while the
    // quote and the backslash are escaped.
    EXPECT_EQ(ShellQuoting::quoted(QStringLiteral("a\"b\\c$d"), Dialect::nushell), QStringLiteral("\"a\\\"b\\\\c$d\""));
}

// A paste into a terminal drops control characters (and turns line breaks into spaces when
// the program did not ask for bracketed paste). Whatever it drops from a Nushell string, the
// string still ends where it did, because none of them is written raw.
TEST(ShellQuoting, NushellWritesNoControlCharacterRaw)
{
    for (const QString &path : nastyPaths()) {
        const QString quoted = ShellQuoting::quoted(path, Dialect::nushell);
        for (const QChar c : quoted) {
            const char16_t u = c.unicode();
            // The second range covers DEL and the C1 controls, U+0085 among them. The loop sees
            // UTF-16 units, and the surrogate halves of an emoji start at 0xd800, well outside
            // these ranges.
            EXPECT_FALSE(u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
                << "raw U+" << std::hex << int(u) << " in " << quoted.toStdString();
        }
    }
    EXPECT_EQ(ShellQuoting::quoted(QStringLiteral("x'\x1b#"), Dialect::nushell), QStringLiteral("\"x'\\u{1b}#\""));
}

} // namespace ShellQuotingTests
