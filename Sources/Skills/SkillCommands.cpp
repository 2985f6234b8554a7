/*
 * Turns an entry, an action and an agent into one shell line. The entry is looked up and must have
 * a known source before a line is chosen, so the fixed lines pass that check too. Repository
 * entries get a line built from catalog data and the marker list, while two ids have lines written
 * out here that vary with the agent. Whatever matches nothing ends in a throw, so a caller never
 * gets an empty string back.
 */
#include "Skills/SkillCommands.h"

#include "L10n.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"

namespace SkillInstaller {

namespace {

// Variables by which the skills tool would take itself to run inside another agent and act
// for it instead of installing for the user.
constexpr const char *agentMarkers[] = {
    "AI_AGENT",        "CURSOR_TRACE_ID",    "CURSOR_AGENT",     "CURSOR_EXTENSION_HOST_ROLE", "GEMINI_CLI",
    "CODEX_SANDBOX",   "CODEX_CI",           "CODEX_THREAD_ID",  "ANTIGRAVITY_AGENT",          "AUGMENT_AGENT",
    "OPENCODE_CLIENT", "CLAUDECODE",         "CLAUDE_CODE",      "REPL_ID",                    "COPILOT_MODEL",
    "COPILOT_ALLOW_ALL", "COPILOT_GITHUB_TOKEN",
};

}

QString command(const QString &action, const QString &id, SkillCatalog::Agent agent, ShellEscape::Shell shell)
{
    const std::optional<Skill> entry = SkillCatalog::skill(id);
    if (!entry)
        throw SkillError(L10n::t("Invalid skill or provider", L10n::locale()));
    SkillFailure::requireKnownSource(*entry);

    // A repository entry asked for another action goes on to the id tests below and, if none
    // matches, to the final throw.
    if (entry->kind == Skill::Kind::repository && action == u"setup") {
        QStringList removals;
        for (const char *name : agentMarkers)
            removals << QStringLiteral("-u ") + QLatin1String(name);
        const QString repo = SkillCatalog::normalizeRepository(entry->repo);
        return QStringLiteral("env ") + removals.join(u' ') + QStringLiteral(" npx --yes skills add ")
            + ShellEscape::quoted(SkillCatalog::gitHubPage(repo), shell) + QStringLiteral(" --global");
    }

    const bool codex = agent == SkillCatalog::Agent::codex;
    // The flag carries its own leading space, so an empty one leaves no gap: "rtk" with "disable"
    // gives "rtk init -g --codex --uninstall" for Codex and "rtk init -g --uninstall" otherwise.
    const QString codexFlag = codex ? QStringLiteral(" --codex") : QString();
    const QString agentWord = codex ? QStringLiteral("codex") : QStringLiteral("claude");
    if (id == u"rtk" && action == u"setup")
        return QStringLiteral("rtk init -g") + codexFlag;
    if (id == u"rtk" && action == u"disable")
        return QStringLiteral("rtk init -g") + codexFlag + QStringLiteral(" --uninstall");
    if (id == u"headroom" && action == u"start")
        return QStringLiteral("headroom wrap ") + agentWord;
    if (id == u"headroom" && action == u"disable")
        return QStringLiteral("headroom unwrap ") + agentWord;
    throw SkillError(L10n::t("Unsupported skill action", L10n::locale()));
}

}
