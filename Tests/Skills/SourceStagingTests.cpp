/*
 * Builds small git repositories and zip bundles on the local disk, has SourceStaging::stage fetch
 * them, and checks what lands in the review folder or which message comes back. A typical test
 * creates an upstream repository, passes its owner and name to stage in a Skill, and looks at
 * review/source. The fixture's Origins redirects clones and downloads and can lower the limits, so
 * it has to be set before staging. One test outside the fixture starts this same program again in
 * a mount namespace to try a nearly full disk.
 */
#include "CraftedZip.h"
#include "SkillScratchHome.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/SourceStaging.h"
#include "TestSupport/AppLanguageScope.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace SourceStagingTests {

using namespace std::chrono_literals;
using SkillScratchHome::ScopedVariable;

// Takes its arguments by value because a coroutine may run on after the caller's temporaries are
// gone; the copies live in its frame. The file is a local, so it is closed and written out before
// whoever awaits the task goes on.
QCoro::Task<void> writeBytes(QByteArray bytes, QString destination)
{
    QFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw SkillError(QStringLiteral("cannot write ") + destination);
    file.write(bytes);
    co_return;
}

// Gives each test its own home, git configuration, upstream folder and review folder, all below
// one temporary directory.
class SourceStagingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Everything below is built on this directory, so the setup stops here if it could not be
        // made.
        ASSERT_TRUE(temporary.isValid());
        QDir().mkpath(home());
        QDir().mkpath(review());
        // The user's own git configuration would put a hook into every new repository.
        QDir().mkpath(temporary.filePath(QStringLiteral("template/hooks")));
        const QString hook = temporary.filePath(QStringLiteral("template/hooks/post-checkout"));
        // The hook's only effect is to create the marker file, which lets a test see afterwards
        // whether any hook ran.
        writeFile(hook, "#!/bin/sh\ntouch \"" + QFile::encodeName(marker()) + "\"\n");
        // Git passes over a hook that is not executable, and then the marker would stay away for
        // the wrong reason.
        QFile::setPermissions(hook, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // templateDir makes git copy the hook into each repository it initialises or clones. The
        // name and email are there because git needs an identity to commit. Git merges the two
        // init sections.
        writeFile(temporary.filePath(QStringLiteral("gitconfig")),
                  "[init]\n\ttemplateDir = " + QFile::encodeName(temporary.filePath(QStringLiteral("template"))) +
                      "\n[user]\n\tname = Test\n\temail = test@example.com\n[init]\n\tdefaultBranch = main\n");
        // A skill's repository is looked up below this folder, so acme/polish is cloned from
        // upstream/acme/polish.git and not from the network.
        origins.cloneBase = temporary.filePath(QStringLiteral("upstream"));
    }

    QString home() const { return temporary.filePath(QStringLiteral("home")); }
    QString review() const { return temporary.filePath(QStringLiteral("review")); }
    QString marker() const { return temporary.filePath(QStringLiteral("hook-ran")); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }

    // Runs git for the test's own preparations and returns what it printed. The two prepends run
    // in reverse, so the command line starts with -c and then the setting, ahead of the
    // subcommand. The setting is needed for adding a submodule from a local path, which git may
    // refuse by default.
    static QString git(const QString &folder, QStringList arguments)
    {
        arguments.prepend(QStringLiteral("protocol.file.allow=always"));
        arguments.prepend(QStringLiteral("-c"));
        return Subprocess::runBlocking(QStringLiteral("git"), arguments, folder, 60s, 1 << 20).stdout;
    }

    // A repository at upstream/<owner>/<name>.git with one commit per snapshot.
    QString upstream(const QString &repository, const QList<QList<std::pair<QString, QByteArray>>> &commits)
    {
        // This is an ordinary repository with a working tree despite the .git ending, so a test
        // can go on adding files and commits in the returned folder.
        const QString folder = origins.cloneBase + u'/' + repository + QStringLiteral(".git");
        QDir().mkpath(folder);
        git(folder, {QStringLiteral("init"), QStringLiteral("-q")});
        int number = 0;
        // Each snapshot is written over the one before. A file that a later snapshot leaves out
        // stays in the repository, and the commits are named 1, 2 and so on.
        for (const auto &files : commits) {
            for (const auto &[name, data] : files)
                writeFile(folder + u'/' + name, data);
            git(folder, {QStringLiteral("add"), QStringLiteral("-A")});
            git(folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QString::number(++number)});
        }
        return folder;
    }

    // Fills in only the id and the repository; the other fields keep their defaults.
    Skill skill(const QString &id, const QString &repo) const
    {
        Skill entry;
        entry.id = id;
        entry.repo = repo;
        return entry;
    }

    // Runs the staging task to its end before returning. The origins are read as they stand at
    // this call, so a test changes them first.
    SourceStaging::Staged staged(const Skill &entry, bool compiled)
    {
        return Testing::runSync(SourceStaging::stage(entry, review(), compiled, origins), 60s);
    }

    // Stages and gives back only the error, as text: a SkillError's own message, the bare word
    // "repository" for an address that was refused, or a tool's error after "tool: ". Empty text
    // means that staging succeeded. The prefix shows when a raw tool error came through instead of
    // a sentence for the user.
    QString failure(const Skill &entry, bool compiled)
    {
        try {
            staged(entry, compiled);
        } catch (const SkillError &error) {
            return error.message();
        } catch (const SkillCatalog::RepositoryError &) {
            return QStringLiteral("repository");
        } catch (const SubprocessError &error) {
            return QStringLiteral("tool: ") + error.message();
        }
        return {};
    }

    // The expected messages are compared in English.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir temporary;
    // The three variables keep the machine's own git settings out: the global file is the
    // fixture's, and the system file is not read. They come after temporary because their values
    // are paths inside it; the files themselves are written later, in SetUp.
    ScopedVariable homeVariable{"HOME", QFile::encodeName(temporary.filePath(QStringLiteral("home")))};
    ScopedVariable gitConfig{"GIT_CONFIG_GLOBAL", QFile::encodeName(temporary.filePath(QStringLiteral("gitconfig")))};
    ScopedVariable noSystemConfig{"GIT_CONFIG_NOSYSTEM", QByteArray("1")};
    SourceStaging::Origins origins;
};

