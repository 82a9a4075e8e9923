#pragma once

#include "base/action.h"
#include "base/store.h"
#include "socket/models/peers_data_model.h"
#include "socket/redux/peer_list.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace ulvo {

// Everyone in the room, and the teacher's filtered view of them.
struct PeersWidgetAppState {
    PeerRoster allPeers; // in order of arrival
    QString searchKeyword;
    PeerRoster filteredPeers;

    bool operator==(const PeersWidgetAppState&) const = default;
    QString toString() const;
    std::size_t hash() const;
};

namespace peers {
struct UpdateSearchKeyword {
    QString value;
};
struct UpdateFilteredPeers {
    PeerRoster value;
};
struct UpdateAllPeers {
    PeerRoster value;
};
} // namespace peers

void peersMessageStateReducer(PeersWidgetAppState& state, const Action& action);

// The peers whose name contains the keyword, ignoring case, in list order.
PeerRoster peersMatching(const PeerRoster& peers, const QString& keyword);

// Thunks, for any root state S with a field `peersWidgetAppState`.

// The teacher's search: an empty keyword leaves the list as it is.
template <typename S> Thunk<S> filteredPeers()
{
    return [](std::shared_ptr<Store<S>> store) {
        const PeersWidgetAppState& s = store->state().peersWidgetAppState;
        if (s.searchKeyword.isEmpty())
            return;
        store->dispatch(peers::UpdateFilteredPeers{peersMatching(s.allPeers, s.searchKeyword)});
    };
}

// A peer joined: both lists become the room with the newcomer, unless that id is listed already.
template <typename S> Thunk<S> addJoinedPeer(PeerPtr peer)
{
    return [peer = std::move(peer)](std::shared_ptr<Store<S>> store) {
        const PeerRoster& all = store->state().peersWidgetAppState.allPeers;
        if (!peer || all.containsId(peer->id))
            return;
        const PeerRoster next = all.appended(peer);
        store->dispatch(peers::UpdateAllPeers{next});
        store->dispatch(peers::UpdateFilteredPeers{next});
    };
}

// A peer left: both lists become the room without that id.
template <typename S> Thunk<S> removeLeftPeer(QString id)
{
    return [id = std::move(id)](std::shared_ptr<Store<S>> store) {
        const PeerRoster rest = store->state().peersWidgetAppState.allPeers.without(id);
        store->dispatch(peers::UpdateAllPeers{rest});
        store->dispatch(peers::UpdateFilteredPeers{rest});
    };
}

// The search was cleared: the whole room again.
template <typename S> Thunk<S> defaultPeers()
{
    return [](std::shared_ptr<Store<S>> store) {
        store->dispatch(peers::UpdateFilteredPeers{store->state().peersWidgetAppState.allPeers});
    };
}

template <typename S> Thunk<S> setPeerInitialData()
{
    return [](std::shared_ptr<Store<S>> store) {
        store->dispatch(peers::UpdateAllPeers{});
        store->dispatch(peers::UpdateFilteredPeers{});
    };
}

} // namespace ulvo

template <> struct std::hash<ulvo::PeersWidgetAppState> {
    std::size_t operator()(const ulvo::PeersWidgetAppState& s) const { return s.hash(); }
};
