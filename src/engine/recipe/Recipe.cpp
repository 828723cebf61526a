/*
 * Runs recipe files line by line: `let`, `param` and `if` are dealt with here, and every other
 * command goes to the caller's handler as a Statement. The handler asks the statement for
 * arguments and options, gets RecipeValues that evaluate their text against the variables of the
 * current scope, and may run the statement's block or an included file, which leads back into a
 * scope's Run. Each statement notes what has been read, and anything left over once the handler
 * returns is an error. Such errors leave as a DataError with the file, the line and the chain of
 * includes.
 */
#include "engine/recipe/Recipe.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

namespace vexmoor
{
namespace
{

constexpr int MaxIncludeDepth = 16;

/// A capitalised variable stands in for the palette colour of that name, in included files too.
bool IsRecolouring(const std::string& name)
{
    // `isupper` is undefined for negative values other than EOF, which a plain char outside ASCII
    // can be.
    return std::isupper(static_cast<unsigned char>(name.front())) != 0;
}

/// The files of one run, each parsed once however often it is included.
class RecipeLibrary
{
public:
    RecipeLibrary(const Resources& files, std::string_view extension) : _files(files), _extension(extension) {}

    std::string FileOf(std::string_view path) const { return fmt::format("{}{}", path, _extension); }

    // A map keeps its elements in place, so the returned pointer stays good while nested includes
    // add more files. A missing file gives null.
    const std::vector<RecipeLine>* Find(const std::string& file)
    {
        if (const auto known = _parsed.find(file); known != _parsed.end())
            return &known->second;
        const std::optional<std::string> text = _files.ReadFile(file);
        return text ? &_parsed.emplace(file, ParseRecipe(*text, file)).first->second : nullptr;
    }

private:
    const Resources& _files;
    std::string_view _extension;
    std::map<std::string, std::vector<RecipeLine>> _parsed;
};

} // namespace

/// The variables of a file or of one block in it.
struct RecipeScope
{
    RecipeLibrary& Library;
    const std::string& File;
    /// What the including line gave and no `param` line has claimed yet.
    RecipeVariables& Given;
    const Statement* IncludedBy;
    int Depth;
    RecipeVariables Variables;

    void Run(const std::vector<RecipeLine>& lines, const StatementHandler& handler)
    {
        for (const RecipeLine& line : lines)
        {
            Statement statement(line, *this);
            if (line.Command == "let" || line.Command == "param")
                Define(statement);
            else if (line.Command == "if")
                RunIf(statement, handler);
            else
                handler(statement);
            statement.RequireAllRead();
        }
    }

    void Define(Statement& statement)
    {
        for (const RecipeOption& option : statement._line.Options)
        {
            // Taking the value out of Given is what claims it, and the default is then never
            // evaluated. `let` gets an empty node and so evaluates its own text. An option can use
            // the variables set before it on the same line.
            auto given = statement.Command() == "param" ? Given.extract(option.Name) : RecipeVariables::node_type{};
            RecipeTerm value = given ? given.mapped() : RecipeValue(statement, option.Text).Term();
            Variables[option.Name] = std::move(value);
        }
        // Called only to mark the options as read, since the loop above went past that
        // bookkeeping.
        statement.OtherOptions();
    }

