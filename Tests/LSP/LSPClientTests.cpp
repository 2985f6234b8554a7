/*
 * Tests the language client from its byte framing up to a live server. The parser is fed by hand,
 * the clangd fixture gives the client a factory that makes a new process transport whenever the
 * client needs one, and two further tests use a program that exits at once and one that does not
 * exist. Client calls are asynchronous: runSync waits for a task and passes on its error, while
 * pumpUntil waits for a state that comes later. The steps of the clangd test build on each other
 * and must keep their order.
 */
#include "LSP/LSPClientRecords.h"
#include "TestSupport/Installed.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace LSPClientTests {

using namespace std::chrono_literals;

TEST(LSPFrameParserTest, TakesWholeMessagesAcrossChunksAndRefusesBrokenHeaders)
{
    LSPFrameParser parser;
    // The second header is written by hand with a lower-case name and an extra field, both of
    // which must be accepted.
    const QByteArray two = LSPFrameParser::frame("{\"a\":1}") + "content-length: 2\r\nContent-Type: x\r\n\r\n[]";
    // Arriving one byte at a time: nothing until the first body is whole.
    QList<QByteArray> taken;
    for (const char c : two) {
        parser.buffer.append(c);
        while (const std::optional<QByteArray> message = parser.take())
            taken.append(*message);
    }
    EXPECT_EQ(taken, (QList<QByteArray>{"{\"a\":1}", "[]"}));
    EXPECT_TRUE(parser.buffer.isEmpty());
    // Non-ASCII bodies count bytes, not characters.
    parser.buffer = LSPFrameParser::frame(QByteArray("\"\xC3\xA4\"")) + "Content-Length: 9\r\n\r\n{\"b\":";
    // The body is 4 bytes but 3 characters. Counting characters would cut off its closing quote
    // and leave it in front of the next header.
    EXPECT_EQ(parser.take(), QByteArray("\"\xC3\xA4\""));
    EXPECT_EQ(parser.take(), std::nullopt);
    // The waiting message has 5 of its 9 bytes. Its header stays in the buffer as well, so take()
    // can begin again when more bytes come.
    EXPECT_EQ(parser.buffer, QByteArray("Content-Length: 9\r\n\r\n{\"b\":"));

    // These must throw rather than give nullopt, which means that more bytes are needed. The huge
    // length is refused before a body arrives, and the 9000 bytes are refused although no end of a
    // header was seen, as waiting on would let the buffer grow without limit.
    const QByteArray broken[] = {
        "Content-Type: x\r\n\r\n{}",
        "Content-Length: many\r\n\r\n{}",
        "Content-Length: -4\r\n\r\n{}",
        "Content-Length: 99999999999\r\n\r\n",
        "no header at all\r\n\r\n",
        QByteArray(9000, 'x'),
    };
    for (const QByteArray &bytes : broken) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        LSPFrameParser bad{bytes};
        EXPECT_THROW(bad.take(), LSPFramingError);
    }
}

// The server's pid, found as our child whose name starts so (Debian's clangd is clangd-14).
std::optional<pid_t> childNamed(const QByteArray &name)
{
    // Goes through Linux's /proc, where a process folder is named by its pid; other entries, such
    // as self, are skipped. The first match wins, so a test should have one such child at a time.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The name stands in parentheses and may itself hold spaces or parentheses, so the last
        // closing one is taken. In "12 (clangd) S 7" they are at 3 and 10, and the name between
        // them is 6 long.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // close + 2 skips the parenthesis and the space, which leaves the state as field 0 and the
        // parent's pid as field 1.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // A child that has ended stays listed with state Z until its parent collects it. Leaving
        // those out keeps a dead server from being taken for a running one.
        if (line.mid(open + 1, close - open - 1).startsWith(name) && fields.size() > 1 && fields[1].toInt() == ::getpid()
            && fields[0] != "Z")
            return pid;
    }
    return std::nullopt;
}

