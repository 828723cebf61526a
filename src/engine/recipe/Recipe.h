#pragma once

// Meshes and animators are written in one small language (docs/meshes.md). This runs the half they share: variables,
// conditions and includes. Every other line goes, as a Statement, to the handler of whoever asked for the run.

#include "engine/core/Math.h"
#include "engine/recipe/RecipeExpression.h"
#include "engine/recipe/RecipeLine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

class Statement;
struct RecipeScope;
struct ResourceFile;

using StatementHandler = std::function<void(Statement&)>;

/// Included files have the same extension as this one. A fault throws a DataError with the file and the line.
void RunRecipe(const ResourceFile& file, const StatementHandler& handler);

/// An argument or an option's value. Reading it as the wrong kind fails its statement.
class RecipeValue
{
public:
    RecipeValue(const Statement& statement, std::string_view text) : _statement(&statement), _text(text) {}

    RecipeTerm Term() const;
    std::vector<float> Numbers(std::size_t least, std::size_t most) const;
    float Number() const;
    float Positive() const;
    int Count(int least, int most) const;
    /// One number stands for all members.
    Vector2 Pair() const;
    Vector3 Triple() const;
    /// The text itself, or the word held by the variable of that name.
    std::string Word() const;

private:
    const Statement* _statement;
    std::string_view _text;
};

/// A line being run. Whatever its handler leaves unread is reported as a fault, which catches misspellings.
class Statement
{
public:
    Statement(const RecipeLine& line, RecipeScope& scope);

    const std::string& Command() const { return _line.Command; }
    std::size_t ArgumentCount() const { return _line.Arguments.size(); }
    RecipeValue Argument(std::size_t index);
    std::vector<RecipeValue> ArgumentsFrom(std::size_t first);

    std::optional<RecipeValue> Option(std::string_view name);
    /// Every value of an option that may be given more than once.
    std::vector<RecipeValue> Options(std::string_view name);
    /// The options not read so far, as name and value.
    std::vector<std::pair<RecipeValue, RecipeValue>> OtherOptions();
    float Number(std::string_view option, float fallback);
    int Count(std::string_view option, int fallback, int least, int most);
    Vector3 Triple(std::string_view option, Vector3 fallback);

    void RunBlock(const StatementHandler& handler, const RecipeVariables& locals = {});
    /// Accepts a block that this time is not to be run.
    void SkipBlock() { _blockRead = true; }
    /// Runs the file named by the first argument; the options not read so far are its parameters.
    void RunIncluded(const StatementHandler& handler);

    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailUnknownCommand() const;

private:
    friend class RecipeValue;
    friend struct RecipeScope;
    struct ResourceFile;

    void RequireAllRead() const;

    const RecipeLine& _line;
    RecipeScope& _scope;
    std::size_t _argumentsRead = 0;
    std::vector<bool> _optionRead;
    bool _blockRead = false;
};

/// The name of a joint's twin on the other side of a body: "LeftHand" for "RightHand" and back.
std::string MirroredJointName(const std::string& name);

} // namespace vexmoor
