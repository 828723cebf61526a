/*
 * Connects the bot page to the bot manager. Requests come from the view as binder events, change
 * the bots, and are answered with the new count. Changes of master and of language are passed on
 * to the view from the constructor's subscriptions until Dispose.
 */
#include "bots/tab/BotManagerUiController.h"

#include "bots/registry/IBotManager.h"
#include "network/events/INetworkEventSystem.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EBotManagerUiLogicUnit;

BotManagerUiController::BotManagerUiController(IBotManager& botManager, INetworkEventSystem& networkEventSystem,
                                               ITranslator& translator)
    : _botManager(botManager), _network(networkEventSystem), _translator(translator)
{
    // A client whose page was locked by Initialize gets its buttons here once it becomes the
    // master.
    _network.OnChangeMaster += {this, [this] {
                                    if (_network.LocalPlayerIsMaster())
                                        _binder.InvokeEvent(Unit::SetButtonsActiveState, true);
                                }};
    _translator.OnLanguageChange += _binder.Invoker(Unit::Retranslate);
}

void BotManagerUiController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::AddBot, this, &BotManagerUiController::AddBots);
    _binder.AddListenerObject(Unit::RemoveBot, this, &BotManagerUiController::RemoveBots);
    _binder.AddListenerObject(Unit::RemoveAllBots, [this] {
        _botManager.RemoveAllBots();
        UpdateNumberOfBots();
    });
    // The view builds its text with this translator and has none before, so it must arrive ahead
    // of any count.
    _binder.InvokeEvent(Unit::SetTranslator, _translator);
}

void BotManagerUiController::Initialize()
{
    _binder.InvokeEvent(Unit::SetButtonsActiveState, _network.LocalPlayerIsMaster());
}

void BotManagerUiController::UpdateNumberOfBots()
{
    // Read back from the manager and not worked out from the request, so the label shows what the
    // calls really left.
    _binder.InvokeEvent(Unit::SetNumberOfBots, _botManager.BotsCount());
}

void BotManagerUiController::AddBots(int count)
{
    for (int i = 0; i < count; ++i)
        _botManager.CreateSpawnDetmatchBot(true);
    UpdateNumberOfBots();
}

void BotManagerUiController::RemoveBots(int count)
{
    for (int i = 0; i < count; ++i)
        _botManager.RemoveRandomBot();
    UpdateNumberOfBots();
}

void BotManagerUiController::Dispose()
{
    _network.OnChangeMaster.RemoveAll(this);
    // This subscription was made by the binder's own invoker, so it is removed under the binder's
    // address and not under this.
    _translator.OnLanguageChange.RemoveAll(&_binder);
}

} // namespace vexmoor
