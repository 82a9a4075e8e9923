/*
 * Gives read access to parsed JSON through light handles. Text is parsed into a shared Document,
 * and a Value holds a share of it plus the raw bytes of a simdjson element inside it, so copying a
 * Value copies no JSON. Trees come in through fromJson, which dumps and parses them again, and go
 * out through toTree. Binary values stay placeholder objects until attachFrames has checked them
 * and handed the frames to the Document; from then on kindOf reports them as binary to all Values
 * that share it.
 */
#include "apiservices/models/json_value.h"

#include "apiservices/models/json_document.h"
#include "apiservices/models/json_error.h"
#include "apiservices/models/json_parser_cache.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace ulvo::json {

using detail::Document;
using detail::isType;
using detail::lastMember;
using detail::parseLargeText;
using detail::ValueAccess;

namespace {

// Only the boolean true counts, so {"_placeholder":1} stays an ordinary object. `num` is not
// looked at here; attachFrames checks it.
bool isPlaceholder(dom::element e)
{
    if (!isType(e, dom::element_type::OBJECT))
        return false;
    const auto flag = lastMember(e, "_placeholder");
    return flag && isType(*flag, dom::element_type::BOOL) && flag->get_bool().value_unsafe();
}

// The answer for one element changes from object to binary once the frames are attached, also for
// Values made earlier.
bool binaryIn(const Document* doc, dom::element e)
{
    return doc && doc->framesAttached && isPlaceholder(e);
}

// The frame a checked placeholder stands for.
const QByteArray& frameOf(const Document& doc, dom::element e)
{
    // Read without checks: this relies on attachFrames having found `num` to be a valid index, and
    // on callers asking only after kindOf said Binary.
    const auto num = lastMember(e, "num");
    return doc.frames[static_cast<std::size_t>(num->get_int64().value_unsafe())];
}

// The three number types of simdjson fold into one kind, and Binary is added for placeholders
// whose frame has arrived.
enum class Kind { Null, Flag, Number, Text, List, Object, Binary };

Kind kindOf(const Document* doc, dom::element e)
{
    // A default-made or moved-from Value has no document, so its element must not be asked for a
    // type; it reads as null.
    if (!doc)
        return Kind::Null;
    switch (e.type()) {
    case dom::element_type::NULL_VALUE:
        return Kind::Null;
    case dom::element_type::BOOL:
        return Kind::Flag;
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        return Kind::Number;
    case dom::element_type::STRING:
        return Kind::Text;
    case dom::element_type::ARRAY:
        return Kind::List;
    case dom::element_type::OBJECT:
        return binaryIn(doc, e) ? Kind::Binary : Kind::Object;
    }
    return Kind::Null;
}

bool sameNumber(dom::element a, dom::element b)
{
    using T = dom::element_type;
    const T ta = a.type();
    const T tb = b.type();
    if (ta != T::DOUBLE && tb != T::DOUBLE) {
        if (ta == tb)
            return ta == T::INT64 ? a.get_int64().value_unsafe() == b.get_int64().value_unsafe()
                                  : a.get_uint64().value_unsafe() == b.get_uint64().value_unsafe();
        return false; // an unsigned one lies beyond the signed range
    }
    // With a double on either side both are compared as doubles: 1 equals 1.0, and
    // 9007199254740993 equals 9007199254740992.0 because the conversion rounds it.
    return a.get_double().value_unsafe() == b.get_double().value_unsafe();
}

using Members = std::vector<std::pair<std::string_view, dom::element>>;

// The members as a map-based tree holds them: by key, the last of a repeated key.
Members sortedMembers(dom::element object)
{
    Members out;
    const dom::object members = object.get_object().value_unsafe();
    for (auto it = members.begin(); it != members.end(); ++it)
        out.emplace_back(it.key(), it.value());
    // The sort has to be stable: equal keys then keep their document order, and the loop below
    // leaves the last one. {"b":1,"a":2,"b":3} becomes a:2, b:3.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    Members unique;
    unique.reserve(out.size());
    for (auto& m : out) {
        if (!unique.empty() && unique.back().first == m.first)
            unique.back() = m;
        else
            unique.push_back(m);
    }
    return unique;
}

bool equal(const Document* da, dom::element a, const Document* db, dom::element b)
{
    // The kinds are settled before any content is read, so an empty Value equals a parsed null
    // without its element being touched.
    const Kind k = kindOf(da, a);
    if (k != kindOf(db, b))
        return false;
    switch (k) {
    case Kind::Null:
        return true;
    case Kind::Flag:
        return a.get_bool().value_unsafe() == b.get_bool().value_unsafe();
    case Kind::Number:
        return sameNumber(a, b);
    case Kind::Text:
        return a.get_string().value_unsafe() == b.get_string().value_unsafe();
    case Kind::Binary:
        // The bytes decide, not the index: placeholders with different `num` in two packets are
        // equal when their frames are.
        return frameOf(*da, a) == frameOf(*db, b);
    case Kind::List: {
        const dom::array x = a.get_array().value_unsafe();
        const dom::array y = b.get_array().value_unsafe();
        auto i = x.begin();
        auto j = y.begin();
        for (; i != x.end() && j != y.end(); ++i, ++j) {
            if (!equal(da, *i, db, *j))
                return false;
        }
        // Both lists must end together: for [1] against [1,2] the loop stops with `j` still on the
        // 2, and the result is false.
        return !(i != x.end()) && !(j != y.end());
    }
    case Kind::Object: {
        const Members x = sortedMembers(a);
        const Members y = sortedMembers(b);
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Both sides are sorted by key, so comparing by position makes the order in the text
            // irrelevant.
            if (x[i].first != y[i].first || !equal(da, x[i].second, db, y[i].second))
                return false;
        }
        return true;
    }
    }
    return false;
}

