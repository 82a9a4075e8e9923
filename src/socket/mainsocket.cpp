#include "socket/mainsocket.h"

namespace ulvo {

void leaveRoomHandler(const std::shared_ptr<AppStore>& store, LeaveReason)
{
    // No room joined: only the recording and solo-class playback are reset.
    store->dispatch(setRecordingTpStreamInitialData());
    store->dispatch(setSoloTpStreamInitialData());
}

} // namespace ulvo
