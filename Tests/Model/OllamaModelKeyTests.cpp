#include "Model/OllamaModelKey.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>
#include <utility>

namespace OllamaModelKeyTests {

TEST(OllamaModelKey, CarriesATag)
{
    const std::pair<QString, QString> cases[] = {
        {"qwen3", "qwen3:latest"},
        {"library/qwen3", "library/qwen3:latest"},
        {"qwen3:8b", "qwen3:8b"},
        {"registry.example:5000/team/qwen3:8b", "registry.example:5000/team/qwen3:8b"},
        {"registry.example:5000/team/qwen3", "registry.example:5000/team/qwen3:latest"},
        {"  qwen3 \n", "qwen3:latest"},
        {"", ":latest"},
        {"   ", ":latest"},
        {"///", "///:latest"},
    };
    for (const auto &[name, key] : cases)
        EXPECT_EQ(OllamaModelKey::of(name), key) << name.toStdString();
}

} // namespace OllamaModelKeyTests
