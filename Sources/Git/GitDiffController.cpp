/*
 * Publishes the state the diff viewer draws and runs the actions on its hunks. Opening a diff
 * first stores a loading state, then spawns loadDiff, which takes its source from that state,
 * reads and parses it, and writes the result back if the state shown still has an equal source.
 * Hunk actions go through the action runner, with a reload that refreshes the changes and then
 * calls loadDiff again for the diff on show. State is replaced through the setters, so the signals
 * follow each change.
 */
#include "Git/GitDiffController.h"

#include "Git/GitConflictController.h"
#include "Git/GitError.h"
#include "Git/GitFileActions.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Log.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace GitDiffTexts {
namespace {

// Binary files with these extensions are shown as images.
bool isImagePath(const QString &path)
{
    static const QSet<QString> extensions{QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                          QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("bmp"),
                                          QStringLiteral("ico"),  QStringLiteral("svg")};
    // suffix() is the part after the last dot, lowered so that "Photo.PNG" counts too.
    return extensions.contains(QFileInfo(path).suffix().toLower());
}

struct HunkTexts
{
    QString success;
    QString failure;
};

// The failure text is a fallback: Git::describe uses it when the error has no words of its own.
HunkTexts hunkTexts(const QString &action)
{
    if (action == QLatin1String("stage"))
        return {L10n::t("Hunk staged", L10n::locale()), L10n::t("Failed to stage hunk", L10n::locale())};
    if (action == QLatin1String("unstage"))
        return {L10n::t("Hunk unstaged", L10n::locale()), L10n::t("Failed to unstage hunk", L10n::locale())};
    if (action == QLatin1String("discard"))
        return {L10n::t("Hunk discarded", L10n::locale()), L10n::t("Failed to discard hunk", L10n::locale())};
    // The repository refuses any other word with a sentence of its own.
    return {QString(), L10n::t("Failed to apply hunk", L10n::locale())};
}

}
}

QString GitDiffController::commitSubtitle(const GitCommitDetails &details, const QString &age)
{
    QStringList items;
    QString author = details.author;
    if (!details.authorEmail.isEmpty())
        author += QStringLiteral(" <") + details.authorEmail + u'>';
    for (const QString &item : {author, age, details.authoredAt, details.hash})
        if (!item.isEmpty())
            items << item;
    // With one parent or none there is no choice of what to compare against, so the note is left
    // out. The parent's hash is cut to seven characters.
    if (details.parents.size() > 1)
        items << L10n::t("merge commit: changes against its first parent %1", L10n::locale(),
                         {details.parents.first().left(7)});
    return items.join(QStringLiteral(" \u2022 "));
}

