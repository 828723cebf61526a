/*
 * Declares the service that brings the local player of a Survival battle from the landing area to
 * the ground, as an interface and one final class. Initialize supplies the player and the
 * inventory operations, and the private handlers then carry the steps. Because those handlers run
 * on events and not in a fixed per-frame sequence, what has already happened is kept in flags.
 */
#pragma once

#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"
#include "frame/container/SceneService.h"

#include <string_view>

namespace vexmoor
{

// Forward declarations are enough here, since these types appear only as pointers and references;
// a source file that calls them needs their full headers.
class IAirplaneController;
class ICharacter;
class IInputBuilder;
class IInventoryOperationsSurvival;
class IPlayer;

// Virtual bases let an implementer that reaches IUpdatable or IDisposable by another virtual path
// still hold one copy of each.
class ILandingOperationsSurvival : public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer, IInventoryOperationsSurvival& inventoryOperations) = 0;
};

/// The opening of a Survival battle for the local player: the landing area, where nobody can be hurt, the flight,
/// the jump, the descent under the canopy and the touch-down, from which the battle is played on foot.
class LandingOperationsSurvival final : public ILandingOperationsSurvival, public SceneService
{
public:
    static constexpr std::string_view StartAirplanePointPropertyName = "startAirplanePoint";
    static constexpr std::string_view FinishAirplanePointPropertyName = "finishAirplanePoint";
    static constexpr Vector3 CameraAirdropOffset{1, 2.5f, -10};
    static constexpr Vector2 CameraAirdropAngleClamp{-70, 30};
    // Separate from the constants of the same name in the Deathmatch and Polygon modes, so
    // changing this one leaves theirs at 60.
    static constexpr int BarrelsCount = 60;
    static constexpr float LandingAreaMinDistance = 10;
    static constexpr float TimeToOpenParachute = 1;

    explicit LandingOperationsSurvival(Container& container) : SceneService(container) {}

    void Initialize(IPlayer& localPlayer, IInventoryOperationsSurvival& inventoryOperations) override;
    /// All of it follows events.
    void CustomUpdate(float) override {}
    void Dispose() override;

private:
    void WriteRouteIfAbsent();
    void RewriteUnknownRoute();
    void WriteRoute();
    bool HasRoute() const;
    void OnChangeMaster();
    void SpawnBarrelsIfNone();
    void SetTakeDamage(ICharacter& character, bool state);
    void LandingAreaOnComplete();
    void PreparingToFlight();
    void OnRouteChanged();
    void OnFadeComplete();
    void AirplaneInFlight();
    void AirplaneOnJumpArea(bool inArea);
    void JumpFromAirplaneWithButton();
    void JumpFromAirplane();
    void OnTouchGroundForLocalPlayer();
    IInputBuilder& BuildInput();

    // Raw pointers, null until set; no destructor declared here frees them.
    IPlayer* _localPlayer = nullptr;
    IInventoryOperationsSurvival* _inventoryOperations = nullptr;
    IInputBuilder* _gameInputBuilder = nullptr;
    IAirplaneController* _airplane = nullptr;
    // Each flag starts false, so a fresh object stands before the first step.
    bool _isLandingAreaComplete = false;
    bool _isFaded = false;
    bool _isInFlightView = false;
    bool _isWaitingForRoute = false;
    bool _playerJumpedFromAirplane = false;
    bool _isDisposed = false;
};

} // namespace vexmoor
