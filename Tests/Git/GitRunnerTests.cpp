/*
 * Checks which programs git may start when GitRepository runs it on projects whose configuration,
 * hooks, remotes or submodules name some. Most of these tests use a script that appends to a mark
 * file: they arrange a setting, often show that plain git reaches the script, remove the mark and
 * expect a guarded read or automatic fetch to leave none. Writes and fetches the user asks for do
 * run such programs. GitRepositoryProbe gives access to single runs and their Access mode. The
 * last tests check the sentences made from failed runs.
 */
#include "GitTestRepository.h"

#include "Git/GitError.h"
#include "Git/GitContext.h"
#include "L10n.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace GitRunnerTests {

using namespace GitTestRepository;
using Access = GitRepositoryProbe::Access;

// Hands back the exception itself and not its text, so that a test can pass it to Git::describe or
// commitError as a caller would, or to messageOf when the type matters. A null pointer means that
// the task succeeded; its result is dropped.
template<typename T>
std::exception_ptr failureOf(QCoro::Task<T> task)
{
    try {
        Testing::runSync(std::move(task), 60s);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Rethrows the stored exception to find its type and puts that type in front of the message, so a
// comparison also shows whether the layer refused or the process failed. The null check is needed
// because rethrowing a null pointer is undefined; null falls through to "no failure".
QString messageOf(const std::exception_ptr &failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const GitError &error) {
        return QStringLiteral("GitError: ") + error.message();
    } catch (const SubprocessError &error) {
        return QStringLiteral("SubprocessError: ") + error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("no failure");
}

TEST(GitRunner, RefusesOptionsThatStartAProgramAndTheirAbbreviationsBeforeAnythingRuns)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    RecordingGit recording(sandbox);
    const GitRepository repository = recording.repository(project.root);
    // Besides the full names there are shortened ones such as "--upl" and "--ex", because git
    // accepts any unambiguous beginning of a long option, and one with "=" signs in front. In each
    // list the refused argument is the last one, which the loop relies on for the expected
    // message.
    const QList<QStringList> refused{
        {QStringLiteral("fetch"), QStringLiteral("--upload-pack=/tmp/evil")},
        {QStringLiteral("push"), QStringLiteral("--receive-pack")},
        {QStringLiteral("archive"), QStringLiteral("--exec=/tmp/evil")},
        {QStringLiteral("fetch"), QStringLiteral("--upl")},
        {QStringLiteral("fetch"), QStringLiteral("--uplo=x")},
        {QStringLiteral("push"), QStringLiteral("--rec")},
        {QStringLiteral("archive"), QStringLiteral("--ex")},
        {QStringLiteral("archive"), QStringLiteral("--exe=/tmp/evil")},
        {QStringLiteral("fetch"), QStringLiteral("==--upload-pack=/tmp/evil")},
        // Only the argument right after "-m" is a message; "-m" itself does not hide the rest.
        {QStringLiteral("commit"), QStringLiteral("-m"), QStringLiteral("x"), QStringLiteral("--exec")},
    };
    for (const QStringList &arguments : refused) {
        const QString offending = arguments.back();
        EXPECT_EQ(messageOf(failureOf(GitRepositoryProbe::git(repository, arguments, Access::write))),
                  QStringLiteral("GitError: Refused unsafe git argument: ") + offending)
            << arguments.join(u' ').toStdString();
    }
    // Checked after the whole loop: the refusals must come before any process starts, not from git
    // rejecting the option.
    EXPECT_TRUE(recording.runs().isEmpty()) << "a refused run started git";

    // Shared beginnings that are not abbreviations, short arguments and messages all run.
    const QList<QStringList> allowed{
        {QStringLiteral("ls-files"), QStringLiteral("--others"), QStringLiteral("--exclude-standard"), QStringLiteral("--")},
        {QStringLiteral("status"), QStringLiteral("-u")},
        {QStringLiteral("rev-parse"), QStringLiteral("--exclude=x"), QStringLiteral("--all")},
        {QStringLiteral("commit"), QStringLiteral("--allow-empty"), QStringLiteral("-q"), QStringLiteral("-m"),
         QStringLiteral("--exec=/tmp/evil is only words here")},
    };
    // "--exclude" shares "--ex" with "--exec" but is not a beginning of it, "-u" is a short
    // option, and the text after "-m" is a message whatever it looks like. They run with the same
    // Access::write as the refused ones, so the access mode cannot explain the difference.
    for (const QStringList &arguments : allowed)
        EXPECT_EQ(failureOf(GitRepositoryProbe::git(repository, arguments, Access::write)), nullptr)
            << arguments.join(u' ').toStdString();
    // An exact match of the lists shows that each call led to one git run with its arguments
    // unchanged, and that the refused calls above left none behind.
    EXPECT_EQ(recording.argumentLists(), allowed);
    // Reads the message back from the commit, which shows that git took the text as words and not
    // as an option.
    EXPECT_EQ(project.git({QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%s")}),
              QStringLiteral("--exec=/tmp/evil is only words here"));
}

// Runs one command for each of the three access modes through the recording git, then checks what
// that noted about each run. The loop takes all recorded runs, so any helper run that a read makes
// first is held to the same rules.
TEST(GitRunner, ReadsTakeNoLockAndNoRunEverPromptsOnTheTerminal)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    RecordingGit recording(sandbox);
    const GitRepository repository = recording.repository(project.root);
    Testing::runSync(GitRepositoryProbe::git(repository, {QStringLiteral("status"), QStringLiteral("--porcelain")}, Access::readWorkTree));
    Testing::runSync(GitRepositoryProbe::git(repository, {QStringLiteral("stash"), QStringLiteral("list")}, Access::read));
    Testing::runSync(GitRepositoryProbe::git(
        repository, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"), QStringLiteral("c")},
        Access::write));
    const QList<RecordingGit::Run> runs = recording.runs();
    ASSERT_FALSE(runs.isEmpty());
    for (const RecordingGit::Run &run : runs) {
        EXPECT_EQ(run.prompt, QStringLiteral("0")) << run.arguments.join(u' ').toStdString();
        // Reads carry "0" for the locks, while the commit carries no value at all: a write has to
        // be able to take the locks it needs.
        EXPECT_EQ(run.locks, run.arguments.contains(QStringLiteral("commit")) ? QString() : QStringLiteral("0"))
            << run.arguments.join(u' ').toStdString();
    }
    // The argument lists reach git exactly as given: the guards travel in the environment.
    EXPECT_EQ(runs.back().arguments, (QStringList{QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"),
                                                  QStringLiteral("-m"), QStringLiteral("c")}));
}

TEST(GitRunner, AMissingGitAndAFailedRunAreReportedAsTheRunnerSaysThem)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    // The tool's path points at a file that does not exist. The message names the command as "git"
    // and not that path.
    const GitRepository missing = GitRepositoryProbe::withTool(project.root, sandbox.path(QStringLiteral("nowhere/git")));
    EXPECT_EQ(messageOf(failureOf(GitRepositoryProbe::git(missing, {QStringLiteral("status")}))),
              QStringLiteral("SubprocessError: Command not found: git"));

    const GitRepository repository = project.repository();
    // The history is shorter than five commits, so git itself exits with status 128.
    EXPECT_EQ(messageOf(failureOf(GitRepositoryProbe::git(repository, {QStringLiteral("rev-parse"), QStringLiteral("HEAD~5")}))),
              QStringLiteral("SubprocessError: git exited with status 128."));
    // Too much output is an error, never a shortened success.
    project.write(QStringLiteral("big.txt"), QByteArray(4096, 'x'));
    project.commitAll(QStringLiteral("big"));
    // The file has 4,096 bytes and the run may print 1,000, so the limit is passed well before the
    // end.
    EXPECT_EQ(messageOf(failureOf(GitRepositoryProbe::git(repository, {QStringLiteral("show"), QStringLiteral("HEAD:big.txt")},
                                                          Access::read, 10s, 1000))),
              QStringLiteral("SubprocessError: git printed too much output."));

    // A second sandbox gives a folder that is not within the project's repository, so git finds
    // none on its way up.
    const Sandbox elsewhere;
    QDir().mkpath(elsewhere.path(QStringLiteral("plain")));
    const std::exception_ptr outside =
        failureOf(GitRepositoryProbe::git(GitRepository(elsewhere.path(QStringLiteral("plain"))),
                                          {QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")}));
    // The "fatal: " in front of git's line is dropped, and because there is such a line the
    // fallback text is not used.
    EXPECT_EQ(Git::describe(outside, QStringLiteral("Not a git repository")),
              QStringLiteral("not a git repository (or any of the parent directories): .git"));
}

// A project whose own configuration points every hook, filter, pager, external diff, text
// conversion, file-system monitor and signature program at a script that leaves a mark.
class HostileProject
{
public:
    // The history is made before the filters, hooks and other settings go in, so building the
    // project does not run the script itself. After construction there is no mark yet, and the
    // tests count on that when they look for one.
    explicit HostileProject(const Sandbox &sandbox)
        : project(sandbox, QStringLiteral("hostile"))
        , mark(sandbox.path(QStringLiteral("mark")))
        , script(sandbox.path(QStringLiteral("evil.sh")))
    {
        // The script notes its name and arguments and then copies its input to its output, so that
        // as a filter it succeeds and leaves the content as it was.
        writeScript(script, "echo \"$0 $*\" >> '" + mark.toUtf8() + "'\ncat\n");
        project.write(QStringLiteral("tracked.txt"), "one\ntwo\n");
        project.write(QStringLiteral("image.bin"), "binary\n");
        project.commitAll(QStringLiteral("first"));
        // A commit that claims a signature, so a log that checks signatures starts the program.
        const QString tree = project.git({QStringLiteral("rev-parse"), QStringLiteral("HEAD^{tree}")});
        const QString parent = project.head();
        // The commit object is written by hand, as signing one would need a real key. The
        // signature block is empty; it only has to be there for git to start gpg.program when
        // log.showSignature is on. The file lies in .git, so it does not show up among the
        // untracked files.
        project.write(QStringLiteral(".git/signed-commit"),
                      ("tree " + tree + "\nparent " + parent
                       + "\nauthor A <a@b> 1700000000 +0000\ncommitter A <a@b> 1700000000 +0000\n"
                         "gpgsig -----BEGIN PGP SIGNATURE-----\n \n -----END PGP SIGNATURE-----\n\nsigned\n")
                          .toUtf8());
        const QString signedCommit = project.git({QStringLiteral("hash-object"), QStringLiteral("-t"), QStringLiteral("commit"),
                                                  QStringLiteral("-w"), project.file(QStringLiteral(".git/signed-commit"))});
        // Moves the current branch to the handmade commit. Its tree is that of the first commit,
        // so the files still match HEAD.
        project.git({QStringLiteral("update-ref"), QStringLiteral("HEAD"), signedCommit});

        const QString hooks = sandbox.path(QStringLiteral("hooks"));
        for (const char *hook : {"post-index-change", "reference-transaction", "post-checkout", "pre-commit",
                                 "pre-auto-gc", "fsmonitor-watchman", "post-rewrite"})
            writeScript(hooks + u'/' + QLatin1String(hook), "echo hook >> '" + mark.toUtf8() + "'\n");
        // One filter is called "ev=il" because git's form -c name=value splits at the first "=",
        // so a key that contains one cannot be overridden that way. The required setting makes a
        // filter that fails an error instead of letting the content pass unfiltered.
        for (const QStringList &setting : QList<QStringList>{
                 {QStringLiteral("core.fsmonitor"), script},
                 {QStringLiteral("core.hooksPath"), hooks},
                 {QStringLiteral("core.pager"), script},
                 {QStringLiteral("pager.status"), script},
                 {QStringLiteral("diff.external"), script},
                 {QStringLiteral("diff.evil.textconv"), script},
                 {QStringLiteral("diff.evil.command"), script},
                 {QStringLiteral("filter.evil.clean"), script},
                 {QStringLiteral("filter.evil.smudge"), script},
                 {QStringLiteral("filter.evil.required"), QStringLiteral("true")},
                 {QStringLiteral("filter.ev=il.clean"), script},
                 {QStringLiteral("log.showSignature"), QStringLiteral("true")},
                 {QStringLiteral("gpg.program"), script},
                 {QStringLiteral("core.untrackedCache"), QStringLiteral("true")},
             })
            project.git({QStringLiteral("config"), setting.at(0), setting.at(1)});
        project.write(QStringLiteral(".git/info/attributes"), "*.txt filter=evil diff=evil\n*.bin filter=ev=il\n");
        // Changes the files so that status and diff must compare their content.
        project.write(QStringLiteral("tracked.txt"), "one\ntwo\nthree\n");
        project.write(QStringLiteral("image.bin"), "changed\n");
        // Together with the two edits above this gives two unstaged files and one untracked file,
        // the numbers a later test expects.
        project.write(QStringLiteral("new.txt"), "new\n");
    }

    bool marked() const { return QFile::exists(mark); }

    Repository project;
    QString mark;
    QString script;
};

TEST(GitRunner, AHostileProjectConfigurationStartsNothingOnAnyRead)
{
    Sandbox sandbox;
    HostileProject hostile(sandbox);
    const GitRepository repository = hostile.project.repository();
    // Each command is paired with its access mode: those that compare the working files use
    // readWorkTree, the others read. Two of them bring their own -c option, so the guards must
    // also work next to options the caller passes.
    const QList<std::pair<QStringList, Access>> reads{
        {{QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")}, Access::read},
        {{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("status"), QStringLiteral("--porcelain"),
          QStringLiteral("-z")},
         Access::readWorkTree},
        {{QStringLiteral("status")}, Access::readWorkTree},
        {{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("diff"), QStringLiteral("--no-ext-diff"),
          QStringLiteral("--no-textconv"), QStringLiteral("--numstat"), QStringLiteral("-z")},
         Access::readWorkTree},
        {{QStringLiteral("diff"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv")}, Access::readWorkTree},
        {{QStringLiteral("diff"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv"), QStringLiteral("HEAD~1")},
         Access::readWorkTree},
        {{QStringLiteral("log"), QStringLiteral("--max-count=20"), QStringLiteral("--pretty=format:%H%x00%s")}, Access::read},
        {{QStringLiteral("log"), QStringLiteral("--graph"), QStringLiteral("--all"), QStringLiteral("--max-count=200")}, Access::read},
        {{QStringLiteral("stash"), QStringLiteral("list")}, Access::read},
        {{QStringLiteral("branch"), QStringLiteral("-a")}, Access::read},
        {{QStringLiteral("worktree"), QStringLiteral("list"), QStringLiteral("--porcelain")}, Access::read},
        {{QStringLiteral("ls-files"), QStringLiteral("--others"), QStringLiteral("--exclude-standard"), QStringLiteral("-z")},
         Access::read},
    };
    for (const auto &[arguments, access] : reads) {
        const Subprocess::Output output = Testing::runSync(GitRepositoryProbe::git(repository, arguments, access));
        EXPECT_FALSE(hostile.marked()) << arguments.join(u' ').toStdString() << " started: "
                                       << read(hostile.mark).toStdString();
        // Removes any mark before the next command, so that a failure is reported for the command
        // that caused it and not for all that follow.
        QFile::remove(hostile.mark);
        // A guard that broke the command would leave no mark either, so the status output must
        // still name the changed file.
        if (arguments.contains(QStringLiteral("status"))) {
            EXPECT_TRUE(output.stdout.contains(QLatin1String("tracked.txt"))) << output.stdout.toStdString();
        }
    }

    // The same configuration does start programs for git run as it stands, so the reads above
    // were really guarded: the user's own status, and a change the user asks for.
    hostile.project.git({QStringLiteral("status"), QStringLiteral("--porcelain")});
    EXPECT_TRUE(hostile.marked());
    QFile::remove(hostile.mark);
    // Adding a file runs its clean filter. A write is a change the user asked for, so it uses the
    // project's configuration as it stands.
    Testing::runSync(GitRepositoryProbe::git(repository, {QStringLiteral("add"), QStringLiteral("tracked.txt")}, Access::write));
    EXPECT_TRUE(hostile.marked());
}

// The same project read through the repository's public calls instead of single commands. These
// may run several git commands each, and one mark check covers the whole series.
TEST(GitRunner, TheRepositorysReadsOfAHostileProjectStartNothing)
{
    Sandbox sandbox;
    HostileProject hostile(sandbox);
    const GitRepository repository = hostile.project.repository();
    const GitChanges changes = Testing::runSync(repository.changes());
    EXPECT_FALSE(hostile.marked()) << read(hostile.mark).toStdString();
    // The two are tracked.txt and image.bin; the untracked file is new.txt. The guarded reads must
    // still find them.
    EXPECT_EQ(changes.unstaged.size(), 2);
    EXPECT_EQ(changes.untracked.size(), 1);
    Testing::runSync(repository.sync());
    Testing::runSync(repository.stashes());
    Testing::runSync(repository.branches());
    Testing::runSync(repository.worktrees());
    // The result has one entry for each of the 30 days asked for, although the project has only
    // two commits.
    EXPECT_EQ(Testing::runSync(repository.activity(30)).size(), 30);
    EXPECT_FALSE(hostile.marked()) << read(hostile.mark).toStdString();
}

// A clone of a bare remote that is one commit ahead of it, reached through the user's own ssh,
// and a script that leaves a mark.
class BehindRemote
{
public:
    // Leaves the project one commit behind: it pushes the first commit, then a second clone adds
    // one and pushes it. The project has not fetched since, so its origin/main still points at the
    // first commit.
    explicit BehindRemote(const Sandbox &sandbox)
        : remote(sandbox.path(QStringLiteral("remote.git")))
        , project(sandbox, QStringLiteral("project"))
        , mark(sandbox.path(QStringLiteral("mark")))
        , script(sandbox.path(QStringLiteral("evil.sh")))
    {
        // Unlike the script of HostileProject this one exits with 1, so if git used it as a
        // transport or helper the fetch could not succeed through it.
        writeScript(script, "echo \"$0 $*\" >> '" + mark.toUtf8() + "'\nexit 1\n");
        GitTestRepository::git(sandbox.base, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"), remote});
        project.write(QStringLiteral("a.txt"), "a\n");
        project.commitAll(QStringLiteral("first"));
        // The project reaches the remote by an ssh URL while the other clone uses the plain path,
        // so only the project's own fetches go through the sandbox's ssh.
        project.git({QStringLiteral("remote"), QStringLiteral("add"), QStringLiteral("origin"), sandbox.sshUrl(QStringLiteral("remote.git"))});
        project.git({QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("-u"), QStringLiteral("origin"), QStringLiteral("main")});
        const QString other = sandbox.path(QStringLiteral("other"));
        GitTestRepository::git(sandbox.base, {QStringLiteral("clone"), QStringLiteral("-q"), remote, other});
        GitTestRepository::write(other + QStringLiteral("/b.txt"), "b\n");
        GitTestRepository::git(other, {QStringLiteral("add"), QStringLiteral("-A")});
        GitTestRepository::git(other, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("second")});
        GitTestRepository::git(other, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("origin"), QStringLiteral("main")});
        remoteHead = GitTestRepository::git(other, {QStringLiteral("rev-parse"), QStringLiteral("HEAD")});
    }

    // Compares the project's remote-tracking branch with the second commit, so it turns true once
    // a fetch has brought that commit in.
    bool fetched() const
    {
        return project.git({QStringLiteral("rev-parse"), QStringLiteral("refs/remotes/origin/main")}) == remoteHead;
    }
    bool marked() const { return QFile::exists(mark); }

    QString remote;
    Repository project;
    QString mark;
    QString script;
    QString remoteHead;
};

// The folder of a program on the search path for as long as the value lives.
class OnSearchPath
{
public:
    // Puts the folder in front of PATH, so its programs are found before others of the same name.
    // The variable belongs to the whole process and is inherited by every git started while the
    // value lives; the destructor puts the old text back.
    explicit OnSearchPath(const QString &folder)
        : m_before(qgetenv("PATH"))
    {
        qputenv("PATH", folder.toUtf8() + ':' + m_before);
    }
    ~OnSearchPath() { qputenv("PATH", m_before); }

private:
    QByteArray m_before;
};

// Each case adds settings to the project's configuration, runs the automatic fetch and compares
// its answer: the name of the transport or setting that made it stay away, or nothing when it
// fetched. The script may not run in either outcome.
TEST(GitRunner, TheAutomaticFetchReachesNoTransportOrProgramTheRepositoryNamesWhicheverSettingNamesIt)
{
    struct Case
    {
        QStringList settings; // key, value pairs for the repository's own configuration
        std::optional<QString> refused; // what keeps it from fetching; none: it fetches
    };
    // Words between @ signs are placeholders. The sandbox, and with it the real paths, exists only
    // inside the loop, so the table cannot hold them yet.
    const QString evil = QStringLiteral("@script@");
    const QString ext = QStringLiteral("ext::@script@ %S");
    // Git does not run ext URLs unless this is set, so the cases set it in the project's own
    // configuration, which leaves git's default no part in the refusal.
    const QString extAllowed = QStringLiteral("protocol.ext.allow");
    const QString always = QStringLiteral("always");
    const QList<Case> cases{
        // The branch's remote is itself a URL, which is a command, while a named remote exists.
        {{extAllowed, always, QStringLiteral("branch.main.remote"), QStringLiteral("ext::sh -c touch% @mark@")}, QStringLiteral("ext")},
        {{extAllowed, always, QStringLiteral("remote.origin.url"), ext}, QStringLiteral("ext")},
        {{extAllowed, always, QStringLiteral("url.") + ext + QStringLiteral(" #.insteadOf"), QStringLiteral("@url@")},
         QStringLiteral("ext")},
        {{QStringLiteral("protocol.fd.allow"), always, QStringLiteral("branch.main.remote"), QStringLiteral("fd::7")},
         QStringLiteral("fd")},
        // A remote helper the repository names, by the URL or by the remote's own setting.
        {{QStringLiteral("branch.main.remote"), QStringLiteral("evil::x")}, QStringLiteral("evil")},
        {{QStringLiteral("remote.origin.url"), QStringLiteral("evil::x")}, QStringLiteral("evil")},
        {{QStringLiteral("remote.origin.vcs"), QStringLiteral("evil")}, QStringLiteral("evil")},
        // A path on this machine: its upload-pack would run under that repository's own settings.
        {{QStringLiteral("remote.origin.url"), QStringLiteral("@local@")}, QStringLiteral("file")},
        // What ssh runs on the other side and the proxy of git://: only the command line or the
        // user's own could name another, so that transport goes.
        {{QStringLiteral("remote.origin.uploadpack"), evil}, QStringLiteral("remote.origin.uploadpack")},
        {{QStringLiteral("core.gitProxy"), evil, QStringLiteral("remote.origin.url"), QStringLiteral("git://127.0.0.1:9/remote.git")},
         QStringLiteral("core.gitproxy")},
        // Set before any configuration or after all of it: the fetch runs, they do not.
        {{QStringLiteral("core.sshCommand"), evil}, std::nullopt},
        {{QStringLiteral("include.path"), QStringLiteral("@included@")}, std::nullopt},
        {{QStringLiteral("core.gitProxy"), evil}, std::nullopt},
        {{QStringLiteral("core.askPass"), evil}, std::nullopt},
        {{QStringLiteral("core.alternateRefsCommand"), evil}, std::nullopt},
        {{QStringLiteral("core.fsmonitor"), evil}, std::nullopt},
        {{QStringLiteral("core.hooksPath"), QStringLiteral("@hooks@")}, std::nullopt},
        {{}, std::nullopt},
    };
    // A new sandbox for each case, so neither settings nor a mark carry over to the next one.
    for (const Case &test : cases) {
        SCOPED_TRACE(test.settings.join(u' ').toStdString());
        Sandbox sandbox;
        BehindRemote setup(sandbox);
        const QString hooks = sandbox.path(QStringLiteral("hooks"));
        // The hooks are put both into the folder that core.hooksPath names in one case and into
        // the project's default .git/hooks. That way each case has hooks a fetch could start, the
        // one without settings included.
        for (const QString &folder : {hooks, setup.project.file(QStringLiteral(".git/hooks"))})
            for (const char *hook : {"reference-transaction", "post-merge", "pre-auto-gc"})
                writeScript(folder + u'/' + QLatin1String(hook), "echo hook >> '" + setup.mark.toUtf8() + "'\n");
        const QString included = sandbox.path(QStringLiteral("included"));
        write(included, "[core]\n\tsshCommand = " + setup.script.toUtf8() + "\n");
        const QString helpers = sandbox.path(QStringLiteral("helpers"));
        // For a URL such as "evil::x" git starts a program called git-remote-evil from the search
        // path. Having one there means that the refusal, and not a missing program, keeps it from
        // running.
        writeScript(helpers + QStringLiteral("/git-remote-evil"), "echo \"$0 $*\" >> '" + setup.mark.toUtf8() + "'\n");
        const OnSearchPath helper(helpers);
        // Objects borrowed from another repository, whose refs a command of the configuration lists.
        write(setup.project.file(QStringLiteral(".git/objects/info/alternates")), (setup.remote + QStringLiteral("/objects\n")).toUtf8());
        // Takes the text by value, so the replacements work on a copy and the table stays as it
        // is. Keys are filled as well as values, because one key contains a URL with the script in
        // it.
        const auto filled = [&](QString text) {
            return text.replace(QLatin1String("@script@"), setup.script)
                .replace(QLatin1String("@mark@"), setup.mark)
                .replace(QLatin1String("@url@"), sandbox.sshUrl(QStringLiteral("remote.git")))
                .replace(QLatin1String("@local@"), setup.remote)
                .replace(QLatin1String("@hooks@"), hooks)
                .replace(QLatin1String("@included@"), included);
        };
        // Goes through the list two entries at a time, key then value. The condition i + 1 < size
        // also covers the empty list, which sets nothing.
        for (qsizetype i = 0; i + 1 < test.settings.size(); i += 2)
            setup.project.git({QStringLiteral("config"), filled(test.settings.at(i)), filled(test.settings.at(i + 1))});
        const GitRepository repository = setup.project.repository();
        std::optional<QString> refused;
        try {
            // An empty result means that the fetch ran. A GitError is recorded as a failure of its
            // own, because afterwards refused would still be empty and look like a fetch that
            // worked.
            refused = Testing::runSync(repository.backgroundFetch(), 60s);
        } catch (const GitError &error) {
            ADD_FAILURE() << error.message().toStdString();
        }
        EXPECT_EQ(refused, test.refused);
        EXPECT_FALSE(setup.marked()) << read(setup.mark).toStdString();
        // The remote-tracking branch must have moved exactly in the cases without a refusal, so
        // the answer cannot claim a fetch that did not happen.
        EXPECT_EQ(setup.fetched(), !test.refused);
    }

    // A fetch the user asks for runs as git would, the repository's programs included.
    Sandbox sandbox;
    BehindRemote setup(sandbox);
    writeScript(setup.project.file(QStringLiteral(".git/hooks/reference-transaction")),
                "echo hook >> '" + setup.mark.toUtf8() + "'\n");
    // The counterpart of the loop: an ordinary fetch() does run the project's
    // reference-transaction hook. It also shows that such a hook fires in this setup, so its
    // silence above means something.
    Testing::runSync(setup.project.repository().fetch(), 60s);
    EXPECT_TRUE(setup.fetched());
    EXPECT_TRUE(setup.marked());
}

TEST(GitRunner, TheAutomaticFetchKeepsTheUsersOwnSshButNothingMayAskForAPassword)
{
    Sandbox sandbox;
    BehindRemote setup(sandbox);
    // The user's own ssh (the one the sandbox's configuration names): serves the remote on this
    // machine and notes what a prompt would use.
    const QString ssh = sandbox.path(QStringLiteral("user-ssh"));
    const QString seen = sandbox.path(QStringLiteral("seen"));
    // In the shell, ${NAME-unset} prints "unset" only when the variable does not exist, so an
    // empty value can be told from a missing one. The script then drops the host argument with
    // shift and runs the remote command on this machine, which is how the fetch succeeds without a
    // server.
    writeScript(ssh, "printf 'askpass=%s ssh-askpass=%s require=%s\\n' \"${GIT_ASKPASS-unset}\" \"${SSH_ASKPASS-unset}\" "
                     "\"$SSH_ASKPASS_REQUIRE\" >> '" + seen.toUtf8() + "'\nshift\nexec sh -c \"$1\"\n");
    {
        // The inner block closes the file, so its text is on disk before git reads the
        // configuration.
        QFile global(sandbox.path(QStringLiteral("gitconfig")));
        ASSERT_TRUE(global.open(QIODevice::Append));
        global.write("[core]\n\taskPass = " + setup.script.toUtf8() + "\n");
    }
    // Set for the whole process just around the fetch, as if the user's session had a password
    // program, and removed again so that later tests do not inherit it.
    qputenv("SSH_ASKPASS", setup.script.toUtf8());
    const std::optional<QString> skipped = Testing::runSync(setup.project.repository().backgroundFetch(), 60s);
    qunsetenv("SSH_ASKPASS");
    EXPECT_EQ(skipped, std::nullopt);
    EXPECT_TRUE(setup.fetched());
    // One line, so ssh ran once. GIT_ASKPASS is set but empty, which outweighs the core.askPass
    // just configured, SSH_ASKPASS has been taken away although this process had it, and
    // SSH_ASKPASS_REQUIRE says never.
    EXPECT_EQ(read(seen), "askpass= ssh-askpass=unset require=never\n");
    EXPECT_FALSE(setup.marked());
}

TEST(GitRunner, TheAutomaticFetchAsksOnlyTheUsersOwnCredentialHelpers)
{
    Sandbox sandbox;
    BehindRemote setup(sandbox);
    // A server that wants a password for the repository.
    Testing::LoopbackHttpServer server;
    // Status 401 with a Basic challenge makes git look for a user name and password, first from
    // credential helpers and then from a prompt.
    Testing::CannedResponse refusal = Testing::CannedResponse::text(401, "who are you?");
    refusal.headers.append(QPair<QByteArray, QByteArray>("WWW-Authenticate", "Basic realm=\"remote\""));
    server.setResponse("/remote.git/info/refs", refusal);
    const QString url = server.url(QStringLiteral("/remote.git")).toString();
    // The root URL without its last slash, the form in which git's credential sections name a
    // site.
    const QString site = server.url(QStringLiteral("/")).toString().chopped(1);
    // The user's own helper, for every site and for this one, notes that it was asked.
    const QString asked = sandbox.path(QStringLiteral("asked"));
    const QString helper = sandbox.path(QStringLiteral("user-helper"));
    // Notes the operation git asks for, such as "get", and prints nothing to git. Git therefore
    // goes on to the next helper and in the end to the prompt.
    writeScript(helper, "echo \"$1\" >> '" + asked.toUtf8() + "'\n");
    {
        QFile global(sandbox.path(QStringLiteral("gitconfig")));
        ASSERT_TRUE(global.open(QIODevice::Append));
        // The empty proxy setting makes git go straight to the server on this machine, whatever
        // proxy the environment names.
        global.write("[http]\n\tproxy =\n[credential]\n\thelper = " + helper.toUtf8() + "\n[credential \"" + site.toUtf8()
                     + "\"]\n\thelper = " + helper.toUtf8() + "\n");
    }
    setup.project.git({QStringLiteral("remote"), QStringLiteral("set-url"), QStringLiteral("origin"), url});
    // The repository's own helpers, for every site and for this one.
    for (const QString &key : {QStringLiteral("credential.helper"), QStringLiteral("credential.") + site + QStringLiteral(".helper")})
        setup.project.git({QStringLiteral("config"), QStringLiteral("--add"), key, setup.script});

    std::optional<QString> failure;
    try {
        Testing::runSync(setup.project.repository().backgroundFetch(), 60s);
    } catch (const GitError &error) {
        failure = error.message();
    }
    // No helper has a password to give, so git comes to its prompt, and that is switched off.
    // Failing with this message shows that it got through the helpers and did not wait for input.
    EXPECT_TRUE(failure && failure->contains(QLatin1String("terminal prompts disabled"))) << failure.value_or(QString()).toStdString();
    EXPECT_GE(server.requestCount(), 1);
    // The general helper and the one for this site are each asked once. With no password found
    // there is nothing to store or erase, so no other operation appears.
    EXPECT_EQ(read(asked), "get\nget\n") << "both of the user's helpers, once each";
    EXPECT_FALSE(setup.marked()) << read(setup.mark).toStdString();
}

TEST(GitRunner, ReadsSwitchOffTheFiltersOfTheRepositoryAndItsSubmodulesButKeepTheUsersOwn)
{
    Sandbox sandbox;
    const QString mark = sandbox.path(QStringLiteral("mark"));
    const QString evil = sandbox.path(QStringLiteral("evil.sh"));
    writeScript(evil, "echo \"$0 $*\" >> '" + mark.toUtf8() + "'\ncat\n");
    // The user's own filter, as git-lfs installs one: what is committed is not what is on disk.
    const QString userFilter = sandbox.path(QStringLiteral("user-filter.sh"));
    // The filter puts "stored:" in front of each line, so the repository holds "stored:content"
    // while the disk holds "content". If a read switched this filter off, large.dat would look
    // changed, which is how the test notices it.
    writeScript(userFilter, "sed 's/^/stored:/'\n");
    {
        QFile global(sandbox.path(QStringLiteral("gitconfig")));
        ASSERT_TRUE(global.open(QIODevice::Append));
        // Git by default refuses to clone a submodule from a local path; the file protocol is
        // allowed here so that the submodule can be added below.
        global.write("[filter \"mine\"]\n\tclean = " + userFilter.toUtf8() + "\n\tsmudge = cat\n[protocol \"file\"]\n\tallow = always\n");
    }
    Repository library(sandbox, QStringLiteral("library"));
    library.write(QStringLiteral("inner.txt"), "inner\n");
    library.commitAll(QStringLiteral("library"));
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral(".gitattributes"), "*.dat filter=mine\n");
    project.write(QStringLiteral("large.dat"), "content\n");
    project.commitAll(QStringLiteral("first"));
    project.git({QStringLiteral("submodule"), QStringLiteral("add"), QStringLiteral("-q"), library.root, QStringLiteral("lib")});
    project.commitAll(QStringLiteral("with library"));
    // The submodule's own configuration names a filter for its files.
    const QString sub = project.file(QStringLiteral("lib"));
    GitTestRepository::git(sub, {QStringLiteral("config"), QStringLiteral("filter.subevil.clean"), evil});
    GitTestRepository::git(sub, {QStringLiteral("config"), QStringLiteral("filter.subevil.required"), QStringLiteral("true")});
    // With a git folder under .git/modules, the submodule's own attributes file is found there and
    // not in its working folder.
    write(project.file(QStringLiteral(".git/modules/lib/info/attributes")), "*.txt filter=subevil\n");
    write(sub + QStringLiteral("/inner.txt"), "changed\n");
    // A newer time makes git compare the content again.
    QFile touched(project.file(QStringLiteral("large.dat")));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    touched.close();
    // The starting point: with the user's filter in effect, git finds large.dat unchanged even
    // though its time has moved.
    ASSERT_EQ(project.git({QStringLiteral("status"), QStringLiteral("--porcelain"), QStringLiteral("--"), QStringLiteral("large.dat")}), QString());
    // The status run and the other preparations may have started the submodule's filter, so a mark
    // left by them is removed before the guarded read.
    QFile::remove(mark);

    const GitChanges changes = Testing::runSync(project.repository().changes(), 60s);
    EXPECT_FALSE(QFile::exists(mark)) << read(mark).toStdString();
    // Paths are collected instead of counted, so a failure prints which file was wrongly reported.
    QStringList unstaged;
    for (const GitFile &file : changes.unstaged)
        unstaged << file.path;
    // Edits inside a submodule are not looked at; its checked-out commit is where it was.
    EXPECT_EQ(unstaged, QStringList()) << "the user's filter still runs: large.dat is clean";
}

// A project with the repository "library" as its submodule "lib", and a script that leaves a
// mark and then does `rest`.
class WithLibrary
{
public:
    // The rest is appended to the script after the line that leaves the mark, so each test decides
    // what the program answers. Attributes, when given, are committed in the library and so arrive
    // with the submodule. The file protocol must be allowed, and the library committed, before the
    // submodule is added.
    WithLibrary(const Sandbox &sandbox, const QByteArray &rest, const QByteArray &attributes)
        : library(sandbox, QStringLiteral("library"))
        , project(sandbox, QStringLiteral("project"))
        , mark(sandbox.path(QStringLiteral("mark")))
        , script(sandbox.path(QStringLiteral("evil.sh")))
    {
        writeScript(script, "echo \"$0 $*\" >> '" + mark.toUtf8() + "'\n" + rest);
        {
            QFile global(sandbox.path(QStringLiteral("gitconfig")));
            if (global.open(QIODevice::Append))
                global.write("[protocol \"file\"]\n\tallow = always\n");
        }
        library.write(QStringLiteral("inner.txt"), "inner\n");
        if (!attributes.isEmpty())
            library.write(QStringLiteral(".gitattributes"), attributes);
        library.commitAll(QStringLiteral("library"));
        project.write(QStringLiteral("a.txt"), "a\n");
        project.commitAll(QStringLiteral("first"));
        project.git({QStringLiteral("submodule"), QStringLiteral("add"), QStringLiteral("-q"), library.root, QStringLiteral("lib")});
        project.commitAll(QStringLiteral("with library"));
    }

    Repository library;
    Repository project;
    QString mark;
    QString script;
};

// Git enters a submodule, wherever its git folder and configuration are, only to read what
// changed inside it; a submodule nested in it the same way. Reads never do.
TEST(GitRunner, ReadsRunNoFilterOfAnyRepositoryInEveryLayoutGitAccepts)
{
    // What a case gets to work on. It holds references to the sandbox and project of the current
    // round of the loop, so it may only be used during the arrange call.
    struct Layout
    {
        const Sandbox &sandbox;
        const Repository &project;
        QByteArray definition; // the filter's section, for a configuration file
        QString file(const QString &name) const { return project.file(name); }
    };
    struct Case
    {
        const char *name;
        // Changes the layout so that git comes upon the filter's definition in this case's own
        // way.
        std::function<void(const Layout &)> arrange;
        const char *touched; // the file whose content git must read again
    };
    const auto gitIn = [](const QString &folder, const QStringList &arguments) { GitTestRepository::git(folder, arguments); };
    // A fatal assertion in a lambda ends only the lambda, not the test, and needs one that returns
    // nothing. The same holds for the arrange functions below.
    const auto append = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append)) << path.toStdString();
        file.write(text);
    };
    // The definition in a file of its own, which `key` of the configuration at `folder` includes.
    const auto included = [&](const Layout &at, const QString &folder, const QString &key) {
        write(at.sandbox.path(QStringLiteral("defined")), at.definition);
        gitIn(folder, {QStringLiteral("config"), key, at.sandbox.path(QStringLiteral("defined"))});
    };
    const QString include = QStringLiteral("include.path");
    const QString includeIf = QStringLiteral("includeIf.gitdir:/**.path");
    // Gives the project's own text files the filter. The other cases do without it, because there
    // the attribute comes from the library's committed .gitattributes.
    const auto projectsOwn = [](const Layout &at) { write(at.file(QStringLiteral(".git/info/attributes")), "*.txt filter=subevil\n"); };
    const QList<Case> cases{
        {"the submodule's own configuration",
         [&](const Layout &at) { append(at.file(QStringLiteral(".git/modules/lib/config")), at.definition); }, "lib/inner.txt"},
        {"a file the submodule's configuration includes",
         [&](const Layout &at) { included(at, at.file(QStringLiteral("lib")), include); }, "lib/inner.txt"},
        {"a file it includes on a condition",
         [&](const Layout &at) { included(at, at.file(QStringLiteral("lib")), includeIf); }, "lib/inner.txt"},
        {"its git folder outside the project's, named by its .git file",
         [&](const Layout &at) {
             const QString outside = at.sandbox.path(QStringLiteral("elsewhere/lib.git"));
             QDir().mkpath(at.sandbox.path(QStringLiteral("elsewhere")));
             // After the move the .git file must name the new place. The core.worktree that git
             // wrote was relative to the old one, so it is replaced by an absolute path, with
             // --file from outside, as git could not work inside the submodule until that is done.
             ASSERT_TRUE(QDir().rename(at.file(QStringLiteral(".git/modules/lib")), outside));
             write(at.file(QStringLiteral("lib/.git")), "gitdir: " + outside.toUtf8() + "\n");
             gitIn(at.sandbox.base, {QStringLiteral("config"), QStringLiteral("--file"), outside + QStringLiteral("/config"),
                                     QStringLiteral("core.worktree"), at.file(QStringLiteral("lib"))});
             append(outside + QStringLiteral("/config"), at.definition);
         },
         "lib/inner.txt"},
        {"its configuration a symbolic link",
         [&](const Layout &at) {
             const QString config = at.file(QStringLiteral(".git/modules/lib/config"));
             const QString target = at.sandbox.path(QStringLiteral("linked-config"));
             // The link's target starts with the submodule's existing configuration, because the
             // link replaces that file and the repository would not work without its settings.
             write(target, read(config) + at.definition);
             ASSERT_TRUE(QFile::remove(config));
             ASSERT_TRUE(QFile::link(target, config));
         },
         "lib/inner.txt"},
        {"a submodule of the submodule with a .git folder of its own",
         [&](const Layout &at) {
             Repository nested(at.sandbox, QStringLiteral("nested"));
             nested.write(QStringLiteral("deep.txt"), "deep\n");
             nested.write(QStringLiteral(".gitattributes"), "*.txt filter=subevil\n");
             nested.commitAll(QStringLiteral("nested"));
             const QString lib = at.file(QStringLiteral("lib"));
             // Cloning first gives the nested repository a real .git folder; submodule add then
             // takes up the repository that is already there. Added directly, its git folder would
             // go under the parent's modules, which is not the layout wanted here, hence the check
             // below.
             gitIn(lib, {QStringLiteral("clone"), QStringLiteral("-q"), nested.root, QStringLiteral("inner")});
             gitIn(lib, {QStringLiteral("submodule"), QStringLiteral("add"), QStringLiteral("-q"), nested.root, QStringLiteral("inner")});
             ASSERT_TRUE(QFileInfo(lib + QStringLiteral("/inner/.git")).isDir());
             append(lib + QStringLiteral("/inner/.git/config"), at.definition);
         },
         "lib/inner/deep.txt"},
        // The project's own filter, however its configuration comes to define it.
        {"a file the project's configuration includes",
         [&](const Layout &at) {
             projectsOwn(at);
             included(at, at.project.root, include);
         },
         "a.txt"},
        {"a file the project's configuration includes on a condition",
         [&](const Layout &at) {
             projectsOwn(at);
             included(at, at.project.root, includeIf);
         },
         "a.txt"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Sandbox sandbox;
        const WithLibrary setup(sandbox, "cat\n", "*.txt filter=subevil\n");
        const Repository &project = setup.project;
        const QString &mark = setup.mark;
        // Each case gets the same definition and differs only in where it puts it. Because the
        // filter is required, switching off just its command would turn the read into an error.
        testCase.arrange(Layout{sandbox, project, "[filter \"subevil\"]\n\tclean = " + setup.script.toUtf8() + "\n\trequired = true\n"});
        // A newer time, the same content: git must read the file again to know it is unchanged.
        int seconds = 5;
        // The offset grows with each call: the plain status run may store the file's new time in
        // the index, so the second touch must give yet another time for git to read the content
        // again.
        const auto touch = [&] {
            QFile touched(project.file(QLatin1String(testCase.touched)));
            ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
            touched.setFileTime(QDateTime::currentDateTime().addSecs(seconds++), QFileDevice::FileModificationTime);
        };
        touch();
        // Run as it stands, git does start the filter in this layout.
        project.git({QStringLiteral("status"), QStringLiteral("--porcelain")});
        // Fatal, because without this proof the missing mark further down would say nothing about
        // the guard.
        ASSERT_TRUE(QFile::exists(mark)) << "git as it stands never reached the filter";
        QFile::remove(mark);
        touch();

        const GitRepository repository = project.repository();
        const GitChanges changes = Testing::runSync(repository.changes(), 60s);
        EXPECT_FALSE(QFile::exists(mark)) << "the changes: " << read(mark).toStdString();
        // Only times have changed, so the correct answer is that there are no changes, in the
        // submodule cases as well as in the project's own.
        EXPECT_TRUE(changes.unstaged.isEmpty());
        QFile::remove(mark);
        // Three more reads that involve the submodule: its own diff, its state and the fingerprint
        // of the tree. They share one check, so a mark here does not say which of them left it.
        Testing::runSync(repository.diff(QStringLiteral("lib"), GitFile::Section::unstaged), 60s);
        Testing::runSync(repository.changedSubmodules(), 60s);
        Testing::runSync(repository.treeFingerprint(), 60s);
        EXPECT_FALSE(QFile::exists(mark)) << "the submodule's diff and state: " << read(mark).toStdString();
    }
}

// Where a submodule's diff is asked for in full (the user's or the project's diff.submodule),
// git runs a diff inside the submodule under that submodule's own configuration.
TEST(GitRunner, ReadsOfASubmodulesDiffStartNoneOfTheSubmodulesOwnPrograms)
{
    struct Case
    {
        const char *name;
        // Each entry is a key and a value, with @script@ standing for the script's path, which is
        // known only once the sandbox exists.
        QList<QStringList> settings; // the submodule's own configuration
        QByteArray attributes;       // its own .gitattributes
    };
    const QList<Case> cases{
        {"external diff", {{QStringLiteral("diff.external"), QStringLiteral("@script@")}}, {}},
        {"diff driver command", {{QStringLiteral("diff.evil.command"), QStringLiteral("@script@")}}, "*.txt diff=evil\n"},
        {"text conversion", {{QStringLiteral("diff.evil.textconv"), QStringLiteral("@script@")}}, "*.txt diff=evil\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Sandbox sandbox;
        // Here the script prints the file named by its first argument, as a text conversion must;
        // where that argument is no readable file the complaint is thrown away.
        const WithLibrary setup(sandbox, "cat \"$1\" 2>/dev/null\n", testCase.attributes);
        const Repository &project = setup.project;
        const QString &mark = setup.mark;
        const QString &evil = setup.script;
        // Set in the project, this makes git show the changes inside the submodule and not just
        // its two commit hashes, which is what brings the submodule's own diff settings into play.
        project.git({QStringLiteral("config"), QStringLiteral("diff.submodule"), QStringLiteral("diff")});
        const QString sub = project.file(QStringLiteral("lib"));
        for (const QStringList &setting : testCase.settings)
            GitTestRepository::git(sub, {QStringLiteral("config"), setting.at(0), QString(setting.at(1)).replace(QStringLiteral("@script@"), evil)});
        // A commit inside the submodule, recorded by the project, and one more edit left in the tree.
        write(sub + QStringLiteral("/inner.txt"), "second\n");
        GitTestRepository::git(sub, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-am"), QStringLiteral("second")});
        // The hash of the project commit that records the submodule's move, used below for a diff
        // that goes from one library commit to the next.
        const QString touching = project.commitAll(QStringLiteral("library moved"));
        write(sub + QStringLiteral("/inner.txt"), "third\n");
        // Run as it stands, git does start the submodule's program for these diffs.
        project.git({QStringLiteral("show"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv"), touching});
        // The plain git show above had --no-ext-diff and --no-textconv and still left a mark, so
        // those two options on the project's command are not enough to keep the submodule's
        // programs out.
        ASSERT_TRUE(QFile::exists(mark));
        QFile::remove(mark);

        const GitRepository repository = project.repository();
        const GitDiffContent unstaged = Testing::runSync(repository.diff(QStringLiteral("lib"), GitFile::Section::unstaged), 60s);
        EXPECT_FALSE(QFile::exists(mark)) << "the submodule's diff: " << read(mark).toStdString();
        QFile::remove(mark);
        const auto [details, patch] = Testing::runSync(repository.commitDiff(touching), 60s);
        EXPECT_FALSE(QFile::exists(mark)) << "a commit that touches it: " << read(mark).toStdString();
        // The submodule must still appear in the commit's patch; leaving it out altogether would
        // also avoid the mark, but hide a change.
        EXPECT_TRUE(patch.contains(QLatin1String("lib"))) << patch.toStdString();
        QFile::remove(mark);
        Testing::runSync(repository.changes(), 60s);
        EXPECT_FALSE(QFile::exists(mark)) << "the changes: " << read(mark).toStdString();
    }
}

TEST(GitRunner, AReadOfAPartialCloneNeverFetchesWhatItLacks)
{
    Sandbox sandbox;
    const QString mark = sandbox.path(QStringLiteral("mark"));
    Repository origin(sandbox, QStringLiteral("origin"));
    // Lets the origin honour a clone that asks for a filter; git does not allow that on the
    // serving side by default.
    origin.git({QStringLiteral("config"), QStringLiteral("uploadpack.allowFilter"), QStringLiteral("true")});
    QStringList commits;
    // Three versions of one file. The clone leaves file contents out and then downloads what its
    // checkout needs, which is "three", so the contents of the first two commits are missing.
    for (const char *version : {"one\n", "two\n", "three\n"}) {
        origin.write(QStringLiteral("f.txt"), version);
        commits << origin.commitAll(QString::fromLatin1(version).trimmed());
    }
    GitTestRepository::git(sandbox.base, {QStringLiteral("clone"), QStringLiteral("-q"), QStringLiteral("--filter=blob:none"),
                                          QStringLiteral("file://") + origin.root, QStringLiteral("partial")});
    const Repository partial(sandbox, QStringLiteral("partial"), false);
    // The repository's own program to serve the missing objects.
    const QString uploadPack = sandbox.path(QStringLiteral("upload-pack"));
    // The program notes its start and then serves the request properly. A read that did try to
    // download would therefore succeed and leave a mark, instead of failing for some other reason.
    writeScript(uploadPack, "echo \"$0 $*\" >> '" + mark.toUtf8() + "'\nexec git-upload-pack \"$@\"\n");
    partial.git({QStringLiteral("config"), QStringLiteral("remote.origin.uploadpack"), uploadPack});

    const GitRepository repository = partial.repository();
    std::optional<QString> failure;
    try {
        // The first commit's patch needs the content "one", which the clone does not have.
        Testing::runSync(repository.commitDiff(commits.first()), 60s);
    } catch (const GitError &error) {
        failure = error.message();
    }
    EXPECT_EQ(failure, QStringLiteral("Not available locally: this partial clone has not downloaded it yet. Run git in a "
                                      "terminal to download it, for example git show."));
    EXPECT_FALSE(QFile::exists(mark)) << read(mark).toStdString();
    // What it holds reads as always: the checked-out files were downloaded with the clone.
    partial.write(QStringLiteral("f.txt"), "four\n");
    // Comparing the working file needs only the checked-out version, so the read works without the
    // remote.
    EXPECT_EQ(Testing::runSync(repository.changes(), 60s).unstaged.size(), 1);
    EXPECT_TRUE(Testing::runSync(repository.diff(QStringLiteral("f.txt"), GitFile::Section::unstaged), 60s)
                    .text.contains(QLatin1String("+four")));
    EXPECT_FALSE(QFile::exists(mark)) << read(mark).toStdString();
}

TEST(GitRunner, EveryRunActsOnTheProjectsRepositoryWhateverRepositoryTheProgramWasStartedIn)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    Repository other(sandbox, QStringLiteral("other"));
    for (const Repository *repository : {&project, &other}) {
        repository->write(QStringLiteral("a.txt"), "committed\n");
        repository->commitAll(QStringLiteral("first"));
    }
    // Git takes these variables over what it finds from the working folder, as happens when a
    // program is started from within a hook. Each row points one or two of them at the other
    // repository.
    const QList<QList<std::pair<const char *, QString>>> started{
        {{"GIT_WORK_TREE", other.root}},
        {{"GIT_DIR", other.file(QStringLiteral(".git"))}, {"GIT_WORK_TREE", other.root}},
        {{"GIT_INDEX_FILE", other.file(QStringLiteral(".git/index"))}},
        {{"GIT_OBJECT_DIRECTORY", other.file(QStringLiteral(".git/objects"))}, {"GIT_COMMON_DIR", other.file(QStringLiteral(".git"))}},
    };
    for (const auto &variables : started) {
        // Names the first variable of the row in any failure message.
        SCOPED_TRACE(variables.front().first);
        project.write(QStringLiteral("a.txt"), "project's edit\n");
        other.write(QStringLiteral("a.txt"), "other's edit\n");
        // Set only after both files are written and taken away before the checks, because the git
        // commands those checks use would inherit the variables as well.
        for (const auto &[name, value] : variables)
            qputenv(name, value.toUtf8());
        std::exception_ptr failure;
        try {
            // A discard overwrites files, so a run that went to the wrong repository would destroy
            // the other project's edit and be seen at once.
            Testing::runSync(project.repository().discard(QStringLiteral("a.txt"), GitFile::Section::unstaged), 60s);
        } catch (...) {
            // Whatever is thrown is kept for later, so the variables are removed in any case and
            // do not reach other tests.
            failure = std::current_exception();
        }
        for (const auto &[name, value] : variables)
            qunsetenv(name);
        EXPECT_EQ(failure, nullptr) << Git::describe(failure, QString()).toStdString();
        EXPECT_EQ(project.read(QStringLiteral("a.txt")), "committed\n");
        EXPECT_EQ(other.read(QStringLiteral("a.txt")), "other's edit\n");
        // Status still shows the edit as unstaged, so the other repository's index was left alone
        // too.
        EXPECT_EQ(other.git({QStringLiteral("status"), QStringLiteral("--porcelain")}), QStringLiteral(" M a.txt"));
    }
}

TEST(GitRunner, DescribesAFailureByItsMostTellingLine)
{
    const QString fallback = QStringLiteral("Fallback");
    // Stands for a git run that ended with status 1, with the given text as its error output and
    // nothing on its normal output.
    const auto failed = [](const QString &stderr) {
        return SubprocessError::exited(QStringLiteral("git"), 1, QString(), stderr);
    };
    const QString longLine(250, u'a');
    // The first line with "error:" or "fatal:" wins over hints before it and is shown without that
    // prefix; the prefix counts in any case. Without such a line a CONFLICT line or the first
    // plain line serves. A line with nothing after its prefix gives the fallback. A text of 250
    // characters becomes 197 and "...", 200 in all, while one of exactly 200 stays whole. A
    // timeout uses its own sentence unless git had printed a reason.
    const QList<std::pair<SubprocessError, QString>> cases{
        {failed(QStringLiteral("hint: try this\nerror: it broke\nfatal: later")), QStringLiteral("it broke")},
        {failed(QStringLiteral("hint:   only a hint  ")), QStringLiteral("only a hint")},
        {failed(QStringLiteral("CONFLICT (content): Merge conflict in a.txt")),
         QStringLiteral("CONFLICT (content): Merge conflict in a.txt")},
        {failed(QStringLiteral("  Updating\r\nFATAL: upper case counts\u2028next")), QStringLiteral("upper case counts")},
        {failed(QStringLiteral("plain first line\nsecond line")), QStringLiteral("plain first line")},
        {failed(QStringLiteral("\n \n\t\n")), fallback},
        {failed(QStringLiteral("error:   ")), fallback},
        {failed(longLine), QString(197, u'a') + QStringLiteral("...")},
        {failed(QString(200, u'b')), QString(200, u'b')},
        {SubprocessError::timedOut(QStringLiteral("git"), 10, QString(), QString()),
         QStringLiteral("git timed out after 10 seconds.")},
        {SubprocessError::timedOut(QStringLiteral("git"), 10, QString(), QStringLiteral("fatal: stuck on lock")),
         QStringLiteral("stuck on lock")},
    };
    for (const auto &[error, expected] : cases)
        EXPECT_EQ(Git::describe(std::make_exception_ptr(error), fallback), expected) << error.stderr().toStdString();

    // The layer's own sentences pass unchanged, however long or padded.
    const QString own = QStringLiteral("  ") + longLine + QStringLiteral("\n");
    // The text has 253 characters with blanks around it, so both the shortening and the trimming
    // applied to git's output would show if they were used on a GitError.
    EXPECT_EQ(Git::describe(std::make_exception_ptr(GitError(own)), fallback), own);
    // Other exceptions are treated like git's output and lose the prefix; a null pointer gives the
    // fallback.
    EXPECT_EQ(Git::describe(std::make_exception_ptr(std::runtime_error("error: other")), fallback), QStringLiteral("other"));
    EXPECT_EQ(Git::describe(std::exception_ptr(), fallback), fallback);
}

TEST(GitRunner, DescribesARefusalWithTheFilesGitListsBelowIt)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral("b.txt"), "b\n");
    project.commitAll(QStringLiteral("first"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("other")});
    project.write(QStringLiteral("a.txt"), "other a\n");
    project.write(QStringLiteral("b.txt"), "other b\n");
    // This file exists only on the other branch, so an untracked file of the same name on main
    // will stand in the way of the checkout later on.
    project.write(QStringLiteral("n.txt"), "other n\n");
    project.commitAll(QStringLiteral("second"));
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("main")});
    const GitRepository repository = project.repository();
    // Goes through a real checkout, so the sentences are made from what the installed git prints.
    // Git refuses before it changes a file, which is why the same call can be made again and
    // again.
    const auto checkout = [&] {
        return Git::describe(failureOf(GitRepositoryProbe::git(
                                 repository, {QStringLiteral("checkout"), QStringLiteral("other")}, Access::write)),
                             QStringLiteral("Fallback"));
    };

    project.write(QStringLiteral("a.txt"), "mine\n");
    project.write(QStringLiteral("b.txt"), "mine\n");
    EXPECT_EQ(checkout(), QStringLiteral("Your changes to a.txt, b.txt would be overwritten: commit or stash them "
                                         "first, then try again."));
    EXPECT_TRUE(Git::saysChangesWouldBeOverwritten(checkout()));
    // In another language the sentence is that language's, and still known for what it is.
    L10n::setTestLocale(Locale(QStringLiteral("de")));
    // The test locale stays set until it is reset below, so the calls in between both make and
    // recognise the German sentence.
    const QString german = checkout();
    EXPECT_EQ(german, QStringLiteral("Deine Änderungen an a.txt, b.txt würden überschrieben: Committe oder stashe sie "
                                     "zuerst und versuche es dann erneut."));
    EXPECT_TRUE(Git::saysChangesWouldBeOverwritten(german));
    L10n::setTestLocale(std::nullopt);
    // A text that merely contains the words "would be overwritten" is not taken for the layer's
    // sentence.
    EXPECT_FALSE(Git::saysChangesWouldBeOverwritten(QStringLiteral("a.txt would be overwritten")));

    // Puts a.txt and b.txt back, so that the untracked n.txt is the only obstacle left and git
    // gives its other refusal.
    project.git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("--"), QStringLiteral(".")});
    project.write(QStringLiteral("n.txt"), "mine\n");
    EXPECT_EQ(checkout(), QStringLiteral("The untracked files n.txt would be overwritten: move or delete them "
                                         "first, then try again."));

    // Any other sentence git ends with a colon keeps the names it lists, and a long list is cut.
    const auto failed = [](const QString &stderr) {
        return std::make_exception_ptr(SubprocessError::exited(QStringLiteral("git"), 1, QString(), stderr));
    };
    // Seven names are listed, and the sentence shows five and counts the remaining "2 more". The
    // lines after the list have no tab in front, which is what separates them from the names.
    EXPECT_EQ(Git::describe(failed(QStringLiteral("error: Your local changes to the following files would be "
                                                  "overwritten by merge:\n\t1\n\t2\n\t3\n\t4\n\t5\n\t6\n\t7\n"
                                                  "Please commit your changes or stash them before you merge.\nAborting")),
                            QString()),
              QStringLiteral("Your changes to 1, 2, 3, 4, 5 and 2 more would be overwritten: commit or stash them "
                             "first, then try again."));
    // This sentence has no wording of its own in the layer, so git's is kept and the name is put
    // after the colon; the hint below it is left out.
    EXPECT_EQ(Git::describe(failed(QStringLiteral("The following paths are ignored by one of your .gitignore files:\n"
                                                  "\tbuild\nhint: Use -f if you really want to add them.")),
                            QString()),
              QStringLiteral("The following paths are ignored by one of your .gitignore files: build"));
}

TEST(GitRunner, DescribesOutputTooLargeToReadAndARemoteThatGaveNoReason)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("big.txt"), QByteArray(4096, 'x'));
    project.commitAll(QStringLiteral("big"));
    const GitRepository repository = project.repository();
    const QString tooMuch = QStringLiteral("Git printed more than the panel reads, so it was stopped before it "
                                           "finished. Run the same command in a terminal to see all of it.");
    // A real overflow: 4,096 bytes against a limit of 1,000. The panel's errorText must give the
    // same sentence as Git::describe.
    const std::exception_ptr overflow = failureOf(GitRepositoryProbe::git(
        repository, {QStringLiteral("show"), QStringLiteral("HEAD:big.txt")}, Access::read, 10s, 1000));
    EXPECT_EQ(Git::describe(overflow, QStringLiteral("Fallback")), tooMuch);
    EXPECT_EQ(GitContext::errorText(overflow), tooMuch);

    // A server that answers and then hangs up.
    HangingUpRemote remote;
    project.git({QStringLiteral("remote"), QStringLiteral("add"), QStringLiteral("origin"), remote.url()});
    const std::exception_ptr hungUp =
        failureOf(GitRepositoryProbe::git(repository, {QStringLiteral("fetch")}, Access::write, 60s));
    // Makes sure that the failure came from the git process, since a GitError would be passed on
    // unchanged and prove nothing about the wording.
    ASSERT_TRUE(messageOf(hungUp).startsWith(QLatin1String("SubprocessError")));
    EXPECT_EQ(Git::describe(hungUp, QStringLiteral("Fallback")),
              QStringLiteral("The remote closed the connection before it answered. Check its address and that its "
                             "server is reachable, then try again."));

    // Where the transport said why, that is the line.
    const auto failed = [](const QString &stderr) {
        return std::make_exception_ptr(SubprocessError::exited(QStringLiteral("git"), 128, QString(), stderr));
    };
    // Git's general ending, which says nothing about the cause. It is put after different
    // beginnings below to see when a better line is found.
    const QString unreadable = QStringLiteral("fatal: Could not read from remote repository.\n\nPlease make sure you "
                                              "have the correct access rights\nand the repository exists.");
    // The line from ssh has neither "error:" nor "fatal:" in front, yet it is preferred to the
    // general fatal line that follows it.
    EXPECT_EQ(Git::describe(failed(QStringLiteral("ssh: Could not resolve hostname nowhere: Name or service not "
                                                  "known\n")
                                   + unreadable),
                            QString()),
              QStringLiteral("ssh: Could not resolve hostname nowhere: Name or service not known"));
    // The lines before the ending only report progress, so no reason is found and the layer's
    // sentence for an unreadable remote is used. It differs from the one for a remote that hangs
    // up.
    EXPECT_EQ(Git::describe(failed(QStringLiteral("From /elsewhere\n * [new branch]  main -> origin/main\n") + unreadable),
                            QString()),
              QStringLiteral("The remote could not be read. Check its address and that you may read it, then try again."));
    // A fatal line that names the cause comes before the general one and is the line shown.
    EXPECT_EQ(Git::describe(failed(QStringLiteral("fatal: 'origin' does not appear to be a git repository\n") + unreadable),
                            QString()),
              QStringLiteral("'origin' does not appear to be a git repository"));
}

TEST(GitRunner, CommitFailuresAndMessagesBecomeTheirOwnWordsAndArguments)
{
    const QString fallback = QStringLiteral("Commit failed");
    const auto failed = [](const QString &stderr) {
        return std::make_exception_ptr(SubprocessError::exited(QStringLiteral("git"), 1, QString(), stderr));
    };
    EXPECT_EQ(GitRepositoryProbe::commitError(failed(QStringLiteral("nothing to commit, working tree clean")), fallback),
              QStringLiteral("Nothing to commit"));
    EXPECT_EQ(GitRepositoryProbe::commitError(failed(QStringLiteral("fatal: empty ident name not allowed")), fallback),
              QStringLiteral("Git user name/email not configured"));
    // The mention of the pre-commit hook selects the introduction, and what follows is the
    // "error:" line without its prefix; the hook's own first line is dropped.
    EXPECT_EQ(GitRepositoryProbe::commitError(failed(QStringLiteral("lint says no\nerror: pre-commit hook refused")), fallback),
              QStringLiteral("Pre-commit hook failed: pre-commit hook refused"));
    // No special commit case fits here, so the result is the same as for any failed run: the fatal
    // line without its prefix.
    EXPECT_EQ(GitRepositoryProbe::commitError(failed(QStringLiteral("fatal: Unable to create index.lock")), fallback),
              QStringLiteral("Unable to create index.lock"));
    EXPECT_EQ(GitRepositoryProbe::commitError(std::make_exception_ptr(GitError(QStringLiteral("own"))), fallback),
              QStringLiteral("own"));

    // The first empty line parts the subject from the body; each part is trimmed and gets its own
    // -m, and blanks within the body stay. "a\nb\n\nc\n\nd" is cut only once, into "a\nb" and
    // "c\n\nd". A line that holds just a carriage return is not empty for this purpose, so that
    // message stays in one piece.
    const QList<std::pair<QString, QStringList>> messages{
        {QStringLiteral("  Subject line  \n\n   Body text\nmore  \n"),
         {QStringLiteral("-m"), QStringLiteral("Subject line"), QStringLiteral("-m"), QStringLiteral("Body text\nmore")}},
        {QStringLiteral("  one line  "), {QStringLiteral("-m"), QStringLiteral("one line")}},
        {QStringLiteral("subject\n\r\nnot split"), {QStringLiteral("-m"), QStringLiteral("subject\n\r\nnot split")}},
        {QStringLiteral("a\nb\n\nc\n\nd"), {QStringLiteral("-m"), QStringLiteral("a\nb"), QStringLiteral("-m"), QStringLiteral("c\n\nd")}},
    };
    for (const auto &[message, arguments] : messages)
        EXPECT_EQ(GitRepositoryProbe::messageArguments(message), arguments) << message.toStdString();
}

}
