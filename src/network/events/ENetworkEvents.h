#pragma once

#include <cstdint>

namespace vexmoor
{

/// The codes of all raised events. Each subscriber gets every event and acts on its own codes.
enum class ENetworkEvents : uint8_t
{
    // From the master, each with an id, a bot record or an array of them.
    BotList = 100,
    AddBot = 101,
    RemoveBot = 102,
    RemoveAllBots = 103,
    BotSpawn = 104,
    BotDie = 105,
    BotStatistic = 106,
    BotsData = 109,
    BotChangeMoveAiState = 111,
    BotChangeAimAiState = 113,
    BotAirdrop = 114,
    BotChangeWeapon = 115,
    BotChangeShotAvailable = 116,

    // Each with a table.
    TakeDropItem = 150,
    CreateDropItem = 151,
    AddInnerItem = 152,
    RemoveInnerItem = 153,
    BarrelExplosion = 160,
};

} // namespace vexmoor
