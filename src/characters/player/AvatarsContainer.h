/*
 * Collects the controllers of one player's avatar as they are assembled and hands them out
 * afterwards. Each setter stores the address of a controller, and a later call replaces it.
 * Getters that return a reference throw while their controller is unset; those for the camera and
 * the parachute return a pointer that may be null, so callers have to check it.
 */
#pragma once

#include "contracts/characters/IAvatarsContainer.h"

#include <stdexcept>

namespace vexmoor
{

class AvatarsContainer final : public IAvatarsContainer
{
public:
    IAvatarController& AvatarController() const override { return Assembled(_avatar); }
    IAvatarCameraController* AvatarCameraController() const override { return _camera; }
    IAvatarAnimationController& AvatarAnimationController() const override { return Assembled(_animation); }
    IAvatarHittingController& AvatarHittingController() const override { return Assembled(_hitting); }
    IParachuteController* ParachuteController() const override { return _parachute; }
    IAvatarSkinController& AvatarSkinController() const override { return Assembled(_skin); }

    void SetAvatarController(IAvatarController& controller) override { _avatar = &controller; }
    void SetAvatarCameraController(IAvatarCameraController& controller) override { _camera = &controller; }
    void SetAvatarAnimationController(IAvatarAnimationController& controller) override { _animation = &controller; }
    void SetHittingController(IAvatarHittingController& controller) override { _hitting = &controller; }
    void SetParachuteController(IParachuteController& controller) override { _parachute = &controller; }
    void SetAvatarSkinController(IAvatarSkinController& controller) override { _skin = &controller; }

private:
    // Turns a missing step of the assembly into an exception at the first use instead of a null
    // dereference.
    template <class T> static T& Assembled(T* controller)
    {
        if (!controller)
            throw std::logic_error("Error. The player's avatar has not been assembled");
        return *controller;
    }

    // Not owned: the controllers have to outlive their use through this container.
    IAvatarController* _avatar = nullptr;
    IAvatarCameraController* _camera = nullptr;
    IAvatarAnimationController* _animation = nullptr;
    IAvatarHittingController* _hitting = nullptr;
    IParachuteController* _parachute = nullptr;
    IAvatarSkinController* _skin = nullptr;
};

} // namespace vexmoor
