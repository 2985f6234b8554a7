/*
 * Checks which tool's key is borrowed and which of two GLM hosts it is paired with. A search case
 * lists the contents of up to four settings files; they are written to a temporary folder, and
 * load tries Claude Code, then ZCode, then OpenCode until one yields a usable credential. The
 * other tests cover the Start Plan check, which works on the bytes of a config, and the standard
 * file places, which depend on the environment and on the folders that exist.
 */
#include "Providers/GLM/GLMCredentials.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Lets GoogleTest show a failed comparison as source, key and address.
static void PrintTo(const GLMCredentials::Credential &c, std::ostream *out)
{
    *out << c.source.toStdString() << " " << c.token.toStdString() << " " << c.baseURL.toString().toStdString();
}

namespace GLMCredentialsTests {

namespace {
using Credential = GLMCredentials::Credential;

// Credentials carry one of these two bare addresses. The path, and any subdomain in the configured
// URL, is dropped.
const QUrl international("https://api.z.ai");
const QUrl china("https://open.bigmodel.cn");

// The env value is raw JSON, so a case can also supply a wrong type such as an array.
QByteArray claudeSettings(const QByteArray &env) { return R"({"model":"glm-4.6","env":)" + env + "}"; }

struct Files
{
    // Empty: no file.
    QByteArray claude = {};
    QByteArray zcodeConfig = {};
    QByteArray zcodeCredentials = {};
    QByteArray openCode = {};
};

struct Case
{
    const char *name;
    Files files;
    // An empty optional means that no usable key may be found.
    std::optional<Credential> expected;
};

}

namespace {
// Writes the files that have content into a fresh folder and searches them.
std::optional<Credential> search(const Files &files)
{
    // The folder is deleted when this function returns, so load has to finish reading before that
    // and its result must not depend on the files.
    QTemporaryDir dir;
    GLMCredentials::Locations at{dir.filePath("claude/settings.json"), dir.filePath("zcode/v2/config.json"),
                                 dir.filePath("zcode/v2/credentials.json"), dir.filePath("opencode/auth.json")};
    const std::pair<QString, QByteArray> contents[] = {
        {at.claudeSettings, files.claude},
        {at.zcodeConfig, files.zcodeConfig},
        {at.zcodeCredentials, files.zcodeCredentials},
        {at.openCodeAuth, files.openCode},
    };
    for (const auto &[path, bytes] : contents) {
        if (bytes.isEmpty())
            continue;
        // QFile does not create missing folders, so the path has to exist before the file is
        // opened.
        QDir().mkpath(QFileInfo(path).path());
        // Declared inside the loop so that its destructor flushes and closes the file before load
        // reads it.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    return GLMCredentials::load(at);
}
}

// A host matches if it is a GLM domain or ends in a dot and that domain. That is why
// dev.open.bigmodel.cn passes, while evilz.ai and api.z.ai.example.com do not. For Claude Code a
// missing or hostless base URL means no key, since the key may belong to another service. The key
// itself is not trimmed.
TEST(GLMCredentials, SearchesTheToolsInOrderAndKeepsKeysOnGLMHosts)
{
    // ZCode plans are tried in key order: a-coding-plan has an empty key, a-coding-plan-bare has
    // no options and b-coding-plan is off, so c-coding-plan wins before zz-coding-plan is reached.
    // Its unusable URL falls back to the international host. OpenCode ids follow a fixed order
    // instead: zai-coding-plan beats z.ai, which would sort first. An entry there is a string or
    // an object with the key in one of several members, and an empty or wrongly typed one passes
    // the search on.
    const Case cases[] = {
        {"Claude Code on the international host, path dropped",
         {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"k1","ANTHROPIC_BASE_URL":"https://api.z.ai/api/anthropic"})")},
         Credential{"k1", international, "Claude Code"}},
        {"a subdomain of the China domain",
         {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"k2","ANTHROPIC_BASE_URL":"https://dev.open.bigmodel.cn/api/anthropic"})")},
         Credential{"k2", china, "Claude Code"}},
        {"an empty auth token falls back to the API key",
         {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"","ANTHROPIC_API_KEY":" spaced ","ANTHROPIC_BASE_URL":"https://api.z.ai"})")},
         Credential{" spaced ", international, "Claude Code"}},
        {"Claude Code set up for another service: ZCode is next",
         {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"anthropic","ANTHROPIC_BASE_URL":"https://api.anthropic.com"})"), {},
          R"({"oauth:zai:access_token":"zk"})"},
         Credential{"zk", international, "ZCode"}},
        {"hosts that only look like GLM hosts get no key",
         {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"x","ANTHROPIC_BASE_URL":"https://evilz.ai"})")}, std::nullopt},
        {"a GLM domain inside another host", {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"x","ANTHROPIC_BASE_URL":"https://api.z.ai.example.com"})")},
         std::nullopt},
        {"no base URL", {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"x"})")}, std::nullopt},
        {"a base URL without a host", {claudeSettings(R"({"ANTHROPIC_AUTH_TOKEN":"x","ANTHROPIC_BASE_URL":"api.z.ai/v1"})")}, std::nullopt},
        {"env of another type", {claudeSettings(R"(["ANTHROPIC_AUTH_TOKEN"])")}, std::nullopt},
        {"the first enabled coding plan by key order; disabled and malformed entries passed over",
         {{}, R"({"provider":{
                "zz-coding-plan":{"options":{"apiKey":"later"}},
                "b-coding-plan":{"enabled":false,"options":{"apiKey":"off"}},
                "a-coding-plan":{"options":{"apiKey":""}},
                "c-coding-plan":{"enabled":"yes","options":{"apiKey":"on","baseURL":"not a url"}},
                "a-coding-plan-bare":{"apiKey":"no options"}}})"},
         Credential{"on", international, "ZCode"}},
        {"a ZCode plan on the China domain",
         {{}, R"({"provider":{"glm-coding-plan":{"enabled":true,"options":{"apiKey":"cn","baseURL":"https://open.bigmodel.cn/api/paas"}}}})"},
         Credential{"cn", china, "ZCode"}},
        {"an enciphered ZCode token is skipped: OpenCode is next",
         {{}, {}, R"({"oauth:zai:access_token":"enc:v1:abcdef"})", R"({"zai":"oc"})"},
         Credential{"oc", international, "OpenCode"}},
        {"OpenCode: zai wins over zhipu", {{}, {}, {}, R"({"zhipu":"cn-key","zai":"intl-key"})"},
         Credential{"intl-key", international, "OpenCode"}},
        {"OpenCode: a zhipuai object with a key", {{}, {}, {}, R"({"zhipuai":{"type":"api","key":"cn-key"}})"},
         Credential{"cn-key", china, "OpenCode"}},
        {"OpenCode: an empty apiKey gives way to the token",
         {{}, {}, {}, R"({"zai-coding-plan":{"apiKey":"","token":"tok"},"z.ai":"later"})"},
         Credential{"tok", international, "OpenCode"}},
        {"OpenCode: unusable entries go on to the next id",
         {{}, {}, {}, R"({"zai-coding-plan":"","zai":{"apiKey":5},"z-ai":null,"glm":"g"})"},
         Credential{"g", international, "OpenCode"}},
        {"files that are not JSON objects", {"not json", "[1]", "\"text\"", "{\"zai\":"}, std::nullopt},
        {"nothing anywhere", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(c.files), c.expected);
    }
}