void toTree(Json& out, const Document* doc, dom::element e)
{
    // Everything is copied, so the finished tree no longer needs the document.
    switch (kindOf(doc, e)) {
    case Kind::Null:
        out = nullptr;
        return;
    case Kind::Flag:
        out = e.get_bool().value_unsafe();
        return;
    case Kind::Number:
        // Whole numbers keep their own type, as a detour through double would round those beyond
        // 2^53.
        if (isType(e, dom::element_type::INT64))
            out = e.get_int64().value_unsafe();
        else if (isType(e, dom::element_type::UINT64))
            out = e.get_uint64().value_unsafe();
        else
            out = e.get_double().value_unsafe();
        return;
    case Kind::Text:
        out = std::string(e.get_string().value_unsafe());
        return;
    case Kind::Binary: {
        const QByteArray& bytes = frameOf(*doc, e);
        const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        out = Json::binary(std::vector<std::uint8_t>(begin, begin + bytes.size()));
        return;
    }
    case Kind::List: {
        out = Json::array();
        const dom::array items = e.get_array().value_unsafe();
        for (dom::element item : items) {
            Json next;
            toTree(next, doc, item);
            out.push_back(std::move(next));
        }
        return;
    }
    case Kind::Object: {
        out = Json::object();
        const dom::object members = e.get_object().value_unsafe();
        // A repeated key reaches the same slot again, and each case assigns a fresh value, so the
        // last one replaces the earlier one completely, as in lastMember.
        for (auto it = members.begin(); it != members.end(); ++it)
            toTree(out[std::string(it.key())], doc, it.value());
        return;
    }
    }
}

// The client's own tree with its binary values as placeholders, their bytes collected in order.
Json withPlaceholders(const Json& value, std::vector<QByteArray>& frames)
{
    // JSON text has no binary type, so the bytes must leave the tree before it is dumped.
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        frames.emplace_back(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<qsizetype>(bytes.size()));
        Json placeholder = Json::object();
        placeholder["_placeholder"] = true;
        // The frame was just added, so the first binary gets 0, the second 1: the positions at
        // which frameOf looks them up.
        placeholder["num"] = frames.size() - 1;
        return placeholder;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& item : value)
            out.push_back(withPlaceholders(item, frames));
        return out;
    }
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = withPlaceholders(it.value(), frames);
        return out;
    }
    return value;
}

