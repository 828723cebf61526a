/*
 * Runs a character's parachute from the start of the fall to the landing, split between a
 * controller and a view that talk through binder events. The factory spawns the pooled object,
 * hides it and binds the pair. InitializeAirdrop starts the view's timer; when that runs out, the
 * view shows the canopy and reports back, and only then does the controller listen for the ground.
 * Landing returns the sound and the pooled object.
 */
#include "battle/parachute/ParachuteController.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterModel.h"
#include "engine/core/Arena.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "frame/audio/IAudioController.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

using Unit = EParachuteControllerLogicUnit;

ParachuteController::ParachuteController(ICharacter& character, IAvatarAnimationController& animation,
                                         IAvatarHittingController& hitting, IPoolWrapper& pool, IAudioController& audio)
    : _character(character), _animation(animation), _hitting(hitting), _pool(pool), _audio(audio)
{
    // Covers a character that goes away before it lands, when OnLanded would not run to give the
    // sound back.
    _character.OnDispose += {this, &ParachuteController::OnCharacterDisposed};
}

void ParachuteController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ParashuteOpened, this, &ParachuteController::OnOpened);
    _binder.AddListenerVector3(Unit::SetPositionFromView, [this](Vector3 position) {
        // A position sent by the view moves local characters only; for others it is ignored.
        if (_character.IsLocal())
            _character.Model().SetPosition(position, true);
    });
}

void ParachuteController::InitializeAirdrop(float timeToOpenParachute)
{
    // Wakes the view, which has been inactive since the factory hid it, and starts its delay.
    _binder.InvokeEvent(Unit::InitializeTimer, timeToOpenParachute);
    _animation.SetAnimationState(EAnimationType::IsAirdrop, true);
    if (!_character.IsLocalPlayer())
        return;
    // Only the own player hears the canopy open.
    _audioSource = _audio.AudioController2D().GetAudioSource(ParachuteSoundPath, 1);
    // Parented to the character's parachute point, so the source moves along with the fall.
    if (_audioSource)
        _audioSource->Object().SetParent(
            &_character.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ParachuteParent));
}

void ParachuteController::OnOpened()
{
    _animation.SetAnimationState(EAnimationType::IsAirdrop, false);
    // A touch-down during the delay does not count: only the first one after the canopy opened removes it.
    _hitting.OnTouchGround += {this, &ParachuteController::OnLanded};
    if (_character.IsLocalPlayer() && _audioSource)
        _audioSource->Play();
    // Raised last, when the animation, the ground listener and the sound are already in their
    // opened state.
    OnAirDrop();
}

void ParachuteController::OnLanded()
{
    ReturnSound();
    // The view despawns its own object, so the pool travels with the event as a pointer.
    _binder.InvokeEvent(Unit::Destroy, &_pool);
    _hitting.OnTouchGround.RemoveAll(this);
    // Listeners serve one airdrop; whoever wants to hear of the next has to subscribe again.
    OnAirDrop.Clear();
}

void ParachuteController::ReturnSound()
{
    if (!_audioSource)
        return;
    _audio.AudioController2D().ReturnAudioSource(_audioSource);
    // Emptying the handle makes a second call do nothing, so landing followed by the character's
    // disposal returns the source once.
    _audioSource = {};
}

void ParachuteController::OnCharacterDisposed()
{
    ReturnSound();
    _character.OnDispose.RemoveAll(this);
}

VX_COMPONENT(ParachuteControllerView);

void ParachuteControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("parachuteElement", _parachuteElement).Read("meshRenderer", _meshRenderer).Read("colors", _colors);
}

void ParachuteControllerView::BinderInitialize()
{
    // Resets all the timer state, since a pooled object may come back with values from an earlier
    // fall. The root is switched on so that it can count, while the canopy stays hidden.
    _binder.AddListenerObject(Unit::InitializeTimer, [this](float seconds) {
        _timerMaxValue = seconds;
        _timer = 0;
        Object().SetActive(true);
        _parachuteElement->SetActive(false);
        _isTimerInitialized = true;
    });
    _binder.AddListenerObject(Unit::Destroy, [this](IPoolWrapper* pool) {
        if (!pool)
            throw std::invalid_argument("Error. A parachute is returned to its pool only.");
        pool->Despawn(Object());
    });
}

void ParachuteControllerView::OnUpdate(float deltaTime)
{
    // Time is added only while the timer is armed. With a delay of 2 and steps of 0.5 the canopy
    // opens on the fourth update; with a delay of 0 it opens on the first.
    if (!_isTimerInitialized || (_timer += deltaTime) < _timerMaxValue)
        return;
    _parachuteElement->SetActive(true);
    // Disarmed before the event goes out, so one InitializeTimer leads to one opening.
    _isTimerInitialized = false;
    _binder.InvokeEvent(Unit::ParashuteOpened);
    // Without configured colours the renderers keep the colour they have.
    if (_colors.empty())
        return;
    const Color color =
        _colors[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(_colors.size())))];
    // One colour is drawn for the whole canopy, so all its parts match.
    for (const Handle<MeshRenderer>& renderer : _meshRenderer)
        renderer->SetColor(color);
}

IParachuteController& ParachuteFactory::CreateParachute(ICharacter& character)
{
    auto& controller = _arena.Make<ParachuteController>(character, character.AvatarAnimationController(),
                                                        character.AvatarHittingController(), _pool, _audio);
    GameObject& point = character.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ParachuteParent);
    GameObject* parachute = _pool.Spawn(ParachuteTemplate, point.Position(), point.Rotation(), &point);
    auto* view = parachute ? parachute->GetComponent<ParachuteControllerView>() : nullptr;
    // Stays packed until InitializeTimer activates it again.
    if (parachute)
        parachute->SetActive(false);
    // Reached both when the pool gives no object and when the object lacks the view component.
    if (!view)
        throw std::runtime_error("Error. View for ParachuteController is null");
    BinderExtension::Bind(controller, *view);
    return controller;
}

} // namespace vexmoor
