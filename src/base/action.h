#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace ulvo {

// A dispatched value: an action record or a thunk, carried type-erased. Every action is a type
// of its own, so two modules' actions of the same name never match each other's reducers.
class Action {
public:
    template <typename T>
    requires(!std::is_same_v<std::decay_t<T>, Action>)
        Action(T value) // NOLINT(google-explicit-constructor): actions are passed as plain records
        : m_payload(std::make_shared<const std::decay_t<T>>(std::move(value)))
        , m_type(typeid(std::decay_t<T>))
        , m_hash(typeHash<std::decay_t<T>>())
    {
    }

    // The record, when the action is a T; null otherwise.
    template <typename T> const T* action_cast() const
    {
        return is<T>() ? static_cast<const T*>(m_payload.get()) : nullptr;
    }

    // Most tests a reducer makes fail: unequal hashes settle those without comparing the types'
    // names, which the C++ runtime does character by character.
    template <typename T> bool is() const { return m_hash == typeHash<T>() && m_type == typeid(T); }

    std::type_index type() const { return m_type; }

private:
    template <typename T> static std::size_t typeHash()
    {
        static const std::size_t hash = typeid(T).hash_code();
        return hash;
    }

    std::shared_ptr<const void> m_payload;
    std::type_index m_type;
    std::size_t m_hash;
};

template <typename T> const T* action_cast(const Action& action)
{
    return action.action_cast<T>();
}

} // namespace ulvo