bool containsBinary(const Json& value)
{
    if (value.is_binary())
        return true;
    // Iterating an object yields its values, so one call serves lists and objects and stops at the
    // first binary found.
    if (value.is_array() || value.is_object())
        return std::any_of(value.begin(), value.end(), containsBinary);
    return false;
}

// ---- parsing ----

constexpr std::size_t kSharedParserBytes = 4 * 1024 * 1024;

// readableAfter measures with kParserLookAhead, while the parser may read SIMDJSON_PADDING bytes
// past the text; were they to differ, a text could be parsed in place with too little room behind
// it.
static_assert(kParserLookAhead == simdjson::SIMDJSON_PADDING);

// The readable region of this thread's ReadableUpTo, if one stands.
thread_local const char* t_readableBegin = nullptr;
thread_local const char* t_readableEnd = nullptr;

// True when the text and the look-ahead behind it fit in the region. With a look-ahead of 64 and a
// region of 1000 bytes, a text of 900 at its start passes (964), one of 950 does not (1014). The
// pointer is tested against both ends first, so the difference cannot be negative when it is cast.
bool readableAfter(std::string_view text)
{
    return t_readableBegin && text.data() >= t_readableBegin && text.data() <= t_readableEnd &&
           static_cast<std::size_t>(t_readableEnd - text.data()) >= text.size() + kParserLookAhead;
}

// One parser per thread and depth for everyday texts; its buffers grow to the largest text it
// read, so bigger texts go to a parser kept for them (json_parser_cache).
simdjson::error_code parseInto(Document& doc, std::string_view text, std::size_t maxDepth)
{
    // When this is false the parser first copies the text into a padded buffer of its own.
    const bool inPlace = readableAfter(text);
    if (text.size() > kSharedParserBytes)
        return parseLargeText(doc.dom, text, maxDepth, inPlace);
    // A parser's depth is set when it is allocated. Callers ask for kMaxDepth or one more, so each
    // depth has its own slot and neither has to be set up again for the other.
    thread_local std::unique_ptr<dom::parser> parsers[2];
    std::unique_ptr<dom::parser>& shared = parsers[maxDepth > std::size_t(kMaxDepth) ? 1 : 0];
    if (!shared) {
        shared = std::make_unique<dom::parser>();
        if (const auto error = shared->allocate(4096, maxDepth)) {
            // A parser that could not get its buffers is dropped, so the next call starts over
            // with a new one.
            shared.reset();
            return error;
        }
    }
    // The result, strings included, is written into `doc.dom`. The parser can therefore take the
    // next text while Values of this one live on, and `text` may go after the call.
    return shared->parse_into_document(doc.dom, text.data(), text.size(), !inPlace).error();
}

// The deepest nesting of lists and objects, counted as the limit counts it.
int nestingOf(dom::element root)
{
    int deepest = 0;
    // A list of open work replaces recursion. For [[1],{}] the root sets the depth to 1 and both
    // items set it to 2; a lone number gives 0.
    std::vector<std::pair<dom::element, int>> todo{{root, 0}};
    while (!todo.empty()) {
        const auto [e, depth] = todo.back();
        todo.pop_back();
        if (isType(e, dom::element_type::ARRAY)) {
            deepest = std::max(deepest, depth + 1);
            const dom::array items = e.get_array().value_unsafe();
            for (dom::element item : items)
                todo.emplace_back(item, depth + 1);
        } else if (isType(e, dom::element_type::OBJECT)) {
            deepest = std::max(deepest, depth + 1);
            const dom::object members = e.get_object().value_unsafe();
            for (auto it = members.begin(); it != members.end(); ++it)
                todo.emplace_back(it.value(), depth + 1);
        }
    }
    return deepest;
}

Value rootOf(std::shared_ptr<Document> doc)
{
    // Taken before `doc` is moved: within one call the order of the arguments is not fixed, and a
    // moved-from pointer has no root to give.
    const dom::element root = doc->dom.root();
    return ValueAccess::make(std::move(doc), root);
}

