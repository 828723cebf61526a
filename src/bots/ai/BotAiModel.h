/*
 * Holds a bot's latest move and aim decisions and carries the events that announce them. For these
 * decisions storing and announcing are separate steps: the setters change what the getters return,
 * and the Raise methods only call the listeners. Shot availability is the exception, as its setter
 * does both.
 */
#pragma once

#include "bots/ai/IBotAiModel.h"

#include <utility>

namespace vexmoor
{

class BotAiModel final : public IBotAiModel
{
public:
    // The starting states are stored without any announcement.
    BotAiModel(EBotAiState moveState, EBotAiState aimState) : _moveState(moveState), _aimState(aimState) {}

    ICharacter* TargetCharacter() const override { return _targetCharacter; }
    std::optional<Vector3> TargetPosition() const override { return _targetPosition; }
    EBotAiState CurrentAiMoveState() const override { return _moveState; }
    EBotAiState CurrentAiAimState() const override { return _aimState; }
    bool ShotAvaialble() const override { return _shotAvailable; }
    float TargetDipersion() const override { return _targetDispersion; }

    // Stores silently, so a handler may call it without setting off another round of events.
    void SetCurrentAiMoveState(EBotAiState state, std::optional<Vector3> position) override
    {
        _moveState = state;
        _targetPosition = position;
    }
    void SetCurrentAiAimState(EBotAiState state, ICharacter* character) override
    {
        _aimState = state;
        _targetCharacter = character;
    }
    void SetLockTargetDispersion(float dispersion) override { _targetDispersion = dispersion; }
    void SetShotAvaialble(bool available) override
    {
        // The new value is in place before listeners run, and repeating the same value every frame
        // raises nothing.
        if (std::exchange(_shotAvailable, available) != available)
            OnChangeShotAvaialble(available);
    }

    void RaiseCurrentAiMoveState(EBotAiState state, std::optional<Vector3> position) override
    {
        OnChangeMoveAiState(state, position);
    }
    void RaiseCurrentAiAimState(EBotAiState state, ICharacter* character) override
    {
        OnChangeAimAiState(state, character);
    }
    void RaiseOnAirdrop(Vector3 start, Vector3 finish) override { OnAirdrop(start, finish); }

    void Dispose() override
    {
        OnChangeMoveAiState.Clear();
        OnChangeAimAiState.Clear();
    }

private:
    // Not owned, and null without a target. It may point to a character that has died, so check
    // before use.
    ICharacter* _targetCharacter = nullptr;
    std::optional<Vector3> _targetPosition;
    EBotAiState _moveState;
    EBotAiState _aimState;
    bool _shotAvailable = false;
    float _targetDispersion = 0;
};

} // namespace vexmoor
