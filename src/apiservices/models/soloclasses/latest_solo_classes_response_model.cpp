#include "apiservices/models/soloclasses/latest_solo_classes_response_model.h"

namespace ulvo {

LatestSoloClassesResponseModel LatestSoloClassesResponseModel::fromJson(const json::Json& json)
{
    json::requireObject(json, "LatestSoloClassesResponseModel");
    LatestSoloClassesResponseModel r;
    r.data =
        json::optList<AllSoloClassesModelData>(json, "data", AllSoloClassesModelData::fromJson);
    return r;
}

json::Json LatestSoloClassesResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["data"] = json::recordList(data);
    return j;
}

} // namespace ulvo
