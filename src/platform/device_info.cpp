/*
 * Answers with the machine id that Qt reports, as text; no bytes give an empty string.
 */
#include "platform/device_info.h"

#include <QSysInfo>

namespace ulvo {

std::unique_ptr<DeviceInfo> DeviceInfo::createDefault()
{
    return std::make_unique<SystemDeviceInfo>();
}

QString SystemDeviceInfo::systemGuid()
{
    return QString::fromLatin1(QSysInfo::machineUniqueId());
}

} // namespace ulvo
