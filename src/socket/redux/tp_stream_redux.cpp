/*
 * Holds the stream status the server reports and the playback answer of the live video. Thunks
 * dispatch the actions and the reducer stores their values. Leaving a class advances the shared
 * load counter, clears the playback fields and marks the status as unreported.
 */
#include "socket/redux/tp_stream_redux.h"

#include "base/logging.h"
#include "base/text_form.h"
#include "redux/AppState.h"

#include <QDebug>

namespace ulvo {

QString TPStreamAppState::toString() const
{
    return text::form("TPStreamAppState", {{"streamStatusChangeTo", streamStatusChangeTo},
                                           {"statusReported", text::of(statusReported)},
                                           {"accestId", accestId},
                                           {"videoResponse", text::record("VideoResponseModel")}});
}

void tpStreamStateReducer(TPStreamAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<tpstream::UpdateStreamStatusChangeTo>()) {
        // A report counts even when its text equals the stored one: "Not Started" from the server
        // sets the flag, the default "Not Started" does not.
        state.streamStatusChangeTo = a->value;
        state.statusReported = true;
    } else if (action.is<tpstream::ForgetStatusReport>()) {
        // The text stays, so a reader must check the flag to know whether it belongs to this
        // class.
        state.statusReported = false;
    } else if (const auto* a = action.action_cast<tpstream::UpdateAccestId>()) {
        state.accestId = a->value;
    } else if (const auto* a = action.action_cast<tpstream::UpdateVideoResponse>()) {
        state.videoResponse = a->value;
    }
}

Thunk<AppState> getStatus(QString msg)
{
    return [msg](std::shared_ptr<Store<AppState>> store) {
        // An exception thrown by the dispatch ends here with a log line; whoever runs the thunk
        // does not see it.
        try {
            store->dispatch(tpstream::UpdateStreamStatusChangeTo{msg});
        } catch (...) {
            qCWarning(lcLive).noquote() << "err";
        }
    };
}

Thunk<AppState> setTpStreamInitialData()
{
    return [](std::shared_ptr<Store<AppState>> store) {
        // An answer for the class just left must not reach the next class's video.
        playbackLoads().next();
        store->dispatch(tpstream::UpdateAccestId{QString()});
        store->dispatch(tpstream::UpdateVideoResponse{VideoResponseModel{}});
        store->dispatch(tpstream::ForgetStatusReport{});
    };
}

LoadGeneration& playbackLoads()
{
    // One counter for the whole process, made on the first call. It is returned by reference, so a
    // reset here counts for the code that sends the requests too.
    static LoadGeneration generation;
    return generation;
}

} // namespace ulvo
