/*
 * Tests how LM Studio's model listing is parsed and how the local provider fetches it.
 * LMStudioUsage::parse turns the JSON into a reading with one entry per loaded language model
 * instance, or throws if any part is bad. The provider requests the listing over HTTP, sends the
 * token as a bearer header when there is one, and puts the reading into a snapshot. It reuses a
 * listing for 5 s by the manual clock, so tests must advance that clock to force a new read.
 * Failures come out as LMStudioError, which the fixture's fetch() turns into a value to compare.
 */
#include "Model/LMStudioError.h"
#include "Providers/LMStudio/LMStudioLocalProvider.h"
#include "Providers/LMStudio/LMStudioUsage.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>
#include <variant>

namespace LMStudioLocalProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {

// Four models, but three expected entries: two instances of the first and one of gemma. The
// embedding model is loaded yet does not count, and idle-model has no instance. The second qwen
// instance has an empty config so that it must fall back to the model's 32768.
const QByteArray listing = R"({"models": [
  {"type": "llm", "key": "qwen/qwen3-8b", "size_bytes": 5000000000, "quantization": {"name": " Q4_K_M "},
   "max_context_length": 32768,
   "loaded_instances": [{"id": "qwen3-8b", "config": {"context_length": 8192}}, {"id": "qwen3-8b:2", "config": {}}]},
  {"type": "embedding", "key": "nomic-embed", "loaded_instances": [{"id": "nomic"}]},
  {"type": "llm", "key": "gemma", "quantization": {"name": "  "}, "loaded_instances": [{"id": "B-model"}]},
  {"type": "llm", "key": "idle-model"}
]})";

class LMStudioLocalProviderTest : public ::testing::Test
{
protected:
    Testing::LoopbackHttpServer server;
    Async::ManualClock clock;
    std::optional<QString> token;

    std::unique_ptr<LMStudioLocalProvider> make()
    {
        // The 5 is the number of seconds a listing is kept. The lambda reads the fixture's token
        // at each request, so a test can drop the token between two fetches.
        return std::make_unique<LMStudioLocalProvider>(server.url(QStringLiteral("")), nullptr,
                                                       [this] { return token; }, 5, clock);
    }

    std::variant<ProviderSnapshot, LMStudioError> fetch(LMStudioLocalProvider &provider)
    {
        // Only LMStudioError becomes a value; another exception escapes and fails the test.
        try {
            return Testing::runSync(provider.fetchSnapshot({}), 10s);
        } catch (const LMStudioError &error) {
            return error;
        }
    }
};

LMStudioError failure(const std::variant<ProviderSnapshot, LMStudioError> &result)
{
    EXPECT_TRUE(std::holds_alternative<LMStudioError>(result));
    return std::holds_alternative<LMStudioError>(result) ? std::get<LMStudioError>(result) : LMStudioError::http(0);
}

}

TEST(LMStudioUsage, OneReadingModelPerLoadedLanguageModelInstanceSortedByName)
{
    const LocalRuntimeReading reading = LMStudioUsage::parse(listing);
    EXPECT_TRUE(reading.measuresSpeed);
    ASSERT_EQ(reading.models.size(), 3);
    EXPECT_EQ(reading.models[0].name, "B-model");
    EXPECT_EQ(reading.models[0].quantizationLevel, std::nullopt) << "a blank quantization is none";
    EXPECT_EQ(reading.models[0].contextLength, std::nullopt);
    EXPECT_EQ(reading.models[1].name, "qwen3-8b");
    EXPECT_EQ(reading.models[1].contextLength, 8192);
    EXPECT_EQ(reading.models[2].name, "qwen3-8b:2");
    EXPECT_EQ(reading.models[2].contextLength, 32768) << "a config without a length takes the model's largest";
    // Both instances take size, quantization and key from their shared model. The size is that of
    // the model and not measured memory, hence the modelSize kind and no GPU figure. The
    // quantization name arrives as " Q4_K_M " and is trimmed.
    for (int i : {1, 2}) {
        EXPECT_EQ(reading.models[i].memoryBytes, 5000000000LL);
        EXPECT_EQ(reading.models[i].quantizationLevel, "Q4_K_M");
        EXPECT_EQ(reading.models[i].modelKey, "qwen/qwen3-8b");
        EXPECT_EQ(reading.models[i].memoryKind, LocalRuntimeReading::Model::MemoryKind::modelSize);
        EXPECT_EQ(reading.models[i].gpuMemoryBytes, std::nullopt);
    }

    const auto names = [](const QByteArray &body) {
        QStringList list;
        for (const auto &model : LMStudioUsage::parse(body).models)
            list << model.name;
        return list;
    };
    // The order is by character code, not alphabetical regardless of case: "B" is 66, "a" is 97
    // and "b" is 98.
    EXPECT_EQ(names(R"({"models":[{"type":"llm","key":"k","loaded_instances":[{"id":"b-model"},{"id":"a-model"},{"id":"B-model"}]}]})"),
              QStringList({"B-model", "a-model", "b-model"}));
    // Nothing loaded, or only an embedding model, is a valid empty reading and not an error.
    EXPECT_TRUE(names(R"({"models":[{"type":"embedding","key":"e","loaded_instances":[{"id":"x"}]},{"type":"llm","key":"k"}]})").isEmpty());
}

