#pragma once

#include "utils/userDetail/getUserDetail.h"

class QWidget;

namespace ulvo {

// The user lookups from a screen: they read the root store above the widget. Without one
// (a screen outside the client's frame) nobody is signed in.
LoginResponseModelResult getUserDataFromStore(const QWidget* context);
QString getUserToken(const QWidget* context);
bool isTeacherLogin(const QWidget* context);

} // namespace ulvo
