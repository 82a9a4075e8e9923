#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace ulvo::test {

// Pins the process's time zone (a POSIX TZ text such as "XST-13") for one block.
class PinnedZone {
public:
    explicit PinnedZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        m_had = std::getenv("TZ") != nullptr;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~PinnedZone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    PinnedZone(const PinnedZone&) = delete;
    PinnedZone& operator=(const PinnedZone&) = delete;

private:
    std::string m_old;
    bool m_had = false;
};

} // namespace ulvo::test
