#pragma once

#include <QString>

#include <memory>

namespace ulvo {

// What the host tells about the machine.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The machine's system identifier; empty when the system reports none. May throw.
    virtual QString systemGuid() = 0;

    static std::unique_ptr<DeviceInfo> createDefault();
};

class SystemDeviceInfo : public DeviceInfo {
public:
    QString systemGuid() override;
};

} // namespace ulvo
