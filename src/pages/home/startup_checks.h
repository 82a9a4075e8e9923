#pragma once

#include <QCoroTask>
#include <QString>

class QWidget;

namespace ulvo {

// The checks that the home and onboarding screens run when they are created. Each request
// goes through a new RemoteDataSourceImpl and fails (ApiError) when the request does.

// Whether the backend still accepts this client version; sent without Authorization.
QCoro::Task<bool> isClientVersionAccepted();
// Whether the legacy sign-in service still accepts the profile's token (raw, without its prefix).
QCoro::Task<bool> isStoredTokenAccepted(QString token);

// Whether an answer for the screen may still act on it: the screen lives and its route is
// still on the navigator's stack. A closed screen drops the answer (with a console line).
bool screenStillShown(const QWidget* screen);

} // namespace ulvo
