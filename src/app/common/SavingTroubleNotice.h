#pragma once

#include "engine/core/Handle.h"

namespace vexmoor
{

class Container;
class Engine;
class SettingsStore;

/// Tells the player in the scene's message window when his progress is at risk: the saved file was damaged, the
/// profile folder may not be written, or a save failed. Each trouble is told once, in the first scene that can show
/// it, and in the frame after it arose, once the scene's windows are up.
class SavingTroubleNotice final : public Tracked
{
public:
    SavingTroubleNotice(Engine& engine, Container& container);

private:
    void TellSoon();
    void Tell();

    Engine& _engine;
    Container& _container;
    SettingsStore& _store;
};

} // namespace vexmoor
