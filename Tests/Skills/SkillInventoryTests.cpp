/*
 * Checks the inventory of a folder tree, the hash made from it, and the file operations used with
 * it. SkillInventory::of walks a path into a list of named entries, jsonObject turns such a list
 * into one text, and the hash is the SHA-256 of that text, so equal hashes mean equal trees. The
 * tests build real trees in a temporary folder with the helpers below, then change, copy or remove
 * them and take the inventory again.
 */
#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace SkillInventoryTests {

// Creates missing parent folders, replaces the content and sets the mode last. The explicit chmod
// makes the mode independent of the umask, and coming after the write it allows read-only files
// such as 0444.
void plant(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// An existing folder is no error, so this also changes the mode of a folder that plant() has
// created on the way.
void folder(const QString &path, mode_t mode)
{
    QDir().mkpath(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The target is stored as the text given and need not exist, which is how the tests make dangling
// links.
void link(const QString &target, const QString &path)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUIBCREST_SOURCE_DIR "/Tests/Skills/fixtures/") + QLatin1String(name));
    // EXPECT instead of ASSERT, because ASSERT returns without a value and this function has to
    // return one. A missing fixture then reads as empty and fails the comparison as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QString failure(const std::function<void()> &work)
{
    try {
        work();
    } catch (const SkillError &error) {
        return error.message();
    } catch (const std::exception &error) {
        // The prefix keeps a foreign exception from matching an expected message. Tests that only
        // compare with `no failure` accept either kind.
        return QStringLiteral("other: ") + QString::fromUtf8(error.what());
    }
    return QStringLiteral("no failure");
}

// The tree of the golden fixture: every kind of entry, masked mode bits, names that sort by
// code unit, root-level numbers, a control character and a quotation mark in names.
void plantGoldenTree(const QString &root)
{
    folder(root, 0755);
    folder(root + "/.git", 0755);
    plant(root + "/.git/HEAD", "ref: main\n", 0644);
    plant(root + "/10", "ten\n", 0644);
    plant(root + "/2", "two\n", 0600);
    plant(root + "/B/run.sh", "#!/bin/sh\necho hi\n", 04755);
    // Comes after plant() has put run.sh inside, which creates B with a default mode. 01700 also
    // sets the sticky bit, which the inventory must leave out.
    folder(root + "/B", 01700);
    // The target is relative, so a copy of the tree holds a link with the same text and gets the
    // same hash.
    link("B/run.sh", root + "/_");
    plant(root + "/a", "", 0444);
    plant(root + QStringLiteral("/c\u0001d"), "x", 0640);
    plant(root + "/q\"", "quote", 0600);
}

TEST(SkillInventory, GoldenTreeGivesTheExactTextAndHash)
{
    QTemporaryDir scratch;
    const QString root = scratch.path() + "/tree";
    plantGoldenTree(root);

    const SkillInventory inventory = SkillInventory::of(root, false);
    EXPECT_TRUE(inventory.exists);
    EXPECT_EQ(SkillInventory::jsonObject(inventory.files).toUtf8(), fixture("inventory-tree.txt"));
    // The fixture ends with a newline and the hash does not, so one is added.
    EXPECT_EQ(inventory.hash.toLatin1() + '\n', fixture("inventory-tree.sha256"));
    // Walk order is kept in the list; only the text moves root-level numbers to the front.
    ASSERT_GE(inventory.files.size(), 4);
    EXPECT_EQ(inventory.files[0].name, "/");
    EXPECT_EQ(inventory.files[1].name, ".git/");
    // The mode is written in decimal and keeps only the permission bits: 01700 without the sticky
    // bit is 0700, which is 448.
    EXPECT_EQ(inventory.entry("B/"), QStringLiteral("{\"directory\":true,\"mode\":448}"));
    EXPECT_EQ(inventory.entry("nothing"), std::nullopt);

    // A copy has the same inventory; the same tree without ".git" is what rejectLinks sees,
    // once the link is gone.
    const QString copy = scratch.path() + "/copy";
    SkillFiles::copy(root, copy, false);
    // The copy lies at another path, so the hash can depend only on what is inside the tree.
    EXPECT_EQ(SkillInventory::of(copy, false).hash, inventory.hash);
    ::unlink(QFile::encodeName(copy + "/_").constData());
    // With `true` the walk refuses links and leaves out .git. The link had to go first, or this
    // call would throw.
    const SkillInventory withoutGit = SkillInventory::of(copy, true);
    EXPECT_EQ(withoutGit.entry(".git/"), std::nullopt);
    SkillFiles::remove(copy + "/.git");
    // Leaving .git out gives the same hash as a tree that never had it; no trace of the skipped
    // folder stays in the text.
    EXPECT_EQ(SkillInventory::of(copy, false).hash, withoutGit.hash);
}

TEST(SkillInventory, RootsOfEveryKind)
{
    QTemporaryDir scratch;
    const QString base = scratch.path();

    const SkillInventory missing = SkillInventory::of(base + "/missing", false);
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.files.isEmpty());
    // With no entries the text is `{}`. An empty folder differs from a missing one, because its
    // root is listed as `/`.
    EXPECT_EQ(missing.hash, SkillInventory::sha256("{}"));

    folder(base + "/empty", 0755);
    const SkillInventory empty = SkillInventory::of(base + "/empty", false);
    ASSERT_EQ(empty.files.size(), 1);
    EXPECT_EQ(empty.files[0].name, "/");
    // 493 is 0755 in decimal.
    EXPECT_EQ(empty.hash, SkillInventory::sha256("{\"/\":{\"directory\":true,\"mode\":493}}"));

    plant(base + "/file", "abc", 0644);
    const SkillInventory file = SkillInventory::of(base + "/file", false);
    ASSERT_EQ(file.files.size(), 1);
    // A root that is a file has no name below itself, so its entry's name is empty, while a root
    // folder is called `/`. In the text below, 420 is 0644.
    EXPECT_EQ(file.files[0].name, "");
    EXPECT_EQ(SkillInventory::jsonObject(file.files),
              "{\"\":{\"hash\":\"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\",\"mode\":420}}");

    link("nowhere", base + "/dangling");
    const SkillInventory dangling = SkillInventory::of(base + "/dangling", false);
    // The link itself is looked at and not what it leads to, so a dangling one exists. Its entry
    // hashes the target text and has no mode.
    EXPECT_TRUE(dangling.exists);
    ASSERT_EQ(dangling.files.size(), 1);
    EXPECT_EQ(dangling.files[0].json, "{\"hash\":\"" + SkillInventory::sha256("nowhere") + "\",\"link\":true}");
    EXPECT_EQ(failure([&] { SkillInventory::of(base + "/dangling", true); }),
              QStringLiteral("The source contains symbolic links. Use the repository’s installer to review them."));

    // The pipe goes into the folder that was accepted above, so it alone causes the refusal.
    ASSERT_EQ(::mkfifo(QFile::encodeName(base + "/empty/pipe").constData(), 0600), 0);
    EXPECT_EQ(failure([&] { SkillInventory::of(base + "/empty", false); }), "Unsupported file type in installation.");
}