// Text the client wrote itself (a tree's dump). The parser counts a level more than the limit
// does below a list or object that is not empty, so text at the limit needs room for one more;
// then the levels are counted exactly.
Value parseWritten(std::string_view text)
{
    auto doc = std::make_shared<Document>();
    simdjson::error_code error = parseInto(*doc, text, kMaxDepth);
    if (error == simdjson::DEPTH_ERROR) {
        error = parseInto(*doc, text, kMaxDepth + 1);
        // With 256 filled levels the first pass fails, the second succeeds and the count of 256 is
        // accepted. An empty list as level 257 also gets through the second pass, and only the
        // count refuses it.
        if (!error && nestingOf(doc->dom.root()) > kMaxDepth)
            error = simdjson::DEPTH_ERROR;
    }
    // LimitError derives from ReadError, so a caller that catches ReadError gets these cases too.
    if (error == simdjson::DEPTH_ERROR)
        throw LimitError("the text is nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (error == simdjson::CAPACITY || error == simdjson::MEMALLOC)
        throw LimitError("the text is too large to read");
    if (error)
        throw ReadError("not JSON: a syntax error");
    return rootOf(std::move(doc));
}

const Value& nullValue()
{
    // item and member return references, so a missing child needs a null that outlives the call.
    // It can be shared, since both return before creating a cache for a value that is neither list
    // nor object.
    static const Value none;
    return none;
}

} // namespace

// The children handed out by reference, made on first use. An unordered_map keeps its elements in
// place when it grows, so earlier references survive later look-ups; they end when the Value is
// assigned to or destroyed. The const look-ups fill it without a lock, so threads should each use
// their own copy of a Value.
struct Value::Children {
    std::unordered_map<std::size_t, Value> items;
    std::unordered_map<std::string, Value> members;
};

Value::Value() noexcept = default;

// The cache is left out: references handed out by `other` point into its own, and the copy fills
// one when asked.
Value::Value(const Value& other) noexcept
    : m_owner(other.m_owner)
{
    // The element is kept as plain bytes, which may be copied like this because json_document.h
    // asserts that it is trivially copyable.
    std::memcpy(m_at, other.m_at, sizeof m_at);
}

// The cache moves along, so references to children stay valid under the new owner. The source
// loses its document and then reads as null.
Value::Value(Value&& other) noexcept
    : m_owner(std::move(other.m_owner))
    , m_children(std::move(other.m_children))
{
    std::memcpy(m_at, other.m_at, sizeof m_at);
}

Value& Value::operator=(const Value& other) noexcept
{
    if (this != &other) {
        m_owner = other.m_owner;
        std::memcpy(m_at, other.m_at, sizeof m_at);
        // The old children belong to the former value and must go, but last: in `v = v.at(i)` the
        // source lives in this very cache and has to be read before it is freed.
        m_children.reset();
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        m_owner = std::move(other.m_owner);
        std::memcpy(m_at, other.m_at, sizeof m_at);
        m_children = std::move(other.m_children);
    }
    return *this;
}

// Defaulted here because Children is complete only in this file, and a unique_ptr needs the
// complete type to delete it.
Value::~Value() = default;

Value Value::fromJson(const Json& value)
{
    std::vector<QByteArray> frames;
    const bool binary = containsBinary(value);
    // Only a tree that holds binaries is copied; any other is dumped as it stands.
    const Json plain = binary ? withPlaceholders(value, frames) : Json();
    // Invalid UTF-8 is replaced rather than thrown on, and nlohmann writes infinities and NaN as
    // null, so the dump remains text the parser can read.
    const std::string text =
        (binary ? plain : value).dump(-1, ' ', false, Json::error_handler_t::replace);
    Value out = parseWritten(text);
    if (binary)
        attachFrames(out, std::move(frames));
    return out;
}

Value Value::object()
{
    // Parsed once; each caller gets another handle on the same empty document.
    static const Value empty = parseWritten("{}");
    return empty;
}

Value Value::array()
{
    static const Value empty = parseWritten("[]");
    return empty;
}

bool Value::is_null() const
{
    return kindOf(m_owner.get(), ValueAccess::element(*this)) == Kind::Null;
}

