#include "engine/render/Graphics.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Engine.h"

#include <limits>
#include <utility>

namespace vexmoor
{

struct Graphics::Device
{
    explicit Device(Engine& engine) : World(engine) {}

    WorldPainter World;
    std::optional<gl::Target> WorldTarget;
    std::map<std::weak_ptr<const Bitmap>, gl::Texture, std::owner_less<>> Textures;
};

namespace
{

std::vector<Camera*> SecondCameras(Engine& engine)
{
    std::vector<Camera*> cameras = engine.Get<Stage>().Cameras;
    std::erase_if(cameras, [](const Camera* camera) { return !camera->Order(); });
    std::ranges::stable_sort(cameras, {}, &Camera::Order);
    return cameras;
}

} // namespace

Graphics::Graphics(Engine& engine) : _engine(engine), _window(engine.Get<Window>())
{
    engine.On(EFramePhase::Draw) += {this, &Graphics::DrawWindow};
}

Graphics::~Graphics() = default;

void Graphics::SetQuality(int index)
{
    if (index >= 0 && index < std::ssize(QualityLevels))
        _quality = index;
}

Bitmap Graphics::Screenshot(bool keepAlpha)
{
    UseDevice();
    const gl::Target picture({.Size = _engine.ScreenSize(), .Alpha = keepAlpha});
    Draw(picture.Id());
    Bitmap bitmap = picture.Read();
    // Without a window nothing may be drawn for a long time after a picture, and its frame would stay held until then.
    gl::LetGoOfLastPasses();
    return bitmap;
}

size_t Graphics::TrianglesDrawn() const
{
    return _device ? _device->World.TrianglesDrawn() : 0;
}

void Graphics::Bind(const Texture& texture)
{
    const auto [entry, isNew] = _device->Textures.try_emplace(texture.Identity());
    entry->second.Bind();
    if (!isNew)
        return;
    entry->second.Upload(texture.Pixels(), true);
    texture.LetGoOfPixels();
    std::erase_if(_device->Textures, [](const auto& each) { return each.first.expired(); });
}

void Graphics::DrawWindow()
{
    if (!_window.IsShown())
    {
        _frameToShow.reset();
        return;
    }
    UseDevice();
    // The renderer's threads finish a frame while this one plays the next frame's update, which is only then shown.
    if (const std::optional<std::uint64_t> drawn = std::exchange(_frameToShow, std::nullopt))
    {
        _window.Present();
        OnShown(*drawn);
    }
    Draw(0);
    gl::SendOff();
    _frameToShow = _engine.FrameCount();
}

void Graphics::UseDevice()
{
    _window.UseContext();
    if (!_device)
        _device = std::make_unique<Device>(_engine);
}

void Graphics::Draw(unsigned framebuffer)
{
    const QualityLevel& quality = QualityLevels[static_cast<size_t>(_quality)];
    const glm::ivec2 screen(_engine.ScreenSize());
    gl::DrawInto(framebuffer, screen);

    // Samples cannot be stretched, so only a level without them limits the rows.
    const int rows = quality.Samples > 0 ? screen.y : std::min(screen.y, quality.MostWorldRows);
    const gl::Target::Format format{{screen.x * rows / screen.y, rows}, quality.Samples, gl::HasAlpha()};
    std::optional<gl::Target>& target = _device->WorldTarget;
    if (format.Samples == 0 && format.Size == screen)
        target.reset();
    else if (!target || target->GetFormat() != format)
        target.emplace(format);

    _device->World.DrawMain(Camera::Main(_engine), quality, target ? target->Id() : framebuffer, format.Size);
    // The renderer's threads draw the world while this one lays out the screen's canvases.
    gl::SendOff();

    // The UI is cheaper without samples, but a second camera in the midst of it needs them.
    const bool keepsSamples = format.Samples > 0 && !SecondCameras(_engine).empty();
    if (keepsSamples)
        DrawScreen();
    if (target)
        target->CopyTo(framebuffer, screen);
    gl::DrawInto(framebuffer, screen);
    if (!keepsSamples)
        DrawScreen();
    OnDrawLast();
}

void Graphics::DrawScreen()
{
    int first = std::numeric_limits<int>::min();
    for (const Camera* camera : SecondCameras(_engine))
    {
        const int order = camera->Order().value_or(first);
        OnDrawScreen(first, order - 1);
        _device->World.DrawSecond(*camera);
        first = order;
    }
    OnDrawScreen(first, std::numeric_limits<int>::max());
}

} // namespace vexmoor
