/*
 * Measures how long a scripted shooter takes to kill a sidestepping opponent, for every weapon not
 * of type Default at every distance asked for. Two clients join once and serve the whole run. For
 * a pairing, open ground is found, both players are placed, the weapon is handed over, and once it
 * is ready the duel is stepped frame by frame until the target dies or time runs out.
 * ScriptedPlayer plays the shooter by touch, while the target is moved by one finger pushed into
 * its own client's input. A failed spawn, respawn, search for ground or weapon draw throws, so no
 * partial results are returned.
 */
#include "WeaponDuel.h"

#include "ScriptedPlayer.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "frame/access/IEngineAPI.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/fade/IScreenFadeController.h"
#include "support/game/Playground.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <cmath>
#include <numbers>
#include <random>

namespace vexmoor
{

namespace
{

constexpr int StickFinger = 50;
constexpr Vector2 StickCentre{220, 200};
/// How long the other soldier steps one way before turning back.
constexpr float SidestepSeconds = 1.2f;
/// What stops a bullet between the two.
constexpr LayerMask SightMask = ~LayerMask{ELayer::Player, ELayer::InvisibleObstacle, ELayer::IgnoreRaycast};

IPlayer& LocalPlayer(const GameClient& client)
{
    for (IPlayer* player : client.Get<ICharactersStorage>().GetPlayers())
        if (player->IsLocal())
            return *player;
    throw std::runtime_error("The client has no player.");
}

/// A room of two, with no bots, whose round outlasts every duel.
GameClient& JoinDuel(Playground& playground)
{
    GameClient& client = playground.AddClient({.Start = EStartTarget::Deathmatch});
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    // Both settings are written again at each check, so a value replaced while the client loads is
    // put back. The scene is tested before the player is asked for, because LocalPlayer throws
    // when there is none.
    const auto spawned = [&] {
        config.SetValue(EConfigProperty::MaxCharactersCountInDeathmatch, 2);
        config.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, 5000);
        if (!client.IsIn(ESceneType::Game))
            return false;
        const IPlayer& player = LocalPlayer(client);
        return player.Model().IsLive() && client.Get<IScreenFadeController>().IsUnfaded();
    };
    if (!playground.RunUntil(spawned, 30))
        throw std::runtime_error("The duellist did not spawn.");
    return client;
}

/// Two places that far apart on the navigation mesh with a clear line between them at chest and eye height.
std::pair<Vector3, Vector3> Field(const GameClient& client, float distance)
{
    const NavMesh& mesh = *client.GetEngine().Get<Navigation>().GetMesh();
    auto& engine = client.Get<IEngineAPI>();
    for (const SpawnPointInfo& anchor : client.Get<ISpawnPointProviderPlayer>().GetAllSpawnPoints())
        for (int step = 0; step < 24; ++step)
        {
            // Steps of 15 degrees make a full turn: step 6 is 90 degrees, so at distance 30 the
            // probe lies 30 along x from the anchor. The first fit is taken, not the best.
            const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 12;
            const auto far =
                mesh.NearestPoint(anchor.Position + Vector3(std::sin(angle), 0, std::cos(angle)) * distance, 2);
            // Snapping to the mesh can shift the probe, so the distance is measured again, without
            // height: for 30, only 29 to 31 passes.
            if (!far || std::abs(Length(Horizontal(*far - anchor.Position)) - distance) > 1)
                continue;
            // ScriptedPlayer looks from eye to eye at 1.6 and aims at the chest at 1.3; with
            // either line blocked it would not notice the target or would shoot into scenery.
            const bool clear = std::ranges::all_of(std::array{1.3f, 1.6f}, [&](float height) {
                const Vector3 up{0, height, 0};
                return !engine.PhysicsLinecast(anchor.Position + up, *far + up, SightMask);
            });
            if (clear)
                return {anchor.Position, *far};
        }
    throw std::runtime_error(fmt::format("No open ground {} m across.", distance));
}

// The old weapons go first, so that the one under test is the only one to hold.
void Arm(GameClient& client, const WeaponData& weapon)
{
    IPlayer& player = LocalPlayer(client);
    player.Inventory().Weapons().RemoveAll();
    player.Inventory().Ammos().Push(&client.Get<IAmmoFactory>().CreateAmmo(weapon.BulletName));
    IWeapon& held = client.Get<IWeaponFactory>().CreateWeapon(weapon.WeaponName, player);
    player.Inventory().Weapons().Push(&held);
    player.WeaponsContainer().SetCurrentWeapon(&held);
}

// Turns the player about the vertical axis only, and restores full health last, so a duel does not
// start with earlier damage.
void Place(GameClient& client, Vector3 at, Vector3 facing)
{
    IPlayer& player = LocalPlayer(client);
    client.Get<IPlayerSpawnerBehavior>().SpawnPlayer(player, {at, LookRotation(Horizontal(facing - at)), ""}, false);
    player.BreakInvulnerability();
    player.Model().SetHp(player.Model().MaxHp());
}

// Tenths of a metre count, so 12.5 enters the mix as 125. The same seed and distance give the same
// result on every run.
uint32_t DuelSeed(uint32_t seed, float distance)
{
    std::seed_seq sequence{seed, static_cast<uint32_t>(std::lround(distance * 10))};
    uint32_t mixed = 0;
    sequence.generate(&mixed, &mixed + 1);
    return mixed;
}

} // namespace

