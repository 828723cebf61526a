#pragma once

#include "engine/scene/Engine.h"
#include "engine/ui/DrawList.h"

struct ImGuiContext;

namespace vexmoor::ui
{

/// A Dear ImGui pass over everything, for the debug panels and the promotional video. It runs with no window too, and
/// takes the touches that begin on its windows. An ImTextureID is a `const Texture*`.
class ImmediateGui final : public Tracked
{
public:
    /// The screen is this many GUI units wide at every resolution.
    static constexpr float Width = 800;

    explicit ImmediateGui(Engine& engine);
    ~ImmediateGui() override;

    /// Raised once a frame; its handlers include <imgui.h> and call it.
    Event<> OnGui;

    /// In GUI units.
    Vector2 Size() const;
    /// Whether one of the last pass's windows takes presses at a screen point.
    bool Covers(Vector2 position) const;
    /// Whether one of its text fields is being edited.
    bool WantsKeys() const;
    /// Adds what the last pass drew.
    void Draw(DrawList& list) const;

private:
    float Scale() const;
    Vector2 ToUnits(Vector2 position) const;
    void RunPass();
    void BuildFont();
    void FeedPointer();
    void FeedKeys();

    Engine& _engine;
    ImGuiContext* _context;
    CoverageSheet _sheet;
    float _fontScale = 0;
    std::optional<int> _finger;
    bool _hasDrawn = false;
};

} // namespace vexmoor::ui
