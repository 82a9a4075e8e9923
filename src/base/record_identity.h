#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace ulvo {

// Model records have no value equality: two reads of one answer are two different records, so a
// slice that receives a freshly read record always counts as changed. Slices hold records and
// record lists by shared pointer to an immutable value: copying a slice (every dispatch does)
// copies pointers, never the records, and the pointer is the identity.

// A model record as a slice holds it, compared by identity. Assigning a record (even an equal
// one) gives a new identity; copying keeps it. Read it with -> or *, or pass it where a
// `const T&` is taken.
template <typename T> class Rec {
public:
    Rec()
        : m_record(std::make_shared<const T>())
    {
    }
    Rec(T value) // NOLINT(google-explicit-constructor): slices take plain records
        : m_record(std::make_shared<const T>(std::move(value)))
    {
    }

    const T& get() const { return *m_record; }
    const T& operator*() const { return *m_record; }
    const T* operator->() const { return m_record.get(); }
    operator const T&() const { return *m_record; } // NOLINT(google-explicit-constructor)

    bool operator==(const Rec& other) const { return m_record == other.m_record; }

private:
    std::shared_ptr<const T> m_record;
};

namespace detail {

// A read-only vector behind a shared pointer, with the reading side of std::vector.
template <typename T> class SharedVector {
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_reference = const T&;
    using reference = const T&;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    SharedVector(std::vector<T> items)
        : m_items(std::make_shared<const std::vector<T>>(std::move(items)))
    {
    }

    const std::vector<T>& items() const { return *m_items; }
    operator const std::vector<T>&() const { return *m_items; } // NOLINT

    std::size_t size() const { return m_items->size(); }
    bool empty() const { return m_items->empty(); }
    const T& operator[](std::size_t i) const { return (*m_items)[i]; }
    const T& at(std::size_t i) const { return m_items->at(i); }
    const T& front() const { return m_items->front(); }
    const T& back() const { return m_items->back(); }
    const T* data() const { return m_items->data(); }
    const_iterator begin() const { return m_items->begin(); }
    const_iterator end() const { return m_items->end(); }
    const_iterator cbegin() const { return m_items->cbegin(); }
    const_iterator cend() const { return m_items->cend(); }

protected:
    explicit SharedVector(std::shared_ptr<const std::vector<T>> items)
        : m_items(std::move(items))
    {
    }
    bool sameItems(const SharedVector& other) const { return m_items == other.m_items; }

private:
    std::shared_ptr<const std::vector<T>> m_items;
};

} // namespace detail

// A list of model records as a slice holds it, compared as one identity: a list assigned anew
// counts as changed, a copied one does not.
template <typename T> class RecList : public detail::SharedVector<T> {
public:
    RecList()
        : detail::SharedVector<T>(std::vector<T>{})
    {
    }
    RecList(std::vector<T> items) // NOLINT(google-explicit-constructor)
        : detail::SharedVector<T>(std::move(items))
    {
    }
    RecList(std::initializer_list<T> items)
        : detail::SharedVector<T>(std::vector<T>(items))
    {
    }

    bool operator==(const RecList& other) const { return this->sameItems(other); }
};

// A list as a slice holds it, compared item by item (records held by pointer compare by
// identity): a copy shares the items, and a list built apart with the same items is equal.
template <typename T> class SharedList : public detail::SharedVector<T> {
public:
    SharedList()
        : detail::SharedVector<T>(none())
    {
    }
    SharedList(std::vector<T> items) // NOLINT(google-explicit-constructor)
        : detail::SharedVector<T>(std::move(items))
    {
    }
    SharedList(std::initializer_list<T> items)
        : detail::SharedVector<T>(std::vector<T>(items))
    {
    }

    bool operator==(const SharedList& other) const
    {
        return this->sameItems(other) || this->items() == other.items();
    }

private:
    static const std::shared_ptr<const std::vector<T>>& none()
    {
        static const auto none = std::make_shared<const std::vector<T>>();
        return none;
    }
};

} // namespace ulvo
