#pragma once

#include "bots/ai/IBotAiLogic.h"

#include <optional>

namespace vexmoor
{

class IBot;
class ICharacter;
class ICharactersStorage;
class IEngineAPI;
class Random;

/// Picks the nearest character in range, and takes a moment to react before attacking it.
class BotAiFindTargetState final : public IBotAiState
{
public:
    static constexpr float MinDelayLockTarget = 0.5f;
    static constexpr float MaxDelayLockTarget = 1.5f;

    BotAiFindTargetState(IBot& bot, ICharactersStorage& characters, IEngineAPI& engine, Random& random)
        : _bot(bot), _characters(characters), _engine(engine), _random(random)
    {
    }

    void CustomUpdate(float deltaTime) override;

private:
    ICharacter* FindNearest() const;

    IBot& _bot;
    ICharactersStorage& _characters;
    IEngineAPI& _engine;
    Random& _random;
    ICharacter* _candidate = nullptr;
    float _lockDelay = 0;
};

/// Watches the line of fire, and gives up on a target that is gone or stays behind cover.
class BotAiAttackTargetState final : public IBotAiState
{
public:
    static constexpr float ResetTimerDuration = 1;

    BotAiAttackTargetState(IBot& bot, ICharactersStorage& characters, IEngineAPI& engine)
        : _bot(bot), _characters(characters), _engine(engine)
    {
    }

    void CustomUpdate(float deltaTime) override;

private:
    void GiveUp();

    IBot& _bot;
    ICharactersStorage& _characters;
    IEngineAPI& _engine;
    std::optional<float> _blockedTimer;
};

} // namespace vexmoor
