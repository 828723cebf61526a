#pragma once

#include "bots/creation/IBotFactory.h"

namespace vexmoor
{

class Container;

// The factories take the container because each kind of logic needs services that only its own mode binds.

class BotFactory final : public IBotFactory
{
public:
    explicit BotFactory(Container& container) : _container(container) {}

    IBot& CreateLocalBot(EGameMode gameMode) override;
    IBot& CreateRemoteBot(int id, EGameMode gameMode) override { return CreateBot(id, false, gameMode); }

private:
    IBot& CreateBot(int id, bool isLocal, EGameMode gameMode);

    Container& _container;
};

class BotFactoryPolygon final : public IBotFactoryPolygon
{
public:
    explicit BotFactoryPolygon(Container& container) : _container(container) {}

    IBot& CreateBot(EBotPolygonType botType) override;

private:
    Container& _container;
};

} // namespace vexmoor
