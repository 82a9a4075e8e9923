#pragma once

#include <atomic>
#include <cstdint>

namespace ulvo {

// Model records have no value equality: two reads of one answer are two different records, so a
// slice that receives a freshly read record always counts as changed. A record carries one of
// these and compares by it; copies of a record share its identity.
class RecordIdentity {
public:
    RecordIdentity()
        : m_id(next())
    {
    }
    bool operator==(const RecordIdentity&) const = default;

private:
    static std::uint64_t next()
    {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t m_id;
};

} // namespace ulvo

#include <utility>
#include <vector>

namespace ulvo {

// A model record as a slice holds it: the record itself, compared by identity. Assigning a
// record gives a new identity; copying the slice keeps it.
template <typename T> struct Rec : T {
    Rec() = default;
    Rec(T value) // NOLINT(google-explicit-constructor): slices take plain records
        : T(std::move(value))
    {
    }
    bool operator==(const Rec& other) const { return identity == other.identity; }

    RecordIdentity identity;
};

// A list of model records as a slice holds it, compared as one identity.
template <typename T> struct RecList : std::vector<T> {
    RecList() = default;
    RecList(std::vector<T> items) // NOLINT(google-explicit-constructor)
        : std::vector<T>(std::move(items))
    {
    }
    bool operator==(const RecList& other) const { return identity == other.identity; }

    RecordIdentity identity;
};

} // namespace ulvo
