/*
 * Builds zip archives by hand and checks what BundleArchive lists, unpacks or refuses. Each test
 * writes its members to one archive in a temporary folder, unpacks it to review/source and then
 * looks for anything left behind. Refusals must happen before the first file is written, so most
 * cases compare the error message and also expect an empty leftover list. The target must not
 * exist beforehand, which is why tests that unpack more than once remove it in between.
 */
#include "CraftedZip.h"
#include "Skills/Updates/BundleArchive.h"
#include "Skills/SkillError.h"
#include "TestSupport/AppLanguageScope.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace BundleArchiveTests {

using CraftedZip::Member;
using CraftedZip::zipOf;

class BundleArchiveTest : public ::testing::Test
{
protected:
    // The same path is rewritten on each call, and Truncate keeps bytes of a longer earlier
    // archive from surviving. The file is closed when the function returns, so the reader sees the
    // complete archive.
    QString write(const QList<Member> &members)
    {
        const QString path = temporary.filePath(QStringLiteral("bundle.zip"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(zipOf(members));
        return path;
    }

    // Returns an empty string on success and then leaves the unpacked target in place. A caller
    // that goes on must remove it, or the next call fails because the target exists.
    QString unpackFailure(const QList<Member> &members, BundleArchive::Limits limits = {})
    {
        const QString archive = write(members);
        try {
            BundleArchive::unpack(archive, target(), limits);
        } catch (const SkillError &error) {
            return error.message();
        }
        return {};
    }

    QString target() const { return temporary.filePath(QStringLiteral("review/source")); }

    // Everything under the temporary folder but the archive and the review folder itself.
    QStringList stray() const
    {
        QStringList found;
        QDir top(temporary.path());
        for (const QString &name : top.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            if (name != u"bundle.zip" && name != u"review")
                found += name;
        // Entries inside the review folder are listed by their own names, so a successful unpack
        // shows up as "source" and a refused one should add nothing.
        found += QDir(temporary.filePath(QStringLiteral("review"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        return found;
    }

    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        // Creates only the parent folder; source itself is left for unpack to create.
        ASSERT_TRUE(QDir().mkpath(temporary.filePath(QStringLiteral("review"))));
    }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir temporary;
};

TEST_F(BundleArchiveTest, AGoodBundleUnpacksWithItsFilesAndNoSpecialBits)
{
    // The script carries the set-user-ID bit in 04755, and the last name has two dots inside a
    // component, which must not be mistaken for a step to the parent folder.
    const QList<Member> members = {
        {"skill/", {}, S_IFDIR | 0755},
        {"skill/SKILL.md", "---\nname: polish\n---\n", S_IFREG | 0644},
        {"skill/bin/run.sh", "#!/bin/sh\necho hi\n", S_IFREG | 04755},
        {"./notes/a..b.txt", QByteArray(5000, 'x'), S_IFREG | 0644, true},
    };
    const QString archive = write(members);
    // The listing keeps the stored spelling, including the trailing slash of a folder and the
    // leading "./". On disk that "./" disappears, and the file is found under notes.
    EXPECT_EQ(BundleArchive::inspect(archive),
              (QStringList{QStringLiteral("skill/"), QStringLiteral("skill/SKILL.md"), QStringLiteral("skill/bin/run.sh"),
                           QStringLiteral("./notes/a..b.txt")}));
    BundleArchive::unpack(archive, target());

    QFile skill(target() + QStringLiteral("/skill/SKILL.md"));
    ASSERT_TRUE(skill.open(QIODevice::ReadOnly));
    EXPECT_EQ(skill.readAll(), QByteArray("---\nname: polish\n---\n"));
    EXPECT_EQ(QFileInfo(target() + QStringLiteral("/notes/a..b.txt")).size(), 5000);
    struct stat script {};
    ASSERT_EQ(::stat(QFile::encodeName(target() + QStringLiteral("/skill/bin/run.sh")).constData(), &script), 0);
    // The execute bit has to survive, since the bundle's scripts would not run without it, while
    // the set-id bits are dropped.
    EXPECT_TRUE(script.st_mode & S_IXUSR);
    EXPECT_FALSE(script.st_mode & (S_ISUID | S_ISGID)) << "no set-id bit comes out of a download";
    EXPECT_EQ(stray(), QStringList{QStringLiteral("source")});

    EXPECT_FALSE(unpackFailure(members).isEmpty()) << "an existing target is never unpacked into";
}

TEST_F(BundleArchiveTest, NamesThatLeaveTheTargetStopEverythingBeforeUnpacking)
{
    // The zip reader turns backslashes into separators, so "..\\" is caught as "..".
    const char *unsafe[] = {"../escape.txt", "a/../../escape.txt", "skill/..", "/tmp/escape.txt", "a\\..\\..\\escape.txt", ""};
    for (const char *name : unsafe) {
        // A harmless member first: nothing at all is unpacked when a later one is unsafe.
        const QString failure = unpackFailure({{"fine.txt", "ok"}, {QByteArray(name), "bad"}});
        EXPECT_EQ(failure, QStringLiteral("Unsafe archive path.")) << name;
        EXPECT_TRUE(stray().isEmpty()) << name;
    }
    // An absolute name would write outside the temporary folder, where stray() does not look.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/escape.txt")));
    for (const char *name : {"a/..b", "./a", "a/b/", "..a", "a.."})
        EXPECT_FALSE(BundleArchive::isUnsafeName(QString::fromLatin1(name))) << name;
    // There is no ".." here, so the backslash alone makes the name unsafe when it is checked
    // directly.
    EXPECT_TRUE(BundleArchive::isUnsafeName(QStringLiteral("dir\\file")));
}

TEST_F(BundleArchiveTest, LinksAndSpecialFilesAreRefusedBeforeUnpacking)
{
    const QString links = QStringLiteral("Symbolic links are not allowed in the downloaded bundle.");
    const QString special = QStringLiteral("The downloaded bundle holds an entry that is not a file or folder.");
    // For a link, the member's body is the path it points to. The cases cover an absolute target
    // and a relative one that climbs out of the folder.
    const struct
    {
        Member member;
        QString failure;
    } cases[] = {
        {{"skill/passwd", "/etc/passwd", S_IFLNK | 0777}, links},
        {{"skill/up", "../../..", S_IFLNK | 0777}, links},
        {{"skill/tty", {}, S_IFCHR | 0666}, special},
        {{"skill/disk", {}, S_IFBLK | 0660}, special},
        {{"skill/pipe", {}, S_IFIFO | 0644}, special},
        {{"skill/socket", {}, S_IFSOCK | 0644}, special},
    };
    for (const auto &c : cases) {
        const QString failure = unpackFailure({{"skill/SKILL.md", "text"}, c.member});
        // This way out is open only to special files. A link that unpacks without an error falls
        // through to the comparison below and fails.
        if (failure.isEmpty() && c.failure == special) {
            // The zip reader may take a type zip has no use for as a plain file; then that is
            // all that comes out.
            QFileInfo item(target() + u'/' + QString::fromLatin1(c.member.name));
            EXPECT_TRUE(item.isFile() && !item.isSymLink()) << c.member.name.toStdString();
            // The target now exists, so it has to go before the next case can unpack.
            QDir(target()).removeRecursively();
            continue;
        }
        EXPECT_EQ(failure, c.failure) << c.member.name.toStdString();
        EXPECT_TRUE(stray().isEmpty()) << c.member.name.toStdString();
    }
}

TEST_F(BundleArchiveTest, ExpandedSizeIsCountedFromTheEntriesNotFromNamesThatLie)
{
    EXPECT_EQ(BundleArchive::maximumExpandedSize, 536'870'912);
    EXPECT_EQ(BundleArchive::maximumEntries, 50'000);
    // A small pair of limits, 1 MiB of expanded data and four entries, so that both can be crossed
    // with tiny archives.
    const BundleArchive::Limits limits{1'048'576, 4};
    // A name that reads like a small listing total, over a body that deflates to almost nothing.
    const Member bomb{"1 bytes uncompressed, 1 file", QByteArray(2 * 1'048'576, '\0'), S_IFREG | 0644, true};
    // Shows that the archive itself is small: 2 MiB of zeros shrink to under 16 KiB, so its size
    // on disk gives no hint of what it expands to.
    ASSERT_LT(zipOf({bomb}).size(), 16'384);
    EXPECT_EQ(unpackFailure({bomb}, limits), QStringLiteral("The expanded bundle is too large."));
    EXPECT_TRUE(stray().isEmpty());

    // The sum over the entries counts, each one within the limit or not; exactly the limit passes.
    const Member half{"a.bin", QByteArray(524'288, '\0'), S_IFREG | 0644, true};
    Member otherHalf = half;
    otherHalf.name = "b.bin";
    Member oneMore{"c.bin", "!"};
    // Two halves of 524,288 bytes make exactly 1,048,576, and the third member adds one byte too
    // many. Three entries stay below the limit of four, so it must be the size that is refused.
    EXPECT_EQ(unpackFailure({half, otherHalf, oneMore}, limits), QStringLiteral("The expanded bundle is too large."));
    EXPECT_TRUE(stray().isEmpty());
    EXPECT_EQ(unpackFailure({half, otherHalf}, limits), QString());
    QDir(target()).removeRecursively();

    // Folders count as names.
    EXPECT_EQ(unpackFailure({{"d/", {}, S_IFDIR | 0755}, {"d/1", "1"}, {"d/2", "2"}, {"d/3", "3"}, {"d/4", "4"}}, limits),
              QStringLiteral("The expanded bundle is too large."));
    // The folder and three files make four entries, exactly the limit. With d/4 in the case above
    // there are five, although the data is only a few bytes.
    EXPECT_EQ(unpackFailure({{"d/", {}, S_IFDIR | 0755}, {"d/1", "1"}, {"d/2", "2"}, {"d/3", "3"}}, limits), QString());
}

TEST_F(BundleArchiveTest, SomethingThatIsNotAZipArchiveIsReportedAsUnreadable)
{
    const QString path = temporary.filePath(QStringLiteral("bundle.zip"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html>Service unavailable</html>");
    // Closing writes out the buffered bytes, so unpack reads the whole page and not an empty file.
    file.close();
    try {
        BundleArchive::unpack(path, target());
        ADD_FAILURE() << "unpacked a web page";
    } catch (const SkillError &error) {
        // Only the beginning is compared, because the reason after the colon is not fixed by this
        // test.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("The downloaded bundle could not be read: ")))
            << error.message().toStdString();
    }
    EXPECT_TRUE(stray().isEmpty());
}

} // namespace BundleArchiveTests
