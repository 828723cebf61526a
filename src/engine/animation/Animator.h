#pragma once

#include "engine/animation/HumanoidIk.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

/// Moves the objects below its own by a controller (docs/animation.md), whether or not anything draws them.
/// A parameter, state or layer that the controller lacks is ignored. Disabling it rebinds it.
/// Field: "controller".
class Animator final : public Component
{
public:
    /// Raised every frame for a humanoid, after all animators took their poses. Goals set in it last for that frame.
    Event<IkGoals&> OnIkPass;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    /// It stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Starts the state from its beginning in the first layer that has it.
    void Play(std::string_view state);
    /// The name of the state that a layer is in, or is fading into.
    std::string_view CurrentState(std::size_t layer = 0) const;
    void SetLayerWeight(std::size_t layer, float weight);
    /// Back to the template's pose, the first states and cleared parameters.
    void Rebind();

    /// Null unless it is a humanoid.
    GameObject* HandBone(EHand hand) const;

    void ReadFields(FieldReader& fields) override;

private:
    friend class AnimationSystem;

    struct Joint
    {
        Handle<GameObject> Object;
        Vector3 RestPosition;
        Quaternion RestRotation;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Advance(float seconds);
    void RunIkPass();
    void WritePose();
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    const AnimatorController* _controller = nullptr;
    std::vector<Joint> _joints;
    std::vector<JointOffset> _pose;
    std::vector<float> _parameters;
    std::vector<LayerPlayer> _layers;
    std::optional<HumanoidIk> _ik;
    bool _listed = false;
};

} // namespace vexmoor