    static void RunIf(Statement& statement, const StatementHandler& handler)
    {
        // Comes before the condition, so that a block which is not run does not count as unread.
        statement.SkipBlock();
        // Zero and negative numbers are false. Variables set in the block end with it.
        if (statement.Argument(0).Number() > 0.0f)
            statement.RunBlock(handler);
    }
};

void RunRecipe(const ResourceFile& file, const StatementHandler& handler)
{
    // The extension is what the file name has beyond the path: `a/b.txt` with the path `a/b` gives
    // `.txt`, which is then added to the path of every include.
    RecipeLibrary library(file.Library, std::string_view(file.FileName).substr(file.Path.size()));
    RecipeVariables given;
    RecipeScope{library, file.FileName, given, nullptr, 0, {}}.Run(ParseRecipe(file.Bytes, file.FileName), handler);
}

RecipeTerm RecipeValue::Term() const
{
    try
    {
        return EvaluateRecipeExpression(_text, _statement->_scope.Variables);
    }
    catch (const std::invalid_argument& error)
    {
        _statement->Fail(fmt::format("in '{}': {}", _text, error.what()));
    }
}

std::vector<float> RecipeValue::Numbers(std::size_t least, std::size_t most) const
{
    RecipeTerm term = Term();
    if (!term.Word.empty())
        _statement->Fail(fmt::format("'{}' is not a number", _text));
    if (term.Numbers.size() < least || term.Numbers.size() > most)
        _statement->Fail(fmt::format("'{}' has too {} numbers", _text, term.Numbers.size() < least ? "few" : "many"));
    return std::move(term.Numbers);
}

float RecipeValue::Number() const
{
    return Numbers(1, 1)[0];
}

float RecipeValue::Positive() const
{
    const float number = Number();
    if (number <= 0.0f)
        _statement->Fail(fmt::format("'{}' must be above 0", _text));
    return number;
}

int RecipeValue::Count(int least, int most) const
{
    // Rounded before the range check: with a most of 4, 4.4 passes as 4, while 4.5 becomes 5 and
    // fails.
    const int count = static_cast<int>(std::lround(Number()));
    if (count < least || count > most)
        _statement->Fail(fmt::format("'{}' must be from {} to {}", _text, least, most));
    return count;
}

Vector2 RecipeValue::Pair() const
{
    // One number fills both places: 3 gives (3, 3).
    const std::vector<float> numbers = Numbers(1, 2);
    return {numbers.front(), numbers.back()};
}

Vector3 RecipeValue::Triple() const
{
    const std::vector<float> numbers = Numbers(1, 3);
    if (numbers.size() == 2)
        _statement->Fail(fmt::format("'{}' must be one number or three", _text));
    // One number is taken from index 0 three times, and three numbers from 0, 1 and 2. Two were
    // refused above, as the second would be used twice.
    return {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
}

// Nothing is evaluated: text that names no variable, or one that holds numbers, is itself the
// word.
std::string RecipeValue::Word() const
{
    const RecipeVariables& variables = _statement->_scope.Variables;
    const auto variable = variables.find(_text);
    return variable != variables.end() && !variable->second.Word.empty() ? variable->second.Word : std::string(_text);
}

Statement::Statement(const RecipeLine& line, RecipeScope& scope)
    : _line(line), _scope(scope), _optionRead(line.Options.size())
{
}

RecipeValue Statement::Argument(std::size_t index)
{
    if (index >= ArgumentCount())
        Fail(fmt::format("'{}' needs more arguments", Command()));
    // A high-water mark: reading argument 2 counts 0 and 1 as read too, so RequireAllRead notices
    // only arguments after the furthest one asked for.
    _argumentsRead = std::max(_argumentsRead, index + 1);
    return {*this, _line.Arguments[index]};
}

std::vector<RecipeValue> Statement::ArgumentsFrom(std::size_t first)
{
    std::vector<RecipeValue> values;
    for (std::size_t i = first; i < ArgumentCount(); ++i)
        values.push_back(Argument(i));
    return values;
}

std::optional<RecipeValue> Statement::Option(std::string_view name)
{
    const std::vector<RecipeValue> values = Options(name);
    if (values.size() > 1)
        Fail(fmt::format("'{}' is given twice", name));
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::vector<RecipeValue> Statement::Options(std::string_view name)
{
    std::vector<RecipeValue> values;
    for (std::size_t i = 0; i < _line.Options.size(); ++i)
        if (_line.Options[i].Name == name)
        {
            _optionRead[i] = true;
            values.emplace_back(*this, _line.Options[i].Text);
        }
    return values;
}

// Gives the options not asked for so far, so named ones must be read first. A second call gives
// nothing.
std::vector<std::pair<RecipeValue, RecipeValue>> Statement::OtherOptions()
{
    std::vector<std::pair<RecipeValue, RecipeValue>> others;
    for (std::size_t i = 0; i < _line.Options.size(); ++i)
        if (!_optionRead[i])
            others.emplace_back(RecipeValue(*this, _line.Options[i].Name), RecipeValue(*this, _line.Options[i].Text));
    _optionRead.assign(_optionRead.size(), true);
    return others;
}

float Statement::Number(std::string_view option, float fallback)
{
    const std::optional<RecipeValue> value = Option(option);
    return value ? value->Number() : fallback;
}

int Statement::Count(std::string_view option, int fallback, int least, int most)
{
    const std::optional<RecipeValue> value = Option(option);
    // The fallback is not checked against the range.
    return value ? value->Count(least, most) : fallback;
}

Vector3 Statement::Triple(std::string_view option, Vector3 fallback)
{
    const std::optional<RecipeValue> value = Option(option);
    return value ? value->Triple() : fallback;
}

void Statement::RunBlock(const StatementHandler& handler, const RecipeVariables& locals)
{
    if (!_line.HasBlock)
        Fail(fmt::format("'{}' needs a {{ block }}", Command()));
    _blockRead = true;
    // Variables are copied, so a `let` inside ends with the block and each run starts afresh.
    // Given is a reference, so a `param` inside still claims from what the whole file was given.
    RecipeScope inner = _scope;
    for (const auto& [name, value] : locals)
        inner.Variables[name] = value;
    inner.Run(_line.Block, handler);
}

void Statement::RunIncluded(const StatementHandler& handler)
{
    const std::string file = _scope.Library.FileOf(Argument(0).Word());
    // The first file is at depth 0, so 16 includes can nest and the next one fails, which also
    // ends a file that includes itself.
    if (_scope.Depth >= MaxIncludeDepth)
        Fail(fmt::format("{} includes itself, or includes are nested too deeply", file));
    const std::vector<RecipeLine>* lines = _scope.Library.Find(file);
    if (!lines)
        Fail(fmt::format("there is no file {}", file));

    RecipeVariables given;
    RecipeScope included{_scope.Library, file, given, this, _scope.Depth + 1, _scope.Variables};
    std::erase_if(included.Variables, [](const auto& variable) { return !IsRecolouring(variable.first); });
    // Options that were already read are not passed on. The rest are evaluated with the including
    // side's variables; capitalised ones take effect at once, the others wait in `given` for a
    // `param`.
    for (std::size_t i = 0; i < _line.Options.size(); ++i)
        if (const RecipeOption& option = _line.Options[i]; !_optionRead[i])
            (IsRecolouring(option.Name) ? included.Variables : given)[option.Name] =
                RecipeValue(*this, option.Text).Term();

    included.Run(*lines, handler);
    // Each `param` took its value out of `given`, so whatever is left was never claimed by the
    // file.
    if (!given.empty())
        Fail(fmt::format("{} has no parameter '{}'", file, given.begin()->first));
    _optionRead.assign(_optionRead.size(), true);
}

void Statement::Fail(std::string_view message) const
{
    std::string text = fmt::format("{}:{}: {}", _scope.File, _line.Number, message);
    // Goes from the innermost include outwards, as in `b:3: message (from a:7)`.
    for (const Statement* outer = _scope.IncludedBy; outer; outer = outer->_scope.IncludedBy)
        text += fmt::format(" (from {}:{})", outer->_scope.File, outer->_line.Number);
    throw DataError(text);
}

void Statement::FailUnknownCommand() const
{
    Fail(fmt::format("there is no command '{}' here", Command()));
}

void Statement::RequireAllRead() const
{
    if (_argumentsRead < ArgumentCount())
        Fail(fmt::format("'{}' is one argument too many for '{}'", _line.Arguments[_argumentsRead], Command()));
    for (std::size_t i = 0; i < _line.Options.size(); ++i)
        if (!_optionRead[i])
            Fail(fmt::format("'{}' has no option '{}'", Command(), _line.Options[i].Name));
    if (_line.HasBlock && !_blockRead)
        Fail(fmt::format("'{}' takes no block", Command()));
}

// Swaps only the start of a name: LeftHand becomes RightHand and the reverse, and a name that
// starts with neither comes back unchanged.
std::string MirroredJointName(const std::string& name)
{
    constexpr std::string_view Left = "Left";
    constexpr std::string_view Right = "Right";
    if (name.starts_with(Left))
        return std::string(Right) + name.substr(Left.size());
    if (name.starts_with(Right))
        return std::string(Left) + name.substr(Right.size());
    return name;
}

} // namespace vexmoor
