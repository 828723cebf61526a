/*
 * Handles UTF-8 text: cutting, joining, number parsing and changing case. Splitting, trimming and
 * replacing work on bytes, whereas counting, shortening and case changes decode to code points
 * first and encode again if they return text. Split and Trim return views, so the caller's text
 * must outlive their results.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace vexmoor
{

namespace
{

constexpr char32_t Replacement = 0xFFFD;

// Shared by the public parsers. The entire trimmed text must be consumed, so "12px" gives none, as
// does a number out of range.
template <class Number> std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is cut here. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For floating-point types from_chars also accepts "inf" and "nan", which the last test turns
    // away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence length: 0xD0 is 11010000, so two
    // bytes. Zero means ASCII; one marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // Keeps the lead's payload bits. For 0xD0 0x90 the mask is 0x1F, leaving 0x10; the next byte
    // adds 0x10 after a shift by six, giving U+0410.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i)
    {
        // The offending byte stays in the text and starts the next character, so 0xD0 followed by
        // "A" yields U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by length, the lowest code point that needs that many bytes. Longer spellings are
    // refused: 0xC0 0x80 would decode to 0, below 0x80.
    constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest.at(length) || character > 0x10FFFF || isSurrogate ? Replacement : character;
}

// A run of letters whose two cases lie in the same order, so one offset converts them all.
struct Alphabet
{
    char32_t Upper;
    char32_t Lower;
    char32_t Count;
};

// The accented Latin letters form two runs because the multiplication and division signs sit
// between them.
constexpr std::array<Alphabet, 5> Alphabets{
    {{U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7}, {U'А', U'а', 32}, {U'Ѐ', U'ѐ', 16}}};

// Moves a letter by its offset in the run: U+0434 is 4 past U+0430, so its capital is U+0414. The
// inner loop needs no break, since no converted letter falls into a later source run.
std::string ChangeCase(std::string_view text, char32_t Alphabet::* from, char32_t Alphabet::* to)
{
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters)
        for (const Alphabet& alphabet : Alphabets)
            if (character >= alphabet.*from && character < alphabet.*from + alphabet.Count)
                character = character - alphabet.*from + alphabet.*to;
    return EncodeUtf8(characters);
}

} // namespace

// Yields one piece more than there are separators: "a//b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever, hence the test. Inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from))
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    // Each comma becomes a point, so "1,5" is 1.5 and "1,000" is 1, while "1,000.5" fails.
    return Parse<float>(ReplaceAll(text, ",", "."));
}

float SaveFloatParser(std::string_view text)
{
    if (const auto value = ParseFloat(text))
        return *value;
    throw std::invalid_argument(fmt::format("Can't parse value '{}'. Separator: '.'. ", ReplaceAll(text, ",", ".")));
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text)
    {
        // U+0410 needs one trailing byte: the lead is 0xC0 | 0x10 = 0xD0, and the low six bits
        // give 0x80 | 0x10 = 0x90.
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr std::array<char32_t, 4> Leads{0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(Leads.at(trailing) | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

size_t CharacterCount(std::string_view text)
{
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, size_t count)
{
    // Cutting after decoding can't split a multi-byte character; a count beyond the end returns
    // the whole text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string ToUpper(std::string_view text)
{
    return ChangeCase(text, &Alphabet::Lower, &Alphabet::Upper);
}

std::string ToLower(std::string_view text)
{
    return ChangeCase(text, &Alphabet::Upper, &Alphabet::Lower);
}

} // namespace vexmoor
