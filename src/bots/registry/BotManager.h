/*
 * Gives callers a single entry to both the creation and the registry of bots. Creation ends in the
 * private Enter methods, while counting, lookup and removal pass straight to the mediator, which
 * holds the list. The class keeps no state beyond four references, whose objects must outlive it.
 */
#pragma once

#include "bots/registry/IBotManager.h"

namespace vexmoor
{

class IBotBuilder;
class IBotFactory;
class IBotSpawner;

class BotManager final : public IBotManager
{
public:
    BotManager(IBotSpawner& spawner, IBotFactory& factory, IBotBuilder& builder, IBotMediator& mediator)
        : _spawner(spawner), _factory(factory), _builder(builder), _mediator(mediator)
    {
    }

    IBot& CreateSpawnDetmatchBot(bool isLocal) override;
    IBot& CreateSpawnDetmatchBot(int id, bool isLocal) override;
    IBot& CreateSpawnSurvivalBot() override;
    IBot& CreateSpawnSurvivalBot(int id, bool isLocal) override;

    int BotsCount() const override { return _mediator.BotCounts(); }
    void RemoveRandomBot() override { _mediator.RemoveRandomBot(); }
    void RemoveAllBots() override { _mediator.RemoveAllBots(); }
    void RemoveBot(int id) override { _mediator.RemoveBot(id); }
    const std::vector<IBot*>& GetBots() const override { return _mediator.GetBots(); }
    IBot* GetBotById(int id) const override { return _mediator.GetBotById(id); }

private:
    // Shared last steps of local and remote creation, returning the bot that was passed in.
    IBot& EnterDeathmatch(IBot& bot, bool isLocal);
    IBot& EnterSurvival(IBot& bot);

    IBotSpawner& _spawner;
    IBotFactory& _factory;
    IBotBuilder& _builder;
    IBotMediator& _mediator;
};

} // namespace vexmoor
