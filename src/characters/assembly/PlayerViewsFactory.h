/*
 * Declares the concrete factory that gives a player its objects and the controllers that drive
 * them. A view object has to exist first and is then handed to the controller calls as playerView
 * or camera, together with the model, player or transform points that the controller works for.
 * Local and remote avatars have separate calls, while the animation, hitting, lock target and skin
 * controllers have one call each.
 */
#pragma once

#include "characters/assembly/IPlayerViewsFactory.h"

namespace vexmoor
{

class Arena;
class Engine;
class IAudioController;
class ICharactersStorage;
class INetworkObjectCreator;

class PlayerViewsFactory final : public IPlayerViewsFactory
{
public:
    PlayerViewsFactory(Engine& engine, Arena& arena, INetworkObjectCreator& networkObjects,
                       ICharactersStorage& characters, IAudioController& audio)
        : _engine(engine), _arena(arena), _networkObjects(networkObjects), _characters(characters), _audio(audio)
    {
    }

    GameObject& CreateLocalViewNetwork(std::string_view skinName) override;
    GameObject& CreateLocalViewObject(std::string_view skinName) override;
    IAvatarController& CreateLocalAvatarController(ICharacterModel& model, GameObject& playerView) override;
    IAvatarController& CreateRemoteAvatarController(ICharacterModel& model, GameObject& playerView) override;
    IAvatarCameraController& CreateAvatarFirstPersonCameraController(AvatarTransformPoints& points,
                                                                     GameObject& camera) override;
    IAvatarCameraController& CreateAvatarThirdPersonCameraController(AvatarTransformPoints& points,
                                                                     GameObject& camera) override;
    IAvatarAnimationController& CreateAnimationController(IPlayer& player, GameObject& playerView) override;
    IAvatarHittingController& CreateHittingController(IPlayer& player, GameObject& playerView) override;
    ILockTargetController& CreateLockTargetController(IPlayer& player, GameObject& playerView) override;
    IAvatarSkinController& CreateAvatarSkinController(IPlayer& player, GameObject& playerView) override;

private:
    // Logic has to be named by the caller, because it appears only in the return type and cannot
    // be deduced; the view's type and the arguments follow from the call.
    template <class Logic, class ViewClass, class... Args> Logic& MakeBound(ViewClass& view, Args&&... args);

    // Held by reference and not owned: all five must outlive the factory, and they cannot be
    // exchanged after construction.
    Engine& _engine;
    Arena& _arena;
    INetworkObjectCreator& _networkObjects;
    ICharactersStorage& _characters;
    IAudioController& _audio;
};

} // namespace vexmoor
