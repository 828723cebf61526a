#pragma once

#include "engine/scene/Component.h"

namespace vexmoor
{

class Animator;
struct ObjectTemplate;

/// For a figure that is no character: moves one gun between its back and its hand as its animator says.
/// Fields: "weapons" (the gun's template), "backSocket", "handSocket".
class SwitchWeaponsSocket final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    GameObject* Gun() const { return _gun.Get(); }
    /// Whether the animator called for the gun in hand in the last frame.
    bool DebugHand() const { return _debugHand; }

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void PutGunOn(GameObject& socket);

    const ObjectTemplate* _weapons = nullptr;
    Handle<GameObject> _backSocket;
    Handle<GameObject> _handSocket;
    Handle<GameObject> _gun;
    Handle<Animator> _animator;
    bool _debugHand = false;
};

} // namespace vexmoor
