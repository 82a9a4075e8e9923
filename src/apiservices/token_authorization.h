#pragma once

#include <QString>

namespace ulvo {

// The `Authorization` value for a token, as the institute's services expect it. The only place
// it is written: every request gets it from here.
inline QString tokenAuthorization(const QString& token)
{
    return QStringLiteral("Token ") + token;
}

} // namespace ulvo
