#pragma once

#include "base/action.h"
#include "base/store.h"

#include <QString>

#include <memory>

namespace ulvo {

// The live class's connection as its screens show it. It has a store of its own, which the
// live-class module sets: a drop and a reconnection change none of the class's data in the root
// store.
struct LiveConnectionAppState {
    // The connection is lost (being made again, refused for good, or back with the class not
    // yet joined again): what is sent now goes nowhere.
    bool connectionLost = false;

    bool operator==(const LiveConnectionAppState&) const = default;
    QString toString() const;
};

namespace liveconnection {
struct UpdateConnectionLost {
    bool value;
};
} // namespace liveconnection

void liveConnectionStateReducer(LiveConnectionAppState& state, const Action& action);

// The one store of the run (never destroyed, as the connection it follows).
const std::shared_ptr<Store<LiveConnectionAppState>>& liveConnectionStore();

} // namespace ulvo
