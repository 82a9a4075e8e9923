#pragma once

#include <chrono>
#include <cstddef>

namespace ulvo {

// How long after the last call the freed heap goes back.
inline constexpr std::chrono::milliseconds kHeapReleaseDelay{1000};

// Gives the memory that large texts took and freed back to the system once such calls stop for
// kHeapReleaseDelay: the C library keeps freed blocks of that size for the next ones, in every
// thread's arena. Call it on the application's thread; without an application it does nothing.
void releaseFreedHeapSoon();

// Blocks of kOwnMappingBytes and more get a mapping of their own, given back when freed. The C
// library otherwise raises that threshold to the largest block freed so far, and keeps every
// later block of that size in its heaps after use: a run of long messages would stay resident.
// Once per process; the first call sets it.
inline constexpr std::size_t kOwnMappingBytes = 1024 * 1024;
void mapLargeBlocksApart();

} // namespace ulvo
