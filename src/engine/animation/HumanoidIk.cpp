#include "engine/animation/HumanoidIk.h"

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{
namespace
{

constexpr float MaxLookYaw = 70.0f;
constexpr float MaxLookPitch = 50.0f;
/// A point this far round is not looked at at all, or the head would snap from side to side as it passes behind.
constexpr float GiveUpYaw = 130.0f;
constexpr float ShortestReach = 0.01f;

/// Turns a bone so that its child comes to lie towards `point`.
void Aim(GameObject& bone, const GameObject& child, Vector3 point)
{
    const Vector3 origin = bone.Position();
    bone.SetRotation(FromToRotation(child.Position() - origin, point - origin) * bone.Rotation());
}

} // namespace

HumanoidIk::HumanoidIk(GameObject& figure, const HumanoidRig& rig) : _figure(figure), _stance(rig.Stance)
{
    const auto joint = [&](const std::string& name) {
        GameObject* object = figure.Find(name);
        if (!object)
            throw DataError(figure.Path() + ": a humanoid needs the joint " + name);
        return object;
    };
    _chest = joint(rig.Chest);
    _head = joint(rig.Head);
    for (std::size_t side = 0; side < _arms.size(); ++side)
    {
        const ArmRig& arm = rig.Arms[side];
        GameObject* hand = joint(arm.Hand);
        _arms[side] = {joint(arm.Upper), joint(arm.Lower), hand, arm.Elbow,
                       FromToRotation(hand->LocalPosition(), Axis::Forward)};
    }
}

void HumanoidIk::Solve(const IkGoals& goals, float weight) const
{
    TurnChestAndHead(goals.Look, weight * Clamp01(goals.Look.Weight),
                     _stance * weight * Clamp01(goals.LeftHand.PositionWeight));
    Reach(_arms[0], goals.LeftHand, weight);
    Reach(_arms[1], goals.RightHand, weight);
}

void HumanoidIk::TurnChestAndHead(const LookGoal& look, float weight, float stance) const
{
    if (weight <= 0.0f && stance == 0.0f)
        return;
    const Quaternion facing = _figure->Rotation();
    const Vector3 sight =
        IsFinite(look.Position) ? Inverse(facing) * (look.Position - _head->Position()) : Axis::Forward;
    const float yaw = glm::degrees(std::atan2(sight.x, sight.z));
    const float pitch = glm::degrees(std::atan2(-sight.y, Length(Vector2(sight.x, sight.z))));
    const Vector3 turn(std::clamp(pitch, -MaxLookPitch, MaxLookPitch), std::clamp(yaw, -MaxLookYaw, MaxLookYaw), 0.0f);
    weight *= InverseLerp(GiveUpYaw, MaxLookYaw, std::abs(yaw));

    // An armed chest is held at the stance whatever swing its clip gives it, so that both hands stay within reach.
    const Quaternion animatedHead = _head->Rotation();
    Quaternion chest = Inverse(facing) * _chest->Rotation();
    if (stance != 0.0f)
    {
        const Vector3 ahead = chest * Axis::Forward;
        const float swing = glm::degrees(std::atan2(ahead.x, ahead.z));
        chest = AngleAxis(stance - swing * stance / _stance, Axis::Up) * chest;
    }
    _chest->SetRotation(facing * FromEuler(turn * (weight * look.BodyWeight)) * chest);
    _head->SetRotation(Lerp(animatedHead, facing * FromEuler(turn), weight * look.HeadWeight));
}

void HumanoidIk::Reach(const Arm& arm, const HandGoal& goal, float weight) const
{
    GameObject& upper = *arm.Upper;
    GameObject& lower = *arm.Lower;
    GameObject& hand = *arm.Hand;
    if (const float pull = weight * goal.PositionWeight; pull > 0.0f && IsFinite(goal.Position))
    {
        const Vector3 shoulder = upper.Position();
        const float upperLength = Distance(shoulder, lower.Position());
        const float lowerLength = Distance(lower.Position(), hand.Position());
        const Vector3 along = Normalized(goal.Position - shoulder);
        const float reach =
            std::max(std::min(Distance(goal.Position, shoulder), upperLength + lowerLength), ShortestReach);

        // The elbow lies on a circle around the line from shoulder to hand; the rig says on which side.
        const float forward = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2.0f * reach);
        const float radius = std::sqrt(std::max(upperLength * upperLength - forward * forward, 0.0f));
        const Vector3 hint = _figure->Rotation() * arm.Elbow;
        const Vector3 elbow = shoulder + along * forward + Normalized(hint - along * Dot(hint, along)) * radius;

        const Quaternion animatedUpper = upper.LocalRotation();
        const Quaternion animatedLower = lower.LocalRotation();
        // Starting from the straight arm keeps the swing of a run from rolling it.
        upper.SetLocalRotation({});
        lower.SetLocalRotation({});
        Aim(upper, lower, elbow);
        Aim(lower, hand, goal.Position);
        if (pull < 1.0f)
        {
            upper.SetLocalRotation(Lerp(animatedUpper, upper.LocalRotation(), pull));
            lower.SetLocalRotation(Lerp(animatedLower, lower.LocalRotation(), pull));
        }
    }
    if (const float twist = weight * goal.RotationWeight; twist > 0.0f)
        hand.SetRotation(Lerp(hand.Rotation(), goal.Rotation * arm.FingersForward, twist));
}

} // namespace vexmoor
