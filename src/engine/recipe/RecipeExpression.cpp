/*
 * Works out an expression while reading it from left to right, without building a tree. The
 * reading methods call one another by precedence: a list is made of sums, a sum of products, a
 * product of factors, and a bracket holds a list again. They all eat from the front of the same
 * unread text, so each must take exactly its own part. Numbers travel as lists, even a single one.
 * Blanks are not skipped, so a space inside an expression is a fault.
 */
#include "engine/recipe/RecipeExpression.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace vexmoor
{
namespace
{

using Numbers = std::vector<float>;

constexpr int MaxNesting = 64;
constexpr float MaxMagnitude = 1e6f;

/// Works member by member; a single number goes with every member of a list.
template <class Operation> Numbers Combine(const Numbers& left, const Numbers& right, Operation operation)
{
    // The remainder below is 0 for a list of one, so `2*(1,2,3)` gives 2, 4, 6, while
    // `(1,2)*(1,2,3)` stops here.
    if (left.size() != right.size() && left.size() != 1 && right.size() != 1)
        throw std::invalid_argument("lists of different lengths are combined");
    Numbers result(std::max(left.size(), right.size()));
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = operation(left[i % left.size()], right[i % right.size()]);
    return result;
}

Numbers Checked(Numbers numbers)
{
    // The comparison is also false for NaN, so this catches division by zero as well as numbers
    // that are too large. The limit keeps the conversion to int in `rand` within range: 1e6 * 100
    // still fits.
    if (!std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= MaxMagnitude; }))
        throw std::invalid_argument("a number is out of range");
    return numbers;
}

// Brackets hand their content over as one flat list, so `max((1,5),3)` sees three numbers. A known
// name with the wrong count of numbers falls through to the fault at the end.
float Call(std::string_view function, const Numbers& arguments)
{
    if (function == "sin" && arguments.size() == 1)
        return std::sin(glm::radians(arguments[0]));
    if (function == "cos" && arguments.size() == 1)
        return std::cos(glm::radians(arguments[0]));
    if (function == "min")
        return std::ranges::min(arguments);
    if (function == "max")
        return std::ranges::max(arguments);
    // The first number picks the noise and is cut to hundredths, so 1.234 and 1.239 both become
    // 123 and give the same result. The other two are the bounds: noise of 0.5 between 2 and 4
    // gives 3.
    if (function == "rand" && arguments.size() == 3)
        return std::lerp(arguments[1], arguments[2], RecipeNoise(static_cast<int>(arguments[0] * 100.0f), 0));
    throw std::invalid_argument(fmt::format("there is no function '{}' of {} numbers", function, arguments.size()));
}

// Serves a single evaluation. It keeps a view of the text and a reference to the variables, so
// both must outlive it.
class ExpressionParser
{
public:
    ExpressionParser(std::string_view text, const RecipeVariables& variables) : _text(text), _variables(variables) {}

    RecipeTerm ReadAll()
    {
        RecipeTerm term = StartsWithWord() ? ReadWord() : RecipeTerm{{}, ReadList()};
        // Whatever is left over is a fault. After a word the message names the word, since
        // `Wood+1` most likely meant a number there.
        if (!_text.empty())
            throw std::invalid_argument(term.Word.empty() ? fmt::format("'{}' is not understood", _text)
                                                          : fmt::format("'{}' is not a number", term.Word));
        return term;
    }

private:
    std::string_view PeekName() const
    {
        // The cast matters because isalpha is undefined for the negative values a plain char may
        // hold.
        if (_text.empty() || !std::isalpha(static_cast<unsigned char>(_text.front())))
            return {};
        return {_text.begin(), std::ranges::find_if_not(_text, [](unsigned char c) { return std::isalnum(c); })};
    }

    bool StartsWithWord() const
    {
        const std::string_view name = PeekName();
        if (name.empty() || _text.substr(name.size()).starts_with('('))
            return false;
        // A name that is no variable counts as a word too. Only a variable that holds numbers, or
        // a name followed by a bracket, leads to arithmetic.
        const auto variable = _variables.find(name);
        return variable == _variables.end() || !variable->second.Word.empty();
    }

    RecipeTerm ReadWord()
    {
        const std::string_view name = PeekName();
        _text.remove_prefix(name.size());
        const auto variable = _variables.find(name);
        // A variable brings its own factor along: if it holds `Wood*0.8`, then multiplying it by
        // 0.5 gives Wood with 0.4. A plain word starts at 1.
        RecipeTerm term = variable != _variables.end() ? variable->second : RecipeTerm{std::string(name), {1.0f}};
        if (Take('*'))
            term.Numbers[0] *= Checked(ReadProduct())[0];
        return term;
    }

