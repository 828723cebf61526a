/*
 * Draws a bar of debug panel tabs with up to two panels open below it, and lets the user choose
 * which tabs the bar has. DrawGui runs on each GUI event and turns button presses into PressTab,
 * PressClose or ToggleTab, which change the state that the rest of the same pass draws. The second
 * slot is filled only while the first is, and the choice of tabs is kept in the settings.
 */
#include "app/debug/DebugPanelsController.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ImmediateGui.h"

#include <imgui.h>

namespace vexmoor
{

namespace
{

constexpr const char* MainKey = "Debug.PanelsList";
constexpr const char* Menu2DKey = "Debug.PanelsListMenu2D";
constexpr const char* DefaultRow = "MirelkaQA";

// In GUI units, of which the screen is 800 wide.
constexpr float Offset = 70;
// The 800 units of the screen less the offset of 70, so the bar ends at the right edge.
constexpr float AreaWidth = 730;
constexpr float PanelsTop = 40;
constexpr float PanelsMargin = 50;
constexpr float ButtonHeight = 30;
constexpr float TabWidth = 105;
constexpr float ToggleWidth = 112;

/// The windows hug their contents, so that the game around them still takes touches.
constexpr ImGuiWindowFlags BareWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings;

/// A button that stays down while `isOn`; tells whether it was pressed.
bool ToggleButton(const IDebugPanel& panel, bool isOn, float width)
{
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(isOn ? ImGuiCol_ButtonActive : ImGuiCol_WindowBg));
    const bool pressed = ImGui::Button(panel.Name().c_str(), {width, ButtonHeight});
    ImGui::PopStyleColor();
    return pressed;
}

} // namespace

// Panels enter the row in the order they are passed in, not in the stored order. Names are stored
// with commas between them, so a panel name must not contain one.
DebugPanelsController::DebugPanelsController(const std::vector<IDebugPanel*>& panels, std::vector<IDebugGizmo*> gizmos,
                                             Engine& engine)
    : _engine(engine), _settings(engine.Get<SettingsStore>()),
      _settingsKey(engine.Scenes().ActiveName() == "Base" ? Menu2DKey : MainKey), _gizmos(std::move(gizmos))
{
    const std::string stored = _settings.GetString(_settingsKey, DefaultRow);
    const auto names = Split(stored, ',');
    for (IDebugPanel* panel : panels)
    {
        if (std::ranges::count(names, panel->Name()) > 0)
            _row.push_back(panel);
        // Types count from 1: type 1 goes to column 0, while type 0 wraps to a huge number and
        // fails the range check. Such a panel can be in the row but not in the configuration.
        if (const auto column = static_cast<size_t>(panel->Type()) - 1; column < _columns.size())
            _columns[column].push_back(panel);
    }
    for (auto& column : _columns)
        std::ranges::stable_sort(column, {}, &IDebugPanel::Name);
    engine.Get<ui::ImmediateGui>().OnGui += {this, &DebugPanelsController::DrawGui};
}

void DebugPanelsController::Update(float deltaTime)
{
    // Panels outside the row get no updates.
    for (IDebugPanel* panel : _row)
        panel->Update(deltaTime);
}

void DebugPanelsController::DrawGui()
{
    for (IDebugGizmo* gizmo : _gizmos)
        if (gizmo->Enabled)
            gizmo->OnGizmo();

    ImGui::SetNextWindowPos({Offset, 0});
    ImGui::SetNextWindowSizeConstraints({}, {AreaWidth, FLT_MAX});
    // Begin reads the padding, so it is pushed before and popped right after, and the panels keep
    // their normal padding.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("DebugPanels", nullptr,
                 BareWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PopStyleVar();
    if (ImGui::Button("☣", {ButtonHeight, ButtonHeight}))
        PressClose();
    if (_isConfiguring)
        DrawConfiguration();
    else
        DrawTabs();
    ImGui::End();

    if (!_isConfiguring)
        DrawOpenPanels();
}

void DebugPanelsController::DrawTabs()
{
    for (IDebugPanel* panel : _row)
    {
        ImGui::SameLine();
        if (ToggleButton(*panel, panel == _first || panel == _second, TabWidth))
            PressTab(*panel);
    }
}

void DebugPanelsController::DrawConfiguration()
{
    for (const auto& column : _columns)
    {
        ImGui::SameLine();
        ImGui::BeginGroup();
        for (IDebugPanel* panel : column)
            if (ToggleButton(*panel, std::ranges::count(_row, panel) > 0, ToggleWidth))
                ToggleTab(*panel);
        ImGui::EndGroup();
    }
}

void DebugPanelsController::DrawOpenPanels()
{
    // With a GUI 480 units high the limit is 430, so a panel starting at 40 ends at 470 at the
    // latest.
    const float height = _engine.Get<ui::ImmediateGui>().Size().y - PanelsMargin;
    float left = Offset;
    for (IDebugPanel* panel : {_first, _second})
    {
        if (!panel)
            continue;
        ImGui::SetNextWindowPos({left, PanelsTop});
        ImGui::SetNextWindowSizeConstraints({IDebugPanel::PanelWidth, 0}, {IDebugPanel::PanelWidth, height});
        ImGui::Begin(panel->Name().c_str(), nullptr, BareWindow);
        panel->OnGui();
        ImGui::End();
        left += IDebugPanel::PanelWidth + ImGui::GetStyle().ItemSpacing.x;
    }
}

// Pressing an open tab closes it. With A and B open, pressing C closes A, moves B to the left and
// opens C on the right.
void DebugPanelsController::PressTab(IDebugPanel& panel)
{
    if (&panel == _second)
        std::exchange(_second, nullptr)->OnClose();
    else if (&panel == _first)
        PressClose();
    else
    {
        if (_second)
        {
            _first->OnClose();
            MoveSecondLeft();
        }
        (_first ? _second : _first) = &panel;
        panel.OnOpen();
    }
}

// With nothing open the button switches the configuration on or off. Otherwise it closes the left
// panel, and the right one is closed and opened again in the left slot.
void DebugPanelsController::PressClose()
{
    if (!_first)
    {
        _isConfiguring = !_isConfiguring;
        return;
    }
    _first->OnClose();
    if (_second)
        _second->OnClose();
    MoveSecondLeft();
}

void DebugPanelsController::MoveSecondLeft()
{
    _first = std::exchange(_second, nullptr);
    if (_first)
        _first->OnOpen();
}

// A tab switched on goes to the end of the row: from "A,B", switching A off and on again stores
// "B" and then "B,A".
void DebugPanelsController::ToggleTab(IDebugPanel& panel)
{
    if (std::erase(_row, &panel) == 0)
        _row.push_back(&panel);
    // An empty row is not kept: the next run starts with the last one that had a tab.
    if (_row.empty())
        return;
    std::vector<std::string> names;
    for (const IDebugPanel* shown : _row)
        names.push_back(shown->Name());
    _settings.SetString(_settingsKey, Join(names, ","));
    _settings.Commit();
}

} // namespace vexmoor
