#pragma once

namespace vexmoor
{

class Container;

/// The frame's services that every scene with a menu or a battle binds for itself: wallet, sound, pools, message box,
/// nickname rules, build information, the view filters, and the notice that progress cannot be kept.
void BindSceneFrameServices(Container& container);

} // namespace vexmoor
