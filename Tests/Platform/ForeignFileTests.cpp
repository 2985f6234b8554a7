/*
 * Checks how files are read within a byte bound, without waiting, and with a status that says what
 * stood at the path. A table test plants one thing after another under the name "it", each in a
 * folder of its own, and compares status and bytes. The other tests go through links on the way,
 * let an open file grow, read pieces of it, hand it to a QFile, or look names up in an open
 * folder.
 */
#include "Platform/ForeignFile.h"

#include "TestSupport/ForeignFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>

namespace ForeignFileTests {

using Status = ForeignFile::Status;
using Links = ForeignFile::Links;

namespace {

class ForeignFileTest : public ::testing::Test
{
public:
    QTemporaryDir dir;
    // Needs dir to be initialised first, so the order of the two members matters. The table test
    // points it at a new subfolder for every case.
    QString root = dir.path(); // where path() names things

    QString path(const QString &name) const { return root + u'/' + name; }

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Buffered until the QFile is destroyed on return, so the bytes are in place when the
        // caller goes on.
        file.write(bytes);
        return file.fileName();
    }

    void link(const QString &target, const QString &name) { ASSERT_TRUE(QFile::link(target, path(name))); }

    void socket(const QString &name)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray where = QFile::encodeName(path(name));
        // Strictly less, so the zeroed array keeps a closing NUL after the copied path.
        ASSERT_LT(size_t(where.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, where.constData(), size_t(where.size()));
        // bind creates the socket file, which stays after the descriptor is closed.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    }
};

struct Case
{
    const char *what;
    std::function<void(ForeignFileTest &)> plant; // puts something at "it"
    Links links;
    Status status;
    QByteArray bytes = {};
};

}

// Whatever stands at the path, the read returns at once with what it found there.
TEST_F(ForeignFileTest, WhatStandsAtThePathDecidesTheOutcome)
{
    const QByteArray login = R"({"token":"t"})";
    const Case cases[] = {
        {"a regular file", [&](ForeignFileTest &t) { t.write("it", login); }, Links::refuse, Status::ok, login},
        {"an empty file", [](ForeignFileTest &t) { t.write("it", {}); }, Links::refuse, Status::ok, {}},
        {"nothing", [](ForeignFileTest &) {}, Links::refuse, Status::absent},
        {"a named pipe", [](ForeignFileTest &t) { Testing::makeFifo(t.path("it")); }, Links::refuse, Status::notRegular},
        {"a named pipe behind a followed link",
         [](ForeignFileTest &t) {
             Testing::makeFifo(t.path("pipe"));
             t.link(t.path("pipe"), "it");
         },
         Links::follow, Status::notRegular},
        {"a folder", [](ForeignFileTest &t) { ASSERT_TRUE(QDir(t.root).mkdir("it")); }, Links::refuse, Status::notRegular},
        {"a socket", [](ForeignFileTest &t) { t.socket("it"); }, Links::refuse, Status::notRegular},
        {"a device behind a followed link", [](ForeignFileTest &t) { t.link("/dev/zero", "it"); }, Links::follow, Status::notRegular},
        {"a link to a file, not followed",
         [&](ForeignFileTest &t) {
             t.write("real", login);
             t.link(t.path("real"), "it");
         },
         Links::refuse, Status::notRegular},
        {"a link to a file, followed",
         [&](ForeignFileTest &t) {
             t.write("real", login);
             t.link(t.path("real"), "it");
         },
         Links::follow, Status::ok, login},
        {"a link to nothing, followed", [](ForeignFileTest &t) { t.link(t.path("gone"), "it"); }, Links::follow, Status::absent},
        {"a file over the bound", [](ForeignFileTest &t) { t.write("it", QByteArray(65, 'x')); }, Links::refuse, Status::tooLarge},
        {"a file of exactly the bound",
         [](ForeignFileTest &t) { t.write("it", QByteArray(64, 'x')); },
         Links::refuse, Status::ok, QByteArray(64, 'x')},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        root = dir.filePath(QString::number(++number));
        ASSERT_TRUE(QDir().mkpath(root));
        c.plant(*this);
        const QString it = path("it");
        // Opening a pipe for reading normally waits for a writer. The helper's result is empty if
        // the read waited, which the next line reports.
        const auto contents = Testing::withoutBlocking({it, path("pipe")}, [&] { return ForeignFile::read(it, 64, c.links); });
        ASSERT_TRUE(contents) << "the read waited on what it found";
        EXPECT_EQ(contents->status, c.status) << ForeignFile::describe(contents->status);
        EXPECT_EQ(contents->bytes, c.bytes);
    }
}

TEST_F(ForeignFileTest, LinksAmongTheFoldersOnTheWayAreFollowed)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("profile"));
    write("profile/login.json", "{}");
    // The link is a folder on the way, not the last name, so it is followed without asking for
    // Links::follow.
    link(path("profile"), "linked-profile");
    EXPECT_EQ(ForeignFile::read(path("linked-profile/login.json"), 64).status, Status::ok);
    EXPECT_EQ(ForeignFile::read(path("missing/login.json"), 64).status, Status::absent);
    // login.json is a file, so nothing can be below it; this counts as absent, not as an error of
    // its own.
    EXPECT_EQ(ForeignFile::read(path("linked-profile/login.json/x"), 64).status, Status::absent) << "a file on the way";
}

