/*
 * Declares the controller that shows the local player's killer, drawing on the camera switcher,
 * the character list, the round and the screen fade, and driving its panel through binder events.
 * Initialize comes first, then OnDie for each death, and a showing ends through the fade or
 * through StopAndHide.
 */
#pragma once

#include "characters/scenecameras/IKillCameraController.h"
#include "engine/scene/Routine.h"

namespace vexmoor
{

class GameObject;
class ICameraControllerSwitcher;
class ICharacter;
class ICharactersStorage;
class IEngineAPI;
class IEngineResourceProvider;
class IFollowingCamera;
class IGameRoundController;
class IScreenFadeController;
class ITranslator;
class Texture;

class KillCameraController final : public IKillCameraController, public Tracked
{
public:
    // In seconds, up to the start of the fade, so the caller is called back later than this.
    static constexpr float TimeShowKillCamera = 3;
    static constexpr std::string_view PlayerKillBarrelIconPath = "GameEventsInfoIcons/PlayerKillBarrel";
    static constexpr std::string_view PlayerKillDeathAreaIconPath = "GameEventsInfoIcons/PlayerKillDeathArea";
    /// From the killer's head: in front of it, looking back.
    static constexpr Vector3 FollowLocalOffset{0, 0.5f, 5};
    // Half a turn about the vertical axis. The anchor stands 5 units along the head's z axis, and
    // without the turn it would face the same way as the killer and look away from him.
    static constexpr Vector3 FollowLocalRotation{0, 180, 0};

    KillCameraController(ICameraControllerSwitcher& switcher, ICharactersStorage& characters,
                         IGameRoundController& round, IScreenFadeController& fade, ITranslator& translator,
                         IEngineAPI& engineApi, IEngineResourceProvider& resources, IFollowingCamera& followingCamera)
        : _switcher(switcher), _characters(characters), _round(round), _fade(fade), _translator(translator),
          _engineApi(engineApi), _resources(resources), _followingCamera(followingCamera)
    {
    }

    bool IsShowing() const override { return _isShowing; }
    // Stores only the address. OnDie and Complete use it unchecked, so this must be called before
    // the first death, and the player must outlive a showing.
    void Initialize(IPlayer& player) override { _player = &player; }
    void OnDie(int damageOwnerId, EDamageType damageType, const WeaponData* weaponData, bool willRespawn,
               Action<> onComplited) override;
    void StopAndHide() override;

private:
    const Texture* IconOf(EDamageType damageType, const WeaponData* weaponData) const;
    // Does nothing when the avatar has no camera controller.
    void HangCameraOn(GameObject* parent);
    void Track(const ICharacter& killer);
    // Takes the callback by value: a coroutine keeps its own copy across the wait, while a
    // reference could dangle by then.
    Routine WaitPause(bool willRespawn, Action<> onComplited);
    void Complete(bool willRespawn, const Action<>& onComplited);

    ICameraControllerSwitcher& _switcher;
    ICharactersStorage& _characters;
    IGameRoundController& _round;
    IScreenFadeController& _fade;
    ITranslator& _translator;
    IEngineAPI& _engineApi;
    IEngineResourceProvider& _resources;
    IFollowingCamera& _followingCamera;
    IPlayer* _player = nullptr;
    Handle<GameObject> _followAnchor;
    // True from OnDie until StopAndHide, which Complete calls too.
    bool _isShowing = false;
};

} // namespace vexmoor
