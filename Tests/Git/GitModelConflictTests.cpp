/*
 * Runs a GitModel against real git repositories whose merge has stopped on conflicts, and checks
 * what ends up in the working file, the index and the model's state. Loading and resolving are
 * asynchronous: a test opens a conflict, pumps events until it is loaded, changes the state
 * through setConflict, calls resolveConflict and waits for the reload that follows. The Panel
 * around the model records busy changes, toasts and questions, and its load counter has to be read
 * before resolving so the wait knows which reload is meant. One test needs no repository and calls
 * the line-ending function directly.
 */
#include "GitModelPanel.h"
#include "GitModelQuiet.h"

#include <gtest/gtest.h>

namespace GitModelConflictTests {

using namespace GitModelPanel;
using GitModelQuiet::settleAll;
using ConflictState = GitModel::ConflictState;

// Carries just enough of a GitFile to open the resolver: the path and the conflict section. The
// status stays at its default, so tests that care about it read it from the model's change list.
GitFile conflicted(const QString &path)
{
    GitFile file;
    file.path = path;
    file.section = GitFile::Section::conflict;
    return file;
}

// main and "other" change the same files from `base`; merging "other" into main conflicts.
Repository merging(const Sandbox &sandbox, const QList<std::tuple<QString, QByteArray, QByteArray, QByteArray>> &files)
{
    // The first commit has to land on a branch called main, because the helper later checks that
    // name out again.
    Repository project(sandbox, QStringLiteral("project"));
    for (const auto &[path, base, ours, theirs] : files)
        project.write(path, base);
    // The base commit must exist before "other" branches off, as it becomes the common ancestor of
    // the merge. A file conflicts only if ours and theirs both differ from base and from each
    // other.
    project.commitAll(QStringLiteral("base"));
    project.git(list({"checkout", "-q", "-b", "other"}));
    for (const auto &[path, base, ours, theirs] : files)
        project.write(path, theirs);
    project.commitAll(QStringLiteral("theirs"));
    project.git(list({"checkout", "-q", "main"}));
    for (const auto &[path, base, ours, theirs] : files)
        project.write(path, ours);
    project.commitAll(QStringLiteral("ours"));
    try {
        // Git exits with a non-zero status when a merge stops on conflicts, and runBlocking
        // reports that by throwing. The repository is then left mid-merge, with three versions of
        // each conflicted file in the index.
        Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "other"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // The conflicts are the point.
    }
    return project;
}


// The model has no conflict at all when the resolver is closed, so the optional is tested before
// its flag is read. Between opening and the end of the load it holds a conflict with loaded still
// false.
bool isLoaded(const GitModel &model)
{
    return model.conflict() && model.conflict()->loaded;
}

TEST(GitModelConflict, TheResolverStartsFromTheWorkingTextElseOursElseTheirs)
{
    Sandbox sandbox;
    const Repository project =
        merging(sandbox, {{QStringLiteral("c.txt"), "base\n", "ours\n", "theirs\n"},
                          {QStringLiteral("d.txt"), "base\n", "", "theirs d\n"}});
    const QByteArray marked = project.read(QStringLiteral("c.txt"));
    // The expectations below compare against this text, so the test stops here if git wrote no
    // markers.
    ASSERT_TRUE(marked.contains("<<<<<<<")) << marked.constData();
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->changes().conflicts.size(), 2);

    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    // Opening shows the path at once with empty texts and loaded false; the versions arrive only
    // after events have been pumped.
    EXPECT_EQ(panel.model->conflict(), (ConflictState{QStringLiteral("c.txt"), {}, {}, {}, {}, false}));
    panel.model->resolveConflict(); // not loaded yet: nothing
    EXPECT_TRUE(panel.busyLog.isEmpty());
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    // The resolved text starts as the working file, markers included, since that file is not
    // empty. The byte fields hold the same versions undecoded.
    ConflictState expected{QStringLiteral("c.txt"), QStringLiteral("base\n"), QStringLiteral("ours\n"),
                           QStringLiteral("theirs\n"), QString::fromUtf8(marked), true};
    expected.baseBytes = "base\n";
    expected.oursBytes = "ours\n";
    expected.theirsBytes = "theirs\n";
    expected.currentBytes = marked;
    expected.current = QString::fromUtf8(marked);
    EXPECT_EQ(panel.model->conflict(), expected);

