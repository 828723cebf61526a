/*
 * Checks the framework's building blocks for control flow: the update mediator, three kinds of
 * state machine, two window registries, events sent by key or by type, and a stack of flags. Actor
 * can stand in for the parts they drive and appends what it is told to the fixture's notes, so the
 * expected strings are traces of the calls in their order. Where a test has several stages,
 * TakeNotes empties the string between them.
 */
#include "frame/access/EngineEventMediator.h"
#include "frame/common/BoolStateStack.h"
#include "frame/events/EventAggregator.h"
#include "frame/events/EventSubscriber.h"
#include "frame/fsm/AbstractControllerFSM.h"
#include "frame/fsm/FsmController.h"
#include "frame/fsm/SimpleFsm.h"
#include "frame/windows/WindowController.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

BOOST_DEFINE_ENUM_CLASS(EState, A, B, C)

class FrameworkTest : public EngineTest
{
protected:
    /// Plays every part, and writes down what it is told.
    struct Actor final : IUpdatable, IWindow, IStateFSM<EState>, ISubscriber<int>, Tracked
    {
        Actor(std::string name, std::string& notes) : Name(std::move(name)), Notes(notes) {}

        void CustomUpdate(float /*deltaTime*/) override
        {
            Notes += Name;
            // Called after the name is noted, which lets a test change the registrations in the
            // middle of a walk.
            OnUpdate();
        }
        void Show() override { Notes += "+" + Name; }
        void Close() override { Notes += "-" + Name; }
        void Initialize(IControllerFSM<EState>& /*machine*/) override {}
        void OnEnter(EState pastState) override { Notes += fmt::format("{}<{} ", Name, pastState); }
        void OnExit(EState nextState) override { Notes += fmt::format("{}>{} ", Name, nextState); }
        void OnEvent(const int& number) override { Notes += fmt::format("{}{}", Name, number); }

        std::string Name;
        std::string& Notes;
        Action<> OnUpdate;
    };

    template <class... Args> Action<Args...> Noting(const char* text)
    {
        return {this, [this, text] { notes += text; }};
    }
    std::string TakeNotes() { return std::exchange(notes, ""); }

    // Declared before the actors, which keep a reference to it.
    std::string notes;
    Actor a{"a", notes};
    Actor b{"b", notes};
    Actor c{"c", notes};
};

TEST_F(FrameworkTest, TheMediatorWalksItsLiveListByIndex)
{
    EngineEventMediator mediator;
    mediator.OnUpdate += Noting<float>(".");
    mediator.Register(a);
    mediator.Register(b);
    mediator.Register(b);
    // In the first update a, at index 0, removes itself and adds c, so the list turns from a, b
    // into b, c. The walk goes on at index 1 and meets c: b has moved to index 0 and misses this
    // round. The second update gives b and c. The second Register of b had no effect, and OnUpdate
    // follows the list each time.
    a.OnUpdate = {this, [&] {
                      mediator.UnRegister(a);
                      mediator.Register(c);
                  }};
    mediator.CustomUpdate(1);
    mediator.CustomUpdate(1);
    mediator.Dispose();
    mediator.CustomUpdate(1);
    EXPECT_EQ(notes, "ac.bc.");
}

TEST_F(FrameworkTest, ATransitionBeginsTheNewStateBeforeItEndsTheOld)
{
    FsmController<EState> machine;
    // The machine starts in A, and advancing to the state it is already in does nothing, so "loop"
    // is never noted.
    machine.AddTransition(EState::A, EState::A, Noting("loop"));
    // Notes "A" because the machine still counts as being in A here, although B's begin action and
    // A's end action have both run by then.
    machine.AddTransition(EState::A, EState::B, {this, [&] { notes += EnumName(machine.GetCurrentState()); }});
    // A second action for the same pair is logged and dropped; the first one stays.
    machine.AddTransition(EState::A, EState::B, Noting("second"));
    EXPECT_EQ(log.Take("[FSM] Transition: A - B exists already"), 1);
    machine.SetBeginStateAction(EState::B, Noting("begin "));
    machine.SetEndStateAction(EState::A, Noting("end "));

    machine.Advance(EState::A);
    machine.Advance(EState::B);
    EXPECT_THROW(machine.Advance(EState::A), std::invalid_argument);
    EXPECT_EQ(notes, "begin end A");
    EXPECT_EQ(machine.GetCurrentState(), EState::B);
}

