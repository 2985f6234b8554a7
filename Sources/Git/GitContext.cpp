/*
 * Gives access to the current project's repository and turns caught errors into text for the user.
 */
#include "Git/GitContext.h"

#include "Files/FilesError.h"
#include "Git/GitError.h"
#include "L10n.h"
#include "Support/Subprocess.h"

GitContext::GitContext(Async::Clock &clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(hooks)
    , m_toaster(clock)
{
}

// Makes a new repository object from the current work tree on each call, so callers that wait
// should keep the one they got.
std::optional<GitRepository> GitContext::repository() const
{
    if (!project)
        return std::nullopt;
    return repositoryAt(workTree());
}

QString GitContext::errorText(const std::exception_ptr &error)
{
    // git's own words for a folder outside every repository name its search for ".git".
    const auto plainly = [](const QString &text) {
        if (text.contains(QLatin1String("not a git repository")))
            return L10n::t("This folder is not a git repository", L10n::locale());
        return text;
    };
    // The error must hold an exception, as rethrowing a null pointer is undefined. Handlers are
    // tried in order, so the specific types stand before std::exception; anything outside them
    // gives an empty string.
    try {
        std::rethrow_exception(error);
    } catch (const GitError &failed) {
        return plainly(failed.message());
    } catch (const SubprocessError &failed) {
        if (failed.kind() == SubprocessError::Case::tooMuchOutput)
            return Git::describe(failed, {});
        return plainly(failed.errorDescription());
    } catch (const FilesError &failed) {
        return failed.message();
    } catch (const std::exception &failed) {
        return QString::fromUtf8(failed.what());
    } catch (...) {
    }
    return {};
}
