#pragma once

#include "base/action.h"
#include "base/store.h"
#include "socket/models/peers_data_model.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace ulvo {

// Participants have no value equality: held by pointer, compared by identity.
using PeerPtr = std::shared_ptr<const PeersDataModel>;

// Everyone in the room, and the teacher's filtered view of them.
struct PeersWidgetAppState {
    std::vector<PeerPtr> allPeers; // in order of arrival
    QString searchKeyword;
    std::vector<PeerPtr> filteredPeers;

    bool operator==(const PeersWidgetAppState&) const = default;
    QString toString() const;
    std::size_t hash() const;
};

namespace peers {
struct UpdateSearchKeyword {
    QString value;
};
struct UpdateFilteredPeers {
    std::vector<PeerPtr> value;
};
struct UpdateAllPeers {
    std::vector<PeerPtr> value;
};
} // namespace peers

PeersWidgetAppState peersMessageStateReducer(const PeersWidgetAppState& state,
                                             const Action& action);

// The peers whose name contains the keyword, ignoring case, in list order.
std::vector<PeerPtr> peersMatching(const std::vector<PeerPtr>& peers, const QString& keyword);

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
