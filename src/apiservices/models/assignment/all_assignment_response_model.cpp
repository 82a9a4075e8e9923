/*
 * Turns a reply's data list into assignment records and back. The list templates call the fromJson
 * and toJson of the item type, which handles the shared fields through its base and then adds the
 * files.
 */
#include "apiservices/models/assignment/all_assignment_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

AllAssignmentModelData AllAssignmentModelData::fromJson(const json::Value& json)
{
    json::requireObject(json, "AllAssignmentModelData");
    AllAssignmentModelData r;
    // The base reader leaves the object check to its caller, so requireObject has to run before
    // it.
    r.readAssignmentFields(json);
    r.assignmentFiles =
        json::optList<LiveClassRoomFile>(json, "AssignmentFiles", LiveClassRoomFile::fromJson);
    return r;
}

json::Json AllAssignmentModelData::toJson() const
{
    json::Json j = json::Json::object();
    writeAssignmentFields(j);
    j["AssignmentFiles"] = json::recordList(assignmentFiles);
    return j;
}

AllAssignmentResponseModel AllAssignmentResponseModel::fromJson(const json::Value& json)
{
    return json::readDataList<AllAssignmentResponseModel>(json, "AllAssignmentResponseModel");
}

json::Json AllAssignmentResponseModel::toJson() const
{
    return json::writeDataList(*this);
}

} // namespace ulvo
