#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace ulvo {

// The one key under which the client keeps the signed-in user's profile.
inline constexpr const char* kUserProfileKey = "ulvo_user_profile";

// Writes the profile's JSON text under the profile key, replacing any earlier one. Its token
// is moved into the host's credential store; the key-value file keeps an empty token. Fails
// when the text is not a JSON object.
QCoro::Task<> storeData(QString profileJson);

// The stored profile text (without its token), or nothing when the key is absent.
QCoro::Task<std::optional<QString>> getData();

// Removes the stored profile and its token.
QCoro::Task<> logoutData();

// The token kept for the stored profile of that user; empty when none is kept for them or no
// credential store answers.
QCoro::Task<QString> getStoredToken(QString userId);

} // namespace ulvo
