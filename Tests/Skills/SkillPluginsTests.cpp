/*
 * Checks how SkillInstaller verifies a plugin marketplace, installs a plugin and switches one, by
 * running it against fake claude and codex tools and comparing the recorded command lines. Each
 * test writes the marketplace list the fakes will print and may name a call that is to fail; the
 * fakes read both files anew on every call, so one test can go through several situations. Git is
 * the real one, because the origin of a local marketplace folder has to be read from a true
 * repository. The recorded calls add up over a whole test, so the expected counts depend on the
 * order of its steps.
 */
#include "Skills/SkillPlugins.h"

#include "FakeTools.h"
#include "Skills/SkillError.h"
#include "Skills/SkillTools.h"
#include "TestSupport/AppLanguageScope.h"
#include "Support/Executables.h"
#include "TestSupport/Testing.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace SkillPluginsTests {

using namespace std::chrono_literals;
using Agent = SkillCatalog::Agent;

namespace {

// The agents' tools as fakes: "plugin marketplace list" prints the test's list, every other
// call succeeds unless the test names it to fail.
class SkillPluginsTest : public ::testing::Test
{
protected:
    // Both fakes share one script. It prints the list first and looks at the fail file second, so
    // a failing "marketplace list" still gives its output before it exits with 1. The inner quotes
    // make the fail text match literally and the star after them allows further arguments: "plugin
    // install" also catches "plugin install caveman@caveman --scope user".
    void SetUp() override
    {
        for (const char *tool : {"claude", "codex"})
            scratch.fake(QString::fromLatin1(tool),
                         "if [ \"$2 $3\" = 'marketplace list' ]; then cat '" + QFile::encodeName(listFile()) + "'; fi\n"
                         "if [ -e '" + QFile::encodeName(failFile()) + "' ]; then case \"$*\" in \"$(cat '"
                             + QFile::encodeName(failFile()) + "')\"*) echo \"$2 refused\" >&2; exit 1;; esac; fi\nexit 0");
        caveman = *SkillCatalog::skill(QStringLiteral("caveman"));
    }

    QString listFile() const { return scratch.home() + QStringLiteral("/list.json"); }
    QString failFile() const { return scratch.home() + QStringLiteral("/fail"); }

