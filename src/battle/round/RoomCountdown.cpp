/*
 * Keeps one countdown in step across the room through a start time stored as a room property.
 * Until the timer runs, the master tries to start it on every update, while others look for the
 * property every two seconds. Afterwards each client counts locally.
 */
#include "battle/round/RoomCountdown.h"

#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "network/time/INetworkTimeProvider.h"

#include <cmath>

namespace vexmoor
{

void CloseRoom(INetworkProperties& room)
{
    room.SetProperty(NetworkProperties::Room::RoomIsClosed, "TRUE");
}

void RoomCountdown::Configure(float duration, float timeToCloseRoom)
{
    _duration = duration;
    _timeToCloseRoom = timeToCloseRoom;
}

void RoomCountdown::Update(float deltaTime)
{
    if (_isTimerInitialized)
    {
        Timer.CustomUpdate(deltaTime);
    }
    else if (_room.LocalPlayerIsMaster())
    {
        StartAsMaster();
    }
    else if ((_timeToNextRead -= deltaTime) <= 0)
    {
        _timeToNextRead = DelayBeforeGetNetworkTime;
        FollowRoom();
    }

    // The flag is local, so a client that becomes master later closes the room itself once the
    // threshold is reached.
    if (_isTimerInitialized && !_roomWasClosed && Timer.CurrentTime() <= _timeToCloseRoom &&
        _room.LocalPlayerIsMaster())
    {
        _roomWasClosed = true;
        CloseRoom(_room);
    }
}

void RoomCountdown::CatchUp()
{
    if (Timer.Enable())
        FollowRoom();
}

void RoomCountdown::StartAsMaster()
{
    const double now = _networkTime.NetworkTime();
    // An earlier master may have started it.
    if (now <= TimeValueAroundZero || FollowRoom())
        return;
    _isTimerInitialized = true;
    _room.SetProperty(_startProperty, static_cast<float>(now));
    Timer.SetTimer(_duration);
}

bool RoomCountdown::FollowRoom()
{
    const float* start = _room.GetProperty(_startProperty).TryAs<float>();
    if (!start || !std::isfinite(*start))
        return false;
    _isTimerInitialized = true;
    // With a duration of 300, a start at 1000 and a present time of 1120, 180 seconds remain. A
    // clock reading 995 would give 305, which is capped at 300.
    Timer.SetTimer(std::min(_duration, _duration - (static_cast<float>(_networkTime.NetworkTime()) - *start)));
    return true;
}

} // namespace vexmoor
