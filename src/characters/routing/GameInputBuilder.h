#pragma once

#include "characters/routing/OnFootInputBuilder.h"
#include "contracts/hud/EGameWindowType.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

/// On foot in a battle. The mode adds the action and aid-kit buttons after the build.
class GameInputBuilder final : public OnFootInputBuilder
{
public:
    GameInputBuilder(ICameraControllerSwitcher& cameras, IWeaponDefaultSelector& defaultSelector,
                     IWeaponSelectorBuilder& selectors, INetworkConnector& connector, IInputController& input,
                     IWindowFSM<EGameWindowType>& windows)
        : OnFootInputBuilder(cameras, defaultSelector, selectors, connector, input), _windows(windows)
    {
    }

private:
    void SubscribeSceneButtons() override;

    IWindowFSM<EGameWindowType>& _windows;
};

} // namespace vexmoor
