/*
 * Checks the providers made for engines reached by address: LM Studio's sits at the address it is
 * given, and custom endpoints give one provider for each that is enabled.
 */
#include "App/ProviderRoster.h"
#include "Model/ProviderCapabilities.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace LocalEngineRosterTests {

TEST(LocalEngineRoster, LMStudioAtItsAddressAndOneProviderPerEnabledEndpoint)
{
    const auto lmstudio = ProviderRoster::lmStudio(QStringLiteral("http://127.0.0.1:5678"));
    EXPECT_EQ(lmstudio->id(), "lmstudio");
    EXPECT_EQ(lmstudio->kind(), ProviderKind::localRuntime);
    EXPECT_EQ(dynamic_cast<LocalEndpointProvider &>(*lmstudio).endpoint(), QUrl("http://127.0.0.1:5678"));

    CustomEndpoint on, off, later;
    on.id = "abc";
    off.id = "off";
    off.isEnabled = false;
    later.id = "xyz";
    QStringList ids;
    // The disabled endpoint is skipped, so three give two ids, in the order given: "abc" becomes
    // "custom-endpoint-abc".
    for (const auto &provider : ProviderRoster::customEndpoints({on, off, later})) {
        ids << provider->id();
        EXPECT_EQ(provider->kind(), ProviderKind::usage);
    }
    EXPECT_EQ(ids, (QStringList{"custom-endpoint-abc", "custom-endpoint-xyz"}));
}

} // namespace LocalEngineRosterTests
