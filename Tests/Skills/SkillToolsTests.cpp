/*
 * Checks how skill failures are worded and how calls to outside tools are built and run. The first
 * tests hand exceptions to SkillFailure::describe and compare the whole sentence, so the app
 * language has to be set before the call. The others follow one path: a SkillTools builder checks
 * its values and returns a Call with tool, arguments and timeout, SkillTools::run starts it, and a
 * fake executable in a scratch home notes what reached it. A run ends in an Output or a thrown
 * SubprocessError, while a refused value throws SkillError from the builder itself. The timeout
 * cap is state outside the fixture, so the fixture clears it after each test.
 */
#include "Skills/SkillTools.h"

#include "FakeTools.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"
#include "TestSupport/AppLanguageScope.h"
#include "Support/Executables.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <functional>

namespace SkillToolsTests {

// A parser's own words never reach the card: they say nothing a user can act on.
// A file step's failure says what failed on which item and what to do, without the library's
// "filesystem error:" words.
TEST(SkillFailure, AFileStepsFailureIsASentence)
{
    const std::filesystem::filesystem_error error("Could not copy the file", std::filesystem::path("/data/review/before-rollback/0"),
                                                  std::error_code(EEXIST, std::generic_category()));
    EXPECT_EQ(SkillFailure::describe(std::make_exception_ptr(error)),
              QStringLiteral("Could not copy the file /data/review/before-rollback/0: an item of that name already exists. "
                             "Check that item, then try again."));
}

// In another language a file step's failure is one sentence in it: the step, the system's
// reason and the advice, none of the system's English words.
TEST(SkillFailure, AFileStepsFailureIsWhollyInTheUsersLanguage)
{
    // Stays in scope to the end of the test, because both the table and the folderNotCreated check
    // below expect German.
    Testing::AppLanguageScope german{QStringLiteral("de")};
    // Each row pairs the English step text that goes into the exception with an errno value and
    // the full sentence expected back. The step decides the noun and verb, the errno the reason:
    // ENOSPC gives "kein Platz mehr frei" whatever the step's own words are.
    const struct
    {
        const char *step;
        int error;
        QString sentence;
    } cases[] = {
        {"Could not create the folder", ENOSPC,
         QStringLiteral("Der Ordner /x konnte nicht erstellt werden: auf dem Datenträger ist kein Platz mehr frei. Prüfe "
                        "dieses Objekt und versuche es dann erneut.")},
        {"Could not copy the file", EACCES,
         QStringLiteral("Die Datei /x konnte nicht kopiert werden: Zugriff verweigert. Prüfe dieses Objekt und versuche es "
                        "dann erneut.")},
        {"Could not read the file", ENOENT,
         QStringLiteral("Die Datei /x konnte nicht gelesen werden: es ist nicht vorhanden. Prüfe dieses Objekt und versuche "
                        "es dann erneut.")},
        // A rare reason goes by the system's short name.
        {"Could not list the folder", EBUSY,
         QStringLiteral("Der Inhalt des Ordners /x konnte nicht gelesen werden: Systemfehler EBUSY. Prüfe dieses Objekt und "
                        "versuche es dann erneut.")},
    };
    for (const auto &c : cases) {
        // The generic category reads the number as an errno, so code.message() below yields the
        // system's own text for the same failure.
        const std::error_code code(c.error, std::generic_category());
        const std::filesystem::filesystem_error error(c.step, std::filesystem::path("/x"), code);
        const QString described = SkillFailure::describe(std::make_exception_ptr(error));
        EXPECT_EQ(described, c.sentence) << c.step;
        // The equality above already fixes the sentence; this check states the rule behind it, and
        // also catches a row whose expected text was itself written with the system's words.
        // Ignoring case keeps a changed capital from hiding them.
        EXPECT_FALSE(described.contains(QString::fromStdString(code.message()), Qt::CaseInsensitive)) << c.step;
    }
    // The engine's other sentences that carry a system reason.
    const QString folder = SkillFailure::folderNotCreated(QStringLiteral("/x"), std::error_code(EROFS, std::generic_category()))
                               .message();
    // Unlike describe, this message ends after the reason, with neither advice nor a full stop.
    EXPECT_EQ(folder, QStringLiteral("Der Ordner /x konnte nicht erstellt werden: der Datenträger ist schreibgeschützt"));
}

// Uses a real parser exception instead of a made-up one, so the text that must stay out of the
// sentence is the library's own.
TEST(SkillFailure, AnUnreadableAnswerIsDescribedWithoutTheParsersWords)
{
    Testing::AppLanguageScope english{QStringLiteral("en")};
    std::exception_ptr failure;
    try {
        // No JSON value starts with "E", so parse throws and the variable is never filled; the
        // attribute keeps the compiler quiet about it.
        [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse("Error: not logged in");
    } catch (...) {
        failure = std::current_exception();
    }
    // The pointer stays null if parse returns normally, so the test stops here before describing
    // nothing.
    ASSERT_TRUE(failure);
    EXPECT_EQ(SkillFailure::describe(failure),
              QStringLiteral("A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again."));
}

using namespace std::chrono_literals;
using Agent = SkillCatalog::Agent;

namespace {

class SkillToolsTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has left the test body early. Without it, the 2 s cap set by one
    // test would also apply to runs in later ones.
    void TearDown() override { SkillTools::Testing::setTimeoutCap(std::nullopt); }

    Subprocess::Output run(const SkillTools::Call &call) { return Testing::runSync(SkillTools::run(call), 30s); }

    // Gives the error of a failed run, or nullopt when the run succeeds, so callers assert the
    // result before reading it. Exceptions of other types pass through and fail the test.
    std::optional<SubprocessError> failureOf(const SkillTools::Call &call)
    {
        try {
            run(call);
        } catch (const SubprocessError &error) {
            return error;
        }
        return std::nullopt;
    }

    // Both members are built before a test body starts, so the scratch home and the English texts
    // are in place before the first fake or call.
    FakeTools::ScratchHome scratch;
    Testing::AppLanguageScope english{QStringLiteral("en")};
};

}

TEST_F(SkillToolsTest, EveryCallReachesItsToolWithItsArgumentsInTheHomeFolderWithoutInput)
{
    // All seven tools named in the rows are faked, so no row depends on what the machine has
    // installed.
    for (const char *tool : {"claude", "codex", "git", "npx", "brew", "uv", "npm"})
        scratch.fake(QString::fromLatin1(tool), "echo answered");
    const QString market = scratch.home() + QStringLiteral("/market");
    // The git row runs inside this folder, so it must exist before the call starts.
    QDir().mkpath(market);

    // An empty folder means the call is expected to run in the scratch home.
    struct Row { SkillTools::Call call; QString tool; QStringList arguments; std::chrono::milliseconds timeout; QString folder; };
    // The limits grow with the work: 30 s for listing, switching and reading the origin, 120 s for
    // adding marketplaces and plugins, 180 s for npx and 600 s for package installs. The agent
    // changes the command too: installing caveman is "plugin install … --scope user" for claude
    // but "plugin add" for codex.
    const Row rows[] = {
        {SkillTools::listMarketplaces(Agent::claude), "claude", {"plugin", "marketplace", "list", "--json"}, 30s, {}},
        {SkillTools::listMarketplaces(Agent::codex), "codex", {"plugin", "marketplace", "list", "--json"}, 30s, {}},
        {SkillTools::addMarketplace(Agent::codex, "owner/caveman"), "codex",
         {"plugin", "marketplace", "add", "owner/caveman"}, 120s, {}},
        {SkillTools::installPlugin(Agent::claude, "caveman"), "claude",
         {"plugin", "install", "caveman@caveman", "--scope", "user"}, 120s, {}},
        {SkillTools::installPlugin(Agent::codex, "caveman"), "codex", {"plugin", "add", "caveman@caveman"}, 120s, {}},
        {SkillTools::switchPlugin(true, "ponytail"), "claude",
         {"plugin", "enable", "ponytail@ponytail", "--scope", "user"}, 30s, {}},
        {SkillTools::switchPlugin(false, "ponytail"), "claude",
         {"plugin", "disable", "ponytail@ponytail", "--scope", "user"}, 30s, {}},
        {SkillTools::listCodexPlugins(), "codex", {"plugin", "list", "--json"}, 30s, {}},
        {SkillTools::marketplaceOrigin(market), "git", {"config", "--get", "remote.origin.url"}, 30s, market},
        {SkillTools::addSkill("owner/repo", "frontend", Agent::claude), "npx",
         {"--yes", "skills", "add", "owner/repo", "--skill", "frontend", "--agent", "claude-code", "--global", "--yes"},
         180s, {}},
        {SkillTools::addSkill("https://github.com/owner/repo/tree/main/skills/x", "x", Agent::codex), "npx",
         {"--yes", "skills", "add", "https://github.com/owner/repo/tree/main/skills/x", "--skill", "x", "--agent",
          "codex", "--global", "--yes"},
         180s, {}},
        {SkillTools::installImpeccable(), "npx",
         {"--yes", "impeccable", "install", "--providers=codex", "--scope=global", "--no-hooks"}, 180s, {}},
        {SkillTools::brewInstall("rtk"), "brew", {"install", "rtk"}, 600s, {}},
        {SkillTools::uvToolInstall({"headroom-ai"}), "uv", {"tool", "install", "headroom-ai"}, 600s, {}},
        {SkillTools::npmInstall("some-tool"), "npm", {"install", "--global", "some-tool"}, 600s, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        EXPECT_EQ(row.call.tool, row.tool);
        EXPECT_EQ(row.call.arguments, row.arguments);
        EXPECT_EQ(row.call.timeout, row.timeout);
        // Several rows share a tool, so the count is taken first: the second claude row finds 1
        // earlier call and must end with 2.
        const int before = int(scratch.calls(row.tool).size());
        // echo ends its line with a newline, yet the expected text has none: the output is
        // compared in trimmed form.
        EXPECT_EQ(run(row.call).stdout, QStringLiteral("answered"));
        const QList<FakeTools::ScratchHome::Call> calls = scratch.calls(row.tool);
        // Stops the test here if the call was not noted, since back() on an empty list is
        // undefined.
        ASSERT_EQ(calls.size(), before + 1);
        const FakeTools::ScratchHome::Call &call = calls.back();
        EXPECT_EQ(call.arguments, row.arguments);
        EXPECT_EQ(call.folder, row.folder.isEmpty() ? scratch.home() : row.folder);
        EXPECT_FALSE(call.hadInput);
        // Only git could ask for credentials on a terminal; it is told not to.
        EXPECT_EQ(call.gitPrompt, row.tool == u"git" ? QStringLiteral("0") : QStringLiteral("unset"));
    }
}

TEST_F(SkillToolsTest, FailuresOfAToolRunComeBackAsTheEnginesErrors)
{
    // The exit code and the text on standard error must both survive into the error.
    scratch.fake(QStringLiteral("claude"), "echo 'not logged in' >&2\nexit 3");
    std::optional<SubprocessError> failed = failureOf(SkillTools::listMarketplaces(Agent::claude));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), SubprocessError::Case::exited);
    EXPECT_EQ(failed->exitCode(), 3);
    EXPECT_EQ(failed->errorDescription(), QStringLiteral("not logged in"));