class LSPClientWithClangd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clangd = QStandardPaths::findExecutable(QStringLiteral("clangd"));
        QUIB_SKIP_UNLESS_INSTALLED(!clangd.isEmpty(), "clangd");
        ASSERT_TRUE(project.isValid());
        write(QStringLiteral("compile_flags.txt"), "-std=c++17\n");
        source = QUrl::fromLocalFile(project.filePath(QStringLiteral("main.cpp")));
        write(QStringLiteral("main.cpp"), broken.toUtf8());
        const QUrl executable = QUrl::fromLocalFile(clangd);
        const QUrl root = QUrl::fromLocalFile(project.path());
        // The factory is used after SetUp has returned, and again after a crash, so it captures
        // executable and root by value.
        client = std::make_shared<LSPClient>(
            QStringLiteral("clangd"), root,
            [executable, root]() -> QCoro::Task<std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>> {
                const QStringList arguments{QStringLiteral("--background-index=false"), QStringLiteral("--log=error")};
                std::shared_ptr<LSPTransport> transport = std::make_shared<LSPProcessTransport>(executable, arguments, root);
                co_return std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>(transport, std::nullopt);
            });
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp was skipped or failed, and then there may be no
        // client. The clangd test has already stopped its client, so stop() must bear a second
        // call.
        if (client)
            Testing::runSync(client->stop(), 20s);
        client.reset();
        Testing::drain();
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(project.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The next diagnostics published for the source file.
    QList<LSPDiagnostic> nextDiagnostics()
    {
        // Events for other files are passed over, and the 60 seconds start anew with each wait.
        // The end of the stream throws, because an empty list would read as a file without errors.
        for (;;) {
            const std::optional<LSPDiagnosticsEvent> event = Testing::runSync(client->diagnostics().next(), 60s);
            if (!event)
                throw std::runtime_error("the diagnostics ended");
            if (QUrl(event->uri).toLocalFile() == source.toLocalFile())
                return event->diagnostics;
        }
    }

    static LSPTextDocumentContentChangeEvent whole(const QString &text) { return {std::nullopt, text}; }

    const QString broken = QStringLiteral("int main() {\n  return undefined_name;\n}\n");
    const QString clean = QStringLiteral("int main() {\n  return 0;\n}\n");
    QString clangd;
    QTemporaryDir project;
    QUrl source;
    std::shared_ptr<LSPClient> client;
};

TEST_F(LSPClientWithClangd, DiagnosticsFollowTheTextAndAKilledServerIsRestarted)
{
    // Opened before the start: the document waits and is opened once the server runs.
    client->open(source, QStringLiteral("cpp"), broken);
    Testing::runSync(client->start(), 60s);
    EXPECT_EQ(client->state(), LSPClientState::running());
    ASSERT_TRUE(client->capabilities().has_value());
    EXPECT_NE(client->capabilities()->textDocumentSync, LSPServerCapabilities::SyncKind::off);

    QList<LSPDiagnostic> diagnostics = nextDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1);
    EXPECT_TRUE(diagnostics[0].message.contains(QStringLiteral("undefined_name"))) << diagnostics[0].message.toStdString();
    EXPECT_EQ(diagnostics[0].severity, LSPDiagnostic::Severity::error);
    EXPECT_EQ(diagnostics[0].range.start.line, 1);

    // An edit of the offending word clears them; a request after it sees the new text.
    client->change(source, 1, {{LSPRange{{1, 9}, {1, 23}}, QStringLiteral("0")}});
    EXPECT_TRUE(nextDiagnostics().isEmpty());
    const std::optional<QString> hover = Testing::runSync(client->hover(source, {0, 5}), 30s);
    ASSERT_TRUE(hover.has_value());
    EXPECT_TRUE(hover->contains(QStringLiteral("main"))) << hover->toStdString();
    client->save(source);

    // Killed behind its back: the client restarts it and opens the document again, as it is now.
    const std::optional<pid_t> first = childNamed("clangd");
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(::kill(*first, SIGKILL), 0);
    // The restarting state is waited for first. Until the event loop has noticed the death the
    // state is still running, and waiting for that alone would pass at once with no new server.
    ASSERT_TRUE(Testing::pumpUntil([&] { return client->state() == LSPClientState::restarting(); }, 20s));
    ASSERT_TRUE(Testing::pumpUntil([&] { return client->state() == LSPClientState::running(); }, 60s));
    const std::optional<pid_t> second = childNamed("clangd");
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, *first);
    // The document was first opened with the undefined name, so an empty list shows that the new
    // server was given the edited text.
    EXPECT_TRUE(nextDiagnostics().isEmpty());
    // The numbers passed to change go on rising over the restart, and whole() gives no range, so
    // the full text is replaced.
    client->change(source, 2, {whole(broken)});
    diagnostics = nextDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1);
    EXPECT_TRUE(diagnostics[0].message.contains(QStringLiteral("undefined_name")));

    // Where a name is defined, and what may follow what is typed.
    client->change(source, 3, {whole(QStringLiteral("int helper() { return 1; }\nint main() { return helper(); }\n"))});
    // "int main() { " is 13 characters and "return " 7 more, so helper starts at 20 and 22 falls
    // inside it. Its definition starts at 4, after "int ".
    const QList<LSPLocation> definitions = Testing::runSync(client->definition(source, {1, 22}), 30s);
    ASSERT_EQ(definitions.size(), 1);
    EXPECT_EQ(QUrl(definitions[0].uri).toLocalFile(), source.toLocalFile());
    EXPECT_EQ(definitions[0].range.start, (LSPPosition{0, 4}));
    client->change(source, 4, {whole(QStringLiteral("int helper() { return 1; }\nint main() { return hel; }\n"))});
    // The typed "hel" covers 20 to 23, so 23 is the place right after it.
    const LSPCompletionResult completions = Testing::runSync(client->completion(source, {1, 23}), 30s);
    bool offered = false;
    for (const LSPCompletionItem &item : completions.items)
        offered = offered || item.label.contains(QStringLiteral("helper"));
    EXPECT_TRUE(offered) << completions.items.size() << " items";

    // Stopped: the server is asked to go and goes; a request is refused.
    Testing::runSync(client->stop(), 20s);
    EXPECT_EQ(client->state(), LSPClientState::stopped());
    EXPECT_TRUE(Testing::pumpUntil([] { return !childNamed("clangd"); }, 20s));
    EXPECT_THROW(Testing::runSync(client->hover(source, {0, 5})), LSPClientError);
}

