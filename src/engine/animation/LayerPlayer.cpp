#include "engine/animation/LayerPlayer.h"

#include "engine/core/TurnBlend.h"

#include <algorithm>
#include <cmath>

namespace vexmoor
{
namespace
{

/// A clip with less of a blend than this is not worth sampling.
constexpr float LeastPointWeight = 0.02f;

JointOffset Blend(const JointOffset& from, const JointOffset& to, float share)
{
    if (share <= 0.0f)
        return from;
    if (share >= 1.0f)
        return to;
    return {LerpTurns(from.Turn, to.Turn, share), glm::mix(from.Move, to.Move, share)};
}

} // namespace

LayerPlayer::LayerPlayer(const AnimatorController& controller, const AnimatorLayer& layer)
    : Weight(layer.Weight), _controller(&controller), _layer(&layer),
      _shown{std::vector<JointOffset>(controller.Joints.size()), std::vector<float>(controller.Joints.size())}
{
}

bool LayerPlayer::Play(std::string_view state)
{
    const auto found = std::ranges::find(_layer->States, state, &AnimatorState::Name);
    if (found == _layer->States.end())
        return false;
    Enter(static_cast<std::size_t>(found - _layer->States.begin()), 0.0f);
    return true;
}

void LayerPlayer::Advance(float seconds, std::span<float> parameters)
{
    const auto taken = std::ranges::find_if(
        _layer->Transitions, [&](const AnimatorTransition& transition) { return Passes(transition, parameters); });
    if (taken != _layer->Transitions.end())
    {
        if (taken->When && _controller->Parameters[*taken->When].IsTrigger)
            parameters[*taken->When] = 0.0f;
        Enter(taken->To, taken->Fade);
    }

    WeighClips(parameters);
    for (std::size_t i = 0; i < _pointWeights.size(); ++i)
        _progress += seconds * _pointWeights[i] / _controller->Clips[State().Points[i].Clip].Length;
    // Whole plays beyond the second tell nothing and would only cost precision.
    if (_progress > 2.0f)
        _progress -= std::floor(_progress) - 1.0f;

    Sample();
    _fadeLeft -= seconds;
    if (_fadeLeft > 0.0f)
        FadeIn(glm::smoothstep(0.0f, 1.0f, 1.0f - _fadeLeft / _fadeLength));
}

void LayerPlayer::Apply(std::span<JointOffset> pose) const
{
    for (std::size_t joint = 0; joint < pose.size(); ++joint)
        pose[joint] = Blend(pose[joint], _shown.Offsets[joint], Weight * _shown.Weights[joint]);
}

bool LayerPlayer::Passes(const AnimatorTransition& transition, std::span<const float> parameters) const
{
    // From any state, only a trigger may restart the state that is playing: a flag would do so every frame.
    const bool triggered = transition.When && _controller->Parameters[*transition.When].IsTrigger;
    const bool leaves = transition.From ? *transition.From == _state : triggered || transition.To != _state;
    return leaves && _progress >= transition.After && (!transition.When || parameters[*transition.When] != 0.0f) &&
           (!transition.Unless || parameters[*transition.Unless] == 0.0f);
}

void LayerPlayer::Enter(std::size_t state, float fade)
{
    _state = state;
    _progress = 0.0f;
    _weighedAt.reset();
    _fadeLength = _fadeLeft = fade;
    _fadeFrom = _shown;
}

// A point's weight is 1 at the point and falls to 0 on the way to any other. Beyond the outermost points the weights
// stop changing, which is what makes a blend clamp.
void LayerPlayer::WeighClips(std::span<const float> parameters)
{
    const AnimatorState& state = State();
    const std::vector<BlendPoint>& points = state.Points;
    Vector2 at{};
    for (std::size_t axis = 0; axis < state.BlendedBy.size(); ++axis)
    {
        const float value = parameters[state.BlendedBy[axis]];
        at[static_cast<int>(axis)] = std::isfinite(value) ? value : 0.0f;
    }
    if (_weighedAt == at)
        return;
    _weighedAt = at;

    _pointWeights.assign(points.size(), 1.0f);
    float total = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        float& weight = _pointWeights[i];
        const Vector2 offset = (at - points[i].At) * state.BlendScale;
        const Vector2* spans = &state.Spans[i * points.size()];
        const float* sqrLengths = &state.SpanSqrLengths[i * points.size()];
        // Below the least weight a point is dropped whatever the other points say, so they need not be asked.
        for (std::size_t other = 0; other < points.size() && weight >= LeastPointWeight; ++other)
            if (spans[other] != Vector2(0.0f))
                weight = std::min(weight, 1.0f - glm::dot(offset, spans[other]) / sqrLengths[other]);
        if (weight < LeastPointWeight)
            weight = 0.0f;
        total += weight;
    }
    for (float& weight : _pointWeights)
        weight /= total;
}

void LayerPlayer::Sample()
{
    std::ranges::fill(_shown.Offsets, JointOffset{});
    std::ranges::fill(_shown.Weights, 0.0f);
    _shown.IkWeight = State().IkWeight;
    for (std::size_t i = 0; i < _pointWeights.size(); ++i)
    {
        const float weight = _pointWeights[i];
        if (weight == 0.0f)
            continue;
        const AnimationClip& clip = _controller->Clips[State().Points[i].Clip];
        const float time = clip.Loops ? _progress - std::floor(_progress) : std::min(_progress, 1.0f);
        // The tracks of a clip mostly share one count of samples, and so the place between two of them.
        std::size_t count = 0;
        std::size_t index = 0;
        float between = 0.0f;
        for (const AnimationTrack& track : clip.Tracks)
        {
            if (track.Samples.size() != count)
            {
                count = track.Samples.size();
                const float position = time * static_cast<float>(count - 1);
                index = std::min(static_cast<std::size_t>(position), count - 2);
                between = position - static_cast<float>(index);
            }
            const JointOffset sample = Blend(track.Samples[index], track.Samples[index + 1], between);
            float& sum = _shown.Weights[track.Joint];
            sum += weight;
            _shown.Offsets[track.Joint] = Blend(_shown.Offsets[track.Joint], sample, weight / sum);
        }
    }
}

void LayerPlayer::FadeIn(float share)
{
    for (std::size_t joint = 0; joint < _shown.Offsets.size(); ++joint)
    {
        const float coming = _shown.Weights[joint] * share;
        const float weight = _fadeFrom.Weights[joint] * (1.0f - share) + coming;
        if (weight > 0.0f)
            _shown.Offsets[joint] = Blend(_fadeFrom.Offsets[joint], _shown.Offsets[joint], coming / weight);
        _shown.Weights[joint] = weight;
    }
    _shown.IkWeight = std::lerp(_fadeFrom.IkWeight, _shown.IkWeight, share);
}

} // namespace vexmoor
