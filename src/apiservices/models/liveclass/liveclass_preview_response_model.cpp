/*
 * Reads and writes a reply by handing its one member, data, to the nested record's own fromJson
 * and toJson.
 */
#include "apiservices/models/liveclass/liveclass_preview_response_model.h"

namespace ulvo {

LiveClassPreviewResponseModel LiveClassPreviewResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "LiveClassPreviewResponseModel");
    LiveClassPreviewResponseModel r;
    r.data = json::reqRecord<LecturesDetailResponseModelData>(
        json, "data", LecturesDetailResponseModelData::fromJson);
    return r;
}

json::Json LiveClassPreviewResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    // Only data is kept, so other members of a parsed reply are not written back.
    j["data"] = data.toJson();
    return j;
}

} // namespace ulvo
