#pragma once

#include "apiservices/models/json_read.h"

namespace ulvo::json {

// Replies built round an optional {"data": [...]} list, sometimes after an optional
// "message". A reply declares its list as `data`; each item has its own fromJson/toJson.
template <typename Reply> auto readDataItems(const Value& json)
{
    using Item = typename decltype(Reply::data)::value_type;
    return optList<Item>(json, "data", &Item::fromJson);
}

template <typename Reply> Reply readDataList(const Value& json, const char* what)
{
    requireObject(json, what);
    Reply r;
    r.data = readDataItems<Reply>(json);
    return r;
}

template <typename Reply> Json writeDataList(const Reply& reply)
{
    Json j = Json::object();
    j["data"] = recordList(reply.data);
    return j;
}

template <typename Reply> Reply readMessageAndDataList(const Value& json, const char* what)
{
    requireObject(json, what);
    Reply r;
    r.message = optText(json, "message");
    r.data = readDataItems<Reply>(json);
    return r;
}

template <typename Reply> Json writeMessageAndDataList(const Reply& reply)
{
    Json j = Json::object();
    j["message"] = str(reply.message);
    j["data"] = recordList(reply.data);
    return j;
}

} // namespace ulvo::json
