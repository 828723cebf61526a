#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

struct ResourceFile;

/// How far a joint is turned and moved from the pose that its template gave it.
struct JointOffset
{
    Quaternion Turn;
    Vector3 Move{};
};

struct AnimationTrack
{
    std::size_t Joint = 0;
    /// Evenly spread over the clip, both ends included.
    std::vector<JointOffset> Samples;
};

struct AnimationClip
{
    std::string Name;
    float Length = 1.0f;
    bool Loops = false;
    std::vector<AnimationTrack> Tracks;
};

struct AnimatorParameter
{
    std::string Name;
    /// A trigger is cleared by the transition that it lets pass.
    bool IsTrigger = false;
};

/// A clip of a state, and the values of the state's parameters at which it plays alone.
struct BlendPoint
{
    std::size_t Clip = 0;
    Vector2 At{};
};

struct AnimatorState
{
    std::string Name;
    /// None in a state that lets the layers under it show.
    std::vector<BlendPoint> Points;
    /// Up to two parameters, the x and y of the points.
    std::vector<std::size_t> BlendedBy;
    /// How much of look-at and hand IK shows in this state.
    float IkWeight = 1.0f;

    // Made from the points as the recipe is read, since the clips are weighed anew whenever a parameter moves.

    /// Each parameter measured against its own range.
    Vector2 BlendScale{};
    /// From each point to every other in those measures, a row for each point.
    std::vector<Vector2> Spans;
    std::vector<float> SpanSqrLengths;
};

struct AnimatorTransition
{
    /// None stands for any state.
    std::optional<std::size_t> From;
    std::size_t To = 0;
    std::optional<std::size_t> When;
    std::optional<std::size_t> Unless;
    /// The share of the state that must have played.
    float After = 0.0f;
    float Fade = 0.0f;
};

struct AnimatorLayer
{
    float Weight = 1.0f;
    /// The first is where the layer starts.
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
};

struct ArmRig
{
    std::string Upper;
    std::string Lower;
    std::string Hand;
    /// Where the elbow points, in the animator's own axes.
    Vector3 Elbow{};
};

/// The joints that look-at and hand IK move.
struct HumanoidRig
{
    std::string Chest;
    std::string Head;
    /// Degrees that the chest turns to bring the left shoulder forward while that hand holds something.
    float Stance = 0.0f;
    /// Left, then right.
    std::array<ArmRig, 2> Arms;
};

/// Clips, parameters and state machines, made from an ".animator" recipe (docs/animation.md).
struct AnimatorController
{
    static constexpr std::string_view Extension = ".animator";
    static AnimatorController Load(const ResourceFile& file);

    /// The names of the objects that it moves.
    std::vector<std::string> Joints;
    std::vector<AnimationClip> Clips;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
    std::optional<HumanoidRig> Humanoid;
};

} // namespace vexmoor