TEST_F(SourceStagingTest, ACloneIsShallowRunsNoHookFetchesNoSubmoduleAndNamesItsHead)
{
    // The library exists only to be the submodule. The main repository ends up with three commits:
    // one, two and the one adding vendor.
    const QString library = upstream(QStringLiteral("acme/library"), {{{QStringLiteral("lib.txt"), "library"}}});
    const QString folder = upstream(QStringLiteral("acme/polish"), {{{QStringLiteral("SKILL.md"), "one"}},
                                                                   {{QStringLiteral("SKILL.md"), "two"}}});
    git(folder, {QStringLiteral("submodule"), QStringLiteral("add"), QStringLiteral("-q"), library, QStringLiteral("vendor")});
    git(folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("vendor")});
    // The preparations themselves may have set off the hook, so the marker is cleared before
    // anything is measured.
    QFile::remove(marker());
    // The hook of the user's configuration does run on an ordinary clone.
    git(temporary.path(), {QStringLiteral("clone"), QStringLiteral("-q"), folder, temporary.filePath(QStringLiteral("plain"))});
    // Without this check the later absence of the marker would prove nothing, as the hook might
    // never have worked at all.
    ASSERT_TRUE(QFile::exists(marker()));
    QFile::remove(marker());

    // The full address is reduced to owner and name, so it still leads to the local upstream
    // folder.
    const SourceStaging::Staged result = staged(skill(QStringLiteral("polish"), QStringLiteral("https://github.com/acme/polish.git")), false);
    EXPECT_EQ(result.checkout, review() + QStringLiteral("/source"));
    EXPECT_EQ(result.revision, git(folder, {QStringLiteral("rev-parse"), QStringLiteral("HEAD")}));
    QFile skillFile(result.checkout + QStringLiteral("/SKILL.md"));
    ASSERT_TRUE(skillFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(skillFile.readAll(), QByteArray("two"));
    // Upstream has three commits and the checkout only one, which is what a depth of one leaves.
    EXPECT_EQ(git(result.checkout, {QStringLiteral("rev-list"), QStringLiteral("--count"), QStringLiteral("HEAD")}),
              QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(marker())) << "a hook ran while staging";
    EXPECT_TRUE(QDir(result.checkout + QStringLiteral("/vendor")).isEmpty()) << "a submodule was fetched";
}

