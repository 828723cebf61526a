/*
 * Declares the two halves of a parachute and the factory that joins them. The controller holds the
 * character's side: animation, ground contact and sound. The view holds the pooled object's side:
 * the delay, the canopy and its colour. Neither keeps a pointer to the other; what they exchange
 * goes through the logic units below.
 */
#pragma once

#include "contracts/battle/IParachuteController.h"
#include "contracts/battle/IParachuteFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/binder/View.h"

#include <vector>

namespace vexmoor
{

class Arena;
class IAudioController;
class IAvatarAnimationController;
class IAvatarHittingController;
class IPoolWrapper;
class MeshRenderer;

// InitializeTimer carries the delay in seconds and Destroy carries the pool, both from controller
// to view. ParashuteOpened goes the other way without a value, and SetPositionFromView brings the
// controller a position.
BOOST_DEFINE_ENUM_CLASS(EParachuteControllerLogicUnit, InitializeTimer, Destroy, SetPositionFromView, ParashuteOpened)

/// A character's parachute: packed until its fall starts, open after a delay, gone at the next touch-down.
class ParachuteController final : public IParachuteController,
                                  public ILogic<EParachuteControllerLogicUnit>,
                                  public Tracked
{
public:
    // Keeps references to all its arguments, so they have to outlive the controller.
    ParachuteController(ICharacter& character, IAvatarAnimationController& animation, IAvatarHittingController& hitting,
                        IPoolWrapper& pool, IAudioController& audio);

    void InitializeAirdrop(float timeToOpenParachute) override;

private:
    static constexpr std::string_view ParachuteSoundPath = "Parachute";

    void BinderInitialize() override;
    void OnOpened();
    void OnLanded();
    void ReturnSound();
    void OnCharacterDisposed();

    ICharacter& _character;
    IAvatarAnimationController& _animation;
    IAvatarHittingController& _hitting;
    IPoolWrapper& _pool;
    IAudioController& _audio;
    // Filled for the local player only, and empty again once the source has been returned.
    Handle<AudioSource> _audioSource;
};

/// The canopy on the pooled "Parachute" object. Each client counts the delay on its own clock and picks its colour.
class ParachuteControllerView final : public View<EParachuteControllerLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;

    // The canopy itself, switched separately from the object that carries this view, so the view
    // can count while the canopy is hidden.
    Handle<GameObject> _parachuteElement;
    std::vector<Handle<MeshRenderer>> _meshRenderer;
    std::vector<Color> _colors;
    // True from InitializeTimer until the canopy opens; the timer stands still otherwise.
    bool _isTimerInitialized = false;
    float _timer = 0;
    float _timerMaxValue = 0;
};

class ParachuteFactory final : public IParachuteFactory
{
public:
    ParachuteFactory(IPoolWrapper& pool, IAudioController& audio, Arena& arena)
        : _pool(pool), _audio(audio), _arena(arena)
    {
    }

    // The parachute comes back bound but inactive, and nothing is seen until InitializeAirdrop.
    // Throws if the view cannot be obtained.
    IParachuteController& CreateParachute(ICharacter& character) override;

private:
    static constexpr std::string_view ParachuteTemplate = "Parachute";

    IPoolWrapper& _pool;
    IAudioController& _audio;
    // Controllers are made in this arena, and callers get a reference rather than ownership.
    Arena& _arena;
};

} // namespace vexmoor
