#pragma once

namespace vexmoor
{

class Container;

/// The frame's services that every scene with a menu or a battle binds for itself: wallet, sound, pools, message box,
/// nickname rules, build information and the view filters.
void BindSceneFrameServices(Container& container);

} // namespace vexmoor
