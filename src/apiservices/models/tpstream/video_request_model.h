#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace ulvo {

// A watermark on the played video; only its two kinds are ever made.
struct Annotation {
    QString type;
    QString text;
    double opacity = 0.0;
    QString color;
    std::int64_t size = 0;

    virtual ~Annotation() = default;
    virtual json::Json toJson() const = 0;

protected:
    json::Json commonJson() const; // the five keys both kinds begin with
};

// The watermark that stays in place.
struct StaticAnnotation : Annotation {
    std::int64_t x = 0;
    std::int64_t y = 0;

    StaticAnnotation() { type = QStringLiteral("static"); }
    json::Json toJson() const override;
};

// The watermark that moves over the video.
struct DynamicAnnotation : Annotation {
    std::int64_t interval = 0;
    std::int64_t skip = 0;

    DynamicAnnotation() { type = QStringLiteral("dynamic"); }
    json::Json toJson() const override;
};

// Body of the playback-token request at the video service.
struct VideoRequestModel {
    bool expiresAfterFirstUsage = false; // "expires_after_first_usage"
    std::vector<std::shared_ptr<const Annotation>> annotations;

    // The request every player sends: the viewer's e-mail address as the fixed watermark and
    // the mobile number as the moving one.
    static VideoRequestModel withWatermarks(const QString& email, const QString& mobile);

    json::Json toJson() const;
};

} // namespace ulvo
