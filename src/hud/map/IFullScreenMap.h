#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IPlayer;

BOOST_DEFINE_ENUM_CLASS(EFullScreenMapLogicUnit, AddPoint, ButtonClosePressed, ButtonLocationPressed, OnZoomChanging,
                        OnZoomChanged, SetDeathArea, SetDeathAreaEnable, SetMapScale, SetPointPosition, SetPointScale,
                        SetSelfPosition, ZoomInitialize, Show, Close, SetFocusOnPoint, ButtonZoomPressed)

/// The whole map as a window that can be zoomed.
class IFullScreenMap : public ILogic<EFullScreenMapLogicUnit>,
                       public IWindow,
                       public virtual IUpdatable,
                       public virtual IDisposable
{
public:
    /// The two points are the corners of what the map picture covers.
    virtual void Initialize(IPlayer& player, Vector3 northEast, Vector3 southWest) = 0;
};

} // namespace vexmoor
