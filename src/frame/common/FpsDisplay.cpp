/*
 * Counts frames and their time, and rewrites the text once at least a quarter of a second has been
 * gathered.
 */
#include "frame/common/FpsDisplay.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(FpsDisplay);

void FpsDisplay::OnUpdate(float deltaTime)
{
    constexpr float AveragedSeconds = 0.25f;
    ++_frames;
    _seconds += deltaTime;
    if (_seconds < AveragedSeconds)
        return;
    // 15 frames in 0.25 seconds show as 60 FPS.
    Object().RequireComponent<ui::Text>().SetText(
        fmt::format("{} FPS", RoundToInt(static_cast<float>(_frames) / _seconds)));
    _frames = 0;
    _seconds = 0;
}

} // namespace vexmoor
