/*
 * Moves a bot through the stages of a match by reacting to events. The constructor chooses the
 * first stage and listens for the build and the airdrop; the airdrop handler then waits for the
 * ground, and touching it starts the search for a weapon. CollectLoot empties the drops in reach,
 * and the inventory's report of a first weapon changes the walking state and starts the fighting
 * stage.
 */
#include "bots/ai/BotSurvivalAiLogic.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/world/IDropItem.h"
#include "engine/core/Random.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

using enum EBotAiState;

BotSurvivalAiLogic::BotSurvivalAiLogic(IBot& bot, ICharactersStorage& characters,
                                       ISpawnPointProviderPlayer& playerPoints,
                                       ISpawnPointProviderLandingArea& landingAreaPoints, IDropItemMediator& dropItems,
                                       IEngineAPI& engine, IDeathAreaController& deathArea, Random& random)
    : BotFighterAiLogic(bot, characters, landingAreaPoints, engine, random),
      _findWeaponState(bot, dropItems, deathArea), _moveInDeathAreaState(bot, playerPoints, deathArea, random)
{
    _moveMachine.AddState(FindWeapon, {this, [this](float deltaTime) { _findWeaponState.CustomUpdate(deltaTime); }});
    // A draw of 12 leaves the bot standing and one of 55 sets it walking. The second state is
    // Nothing in both cases.
    Advance(random.Range(0.0f, 100.0f) <= InitMoveNothingStateChance ? Nothing : Moving, Nothing);
    bot.OnBuilded += {this, &BotSurvivalAiLogic::OnBuilded};
    bot.AiModel().OnAirdrop += {this, &BotSurvivalAiLogic::OnAirdrop};
}

void BotSurvivalAiLogic::OnBuilded()
{
    // Runs once. A second pass would register the handlers below again, and each shot would then
    // be refunded twice.
    _bot.OnBuilded.RemoveAll(this);
    // A bot that becomes local may already stand among drops, and the area event comes on
    // entering, so the new owner has to look for itself.
    _bot.OnChangeLocal += {this, &BotSurvivalAiLogic::CollectLoot};
    _bot.AvatarHittingController().OnDropItemsArea += {this, [this](bool hasEntered) {
                                                           if (hasEntered)
                                                               CollectLoot();
                                                       }};
    _bot.Inventory().Weapons().OnAddItem += {this, &BotSurvivalAiLogic::OnAddWeapon};
    _bot.WeaponsContainer().OnCurrentWeaponShot += {this, &BotSurvivalAiLogic::RefundShot};
}

void BotSurvivalAiLogic::OnAirdrop()
{
    _bot.AvatarHittingController().OnTouchGround += {this, &BotSurvivalAiLogic::OnTouchGround};
    Halt();
}

void BotSurvivalAiLogic::OnTouchGround()
{
    // Taken off at the first touch, so that later contacts with the ground do not restart the
    // search.
    _bot.AvatarHittingController().OnTouchGround.RemoveAll(this);
    // One that came down through a backpack is armed already, and would wait beside the next one for ever.
    if (!_bot.WeaponsContainer().HasWeapon())
        _moveMachine.Advance(FindWeapon);
}

void BotSurvivalAiLogic::CollectLoot()
{
    // Asked once per call: an unarmed bot takes everything in reach, even after its first weapon
    // has come out of one of the drops.
    if (!_bot.IsLocal() || _bot.WeaponsContainer().HasWeapon())
        return;
    const auto inReach = _bot.AvatarHittingController().DropItemsInArea();
    // Works on copies, here and for the items below, since taking an item or destroying a drop can
    // change the list being walked.
    for (IDropItem* dropItem : std::vector(inReach.begin(), inReach.end()))
    {
        const auto items = dropItem->GetItems();
        for (IInventoryItemData* item : std::vector(items.begin(), items.end()))
            dropItem->Take(_bot, *item);
        // A drop that still holds something stays in the world.
        if (dropItem->Count() == 0)
            dropItem->Destroy();
    }
}

void BotSurvivalAiLogic::OnAddWeapon(IWeapon& weapon, int /*slot*/)
{
    IWeaponsContainer& weapons = _bot.WeaponsContainer();
    // Only the first weapon is put in hand; later ones change neither the hand nor the stage.
    if (weapons.HasWeapon())
        return;
    weapons.SetCurrentWeapon(&weapon);
    weapons.SetWeaponsVisibleState(true);
    weapon.SetVisibleHands(false);
    _bot.AvatarAnimationController().OnWeaponChange();
    // Replaced before advancing, so that Moving already runs the walk inside the safe circle.
    _walkingState = &_moveInDeathAreaState;
    Advance(Moving, FindsTarget);
}

// The magazine empties as anybody's does, but the reserve never runs dry.
void BotSurvivalAiLogic::RefundShot()
{
    // Expects a weapon in hand, which the shot event implies. After five shots a reserve of 60
    // stands at 65, which covers the five rounds that a reload moves into the magazine.
    const std::string& calibre = _bot.WeaponsContainer().CurrentWeapon()->WeaponData().BulletName;
    for (IAmmo* ammo : _bot.Inventory().Ammos().GetContainsItems())
        if (ammo->Name() == calibre)
            ammo->Data().ChangeQuantity(1);
}

void BotSurvivalAiLogic::Dispose()
{
    BotFighterAiLogic::Dispose();
    _bot.AiModel().OnAirdrop.RemoveAll(this);
    _bot.WeaponsContainer().OnCurrentWeaponShot.RemoveAll(this);
}

} // namespace vexmoor
