/*
 * Turns the filter text of a random join into a list of conditions and tests a room's properties
 * against them. `Parse` drives a small scanner that consumes the text from the front, and it gives
 * up at the first piece that does not fit. `Matches` then needs every condition to hold, comparing
 * integers with integers and text with text.
 */
#include "realtime/relay/RoomFilter.h"

#include <algorithm>
#include <charconv>

namespace vexmoor::realtime
{

namespace
{

constexpr std::size_t MaxFilterLength = 1024;

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

class Scanner
{
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd()
    {
        // With only blanks left the search gives `npos`, which is cut down to the remaining
        // length.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t"), _rest.size()));
        return _rest.empty();
    }

    bool Accept(std::string_view symbol)
    {
        if (AtEnd() || !_rest.starts_with(symbol))
            return false;
        Take(symbol.size());
        return true;
    }

    // Empty when no word follows.
    std::string_view Word()
    {
        // A word may contain digits but not start with one. Any other foreign character gives a
        // word of length zero.
        if (AtEnd() || (_rest.front() >= '0' && _rest.front() <= '9'))
            return {};
        return Take(static_cast<std::size_t>(std::ranges::find_if_not(_rest, IsWordCharacter) - _rest.begin()));
    }

    std::optional<char> Operator()
    {
        // The longer symbol has to come first, or "a == 1" would leave a stray "=" before the
        // literal. Both spellings come back as '='.
        for (const std::string_view symbol : {"==", "=", "<", ">"})
        {
            if (Accept(symbol))
                return symbol.front();
        }
        return std::nullopt;
    }

    // None when no literal follows.
    Value Literal()
    {
        if (Accept("'"))
        {
            const std::size_t length = _rest.find('\'');
            // Takes the closing quote along but leaves it out of the value: after the opening
            // quote, `ab'` has length 2 and three characters are consumed. There is no escape for
            // a quote inside the text.
            return length == std::string_view::npos ? Value() : Value(Take(length + 1).substr(0, length));
        }
        std::int32_t number = 0;
        // `Accept` has already skipped the blanks, which `from_chars` would not do.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        Take(static_cast<std::size_t>(end - _rest.data()));
        // A number that does not fit 32 bits is refused, and so is one that runs into a word, such
        // as "12ab".
        return error != std::errc() || (!_rest.empty() && IsWordCharacter(_rest.front())) ? Value() : Value(number);
    }

private:
    std::string_view Take(std::size_t length)
    {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return taken;
    }

    std::string_view _rest;
};

template <class T> bool Holds(const Value& value, char comparison, const Value& literal)
{
    const T* left = value.TryAs<T>();
    const T* right = literal.TryAs<T>();
    // A type mismatch fails under every operator, so `Matches` can simply try both types.
    if (!left || !right)
        return false;
    if (comparison == '=')
        return *left == *right;
    return comparison == '<' ? *left < *right : *left > *right;
}

} // namespace

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text)
{
    if (text.size() > MaxFilterLength)
        return std::nullopt;

    RoomFilter filter;
    for (Scanner scanner(text); !scanner.AtEnd();)
    {
        // Expected before each condition but the first. A trailing AND is refused, as no key
        // follows it.
        if (!filter._conditions.empty() && scanner.Word() != "AND")
            return std::nullopt;
        const std::string_view key = scanner.Word();
        const std::optional<char> comparison = scanner.Operator();
        Value literal = scanner.Literal();
        if (key.empty() || !comparison || literal.IsNone())
            return std::nullopt;
        filter._conditions.push_back({std::string(key), *comparison, std::move(literal)});
    }
    return filter;
}

bool RoomFilter::Matches(const Properties& properties) const
{
    return std::ranges::all_of(_conditions, [&](const Condition& condition) {
        const Value& value = properties.Get(condition.Key);
        return Holds<std::int32_t>(value, condition.Operator, condition.Literal) ||
               Holds<std::string>(value, condition.Operator, condition.Literal);
    });
}

} // namespace vexmoor::realtime
