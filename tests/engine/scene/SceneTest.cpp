/*
 * Builds small object trees and scenes from JSON text, runs the engine a few frames at a time, and
 * checks what happened and in which order. Probe components write each hook that runs into the
 * engine's one Diary, and the fixture's TakeDiary hands those lines over and empties it, so an
 * expectation covers only what came since the last call. Routine tests do the same with a vector
 * of step numbers. Many effects, such as destruction and scene switches, come only at a frame's
 * end, so the checks before and after RunFrames are both deliberate. Expected errors are taken
 * from the log by a part of their text.
 */
#include "engine/render/Bitmap.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Reached through engine.Get, so the probes that write and the test that reads share the same list
// without being handed it.
struct Diary
{
    explicit Diary(Engine&) {}
    std::vector<std::string> Lines;
};

/// Writes its hooks into the diary.
class Probe final : public Component
{
public:
    void ReadFields(FieldReader& fields) override
    {
        // A partner is written in the data as an object's name or path and arrives here as a
        // handle to the Probe on it.
        fields.Read("size", Size).Read("partner", Partner).Read("first", First);
    }

    int Size = 0;
    bool First = false;
    Handle<Probe> Partner;

private:
    void Note(const std::string& hook) { GetEngine().Get<Diary>().Lines.push_back(Object().Name() + " " + hook); }
    // Reading the partner's size here shows that the fields of every object in the tree are filled
    // in before the first OnCreated: A is created before B, yet already sees B's 5.
    void OnCreated() override { Note(Partner ? fmt::format("created beside {}", Partner->Size) : "created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override
    {
        // Noted before the throw, so a failing update still leaves its line in the diary.
        Note("update");
        if (Size < 0)
            throw std::runtime_error("negative size");
    }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    bool RunsFirst() const override { return First; }
};
VX_COMPONENT(Probe);

class SceneTest : public EngineTest
{
protected:
    std::vector<std::string> TakeDiary() { return std::exchange(engine.Get<Diary>().Lines, {}); }
};

TEST_F(SceneTest, HooksComeInOrderAndAnExceptionEndsOnlyItsOwn)
{
    GameObject& root = Instantiate(R"({"children": [
        {"name": "A", "Probe": {"partner": "B", "size": -1}}, {"name": "B", "Probe": {"size": 5, "first": true}}]})");
    // The whole tree is created before any of it is enabled, and OnStart waits for the first
    // frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("A created beside 5", "B created", "A enabled", "B enabled"));
    RunFrames(1);
    // RunsFirst moves B ahead of A for updates alone; starts keep the order of the tree.
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "B start", "B update", "A update"));
    EXPECT_EQ(log.Take("negative size"), 1);

    const Handle<GameObject> child = root.Find("A");
    // The second call must change nothing: each hook still appears once below. The handle stays
    // valid until the frame ends, and the diary shows no further update for either probe.
    root.Destroy();
    root.Destroy();
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("A disabled", "A destroyed", "B disabled", "B destroyed"));
    EXPECT_FALSE(child);
    EXPECT_THAT(engine.Roots(), IsEmpty());
}

