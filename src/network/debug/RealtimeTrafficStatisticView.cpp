/*
 * Writes the realtime client's traffic totals into text fields every frame, with kilobytes beside
 * the byte totals and an average rate beside the packet and message totals. The toggle switches
 * the client's counting, and switching it on also resets the counters and _startTime, from which
 * the rates are worked out. ReadFields has to bind the toggle and the texts first, since the other
 * methods use them without a check.
 */
#include "network/debug/RealtimeTrafficStatisticView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

VX_COMPONENT(RealtimeTrafficStatisticView);

void RealtimeTrafficStatisticView::ReadFields(FieldReader& fields)
{
    // These keys must match the data the component is read from, the spelling of statOnToogle
    // included.
    fields.Require("statOnToogle", _statOnToogle)
        .Require("incomingTotalPacketBytes", _incomingTotalPacketBytes)
        .Require("incomingTotalPacketCount", _incomingTotalPacketCount)
        .Require("outgoingTotalPacketBytes", _outgoingTotalPacketBytes)
        .Require("outgoingTotalPacketCount", _outgoingTotalPacketCount)
        .Require("gameLevelTotalIncomingMessageCount", _gameLevelTotalIncomingMessageCount)
        .Require("gameLevelTotalOutgoingMessageCount", _gameLevelTotalOutgoingMessageCount);
}

void RealtimeTrafficStatisticView::OnCreated()
{
    // Gives the rates a starting point until the toggle is first switched on.
    _startTime = GetEngine().Time();
    _statOnToogle->OnValueChanged += {this, &RealtimeTrafficStatisticView::SetCounting};
}

void RealtimeTrafficStatisticView::SetCounting(bool counting)
{
    auto& client = GetEngine().Get<realtime::Client>();
    if (counting)
    {
        // The time and the counters start afresh together; otherwise old totals would be divided
        // by the new, shorter time.
        _startTime = GetEngine().Time();
        client.ResetTraffic();
    }
    client.SetTrafficCounting(counting);
}

void RealtimeTrafficStatisticView::OnUpdate(float deltaTime)
{
    // Without a client the texts keep what they last showed.
    const auto* client = GetEngine().Find<realtime::Client>();
    if (!client)
        return;
    // Right after a reset no time has passed, so the frame's own length is the least that is used.
    // This keeps the division below away from zero: 3 packets in a first frame of 0.02 seconds
    // show as 150 per second.
    const float seconds = std::max(GetEngine().Time() - _startTime, deltaTime);
    const auto bytes = [](std::string_view name, uint64_t total) {
        // Whole kilobytes, rounded down: 2047 bytes show as 1 kb.
        return fmt::format("{}: {} ({} kb.)", name, total, total / 1024);
    };
    // The rate is the average since _startTime, not the current one: 600 packets after 30 seconds
    // show as 20 per second.
    const auto count = [seconds](std::string_view name, uint64_t total) {
        return fmt::format("{}: {} ({:.0f} per. sec)", name, total, static_cast<float>(total) / seconds);
    };
    const realtime::TrafficCounters& traffic = client->Traffic();
    _incomingTotalPacketBytes->SetText(bytes("IncomingTotalPacketBytes", traffic.IncomingBytes));
    _incomingTotalPacketCount->SetText(count("IncomingTotalPacketCount", traffic.IncomingPackets));
    _outgoingTotalPacketBytes->SetText(bytes("OutgoingTotalPacketBytes", traffic.OutgoingBytes));
    _outgoingTotalPacketCount->SetText(count("OutgoingTotalPacketCount", traffic.OutgoingPackets));
    _gameLevelTotalIncomingMessageCount->SetText(
        count("GameLevelTotalIncomingMessageCount", traffic.IncomingGameMessages));
    _gameLevelTotalOutgoingMessageCount->SetText(
        count("GameLevelTotalOutgoingMessageCount", traffic.OutgoingGameMessages));
}

} // namespace vexmoor
