#pragma once

#include "apiservices/models/json_read.h"

#include <type_traits>
#include <vector>

namespace ulvo::json {

namespace detail {
template <typename T> struct IsRecordList : std::false_type {
};
template <typename T> struct IsRecordList<std::vector<T>> : std::true_type {
};
} // namespace detail

// The older backend wraps every answer as {"status", "response_message", "result"}, all three
// optional. An envelope declares those three members; its result is one record or a list of
// records, each with its own fromJson/toJson.
template <typename Envelope> Envelope readLegacyEnvelope(const Value& json, const char* what)
{
    requireObject(json, what);
    Envelope r;
    r.status = optFlag(json, "status");
    r.response_message = optText(json, "response_message");
    using Result = decltype(r.result);
    if constexpr (detail::IsRecordList<Result>::value) {
        using Item = typename Result::value_type;
        r.result = optList<Item>(json, "result", &Item::fromJson);
    } else {
        r.result = optRecord<Result>(json, "result", &Result::fromJson);
    }
    return r;
}

template <typename Envelope> Json writeLegacyEnvelope(const Envelope& e)
{
    Json j = Json::object();
    j["status"] = e.status;
    j["response_message"] = str(e.response_message);
    if constexpr (detail::IsRecordList<decltype(e.result)>::value)
        j["result"] = recordList(e.result);
    else
        j["result"] = e.result.toJson();
    return j;
}

// The catalogue lists' items: an id (decimal digits sent as text) and a name, both optional.
template <typename Item> Item readIdNameItem(const Value& json, const char* what)
{
    requireObject(json, what);
    Item r;
    r.id = optText(json, "id");
    r.name = optText(json, "name");
    return r;
}

template <typename Item> Json writeIdNameItem(const Item& item)
{
    Json j = Json::object();
    j["id"] = str(item.id);
    j["name"] = str(item.name);
    return j;
}

} // namespace ulvo::json
