#pragma once

#include "base/load_failure.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <stdexcept>

namespace ulvo {

// Every failed backend call: nothing sent, no answer, an answer outside 200-299, a refused
// redirect, a body that is not a JSON object, or a reply its model cannot read. The message never
// holds an address, a header or a body: callers write it to the console.
class ApiError : public std::runtime_error {
public:
    enum class Kind {
        Refused,    // the request was not sent (a bad path parameter or address)
        Connection, // no answer: refused, lost, timed out
        Status,     // an answer outside 200-299
        Redirect,   // too many redirects, or one we do not follow
        NotJson,    // a body without a JSON content type, or not JSON at all
        TooLarge,   // a body over the size limit, or nested too deep to read
        NotObject,  // JSON, but not an object
        Read,       // the reply model could not be read
    };

    ApiError(Kind kind, int status, QByteArray body, const QString& reason);

    Kind kind() const { return m_kind; }
    int status() const { return m_status; } // the answer's HTTP status, 0 without one
    // The answer's body as received; empty when it was refused for its size or depth.
    const QByteArray& body() const { return m_body; }
    QString reason() const { return QString::fromUtf8(what()); }
    // The backend answered, but its answer could not be read (not JSON, cut short, too large or
    // deep, or holding a value of the wrong type): no fault of the connection.
    bool answerUnreadable() const;

private:
    Kind m_kind;
    int m_status;
    QByteArray m_body;
};

// How an error ended a load: on an answer that could not be read (an ApiError saying so, or a
// model's read error), without any answer (the connection), or otherwise (an error status).
LoadFailure loadFailureOf(const std::exception_ptr& error);

} // namespace ulvo
