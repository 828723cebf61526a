/*
 * Declares a wall clock that keeps its correction and its offset as two separate values, so a new
 * server answer does not disturb the tester's offset.
 */
#pragma once

#include "engine/scene/Routine.h"
#include "frame/access/IEngineTimeProvider.h"

namespace vexmoor
{

class Engine;
class IEngineAPI;
struct DeploymentSettings;

class EngineTimeProvider final : public IEngineTimeProvider, public Tracked
{
public:
    EngineTimeProvider(Engine& engine, IEngineAPI& engineApi, const DeploymentSettings& deployment);

    void SyncDateTimeFromServer() override;
    float Time() const override;
    // The type is written with its namespace because the method's own name hides it inside the
    // class.
    vexmoor::DateTime DateTime() const override;
    float Offset() const override { return _offset; }
    void SetOffset(float hours) override { _offset = hours; }

private:
    Routine AskTimeServer();

    Engine& _engine;
    IEngineAPI& _engineApi;
    std::string _timeServerUrl;
    /// How far the device's clock is ahead of the server's.
    TimeSpan _timeDiff{};
    float _offset = 0;
};

} // namespace vexmoor
