#pragma once

#include "network/objects/NetworkView.h"

#include <optional>

namespace vexmoor
{

/// Turns a mirror smoothly to where its owner faces. It lies beside the NetworkView on a player's template.
class RotationSync final : public Component, public INetworkObservable
{
public:
    void WriteState(NetworkValues& stream) override;
    void ReadState(std::span<const NetworkValue>& stream, double sendTime) override;

private:
    void OnCreated() override;
    void OnUpdate(float deltaTime) override;

    std::optional<Quaternion> _target;
};

} // namespace vexmoor
