/*
 * Keeps the client's list of bots, in order of arrival and with unique ids, and destroys those it
 * removes.
 */
#include "bots/registry/BotMediator.h"

#include "bots/entity/IBot.h"

#include <algorithm>

namespace vexmoor
{

void BotMediator::AddBot(IBot& bot)
{
    if (!GetBotById(bot.Id()))
        _bots.push_back(&bot);
}

void BotMediator::RemoveBot(IBot& bot)
{
    RemoveBot(bot.Id());
}

void BotMediator::RemoveBot(int id)
{
    IBot* bot = GetBotById(id);
    if (!bot)
        return;
    // The bot is destroyed while still listed; the erase then compares pointers without touching
    // it.
    bot->Destroy();
    std::erase(_bots, bot);
}

void BotMediator::RemoveRandomBot()
{
    if (!_bots.empty())
        RemoveBot(*_bots.front());
}

void BotMediator::RemoveAllBots()
{
    // A copy, so that a registry change made during Destroy cannot break the loop.
    for (IBot* bot : std::vector(_bots))
        bot->Destroy();
    _bots.clear();
}

IBot* BotMediator::GetBotById(int id) const
{
    const auto found = std::ranges::find(_bots, id, &IBot::Id);
    return found == _bots.end() ? nullptr : *found;
}

} // namespace vexmoor
