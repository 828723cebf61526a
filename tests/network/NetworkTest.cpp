/*
 * Runs whole clients against a relay in one process, over an in-memory network whose delay and
 * loss the tests control. RunSeconds is the only clock: it moves the network and then each peer's
 * engine, so nothing arrives unless a test lets time pass. EnterLobby and EnterRoom take a peer
 * through connecting, matching and loading the scene, and later peers meet earlier ones in the
 * same room when their ratings allow. On top of that the tests check matchmaking, properties,
 * events, mirrored objects and the watch over ping and lost links. Settings, the rating filter and
 * the ping timer are tested without a network.
 */
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "frame/container/Container.h"
#include "frame/profile/SharedData.h"
#include "network/bots/BotRecords.h"
#include "network/connection/INetworkConnector.h"
#include "network/connection/RealtimeDiconnectObserver.h"
#include "network/events/INetworkEventSystem.h"
#include "network/objects/RealtimeModelSync.h"
#include "network/properties/RealtimeProperties.h"
#include "network/rooms/EloMatchmakingRules.h"
#include "network/setup/RealtimeBootstrapper.h"
#include "network/setup/RealtimeSettings.h"
#include "realtime/client/Client.h"
#include "realtime/relay/Relay.h"
#include "realtime/transport/MemoryTransport.h"
#include "services/abtests/IABTests.h"
#include "support/EngineTest.h"

#include <list>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;

// Group 0 is what makes the room filter end in C7 = 0.
struct ControlGroup final : IABTestLandingAreaTime
{
    int GroupId() const override { return 0; }
    void Initialize() override {}
};

/// A client with the network layer and nothing above it.
struct Peer
{
    // The client goes into the engine with a transport that the peer itself holds, and the
    // services are then bound around that engine.
    Peer(Resources& resources, realtime::MemoryNetwork& network, const realtime::Address& relay)
        : Transport(network), Game(resources), Services(Game, Owned)
    {
        Game.Add<realtime::Client>(Transport, relay);
        RealtimeBootstrapper(Services).Bind();
    }

    template <class T> T& Get() { return Services.Resolve<T>(); }

    // The order matters: members are destroyed from the last to the first, so the services go
    // before the engine, and the engine before the transport that its client was given.
    realtime::MemoryTransport Transport;
    Engine Game;
    Arena Owned;
    Container Services;
};

class NetworkTest : public testing::Test, public Tracked
{
protected:
    NetworkTest()
    {
        // Empty scenes stand in for the real ones, so loading them costs nothing and brings in no
        // objects of its own.
        resources.Override("Scenes/Loading.json", "{}");
        resources.Override("Scenes/Game.json", "{}");
    }

    // One frame is 20 ms, so 0.5 seconds make 25 frames and 0.02 make one. The network moves
    // first, and then each peer runs a frame of the same length, which keeps all clients on one
    // time.
    void RunSeconds(float seconds)
    {
        for (int i = 0; i < RoundToInt(seconds * 50); ++i)
        {
            network.Advance(20ms);
            for (Peer& peer : peers)
                peer.Game.RunFrame(0.02f);
        }
    }

    // Adds a peer and takes it to the lobby, which is joined from the callback of the server
    // connection. The name counts from one, because the peer is already in the list when the size
    // is read: the first is Peer1.
    Peer& EnterLobby()
    {
        Peer& peer = peers.emplace_back(resources, network, relay.LocalAddress());
        auto& connector = peer.Get<INetworkConnector>();
        connector.Configure("Jsons/RealtimeConfig");
        connector.SetNickname(fmt::format("Peer{}", peers.size()));
        connector.ConnectToGameServer(RegionCode::eu, {this, [&] { connector.ConnectAndJoinLobby("lobby", {}, {}); }},
                                      {});
        RunSeconds(1);
        EXPECT_TRUE(connector.JoinedInLobby());
        return peer;
    }

