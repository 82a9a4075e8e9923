#pragma once

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace ulvo::test {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline std::uint64_t processStatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toULongLong() * 1024;
    }
    return 0;
}

// Why resident memory tells nothing of what the client holds in this build, or null when it does.
// Under AddressSanitizer freed blocks wait in its quarantine and every block carries red zones.
inline const char* whyResidentMemoryTellsNothing()
{
#if defined(__SANITIZE_ADDRESS__)
    return "freed memory stays in AddressSanitizer's quarantine: resident memory holds it";
#else
    return nullptr;
#endif
}

// How far this process's resident memory rose above where it stood when the object was made:
// the kernel's peak mark is reset then ("5" into clear_refs) and read back by `rise`.
class PeakMemory {
public:
    PeakMemory()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_reset = clear.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && clear.write("5") == 1;
        m_start = processStatusBytes("VmRSS");
    }

    // False where the peak cannot be reset (not Linux, or an old kernel).
    bool available() const { return m_reset && m_start > 0; }
    std::uint64_t rise() const
    {
        const std::uint64_t peak = processStatusBytes("VmHWM");
        return peak > m_start ? peak - m_start : 0;
    }

private:
    bool m_reset = false;
    std::uint64_t m_start = 0;
};

} // namespace ulvo::test