    // Prints 2,100,000 bytes, enough to pass the output limit; the message then names the tool,
    // not the bytes.
    scratch.fake(QStringLiteral("brew"), "head -c 2100000 /dev/zero");
    failed = failureOf(SkillTools::brewInstall(QStringLiteral("rtk")));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), SubprocessError::Case::tooMuchOutput);
    EXPECT_EQ(failed->errorDescription(), QStringLiteral("brew printed too much output."));

    // A tool that never answers is stopped at its time-out (capped here so the test does not wait long).
    scratch.fake(QStringLiteral("npx"), "exec sleep 600");
    // Long enough for the fake to start and note its call on a loaded machine.
    SkillTools::Testing::setTimeoutCap(2s);
    // This call carries a limit of 180 s, which the 2 s cap cuts short. The fake uses exec, so
    // sleep takes the shell's place and stopping that one process leaves no child behind.
    failed = failureOf(SkillTools::installImpeccable());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), SubprocessError::Case::timedOut);
    // One noted call shows that the tool had really started before it was stopped.
    EXPECT_EQ(scratch.calls(QStringLiteral("npx")).size(), 1);

    // This test plants no codex fake, so a real one would be found and run. The check comes last
    // because skipping leaves the test, and the three cases above should run first.
    if (Executables::find(QStringLiteral("codex")))
        GTEST_SKIP() << "codex is installed on this machine";
    failed = failureOf(SkillTools::listCodexPlugins());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), SubprocessError::Case::notFound);
    EXPECT_EQ(failed->message(), QStringLiteral("Command not found: codex"));
}

