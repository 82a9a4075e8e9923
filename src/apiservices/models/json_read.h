#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ulvo::json {

// Ordered: writers emit their keys in the order they are set, and the backend relies on it.
using Json = nlohmann::ordered_json;

// A reply that does not match its model: a missing required key, a wrong JSON type, a bad item.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value must be a JSON object (every reader takes one).
void requireObject(const Json& value, const char* what);

// Optional fields: a missing key or null gives the empty value; any other type fails.
QString optText(const Json& object, const char* key);
std::int64_t optInt(const Json& object, const char* key);
bool optFlag(const Json& object, const char* key);
QStringList optTextList(const Json& object, const char* key);

// Required fields: a missing key or null fails as well.
QString reqText(const Json& object, const char* key);
std::int64_t reqInt(const Json& object, const char* key);
bool reqFlag(const Json& object, const char* key);

// Any JSON number as a whole number, its fraction cut toward zero; outside 64 bits it fails.
std::int64_t toWholeNumber(const Json& value, const char* key);

namespace detail {
const Json* find(const Json& object, const char* key); // null when missing or null
const Json& require(const Json& object, const char* key);
[[noreturn]] void wrongType(const char* key, const char* expected);
} // namespace detail

// A nested record read by Reader (a callable taking the JSON object).
template <typename T, typename Reader>
T readRecord(const Json& value, const char* key, Reader reader)
{
    if (!value.is_object())
        detail::wrongType(key, "an object");
    return reader(value);
}

template <typename T, typename Reader>
T optRecord(const Json& object, const char* key, Reader reader)
{
    const Json* v = detail::find(object, key);
    return v ? readRecord<T>(*v, key, reader) : T{};
}

template <typename T, typename Reader>
T reqRecord(const Json& object, const char* key, Reader reader)
{
    return readRecord<T>(detail::require(object, key), key, reader);
}

template <typename T, typename Reader>
std::vector<T> readList(const Json& value, const char* key, Reader reader)
{
    if (!value.is_array())
        detail::wrongType(key, "a list");
    std::vector<T> items;
    items.reserve(value.size());
    for (const Json& item : value) {
        if (!item.is_object())
            detail::wrongType(key, "a list of objects");
        items.push_back(reader(item));
    }
    return items;
}

template <typename T, typename Reader>
std::vector<T> optList(const Json& object, const char* key, Reader reader)
{
    const Json* v = detail::find(object, key);
    return v ? readList<T>(*v, key, reader) : std::vector<T>{};
}

template <typename T, typename Reader>
std::vector<T> reqList(const Json& object, const char* key, Reader reader)
{
    return readList<T>(detail::require(object, key), key, reader);
}

// Writing helpers.
inline std::string str(const QString& text)
{
    return text.toStdString();
}

Json textList(const QStringList& items);

template <typename T> Json recordList(const std::vector<T>& items)
{
    Json out = Json::array();
    for (const T& item : items)
        out.push_back(item.toJson());
    return out;
}

// Parses JSON text; throws ReadError when it is not JSON.
Json parse(const QByteArray& text);
Json parse(const std::string& text);

} // namespace ulvo::json
