/*
 * Holds the catalog of AI agents and the lookups that recognise one from an id, a usage account or
 * a typed command line, along with the patterns for a shell's missing-command message. The catalog
 * is built once, on first use, and commandMap() is derived from it, so matchCommand() follows a
 * new entry by itself. glyph() and accountMatches() go by ids written out in their own code and
 * have to be extended separately.
 */
#include "Console/State/AITool.h"

#include "Platform/RawEnum.h"

#include <QRegularExpression>

namespace AIToolCatalog {
namespace {

QList<AITool::Command> commonCommands()
{
    return {{QStringLiteral("model"), QStringLiteral("/model")}, {QStringLiteral("help"), QStringLiteral("/help")}};
}

// A vendor's install script, fetched and run by the shell: shown, never run unasked.
QString scriptInstall(const char *address)
{
    // With -f, curl fails on an HTTP error instead of piping the error page into bash.
    return QStringLiteral("curl -fsSL ") + QLatin1String(address) + QStringLiteral(" | bash");
}

QList<AITool> makeCatalog()
{
    const char *macLinuxWSL = "macOS / Linux / WSL";
    // The values go in by position, in the order AITool declares its fields. L10N_NOOP only marks
    // a text for translation, so the stored string stays English; notes made up of platform names
    // are left unmarked.
    QList<AITool> tools;
    tools.append({"claude", "Claude Code", "Claude", "claude", {}, L10N_NOOP("Claude Commands"),
                  {{"init", "/init"}, {"commit", "/commit"}, {"review", "/review-pr"}, {"help", "/help"}},
                  scriptInstall("https://claude.ai/install.sh"), macLinuxWSL,
                  "https://docs.anthropic.com/en/docs/claude-code/setup"});
    tools.append({"codex", "Codex CLI", "Codex", "codex", {}, L10N_NOOP("Codex Commands"),
                  {{"review", "/review"}, {"model", "/model"}, {"permissions", "/permissions"}, {"help", "/help"}},
                  "npm install -g @openai/codex", L10N_NOOP("Requires Node.js and npm"),
                  "https://developers.openai.com/codex/cli"});
    tools.append({"grok", "Grok Build", "Grok", "grok", {}, L10N_NOOP("Grok Commands"), commonCommands(),
                  scriptInstall("https://x.ai/cli/install.sh"), "macOS / Linux", "https://docs.x.ai/docs/overview"});
    tools.append({"gemini", "Gemini CLI", "Gemini", "gemini", {}, L10N_NOOP("Gemini Commands"), commonCommands(),
                  "npm install -g @google/gemini-cli", L10N_NOOP("Requires Node.js 20+ and npm"),
                  "https://github.com/google-gemini/gemini-cli"});
    tools.append({"copilot", "GitHub Copilot CLI", "Copilot", "copilot", {}, L10N_NOOP("Copilot Commands"),
                  commonCommands(), "npm install -g @github/copilot", L10N_NOOP("Requires Node.js 22+ and npm"),
                  "https://docs.github.com/en/copilot/how-tos/set-up/install-copilot-cli"});
    tools.append({"cursor", "Cursor CLI", "Cursor", "cursor-agent", {}, L10N_NOOP("Cursor Commands"), commonCommands(),
                  scriptInstall("https://cursor.com/install"), macLinuxWSL, "https://cursor.com/docs/cli/installation"});
    tools.append({"qwen", "Qwen Code", "Qwen", "qwen", {}, L10N_NOOP("Qwen Commands"), commonCommands(),
                  "npm install -g @qwen-code/qwen-code@latest", L10N_NOOP("Requires Node.js 22+ and npm"),
                  "https://github.com/QwenLM/qwen-code"});
    tools.append({"kimi", "Kimi Code", "Kimi", "kimi", {"kimi-cli"}, L10N_NOOP("Kimi Commands"), commonCommands(),
                  "npm install -g @moonshot-ai/kimi-code", L10N_NOOP("Requires Node.js 22.19+ and npm"),
                  "https://www.kimi.com/code"});
    return tools;
}

}
}


const QList<AITool> &AITool::builtIn()
{
    static const QList<AITool> catalog = AIToolCatalog::makeCatalog();
    return catalog;
}

