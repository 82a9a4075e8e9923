#pragma once

#include "apiservices/api_error.h"
#include "apiservices/models/json_read.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <exception>
#include <optional>

namespace ulvo {

// The reading steps every backend answer takes once it has arrived, apart from any transport:
// the body must be a JSON object within the size and nesting limits, and then its model must read
// it. Every failure is an ApiError whose message names what went wrong, never the body.

// The body's JSON object. TooLarge over `maxBytes` or nested too deep, NotJson when it is not
// JSON, NotObject when it is JSON of another kind.
json::Value readReplyBody(const QByteArray& body, int status, std::size_t maxBytes);

// The model read from the answer's object; whatever its reader throws becomes Kind::Read.
template <typename Model>
Model readReplyModel(const json::Value& data, int status, const QByteArray& body)
{
    std::optional<Model> model;
    try {
        model.emplace(Model::fromJson(data));
    } catch (const json::ReadError& e) {
        throw ApiError(ApiError::Kind::Read, status, body, QString::fromUtf8(e.what()));
    } catch (const std::exception&) {
        // Not one of the reading rules' own errors: its text might quote the reply.
        throw ApiError(ApiError::Kind::Read, status, body,
                       QStringLiteral("the reply could not be read"));
    }
    return std::move(*model);
}

} // namespace ulvo
