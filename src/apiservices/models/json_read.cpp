#include "apiservices/models/json_read.h"

#include "apiservices/models/json_document.h"
#include "base/logging.h"
#include "base/text_bound.h"

#include <QByteArray>
#include <QDebug>

#include <cmath>
#include <limits>

namespace ulvo::json {

using detail::isType;
using detail::lastMember;
using detail::ValueAccess;

namespace {

// The member's place in the document; none when it is missing or null.
std::optional<dom::element> member(const Value& object, const char* key)
{
    if (!object.is_object())
        throw ReadError(std::string("expected an object around '") + key + "'");
    const auto found = lastMember(ValueAccess::element(object), key);
    if (!found || found->is_null())
        return std::nullopt;
    return found;
}

dom::element requireMember(const Value& object, const char* key)
{
    const auto found = member(object, key);
    if (!found)
        throw ReadError(std::string("missing required field '") + key + "'");
    return *found;
}

QString readText(dom::element v, const char* key)
{
    if (!isType(v, dom::element_type::STRING))
        detail::wrongType(key, "a text");
    const std::string_view text = v.get_string().value_unsafe();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// At most `maxChars` characters of the text, whole clusters, an ellipsis after a cut: only the
// start of a longer text is decoded. A cut is told on the console.
QString readTextUpTo(dom::element v, const char* key, qsizetype maxChars)
{
    if (!isType(v, dom::element_type::STRING))
        detail::wrongType(key, "a text");
    std::string_view text = v.get_string().value_unsafe();
    // A character takes at most four bytes.
    const std::size_t most = static_cast<std::size_t>(maxChars + 1) * 4;
    const std::size_t whole = text.size();
    if (whole > most)
        text = text.substr(0, most);
    QString read = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (whole <= most && read.size() <= maxChars)
        return read;
    qCWarning(lcLive).noquote() << "The text" << key << "of" << whole << "bytes is shown cut to"
                                << maxChars << "characters";
    // Past `most` bytes, at least maxChars + 1 characters were decoded (a character cut at the
    // end lies beyond them): the cut below takes it away.
    return cutWithEllipsis(read, maxChars);
}

bool readFlag(dom::element v, const char* key)
{
    if (!isType(v, dom::element_type::BOOL))
        detail::wrongType(key, "a flag");
    return v.get_bool().value_unsafe();
}

std::int64_t wholeNumber(dom::element v, const char* key)
{
    switch (v.type()) {
    case dom::element_type::INT64:
        return v.get_int64().value_unsafe();
    case dom::element_type::UINT64: // only those beyond the signed range
        throw ReadError(std::string("field '") + key + "' is out of range");
    case dom::element_type::DOUBLE: {
        const double d = std::trunc(v.get_double().value_unsafe());
        // 2^63 is exactly representable; anything at or beyond it cannot be cut to 64 bits.
        constexpr double limit = 9223372036854775808.0;
        if (!std::isfinite(d) || d >= limit || d < -limit)
            throw ReadError(std::string("field '") + key + "' is out of range");
        return static_cast<std::int64_t>(d);
    }
    default:
        detail::wrongType(key, "a number");
    }
}

} // namespace

namespace detail {

Value find(const Value& object, const char* key)
{
    const auto found = member(object, key);
    return found ? ValueAccess::child(object, *found) : Value();
}

Value require(const Value& object, const char* key)
{
    return ValueAccess::child(object, requireMember(object, key));
}

void wrongType(const char* key, const char* expected)
{
    throw ReadError(std::string("field '") + key + "' is not " + expected);
}

std::size_t itemsToRead(const Value& list, const char* key, std::size_t maxItems)
{
    const std::size_t size = list.size();
    if (size <= maxItems)
        return size;
    qCWarning(lcApi).noquote() << "The list" << key << "holds" << size << "items: only the first"
                               << maxItems << "are read";
    return maxItems;
}

} // namespace detail

void requireObject(const Value& value, const char* what)
{
    if (!value.is_object())
        throw ReadError(std::string(what) + " is not a JSON object");
}

void requireObject(const Json& value, const char* what)
{
    if (!value.is_object())
        throw ReadError(std::string(what) + " is not a JSON object");
}

std::int64_t toWholeNumber(const Value& v, const char* key)
{
    if (!v.is_number())
        detail::wrongType(key, "a number");
    return wholeNumber(ValueAccess::element(v), key);
}

QString optText(const Value& object, const char* key)
{
    const auto v = member(object, key);
    return v ? readText(*v, key) : QString();
}

std::int64_t optInt(const Value& object, const char* key)
{
    const auto v = member(object, key);
    return v ? wholeNumber(*v, key) : 0;
}

bool optFlag(const Value& object, const char* key)
{
    const auto v = member(object, key);
    return v ? readFlag(*v, key) : false;
}

QStringList optTextList(const Value& object, const char* key)
{
    return optTextListUpTo(object, key, kWholeList);
}

QStringList optTextListUpTo(const Value& object, const char* key, std::size_t maxItems)
{
    const auto v = member(object, key);
    QStringList items;
    if (!v)
        return items;
    if (!isType(*v, dom::element_type::ARRAY))
        detail::wrongType(key, "a list");
    const dom::array list = v->get_array().value_unsafe();
    const std::size_t n = detail::itemsToRead(ValueAccess::child(object, *v), key, maxItems);
    items.reserve(static_cast<qsizetype>(n));
    auto it = list.begin();
    for (std::size_t i = 0; i < n; ++i, ++it) {
        const dom::element item = *it;
        if (!isType(item, dom::element_type::STRING))
            detail::wrongType(key, "a list of texts");
        items.push_back(readText(item, key));
    }
    return items;
}

QString reqText(const Value& object, const char* key)
{
    return readText(requireMember(object, key), key);
}

QString optTextUpTo(const Value& object, const char* key, qsizetype maxChars)
{
    const auto v = member(object, key);
    return v ? readTextUpTo(*v, key, maxChars) : QString();
}

QString reqTextUpTo(const Value& object, const char* key, qsizetype maxChars)
{
    return readTextUpTo(requireMember(object, key), key, maxChars);
}

std::int64_t reqInt(const Value& object, const char* key)
{
    return wholeNumber(requireMember(object, key), key);
}

bool reqFlag(const Value& object, const char* key)
{
    return readFlag(requireMember(object, key), key);
}

Json textList(const QStringList& items)
{
    Json out = Json::array();
    for (const QString& item : items)
        out.push_back(item.toStdString());
    return out;
}

namespace {

// Builds the tree as nlohmann's own builder does, but stops at the first level too deep, before
// anything below it is built, and keeps the error's kind and position rather than its text.
template <typename J> class LimitedBuilder : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    explicit LimitedBuilder(J& root)
        : Base(root, false)
    {
    }

