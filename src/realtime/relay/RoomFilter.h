#pragma once

#include "realtime/protocol/Properties.h"

#include <optional>

namespace vexmoor::realtime
{

/// What a random join asks of a room: `key op literal`, joined by AND, where op is =, ==, < or > and a literal is
/// 'quoted text' or an integer. It looks like SQL, but nothing outside this grammar is understood, let alone run.
class RoomFilter
{
public:
    /// None when the text is outside the grammar. The empty filter matches every room.
    static std::optional<RoomFilter> Parse(std::string_view text);

    /// A missing key, or a value of another type than its literal, does not match.
    bool Matches(const Properties& properties) const;

private:
    struct Condition
    {
        std::string Key;
        char Operator = '=';
        Value Literal;
    };

    std::vector<Condition> _conditions;
};

} // namespace vexmoor::realtime
