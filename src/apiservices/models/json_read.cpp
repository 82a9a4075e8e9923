#include "apiservices/models/json_read.h"

#include <QByteArray>
#include <QDebug>

#include <cmath>
#include <limits>

namespace ulvo::json {

namespace detail {

const Value* find(const Value& object, const char* key)
{
    if (!object.is_object())
        throw ReadError(std::string("expected an object around '") + key + "'");
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Value& require(const Value& object, const char* key)
{
    const Value* v = find(object, key);
    if (!v)
        throw ReadError(std::string("missing required field '") + key + "'");
    return *v;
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
    qWarning().noquote() << "The list" << key << "holds" << size << "items: only the first"
                         << maxItems << "are read";
    return maxItems;
}

} // namespace detail

void requireObject(const Value& value, const char* what)
{
    if (!value.is_object())
        throw ReadError(std::string(what) + " is not a JSON object");
}

namespace {

QString readText(const Value& v, const char* key)
{
    if (!v.is_string())
        detail::wrongType(key, "a text");
    return QString::fromStdString(v.get_ref<const std::string&>());
}

bool readFlag(const Value& v, const char* key)
{
    if (!v.is_boolean())
        detail::wrongType(key, "a flag");
    return v.get<bool>();
}

} // namespace

std::int64_t toWholeNumber(const Value& v, const char* key)
{
    if (v.is_number_integer() && !v.is_number_unsigned())
        return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw ReadError(std::string("field '") + key + "' is out of range");
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_float()) {
        const double d = std::trunc(v.get<double>());
        // 2^63 is exactly representable; anything at or beyond it cannot be cut to 64 bits.
        constexpr double limit = 9223372036854775808.0;
        if (!std::isfinite(d) || d >= limit || d < -limit)
            throw ReadError(std::string("field '") + key + "' is out of range");
        return static_cast<std::int64_t>(d);
    }
    detail::wrongType(key, "a number");
}

QString optText(const Value& object, const char* key)
{
    const Value* v = detail::find(object, key);
    return v ? readText(*v, key) : QString();
}

std::int64_t optInt(const Value& object, const char* key)
{
    const Value* v = detail::find(object, key);
    return v ? toWholeNumber(*v, key) : 0;
}

bool optFlag(const Value& object, const char* key)
{
    const Value* v = detail::find(object, key);
    return v ? readFlag(*v, key) : false;
}

QStringList optTextList(const Value& object, const char* key)
{
    return optTextListUpTo(object, key, kWholeList);
}

QStringList optTextListUpTo(const Value& object, const char* key, std::size_t maxItems)
{
    const Value* v = detail::find(object, key);
    QStringList items;
    if (!v)
        return items;
    if (!v->is_array())
        detail::wrongType(key, "a list");
    const std::size_t n = detail::itemsToRead(*v, key, maxItems);
    items.reserve(static_cast<qsizetype>(n));
    auto it = v->begin();
    for (std::size_t i = 0; i < n; ++i, ++it) {
        if (!it->is_string())
            detail::wrongType(key, "a list of texts");
        items.push_back(QString::fromStdString(it->get_ref<const std::string&>()));
    }
    return items;
}

QString reqText(const Value& object, const char* key)
{
    return readText(detail::require(object, key), key);
}

std::int64_t reqInt(const Value& object, const char* key)
{
    return toWholeNumber(detail::require(object, key), key);
}

bool reqFlag(const Value& object, const char* key)
{
    return readFlag(detail::require(object, key), key);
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
    return parseLimited<Value>(text, maxBytes);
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
