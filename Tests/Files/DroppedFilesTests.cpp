/*
 * Tests saving dropped data into private folders below the temporary directory, cleaning up the
 * names of dropped and downloaded files, reading text as a list of file URLs, and pruning old
 * drops. The fixture points the saving code at a temporary directory of its own before the test
 * body runs and withdraws it afterwards, so the saving and pruning tests share no folders. Its
 * helpers run the asynchronous save to its end and hand back the local path or the error sentence.
 * The naming and text tests call plain functions and need no fixture.
 */
#include "Files/DropFolder.h"
#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DroppedFilesTests {

using namespace std::chrono_literals;

class DroppedFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        DroppedFiles::Testing::setTemporaryDirectory(temporary.path());
    }
    // Runs before the members are destroyed, so the setting is cleared while the directory it
    // names still exists.
    void TearDown() override { DroppedFiles::Testing::setTemporaryDirectory({}); }

    QString root() const { return temporary.path() + QStringLiteral("/quibdeck-drops"); }

    // Turns the URL the save yields into a local path. A FilesError passes through to the caller,
    // which the EXPECT_THROW checks rely on.
    QString saved(const QByteArray &data, std::optional<QString> name = std::nullopt)
    {
        return Testing::runSync(DroppedFiles::save(data, std::move(name)), 30s).toLocalFile();
    }

    // The sentence the save failed with; empty when it succeeded.
    QString failure(const QByteArray &data)
    {
        try {
            Testing::runSync(DroppedFiles::save(data), 30s);
        } catch (const FilesError &error) {
            return error.message();
        }
        return {};
    }

    // lstat describes a link itself, not its target. The mask also keeps set-user-ID, set-group-ID
    // and sticky, so an unexpected special bit breaks a comparison too.
    static mode_t modeOf(const QString &path)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
        return info.st_mode & 07777;
    }

    // The tests compare error sentences word for word, so the language is held at English.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir temporary;
};

TEST_F(DroppedFilesTest, DataLandsInAFreshOwnerOnlyFolderPerDrop)
{
    const QString first = saved("png bytes", QStringLiteral("a/b/c.png"));
    const QString second = saved("other bytes", QStringLiteral("c.png"));

    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("c.png"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("c.png"));
    EXPECT_NE(QFileInfo(first).path(), QFileInfo(second).path());
    for (const QString &file : {first, second}) {
        const QString folder = QFileInfo(file).path();
        EXPECT_EQ(QFileInfo(folder).path(), root());
        EXPECT_TRUE(QFileInfo(folder).fileName().contains(
            QRegularExpression(QStringLiteral("^drop-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))))
            << folder.toStdString();
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_EQ(modeOf(file), 0600u);
    }
    EXPECT_EQ(modeOf(root()), 0700u);
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("png bytes"));
}

TEST_F(DroppedFilesTest, NamelessBlankAndDotNamesFallBackToDroppedFile)
{
    // The blank name is empty once trimmed, and "../.." is cut to its last piece "..", which
    // cannot name a file.
    for (const std::optional<QString> &name : {std::optional<QString>(), std::optional<QString>(QStringLiteral("   ")),
                                               std::optional<QString>(QStringLiteral(".")),
                                               std::optional<QString>(QStringLiteral("..")),
                                               std::optional<QString>(QStringLiteral("../.."))})
        EXPECT_EQ(QFileInfo(saved("x", name)).fileName(), QStringLiteral("dropped-file"));
}

TEST_F(DroppedFilesTest, TheSizeCapIsTwoHundredMebibytesAndEmptyDataIsRefused)
{
    EXPECT_EQ(failure({}), QStringLiteral("Empty file"));
    EXPECT_EQ(failure(QByteArray(DroppedFiles::maximumDropSize + 1, 'x')), QStringLiteral("Dropped file too large"));
    // Has to come before the accepted save, which creates the folder and would hide what a refused
    // drop left behind.
    EXPECT_FALSE(QFileInfo::exists(root())) << "a refused drop creates no folder";

    const QString exact = saved(QByteArray(DroppedFiles::maximumDropSize, 'x'));
    EXPECT_EQ(QFileInfo(exact).size(), DroppedFiles::maximumDropSize);
    QFile::remove(exact);
}

// save makes a new folder for each drop and so would not meet an occupied name; DropFolder is
// called directly to put a link and a file in the way first.
TEST_F(DroppedFilesTest, ANewFileNeverReplacesNorFollowsWhatIsThere)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    const QString folder = DroppedFiles::DropFolder::create();
    ASSERT_TRUE(QFile::link(victim, folder + QStringLiteral("/link")));
    QFile existing(folder + QStringLiteral("/taken"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    EXPECT_THROW(DroppedFiles::DropFolder::writeNewFile(folder, QStringLiteral("link"), "new"), FilesError);
    EXPECT_THROW(DroppedFiles::DropFolder::writeNewFile(folder, QStringLiteral("taken"), "new"), FilesError);

    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), QByteArray("keep me"));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));
}