// A server that ends as soon as it starts is restarted a few times, then the client gives up.
TEST(LSPClientTest, AServerThatKeepsCrashingEndsFailed)
{
    // This program exits at once without answering, which the client has to treat as a crash.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("true"));
    ASSERT_FALSE(program.isEmpty());
    int started = 0;
    const QUrl root = QUrl::fromLocalFile(QDir::tempPath());
    auto client = std::make_shared<LSPClient>(
        QStringLiteral("broken"), root,
        [&started, program, root]() -> QCoro::Task<std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>> {
            ++started;
            std::shared_ptr<LSPTransport> transport
                = std::make_shared<LSPProcessTransport>(QUrl::fromLocalFile(program), QStringList(), root);
            co_return std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>(transport, std::nullopt);
        });
    EXPECT_THROW(Testing::runSync(client->start(), 30s), LSPClientError);
    // The failed state may come later than the error from start(), so it is waited for.
    ASSERT_TRUE(Testing::pumpUntil([&] { return client->state().kind() == LSPClientState::Kind::failed; }, 30s));
    // The first launch and two restarts make 3, since the factory is called anew for each.
    EXPECT_EQ(started, 3);
    EXPECT_TRUE(client->state().failure().contains(QStringLiteral("3 times"))) << client->state().failure().toStdString();
    // A request is refused at once, with the failure's text.
    EXPECT_THROW(Testing::runSync(client->definition(root, {0, 0})), LSPClientError);
    Testing::drain();
}

TEST(LSPClientTest, AProgramThatCannotBeStartedFailsTheStart)
{
    const QUrl root = QUrl::fromLocalFile(QDir::tempPath());
    auto client = std::make_shared<LSPClient>(
        QStringLiteral("missing"), root,
        [root]() -> QCoro::Task<std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>> {
            std::shared_ptr<LSPTransport> transport = std::make_shared<LSPProcessTransport>(
                QUrl::fromLocalFile(QStringLiteral("/nonexistent/language-server")), QStringList(), root);
            co_return std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>(transport, std::nullopt);
        });
    EXPECT_ANY_THROW(Testing::runSync(client->start()));
    // There is no pumpUntil here, unlike in the crash test: the state must already be failed once
    // start() has thrown.
    EXPECT_EQ(client->state().kind(), LSPClientState::Kind::failed);
    EXPECT_TRUE(client->state().failure().startsWith(QStringLiteral("The language server could not be started")));
    // Not a local program: refused before anything is started.
    EXPECT_THROW(LSPProcessTransport(QUrl(QStringLiteral("https://example.invalid/server")), {}, root), LSPClientError);
}

} // namespace LSPClientTests
