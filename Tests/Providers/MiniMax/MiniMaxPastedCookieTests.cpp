/*
 * Checks how pasted text is turned into the value of a Cookie header. A text that looks like a
 * curl command is searched option by option, outside quotes, for a cookie; other text is taken as
 * a header line or as a bare cookie string. The result is either a trimmed value fit for a header
 * or nothing, and the helpers for recognising commands, words and options are also tested by
 * themselves.
 */
#include "Providers/MiniMax/MiniMaxCredentials.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace MiniMaxPastedCookieTests {

using namespace MiniMaxCredentials;

namespace {
// As a browser's "Copy as cURL" gives it: one option a line, joined by backslashes.
const QString shellCommand = QStringLiteral("curl 'https://www.minimax.io/v1/api/openplatform/coding_plan/remains' \\\n"
                                            "  -H 'accept: application/json' \\\n"
                                            "  %1 \\\n"
                                            "  -H 'user-agent: Mozilla/5.0'");
}

TEST(MiniMaxPastedCookie, WhatUsersPasteBecomesTheCookieHeader)
{
    // Each option is put in the place of %1. Where quotes or line ends are replaced, this happens
    // on a copy and before arg(), so the inserted option keeps its own. An unquoted value runs to
    // the next option, so "-b a=1; b=2 -H" gives "a=1; b=2". For curl, a -b value without "="
    // names a file, so cookies.txt is no cookie, and neither is a path, although the one here
    // contains "x=1".
    const struct
    {
        const char *name;
        QString text;
        std::optional<QString> cookie;
    } cases[] = {
        {"a cookie header in a cURL command", shellCommand.arg("-H 'cookie:  _token=abc; lang=en '"), "_token=abc; lang=en"},
        {"a -b option", shellCommand.arg("-b '_token=abc; lang=en'"), "_token=abc; lang=en"},
        {"double quotes everywhere",
         QString(shellCommand).replace(u'\'', u'"').arg("-b \"_token=abc; lang=en\""), "_token=abc; lang=en"},
        {"Windows line ends", QString(shellCommand).replace("\n", "\r\n").arg("-b '_token=abc'"), "_token=abc"},
        {"--cookie=", "curl https://x --cookie=\"a=1; b=2\"", "a=1; b=2"},
        {"a value against its option", "curl https://x -b'a=1'", "a=1"},
        {"$'…' as the shell writes it", "curl https://x -H $'Cookie: a=1'", "a=1"},
        {"an unquoted -b value up to the next option", "curl https://x -b a=1; b=2 -H 'x: y'", "a=1; b=2"},
        {"a set-cookie header is not one; a later -b is", shellCommand.arg("-H 'Set-Cookie: x=1' -b 'a=1'"), "a=1"},
        {"the first cookie-bearing option wins", "curl x -b 'a=1' -H 'Cookie: b=2'", "a=1"},
        {"a cookie file", shellCommand.arg("-b cookies.txt"), std::nullopt},
        {"a browser's cookie store", shellCommand.arg("-b '/home/me/.config/Chrome/Default/x=1'"), std::nullopt},
        {"a cookie inside another option's quoted value",
         "curl https://x --data-raw '-H \"Cookie: a=1\" -b b=2'", std::nullopt},
        {"an unterminated quote hides what follows", "curl \"https://x -b 'a=1'", std::nullopt},
        {"a Cookie: line among others", "GET /remains\n  COOKIE:   a=1; b=2  \nAccept: */*", "a=1; b=2"},
        {"a Cookie: line without a value", "Cookie:", std::nullopt},
        {"a bare cookie string", "  a=1; b=2 \n", "a=1; b=2"},
        {"blank", " \n\t", std::nullopt},
        {"a command without a cookie", "$ curl https://x", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalizedCookieHeader(c.text), c.cookie);
    }
    // The result holds two separate facts: the text is a Cookie line, and it has no value. Without
    // the first, "Cookie:" could be mistaken for a bare cookie string.
    EXPECT_EQ(cookieFromBareHeaderLine("Cookie:"), (HeaderLine{true, std::nullopt}));
}

