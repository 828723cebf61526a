#pragma once

#include "engine/core/Enum.h"

namespace vexmoor
{

// These values are saved in profiles and sent over the network: never reorder them.

BOOST_DEFINE_ENUM_CLASS(EGameMode, Nothing, Deathmatch, Survival, Polygon)

BOOST_DEFINE_ENUM_CLASS(EMapType, Map01, Map02, Map03)

/// Each member's name is also the name of its scene file.
BOOST_DEFINE_ENUM_CLASS(ESceneType, Login, Lobby, Base, Game, Loading, Polygon)

BOOST_DEFINE_ENUM_CLASS(ECurrencyType, Soft, Hard, IAP, Ad, Danger)

BOOST_DEFINE_ENUM_CLASS(ELeagueType, NoLeagueYet, Bronze, Silver, Gold, Platinum, Diamond, Royal)

BOOST_DEFINE_ENUM_CLASS(EGameUiLayoutMode, UiLayoutDefault, UiLayoutAlternate)

/// The regions of the realtime service; `none` means that no region has been chosen yet.
BOOST_DEFINE_ENUM_CLASS(RegionCode, eu, us, asia, jp, none, au, usw, sa, cae, kr, in, ru, rue)

} // namespace vexmoor
