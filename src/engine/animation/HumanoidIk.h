#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Handle.h"

namespace vexmoor
{

class GameObject;

enum class EHand
{
    Left,
    Right
};

/// Where a hand should be, in the world.
struct HandGoal
{
    float PositionWeight = 0.0f;
    Vector3 Position;
    float RotationWeight = 0.0f;
    /// The fingers point along its forward axis.
    Quaternion Rotation;
};

struct LookGoal
{
    float Weight = 0.0f;
    /// The shares of the turn that the chest and the head make.
    float BodyWeight = 0.0f;
    float HeadWeight = 1.0f;
    Vector3 Position;
};

/// What an IK pass asks of a humanoid. Whatever keeps a weight of 0 stays as it is animated.
struct IkGoals
{
    LookGoal Look;
    HandGoal LeftHand;
    HandGoal RightHand;
};

/// Bends an animated figure towards IK goals.
class HumanoidIk
{
public:
    /// Throws a DataError when the figure lacks one of the joints.
    HumanoidIk(GameObject& figure, const HumanoidRig& rig);

    GameObject& HandBone(EHand hand) const { return *_arms[static_cast<std::size_t>(hand)].Hand; }
    void Solve(const IkGoals& goals, float weight) const;

private:
    struct Arm
    {
        Handle<GameObject> Upper;
        Handle<GameObject> Lower;
        Handle<GameObject> Hand;
        Vector3 Elbow;
        /// Takes the hand's fingers, which continue the forearm at rest, to +z.
        Quaternion FingersForward;
    };

    void TurnChestAndHead(const LookGoal& look, float weight, float stance) const;
    void Reach(const Arm& arm, const HandGoal& goal, float weight) const;

    Handle<GameObject> _figure;
    Handle<GameObject> _chest;
    Handle<GameObject> _head;
    std::array<Arm, 2> _arms;
    float _stance;
};

} // namespace vexmoor
