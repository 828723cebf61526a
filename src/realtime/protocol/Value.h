#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vexmoor::realtime
{

class Value;

using Bytes = std::vector<std::uint8_t>;
using Values = std::vector<Value>;
using Table = std::map<std::uint8_t, Value>;

/// A game's own record in packed form; see `CustomTypes`.
struct Record
{
    std::uint8_t Code = 0;
    Bytes Data;

    bool operator==(const Record&) const = default;
};

struct RecordArray
{
    std::uint8_t Code = 0;
    std::vector<Bytes> Items;

    bool operator==(const RecordArray&) const = default;
};

/// Anything that can travel. A value keeps its exact type and bits: an int never arrives as a float or a byte.
class Value
{
public:
    /// The order is part of the wire format.
    using Variant = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, float, double, std::string, Vector2,
                                 Vector3, Quaternion, std::vector<std::int32_t>, Table, Record, RecordArray>;

    Value() = default;
    Value(bool value) : _data(value) {}
    Value(std::uint8_t value) : _data(value) {}
    Value(std::int32_t value) : _data(value) {}
    Value(float value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(const Vector2& value) : _data(value) {}
    Value(const Vector3& value) : _data(value) {}
    Value(const Quaternion& value) : _data(value) {}
    Value(std::vector<std::int32_t> value) : _data(std::move(value)) {}
    Value(Table value) : _data(std::move(value)) {}
    Value(Record value) : _data(std::move(value)) {}
    Value(RecordArray value) : _data(std::move(value)) {}
    Value(const void*) = delete; // A pointer would silently become a bool.

    bool IsNone() const { return Is<std::monostate>(); }

    template <class T> bool Is() const { return std::holds_alternative<T>(_data); }

    /// Null when the value has another type.
    template <class T> const T* TryAs() const { return std::get_if<T>(&_data); }

    /// Throws when the value has another type.
    template <class T> const T& As() const
    {
        if (const T* value = TryAs<T>())
            return *value;
        ThrowWrongType(Variant(std::in_place_type<T>).index());
    }

    const Variant& Data() const { return _data; }
    Variant& Data() { return _data; }

    /// Roughly the memory that the value takes, which is what the relay's caps count.
    std::size_t Footprint() const;

    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowWrongType(std::size_t wanted) const;

    Variant _data;
};

/// The keys of one write, in the writer's order. None removes a key.
using PropertyUpdate = std::vector<std::pair<std::string, Value>>;

} // namespace vexmoor::realtime
