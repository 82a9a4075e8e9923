#pragma once

#include <QByteArray>
#include <QFile>

namespace ulvo::test {

// Whether a shared library whose file name begins with `prefix` is mapped into this process.
inline bool libraryInProcess(const QByteArray& prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/" + prefix);
}

} // namespace ulvo::test
