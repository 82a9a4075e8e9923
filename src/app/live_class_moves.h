#pragma once

#include "apiservices/models/login/login_response_model.h"

namespace ulvo {

// Makes the page moves and opens the dialogs that the live class's notices ask for
// (LiveClassNotices): the class screen after a join, home after a leave of the room's own
// making, the refusal's toast, the rating, the end confirmation's close. Once per process; the
// root screen calls it at start, so every window that can show a class follows them.
void followLiveClassNotices();

// Pushes the home page for the profile onto the application's navigator; the pages of the class
// left (its preview, its screen and what lies above them) leave the stack with it.
void initializeNavigation(const LoginResponseModelResult& profile);

} // namespace ulvo
