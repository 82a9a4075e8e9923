/*
 * Builds the JSON body of the playback request with its watermarks. withWatermarks fills one fixed
 * and one moving annotation, and toJson then writes the list through the virtual toJson of each,
 * which starts from the shared keys and adds its own two. There is no fromJson, as this model is
 * only sent.
 */
#include "apiservices/models/tpstream/video_request_model.h"

namespace ulvo {

json::Json Annotation::commonJson() const
{
    json::Json j = json::Json::object();
    j["type"] = json::str(type);
    j["text"] = json::str(text);
    j["opacity"] = opacity;
    j["color"] = json::str(color);
    j["size"] = size;
    return j;
}

json::Json StaticAnnotation::toJson() const
{
    // commonJson returns a fresh object by value, so adding keys here touches nothing shared.
    json::Json j = commonJson();
    j["x"] = x;
    j["y"] = y;
    return j;
}

json::Json DynamicAnnotation::toJson() const
{
    json::Json j = commonJson();
    j["interval"] = interval;
    j["skip"] = skip;
    return j;
}

VideoRequestModel VideoRequestModel::withWatermarks(const QString& email, const QString& mobile)
{
    // The type text is not set here because the constructor has already made it "static"; the same
    // holds for "dynamic" below.
    auto fixed = std::make_shared<StaticAnnotation>();
    fixed->text = email;
    fixed->opacity = 0.4;
    fixed->color = QStringLiteral("#808080");
    fixed->size = 4;
    fixed->x = 40;
    fixed->y = 40;

    auto moving = std::make_shared<DynamicAnnotation>();
    moving->text = mobile;
    moving->opacity = 0.4;
    moving->color = QStringLiteral("#808080");
    moving->size = 4;
    moving->interval = 5000;
    moving->skip = 2000;

    VideoRequestModel model;
    model.expiresAfterFirstUsage = false;
    // Held by pointer so that each element keeps its derived type; as const, they can no longer be
    // changed through the model.
    model.annotations = {fixed, moving};
    return model;
}

json::Json VideoRequestModel::toJson() const
{
    json::Json j = json::Json::object();
    j["expires_after_first_usage"] = expiresAfterFirstUsage;
    json::Json list = json::Json::array();
    for (const auto& annotation : annotations)
        list.push_back(annotation->toJson());
    j["annotations"] = std::move(list);
    return j;
}

} // namespace ulvo
