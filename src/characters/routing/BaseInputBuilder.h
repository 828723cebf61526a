/*
 * Completes the on-foot controls for the hub by filling in the one step that the base class leaves
 * open. The base keeps the shared collaborators, and this class adds only the two that its own
 * buttons need.
 */
#pragma once

#include "characters/routing/OnFootInputBuilder.h"

namespace vexmoor
{

class IBaseWindowFSM;
class IWeaponCollectorBase;

/// On foot in the hub.
class BaseInputBuilder final : public OnFootInputBuilder
{
public:
    BaseInputBuilder(ICameraControllerSwitcher& cameras, IWeaponDefaultSelector& defaultSelector,
                     IWeaponSelectorBuilder& selectors, INetworkConnector& connector, IInputController& input,
                     IBaseWindowFSM& windows, IWeaponCollectorBase& weaponCollector)
        : OnFootInputBuilder(cameras, defaultSelector, selectors, connector, input), _windows(windows),
          _weaponCollector(weaponCollector)
    {
    }

private:
    void SubscribeSceneButtons() override;

    // Button callbacks reach both references through this object, so both must outlive it.
    IBaseWindowFSM& _windows;
    IWeaponCollectorBase& _weaponCollector;
};

} // namespace vexmoor