    // Starts matching and returns at once. The result stays empty until the answer comes, so the
    // caller must keep it alive and let time pass. The same rating goes into the filter and into
    // the room that may be created.
    void StartMatching(Peer& peer, int rating, std::optional<bool>& result)
    {
        SharedData profile;
        profile.PlayerDangerInternal = rating;
        ControlGroup group;
        const std::string filter = EloMatchmakingRules(profile, group).GetSqlFilter(EGameMode::Survival, 8);
        peer.Get<INetworkMatchmaking<EGameMode>>().JoinOrCreateRoom("Map01", 8, EGameMode::Survival, filter, rating, 0,
                                                                    {this, [&](bool joined) { result = joined; }});
    }

    // Takes a new peer through the lobby into a room and loads the scene only after the join. An
    // empty result, meaning no answer within the second, fails the check just as a refusal does.
    Peer& EnterRoom(int rating = 1000, const char* scene = "Game")
    {
        Peer& peer = EnterLobby();
        std::optional<bool> result;
        StartMatching(peer, rating, result);
        RunSeconds(1);
        EXPECT_EQ(result, true);
        peer.Game.Scenes().Load(scene);
        RunSeconds(0.2f);
        return peer;
    }

    // Declared first, so it is destroyed after the relay and the peers and can still take what
    // they log on the way out.
    CapturedLog log;
    Resources resources{TestResourceRoots()};
    realtime::MemoryNetwork network;
    realtime::MemoryTransport relayMachine{network};
    realtime::Relay relay{relayMachine};
    // A list, because the tests hold references to earlier peers while new ones are added.
    // Declared last, so the peers are destroyed while the network and the relay still exist.
    std::list<Peer> peers;
};

TEST(RealtimeSettings, ReadsEveryKeyAndRefusesAMissingOneOrAnUnknownName)
{
    Resources resources{TestResourceRoots()};
    const RealtimeSettings read = RealtimeSettings::LoadFrom(resources, "Jsons/RealtimeConfig");
    EXPECT_EQ(std::tuple(read.AppId, read.Version, read.DebugLevel, read.RealtimeLogLevel, read.TimeOut,
                         read.DefaultRegion, read.DisconnectTimeout),
              std::tuple("vexmoor", "1.0", realtime::ETransportLogLevel::ERROR, realtime::EClientLogLevel::ErrorsOnly,
                         5.0f, RegionCode::eu, 8000));

    // Here appId is a number instead of a string. It reads as empty and is not refused, unlike the
    // faults in the loop below.
    const std::string whole = R"({"appId": 7, "version": "1.0", "debugLevel": "ERROR",
        "realtimeLogLevel": "ErrorsOnly", "timeOut": 5, "defaultRegion": "eu", "disconnectTimeout": 8000})";
    resources.Override("Good.json", whole);
    EXPECT_EQ(RealtimeSettings::LoadFrom(resources, "Good").AppId, "");
    // The first change removes a key. The next two differ from a known name only in case, so names
    // must match exactly, and the last is no known name at all.
    for (const auto& [from, to] : {std::pair{R"("timeOut": 5, )", ""},
                                   {R"("eu")", R"("EU")"},
                                   {R"("ERROR")", R"("Error")"},
                                   {R"("ErrorsOnly")", R"("Verbose")"}})
    {
        resources.Override("Bad.json", ReplaceAll(whole, from, to));
        EXPECT_THROW(RealtimeSettings::LoadFrom(resources, "Bad"), std::exception) << to;
    }
    EXPECT_THAT(
        [&] { RealtimeSettings::LoadFrom(resources, "Jsons/Nowhere"); },
        testing::ThrowsMessage<std::exception>("Error. RealtimeConfig in assetPath: Jsons/Nowhere - not found!"));
}