// A value with a line break could start a second header, so such a text is refused as a whole and
// not cut off at the break.
TEST(MiniMaxPastedCookie, NothingThatCouldAddAHeaderGetsThrough)
{
    // The breaks come bare, inside $'…' quotes and inside plain ones; a Unicode line separator, a
    // null character and a letter outside ASCII are refused too. In the second text, replace()
    // turns the written \r\n into real control characters. QStringLiteral keeps the full length,
    // so the text with the null character does not end there.
    for (const QString &text : {
             QStringLiteral("a=1\r\nX-Injected: yes"),
             QStringLiteral("curl https://x -H $'Cookie: a=1\\r\\nX-Injected: yes'").replace("\\r\\n", "\r\n"),
             QStringLiteral("curl https://x -b 'a=1\nX-Injected: yes'"),
             QStringLiteral("a=1\u2028X-Injected: yes"),
             QStringLiteral("a=1;\u0000b=2"),
             QStringLiteral("name=caf\u00e9"),
         }) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(normalizedCookieHeader(text), std::nullopt);
    }
    // A tab is the control character that may stay inside a value.
    EXPECT_EQ(normalizedCookieHeader("a=1;\tb=2"), "a=1;\tb=2");
}

TEST(MiniMaxPastedCookie, WhatLooksLikeACurlCommand)
{
    // Two signs count. One is the word curl at the start of a line, in either case, after an
    // optional prompt or path and with an optional .exe; "xcurl", "curly=1" and "curl=1" do not
    // match. The other is a cookie or header option standing as its own word, so "a=b -b x" is a
    // command while "a=b-b" is not.
    const struct
    {
        const char *text;
        bool curl;
    } cases[] = {
        {"curl", true},           {"  curl https://x", true}, {"$ curl https://x", true},
        {"% curl -s x", true},    {"> curl x", true},         {"# curl x", true},
        {"/usr/bin/curl x", true}, {"curl.exe x", true},      {"a=1\nCURL x", true},
        {"xcurl x", false},       {"curly=1", false},         {"curl=1", false},
        {"1curl x", false},       {"a=b", false},             {"a=b -b x", true},
        {"a=b -H", true},         {"a=b --cookie=\"x\"", true}, {"a=b-b", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(looksLikeCurl(QString::fromLatin1(c.text)), c.curl);
    }
    // A token must be a whole word and may end the text. "-b1" does not count here, although
    // normalizedCookieHeader() does read a value written directly against -b.
    EXPECT_TRUE(hasToken("x -b", "-b"));
    EXPECT_FALSE(hasToken("x -bb -b1", "-b"));
}

TEST(MiniMaxPastedCookie, OptionsAreReadOutsideQuotes)
{
    // The -b inside the first quoted argument is skipped, so the first option found is -H, with
    // its quotes taken off the value.
    const std::optional<CurlFlag> header = nextFlag("curl 'a -b c' -H 'Cookie: x=1' -L", 0);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->name, "-H");
    EXPECT_EQ(header->value, "Cookie: x=1");
    // Passing the previous option's end as the new start is how a caller walks through a command.
    // Nothing follows -L, so it has no value.
    const std::optional<CurlFlag> follow = nextFlag("curl 'a -b c' -H 'Cookie: x=1' -L", header->end);
    ASSERT_TRUE(follow.has_value());
    EXPECT_EQ(follow->name, "-L");
    EXPECT_EQ(follow->value, std::nullopt);
    // A lone dash has no letter after it and is not an option.
    EXPECT_EQ(nextFlag("curl -", 0), std::nullopt);
    EXPECT_EQ(nextFlag("a-b", 0), std::nullopt) << "a dash inside a word";
}

} // namespace MiniMaxPastedCookieTests
