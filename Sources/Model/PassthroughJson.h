#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

// A JSON value read from a vendor and stored again unchanged, without the JSON library in every
// file that carries it. Immutable and cheap to copy; equal when the values are equal.
class PassthroughJson
{
public:
    PassthroughJson(); // null
    PassthroughJson(std::nullptr_t) : PassthroughJson() {}
    PassthroughJson(const nlohmann::json &value);

    static PassthroughJson emptyArray();

    const nlohmann::json &value() const;
    operator const nlohmann::json &() const { return value(); }

    bool operator==(const PassthroughJson &other) const;

private:
    std::shared_ptr<const nlohmann::json> m_value;
};
