#pragma once

#include "apiservices/models/login/login_response_model.h"

namespace ulvo {

// Makes the page moves and opens the dialogs that the live class's notices ask for
// (LiveClassNotices): the class screen after a join, home after a leave of the room's own
// making, the refusal's toast, the rating, the end confirmation's close. Once per process; the
// first navigator made calls it, so every window that can show a class follows them.
void followLiveClassNotices();

} // namespace ulvo