    bool start_object(std::size_t elements) { return deeper() && Base::start_object(elements); }
    bool end_object()
    {
        --m_depth;
        return Base::end_object();
    }
    bool start_array(std::size_t elements) { return deeper() && Base::start_array(elements); }
    bool end_array()
    {
        --m_depth;
        return Base::end_array();
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error)
    {
        m_errorAt = position;
        m_outOfRange = error.id == 406; // a number beyond double
        return Base::parse_error(position, lastToken, error);
    }

    bool tooDeep() const { return m_tooDeep; }
    std::size_t errorAt() const { return m_errorAt; }
    bool outOfRange() const { return m_outOfRange; }

private:
    bool deeper()
    {
        if (++m_depth <= kMaxDepth)
            return true;
        m_tooDeep = true;
        return false;
    }

    int m_depth = 0;
    bool m_tooDeep = false;
    bool m_outOfRange = false;
    std::size_t m_errorAt = 0;
};

template <typename J> J parseLimited(std::string_view text, std::size_t maxBytes)
{
    if (text.size() > maxBytes)
        throw LimitError("the text is larger than the limit of " + std::to_string(maxBytes) +
                         " bytes");
    J root;
    LimitedBuilder<J> builder(root);
    bool ok = false;
    try {
        ok = J::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                          true, false);
    } catch (const nlohmann::json::exception&) {
        ok = false;
    }
    if (builder.tooDeep())
        throw LimitError("the text is nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!ok || builder.is_errored()) {
        const std::string what =
            builder.outOfRange() ? "a number out of range" : std::string("a syntax error");
        throw ReadError("not JSON: " + what + " at byte " + std::to_string(builder.errorAt()));
    }
    return root;
}

} // namespace

Value parse(std::string_view text, std::size_t maxBytes)
{
    if (text.size() > maxBytes)
        throw LimitError("the text is larger than the limit of " + std::to_string(maxBytes) +
                         " bytes");
    if (std::optional<Value> fast = tryParse(text))
        return std::move(*fast);
    // Text the fast parser refuses is read by the tree builder: it fails with the error it
    // always gave, or reads what the fast parser cannot (whole numbers beyond 64 bits, a NUL
    // after the text, nesting at the limit), written out again in a form it can.
    return Value::fromJson(parseLimited<Json>(text, maxBytes));
}

Value parse(const QByteArray& text, std::size_t maxBytes)
{
    return parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                 maxBytes);
}

Json parseOrdered(std::string_view text, std::size_t maxBytes)
{
    return parseLimited<Json>(text, maxBytes);
}

} // namespace ulvo::json