TEST_F(FrameworkTest, TheOtherMachinesReEnterTheSameState)
{
    SimpleFsm<EState> simple(EState::B);
    simple.AddState(EState::B, Noting<float>("update "));
    simple.SetBeginStateAction(EState::B, Noting("begin "));
    simple.SetEndStateAction(EState::B, Noting("end "));
    simple.CustomUpdate(1);
    // Unlike FsmController, this machine leaves and enters its current state again, with the end
    // action first.
    simple.Advance(EState::B);
    EXPECT_THROW(simple.Advance(EState::C), std::logic_error);
    EXPECT_EQ(TakeNotes(), "update end begin ");

    struct Machine : AbstractControllerFSM<EState>
    {
        using AbstractControllerFSM::AddState;
    } machine;
    machine.AddState(EState::B, b);
    machine.AddState(EState::C, c);
    // No state was left before the first one, so there is no OnExit, and OnEnter is told A, the
    // first value of the enum.
    machine.Start(EState::B);
    machine.Switch(EState::C);
    machine.Switch(EState::C);
    EXPECT_EQ(TakeNotes(), "b<A b>C c<B c>C c<C ");
}

TEST_F(FrameworkTest, OnlyTheAdvancedRegistryKnowsWhatIsOpen)
{
    // Makes the same calls on either registry, so a difference in the notes is a difference in
    // behaviour. The plain one shows an open window again and closes both windows at each request.
    // The advanced one ignores the second request for B, closes in the order of opening, b before
    // a, and then has nothing left to close.
    const auto play = [&](IWindowController<EState>&& windows) {
        windows.AddWindow(EState::A, a);
        windows.AddWindow(EState::B, b);
        EXPECT_THROW(windows.AddWindow(EState::B, c), std::logic_error);
        EXPECT_THROW(windows.ShowWindow(EState::C), std::logic_error);
        for (const EState type : {EState::B, EState::A, EState::B})
            windows.ShowWindow(type);
        windows.CloseAllWindows();
        windows.CloseAllWindows();
        return TakeNotes();
    };
    EXPECT_EQ(play(WindowController<EState>()), "+b+a+b-a-b-a-b");
    EXPECT_EQ(play(WindowControllerAdvanced<EState>()), "+b+a-b-a");
}

TEST_F(FrameworkTest, AKeyedEventCallsEachCallbackOnceWhileItIsEnabled)
{
    EventSubscriber<EState> events;
    // Clears the subscriptions while the event is being delivered. The round under way still
    // reaches the actor, once although it subscribed twice, and the next Invoke reaches nobody.
    // While disabled, the first Invoke calls nothing and does not use up the subscriptions.
    events.Subscribe(EState::A, {this, [&] { events.UnSubscribeAll(); }});
    events.Subscribe(EState::A, {&a, &Actor::Show});
    events.Subscribe(EState::A, {&a, &Actor::Show});
    for (const bool enable : {false, true, true})
    {
        events.SetEnable(enable);
        events.Invoke(EState::A);
        notes += ".";
    }
    EXPECT_EQ(notes, ".+a..");
}

TEST_F(FrameworkTest, TheAggregatorDeliversByTypeToTheLiving)
{
    EventAggregator aggregator;
    auto passing = std::make_unique<Actor>("p", notes);
    aggregator.Subscribe(*passing);
    aggregator.Subscribe(a);
    aggregator.Publish(1);
    // The actors subscribe to int, and a float is not converted for them.
    aggregator.Publish(2.0f);
    // The actor dies without unsubscribing, so the aggregator itself has to notice that it is
    // gone.
    passing.reset();
    aggregator.Publish(3);
    EXPECT_EQ(notes, "p1a1a3");
}

TEST(BoolStateStack, NeverLosesItsInitialState)
{
    BoolStateStack stack(true);
    stack.Push(false);
    stack.Push(false);
    EXPECT_FALSE(stack.Pop());
    // Drops the pushed states but not the initial one, so the Pop that follows still has true to
    // give.
    stack.CleanUp();
    EXPECT_TRUE(stack.Pop());
}

} // namespace
} // namespace vexmoor
