#pragma once

#include <stdexcept>

namespace ulvo::json {

// A reply that does not match its model: a missing required key, a wrong JSON type, a bad item;
// or text that is not JSON. The message never quotes the text.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text refused before any tree is built: over its size limit or nested too deep.
class LimitError : public ReadError {
public:
    using ReadError::ReadError;
};

// Deeper nesting than any real reply or frame; it bounds every recursion over a read tree.
inline constexpr int kMaxDepth = 256;

} // namespace ulvo::json