bool Value::is_boolean() const
{
    // Only objects can be placeholders, so the scalar and list tests skip kindOf and need just the
    // check for a document.
    return m_owner && isType(ValueAccess::element(*this), dom::element_type::BOOL);
}

bool Value::is_number() const
{
    return m_owner && ValueAccess::element(*this).is_number();
}

bool Value::is_number_integer() const
{
    return m_owner && (isType(ValueAccess::element(*this), dom::element_type::INT64) ||
                       isType(ValueAccess::element(*this), dom::element_type::UINT64));
}

bool Value::is_number_unsigned() const
{
    // True only beyond the signed range: 9223372036854775807 gives false, 9223372036854775808
    // gives true. A small positive number such as 5 is therefore not unsigned here, unlike in a
    // tree parsed by nlohmann.
    return m_owner && isType(ValueAccess::element(*this), dom::element_type::UINT64);
}

bool Value::is_number_float() const
{
    return m_owner && isType(ValueAccess::element(*this), dom::element_type::DOUBLE);
}

bool Value::is_string() const
{
    return m_owner && isType(ValueAccess::element(*this), dom::element_type::STRING);
}

bool Value::is_array() const
{
    return m_owner && isType(ValueAccess::element(*this), dom::element_type::ARRAY);
}

bool Value::is_object() const
{
    // A placeholder with its frame attached is no object, which keeps contains and member from
    // reaching its inner keys.
    return kindOf(m_owner.get(), ValueAccess::element(*this)) == Kind::Object;
}

bool Value::is_binary() const
{
    return kindOf(m_owner.get(), ValueAccess::element(*this)) == Kind::Binary;
}

std::size_t Value::size() const
{
    const dom::element e = ValueAccess::element(*this);
    switch (kindOf(m_owner.get(), e)) {
    case Kind::List:
        return e.get_array().value_unsafe().size();
    case Kind::Object:
        // Repeated keys count separately: {"a":1,"a":2} has size 2, although equal and toTree see
        // one member.
        return e.get_object().value_unsafe().size();
    default:
        return 0;
    }
}

bool Value::empty() const
{
    // Also true for values without items: the number 5 and the text "abc" are empty in this sense.
    return size() == 0;
}

bool Value::contains(std::string_view key) const
{
    // A member whose value is null is still contained.
    return is_object() && lastMember(ValueAccess::element(*this), key).has_value();
}

const Value& Value::item(std::size_t index) const
{
    if (!is_array())
        return nullValue();
    if (!m_children)
        m_children = std::make_unique<Children>();
    auto held = m_children->items.find(index);
    if (held != m_children->items.end())
        return held->second;
    // simdjson walks the list from its start to reach an index, which the cache saves on repeated
    // look-ups. For whole lists the iterators are the cheaper way.
    const auto item = ValueAccess::element(*this).get_array().value_unsafe().at(index);
    // Past the end gives the shared null and leaves no entry in the cache; at() is the variant
    // that throws.
    if (item.error())
        return nullValue();
    return m_children->items.emplace(index, ValueAccess::child(*this, item.value_unsafe()))
        .first->second;
}

const Value& Value::member(std::string_view key) const
{
    if (!is_object())
        return nullValue();
    if (!m_children)
        m_children = std::make_unique<Children>();
    // The map owns its keys, as the caller's view may be gone by the next look-up.
    auto held = m_children->members.find(std::string(key));
    if (held != m_children->members.end())
        return held->second;
    // This scans all the members to find the last match, and a missing key is scanned for again
    // each time.
    const auto member = lastMember(ValueAccess::element(*this), key);
    if (!member)
        return nullValue();
    return m_children->members.emplace(std::string(key), ValueAccess::child(*this, *member))
        .first->second;
}

const Value& Value::at(std::size_t index) const
{
    // size() also counts the members of an object, so index 0 on {"a":1} passes the first test and
    // needs the second to throw.
    if (index >= size() || !is_array())
        throw std::out_of_range("no item " + std::to_string(index));
    return item(index);
}