TEST_F(SceneTest, PosesFollowParentsAlsoWhileInactive)
{
    GameObject& parent = Instantiate(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2, "active": false})");
    GameObject& child = engine.CreateObject("Child");
    child.SetPosition({5, 0, 0});
    child.SetParent(&parent);
    // The child keeps its place in the world when it gets a parent. It lies 4 along x from the
    // parent; scale 2 halves that to 2, and undoing the 90 degree turn brings x back to the
    // parent's forward, z.
    EXPECT_THAT(child.LocalPosition(), Near(Vector3(0, 0, 2), 1e-5f));
    EXPECT_FALSE(child.IsActiveInHierarchy());

    // The version must change when an ancestor moves, although the child's local pose is
    // untouched.
    const uint32_t version = child.PoseVersion();
    parent.SetPosition({1, 3, 0});
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_THAT(child.Position(), Near(Vector3(5, 3, 0), 1e-5f));
    // A parent under its own child would close a loop in the tree, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, TemplatesExtendNestAndRepeat)
{
    // "$size" as a whole value stays a number, while "${size}" is put into the text around it.
    // Without a "with", size is 1.
    resources.Override("Crate.json", R"({"params": {"size": 1}, "Probe": {"size": "$size"},
        "children": [{"name": "Lid${size}"}, {"name": "Lock", "Probe": {}}]})");
    // The second entry gives no object of its own, only its two copies: one at (1, 2, 3) turned by
    // 90 degrees, and Big, whose size 9 wins over the entry's 2. With the plain Crate that makes
    // three children.
    GameObject& yard = Instantiate(R"({"children": ["Crate",
        {"extends": "Crate", "with": {"size": 2}, "edit": {"Lock": {"Probe": null}},
         "copies": [[1, 2, 3, 90], {"name": "Big", "with": {"size": 9}}]}]})");

    ASSERT_EQ(yard.Children().size(), 3u);
    // The turn takes forward to +x, so one step forward from (1, 2, 3) ends at (2, 2, 3).
    EXPECT_THAT(yard.Children()[1]->TransformPoint(Axis::Forward), Near(Vector3(2, 2, 3), 1e-5f));
    EXPECT_TRUE(yard.Find("Big/Lid9"));
    std::vector<int> sizes;
    for (const Probe* probe : yard.GetComponentsInChildren<Probe>())
        sizes.push_back(probe->Size);
    // The 0 is the plain Crate's Lock, whose Probe has no size set; the edit removed that Probe
    // from both copies.
    EXPECT_THAT(sizes, ElementsAre(1, 0, 2, 9));
}

TEST_F(SceneTest, BadDataNamesTheFileAndThePlace)
{
    resources.Override("Loop.json", R"({"children": ["Loop"]})");
    // Written1, Written2 and Written4 follow the order of the cases, as a text that fails uses up
    // its number too. A case put in between shifts the names after it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [{"name": "A", "Prob": {}}]})", "Written1.json: Written1/A: unknown component Prob"},
        {R"({"Probe": {"sise": 1}})", "Written2.json: Written2: Probe: unknown field \"sise\""},
        {R"({"Probe": {"partner": "Nobody"}})", "Probe: partner: there is no object \"Nobody\""},
        {R"({"children": [{}, {"position": [1]}]})", "Written4.json: children[1].position: expected a list of 3"},
        {R"({"children": ["Absent"]})", "children[0]: there is no Absent.json"},
        {R"({"extends": "Loop"})", "Loop.json extends itself"}};
    for (const auto& each : cases)
        EXPECT_THAT([&] { Instantiate(each.first); }, ThrowsMessage<DataError>(HasSubstr(each.second)));
    // A failed tree leaves nothing behind, and no hook has run, not even for a Probe whose own
    // fields were at fault.
    RunFrames(1);
    EXPECT_THAT(engine.Roots(), IsEmpty());
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_THAT([&] { engine.Scenes().Load("Absent"); }, ThrowsMessage<DataError>(HasSubstr("Scenes/Absent.json")));
}

