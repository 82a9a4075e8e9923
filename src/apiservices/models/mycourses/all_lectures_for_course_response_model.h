#pragma once
#include "apiservices/models/json_read.h"
#include "base/record_identity.h"
namespace ulvo { struct AllLecturesForCourseResponseModelData { json::Json toJson() const { return json::Json::object(); } }; }
