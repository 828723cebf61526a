#pragma once

#include <string>

namespace vexmoor
{

/// The column of the configuration grid that lists a panel.
enum class EDebugPanelType
{
    Hot = 1,
    SecondColumn,
    ThirdColumn,
    FourthColumn
};

/// One tool of a development build's toolbox.
class IDebugPanel
{
public:
    /// In GUI units.
    static constexpr float PanelWidth = 315;

    virtual ~IDebugPanel() = default;

    /// The caption of its tab, and its key in the settings.
    virtual std::string Name() const = 0;
    virtual EDebugPanelType Type() const = 0;
    virtual void OnOpen() {}
    virtual void OnClose() {}
    /// Draws its contents with Dear ImGui.
    virtual void OnGui() = 0;
    /// Every frame while it has a tab, open or not.
    virtual void Update(float /*deltaTime*/) {}
};

/// Something drawn over the world in a development build.
class IDebugGizmo
{
public:
    virtual ~IDebugGizmo() = default;

    virtual std::string Name() const = 0;
    virtual void OnGizmo() = 0;

    bool Enabled = false;
};

} // namespace vexmoor