TEST(SkillInventory, OrderAndEscaping)
{
    EXPECT_EQ(SkillInventory::jsonString(QStringLiteral("a\"b\\c\b\t\n\f\r\u001b/é")),
              QStringLiteral("\"a\\\"b\\\\c\\b\\t\\n\\f\\r\\u001b/é\""));

    // Only plain unsigned 32-bit numbers below 2^32 - 1 move to the front.
    const QList<SkillInventory::Entry> pairs = {{"/", "1"}, {"10", "2"}, {"07", "3"}, {"+7", "4"}, {"-0", "5"},
                                                {"4294967295", "6"}, {"4294967294", "7"}, {"2", "8"}, {"0", "9"}};
    EXPECT_EQ(SkillInventory::jsonObject(pairs),
              "{\"0\":9,\"2\":8,\"10\":2,\"4294967294\":7,\"/\":1,\"07\":3,\"+7\":4,\"-0\":5,\"4294967295\":6}");
    EXPECT_EQ(SkillInventory::jsonObject({}), "{}");

    QTemporaryDir scratch;
    const QString root = scratch.path() + "/names";
    folder(root, 0755);
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("_"),
                                QStringLiteral("e\u0301"), QStringLiteral("\u00e9"), QStringLiteral("ab")})
        plant(root + "/" + name, "", 0644);
    QStringList walked;
    for (const SkillInventory::Entry &entry : SkillInventory::of(root, false).files)
        walked.append(entry.name);
    // Sorted by code unit and not by language: B is 66, _ is 95 and a is 97. The two ways to write
    // é stay two separate names, and the one starting with a plain e (101) comes before the single
    // character (233).
    EXPECT_EQ(walked, (QStringList{"/", "B", "_", "a", "ab", QStringLiteral("e\u0301"), QStringLiteral("\u00e9")}));
}

