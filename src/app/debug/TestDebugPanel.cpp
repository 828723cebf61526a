/*
 * Draws the tester's clock tool: the typed hours go through AddTime into the time provider's
 * offset. The texts are made before the buttons are handled, so a press shows in them from the
 * next drawing on.
 */
#include "app/debug/TestDebugPanel.h"

#include "engine/core/Strings.h"
#include "engine/outside/IAdsSdk.h"
#include "engine/scene/Engine.h"
#include "frame/access/IEngineTimeProvider.h"

#include <fmt/core.h>
#include <imgui.h>

namespace vexmoor
{

namespace
{

constexpr float FieldWidth = 50;
constexpr float FieldGap = 10;
/// About a century, which keeps the date within what can be written.
constexpr float MostHours = 1e6f;

} // namespace

void TestDebugPanel::OnGui()
{
    const float offset = _time.Offset();
    ImGui::TextUnformatted(offset != 0 ? fmt::format("Time offset: {} Hours", offset).c_str() : "Time is REAL");
    ImGui::TextUnformatted(fmt::format("Current time: {}", _time.DateTime().ToString()).c_str());

    ImGui::SetNextItemWidth(FieldWidth);
    ImGui::InputText("##hours", _hours.data(), _hours.size());
    ImGui::SameLine(0, FieldGap);
    if (ImGui::Button("Add time (hours)"))
        AddTime();
    if (ImGui::Button("Clear time offset"))
        _time.SetOffset(0);
    if (ImGui::Button("Ads debugger"))
        _engine.Get<IAdsSdk>().ShowMediationDebugger();
}

void TestDebugPanel::AddTime()
{
    // Text that is no number, or a value of 1000000 or more in either direction, leaves the offset
    // alone and puts 24 back in the field. With an offset of 24, typing 12 gives 36.
    const auto hours = ParseFloat(_hours.data());
    if (hours && std::abs(*hours) < MostHours)
        _time.SetOffset(_time.Offset() + *hours);
    else
        _hours = DefaultHours;
}

} // namespace vexmoor
