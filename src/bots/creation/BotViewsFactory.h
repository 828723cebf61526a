/*
 * Declares the factory for a bot's scene object and its avatar, hitting and animation controllers.
 * It keeps only references, so the services passed in have to outlive it.
 */
#pragma once

#include "bots/creation/IBotFactory.h"

namespace vexmoor
{

class Arena;
class Engine;
class IAudioController;
class IEngineResourceProvider;

class BotViewsFactory final : public IBotViewsFactory
{
public:
    BotViewsFactory(IEngineResourceProvider& resources, IAudioController& audio, Engine& engine, Arena& arena)
        : _resources(resources), _audio(audio), _engine(engine), _arena(arena)
    {
    }

    GameObject& CreateBotView(std::string_view skinName) override;
    IBotAvatarController& CreateAvatarController(IBot& bot, GameObject& view) override;
    IAvatarHittingController& CreateHittingController(IBot& bot, GameObject& view) override;
    IAvatarAnimationController& CreateAvatarAnimController(IBot& bot, GameObject& view) override;

private:
    IEngineResourceProvider& _resources;
    IAudioController& _audio;
    Engine& _engine;
    // Holds the controllers made here, so the returned references depend on its lifetime.
    Arena& _arena;
};

} // namespace vexmoor
