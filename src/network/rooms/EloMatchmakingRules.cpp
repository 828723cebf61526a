/*
 * Writes the filter by which a random join picks its room: open, of the same mode and test group,
 * and with a rating inside a window centred on the player's own.
 */
#include "network/rooms/EloMatchmakingRules.h"

#include "engine/core/Enum.h"
#include "frame/profile/SharedData.h"
#include "network/rooms/NetworkProperties.h"
#include "services/abtests/IABTests.h"

namespace vexmoor
{

std::string EloMatchmakingRules::GetSqlFilter(EGameMode gameMode, int /*maxPlayers*/) const
{
    using Room = NetworkProperties::Room;
    const int elo = _sharedData.PlayerDangerInternal;
    // Both bounds are exclusive: a rating of 1200 gives "C5 > 950 AND C5 < 1450", so rooms from
    // 951 to 1449 match. A room without RoomIsClosed set to FALSE does not pass.
    return fmt::format("{} = 'FALSE' AND {} == '{}' AND {} > {} AND {} < {} AND {} = {}", Room::RoomIsClosed,
                       Room::GameMode, gameMode, Room::ELO, elo - AvailableEloDelta / 2, Room::ELO,
                       elo + AvailableEloDelta / 2, Room::ABTestTimeGroupId, _landingAreaTest.GroupId());
}

} // namespace vexmoor