    Numbers ReadList()
    {
        Numbers list = ReadSum();
        // A sum may itself be a list, and its members are appended one by one, so nested lists are
        // flattened.
        while (Take(','))
            std::ranges::copy(ReadSum(), std::back_inserter(list));
        return Checked(std::move(list));
    }

    Numbers ReadSum()
    {
        Numbers sum = ReadProduct();
        while (true)
        {
            // Combining at once, before reading on, makes equal operators group from the left:
            // `9-3-2` is 4, not 8.
            if (Take('+'))
                sum = Combine(sum, ReadProduct(), std::plus{});
            else if (Take('-'))
                sum = Combine(sum, ReadProduct(), std::minus{});
            else
                return sum;
        }
    }

    Numbers ReadProduct()
    {
        Numbers product = ReadFactor();
        while (true)
        {
            if (Take('*'))
                product = Combine(product, ReadFactor(), std::multiplies{});
            else if (Take('/'))
                product = Combine(product, ReadFactor(), std::divides{});
            else if (Take('%'))
                product = Combine(product, ReadFactor(), [](float a, float b) { return std::fmod(a, b); });
            else
                return product;
        }
    }

    Numbers ReadFactor()
    {
        // The sign belongs to this factor alone and is applied to each member of a list.
        const bool negative = Take('-');
        const Numbers value = Take('(') ? ReadBracketed() : PeekName().empty() ? ReadLiteral() : ReadNamed();
        return negative ? Combine({0.0f}, value, std::minus{}) : value;
    }

    Numbers ReadBracketed()
    {
        // Brackets are the way back into ReadList, so this bounds the recursion. The brackets of
        // function calls count as well.
        if (++_nesting > MaxNesting)
            throw std::invalid_argument("brackets are nested too deeply");
        Numbers list = ReadList();
        if (!Take(')'))
            throw std::invalid_argument("')' is missing");
        --_nesting;
        return list;
    }

    Numbers ReadLiteral()
    {
        float number = 0.0f;
        // Stops at the first character that cannot belong to the number and leaves it to the
        // callers, so `2*3` gives 2 here. A leading plus sign is not accepted.
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), number);
        if (error != std::errc{})
            throw std::invalid_argument("a number is missing");
        _text.remove_prefix(static_cast<std::size_t>(end - _text.data()));
        return {number};
    }

    Numbers ReadNamed()
    {
        const std::string_view name = PeekName();
        _text.remove_prefix(name.size());
        // The bracket is tested before the variables, so a variable called `sin` does not hide the
        // function.
        if (Take('('))
            return {Call(name, ReadBracketed())};
        const auto variable = _variables.find(name);
        // A word cannot take part in arithmetic, so its factor has to follow it: `Wood*2` works,
        // `2*Wood` ends here.
        if (variable == _variables.end() || !variable->second.Word.empty())
            throw std::invalid_argument(fmt::format("'{}' is not a number", name));
        const Numbers& numbers = variable->second.Numbers;
        if (!Take('.'))
            return numbers;
        // Bounded by the length of the list too: one of two numbers has x and y, but z is a fault.
        for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 3); ++i)
            if (Take("xyz"[i]))
                return {numbers[i]};
        throw std::invalid_argument(fmt::format("'{}' has no such member", name));
    }

    bool Take(char character)
    {
        if (!_text.starts_with(character))
            return false;
        _text.remove_prefix(1);
        return true;
    }

    std::string_view _text;
    const RecipeVariables& _variables;
    int _nesting = 0;
};

} // namespace

RecipeTerm EvaluateRecipeExpression(std::string_view text, const RecipeVariables& variables)
{
    return ExpressionParser(text, variables).ReadAll();
}

float RecipeNoise(int first, int second, int third)
{
    // Unsigned arithmetic wraps in a defined way, which keeps the result equal everywhere.
    // Changing a constant or the order of the steps changes what every recipe using `rand`
    // produces.
    std::uint32_t hash = 0x2545F491U;
    for (const int part : {first, second, third})
    {
        hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x9E3779B1U;
        hash ^= hash >> 15U;
    }
    hash *= 0x85EBCA6BU;
    // A float holds 24 bits exactly, so the top 24 bits of the hash convert without rounding, and
    // the largest result, 16777215/16777216, stays below 1.
    return static_cast<float>(hash >> 8U) / static_cast<float>(1U << 24U);
}

} // namespace vexmoor
