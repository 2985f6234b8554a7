/*
 * Tests the language client's plain records without a server: equality of states and registry
 * keys, the stream between a producer and a consumer, line tables, and construction. The transport
 * factories in the last test do no more than count their calls, to show that building the objects
 * launches nothing.
 */
#include "LSP/LSPClientRecords.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Printers.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace LSPClientRecordsTests {

TEST(LSPClientRecordsTest, StatesAreEqualOnlyToThemselvesAndFailuresByTheirText)
{
    const QList<LSPClientState> states{
        LSPClientState::idle(),       LSPClientState::starting(), LSPClientState::running(),
        LSPClientState::restarting(), LSPClientState::stopping(), LSPClientState::stopped(),
        LSPClientState::failed(QStringLiteral("a")), LSPClientState::failed(QStringLiteral("b")),
    };
    // Comparing the pairs in both orders also tests symmetry. The failures a and b must differ
    // although they are of the same kind.
    for (qsizetype i = 0; i < states.size(); ++i) {
        for (qsizetype j = 0; j < states.size(); ++j)
            EXPECT_EQ(states[i] == states[j], i == j) << i << " " << j;
    }
    EXPECT_EQ(LSPClientState::failed(QStringLiteral("a")), LSPClientState::failed(QStringLiteral("a")));
    EXPECT_EQ(LSPClientState::failed(QStringLiteral("gone")).failure(), QStringLiteral("gone"));
}

TEST(LSPClientRecordsTest, RegistryKeysDifferBySpecAndByRoot)
{
    using Key = LSPRegistry::Key;
    const QUrl one = QUrl::fromLocalFile(QStringLiteral("/p/one"));
    const QUrl two = QUrl::fromLocalFile(QStringLiteral("/p/two"));
    EXPECT_NE((Key{QStringLiteral("clangd"), one}), (Key{QStringLiteral("clangd"), two}));
    EXPECT_NE((Key{QStringLiteral("clangd"), one}), (Key{QStringLiteral("pyright"), one}));
    EXPECT_EQ((Key{QStringLiteral("clangd"), one}), (Key{QStringLiteral("clangd"), one}));
    // The fourth entry repeats the first, so four insertions leave 3 keys. This also needs the
    // hash to agree with equality.
    const QSet<Key> keys{{QStringLiteral("clangd"), one}, {QStringLiteral("clangd"), two},
                         {QStringLiteral("pyright"), one}, {QStringLiteral("clangd"), one}};
    EXPECT_EQ(keys.size(), 3);
}

TEST(LSPClientRecordsTest, AStreamHandsOverValuesInOrderThenEndsAfterFinish)
{
    auto [producer, consumer] = LSPStream<int>::make();
    producer.yield(1);
    producer.yield(2);
    // 1 and 2 were yielded before anyone asked, so the stream has to keep them in order. With
    // nothing kept, next() gives a task that stays open until a later yield, as waiting does
    // below.
    EXPECT_EQ(consumer.next().result(), 1);

    const Async::SharedTask<std::optional<int>> second = consumer.next();
    EXPECT_EQ(second.result(), 2);
    const Async::SharedTask<std::optional<int>> waiting = consumer.next();
    EXPECT_FALSE(waiting.isDone());
    producer.yield(3);
    ASSERT_TRUE(waiting.isDone());
    EXPECT_EQ(waiting.result(), 3);

    // finish() closes the stream to new values but not to kept ones: 4 still arrives, 5 came too
    // late and is dropped, and nullopt then marks the end.
    producer.yield(4);
    producer.finish();
    producer.yield(5);
    EXPECT_EQ(consumer.next().result(), 4);
    EXPECT_EQ(consumer.next().result(), std::nullopt);

    // A reader waiting when the producer finishes is told there is nothing more.
    auto [endedProducer, endedConsumer] = LSPStream<QString>::make();
    const Async::SharedTask<std::optional<QString>> pending = endedConsumer.next();
    endedProducer.finish();
    ASSERT_TRUE(pending.isDone());
    EXPECT_EQ(pending.result(), std::nullopt);
}

TEST(LSPClientRecordsTest, LineTablesCountEveryKindOfLineBreak)
{
    const LSPLineTable table(u"a\nbc\r\nd\re\n");
    // A line ends before its break and the next starts after it. CR LF at 4 and 5 counts as one
    // break, so bc ends at 4 and d starts at 6. The break at 9 opens a last, empty line from 10 to
    // 10.
    EXPECT_EQ(table.starts, (QList<qsizetype>{0, 2, 6, 8, 10}));
    EXPECT_EQ(table.ends, (QList<qsizetype>{1, 4, 7, 9, 10}));
    EXPECT_EQ(table.length(), 10);

    const LSPLineTable empty(u"");
    EXPECT_EQ(empty.starts, QList<qsizetype>{0});
    EXPECT_EQ(empty.ends, QList<qsizetype>{0});
}

TEST(LSPClientRecordsTest, ConstructionKeepsWhatItIsGivenAndStartsNothing)
{
    // Declared before the client and captured by reference, so the counter outlives the client
    // that is given the factory.
    int transportsMade = 0;
    auto makeTransport
        = [&transportsMade]() -> QCoro::Task<std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>> {
        ++transportsMade;
        co_return std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>();
    };
    const QUrl root = QUrl::fromLocalFile(QStringLiteral("/p/root"));
    auto client = std::make_shared<LSPClient>(QStringLiteral("clangd"), root, makeTransport);
    EXPECT_EQ(client->name(), QStringLiteral("clangd"));
    EXPECT_EQ(client->root(), root);
    EXPECT_EQ(client->state(), LSPClientState::idle());
    EXPECT_EQ(client->capabilities().has_value(), false);
    // The stream of a client that was not started is open: it has neither a value nor an end.
    EXPECT_FALSE(client->diagnostics().next().isDone());

    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/p/root/main.cpp"));
    const LSPDocument document(url, QStringLiteral("cpp"), QStringLiteral("int main() {}\n"), client);
    EXPECT_EQ(document.url, url);
    EXPECT_EQ(document.languageID, QStringLiteral("cpp"));
    EXPECT_EQ(document.client, client);
    EXPECT_FALSE(document.degraded);
    EXPECT_TRUE(document.diagnostics.isEmpty());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    int launches = 0;
    LSPRegistry registry({}, defaults, [&launches](const LSPLaunch &, const QUrl &) {
        ++launches;
        return std::shared_ptr<LSPTransport>();
    });
    // Checked after client, document and registry exist, so a launch during the construction of
    // any of them would be counted.
    EXPECT_EQ(transportsMade, 0);
    EXPECT_EQ(launches, 0);
}

} // namespace LSPClientRecordsTests