TEST(SkillInventory, WhatChangesTheHash)
{
    QTemporaryDir scratch;
    const QString root = scratch.path() + "/tree";
    plantGoldenTree(root);
    const QString before = SkillInventory::of(root, false).hash;

    // One change to the tree with the step that takes it back. `changes` tells whether the hash
    // must differ while the change is in place.
    struct Change
    {
        const char *what;
        std::function<void()> make;
        std::function<void()> undo;
        bool changes;
    };
    const QByteArray file = QFile::encodeName(root + "/10");
    const QByteArray sub = QFile::encodeName(root + "/B");
    const QByteArray lnk = QFile::encodeName(root + "/_");
    // The changed link target differs by one space at its end, which must already count. The
    // modification time needs no undo, as it is not part of the inventory.
    const Change changes[] = {
        {"file mode", [&] { ::chmod(file.constData(), 0755); }, [&] { ::chmod(file.constData(), 0644); }, true},
        {"folder mode", [&] { ::chmod(sub.constData(), 0755); }, [&] { ::chmod(sub.constData(), 01700); }, true},
        {"link target",
         [&] { ::unlink(lnk.constData()); ::symlink("B/run.sh ", lnk.constData()); },
         [&] { ::unlink(lnk.constData()); ::symlink("B/run.sh", lnk.constData()); }, true},
        {"file content", [&] { plant(root + "/10", "TEN\n", 0644); }, [&] { plant(root + "/10", "ten\n", 0644); }, true},
        {"modification time",
         [&] { struct utimbuf times{1000, 1000}; ::utime(file.constData(), &times); }, [] {}, false},
    };
    for (const Change &change : changes) {
        change.make();
        EXPECT_EQ(SkillInventory::of(root, false).hash != before, change.changes) << change.what;
        change.undo();
        // Checking again after each undo keeps the cases independent: a change left in place would
        // make the next one look effective.
        EXPECT_EQ(SkillInventory::of(root, false).hash, before) << change.what;
    }
}

