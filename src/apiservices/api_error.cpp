#include "apiservices/api_error.h"

namespace ulvo {

ApiError::ApiError(Kind kind, int status, QByteArray body, const QString& reason)
    : std::runtime_error(reason.toStdString())
    , m_kind(kind)
    , m_status(status)
    , m_body(std::move(body))
{
}

} // namespace ulvo
