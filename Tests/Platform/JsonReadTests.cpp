/*
 * Checks that the JsonRead functions treat missing, null and wrongly typed members alike. One
 * table lists, for each member of a sample object, what text, number, integer, whole number and
 * boolean readers should make of it. outcomeOf turns a return or a throw into a comparable
 * Outcome, so the same row serves strict, plain and, for text, required readers. A second test
 * covers JSON values that are not objects and objects that keep their member order.
 */
#include "Platform/JsonRead.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace JsonReadTests {

using nlohmann::json;

namespace {

// What each reader makes of one member: a value, absent, or a throw.
template <typename T>
struct Outcome
{
    // Empty with both flags false means absent; with a flag set, it stays empty and the flag names
    // the exception.
    std::optional<T> value;
    bool wrongType = false;
    bool missing = false;
    bool operator==(const Outcome &) const = default;
};

template <typename T>
std::ostream &operator<<(std::ostream &out, const Outcome<T> &outcome)
{
    // The flags come first, since both kinds of throw leave the value empty and would print alike.
    if (outcome.wrongType)
        return out << "WrongType";
    if (outcome.missing)
        return out << "Missing";
    return out << ::testing::PrintToString(outcome.value);
}

// Wrapping an optional in std::optional by deduction copies it instead of nesting it. A reader
// returning T and one returning optional<T> therefore both give Outcome<T>.
template <typename F>
auto outcomeOf(F read) -> Outcome<typename decltype(std::optional(read()))::value_type>
{
    // Only the two expected exceptions become outcomes; another type passes through and fails the
    // test.
    try {
        return {std::optional(read()), false, false};
    } catch (const JsonRead::WrongType &) {
        return {std::nullopt, true, false};
    } catch (const JsonRead::Missing &) {
        return {std::nullopt, false, true};
    }
}

// Integer cells name their type, as in value<qint64>(42), because a bare value(42) would deduce
// int and not fit the column.
template <typename T>
Outcome<T> value(T v) { return {v, false, false}; }
template <typename T>
Outcome<T> absent() { return {}; }
template <typename T>
Outcome<T> wrongType() { return {std::nullopt, true, false}; }

}

