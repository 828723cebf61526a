#pragma once

// Text is UTF-8 throughout, and nothing here depends on the locale.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

/// A map by text that is searched with a string_view as well.
template <class T> using StringMap = std::map<std::string, T, std::less<>>;

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a number, allowing white space around it and a sign; none when it is anything else.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// As ParseDouble; a decimal comma reads like a point, and the number must be finite.
std::optional<float> ParseFloat(std::string_view text);
/// ParseFloat for a text that has to be a number: throws an invalid-argument error otherwise.
float SaveFloatParser(std::string_view text);

/// Damaged bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t CharacterCount(std::string_view text);
/// The first characters of a text.
std::string FirstCharacters(std::string_view text, size_t count);
/// For Latin and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace vexmoor
