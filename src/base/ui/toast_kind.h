#pragma once

namespace ulvo {

// How a toast looks: green, amber or red.
enum class ToastKind { Success, Warning, Error };

} // namespace ulvo
