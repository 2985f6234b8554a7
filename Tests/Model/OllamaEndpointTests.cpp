#include "Model/OllamaEndpoint.h"
#include "Model/OllamaError.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace OllamaEndpointTests {

namespace {

// The absolute text of the parsed address, or "refused".
QString outcome(const QString &text)
{
    try {
        return OllamaEndpoint::parse(text).toString();
    } catch (const OllamaError &error) {
        EXPECT_EQ(error.kind(), OllamaError::Kind::invalidEndpoint);
        return QStringLiteral("refused");
    }
}

struct Row
{
    const char *input;
    const char *expected; // "refused" for a refusal
};

void check(std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(outcome(QString::fromUtf8(row.input)), QString::fromUtf8(row.expected));
    }
}

}

TEST(OllamaEndpoint, AcceptsLoopbackHttpAddressesInCanonicalForm)
{
    check({
        {"http://127.0.0.1:11434", "http://127.0.0.1:11434"},
        {"  http://LOCALHOST:11434/ \n", "http://127.0.0.1:11434"},
        {"http://localhost:11434", "http://127.0.0.1:11434"},
        {"http://LocalHost:11434/", "http://127.0.0.1:11434"},
        {"HTTP://127.0.0.1:1234", "http://127.0.0.1:1234"},
        {"hTtP://127.0.0.1:1234", "http://127.0.0.1:1234"},
        {"http://127.0.0.1", "http://127.0.0.1"},
        {"http://127.0.0.1/", "http://127.0.0.1"},
        {"http://localhost", "http://127.0.0.1"},
        {"http://[::1]:11434", "http://[::1]:11434"},
        {"http://[::1]/", "http://[::1]"},
        {"\thttp://127.0.0.1:11434\r\n", "http://127.0.0.1:11434"},
        {"http://127.0.0.1:011434", "http://127.0.0.1:11434"},
        // An empty port is no port.
        {"http://127.0.0.1:", "http://127.0.0.1"},
    });
}

TEST(OllamaEndpoint, PortsAtTheEdgesOfTheirRange)
{
    check({
        {"http://127.0.0.1:0", "refused"},
        {"http://127.0.0.1:1", "http://127.0.0.1:1"},
        {"http://127.0.0.1:65535", "http://127.0.0.1:65535"},
        {"http://127.0.0.1:65536", "refused"},
        {"http://127.0.0.1:99999999999999999999999", "refused"},
        {"http://127.0.0.1:-1", "refused"},
        {"http://127.0.0.1:+80", "refused"},
        {"http://127.0.0.1:80a", "refused"},
        {"http://127.0.0.1: 80", "refused"},
        {"http://127.0.0.1:١٢٣", "refused"}, // digits of another script
        {"http://[::1]:0", "refused"},
        {"http://[::1]:65536", "refused"},
    });
}

TEST(OllamaEndpoint, RefusesEverythingElse)
{
    check({
        {"", "refused"},
        {"   \n\t ", "refused"},
        {"https://127.0.0.1:11434", "refused"},
        {"ws://127.0.0.1:11434", "refused"},
        {"127.0.0.1:11434", "refused"},
        {"localhost:11434", "refused"},
        {"//127.0.0.1:11434", "refused"},
        {"http:127.0.0.1:11434", "refused"},
        {"http://", "refused"},
        {"http:///", "refused"},
        {"http://:11434", "refused"},
        // Hosts outside the table.
        {"http://192.168.1.10:11434", "refused"},
        {"http://10.0.0.1:11434", "refused"},
        {"http://0.0.0.0:11434", "refused"},
        {"http://127.0.0.2:11434", "refused"},
        {"http://my-laptop.local:11434", "refused"},
        {"http://localhost.:11434", "refused"},
        {"http://[0:0:0:0:0:0:0:1]:11434", "refused"},
        {"http://[::1%25lo]:11434", "refused"},
        {"http://::1:11434", "refused"},
        {"http://[::1:11434", "refused"},
        {"http://[::1]x:11434", "refused"},
        // User, password, query and fragment, also when empty.
        {"http://user@127.0.0.1:11434", "refused"},
        {"http://user:secret@127.0.0.1:11434", "refused"},
        {"http://@127.0.0.1:11434", "refused"},
        {"http://127.0.0.1:11434?", "refused"},
        {"http://127.0.0.1:11434/?a=1", "refused"},
        {"http://127.0.0.1:11434#", "refused"},
        {"http://127.0.0.1:11434/#top", "refused"},
        // Paths other than "/".
        {"http://127.0.0.1:11434//", "refused"},
        {"http://127.0.0.1:11434/api", "refused"},
        {"http://127.0.0.1:11434/ ", "http://127.0.0.1:11434"}, // the blank is trimmed first
        {"http://127.0.0.1:11434 /", "refused"},
        {"http://127.0.0.1 :11434", "refused"},
    });
}

TEST(OllamaEndpoint, ResultIsAUsableUrl)
{
    const QUrl url = OllamaEndpoint::parse(QStringLiteral("http://[::1]:11434/"));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "http");
    EXPECT_EQ(url.host(), "::1");
    EXPECT_EQ(url.port(), 11434);
    EXPECT_TRUE(url.path().isEmpty());

    const QUrl plain = OllamaEndpoint::parse(QStringLiteral("http://localhost"));
    EXPECT_EQ(plain.host(), "127.0.0.1");
    EXPECT_EQ(plain.port(), -1) << "no port is kept as none; a request then uses 80";
}

TEST(OllamaEndpoint, ParsingTwiceChangesNothing)
{
    for (const char *text : {"http://LOCALHOST:11434/", "http://[::1]", "HTTP://127.0.0.1:1/"}) {
        SCOPED_TRACE(text);
        const QUrl once = OllamaEndpoint::parse(QString::fromUtf8(text));
        EXPECT_EQ(OllamaEndpoint::parse(once.toString()), once);
    }
}

TEST(OllamaError, DescriptionsAreFixedEnglishSentences)
{
    struct Case { OllamaError error; OllamaError::Kind kind; int status; const char *text; };
    const Case cases[] = {
        {OllamaError::http(401), OllamaError::Kind::http, 401,
         "Ollama returned HTTP 401. Check the server address and configuration."},
        {OllamaError::http(302), OllamaError::Kind::http, 302,
         "Ollama returned HTTP 302. Check the server address and configuration."},
        {OllamaError::invalidEndpoint(), OllamaError::Kind::invalidEndpoint, 0,
         "Use an HTTP address on this computer, such as http://127.0.0.1:11434."},
        {OllamaError::unavailable(), OllamaError::Kind::unavailable, 0,
         "Ollama server unavailable. Open Ollama and check the server address."},
        {OllamaError::invalidResponse(), OllamaError::Kind::invalidResponse, 0,
         "This server did not return an Ollama model listing."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.error.kind(), c.kind);
        EXPECT_EQ(c.error.status(), c.status);
        EXPECT_EQ(c.error.errorDescription(), QString::fromUtf8(c.text));
        EXPECT_STREQ(c.error.what(), c.text);
    }
}

TEST(OllamaError, RefusalCarriesTheAddressMessage)
{
    try {
        OllamaEndpoint::parse(QStringLiteral("https://127.0.0.1:11434"));
        FAIL() << "https was accepted";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "Use an HTTP address on this computer, such as http://127.0.0.1:11434.");
    }
}

} // namespace OllamaEndpointTests
