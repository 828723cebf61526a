/*
 * Turns recipe text into a tree of lines in one pass, without judging what commands or values
 * mean. ReadBlock collects lines, and ReadLine calls it again when it meets an opening brace. Both
 * share the unread text and the current line number, so whoever takes a line end must also count
 * it. The first fault ends the parse with a DataError.
 */
#include "engine/recipe/RecipeLine.h"

#include "engine/core/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexmoor
{
namespace
{

constexpr int MaxBlockDepth = 32;

class RecipeParser
{
public:
    RecipeParser(std::string_view text, std::string_view file) : _text(text), _file(file) {}

    /// Reads up to the brace that closes the block opened on `openedOn`, or to the end at depth 0.
    std::vector<RecipeLine> ReadBlock(int depth, int openedOn)
    {
        // Bounds the recursion: 32 blocks inside one another pass, the next one fails.
        if (depth > MaxBlockDepth)
            Fail(openedOn, "blocks are nested too deeply");
        std::vector<RecipeLine> lines;
        for (SkipBlanks(); !_text.empty(); SkipBlanks())
        {
            if (Take('\n'))
                ++_line;
            else if (Take('}'))
            {
                if (depth == 0)
                    Fail(_line, "'}' closes nothing");
                return lines;
            }
            else if (!Take(';'))
                lines.push_back(ReadLine(depth));
        }
        // Names the line of the opening brace, as the end of the text would say little about where
        // the fault is.
        if (depth > 0)
            Fail(openedOn, "'{' is never closed");
        return lines;
    }

private:
    RecipeLine ReadLine(int depth)
    {
        RecipeLine line;
        // Taken before anything is read, so a line continued with backslashes carries the number
        // of its first part.
        line.Number = _line;
        line.Command = ReadToken();
        // The line end, semicolon or closing brace is left in place for ReadBlock, which counts it
        // or closes the block with it. That is how `a { b }` works on one line.
        for (SkipBlanks(); !_text.empty() && _text.find_first_of("\n;}") != 0; SkipBlanks())
        {
            if (Take('{'))
            {
                line.HasBlock = true;
                line.Block = ReadBlock(depth + 1, _line);
                // A block ends its line, so in `a { b } c` the `c` starts a new one.
                break;
            }
            std::string token = ReadToken();
            // The sign must touch both name and value. In `a = 1` the `a` becomes an argument, and
            // the lone sign then fails as a missing name.
            if (Take('='))
                line.Options.push_back({std::move(token), ReadToken()});
            else
                line.Arguments.push_back(std::move(token));
        }
        return line;
    }

    std::string ReadToken()
    {
        const bool quoted = Take('"');
        // Inside quotation marks only the closing mark or a line end stops the token, so it may
        // hold spaces, braces and `#`. There are no escapes.
        const std::string token(_text.substr(0, _text.find_first_of(quoted ? "\"\n" : " \t\r\n;{}=#\\")));
        _text.remove_prefix(token.size());
        if (quoted && !Take('"'))
            Fail(_line, "a quotation mark is never closed");
        if (token.empty())
            Fail(_line, "a name or a value is missing");
        return token;
    }

    /// Skips spaces, a comment, and line ends that a backslash joins to the next line.
    void SkipBlanks()
    {
        while (true)
        {
            SkipTo(_text.find_first_not_of(" \t\r"));
            // Stops in front of the line end, which still has to end the line and be counted.
            if (_text.starts_with('#'))
                SkipTo(_text.find('\n'));
            if (!Take('\\'))
                return;
            SkipTo(_text.find_first_not_of(" \t\r"));
            if (!Take('\n'))
                Fail(_line, "a backslash must end its line");
            ++_line;
        }
    }

    // A search that finds nothing gives npos, which here means skipping to the end of the text.
    void SkipTo(std::size_t position) { _text.remove_prefix(std::min(position, _text.size())); }

    bool Take(char character)
    {
        if (!_text.starts_with(character))
            return false;
        _text.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail(int line, std::string_view message) const
    {
        throw DataError(fmt::format("{}:{}: {}", _file, line, message));
    }

    std::string_view _text;
    std::string_view _file;
    int _line = 1;
};

} // namespace

std::vector<RecipeLine> ParseRecipe(std::string_view text, std::string_view file)
{
    return RecipeParser(text, file).ReadBlock(0, 0);
}

} // namespace vexmoor
