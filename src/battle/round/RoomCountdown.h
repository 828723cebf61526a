#pragma once

#include "battle/round/TimeRoundController.h"

#include <optional>
#include <string_view>

namespace vexmoor
{

class INetworkProperties;
class INetworkTimeProvider;

/// Keeps newcomers out of the room from now on.
void CloseRoom(INetworkProperties& room);

/// A countdown that the whole room shares. Whoever is master writes the network time of its start into a room
/// property, once; everybody else works out from that how much is left. The master also closes the room near its end.
class RoomCountdown
{
public:
    RoomCountdown(std::string_view startProperty, INetworkProperties& room, INetworkTimeProvider& networkTime)
        : _startProperty(startProperty), _room(room), _networkTime(networkTime)
    {
    }

    TimeRoundController Timer;

    /// `timeToCloseRoom` is in seconds left.
    void Configure(float duration, float timeToCloseRoom);
    void Update(float deltaTime);
    /// Jumps to where the room's countdown is, after a pause.
    void CatchUp();
    /// The whole duration until it has started.
    float TimeLeft() const { return _isTimerInitialized ? Timer.CurrentTime() : _duration; }

private:
    static constexpr double TimeValueAroundZero = 0.0001;
    static constexpr float DelayBeforeGetNetworkTime = 2;

    void StartAsMaster();
    /// False when the room has no start time yet.
    bool FollowRoom();

    std::string_view _startProperty;
    INetworkProperties& _room;
    INetworkTimeProvider& _networkTime;
    float _duration = 0;
    float _timeToCloseRoom = 0;
    float _timeToNextRead = DelayBeforeGetNetworkTime;
    bool _isTimerInitialized = false;
    bool _roomWasClosed = false;
};

} // namespace vexmoor
