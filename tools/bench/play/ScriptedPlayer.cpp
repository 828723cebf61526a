#include "ScriptedPlayer.h"

#include "characters/input/IInputController.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/world/IDropItem.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/access/IEngineAPI.h"
#include "support/game/GameClient.h"
#include "world/dropitems/IDropItems.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <numbers>

namespace vexmoor
{

namespace
{

// Finger ids of their own, clear of those that the harness's gestures take.
constexpr int StickFinger = 40;
constexpr int AimFinger = 41;
constexpr int ShotFinger = 42;
constexpr int TapFinger = 43;

constexpr Vector2 StickCentre{220, 200};
constexpr Vector2 AimRest{900, 380};
/// A thumb lifts and starts again once it has slid this far.
constexpr float AimReach = 150;
constexpr float StickPush = 60;

/// Where a soldier is aimed at: the upper chest.
constexpr Vector3 ChestHeight{0, 1.3f, 0};
constexpr Vector3 EyeHeight{0, 1.6f, 0};
/// What stops a look: scenery, not the body parts.
constexpr LayerMask SightMask = ~LayerMask{ELayer::Player, ELayer::InvisibleObstacle, ELayer::IgnoreRaycast};

constexpr float CloseEnough = 2;
/// How long a hit keeps a player looking all around.
constexpr float AlertSeconds = 2;
/// From this far on the screen a running target is led by only the skill's share of the way.
constexpr float FarLeadDistance = 100;
/// For a weapon whose bullets are not known.
constexpr float AssumedBulletSpeed = 100;
constexpr float PreferredRange = 18;
constexpr float RoamPatience = 40;
constexpr float StuckPatience = 1.5f;
constexpr float PickUpReach = 2;
constexpr Vector3 BackpackHeight{0, 1.15f, 0};
/// The view's width without a scope, which the thumb's error is measured against.
constexpr float NormalFieldOfView = 60;
/// A press of the scope button shows on the next frames; one more before then would take it down again.
constexpr float ScopePressPause = 0.5f;

float Degrees(float radians)
{
    return radians * 180 / std::numbers::pi_v<float>;
}

float YawOf(Vector3 direction)
{
    return Degrees(std::atan2(direction.x, direction.z));
}

float PitchOf(Vector3 direction)
{
    return Degrees(std::asin(std::clamp(Normalized(direction).y, -1.0f, 1.0f)));
}

float Wrap(float degrees)
{
    return std::remainder(degrees, 360.0f);
}

/// How wide a soldier's chest looks from that far.
float BodyWidthDegrees(float distance)
{
    return 2 * Degrees(std::atan2(0.25f, std::max(distance, 0.5f)));
}

/// The fists have no sights to raise.
bool HasSights(const IWeapon& weapon)
{
    const EWeaponType type = weapon.WeaponData().WeaponType;
    return type != EWeaponType::Default && type != EWeaponType::Melee;
}

bool IsArmed(const ICharacter& character)
{
    return character.Inventory().Weapons().ItemsCount() > 0;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(GameClient& client, uint32_t seed, SkillLevel skill)
    : _client(client), _skill(skill), _random(seed)
{
}

IPlayer* ScriptedPlayer::LocalPlayer() const
{
    for (IPlayer* player : _client.Get<ICharactersStorage>().GetPlayers())
        if (player->IsLocal())
            return player;
    return nullptr;
}

Vector3 ScriptedPlayer::ViewDirection() const
{
    const Camera* camera = Camera::Main(_client.GetEngine());
    return camera ? camera->Object().Forward() : Axis::Forward;
}

bool ScriptedPlayer::CanSee(const IPlayer& player, const ICharacter& other) const
{
    if (Distance(player.Position(), other.Position()) > _skill.Eyesight)
        return false;
    // One who is being shot looks all around; otherwise only what is on the screen is noticed.
    const float offView = std::abs(Wrap(YawOf(other.Position() - player.Position()) - YawOf(ViewDirection())));
    if (_alertFor <= 0 && offView > _skill.FieldOfView / 2)
        return false;
    auto& engine = _client.Get<IEngineAPI>();
    return !engine.PhysicsLinecast(player.Position() + EyeHeight, other.Position() + EyeHeight, SightMask);
}

const ICharacter* ScriptedPlayer::NearestVisibleEnemy(const IPlayer& player) const
{
    const ICharacter* nearest = nullptr;
    for (const ICharacter* other : _client.Get<ICharactersStorage>().GetCharacters())
        if (other != &player && other->Model().IsLive() && CanSee(player, *other) &&
            (!nearest ||
             Distance(player.Position(), other->Position()) < Distance(player.Position(), nearest->Position())))
            nearest = other;
    return nearest;
}

void ScriptedPlayer::Think(float deltaTime)
{
    IPlayer* player = LocalPlayer();
    if (!player || !player->Model().IsLive() || !_client.Touch().IsShown("MoveStick"))
        return LetGo();

    const int health = player->Model().Hp();
    _alertFor = health < _lastHealth ? AlertSeconds : _alertFor - deltaTime;
    _lastHealth = health;
    const ICharacter* seen = NearestVisibleEnemy(*player);
    if (seen != _target)
    {
        _contact = _contact || (seen && !_target);
        _target = seen;
        std::normal_distribution reaction(_skill.ReactionMean, _skill.ReactionSpread);
        _reactionLeft = std::max(0.1f, reaction(_random));
    }
    _reactionLeft -= deltaTime;
    const bool engages = _target && _reactionLeft <= 0 && IsArmed(*player);

    Walk(*player, Destination(*player), deltaTime);
    Scope(*player, engages && Distance(player->Position(), _target->Position()) > _skill.ScopeRange, deltaTime);
    const std::optional<Vector3> aimPoint =
        engages ? std::optional(AimPoint(*player, *_target)) : std::optional<Vector3>();
    Aim(deltaTime, aimPoint);

    // Fire once the crosshair is on the body, as a player does who does not spray.
    bool onTarget = false;
    if (engages)
    {
        const Vector3 toTarget = *aimPoint - (player->Position() + EyeHeight);
        const Vector3 view = ViewDirection();
        const float tolerance = BodyWidthDegrees(Length(toTarget)) * 0.6f;
        onTarget = std::abs(Wrap(YawOf(toTarget) - YawOf(view))) < tolerance &&
                   std::abs(PitchOf(toTarget) - PitchOf(view)) < tolerance * 2;
    }
    const char* trigger = "ShotButton";
    Hold(_shotFinger, ShotFinger,
         onTarget && _client.Touch().CanPress(trigger) ? std::optional(_client.Touch().PositionOf(trigger))
                                                       : std::nullopt);
}

// Bullets fly slowly enough that a running target must be led. A player learns from the tracers how long the bullets
// of the gun in hand take, and judges the lead by how far ahead it looks on the screen: a target that looks near is
// led nearly all the way, one that looks far less, and sights make a far one look near.
Vector3 ScriptedPlayer::AimPoint(const IPlayer& player, const ICharacter& target)
{
    const float distance = Distance(player.Position(), target.Position());
    const float looksAway = distance * Zoom();
    const float given = 1 - (1 - _skill.Lead) * std::min(1.0f, looksAway / FarLeadDistance);
    const float flight = distance / BulletSpeed(player);
    return target.Position() + ChestHeight + target.Model().Velocity() * (flight * given);
}

float ScriptedPlayer::BulletSpeed(const IPlayer& player)
{
    const IWeapon* weapon = player.WeaponsContainer().CurrentWeapon();
    if (!weapon || weapon->WeaponData().BulletName.empty())
        return AssumedBulletSpeed;
    const std::string& calibre = weapon->WeaponData().BulletName;
    const auto [known, isNew] = _bulletSpeeds.try_emplace(calibre, AssumedBulletSpeed);
    if (isNew)
    {
        // A straight bullet keeps its speed; a thrown one starts at its throw's.
        const auto& bullet = _client.GetEngine().GetResources().Require<ObjectTemplate>("Bullets/" + calibre);
        for (const ComponentData& component : bullet.Root.Components)
            for (const char* field : {"moveSpeed", "startVelocityForce"})
                if (const Json* speed = component.Fields.Find(field); speed && speed->IsNumber())
                    known->second = static_cast<float>(speed->AsNumber());
    }
    return known->second;
}

float ScriptedPlayer::Zoom() const
{
    const Camera* camera = Camera::Main(_client.GetEngine());
    return camera ? std::min(1.0f, camera->FieldOfView() / NormalFieldOfView) : 1;
}

std::optional<Vector3> ScriptedPlayer::Destination(const IPlayer& player)
{
    _goalAge += 1.0f / 30;
    if (_holdsGround)
        return std::nullopt;
    const Vector3 here = player.Position();
    auto* zone = _client.GetBootstrapper().SceneContainer().TryResolve<IDeathAreaController>();
    const auto isSafe = [&](Vector3 point) { return !zone || !zone->IsShow() || zone->CheckPointInRadius(point); };

    // Unarmed, the nearest backpack; once beside it, the action button opens it.
    if (!IsArmed(player))
        if (auto* loot = _client.GetBootstrapper().SceneContainer().TryResolve<IDropItemMediator>())
        {
            const auto items = loot->GetDropItems();
            const auto nearest = std::ranges::min_element(items, {}, [&](const IDropItem* item) {
                return std::pair(!isSafe(item->Position()), Distance(here, item->Position()));
            });
            if (nearest != items.end())
            {
                const Vector3 at = (*nearest)->Position();
                if (Distance(at, here + BackpackHeight) < PickUpReach)
                {
                    _pressCooldown -= 1.0f / 30;
                    if (_pressCooldown <= 0 && _client.Touch().CanPress("HUD/ActionButton"))
                    {
                        _pressCooldown = 1.5f;
                        Tap(_client.Touch().PositionOf("HUD/ActionButton"));
                    }
                    return std::nullopt;
                }
                return at;
            }
        }

    // In a fight: close in to a comfortable range, else stand and shoot.
    if (_target && IsArmed(player) && isSafe(here))
        return Distance(here, _target->Position()) > PreferredRange ? std::optional(_target->Position()) : std::nullopt;

    // Otherwise roam the places where soldiers spawn, keeping inside the zone.
    const bool arrived = _goal && Distance(Horizontal(*_goal), Horizontal(here)) < CloseEnough;
    if (!_goal || arrived || _goalAge > RoamPatience || !isSafe(*_goal))
    {
        const auto points = _client.Get<ISpawnPointProviderPlayer>().GetAllSpawnPoints();
        std::vector<Vector3> choices;
        for (const SpawnPointInfo& point : points)
            if (isSafe(point.Position) && Distance(point.Position, here) > 15)
                choices.push_back(point.Position);
        if (choices.empty())
            for (const SpawnPointInfo& point : points)
                choices.push_back(point.Position);
        if (choices.empty())
            return std::nullopt;
        _goal = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(_random)];
        _goalAge = 0;
    }
    return _goal;
}

void ScriptedPlayer::Walk(const IPlayer& player, std::optional<Vector3> point, float deltaTime)
{
    const Vector3 here = player.Position();
    std::optional<Vector3> direction;
    if (point)
    {
        // The next corner of the way over the navigation mesh, or straight there where there is none.
        Vector3 next = *point;
        if (const NavMesh* mesh = _client.GetEngine().Get<Navigation>().GetMesh())
            for (const Vector3 corner : mesh->FindPath(here, *point))
                if (Length(Horizontal(corner - here)) > 0.6f)
                {
                    next = corner;
                    break;
                }
        direction = Horizontal(next - here);
    }

    // Stuck on a roof or against a wall, a player walks off in some direction and jumps.
    const bool wantsToMove = point && Distance(*point, here) > CloseEnough;
    _stuckFor = wantsToMove && Distance(here, _lastPlace) < 0.3f ? _stuckFor + deltaTime : 0;
    if (Distance(here, _lastPlace) >= 0.3f || !wantsToMove)
        _lastPlace = here;
    if (_stuckFor > StuckPatience)
    {
        _stuckFor = 0;
        _escapeLeft = 1.5f;
        const float angle = std::uniform_real_distribution(0.0f, 2 * std::numbers::pi_v<float>)(_random);
        _escape = {std::sin(angle), 0, std::cos(angle)};
        if (_client.Touch().CanPress("JumpButton"))
            Tap(_client.Touch().PositionOf("JumpButton"));
    }
    if (_escapeLeft > 0)
    {
        _escapeLeft -= deltaTime;
        direction = _escape;
    }

    std::optional<Vector2> stick;
    if (direction && Length(*direction) > 0.3f)
    {
        const Quaternion facing = FromEuler({0, player.Model().Rotation().y, 0});
        const Vector3 along = Normalized(*direction);
        stick = StickCentre + Vector2(Dot(along, facing * Axis::Right), Dot(along, facing * Axis::Forward)) * StickPush;
    }
    Hold(_stickFinger, StickFinger, stick ? std::optional(StickCentre) : std::nullopt);
    if (stick && _stickFinger && *_stickFinger != *stick)
        _client.GetEngine().Get<Input>().PushTouch(StickFinger, ETouchPhase::Moved, *(_stickFinger = stick));
}

void ScriptedPlayer::Scope(const IPlayer& player, bool wantsUp, float deltaTime)
{
    _scopeCooldown -= deltaTime;
    const IWeapon* weapon = player.WeaponsContainer().CurrentWeapon();
    if (!weapon || !HasSights(*weapon) || weapon->AimBehavior().AimState() == wantsUp || _scopeCooldown > 0)
        return;
    if (const char* button = "AimButton"; _client.Touch().CanPress(button))
    {
        _scopeCooldown = ScopePressPause;
        Tap(_client.Touch().PositionOf(button));
    }
}

void ScriptedPlayer::Tap(Vector2 position)
{
    auto& input = _client.GetEngine().Get<Input>();
    input.PushTouch(TapFinger, ETouchPhase::Began, position);
    input.PushTouch(TapFinger, ETouchPhase::Ended, position);
}

void ScriptedPlayer::Aim(float deltaTime, std::optional<Vector3> point)
{
    IPlayer* player = LocalPlayer();
    const Vector3 view = ViewDirection();
    const float yaw = YawOf(view);
    const float pitch = PitchOf(view);

    // Without a target, look along the way and level.
    Vector3 wanted = point ? *point - (player->Position() + EyeHeight)
                           : (_goal ? Horizontal(*_goal - player->Position()) : Horizontal(view));
    if (Length(Horizontal(wanted)) < 0.5f)
        wanted = Horizontal(view) + Vector3(0, wanted.y, 0);

    _errorAge -= deltaTime;
    if (_errorAge <= 0)
    {
        // A small, far target is aimed at with more care, but never finer than the thumb allows.
        // Through a scope the thumb's error shrinks with the view.
        const float zoom = Zoom();
        const float width = point ? BodyWidthDegrees(Length(wanted)) : 0;
        std::normal_distribution error(0.0f, _skill.AimErrorFloor * zoom + _skill.AimErrorPerBodyWidth * width);
        _aimError = {error(_random), error(_random) * 0.6f};
        _errorAge = 0.4f;
    }
    const Vector2 offset = point ? _aimError : Vector2();
    const float share = std::min(1.0f, _skill.TurnRate * deltaTime);
    // A thumb that follows a target keeps up with most of its sweep across the view.
    const float wantedYaw = YawOf(wanted);
    const float sweep = point && _lastWantedYaw ? Wrap(wantedYaw - *_lastWantedYaw) * _skill.Anticipation : 0;
    _lastWantedYaw = point ? std::optional(wantedYaw) : std::nullopt;
    const float turnYaw = Wrap(wantedYaw + offset.x - yaw) * share + sweep;
    const float turnPitch = (PitchOf(wanted) + offset.y - pitch) * (point ? share : share * 0.3f);
    // A drag to the right turns right and one upwards raises the view, by the settings' degrees a pixel.
    const float sensitivity = _client.Get<IInputController>().Sensetive();
    const Vector2 pixels{turnYaw / sensitivity, turnPitch / sensitivity};
    if (Length(pixels) < 0.5f)
        return;

    if (!_aimFinger || Distance(*_aimFinger, AimRest) > AimReach)
    {
        // Lifting and landing in one frame would read as a jump of the finger.
        if (_aimFinger)
            Hold(_aimFinger, AimFinger, std::nullopt);
        else
            Hold(_aimFinger, AimFinger, AimRest);
        return;
    }
    *_aimFinger += pixels;
    _client.GetEngine().Get<Input>().PushTouch(AimFinger, ETouchPhase::Moved, *_aimFinger);
}

void ScriptedPlayer::Hold(std::optional<Vector2>& finger, int id, std::optional<Vector2> position)
{
    auto& input = _client.GetEngine().Get<Input>();
    if (finger && !position)
        input.PushTouch(id, ETouchPhase::Ended, *std::exchange(finger, std::nullopt));
    else if (!finger && position)
        input.PushTouch(id, ETouchPhase::Began, *(finger = position));
}

void ScriptedPlayer::LetGo()
{
    Hold(_stickFinger, StickFinger, std::nullopt);
    Hold(_aimFinger, AimFinger, std::nullopt);
    Hold(_shotFinger, ShotFinger, std::nullopt);
    _target = nullptr;
}

} // namespace vexmoor