// The temporary directory may be shared: a drops folder someone else made, or one others may
// enter, or a link, is not written into.
TEST_F(DroppedFilesTest, ADropsFolderThatIsNotPrivateIsRefused)
{
    // QTemporaryDir creates its directory for the owner alone, so the target would pass a check of
    // its mode; what is refused here is the link.
    QTemporaryDir target;
    ASSERT_TRUE(QFile::link(target.path(), root()));
    EXPECT_THROW(saved("x"), FilesError);
    EXPECT_TRUE(QDir(target.path()).isEmpty());
    ASSERT_TRUE(QFile::remove(root()));

    ASSERT_TRUE(QDir().mkdir(root()));
    // What mkdir grants depends on the umask, so the open mode is set explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    try {
        saved("x");
        ADD_FAILURE() << "saved into a folder others may enter";
    } catch (const FilesError &error) {
        EXPECT_TRUE(error.message().contains(root())) << error.message().toStdString();
    }
    EXPECT_TRUE(QDir(root()).isEmpty());
    // Returning is the whole expectation: pruning meets the same non-private folder and must not
    // throw.
    DroppedFiles::pruneOldDrops(QDateTime::currentDateTimeUtc().addDays(30));
}

TEST(DroppedFilesNames, SanitisingKeepsTheLastPieceAndReplacesUnsafeCharacters)
{
    const QString fallback = QStringLiteral("dropped-file");
    // A trailing slash is ignored, so "folder/c.png/" gives c.png. Spaces and the no-break space
    // are trimmed from the ends, but a newline is not: it becomes an underscore. A backslash is an
    // unsafe character here, not a separator, so the text before it is kept.
    const struct
    {
        QString in, out;
    } cases[] = {
        {QStringLiteral("folder/sub/c.png"), QStringLiteral("c.png")},
        {QStringLiteral("folder/c.png/"), QStringLiteral("c.png")},
        {QStringLiteral("  spaced name.txt \u00a0 "), QStringLiteral("spaced name.txt")},
        {QStringLiteral(" name.txt\n"), QStringLiteral("name.txt_")},
        {QStringLiteral("a\\b:c*d?e\"f<g>h|i.txt"), QStringLiteral("a_b_c_d_e_f_g_h_i.txt")},
        {QStringLiteral("tab\tnew\nline\x01.txt"), QStringLiteral("tab_new_line_.txt")},
        {QStringLiteral(".."), fallback},
        {QString(), fallback},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DroppedFiles::sanitizeFilename(c.in, fallback), c.out) << c.in.toStdString();
}

TEST(DroppedFilesNames, LongNamesKeepTheirExtensionWithinTheLimits)
{
    const QString stem(196, u'n');
    // 196 letters and ".png" make 200 characters. The limit is 128, so the stem is cut to 124 and
    // the extension stays whole.
    EXPECT_EQ(DroppedFiles::sanitizeFilename(stem + QStringLiteral(".png"), {}), QString(124, u'n') + QStringLiteral(".png"));

    const QString longExtension = QString(150, u'a') + u'.' + QString(30, u'e');
    // A long extension is shortened too: 15 of its 30 letters remain, and 112 + 1 + 15 is again
    // 128.
    EXPECT_EQ(DroppedFiles::sanitizeFilename(longExtension, {}), QString(112, u'a') + u'.' + QString(15, u'e'));

    // 128 characters of four bytes each would pass no Linux file system: whole characters are
    // cut until the name fits in 255 bytes, and it can still be written.
    QString wide;
    for (int i = 0; i < 150; ++i)
        wide += QString::fromUtf8("\xF0\x9F\x93\xB7"); // a camera, outside the BMP
    // Of the 255 bytes ".jpg" takes 4, which leaves 251 and room for 62 cameras of four bytes: 62
    // * 4 + 4 = 252. A 63rd would give 256. The lower bound of 250 catches a cut that drops more
    // than it must.
    const QString cut = DroppedFiles::sanitizeFilename(wide + QStringLiteral(".jpg"), {});
    EXPECT_TRUE(cut.endsWith(QStringLiteral(".jpg")));
    EXPECT_LE(cut.toUtf8().size(), 255);
    EXPECT_GE(cut.toUtf8().size(), 250);
    // Each camera is one code point in two UTF-16 units, so 62 of them are 124 units. Half a pair
    // would count as one code point for one unit and break the equality.
    EXPECT_TRUE(cut.chopped(4).toUcs4().size() * 2 == cut.chopped(4).size()) << "no character is split";
}