TEST(LMStudioUsage, AnyBadPartMakesTheWholeAnswerUnreadable)
{
    // Parts that would not be shown are checked too: an embedding model without a key and a model
    // with a bad size but no instances both spoil the answer. Instance names are trimmed before
    // they are compared, so "a" and " a" in two different models are a duplicate. A context length
    // of 0 is refused just like a negative one.
    const char *bad[] = {
        "",
        "[]",
        "{}",
        R"({"models": {}})",
        R"({"models": [{"type": "llm"}]})",
        R"({"models": [{"type": "embedding", "size_bytes": 1}]})",
        R"({"models": [{"type": "llm", "key": "k", "loaded_instances": [{"id": "   "}]}]})",
        R"({"models": [{"type": "llm", "key": "k", "loaded_instances": [{"id": "a"}]}, {"type": "llm", "key": "j", "loaded_instances": [{"id": " a"}]}]})",
        R"({"models": [{"type": "llm", "key": "k", "size_bytes": -1, "loaded_instances": [{"id": "a"}]}]})",
        R"({"models": [{"type": "llm", "key": "k", "max_context_length": 0, "loaded_instances": [{"id": "a"}]}]})",
        R"({"models": [{"type": "llm", "key": "k", "loaded_instances": [{"id": "a", "config": {"context_length": -5}}]}]})",
        R"({"models": [{"type": "llm", "key": "k", "size_bytes": "big", "loaded_instances": []}]})",
        R"({"models": [{"type": "llm", "key": "k", "size_bytes": 1.5}]})",
        R"({"models": [{"type": true, "key": "k"}]})",
    };
    for (const char *body : bad) {
        try {
            LMStudioUsage::parse(QByteArray(body));
            ADD_FAILURE() << "read: " << body;
        } catch (const LMStudioError &error) {
            // Every row must give the same error, so a JSON library exception leaking out of the
            // parser would fail the test.
            EXPECT_EQ(error, LMStudioError::invalidResponse()) << body;
        }
    }
}

