#include "Providers/GLM/GLMProvider.h"
#include "Providers/Grok/GrokLocalProvider.h"
#include "Providers/Kimi/KimiProvider.h"
#include "Providers/OpenCodeGo/OpenCodeProvider.h"
#include "Providers/VendorApiTesting.h"

#include "TestSupport/ForeignFiles.h"
#include "TestSupport/Printers.h"

#include <functional>

namespace BorrowedKeyFilesTests {

using Testing::CannedResponse;

namespace {

// One provider that reads its vendor's API with a key from another tool's file.
struct Borrower
{
    const char *name;
    QString file; // under the home folder
    std::function<QByteArray(const QByteArray &key)> fileWith;
    std::function<std::unique_ptr<UsageProvider>(class BorrowedKeyFilesTest &)> make;
};

class BorrowedKeyFilesTest : public VendorApiTest
{
public:
    QString path(const QString &relative) const { return home.filePath(relative); }
    QUrl url(const QByteArray &at) const { return server.url(at); }
    Async::HttpSession &httpSession() { return session; }
    UsageArchive archive() { return UsageArchive(defaults); }
    Async::ManualClock &testClock() { return clock; }

protected:
    const std::vector<Borrower> borrowers{
        {"Grok", ".grok/auth.json",
         [](const QByteArray &key) {
             return R"({"https://auth.x.ai::cli":{"key":")" + key + R"(","expires_at":"2030-06-01T00:00:00Z"}})";
         },
         [](BorrowedKeyFilesTest &t) -> std::unique_ptr<UsageProvider> {
             return std::make_unique<GrokLocalProvider>(t.httpSession(), t.path(".grok/auth.json"), t.url("/grok"), t.testClock());
         }},
        {"Kimi", ".kimi-code/credentials/kimi-code.json",
         [](const QByteArray &key) { return R"({"access_token":")" + key + R"(","expires_at":1906000000})"; },
         [](BorrowedKeyFilesTest &t) -> std::unique_ptr<UsageProvider> {
             return std::make_unique<KimiProvider>(t.httpSession(), t.path(".kimi-code/credentials/kimi-code.json"), t.url("/kimi"),
                                                   t.testClock());
         }},
        {"OpenCode Go", ".local/share/opencode/auth.json",
         [](const QByteArray &key) { return R"({"opencode-go":{"type":"api","key":")" + key + R"("}})"; },
         [](BorrowedKeyFilesTest &t) -> std::unique_ptr<UsageProvider> {
             OpenCodeProvider::Options options;
             options.authPath = t.path(".local/share/opencode/auth.json");
             options.endpoint = t.url("/go");
             return std::make_unique<OpenCodeProvider>(t.httpSession(), t.archive(), options, t.testClock());
         }},
        {"GLM", ".claude/settings.json",
         [](const QByteArray &key) {
             return R"({"env":{"ANTHROPIC_AUTH_TOKEN":")" + key + R"(","ANTHROPIC_BASE_URL":"https://api.z.ai/api/anthropic"}})";
         },
         [](BorrowedKeyFilesTest &t) -> std::unique_ptr<UsageProvider> {
             GLMProvider::Options options;
             options.locations = {t.path(".claude/settings.json"), t.path(".zcode/v2/config.json"),
                                  t.path(".zcode/v2/credentials.json"), t.path(".local/share/opencode/auth.json")};
             options.internationalBase = t.url("/glm");
             options.chinaBase = t.url("/glm-cn");
             return std::make_unique<GLMProvider>(t.httpSession(), t.archive(), options, t.testClock());
         }},
    };
};

}

// In place of the key file: a pipe, a link, a file past its bound, or a key far larger than
// any real one. Each reads as no key, at once: nothing reaches the vendor and there is no
// account.
TEST_F(BorrowedKeyFilesTest, WhatIsNoKeyFileSendsNothing)
{
    for (const Borrower &borrower : borrowers) {
        const QString file = path(borrower.file);
        const QString elsewhere = path("elsewhere.json");
        const struct
        {
            const char *what;
            std::function<void()> plant;
            bool sent;
        } cases[] = {
            {"the key file", [&] { write(borrower.file, borrower.fileWith("secret-key")); }, true},
            {"a named pipe", [&] { Testing::makeFifo(file); }, false},
            {"a link to the key file",
             [&] {
                 write("elsewhere.json", borrower.fileWith("secret-key"));
                 ASSERT_TRUE(QFile::link(elsewhere, file));
             },
             false},
            {"a key of a hundred kilobytes", [&] { write(borrower.file, borrower.fileWith(QByteArray(100'000, 'k'))); }, false},
            {"a file past a megabyte",
             [&] {
                 QByteArray padded = borrower.fileWith("secret-key");
                 padded.insert(1, R"("padding":")" + QByteArray(1'100'000, 'p') + R"(",)");
                 write(borrower.file, padded);
             },
             false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(borrower.name) + ": " + c.what);
            QFile::remove(file);
            QFile::remove(elsewhere);
            QDir().mkpath(QFileInfo(file).path());
            c.plant();
            const Testing::PipeRelease release({file});
            const int before = server.requestCount();

            std::unique_ptr<UsageProvider> provider = borrower.make(*this);
            const Outcome outcome = fetch(*provider);
            EXPECT_EQ(server.requestCount(), before + (c.sent ? 1 : 0));
            EXPECT_EQ(provider->account().has_value(), c.sent) << "the fetch read the account afresh";
            if (!c.sent) {
                EXPECT_EQ(failure(outcome), UsageProviderError::needsAuth());
            }
        }
    }
}

// An account is answered at once, from the last read in the background, so the settings
// window never waits on another tool's file.
TEST_F(BorrowedKeyFilesTest, AccountsAreReadInTheBackground)
{
    for (const Borrower &borrower : borrowers) {
        SCOPED_TRACE(borrower.name);
        const QString file = path(borrower.file);
        QFile::remove(file);
        QDir().mkpath(QFileInfo(file).path());
        Testing::makeFifo(file);
        const Testing::PipeRelease release({file});
        std::unique_ptr<UsageProvider> provider = borrower.make(*this);
        const auto answer = Testing::withoutBlocking({file}, [&] { return provider->account(); });
        ASSERT_TRUE(answer) << "the account waited on the pipe";
        EXPECT_EQ(*answer, std::nullopt);

        QFile::remove(file);
        write(borrower.file, borrower.fileWith("secret-key"));
        EXPECT_TRUE(Testing::pumpUntil([&] { return provider->account().has_value(); }));
    }
}

} // namespace BorrowedKeyFilesTests
