/*
 * Carries a list of solo class records between JSON and C++, reusing the element type of the
 * all-solo-classes reply instead of declaring its own.
 */
#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"

#include <QString>

#include <vector>

namespace ulvo {

// The teacher's latest solo classes.
struct LatestSoloClassesResponseModel {
    std::vector<AllSoloClassesModelData> data;

    static LatestSoloClassesResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
