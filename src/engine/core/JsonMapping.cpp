/*
 * Turns parsed JSON into plain C++ values and words the errors when a value does not fit. Each
 * nested reader refers to its parent, so a path is put together only on failure, when Place walks
 * outwards to name the spot. Objects go through FieldReader, which flags the members it hands out;
 * Finish must come last because it judges by those flags.
 */
#include "engine/core/JsonMapping.h"

#include "engine/core/Palette.h"
#include "engine/core/Strings.h"

#include <utility>

namespace vexmoor
{

namespace
{

// Cuts the dumped value at 40 characters, so that a large object or list does not swamp the
// message.
[[noreturn]] void FailExpected(const JsonReader& json, std::string_view expected)
{
    json.Fail(fmt::format("expected {}, found {:.40}", expected, json.Value().Dump()));
}

template <class Vector> void ReadVector(const JsonReader& json, Vector& vector)
{
    constexpr size_t Size = Vector::length();
    if (json.Value().IsNumber())
        vector = Vector(static_cast<float>(json.Value().AsNumber()));
    else if (json.Value().IsObject())
    {
        FieldReader fields(json);
        // Takes the letters x, y, z, w in turn, as many as the vector has components. A component
        // the object lacks keeps the value it had.
        for (size_t i = 0; i < Size; ++i)
            fields.Read(std::string_view("xyzw").substr(i, 1), vector[i]);
        fields.Finish();
    }
    else if (json.Value().IsArray() && json.Elements().size() == Size)
    {
        for (size_t i = 0; i < Size; ++i)
            ReadJson(JsonReader(json.Elements()[i], json, i), vector[i]);
    }
    else
        FailExpected(json, fmt::format("a list of {} numbers", Size));
}

} // namespace

const std::string& JsonReader::Text() const
{
    if (!_value.IsString())
        FailExpected(*this, "a text");
    return _value.AsString();
}

const Json::Array& JsonReader::Elements() const
{
    if (!_value.IsArray())
        FailExpected(*this, "a list");
    return _value.AsArray();
}

const Json::Object& JsonReader::Members() const
{
    if (!_value.IsObject())
        FailExpected(*this, "an object");
    return _value.AsObject();
}

Resources& JsonReader::Library() const
{
    if (!_context.Library)
        Fail("a resource cannot be named here");
    return *_context.Library;
}

void JsonReader::Fail(std::string_view problem) const
{
    const std::string place = Place();
    throw DataError(fmt::format("{}: {}{}{}", _context.Source, place, place.empty() ? "" : ": ", problem));
}

std::string JsonReader::Place() const
{
    if (!_parent)
        return {};
    // The outer part comes first: the root gives nothing, so "items" gets no leading dot, an index
    // makes it "items[2]", and a key below that "items[2].speed".
    const std::string outer = _parent->Place();
    if (_index)
        return fmt::format("{}[{}]", outer, *_index);
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", _key);
}

// Members fails for anything but an object, so no FieldReader exists without one. The flags share
// the members' indices.
FieldReader::FieldReader(const JsonReader& object) : _object(object), _taken(object.Members().size()) {}

void FieldReader::Finish() const
{
    for (size_t i = 0; i < _taken.size(); ++i)
        if (!_taken[i] && _object.Context().Strict)
            _object.Fail(fmt::format("unknown field \"{}\"", _object.Members()[i].Key));
}

// Flags the first member of that name. Should the name occur twice, the second stays unflagged and
// Finish rejects it in strict content.
const Json* FieldReader::Take(std::string_view key)
{
    const Json::Object& members = _object.Members();
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].Key == key)
        {
            _taken[i] = true;
            return &members[i].Value;
        }
    return nullptr;
}

void FieldReader::FailMissing(std::string_view key) const
{
    _object.Fail(fmt::format("the field \"{}\" is missing", key));
}

void ReadJson(const JsonReader& json, Json& value)
{
    value = json.Value();
}

void ReadJson(const JsonReader& json, bool& value)
{
    if (!json.Value().IsBool())
        FailExpected(json, "true or false");
    value = json.Value().AsBool();
}

void ReadJson(const JsonReader& json, int& value)
{
    const Json& given = json.Value();
    // An integer outside the range of int is not a text either, so it ends in the failure below
    // instead of wrapping. Texts are accepted because the keys of a map arrive as texts.
    if (given.IsInteger() && std::in_range<int>(given.AsInteger()))
        value = static_cast<int>(given.AsInteger());
    else if (const auto parsed = given.IsString() ? ParseInt(given.AsString()) : std::nullopt)
        value = *parsed;
    else
        FailExpected(json, "an integer");
}

void ReadJson(const JsonReader& json, int64_t& value)
{
    if (!json.Value().IsInteger())
        FailExpected(json, "an integer");
    value = json.Value().AsInteger();
}

void ReadJson(const JsonReader& json, float& value)
{
    if (json.Value().IsNumber())
        value = static_cast<float>(json.Value().AsNumber());
    else if (!json.Value().IsString())
        FailExpected(json, "a number");
    else
        try
        {
            value = SaveFloatParser(json.Text());
        }
        catch (const std::invalid_argument& error)
        {
            // The parser knows nothing of the document, so its message goes through Fail to gain
            // the source and place.
            json.Fail(error.what());
        }
}

void ReadJson(const JsonReader& json, double& value)
{
    if (!json.Value().IsNumber())
        FailExpected(json, "a number");
    value = json.Value().AsNumber();
}

void ReadJson(const JsonReader& json, std::string& value)
{
    value = json.Value().IsNull() ? std::string() : json.Text();
}

void ReadJson(const JsonReader& json, Vector2& value)
{
    ReadVector(json, value);
}

void ReadJson(const JsonReader& json, Vector3& value)
{
    ReadVector(json, value);
}

void ReadJson(const JsonReader& json, Vector4& value)
{
    ReadVector(json, value);
}

void ReadJson(const JsonReader& json, Quaternion& value)
{
    // Starts from zero, not from the rotation already in `value`: {"y": 90} gives a pure yaw and
    // drops any earlier pitch or roll.
    Vector3 degrees;
    ReadVector(json, degrees);
    value = FromEuler(degrees);
}

void ReadJson(const JsonReader& json, Color& value)
{
    if (json.Value().IsArray())
    {
        std::vector<float> channels;
        ReadJson(json, channels);
        if (channels.size() != 3 && channels.size() != 4)
            FailExpected(json, "a colour");
        // Three channels get an alpha of 1; four stay as they are.
        channels.resize(4, 1);
        value = {channels[0], channels[1], channels[2], channels[3]};
    }
    else if (const auto color = ParseColor(json.Text(), json.Context().Library))
        value = *color;
    else
        FailExpected(json, "a colour");
}

// Writes the shortest digits that read back as the same float: 0.1f becomes "0.1", where widening
// it to a double would show 0.10000000149011612.
Json WriteJson(float value, JsonTag)
{
    return fmt::format("{}", value);
}

} // namespace vexmoor
