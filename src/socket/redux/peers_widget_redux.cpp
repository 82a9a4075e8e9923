/*
 * Holds the reducer, text and hash of the participants slice, and the name search behind its
 * filtered list. The reducer sets one field per action and derives nothing, so the thunks must
 * dispatch allPeers and filteredPeers separately.
 */
#include "socket/redux/peers_widget_redux.h"

#include "base/hash_mix.h"

#include <QHash>
#include <QStringList>

namespace ulvo {

namespace {

QString peerListText(const PeerRoster& list)
{
    QStringList items;
    for (std::size_t i = 0; i < list.size(); ++i)
        items << QStringLiteral("PeersDataModel");
    return QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

} // namespace

QString PeersWidgetAppState::toString() const
{
    // The keyword is free text; passing all three values to one arg call fills the markers in a
    // single pass, so a keyword such as "%3" stays as typed.
    return QStringLiteral("PeersWidgetAppState(allPeers: %1, searchKeyword: %2, filteredPeers: %3)")
        .arg(peerListText(allPeers), searchKeyword, peerListText(filteredPeers));
}

std::size_t PeersWidgetAppState::hash() const
{
    std::size_t seed = 0;
    hashMixList(seed, allPeers);
    hashMix(seed, qHash(searchKeyword));
    hashMixList(seed, filteredPeers);
    return seed;
}

void peersMessageStateReducer(PeersWidgetAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<peers::UpdateSearchKeyword>())
        state.searchKeyword = a->value;
    else if (const auto* a = action.action_cast<peers::UpdateFilteredPeers>())
        state.filteredPeers = a->value;
    else if (const auto* a = action.action_cast<peers::UpdateAllPeers>())
        state.allPeers = a->value;
}

PeerRoster peersMatching(const PeerRoster& peers, const QString& keyword)
{
    // An empty keyword is contained in every name and so matches all non-null peers.
    const QString needle = keyword.toLower();
    std::vector<PeerPtr> out;
    for (const PeerPtr& peer : peers) {
        if (peer && peer->name.toLower().contains(needle))
            out.push_back(peer);
    }
    // The result has its own store, so it does not count as an extension of the list searched,
    // even when everyone matches.
    return PeerRoster(std::move(out));
}

} // namespace ulvo
