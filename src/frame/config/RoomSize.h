#pragma once

#include "frame/common/GameEnums.h"
#include "frame/config/IConfigsProvider.h"

#include <stdexcept>

namespace vexmoor
{

/// How many characters, players and bots together, a room of that mode holds.
inline int RoomSize(const IConfigsProvider<EConfigProperty>& config, EGameMode mode)
{
    switch (mode)
    {
    case EGameMode::Deathmatch:
        return config.GetIntegerValue(EConfigProperty::MaxCharactersCountInDeathmatch);
    case EGameMode::Survival:
        return config.GetIntegerValue(EConfigProperty::MaxCharactersCountInSurvival);
    case EGameMode::Polygon:
        return config.GetIntegerValue(EConfigProperty::MaxCharactersCountInPolygon);
    case EGameMode::Nothing:
        break;
    }
    throw std::invalid_argument("Error. There is no room size for EGameMode: " + EnumName(mode));
}

} // namespace vexmoor
