#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IPlayer;

BOOST_DEFINE_ENUM_CLASS(ERadarLogicUnit, Add, OnClickRadar, SetDeathArea, SetDeathAreaEnable, SetMapSize, SetPointsData,
                        SetRadarPosition)

/// The small map in a corner of the HUD, centred on the local player.
class IRadar : public ILogic<ERadarLogicUnit>, public IWindow, public virtual IUpdatable, public virtual IDisposable
{
public:
    /// The two points are the corners of what the map picture covers.
    virtual void Initialize(IPlayer& player, Vector3 northEast, Vector3 southWest) = 0;
};

} // namespace vexmoor
