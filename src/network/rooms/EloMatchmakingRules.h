#pragma once

#include "network/rooms/INetworkRooms.h"

namespace vexmoor
{

class IABTestLandingAreaTime;
class SharedData;

/// Matches players of one mode and test group whose ratings lie close together.
class EloMatchmakingRules final : public IMatchmakingRules
{
public:
    /// The width of the rating window.
    static constexpr int AvailableEloDelta = 500;

    EloMatchmakingRules(SharedData& sharedData, IABTestLandingAreaTime& landingAreaTest)
        : _sharedData(sharedData), _landingAreaTest(landingAreaTest)
    {
    }

    std::string GetSqlFilter(EGameMode gameMode, int maxPlayers) const override;

private:
    SharedData& _sharedData;
    IABTestLandingAreaTime& _landingAreaTest;
};

} // namespace vexmoor
