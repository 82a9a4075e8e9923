/*
 * Maps the topic list reply both ways through the shared envelope and id/name templates, which
 * reach the fields by name, so renaming a field here breaks them.
 */
#include "apiservices/models/library/all_topics_for_subject_response_model.h"

#include "apiservices/models/legacy_envelope.h"

namespace ulvo {

AllTopicsForSubjectResponseModelResult
AllTopicsForSubjectResponseModelResult::fromJson(const json::Value& json)
{
    return json::readIdNameItem<AllTopicsForSubjectResponseModelResult>(
        json, "AllTopicsForSubjectResponseModelResult");
}

json::Json AllTopicsForSubjectResponseModelResult::toJson() const
{
    return json::writeIdNameItem(*this);
}

AllTopicsForSubjectResponseModel AllTopicsForSubjectResponseModel::fromJson(const json::Value& json)
{
    // result is a std::vector, so the template takes its list branch and passes the item type's
    // fromJson to optList.
    return json::readLegacyEnvelope<AllTopicsForSubjectResponseModel>(
        json, "AllTopicsForSubjectResponseModel");
}

json::Json AllTopicsForSubjectResponseModel::toJson() const
{
    return json::writeLegacyEnvelope(*this);
}

} // namespace ulvo
