#pragma once

#include <memory>
#include <utility>

namespace ulvo {

// The registry of host layers. Each layer is an interface I with a static createDefault()
// giving the real implementation; tests install fakes with setPlatform<I>().
template <typename I> class PlatformSlot {
public:
    static std::unique_ptr<I>& slot()
    {
        static std::unique_ptr<I> instance;
        return instance;
    }
};

template <typename I> I& platform()
{
    auto& s = PlatformSlot<I>::slot();
    if (!s)
        s = I::createDefault();
    return *s;
}

// Installs a layer and returns the previous one (null when none was made yet).
template <typename I> std::unique_ptr<I> setPlatform(std::unique_ptr<I> layer)
{
    auto& s = PlatformSlot<I>::slot();
    std::swap(s, layer);
    return layer;
}

} // namespace ulvo
