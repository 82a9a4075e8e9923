#pragma once

// The inside of a json::Value, for the reading code only: the parsed document and the way from
// a value to its place in it.
#include "apiservices/models/json_value.h"

#include <simdjson.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ulvo::json {

namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) <= 16 && std::is_trivially_copyable_v<dom::element>);
static_assert(sizeof(dom::array::iterator) <= 16 &&
              std::is_trivially_copyable_v<dom::array::iterator>);
static_assert(sizeof(dom::object::iterator) <= 16 &&
              std::is_trivially_copyable_v<dom::object::iterator>);

namespace detail {

struct Document {
    dom::document dom;
    // Set once the packet's binary frames arrived: its placeholders then read as binary values.
    std::vector<QByteArray> frames;
    bool framesAttached = false;
};

template <typename T> T load(const unsigned char* at)
{
    T out;
    std::memcpy(static_cast<void*>(&out), at, sizeof(T));
    return out;
}

template <typename T> void store(unsigned char* at, const T& in)
{
    std::memcpy(at, static_cast<const void*>(&in), sizeof(T));
}

struct ValueAccess {
    static dom::element element(const Value& v) { return load<dom::element>(v.m_at); }
    static const Document* doc(const Value& v) { return v.m_owner.get(); }
    static Value make(std::shared_ptr<Document> doc, dom::element e)
    {
        Value v;
        v.m_owner = std::move(doc);
        store(v.m_at, e);
        return v;
    }
    static Value child(const Value& parent, dom::element e) { return make(parent.m_owner, e); }
    static std::shared_ptr<Document>& owner(Value& v) { return v.m_owner; }
};

inline bool isType(dom::element e, dom::element_type t)
{
    return e.type() == t;
}

// The last member named `key` (a repeated key: the last one counts, as a map-based reader does).
// `object` must be an object.
inline std::optional<dom::element> lastMember(dom::element object, std::string_view key)
{
    std::optional<dom::element> found;
    const dom::object members = object.get_object().value_unsafe();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it.key_length() == key.size() &&
            std::memcmp(it.key_c_str(), key.data(), key.size()) == 0)
            found = it.value();
    }
    return found;
}

} // namespace detail

} // namespace ulvo::json
