#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace ulvo {

// The one key under which the client keeps the signed-in user's profile.
inline constexpr const char* kUserProfileKey = "ulvo_user_profile";

// Writes the profile's JSON text under the profile key, replacing any earlier one, and
// completes when that is written. The key-value file keeps an empty token; the token goes into
// the host's credential store, without waiting for it (its unlock prompt may stay open or never
// be answered): until the store has taken it, and for the rest of the run when it refuses it,
// it is kept in memory for getStoredToken. Fails when the text is not a JSON object.
QCoro::Task<> storeData(QString profileJson);

// The stored profile text (without its token), or nothing when the key is absent.
QCoro::Task<std::optional<QString>> getData();

// Removes the stored profile and forgets its token at once; the token's removal from the
// credential store follows, after any write asked before it.
QCoro::Task<> logoutData();

// The token kept for the stored profile of that user: the one held in memory (waiting for the
// credential store, or refused by it in this run), else the store's; empty when none is kept for
// them or no credential store answers.
QCoro::Task<QString> getStoredToken(QString userId);

// Completes when the credential store has answered every write and removal asked so far.
QCoro::Task<> credentialStoreSettled();
// Changes each time a profile is stored or removed: a read that waited for the credential store
// tells by it whether what it read is still the stored profile.
quint64 storedProfileGeneration();

} // namespace ulvo
