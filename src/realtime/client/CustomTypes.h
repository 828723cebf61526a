#pragma once

#include "realtime/protocol/Value.h"

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <typeindex>

namespace vexmoor::realtime
{

/// The game's own compact records, each under a one-byte code. The relay passes them on without looking inside.
class CustomTypes
{
public:
    template <class T> using Encoder = std::function<Bytes(const T&)>;
    /// The bytes come from another player and may have any length: throw when they are no such record.
    template <class T> using Decoder = std::function<T(std::span<const std::uint8_t>)>;

    /// False, and nothing changes, when the type or the code is taken.
    template <class T> bool Register(std::uint8_t code, Encoder<T> encode, Decoder<T> decode)
    {
        for (const auto& [type, entry] : _types)
        {
            if (entry.Code == code)
                return false;
        }
        return _types.emplace(typeid(T), Entry{code, Coder<T>{std::move(encode), std::move(decode)}}).second;
    }

    template <class T> Value Pack(const T& record) const { return Record{CodeOf<T>(), CoderOf<T>().Encode(record)}; }

    template <class T> Value Pack(const std::vector<T>& records) const
    {
        RecordArray array{CodeOf<T>(), {}};
        for (const T& record : records)
            array.Items.push_back(CoderOf<T>().Encode(record));
        return array;
    }

    /// None when the value is anything but one `T`.
    template <class T> std::optional<T> Unpack(const Value& value) const
    {
        const auto* record = value.TryAs<Record>();
        if (!record || record->Code != CodeOf<T>())
            return std::nullopt;
        return CoderOf<T>().Decode(record->Data);
    }

    /// None when the value is anything but an array of `T`.
    template <class T> std::optional<std::vector<T>> UnpackArray(const Value& value) const
    {
        const auto* array = value.TryAs<RecordArray>();
        if (!array || array->Code != CodeOf<T>())
            return std::nullopt;
        std::vector<T> records;
        for (const Bytes& item : array->Items)
            records.push_back(CoderOf<T>().Decode(item));
        return records;
    }

private:
    template <class T> struct Coder
    {
        Encoder<T> Encode;
        Decoder<T> Decode;
    };

    struct Entry
    {
        std::uint8_t Code;
        std::any Functions;
    };

    const Entry& Find(std::type_index type) const
    {
        const auto found = _types.find(type);
        if (found == _types.end())
            throw std::logic_error(std::string("Custom type is not registered: ") + type.name());
        return found->second;
    }

    template <class T> std::uint8_t CodeOf() const { return Find(typeid(T)).Code; }
    template <class T> const Coder<T>& CoderOf() const
    {
        return std::any_cast<const Coder<T>&>(Find(typeid(T)).Functions);
    }

    std::map<std::type_index, Entry> _types;
};

} // namespace vexmoor::realtime