TEST_F(SourceStagingTest, ThePublicCloneIsHardenedAndItsAddressCannotBeAnOption)
{
    // Only the command is built and inspected here; nothing is run, so the public address is not
    // contacted.
    const SkillTools::Call call = SourceStaging::cloneCall(QStringLiteral("https://github.com/acme/polish.git"),
                                                           QStringLiteral("/review/source"));
    EXPECT_EQ(call.tool, QStringLiteral("git"));
    EXPECT_EQ(call.timeout, 120s);
    // The order matters. The -c settings have to come before the subcommand, and whatever follows
    // the bare -- is taken as an address or a path, not as an option. With no-checkout the clone
    // fetches without writing the files out, which leaves room to measure them first.
    EXPECT_EQ(call.arguments,
              (QStringList{QStringLiteral("-c"), QStringLiteral("core.hooksPath=/dev/null"), QStringLiteral("-c"),
                           QStringLiteral("protocol.file.allow=never"), QStringLiteral("clone"), QStringLiteral("--depth=1"),
                           QStringLiteral("--no-checkout"), QStringLiteral("--no-recurse-submodules"), QStringLiteral("--"),
                           QStringLiteral("https://github.com/acme/polish.git"), QStringLiteral("/review/source")}));
    // An option in place of an address, a path step upwards, an owner without a name, and an owner
    // starting with a dash: each is refused before a command exists.
    for (const char *bad : {"--upload-pack=touch /tmp/x", "acme/../polish", "acme", "-x/y"})
        EXPECT_THROW(SourceStaging::cloneCall(QString::fromLatin1(bad), QStringLiteral("/r")), SkillCatalog::RepositoryError)
            << bad;
    EXPECT_EQ(failure(skill(QStringLiteral("polish"), QStringLiteral("not a repository")), false), QStringLiteral("repository"));
    // The refusal comes before the target folder is created.
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source")));
}

// A repository of a few kilobytes whose one file expands past the limit: nothing of it is
// written out, and a source within the limit still checks out whole.
TEST_F(SourceStagingTest, ACloneWhoseFilesExpandPastTheLimitIsNotCheckedOut)
{
    origins.checkoutLimit = 1'048'576;
    // The filler alone is exactly at the limit, and the 4 bytes of SKILL.md take the sum to
    // 1,048,580. A run of one letter compresses to very little, so the download gives no hint of
    // this size.
    upstream(QStringLiteral("acme/huge"), {{{QStringLiteral("SKILL.md"), "huge"},
                                           {QStringLiteral("fill.bin"), QByteArray(origins.checkoutLimit, 'a')}}});
    EXPECT_EQ(failure(skill(QStringLiteral("huge"), QStringLiteral("acme/huge")), false),
              QStringLiteral("The source is too large to check out for a review (over 1 MB). Use the repository\u2019s installer."));
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/fill.bin")));
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/SKILL.md")));
    // A refused checkout leaves the clone's folder behind, and git does not clone into a folder
    // that has something in it.
    QDir(review() + QStringLiteral("/source")).removeRecursively();

    // With the filler 4 bytes shorter the sum is 1,048,576, exactly the limit, so reaching it is
    // still allowed.
    upstream(QStringLiteral("acme/fits"), {{{QStringLiteral("SKILL.md"), "fits"},
                                           {QStringLiteral("fill.bin"), QByteArray(origins.checkoutLimit - 4, 'a')}}});
    const SourceStaging::Staged fits = staged(skill(QStringLiteral("fits"), QStringLiteral("acme/fits")), false);
    EXPECT_EQ(QFileInfo(fits.checkout + QStringLiteral("/fill.bin")).size(), origins.checkoutLimit - 4);
    EXPECT_TRUE(QFileInfo::exists(fits.checkout + QStringLiteral("/SKILL.md")));
}

