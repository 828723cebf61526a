#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vexmoor
{

namespace
{

using Document = nlohmann::ordered_json;

constexpr int DeepestNesting = 128;

Json FromDocument(const Document& document)
{
    switch (document.type())
    {
    case Document::value_t::boolean:
        return document.get<bool>();
    case Document::value_t::number_unsigned:
        // The parser gives non-negative integers as unsigned. Up to 9223372036854775807 they fall
        // through to the signed case; 9223372036854775808 no longer fits and becomes a double,
        // losing exactness.
        if (!std::in_range<int64_t>(document.get<uint64_t>()))
            return document.get<double>();
        [[fallthrough]];
    case Document::value_t::number_integer:
        return document.get<int64_t>();
    case Document::value_t::number_float:
        return document.get<double>();
    case Document::value_t::string:
        return document.get<std::string>();
    case Document::value_t::array: {
        Json::Array elements;
        for (const Document& element : document)
            elements.push_back(FromDocument(element));
        return elements;
    }
    case Document::value_t::object: {
        Json::Object members;
        for (const auto& [key, value] : document.items())
            members.push_back({key, FromDocument(value)});
        return members;
    }
    // Null ends up here and becomes the empty value.
    default:
        return {};
    }
}

Document ToDocument(const Json& json)
{
    if (json.IsBool())
        return json.AsBool();
    // Has to come before the IsNumber test, which is true for integers as well: 3 would otherwise
    // be written as 3.0.
    if (json.IsInteger())
        return json.AsInteger();
    if (json.IsNumber())
        return json.AsNumber();
    if (json.IsString())
        return json.AsString();
    // Stays null when neither branch below applies.
    Document document;
    if (json.IsArray())
    {
        document = Document::array();
        for (const Json& element : json.AsArray())
            document.push_back(ToDocument(element));
    }
    else if (json.IsObject())
    {
        document = Document::object();
        for (const auto& [key, value] : json.AsObject())
            document[key] = ToDocument(value);
    }
    return document;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, std::string_view source)
{
    // Documents also arrive from the network, and a deep one would overflow the stack.
    const auto limitNesting = [&](int depth, Document::parse_event_t, const Document&) {
        // A DataError is no Document::exception, so it passes the catch below with its message
        // unchanged.
        if (depth > DeepestNesting)
            throw DataError(fmt::format("{}: nested too deeply", source));
        return true;
    };
    try
    {
        return FromDocument(Document::parse(text, limitNesting, true, true));
    }
    catch (const Document::exception& error)
    {
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump() const
{
    // Invalid UTF-8 is replaced instead of throwing. As relies on this too, since it dumps the
    // value to build its error message.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

template <class T> const T& Json::As(const char* expected) const
{
    // The precision cuts the dumped value to 40 characters, which keeps a large document out of
    // the message.
    if (!Holds<T>())
        throw DataError(fmt::format("expected {}, found {:.40}", expected, Dump()));
    return std::get<T>(_value);
}

bool Json::AsBool() const
{
    return As<bool>("true or false");
}

int64_t Json::AsInteger() const
{
    return As<int64_t>("an integer");
}

double Json::AsNumber() const
{
    // Accepts integers too, so a 1 in the data serves where 1.0 is meant; beyond 2^53 the
    // conversion may round.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const
{
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const
{
    return As<Array>("a list");
}

const Json::Object& Json::AsObject() const
{
    return As<Object>("an object");
}

const Json* Json::Find(std::string_view key) const
{
    if (IsObject())
        for (const Member& member : AsObject())
            if (member.Key == key)
                return &member.Value;
    return nullptr;
}

void Json::Set(std::string_view key, Json value)
{
    if (IsNull())
        _value = Object();
    // Throws std::bad_variant_access, not a DataError, when this is neither null nor an object.
    auto& members = std::get<Object>(_value);
    // A key that exists keeps its place in the order, and no second member with that key is added.
    if (const auto found = std::ranges::find(members, key, &Member::Key); found != members.end())
        found->Value = std::move(value);
    else
        members.push_back({std::string(key), std::move(value)});
}

bool Json::operator==(const Json& other) const
{
    // Compares the kind first, so 1 and 1.0 differ, and objects are equal only with their members
    // in the same order.
    return _value == other._value;
}

} // namespace vexmoor
