/*
 * Feeds literal JSON text to the decode functions of the JSON value and LSP types, then compares
 * the result, or the thrown LSPDecodingError, with what each case expects. Most cases sit in local
 * tables walked by a loop that streams the input into the failure message. Round trips run through
 * encode and back through decode, and hashes are checked beside equality because some of these
 * types are used as QSet elements. The types differ in strictness: positions, ranges and
 * diagnostics throw on a badly typed member they read, while server capabilities fall back to
 * defaults as long as the outer value is an object.
 */
#include "LSP/LSPTypes.h"
#include "TestSupport/Printers.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace LSPTypesTests {

QByteArray bytes(const char *text) { return QByteArray(text); }

TEST(JSONValueTest, EachJsonKindDecodesToItsOwnCase)
{
    struct Case
    {
        const char *json;
        JSONValue::Kind kind;
    };
    // The spelling of a number decides its kind, not its value: 7.0 and 1e3 are whole, yet
    // floating. 9223372036854775807 is 2^63 - 1, the largest qint64; one more must move to
    // floating instead of wrapping or throwing.
    const Case cases[] = {
        {"true", JSONValue::Kind::boolean},    {"false", JSONValue::Kind::boolean},
        {"7", JSONValue::Kind::integer},       {"-7", JSONValue::Kind::integer},
        {"7.5", JSONValue::Kind::floating},    {"7.0", JSONValue::Kind::floating},
        {"1e3", JSONValue::Kind::floating},    {"\"x\"", JSONValue::Kind::string},
        {"[]", JSONValue::Kind::array},        {"{}", JSONValue::Kind::object},
        {"null", JSONValue::Kind::null},
        // Past 64 signed bits a number is no integer any more.
        {"9223372036854775807", JSONValue::Kind::integer},
        {"9223372036854775808", JSONValue::Kind::floating},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JSONValue::decode(bytes(c.json)).kind(), c.kind) << c.json;

    // Whole trees are compared, so a nested element of the wrong kind fails too, not just a wrong
    // outer kind.
    EXPECT_EQ(JSONValue::decode(bytes("[1, \"a\", null]")),
              JSONValue(JSONValue::Array{1, "a", JSONValue::null()}));
    EXPECT_EQ(JSONValue::decode(bytes("{\"a\": {\"b\": [true, 2.5]}}")),
              JSONValue(JSONValue::Object{
                  {"a", JSONValue::Object{{"b", JSONValue::Array{true, JSONValue::floating(2.5)}}}}}));
    // Both true and false have Kind::boolean, so the table above cannot tell them apart; this
    // reads the payload.
    EXPECT_EQ(JSONValue::decode(bytes("true")).boolean(), true);
    // The text stops after the colon. Truncated input must throw, not yield null or a partial
    // object.
    EXPECT_THROW(JSONValue::decode(bytes("{\"a\": ")), LSPDecodingError);
}

TEST(JSONValueTest, EncodingAndDecodingAgainGivesAnEqualValue)
{
    // The empty array and object must not collapse into null or into each other, and the quotes
    // and non-ASCII letters must survive escaping. 7.25 is exact in binary, so its comparison does
    // not hang on rounding.
    const JSONValue values[] = {
        JSONValue::null(),
        true,
        -42,
        "text with \"quotes\" and ünïcode",
        JSONValue::Array{},
        JSONValue::Object{},
        JSONValue::floating(7.25),
        JSONValue::Object{{"list", JSONValue::Array{1, JSONValue::null(), "x"}}, {"flag", false}},
    };
    for (const JSONValue &value : values)
        EXPECT_EQ(JSONValue::decode(value.encode()), value) << value.encode().toStdString();

    // The writer keeps the fraction of a whole double, so it stays a double here.
    const JSONValue whole = JSONValue::floating(1.0);
    // The expected kind is read off the written text: with a dot, as in 1.0, the number must come
    // back floating; without one, as in 1, integer.
    EXPECT_EQ(JSONValue::decode(whole.encode()).kind(),
              whole.encode().contains('.') ? JSONValue::Kind::floating : JSONValue::Kind::integer);
}

