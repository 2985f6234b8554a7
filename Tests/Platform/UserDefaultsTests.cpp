/*
 * Checks a store of typed values kept in a JSON file by writing through one UserDefaults object
 * and reading through another on the same path. A value set is readable at once from the object
 * but reaches the file later: on a turn of the event loop, at synchronize(), or when the object is
 * destroyed. Some tests therefore close the first store in a block of its own before they open the
 * second. Further tests look at files that cannot be parsed, read or written, and at the signal
 * sent for changed keys.
 */
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointF>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace UserDefaultsTests {

namespace {
class UserDefaultsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The folder sub does not exist in a fresh fixture, so a first save has to create it on the
    // way.
    QString path() const { return dir.filePath(QStringLiteral("sub/defaults.json")); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty bytes, so a comparison with expected content
    // fails instead of stopping the test.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
}

TEST_F(UserDefaultsTest, EveryTypeSurvivesARestart)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1'781'000'000'123, Qt::UTC);
    {
        UserDefaults store(path());
        store.set("flag", true);
        store.set("count", 42);
        store.set("big", qint64(1) << 53);
        // Has no fraction to tell it from the integer 1 once written as text; the check on
        // integer("ratio") below depends on this value.
        store.set("ratio", 1.0);
        store.set("name", QStringLiteral("Zoë ✓"));
        // The length is given because the constructor would otherwise stop at the leading zero
        // byte and store nothing; 0xff makes the bytes invalid as UTF-8.
        store.set("blob", QByteArray("\x00\x01\xff", 3));
        store.set("when", date);
        store.set("ids", QStringList{"claude", "codex"});
        store.set("map", QVariantMap{{"a", 1}, {"b", QVariantList{true, 2.5, "x"}}});
    }
    // The event loop has not run since the values were set, so what is read here was written as
    // the first store went out of scope.
    UserDefaults store(path());
    EXPECT_EQ(store.boolValue("flag"), true);
    EXPECT_EQ(store.integer("count"), 42);
    EXPECT_EQ(store.integer("big"), qint64(1) << 53);
    EXPECT_EQ(store.doubleValue("ratio"), 1.0);
    EXPECT_EQ(store.integer("ratio"), std::nullopt) << "a double stays a double across a restart";
    EXPECT_EQ(store.string("name"), QStringLiteral("Zoë ✓"));
    EXPECT_EQ(store.data("blob"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(store.date("when"), date);
    EXPECT_EQ(store.stringList("ids"), (QStringList{"claude", "codex"}));
    const auto map = store.dictionary("map");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->value("a").toLongLong(), 1);
    EXPECT_EQ(map->value("b").toList().at(1).toDouble(), 2.5);
}

TEST_F(UserDefaultsTest, AValueOfAnotherTypeReadsAsAbsent)
{
    UserDefaults store(path());
    store.set("text", QStringLiteral("true"));
    store.set("number", 3);
    store.set("mixed", QVariantList{"a", 1});

    EXPECT_EQ(store.boolValue("text"), std::nullopt);
    EXPECT_EQ(store.integer("text"), std::nullopt);
    EXPECT_EQ(store.string("number"), std::nullopt);
    EXPECT_EQ(store.boolValue("number"), std::nullopt);
    EXPECT_EQ(store.doubleValue("number"), 3.0) << "an integer reads as a double";
    // One element that is no string is enough to refuse the whole list, while list() below still
    // returns it.
    EXPECT_EQ(store.stringList("mixed"), std::nullopt);
    EXPECT_TRUE(store.list("mixed"));
    EXPECT_EQ(store.string("missing"), std::nullopt);
}

TEST_F(UserDefaultsTest, RefusesValuesItCannotStoreAndKeepsTheOldOne)
{
    UserDefaults store(path());
    store.set("ratio", 0.5);
    EXPECT_FALSE(store.set("ratio", std::nan("")));
    EXPECT_FALSE(store.set("ratio", QVariant::fromValue(QPointF(1, 2))));
    EXPECT_EQ(store.doubleValue("ratio"), 0.5);
}

TEST_F(UserDefaultsTest, AnnouncesEachChangedKeyAndRemovalOnlyWhenPresent)
{
    UserDefaults store(path());
    QSignalSpy spy(&store, &UserDefaults::changed);
    store.set("a", 1);
    store.remove("a");
    store.remove("a");
    store.set("b", QVariant()); // an invalid value removes
    // Four calls give two signals: setting a and its first removal. The second removal finds
    // nothing, and b was not there to remove.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), "a");
    EXPECT_EQ(spy.at(1).at(0).toString(), "a");
    EXPECT_FALSE(UserDefaults(path()).contains("a"));
}

TEST_F(UserDefaultsTest, ACorruptFileIsKeptAsBackupAndTheStoreStartsEmpty)
{
    writeFile(path(), "{ not json");
    {
        UserDefaults store(path());
        EXPECT_TRUE(store.keys().isEmpty());
        store.set("after", 1);
    }
    EXPECT_EQ(readFile(path() + ".backup"), "{ not json");
    EXPECT_EQ(UserDefaults(path()).integer("after"), 1);

    // A second, different corruption gets a copy of its own; the first stays.
    writeFile(path(), "[1, 2]");
    // Valid JSON, but an array where the store needs an object, so it is treated like a file that
    // does not parse.
    UserDefaults again(path());
    EXPECT_TRUE(again.keys().isEmpty());
    EXPECT_EQ(readFile(path() + ".backup"), "{ not json");
    EXPECT_EQ(readFile(path() + ".backup.2"), "[1, 2]");

    // Opening the same corrupt file again makes no further copy.
    UserDefaults third(path());
    EXPECT_FALSE(QFile::exists(path() + ".backup.3"));
}

TEST_F(UserDefaultsTest, AFileThatCannotBeReadIsMovedAsideNotOverwritten)
{
    writeFile(path() + ".backup", "an older corrupt copy");
    // A folder in the file's place cannot be read even by root, as an unreadable file can.
    writeFile(path() + "/inside", "kept");
    {
        UserDefaults store(path());
        EXPECT_TRUE(store.keys().isEmpty());
        store.set("after", 1);
    }
    EXPECT_EQ(readFile(path() + ".backup"), "an older corrupt copy");
    // The number 2 is taken because .backup exists already, and the folder is moved with its
    // content.
    EXPECT_EQ(readFile(path() + ".backup.2/inside"), "kept");
    EXPECT_EQ(UserDefaults(path()).integer("after"), 1);
}

TEST_F(UserDefaultsTest, WritesTheFileWholeAndOwnerOnly)
{
    UserDefaults store(path());
    store.set("x", QStringLiteral("y"));
    EXPECT_FALSE(QFile::exists(path())) << "saved on the next turn, not on every assignment";
    QCoreApplication::processEvents();
    const auto values = UserDefaults::readFile(path());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value("x").toString(), "y");
    EXPECT_EQ(QFile(path()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_FALSE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files).join(",").contains(".tmp"))
        << "no temporary file is left behind";
}