TEST(DroppedFilesNames, ADownloadIsNamedFromItsLinkAndContentType)
{
    const std::optional<QString> png = QStringLiteral("image/png");
    // The name is the last path segment, or "download" when there is none. The content type adds
    // an extension only to a name without one, so archive.tar stays as it is under image/png;
    // letter case, spaces and parameters of the type do not matter. Escapes are decoded before
    // sanitising: "..%2F..%2Fetc%2Fpasswd" becomes ../../etc/passwd and then passwd. %FF is not
    // valid UTF-8 and stays escaped.
    const struct
    {
        const char *link;
        std::optional<QString> type;
        QString name;
    } cases[] = {
        {"https://example.com", png, QStringLiteral("download.png")},
        {"https://example.com/", png, QStringLiteral("download.png")},
        {"https://example.com/images/", png, QStringLiteral("images.png")},
        {"https://example.com/photo", QStringLiteral(" Image/JPEG ; charset=binary"), QStringLiteral("photo.jpg")},
        {"https://example.com/pic.PNG", png, QStringLiteral("pic.PNG")},
        {"https://example.com/archive.tar", png, QStringLiteral("archive.tar")},
        {"https://example.com/data", QStringLiteral("text/plain"), QStringLiteral("data")},
        {"https://example.com/doc", QStringLiteral("application/pdf"), QStringLiteral("doc.pdf")},
        {"https://example.com/a/my%20photo%C3%A9.jpg?x=1#f", std::nullopt, QStringLiteral("my photo\u00e9.jpg")},
        {"https://example.com/..%2F..%2Fetc%2Fpasswd", std::nullopt, QStringLiteral("passwd")},
        {"https://example.com/%2E%2E", std::nullopt, QStringLiteral("download")},
        {"https://example.com/bad%FFbyte", std::nullopt, QStringLiteral("bad%FFbyte")},
        {"not a link", png, QStringLiteral("download.png")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DroppedFiles::filename(QString::fromLatin1(c.link), c.type), c.name) << c.link;
}

TEST(DroppedFilesText, OnlyTextMadeWhollyOfFileUrlsIsAList)
{
    const auto urls = DroppedFiles::fileURLs(
        QStringLiteral("\n  file:///home/me/a.png\t\r\n\r\nfile:///tmp/b%20c.txt  \u2028file:///x\n"));
    ASSERT_TRUE(urls.has_value());
    ASSERT_EQ(urls->size(), 3);
    EXPECT_EQ(urls->at(0).toLocalFile(), QStringLiteral("/home/me/a.png"));
    EXPECT_EQ(urls->at(1).toLocalFile(), QStringLiteral("/tmp/b c.txt"));
    EXPECT_EQ(urls->at(2).toLocalFile(), QStringLiteral("/x"));

    // One unusable entry voids the whole text, so the file URL ahead of the https link is not
    // returned alone. Text without entries gives no list, not an empty one.
    for (const QString &text : {QString(), QStringLiteral(" \n\t\n"), QStringLiteral("file:///a\nhttps://example.com/b"),
                                QStringLiteral("/plain/path"), QStringLiteral("file://"), QStringLiteral("file:///a b")})
        EXPECT_FALSE(DroppedFiles::fileURLs(text).has_value()) << text.toStdString();
}

class DroppedFilesPruning : public DroppedFilesTest
{
protected:
    static void age(const QString &path, const QDateTime &when)
    {
        const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
};

TEST_F(DroppedFilesPruning, DropFoldersOlderThanADayGoOthersStay)
{
    // One fixed moment serves for setting the ages and for pruning, so time passing during the
    // test cannot shift the limit.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString old = QFileInfo(saved("old")).path();
    const QString fresh = QFileInfo(saved("fresh")).path();
    const QString foreign = root() + QStringLiteral("/keep-me");
    ASSERT_TRUE(QDir().mkdir(foreign));
    // Something outside, linked from inside an old drop: the link goes, what it names stays.
    QTemporaryDir outside;
    const QString precious = outside.filePath(QStringLiteral("precious"));
    {
        QFile file(precious);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(outside.path(), old + QStringLiteral("/outside")));

    // Ages are set last, because adding an entry to a folder renews its modification time: linking
    // "outside" after this would make the old drop fresh again. The old drop is one second past
    // the limit and the fresh one 60 seconds short of it.
    age(old, now.addSecs(-DroppedFiles::pruneAge - 1));
    age(fresh, now.addSecs(-DroppedFiles::pruneAge + 60));
    age(foreign, now.addDays(-30));

    DroppedFiles::pruneOldDrops(now);

    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo::exists(precious));
}

TEST_F(DroppedFilesPruning, NothingHappensWithoutTheFolder)
{
    DroppedFiles::pruneOldDrops(QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(QFileInfo::exists(root()));
}

} // namespace DroppedFilesTests
