/*
 * Hangs a single gun on the hand or the back, following the animator's armed flag at each update.
 * The sockets' active flags also serve as the memory of where the gun is, so changing them
 * elsewhere would upset the switch.
 */
#include "characters/armament/SwitchWeaponsSocket.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view ArmedParameter = "ArmedRifle";
constexpr std::string_view DeathParameter = "Death";

} // namespace

VX_COMPONENT(SwitchWeaponsSocket);

void SwitchWeaponsSocket::ReadFields(FieldReader& fields)
{
    fields.Require("weapons", _weapons).Require("backSocket", _backSocket).Require("handSocket", _handSocket);
}

void SwitchWeaponsSocket::OnStart()
{
    _animator = Object().RequireComponent<Animator>();
    _gun = GetEngine().Instantiate(*_weapons);
    PutGunOn(*_backSocket);
}

void SwitchWeaponsSocket::OnUpdate(float /*deltaTime*/)
{
    _debugHand = _animator->GetBool(ArmedParameter);
    if (_animator->GetBool(DeathParameter))
    {
        // Death overrides the armed flag. With both sockets off, the first update after it ends
        // finds its socket inactive and hangs the gun there again.
        _animator->SetBool(ArmedParameter, false);
        _handSocket->SetActive(false);
        _backSocket->SetActive(false);
        return;
    }
    GameObject& used = _debugHand ? *_handSocket : *_backSocket;
    (_debugHand ? _backSocket : _handSocket)->SetActive(false);
    // An active socket already carries the gun, so it is hung anew only on a change.
    if (used.IsActiveSelf())
        return;
    used.SetActive(true);
    PutGunOn(used);
}

void SwitchWeaponsSocket::PutGunOn(GameObject& socket)
{
    _gun->SetParent(&socket);
    // Cleared after the parent is set, so that the zeros are relative to the new socket.
    _gun->SetLocalPosition({});
    _gun->SetLocalRotation({});
}

} // namespace vexmoor