TEST_F(LMStudioLocalProviderTest, ReadsTheListingWithTheTokenAndKeepsItForTheInventoryInterval)
{
    server.setResponse("/api/v1/models", CannedResponse::json(200, listing));
    token = QStringLiteral("sk-lm-abcdefgh:abcdefghijklmnopqrst");
    auto provider = make();
    EXPECT_EQ(provider->kind(), ProviderKind::localRuntime);
    EXPECT_EQ(provider->signInRoute(), SignInRoute::openApp("ai.elementlabs.lmstudio", "LM Studio"));

    const auto result = fetch(*provider);
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
    const ProviderSnapshot &snapshot = std::get<ProviderSnapshot>(result);
    EXPECT_EQ(snapshot.id, "lmstudio");
    EXPECT_EQ(snapshot.displayName, "LM Studio");
    EXPECT_EQ(snapshot.kind, ProviderKind::localRuntime);
    EXPECT_TRUE(snapshot.status.is(ProviderStatus::Case::ok));
    EXPECT_TRUE(snapshot.windows.isEmpty());
    // This flag belongs to the snapshot and is separate from measuresSpeed, which the parser sets
    // to true on the reading itself.
    EXPECT_FALSE(snapshot.localRuntimeMeasuresSpeed);
    ASSERT_TRUE(snapshot.localRuntime);
    EXPECT_EQ(snapshot.localRuntime->models.size(), 3);
    const Testing::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.path(), "/api/v1/models");
    EXPECT_EQ(request.header("Authorization"), "Bearer sk-lm-abcdefgh:abcdefghijklmnopqrst");
    EXPECT_EQ(request.header("Accept"), "application/json");

    // Every reuse gives the listing, not only the first.
    for (const auto later : {2400ms, 2500ms}) {
        // The steps add up to 4900 ms, and each fetch on the way must return the full listing
        // without a new request.
        clock.advance(later);
        const auto reused = fetch(*provider);
        ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(reused));
        EXPECT_EQ(std::get<ProviderSnapshot>(reused).id, "lmstudio");
        ASSERT_TRUE(std::get<ProviderSnapshot>(reused).localRuntime);
        EXPECT_EQ(std::get<ProviderSnapshot>(reused).localRuntime->models.size(), 3);
    }
    EXPECT_EQ(server.requestCount(), 1) << "4.9 s later the listing is reused";
    // Now 5000 ms have passed since the listing was read, though only 100 ms since it was last
    // reused: the interval counts from the read, and its end already calls for a new one.
    clock.advance(100ms);
    token.reset();
    fetch(*provider);
    ASSERT_EQ(server.requestCount(), 2) << "5 s later it is read again";
    EXPECT_FALSE(server.requests().last().header("Authorization")) << "no token, no header";

    // The clock has not moved since the last read, so a second request here could only come from
    // setting the address.
    provider->setEndpoint(provider->endpoint());
    fetch(*provider);
    EXPECT_EQ(server.requestCount(), 2) << "the same address keeps the listing";
    Testing::LoopbackHttpServer other;
    other.setResponse("/api/v1/models", CannedResponse::json(200, R"({"models": []})"));
    // The old listing is still fresh by the clock, so it has to be dropped with the old address,
    // or the provider would report models of a server it no longer talks to.
    provider->setEndpoint(other.url(QStringLiteral("")));
    const auto moved = fetch(*provider);
    EXPECT_EQ(other.requestCount(), 1) << "a new address reads at once";
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(moved));
    EXPECT_EQ(std::get<ProviderSnapshot>(moved).localRuntime->summary(), "Server reachable · No models loaded");
}

TEST_F(LMStudioLocalProviderTest, FailuresCarryTheirSentences)
{
    // One provider serves all the cases without the clock moving, which works because a failure is
    // not kept for the interval: four fetches make four requests.
    auto provider = make();
    server.setResponse("/api/v1/models", CannedResponse::json(401, "{}"));
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::needsToken());
    // 401 and 403 both ask for a token, while other statuses keep their number in the error.
    server.setResponse("/api/v1/models", CannedResponse::json(403, "{}"));
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::needsToken());
    server.setResponse("/api/v1/models", CannedResponse::json(500, "{}"));
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::http(500));
    // Following the redirect would end in whatever the other address gives, and the 302 itself
    // would never be reported.
    server.setResponse("/api/v1/models", CannedResponse::redirect(302, "http://127.0.0.1:9/api/v1/models"));
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::http(302)) << "a redirect is not followed";
    EXPECT_EQ(server.requestCount(), 4);
    server.setResponse("/api/v1/models", CannedResponse::json(200, "<html>"));
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::invalidResponse());
    // The manual clock is not advanced here, so this time-out does not depend on it; it has to end
    // within the 10 s that fetch() allows.
    server.setResponse("/api/v1/models", CannedResponse::silent());
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::unavailable()) << "3 s without an answer";

    // A server that is gone gives the same error as one that stays silent.
    server.close();
    EXPECT_EQ(failure(fetch(*provider)), LMStudioError::unavailable());
    // This is word for word the sentence LMStudioLinkError::unauthorized gives when the server
    // sent no text, so a change to one should be made to both.
    EXPECT_EQ(LMStudioError::needsToken().errorDescription(),
              "LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in "
              "Settings → LM Studio.");
}

} // namespace LMStudioLocalProviderTests
