#include "Model/LMStudioEndpoint.h"
#include "Model/OllamaEndpoint.h"

#include "TestSupport/ForeignFiles.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace LMStudioEndpointTests {

namespace {

// A home folder of the test's own, with LM Studio's server settings written as given.
class LMStudioHome : public ::testing::Test
{
protected:
    QString configPath() const { return home.filePath(QStringLiteral(".lmstudio/.internal/http-server-config.json")); }

    // Creates the folders on first use and truncates the file, so a short row leaves no tail of a
    // longer one behind. It returns void because gtest's ASSERT macros need that.
    void writeConfig(const QByteArray &contents)
    {
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".lmstudio/.internal")));
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
    }

    // Removed with its contents when the fixture is destroyed; gtest builds a new fixture for each
    // test, so no settings carry over.
    QTemporaryDir home;
};

}

TEST_F(LMStudioHome, ConfiguredAddressFromThePortOfTheServerSettings)
{
    struct Row { const char *contents; std::optional<QString> expected; };
    // A port counts only as a JSON number with a whole value from 1 to 65535, at the top level of
    // an object. 1234.0 is whole and passes, while 1234.5 and the string "1234" do not.
    // 18446744073709551615 is far out of range, although it would turn into -1 if forced into a
    // signed 64-bit integer. Comments, trailing text or a missing brace void the whole file.
    const Row rows[] = {
        {R"({"port":1234})", "http://127.0.0.1:1234"},
        {R"({"port":5678,"networkInterface":"127.0.0.1","cors":false})", "http://127.0.0.1:5678"},
        {"{\n  \"cors\": true,\n  \"port\": 1\n}\n", "http://127.0.0.1:1"},
        {R"({"port":65535})", "http://127.0.0.1:65535"},
        {R"({"port":1234.0})", "http://127.0.0.1:1234"},
        {R"({"port":0})", std::nullopt},
        {R"({"port":65536})", std::nullopt},
        {R"({"port":-1234})", std::nullopt},
        {R"({"port":18446744073709551615})", std::nullopt},
        {R"({"port":1234.5})", std::nullopt},
        {R"({"port":1e400})", std::nullopt},
        {R"({"port":"1234"})", std::nullopt},
        {R"({"port":true})", std::nullopt},
        {R"({"port":null})", std::nullopt},
        {R"({"port":[1234]})", std::nullopt},
        {R"({"server":{"port":1234}})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([{"port":1234}])", std::nullopt},
        {R"(1234)", std::nullopt},
        {R"({"port":1234)", std::nullopt},
        {R"({"port":1234} trailing)", std::nullopt},
        {"// comment\n{\"port\":1234}", std::nullopt},
        {"", std::nullopt},
        {"\xff\xfe{", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.contents);
        writeConfig(row.contents);
        EXPECT_EQ(LMStudioEndpoint::configuredAddress(home.path()), row.expected);
    }
}

TEST_F(LMStudioHome, NoServerSettingsGiveNoAddress)
{
    // This check must come first, since the next step creates the .lmstudio folder.
    EXPECT_EQ(LMStudioEndpoint::configuredAddress(home.path()), std::nullopt) << "no .lmstudio folder";

    // mkpath turns the last path component into a directory too, so a folder now stands where the
    // settings file is expected.
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".lmstudio/.internal/http-server-config.json")));
    EXPECT_EQ(LMStudioEndpoint::configuredAddress(home.path()), std::nullopt) << "a folder in the file's place";

    EXPECT_EQ(LMStudioEndpoint::configuredAddress(home.filePath(QStringLiteral("missing"))), std::nullopt);
}

// In place of the settings file: a pipe, a link, a file far larger than any settings. Each
// gives no address, at once; the program then stays with its default.
TEST_F(LMStudioHome, OnlyTheSettingsFileItselfWithinItsBoundNamesAnAddress)
{
    const QByteArray settings = R"({"port":5678})";
    // The spaces alone fill fileLimit and the JSON around them exceeds it. The text is still valid
    // and names a good port, so only its size can be the reason for refusing it.
    const QByteArray padded = R"({"padding":")" + QByteArray(LMStudioEndpoint::fileLimit, ' ') + R"(","port":5678})";
    const QString elsewhere = home.filePath(QStringLiteral("settings.json"));
    const struct
    {
        const char *what;
        // Puts the case's object at configPath(); it runs inside the loop, after the path has been
        // cleared.
        std::function<void()> plant;
        std::optional<QString> address;
    } cases[] = {
        {"the settings", [&] { writeConfig(settings); }, QString("http://127.0.0.1:5678")},
        {"a named pipe", [&] { Testing::makeFifo(configPath()); }, std::nullopt},
        {"a link to settings",
         [&] {
             // The link's target holds the same settings that the first case accepts, so the
             // refusal comes from the link itself.
             QFile file(elsewhere);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(settings);
             file.close();
             ASSERT_TRUE(QFile::link(elsewhere, configPath()));
         },
         std::nullopt},
        {"settings padded past the bound", [&] { writeConfig(padded); }, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".lmstudio/.internal")));
        // Clears what the previous case planted, because QFile::link does not replace an existing
        // file. On the first pass there is nothing to remove, so the result is not checked.
        QFile::remove(configPath());
        c.plant();
        // Two optionals are nested here: the outer one is empty if the read did not finish, the
        // inner one if it finished without finding an address. A plain read of a pipe that has no
        // writer could hang the test.
        const auto address =
            Testing::withoutBlocking({configPath()}, [&] { return LMStudioEndpoint::configuredAddress(home.path()); });
        ASSERT_TRUE(address) << "the read waited on what it found";
        EXPECT_EQ(*address, c.address);
    }
}

TEST_F(LMStudioHome, ConfiguredAddressPassesTheAddressRule)
{
    writeConfig(R"({"port":5678})");
    const auto address = LMStudioEndpoint::configuredAddress(home.path());
    ASSERT_TRUE(address);
    // The address must come back from parse with the same host and port and nothing added, such as
    // a trailing slash.
    EXPECT_EQ(OllamaEndpoint::parse(*address).toString(), "http://127.0.0.1:5678");
    EXPECT_EQ(OllamaEndpoint::parse(QString::fromUtf8(LMStudioEndpoint::defaultAddress)).toString(),
              "http://127.0.0.1:1234");
}

TEST(LMStudioEndpoint, WebsocketAddressOfANamespace)
{
    struct Row { const char *endpoint; const char *rpcNamespace; const char *expected; };
    const Row rows[] = {
        {"http://localhost:5678", "llm", "ws://localhost:5678/llm"},
        {"http://127.0.0.1:1234", "llm", "ws://127.0.0.1:1234/llm"},
        {"http://127.0.0.1", "llm", "ws://127.0.0.1:80/llm"},
        {"http://[::1]:1234", "llm", "ws://[::1]:1234/llm"},
        {"http://127.0.0.1:1234/ignored/path?q=1#f", "system", "ws://127.0.0.1:1234/system"},
        {"http://user:pw@127.0.0.1:1234", "llm", "ws://127.0.0.1:1234/llm"},
        {"", "llm", "ws://127.0.0.1:80/llm"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.endpoint);
        const QUrl url = LMStudioEndpoint::websocketURL(QUrl(QString::fromUtf8(row.endpoint)),
                                                        QString::fromUtf8(row.rpcNamespace));
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.toString(), QString::fromUtf8(row.expected));
    }
}

} // namespace LMStudioEndpointTests
