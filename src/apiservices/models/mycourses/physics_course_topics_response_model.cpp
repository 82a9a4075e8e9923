/*
 * Converts the catalogue reply and its entries by delegation: an entry goes through the shared
 * id-and-name helpers, the reply through the legacy-envelope ones. The chapter and the topic
 * request share these types, so nothing in the result tells which of the two was asked.
 */
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"

#include "apiservices/models/legacy_envelope.h"

namespace ulvo {

PhysicsCourseTopicsResponseModelResult
PhysicsCourseTopicsResponseModelResult::fromJson(const json::Value& json)
{
    return json::readIdNameItem<PhysicsCourseTopicsResponseModelResult>(
        json, "PhysicsCourseTopicsResponseModelResult");
}

json::Json PhysicsCourseTopicsResponseModelResult::toJson() const
{
    return json::writeIdNameItem(*this);
}

PhysicsCourseTopicsResponseModel PhysicsCourseTopicsResponseModel::fromJson(const json::Value& json)
{
    return json::readLegacyEnvelope<PhysicsCourseTopicsResponseModel>(
        json, "PhysicsCourseTopicsResponseModel");
}

json::Json PhysicsCourseTopicsResponseModel::toJson() const
{
    return json::writeLegacyEnvelope(*this);
}

} // namespace ulvo
