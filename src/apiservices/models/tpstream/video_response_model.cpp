/*
 * Reads the playback address and code from the video service's answer and writes them back, with
 * the address under the snake-case key "playback_url" both ways.
 */
#include "apiservices/models/tpstream/video_response_model.h"

namespace ulvo {

VideoResponseModel VideoResponseModel::fromJson(const json::Value& json)
{
    json::requireObject(json, "VideoResponseModel");
    VideoResponseModel r;
    r.playbackUrl = json::optText(json, "playback_url");
    r.code = json::optText(json, "code");
    return r;
}

json::Json VideoResponseModel::toJson() const
{
    json::Json j = json::Json::object();
    j["playback_url"] = json::str(playbackUrl);
    j["code"] = json::str(code);
    return j;
}

} // namespace ulvo
