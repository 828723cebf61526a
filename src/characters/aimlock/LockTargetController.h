#pragma once

#include "characters/aimlock/ILockTargetController.h"
#include "characters/aimlock/LockTarget.h"
#include "frame/binder/View.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class ICharactersStorage;
class IHaveLockTarget;
class IPlayer;

BOOST_DEFINE_ENUM_CLASS(ELockTargetLogicUnit, FindedTarget, FindTargetFromPlayers)

/// Holds the lock that its view reports. Nothing in play makes one, or starts its search.
class LockTargetController final : public ILockTargetController, public ILogic<ELockTargetLogicUnit>, public Tracked
{
public:
    /// The aim input, added up, that breaks a lock.
    static constexpr float MagnitudeForResetTarget = 20;

    LockTargetController(IPlayer& owner, std::vector<IHaveLockTarget*> haveLockTargets,
                         ICharactersStorage& charactersStorage, Random& random);

    void SetInputAimAxis(Vector2 direction) override;
    void ResetTarget() override;
    void CustomUpdate(float /*deltaTime*/) override {}

private:
    void BinderInitialize() override;
    void Lock(IPlayer* target);
    void OnRemoveCharacter(ICharacter& character);

    IPlayer& _owner;
    std::vector<IHaveLockTarget*> _haveLockTargets;
    Random& _random;
    IPlayer* _targetPlayer = nullptr;
    std::optional<LockTarget> _lockTarget;
};

/// Looks through the main camera for the first candidate in plain sight near the centre of the screen.
class LockTargetView final : public View<ELockTargetLogicUnit>
{
public:
    /// 1 minus the cosine of the widest angle from the view's axis, which is about 11.5 degrees.
    static constexpr float TargetCenterObjectOffset = 0.02f;

    void FindTargetFromPlayers(std::span<IPlayer* const> candidates);

private:
    void BinderInitialize() override;
};

} // namespace vexmoor