std::optional<AITool> AITool::find(const QString &id)
{
    for (const AITool &tool : builtIn()) {
        if (tool.id == id)
            return tool;
    }
    return std::nullopt;
}

ProviderGlyph AITool::glyph() const
{
    static const QHash<QString, ProviderGlyph> glyphs = {
        {QStringLiteral("claude"), ProviderGlyph::claude},   {QStringLiteral("codex"), ProviderGlyph::openai},
        {QStringLiteral("grok"), ProviderGlyph::grok},       {QStringLiteral("gemini"), ProviderGlyph::geminiSpark},
        {QStringLiteral("copilot"), ProviderGlyph::copilot}, {QStringLiteral("cursor"), ProviderGlyph::cursor},
        {QStringLiteral("qwen"), ProviderGlyph::qwen},       {QStringLiteral("kimi"), ProviderGlyph::kimi},
    };
    // The eight catalog ids are all in the table; an AITool with another id gets `third`.
    return glyphs.value(id, ProviderGlyph::third);
}

bool AITool::accountMatches(const QString &providerID) const
{
    // These two accept the bare id, or the id followed by a dash and more: for claude, "claude"
    // and "claude-work" match while "claudex" does not.
    if (id == QLatin1String("claude") || id == QLatin1String("codex"))
        return providerID == id || providerID.startsWith(id + QLatin1Char('-'));
    if (id == QLatin1String("gemini"))
        return providerID == QLatin1String("gemini-api");
    if (id == QLatin1String("grok") || id == QLatin1String("copilot") || id == QLatin1String("cursor")
        || id == QLatin1String("kimi"))
        return providerID == id;
    // The catalog's qwen has no account rule above, so it ends here together with unknown ids.
    return false;
}

const QHash<QString, QString> &AITool::commandMap()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> names;
        for (const AITool &tool : builtIn()) {
            // insert() would overwrite an existing key, so this check is what lets the earlier
            // entry win. A command need not equal its id: "cursor-agent" gives "cursor", and both
            // "kimi" and "kimi-cli" give "kimi".
            if (!names.contains(tool.command))
                names.insert(tool.command, tool.id);
            for (const QString &alias : tool.aliases) {
                if (!names.contains(alias))
                    names.insert(alias, tool.id);
            }
        }
        return names;
    }();
    return map;
}

const QList<QRegularExpression> &AITool::missingPatterns()
{
    static const QList<QRegularExpression> patterns = [] {
        const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
        // Each pattern is anchored at both ends, so the message has to fill the line. "zsh:
        // command not found: codex" fits the first; "sh: 1: codex: not found" and "-bash: codex:
        // command not found" fit the last. All three capture "codex".
        return QList<QRegularExpression>{
            QRegularExpression(QStringLiteral(R"(^(?:zsh: command not found: |fish: Unknown command: )([\w-]+)$)"), options),
            // Debian's and Ubuntu's command-not-found handler, which bash, zsh and fish call: plain,
            // or with packages of similar names to suggest.
            QRegularExpression(QStringLiteral(R"(^([\w-]+): command not found$)"), options),
            QRegularExpression(QStringLiteral(R"(^Command '([\w-]+)' not found, .*$)"), options),
            QRegularExpression(
                QStringLiteral(R"(^(?:-?(?:/[^\s:]+/)?(?:ba|da|z|k)?sh): (?:\d+: |line \d+: )?([\w-]+): (?:command )?not found$)"),
                options),
        };
    }();
    return patterns;
}

std::optional<QString> AITool::matchCommand(const QString &line)
{
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression separators(QStringLiteral(R"([/\\])"));
    const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
    // An empty or blank line has no first word to take.
    if (words.isEmpty())
        return std::nullopt;
    // The map's keys are lowercase, hence the lowering. "/opt/bin/Claude --help" gives the pieces
    // "", "opt", "bin" and "claude", and so the id "claude". A word ending in a separator leaves
    // an empty last piece, which matches nothing; "sudo claude" fails too, as only the first word
    // counts.
    const QStringList pieces = words.first().toLower().split(separators);
    const auto found = commandMap().constFind(pieces.last());
    if (found == commandMap().constEnd())
        return std::nullopt;
    return *found;
}