std::vector<DuelResult> PlayDuels(uint32_t seed, std::span<const float> distances)
{
    Playground playground(seed);
    GameClient& shooter = JoinDuel(playground);
    GameClient& target = JoinDuel(playground);
    auto& input = target.GetEngine().Get<Input>();

    std::vector<DuelResult> results;
    for (const WeaponData* weapon : shooter.Get<IWeaponDataProvider>().GetAllWeaponDatas())
    {
        if (weapon->WeaponType == EWeaponType::Default)
            continue;
        for (const float distance : distances)
        {
            // The previous duel may have left the target dead; if it is alive, this passes at
            // once.
            if (!playground.RunUntil([&] { return LocalPlayer(target).Model().IsLive(); }, 20))
                throw std::runtime_error("The other duellist did not come back.");
            const auto [here, there] = Field(shooter, distance);
            Place(shooter, here, there);
            Place(target, there, here);
            Arm(shooter, *weapon);
            // The clock starts once the weapon is drawn.
            const auto drawn = [&] {
                const IWeapon* held = LocalPlayer(shooter).WeaponsContainer().CurrentWeapon();
                return held && held->GetShootAvailable();
            };
            if (!playground.RunUntil(drawn, 5))
                throw std::runtime_error(fmt::format("{} was never ready.", weapon->WeaponName));
            // The game ran on while the weapon was drawn, so the target is put back at its start
            // with full health.
            Place(target, there, here);
            // Every weapon at this distance faces the same thumb: its reactions and aim errors come from the same
            // draws, so the weapons' times differ by what the weapons do. Their spread still draws on the game's own.
            ScriptedPlayer player(shooter, DuelSeed(seed, distance));
            // Otherwise Destination would walk the shooter towards any target beyond 18, and the
            // distance would no longer be the one recorded.
            player.HoldGround(true);

            float seconds = 0;
            input.PushTouch(StickFinger, ETouchPhase::Began, StickCentre);
            for (; seconds < DuelTimeout && LocalPlayer(target).Model().IsLive(); seconds += playground.frameTime)
            {
                // A full swing takes 2.4 seconds: at 1.0 the stick is to the right, at 1.5 to the
                // left, at 2.5 to the right again.
                const bool toTheRight = std::fmod(seconds, 2 * SidestepSeconds) < SidestepSeconds;
                input.PushTouch(StickFinger, ETouchPhase::Moved, StickCentre + Vector2(toTheRight ? 60 : -60, 0));
                // Refilled before Think, which compares health with the last frame's, so damage
                // neither ends the duel nor sets off the look all around.
                LocalPlayer(shooter).Model().SetHp(LocalPlayer(shooter).Model().MaxHp());
                player.Think(playground.frameTime);
                playground.RunFrames(1);
            }
            input.PushTouch(StickFinger, ETouchPhase::Ended, StickCentre);
            // The next duel's ScriptedPlayer starts with no fingers down, so those of this one
            // must be lifted here.
            player.LetGo();
            // Summed frame times can overshoot, so a target that outlives the duel is recorded at
            // exactly DuelTimeout.
            results.push_back({weapon->WeaponName, weapon->WeaponType, distance, std::min(seconds, DuelTimeout)});
            playground.RunFrames(2);
        }
    }
    return results;
}

} // namespace vexmoor
