#pragma once

#include "app/debug/IDebugPanel.h"

#include <array>

namespace vexmoor
{

class Engine;
class IEngineTimeProvider;

/// For testers: moves the wall clock, so that rests and daily tasks need no waiting, and opens the ads' debugger.
class TestDebugPanel final : public IDebugPanel
{
public:
    TestDebugPanel(Engine& engine, IEngineTimeProvider& time) : _engine(engine), _time(time) {}

    std::string Name() const override { return "MirelkaQA"; }
    EDebugPanelType Type() const override { return EDebugPanelType::Hot; }
    void OnGui() override;

private:
    using HoursText = std::array<char, 7>;
    static constexpr HoursText DefaultHours{"24"};

    void AddTime();

    Engine& _engine;
    IEngineTimeProvider& _time;
    HoursText _hours = DefaultHours;
};

} // namespace vexmoor
