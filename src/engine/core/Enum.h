#pragma once

// Names of enums that are described with BOOST_DESCRIBE_ENUM (or declared with BOOST_DEFINE_ENUM_CLASS).
// Such an enum is written by name in JSON and prints by name through fmt.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/core.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor
{

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E> struct EnumMember
{
    E Value;
    const char* Name;
};

/// Every member, in the order of the description.
template <DescribedEnum E>
inline constexpr auto EnumMembers = []<template <class...> class List, class... Members>(List<Members...>) {
    return std::array{EnumMember<E>{Members::value, Members::name}...};
}(boost::describe::describe_enumerators<E>());

/// The member's name, or the number when it is no member.
template <DescribedEnum E> std::string EnumName(E value)
{
    for (const auto& member : EnumMembers<E>)
        if (member.Value == value)
            return member.Name;
    return std::to_string(static_cast<int>(value));
}

template <DescribedEnum E> std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& member : EnumMembers<E>)
        if (name == member.Name)
            return member.Value;
    return std::nullopt;
}

template <DescribedEnum E> std::optional<E> EnumFromNumber(int number)
{
    for (const auto& member : EnumMembers<E>)
        if (number == static_cast<int>(member.Value))
            return member.Value;
    return std::nullopt;
}

} // namespace vexmoor

template <vexmoor::DescribedEnum E> struct fmt::formatter<E>
{
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", vexmoor::EnumName(value));
    }
};
