/*
 * Creates bots that have an identity, a model and a mind, but no body yet. Both factories go
 * through the same entity step, which puts the parts together in the arena and sets the aim
 * dispersion from the player's games count, and then attach the logic that suits the mode or
 * polygon type. Attached parts are updated through the event mediator until the bot raises
 * OnDispose. The builder has to finish the bot before anything touches its avatar.
 */
#include "bots/creation/BotFactories.h"

#include "bots/ai/BotAiLogicExecutor.h"
#include "bots/ai/BotAiModel.h"
#include "bots/ai/BotDeathmatchAiLogic.h"
#include "bots/ai/BotPolygonAiLogics.h"
#include "bots/ai/BotSurvivalAiLogic.h"
#include "bots/entity/Bot.h"
#include "bots/entity/BotControllersContainer.h"
#include "characters/armament/WeaponsContainer.h"
#include "characters/model/CharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/weapons/IInventory.h"
#include "engine/core/Random.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/container/Container.h"
#include "frame/profile/SharedData.h"

namespace vexmoor
{

namespace
{

// Draws ids until one has no character in the registry, so at least one id in the range has to be
// free. A bot enters the registry only when it is built, so build one before the next id is drawn.
int DrawFreeId(Container& container)
{
    for (;;)
    {
        const int id = container.Resolve<Random>().Range(IBot::LowestId, IBot::HighestId + 1);
        if (!container.Resolve<ICharactersStorage>().GetCharacterById(id))
            return id;
    }
}

/// A bot with neither logic nor body, whose skill is matched to the player's.
IBot& CreateEntity(Container& container, int id, bool isLocal)
{
    auto& arena = container.Resolve<Arena>();
    auto& model = arena.Make<CharacterModel>(container.Resolve<IBotNamesProvider>().GetRandomBotNameById(id),
                                             CharacterModel::StandardMaxHp, CharacterModel::StandardMaxArmor);
    auto& controllers = arena.Make<BotControllersContainer>();
    auto& weapons = arena.Make<WeaponsContainer>();
    auto& aiModel = arena.Make<BotAiModel>(EBotAiState::Moving, EBotAiState::FindsTarget);
    auto& inventory = container.Resolve<IInventoryFactory>().CreateEmptyInventory();
    IBot& bot = arena.Make<Bot>(id, isLocal, model, controllers, weapons, aiModel, inventory);

    const auto& player = container.Resolve<SharedData>();
    // Copies get this too, from the profile on this client, while the danger values below go to
    // local bots only.
    aiModel.SetLockTargetDispersion(container.Resolve<IBotsDispersionDataProvider>().GetDispersion(player.GamesCount));
    if (isLocal)
    {
        bot.StatisticContainer().SetInternalDanger(player.PlayerDangerInternal);
        bot.StatisticContainer().SetPublicDanger(player.PlayerDangerPublic);
    }
    return bot;
}

/// Gives the bot a logic or an executor, which runs every frame until the bot is disposed.
template <class Part> void Attach(Container& container, IBot& bot)
{
    auto& part = container.Create<Part>(bot);
    auto& eventMediator = container.Resolve<IEngineEventMediator>();
    eventMediator.Register<IUpdatable>(part);
    // Runs at the start of `Bot::Dispose`, so the part is shut down while the bot's model and
    // weapons are still in place.
    bot.OnDispose += {&part, [&part, &eventMediator] {
                          part.Dispose();
                          eventMediator.UnRegister<IUpdatable>(part);
                      }};
}

} // namespace

IBot& BotFactory::CreateLocalBot(EGameMode gameMode)
{
    return CreateBot(DrawFreeId(_container), true, gameMode);
}

IBot& BotFactory::CreateBot(int id, bool isLocal, EGameMode gameMode)
{
    IBot& bot = CreateEntity(_container, id, isLocal);
    // A copy gets a logic too, which lies idle until this client becomes the master.
    if (gameMode == EGameMode::Survival)
        Attach<BotSurvivalAiLogic>(_container, bot);
    else if (gameMode == EGameMode::Deathmatch)
        Attach<BotDeathmatchAiLogic>(_container, bot);
    else
        return bot;
    // Reached in Survival and Deathmatch only; a bot of another mode has been returned without
    // logic or executor.
    Attach<BotAiLogicExecutor>(_container, bot);
    return bot;
}

IBot& BotFactoryPolygon::CreateBot(EBotPolygonType botType)
{
    IBot& bot = CreateEntity(_container, DrawFreeId(_container), true);
    // Polygon bots get a logic but no executor.
    switch (botType)
    {
    case EBotPolygonType::StandBot:
        Attach<BotPolygonStandAiLogic>(_container, bot);
        break;
    case EBotPolygonType::AreaBot:
        Attach<BotPolygonAreaAiLogic>(_container, bot);
        break;
    case EBotPolygonType::WayBot:
        Attach<BotPolygonWayAiLogic>(_container, bot);
        break;
    }
    return bot;
}

} // namespace vexmoor
