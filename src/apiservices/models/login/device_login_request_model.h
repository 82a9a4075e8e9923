#pragma once

#include "apiservices/models/json_read.h"

#include <QString>

namespace ulvo {

// Body of the sign-in: the typed credentials and a description of this device.
struct DeviceLoginRequestModel {
    QString secret_key;
    QString email;
    QString password;
    QString device_os;
    QString device_width;
    QString device_height;
    QString device_manufacturer;
    QString device_id;
    QString device_uuid;

    json::Json toJson() const;
};

} // namespace ulvo
