/*
 * Keeps the flag that tells the screens whether the connection is lost, in a store apart from the
 * root one.
 */
#include "socket/redux/live_connection_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString LiveConnectionAppState::toString() const
{
    return text::form("LiveConnectionAppState", {{"connectionLost", text::of(connectionLost)}});
}

void liveConnectionStateReducer(LiveConnectionAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<liveconnection::UpdateConnectionLost>())
        state.connectionLost = a->value;
}

const std::shared_ptr<Store<LiveConnectionAppState>>& liveConnectionStore()
{
    // The holder is allocated with new and never deleted, so the returned reference stays valid
    // even while other statics are destroyed at exit.
    static auto* store =
        new std::shared_ptr<Store<LiveConnectionAppState>>(Store<LiveConnectionAppState>::create(
            liveConnectionStateReducer, LiveConnectionAppState{}));
    return *store;
}

} // namespace ulvo
