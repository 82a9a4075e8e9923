#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace ulvo {

// Folds one hash into a running seed (the boost recipe), for slices hashed field by field.
inline void hashMix(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Every item of a list, then its length.
template <typename List> void hashMixList(std::size_t& seed, const List& list)
{
    for (const auto& item : list)
        hashMix(seed, std::hash<std::decay_t<decltype(item)>>{}(item));
    hashMix(seed, list.size());
}

} // namespace ulvo
