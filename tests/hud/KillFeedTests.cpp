/*
 * Checks the kill feed in two halves. The first raises character events at the binder and reads
 * what it asks the feed to draw, using a feed that just writes lines. The second draws events into
 * the real feed of a client in a battle and follows its rows as they appear, time out and push
 * each other out.
 */
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hud/IHudController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudTest.h"
#include "hud/killfeed/GameEventsBinder.h"
#include "hud/killfeed/GameEventsInfoRowView.h"
#include "support/game/BattleTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

using testing::ElementsAre;

// Adds nothing of its own, so a test can raise the inherited events directly.
struct Events final : ICharacterEvents
{
    void Initialize() override {}
    void Dispose() override {}
};

/// What the feed was asked to draw, a line each.
struct WrittenFeed final : IGameEventsInfoController
{
    void LoadGameEventIcons() override {}
    void DrawEvent(GameEventInfo info) override
    {
        // A join or leave has no target, so its line ends in a space after the event's name.
        Lines.push_back(fmt::format("{} {} {}", info.PlayerSender, EnumName(info.EventType), info.PlayerTarget));
    }

    std::vector<std::string> Lines;
};

TEST_F(HudTest, TheFeedNamesHowEachKillWasMadeAndWhoCameOrWent)
{
    Events events;
    WrittenFeed feed;
    GameEventsBinder binder(events, feed);
    binder.BindEvents();
    IPlayer& other = AddPlayer({0, 0, 9}, false);
    const std::string& me = player.Nickname();
    const std::string& him = other.Nickname();
    const auto kill = [&](ICharacter* killer, ICharacter& victim, EHitType hit, EWeaponType weapon,
                          EDamageType damage) { events.OnKill(killer, victim, {}, hit, weapon, damage); };

    using enum EWeaponType;
    // A headshot outranks the weapon: this one is made with a sniper rifle and reads as
    // PlayerKillHeadshot.
    kill(&player, other, EHitType::Headshot, Sniper, EDamageType::Weapon);
    // The death area and the barrel are told by the kind of damage, whatever weapon comes with it.
    // The victim of the area appears on both sides.
    kill(&other, other, EHitType::Normal, None, EDamageType::DeathArea);
    kill(&player, other, EHitType::Normal, Rifle, EDamageType::Barrel);
    // Both kinds of machine gun share the rifle's event, so these four kills give three different
    // ones.
    for (const EWeaponType weapon : {SubmashineGun, MashineGun, Shotgun, Melee})
        kill(&other, player, EHitType::Normal, weapon, EDamageType::Weapon);
    // This kill has no killer to name and the next no weapon to show, so neither gives a line.
    kill(nullptr, player, EHitType::Normal, Pistol, EDamageType::Weapon);
    kill(&other, player, EHitType::Normal, None, EDamageType::Weapon);
    events.OnCharacterJoin(other);
    // The player's own leaving is not reported, while the other's is. After Dispose even that goes
    // unheard.
    events.OnCharacterExit(player);
    events.OnCharacterExit(other);
    binder.Dispose();
    events.OnCharacterExit(other);

    EXPECT_THAT(feed.Lines, ElementsAre(me + " PlayerKillHeadshot " + him, him + " PlayerKillDeathArea " + him,
                                        me + " PlayerKillBarrel " + him, him + " PlayerKillRifle " + me,
                                        him + " PlayerKillRifle " + me, him + " PlayerKillShotgun " + me,
                                        him + " PlayerKillMelee " + me, him + " PlayerJoin ", him + " PlayerLeave "));
    // Asking for the event of no weapon throws, so the binder has to pass over such a kill, as it
    // did above.
    EXPECT_THROW(GameEventsBinder::KillEventOf(None), std::out_of_range);
}

using KillFeedTest = BattleTest;

TEST_F(KillFeedTest, FourRowsAtMostEachForThreeAndAHalfSecondsWithItsIcon)
{
    GameClient& client = AddPlayer(EGameMode::Deathmatch);
    // Only the rows drawn here, once the bots' arrivals have gone by.
    client.Get<IGameEventsBinder>().Dispose();
    // Waits a little longer than a row lives, so that rows drawn before the binder was disposed
    // are gone.
    RunSeconds(GameEventsInfoRowView::ShowTimeDuration + 0.1f);
    auto& feed = client.Get<IGameEventsInfoController>();
    GameObject& rows = client.Touch().Find("HUD/KillFeed/KillFeed");
    // Lists the visible rows from top to bottom by their right-hand name.
    const auto shown = [&] {
        std::vector<std::string> lines;
        for (const GameObject* row : rows.Children())
            if (row->IsActiveInHierarchy())
                lines.push_back(row->Find("Target")->RequireComponent<ui::Text>().GetText());
        return lines;
    };

    for (const auto& [gameEvent, name] : EnumMembers<EGameEvent>)
    {
        feed.DrawEvent({.EventType = gameEvent, .PlayerSender = "killer", .PlayerTarget = std::string(name)});
        // The newest row is the last child, so this looks at the icon of the event just drawn.
        EXPECT_NE(rows.Children().back()->Find("Icon")->RequireComponent<ui::Image>().Sprite(), nullptr) << name;
    }
    RunFrames(1);
    // All events were drawn without a frame between them, so the four left are the last in the
    // enum's order.
    EXPECT_THAT(shown(),
                ElementsAre("PlayerKillShotgun", "PlayerKillSniper", "PlayerKillHeadshot", "PlayerKillDeathArea"));

    // The old rows are 2.5 seconds old when "late" is drawn. After 1.1 more they have passed 3.5
    // seconds, while "late" has most of its time left.
    RunSeconds(GameEventsInfoRowView::ShowTimeDuration - 1);
    feed.DrawEvent({.EventType = EGameEvent::PlayerJoin, .PlayerSender = "late"});
    RunSeconds(1.1f);
    EXPECT_THAT(shown(), ElementsAre("late")) << "a join shows its one name on the right";
    EXPECT_FALSE(rows.Children().back()->Find("Sender")->IsActiveSelf());
    for (const char* name : {"a", "b", "c"})
        feed.DrawEvent({.EventType = EGameEvent::PlayerLeave, .PlayerSender = name});
    // Four rows show with none pushed out, so rows that have timed out must not count towards the
    // limit.
    EXPECT_THAT(shown(), ElementsAre("late", "a", "b", "c")) << "a row that timed out frees its place";

    // While the HUD is away, as on a kill camera, the rows wait, but there are still four at most.
    auto& hud = client.Get<IHudController>();
    hud.DeactivateHudRoot();
    for (const char* name : {"d", "e"})
        feed.DrawEvent({.EventType = EGameEvent::PlayerLeave, .PlayerSender = name});
    hud.ActivateHudRoot();
    RunFrames(1);
    // "late" and "a" were pushed out while no row was visible, so the limit cannot be counted by
    // what is on screen.
    EXPECT_THAT(shown(), ElementsAre("b", "c", "d", "e"));
}

} // namespace

} // namespace vexmoor
