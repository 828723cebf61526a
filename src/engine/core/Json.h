#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexmoor
{

/// Data that cannot be used. The message names the file and the place in it.
class DataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, and null is apart from "". JsonMapping.h turns it into records.
class Json
{
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws a DataError that names `source`, the line and the column.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// On one line, with no blanks.
    std::string Dump() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    // Each throws a DataError for a value of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member, or null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// Replaces the member or appends it. A null value first becomes an object.
    void Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    template <class T> bool Holds() const { return std::holds_alternative<T>(_value); }
    template <class T> const T& As(const char* expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member
{
    std::string Key;
    Json Value;

    bool operator==(const Member&) const = default;
};

} // namespace vexmoor
