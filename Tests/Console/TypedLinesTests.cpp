/*
 * Checks how the keys sent to a terminal are turned back into the command lines they make. feed
 * takes a chunk and a terminal's id, returns the lines that the chunk completes and keeps the
 * unfinished rest under that id, where buffers shows it and forget drops it. Escape sequences are
 * skipped, erase keys, Ctrl-U and Ctrl-C edit the waiting line, and blank lines are not reported.
 * Typed text is carried from one chunk to the next, but a cut sequence is not.
 */
#include "Console/State/TypedLines.h"

#include <gtest/gtest.h>

namespace TypedLinesTests {

const QString esc = QStringLiteral("\x1b");

struct Case
{
    const char *what;
    QStringList chunks; // fed in turn to one terminal
    QStringList lines;  // every line completed, in order
    QString left;       // the unfinished line afterwards
};

TEST(TypedLines, RebuildsTheLinesAShellWouldRun)
{
    // Some literals are split in two because a hex escape in C++ takes in as many hex digits as
    // follow it: an a, b or c written right after \x7f or \x03 would become part of the number.
    const QList<Case> cases = {
        {"backspace edits", {QStringLiteral("cla\x7f" "aude\r")}, {"claude"}, {}},
        {"both erase keys", {QStringLiteral("codexx\b\n")}, {"codex"}, {}},
        {"blank line", {QStringLiteral("   \t \r")}, {}, {}},
        {"blanks around a command stay", {QStringLiteral("  claude  \r")}, {"  claude  "}, {}},
        {"Ctrl-U drops the line", {QStringLiteral("rm -rf /\x15\r")}, {}, {}},
        {"Ctrl-C drops the line", {QStringLiteral("gemini\x03" "codex\r")}, {"codex"}, {}},
        {"history recall adds nothing", {esc + QStringLiteral("[A\r")}, {}, {}},
        {"text after an arrow key counts", {esc + QStringLiteral("[Akimi\r")}, {"kimi"}, {}},
        {"application cursor keys", {esc + QStringLiteral("OAqwen\r")}, {"qwen"}, {}},
        {"bracketed paste", {esc + QStringLiteral("[200~ls\ncodex\n") + esc + QStringLiteral("[201~")}, {"ls", "codex"}, {}},
        {"the console's own typing", {QStringLiteral("claude --resume\r")}, {"claude --resume"}, {}},
        {"a title sequence ended by BEL", {esc + QStringLiteral("]0;title\x07grok\r")}, {"grok"}, {}},
        {"a title sequence ended by ST", {esc + QStringLiteral("]0;t") + esc + QStringLiteral("\\grok\r")}, {"grok"}, {}},
        {"escape and another character", {esc + QStringLiteral("bx\r")}, {"x"}, {}},
        {"escape at the end", {QStringLiteral("ab") + esc}, {}, {"ab"}},
        {"other controls and tabs are ignored", {QStringLiteral("co\tde\x01x\r")}, {"codex"}, {}},
        {"an unfinished line waits", {QStringLiteral("clau"), QStringLiteral("de"), QStringLiteral("\r")}, {"claude"}, {}},
        {"escape and bell only", {esc + QStringLiteral("\x07")}, {}, {}},
        {"a sequence cut between chunks",
         {QStringLiteral("ab") + esc + QStringLiteral("[12"), QStringLiteral("3;4Hcd\r")},
         {"ab3;4Hcd"},
         {}},
        {"characters outside the BMP and backspace", {QStringLiteral("x\U0001F600\x7fy\r")}, {"xy"}, {}},
    };
    // Each case gets a fresh object, so nothing waits from the row before. In the row with the cut
    // sequence, escape and [12 are dropped with their chunk, so 3;4H arrives as plain text after
    // ab and the line becomes ab3;4Hcd.
    for (const Case &c : cases) {
        TypedLines typed;
        QStringList lines;
        for (const QString &chunk : c.chunks)
            lines += typed.feed(chunk, QStringLiteral("t1"));
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(typed.buffers().value(QStringLiteral("t1")), c.left) << c.what;
        // An empty chunk completes nothing, even while text is waiting, as ab is in one row.
        EXPECT_TRUE(typed.feed(QString(), QStringLiteral("t1")).isEmpty()) << c.what;
    }
}

TEST(TypedLines, KeepsTheLastCharactersOfALongLine)
{
    TypedLines typed;
    const QString head(904, QLatin1Char('a'));
    const QString tail(4096, QLatin1Char('b'));
    // 904 and 4096 make 5000 characters. The waiting line keeps its last 4096, so exactly the a's
    // are cut.
    EXPECT_TRUE(typed.feed(head + tail, QStringLiteral("t")).isEmpty());
    EXPECT_EQ(typed.buffers().value(QStringLiteral("t")), tail);
    EXPECT_EQ(typed.feed(QStringLiteral("\r"), QStringLiteral("t")), QStringList{tail});

    // Within one chunk the whole line is handed over; only what waits is cut.
    const QString whole(5000, QLatin1Char('c'));
    EXPECT_EQ(typed.feed(whole + QStringLiteral("\r"), QStringLiteral("t")), QStringList{whole});
}

TEST(TypedLines, TerminalsNeverMix)
{
    TypedLines typed;
    EXPECT_TRUE(typed.feed(QStringLiteral("ls"), QStringLiteral("a")).isEmpty());
    // Enter in b finds nothing waiting there and must leave the ls of a untouched.
    EXPECT_TRUE(typed.feed(QStringLiteral("\r"), QStringLiteral("b")).isEmpty());
    EXPECT_EQ(typed.feed(QStringLiteral("\r"), QStringLiteral("a")), QStringList{QStringLiteral("ls")});

    typed.feed(QStringLiteral("codex"), QStringLiteral("a"));
    typed.forget(QStringLiteral("a"));
    EXPECT_FALSE(typed.buffers().contains(QStringLiteral("a")));
    EXPECT_TRUE(typed.feed(QStringLiteral("\r"), QStringLiteral("a")).isEmpty());
}

}
