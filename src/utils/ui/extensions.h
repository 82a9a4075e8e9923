#pragma once

#include <QWidget>

namespace ulvo {

// The one width test of the client: wide arrangement when the window is wider than 600
// logical pixels (exactly 600 is narrow).
inline constexpr int kWideWindowWidth = 600;

inline bool isWebOrLandScape(const QWidget* context)
{
    if (!context)
        return false;
    return context->window()->width() > kWideWindowWidth;
}

// The same test under the name the screens know it by.
namespace ContextExtensions {
using ulvo::isWebOrLandScape;
} // namespace ContextExtensions

} // namespace ulvo