TEST_F(SkillToolsTest, AValueThatAToolWouldReadAsAnOptionOrThatSplitsIsRefusedBeforeAnythingRuns)
{
    // Covers an empty value, leading dashes, and a space, newline or tab that could split an
    // argument. The last one hides U+200E, a left-to-right mark that cannot be seen on screen.
    const QString values[] = {QString(), QStringLiteral("--scope"), QStringLiteral("-x"), QStringLiteral("owner/repo extra"),
                              QStringLiteral("owner/repo\n--global"), QStringLiteral("a\tb"), QStringLiteral("a\u200Eb")};
    // Each builder puts the value in one position; addSkill appears twice because both its source
    // and its skill name are checked. The uv case places it after a good item, so checking just
    // the first item of the list would not pass.
    const std::function<SkillTools::Call(const QString &)> builders[] = {
        [](const QString &v) { return SkillTools::addMarketplace(Agent::claude, v); },
        [](const QString &v) { return SkillTools::installPlugin(Agent::codex, v); },
        [](const QString &v) { return SkillTools::switchPlugin(true, v); },
        [](const QString &v) { return SkillTools::addSkill(v, QStringLiteral("x"), Agent::claude); },
        [](const QString &v) { return SkillTools::addSkill(QStringLiteral("owner/repo"), v, Agent::claude); },
        [](const QString &v) { return SkillTools::brewInstall(v); },
        [](const QString &v) { return SkillTools::uvToolInstall({QStringLiteral("ok"), v}); },
        [](const QString &v) { return SkillTools::npmInstall(v); },
    };
    for (const QString &value : values)
        for (const auto &build : builders) {
            SCOPED_TRACE(value.toStdString());
            // Seven values times eight builders gives 56 refusals. The calls are built but never
            // passed to run, so the exception has to come from the builder.
            EXPECT_THROW(build(value), SkillError);
        }
    try {
        SkillTools::brewInstall(QStringLiteral("--force"));
    } catch (const SkillError &error) {
        // The message quotes the refused value and names the tool it was meant for.
        EXPECT_EQ(error.message(), QStringLiteral("\"--force\" cannot be passed to brew."));
    }
}

} // namespace SkillToolsTests
