/*
 * Checks how JSON text is parsed and how fields are read out of it, up to the exact limits. Single
 * fields go through a table: a case names a reader, the reader runs on an object with or without
 * the key k, and show() turns the result into text to compare with the expected text or the word
 * FAIL. A second table does the same for whole texts and tells a refused value from an exceeded
 * limit. The other tests cover error messages, bounded lists with their console messages, and the
 * key order of written JSON.
 */
#include "apiservices/models/json_read.h"
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ulvo {
namespace {

using json::Json;

// The record type for the list and record readers. Its one key is required, so an item without v,
// or with a number there, fails the whole read, while an optional record that is missing or null
// gives an Item with an empty text, shown as {}.
struct Item {
    QString v;
    static Item fromJson(const Json& j) { return {json::reqText(j, "v")}; }
};

// The quotes make an empty text visible as '' and keep a text that happens to say FAIL apart from
// the marker for a failed read.
std::string show(const QString& s)
{
    return "'" + s.toStdString() + "'";
}
std::string show(std::int64_t n)
{
    return std::to_string(n);
}
std::string show(bool b)
{
    return b ? "true" : "false";
}
// Items are joined without quotes, so a list holding one empty text would print as [] just like an
// empty list. Cases should use non-empty items.
std::string show(const QStringList& l)
{
    return "[" + l.join(',').toStdString() + "]";
}
std::string show(const Item& i)
{
    return "{" + i.v.toStdString() + "}";
}
std::string show(const std::vector<Item>& l)
{
    std::string out = "[";
    for (const Item& i : l)
        out += show(i);
    return out + "]";
}

using Reader = std::function<std::string(const Json&)>;

// Hides the result type of a read function behind text, so that all of them fit in one map. The
// show() overloads must stay above this template: argument-dependent lookup does not search this
// namespace for bool, std::int64_t or the Qt types, so a later overload would not be found.
template <typename F> Reader reader(F f)
{
    return [f](const Json& object) { return show(f(object, "k")); };
}

// Built once, on the first call. The keys are the names that the cases give in their field member,
// so a new reader needs an entry here before a case can use it.
const std::map<std::string, Reader>& readers()
{
    static const std::map<std::string, Reader> r = {
        {"optText", reader(json::optText)},
        {"reqText", reader(json::reqText)},
        {"optInt", reader(json::optInt)},
        {"reqInt", reader(json::reqInt)},
        {"optFlag", reader(json::optFlag)},
        {"reqFlag", reader(json::reqFlag)},
        {"optTextList", reader(json::optTextList)},
        {"optList", reader([](const Json& o, const char* k) {
             // A lambda fixes the item type and the converter, which leaves the two-argument form
             // that reader() calls. No bound is passed here; bounded reads have their own test
             // below.
             return json::optList<Item>(o, k, &Item::fromJson);
         })},
        {"reqList", reader([](const Json& o, const char* k) {
             return json::reqList<Item>(o, k, &Item::fromJson);
         })},
        {"optRecord", reader([](const Json& o, const char* k) {
             return json::optRecord<Item>(o, k, &Item::fromJson);
         })},
        {"reqRecord", reader([](const Json& o, const char* k) {
             return json::reqRecord<Item>(o, k, &Item::fromJson);
         })},
    };
    return r;
}

// One row: the reader to call, what stands under k, and the text that show() must give.
struct Case {
    const char* field;
    const char* value;    // JSON text of "k"; nullptr: the key is missing
    const char* expected; // "FAIL": the read fails
};

// Every kind of field by present, missing, null and wrong type, with numbers' edges.
const Case kCases[] = {
    {"optText", R"("hi")", "'hi'"},
    {"optText", nullptr, "''"},
    {"optText", "null", "''"},
    {"optText", "5", "FAIL"},
    {"optText", "false", "FAIL"},
    {"optText", "[]", "FAIL"},
    {"reqText", R"("")", "''"},
    {"reqText", nullptr, "FAIL"},
    {"reqText", "null", "FAIL"},
    {"reqText", "{}", "FAIL"},

    {"optInt", "7", "7"},
    {"optInt", nullptr, "0"},
    {"optInt", "null", "0"},
    {"optInt", R"("7")", "FAIL"},
    {"optInt", "true", "FAIL"},
    {"optInt", "1.0", "1"},
    {"optInt", "2.9", "2"},
    {"optInt", "-2.9", "-2"},
    {"optInt", "-0.5", "0"},
    {"optInt", "9223372036854775807", "9223372036854775807"},
    {"optInt", "-9223372036854775808", "-9223372036854775808"},
    {"optInt", "9223372036854775808", "FAIL"},
    {"optInt", "18446744073709551615", "FAIL"},
    {"optInt", "9.3e18", "FAIL"},
    {"optInt", "-9.3e18", "FAIL"},
    {"optInt", "1e300", "FAIL"},
    {"optInt", "4.5e15", "4500000000000000"},
    {"reqInt", "3", "3"},
    {"reqInt", nullptr, "FAIL"},
    {"reqInt", "null", "FAIL"},
    {"reqInt", R"("3")", "FAIL"},

    {"optFlag", "true", "true"},
    {"optFlag", nullptr, "false"},
    {"optFlag", "null", "false"},
    {"optFlag", "1", "FAIL"},
    {"optFlag", "0", "FAIL"},
    {"optFlag", R"("true")", "FAIL"},
    {"reqFlag", "false", "false"},
    {"reqFlag", nullptr, "FAIL"},
    {"reqFlag", "null", "FAIL"},

    {"optTextList", R"(["a","b"])", "[a,b]"},
    {"optTextList", nullptr, "[]"},
    {"optTextList", "null", "[]"},
    {"optTextList", R"("a")", "FAIL"},
    {"optTextList", R"(["a",null])", "FAIL"},
    {"optTextList", R"(["a",1])", "FAIL"},
    {"optList", R"([{"v":"a"},{"v":"b"}])", "[{a}{b}]"},
    {"optList", nullptr, "[]"},
    {"optList", "null", "[]"},
    {"optList", "{}", "FAIL"},
    {"optList", R"([{"v":"a"},null])", "FAIL"},
    {"optList", R"([["v"]])", "FAIL"},
    {"optList", R"([{"w":"a"}])", "FAIL"}, // an item's own required key
    {"reqList", "[]", "[]"},
    {"reqList", nullptr, "FAIL"},
    {"reqList", "null", "FAIL"},

    {"optRecord", R"({"v":"a","x":1})", "{a}"},
    {"optRecord", nullptr, "{}"},
    {"optRecord", "null", "{}"},
    {"optRecord", "[]", "FAIL"},
    {"optRecord", R"("")", "FAIL"},
    {"optRecord", R"({"v":2})", "FAIL"},
    {"reqRecord", R"({"v":"b"})", "{b}"},
    {"reqRecord", nullptr, "FAIL"},
    {"reqRecord", "null", "FAIL"},
};

TEST(JsonReadingRules, EveryFieldKindByPresenceAndType)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.field) + " " + (c.value ? c.value : "(missing)"));
        // The unrelated key keeps the object from being empty, so a missing k is tested beside
        // other data.
        Json object = Json::parse(R"({"other": 1})");
        // A null pointer leaves k out, while the text null stores a JSON null under it. The
        // optional readers must treat both alike, and the required ones must refuse both.
        if (c.value)
            object["k"] = Json::parse(c.value);
        std::string got;
        try {
            // An unknown reader name makes at() throw std::out_of_range, which the handler below
            // does not catch, so a misspelt field cannot pass as an expected FAIL.
            got = readers().at(c.field)(object);
        } catch (const json::ReadError&) {
            got = "FAIL";
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(JsonReadingRules, ReadersTakeObjectsOnlyAndTheErrorNamesTheField)
{
    // Here the whole document has the wrong type. Even an optional read throws then, although a
    // null under the key itself would give the default.
    for (const char* notObject : {"[]", "null", "\"x\"", "3"})
        EXPECT_THROW(json::optText(Json::parse(notObject), "k"), json::ReadError) << notObject;
    EXPECT_THROW(json::requireObject(Json::array(), "reply"), json::ReadError);
    try {
        json::optInt(Json::parse(R"({"lectureNo":"x"})"), "lectureNo");
        // Reached only if the read did not throw.
        FAIL() << "expected a failed read";
    } catch (const json::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("lectureNo"), std::string::npos) << e.what();
    }
}

