// A web console whose browser engine cannot be loaded: its sign-in says why instead of doing
// nothing. This program never loads the engine, so the failed load lasts for all its tests.

#include "Model/UsageStore.h"
#include "Platform/UserDefaults.h"
#include "Providers/WebSession/WebEngineModule.h"
#include "Providers/WebSession/WebSessionProvider.h"
#include "TestSupport/AppLanguageScope.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace WebSignInTests {

TEST(WebSignIn, WithoutItsBrowserEngineASignInSaysWhyItCannotOpen)
{
    Testing::AppLanguageScope english("en");
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath("defaults.json")};
    WebSessionProvider::Environment environment;
    environment.defaults = &defaults;
    environment.storageRoot = folder.filePath("WebSessions");
    environment.signInWindows = [](WebSessionPage *, const QString &, QSize) -> WebSignInSurface * {
        ADD_FAILURE() << "a window without a page";
        return nullptr;
    };
    WebSessionSite site;
    site.id = QStringLiteral("console");
    site.displayName = QStringLiteral("Console");
    site.origin = QUrl(QStringLiteral("http://127.0.0.1:9/"));
    auto provider = std::make_shared<WebSessionProvider>(site, environment);
    if (!WebEngineModule::hasFailed()) {
        EXPECT_EQ(provider->signInRoute(), SignInRoute::modal("Console")) << "nothing is known before it is tried";
    }

    WebEngineModule::useFile(folder.filePath("missing/quibcrest-webengine.so"));
    EXPECT_FALSE(provider->presentSignIn(false));
    EXPECT_TRUE(WebEngineModule::hasFailed());
    EXPECT_FALSE(provider->isProbing()) << "no page will ever load for the probe";
    const QString why = "The Console sign-in window cannot open: Quibcrest could not load its browser engine. "
                        "Reinstalling Quibcrest brings it back.";
    EXPECT_EQ(provider->signInProblem(), why);
    EXPECT_EQ(provider->signInRoute(), SignInRoute::guidance(why));

    // The settings window's rows list it so: the sentence in place of the sign-in button.
    UsageStore store({provider}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {});
    EXPECT_FALSE(store.signIn(QStringLiteral("console"))) << "nothing to open";
    const QList<ProviderSummary> rows = store.providerSummaries();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].signIn.explanation(), why);
    EXPECT_FALSE(rows[0].signIn.actionTitle());
    EXPECT_FALSE(provider->presentSignIn(true)) << "an account switch cannot open either";
}

} // namespace WebSignInTests