// A step that runs out of time has cut its half-made link, so the relay's late answer cannot bring it back and the
// next attempt starts clean. With no time at all a step is decided inside the call.
TEST_F(NetworkTest, EachConnectingStepWaitsItsTimeOutAndAFailedOneLeavesTheClientDisconnected)
{
    struct Row
    {
        const char* timeOut;
        std::chrono::milliseconds delay;
        bool succeeds;
        float earliest;
        float latest;
    };
    // With a delay of 400 ms each way an answer needs at least 0.8 seconds. A limit of 0.5 must
    // therefore fail, within three frames of its time, and a limit of 5 must succeed, no earlier
    // than 0.8.
    for (const Row& row :
         {Row{"0", 0ms, false, 0, 0}, Row{"0.5", 400ms, false, 0.44f, 0.56f}, Row{"5", 400ms, true, 0.8f, 3}})
    {
        const std::string path = fmt::format("Jsons/Wait{}", row.timeOut);
        resources.Override(path + ".json", std::string(R"({"appId": "vexmoor", "version": "1.0", "debugLevel": "ERROR",
            "realtimeLogLevel": "ErrorsOnly", "defaultRegion": "eu", "disconnectTimeout": 8000, "timeOut": )") +
                                               row.timeOut + "}");
        Peer& peer = peers.emplace_back(resources, network, relay.LocalAddress());
        // The delay has to be in place before the connection starts, or the first messages would
        // travel without it.
        peer.Transport.Conditions().Delay = row.delay;
        auto& connector = peer.Get<INetworkConnector>();
        connector.Configure(path);
        std::optional<bool> succeeded;
        connector.ConnectToNameServer({this, [&] { succeeded = true; }}, {this, [&] { succeeded = false; }});
        float seconds = 0;
        // Steps one frame at a time to measure when the callback came. With no time allowed the
        // answer is there already and the loop does not run, so the measured time is 0.
        for (; !succeeded && seconds < 10; seconds += 0.02f)
            RunSeconds(0.02f);

        EXPECT_EQ(succeeded, row.succeeds) << row.timeOut;
        EXPECT_GE(seconds, row.earliest) << row.timeOut;
        EXPECT_LE(seconds, row.latest) << row.timeOut;
        // Three more seconds let the late answer of the 0.5 row arrive, so the state below shows
        // whether it revived the connection.
        RunSeconds(3);
        EXPECT_EQ(peer.Game.Get<realtime::Client>().State(),
                  row.succeeds ? realtime::EClientState::ConnectedToNameServer : realtime::EClientState::Disconnected)
            << row.timeOut;
    }
}

TEST(EloMatchmakingRules, FilterOpenRoomsOfTheModeAndGroupInsideTheRatingWindow)
{
    SharedData profile;
    profile.PlayerDangerInternal = 1000;
    ControlGroup group;
    // The window reaches 250 to either side of the rating, and both comparisons are strict, so 750
    // and 1250 themselves are outside.
    EXPECT_EQ(EloMatchmakingRules(profile, group).GetSqlFilter(EGameMode::Survival, 8),
              "C4 = 'FALSE' AND C2 == 'Survival' AND C5 > 750 AND C5 < 1250 AND C7 = 0");
}

TEST_F(NetworkTest, PlayersMatchOnlyInsideTheRatingWindow)
{
    // Each call adds one more peer that stays in its room, so the first room fills up as the
    // checks go on.
    const auto roomOf = [&](int rating) { return EnterRoom(rating).Get<INetworkConnector>().RoomName(); };
    const auto first = roomOf(1000);
    // The room carries its creator's 1000. A joiner of 1249 looks above 999 and one of 751 below
    // 1001, so both find it. One of 1250 looks above 1000, misses it and opens a second room.
    EXPECT_EQ(roomOf(1249), first);
    EXPECT_EQ(roomOf(751), first);
    EXPECT_NE(roomOf(1250), first);

    auto& room = peers.front().Get<INetworkRoomDataProvider<EGameMode>>();
    EXPECT_EQ(room.GetGameMode(), EGameMode::Survival);
    // The list is read by a fifth client that stays in the lobby. It sees two rooms, the first
    // with the three players that matched.
    const auto listed = EnterLobby().Get<INetworkRoomsProvider>().GetRooms();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(std::tuple(listed[0].RoomName, listed[0].MapKey, listed[0].CountPlayers, listed[0].RoomIsClosed),
              std::tuple(room.GetRoomName(), "Map01", 3, false));
}

