/*
 * Converts the subject list reply and its items purely by delegation: items go through the shared
 * id-and-name helpers, the reply through the legacy-envelope ones. The type name passed to each
 * reader is a plain string, so it does not follow a rename.
 */
#include "apiservices/models/mycourses/all_subjects_response_model.h"

#include "apiservices/models/legacy_envelope.h"

namespace ulvo {

AllSubjectsResponseModelResult AllSubjectsResponseModelResult::fromJson(const json::Value& json)
{
    return json::readIdNameItem<AllSubjectsResponseModelResult>(json,
                                                                "AllSubjectsResponseModelResult");
}

json::Json AllSubjectsResponseModelResult::toJson() const
{
    return json::writeIdNameItem(*this);
}

AllSubjectsResponseModel AllSubjectsResponseModel::fromJson(const json::Value& json)
{
    return json::readLegacyEnvelope<AllSubjectsResponseModel>(json, "AllSubjectsResponseModel");
}

json::Json AllSubjectsResponseModel::toJson() const
{
    return json::writeLegacyEnvelope(*this);
}

} // namespace ulvo
