/*
 * Reads an animation controller from a recipe into tables that refer to parameters, clips, states
 * and joints by index. ControllerReader takes the statements in order, so a parameter, clip or
 * state must be defined before it is used, while a joint is added when it is first named. Curves
 * exist during reading alone: ReadTrack samples them into the clip's tracks.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/recipe/Recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vexmoor
{
namespace
{

/// Curves are sampled when they are read, so that playing a clip is one straight blend for each joint.
constexpr std::size_t SampleCount = 61;
// Used by a transition that names no fade of its own.
constexpr float DefaultFade = 0.12f;

struct Key
{
    float Time;
    Vector3 Value;
};

/// A smooth curve through keys. It comes to rest at every peak and hold, so it never swings past a key.
class Curve
{
public:
    Curve(Statement& statement, bool loops) : _loops(loops)
    {
        for (const auto& [time, value] : statement.OtherOptions())
        {
            const Key key{time.Number(), value.Triple()};
            // Two keys at one time would leave a span of zero to divide by. In a loop, time 1 is
            // time 0 of the next round, where the first key may already stand.
            if (key.Time < 0.0f || key.Time > 1.0f || (loops && key.Time == 1.0f) ||
                (!_keys.empty() && key.Time <= _keys.back().Time))
                statement.Fail("key times must rise from 0 to 1, and a loop has no key at 1");
            _keys.push_back(key);
        }
        // Without keys, the second argument holds for the whole clip.
        if (_keys.empty())
            _keys.push_back({0.0f, statement.Argument(1).Triple()});
    }

    // Blends the two keys around the time with a cubic that also follows their slopes. With keys
    // of 0 at time 0 and 10 at time 1, not looped, both slopes are 0, and time 0.25 gives 0.15625
    // of the way, which is 1.5625.
    Vector3 At(float time) const
    {
        // The lead of a mirrored track can push the time past 1: 1.25 becomes 0.25.
        if (_loops)
            time -= std::floor(time);
        const auto next = static_cast<int>(std::ranges::upper_bound(_keys, time, {}, &Key::Time) - _keys.begin());
        const Key from = KeyAt(next - 1);
        const Key to = KeyAt(next);
        const float span = to.Time - from.Time;
        const float t = (time - from.Time) / span;
        return glm::mix(from.Value, to.Value, t * t * (3.0f - 2.0f * t)) +
               span * t * (1.0f - t) * (Slope(next - 1) * (1.0f - t) - Slope(next) * t);
    }

private:
    /// Past either end a loop goes round again and any other curve holds its value.
    Key KeyAt(int index) const
    {
        // The index may lie outside the keys. With loop keys at 0 and 0.5, index 2 is the first
        // key at time 1, and index -1 is the second key at time -0.5. Without a loop the end key
        // repeats one unit further on for every step, so neighbours differ in time and no span is
        // zero.
        const int count = static_cast<int>(_keys.size());
        const int inside = _loops ? (index % count + count) % count : std::clamp(index, 0, count - 1);
        const Key& key = _keys[static_cast<std::size_t>(inside)];
        return {key.Time + static_cast<float>((index - inside) / (_loops ? count : 1)), key.Value};
    }

    Vector3 Slope(int index) const
    {
        const auto rate = [&](int from) {
            return (KeyAt(from + 1).Value - KeyAt(from).Value) / (KeyAt(from + 1).Time - KeyAt(from).Time);
        };
        const Vector3 before = rate(index - 1);
        const Vector3 after = rate(index);
        Vector3 slope{};
        // Takes the harmonic mean of the rates on both sides, axis by axis: 1 and 3 give 1.5.
        // Where the rates differ in sign or one is zero, the slope stays 0 and the curve comes to
        // rest.
        for (int axis = 0; axis < 3; ++axis)
            if (before[axis] * after[axis] > 0.0f)
                slope[axis] = 2.0f * before[axis] * after[axis] / (before[axis] + after[axis]);
        return slope;
    }

    std::vector<Key> _keys;
    bool _loops;
};

template <class Item> std::optional<std::size_t> Find(const std::vector<Item>& items, const std::string& name)
{
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - items.begin()));
}

template <class Item>
std::size_t Require(const Statement& statement, const std::vector<Item>& items, const std::string& name,
                    std::string_view kind)
{
    const std::optional<std::size_t> index = Find(items, name);
    // Relies on Fail not returning, since the index is read right after it.
    if (!index)
        statement.Fail(fmt::format("no {} '{}' comes before this line", kind, name));
    return *index;
}

class ControllerReader
{
public:
    void Read(Statement& statement)
    {
        const std::string& command = statement.Command();
        if (command == "float" || command == "bool" || command == "trigger")
            for (const RecipeValue& name : statement.ArgumentsFrom(0))
                _controller.Parameters.push_back({name.Word(), command == "trigger"});
        else if (command == "clip" || command == "loop")
            ReadClip(statement);
        else if (command == "layer")
            ReadLayer(statement);
        else if (command == "humanoid")
            ReadHumanoid(statement);
        else if (command == "include")
            statement.RunIncluded([this](Statement& line) { Read(line); });
        else
            statement.FailUnknownCommand();
    }

    AnimatorController Finish() && { return std::move(_controller); }

private:
    std::size_t Joint(const std::string& name)
    {
        std::vector<std::string>& joints = _controller.Joints;
        // A new name is appended, so the indexes given out before stay valid.
        const auto index = static_cast<std::size_t>(std::ranges::find(joints, name) - joints.begin());
        if (index == joints.size())
            joints.push_back(name);
        return index;
    }

    void ReadClip(Statement& statement)
    {
        AnimationClip clip{
            statement.Argument(0).Word(), statement.Argument(1).Positive(), statement.Command() == "loop", {}};
        if (Find(_controller.Clips, clip.Name))
            statement.Fail(fmt::format("there is already a clip '{}'", clip.Name));
        statement.RunBlock([&](Statement& line) { ReadTrack(line, clip); });
        _controller.Clips.push_back(std::move(clip));
    }

    void ReadTrack(Statement& statement, AnimationClip& clip)
    {
        const bool turns = statement.Command() == "turn";
        if (!turns && statement.Command() != "move")
            statement.FailUnknownCommand();
        const std::string joint = statement.Argument(0).Word();
        const std::optional<RecipeValue> mirror = statement.Option("mirror");
        const Curve curve(statement, clip.Loops);

        // Writes the curve into the joint's track, which is made on first use. A move and a turn
        // line for one joint thus share a track, and neither touches the other's part of the
        // samples.
        const auto bake = [&](const std::string& name, float lead, Vector3 signs) {
            const std::size_t index = Joint(name);
            auto track = std::ranges::find(clip.Tracks, index, &AnimationTrack::Joint);
            if (track == clip.Tracks.end())
                track = clip.Tracks.insert(track, {index, std::vector<JointOffset>(SampleCount)});
            for (std::size_t i = 0; i < SampleCount; ++i)
            {
                // Sample 30 lies at 30 / 60 = 0.5 of the clip. The last one lies at 1, which a
                // loop wraps to 0, so it matches the first and the round closes.
                const Vector3 value = signs * curve.At(static_cast<float>(i) / (SampleCount - 1) + lead);
                if (turns)
                    track->Samples[i].Turn = FromEuler(value);
                else
                    track->Samples[i].Move = value;
            }
        };
        bake(joint, 0.0f, Vector3(1.0f));
        // The other side moves with x negated and turns with y and z negated: a move of (2, 1, 0)
        // becomes (-2, 1, 0), and a turn of (10, 20, 30) becomes (10, -20, -30). The option's
        // number is the lead, so 0.5 puts that side half a loop ahead.
        if (mirror)
            bake(MirroredJointName(joint), mirror->Number(), Vector3(-1.0f, 1.0f, 1.0f) * (turns ? -1.0f : 1.0f));
    }

    void ReadLayer(Statement& statement)
    {
        AnimatorLayer layer;
        layer.Weight = statement.Number("weight", 1.0f);
        // A transition looks its states up in the layer read so far, so they must stand above it
        // in the block.
        statement.RunBlock([&](Statement& line) {
            if (line.Command() == "state")
                layer.States.push_back(ReadState(line));
            else if (line.Command() == "go")
                layer.Transitions.push_back(ReadTransition(line, layer));
            else
                line.FailUnknownCommand();
        });
        if (layer.States.empty())
            statement.Fail("a layer needs a state");
        _controller.Layers.push_back(std::move(layer));
    }

    AnimatorState ReadState(Statement& statement)
    {
        AnimatorState state;
        state.Name = statement.Argument(0).Word();
        state.IkWeight = statement.Number("ik", 1.0f);
        for (const RecipeValue& parameter : statement.Options("blend"))
            state.BlendedBy.push_back(Parameter(statement, parameter));
        // A blend point has two coordinates, one for each parameter.
        if (state.BlendedBy.size() > 2)
            statement.Fail("a state blends by at most two parameters");

        if (!state.BlendedBy.empty())
            statement.RunBlock([&](Statement& line) {
                if (line.Command() != "play")
                    line.FailUnknownCommand();
                for (const RecipeValue& at : line.ArgumentsFrom(1))
                    state.Points.push_back({Clip(line, line.Argument(0)), at.Pair()});
            });
        else if (statement.ArgumentCount() > 1)
            state.Points.push_back({Clip(statement, statement.Argument(1)), {}});
        // Needs the finished list of points. A state without a clip has none, and its tables stay
        // empty.
        MeasureSpans(state);
        return state;
    }

    static void MeasureSpans(AnimatorState& state)
    {
        // The two parameters may have different ranges; each is measured against its own.
        Vector2 range(1e-6f);
        // With points up to 4 on the first axis and 90 on the second, the range is (4, 90), so a
        // step of 4 counts as much there as one of 90 here. The tiny start value avoids a division
        // by zero when an axis holds nothing but zeros.
        for (const BlendPoint& point : state.Points)
            range = glm::max(range, glm::abs(point.At));
        // An axis without a parameter gets a scale of 0, so it adds nothing to the spans.
        const Vector2 axes(state.BlendedBy.empty() ? 0.0f : 1.0f, state.BlendedBy.size() > 1 ? 1.0f : 0.0f);
        state.BlendScale = axes / range;
        for (const BlendPoint& point : state.Points)
            for (const BlendPoint& other : state.Points)
            {
                const Vector2 span = (other.At - point.At) * state.BlendScale;
                // Stored row by row: with n points, the span from point i to point j is at i * n +
                // j, and its squared length has the same index.
                state.Spans.push_back(span);
                state.SpanSqrLengths.push_back(glm::dot(span, span));
            }
    }

    AnimatorTransition ReadTransition(Statement& statement, const AnimatorLayer& layer) const
    {
        AnimatorTransition transition;
        // The word "any" leaves From at its default, so a state of that name can't be picked as
        // the source.
        if (const std::string from = statement.Argument(0).Word(); from != "any")
            transition.From = Require(statement, layer.States, from, "state");
        transition.To = Require(statement, layer.States, statement.Argument(1).Word(), "state");
        if (const std::optional<RecipeValue> when = statement.Option("when"))
            transition.When = Parameter(statement, *when);
        if (const std::optional<RecipeValue> unless = statement.Option("unless"))
            transition.Unless = Parameter(statement, *unless);
        // The default depends on the condition: 0 with a "when" or "unless", 1 with neither.
        transition.After = statement.Number("after", transition.When || transition.Unless ? 0.0f : 1.0f);
        transition.Fade = statement.Number("fade", DefaultFade);
        return transition;
    }

    void ReadHumanoid(Statement& statement)
    {
        // The animator must put these back every frame, also where no clip moves them.
        const auto joint = [&](const std::string& name) { return _controller.Joints[Joint(name)]; };
        // The lambda returns a copy of the name, as a reference into Joints could dangle when a
        // later call makes the list grow.
        HumanoidRig rig{joint("Chest"), joint("Head"), statement.Number("stance", 0.0f), {}};
        const auto arm = [&](const std::string& side, std::string_view elbow) {
            return ArmRig{joint(side + "UpperArm"), joint(side + "LowerArm"), joint(side + "Hand"),
                          statement.Triple(elbow, {0.0f, -1.0f, 0.0f})};
        };
        rig.Arms = {arm("Left", "leftElbow"), arm("Right", "rightElbow")};
        _controller.Humanoid = rig;
    }

    std::size_t Parameter(const Statement& statement, const RecipeValue& name) const
    {
        return Require(statement, _controller.Parameters, name.Word(), "parameter");
    }

    std::size_t Clip(const Statement& statement, const RecipeValue& name) const
    {
        return Require(statement, _controller.Clips, name.Word(), "clip");
    }

    AnimatorController _controller;
};

} // namespace

AnimatorController AnimatorController::Load(const ResourceFile& file)
{
    // One reader takes the whole file, because later statements refer to what earlier ones
    // defined.
    ControllerReader reader;
    RunRecipe(file, [&](Statement& statement) { reader.Read(statement); });
    return std::move(reader).Finish();
}

} // namespace vexmoor
