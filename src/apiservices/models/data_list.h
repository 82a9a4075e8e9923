#pragma once

#include "apiservices/models/json_read.h"

namespace ulvo::json {

// Replies that are only {"data": [...]}, the list optional. A reply declares its list as
// `data`; each item has its own fromJson/toJson.
template<typename Reply>
Reply readDataList(const Json& json, const char* what)
{
    requireObject(json, what);
    Reply r;
    using Item = typename decltype(r.data)::value_type;
    r.data = optList<Item>(json, "data", &Item::fromJson);
    return r;
}

template<typename Reply>
Json writeDataList(const Reply& reply)
{
    Json j = Json::object();
    j["data"] = recordList(reply.data);
    return j;
}

} // namespace ulvo::json
