/*
 * Declares the builder that gives bots their bodies in Deathmatch, Survival and on the polygon. It
 * holds references to services that have to outlive it, and copies the skin names and the first
 * start weapon's key once, at construction, so later changes to those tables do not reach it.
 */
#pragma once

#include "bots/creation/IBotFactory.h"
#include "engine/core/Handle.h"

#include <vector>

namespace vexmoor
{

class ICharactersStorage;
class IEngineEventMediator;
class IEngineResourceProvider;
class IInventoryItemFactory;
class IParachuteFactory;
class IShopSkinsDataProvider;
class IWeaponsContainerBuilder;

class BotBuilder final : public IBotBuilder, public Tracked
{
public:
    BotBuilder(IShopSkinsDataProvider& skins, IInventoryItemFactory& items, IEngineEventMediator& eventMediator,
               ICharactersStorage& characters, IBotViewsFactory& views, IParachuteFactory& parachutes,
               IEngineResourceProvider& resources, IWeaponsContainerBuilder& weaponsBuilder);

    void BuildDetmatchBot(IBot& bot, bool isLocal) override;
    void BuildSurvivalBot(IBot& bot) override;
    void BuildPolygonBot(IBot& bot, std::string_view skinName) override;

private:
    // The result points into `_skinNames`, which does not change after construction.
    const std::string& SkinOf(const IBot& bot) const;
    GameObject& BuildView(IBot& bot, std::string_view skinName);
    void BuildControllersContainer(IBot& bot, GameObject& view);

    IInventoryItemFactory& _items;
    IEngineEventMediator& _eventMediator;
    ICharactersStorage& _characters;
    IBotViewsFactory& _views;
    IParachuteFactory& _parachutes;
    IWeaponsContainerBuilder& _weaponsBuilder;
    std::vector<std::string> _skinNames;
    std::string _startWeaponKey;
};

} // namespace vexmoor