TEST_F(UserDefaultsTest, SavesLandInOrderAndTheNextReaderSeesThem)
{
    {
        UserDefaults store(path());
        for (int value = 1; value <= 20; ++value) {
            // width is overwritten in each round, so an older save landing after a newer one would
            // leave a lower number than the checks below expect.
            store.set("width", value);
            store.set(QStringLiteral("key%1").arg(value), value);
            QCoreApplication::processEvents();
        }
        // The last save, while writes may still be going, is seen by a store opened now.
        store.set("width", 21);
        QCoreApplication::processEvents();
        EXPECT_EQ(UserDefaults(path()).integer("width"), 21);
        // Left without a turn of the event loop, so it is up to the destructor to save 22 over 21.
        store.set("width", 22);
    }
    // The store's going writes what is pending.
    const auto values = UserDefaults::readFile(path());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value("width").toLongLong(), 22);
    EXPECT_EQ(values->value("key20").toLongLong(), 20);
}

TEST_F(UserDefaultsTest, SynchronizeTellsAFailedWriteAndAGoodOneAfterIt)
{
    // A plain file named sub blocks the folder that defaults.json needs, so the write must fail
    // until it is removed.
    writeFile(dir.filePath("sub"), "a file where the folder should be");
    UserDefaults store(path());
    store.set("x", 1);
    EXPECT_FALSE(store.synchronize());
    ASSERT_TRUE(QFile::remove(dir.filePath("sub")));
    store.set("x", 2);
    EXPECT_TRUE(store.synchronize());
    EXPECT_EQ(UserDefaults(path()).integer("x"), 2);
}

TEST_F(UserDefaultsTest, MergeCopiesValuesAndAnnouncesThem)
{
    UserDefaults store(path());
    QSignalSpy spy(&store, &UserDefaults::changed);
    store.merge(QVariantMap{{"watchLimit", 0.4}, {"appLanguage", "fr"}});
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(store.synchronize());
    EXPECT_EQ(UserDefaults(path()).string("appLanguage"), "fr");
}

} // namespace UserDefaultsTests
