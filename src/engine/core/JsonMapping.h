#pragma once

// Records to and from JSON. A record is any struct described with BOOST_DESCRIBE_STRUCT; its members are mapped by
// name, and those the JSON lacks keep their defaults. The conventions hold for every data file and saved record:
//   - a float reads from a number or from a text ("1.5", "1,5") and is written as a text; an int reads from either;
//   - an enum reads from its member's name or number and is written by name;
//   - null reads as none into an optional or a pointer, and as empty into a text, list or map;
//   - a `const T*` reads from a resource path, and is null when there is no such resource;
//   - vectors are lists of numbers, a rotation is a list of Euler angles, and a colour is "#rrggbb", "#rrggbbaa", a
//     name from Palette.json, either of those followed by "@alpha", or a list of three or four numbers.
// Another type joins in by overloading ReadJson and WriteJson in its own namespace. Include this in .cpp files only.

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <map>

namespace vexmoor
{

class GameObject;

/// Where JSON came from and what its paths and names refer to.
struct JsonContext
{
    std::string Source = "JSON";
    Resources* Library = nullptr;
    /// The object whose component is being read, when it is an object tree.
    GameObject* Self = nullptr;
    /// In hand-written content, a member that nothing reads and a resource that does not exist are errors.
    bool Strict = false;
};

/// One value of a document that knows its own place, for error messages. It must not outlive its parent.
class JsonReader
{
public:
    JsonReader(const Json& value, const JsonContext& context) : _value(value), _context(context) {}
    JsonReader(const Json& value, const JsonReader& parent, std::string_view key)
        : _value(value), _context(parent._context), _parent(&parent), _key(key)
    {
    }
    JsonReader(const Json& value, const JsonReader& parent, size_t index)
        : _value(value), _context(parent._context), _parent(&parent), _index(index)
    {
    }

    const Json& Value() const { return _value; }
    const JsonContext& Context() const { return _context; }

    // Each fails for a value of another kind.
    const std::string& Text() const;
    const Json::Array& Elements() const;
    const Json::Object& Members() const;
    Resources& Library() const;

    /// Throws a DataError that names the source and this place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string Place() const;

    const Json& _value;
    const JsonContext& _context;
    const JsonReader* _parent = nullptr;
    std::string_view _key;
    std::optional<size_t> _index;
};

/// Reads the members of one JSON object by name: `fields.Read("speed", _speed).Require("title", _title)`.
class FieldReader
{
public:
    explicit FieldReader(const JsonReader& object);

    /// Leaves the field as it is when the member is absent.
    template <class T> FieldReader& Read(std::string_view key, T& field)
    {
        if (const Json* value = Take(key))
            ReadJson(JsonReader(*value, _object, key), field);
        return *this;
    }

    template <class T> FieldReader& Require(std::string_view key, T& field)
    {
        if (!Has(key))
            FailMissing(key);
        return Read(key, field);
    }

    bool Has(std::string_view key) const { return _object.Value().Find(key) != nullptr; }
    const JsonReader& Object() const { return _object; }
    /// In strict content, fails for a member that nothing has read.
    void Finish() const;

private:
    const Json* Take(std::string_view key);
    [[noreturn]] void FailMissing(std::string_view key) const;