TEST(JsonRead, MissingNullAndWrongTypeFollowOneRuleForEveryReader)
{
    // The numbers probe the edges: "big" is the largest unsigned 64-bit value and too large for a
    // signed one, "whole" is a floating-point number without a fraction, and "huge" is finite but
    // beyond any 64-bit integer.
    json object = json::parse(R"({
        "text": "hello", "empty": "", "null": null, "int": 42, "negative": -7, "float": 2.5, "whole": 3.0,
        "big": 18446744073709551615, "huge": 1e300, "true": true, "zero": 0, "list": [1], "object": {"a": 1}
    })");
    // The parser refuses numbers beyond a double; a value built in memory can still be one.
    object["overflow"] = std::numeric_limits<double>::infinity();
    using T = QString;
    const struct
    {
        const char *key;
        Outcome<T> text;
        // Takes finite numbers of either kind; the infinity under "overflow" is a wrong type.
        Outcome<double> number;
        // Needs a number written as an integer that fits 64 signed bits, so 3.0 is refused.
        Outcome<qint64> integer;
        // Also takes a floating-point number without a fraction, if it fits: 3.0 gives 3, while
        // 2.5 and 1e300 are refused.
        Outcome<qint64> whole;
        Outcome<bool> boolean;
    } rows[] = {
        {"missing", absent<T>(), absent<double>(), absent<qint64>(), absent<qint64>(), absent<bool>()},
        {"null", absent<T>(), absent<double>(), absent<qint64>(), absent<qint64>(), absent<bool>()},
        {"text", value<T>("hello"), wrongType<double>(), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"empty", value<T>(""), wrongType<double>(), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"int", wrongType<T>(), value(42.0), value<qint64>(42), value<qint64>(42), wrongType<bool>()},
        {"negative", wrongType<T>(), value(-7.0), value<qint64>(-7), value<qint64>(-7), wrongType<bool>()},
        {"float", wrongType<T>(), value(2.5), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"whole", wrongType<T>(), value(3.0), wrongType<qint64>(), value<qint64>(3), wrongType<bool>()},
        {"big", wrongType<T>(), value(18446744073709551615.0), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"huge", wrongType<T>(), value(1e300), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"overflow", wrongType<T>(), wrongType<double>(), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"true", wrongType<T>(), wrongType<double>(), wrongType<qint64>(), wrongType<qint64>(), value(true)},
        {"zero", wrongType<T>(), value(0.0), value<qint64>(0), value<qint64>(0), wrongType<bool>()},
        {"list", wrongType<T>(), wrongType<double>(), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
        {"object", wrongType<T>(), wrongType<double>(), wrongType<qint64>(), wrongType<qint64>(), wrongType<bool>()},
    };
    for (const auto &row : rows) {
        // Adds the member's name to failures, which would otherwise all point to the same lines.
        SCOPED_TRACE(row.key);
        const char *key = row.key;
        // Strict readers throw where plain ones say absent.
        EXPECT_EQ(outcomeOf([&] { return JsonRead::strictText(object, key); }), row.text);
        EXPECT_EQ(outcomeOf([&] { return JsonRead::strictNumber(object, key); }), row.number);
        EXPECT_EQ(outcomeOf([&] { return JsonRead::strictInteger(object, key); }), row.integer);
        EXPECT_EQ(outcomeOf([&] { return JsonRead::strictWholeNumber(object, key); }), row.whole);
        EXPECT_EQ(outcomeOf([&] { return JsonRead::strictBoolean(object, key); }), row.boolean);
        // The value is empty for absent and for wrong type alike, which is just what the plain
        // readers return in both cases.
        EXPECT_EQ(JsonRead::text(object, key), row.text.value);
        EXPECT_EQ(JsonRead::number(object, key), row.number.value);
        EXPECT_EQ(JsonRead::integer(object, key), row.integer.value);
        EXPECT_EQ(JsonRead::wholeNumber(object, key), row.whole.value);
        EXPECT_EQ(JsonRead::boolean(object, key), row.boolean.value);
        // Required readers throw for absent as well.
        const Outcome<T> required = outcomeOf([&] { return JsonRead::requiredText(object, key); });
        const Outcome<T> missing{std::nullopt, false, true};
        // Only absent rows change, to Missing. The "empty" row keeps its value, because an
        // optional holding empty text still counts as filled.
        EXPECT_EQ(required, row.text.value || row.text.wrongType ? row.text : missing);
    }
    EXPECT_NE(JsonRead::object(object, "object"), nullptr);
    // A member of another type gives a null pointer here, not an exception.
    EXPECT_EQ(JsonRead::object(object, "list"), nullptr);
    EXPECT_NE(JsonRead::array(object, "list"), nullptr);
    EXPECT_EQ(JsonRead::array(object, "null"), nullptr);
}

TEST(JsonRead, MembersOfSomethingThatIsNoObjectAreAbsent)
{
    for (const char *text : {"[1, 2]", "\"text\"", "null", "12"}) {
        SCOPED_TRACE(text);
        const json value = json::parse(text);
        EXPECT_EQ(JsonRead::member(value, "a"), nullptr);
        // A value that is no object counts as lacking the member, so even the strict reader
        // reports absent and not WrongType.
        EXPECT_EQ(JsonRead::strictText(value, "a"), std::nullopt);
        EXPECT_THROW(JsonRead::requiredNumber(value, "a"), JsonRead::Missing);
    }
    // The file's own order kept, same rules.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(R"({"b": "x", "a": 1.0})");
    EXPECT_EQ(JsonRead::text(ordered, "b"), QStringLiteral("x"));
    // Parsed from 1.0, so this is a floating-point number that the whole-number rule accepts; as
    // text it is the wrong type, which the last check relies on.
    EXPECT_EQ(JsonRead::requiredWholeNumber(ordered, "a"), 1);
    // Both failures are std::invalid_argument, which decoders already catch.
    EXPECT_THROW(JsonRead::strictText(ordered, "a"), std::invalid_argument);
}

} // namespace JsonReadTests
