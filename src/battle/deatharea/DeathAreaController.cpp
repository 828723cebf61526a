/*
 * Runs a zone that shrinks step by step, and damages characters at a rate set by each step. A
 * routine takes the steps in order: wait, shrink towards a new centre, wait again. The master
 * picks the centre and publishes it as a room property, and the other clients hold their shrinking
 * until that notice arrives. Size is kept as a factor of the starting diameter, and the logic
 * sends size and position to the view, which changes the scene object.
 */
#include "battle/deatharea/DeathAreaController.h"

#include "battle/deatharea/DeathAreaDataProvider.h"
#include "battle/deatharea/DeathAreaFinderPoints.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IGameTimeProvider.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentFields.h"
#include "frame/access/IEngineAPI.h"
#include "network/properties/INetworkProperties.h"

#include <algorithm>

namespace vexmoor
{

using Unit = EDeathAreaLogicUnit;

void DeathAreaController::BinderInitialize()
{
    _binder.AddListenerVector3(Unit::SetPositionFromView, [this](Vector3 position) { _position = position; });
}

void DeathAreaController::Initialize(float diameter)
{
    // The room runs the notice once at once; only later writes count.
    _room.SubscribeChangeProperty(DeathAreaStepRunProperty, {this, &DeathAreaController::OnStepRunChanged});
    _changeProperty = false;
    _startDiameter = diameter;
    // Asks the view where the zone's object stands; its answer comes back as SetPositionFromView
    // and fills the position used as the first centre.
    _binder.InvokeEvent(Unit::GetPositionFromLogic);
}

void DeathAreaController::Run()
{
    _changeProperty = false;
    // A second call while the steps are running starts no second routine.
    if (!_runProcess)
        _engine.StartRoutineDelegate(RunSteps());
}

// Measures on the ground plane, ignoring height, and compares squares to avoid a root. With a
// starting diameter of 200 and a factor of 0.5 the radius is 50, and a point exactly 50 away
// counts as outside.
bool DeathAreaController::CheckPointInRadius(Vector3 point) const
{
    const float radius = _startDiameter * _factor * 0.5f;
    const float dx = point.x - _position.x;
    const float dz = point.z - _position.z;
    return dx * dx + dz * dz < radius * radius;
}

Routine DeathAreaController::RunSteps()
{
    _factor = 1;
    _runProcess = true;
    for (int n = 0; _runProcess; ++n)
    {
        // Null marks the end of the steps, so their number is set by the data alone.
        const DeathAreaStepData* step = _steps.GetStepData(n);
        if (!step)
            break;
        // The wait named "after" comes first.
        co_await Wait(step->DelayAfter);
        co_await Shrink(*step);
        co_await Wait(step->DelayBefore);
        // Without this reset, the next step on a client would take this step's centre for its own
        // and not wait for the new one.
        _changeProperty = false;
    }
    // Out of the way, at its last size and still in force: whoever is not near there keeps losing health.
    _position = Vector3(-1, 0, 0) * _startDiameter;
    _binder.InvokeEvent(Unit::SetPosition, _position);
    _room.UnSubscribeChangeProperty(DeathAreaStepRunProperty, {this, &DeathAreaController::OnStepRunChanged});
    _runProcess = false;
}

// Waits on the game clock: called at 30 for 20 seconds, it ends once the clock reads 50. It also
// ends early if the process is stopped.
Routine DeathAreaController::Wait(float seconds)
{
    const float end = _clock.GameTime() + seconds;
    co_await WaitUntil([this, end] { return !_runProcess || _clock.GameTime() >= end; });
}

Routine DeathAreaController::Shrink(const DeathAreaStepData& step)
{
    const Vector3 from = _position;
    Show();
    Vector3 to = from;
    if (_room.LocalPlayerIsMaster())
        to = PublishTarget(step, from);
    else
    {
        // A client that becomes the master meanwhile writes the centre itself, every frame until its notice comes.
        while (!_changeProperty)
        {
            if (_room.LocalPlayerIsMaster())
                PublishTarget(step, from);
            // The result of publishing is not used in this loop. Only the notice ends it, and the
            // centre is then read from the room like any other client's.
            co_await NextFrame();
        }
        // Any peer can write the room's properties: a centre that is no place leaves the zone where it is.
        if (const auto* published = _room.GetProperty(DeathAreaStepRunProperty).TryAs<Vector3>();
            published && IsFinite(*published))
            to = *published;
    }

    const float factorFrom = _factor;
    // Taken after the centre is known, so time spent waiting for it does not shorten the
    // shrinking.
    const float start = _clock.GameTime();
    // The new rate applies from the start of the shrinking and stays through the waits until the
    // next step sets another.
    SetDamageRate(step.Damage);
    // A DecreaseTime of zero never enters the loop, so the division below cannot meet it.
    for (float elapsed = 0; _runProcess && elapsed < step.DecreaseTime;)
    {
        elapsed = _clock.GameTime() - start;
        // The clamp makes the last pass land exactly on the target. With a DecreaseTime of 10, a
        // frame at 10.1 gives 1 and not 1.01, and the loop then ends.
        const float t = std::clamp(elapsed / step.DecreaseTime, 0.0f, 1.0f);
        // TargetRadius is a share of the starting size and not a length: going from 1 to 0.4, the
        // factor is 0.7 halfway.
        _factor = factorFrom + t * (step.TargetRadius - factorFrom);
        _position = from + t * (to - from);
        _binder.InvokeEvent(Unit::SetSize, Diameter());
        _binder.InvokeEvent(Unit::SetPosition, _position);
        co_await NextFrame();
    }
}

// Returns the centre as well as writing it, so that the master can start without waiting for its
// own notice.
Vector3 DeathAreaController::PublishTarget(const DeathAreaStepData& step, Vector3 from)
{
    const Vector3 to = FindPosition(step, from);
    _room.SetProperty(DeathAreaStepRunProperty, to);
    return to;
}

Vector3 DeathAreaController::FindPosition(const DeathAreaStepData& step, Vector3 around) const
{
    // The first step shrinks on the spot.
    if (step.StepIndex == 0)
        return around;
    const float radiusArea = _startDiameter * step.TargetRadius * 0.5f;
    // The difference between the present and the next radius. With a diameter of 200, a factor of
    // 1 and a target of 0.6, the next radius is 60 and the shift 40; together they make 100, so a
    // centre moved no further keeps the new circle inside the old.
    const float maxShift = _startDiameter * (_factor - step.TargetRadius) * 0.5f;
    const auto characters = _characters.GetCharacters();
    DeathAreaFinderPoints finder({around.x, around.z}, radiusArea, maxShift, static_cast<int>(characters.size()));
    for (const ICharacter* character : characters)
        finder.AddPointXZ(character->Position());
    const Vector3 chosen = finder.GetMinPoints();
    // The finder works on a flat plane, so its y is the world's z; the height is kept from the old
    // centre.
    return {chosen.x, around.y, chosen.y};
}

void DeathAreaController::SetDamageRate(float rate)
{
    // Every character, not only those local now: a bot that a new master takes over must already feel the zone.
    for (ICharacter* character : _characters.GetCharacters())
        character->AvatarHittingController().SetDeathAreaDamage(rate);
}

// Called in each step, but while the flag stays set only the first call sends the event.
void DeathAreaController::Show()
{
    if (_isShow)
        return;
    _isShow = true;
    _binder.InvokeEvent(Unit::Show, Diameter());
    OnChangeShow(true);
}

VX_COMPONENT(DeathAreaView);

void DeathAreaView::ReadFields(FieldReader& fields)
{
    fields.Require("areaObject", _areaObject);
}

void DeathAreaView::BinderInitialize()
{
    // Resized before it is activated, so that it never appears at an old size.
    _binder.AddListenerObject(Unit::Show, [this](float diameter) {
        Resize(diameter);
        _areaObject->SetActive(true);
    });
    _binder.AddListenerObject(Unit::SetSize, this, &DeathAreaView::Resize);
    _binder.AddListenerObject(Unit::GetPositionFromLogic,
                              [this] { _binder.InvokeEvent(Unit::SetPositionFromView, _areaObject->Position()); });
    _binder.AddListenerVector3(Unit::SetPosition, [this](Vector3 position) { _areaObject->SetPosition(position); });
    _binder.AddListenerObject(Unit::Hide, [this] { _areaObject->SetActive(false); });
}

void DeathAreaView::Resize(float diameter)
{
    _areaObject->SetLocalScale(Vector3(diameter));
}

} // namespace vexmoor
