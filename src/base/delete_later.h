#pragma once

#include <QObject>

namespace ulvo {

// A deleter for objects that may still have events queued (replies resuming a coroutine):
// they end once control is back in the event loop.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace ulvo
