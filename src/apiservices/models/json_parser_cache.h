#pragma once

// For the reading code only: where texts too large for a thread's everyday parser are parsed.
#include <simdjson.h>

#include <chrono>
#include <cstddef>
#include <string_view>

namespace ulvo::json::detail {

// How long the parsers of large texts are kept after the last one was read.
inline constexpr std::chrono::milliseconds kLargeParserQuietSpell{2000};

// Parses `text` into `document` with this thread's parser for large texts, made with the first
// one and kept while they keep coming: its buffers, as large as the largest text, cost more to
// make than the parse itself. Once no large text has been read for the quiet spell, the
// application's event loop lets every parser that is not in use go (a thread's parser also
// goes with its thread).
// `inPlace`: the bytes after the text are readable (see ReadableUpTo), so it is not copied.
simdjson::error_code parseLargeText(simdjson::dom::document& document, std::string_view text,
                                    std::size_t maxDepth, bool inPlace);

} // namespace ulvo::json::detail
