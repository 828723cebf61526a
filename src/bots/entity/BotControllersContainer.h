/*
 * Holds a bot's avatar, hitting, animation and parachute controllers, so that the bot can be
 * created before its body exists. The builder sets each one; a getter must not be called before
 * its setter, because it dereferences the stored pointer.
 */
#pragma once

#include "bots/entity/IBot.h"

namespace vexmoor
{

class BotControllersContainer final : public IBotControllersContainer
{
public:
    IBotAvatarController& AvatarController() const override { return *_avatar; }
    IAvatarHittingController& AvatarHittingController() const override { return *_hitting; }
    IAvatarAnimationController& AvatarAnimationController() const override { return *_animation; }
    IParachuteController& ParachuteController() const override { return *_parachute; }

    void SetBotAvatarController(IBotAvatarController& controller) override { _avatar = &controller; }
    void SetAvatarHittingController(IAvatarHittingController& controller) override { _hitting = &controller; }
    void SetAvatarAnimController(IAvatarAnimationController& controller) override { _animation = &controller; }
    void SetParachuteController(IParachuteController& controller) override { _parachute = &controller; }

private:
    // Not owned: these are null until set and never deleted here.
    IBotAvatarController* _avatar = nullptr;
    IAvatarHittingController* _hitting = nullptr;
    IAvatarAnimationController* _animation = nullptr;
    IParachuteController* _parachute = nullptr;
};

} // namespace vexmoor
