/*
 * Holds the list of bots behind the registry interface and finds them by linear search.
 */
#pragma once

#include "bots/registry/IBotManager.h"

namespace vexmoor
{

class BotMediator final : public IBotMediator
{
public:
    void AddBot(IBot& bot) override;
    void RemoveBot(IBot& bot) override;
    void RemoveBot(int id) override;
    void RemoveRandomBot() override;
    void RemoveAllBots() override;
    int BotCounts() const override { return static_cast<int>(_bots.size()); }
    const std::vector<IBot*>& GetBots() const override { return _bots; }
    IBot* GetBotById(int id) const override;

private:
    // Oldest first, which is why RemoveRandomBot takes the front.
    std::vector<IBot*> _bots;
};

} // namespace vexmoor
