#pragma once

// A player of middling skill, for measuring how battles feel. It plays the local player of one client by touching
// the screen: a finger on the move stick, one that drags in the aim zone, one that holds the fire button. It sees
// what is in line of sight within its eyesight, reacts after a human's delay, and turns towards its target with a
// lag and an error that drifts, as a thumb does.

#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vexmoor
{

class GameClient;
class ICharacter;
class IPlayer;

struct SkillLevel
{
    /// Seconds between first seeing an enemy and starting to turn towards it.
    float ReactionMean = 0.4f;
    float ReactionSpread = 0.1f;
    /// The share of the remaining turn that is made in a second.
    float TurnRate = 6;
    /// How much of a target's sweep across the view the thumb follows at once.
    float Anticipation = 0.6f;
    /// The share of a running target's true lead that is given to one far off; a near one is led nearly in full.
    float Lead = 0.5f;
    /// The standard deviation of the aim's drifting error, in degrees: a floor, and a share of the width of the
    /// target's chest as it looks from here.
    float AimErrorFloor = 0.4f;
    float AimErrorPerBodyWidth = 0.35f;
    /// Degrees across the screen, within which enemies are noticed.
    float FieldOfView = 100;
    /// Farther than this an enemy is not noticed.
    float Eyesight = 70;
    /// Farther than this the sights go up, or a scope.
    float ScopeRange = 30;
};

class ScriptedPlayer
{
public:
    ScriptedPlayer(GameClient& client, uint32_t seed, SkillLevel skill = {});

    /// Decides and touches for the frame that is about to run.
    void Think(float deltaTime);
    /// Lifts every finger, as a player does who puts the phone down.
    void LetGo();

    /// Keeps it where it is, as in a duel across a field.
    void HoldGround(bool holds) { _holdsGround = holds; }

    /// The nearest enemy in sight now, if any.
    const ICharacter* Target() const { return _target; }
    /// Whether an enemy has been seen since the last call.
    bool TakeContact() { return std::exchange(_contact, false); }

private:
    IPlayer* LocalPlayer() const;
    const ICharacter* NearestVisibleEnemy(const IPlayer& player) const;
    bool CanSee(const IPlayer& player, const ICharacter& other) const;
    Vector3 AimPoint(const IPlayer& player, const ICharacter& target);
    /// How fast the bullets of the weapon in hand fly, as its tracers show.
    float BulletSpeed(const IPlayer& player);
    /// How much narrower the view is than without sights: 1, or less.
    float Zoom() const;
    std::optional<Vector3> Destination(const IPlayer& player);
    void Walk(const IPlayer& player, std::optional<Vector3> point, float deltaTime);
    /// A press and a release within the coming frame.
    void Tap(Vector2 position);
    void Aim(float deltaTime, std::optional<Vector3> point);
    /// Raises or lowers the sights or scope of the held weapon by its button.
    void Scope(const IPlayer& player, bool wantsUp, float deltaTime);
    /// Puts the finger down there, or lifts it; a finger that is down knows where it is.
    void Hold(std::optional<Vector2>& finger, int id, std::optional<Vector2> position);
    Vector3 ViewDirection() const;

    GameClient& _client;
    SkillLevel _skill;
    std::mt19937 _random;
    const ICharacter* _target = nullptr;
    float _reactionLeft = 0;
    bool _contact = false;
    Vector2 _aimError{};
    float _errorAge = 0;
    std::optional<float> _lastWantedYaw;
    std::optional<Vector3> _goal;
    float _goalAge = 0;
    float _pressCooldown = 0;
    float _scopeCooldown = 0;
    bool _holdsGround = false;
    int _lastHealth = 0;
    float _alertFor = 0;
    Vector3 _lastPlace{};
    float _stuckFor = 0;
    Vector3 _escape{};
    float _escapeLeft = 0;
    std::optional<Vector2> _stickFinger;
    std::optional<Vector2> _aimFinger;
    std::optional<Vector2> _shotFinger;
    /// By calibre.
    std::map<std::string, float> _bulletSpeeds;
};

} // namespace vexmoor
