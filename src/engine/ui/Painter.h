#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/DrawList.h"

#include <functional>
#include <memory>

namespace vexmoor
{
class Camera;
class Engine;
class Graphics;
} // namespace vexmoor

namespace vexmoor::ui
{

class UiSystem;

/// Draws the canvases and the immediate-mode pass whenever the graphics ask for them.
class Painter final : public Tracked
{
public:
    Painter(Engine& engine, UiSystem& ui);
    ~Painter() override;

private:
    struct Device;

    void PaintWorld(const Camera& camera);
    void PaintScreen(int firstOrder, int lastOrder);
    void PaintImmediateGui();
    Matrix4 ScreenToClip() const;
    /// Has the list filled, and draws it.
    void PaintList(const std::function<void()>& fill, const Matrix4& toClip, bool testsDepth);

    Engine& _engine;
    UiSystem& _ui;
    Graphics& _graphics;
    DrawList _list;
    std::unique_ptr<Device> _device;
};

} // namespace vexmoor::ui
