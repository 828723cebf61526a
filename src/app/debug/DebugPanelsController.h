#pragma once

#include "app/debug/IDebugPanel.h"
#include "engine/core/Handle.h"

#include <array>
#include <vector>

namespace vexmoor
{

class Engine;
class SettingsStore;

/// The tester's toolbox: a row of tabs along the top of the screen, with at most two open panels side by side below.
/// The first button closes the left panel or, when none is open, shows the grid that chooses which panels get a tab.
class DebugPanelsController final : public Tracked
{
public:
    DebugPanelsController(const std::vector<IDebugPanel*>& panels, std::vector<IDebugGizmo*> gizmos, Engine& engine);

    void Update(float deltaTime);

private:
    void DrawGui();
    void DrawTabs();
    void DrawConfiguration();
    void DrawOpenPanels();

    void PressTab(IDebugPanel& panel);
    void PressClose();
    void MoveSecondLeft();
    void ToggleTab(IDebugPanel& panel);

    Engine& _engine;
    SettingsStore& _settings;
    std::string _settingsKey;
    std::vector<IDebugGizmo*> _gizmos;
    std::array<std::vector<IDebugPanel*>, 4> _columns;
    std::vector<IDebugPanel*> _row;
    IDebugPanel* _first = nullptr;
    IDebugPanel* _second = nullptr;
    bool _isConfiguring = false;
};

} // namespace vexmoor
