/*
 * Walks a player in and out of the hub's zones and checks which window is left open and which
 * battles were started. BasePlaceTriggerBuilder connects three fakes: zone events raised by hand,
 * a starter that notes the modes, and a window machine with idle states. Build must run before the
 * first Raise, or nobody listens to the zones.
 */
#include "hub/start/IStartModeGameController.h"
#include "hub/triggers/BasePlaceTrigger.h"
#include "support/core/CapturedLog.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

/// The zones' callbacks, called as a controller would.
class ZoneEvents final : public IBasePlaceTriggerController
{
public:
    EBasePlaceTrigger CurrentPlaceTrigger() const override { return _current; }
    void Subscribe(EBasePlaceTrigger zone, const Action<bool>& callback) override { _zones.Subscribe(zone, callback); }
    void Dispose() override { _zones.UnSubscribeAll(); }

    void Raise(EBasePlaceTrigger zone, bool entered)
    {
        // The zone is stored before the callbacks run, so a callback that asks for the current
        // zone gets the one being raised. It stays set after the player has left.
        _current = zone;
        _zones.Invoke(zone, entered);
    }

private:
    EBasePlaceTrigger _current = EBasePlaceTrigger::GameSurvival;
    EventSubscriber<EBasePlaceTrigger, bool> _zones;
};

class NotedStarts final : public IStartModeGameController
{
public:
    void StartGame(EGameMode mode) override { Modes.push_back(mode); }
    std::vector<EGameMode> Modes;
};

/// A machine whose states do nothing, so that only the switches count.
class BareWindows final : public IBaseWindowFSM, public AbstractControllerFSM<EBaseWindowType>
{
public:
    BareWindows()
    {
        // All windows share a single idle state, so a switch to any of them is possible and the
        // machine's current state is the sole result.
        for (const auto& member : EnumMembers<EBaseWindowType>)
            AddState(member.Value, _state);
    }
    void Initialize() override { Start(EBaseWindowType::MainMenu); }

private:
    struct Idle final : IStateFSM<EBaseWindowType>
    {
        void Initialize(IControllerFSM<EBaseWindowType>&) override {}
        void OnEnter(EBaseWindowType) override {}
        void OnExit(EBaseWindowType) override {}
    } _state;
};

TEST(PlaceTriggers, ShopZonesCloseOnlyTheirOwnWindowAndBattleZonesStartOnEntryOnly)
{
    CapturedLog log;
    using enum EBasePlaceTrigger;
    using Window = EBaseWindowType;
    struct Walk
    {
        const char* Name;
        std::vector<std::pair<EBasePlaceTrigger, bool>> Steps;
        Window Shown;
        std::vector<EGameMode> Started;
    };
    // The steps are pairs of zone and entered flag. In the second walk the bank is left after the
    // skins were entered, as happens where zones overlap: the late exit must not shut the skins
    // window. In the fourth, an exit without an entry leaves the main menu alone.
    const std::vector<Walk> walks{
        {"in and out of the bank", {{ShopBank, true}, {ShopBank, false}}, Window::MainMenu, {}},
        {"from the bank straight into the skins",
         {{ShopBank, true}, {ShopSkins, true}, {ShopBank, false}},
         Window::ShopSkins,
         {}},
        {"out of the rank zone", {{Rank, true}, {Rank, false}}, Window::MainMenu, {}},
        {"out of a zone whose window is shut", {{Rank, false}}, Window::MainMenu, {}},
        {"in and out of Survival",
         {{GameSurvival, true}, {GameSurvival, false}},
         Window::MainMenu,
         {EGameMode::Survival}},
        {"into Deathmatch", {{GameDeathmatch, true}}, Window::MainMenu, {EGameMode::Deathmatch}},
    };
    for (const Walk& walk : walks)
    {
        // The fakes and the builder are made anew for each walk, so neither an open window nor a
        // noted start carries over. The builder comes last because it is given references to the
        // other three.
        ZoneEvents zones;
        NotedStarts starts;
        BareWindows windows;
        windows.Initialize();
        BasePlaceTriggerBuilder builder(zones, starts, windows);
        builder.Build();
        for (const auto& [zone, entered] : walk.Steps)
            zones.Raise(zone, entered);
        EXPECT_EQ(windows.CurrentState(), walk.Shown) << walk.Name;
        EXPECT_EQ(starts.Modes, walk.Started) << walk.Name;
    }
}

} // namespace
} // namespace vexmoor