TEST(JsonReadingRules, ParseRejectsTextThatIsNotJson)
{
    EXPECT_THROW(json::parse(std::string("{")), json::ReadError);
    // An empty text is an error, not an empty object or a null.
    EXPECT_THROW(json::parse(QByteArray("")), json::ReadError);
    EXPECT_EQ(json::parse(QByteArray(R"({"a":[1]})"))["a"][0], 1);
}

TEST(JsonReadingRules, ParseRefusesTextOverItsLimitsWithoutQuotingIt)
{
    // Depth 2 gives [[]]. The outermost list then holds exactly one item, which is why the size
    // checked below is 1.
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    EXPECT_EQ(json::parse(nested(json::kMaxDepth)).size(), 1u);
    EXPECT_THROW(json::parse(nested(json::kMaxDepth + 1)), json::LimitError);
    // This text has 100000 characters. The second argument raises the size limit to 1048576, so
    // the depth must be what is refused.
    EXPECT_THROW(json::parse(nested(50000), 1u << 20), json::LimitError);
    // The text is 18 characters long: a limit of 10 refuses it, and a limit of exactly 18 lets it
    // through.
    EXPECT_THROW(json::parse(std::string(R"({"k":"0123456789"})"), 10), json::LimitError);
    EXPECT_NO_THROW(json::parse(std::string(R"({"k":"0123456789"})"), 18));

    struct Case {
        const char* text;
        const char* says;
    };
    // The message must name the kind of error but repeat nothing of the input, since a reply may
    // carry secrets that would then end up wherever the message is shown.
    for (const Case c : {Case{R"({"n":1e400})", "a number out of range"},
                         Case{R"({"token":"s3cr3t)", "a syntax error"},
                         Case{R"({"token":"s3cr3t"} trailing)", "a syntax error"},
                         Case{"{\"token\":\"s3cr3t\xff\"}", "a syntax error"}}) {
        SCOPED_TRACE(c.text);
        try {
            json::parse(std::string(c.text));
            // ADD_FAILURE does not return from the test, so the remaining texts are still tried.
            ADD_FAILURE() << "parsed";
        } catch (const json::LimitError&) {
            ADD_FAILURE() << "not a limit";
        } catch (const json::ReadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            for (const char* quoted : {"s3cr3t", "1e400", "token", "trailing"})
                EXPECT_EQ(message.find(quoted), std::string::npos) << message;
        }
    }
    // The client's own texts keep their key order.
    EXPECT_EQ(json::parseOrdered(R"({"z":1,"a":2})").dump(), R"({"z":1,"a":2})");
    EXPECT_THROW(json::parseOrdered(nested(300)), json::LimitError);
}

