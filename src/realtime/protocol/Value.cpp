/*
 * Measures, compares and names the types of the values that travel over the network, descending
 * into nested tables so that the relay can cap their size.
 */
#include "realtime/protocol/Value.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace vexmoor::realtime
{

namespace
{

// Looked up by the variant's index, so the order has to follow `Value::Variant`. The assertion
// below catches a wrong count, but not two swapped names.
constexpr std::array TypeNames{"none",    "bool",    "byte",     "int",       "float", "double", "text",
                               "vector2", "vector3", "rotation", "int array", "table", "record", "record array"};
static_assert(TypeNames.size() == std::variant_size_v<Value::Variant>);

} // namespace

std::size_t Value::Footprint() const
{
    std::size_t size = sizeof(Value);
    if (const auto* text = TryAs<std::string>())
    {
        size += text->size();
    }
    else if (const auto* numbers = TryAs<std::vector<std::int32_t>>())
    {
        size += numbers->size() * sizeof(std::int32_t);
    }
    else if (const auto* record = TryAs<Record>())
    {
        size += record->Data.size();
    }
    else if (const auto* records = TryAs<RecordArray>())
    {
        for (const Bytes& item : records->Items)
            size += sizeof(item) + item.size();
    }
    else if (const auto* table = TryAs<Table>())
    {
        // Keys are not counted. A table with the single text "abc" comes to twice `sizeof(Value)`
        // plus 3.
        for (const auto& [key, value] : *table)
            size += value.Footprint();
    }
    return size;
}

bool Value::operator==(const Value& other) const
{
    return _data == other._data;
}

void Value::ThrowWrongType(std::size_t wanted) const
{
    throw std::runtime_error(
        fmt::format("Network value is {}, expected {}", TypeNames[_data.index()], TypeNames[wanted]));
}

} // namespace vexmoor::realtime
