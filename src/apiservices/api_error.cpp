#include "apiservices/api_error.h"

#include "base/load_latest.h"

namespace ulvo {

ApiError::ApiError(Kind kind, int status, QByteArray body, const QString& reason)
    : std::runtime_error(reason.toStdString())
    , m_kind(kind)
    , m_status(status)
    , m_body(std::move(body))
{
}

// Declared with the loads (base/load_latest.h), which know nothing of the backend client.
bool failedWithoutAnswer(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ApiError& e) {
        return e.kind() == ApiError::Kind::Connection;
    } catch (...) {
        return false;
    }
}

} // namespace ulvo