TEST_F(NetworkTest, ALinkLostWhileMatchingIsReportedAsAFailure)
{
    Peer& peer = EnterLobby();
    // The link is cut before the request goes out, so no answer can come. The optional tells a
    // reported failure from a callback that never ran, which would leave it empty.
    peer.Transport.Conditions().Cut = true;
    std::optional<bool> result;
    StartMatching(peer, 1000, result);
    RunSeconds(12);
    EXPECT_EQ(result, false);
}

TEST_F(NetworkTest, TheRoomsTrafficWaitsForTheBattleScene)
{
    auto& written = EnterRoom().Get<INetworkProperties>();
    // This peer has joined the room but stays in the Loading scene, so what the room sends must be
    // held back for it.
    Peer& joiner = EnterRoom(1000, "Loading");
    auto& read = joiner.Get<INetworkProperties>();
    std::vector<NetworkValue> seen;
    // Subscribing calls the handler at once with the present value, here none. That is the first
    // entry in the list.
    read.SubscribeChangeProperty("step", {this, [&] { seen.push_back(read.GetProperty("step")); }});
    written.SetProperty("step", 7);
    RunSeconds(1);
    // A second after the write there is still just that first entry: the 7 is waiting for the
    // battle scene.
    EXPECT_THAT(seen, ElementsAre(NetworkValue()));

    joiner.Game.Scenes().Load("Game");
    RunSeconds(1);
    // This handler is empty, so both sevens in the list reached the first subscriber.
    read.SubscribeChangeProperty("step", {this, [] {}});
    EXPECT_THAT(seen, ElementsAre(NetworkValue(), NetworkValue(7), NetworkValue(7)));
}

TEST_F(NetworkTest, EachBattlesDisposeDropsItsSubscribersAndLeavesTheServicesUsable)
{
    Peer& peer = EnterRoom();
    auto& properties = peer.Get<INetworkProperties>();
    auto& events = peer.Get<INetworkEventSystem>();
    std::vector<std::string> seen;
    // The second round uses the same services after a Dispose. A subscriber left from the first
    // would add battle0 entries to the second half of the list.
    for (int battle = 0; battle < 2; ++battle)
    {
        const auto name = fmt::format("battle{}", battle);
        // The name is captured by value because it ends with the loop pass. Each battle records
        // two steps, one from subscribing and one from the write.
        properties.SubscribeChangeProperty("step", {this, [&, name] { seen.push_back(name + " step"); }});
        events.OnReciveDictionaryEvent += {this, [&, name](auto...) { seen.push_back(name + " event"); }};
        properties.SetProperty("step", battle);
        // The target group All includes the sender, which is how a peer alone in its room receives
        // its own event.
        events.RaiseEvent(ENetworkEvents::TakeDropItem, NetworkTable{}, ETargetGroup::All);
        // The event has to arrive before the Dispose below, or its subscriber would be gone.
        RunSeconds(0.5f);
        RealtimeBootstrapper(peer.Services).Dispose();
    }
    EXPECT_THAT(seen, ElementsAre("battle0 step", "battle0 step", "battle0 event", "battle1 step", "battle1 step",
                                  "battle1 event"));
}

