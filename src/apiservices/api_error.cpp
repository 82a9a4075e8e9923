/*
 * Sorts a failed call or load into the few outcomes a load can report. loadFailureOf rethrows the
 * stored exception to learn its type, then asks an ApiError whether its answer was unreadable; a
 * model's own ReadError counts the same.
 */
#include "apiservices/api_error.h"

#include "apiservices/models/json_error.h"

namespace ulvo {

ApiError::ApiError(Kind kind, int status, QByteArray body, const QString& reason)
    : std::runtime_error(reason.toStdString())
    , m_kind(kind)
    , m_status(status)
    , m_body(std::move(body))
{
}

bool ApiError::answerUnreadable() const
{
    switch (m_kind) {
    case Kind::NotJson:
    case Kind::TooLarge:
    case Kind::NotObject:
    case Kind::Read:
        return true;
    case Kind::Refused:
    case Kind::Connection:
    case Kind::Status:
    case Kind::Redirect:
        return false;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

LoadFailure loadFailureOf(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined, so it is handled first.
    if (!error)
        return LoadFailure::Other;
    try {
        std::rethrow_exception(error);
    } catch (const ApiError& e) {
        if (e.answerUnreadable())
            return LoadFailure::Unreadable;
        return e.kind() == ApiError::Kind::Connection ? LoadFailure::NoAnswer : LoadFailure::Other;
    } catch (const json::ReadError&) {
        return LoadFailure::Unreadable;
    } catch (...) {
        return LoadFailure::Other;
    }
}

} // namespace ulvo