GitDiffController::GitDiffController(GitContext &context, GitActionRunner &runner, GitConflictController &conflicts,
                                     GitFileActions &files, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_runner(runner)
    , m_conflicts(conflicts)
    , m_files(files)
{
}

void GitDiffController::setDiff(std::optional<DiffState> diff)
{
    assign(m_diff, std::move(diff), &GitDiffController::diffChanged);
}

void GitDiffController::setDiffSearch(QString search)
{
    assign(m_diffSearch, std::move(search), &GitDiffController::diffSearchChanged);
}

void GitDiffController::setDiffHidesContext(bool hides)
{
    assign(m_diffHidesContext, hides, &GitDiffController::diffHidesContextChanged);
}

void GitDiffController::openDiff(const GitFile &file)
{
    // Returns before setDiff, so this method changes no diff state for a conflicted file.
    if (file.section == GitFile::Section::conflict) {
        m_conflicts.openConflict(file);
        return;
    }
    // The state goes in before the task is spawned, because loadDiff takes its source from m_diff
    // and ends at once without one.
    setDiff(DiffState{DiffState::File{file}, file.name(), file.path, DiffState::Loading{}, 0});
    Async::spawn(this, Log::console(), [this] { return loadDiff(); });
}

void GitDiffController::openDiff(const Git::Commit &commit)
{
    // The short hash makes the title until the load finds a subject; the full hash identifies the
    // source.
    setDiff(DiffState{DiffState::Commit{commit.hash}, L10n::t("Commit %1", L10n::locale(), {commit.shortHash}), commit.hash,
                      DiffState::Loading{}, 0});
    Async::spawn(this, Log::console(), [this] { return loadDiff(); });
}

void GitDiffController::openDiff(const GitStash &stash)
{
    setDiff(DiffState{DiffState::Stash{stash.ref}, stash.ref, stash.message, DiffState::Loading{}, 0});
    Async::spawn(this, Log::console(), [this] { return loadDiff(); });
}

QCoro::Task<GitDiff> GitDiffController::parse(QString text)
{
    // The closure owns its text, so the background work does not depend on the caller's string
    // staying alive.
    auto work = [text = std::move(text)] { return GitDiff(text); };
    co_return co_await Async::runInBackground(std::move(work));
}

QCoro::Task<void> GitDiffController::loadDiff()
{
    // The body belongs to the controller's tasks, so it stops when the model goes.
    const Async::SharedTask<void> load = Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_diff || !m_context.project)
            co_return;
        // m_diff can be replaced or cleared during the awaits below, so what the load needs is
        // copied first. The get_if pointers aim at this copy and stay valid across them.
        const DiffState::Source source = m_diff->source;
        const QString takenTitle = m_diff->title;
        const QString takenSubtitle = m_diff->subtitle;
        QString title = takenTitle;
        QString subtitle = takenSubtitle;
        std::optional<GitCommitDetails> details;
        const int selected = m_diff->selectedHunk;
        const GitRepository repository = m_context.repositoryAt(m_context.workTree());

        DiffState::Content content;
        std::exception_ptr failure;
        try {
            if (const auto *file = std::get_if<DiffState::File>(&source)) {
                const GitRepository::DiffContent read = co_await repository.diff(file->file.path, file->file.section);
                switch (read.kind) {
                case GitDiffContent::Kind::directory:
                    content = DiffState::Message{L10n::t("Folder entry - no line diff available", L10n::locale())};
                    break;
                case GitDiffContent::Kind::binary:
                    // A binary file has no lines to show, so a known image type takes a second
                    // read that fetches both versions.
                    if (GitDiffTexts::isImagePath(file->file.path)) {
                        const GitImageVersions images = co_await repository.imageDiff(file->file.path, file->file.section);
                        DiffState::Image image;
                        image.oldData = images.oldData;
                        image.newData = images.newData;
                        image.oldSize = images.oldData ? images.oldData->size() : 0;
                        image.newSize = images.newData ? images.newData->size() : 0;
                        content = std::move(image);
                    } else {
                        content = DiffState::Message{L10n::t("Binary file - cannot display diff", L10n::locale())};
                    }
                    break;
                case GitDiffContent::Kind::text: {
                    GitDiff parsed = co_await parse(read.text);
                    content = DiffState::Text{std::move(parsed)};
                    break;
                }
                }
            } else if (const auto *commit = std::get_if<DiffState::Commit>(&source)) {
                const std::pair<GitCommitDetails, QString> read = co_await repository.commitDiff(commit->hash);
                // A commit without a subject keeps the title it was opened with.
                if (!read.first.subject.isEmpty())
                    title = read.first.subject;
                subtitle = commitSubtitle(read.first, Git::ageText(read.first.authoredTime, m_context.clock().now()));
                details = read.first;
                GitDiff parsed = co_await parse(read.second);
                content = DiffState::Text{std::move(parsed)};
            } else if (const auto *stash = std::get_if<DiffState::Stash>(&source)) {
                const QString read = co_await repository.stashDiff(stash->reference);
                GitDiff parsed = co_await parse(read);
                content = DiffState::Text{std::move(parsed)};
            }
        } catch (...) {
            // The error is stored so that the checks after the try apply to success and failure
            // alike.
            failure = std::current_exception();
        }
        // The controller may have gone during an await, so this comes before m_diff is read again.
        if (!guard.ownerAlive())
            co_return;
        if (failure) {
            // A failed load keeps the header it began with.
            title = takenTitle;
            subtitle = takenSubtitle;
            details.reset();
            content = DiffState::Failed{GitContext::errorText(failure)};
        }
        // Only the diff that is still shown, or one of an equal source, takes the result.
        if (!m_diff || m_diff->source != source)
            co_return;
        DiffState state = *m_diff;
        state.title = title;
        state.subtitle = subtitle;
        state.details = std::move(details);
        state.content = std::move(content);
        // The selection from the start of the load is kept but held inside the new list. After the
        // last of three hunks is staged, index 2 becomes min(2, 1) = 1; with no hunks left it
        // becomes 0. Other kinds of content leave the index alone.
        if (const auto *text = std::get_if<DiffState::Text>(&state.content))
            state.selectedHunk = std::min(selected, std::max(int(text->diff.hunks.size()) - 1, 0));
        setDiff(std::move(state));
    });
    // Waiting here lets a caller, such as the reload in applyHunk, end no earlier than the load
    // itself.
    co_await load;
}

