/*
 * Checks which download links are refused before anything is fetched. Three layers are tested:
 * isPrivateAddress() judges a numeric address by its range, ipLiteral() turns a host written as an
 * address into its normal form, and GuardedDownload::check() combines them with URL checks, a name
 * lookup and a deadline. The lookup and the clock are passed in, so the tests need neither network
 * nor real waiting. A refusal arrives as a FilesError whose message is the sentence compared here.
 */
#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "Files/GuardedDownload.h"
#include "Platform/SharedTask.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace AddressRulesTests {

using namespace std::chrono_literals;

// Every range that is not globally reachable is refused; IPv4 inside IPv6 is judged as IPv4.
TEST(AddressRules, AddressesAreJudgedByTheirRange)
{
    const struct
    {
        const char *address;
        bool refused;
    } cases[] = {
        // IPv4
        {"0.0.0.0", true},
        {"0.1.2.3", true},
        {"10.1.2.3", true},
        {"100.64.0.1", true},
        {"100.127.255.255", true},
        {"100.63.255.255", false},
        {"100.128.0.1", false},
        {"127.0.0.1", true},
        {"127.255.0.9", true},
        {"169.254.169.254", true},
        {"172.16.0.1", true},
        {"172.31.0.1", true},
        {"172.15.255.255", false},
        {"172.32.0.1", false},
        {"192.0.0.8", true},
        {"192.0.2.10", true},
        {"192.88.99.1", true},
        {"192.168.1.1", true},
        {"198.18.0.1", true},
        {"198.19.255.255", true},
        {"198.20.0.1", false},
        {"198.51.100.7", true},
        {"203.0.113.9", true},
        {"224.0.0.1", true},
        {"239.255.255.250", true},
        {"240.0.0.1", true},
        {"255.255.255.255", true},
        {"8.8.8.8", false},
        {"93.184.216.34", false},
        {"1.1.1.1", false},
        // IPv6
        {"::", true},
        {"::1", true},
        {"::ffff:192.168.0.1", true},
        {"::ffff:127.0.0.1", true},
        {"::ffff:8.8.8.8", false},
        {"::127.0.0.1", true},
        {"::8.8.8.8", false},
        {"64:ff9b::a00:1", true},
        {"64:ff9b::7f00:1", true},
        {"64:ff9b::808:808", false},
        {"64:ff9b:1::808:808", true},
        {"2002:c0a8:101::", true},
        {"2002:7f00:1::", true},
        {"2002:808:808::1", false},
        {"2001::1", true},
        {"2001:0:4136:e378::1", true},
        {"2001:2::1", true},
        {"2001:db8::1", true},
        {"3fff::1", true},
        {"fe80::1", true},
        {"febf::1", true},
        {"fec0::1", true},
        {"fd00::1", true},
        {"fc00::1", true},
        {"ff02::1", true},
        {"100::1", true},
        {"4000::1", true},
        {"2001:4860:4860::8888", false},
        {"2606:4700:4700::1111", false},
        // Not plain numeric addresses
        {"", true},
        {"fe80::1%eth0", true},
        {"127.1", true},
        {"2130706433", true},
        {"example.com", true},
        {"8.8.8.8 ", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DroppedFiles::isPrivateAddress(QString::fromLatin1(c.address)), c.refused) << c.address;
}

// The forms the system's classic parser takes all reach the same address, so none slips past.
TEST(AddressRules, HostsAreReadAsAddressesInEveryClassicForm)
{
    const struct
    {
        const char *host;
        std::optional<QString> address;
    } cases[] = {
        {"127.0.0.1", QStringLiteral("127.0.0.1")},
        {"127.1", QStringLiteral("127.0.0.1")},
        {"127.0.1", QStringLiteral("127.0.0.1")},
        {"2130706433", QStringLiteral("127.0.0.1")},
        {"017700000001", QStringLiteral("127.0.0.1")},
        {"0177.0.0.01", QStringLiteral("127.0.0.1")},
        {"0x7f.1", QStringLiteral("127.0.0.1")},
        {"0x7F000001", QStringLiteral("127.0.0.1")},
        {"10.0x10.010.1", QStringLiteral("10.16.8.1")},
        {"0", QStringLiteral("0.0.0.0")},
        {"::ffff:7f00:1", QStringLiteral("::ffff:127.0.0.1")},
        {"0:0:0:0:0:0:0:1", QStringLiteral("::1")},
        {"fe80::1%eth0", QStringLiteral("fe80::1%eth0")},
        {"256.1.1.1", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"0x", std::nullopt},
        {"08.1.1.1", std::nullopt},
        {"4294967296", std::nullopt},
        {"1.16777216", std::nullopt},
        {"example.com", std::nullopt},
        {"1.2.3.com", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DroppedFiles::ipLiteral(QString::fromLatin1(c.host)), c.address) << c.host;
}

// Takes the promise by value so that the coroutine's own frame holds it while suspended and does
// not depend on the lambda that called it.
QCoro::Task<QStringList> answerOf(Async::Promise<QStringList> promise)
{
    co_return co_await promise.task();
}

// Runs check() to its end against a fixed table of names and a clock that stands still unless a
// test advances it. GoogleTest builds a new fixture for each test, so lookups and lastChecked
// start out empty.
class LinkCheck : public ::testing::Test
{
protected:
    // The sentence the check fails with; empty when the link passes.
    QString verdict(const QString &link)
    {
        try {
            // Assigned only when the check passes; after a refusal lastChecked still holds the
            // link that passed before.
            lastChecked = Testing::runSync(
                DroppedFiles::GuardedDownload::check(link, resolver(), clock, DroppedFiles::GuardedDownload::timeLimit));
        } catch (const FilesError &error) {
            // Only FilesError counts as a verdict. Another exception leaves the function and fails
            // the test.
            return error.message();
        }
        return {};
    }

    // The lambda is a coroutine, so its exception is stored in the task and surfaces where check()
    // awaits the answer. Each host is recorded before the table is consulted, which makes failed
    // lookups visible as well.
    DroppedFiles::Resolver resolver()
    {
        return [this](QString host) -> QCoro::Task<QStringList> {
            lookups += host;
            // The table is matched exactly, so a host still in capitals or with its final dot
            // would not be found.
            if (!names.contains(host))
                throw FilesError(QStringLiteral("Could not resolve ") + host);
            co_return names.value(host);
        };
    }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    Async::ManualClock clock;
    // Each name stands for one kind of answer: public addresses only, a public one followed by a
    // private one, a link-local IPv4 address wrapped in IPv6, and no address at all. All but the
    // first must lead to a refusal.
    QHash<QString, QStringList> names{
        {QStringLiteral("files.example.com"), {QStringLiteral("93.184.216.34"), QStringLiteral("2606:2800:220:1::1")}},
        {QStringLiteral("mixed.example.com"), {QStringLiteral("93.184.216.34"), QStringLiteral("10.0.0.5")}},
        {QStringLiteral("mapped.example.com"), {QStringLiteral("::ffff:169.254.169.254")}},
        {QStringLiteral("nothing.example.com"), {}},
    };
    QStringList lookups;
    DroppedFiles::GuardedDownload::CheckedLink lastChecked;
};

TEST_F(LinkCheck, LinksAreRefusedForTheFirstCheckTheyFail)
{
    const QString blocked = QStringLiteral("Blocked host");
    // localhost, printer.local and the numeric hosts are not in the name table. Had they reached
    // the resolver, the verdict would read "Could not resolve", so "Blocked host" also shows that
    // they are refused before any lookup. A single private address among several blocks the name,
    // as does an empty answer, while an error from the resolver keeps its own message.
    const struct
    {
        const char *link;
        QString verdict;
    } cases[] = {
        {"HTTPS://files.example.com/a.png", {}},
        {"http://files.example.com./a.png", {}},
        {"ftp://files.example.com/a", QStringLiteral("Only http(s) URLs are supported")},
        {"files.example.com/a", QStringLiteral("Invalid URL")},
        {"http://exa mple.com/", QStringLiteral("Invalid URL")},
        {"http://localhost/", blocked},
        {"http://LOCALHOST./", blocked},
        {"http://printer.local/", blocked},
        {"http://app.localhost/", blocked},
        {"http://127.0.0.1/", blocked},
        {"http://127.1/", blocked},
        {"http://2130706433/", blocked},
        {"http://0x7f.1/", blocked},
        {"http://017700000001/", blocked},
        {"http://10.1.2.3/", blocked},
        {"http://100.64.0.1/", blocked},
        {"http://169.254.169.254/latest/meta-data/", blocked},
        {"http://172.31.0.1/", blocked},
        {"http://192.168.1.1/", blocked},
        {"http://198.18.0.1/", blocked},
        {"http://224.0.0.1/", blocked},
        {"http://255.255.255.255/", blocked},
        {"http://[::1]/", blocked},
        {"http://[::]/", blocked},
        {"http://[fe80::1]/", blocked},
        {"http://[fec0::1]/", blocked},
        {"http://[fd00::1]/", blocked},
        {"http://[ff02::1]/", blocked},
        {"http://[::ffff:192.168.0.1]/", blocked},
        {"http://[::ffff:7f00:1]/", blocked},
        {"http://[64:ff9b::a00:1]/", blocked},
        {"http://[64:ff9b:1::808:808]/", blocked},
        {"http://[2002:c0a8:101::]/", blocked},
        {"http://[2001:db8::1]/", blocked},
        {"http://[fe80::1%25eth0]/", blocked},
        {"http://100.128.0.1/", {}},
        {"http://172.32.0.1/", {}},
        {"http://8.8.8.8/", {}},
        {"http://[2001:4860:4860::8888]/", {}},
        {"http://mixed.example.com/", blocked},
        {"http://mapped.example.com/", blocked},
        {"http://nothing.example.com/", blocked},
        {"http://unknown.example.com/", QStringLiteral("Could not resolve unknown.example.com")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(verdict(QString::fromUtf8(c.link)), c.verdict) << c.link;
}

TEST_F(LinkCheck, ANameIsResolvedOnceAndItsCheckedAddressIsTheOneToUse)
{
    EXPECT_EQ(verdict(QStringLiteral("https://Files.Example.COM./photo.png")), QString());
    // One lookup, made with the host in lower case and without its final dot. A second lookup at
    // download time could return a different address from the one that was judged, which is why
    // the checked address is handed on with the link.
    EXPECT_EQ(lookups, QStringList{QStringLiteral("files.example.com")});
    EXPECT_EQ(lastChecked.address, QStringLiteral("93.184.216.34"));
    // The URL keeps the final dot; only the name given to the resolver loses it.
    EXPECT_EQ(lastChecked.url.host(), QStringLiteral("files.example.com."));

    lookups.clear();
    EXPECT_EQ(verdict(QStringLiteral("http://0x08.8.8.8/")), QString());
    EXPECT_TRUE(lookups.isEmpty()) << "an address is never looked up";
    EXPECT_EQ(lastChecked.address, QStringLiteral("8.8.8.8"));
}

TEST_F(LinkCheck, AResolverThatNeverAnswersEndsAtTheDeadline)
{
    Async::Promise<QStringList> never;
    // Sharing the task lets the test ask whether it is done while it is still waiting. The time
    // limit of 30 s is passed in here, so the steps below do not depend on the default.
    const auto task = Async::share(DroppedFiles::GuardedDownload::check(
        QStringLiteral("http://slow.example.com/"), [never](QString) { return answerOf(never); }, clock, 30s));
    // Lets pending work run first, so that the check is already waiting for its answer when the
    // clock moves.
    Testing::drain();
    EXPECT_FALSE(task.isDone());
    // One millisecond short of the limit the check must still be waiting; the next one ends it.
    clock.advance(29'999ms);
    EXPECT_FALSE(task.isDone());
    clock.advance(1ms);
    ASSERT_TRUE(task.isDone());
    try {
        task.result();
        // Reached only if result() does not throw; without it, a link that passed would go
        // unnoticed.
        ADD_FAILURE() << "passed";
    } catch (const FilesError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Download timed out"));
    }
    // Answers the promise once the verdict is in, so that the lookup still waiting on it can
    // finish, and shows that a late answer does no harm to the ended check.
    never.resolve({});
}

} // namespace AddressRulesTests
