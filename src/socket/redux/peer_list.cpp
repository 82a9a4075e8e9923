/*
 * Implements a participant list whose copies share one append-only item store, each list seeing
 * only its first m_size entries. Appending extends that store when the list reaches its end and
 * copies the prefix otherwise; removal builds a new store and records what was taken out.
 */
#include "socket/redux/peer_list.h"

#include <utility>

namespace ulvo {

void PeerRoster::Shared::add(PeerPtr peer)
{
    // Must come before the push: items.size() is still the position the peer will take, and the
    // move empties the pointer. emplace keeps an existing entry, so a repeated id stays at its
    // first position. A null peer takes a place but gets no index entry.
    if (peer)
        firstAt.emplace(peer->id, items.size());
    items.push_back(std::move(peer));
}

PeerRoster::PeerRoster(std::vector<PeerPtr> peers)
{
    if (peers.empty())
        return;
    m_shared = std::make_shared<Shared>();
    for (PeerPtr& peer : peers)
        m_shared->add(std::move(peer));
    m_size = m_shared->items.size();
}

PeerRoster::PeerRoster(std::initializer_list<PeerPtr> peers)
    : PeerRoster(std::vector<PeerPtr>(peers))
{
}

bool PeerRoster::containsId(const QString& id) const
{
    if (!m_shared)
        return false;
    const auto it = m_shared->firstAt.find(id);
    // The index covers the whole store, including peers appended by longer lists. If this list has
    // 2 entries and a longer one added an id at position 2, then 2 < 2 fails and the id is not
    // listed here.
    return it != m_shared->firstAt.end() && it->second < m_size;
}

PeerRoster PeerRoster::appended(PeerPtr peer) const
{
    PeerRoster next;
    if (m_shared && m_shared->items.size() == m_size) {
        // Nobody has grown this list yet: grow it in place, every list keeps its own prefix.
        next.m_shared = m_shared;
    } else {
        next.m_shared = std::make_shared<Shared>();
        // Only this list's prefix is copied, and add rebuilds the index, so ids appended by other
        // lists do not carry over.
        for (std::size_t i = 0; i < m_size; ++i)
            next.m_shared->add(m_shared->items[i]);
    }
    next.m_shared->add(std::move(peer));
    next.m_size = m_size + 1;
    return next;
}

PeerRoster PeerRoster::without(const QString& id) const
{
    // Someone who is not listed leaves the list as it is (and its views with nothing to do).
    if (!containsId(id))
        return *this;
    std::vector<PeerPtr> rest;
    rest.reserve(m_size);
    auto removal = std::make_shared<Removal>();
    removal->from = m_shared;
    // The size is kept beside the store because the store may grow later and no longer tell how
    // long the older list was.
    removal->fromSize = m_size;
    for (std::size_t i = 0; i < m_size; ++i) {
        const PeerPtr& peer = (*this)[i];
        // Every entry with the id goes, duplicates included; null entries stay.
        if (!peer || peer->id != id)
            rest.push_back(peer);
        else
            removal->at.push_back(i);
    }
    PeerRoster out(std::move(rest));
    out.m_removal = std::move(removal);
    return out;
}

const std::vector<std::size_t>* PeerRoster::removedFrom(const PeerRoster& older) const
{
    // Both store and length must match, as lists of different lengths can share a store. The weak
    // pointer does not keep the old items alive.
    if (!m_removal || older.m_size != m_removal->fromSize || !older.m_shared ||
        m_removal->from.lock() != older.m_shared)
        return nullptr;
    return &m_removal->at;
}

std::vector<PeerPtr> PeerRoster::toVector() const
{
    return std::vector<PeerPtr>(begin(), end());
}

bool operator==(const PeerRoster& a, const PeerRoster& b)
{
    if (a.m_size != b.m_size)
        return false;
    // The same store and the same length mean the same prefix, so no entry needs comparing.
    if (a.m_shared == b.m_shared || a.m_size == 0)
        return true;
    for (std::size_t i = 0; i < a.m_size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace ulvo
