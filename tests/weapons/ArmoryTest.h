#pragma once

#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryItemFactory.h"
#include "contracts/weapons/IWeapon.h"
#include "frame/container/Container.h"
#include "support/EngineTest.h"
#include "weapons/StandIns.h"

namespace vexmoor
{

/// The shipped weapons, tables, bullets and sounds in an empty scene, with real players on plain dummies. The camera
/// is at the eyes of `player`, who stands at the origin and faces +z.
class ArmoryTest : public EngineTest
{
protected:
    ArmoryTest();

    /// Alive, with fists. A local one takes damage; any other is a mirror.
    IPlayer& AddPlayer(Vector3 position, bool isLocal = true);
    IWeapon& Give(IPlayer& owner, std::string_view weaponKey);
    IAmmo& GiveAmmo(IPlayer& owner, std::string calibre, int rounds);
    /// Puts the weapon in the owner's hands, loaded and ready.
    IWeapon& Arm(IPlayer& owner, std::string_view weaponKey, int rounds = 999);
    GameObject& AddWall(float z);
    /// Waits until the weapon can fire, and fires it.
    void Fire(IWeapon& weapon);
    int BulletsInFlight();
    IInventoryItemFactory& Items() { return container.Resolve<IInventoryItemFactory>(); }

    Arena& arena;
    Container container{engine, arena};
    armory::Hud hud;
    armory::Input input;
    armory::Switcher switcher;
    armory::PlayerCamera camera;
    armory::Avatar avatar;
    armory::Clock clock{engine};
    armory::Channel channel;
    armory::Tasks tasks;
    IPlayer& player;

private:
    IPlayer& Install();
};

} // namespace vexmoor
