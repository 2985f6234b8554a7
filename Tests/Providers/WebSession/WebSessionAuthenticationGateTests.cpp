#include "Providers/WebSession/Site/WebSessionAuthenticationGate.h"

#include <gtest/gtest.h>

namespace WebSessionAuthenticationGateTests {

namespace {
struct Reading
{
    bool authenticated;
    std::optional<QString> fingerprint;
    bool completes;
};

void feed(WebSessionAuthenticationGate gate, std::initializer_list<Reading> readings)
{
    int step = 0;
    for (const Reading &reading : readings) {
        SCOPED_TRACE(++step);
        EXPECT_EQ(gate.observe(reading.authenticated, reading.fingerprint), reading.completes);
    }
}

WebSessionAuthenticationGate plain(std::optional<QString> baseline = std::nullopt)
{
    return {std::move(baseline), false, false, 0};
}

WebSessionAuthenticationGate switching(std::optional<QString> baseline)
{
    return {std::move(baseline), false, true, 0};
}
}

TEST(WebSessionAuthenticationGate, APlainSignInCompletesOnTheFirstSignedInReadingAfterASignedOutOne)
{
    feed(plain(), {{false, {}, false}, {true, "alice", true}});
    // Already signed in when the window opened: only the baseline is recorded.
    WebSessionAuthenticationGate gate = plain();
    EXPECT_FALSE(gate.observe(true, QStringLiteral("alice")));
    EXPECT_FALSE(gate.observe(true, QStringLiteral("alice")));
    EXPECT_EQ(gate, (WebSessionAuthenticationGate{QStringLiteral("alice"), false, false, 0}));
    EXPECT_FALSE(gate.observe(false, std::nullopt));
    EXPECT_EQ(gate, (WebSessionAuthenticationGate{QStringLiteral("alice"), true, false, 1}));
    EXPECT_TRUE(gate.observe(true, QStringLiteral("alice")));
}

TEST(WebSessionAuthenticationGate, ASwitchNeedsTwoSignedOutReadingsInARowAndAnotherAccount)
{
    // One signed-out reading is not enough.
    feed(switching("alice"), {{false, {}, false}, {true, "bob", false}});
    // A signed-in reading between two signed-out ones starts the count again.
    feed(switching("alice"), {{false, {}, false}, {true, "alice", false}, {false, {}, false}, {true, "bob", false},
                              {false, {}, false}, {false, {}, false}, {true, "bob", true}});
    // The same account again does not complete; another one does.
    feed(switching("alice"), {{false, {}, false}, {false, {}, false}, {true, "alice", false}, {true, "bob", true}});
    // A missing fingerprint on either side completes.
    feed(switching("alice"), {{false, {}, false}, {false, {}, false}, {true, std::nullopt, true}});
    feed(switching(std::nullopt), {{false, {}, false}, {false, {}, false}, {true, "alice", true}});
}

} // namespace WebSessionAuthenticationGateTests