// Does nothing while the runner is busy, or without a project, a file diff with parsed text and a
// valid selection. Otherwise it hands the runner a body that applies the patch, a reload, and the
// user's answer if one was asked for.
void GitDiffController::applyHunk(const QString &action)
{
    if (m_runner.busy() || !m_diff)
        return;
    const auto *file = std::get_if<DiffState::File>(&m_diff->source);
    const auto *text = std::get_if<DiffState::Text>(&m_diff->content);
    // An empty hunk list is caught here too: index 0 is not below size 0.
    if (!file || !text || m_diff->selectedHunk < 0 || m_diff->selectedHunk >= text->diff.hunks.size())
        return;
    if (!m_context.project)
        return;
    // What the hunk action works with is fixed now, whatever the viewer shows meanwhile.
    const GitFile target = file->file;
    const QString patch = text->diff.hunks.at(m_diff->selectedHunk).patch;
    std::optional<GitActionRunner::Answer> answer;
    // Discarding is the one action that asks first; stage and unstage pass an empty answer on to
    // the runner.
    if (action == QLatin1String("discard")) {
        answer = m_runner.confirm(L10n::t("Discard this hunk?", L10n::locale()), L10n::t("This cannot be undone.", L10n::locale()),
                                  L10n::t("Discard", L10n::locale()));
        if (!answer)
            return;
    }
    // The question is modal: the runner starts nothing when the state moved on meanwhile.
    GitActionRunner::Body body = [target, patch, action](GitRepository repository, Async::Guard) -> QCoro::Task<Outcome> {
        const GitDiffTexts::HunkTexts texts = GitDiffTexts::hunkTexts(action);
        std::exception_ptr failure;
        try {
            co_await repository.apply(patch, action, target.section, target.path);
        } catch (...) {
            failure = std::current_exception();
        }
        // A failure ends as an Outcome too: the error's own sentence when describe finds one, else
        // the text for this action.
        if (failure)
            co_return Outcome(Git::describe(failure, texts.failure), false);
        co_return Outcome(texts.success, true);
    };
    // The changes, then the diff on show.
    GitActionRunner::Reload reload = [this] {
        return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
            // The changes finish first. The diff load then starts from the state on show at that
            // moment, which may have another source than the hunk that was acted on.
            const Async::SharedTask<void> changes = m_runner.reloadChanges();
            co_await changes;
            if (!guard.ownerAlive())
                co_return;
            co_await loadDiff();
        });
    };
    m_runner.start(std::move(body), std::move(reload), answer);
}

void GitDiffController::editDiffFile()
{
    if (!m_diff)
        return;
    const auto *file = std::get_if<DiffState::File>(&m_diff->source);
    if (!file)
        return;
    // `file` points into m_diff, which the next call clears, so the file is copied before that.
    // Using the pointer afterwards would read a destroyed object.
    const GitFile target = file->file;
    setDiff(std::nullopt);
    m_files.open(target);
}

#include "moc_GitDiffController.cpp"
