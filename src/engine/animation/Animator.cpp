/*
 * Plays a controller's layers on a tree of objects during the engine's animation phase. An enabled
 * animator joins AnimationSystem, which advances the listed animators and then runs their IK
 * passes. Advance gathers the layers' offsets in _pose, and WritePose puts them on top of the rest
 * pose taken in OnCreated. _joints, _pose and the controller's Joints share one index.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace vexmoor
{

/// Runs the enabled animators. All take their poses before any IK pass: hands follow a gun that is itself animated.
class AnimationSystem final : public Tracked
{
public:
    explicit AnimationSystem(Engine& engine) : _engine(engine)
    {
        engine.On(EFramePhase::Animation) += {this, &AnimationSystem::Run};
    }

    void Add(Animator& animator)
    {
        // The flag keeps an animator from being listed twice, which would advance it twice in a
        // frame.
        if (!std::exchange(animator._listed, true))
            _animators.emplace_back(animator);
    }

private:
    void Run()
    {
        // Drops animators that are gone or disabled. Clearing _listed in the same step lets Add
        // list the animator again when it is enabled later.
        std::erase_if(_animators, [](const Handle<Animator>& animator) {
            return !animator || !(animator->_listed = animator->IsActiveAndEnabled());
        });
        for (const Handle<Animator>& animator : _animators)
            animator->Advance(_engine.DeltaTime());
        // A handler may enable more animators; they wait for the next frame.
        for (std::size_t i = 0, count = _animators.size(); i < count; ++i)
            _animators[i]->RunIkPass();
    }

    Engine& _engine;
    std::vector<Handle<Animator>> _animators;
};

VX_COMPONENT(Animator);

void Animator::ReadFields(FieldReader& fields)
{
    fields.Require("controller", _controller);
}

void Animator::OnCreated()
{
    if (!_controller)
        return;
    for (const std::string& name : _controller->Joints)
    {
        GameObject* object = Object().Find(name);
        // A joint that isn't found still takes an entry, so that the indexes keep matching;
        // WritePose skips it.
        _joints.push_back(object ? Joint{object, object->LocalPosition(), object->LocalRotation()} : Joint{});
    }
    if (_controller->Humanoid)
        _ik.emplace(Object(), *_controller->Humanoid);
    // Must follow the loop, since it writes poses to the objects whose rest poses are taken there.
    Rebind();
}

void Animator::OnEnabled()
{
    GetEngine().Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisabled()
{
    Rebind();
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const std::optional<std::size_t> index = FindParameter(name))
        _parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const
{
    const std::optional<std::size_t> index = FindParameter(name);
    return index ? _parameters[*index] : 0.0f;
}

void Animator::Play(std::string_view state)
{
    for (LayerPlayer& layer : _layers)
        if (layer.Play(state))
            return;
}

std::string_view Animator::CurrentState(std::size_t layer) const
{
    return layer < _layers.size() ? _layers[layer].State().Name : std::string_view();
}

void Animator::SetLayerWeight(std::size_t layer, float weight)
{
    if (layer < _layers.size())
        _layers[layer].Weight = Clamp01(weight);
}

void Animator::Rebind()
{
    if (!_controller)
        return;
    _parameters.assign(_controller->Parameters.size(), 0.0f);
    _layers.clear();
    for (const AnimatorLayer& layer : _controller->Layers)
        _layers.emplace_back(*_controller, layer);
    _pose.assign(_joints.size(), {});
    WritePose();
}

GameObject* Animator::HandBone(EHand hand) const
{
    return _ik ? &_ik->HandBone(hand) : nullptr;
}

void Animator::Advance(float seconds)
{
    // Layers apply on top of what is there, so the offsets of the last frame must go first.
    std::ranges::fill(_pose, JointOffset{});
    for (LayerPlayer& layer : _layers)
    {
        layer.Advance(seconds, _parameters);
        layer.Apply(_pose);
    }
    WritePose();
}

void Animator::RunIkPass()
{
    // Checked again because a handler that ran earlier in this frame may have disabled or
    // destroyed this animator.
    if (!_ik || !IsActiveAndEnabled() || Object().IsDestroyed())
        return;
    IkGoals goals;
    OnIkPass.RaiseEach([](auto call) { Guarded(call); }, goals);
    float weight = 1.0f;
    // A layer counts by its own weight. An IkWeight of 0 at a layer weight of 0.5 gives a factor
    // of 0.5; at a layer weight of 0 the factor is 1 and the layer has no say.
    for (const LayerPlayer& layer : _layers)
        weight *= Lerp(1.0f, layer.IkWeight(), layer.Weight);
    _ik->Solve(goals, weight);
}

void Animator::WritePose()
{
    for (std::size_t i = 0; i < _joints.size(); ++i)
        if (GameObject* object = _joints[i].Object.Get())
        {
            object->SetLocalPosition(_joints[i].RestPosition + _pose[i].Move);
            // The turn stands on the right, so it acts in the joint's own rest frame.
            object->SetLocalRotation(_joints[i].RestRotation * _pose[i].Turn);
        }
}

std::optional<std::size_t> Animator::FindParameter(std::string_view name) const
{
    // Without a controller _parameters is empty, so the loop doesn't reach the null _controller.
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_controller->Parameters[i].Name == name)
            return i;
    return std::nullopt;
}

} // namespace vexmoor
