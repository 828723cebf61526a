#pragma once

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quality.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexmoor
{

class Camera;
class Engine;
class Texture;
class Window;

/// Draws every frame while the window is shown, and shows it as the next one begins to draw; otherwise it draws only
/// the frames that are asked for as pictures.
/// Its events are the only times when the graphics device may be used.
class Graphics final : public Tracked
{
public:
    explicit Graphics(Engine& engine);
    ~Graphics() override;

    /// An index into QualityLevels; one outside it is ignored.
    int Quality() const { return _quality; }
    void SetQuality(int index);

    /// The scene as it is now, with the UI, at the screen's size. Needs no window and no display.
    /// With `keepAlpha`, a translucent clear colour stays so in the picture.
    Bitmap Screenshot(bool keepAlpha = false);
    /// How many triangles of meshes the main camera last drew.
    size_t TrianglesDrawn() const;

    /// Binds the texture's copy on the device (premultiplied, top row at v = 0) to unit 0.
    void Bind(const Texture& texture);

    /// The main camera has drawn what is opaque: the time for canvases in the world.
    Event<const Camera&> OnDrawWorld;
    /// Asks for the screen canvases whose order lies in [first, last]. A second camera splits the range.
    Event<int, int> OnDrawScreen;
    /// Over everything.
    Event<> OnDrawLast;
    /// A frame has gone to the window, with the number of the engine's frame that drew it.
    Event<std::uint64_t> OnShown;

private:
    struct Device;

    void DrawWindow();
    void UseDevice();
    void Draw(unsigned framebuffer);
    void DrawScreen();

    Engine& _engine;
    Window& _window;
    std::unique_ptr<Device> _device;
    int _quality = DefaultQuality;
    std::optional<std::uint64_t> _frameToShow;
};

} // namespace vexmoor