    // An emptied working file gives the resolver nothing to start from, so it falls back to our
    // version.
    project.write(QStringLiteral("c.txt"), "");
    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    // Opening the same file again must reset loaded to false. Otherwise this wait would end at
    // once on the earlier state, whose resolved text is still the marked one.
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    EXPECT_EQ(panel.model->conflict()->resolved, QStringLiteral("ours\n"));

    // Here our version is empty as well. Git had left markers in the file, so it is emptied first,
    // and the choice falls through working text and ours to "theirs d".
    project.write(QStringLiteral("d.txt"), "");
    panel.model->openConflict(conflicted(QStringLiteral("d.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    EXPECT_EQ(panel.model->conflict()->resolved, QStringLiteral("theirs d\n"));
    EXPECT_TRUE(panel.toasts.isEmpty());
}

TEST(GitModelConflict, OnlyTheFileStillShownTakesItsVersionsAndAFailedLoadClosesTheResolver)
{
    Sandbox sandbox;
    const Repository project =
        merging(sandbox, {{QStringLiteral("c.txt"), "base\n", "ours\n", "theirs\n"},
                          {QStringLiteral("d.txt"), "base\n", "ours d\n", "theirs d\n"}});
    project.write(QStringLiteral("plain.txt"), "plain\n");
    Panel panel;
    panel.open(project.root);

    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    // No events are pumped between the two calls, so c.txt's load is still pending when d.txt
    // takes its place. Its versions must be dropped rather than shown under d.txt's path.
    panel.model->openConflict(conflicted(QStringLiteral("d.txt")));
    settleAll();
    ASSERT_TRUE(isLoaded(*panel.model));
    EXPECT_EQ(panel.model->conflict()->path, QStringLiteral("d.txt"));
    EXPECT_EQ(panel.model->conflict()->ours, QStringLiteral("ours d\n"));

    // The failure of a file that is no conflict closes whatever the resolver shows by then.
    panel.model->openConflict(conflicted(QStringLiteral("plain.txt")));
    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    settleAll();
    // Two loads were started but only the one for plain.txt fails, hence a single toast, while the
    // resolver that had moved on to c.txt is closed.
    EXPECT_EQ(panel.model->conflict(), std::nullopt);
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_FALSE(panel.toasts.first().success);
    EXPECT_FALSE(panel.toasts.first().text.isEmpty());
}

TEST(GitModelConflict, ResolvingWritesAndStagesTheTextOfTheMomentAndAFailureKeepsTheResolver)
{
    Sandbox sandbox;
    const Repository project =
        merging(sandbox, {{QStringLiteral("c.txt"), "base\n", "ours\n", "theirs\n"},
                          {QStringLiteral("d.txt"), "base\n", "ours d\n", "theirs d\n"}});
    Panel panel;
    panel.open(project.root);

    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    ConflictState edited = *panel.model->conflict();
    edited.resolved = QStringLiteral("ours and theirs\n");
    panel.model->setConflict(edited);
    // Taken before resolving, so that settle can tell the reload caused by this call from the ones
    // already counted.
    int loads = panel.loads;
    panel.model->resolveConflict();
    EXPECT_TRUE(panel.model->busy());
    panel.model->resolveConflict(); // busy: nothing more
    // The text to write is fixed when resolveConflict is called. This later edit reaches neither
    // the file nor the index, and the resolver still closes on success.
    edited.resolved = QStringLiteral("typed while git runs\n");
    panel.model->setConflict(edited);
    panel.settle(loads);
    // One true and one false: the second resolveConflict call started no run of its own.
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Conflict resolved and staged"), true})});
    EXPECT_EQ(panel.model->conflict(), std::nullopt);
    EXPECT_EQ(project.read(QStringLiteral("c.txt")), "ours and theirs\n");
    EXPECT_EQ(paths(panel.model->changes().conflicts), list({"d.txt"}));
    EXPECT_TRUE(paths(panel.model->changes().staged).contains(QStringLiteral("c.txt")));

    // d.txt stops being a conflict behind the resolver's back: the repository refuses.
    panel.toasts.clear();
    panel.model->openConflict(conflicted(QStringLiteral("d.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    // Staging replaces the three conflict versions in the index with a single entry, so git no
    // longer counts the file as unmerged while the resolver still shows it.
    project.git(list({"add", "d.txt"}));
    edited = *panel.model->conflict();
    edited.resolved = QStringLiteral("my text\n");
    panel.model->setConflict(edited);
    loads = panel.loads;
    panel.model->resolveConflict();
    panel.settle(loads);
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_EQ(panel.toasts.first(), (Toast{QStringLiteral("File is no longer in conflict state; reload changes"), false}));
    EXPECT_EQ(panel.model->conflict(), edited) << "the resolver stays open with the user's text";
    // The change list is reloaded after a refusal too, so it now agrees with the index although
    // the resolver stays open.
    EXPECT_TRUE(panel.model->changes().conflicts.isEmpty());
}


// Loads the conflict of `path`, lets `edit` change the state as the resolver would, resolves
// it and waits for the reload.
template<typename Edit>
void resolve(Panel &panel, const QString &path, Edit edit)
{
    panel.model->openConflict(conflicted(path));
    // A fatal assertion only returns from this helper, not from the test that called it, and gtest
    // allows it only in functions returning void.
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    panel.model->setConflict(edit(*panel.model->conflict()));
    // Resolving must really start here, because the wait is for a reload. A resolution that is
    // declined is therefore tested without this helper.
    const int before = panel.loads;
    panel.model->resolveConflict();
    panel.settle(before);
}

TEST(GitModelConflict, ATextStillHoldingItsMarkersIsMarkedResolvedOnlyWhenTheUserAgrees)
{
    Sandbox sandbox;
    const Repository project = merging(sandbox, {{QStringLiteral("c.txt"), "one\nbase\n", "one\nours\n", "one\ntheirs\n"}});
    const QByteArray marked = project.read(QStringLiteral("c.txt"));
    Panel panel;
    panel.open(project.root);
    const Question question{QStringLiteral("Mark \"c.txt\" resolved with conflict markers in it?"),
                            QStringLiteral("From line 2 the text still holds git's conflict markers (<<<<<<<, ======= and >>>>>>>). "
                                           "Marked resolved, they are staged as they stand and go into the next commit."),
                            QStringLiteral("Mark Resolved")};

    // The working text as loaded, markers and all: declined, nothing is written or staged.
    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    panel.model->resolveConflict();
    // Declining starts no git run and so no reload to count, which is why this waits for
    // everything to go quiet instead.
    settleAll();
    EXPECT_EQ(panel.asked, QList<Question>{question});
    EXPECT_TRUE(panel.busyLog.isEmpty());
    EXPECT_TRUE(isLoaded(*panel.model)) << "the resolver stays open";
    EXPECT_EQ(paths(panel.model->changes().conflicts), list({"c.txt"}));

    panel.answers = {true};
    const int before = panel.loads;
    panel.model->resolveConflict();
    panel.settle(before);
    EXPECT_EQ(panel.asked, (QList<Question>{question, question}));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Conflict resolved and staged"), true}));
    // The index holds the marked text unchanged. The line feed is added back because the output of
    // git() comes without the final one.
    EXPECT_EQ(project.git(list({"show", ":c.txt"})).toUtf8() + '\n', marked);

    // A clean text is resolved without a question.
    Sandbox other;
    const Repository clean = merging(other, {{QStringLiteral("d.txt"), "base\n", "ours\n", "theirs\n"}});
    Panel second;
    second.open(clean.root);
    // Taking their version replaces the marked text as a whole, so no markers are left to ask
    // about.
    resolve(second, QStringLiteral("d.txt"), [](ConflictState state) { return state.withVersion(ConflictState::Version::theirs); });
    EXPECT_TRUE(second.asked.isEmpty());
    EXPECT_EQ(second.toasts.last(), (Toast{QStringLiteral("Conflict resolved and staged"), true}));
}

TEST(GitModelConflict, ABinaryFileIsNeverDecodedAndAVersionIsWrittenByteForByte)
{
    // The lengths are explicit because the data contains zero bytes, at which a plain C string
    // would end. Each length also counts the literal's own terminating zero, for example 18
    // written bytes plus one here.
    const QByteArray base("\x89PNG\r\n\x1a\n\0\0\0\rbase\xff\xfe", 19);
    // The byte c3 opens a two-byte UTF-8 sequence that 28 cannot continue, so decoding and
    // encoding this again would not give the same bytes.
    const QByteArray ours("\x89PNG\r\n\x1a\n\0\0\0\rours\xc3\x28\x80", 20);
    const QByteArray theirs("\x89PNG\r\n\x1a\n\0\0\0\rtheirs\x00\x01\xff", 22);
    using Version = ConflictState::Version;
    for (const auto &[version, bytes] : QList<std::pair<Version, QByteArray>>{
             {Version::base, base}, {Version::ours, ours}, {Version::theirs, theirs}}) {
        // Each version gets a fresh repository, since resolving uses up the conflict.
        Sandbox sandbox;
        const Repository project = merging(sandbox, {{QStringLiteral("image.png"), base, ours, theirs}});
        Panel panel;
        panel.open(project.root);
        ASSERT_EQ(panel.model->changes().conflicts.size(), 1);
        // The structured binding is copied into a capture of its own, because C++17 does not let a
        // lambda capture one directly.
        resolve(panel, QStringLiteral("image.png"), [&, version = version](const ConflictState &state) {
            EXPECT_TRUE(state.binary);
            EXPECT_EQ(state.oursBytes, ours);
            EXPECT_EQ(state.theirsBytes, theirs);
            EXPECT_FALSE(state.ours.contains(QLatin1String("PNG"))) << "shown as a notice, not decoded";
            return state.withVersion(version);
        });
        EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Conflict resolved and staged"), true}));
        EXPECT_EQ(project.read(QStringLiteral("image.png")), bytes);
        // Read as raw bytes, since git() returns a QString and decoding would alter the invalid
        // UTF-8.
        const Subprocess::Output staged = Subprocess::runBlocking(
            QStringLiteral("git"), list({"show", ":image.png"}), project.root, 60s, 1 << 20);
        EXPECT_EQ(staged.data, bytes);
        EXPECT_TRUE(panel.model->changes().conflicts.isEmpty());
    }
}

TEST(GitModelConflict, AnEditedResolutionKeepsEveryLineEndingTheUserDidNotTouch)
{
    // What the resolver's editor hands back: its lines joined by line feeds.
    const auto edited = [](QString text, const QString &from, const QString &to) {
        // Pairs are replaced before single carriage returns. The other way round, "head\r\n" would
        // become "head\n\n" and gain a line.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        return text.replace(from, to);
    };
    Sandbox sandbox;
    const Repository project = merging(
        sandbox, {{QStringLiteral("w.txt"), "head\r\nmid\rkeep\r\nx\r\n", "head\r\nmid\rkeep\r\nours\r\n",
                   "head\r\nmid\rkeep\r\ntheirs\r\n"},
                  {QStringLiteral("t.txt"), "a\r\nb\r\n", "a\r\nours\r\n", "a\r\ntheirs\rlone\r\n"}});
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->changes().conflicts.size(), 2);
    const QByteArray marked = project.read(QStringLiteral("w.txt"));
    // Git ends lines at line feeds only, so "mid\rkeep\r\n" is one line to it and lies outside the
    // conflict. The marker lines have CRLF endings too, and these must survive the edit as well.
    ASSERT_TRUE(marked.contains("<<<<<<< HEAD\r\nours\r\n=======\r\ntheirs\r\n>>>>>>> other\r\n")) << marked.constData();

    // One character typed into the working text: that byte changes, nothing else (its markers
    // are kept on purpose, as the question that asks about them is answered).
    panel.answers = {true};
    resolve(panel, QStringLiteral("w.txt"), [&](ConflictState state) {
        EXPECT_FALSE(state.binary);
        state.resolved = edited(state.resolved, QStringLiteral("mid"), QStringLiteral("mild"));
        return state;
    });
    QByteArray expected = marked;
    expected.replace("mid\r", "mild\r");
    EXPECT_EQ(project.read(QStringLiteral("w.txt")), expected);

    // A version used and then edited, a line added: the version's own endings stay.
    resolve(panel, QStringLiteral("t.txt"), [&](const ConflictState &state) {
        ConflictState next = state.withVersion(ConflictState::Version::theirs);
        // The editor's text becomes "a\ntheirs\nlone\nadded\n". Matched against their version,
        // "theirs" gets back its lone carriage return, and the new line takes CRLF like the line
        // before it.
        next.resolved = edited(next.resolved, QStringLiteral("lone"), QStringLiteral("lone\nadded"));
        return next;
    });
    EXPECT_EQ(project.read(QStringLiteral("t.txt")), "a\r\ntheirs\rlone\r\nadded\r\n");
    EXPECT_TRUE(panel.model->changes().conflicts.isEmpty());
}

TEST(GitModelConflict, LineEndingsComeBackFromTheTextTheEditStartedFrom)
{
    // A changed line keeps the ending of the line it replaces: "bb" gets the \r of "b". An
    // inserted line takes the style around it, a removed line takes its ending along, and a last
    // line without an ending stays so. In the final case the edited text still holds a carriage
    // return, which the editor never hands back, so it is returned unchanged.
    const QList<std::tuple<QString, QString, QString>> cases{
        // origin, what the editor gave back, what is written
        {QStringLiteral("a\r\nb\r\nc\r\n"), QStringLiteral("a\nB\nc\n"), QStringLiteral("a\r\nB\r\nc\r\n")},
        {QStringLiteral("a\r\nb\rc\n"), QStringLiteral("a\nbb\nc\n"), QStringLiteral("a\r\nbb\rc\n")},
        {QStringLiteral("a\r\nb\r\n"), QStringLiteral("a\nnew\nb\n"), QStringLiteral("a\r\nnew\r\nb\r\n")},
        {QStringLiteral("a\r\nb\r\nc"), QStringLiteral("a\nc"), QStringLiteral("a\r\nc")},
        {QStringLiteral("a\rb\rc\r"), QStringLiteral("a\nb\n"), QStringLiteral("a\rb\r")},
        {QStringLiteral("only\nfeeds\n"), QStringLiteral("only\nfeeds\nmore\n"), QStringLiteral("only\nfeeds\nmore\n")},
        // Text that never went through the editor is written as it is.
        {QStringLiteral("a\r\nb\r\n"), QStringLiteral("a\r\nb\n"), QStringLiteral("a\r\nb\n")},
    };
    for (const auto &[origin, edited, written] : cases)
        EXPECT_EQ(GitConflictState::withLineEndingsOf(origin, edited), written) << origin.toStdString();
}


TEST(GitModelConflict, AFileDeletedOnASideOrByTheUserIsResolvedByRemovingOrWritingItAgain)
{
    Sandbox sandbox;
    // The history is built by hand because merging() writes each file on both sides and cannot
    // delete or rename one.
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("gone.txt"), "base\n");
    project.write(QStringLiteral("kept.txt"), "base\n");
    project.write(QStringLiteral("moved.txt"), "moved\n");
    project.commitAll(QStringLiteral("base"));
    project.git(list({"checkout", "-q", "-b", "other"}));
    project.write(QStringLiteral("gone.txt"), "theirs\n");
    project.write(QStringLiteral("kept.txt"), "theirs\n");
    // Each side renames the file differently. Its content is unlike the other files', so git can
    // pair old and new names and reports the old path as deleted by both.
    project.git(list({"mv", "moved.txt", "there.txt"}));
    project.commitAll(QStringLiteral("theirs"));
    project.git(list({"checkout", "-q", "main"}));
    project.git(list({"rm", "-q", "gone.txt"}));
    project.write(QStringLiteral("kept.txt"), "ours\n");
    project.git(list({"mv", "moved.txt", "here.txt"}));
    project.commitAll(QStringLiteral("ours"));
    try {
        Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "other"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
    }
    QFile::remove(project.file(QStringLiteral("kept.txt"))); // the user deleted the conflicted file
    Panel panel;
    panel.open(project.root);
    QStringList statuses;
    for (const GitFile &file : panel.model->changes().conflicts)
        statuses << file.path + u' ' + file.status;
    // The first letter stands for our side and the second for theirs: DU is deleted by us and
    // changed by them, UU changed by both, DD deleted by both. Removing kept.txt from disk leaves
    // its index entries alone, so it stays UU.
    ASSERT_TRUE(statuses.contains(QStringLiteral("gone.txt DU"))) << statuses.join(u',').toStdString();
    ASSERT_TRUE(statuses.contains(QStringLiteral("kept.txt UU"))) << statuses.join(u',').toStdString();
    ASSERT_TRUE(statuses.contains(QStringLiteral("moved.txt DD"))) << statuses.join(u',').toStdString();

    // Our side deleted it: using ours removes it.
    resolve(panel, QStringLiteral("gone.txt"),
            [](const ConflictState &state) { return state.withVersion(ConflictState::Version::ours); });
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("gone.txt"))));
    // Deleted by the user: the resolver starts from ours, which is written again.
    resolve(panel, QStringLiteral("kept.txt"), [](const ConflictState &state) {
        // With no working file to read, the starting text is our version, the same fallback as for
        // an empty one.
        EXPECT_EQ(state.resolved, QStringLiteral("ours\n"));
        return state;
    });
    EXPECT_EQ(project.read(QStringLiteral("kept.txt")), "ours\n");
    // Deleted on both sides: resolving as it opens removes it.
    resolve(panel, QStringLiteral("moved.txt"), [](const ConflictState &state) { return state; });
    EXPECT_FALSE(QFile::exists(project.file(QStringLiteral("moved.txt"))));

    EXPECT_EQ(panel.toasts, (QList<Toast>(3, Toast{QStringLiteral("Conflict resolved and staged"), true})));
    statuses.clear();
    for (const GitFile &file : panel.model->changes().conflicts)
        statuses << file.path;
    // Only these three paths are checked, because the new names here.txt and there.txt remain in
    // conflict.
    EXPECT_FALSE(statuses.contains(QStringLiteral("gone.txt")));
    EXPECT_FALSE(statuses.contains(QStringLiteral("kept.txt")));
    EXPECT_FALSE(statuses.contains(QStringLiteral("moved.txt")));
    // Empty output means no entry is left at any stage, so the files are gone from the index and
    // not just from disk.
    EXPECT_EQ(project.git(list({"ls-files", "--", "gone.txt", "moved.txt"})), QString());
}

} // namespace GitModelConflictTests