TEST_F(NetworkTest, EventsCarryTablesAndBotRecordsAndADamagedRecordIsDropped)
{
    // The peer that enters the room first is its master; the second one is not.
    auto& master = EnterRoom().Get<INetworkEventSystem>();
    auto& other = EnterRoom().Get<INetworkEventSystem>();
    std::vector<int> numbers;
    other.OnReciveEvent += {this, [&](ENetworkEvents, const NetworkValue& content, int sender) {
                                EXPECT_TRUE(other.IsMaster(sender));
                                // A record that cannot be unpacked must not get this far, since
                                // value() throws on an empty result.
                                const auto bots = other.Records().UnpackArray<RealtimeUpdateBotData>(content);
                                for (const RealtimeUpdateBotData& bot : bots.value())
                                    numbers.push_back(bot.Hp);
                            }};
    master.OnReciveDictionaryEvent +=
        {this, [&](ENetworkEvents, const NetworkTable& table, int) { numbers.push_back(table.at(1).As<int>()); }};

    const std::vector<RealtimeUpdateBotData> bots{{1000, 80, {}}, {1001, 35, {}}};
    // Three bytes are no bot record. It goes out ahead of the good array, which also shows that
    // dropping it does not stop what follows.
    master.MasterRaiseEvent(ENetworkEvents::BotsData, realtime::RecordArray{66, {{1, 2, 3}}}, ETargetGroup::Others);
    master.MasterRaiseEvent(ENetworkEvents::BotsData, master.Records().Pack(bots), ETargetGroup::Others);
    RunSeconds(0.5f);
    // This peer is not the master, so MasterRaiseEvent sends nothing and the 4 never arrives. The
    // plain RaiseEvent after it has no such condition, and its 5 does.
    other.MasterRaiseEvent(ENetworkEvents::TakeDropItem, NetworkTable{{1, 4}}, ETargetGroup::Others);
    other.RaiseEvent(ENetworkEvents::TakeDropItem, NetworkTable{{1, 5}}, ETargetGroup::Others);
    RunSeconds(0.5f);
    EXPECT_THAT(numbers, ElementsAre(80, 35, 5));
    EXPECT_EQ(log.Take("A bot record has 3 bytes"), 1);
}

TEST_F(NetworkTest, AMirrorGetsItsOwnersValuesFacingAndPropertiesAndGoesWithIt)
{
    Peer& owner = EnterRoom();
    Peer& watcher = EnterRoom();
    Vector3 sent(1, 2, 3);
    Vector3 received;
    // Gives the avatar and its mirror the same parts. The sync must be added to the view's
    // observed list to take part in the exchange. The reading side supplies sent and the writing
    // side fills received.
    const auto equip = [&](GameObject& object) -> INetworkProperties& {
        auto& sync = object.AddComponent<RealtimeModelSync>();
        object.RequireComponent<NetworkView>().AddObserved(sync);
        sync.AddHandler({{this, [&] { return sent; }},
                         {this, [&](const NetworkValue& value, double) { received = value.As<Vector3>(); }}});
        return object.AddComponent<RealtimePlayerProperties>();
    };
    // The handle turns false once the object is gone, which the last check of this test uses.
    Handle<GameObject> mirror;
    // Subscribed before the owner creates the avatar, or the watcher would miss the notice and the
    // mirror would have no sync to receive with.
    watcher.Get<INetworkObjectEventProvider>().OnNetworkObjectCreated +=
        {this, [&](const std::string& nickname, GameObject& object) {
             EXPECT_EQ(nickname, "Peer1");
             mirror = object;
             equip(object);
         }};

    GameObject& avatar = owner.Get<INetworkObjectCreator>().Instantiate("Characters/Players/Marker", {}, {}, 0);
    equip(avatar).SetProperty("kills", 2);
    RunSeconds(0.5f);
    // The avatar turns only after the mirror exists, so the new facing has to travel as an update
    // and not as part of the creation.
    avatar.SetEulerAngles({0, 120, 0});
    RunSeconds(1);
    ASSERT_TRUE(mirror);
    EXPECT_NEAR(mirror->EulerAngles().y, 120, 1);
    EXPECT_EQ(mirror->RequireComponent<INetworkProperties>().GetProperty("kills"), NetworkValue(2));
    // One coordinate that is not a number makes the whole vector unusable, and the last good value
    // stays.
    sent.x = NAN;
    RunSeconds(0.5f);
    EXPECT_EQ(received, Vector3(1, 2, 3));

    // The mirror belongs to the owner's presence in the room and must disappear with it.
    owner.Get<INetworkConnector>().Disconnect();
    RunSeconds(0.5f);
    EXPECT_FALSE(mirror);
}

