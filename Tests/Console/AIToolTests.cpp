/*
 * Checks the catalog of AI agents, the matching of typed lines, shell errors and accounts to them,
 * and the stored choice of the active agent. The catalog tests call static lookups with tables of
 * inputs and expected results. The tests on the fixture write a config file into a temporary
 * folder, build AITools over it, and compare both the active agent in memory and the bytes on
 * disk; saving runs apart from selecting, so they wait for saves, or destroy the object, before
 * reading the file. The last test builds launch commands from model snapshots and checks their
 * shell quoting.
 */
#include "Console/State/AITool.h"
#include "Console/State/AITools.h"
#include "Model/ProviderSnapshot.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace AIToolTests {

QStringList ids(const QList<AITool> &tools)
{
    QStringList result;
    for (const AITool &tool : tools)
        result.append(tool.id);
    return result;
}

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look the
// same to the caller.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates what was there, and a short write counts as a failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(AITool, TheCatalogNamesEightAgentsAndTheCommandsThatStartThem)
{
    EXPECT_EQ(ids(AITool::builtIn()),
              (QStringList{"claude", "codex", "grok", "gemini", "copilot", "cursor", "qwen", "kimi"}));
    // Keys are commands and values are agent ids. Nine commands lead to eight agents, since kimi
    // and kimi-cli both start kimi, and cursor is reached only through cursor-agent.
    const QHash<QString, QString> expected = {
        {"claude", "claude"}, {"codex", "codex"}, {"grok", "grok"},  {"gemini", "gemini"},  {"copilot", "copilot"},
        {"cursor-agent", "cursor"}, {"qwen", "qwen"}, {"kimi", "kimi"}, {"kimi-cli", "kimi"},
    };
    EXPECT_EQ(AITool::commandMap(), expected);

    const AITool claude = *AITool::find("claude");
    EXPECT_EQ(claude.name, "Claude Code");
    EXPECT_EQ(claude.commands.size(), 4);
    EXPECT_EQ(claude.commands[2], (AITool::Command{"review", "/review-pr"}));
    EXPECT_EQ(AITool::find("kimi")->installNote, "Requires Node.js 22.19+ and npm");
    EXPECT_FALSE(AITool::find("Claude")) << "ids match exactly";
    // find() looks up ids, not commands: cursor-agent is the command of the agent whose id is
    // cursor.
    EXPECT_FALSE(AITool::find("cursor-agent"));

    // Script installs fetch over HTTPS and are only text here.
    for (const char *id : {"claude", "grok", "cursor"}) {
        const QString install = AITool::find(id)->installCommand;
        EXPECT_TRUE(install.startsWith("curl -fsSL https://") && install.endsWith(" | bash")) << install.toStdString();
    }
    for (const AITool &tool : AITool::builtIn())
        EXPECT_TRUE(tool.docsURL.startsWith("https://")) << tool.id.toStdString();
}

TEST(AITool, MarksAndAccounts)
{
    const QList<std::pair<QString, ProviderGlyph>> glyphs = {
        {"claude", ProviderGlyph::claude}, {"codex", ProviderGlyph::openai},  {"grok", ProviderGlyph::grok},
        {"gemini", ProviderGlyph::geminiSpark}, {"copilot", ProviderGlyph::copilot}, {"cursor", ProviderGlyph::cursor},
        {"qwen", ProviderGlyph::qwen}, {"kimi", ProviderGlyph::kimi},
    };
    for (const auto &[id, glyph] : glyphs)
        EXPECT_EQ(AITool::find(id)->glyph(), glyph) << id.toStdString();
    // The copy keeps every other field of claude, so the fallback glyph shows that the mark is
    // chosen by id alone.
    AITool other = *AITool::find("claude");
    other.id = "aider";
    EXPECT_EQ(other.glyph(), ProviderGlyph::third);

    struct Case
    {
        const char *agent;
        const char *account;
        bool matches;
    };
    // For claude and codex an account matches when it is the id itself or the id followed by a
    // hyphen and more: claude-work matches, claudex does not. The others are narrower: gemini
    // matches gemini-api but not gemini, kimi does not match kimi-2, and qwen matches neither
    // account tried.
    const Case cases[] = {
        {"claude", "claude", true},   {"claude", "claude-work", true}, {"claude", "claudex", false},
        {"codex", "codex-2", true},   {"codex", "codexa", false},      {"gemini", "gemini-api", true},
        {"gemini", "gemini", false},  {"grok", "grok", true},          {"copilot", "copilot", true},
        {"cursor", "cursor", true},   {"kimi", "kimi", true},          {"kimi", "kimi-2", false},
        {"qwen", "qwen", false},      {"qwen", "qianwen", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AITool::find(c.agent)->accountMatches(c.account), c.matches) << c.agent << " / " << c.account;
}

TEST(AITool, RecognisesTheAgentATypedLineStarts)
{
    // Only the first word counts, without its folder and regardless of case: "/opt/tools/KIMI-CLI
    // --yolo" gives KIMI-CLI, which is the command kimi-cli and so the agent kimi. Both kinds of
    // slash separate folders, and the wide space U+3000 is skipped like a plain one. "codex/" has
    // nothing after its slash, and "npx codex" starts npx, so neither matches.
    const QList<std::pair<QString, std::optional<QString>>> cases = {
        {"   CLAUDE --resume", QString("claude")},
        {"/opt/tools/KIMI-CLI --yolo", QString("kimi")},
        {"C:\\tools\\codex.", std::nullopt},
        {"C:\\tools\\codex", QString("codex")},
        {"~/bin/gemini", QString("gemini")},
        {"cursor", std::nullopt},
        {"cursor-agent", QString("cursor")},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"codex/", std::nullopt},
        {"npx codex", std::nullopt},
        {"\u3000qwen", QString("qwen")},
    };
    for (const auto &[line, id] : cases)
        EXPECT_EQ(AITool::matchCommand(line), id) << line.toStdString();
}

