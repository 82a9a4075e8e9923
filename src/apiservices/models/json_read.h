#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "apiservices/models/json_error.h"
#include "apiservices/models/json_value.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ulvo::json {

// For texts the client keeps itself (the stored profile and its credential entry).
inline constexpr std::size_t kLocalTextLimit = 1024 * 1024;
// A list read whole. Lists that a screen shows whole are read only up to what it can show: the
// items past the bound are never read, and the cut is told on the console.
inline constexpr std::size_t kWholeList = std::numeric_limits<std::size_t>::max();

// The one entry point for JSON text from outside: refuses text over `maxBytes` or nested deeper
// than kMaxDepth with LimitError, anything that is not JSON with ReadError.
Value parse(std::string_view text, std::size_t maxBytes = kLocalTextLimit);
Value parse(const QByteArray& text, std::size_t maxBytes = kLocalTextLimit);
// The same for the client's own texts whose key order is kept when they are written back.
Json parseOrdered(std::string_view text, std::size_t maxBytes = kLocalTextLimit);

// The value must be a JSON object (every reader takes one).
void requireObject(const Value& value, const char* what);
// The same for a tree the client keeps in its writers' order, read without a second parse.
void requireObject(const Json& value, const char* what);

// Optional fields: a missing key or null gives the empty value; any other type fails.
QString optText(const Value& object, const char* key);
std::int64_t optInt(const Value& object, const char* key);
bool optFlag(const Value& object, const char* key);
QStringList optTextList(const Value& object, const char* key);
// The same, reading no more than the first `maxItems` texts.
QStringList optTextListUpTo(const Value& object, const char* key, std::size_t maxItems);

// Texts shown to the user from a peer of the live class: at most `maxChars` characters (whole
// clusters, an ellipsis after a cut, told on the console), however long the text sent.
inline constexpr qsizetype kMaxMessageChars = 4096;
inline constexpr qsizetype kMaxNameChars = 256;
QString optTextUpTo(const Value& object, const char* key, qsizetype maxChars);
QString reqTextUpTo(const Value& object, const char* key, qsizetype maxChars);

// Required fields: a missing key or null fails as well.
QString reqText(const Value& object, const char* key);
std::int64_t reqInt(const Value& object, const char* key);
bool reqFlag(const Value& object, const char* key);

// Any JSON number as a whole number, its fraction cut toward zero; outside 64 bits it fails.
std::int64_t toWholeNumber(const Value& value, const char* key);

namespace detail {
Value find(const Value& object, const char* key); // null when missing or null
Value require(const Value& object, const char* key);
[[noreturn]] void wrongType(const char* key, const char* expected);
// How many items of the list `value` to read: all of them up to `maxItems`; a cut is told on
// the console.
std::size_t itemsToRead(const Value& list, const char* key, std::size_t maxItems);
} // namespace detail

// Runs `visit` on the first items of a list, at most `maxItems` of them (a cut is told on the
// console); for the lists whose bad items are skipped rather than failing the read.
template <typename Visit>
void forFirstItems(const Value& list, const char* key, std::size_t maxItems, Visit visit)
{
    if (!list.is_array())
        detail::wrongType(key, "a list");
    const std::size_t n = detail::itemsToRead(list, key, maxItems);
    auto it = list.begin();
    for (std::size_t i = 0; i < n; ++i, ++it)
        visit(*it);
}

// A nested record read by Reader (a callable taking the JSON object).
template <typename T, typename Reader>
T readRecord(const Value& value, const char* key, Reader reader)
{
    if (!value.is_object())
        detail::wrongType(key, "an object");
    return reader(value);
}

template <typename T, typename Reader>
T optRecord(const Value& object, const char* key, Reader reader)
{
    const Value v = detail::find(object, key);
    return v.is_null() ? T{} : readRecord<T>(v, key, reader);
}

template <typename T, typename Reader>
T reqRecord(const Value& object, const char* key, Reader reader)
{
    return readRecord<T>(detail::require(object, key), key, reader);
}

template <typename T, typename Reader>
std::vector<T> readList(const Value& value, const char* key, Reader reader,
                        std::size_t maxItems = kWholeList)
{
    if (!value.is_array())
        detail::wrongType(key, "a list");
    const std::size_t n = detail::itemsToRead(value, key, maxItems);
    std::vector<T> items;
    items.reserve(n);
    auto it = value.begin();
    for (std::size_t i = 0; i < n; ++i, ++it) {
        const Value item = *it;
        if (!item.is_object())
            detail::wrongType(key, "a list of objects");
        items.push_back(reader(item));
    }
    return items;
}

template <typename T, typename Reader>
std::vector<T> optList(const Value& object, const char* key, Reader reader,
                       std::size_t maxItems = kWholeList)
{
    const Value v = detail::find(object, key);
    return v.is_null() ? std::vector<T>{} : readList<T>(v, key, reader, maxItems);
}

template <typename T, typename Reader>
std::vector<T> reqList(const Value& object, const char* key, Reader reader,
                       std::size_t maxItems = kWholeList)
{
    return readList<T>(detail::require(object, key), key, reader, maxItems);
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

} // namespace ulvo::json
