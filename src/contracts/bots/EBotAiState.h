#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

// The numbers travel in the bot records: never reorder them.
BOOST_DEFINE_ENUM_CLASS(EBotAiState, Nothing, Stopping, Moving, FindWeapon, FindsTarget, AttacksTarget)

} // namespace vexmoor
