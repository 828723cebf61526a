/*
 * Turns a bot that so far has only its identity and parts into one with a visible body. The public
 * methods follow one path: create the view from a skin, attach the controllers to it, then
 * register the bot; the two battle modes also build its weapons in between. The order matters
 * because the bot reaches its avatar through the controllers set here, and registration announces
 * it as built.
 */
#include "bots/creation/BotBuilder.h"

#include "bots/creation/ArmBot.h"
#include "bots/creation/BotIdentity.h"
#include "bots/entity/IBot.h"
#include "characters/armament/IWeaponsContainerBuilder.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IParachuteFactory.h"
#include "contracts/economy/ISkins.h"
#include "engine/scene/GameObject.h"
#include "frame/access/DataTable.h"
#include "frame/access/IEngineEventMediator.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view StartWeaponsAssetPath = "Jsons/DeathmatchStartWeapons";

// The key is returned by value, since the table it comes from is gone when the function ends.
std::string FirstStartWeapon(const IEngineResourceProvider& resources)
{
    const Json weapons = LoadTable<Json>(resources, StartWeaponsAssetPath);
    if (weapons.AsObject().empty())
        throw DataError(fmt::format("Error. {} names no weapon.", StartWeaponsAssetPath));
    return weapons.AsObject().front().Key;
}

} // namespace

BotBuilder::BotBuilder(IShopSkinsDataProvider& skins, IInventoryItemFactory& items, IEngineEventMediator& eventMediator,
                       ICharactersStorage& characters, IBotViewsFactory& views, IParachuteFactory& parachutes,
                       IEngineResourceProvider& resources, IWeaponsContainerBuilder& weaponsBuilder)
    : _items(items), _eventMediator(eventMediator), _characters(characters), _views(views), _parachutes(parachutes),
      _weaponsBuilder(weaponsBuilder), _startWeaponKey(FirstStartWeapon(resources))
{
    // Names are kept in the provider's order, as a bot's id picks its skin by position.
    for (const ShopSkinData& skin : skins.GetShopSkinDatas())
        _skinNames.push_back(skin.Name);
}

void BotBuilder::BuildDetmatchBot(IBot& bot, bool isLocal)
{
    BuildControllersContainer(bot, BuildView(bot, SkinOf(bot)));
    _weaponsBuilder.BuildBotWeapons(bot);
    // Arming comes after the weapons container is built, because `ArmBot` hands the weapon to that
    // container.
    if (isLocal)
        ArmBot(bot, _items, _startWeaponKey, DeathmatchBotExtraAmmo);
    bot.Build(_characters);
}

void BotBuilder::BuildSurvivalBot(IBot& bot)
{
    BuildControllersContainer(bot, BuildView(bot, SkinOf(bot)));
    _weaponsBuilder.BuildBotWeapons(bot);
    bot.Build(_characters);
}

void BotBuilder::BuildPolygonBot(IBot& bot, std::string_view skinName)
{
    // The caller chooses the skin here instead of the id, and no weapons are built.
    BuildControllersContainer(bot, BuildView(bot, skinName));
    bot.Build(_characters);
}

const std::string& BotBuilder::SkinOf(const IBot& bot) const
{
    // With five skins, id 5000 gives 0.5 * 4 = 2, the third one.
    return _skinNames.at(BotSkinIndex(bot.Id(), _skinNames.size()));
}

GameObject& BotBuilder::BuildView(IBot& bot, std::string_view skinName)
{
    GameObject& view = _views.CreateBotView(skinName);
    view.SetName(bot.Nickname());
    view.SetSiblingIndex(0);
    bot.SetAvatarTransformPoints(view.RequireComponent<AvatarTransformPoints>());
    return view;
}

void BotBuilder::BuildControllersContainer(IBot& bot, GameObject& view)
{
    IBotControllersContainer& controllers = bot.ControllersContainer();
    controllers.SetBotAvatarController(_views.CreateAvatarController(bot, view));

    IAvatarHittingController& hitting = _views.CreateHittingController(bot, view);
    controllers.SetAvatarHittingController(hitting);
    hitting.Initialize();
    // Only a local bot takes damage here; `Bot::SetIsLocal` switches this again when ownership
    // moves.
    hitting.SetActiveTakeDamage(bot.IsLocal());

    IAvatarAnimationController& animation = _views.CreateAvatarAnimController(bot, view);
    controllers.SetAvatarAnimController(animation);
    // Last, because it is driven by the two above.
    controllers.SetParachuteController(_parachutes.CreateParachute(bot));
    bot.SetCameraControllerType(ECameraControllerType::ThirdPerson);

    _eventMediator.Register<IUpdatable>(animation);
    _eventMediator.Register<IUpdatable>(hitting);
    // `Bot::Dispose` raises this before it disposes the hitting controller, so updates stop while
    // both controllers are still in place.
    bot.OnDispose += {this, [this, &animation, &hitting] {
                          _eventMediator.UnRegister<IUpdatable>(animation);
                          _eventMediator.UnRegister<IUpdatable>(hitting);
                      }};
}

} // namespace vexmoor