TEST_F(SceneTest, AMissingOrDamagedFileIsNamedWithWhoAskedForIt)
{
    const std::string png = Bitmap(4, 4, {0, 255, 0, 255}).EncodePng();
    resources.Override("Torn.png", png.substr(0, png.size() / 2));
    resources.Override("Torn.json", R"({"children": [{"name": "Lid",)");
    // The doubled comma stands on the third line of this text, which is the line that the messages
    // below must name.
    resources.Override("Scenes/Torn.json", "{\n\"children\": [\n{\"name\": \"A\",, }]}");
    resources.Override("Scenes/Yard.json", R"({"children": [{"name": "Fence"}]})");
    const std::pair<std::string, std::string> templates[] = {
        {R"({"children": [{"name": "Flag", "SpriteRenderer": {"sprite": "Absent"}}]})",
         "Flag: SpriteRenderer: sprite: there is no Absent.png"},
        {R"({"children": [{"name": "Flag", "SpriteRenderer": {"sprite": "Torn"}}]})",
         "Flag: SpriteRenderer: sprite: Torn.png: the picture is damaged"},
        {R"({"children": ["Torn"]})", "Torn.json: parse error at line 1"}};
    for (const auto& [text, message] : templates)
        EXPECT_THAT([&] { Instantiate(text); }, ThrowsMessage<DataError>(HasSubstr(message)));

    SceneManager& scenes = engine.Scenes();
    scenes.LoadNow("Yard");
    // Load reads the file at once and throws to its caller; LoadAsync has no caller left to throw
    // to, so it reports through OnLoadFailed and the log.
    EXPECT_THAT([&] { scenes.Load("Torn"); },
                ThrowsMessage<DataError>(HasSubstr("Scenes/Torn.json: parse error at line 3")));
    std::vector<std::string> failures;
    scenes.OnLoadFailed += {this, [&](const std::string& failure) { failures.push_back(failure); }};
    for (const char* name : {"Torn", "Absent"})
    {
        scenes.LoadAsync(name);
        RunFrames(2);
    }
    EXPECT_THAT(failures, ElementsAre(HasSubstr("Scenes/Torn.json: parse error at line 3, column"),
                                      "Scenes/Absent.json: there is no such file"));
    EXPECT_EQ(log.Take("Scenes/"), 2);
    // A load that fails leaves the current scene and its objects in place.
    EXPECT_EQ(scenes.ActiveName(), "Yard");
    EXPECT_TRUE(engine.FindObject("Fence"));
}

TEST_F(SceneTest, ALoadSwitchesAtTheFramesEndAndTellsOfItAfterwards)
{
    resources.Override("Scenes/Yard.json", R"({"children": [{"name": "Fence"}]})");
    std::vector<std::string> loaded;
    engine.Scenes().OnLoaded += {this, [&](const std::string& name) {
                                     // Listeners are told only once the new scene's objects can be
                                     // found.
                                     EXPECT_TRUE(engine.FindObject("Fence"));
                                     loaded.push_back(name);
                                 }};
    engine.Scenes().Load("Yard");
    // Load merely asks for the switch; until the frame ends the old state stays.
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_FALSE(engine.FindObject("Fence"));
    RunFrames(1);
    EXPECT_THAT(loaded, ElementsAre("Yard"));
}

TEST_F(SceneTest, ASceneTakesWhatItOwnsWithItAndAHeldLoadWaits)
{
    resources.Override("Scenes/One.json", R"({"children": [{"name": "Gone", "Probe": {}}, {"name": "Kept"}]})");
    resources.Override("Scenes/Two.json", "{}");
    SceneManager& scenes = engine.Scenes();
    scenes.LoadNow("One");
    engine.FindObject("Kept")->KeepAcrossScenes();
    // Made in the scene's arena, so it must live exactly as long as scene One, also while the next
    // load is held back.
    const Handle<CallbackOwner> owned = scenes.GetArena().Make<CallbackOwner>();

    const auto load = scenes.LoadAsync("Two");
    load->AllowActivation(false);
    RunFrames(3);
    // A held load stops at 0.9, however many frames pass; the last tenth is the switch itself.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(owned);

    load->AllowActivation(true);
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(owned);
    EXPECT_FALSE(engine.FindObject("Gone"));
    EXPECT_TRUE(engine.FindObject("Kept"));
    // A frame of five seconds straight after the switch counts as one FrameTime, so game time does
    // not leap.
    engine.RunFrame(5);
    EXPECT_EQ(engine.DeltaTime(), FrameTime);
}

TEST_F(SceneTest, PoolsReuseObjectsAndSurviveTheirDestruction)
{
    resources.Override("Things/Shell.json", "{}");
    ObjectPools& pools = engine.Pools();
    // Declared by its path, but spawned by the last part of it. A name that was not declared gives
    // null.
    pools.Declare(std::array<std::string, 1>{"Things/Shell"});
    EXPECT_FALSE(pools.Spawn("Other", {}));

    GameObject& shell = *pools.Spawn("Shell", {});
    shell.SetParent(&engine.CreateObject("Holder"));
    pools.Despawn(shell);
    // The second call must not put the shell into the pool twice, or the two spawns below would
    // both return it.
    pools.Despawn(shell);
    EXPECT_FALSE(shell.IsActiveSelf() || shell.Parent());
    EXPECT_EQ(pools.Spawn("Shell", {1, 2, 3}), &shell);
    EXPECT_EQ(shell.Position(), Vector3(1, 2, 3));
    EXPECT_NE(pools.Spawn("Shell", {}), &shell);

    // Destroyed while it waits in the pool, the shell must be passed over, and the pool makes a
    // new one.
    pools.Despawn(shell);
    shell.Destroy();
    RunFrames(1);
    EXPECT_EQ(pools.Spawn("Shell", {})->Name(), "Shell");
}

