#pragma once

#include <vector>

namespace vexmoor
{

class IBot;

/// Every bot that exists on this client. Removing one destroys it.
class IBotMediator
{
public:
    virtual ~IBotMediator() = default;

    /// A bot whose id is taken is ignored.
    virtual void AddBot(IBot& bot) = 0;
    virtual void RemoveBot(IBot& bot) = 0;
    virtual void RemoveBot(int id) = 0;
    /// Takes the oldest.
    virtual void RemoveRandomBot() = 0;
    virtual void RemoveAllBots() = 0;
    virtual int BotCounts() const = 0;
    /// The registry's own list: copy it before adding or removing bots on the way.
    virtual const std::vector<IBot*>& GetBots() const = 0;
    virtual IBot* GetBotById(int id) const = 0;
};

/// Creates, builds, spawns and registers a bot in one call. A local bot always draws an id of its own.
class IBotManager
{
public:
    virtual ~IBotManager() = default;

    virtual int BotsCount() const = 0;
    virtual IBot& CreateSpawnDetmatchBot(bool isLocal) = 0;
    virtual IBot& CreateSpawnDetmatchBot(int id, bool isLocal) = 0;
    virtual IBot& CreateSpawnSurvivalBot() = 0;
    virtual IBot& CreateSpawnSurvivalBot(int id, bool isLocal) = 0;
    /// Takes the oldest.
    virtual void RemoveRandomBot() = 0;
    virtual void RemoveAllBots() = 0;
    virtual void RemoveBot(int id) = 0;
    /// The registry's own list: copy it before adding or removing bots on the way.
    virtual const std::vector<IBot*>& GetBots() const = 0;
    virtual IBot* GetBotById(int id) const = 0;
};

} // namespace vexmoor
