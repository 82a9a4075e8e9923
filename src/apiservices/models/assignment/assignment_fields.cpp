/*
 * Reads and writes the fields that the assignment records share. The two methods use the same
 * keys, so a field added to one needs its twin in the other.
 */
#include "apiservices/models/assignment/assignment_fields.h"

namespace ulvo {

void AssignmentFields::readAssignmentFields(const json::Value& json)
{
    id = json::optInt(json, "id");
    subjectId = json::optText(json, "subjectId");
    subjectName = json::optText(json, "subjectName");
    createdAt = json::optText(json, "createdAt");
    updatedAt = json::optText(json, "updatedAt");
    topicId = json::optText(json, "topicId");
    topicName = json::optText(json, "topicName");
    instructorName = json::optText(json, "instructorName");
    description = json::optText(json, "description");
}

// Fills the object it is given instead of making one, so a record can add keys of its own
// afterwards, as the files are.
void AssignmentFields::writeAssignmentFields(json::Json& j) const
{
    j["id"] = id;
    j["subjectId"] = json::str(subjectId);
    j["subjectName"] = json::str(subjectName);
    j["createdAt"] = json::str(createdAt);
    j["updatedAt"] = json::str(updatedAt);
    j["topicId"] = json::str(topicId);
    j["topicName"] = json::str(topicName);
    j["instructorName"] = json::str(instructorName);
    j["description"] = json::str(description);
}

} // namespace ulvo
