#pragma once

namespace ulvo {

// Hands the thunks and loads of base/ what they reach above it: the signed-in user's token from
// the root state, the toast host and which errors are of an unreadable answer. MyApp does so at
// start; so does the tests' main.
void installThunkSupport();

} // namespace ulvo
