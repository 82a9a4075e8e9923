#include "apiservices/models/json_read.h"

#include <QByteArray>

#include <cmath>
#include <limits>

namespace ulvo::json {

namespace detail {

const Json* find(const Json& object, const char* key)
{
    if (!object.is_object())
        throw ReadError(std::string("expected an object around '") + key + "'");
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Json& require(const Json& object, const char* key)
{
    const Json* v = find(object, key);
    if (!v)
        throw ReadError(std::string("missing required field '") + key + "'");
    return *v;
}

void wrongType(const char* key, const char* expected)
{
    throw ReadError(std::string("field '") + key + "' is not " + expected);
}

} // namespace detail

void requireObject(const Json& value, const char* what)
{
    if (!value.is_object())
        throw ReadError(std::string(what) + " is not a JSON object");
}

namespace {

QString readText(const Json& v, const char* key)
{
    if (!v.is_string())
        detail::wrongType(key, "a text");
    return QString::fromStdString(v.get_ref<const std::string&>());
}

bool readFlag(const Json& v, const char* key)
{
    if (!v.is_boolean())
        detail::wrongType(key, "a flag");
    return v.get<bool>();
}

} // namespace

std::int64_t toWholeNumber(const Json& v, const char* key)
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

QString optText(const Json& object, const char* key)
{
    const Json* v = detail::find(object, key);
    return v ? readText(*v, key) : QString();
}

std::int64_t optInt(const Json& object, const char* key)
{
    const Json* v = detail::find(object, key);
    return v ? toWholeNumber(*v, key) : 0;
}

bool optFlag(const Json& object, const char* key)
{
    const Json* v = detail::find(object, key);
    return v ? readFlag(*v, key) : false;
}

QStringList optTextList(const Json& object, const char* key)
{
    const Json* v = detail::find(object, key);
    QStringList items;
    if (!v)
        return items;
    if (!v->is_array())
        detail::wrongType(key, "a list");
    for (const Json& item : *v) {
        if (!item.is_string())
            detail::wrongType(key, "a list of texts");
        items.push_back(QString::fromStdString(item.get_ref<const std::string&>()));
    }
    return items;
}

QString reqText(const Json& object, const char* key)
{
    return readText(detail::require(object, key), key);
}

std::int64_t reqInt(const Json& object, const char* key)
{
    return toWholeNumber(detail::require(object, key), key);
}

bool reqFlag(const Json& object, const char* key)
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

Json parse(const std::string& text)
{
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ReadError(std::string("not JSON: ") + e.what());
    }
}

Json parse(const QByteArray& text)
{
    return parse(text.toStdString());
}

} // namespace ulvo::json
