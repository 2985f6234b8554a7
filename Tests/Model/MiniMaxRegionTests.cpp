#include "Model/MiniMaxRegion.h"

#include "TestSupport/Printers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace MiniMaxRegionTests {

TEST(MiniMaxRegion, RawValues)
{
    EXPECT_EQ(allCases<MiniMaxRegion>(), (std::vector{MiniMaxRegion::international, MiniMaxRegion::china}));
    EXPECT_EQ(toRaw(MiniMaxRegion::international), "international");
    EXPECT_EQ(toRaw(MiniMaxRegion::china), "china");
    EXPECT_EQ(fromRaw<MiniMaxRegion>(u"china"), MiniMaxRegion::china);
    EXPECT_EQ(fromRaw<MiniMaxRegion>(u"international"), MiniMaxRegion::international);
    for (const char16_t *unknown : {u"China", u"CHINA", u" china", u"", u"global"})
        EXPECT_EQ(fromRaw<MiniMaxRegion>(unknown), std::nullopt);
}

TEST(MiniMaxRegion, EachRegionHasHostsOfItsOwn)
{
    QSet<QString> hosts;
    for (const MiniMaxRegion region : allCases<MiniMaxRegion>()) {
        SCOPED_TRACE(toRaw(region).toStdString());
        for (const QUrl &origin : {apiBase(region), platformOrigin(region)}) {
            EXPECT_TRUE(origin.isValid());
            EXPECT_EQ(origin.scheme(), "https");
            EXPECT_TRUE(origin.path().isEmpty());
            EXPECT_FALSE(origin.host().isEmpty());
            hosts.insert(origin.host());
        }
        const QUrl remains = remainsURL(region);
        EXPECT_TRUE(remains.isValid());
        EXPECT_EQ(remains.scheme(), "https");
        EXPECT_EQ(remains.path(), "/v1/api/openplatform/coding_plan/remains");
        hosts.insert(remains.host());
    }
    EXPECT_EQ(hosts.size(), 6) << "no host serves both regions";
}

} // namespace MiniMaxRegionTests
