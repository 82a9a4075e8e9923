#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

struct GetUrl {
    QString getUrl; // required: where the file is fetched from

    static GetUrl fromJson(const json::Value& json);
    json::Json toJson() const;
};

// Reply of the open-file request; the address is used only when `status` is true.
struct GenericOpenFileResponseModel {
    bool status = false; // required
    GetUrl data;         // required

    static GenericOpenFileResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
