#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ulvo::json {

// What the client writes: ordered, writers emit their keys in the order they are set, and the
// backend relies on it.
using Json = nlohmann::ordered_json;

class Value;
// For Json(value): the value as a tree the client can change and write. Declared ahead of the
// class, so that the comparisons in it already see Value as convertible.
void to_json(Json& out, const Value& value);

namespace detail {
struct Document;
struct ValueAccess;
} // namespace detail

// What a Value may be built from, besides a Json: a scalar.
template <typename T>
concept JsonScalar = std::is_arithmetic_v<std::remove_cvref_t<T>> ||
    std::same_as<std::remove_cvref_t<T>, std::nullptr_t> ||
    std::is_convertible_v<const T&, std::string_view>;

// What the client reads from outside (replies, frames, stored texts): a read-only view into one
// parsed document, which lives as long as any value taken from it. Objects keep their keys in
// the text's order; where a key repeats, the last one counts.
//
// Built from anything a Json can be built from (the client's own values, tests), it is written
// out and parsed again: that is for small values only.
class Value {
public:
    Value() noexcept; // null
    Value(const Value& other) noexcept;
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Value(const Json& value) // NOLINT: as implicit as a Json's own constructors
        : Value(fromJson(value))
    {
    }
    // A braced tree, as a Json takes one: {{"data", {{"id", 1}}}}.
    Value(Json::initializer_list_t init) // NOLINT
        : Value(fromJson(Json(init)))
    {
    }
    template <JsonScalar T>
    Value(const T& value) // NOLINT
        : Value(fromJson(Json(value)))
    {
    }

    static Value fromJson(const Json& value);
    static Value object();
    static Value array();

    bool is_null() const;
    bool is_boolean() const;
    bool is_number() const;
    bool is_number_integer() const;  // a whole number within 64 bits, signed or not
    bool is_number_unsigned() const; // a whole number beyond the signed 64-bit range
    bool is_number_float() const;
    bool is_string() const;
    bool is_array() const;
    bool is_object() const;
    // A socket.io placeholder standing for one of the binary frames its packet came with.
    bool is_binary() const;

    // Items of a list, members of an object (a repeated key counted each time), 0 otherwise.
    std::size_t size() const;
    bool empty() const;
    bool contains(std::string_view key) const;

    // The item or member; null when there is none. The reference lasts as long as this value.
    const Value& item(std::size_t index) const;
    const Value& member(std::string_view key) const;
    template <std::integral I> const Value& operator[](I index) const
    {
        return item(static_cast<std::size_t>(index));
    }
    const Value& operator[](std::string_view key) const { return member(key); }
    const Value& operator[](const char* key) const { return member(key); }
    const Value& front() const { return item(0); }
    // The same, throwing std::out_of_range when there is none.
    const Value& at(std::size_t index) const;
    const Value& at(std::string_view key) const;
    // The member, or `fallback` when the key is missing.
    Value value(std::string_view key, const Value& fallback) const;
    std::string value(std::string_view key, const char* fallback) const;
    template <typename T>
    requires std::is_arithmetic_v<T> T value(std::string_view key, T fallback)
    const
    {
        if (!contains(key))
            return fallback;
        if constexpr (std::same_as<T, bool>)
            return member(key).get<bool>();
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(member(key).get<double>());
        else
            return static_cast<T>(member(key).get<std::int64_t>());
    }

    // The scalar as T (bool, std::int64_t, std::uint64_t, double or std::string); a wrong type
    // throws ReadError.
    template <typename T> T get() const;
    // The text of a string value; a wrong type throws ReadError.
    std::string_view text() const;
    // The bytes of a binary value; empty for anything else.
    QByteArray bytes() const;

    std::string dump() const;

    // Over a list's items or an object's member values, in the text's order.
    class const_iterator {
    public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        Value operator*() const;
        const_iterator& operator++();
        bool operator==(const const_iterator& other) const;

    private:
        friend class Value;
        std::shared_ptr<detail::Document> m_owner;
        bool m_object = false;
        alignas(8) unsigned char m_at[16] = {};
    };
    const_iterator begin() const;
    const_iterator end() const;

    friend bool operator==(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Json& b) { return a == fromJson(b); }
    template <JsonScalar T> friend bool operator==(const Value& a, const T& b)
    {
        return a == fromJson(Json(b));
    }
    friend std::ostream& operator<<(std::ostream& out, const Value& value);
    // For test failures: the text, not the items one by one.
    friend void PrintTo(const Value& value, std::ostream* out) { *out << value; }

private:
    friend struct detail::ValueAccess;
    struct Children;

    // At the first item of a list or an object, or past its last; none for any other value.
    const_iterator iteratorAt(bool pastTheLast) const;

    std::shared_ptr<detail::Document> m_owner; // null for the null value
    alignas(8) unsigned char m_at[16] = {};    // where in the document
    mutable std::unique_ptr<Children> m_children;
};

template <> bool Value::get<bool>() const;
template <> std::int64_t Value::get<std::int64_t>() const;
template <> std::uint64_t Value::get<std::uint64_t>() const;
template <> double Value::get<double>() const;
template <> std::string Value::get<std::string>() const;

// How far past a text's end the parser reads.
inline constexpr std::size_t kParserLookAhead = 64;

// While one stands on a thread, the texts read there that lie inside [begin, end) with room
// for the parser's look-ahead before `end` are read where they lie instead of from a copy: a
// long text is held once. The bytes up to `end` must be readable.
class ReadableUpTo {
public:
    ReadableUpTo(const char* begin, const char* end);
    ~ReadableUpTo();
    ReadableUpTo(const ReadableUpTo&) = delete;
    ReadableUpTo& operator=(const ReadableUpTo&) = delete;

private:
    const char* m_previousBegin;
    const char* m_previousEnd;
};

// JSON text as a value, nested no deeper than kMaxDepth; nullopt for anything the fast parser
// refuses, whether or not it is JSON. The one reading entry point (json_read.h) decides then.
std::optional<Value> tryParse(std::string_view text);

// Makes the socket.io placeholders ({"_placeholder":true,"num":i}) in `root` stand for
// `frames[i]`, so that they read as binary values. False when one names a frame that is not
// there. Walks the data without recursion.
bool attachFrames(Value& root, std::vector<QByteArray> frames);

} // namespace ulvo::json
