/*
 * Declares the hit marker's controller, which links character events, the HUD and the daily tasks
 * through one countdown.
 */
#pragma once

#include "engine/core/Handle.h"
#include "hud/hitmarker/ICrosshairHitController.h"

namespace vexmoor
{

class ICharacter;
class ICharactersStorage;
class IDailyTasksProgressStorage;
class IHudController;

class CrosshairHitController final : public ICrosshairHitController, public Tracked
{
public:
    CrosshairHitController(ICharactersStorage& characters, IHudController& hud, IDailyTasksProgressStorage& tasks)
        : _characters(characters), _hud(hud), _tasks(tasks)
    {
    }

    void Inititalize() override;
    // Besides lighting the marker, a call counts as a hit for the daily task.
    void ShowHitCrosshair() override;
    // Takes the seconds since the last call; without these calls the marker would stay on.
    void CustomUpdate(float deltaTime) override;

private:
    void Watch(ICharacter& character);
    void Unwatch(ICharacter& character);
    void OnHit(int damageOwnerId);

    ICharactersStorage& _characters;
    IHudController& _hud;
    IDailyTasksProgressStorage& _tasks;
    /// Seconds left; the marker shows while it is above 0.
    float _showTimer = 0;
};

} // namespace vexmoor
