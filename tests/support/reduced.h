#pragma once

#include "base/action.h"

namespace ulvo::test {

// A root slice's reducer changes its slice where it stands; a test that compares the slice
// before and after reduces a copy.
template <class S> S reduced(void (*reducer)(S&, const Action&), S state, const Action& action)
{
    reducer(state, action);
    return state;
}

} // namespace ulvo::test