TEST(AITool, RecognisesAShellsReportOfAMissingCommand)
{
    // The result is the command as the shell printed it, not an agent id: kimi-cli stays kimi-cli,
    // and Copilot keeps its capital although the match ignores case. Text after the report, as in
    // "not found and more", prevents a match.
    const QList<std::pair<QString, std::optional<QString>>> cases = {
        {"zsh: command not found: claude", QString("claude")},
        {"fish: Unknown command: kimi-cli", QString("kimi-cli")},
        {"bash: codex: command not found", QString("codex")},
        {"codex: command not found", QString("codex")},
        {"Command 'codex' not found, did you mean:", QString("codex")},
        {"-bash: line 1: gemini: command not found", QString("gemini")},
        {"/bin/sh: 1: qwen: not found", QString("qwen")},
        {"/usr/bin/dash: 3: grok: not found", QString("grok")},
        {"ZSH: COMMAND NOT FOUND: Copilot", QString("Copilot")},
        {"bash: codex: Permission denied", std::nullopt},
        {"codex: command not found and more", std::nullopt},
    };
    // The patterns are tried in order and the first that matches decides. Each must therefore hold
    // the command in its first capture group.
    for (const auto &[line, command] : cases) {
        std::optional<QString> found;
        for (const QRegularExpression &pattern : AITool::missingPatterns()) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (match.hasMatch()) {
                found = match.captured(1);
                break;
            }
        }
        EXPECT_EQ(found, command) << line.toStdString();
    }
}

