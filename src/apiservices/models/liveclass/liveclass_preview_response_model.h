#pragma once

#include "apiservices/models/json_read.h"
#include "apiservices/models/upcomingclasses/lecture_detail_by_roomid_response_model.h"

namespace ulvo {

// Reply of the class preview: the previewed class under "data".
struct LiveClassPreviewResponseModel {
    LecturesDetailResponseModelData data; // required

    static LiveClassPreviewResponseModel fromJson(const json::Value& json);
    json::Json toJson() const;
};

} // namespace ulvo