    const JsonReader& _object;
    std::vector<bool> _taken;
};

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <DescribedRecord T, class Visit> void ForEachMember(Visit visit)
{
    using namespace boost::describe;
    [&]<template <class...> class List, class... Members>(List<Members...>) {
        (visit(Members::name, Members::pointer), ...);
    }(describe_members<T, mod_public | mod_inherited>());
}

void ReadJson(const JsonReader& json, Json& value);
void ReadJson(const JsonReader& json, bool& value);
void ReadJson(const JsonReader& json, int& value);
void ReadJson(const JsonReader& json, int64_t& value);
void ReadJson(const JsonReader& json, float& value);
void ReadJson(const JsonReader& json, double& value);
void ReadJson(const JsonReader& json, std::string& value);
/// A vector also reads from one number, which every component gets, and from an object with x, y and z.
void ReadJson(const JsonReader& json, Vector2& value);
void ReadJson(const JsonReader& json, Vector3& value);
void ReadJson(const JsonReader& json, Vector4& value);
void ReadJson(const JsonReader& json, Quaternion& value);
void ReadJson(const JsonReader& json, Color& value);

template <DescribedEnum E> void ReadJson(const JsonReader& json, E& value)
{
    const Json& given = json.Value();
    const auto member =
        given.IsInteger() ? EnumFromNumber<E>(static_cast<int>(given.AsInteger())) : EnumFromName<E>(json.Text());
    if (!member)
        json.Fail("unknown value " + given.Dump());
    value = *member;
}

template <Resource T> void ReadJson(const JsonReader& json, const T*& value)
{
    const bool isNone = json.Value().IsNull() || json.Text().empty();
    try
    {
        value = isNone ? nullptr : json.Library().Load<T>(json.Text());
    }
    catch (const DataError& damaged)
    {
        // The damaged file names itself; this says who asked for it.
        json.Fail(damaged.what());
    }
    if (!value && !isNone && json.Context().Strict)
        json.Fail("there is no " + json.Text() + std::string(T::Extension));
}

template <class T> void ReadJson(const JsonReader& json, std::optional<T>& value)
{
    if (json.Value().IsNull())
        value.reset();
    else
        ReadJson(json, value.emplace());
}

template <class T> void ReadJson(const JsonReader& json, std::vector<T>& list)
{
    list.clear();
    if (!json.Value().IsNull())
        for (const Json& element : json.Elements())
        {
            T value{};
            ReadJson(JsonReader(element, json, list.size()), value);
            list.push_back(std::move(value));
        }
}

/// The keys are texts, or anything that reads from one (an enum, an int).
template <class Key, class T, class Less> void ReadJson(const JsonReader& json, std::map<Key, T, Less>& map)
{
    map.clear();
    if (!json.Value().IsNull())
        for (const auto& [name, value] : json.Members())
        {
            Key key{};
            ReadJson(JsonReader(name, json, std::string_view(name)), key);
            ReadJson(JsonReader(value, json, std::string_view(name)), map[key]);
        }
}

template <DescribedRecord T> void ReadJson(const JsonReader& json, T& record)
{
    FieldReader fields(json);
    ForEachMember<T>([&](const char* name, auto pointer) { fields.Read(name, record.*pointer); });
    fields.Finish();
}

/// The second argument only brings this namespace's overloads into reach for a type of any namespace.
struct JsonTag
{
};

inline Json WriteJson(const Json& value, JsonTag)
{
    return value;
}
inline Json WriteJson(bool value, JsonTag)
{
    return value;
}
inline Json WriteJson(int value, JsonTag)
{
    return value;
}
inline Json WriteJson(int64_t value, JsonTag)
{
    return value;
}
inline Json WriteJson(double value, JsonTag)
{
    return value;
}
inline Json WriteJson(const std::string& value, JsonTag)
{
    return value;
}
Json WriteJson(float value, JsonTag);

template <class T> Json ToJson(const T& value)
{
    return WriteJson(value, JsonTag());
}

template <DescribedEnum E> Json WriteJson(E value, JsonTag)
{
    return EnumName(value);
}

template <class T> Json WriteJson(const std::optional<T>& value, JsonTag)
{
    return value ? ToJson(*value) : Json();
}

template <class T> Json WriteJson(const std::vector<T>& list, JsonTag)
{
    Json::Array elements;
    for (const T& element : list)
        elements.push_back(ToJson(element));
    return elements;
}

template <class Key, class T, class Less> Json WriteJson(const std::map<Key, T, Less>& map, JsonTag)
{
    Json::Object members;
    for (const auto& [key, value] : map)
        members.push_back({fmt::format("{}", key), ToJson(value)});
    return members;
}

template <DescribedRecord T> Json WriteJson(const T& record, JsonTag)
{
    Json::Object members;
    ForEachMember<T>([&](const char* name, auto pointer) { members.push_back({name, ToJson(record.*pointer)}); });
    return members;
}

template <class T> T FromJson(const Json& json, const JsonContext& context = {})
{
    T value{};
    ReadJson(JsonReader(json, context), value);
    return value;
}

/// Parses and maps in one go; throws a DataError.
template <class T> T FromJsonText(std::string_view text, const JsonContext& context = {})
{
    return FromJson<T>(Json::Parse(text, context.Source), context);
}

} // namespace vexmoor
