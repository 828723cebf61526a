/*
 * Pairs a logic with a view through BinderExtension::Bind and checks how events travel between
 * their two binders. Lamp and LampView register their listeners in BinderInitialize and count or
 * keep what arrives, so a test sends an event from one side and reads the effect on the other. A
 * wrong use shows up either as a std::logic_error or as a warning in the log.
 */
#include "frame/binder/View.h"
#include "frame/common/IUpdatable.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(ELampLogicUnit, Show, Pressed, Data)
using Unit = ELampLogicUnit;

// The using declaration makes _binder public here, so a test can send events as the logic itself
// would.
struct Lamp : ILogic<Unit>
{
    using ILogic::_binder;
    void BinderInitialize() override
    {
        _binder.AddListenerObject(Unit::Pressed, [this] { ++Presses; });
        // Sent while the pair is still being bound. The view must hold 3 as soon as Bind returns,
        // so this event must not get lost.
        _binder.InvokeEvent(Unit::Show, 3);
    }
    int Presses = 0;
};

struct LampView : View<Unit>
{
    using View::_binder;
    void BinderInitialize() override { _binder.AddListenerObject(Unit::Show, this, &LampView::Show); }
    void Show(int level) { Level = level; }
    void OnUpdate(float /*deltaTime*/) override { ++Frames; }
    int Level = 0;
    int Frames = 0;
};

class BinderTest : public EngineTest
{
protected:
    Lamp logic;
    LampView& view = engine.CreateObject("Lamp").AddComponent<LampView>();
};

TEST_F(BinderTest, APairLivesFromBindUntilTheViewIsDestroyed)
{
    // Before Bind a press reaches nobody and the view gets no updates: Presses ends at 1, not 2.
    view._binder.InvokeEvent(Unit::Pressed);
    RunFrames(2);
    EXPECT_EQ(view.Frames, 0);

    BinderExtension::Bind(logic, view);
    EXPECT_EQ(view.Level, 3);
    view._binder.Invoker(Unit::Pressed)();
    RunFrames(2);
    EXPECT_EQ(logic.Presses, 1);
    EXPECT_EQ(view.Frames, 2);

    // The logic outlives its view, so its next event has to end in a warning. The view reference
    // is not used again after this.
    view.Object().Destroy();
    RunFrames(1);
    logic._binder.InvokeEvent(Unit::Show, 4);
    EXPECT_EQ(log.Take("Warning. Action with Object for Show does not exist"), 1);
    EXPECT_THAT([&] { BinderExtension::Bind(logic, Handle<LampView>()); },
                ThrowsMessage<std::logic_error>(HasSubstr("ELampLogicUnit - is nullable.")));
}

TEST_F(BinderTest, EachFormHasItsOwnListenerAndOnlyObjectsMayBeReplaced)
{
    BinderExtension::Bind(logic, view);
    std::string heard;
    // Replaces the listener that LampView registered for itself, which is why Level stays 3 when 9
    // is sent.
    view._binder.AddListenerObject(Unit::Show, [&] { heard += "object "; });
    view._binder.AddListenerVector2(Unit::Show, [&](Vector2 value) { heard += fmt::format("{} ", value.y); });
    EXPECT_THAT([&] { view._binder.AddListenerVector2(Unit::Show, [] {}); },
                ThrowsMessage<std::logic_error>("Error. Action for logicUnit: Show already exists"));

    logic._binder.InvokeEvent(Unit::Show, Vector2(1, 2));
    logic._binder.InvokeEvent(Unit::Show, 9);
    logic._binder.InvokeEvent(Unit::Show, Vector3());
    EXPECT_EQ(heard, "2 object ");
    EXPECT_EQ(view.Level, 3);
    EXPECT_EQ(log.Take("Action with Vector3 for Show"), 1);
}

TEST_F(BinderTest, PayloadsArriveByReferenceInTheListenersOwnTerms)
{
    BinderExtension::Bind(logic, view);
    const void* address = nullptr;
    // Each call replaces the listener for Data, which the object form allows, then sends the
    // payload and returns the address the listener noted. Equal addresses prove that the payload
    // was not copied on the way.
    const auto send = [&](auto listener, auto&& payload) {
        view._binder.AddListenerObject(Unit::Data, listener);
        logic._binder.InvokeEvent(Unit::Data, payload);
        return address;
    };
    const std::vector<int> list{1, 2};
    const auto takePointer = [&](GameObject* object) { address = object; };

    EXPECT_EQ(send([&](const std::vector<int>& value) { address = &value; }, list), &list);
    EXPECT_EQ(send([&](std::span<const int> value) { address = value.data(); }, list), list.data());
    EXPECT_EQ(send(takePointer, Handle(view.Object())), &view.Object());
    // The address still holds the object from the check before, so a null result shows that the
    // listener did run and was given a null pointer.
    EXPECT_EQ(send(takePointer, Handle<GameObject>()), nullptr);
    // A base may lie at another address than the whole view, so the expected pointer is converted
    // before the comparison.
    EXPECT_EQ(send([&](IView<Unit>& base) { address = &base; }, view), static_cast<IView<Unit>*>(&view));
    send([](std::string_view text) { EXPECT_EQ(text, "hello"); }, "hello");

    EXPECT_THAT(
        [&] { send([](float /*value*/) {}, 1); },
        ThrowsMessage<std::logic_error>(HasSubstr("ELampLogicUnit::Data was sent int, but its listener takes float")));
    // The list is const, so a listener that could change it is refused.
    EXPECT_THROW(send([](std::vector<int>& /*changed*/) {}, list), std::logic_error);
    EXPECT_THROW(send([](IUpdatable& /*unrelated*/) {}, view), std::logic_error);
}

} // namespace
} // namespace vexmoor