const Value& Value::at(std::string_view key) const
{
    if (!contains(key))
        throw std::out_of_range("no member named " + std::string(key));
    return member(key);
}

Value Value::value(std::string_view key, const Value& fallback) const
{
    if (!is_object())
        return fallback;
    const auto member = lastMember(ValueAccess::element(*this), key);
    // The fallback stands in for a missing key only; a member that is null comes back as null.
    return member ? ValueAccess::child(*this, *member) : fallback;
}

std::string Value::value(std::string_view key, const char* fallback) const
{
    const Value v = value(key, Value());
    // A key that is present must hold a text: for a number or null, get throws ReadError instead
    // of giving the fallback.
    return contains(key) ? v.get<std::string>() : std::string(fallback);
}

template <> bool Value::get<bool>() const
{
    if (!is_boolean())
        throw ReadError("the value is not a flag");
    return ValueAccess::element(*this).get_bool().value_unsafe();
}

template <> std::int64_t Value::get<std::int64_t>() const
{
    // Stricter than toWholeNumber: a double such as 3.0 is refused rather than cut, and so is a
    // number beyond the signed range.
    if (!m_owner || !isType(ValueAccess::element(*this), dom::element_type::INT64))
        throw ReadError("the value is not a whole number within 64 bits");
    return ValueAccess::element(*this).get_int64().value_unsafe();
}

template <> std::uint64_t Value::get<std::uint64_t>() const
{
    if (!is_number_integer())
        throw ReadError("the value is not a whole number");
    // simdjson converts a signed number if it is not negative: 7 gives 7, while -1 comes back as
    // an error.
    const auto u = ValueAccess::element(*this).get_uint64();
    if (u.error())
        throw ReadError("the value is not a whole number at or above zero");
    return u.value_unsafe();
}

template <> double Value::get<double>() const
{
    if (!is_number())
        throw ReadError("the value is not a number");
    // Whole numbers are converted too, rounded to the nearest double beyond 2^53.
    return ValueAccess::element(*this).get_double().value_unsafe();
}

template <> std::string Value::get<std::string>() const
{
    return std::string(text());
}

std::string_view Value::text() const
{
    if (!is_string())
        throw ReadError("the value is not a text");
    // The view points into the document, so it is valid only while some Value of that document
    // lives.
    return ValueAccess::element(*this).get_string().value_unsafe();
}

QByteArray Value::bytes() const
{
    // An empty result can also be an empty frame; is_binary tells the two apart.
    return is_binary() ? frameOf(*m_owner, ValueAccess::element(*this)) : QByteArray();
}

