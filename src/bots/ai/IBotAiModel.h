#pragma once

#include "contracts/bots/EBotAiState.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"

#include <optional>

namespace vexmoor
{

class ICharacter;

/// Where a bot's logic, its executor and the sync meet. Announcing a decision and storing it are separate: the move
/// state is stored only when its announcement has come back from the network, on the master too.
class IBotAiModel : public virtual IDisposable
{
public:
    Event<EBotAiState, std::optional<Vector3>> OnChangeMoveAiState;
    Event<EBotAiState, ICharacter*> OnChangeAimAiState;
    /// (start, finish)
    Event<Vector3, Vector3> OnAirdrop;
    Event<bool> OnChangeShotAvaialble;

    virtual ICharacter* TargetCharacter() const = 0;
    virtual std::optional<Vector3> TargetPosition() const = 0;
    virtual EBotAiState CurrentAiMoveState() const = 0;
    virtual EBotAiState CurrentAiAimState() const = 0;
    /// Whether the line of fire was clear when it was last tested.
    virtual bool ShotAvaialble() const = 0;
    virtual float TargetDipersion() const = 0;

    // These store, and tell nobody.
    virtual void SetCurrentAiMoveState(EBotAiState state, std::optional<Vector3> position) = 0;
    virtual void SetCurrentAiAimState(EBotAiState state, ICharacter* character) = 0;
    virtual void SetLockTargetDispersion(float dispersion) = 0;

    // These tell, and store nothing.
    virtual void RaiseCurrentAiMoveState(EBotAiState state, std::optional<Vector3> position) = 0;
    virtual void RaiseCurrentAiAimState(EBotAiState state, ICharacter* character) = 0;
    virtual void RaiseOnAirdrop(Vector3 start, Vector3 finish) = 0;

    /// Stores it, and tells of a change.
    virtual void SetShotAvaialble(bool available) = 0;

    /// An aim decision needs no echo: it is announced and stored in one go.
    void ChangeAim(EBotAiState state, ICharacter* character)
    {
        RaiseCurrentAiAimState(state, character);
        SetCurrentAiAimState(state, character);
    }
};

} // namespace vexmoor