TEST_F(ForeignFileTest, TheBoundHoldsForAFileThatGrowsAfterItWasOpened)
{
    const QString it = write("it", QByteArray(10, 'a'));
    const ForeignFile file = ForeignFile::open(it);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 10);
    QFile appender(it);
    ASSERT_TRUE(appender.open(QIODevice::Append));
    appender.write(QByteArray(100, 'b'));
    appender.close();

    // The size at opening was 10 and would fit, but 110 bytes are there now, so the bound must be
    // checked against what is read.
    EXPECT_EQ(file.readAll(64).status, Status::tooLarge);
    // The same object reads all 110 bytes from the start, so the refused read before it left no
    // position behind.
    const ForeignFile::Contents all = file.readAll(200);
    EXPECT_EQ(all.status, Status::ok);
    EXPECT_EQ(all.bytes.size(), 110);
}

TEST_F(ForeignFileTest, PiecesAndTheFileHandedToQt)
{
    const QString it = write("it", "0123456789");
    ForeignFile file = ForeignFile::open(it);
    ASSERT_TRUE(file.isOpen());
    // The arguments are the offset and the largest count: from 2, three bytes are 2, 3 and 4. An
    // offset past the end gives empty bytes, a negative one gives nullopt.
    EXPECT_EQ(file.readAt(2, 3), QByteArray("234"));
    EXPECT_EQ(file.readAt(8, 10), QByteArray("89")) << "fewer where the file ends";
    EXPECT_EQ(file.readAt(20, 4), QByteArray());
    EXPECT_EQ(file.readAt(-1, 4), std::nullopt);
    EXPECT_EQ(file.modified(), QFileInfo(it).lastModified());

    QFile qt;
    ASSERT_TRUE(file.moveInto(qt));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(qt.size(), 10);
    ASSERT_TRUE(qt.seek(6));
    EXPECT_EQ(qt.readAll(), QByteArray("6789"));

    // The comma operator makes the pipe before it is opened. Not being a regular file, it is not
    // handed over.
    ForeignFile pipe = (Testing::makeFifo(path("pipe")), ForeignFile::open(path("pipe")));
    QFile none;
    EXPECT_FALSE(pipe.moveInto(none));
    EXPECT_FALSE(none.isOpen());
}

TEST_F(ForeignFileTest, NamesInAnOpenFolder)
{
    write("record.json", "{}");
    Testing::makeFifo(path("pipe.json"));
    link(path("record.json"), "link.json");
    DIR *folder = ::opendir(QFile::encodeName(dir.path()).constData());
    ASSERT_NE(folder, nullptr);
    // Belongs to folder, so it is valid until closedir and is not closed on its own.
    const int descriptor = ::dirfd(folder);
    const auto statusOf = [&](const char *name) {
        return Testing::withoutBlocking({path("pipe.json")}, [&] { return ForeignFile::openAt(descriptor, name).status(); });
    };
    EXPECT_EQ(statusOf("record.json"), Status::ok);
    EXPECT_EQ(statusOf("pipe.json"), Status::notRegular);
    EXPECT_EQ(statusOf("link.json"), Status::notRegular);
    EXPECT_EQ(statusOf("none.json"), Status::absent);
    ::closedir(folder);
}

} // namespace ForeignFileTests
