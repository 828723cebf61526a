// Numbers are little-endian and of fixed width, lengths are 7-bit varints, a variant is its index and then its
// content, and a struct is its described fields in order. The reader never trusts a length: containers grow only as
// their items are really read, and after the first fault every further read does nothing.

#include "realtime/protocol/Codec.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <bit>
#include <cstring>
#include <stdexcept>

namespace vexmoor::realtime
{

namespace
{

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the wire as they lie in memory");

// Leaves bool out because Reader must check its byte: copying anything but 0 or 1 into a bool is
// undefined.
template <class T> constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Calls `archive` with each part of a compound, so that reader and writer share one description of it.
template <class T> void ForEachPart(T& value, auto& archive)
{
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Plain, Vector2> || std::is_same_v<Plain, Vector3> || std::is_same_v<Plain, Quaternion>)
    {
        archive(value.x);
        archive(value.y);
        // A Vector2 stops at two numbers, a Vector3 takes three and a Quaternion four.
        if constexpr (requires { value.z; })
            archive(value.z);
        if constexpr (requires { value.w; })
            archive(value.w);
    }
    else if constexpr (requires { value.second; })
    {
        archive(value.first);
        archive(value.second);
    }
    else if constexpr (std::is_same_v<Plain, Value>)
    {
        archive(value.Data());
    }
    else if constexpr (!std::is_same_v<Plain, std::monostate>)
    {
        // Walks the fields in the order of their BOOST_DESCRIBE_STRUCT list. A field missing from
        // that list is never sent, and reordering the list changes the wire format.
        boost::mp11::mp_for_each<boost::describe::describe_members<Plain, boost::describe::mod_public>>(
            [&](auto member) { archive(value.*member.pointer); });
    }
}

class Writer
{
public:
    explicit Writer(Bytes& bytes) : _bytes(bytes) {}

    template <class T> void operator()(const T& value)
    {
        // Reader takes an enum as one byte and accepts values below its enumerator count, so an
        // enum sent here needs a one-byte underlying type and values running from 0 without gaps.
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            Append(&value, sizeof(value));
        else
            ForEachPart(value, *this);
    }

    void operator()(const std::string& text)
    {
        WriteLength(text.size());
        Append(text.data(), text.size());
    }

    template <class T> void operator()(const std::vector<T>& items)
    {
        WriteLength(items.size());
        for (const T& item : items)
            (*this)(item);
    }

    void operator()(const Table& table)
    {
        // The count holds for the whole message, as nested values come back to this same Writer:
        // eight tables deep passes, the ninth throws.
        if (++_depth > MaxTableNesting)
            throw std::length_error("Tables are nested too deeply to be sent");
        WriteLength(table.size());
        for (const auto& entry : table)
            (*this)(entry);
        --_depth;
    }

    template <class... Ts> void operator()(const std::variant<Ts...>& variant)
    {
        // One byte holds the index, so a variant may have at most 256 alternatives.
        _bytes.push_back(static_cast<std::uint8_t>(variant.index()));
        std::visit(*this, variant);
    }

private:
    void Append(const void* data, std::size_t size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        _bytes.insert(_bytes.end(), first, first + size);
    }

    void WriteLength(std::size_t length)
    {
        // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
        // becomes 0xAC 0x02.
        for (; length >= 0x80; length >>= 7)
            _bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>(length));
    }

    Bytes& _bytes;
    int _depth = 0;
};

// Consumes `_rest` from the front and keeps one flag, `_sound`, that never recovers once false.
// Faults raise no exception: later reads turn into no-ops and leave values at their defaults or at
// index 0, so the caller must ask ReadAllCleanly before using the result.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    // Bytes left over after a complete message are a fault too.
    bool ReadAllCleanly() const { return _sound && _rest.empty(); }

    template <class T> void operator()(T& value)
    {
        if constexpr (IsNumber<T>)
        {
            // Require must come before Take, which does not check the size itself.
            if (Require(_rest.size() >= sizeof(T)))
                std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            value = ReadIndex(2) == 1;
        }
        else if constexpr (std::is_enum_v<T>)
        {
            value = static_cast<T>(ReadIndex(boost::mp11::mp_size<boost::describe::describe_enumerators<T>>::value));
        }
        else
        {
            ForEachPart(value, *this);
        }
    }

    void operator()(std::string& text)
    {
        // ReadLength never returns more than is left, so Take stays in range.
        const auto bytes = Take(ReadLength());
        text.assign(bytes.begin(), bytes.end());
    }

    template <class T> void operator()(std::vector<T>& items)
    {
        for (std::size_t left = ReadLength(); left > 0 && _sound; --left)
            (*this)(items.emplace_back());
    }

    void operator()(Table& table)
    {
        // Too deep a table clears `_sound`, which makes ReadLength return 0 and so ends the
        // recursion: nesting in the input cannot exhaust the stack.
        Require(++_depth <= MaxTableNesting);
        for (std::size_t left = ReadLength(); left > 0 && _sound; --left)
        {
            std::uint8_t key = 0;
            (*this)(key);
            (*this)(table[key]);
        }
        --_depth;
    }

    template <class... Ts> void operator()(std::variant<Ts...>& variant)
    {
        // mp_with_index needs an index within range, which ReadIndex ensures by giving 0 on a
        // fault.
        boost::mp11::mp_with_index<sizeof...(Ts)>(ReadIndex(sizeof...(Ts)),
                                                  [&](auto index) { (*this)(variant.template emplace<index>()); });
    }

private:
    bool Require(bool condition) { return _sound = _sound && condition; }

    std::span<const std::uint8_t> Take(std::size_t size)
    {
        const auto taken = _rest.first(size);
        _rest = _rest.subspan(size);
        return taken;
    }

    std::uint8_t ReadIndex(std::size_t count)
    {
        std::uint8_t index = 0;
        (*this)(index);
        return Require(index < count) ? index : 0;
    }

    // Every item takes at least a byte, so no honest length exceeds what is left.
    std::size_t ReadLength()
    {
        // Four groups of seven bits reach 268,435,455, far above MaxRelayMessageSize, and a fifth
        // byte is a fault. `byte` starts with its top bit set so that the loop goes on to read a
        // first byte.
        constexpr int LengthBits = 28;
        std::size_t length = 0;
        std::uint8_t byte = 0x80;
        for (int shift = 0; (byte & 0x80) != 0 && Require(shift < LengthBits); shift += 7)
        {
            (*this)(byte);
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        }
        return Require(length <= _rest.size()) ? length : 0;
    }

    std::span<const std::uint8_t> _rest;
    int _depth = 0;
    bool _sound = true;
};

} // namespace

Bytes Encode(const Message& message)
{
    constexpr std::size_t TypicalSize = 128;
    Bytes bytes;
    bytes.reserve(TypicalSize);
    Writer writer(bytes);
    writer(message);
    return bytes;
}

std::optional<Message> Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > MaxRelayMessageSize)
        return std::nullopt;
    // A fault midway leaves this half filled, so it is returned only after the final check.
    Message message;
    Reader reader(bytes);
    reader(message);
    if (!reader.ReadAllCleanly())
        return std::nullopt;
    return message;
}

} // namespace vexmoor::realtime
