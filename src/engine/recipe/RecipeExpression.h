#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

/// What a recipe's expression gives: a list of numbers, or a word with one factor (`Wood*0.8`).
struct RecipeTerm
{
    std::string Word;
    std::vector<float> Numbers;
};

using RecipeVariables = std::map<std::string, RecipeTerm, std::less<>>;

/// Works out `text`; throws std::invalid_argument with what is wrong.
RecipeTerm EvaluateRecipeExpression(std::string_view text, const RecipeVariables& variables);

/// A number in [0, 1) that depends on its arguments alone, so a recipe gives the same result on every machine.
float RecipeNoise(int first, int second, int third = 0);

} // namespace vexmoor
