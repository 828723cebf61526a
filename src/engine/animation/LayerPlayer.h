#pragma once

#include "engine/animation/AnimatorController.h"

#include <span>
#include <string_view>

namespace vexmoor
{

/// Plays one layer of a controller: which state it is in, how far, and the pose that gives.
class LayerPlayer
{
public:
    LayerPlayer(const AnimatorController& controller, const AnimatorLayer& layer);

    float Weight;

    /// Starts a state from its beginning, without a fade; false when the layer has none of that name.
    bool Play(std::string_view state);
    /// Takes at most one transition, clearing its trigger, and then moves on in time.
    void Advance(float seconds, std::span<float> parameters);
    /// Blends the joints that the layer moves over `pose`.
    void Apply(std::span<JointOffset> pose) const;

    const AnimatorState& State() const { return _layer->States[_state]; }
    float IkWeight() const { return _shown.IkWeight; }

private:
    struct LayerPose
    {
        std::vector<JointOffset> Offsets;
        /// For each joint, how much the layer has to say about it.
        std::vector<float> Weights;
        float IkWeight = 1.0f;
    };

    bool Passes(const AnimatorTransition& transition, std::span<const float> parameters) const;
    void Enter(std::size_t state, float fade);
    void WeighClips(std::span<const float> parameters);
    void Sample();
    void FadeIn(float share);

    const AnimatorController* _controller;
    const AnimatorLayer* _layer;
    std::size_t _state = 0;
    /// In whole plays of the state: the clips of a blend keep in step whatever their lengths.
    float _progress = 0.0f;
    std::vector<float> _pointWeights;
    std::optional<Vector2> _weighedAt;
    float _fadeLength = 0.0f;
    float _fadeLeft = 0.0f;
    /// A fade starts from the pose last shown, so one that interrupts another never jumps.
    LayerPose _fadeFrom;
    LayerPose _shown;
};

} // namespace vexmoor
