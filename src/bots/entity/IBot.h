#pragma once

#include "contracts/characters/ICharacter.h"

namespace vexmoor
{

class IBotAiModel;
class IBotAvatarController;
class ICharactersStorage;
class IParachuteController;

/// A bot's four controllers. The builder sets each of them once, before the bot enters the registry.
class IBotControllersContainer
{
public:
    virtual ~IBotControllersContainer() = default;

    virtual IBotAvatarController& AvatarController() const = 0;
    virtual IAvatarHittingController& AvatarHittingController() const = 0;
    virtual IAvatarAnimationController& AvatarAnimationController() const = 0;
    virtual IParachuteController& ParachuteController() const = 0;

    virtual void SetBotAvatarController(IBotAvatarController& controller) = 0;
    virtual void SetAvatarHittingController(IAvatarHittingController& controller) = 0;
    virtual void SetAvatarAnimController(IAvatarAnimationController& controller) = 0;
    virtual void SetParachuteController(IParachuteController& controller) = 0;
};

/// A computer's character: local on the master, where it thinks and takes damage, and a copy everywhere else.
class IBot : public ICharacter
{
public:
    static constexpr int LowestId = 1000;
    static constexpr int HighestId = 9998;

    Event<> OnBuilded;
    /// Only ever true: a new master takes the copies over, and nothing gives them back.
    Event<bool> OnChangeLocal;

    virtual IBotControllersContainer& ControllersContainer() const = 0;
    virtual IBotAiModel& AiModel() const = 0;
    IBotAvatarController& Avatar() const { return ControllersContainer().AvatarController(); }

    virtual void SetIsLocal(bool isLocal) = 0;
    /// Registers the bot, which stays there until it is destroyed.
    virtual IBot& Build(ICharactersStorage& charactersStorage) = 0;
};

} // namespace vexmoor
