/*
 * Reads and writes the list of latest uploads. An item has nothing beyond the shared assignment
 * fields, so it only adds the object check and the new JSON object around the base's reader and
 * writer.
 */
#include "apiservices/models/assignment/latest_upload_assignment_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

LatestUploadedAssignmentModelData
LatestUploadedAssignmentModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "LatestUploadedAssignmentModelData");
    LatestUploadedAssignmentModelData r;
    r.readAssignmentFields(json);
    return r;
}

json::Json LatestUploadedAssignmentModelData::toJson() const
{
    json::Json j = json::Json::object();
    writeAssignmentFields(j);
    return j;
}

LatestUploadedAssignmentResponseModel
LatestUploadedAssignmentResponseModel::fromJson(const json::Value& json)
{
    // The template finds the item type from the reply's data member and calls that type's
    // fromJson.
    return json::readDataList<LatestUploadedAssignmentResponseModel>(
        json, "LatestUploadedAssignmentResponseModel");
}

json::Json LatestUploadedAssignmentResponseModel::toJson() const
{
    return json::writeDataList(*this);
}

} // namespace ulvo