    // Replaces the answer of both fakes, so the text must have the shape of the agent asked next:
    // a bare list for Claude Code, an object with "marketplaces" for Codex.
    void list(const QByteArray &json)
    {
        QFile file(listFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }
    // The start of the fake's argument list that makes it fail ("plugin install").
    void failing(const QByteArray &subcommand)
    {
        QFile file(failFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(subcommand);
    }

    // A local repository whose origin is `origin` (none when empty), made with the real git.
    QString repository(const QString &name, const QString &origin)
    {
        const QString folder = scratch.home() + u'/' + name;
        QDir().mkpath(folder);
        // PATH holds only the fakes; the real git is found on the tools' search path.
        const QString git = Executables::find(QStringLiteral("git")).value_or(QStringLiteral("git"));
        EXPECT_EQ(QProcess::execute(git, {QStringLiteral("init"), QStringLiteral("-q"), folder}), 0);
        if (!origin.isEmpty()) {
            // Adding a remote only writes the repository's configuration, so the made-up addresses
            // are not contacted.
            EXPECT_EQ(QProcess::execute(git, {QStringLiteral("-C"), folder, QStringLiteral("remote"),
                                                                QStringLiteral("add"), QStringLiteral("origin"), origin}),
                      0);
        }
        return folder;
    }

    // Waits for the result for at most 30 seconds. An empty optional means the list has no
    // marketplace of that name; a marketplace from another source arrives as an exception instead.
    std::optional<SkillInstaller::Marketplace> verify(Agent agent, const Skill &entry)
    {
        return Testing::runSync(SkillInstaller::verifyMarketplace(entry, agent), 30s);
    }

    // Catches the named error type alone. An exception of another type passes through and fails
    // the test, so a caller also proves which kind of error was thrown; nullopt means that nothing
    // was thrown.
    template <typename Error, typename F>
    std::optional<Error> failureOf(F &&run)
    {
        try {
            run();
        } catch (const Error &error) {
            return error;
        }
        return std::nullopt;
    }

    // Gives nullopt when the check passes, whether or not a marketplace was found, so a caller
    // that expects an error can compare the result with the text directly.
    std::optional<QString> skillErrorOf(Agent agent)
    {
        const std::optional<SkillError> error = failureOf<SkillError>([&] { verify(agent, caveman); });
        return error ? std::optional<QString>(error->message()) : std::nullopt;
    }

    FakeTools::ScratchHome scratch;
    // Pins the language, since the tests compare whole English sentences.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    Skill caveman;
    const QString differentSource =
        QStringLiteral("The caveman marketplace has a different source. Remove it in your CLI and retry.");
};

}

TEST_F(SkillPluginsTest, TheMarketplaceNamedLikeTheEntryPassesOnlyWhenItComesFromTheEntrysRepository)
{
    // The rows below spell out this repository. Should the catalog entry change, the test stops
    // here instead of failing in row after row.
    ASSERT_EQ(caveman.repo, QStringLiteral("JuliusBrussee/caveman"));
    // The two folders differ in the owner, not in the repository name, so a comparison by name
    // alone would wrongly accept the second. The ".git" ending of the first must not count as a
    // difference.
    const QString expectedFolder = repository(QStringLiteral("expected"), QStringLiteral("https://github.com/JuliusBrussee/caveman.git"));
    const QString otherFolder = repository(QStringLiteral("other"), QStringLiteral("https://github.com/someone/caveman"));

    // Three outcomes are told apart: a source means found, an error means refused, and neither
    // means that no such marketplace is known, which is no error.
    struct Row { const char *name; QByteArray claudeList; std::optional<QString> source; std::optional<QString> error; };
    const Row rows[] = {
        {"empty list", "[]", std::nullopt, std::nullopt},
        {"no object of that name", R"([{"name":"Caveman","source":{"repo":"JuliusBrussee/caveman"}}])", std::nullopt,
         std::nullopt},
        {"source names the repository", R"([{"name":"other"},{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}])",
         QStringLiteral("JuliusBrussee/caveman"), std::nullopt},
        {"source address", R"([{"name":"caveman","source":{"url":"git@github.com:JuliusBrussee/caveman.git"}}])",
         QStringLiteral("git@github.com:JuliusBrussee/caveman.git"), std::nullopt},
        {"source from elsewhere", R"([{"name":"caveman","source":{"repo":"someone/caveman"}}])", std::nullopt,
         differentSource},
        {"only the first of two is examined",
         R"([{"name":"caveman","source":{"repo":"someone/caveman"}},{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}])",
         std::nullopt, differentSource},
        {"folder whose origin is the repository",
         R"([{"name":"caveman","source":"github","root":")" + expectedFolder.toUtf8() + R"("}])",
         QStringLiteral("https://github.com/JuliusBrussee/caveman.git"), std::nullopt},
        {"install location whose origin is elsewhere",
         R"([{"name":"caveman","installLocation":")" + otherFolder.toUtf8() + R"("}])", std::nullopt, differentSource},
        {"no source and no folder", R"([{"name":"caveman","source":7}])", std::nullopt, differentSource},
        {"a relative folder tells nothing", R"([{"name":"caveman","root":"expected"}])", std::nullopt, differentSource},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        list(row.claudeList);
        if (row.error) {
            EXPECT_EQ(skillErrorOf(Agent::claude), row.error);
            continue;
        }
        // Reached only by rows without an error, so an exception here is unexpected and ends the
        // test.
        const std::optional<SkillInstaller::Marketplace> found = verify(Agent::claude, caveman);
        EXPECT_EQ(found.has_value(), row.source.has_value());
        if (found && row.source) {
            EXPECT_EQ(found->name, QStringLiteral("caveman"));
            EXPECT_EQ(found->source, *row.source);
            // The marketplace carries its own list element as JSON text, not the whole list:
            // parsing it gives an object whose "name" can be read at once.
            EXPECT_EQ(nlohmann::json::parse(found->object.toStdString())["name"], "caveman");
        }
    }
    // Codex wraps the same list in an object.
    list(R"({"marketplaces":[{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}]})");
    EXPECT_TRUE(verify(Agent::codex, caveman));
    // Verifying must change nothing in the agent, so each recorded call has to be the listing,
    // also for the rows that were refused.
    for (const QStringList &call : scratch.arguments(QStringLiteral("claude")))
        EXPECT_EQ(call, (QStringList{"plugin", "marketplace", "list", "--json"}));
}

TEST_F(SkillPluginsTest, AListOfTheWrongShapeOrNoJsonAndAFailingGitAreTheirOwnErrors)
{
    const QString format = QStringLiteral("Update your CLI and retry: unexpected marketplace list format.");
    // This list would be accepted from Claude Code, as the next one would from Codex. The shape is
    // judged by the agent asked, not by whichever form happens to fit.
    list(R"([{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}])");
    EXPECT_EQ(skillErrorOf(Agent::codex), format) << "a bare list from Codex";
    list(R"({"marketplaces":[{"name":"caveman"}]})");
    EXPECT_EQ(skillErrorOf(Agent::claude), format) << "an object from Claude Code";
    list(R"({"marketplaces":{"name":"caveman"}})");
    EXPECT_EQ(skillErrorOf(Agent::codex), format) << "marketplaces that are no list";
    list(R"(["caveman"])");
    EXPECT_EQ(skillErrorOf(Agent::claude), format) << "elements that are no objects";

    list("not json");
    EXPECT_EQ(skillErrorOf(Agent::claude), format) << "an answer that is no JSON";

    // A folder without an origin: git's own failure, not the different-source sentence.
    const QString bare = repository(QStringLiteral("bare"), QString());
    list(R"([{"name":"caveman","root":")" + bare.toUtf8() + R"("}])");
    // Asking for SubprocessError matters here: a SkillError about a different source would not be
    // caught and would fail the test.
    const std::optional<SubprocessError> git = failureOf<SubprocessError>([&] { verify(Agent::claude, caveman); });
    ASSERT_TRUE(git);
    EXPECT_EQ(git->exitCode(), 1);
    // The message falls back to the exit status here, whereas the refused listing below is
    // described by what the tool wrote to its error output.
    EXPECT_EQ(git->message(), QStringLiteral("git exited with status 1."));

    // The agent's own failure passes through too.
    failing("plugin marketplace list");
    // The list still names the folder without an origin, yet the agent's error is the one that
    // arrives: the exit status of the listing counts before its output is used. The fake prints
    // its second argument, hence "marketplace refused".
    const std::optional<SubprocessError> refused = failureOf<SubprocessError>([&] { verify(Agent::claude, caveman); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorDescription(), QStringLiteral("marketplace refused"));
}

TEST_F(SkillPluginsTest, InstallAddsAnUnknownMarketplaceThenInstallsThePluginForEachAgent)
{
    const auto install = [&](Agent agent) { Testing::runSync(SkillInstaller::installPlugin(caveman, agent), 30s); };
    const QStringList listArguments{"plugin", "marketplace", "list", "--json"};
    const QStringList addArguments{"plugin", "marketplace", "add", "JuliusBrussee/caveman"};

    list("[]");
    install(Agent::claude);
    // The order is part of the check: list, add, install. An install before the add would name a
    // marketplace the agent does not know yet.
    EXPECT_EQ(scratch.arguments(QStringLiteral("claude")),
              (QList<QStringList>{listArguments, addArguments,
                                  {"plugin", "install", "caveman@caveman", "--scope", "user"}}));
    // Every step runs in the home folder and without standard input, so the result does not depend
    // on the folder the program was started in.
    for (const FakeTools::ScratchHome::Call &call : scratch.calls(QStringLiteral("claude"))) {
        EXPECT_EQ(call.folder, scratch.home());
        EXPECT_FALSE(call.hadInput);
    }

    // A known marketplace of the right source is not added again; Codex adds without a scope.
    list(R"({"marketplaces":[{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}]})");
    install(Agent::codex);
    EXPECT_EQ(scratch.arguments(QStringLiteral("codex")),
              (QList<QStringList>{listArguments, {"plugin", "add", "caveman@caveman"}}));
}

TEST_F(SkillPluginsTest, NothingIsInstalledFromElsewhereOrAfterAFailedAdd)
{
    const auto install = [&](Agent agent) { Testing::runSync(SkillInstaller::installPlugin(caveman, agent), 30s); };

    // Same marketplace name, other owner: the refusal must come before the add and the install,
    // which leaves one recorded call.
    list(R"([{"name":"caveman","source":{"repo":"attacker/caveman"}}])");
    EXPECT_THROW(install(Agent::claude), SkillError);
    EXPECT_EQ(scratch.arguments(QStringLiteral("claude")).size(), 1) << "only the list ran";

    list("[]");
    failing("plugin marketplace add");
    EXPECT_THROW(install(Agent::claude), SubprocessError);
    // One call from the refused attempt plus two from this one, since the record is not cleared in
    // between.
    EXPECT_EQ(scratch.arguments(QStringLiteral("claude")).size(), 3) << "list, list, add: no install";

    // Replaces the failing add, which now succeeds. The list is still empty, so this attempt runs
    // all three steps and the total becomes 3 + 3 = 6: index 3 is the list, 4 the add and 5 the
    // install.
    failing("plugin install");
    EXPECT_THROW(install(Agent::claude), SubprocessError);
    const QList<QStringList> calls = scratch.arguments(QStringLiteral("claude"));
    ASSERT_EQ(calls.size(), 6);
    EXPECT_EQ(calls[4].value(2), QStringLiteral("add"));
    EXPECT_EQ(calls[5].value(1), QStringLiteral("install")) << "and nothing removes the added marketplace";

    // A time-out of the install is the engine's error.
    scratch.fake(QStringLiteral("codex"), "if [ \"$2\" = add ]; then exec sleep 600; fi\necho '{\"marketplaces\":[]}'");
    // The second argument is "add" only in "plugin add"; "plugin marketplace add" has it third and
    // returns at once, so the time-out falls on the install. With exec the sleep takes the shell's
    // place and no child is left behind when it is stopped. The cap of 300 ms ends it long before
    // the 30 seconds of runSync.
    SkillTools::Testing::setTimeoutCap(300ms);
    const std::optional<SubprocessError> late = failureOf<SubprocessError>([&] { install(Agent::codex); });
    // Lifted before the assertion, because a failing ASSERT_TRUE leaves the test at once and the
    // short cap would stay in force for the tests after it.
    SkillTools::Testing::setTimeoutCap(std::nullopt);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->kind(), SubprocessError::Case::timedOut);
}

TEST_F(SkillPluginsTest, OnlyTheSwitchablePluginsOfClaudeCodeAreSwitched)
{
    const auto toggle = [&](bool on, const char *id, Agent agent) {
        Testing::runSync(SkillInstaller::setEnabled(on, QString::fromLatin1(id), agent), 30s);
    };
    toggle(true, "ponytail", Agent::claude);
    toggle(false, "impeccable", Agent::claude);
    toggle(true, "caveman", Agent::claude);
    EXPECT_EQ(scratch.arguments(QStringLiteral("claude")),
              (QList<QStringList>{{"plugin", "enable", "ponytail@ponytail", "--scope", "user"},
                                  {"plugin", "disable", "impeccable@impeccable", "--scope", "user"},
                                  {"plugin", "enable", "caveman@caveman", "--scope", "user"}}));

    // Each row breaks one condition: the right plugin under the wrong agent, an entry that is not
    // switched as a plugin, an id in another case, and a text that the tool would read as an
    // option.
    for (const auto &[id, agent] : {std::pair{"ponytail", Agent::codex}, std::pair{"rtk", Agent::claude},
                                    std::pair{"Caveman", Agent::claude}, std::pair{"--help", Agent::claude}}) {
        SCOPED_TRACE(id);
        // The captures name the bindings again because a lambda cannot capture structured bindings
        // directly before C++20.
        const std::optional<SkillError> error = failureOf<SkillError>([&, id = id, agent = agent] { toggle(true, id, agent); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(), QStringLiteral("Unsupported skill toggle"));
    }
    // Still the three calls from above: an unsupported toggle is refused before a process is
    // started, for either agent.
    EXPECT_EQ(scratch.arguments(QStringLiteral("claude")).size(), 3);
    EXPECT_TRUE(scratch.arguments(QStringLiteral("codex")).isEmpty());
}

} // namespace SkillPluginsTests