// The total depth is the number of lists plus the depth of inner: 255 lists around one object make
// 256 levels.
std::string nestedIn(int arrays, const std::string& inner)
{
    return std::string(static_cast<std::size_t>(arrays), '[') + inner +
           std::string(static_cast<std::size_t>(arrays), ']');
}

// A depth of 2 gives {"k":{"k":1}}, so objects can be counted against the depth limit without any
// list.
std::string nestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"k":)";
    text += "1";
    return text + std::string(static_cast<std::size_t>(depth), '}');
}

// When a text has several faults, the first one met decides. Invalid UTF-8 ahead of the deep part
// gives READ, behind it LIMIT. A number beyond 64 bits is no fault while parsing, so the depth
// after it still gives LIMIT.
TEST(JsonReadingRules, EdgesOfTheTextReadAsAMapBasedReaderReadsThem)
{
    struct Edge {
        const char* what;
        std::string text;
        const char* read;     // "k" as a whole number or a text, or "" for the parse alone
        std::string expected; // the value read, "ok", "READ" (ReadError) or "LIMIT" (LimitError)
    };
    // Texts with a raw NUL pass their length (11, 9 and 5), because a std::string built from the
    // literal alone would end at the NUL. The row just below the signed range is no general
    // clamping: the double nearest to that number is the lowest value itself, while -9.3e18 fails
    // in kCases. The depths 256 and 257 are written out and must follow json::kMaxDepth if it
    // changes.
    const Edge edges[] = {
        {"a repeated key: the last counts", R"({"k":1,"k":2})", "int", "2"},
        {"a repeated key ending in null", R"({"k":"a","k":null})", "text", "''"},
        {"beyond 64 bits, unread", R"({"k":"x","n":100000000000000000000})", "text", "'x'"},
        {"beyond 64 bits, read", R"({"k":100000000000000000000})", "int", "READ"},
        {"below the signed range, cut to it", R"({"k":-9223372036854775809})", "int",
         "-9223372036854775808"},
        {"the largest unsigned", R"({"k":18446744073709551615})", "int", "READ"},
        {"a whole number in exponent form", R"({"k":1e2})", "int", "100"},
        {"beyond a double", R"({"k":1e400})", "", "READ"},
        {"a whole number beyond a double", "{\"k\":" + std::string(400, '9') + "}", "", "READ"},
        {"invalid UTF-8", "{\"k\":\"\xc3\x28\"}", "", "READ"},
        {"an escaped NUL", R"({"k":"a\u0000b"})", "text", std::string("'a\0b'", 5)},
        {"a raw NUL in a text", std::string("{\"k\":\"a\0b\"}", 11), "", "READ"},
        {"a NUL ends the text", std::string("{\"k\":1}\0{", 9), "int", "1"},
        {"a byte order mark", "\xEF\xBB\xBF{\"k\":3}", "int", "3"},
        {"a second document", R"({"k":1} {"k":2})", "", "READ"},
        {"256 levels ending in an object", nestedIn(255, R"({"k":1})"), "", "ok"},
        {"257 levels ending in an object", nestedIn(256, R"({"k":1})"), "", "LIMIT"},
        {"256 objects", nestedObjects(256), "", "ok"},
        {"257 objects", nestedObjects(257), "", "LIMIT"},
        {"257 lists", nestedIn(257, "1"), "", "LIMIT"},
        {"257 empty lists", nestedIn(256, "[]"), "", "LIMIT"},
        {"too deep before invalid UTF-8", nestedIn(300, "\"\xff\""), "", "LIMIT"},
        {"invalid UTF-8 before too deep", "[\"\xff\"," + nestedIn(300, "1") + "]", "", "READ"},
        {"beyond 64 bits before too deep",
         "[1" + std::string(20, '0') + "," + nestedIn(300, "1") + "]", "", "LIMIT"},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        std::string got;
        try {
            // Parsing and reading share one try block, so READ can come from either. An oversized
            // whole number passes here and fails only when optInt asks for it.
            const json::Value v = json::parse(e.text);
            if (std::string(e.read) == "int")
                got = show(json::optInt(v, "k"));
            else if (std::string(e.read) == "text")
                got = "'" + json::optText(v, "k").toStdString() + "'";
            else
                got = "ok";
        } catch (const json::LimitError&) {
            // This handler stays first so that a limit is told apart even where LimitError is a
            // kind of ReadError.
            got = "LIMIT";
        } catch (const json::ReadError&) {
            got = "READ";
        }
        EXPECT_EQ(got, e.expected);
    }
}