TEST(GLMCredentials, StartPlanNeedsAnEnabledEntryWithAKey)
{
    // Only a literal false disables an entry; the text "no" does not. The key must not be empty, a
    // Coding Plan does not count as a Start Plan, and unreadable bytes give false instead of an
    // exception.
    const std::pair<QByteArray, bool> cases[] = {
        {R"({"provider":{"glm-start-plan":{"options":{"apiKey":"s"}}}})", true},
        {R"({"provider":{"x":{},"glm-start-plan":{"enabled":"no","options":{"apiKey":"s"}}}})", true},
        {R"({"provider":{"glm-start-plan":{"enabled":false,"options":{"apiKey":"s"}}}})", false},
        {R"({"provider":{"glm-start-plan":{"options":{"apiKey":""}}}})", false},
        {R"({"provider":{"glm-coding-plan":{"options":{"apiKey":"s"}}}})", false},
        {R"({"provider":[]})", false},
        {"{", false},
    };
    for (const auto &[bytes, expected] : cases)
        EXPECT_EQ(GLMCredentials::zcodeHasStartPlan(bytes), expected) << bytes.toStdString();
}

TEST(GLMCredentials, StandardPlacesFollowTheEnvironment)
{
    QTemporaryDir home;
    // The environment belongs to the whole process, so the old values are kept and put back at the
    // end. Otherwise later tests would look into a temporary folder that is gone by then.
    const QByteArray savedHome = qgetenv("HOME"), savedData = qgetenv("XDG_DATA_HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("CLAUDE_CONFIG_DIR", home.filePath("claude-config").toUtf8());

    GLMCredentials::Locations at = GLMCredentials::Locations::standard();
    EXPECT_EQ(at.claudeSettings, home.filePath("claude-config/settings.json"));
    EXPECT_EQ(at.openCodeAuth, home.filePath("data/opencode/auth.json"));
    EXPECT_EQ(at.zcodeConfig, home.filePath("config/zcode/v2/config.json")) << "no ~/.zcode: the XDG config folder";
    // Creating the folder is all that changes between the two calls. Its mere existence moves both
    // ZCode files from the XDG config folder to the home folder, and standard() has to look again
    // each time it is called.
    QDir().mkpath(home.filePath(".zcode/v2"));
    at = GLMCredentials::Locations::standard();
    EXPECT_EQ(at.zcodeConfig, home.filePath(".zcode/v2/config.json"));
    EXPECT_EQ(at.zcodeCredentials, home.filePath(".zcode/v2/credentials.json"));
    // Without the variable the settings are expected in .claude under the home folder.
    qunsetenv("CLAUDE_CONFIG_DIR");
    EXPECT_EQ(GLMCredentials::Locations::standard().claudeSettings, home.filePath(".claude/settings.json"));

    qputenv("HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

} // namespace GLMCredentialsTests
