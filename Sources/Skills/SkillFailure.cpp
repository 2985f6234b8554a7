#include "Skills/SkillFailure.h"

#include "L10n.h"
#include "Platform/FileStore.h"
#include "Skills/SkillCatalog.h"
#include "Support/Subprocess.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace SkillFailure {

namespace {

// "filesystem error: Could not copy the file: File exists [/path]" as a sentence that says what
// failed, on which item, and what the user can do; the engine's own words stay in one language.
QString fileStepFailure(const std::filesystem::filesystem_error &error)
{
    std::string step = error.what();
    const std::string prefix = "filesystem error: ";
    if (step.rfind(prefix, 0) == 0)
        step.erase(0, prefix.size());
    const std::string reason = error.code().message();
    if (const std::size_t end = step.find(": " + reason); end != std::string::npos)
        step.erase(end);
    else if (const std::size_t bracket = step.find(" ["); bracket != std::string::npos)
        step.erase(bracket);
    const QString path = QString::fromStdString(error.path1().string());
    return QStringLiteral("%1 %2: %3. Check that item, then try again.")
        .arg(QString::fromStdString(step), path, QString::fromStdString(reason));
}

}

QString describe(const std::exception_ptr &failure)
{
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

SkillError folderNotCreated(const QString &folder, const std::error_code &reason)
{
    return SkillError(L10n::t("Could not create the folder %1: %2", L10n::locale(),
                              {folder, QString::fromStdString(reason.message())}));
}

void requireKnownSource(const Skill &skill)
{
    if (skill.repo.isEmpty())
        throw SkillError(L10n::t("This build does not know where %1 comes from, so it cannot install it.",
                                 L10n::locale(), {skill.name}));
}

}