// Files the repository's attributes, or the user's configuration through them, would make
// larger as they are written (ident, eol=crlf, text=auto with autocrlf, a smudge filter) are
// written as stored, so what the limit counted is what the checkout writes.
TEST_F(SourceStagingTest, ACheckoutWritesTheFilesAsStored)
{
    origins.checkoutLimit = 1'048'576;
    QByteArray ids;
    // Stored, a line has 5 bytes, 150,000 in all. With ident applied it would hold a 40-digit hash
    // and take 48 bytes, 1,440,000 in all, which is past the limit on its own.
    for (int line = 0; line < 30'000; ++line)
        ids += "$Id$\n";
    // The two files of lines take 300,000 bytes each as stored and would take 450,000 each with a
    // carriage return per line. Together with the ids as stored that makes 1,050,000, again past
    // the limit, while everything as stored stays near 750,000.
    const QByteArray lines = QByteArray("x\n").repeated(150'000);
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral(".gitattributes"), "*.id ident\n*.crlf eol=crlf\n*.auto text=auto\n*.grow filter=grow\n"},
        {QStringLiteral("SKILL.md"), "grows"},
        {QStringLiteral("ids.id"), ids},
        {QStringLiteral("lines.crlf"), lines},
        {QStringLiteral("lines.auto"), lines},
        {QStringLiteral("small.grow"), "small\n"},
    };
    upstream(QStringLiteral("acme/grows"), {files});
    // The user's own configuration converts line endings and names the filter.
    QFile config(temporary.filePath(QStringLiteral("gitconfig")));
    // Appending keeps the identity and the template set earlier. It is done after the upstream
    // commit, so the conversions could act only while staging.
    ASSERT_TRUE(config.open(QIODevice::Append));
    // The filter passes the file through and then adds 2,000,000 zero bytes, so the 6 bytes of
    // small.grow would by themselves pass the limit.
    config.write("[core]\n\tautocrlf = true\n[filter \"grow\"]\n\tsmudge = \"cat; head -c 2000000 /dev/zero\"\n");
    config.close();

    const SourceStaging::Staged result = staged(skill(QStringLiteral("grows"), QStringLiteral("acme/grows")), false);
    qint64 written = 0;
    for (const auto &[name, bytes] : files) {
        QFile file(result.checkout + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Compares inside EXPECT_TRUE so that a mismatch prints the file's name and not hundreds
        // of kilobytes of content.
        EXPECT_TRUE(file.readAll() == bytes) << name.toStdString() << " is not as stored";
        written += file.size();
    }
    EXPECT_LE(written, origins.checkoutLimit);
}

// Counted apart: too many files say so, not that the source is too large.
TEST_F(SourceStagingTest, ASourceOfTooManyFilesIsNotCheckedOut)
{
    // The repository is put together from git's own objects, without writing thousands of files to
    // disk first.
    const QString folder = origins.cloneBase + QStringLiteral("/acme/crowded.git");
    QDir().mkpath(folder);
    git(folder, {QStringLiteral("init"), QStringLiteral("-q")});
    // Stores one empty blob that all entries share. The files add no bytes, so only their number
    // can be the ground for refusal.
    const QString empty = git(folder, {QStringLiteral("hash-object"), QStringLiteral("-w"), QStringLiteral("/dev/null")});
    QByteArray index;
    // The loop includes maximumEntries itself, which gives one entry more than is allowed. Each
    // line is in the form update-index reads: mode, hash, a tab, then the path.
    for (int n = 0; n <= BundleArchive::maximumEntries; ++n)
        index += "100644 " + empty.toLatin1() + "\tnote-" + QByteArray::number(n) + ".md\n";
    Subprocess::Options options;
    options.input = index;
    Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("update-index"), QStringLiteral("--index-info")}, folder, 60s,
                            1 << 20, options);
    // The index becomes a tree, the tree a commit, and HEAD is set to that commit, so a clone
    // finds it like any other. No working files are involved.
    const QString tree = git(folder, {QStringLiteral("write-tree")});
    const QString commit = git(folder, {QStringLiteral("commit-tree"), tree, QStringLiteral("-m"), QStringLiteral("crowded")});
    git(folder, {QStringLiteral("update-ref"), QStringLiteral("HEAD"), commit});

    EXPECT_EQ(failure(skill(QStringLiteral("crowded"), QStringLiteral("acme/crowded")), false),
              QStringLiteral("The source has too many files to check out for a review (over 50000). Use the repository\u2019s "
                             "installer."));
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/note-0.md")));
}

