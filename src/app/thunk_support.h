#pragma once

namespace ulvo {

// Hands the thunks of base/ what they reach above it: the signed-in user's token from the root
// state and the toast host. MyApp does so at start; so does the tests' main.
void installThunkSupport();

} // namespace ulvo