TEST(AITool, TrackedAgentsFollowTheirAccountsInTheProviderOrder)
{
    struct Case
    {
        const char *what;
        QSet<QString> connected;
        QStringList order;
        QStringList tracked;
    };
    // An agent takes the place of its first connected account in the order, and later accounts of
    // the same agent add nothing: claude-a, codex, claude gives claude, codex. Agents whose
    // accounts the order lacks follow in catalog order, so kimi and grok come out as grok, kimi.
    const QList<Case> cases = {
        {"a profile before claude", {"codex-work", "claude"}, {"codex-work", "claude"}, {"codex", "claude"}},
        {"an agent's first account places it", {"claude-a", "codex", "claude"}, {"claude-a", "codex", "claude"},
         {"claude", "codex"}},
        {"an account missing from the order follows", {"kimi", "grok", "claude"}, {"claude"}, {"claude", "grok", "kimi"}},
        {"unconnected ids in the order count for nothing", {"grok"}, {"claude", "grok"}, {"grok"}},
        {"gemini's API account", {"gemini-api"}, {}, {"gemini"}},
        {"nothing tracks qwen", {"qwen"}, {"qwen"}, {}},
        {"nothing", {}, {"claude"}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(AITools::tracked(c.connected, c.order)), c.tracked) << c.what;
}

class AIToolsTest : public ::testing::Test
{
protected:
    // Members are initialised in the order they are declared, so dir must stay before folder and
    // folder before path. The folder itself does not exist until store() or a save creates it.
    QTemporaryDir dir;
    QString folder = dir.filePath("Quibdeck");
    QString path = folder + "/ai-tool-config.json";

    // Returns void because the ASSERT macros leave the function with a plain return.
    void store(const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(writeAll(path, bytes));
    }
    // The last argument turns exceptions off, so bad JSON gives a discarded value instead of a
    // throw. The ordered type keeps the keys as they stand in the file, which lets the tests
    // compare their order through dump().
    nlohmann::ordered_json stored() const
    {
        const QByteArray bytes = readAll(path);
        return nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    }
};

TEST_F(AIToolsTest, AStoredChoiceIsActiveAndOtherKeysSurviveASelection)
{
    store(R"({"activeTool": "codex", "zeta": {"kept": [1, 2]}, "alpha": true})");
    AITools tools(folder);
    EXPECT_EQ(tools.active.value().id, "codex");
    EXPECT_EQ(tools.filePath(), path);

    EXPECT_TRUE(tools.select("gemini"));
    EXPECT_EQ(tools.active.value().id, "gemini");
    // select() changes the active agent at once, but the file is written separately, so reading it
    // before this wait could show the old content.
    tools.waitForSaves();
    const nlohmann::ordered_json object = stored();
    EXPECT_EQ(object.dump(), R"({"activeTool":"gemini","zeta":{"kept":[1,2]},"alpha":true})");
    EXPECT_TRUE(readAll(path).contains("\n  \"zeta\"")) << "pretty-printed";
    EXPECT_FALSE(QFile::exists(path + ".backup"));

    // A refused id returns false and leaves both the active agent and the file as they were.
    EXPECT_FALSE(tools.select("cursor-agent"));
    EXPECT_EQ(tools.active.value().id, "gemini");
    tools.waitForSaves();
    EXPECT_EQ(stored()["activeTool"], "gemini");
}

TEST_F(AIToolsTest, AFileOfTheWrongShapeIsKeptBeforeItIsReplaced)
{
    // Valid JSON that is not an object, an object cut off in the middle, and bytes that are not
    // UTF-8.
    const QList<QByteArray> corrupt = {"[\"codex\"]", "{\"activeTool\": ", "\xff\xfe"};
    for (const QByteArray &bytes : corrupt) {
        // Removes the backup of the previous round too, so each round's copy goes to the plain
        // .backup name. The last round's files stay for the check after the loop.
        QDir(folder).removeRecursively();
        store(bytes);
        AITools tools(folder);
        EXPECT_EQ(tools.active.value().id, "claude") << bytes.toStdString();
        EXPECT_EQ(readAll(path), bytes) << "reading changes nothing";

        EXPECT_TRUE(tools.select("grok"));
        tools.waitForSaves();
        EXPECT_EQ(stored().dump(), R"({"activeTool":"grok"})");
        EXPECT_EQ(readAll(path + ".backup"), bytes);
    }
    // A second corruption gets a copy of its own.
    store("[1]");
    AITools again(folder);
    again.select("qwen");
    again.waitForSaves();
    // The first copy still holds the bytes of the loop's last round; the new one took the next
    // free name instead of overwriting it.
    EXPECT_EQ(readAll(path + ".backup"), QByteArray("\xff\xfe"));
    EXPECT_EQ(readAll(path + ".backup.2"), QByteArray("[1]"));
}

TEST_F(AIToolsTest, AStoredIdOutsideTheCatalogEndsTheAutomaticChoice)
{
    store(R"({"activeTool": "aider"})");
    AITools tools(folder);
    // The unknown id falls back to claude but still counts as a choice already made, which is why
    // attaching a tracked grok below does not change it.
    EXPECT_EQ(tools.active.value().id, "claude");

    QTemporaryDir defaultsDir;
    UserDefaults defaults(defaultsDir.filePath("defaults.json"));
    Preferences preferences(defaults);
    preferences.setConnected(true, "grok");
    preferences.providerOrder.set({"grok"});
    tools.attach(preferences);
    // Tracking arrives some time after attach(). Without this wait the next check would pass
    // simply because nothing had happened yet.
    ASSERT_TRUE(Testing::pumpUntil([&tools] { return tools.trackedCount.value() > 0; }));
    EXPECT_EQ(tools.active.value().id, "claude");
}

TEST_F(AIToolsTest, WithoutAChoiceTheFirstTrackedAgentBecomesActiveOnce)
{
    QTemporaryDir defaultsDir;
    UserDefaults defaults(defaultsDir.filePath("defaults.json"));
    Preferences preferences(defaults);
    preferences.setConnected(true, "codex-work");
    preferences.setConnected(true, "claude");
    preferences.providerOrder.set({"codex-work", "claude"});

    AITools tools(folder);
    EXPECT_EQ(tools.active.value().id, "claude");
    EXPECT_EQ(tools.ordered.value(), AITool::builtIn());
    EXPECT_EQ(tools.untrackedStart(), std::nullopt);

    tools.attach(preferences);
    ASSERT_TRUE(Testing::pumpUntil([&tools] { return tools.trackedCount.value() == 2; }));
    Testing::drain();
    EXPECT_EQ(ids(tools.ordered.value()),
              (QStringList{"codex", "claude", "grok", "gemini", "copilot", "cursor", "qwen", "kimi"}));
    // The index of the first untracked agent: codex and claude fill places 0 and 1, so the rest
    // start at 2. With nothing tracked there is no such index.
    EXPECT_EQ(tools.untrackedStart(), 2);
    EXPECT_EQ(tools.active.value().id, "codex");
    EXPECT_FALSE(QFile::exists(path)) << "the automatic choice is not saved";

    // Only once: a later change of the order moves the menu, not the choice.
    preferences.providerOrder.set({"claude", "codex-work"});
    ASSERT_TRUE(Testing::pumpUntil([&tools] { return tools.ordered.value().first().id == "claude"; }));
    EXPECT_EQ(tools.active.value().id, "codex");

    // Switching every account off leaves the catalog order.
    for (const char *id : {"codex-work", "codex", "claude"})
        preferences.setConnected(false, id);
    ASSERT_TRUE(Testing::pumpUntil([&tools] { return tools.trackedCount.value() == 0; }));
    EXPECT_EQ(tools.ordered.value(), AITool::builtIn());
    EXPECT_EQ(tools.untrackedStart(), std::nullopt);
}

TEST_F(AIToolsTest, ChoicesMadeQuicklyAreSavedInTheirOrderAndThePendingOneAtTheEnd)
{
    {
        // No waitForSaves() here: leaving the scope destroys the object, and the destructor must
        // finish the pending save before the file is read.
        AITools tools(folder);
        for (const char *id : {"codex", "gemini", "qwen", "grok", "kimi", "copilot"})
            EXPECT_TRUE(tools.select(QLatin1String(id)));
    }
    EXPECT_EQ(stored().dump(), R"({"activeTool":"copilot"})");
    EXPECT_EQ(AITools(folder).active.value().id, "copilot");
}

TEST_F(AIToolsTest, AFailedSaveKeepsTheChoiceInMemory)
{
    // A file where the data folder should be.
    ASSERT_TRUE(writeAll(folder, "not a folder"));
    AITools tools(folder);
    // The result tells that the id was accepted, not that it was saved: it is true although the
    // folder cannot be created over a file.
    EXPECT_TRUE(tools.select("copilot"));
    EXPECT_EQ(tools.active.value().id, "copilot");
    tools.waitForSaves();
    EXPECT_EQ(readAll(folder), "not a folder");
}

TEST(LocalModelLaunch, CommandsQuoteWhatTheyTakeFromReadings)
{
    auto model = [](const QString &id, const QString &name, std::optional<QString> key) {
        ProviderSnapshot snapshot;
        snapshot.id = id;
        snapshot.glyph = ProviderGlyph::ollamaLocal;
        LocalRuntimeReading::Model reading;
        reading.name = name;
        reading.modelKey = std::move(key);
        snapshot.localModel = reading;
        return snapshot;
    };
    ProviderSnapshot cloud;
    cloud.id = "ollama-local";
    // Two of the five give a launch. The second has no local model, the fourth is an LM Studio
    // model without a key, and the fifth has an id of neither runtime.
    const QList<ProviderSnapshot> snapshots = {
        model("ollama-local:model:a", "it's; rm -rf ~", std::nullopt),
        cloud,
        model("lmstudio:model:b", "Qwen 3", QString("qwen/qwen3-8b")),
        model("lmstudio:model:c", "No key", std::nullopt),
        model("other:model:d", "d", QString("d")),
    };
    const QList<LocalModelLaunch> launches =
        LocalModelLaunch::launches(snapshots, "http://127.0.0.1:11434", QString("/home/u/.lmstudio/bin/lms"));
    ASSERT_EQ(launches.size(), 2);
    EXPECT_EQ(launches[0],
              (LocalModelLaunch{"ollama-local:model:a", "it's; rm -rf ~",
                                ShellEscape::Command{{{"OLLAMA_HOST", "http://127.0.0.1:11434"}}, {"ollama", "run", "it's; rm -rf ~"}},
                                ProviderGlyph::ollamaLocal}));
    // Each word is put in single quotes. The quote in "it's" closes the string, adds an escaped
    // quote and opens it again, so the semicolon and the tilde stay plain text to the shell.
    EXPECT_EQ(launches[0].command.text(ShellEscape::Shell::posix),
              "OLLAMA_HOST='http://127.0.0.1:11434' 'ollama' 'run' 'it'\\''s; rm -rf ~'");
    // LM Studio is given the model key, while the name serves only as the title; Ollama runs the
    // model by its name.
    EXPECT_EQ(launches[1].command, (ShellEscape::Command{{}, {"/home/u/.lmstudio/bin/lms", "chat", "qwen/qwen3-8b"}}));
    EXPECT_EQ(launches[1].title, "Qwen 3");

    // Without the tool LM Studio's models get no launch; Ollama's keep theirs.
    const QList<LocalModelLaunch> withoutTool = LocalModelLaunch::launches(snapshots, "http://h:1", std::nullopt);
    ASSERT_EQ(withoutTool.size(), 1);
    EXPECT_EQ(withoutTool[0].id, "ollama-local:model:a");
}

}