TEST(SkillInventory, LimitsOfSizeAndCount)
{
    QTemporaryDir scratch;
    const QString root = scratch.path() + "/big";
    folder(root, 0755);
    // Sparse files: the size counts, not the disk use.
    const auto sized = [&](const QString &name, qint64 size) {
        QFile file(root + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize() extends the file without writing data, so files of more than 100 MB are made
        // quickly and take hardly any space.
        ASSERT_TRUE(file.resize(size));
    };
    // 134217728 is 128 * 1024 * 1024 bytes, the largest size still accepted. One byte more is
    // refused below.
    sized("exact", 134217728);
    EXPECT_NO_THROW(SkillInventory::of(root, false));
    sized("over", 134217729);
    EXPECT_EQ(failure([&] { SkillInventory::of(root, false); }),
              "This installation is too large for an in-app backup. Use its package manager.");

    const QString many = scratch.path() + "/many";
    folder(many, 0755);
    // 49,999 files and the entry of the root itself make 50,000, the largest count accepted. One
    // more file gives 50,001 and is refused.
    for (int i = 0; i < 49'999; ++i) {
        const int descriptor = ::open(QFile::encodeName(many + "/f" + QString::number(i)).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(descriptor, 0);
        ::close(descriptor);
    }
    EXPECT_EQ(SkillInventory::of(many, false).files.size(), 50'000);
    ::close(::open(QFile::encodeName(many + "/one-more").constData(), O_CREAT | O_WRONLY, 0644));
    EXPECT_EQ(failure([&] { SkillInventory::of(many, false); }),
              "This installation has too many files for an in-app backup. Use its package manager.");
}

TEST(SkillFiles, CopyKeepsLinksModesAndNeverReplaces)
{
    QTemporaryDir scratch;
    const QString source = scratch.path() + "/source";
    plantGoldenTree(source);
    plant(source + "/ro/inner", "kept", 0444);
    // The folder is made read-only after its file is in place. A copy has to keep that order too,
    // since a file cannot normally be created in a folder of mode 0555.
    folder(source + "/ro", 0555);

    const QString copy = scratch.path() + "/deep/er/copy";
    SkillFiles::copy(source, copy, false);
    EXPECT_EQ(SkillInventory::of(copy, false).hash, SkillInventory::of(source, false).hash);
    EXPECT_TRUE(SkillFiles::isSymbolicLink(copy + "/_"));
    EXPECT_FALSE(SkillFiles::isDirectory(copy + "/_"));
    EXPECT_TRUE(SkillFiles::isDirectory(copy + "/ro"));
    struct stat deep {};
    ASSERT_EQ(::stat(QFile::encodeName(scratch.path() + "/deep").constData(), &deep), 0);
    // The parents of the destination are created on the way, open to their owner only.
    EXPECT_EQ(deep.st_mode & 0777, 0700u);

    // The destination must not exist, whatever is there.
    EXPECT_NE(failure([&] { SkillFiles::copy(source + "/10", copy + "/2", false); }), "no failure");
    QFile kept(copy + "/2");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "two\n");
    EXPECT_NE(failure([&] { SkillFiles::copy(source, copy, false); }), "no failure");

    const QString withoutGit = scratch.path() + "/nogit";
    SkillFiles::copy(source, withoutGit, true);
    EXPECT_FALSE(SkillFiles::exists(withoutGit + "/.git"));

    // A pipe is refused instead of blocking the copy.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratch.path() + "/pipe").constData(), 0600), 0);
    // Opening a pipe for reading waits for a writer, and there is none here, so a copy that tried
    // it would never return.
    EXPECT_NE(failure([&] { SkillFiles::copy(scratch.path() + "/pipe", scratch.path() + "/pipe-copy", false); }),
              "no failure");

    // Removal reaches into read-only folders, and a dangling link is removed as a link.
    SkillFiles::remove(copy);
    EXPECT_FALSE(SkillFiles::exists(copy));
    link(scratch.path() + "/gone", scratch.path() + "/dangling");
    SkillFiles::remove(scratch.path() + "/dangling");
    EXPECT_FALSE(SkillFiles::exists(scratch.path() + "/dangling"));
    // Removing what is not there is no error; an exception here would fail the test.
    SkillFiles::remove(scratch.path() + "/never-there");
    SkillFiles::remove(source + "/ro");
    EXPECT_FALSE(SkillFiles::exists(source + "/ro"));
}

// A file name that is no UTF-8 (Latin-1 "café", a lone continuation byte) is kept byte for
// byte: the inventory reads it, a copy has the same bytes and the same hash, and two such
// names differing in one byte hash differently.
TEST(SkillFiles, NamesThatAreNoUtf8KeepTheirBytes)
{
    QTemporaryDir scratch;
    // The paths are built as bytes and passed to system calls, so the names on disk do not depend
    // on the conversions under test.
    const QByteArray root = QFile::encodeName(scratch.path());
    const auto make = [](const QByteArray &path, const QByteArray &content) {
        // O_EXCL makes the call fail if the name exists, so two names that fell together would be
        // noticed here.
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(file, 0) << path.toStdString();
        ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
        ::close(file);
    };
    ASSERT_EQ(::mkdir((root + "/skill").constData(), 0755), 0);
    // A hex escape goes on as long as hex digits follow. Here the `i` ends \x80, as the dot ends
    // \xe9 in the names below.
    ASSERT_EQ(::mkdir((root + "/skill/d\x80ir").constData(), 0755), 0);
    make(root + "/skill/caf\xe9.txt", "latin-1 name\n");
    make(root + "/skill/d\x80ir/inner", "inside\n");
    make(root + "/skill/caf\xc3\xa9.txt", "utf-8 name\n");
    ASSERT_EQ(::symlink("caf\xe9.txt", (root + "/skill/link").constData()), 0);

    const QString skill = scratch.path() + "/skill";
    const SkillInventory inventory = SkillInventory::of(skill, false);
    // The six are the root, the folder, the file inside it, the two spellings of café.txt and the
    // link.
    EXPECT_EQ(inventory.files.size(), 6);
    EXPECT_TRUE(inventory.entry(QStringLiteral("caf\u00e9.txt")).has_value()) << "a valid name reads as before";
    const QString latin = SkillFiles::fromNative("caf\xe9.txt");
    EXPECT_TRUE(inventory.entry(latin).has_value());
    // The decoded name has to lead back to the same bytes, or the file could be listed but not
    // opened.
    EXPECT_EQ(SkillFiles::nativePath(latin), QByteArray("caf\xe9.txt"));
    EXPECT_EQ(SkillFiles::fromNative("caf\xc3\xa9"), QStringLiteral("caf\u00e9"));

    SkillFiles::copy(skill, scratch.path() + "/copy", false);
    EXPECT_EQ(SkillInventory::of(scratch.path() + "/copy", false).hash, inventory.hash);
    struct stat info {};
    // Looks for the raw bytes directly, because a name changed the same way on copying and on
    // reading would still give equal hashes.
    EXPECT_EQ(::lstat((root + "/copy/caf\xe9.txt").constData(), &info), 0);
    EXPECT_EQ(::lstat((root + "/copy/d\x80ir/inner").constData(), &info), 0);

    ASSERT_EQ(::rename((root + "/copy/caf\xe9.txt").constData(), (root + "/copy/caf\xe8.txt").constData()), 0);
    ASSERT_EQ(::unlink((root + "/copy/link").constData()), 0);
    // The link is made anew with the same target as before, so the file's name, \xe8 in place of
    // \xe9, is the only difference from the original tree.
    ASSERT_EQ(::symlink("caf\xe9.txt", (root + "/copy/link").constData()), 0);
    EXPECT_NE(SkillInventory::of(scratch.path() + "/copy", false).hash, inventory.hash);
}

TEST(SkillFiles, RenameResolveAndJson)
{
    QTemporaryDir scratch;
    const QString base = scratch.path();
    // The message names only the last part of the path, whereas the one for realPath() gives the
    // whole path.
    EXPECT_EQ(failure([&] { SkillFiles::rename(base + "/absent", base + "/elsewhere"); }),
              "Could not move absent: it does not exist.");
    EXPECT_EQ(failure([&] { SkillFiles::realPath(base + "/absent"); }), "Could not resolve " + base + "/absent.");
    link(base, base + "/here");
    // The temporary folder may itself lie behind a link, so the expected value is resolved as well
    // instead of compared with `base`.
    EXPECT_EQ(SkillFiles::realPath(base + "/here"), SkillFiles::realPath(base));

    const QString target = base + "/made/for/record.json";
    SkillFiles::writeJSON(nlohmann::json{{"a", 1}, {"b", "x/y"}}, target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compares parsed values, so the order of keys and the spacing in the file do not matter here.
    EXPECT_EQ(nlohmann::json::parse(written.readAll().toStdString()), (nlohmann::json{{"a", 1}, {"b", "x/y"}}));
    EXPECT_FALSE(written.readAll().contains('\n'));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(base + "/made/for").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    // Like the folders created for it, the record can be read and written by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}
