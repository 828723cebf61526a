/*
 * Covers the basics that other engine code builds on: events and callbacks, rotations and
 * rounding, random numbers, text, JSON mapping and resource paths. The tests share no state, and
 * most need no running engine. Many of them pin down edge behaviour, such as handlers that change
 * the list they are called from, degenerate vectors, broken UTF-8 and malformed input.
 */
#include "engine/core/Arena.h"
#include "engine/core/Event.h"
#include "engine/core/JsonMapping.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct IListener
{
    virtual ~IListener() = default;
    virtual void Hear(int value) = 0;
};

struct Listener final : IListener, Tracked
{
    void Hear(int value) override { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST(Event, AHandlerWhoseOwnerIsGoneIsNotCalled)
{
    Event<int> event;
    int calls = 0;
    auto owner = std::make_unique<Listener>();
    const Handle<IListener> handle(*owner);
    event += {owner.get(), [&] { ++calls; }};
    event(1);
    // The handler stays subscribed, but its owner is gone, so the second call has to skip it and
    // calls stays 1. The handle turns false at the same moment, and using it throws instead of
    // reaching freed memory.
    owner.reset();
    event(2);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(3), std::logic_error);
}

TEST(Event, CallsASnapshotAndFindsHandlersByOwnerAndMethod)
{
    Event<int> event;
    Listener first;
    Listener second;
    IListener& byInterface = second;
    // Call 1 runs over a snapshot of three handlers. This one removes the handler of second and
    // raises call 2, which reaches only first, so first hears 2 before 1. The outer call then goes
    // on through its snapshot, and second still hears 1. Removing the handler again during call 2
    // does nothing.
    event += {&first, [&](int value) {
                  event -= {&byInterface, &IListener::Hear};
                  if (value == 1)
                      event(2);
              }};
    event += {&first, &Listener::Hear};
    event += {&byInterface, &IListener::Hear};
    event(1);

    EXPECT_THAT(first.Heard, ElementsAre(2, 1));
    EXPECT_THAT(second.Heard, ElementsAre(1));
}

TEST(Callback, MayReplaceItselfWhileItRuns)
{
    const CallbackOwner owner;
    Callback<std::string()> slot;
    // Assigning nullptr drops the running lambda, which then still reads its captured text. The
    // callback must therefore keep the callable alive until the call returns. A hundred characters
    // are too many for the usual small string buffers, so a premature release would touch freed
    // heap memory.
    slot = {&owner, [&slot, text = std::string(100, 'x')] {
                slot = nullptr;
                return text;
            }};
    EXPECT_EQ(slot().size(), 100u);
    EXPECT_EQ(slot(), "");
}

TEST(Math, FollowsTheConventionsOfSpace)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, Near(Axis::Right, 1e-5f));
    // Positive pitch looks down.
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, Near(-Axis::Up, 1e-5f));
    // Angles come back in the range from 0 to 360, so -20 reads as 340 and -100 as 260.
    EXPECT_THAT(ToEuler(FromEuler({-20, -100, 30})), Near(Vector3(340, 260, 30), 1e-3f));
    // Looking straight down, yaw and roll turn about the same axis, so the result has to settle on
    // roll 0; the tolerance is wider here.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), Near(Vector3(90, 40, 0), 1e-2f));
    // Straight up and down leave the usual up vector useless, and the exact reverse of forward has
    // no single axis to turn about.
    for (const Vector3 direction : {Axis::Up, -Axis::Up, -Axis::Forward, Normalized(Vector3(1, 2, -3))})
    {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, Near(direction, 1e-5f));
        EXPECT_THAT(FromToRotation(Axis::Forward, direction) * Axis::Forward, Near(direction, 1e-5f));
    }
    // Vectors with no usable length give the identity rotation or an angle of 0 instead of NaN.
    EXPECT_EQ(LookRotation({}), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(Angle({}, -Axis::Up), 0);
    EXPECT_EQ(Angle({1e-8f, 0, 0}, Axis::Forward), 0);
    // The way from 350 to 30 goes through 360, so its middle is 10 and not 190.
    EXPECT_NEAR(ToEuler(Lerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f)).y, 10, 1e-3);
    // Halves go to the even neighbour.
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f)}), ElementsAre(0, 2, -2));
}

TEST(Random, StaysInsideItsBounds)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
    {
        // The upper bound of the integer range is excluded, so -1 to 2 yields -1, 0 and 1. The
        // float range also takes its bounds in reverse order.
        seen.insert(random.Range(-1, 2));
        EXPECT_NEAR(random.Range(3.0f, 1.0f), 2, 1);
        EXPECT_NEAR(Length(random.OnUnitSphere()), 1, 1e-5);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST(Strings, GoByCharacter)
{
    EXPECT_EQ(ToUpper("ёж и Fox"), "ЁЖ И FOX");
    EXPECT_EQ(FirstCharacters("Привет", 3), "При");
    // A lead byte without its continuation becomes one replacement character and the z after it
    // survives. The overlong pair C0 80 becomes a single one too.
    EXPECT_EQ(DecodeUtf8("a\xD0z\xC0\x80"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(ParseFloat(" +1,5e1 "), 15);
    for (const char* text : {"", "1x", "nan", "inf", "1e99", "+-1"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

BOOST_DEFINE_ENUM_CLASS(EKind, Soft, Hard)

struct Record
{
    float Weight = 0;
    int Count = 7;
    std::optional<std::string> Note;
    std::map<EKind, std::vector<int>> Lists;
};
// The order of this list is the order in which the members are written.
BOOST_DESCRIBE_STRUCT(Record, (), (Weight, Count, Note, Lists))

TEST(JsonMapping, ReadsLenientlyAndWritesInOrder)
{
    // A decimal comma, a number in quotes and an unknown member are all accepted, and the absent
    // Count keeps its default of 7. Floats are written back as text.
    const auto record = FromJsonText<Record>(R"({"Lists": {"Hard": [1, "2"]}, "Weight": "0,5", "Other": 1})");
    EXPECT_EQ(ToJson(record).Dump(), R"({"Weight":"0.5","Count":7,"Note":null,"Lists":{"Hard":[1,2]}})");
}

TEST(JsonMapping, AnErrorNamesThePlace)
{
    // Enum names are case-sensitive, so hard is unknown. The comma in a,b has already become a
    // point when the message is made. The hundred thousand brackets must end in an error, not in
    // an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Lists": {"Hard": [1, true]}})", "Shop.json: Lists.Hard[1]: expected an integer"},
        {R"({"Lists": {"hard": []}})", "Shop.json: Lists.hard: unknown value"},
        {R"({"Weight": "a,b"})", "Weight: Can't parse value 'a.b'. Separator: '.'. "},
        {"{\n\"Count\" 1}", "Shop.json: parse error at line 2"},
        {std::string(100000, '['), "nested too deeply"}};
    for (const auto& each : cases)
        EXPECT_THAT([&] { FromJsonText<Record>(each.first, {.Source = "Shop.json"}); },
                    ThrowsMessage<DataError>(HasSubstr(each.second)));
}

TEST(Resources, APathCannotLeaveTheRoots)
{
    Resources resources(TestResourceRoots());
    EXPECT_TRUE(resources.Load<TextAsset>("Palette"));
    const std::string absolute = TestResourceRoots().back() + "/Palette";
    // The last path has a zero byte after the file name; cut off there, it would name a file that
    // exists.
    for (const std::string& path : {std::string("../data/Palette"), absolute, std::string("Palette.json\0", 13)})
        EXPECT_FALSE(resources.Load<TextAsset>(path)) << path;
}

} // namespace
} // namespace vexmoor
