/*
 * Turns a reply body into a JSON object, or into an ApiError that says which check failed.
 */
#include "apiservices/reply_reader.h"

namespace ulvo {

json::Value readReplyBody(const QByteArray& body, int status, std::size_t maxBytes)
{
    json::Value data;
    try {
        data = json::parse(body, maxBytes);
    } catch (const json::LimitError& e) {
        // A body over the limits is not copied into the error, while the two failures below carry
        // it.
        throw ApiError(ApiError::Kind::TooLarge, status, QByteArray(),
                       QStringLiteral("the answer is refused: ") + QString::fromUtf8(e.what()));
    } catch (const json::ReadError& e) {
        throw ApiError(ApiError::Kind::NotJson, status, body,
                       QStringLiteral("the answer is not valid JSON (") +
                           QString::fromUtf8(e.what()) + QStringLiteral(")"));
    }
    // Valid JSON such as [] or 3 parses but ends here.
    if (!data.is_object())
        throw ApiError(ApiError::Kind::NotObject, status, body,
                       QStringLiteral("the answer is not a JSON object"));
    return data;
}

} // namespace ulvo