TEST(JsonReadingRules, BoundedListsReadTheirFirstItemsOnlyAndTellTheCut)
{
    // Must exist before the first bounded read, because the messages are counted and indexed from
    // there on.
    test::ConsoleCapture console;
    const Json texts = Json::parse(R"({"k":["a","b","c",1]})");
    // What lies past the bound is never read, a wrong type there included.
    EXPECT_EQ(show(json::optTextListUpTo(texts, "k", 2)), "[a,b]");
    // A bound of 4 brings the number at the end within reach, so the read fails; the bound of 2
    // above stopped before it.
    EXPECT_THROW(json::optTextListUpTo(texts, "k", 4), json::ReadError);
    EXPECT_THROW(json::optTextList(texts, "k"), json::ReadError);

    const Json items = Json::parse(R"({"k":[{"v":"x"},{"v":"y"},"no object"]})");
    EXPECT_EQ(show(json::optList<Item>(items, "k", &Item::fromJson, 2)), "[{x}{y}]");
    EXPECT_EQ(show(json::reqList<Item>(items, "k", &Item::fromJson, 1)), "[{x}]");
    // A missing key gives an empty list and adds no message.
    EXPECT_EQ(show(json::optList<Item>(Json::object(), "k", &Item::fromJson, 1)), "[]");
    std::vector<std::string> visited;
    json::forFirstItems(items["k"], "k", 2,
                        [&visited](const Json& item) { visited.push_back(item.dump()); });
    EXPECT_EQ(visited, (std::vector<std::string>{R"({"v":"x"})", R"({"v":"y"})"}));

    const QStringList cuts = console.messages();
    // Four reads were cut: the text list at 2, the items at 2 and at 1, and the visit at 2. The
    // failed reads added nothing. Asserting the count first keeps the indexing below in range.
    ASSERT_EQ(cuts.size(), 4) << cuts.join('\n').toStdString();
    EXPECT_EQ(cuts[0], QStringLiteral("The list k holds 4 items: only the first 2 are read"));
    EXPECT_EQ(cuts[2], QStringLiteral("The list k holds 3 items: only the first 1 are read"));

    // A list within its bound is read whole, silently.
    EXPECT_EQ(show(json::optTextListUpTo(Json::parse(R"({"k":["a","b"]})"), "k", 2)), "[a,b]");
    // The count is still 4, so a list exactly as long as its bound adds no message.
    EXPECT_EQ(console.messages().size(), 4);
}

// The keys come out as z, a, m, the order of assignment and not the sorted one, and an empty list
// is written as [] instead of being left out.
TEST(JsonWritingRules, KeepInsertionOrderAndWriteListsItemByItem)
{
    Json out = Json::object();
    out["z"] = 1;
    out["a"] = json::textList({"x", "y"});
    out["m"] = json::textList({});
    EXPECT_EQ(out.dump(), R"({"z":1,"a":["x","y"],"m":[]})");
}

} // namespace
} // namespace ulvo