std::string Value::dump() const
{
    // Goes through to_json and so through toTree: a repeated key appears once, with its last
    // value.
    return Json(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value::const_iterator Value::iteratorAt(bool pastTheLast) const
{
    // A value that is neither list nor object returns this iterator unchanged, without a document,
    // so begin equals end and a loop over it does nothing.
    const_iterator it;
    const dom::element e = ValueAccess::element(*this);
    const Kind k = kindOf(m_owner.get(), e);
    if (k == Kind::List) {
        // The iterator holds its own share of the document and may outlive the Value it came from.
        it.m_owner = m_owner;
        const dom::array list = e.get_array().value_unsafe();
        detail::store(it.m_at, pastTheLast ? list.end() : list.begin());
    } else if (k == Kind::Object) {
        it.m_owner = m_owner;
        it.m_object = true;
        const dom::object object = e.get_object().value_unsafe();
        detail::store(it.m_at, pastTheLast ? object.end() : object.begin());
    }
    return it;
}

Value::const_iterator Value::begin() const
{
    return iteratorAt(false);
}

Value::const_iterator Value::end() const
{
    return iteratorAt(true);
}

Value Value::const_iterator::operator*() const
{
    // `m_object` tells which iterator type the bytes hold; reading them as the other would be
    // undefined. For an object the result is the member's value.
    const dom::element e = m_object ? detail::load<dom::object::iterator>(m_at).value()
                                    : *detail::load<dom::array::iterator>(m_at);
    return ValueAccess::make(m_owner, e);
}

Value::const_iterator& Value::const_iterator::operator++()
{
    if (m_object) {
        auto it = detail::load<dom::object::iterator>(m_at);
        detail::store(m_at, ++it);
    } else {
        // The bytes cannot be advanced in place, so the iterator is copied out, moved on and
        // stored back. The end is not checked; callers compare with end() first.
        auto it = detail::load<dom::array::iterator>(m_at);
        detail::store(m_at, ++it);
    }
    return *this;
}

bool Value::const_iterator::operator==(const const_iterator& other) const
{
    if (m_owner != other.m_owner || m_object != other.m_object)
        return false;
    // Without a document the bytes hold no iterator, so two such iterators are equal without a
    // look at them.
    if (!m_owner)
        return true;
    if (m_object)
        return !(detail::load<dom::object::iterator>(m_at) !=
                 detail::load<dom::object::iterator>(other.m_at));
    return !(detail::load<dom::array::iterator>(m_at) !=
             detail::load<dom::array::iterator>(other.m_at));
}

bool operator==(const Value& a, const Value& b)
{
    return equal(a.m_owner.get(), ValueAccess::element(a), b.m_owner.get(),
                 ValueAccess::element(b));
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    return out << value.dump();
}

// nlohmann finds this function by argument-dependent lookup; it is what makes `Json(*this)` in
// dump work.
void to_json(Json& out, const Value& value)
{
    toTree(out, ValueAccess::doc(value), ValueAccess::element(value));
}

ReadableUpTo::ReadableUpTo(const char* begin, const char* end)
    : m_previousBegin(t_readableBegin)
    , m_previousEnd(t_readableEnd)
{
    // For as long as this object stands, the caller vouches that the region is readable. It
    // applies to this thread only.
    t_readableBegin = begin;
    t_readableEnd = end;
}

ReadableUpTo::~ReadableUpTo()
{
    // The enclosing region comes back into force, so nested objects must end in reverse order, as
    // scopes do.
    t_readableBegin = m_previousBegin;
    t_readableEnd = m_previousEnd;
}

std::optional<Value> tryParse(std::string_view text)
{
    // A byte order mark before the text is allowed, as the writers' tools may put one.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    auto doc = std::make_shared<Document>();
    // Each failure gives nullopt without a reason, nesting at the limit included; parse() then has
    // the tree builder read the text or name the error. No size limit is applied here, so the
    // caller has to check that first.
    if (parseInto(*doc, text, kMaxDepth))
        return std::nullopt;
    return rootOf(std::move(doc));
}

bool attachFrames(Value& root, std::vector<QByteArray> frames)
{
    // Pass the document's root: only what lies below `root` is checked, while the frames then
    // count for the whole document.
    std::shared_ptr<Document>& doc = ValueAccess::owner(root);
    if (!doc)
        return true;
    // Check every placeholder first, as the frames would be put in place: not inside another.
    std::vector<dom::element> todo{ValueAccess::element(root)};
    while (!todo.empty()) {
        const dom::element e = todo.back();
        todo.pop_back();
        if (isPlaceholder(e)) {
            const auto num = lastMember(e, "num");
            // With two frames, 0 and 1 pass, while 2, -1 and 1.0 are refused. An unsigned number
            // needs no case of its own, as it lies beyond the signed range.
            if (!num || !isType(*num, dom::element_type::INT64) ||
                num->get_int64().value_unsafe() < 0 ||
                static_cast<std::uint64_t>(num->get_int64().value_unsafe()) >= frames.size())
                return false;
            continue;
        }
        if (isType(e, dom::element_type::ARRAY)) {
            const dom::array items = e.get_array().value_unsafe();
            for (dom::element item : items)
                todo.push_back(item);
        } else if (isType(e, dom::element_type::OBJECT)) {
            const dom::object members = e.get_object().value_unsafe();
            for (auto it = members.begin(); it != members.end(); ++it)
                todo.push_back(it.value());
        }
    }
    // Reached only once the placeholders found have passed, so a refused packet leaves the
    // document as it was.
    doc->frames = std::move(frames);
    doc->framesAttached = true;
    return true;
}

} // namespace ulvo::json