TEST_F(NetworkTest, PlayerPropertiesNotifyOnlyTheOwnersObjectAndClearToNone)
{
    // Actor numbers follow the order of entering: anna is 1 and boris is 2.
    Peer& anna = EnterRoom();
    Peer& boris = EnterRoom();
    std::map<std::pair<Peer*, int>, INetworkProperties*> properties; // By client and owner.
    std::map<std::pair<Peer*, int>, int> notices;
    // Files the added properties under the client and the owner of the object, so the tests can
    // address each copy. The key is captured by value because it ends with this call, while the
    // map of notices lives as long as the test.
    const auto equip = [&](Peer& peer, GameObject& object) {
        const int owner = object.RequireComponent<NetworkView>().OwnerActorNumber();
        auto& added = object.AddComponent<RealtimePlayerProperties>();
        const std::pair key(&peer, owner);
        properties[key] = &added;
        added.SubscribeChangeProperty("kills", {this, [&notices, key] { ++notices[key]; }});
    };
    // Both clients must be listening before either avatar is created, so this loop cannot be
    // merged with the next one.
    for (Peer* peer : {&anna, &boris})
        peer->Get<INetworkObjectEventProvider>().OnNetworkObjectCreated +=
            {this, [&, peer](const std::string&, GameObject& object) { equip(*peer, object); }};
    // A client equips its own avatar here and the other's mirror through the event: two clients
    // with two objects each make the four entries expected below.
    for (Peer* peer : {&anna, &boris})
        equip(*peer, peer->Get<INetworkObjectCreator>().Instantiate("Characters/Players/Marker", {}, {}, 0));
    RunSeconds(0.5f);
    ASSERT_EQ(properties.size(), 4u);
    // Subscribing raises a notice of its own, so the counts from the set-up are dropped before the
    // writes.
    notices.clear();

    properties.at({&boris, 2})->SetProperty("kills", 3);
    properties.at({&boris, 1})->SetProperty("kills", 9); // Not boris's to write.
    RunSeconds(0.5f);
    // The write by the owner is noticed once on each client, on the copies of owner 2. The attempt
    // on anna's object leaves no trace.
    EXPECT_EQ(notices, (std::map<std::pair<Peer*, int>, int>{{{&anna, 2}, 1}, {{&boris, 2}, 1}}));
    EXPECT_EQ(properties.at({&anna, 2})->GetProperty("kills"), NetworkValue(3));
    EXPECT_TRUE(properties.at({&anna, 1})->GetProperty("kills").IsNone());

    properties.at({&boris, 2})->ClearProperties();
    RunSeconds(0.5f);
    EXPECT_TRUE(properties.at({&anna, 2})->GetProperty("kills").IsNone());
}

TEST_F(NetworkTest, APeerCanInstantiateNothingButAPlayer)
{
    // Uses the bare client, without the object creator that the game's own code goes through, so
    // the paths reach the room as written.
    auto& hostile = EnterRoom().Game.Get<realtime::Client>();
    Engine& victim = EnterRoom().Game;
    const size_t roots = victim.Roots().size();
    // The first path lies outside the players' folder, the second starts inside it but climbs out,
    // and the third is inside but names no avatar.
    for (const char* path : {"Sounds/Game/Run", "Characters/Players/../Bots/Pilot", "Characters/Players/Nobody"})
        hostile.Instantiate(path, {}, {});
    RunSeconds(0.5f);
    EXPECT_EQ(victim.Roots().size(), roots);
    // The log is shared by both clients, and three paths leave two lines each.
    EXPECT_EQ(log.Take("is no player's avatar"), 6);
}

TEST_F(NetworkTest, APingThatStaysHighDisconnectsAndThenCallsBackOnce)
{
    Peer& peer = EnterRoom();
    auto& observer = peer.Get<INetworkDiconnectObserver>();
    // Records the state at each call, so the one list shows how often the callback ran and whether
    // the peer had left the room by then.
    std::vector<bool> inRoomAtCallback;
    observer.SetDisconnectCallback(
        {this, [&] { inRoomAtCallback.push_back(peer.Get<INetworkConnector>().JoinedInRoom()); }});
    observer.SetMaxPingForDisconnect(300, 4);
    observer.SetDisconnectByPingEnable(true);
    // Six seconds at a low ping are longer than the wait of four, so being switched on is not
    // enough to disconnect.
    RunSeconds(6);
    // A delay of 300 ms each way gives a ping of about 600, well above the maximum of 300.
    peer.Transport.Conditions().Delay = 300ms;
    // Three seconds of high ping are still short of the wait of four, so nothing may have happened
    // yet.
    RunSeconds(3);
    EXPECT_THAT(inRoomAtCallback, testing::IsEmpty());
    // Long enough for the wait to run out and for a second call to show itself, if there were one.
    RunSeconds(20);
    EXPECT_THAT(inRoomAtCallback, ElementsAre(false));
}

