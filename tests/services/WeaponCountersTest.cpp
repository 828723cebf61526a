/*
 * Feeds shots and damage through real players and checks which of them the battle-finish report
 * counts per weapon. Join registers a player in the shared character storage, Arm puts a blank
 * weapon in its hands, and Hurt applies damage in another player's name. The binder listens to the
 * player and the character events and passes what it hears to the collector, whose parameters are
 * compared as JSON at the end.
 */
#include "characters/armament/WeaponsContainer.h"
#include "characters/model/CharacterModel.h"
#include "characters/player/AvatarsContainer.h"
#include "characters/player/NetworkContainer.h"
#include "characters/player/Player.h"
#include "characters/registry/CharacterEvents.h"
#include "characters/registry/CharactersStorage.h"
#include "engine/core/Arena.h"
#include "engine/core/Json.h"
#include "services/analytics/AnalyticsBattleFinishController.h"
#include "services/analytics/AnalyticsBattleFinishEventsBinder.h"
#include "weapons/aim/NothingWeaponAimBehavior.h"
#include "weapons/inventory/InventoryFactory.h"
#include "weapons/weapon/WeaponBase.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

/// A weapon that only announces its shots.
class BlankWeapon final : public WeaponBase
{
public:
    BlankWeapon(ICharacter& owner, const vexmoor::WeaponData& data, vexmoor::WeaponAnimatorController& animator,
                IWeaponAimBehavior& aim)
        : WeaponBase(owner, data, {data.WeaponName, nullptr, EInventoryItemType::Weapon, 1}, animator, aim)
    {
    }

    IWeaponMagazine* WeaponMagazine() const override { return nullptr; }
    bool GetShootAvailable() const override { return true; }
    // Shots in the camera's direction alone raise the event, so each call adds exactly one shot.
    void ShotToCameraDirection() override { OnShot(); }
    void ShotToWeaponDirection() override {}
    void ReplayShot(Vector3, Vector3, double) override {}
};

class WeaponCountersTest : public testing::Test
{
protected:
    IPlayer& Join(int id)
    {
        auto& network = _arena.Make<NetworkContainer>(true);
        network.SetNetworkId(id);
        auto& model = _arena.Make<CharacterModel>("", 100, 100);
        // With 100 health, hits of 30 and 70 kill exactly.
        model.SetHp(100);
        return _arena
            .Make<Player>(true, model, network, _arena.Make<AvatarsContainer>(), _arena.Make<WeaponsContainer>(),
                          InventoryFactory(_arena).CreateEmptyInventory())
            .Build(characters);
    }

    IWeapon& Arm(IPlayer& player, std::string name)
    {
        auto& data = _arena.Make<WeaponData>();
        data.WeaponName = std::move(name);
        auto& weapon = _arena.Make<BlankWeapon>(player, data, _arena.Make<WeaponAnimatorController>(),
                                                _arena.Make<NothingWeaponAimBehavior>());
        // Arming a player again adds a weapon and makes it the current one, while the earlier
        // weapon stays in the inventory.
        player.Inventory().Weapons().Push(&weapon);
        player.WeaponsContainer().SetCurrentWeapon(&weapon);
        return weapon;
    }

    static void Hurt(IPlayer& victim, int damage, const IPlayer& by, EDamageType type = EDamageType::Weapon)
    {
        // The damage names the attacker's id but no weapon, so it can be credited only through
        // what the attacker holds.
        victim.Model().TakeDamage(damage, EHitType::Normal, type, {}, 0, by.Id());
    }

    // Declared before the arena so that it is destroyed after it: the players in the arena are
    // registered here.
    CharactersStorage characters;

private:
    Arena _arena;
};

TEST_F(WeaponCountersTest, CountsOnlyWhatThePlayersWeaponsDo)
{
    IPlayer& player = Join(1);
    IWeapon& first = Arm(player, "First");
    CharacterEvents events(characters);
    events.Initialize();
    AnalyticsBattleFinishController collector;
    const AnalyticsBattleFinishEventsBinder binder(collector, player, events, characters);

    first.ShotToCameraDirection();
    // The enemy and the second weapon appear after the binder was made, so both must be picked up
    // while it is listening.
    IPlayer& enemy = Join(2);
    Arm(player, "Second").ShotToCameraDirection();
    Hurt(player, 10, enemy);
    Hurt(enemy, 30, player);
    Hurt(enemy, 70, player);
    // The player's own death comes from the death area, not a weapon, and must leave the counters
    // alone.
    Hurt(player, 100, player, EDamageType::DeathArea);

    // The second weapon gets 30 + 70 = 100 damage, two hits and one kill. The 10 dealt by the
    // enemy is missing, and so are the first weapon's counters that stayed at zero.
    EXPECT_EQ(ParametersToJson(collector.GetParameters()).Find("use_weapons")->AsString(),
              R"({"First":{"shots":1},"Second":{"damage":100,"hits":2,"kills":1,"shots":1}})");
}

} // namespace
} // namespace vexmoor