// Owns the routines that it starts, which end when it is destroyed. Their reference parameters are
// not copied into the coroutine, so the test's locals must outlive them.
struct Worker final : Tracked
{
    Routine Count(std::vector<int>& steps)
    {
        steps.push_back(1);
        co_await NextFrame();
        steps.push_back(2);
        co_await Inner(steps);
        steps.push_back(4);
        co_await WaitUntil([this] { return IsReleased; });
        throw std::runtime_error("worn out");
    }

    Routine Inner(std::vector<int>& steps)
    {
        co_await WaitSeconds(0.5f);
        steps.push_back(3);
    }

    Routine StopEverything(GameObject& host, std::vector<int>& steps)
    {
        co_await NextFrame();
        // Stopping takes hold at the next wait: the code up to it still runs, so 10 is noted, but
        // neither Inner's 3 nor 11.
        host.StopAllRoutines();
        steps.push_back(10);
        co_await Inner(steps);
        steps.push_back(11);
    }

    Routine StopItself(const RoutineHandle& self, std::vector<int>& steps)
    {
        // The handle is assigned only after StartRoutine returns, and that runs the routine up to
        // its first wait. So it is taken by reference and used a frame later.
        co_await NextFrame();
        self.Stop();
        steps.push_back(30);
        co_await NextFrame();
        steps.push_back(31);
    }

    bool IsReleased = false;
};

TEST_F(SceneTest, ARoutineRunsFromWaitToWait)
{
    Worker worker;
    std::vector<int> steps;
    const RoutineHandle routine = engine.CreateObject("Host").StartRoutine(worker.Count(steps));
    EXPECT_THAT(steps, ElementsAre(1));
    // Step 2 comes with the next frame, but Inner's half second is not over after 0.4.
    RunSeconds(0.4f);
    EXPECT_THAT(steps, ElementsAre(1, 2));
    RunSeconds(1);
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(routine.IsRunning());

    worker.IsReleased = true;
    RunFrames(1);
    // The exception ends the routine and goes to the log rather than out of RunFrames.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(log.Take("worn out"), 1);
}

TEST_F(SceneTest, ARoutineStopsFromInsideWithItsHostAndWithItsOwner)
{
    auto worker = std::make_unique<Worker>();
    GameObject& host = engine.CreateObject("Host");
    std::vector<int> steps;
    host.StartRoutine(worker->StopEverything(host, steps));
    host.StartRoutine(worker->Count(steps));
    RunSeconds(1);
    // Count was started second, so it is stopped in that frame before it can note its 2.
    EXPECT_THAT(steps, ElementsAre(1, 10));

    host.StartRoutine(worker->Inner(steps));
    host.SetActive(false);
    // Switching the host off ends its routines for good; switching it on does not resume them.
    host.SetActive(true);
    RunSeconds(1);
    host.StartRoutine(worker->Inner(steps));
    worker.reset();
    // Waits as long as Inner would have, so the 20 proves that time enough has passed for a 3 to
    // show up.
    engine.CallAfter(0.5f, {this, [&] { steps.push_back(20); }});
    RunSeconds(1);
    EXPECT_THAT(steps, ElementsAre(1, 10, 20));

    Worker alone;
    steps.clear();
    RoutineHandle self;
    self = host.StartRoutine(alone.StopItself(self, steps));
    RunFrames(3);
    EXPECT_THAT(steps, ElementsAre(30));
    EXPECT_FALSE(self.IsRunning());
}

} // namespace
} // namespace vexmoor