TEST_F(NetworkTest, ALostLinkCallsBackOnceEvenWhileThePingIsHighAndALeftOneNever)
{
    int calls = 0;
    // Counts the calls for whichever peer it is given, so both halves of the test share one
    // counter.
    const auto watch = [&](Peer& peer) -> INetworkDiconnectObserver& {
        auto& observer = peer.Get<INetworkDiconnectObserver>();
        observer.SetDisconnectCallback({this, [&] { ++calls; }});
        return observer;
    };
    Peer& leaving = EnterRoom();
    watch(leaving);
    // Leaving on purpose is not a lost link, so the callback stays silent.
    leaving.Get<INetworkConnector>().Disconnect();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);

    // The link gives out before the high ping has lasted long enough.
    Peer& cut = EnterRoom();
    auto& observer = watch(cut);
    // The wait is 12 seconds and the link is cut after about 3, so the lost link comes first. The
    // 30 seconds that follow run past the 12 as well, and the high ping must not add a second
    // call.
    observer.SetMaxPingForDisconnect(300, 12);
    observer.SetDisconnectByPingEnable(true);
    cut.Transport.Conditions().Delay = 300ms;
    RunSeconds(3);
    cut.Transport.Conditions().Cut = true;
    RunSeconds(30);
    EXPECT_EQ(calls, 1);
}

TEST(HighPingTimer, RunsOutOnlyAfterTheWholeWaitAtOrAboveTheMaximum)
{
    // The frame is counted from zero, and -1 means that the timer never fires.
    struct Case
    {
        float wait;
        std::vector<int> pings;
        int firstFiringFrame;
    };
    // Frames last 0.1 seconds, and the first high one merely starts the timer. With a wait of 0.25
    // the frame at index 2 stands at 0.2 and the one at index 3 at 0.3, so it fires there. In the
    // third case the 199 at index 3 starts the count anew, which moves the firing to 7. A ping
    // equal to the maximum counts as high.
    const Case cases[] = {
        {0, {200, 200}, 1},
        {0.25f, {250, 250, 250, 250}, 3},
        {0.25f, {250, 250, 250, 199, 250, 250, 250, 250}, 7},
        {0, {199, 199, 199}, -1},
    };
    for (const auto& [wait, pings, expected] : cases)
    {
        HighPingTimer timer{.MaxPing = 200, .WaitTimeout = wait};
        int fired = -1;
        // Stops at the first firing, so a later one cannot overwrite the recorded frame.
        for (int frame = 0; frame < std::ssize(pings) && fired < 0; ++frame)
            if (timer.Step(pings[frame], 0.1f))
                fired = frame;
        EXPECT_EQ(fired, expected) << testing::PrintToString(pings);
    }
}

TEST_F(NetworkTest, TheTrafficViewCounts)
{
    Peer& peer = EnterRoom();
    // The view is created after the room has been entered, and then gets a second of running time
    // to count and to write its text.
    peer.Game.Instantiate(resources.Require<ObjectTemplate>("Ui/TrafficStatistics"));
    peer.Get<INetworkEventSystem>().RaiseEvent(ENetworkEvents::AddBot, 1000, ETargetGroup::All);
    RunSeconds(1);
    EXPECT_EQ(peer.Game.FindObject("MessagesOut")->RequireComponent<ui::Text>().GetText(),
              "GameLevelTotalOutgoingMessageCount: 2 (2 per. sec)");
}

} // namespace
} // namespace vexmoor
