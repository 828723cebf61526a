#pragma once

#include "engine/scene/Component.h"

namespace vexmoor
{

namespace ui
{
class Text;
class Toggle;
} // namespace ui

/// Shows the realtime client's traffic counters; "Ui/TrafficStatistics" puts it into a scene.
class RealtimeTrafficStatisticView final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void OnUpdate(float deltaTime) override;
    void SetCounting(bool counting);

    Handle<ui::Toggle> _statOnToogle;
    Handle<ui::Text> _incomingTotalPacketBytes;
    Handle<ui::Text> _incomingTotalPacketCount;
    Handle<ui::Text> _outgoingTotalPacketBytes;
    Handle<ui::Text> _outgoingTotalPacketCount;
    Handle<ui::Text> _gameLevelTotalIncomingMessageCount;
    Handle<ui::Text> _gameLevelTotalOutgoingMessageCount;
    float _startTime = 0;
};

} // namespace vexmoor