// Run by the next test, in a mount namespace of its own, with the review folder on a 2 MB
// file system: the disk's limits are said in words, not in git's or the archive library's.
TEST_F(SourceStagingTest, DISABLED_OnASmallDisk)
{
    // Asking for disabled tests in an ordinary run would bring this one in as well. Without the
    // variable it is skipped before it tries to mount anything.
    if (qEnvironmentVariableIsEmpty("QUIBCREST_SMALL_DISK"))
        GTEST_SKIP() << "run by SourceStagingSmallDisk.TheDisksLimitsAreSaidInWords";
    // Only the review folder is on the small file system. The upstream repositories stay on the
    // normal disk and can be larger than 2 MB.
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(review()).constData(), "tmpfs", 0, "size=2m,mode=0700"), 0)
        << std::strerror(errno);
    // Gone before the scratch folder is removed, which it would otherwise keep from going.
    const auto unmount = qScopeGuard([this] { ::umount2(QFile::encodeName(review()).constData(), MNT_DETACH); });
    // Run between the cases, so that each starts with the whole 2 MB free and without a source
    // folder in the way of the next clone.
    const auto clean = [this] {
        QDir(review() + QStringLiteral("/source")).removeRecursively();
        QFile::remove(review() + QStringLiteral("/bundle.zip"));
    };
    const QString ranOut = QStringLiteral("The disk ran out of space while the files were written. Free some space, then try again.");
    // Only the start of the message is compared, because the free space named after it depends on
    // the file system.
    const QString tooLittle = QStringLiteral("There is not enough free space on the disk for this: it needs 3 MB, and ");

    // The download itself fills the disk.
    QByteArray noise(3'000'000, Qt::Uninitialized);
    // Random bytes do not compress, so the clone needs about 3 MB and fills the disk while git is
    // still writing. The range is filled in words of 4 bytes, 750,000 of them.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    upstream(QStringLiteral("acme/noise"), {{{QStringLiteral("SKILL.md"), "noise"}, {QStringLiteral("noise.bin"), noise}}});
    EXPECT_EQ(failure(skill(QStringLiteral("noise"), QStringLiteral("acme/noise")), false), ranOut);
    clean();

    // A small download whose files would not fit: nothing of them is written.
    const QByteArray text = QByteArray("a line of a long guide\n").repeated(3'000'000 / 23);
    // The guide line has 23 bytes, and 130,434 repeats make 2,999,982, the 3 MB of the message.
    // The repeated text compresses well, so the clone fits and the shortage is found before the
    // checkout.
    upstream(QStringLiteral("acme/text"), {{{QStringLiteral("SKILL.md"), "text"}, {QStringLiteral("guide.md"), text}}});
    const QString checkout = failure(skill(QStringLiteral("text"), QStringLiteral("acme/text")), false);
    EXPECT_TRUE(checkout.startsWith(tooLittle)) << checkout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/guide.md")));
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/SKILL.md")));
    clean();

    // A bundle whose files would not fit.
    const QByteArray bundle = CraftedZip::zipOf({{"impeccable/SKILL.md", "compiled"}, {"impeccable/guide.md", text, S_IFREG | 0644, true}});
    // The download ignores the address and the limit and just writes the prepared bundle. The
    // bundle is captured by reference, so it has to outlive the staging below.
    origins.download = [&bundle](QString, QString destination, qint64) { return writeBytes(bundle, destination); };
    const QString unpacked = failure(skill(QStringLiteral("impeccable"), QStringLiteral("acme/impeccable")), true);
    EXPECT_TRUE(unpacked.startsWith(tooLittle)) << unpacked.toStdString();
    // The shortage is found before the unpacked folder is made, so none is left behind.
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source")));
}

