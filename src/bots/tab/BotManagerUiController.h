/*
 * Declares the logic side of the bot page, which carries out the view's requests and reports the
 * number of bots.
 */
#pragma once

#include "bots/tab/IBotManagerUi.h"

namespace vexmoor
{

class IBotManager;
class INetworkEventSystem;
class ITranslator;

class BotManagerUiController final : public IBotManagerUi, public Tracked
{
public:
    BotManagerUiController(IBotManager& botManager, INetworkEventSystem& networkEventSystem, ITranslator& translator);

    void Initialize() override;
    void UpdateNumberOfBots() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void AddBots(int count);
    void RemoveBots(int count);

    // These services are held by reference and must outlive this object; Dispose still uses two of
    // them.
    IBotManager& _botManager;
    INetworkEventSystem& _network;
    ITranslator& _translator;
};

} // namespace vexmoor
