/*
 * Sends the object's rotation as one value and turns mirrors towards the last one received.
 * WriteState and ReadState must agree on that single value, since the stream passes on to whatever
 * is read next. ReadState sets the target and OnUpdate approaches it.
 */
#include "network/objects/RotationSync.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(RotationSync);

namespace
{

/// Per second; most of a turn is made before the next state arrives.
constexpr float Sharpness = 18;

} // namespace

void RotationSync::OnCreated()
{
    Object().RequireComponent<NetworkView>().AddObserved(*this);
}

void RotationSync::WriteState(NetworkValues& stream)
{
    stream.emplace_back(Object().Rotation());
}

void RotationSync::ReadState(std::span<const NetworkValue>& stream, double /*sendTime*/)
{
    if (stream.empty())
        return;
    const Quaternion rotation = stream.front().As<Quaternion>();
    stream = stream.subspan(1);
    // The first state is applied at once, as there is no earlier target to turn from; later ones
    // only move the target.
    if (!std::exchange(_target, rotation))
        Object().SetRotation(rotation);
}

void RotationSync::OnUpdate(float deltaTime)
{
    // The exponential makes the pace independent of the frame rate. At 60 frames a second the
    // share is 1 - exp(-0.3), about 26% of the remaining turn; over 0.1 s it adds up to about 83%.
    if (_target)
        Object().SetRotation(Lerp(Object().Rotation(), *_target, 1 - std::exp(-Sharpness * deltaTime)));
}

} // namespace vexmoor