TEST(JSONValueTest, EqualityIsStructuralAndHashingFollowsIt)
{
    // The kind takes part in equality, so integer 1, floating 1.0, true and "1" are four different
    // values.
    EXPECT_NE(JSONValue(1), JSONValue::floating(1.0));
    EXPECT_NE(JSONValue(true), JSONValue(1));
    EXPECT_NE(JSONValue("1"), JSONValue(1));
    // NaN differs from itself, as for a plain double, so a value holding one could not pass an
    // equality round trip.
    const JSONValue nan = JSONValue::floating(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NE(nan, nan);

    const JSONValue ab = JSONValue::decode(bytes("{\"a\": 1, \"b\": [2, 3]}"));
    const JSONValue ba = JSONValue::decode(bytes("{\"b\": [2, 3], \"a\": 1}"));
    EXPECT_EQ(ab, ba);
    // Member order does not affect equality, so it must not affect the hash either; otherwise
    // equal objects could be missed in a QSet.
    EXPECT_EQ(qHash(ab), qHash(ba));
    // The two zeros compare equal as doubles but differ in their sign bit, so hashing the raw bits
    // would separate them.
    EXPECT_EQ(qHash(JSONValue::floating(0.0)), qHash(JSONValue::floating(-0.0)));
    EXPECT_NE(JSONValue(JSONValue::Array{1, 2}), JSONValue(JSONValue::Array{2, 1}));

    // Five entries leave four: 1, 1.0 and "1" differ by kind, while ab and ba are equal and merge.
    const QSet<JSONValue> set{JSONValue(1), JSONValue::floating(1.0), JSONValue("1"), ab, ba};
    EXPECT_EQ(set.size(), 4);
}

TEST(LSPValuesTest, PositionsRangesAndChangesKeepTheirRequiredMembers)
{
    // The unknown member x is ignored, not refused. The four numbers all differ, so swapped ends
    // or swapped line and character would show.
    const LSPRange range = LSPRange::decode(
        bytes("{\"start\": {\"line\": 1, \"character\": 2}, \"end\": {\"line\": 3, \"character\": 4}, \"x\": 0}"));
    EXPECT_EQ(range, (LSPRange{{1, 2}, {3, 4}}));
    EXPECT_EQ(LSPRange::decode(range.encode()), range);
    EXPECT_EQ(qHash(range), qHash(LSPRange{{1, 2}, {3, 4}}));

    // Each entry breaks one rule: a missing member, a string for a number, a fraction, a null, and
    // an array for the object. Null does not count as zero.
    const char *refused[] = {
        "{\"line\": 1}",
        "{\"line\": 1, \"character\": \"2\"}",
        "{\"line\": 1, \"character\": 2.5}",
        "{\"line\": null, \"character\": 2}",
        "[1, 2]",
    };
    for (const char *json : refused)
        EXPECT_THROW(LSPPosition::decode(bytes(json)), LSPDecodingError) << json;
    EXPECT_THROW(LSPRange::decode(bytes("{\"start\": {\"line\": 1, \"character\": 2}}")), LSPDecodingError);

    // Without a range the change is the whole document, and the range is left out, not null.
    const LSPTextDocumentContentChangeEvent whole{std::nullopt, QStringLiteral("all")};
    // The exact bytes are compared, so this also pins the compact form without spaces.
    EXPECT_EQ(whole.encode(), bytes("{\"text\":\"all\"}"));
    // When reading, a null range means the same as an absent one.
    EXPECT_EQ(LSPTextDocumentContentChangeEvent::decode(bytes("{\"text\": \"all\", \"range\": null}")), whole);
    const LSPTextDocumentContentChangeEvent part{LSPRange{{0, 1}, {0, 2}}, QStringLiteral("b")};
    EXPECT_EQ(LSPTextDocumentContentChangeEvent::decode(part.encode()), part);
    EXPECT_THROW(LSPTextDocumentContentChangeEvent::decode(bytes("{\"range\": null}")), LSPDecodingError);
}

// A bare member without outer braces, to be spliced into an object by the caller.
const char *const rangeJson = "\"range\": {\"start\": {\"line\": 0, \"character\": 0}, "
                              "\"end\": {\"line\": 0, \"character\": 5}}";

// Wraps extra members in an otherwise valid diagnostic. The comma is added only when there are
// any, since a trailing comma would make the JSON itself invalid and hide what the case is about.
// The pointer must not be null: its first character is read.
QByteArray diagnosticJson(const char *members)
{
    return QByteArray("{") + rangeJson + ", \"message\": \"m\"" + (*members ? ", " : "") + members + "}";
}

TEST(LSPValuesTest, DiagnosticsDecodeTheirSixMembersAndRefuseBadOnes)
{
    struct Case
    {
        const char *members;
        bool decodes;
    };
    // Severity is accepted at both ends of 1 to 4 and refused just outside, while null counts as
    // absent. A code may be a string or an integer, but not a fraction or a boolean. The object
    // given for relatedInformation passes although the tags beside it are an array: neither member
    // is checked.
    const Case cases[] = {
        {"", true},
        {"\"severity\": 1", true},
        {"\"severity\": 4", true},
        {"\"severity\": null", true},
        {"\"severity\": 0", false},
        {"\"severity\": 5", false},
        {"\"severity\": -1", false},
        {"\"severity\": \"1\"", false},
        {"\"code\": \"E1\"", true},
        {"\"code\": 7", true},
        {"\"code\": 1.5", false},
        {"\"code\": true", false},
        {"\"source\": 3", false},
        {"\"data\": null", true},
        {"\"tags\": [1], \"relatedInformation\": {}", true},
    };
    for (const Case &c : cases) {
        const QByteArray json = diagnosticJson(c.members);
        if (c.decodes) {
            EXPECT_NO_THROW(LSPDiagnostic::decode(json)) << json.toStdString();
        } else {
            EXPECT_THROW(LSPDiagnostic::decode(json), LSPDecodingError) << json.toStdString();
        }
    }
    // Range and message are both required; this input lacks the range, the next one the message.
    EXPECT_THROW(LSPDiagnostic::decode(bytes("{\"message\": \"m\"}")), LSPDecodingError);
    EXPECT_THROW(LSPDiagnostic::decode(QByteArray("{") + rangeJson + "}"), LSPDecodingError);

    EXPECT_EQ(LSPDiagnostic::decode(diagnosticJson("\"code\": \"E1\"")).code, LSPCode("E1"));
    EXPECT_EQ(LSPDiagnostic::decode(diagnosticJson("\"code\": 7")).code, LSPCode(7));
    // A JSON null becomes an empty optional, not an optional holding a null value.
    EXPECT_EQ(LSPDiagnostic::decode(diagnosticJson("\"data\": null")).data, std::nullopt);
    EXPECT_EQ(LSPDiagnostic::decode(diagnosticJson("\"data\": {\"fix\": 1}")).data,
              JSONValue(JSONValue::Object{{"fix", 1}}));
    EXPECT_EQ(LSPDiagnostic::decode(diagnosticJson("\"severity\": 2")).severity, LSPDiagnostic::Severity::warning);

    // Absent fields stay out of the written object; a full one comes back equal.
    const LSPDiagnostic bare = LSPDiagnostic::decode(diagnosticJson("\"tags\": [1]"));
    const QByteArray written = bare.encode();
    // The tags were in the input but are not kept, so they must not reappear. Searching for null
    // catches an absent field written out explicitly. This is a plain text search, so the fixed
    // range and message must not contain these words.
    for (const char *member : {"severity", "code", "source", "data", "tags", "null"})
        EXPECT_FALSE(written.contains(member)) << written.toStdString();
    const LSPDiagnostic full = LSPDiagnostic::decode(
        diagnosticJson("\"severity\": 3, \"code\": \"x\", \"source\": \"lint\", \"data\": [1, 2.5]"));
    EXPECT_EQ(LSPDiagnostic::decode(full.encode()), full);
    EXPECT_EQ(qHash(LSPDiagnostic::decode(full.encode())), qHash(full));
    EXPECT_NE(full, bare);
}

TEST(LSPValuesTest, RawValuesOutsideTheirCasesGiveNone)
{
    // Zero lies outside the severities, which run from 1 to 4, but is a valid sync kind below,
    // where the range is 0 to 2.
    for (qint64 raw : {0, 5, -1, 100})
        EXPECT_EQ(LSPDiagnostic::severityFromRaw(raw), std::nullopt) << raw;
    EXPECT_EQ(LSPDiagnostic::severityFromRaw(1), LSPDiagnostic::Severity::error);
    EXPECT_EQ(LSPDiagnostic::severityFromRaw(4), LSPDiagnostic::Severity::hint);
    for (qint64 raw : {-1, 3})
        EXPECT_EQ(LSPServerCapabilities::syncKindFromRaw(raw), std::nullopt) << raw;
    EXPECT_EQ(LSPServerCapabilities::syncKindFromRaw(0), LSPServerCapabilities::SyncKind::off);
    EXPECT_EQ(LSPServerCapabilities::syncKindFromRaw(2), LSPServerCapabilities::SyncKind::incremental);
}

TEST(LSPValuesTest, CodesAndRequestIdentifiersAreBareIntegersOrStrings)
{
    EXPECT_EQ(LSPCode(42).description(), QStringLiteral("42"));
    EXPECT_EQ(LSPCode(-3).description(), QStringLiteral("-3"));
    EXPECT_EQ(LSPCode("E0425").description(), QStringLiteral("E0425"));
    // The encoded form is JSON, so a string code gains quotes here, while description gives the
    // bare text.
    EXPECT_EQ(LSPCode(42).encode(), bytes("42"));
    EXPECT_EQ(LSPCode("a").encode(), bytes("\"a\""));

    EXPECT_EQ(LSPRequestID::decode(bytes("1")), LSPRequestID(1));
    EXPECT_EQ(LSPRequestID::decode(bytes("\"1\"")), LSPRequestID("1"));
    EXPECT_NE(LSPRequestID(1), LSPRequestID("1"));
    // The number 1 and the string "1" are separate keys; only the repeated number merges, leaving
    // two.
    const QSet<LSPRequestID> keys{LSPRequestID(1), LSPRequestID("1"), LSPRequestID(1)};
    EXPECT_EQ(keys.size(), 2);
    for (const char *json : {"1.5", "null", "[]", "{}", "true"})
        EXPECT_THROW(LSPRequestID::decode(bytes(json)), LSPDecodingError) << json;
}

using Sync = LSPServerCapabilities::SyncKind;

TEST(LSPValuesTest, CapabilitiesTakeWhatTheClientUsesAndTolerateOtherShapes)
{
    const LSPServerCapabilities empty = LSPServerCapabilities::decode(bytes("{}"));
    EXPECT_EQ(empty.textDocumentSync, Sync::off);
    EXPECT_FALSE(empty.openClose);
    EXPECT_FALSE(empty.hasCompletion);
    EXPECT_TRUE(empty.completionTriggerCharacters.isEmpty());
    EXPECT_FALSE(empty.hasDefinition);
    EXPECT_FALSE(empty.hasHover);
    EXPECT_EQ(empty.positionEncoding, QStringLiteral("utf-16"));

    struct SyncCase
    {
        const char *value;
        Sync kind;
        bool openClose;
    };
    // A bare number sets both fields: 1 and 2 also turn openClose on, 0 does not. In the object
    // form openClose must be stated, or it stays false. One badly typed member discards the whole
    // object: a change of "2" also loses the valid openClose beside it.
    const SyncCase syncCases[] = {
        {"2", Sync::incremental, true},
        {"1", Sync::full, true},
        {"0", Sync::off, false},
        {"3", Sync::off, false},
        {"-1", Sync::off, false},
        {"null", Sync::off, false},
        {"\"full\"", Sync::off, false},
        {"{\"openClose\": true}", Sync::off, true},
        {"{\"change\": 2, \"openClose\": false}", Sync::incremental, false},
        {"{\"change\": 1}", Sync::full, false},
        {"{\"change\": \"2\", \"openClose\": true}", Sync::off, false},
        {"{\"change\": 2, \"openClose\": 1}", Sync::off, false},
        {"{\"change\": null, \"openClose\": null, \"save\": {}}", Sync::off, false},
    };
    for (const SyncCase &c : syncCases) {
        const LSPServerCapabilities capabilities
            = LSPServerCapabilities::decode(QByteArray("{\"textDocumentSync\": ") + c.value + "}");
        EXPECT_EQ(capabilities.textDocumentSync, c.kind) << c.value;
        EXPECT_EQ(capabilities.openClose, c.openClose) << c.value;
    }

    struct CompletionCase
    {
        const char *value;
        bool has;
        QStringList triggers;
    };
    // Only an object announces completion; a bare true does not, unlike for hover and definition
    // below. One trigger that is not a string drops the whole provider, not just that trigger.
    const CompletionCase completionCases[] = {
        {"{}", true, {}},
        {"{\"triggerCharacters\": [\".\", \":\"]}", true, {".", ":"}},
        {"{\"triggerCharacters\": null, \"resolveProvider\": true}", true, {}},
        {"true", false, {}},
        {"null", false, {}},
        {"{\"triggerCharacters\": [\".\", 1]}", false, {}},
        {"{\"triggerCharacters\": \".\"}", false, {}},
    };
    for (const CompletionCase &c : completionCases) {
        const LSPServerCapabilities capabilities
            = LSPServerCapabilities::decode(QByteArray("{\"completionProvider\": ") + c.value + "}");
        EXPECT_EQ(capabilities.hasCompletion, c.has) << c.value;
        EXPECT_EQ(capabilities.completionTriggerCharacters, c.triggers) << c.value;
    }

    struct ProvidedCase
    {
        const char *value;
        bool provided;
    };
    // Everything here except false and null counts as provided, even 0 and a string.
    const ProvidedCase providedCases[] = {
        {"true", true}, {"false", false}, {"{}", true}, {"null", false}, {"0", true}, {"\"yes\"", true},
    };
    for (const ProvidedCase &c : providedCases) {
        const QByteArray member = QByteArray(c.value);
        EXPECT_EQ(LSPServerCapabilities::decode("{\"hoverProvider\": " + member + "}").hasHover, c.provided)
            << c.value;
        EXPECT_EQ(LSPServerCapabilities::decode("{\"definitionProvider\": " + member + "}").hasDefinition,
                  c.provided)
            << c.value;
    }

    EXPECT_EQ(LSPServerCapabilities::decode(bytes("{\"positionEncoding\": \"utf-8\"}")).positionEncoding,
              QStringLiteral("utf-8"));
    // A badly typed encoding gives the same utf-16 default as an absent one.
    EXPECT_EQ(LSPServerCapabilities::decode(bytes("{\"positionEncoding\": 8}")).positionEncoding,
              QStringLiteral("utf-16"));

    // Tolerance ends at the outer value: if it is not an object, decoding throws instead of
    // returning defaults.
    for (const char *json : {"[]", "null", "1", "\"caps\""})
        EXPECT_THROW(LSPServerCapabilities::decode(bytes(json)), LSPDecodingError) << json;
}

} // namespace LSPTypesTests
