/*
 * Carries an object's calls and streamed values between the realtime client and the components it
 * observes. The components share one stream without any names in it: each writes and reads its
 * part in the order in which it was added, so the owner and its mirrors must add the same
 * components in the same order.
 */
#include "network/objects/NetworkView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

VX_COMPONENT(NetworkView);

namespace
{

/// Far beyond any map, and still safe to square.
constexpr float LargestCoordinate = 1e6f;

/// A peer's NaN would spread through the physics to everything that touches the mirror.
bool IsUsable(const NetworkValue& value)
{
    // A NaN length is refused too, since any comparison with NaN is false.
    if (const auto* vector = value.TryAs<Vector3>())
        return Length(*vector) < LargestCoordinate;
    if (const auto* vector = value.TryAs<Vector2>())
        return Length(*vector) < LargestCoordinate;
    // The squared length must lie between about 0.9 and 1.1, which leaves room for rounding but
    // refuses a zero quaternion.
    if (const auto* rotation = value.TryAs<Quaternion>())
        return std::abs(glm::dot(*rotation, *rotation) - 1) < 0.1f;
    return true;
}

} // namespace

void NetworkView::Call(std::string name, ERPCTargets targets, NetworkValues arguments) const
{
    GetEngine().Get<realtime::Client>().Call(_id, std::move(name), targets, std::move(arguments));
}

void NetworkView::WriteState(NetworkValues& stream) const
{
    for (const auto& component : _observed)
        if (component)
            component->WriteState(stream);
}

void NetworkView::ReadState(std::span<const NetworkValue> stream, uint32_t serverTime) const
{
    // One unusable value drops the whole update. Leaving out that value alone would shift all
    // later ones to the wrong readers.
    if (_isMine || !std::ranges::all_of(stream, IsUsable))
        return;
    // Each component moves the front of this span past what it took, so the next one starts there.
    // The time goes from milliseconds to seconds: 12500 becomes 12.5.
    for (const auto& component : _observed)
        if (component)
            component->ReadState(stream, serverTime / 1000.0);
}

} // namespace vexmoor
