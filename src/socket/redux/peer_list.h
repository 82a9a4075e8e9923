#pragma once

#include "socket/models/peers_data_model.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ulvo {

// Participants have no value equality: held by pointer, compared by identity.
using PeerPtr = std::shared_ptr<const PeersDataModel>;

// A read-only list of the room's participants, cheap to copy and to grow: a list made by
// appending shares its items with the list it came from, and finds an id by hash. A join thus
// costs the same in a room of 20,000 as in a room of two; a leave or a search reads the list
// once. Appending to a list whose items others have already grown past copies it first.
class PeerRoster {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PeerPtr;
        using difference_type = std::ptrdiff_t;
        using pointer = const PeerPtr*;
        using reference = const PeerPtr&;

        const_iterator() = default;
        reference operator*() const { return (*m_items)[m_at]; }
        pointer operator->() const { return &(*m_items)[m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_at;
            return was;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        friend class PeerRoster;
        const_iterator(const std::deque<PeerPtr>* items, std::size_t at)
            : m_items(items)
            , m_at(at)
        {
        }
        const std::deque<PeerPtr>* m_items = nullptr;
        std::size_t m_at = 0;
    };
    using iterator = const_iterator;
    using value_type = PeerPtr;

    PeerRoster() = default;
    PeerRoster(std::vector<PeerPtr> peers);
    PeerRoster(std::initializer_list<PeerPtr> peers);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const PeerPtr& operator[](std::size_t i) const { return m_shared->items[i]; }
    const PeerPtr& front() const { return m_shared->items.front(); }
    const PeerPtr& back() const { return m_shared->items[m_size - 1]; }
    const_iterator begin() const { return {m_shared ? &m_shared->items : nullptr, 0}; }
    const_iterator end() const { return {m_shared ? &m_shared->items : nullptr, m_size}; }

    // Whether a peer with this id is listed.
    bool containsId(const QString& id) const;
    // This list followed by the peer (no duplicate check).
    PeerRoster appended(PeerPtr peer) const;
    // The peers whose id differs, in their order.
    PeerRoster without(const QString& id) const;
    // Whether this list is `older` with peers appended after it, nothing removed or moved: its
    // peers from older.size() on are then the new ones. Told without reading either list, so
    // a view that shows a growing room reads only the newcomers.
    bool extends(const PeerRoster& older) const
    {
        return older.m_size <= m_size && (older.m_size == 0 || older.m_shared == m_shared);
    }
    // Where this list is `older` without the peers of one leave: their positions in `older`,
    // in order; null for any other list.
    const std::vector<std::size_t>* removedFrom(const PeerRoster& older) const;
    std::vector<PeerPtr> toVector() const;

    // The same peers (by identity) in the same order.
    friend bool operator==(const PeerRoster& a, const PeerRoster& b);

private:
    struct Shared {
        std::deque<PeerPtr> items;                        // never shrinks; lists see a prefix
        std::unordered_map<QString, std::size_t> firstAt; // each id's first position
        void add(PeerPtr peer);
    };

    // The list a leave made this one from, and where the leavers stood in it.
    struct Removal {
        std::weak_ptr<Shared> from;
        std::size_t fromSize = 0;
        std::vector<std::size_t> at;
    };

    std::shared_ptr<Shared> m_shared;
    std::size_t m_size = 0;
    std::shared_ptr<const Removal> m_removal;
};

} // namespace ulvo
