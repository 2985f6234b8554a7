/*
 * Keeps a JSON value behind a shared pointer to const, so copying an object copies the pointer and
 * not the value.
 */
#include "Model/PassthroughJson.h"

#include <nlohmann/json.hpp>

namespace {
// Default-constructed objects share this one null instead of allocating their own.
const std::shared_ptr<const nlohmann::json> &sharedNull()
{
    static const auto null = std::make_shared<const nlohmann::json>();
    return null;
}
}

PassthroughJson::PassthroughJson()
    : m_value(sharedNull())
{
}

PassthroughJson::PassthroughJson(const nlohmann::json &value)
    : m_value(std::make_shared<const nlohmann::json>(value))
{
}

PassthroughJson PassthroughJson::emptyArray()
{
    static const PassthroughJson array(nlohmann::json::array());
    return array;
}

const nlohmann::json &PassthroughJson::value() const
{
    return *m_value;
}

bool PassthroughJson::operator==(const PassthroughJson &other) const
{
    // Copies share the pointer, which spares them the deep comparison.
    return m_value == other.m_value || *m_value == *other.m_value;
}
