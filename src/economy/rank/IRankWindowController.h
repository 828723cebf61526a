#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/GameEnums.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

enum class ERankWindowResult
{
    Open,
    Close
};

BOOST_DEFINE_ENUM_CLASS(ERankWindowLogicUnit, InitializeView, Show, Hide, OpenButtonPress, CloseButtonPress,
                        RewardButtonPress, SetDangerText, SetRewardButtonState, SetCurrentLeagueElement,
                        SetInternalDangerVisible, SetInternalDangerText, AddDangerButtonPress, RemoveDangerButtonPress)

/// The league bands, the player's league and rating, and the reward for leagues reached since the last one.
class IRankWindowController : public ILogic<ERankWindowLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// After the league table has been loaded.
    virtual void Initialize() = 0;
    /// Replaces the earlier subscriber.
    virtual void SubscribeWindowResult(Action<ERankWindowResult> onWindowResult) = 0;
};

} // namespace vexmoor
