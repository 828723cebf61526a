#pragma once

#include "engine/core/Enum.h"
#include "frame/common/GameEnums.h"

#include <string>
#include <string_view>

namespace vexmoor
{

class GameObject;
class IAvatarAnimationController;
class IAvatarHittingController;
class IBot;
class IBotAvatarController;

// A bot is made in two steps: a factory gives it an identity and a mind, then the builder gives it a body.

class IBotFactory
{
public:
    virtual ~IBotFactory() = default;

    virtual IBot& CreateLocalBot(EGameMode gameMode) = 0;
    virtual IBot& CreateRemoteBot(int id, EGameMode gameMode) = 0;
};

BOOST_DEFINE_ENUM_CLASS(EBotPolygonType, StandBot, AreaBot, WayBot)

class IBotFactoryPolygon
{
public:
    virtual ~IBotFactoryPolygon() = default;

    virtual IBot& CreateBot(EBotPolygonType botType) = 0;
};

/// Each of these ends by putting the bot into the character registry.
class IBotBuilder
{
public:
    virtual ~IBotBuilder() = default;

    /// Only a local one gets its weapon here; a copy is told of it by the master.
    virtual void BuildDetmatchBot(IBot& bot, bool isLocal) = 0;
    virtual void BuildSurvivalBot(IBot& bot) = 0;
    virtual void BuildPolygonBot(IBot& bot, std::string_view skinName) = 0;
};

class IBotViewsFactory
{
public:
    virtual ~IBotViewsFactory() = default;

    virtual GameObject& CreateBotView(std::string_view skinName) = 0;
    virtual IBotAvatarController& CreateAvatarController(IBot& bot, GameObject& view) = 0;
    virtual IAvatarHittingController& CreateHittingController(IBot& bot, GameObject& view) = 0;
    virtual IAvatarAnimationController& CreateAvatarAnimController(IBot& bot, GameObject& view) = 0;
};

class IBotNamesProvider
{
public:
    virtual ~IBotNamesProvider() = default;

    virtual void LoadData(std::string_view path) = 0;
    /// The same name for the same id, on every client.
    virtual const std::string& GetRandomBotNameById(int id) const = 0;
};

/// How widely the bots' aim wanders: the fewer battles the player has behind them, the wider.
class IBotsDispersionDataProvider
{
public:
    virtual ~IBotsDispersionDataProvider() = default;

    virtual void LoadData(std::string_view assetPath) = 0;
    virtual float GetDispersion(int gamesCount) const = 0;
};

} // namespace vexmoor
