/*
 * Maps the exceptions and system error codes of skill operations to translated text. A caught
 * failure goes through describe, which picks the wording by exception type; file system errors are
 * first matched against a table of step names and then completed with the phrase that reason finds
 * for their code. The other functions build or throw a SkillError directly, and its message later
 * comes back out of describe unchanged. Nothing here keeps state.
 */
#include "Skills/SkillFailure.h"

#include "L10n.h"
#include "Platform/FileStore.h"
#include "Platform/RawEnum.h"
#include "Skills/SkillCatalog.h"
#include "Support/Subprocess.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace SkillFailure {

namespace {

// The engine's file steps, as their failures read to the user: the step, its item, the
// system's reason and what to do, one sentence in one language.
struct FileStep
{
    // Compared for full equality with the text cut out of what(), so it must match the words the
    // throwing code passes to its filesystem_error; a reworded step falls back to the general
    // sentence.
    const char *step;
    // Takes two values in this order: %1 is the path and %2 the reason.
    const char *sentence;
};
constexpr FileStep fileSteps[] = {
    {"Could not create the folder", L10N_NOOP("Could not create the folder %1: %2. Check that item, then try again.")},
    {"Could not list the folder", L10N_NOOP("Could not list the folder %1: %2. Check that item, then try again.")},
    {"Could not copy the file", L10N_NOOP("Could not copy the file %1: %2. Check that item, then try again.")},
    {"Could not copy", L10N_NOOP("Could not copy %1: %2. Check that item, then try again.")},
    {"Could not create the link", L10N_NOOP("Could not create the link %1: %2. Check that item, then try again.")},
    {"Could not set the folder's permissions",
     L10N_NOOP("Could not set the permissions of the folder %1: %2. Check that item, then try again.")},
    {"Could not read the link", L10N_NOOP("Could not read the link %1: %2. Check that item, then try again.")},
    {"Could not read the file", L10N_NOOP("Could not read the file %1: %2. Check that item, then try again.")},
};

// Recovers the step by trimming what() from both ends: "filesystem error: Could not copy:
// Permission denied [/a/b]" becomes "Could not copy", which selects the fourth sentence of the
// table.
QString fileStepFailure(const std::filesystem::filesystem_error &error)
{
    // what() is "filesystem error: <step>: <reason> [<path>]"; the step is the engine's own key.
    std::string step = error.what();
    const std::string prefix = "filesystem error: ";
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with test.
    if (step.rfind(prefix, 0) == 0)
        step.erase(0, prefix.size());
    // The code's own message marks where the step ends. When the text does not contain it, the
    // bracket before the path serves instead, and without either the text stays whole and matches
    // no table entry.
    if (const std::size_t end = step.find(": " + error.code().message()); end != std::string::npos)
        step.erase(end);
    else if (const std::size_t bracket = step.find(" ["); bracket != std::string::npos)
        step.erase(bracket);
    const char *sentence = L10N_NOOP("A file step failed on %1: %2. Check that item, then try again.");
    for (const FileStep &known : fileSteps)
        if (step == known.step)
            sentence = known.sentence;
    // Only the first path is shown, even when the error carries two, as a copy or a link can.
    const QString path = QString::fromStdString(error.path1().string());
    return L10n::t(sentence, L10n::locale(), {path, reason(error.code())});
}

}

// Rethrows the stored exception to sort it by type. The pointer must hold one, since rethrowing a
// null exception_ptr is undefined.
QString describe(const std::exception_ptr &failure)
{
    // The std::exception handler has to stay last: handlers are tried in order, and as the base
    // class it would take the more specific types before their own wording is reached.
    try {
        std::rethrow_exception(failure);
    } catch (const SkillError &error) {
        return error.message();
    } catch (const SkillCatalog::RepositoryError &error) {
        return error.message();
    } catch (const SubprocessError &error) {
        return error.errorDescription();
    } catch (const FileStoreError &error) {
        return L10n::t(FileStoreError::sentence(), L10n::locale(), {error.fileName()});
    } catch (const nlohmann::json::exception &) {
        // The parser's own words ("[json.exception.parse_error.101] …") help no user.
        return L10n::t("A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.",
                       L10n::locale());
    } catch (const std::filesystem::filesystem_error &error) {
        return fileStepFailure(error);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

QString reason(const std::error_code &code)
{
    const auto locale = L10n::locale();
    // On Linux the values of these two categories are errno numbers. In another category the same
    // number means something else, so it skips the switch and is shown as a number.
    if (code.category() == std::generic_category() || code.category() == std::system_category()) {
        // For example, a generic code holding EACCES gives "permission denied", and so does EPERM.
        switch (code.value()) {
        case ENOSPC:
            return L10n::t("there is no space left on the disk", locale);
        case EDQUOT:
            return L10n::t("your disk quota is used up", locale);
        case EACCES:
        case EPERM:
            return L10n::t("permission denied", locale);
        case EROFS:
            return L10n::t("the disk is read-only", locale);
        case EEXIST:
            return L10n::t("an item of that name already exists", locale);
        case ENOENT:
            return L10n::t("it does not exist", locale);
        case ENOTDIR:
            return L10n::t("a part of the path is not a folder", locale);
        case ENOTEMPTY:
            return L10n::t("the folder is not empty", locale);
        case EIO:
            return L10n::t("the disk could not be read or written", locale);
        case ENOTSUP:
            return L10n::t("this kind of item is not supported", locale);
        default:
            // The rarer ones by the system's own short name, which reads the same in every language.
            if (const char *name = ::strerrorname_np(code.value()))
                return L10n::t("system error %1", locale, {QString::fromLatin1(name)});
        }
    }
    // Also reached from the switch when the system has no short name for the value, because its
    // default case then falls out without returning.
    return L10n::t("system error %1", locale, {code.value()});
}

// Returns the error instead of throwing it, so the throw stays visible at the caller.
SkillError folderNotCreated(const QString &folder, const std::error_code &failure)
{
    return SkillError(L10n::t("Could not create the folder %1: %2", L10n::locale(), {folder, reason(failure)}));
}

void requireKnownSource(const Skill &skill)
{
    if (skill.repo.isEmpty())
        throw SkillError(L10n::t("This build does not know where %1 comes from, so it cannot install it.",
                                 L10n::locale(), {skill.name}));
}

}
