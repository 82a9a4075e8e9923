#pragma once

#include <exception>

namespace ulvo {

// How a failed load ended, as the backend client tells its errors apart: without any answer
// from its server (refused, lost, timed out), on an answer that could not be read, or otherwise
// (an error status is an answer).
enum class LoadFailure { Other, NoAnswer, Unreadable };

// The backend client's error kinds stand above base/, so the composition root hands in at start
// how to tell a failure's kind; without it every failure counts as Other.
using LoadFailureKind = LoadFailure (*)(const std::exception_ptr&);
inline LoadFailureKind& loadFailureKind()
{
    static LoadFailureKind kindOf = nullptr;
    return kindOf;
}

} // namespace ulvo
