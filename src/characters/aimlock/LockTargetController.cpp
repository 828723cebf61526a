/*
 * Finds a player near the centre of the view and keeps an aim lock on him. The view reports a find
 * through the binder, and Lock builds the aim point and hands its address to the receivers.
 * ResetTarget ends the lock, whether through a death, a removal, enough aim input or a newer
 * target.
 */
#include "characters/aimlock/LockTargetController.h"

#include "characters/aimlock/IHaveLockTarget.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

namespace
{

constexpr float SightRayFactor = 1.5f;
/// What the ray strikes counts as the candidate when it stands this near.
constexpr float SightTolerance = 1;

bool IsInSights(const GameObject& camera, Vector3 position)
{
    const Vector3 way = position - camera.Position();
    if (1 - Dot(Normalized(way), camera.Forward()) > LockTargetView::TargetCenterObjectOffset)
        return false;
    // The ray reaches half as far again as the candidate, so it can strike him. A wall in between
    // is struck first, and is refused when its object stands more than SightTolerance from him.
    const auto hit = camera.GetEngine().Get<Physics>().Raycast({camera.Position(), way}, SightRayFactor * Length(way));
    return hit && Distance(hit->Object().Position(), position) <= SightTolerance;
}

} // namespace

LockTargetController::LockTargetController(IPlayer& owner, std::vector<IHaveLockTarget*> haveLockTargets,
                                           ICharactersStorage& charactersStorage, Random& random)
    : _owner(owner), _haveLockTargets(std::move(haveLockTargets)), _random(random)
{
    charactersStorage.OnRemoveCharacter += {this, &LockTargetController::OnRemoveCharacter};
    owner.OnDie += {this, &LockTargetController::ResetTarget};
}

void LockTargetController::BinderInitialize()
{
    _binder.AddListenerObject(ELockTargetLogicUnit::FindedTarget, this, &LockTargetController::Lock);
}

void LockTargetController::Lock(IPlayer* target)
{
    if (!target)
        return;
    // Comes first, so that the old target's death is no longer listened to and the receivers let
    // go of the old aim point before emplace destroys it.
    ResetTarget();
    _targetPlayer = target;
    target->OnDie += {this, &LockTargetController::ResetTarget};
    _lockTarget.emplace(_owner, *target, LockTarget::DefaultDispersion, _random);
    for (IHaveLockTarget* receiver : _haveLockTargets)
        receiver->SetLockTarget(&*_lockTarget);
}

void LockTargetController::SetInputAimAxis(Vector2 direction)
{
    if (!_lockTarget)
        return;
    // Lengths add up whatever the direction, and do not fade: three inputs of length 8 make 24 and
    // break the lock. A new lock counts from zero.
    _lockTarget->UnlockMagniture += Length(direction);
    if (_lockTarget->UnlockMagniture >= MagnitudeForResetTarget)
        ResetTarget();
}

void LockTargetController::ResetTarget()
{
    if (_targetPlayer)
        std::exchange(_targetPlayer, nullptr)->OnDie.RemoveAll(this);
    // The receivers hold a bare pointer into _lockTarget, so they are given null before it is
    // destroyed.
    for (IHaveLockTarget* receiver : _haveLockTargets)
        receiver->SetLockTarget(nullptr);
    _lockTarget.reset();
}

void LockTargetController::OnRemoveCharacter(ICharacter& character)
{
    // The lock refers to the character itself, so it must not outlast the character's stay in the
    // storage.
    if (&character == _targetPlayer)
        ResetTarget();
}

void LockTargetView::BinderInitialize()
{
    _binder.AddListenerObject(ELockTargetLogicUnit::FindTargetFromPlayers, this,
                              &LockTargetView::FindTargetFromPlayers);
}

void LockTargetView::FindTargetFromPlayers(std::span<IPlayer* const> candidates)
{
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera)
        return;
    const auto found = std::ranges::find_if(candidates, [&](const IPlayer* candidate) {
        return !candidate->IsLocalPlayer() && IsInSights(camera->Object(), candidate->Position());
    });
    // Finding nobody sends nothing, so an existing lock stays as it is.
    if (found != candidates.end())
        _binder.InvokeEvent(ELockTargetLogicUnit::FindedTarget, *found);
}

} // namespace vexmoor
