#pragma once

#include "engine/core/Math.h"

namespace vexmoor
{

// No event carries a bot's name or skin: every client works both out from its id, in exactly this arithmetic.

inline int ShareOfBotId(int id, size_t whole)
{
    constexpr float IdRange = 10000;
    return RoundToInt(static_cast<float>(id) / IdRange * static_cast<float>(whole));
}

/// A list of fewer than six names has its first one used more often.
inline size_t BotNameIndex(int id, size_t nameCount)
{
    return static_cast<size_t>(std::max(ShareOfBotId(id, nameCount) - 1, 0));
}

inline size_t BotSkinIndex(int id, size_t skinCount)
{
    return static_cast<size_t>(ShareOfBotId(id, skinCount - 1));
}

} // namespace vexmoor
