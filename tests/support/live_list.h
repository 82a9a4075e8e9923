#pragma once

#include <algorithm>
#include <vector>

namespace ulvo::test {

// The objects of one kind that are alive, oldest first, and how many were ever made: fakes of
// the platform layers add themselves when made and leave when deleted.
template <typename T> class LiveList {
public:
    void add(T* item)
    {
        m_items.push_back(item);
        ++m_created;
    }
    void remove(T* item)
    {
        m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
    }
    const std::vector<T*>& items() const { return m_items; }
    T* last() const { return m_items.empty() ? nullptr : m_items.back(); }
    int created() const { return m_created; }

private:
    std::vector<T*> m_items;
    int m_created = 0;
};

} // namespace ulvo::test