// Starts this test program a second time inside unshare, restricted to the disabled test above, so
// that the mount stays out of the rest of the system.
TEST(SourceStagingSmallDisk, TheDisksLimitsAreSaidInWords)
{
    // Root can make a mount namespace of its own; another user, one inside a user namespace.
    QStringList options{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    // Mapping the user to root inside a user namespace is what gives an ordinary user the right to
    // mount there.
    if (::geteuid() != 0)
        options = QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user")} + options;
    try {
        // Tries the same options on the harmless command true first. A machine that does not
        // permit namespaces then skips the test instead of failing it.
        Subprocess::runBlocking(QStringLiteral("unshare"), options + QStringList{QStringLiteral("true")}, QDir::tempPath(), 30s, 1 << 16);
    } catch (const SubprocessError &error) {
        GTEST_SKIP() << "no mount namespace here: " << error.errorDescription().toStdString();
    }
    Subprocess::Options environment;
    environment.keepsApplicationEnvironment = true;
    // This is the variable the inner test looks for before it mounts.
    environment.setEnvironment.insert(QStringLiteral("QUIBCREST_SMALL_DISK"), QStringLiteral("1"));
    const QStringList inner{QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                            QStringLiteral("--gtest_filter=SourceStagingTest.DISABLED_OnASmallDisk")};
    Subprocess::Output output;
    try {
        // A failing inner test ends the program with an error, which arrives here as an exception;
        // both of its outputs are shown because they hold the actual reason.
        output = Subprocess::runBlocking(QStringLiteral("unshare"), options + inner, QDir::tempPath(), 120s, 1 << 22, environment);
    } catch (const SubprocessError &error) {
        FAIL() << error.stdout().toStdString() << error.stderr().toStdString();
    }
    // A good exit is not enough, because a filter that matches no test, or a test that skips
    // itself, also ends without an error. The output has to show one test that passed and none
    // skipped.
    EXPECT_TRUE(output.stdout.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.stdout.toStdString();
    EXPECT_FALSE(output.stdout.contains(QStringLiteral("SKIPPED"))) << output.stdout.toStdString();
}

// A repository whose own download is larger than the limit (bytes that do not compress): git
// is stopped, or its clone refused once it has ended, with a sentence; a smaller one still
// comes whole.
TEST_F(SourceStagingTest, ACloneWhoseDownloadPassesTheLimitIsStopped)
{
    origins.cloneLimit = 1'048'576;
    // Four times the limit, 4,194,304 random bytes, so compression cannot bring the download below
    // it.
    QByteArray noise(4 * origins.cloneLimit, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    upstream(QStringLiteral("acme/heavy"), {{{QStringLiteral("SKILL.md"), "heavy"}, {QStringLiteral("noise.bin"), noise}}});
    // The sentence speaks of downloading, not of checking out, which shows that cloneLimit was the
    // one that stopped it.
    EXPECT_EQ(failure(skill(QStringLiteral("heavy"), QStringLiteral("acme/heavy")), false),
              QStringLiteral("The source is too large to download for a review (over 1 MB). Use the repository\u2019s installer."));
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/SKILL.md")));
    EXPECT_FALSE(QFileInfo::exists(review() + QStringLiteral("/source/noise.bin")));
    // Whatever the stopped clone left has to go before the next one can use the same folder.
    QDir(review() + QStringLiteral("/source")).removeRecursively();

    // A quarter of the same noise, 262,144 bytes, stays below the limit even though it does not
    // compress.
    upstream(QStringLiteral("acme/light"),
             {{{QStringLiteral("SKILL.md"), "light"}, {QStringLiteral("noise.bin"), noise.left(origins.cloneLimit / 4)}}});
    const SourceStaging::Staged light = staged(skill(QStringLiteral("light"), QStringLiteral("acme/light")), false);
    EXPECT_EQ(QFileInfo(light.checkout + QStringLiteral("/noise.bin")).size(), origins.cloneLimit / 4);
}

TEST_F(SourceStagingTest, LinksAreRefusedInPluginSourcesOnly)
{
    const QString folder = upstream(QStringLiteral("acme/tools"), {{{QStringLiteral("SKILL.md"), "tool"}}});
    // The link is relative and points to a file in the same repository. Even so it is refused
    // below, so where a link leads makes no difference.
    ASSERT_TRUE(QFile::link(QStringLiteral("SKILL.md"), folder + QStringLiteral("/alias.md")));
    git(folder, {QStringLiteral("add"), QStringLiteral("-A")});
    git(folder, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("link")});

    // The same repository is staged twice and only the compiled flag differs: false refuses the
    // link, true keeps it as a link.
    EXPECT_EQ(failure(skill(QStringLiteral("tools"), QStringLiteral("acme/tools")), false),
              QStringLiteral("The source contains symbolic links. Use the repository’s installer to review them."));
    QDir(review() + QStringLiteral("/source")).removeRecursively();
    const SourceStaging::Staged result = staged(skill(QStringLiteral("tools"), QStringLiteral("acme/tools")), true);
    EXPECT_TRUE(QFileInfo(result.checkout + QStringLiteral("/alias.md")).isSymLink());
    // With an id other than impeccable, compiled still takes the clone path and names a commit.
    EXPECT_TRUE(SourceStaging::isRevision(result.revision));
}

TEST_F(SourceStagingTest, TheCompiledImpeccableSkillComesAsABundleNamedByItsHash)
{
    // The download below captures this by reference, so assigning new bytes later changes what the
    // next staging receives.
    QByteArray bytes = CraftedZip::zipOf({{"impeccable/SKILL.md", "compiled"}});
    QStringList asked;
    origins.download = [&bytes, &asked](QString address, QString destination, qint64 limit) {
        // Notes the address and the limit of each request, which shows both what was asked for and
        // how often.
        asked += address + u' ' + QString::number(limit);
        return writeBytes(bytes, destination);
    };
    const Skill impeccable = skill(QStringLiteral("impeccable"), QStringLiteral("acme/impeccable"));
    const SourceStaging::Staged first = staged(impeccable, true);
    EXPECT_EQ(first.checkout, review() + QStringLiteral("/source"));
    // A bundle has no commit, so its revision is the SHA-256 of the archive as downloaded, written
    // as 64 lowercase hex digits.
    EXPECT_EQ(first.revision, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    // The limit handed to the download is 64 times 1,048,576 bytes.
    EXPECT_EQ(asked, QStringList{origins.bundleAddress + QStringLiteral(" 67108864")});
    QFile unpacked(first.checkout + QStringLiteral("/impeccable/SKILL.md"));
    ASSERT_TRUE(unpacked.open(QIODevice::ReadOnly));
    EXPECT_EQ(unpacked.readAll(), QByteArray("compiled"));
    EXPECT_TRUE(QFile::exists(review() + QStringLiteral("/bundle.zip"))) << "the archive is kept";

    bytes = CraftedZip::zipOf({{"impeccable/SKILL.md", "compiled again"}});
    // Only the unpacked folder is removed. The archive kept from the first round is overwritten by
    // the second download.
    QDir(first.checkout).removeRecursively();
    EXPECT_NE(staged(impeccable, true).revision, first.revision);

    // Not compiled, or another entry: the clone path.
    upstream(QStringLiteral("acme/impeccable"), {{{QStringLiteral("SKILL.md"), "source"}}});
    QDir(first.checkout).removeRecursively();
    // A git commit hash has 40 digits where the bundle's had 64, so the length tells which path
    // was taken. The count of requests stays at the two made before.
    EXPECT_EQ(staged(impeccable, false).revision.size(), 40);
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(SourceStagingTest, OnlyAFullLowercaseHashIsARevision)
{
    // The two accepted lengths are those of a commit hash and of a bundle's SHA-256.
    EXPECT_TRUE(SourceStaging::isRevision(QString(40, u'a')));
    EXPECT_TRUE(SourceStaging::isRevision(QString(64, u'0')));
    // Each text breaks one rule: a length off by one, capitals, a line break at the end, a name in
    // place of a hash, text after the hash, or nothing at all. The line break matters because a
    // pattern ending in a dollar sign can match just before one.
    for (const QString &text : {QString(39, u'a'), QString(65, u'a'), QString(40, u'A'), QString(40, u'a') + u'\n',
                                QStringLiteral("HEAD"), QString(40, u'a') + QStringLiteral(" extra"), QString()})
        EXPECT_FALSE(SourceStaging::isRevision(text)) << text.toStdString();
}

} // namespace SourceStagingTests
