#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

struct RecipeOption
{
    std::string Name;
    std::string Text;
};

/// One line of a recipe as written: `command argument... name=value... { block }`.
struct RecipeLine
{
    int Number = 0;
    std::string Command;
    std::vector<std::string> Arguments;
    std::vector<RecipeOption> Options;
    bool HasBlock = false;
    std::vector<RecipeLine> Block;
};

/// Splits a recipe's text into lines and blocks; `file` names it in a DataError.
std::vector<RecipeLine> ParseRecipe(std::string_view text, std::string_view file);

} // namespace vexmoor
