/*
 * Keeps the launch count, total running time and an on/off switch in a record that is written when
 * the app pauses, quits or the switch changes.
 */
#pragma once

#include "contracts/economy/IAppRuntime.h"

#include <boost/describe/class.hpp>

#include <string_view>

namespace vexmoor
{

class Engine;
class IPlayerPrefsSecure;

struct AppRuntimeData
{
    int NumberLaunch = 0;
    int TotalTime = 0;
    // A record that was never saved counts as enabled.
    bool Enable = true;
};
BOOST_DESCRIBE_STRUCT(AppRuntimeData, (), (NumberLaunch, TotalTime, Enable))

class AppRuntimeController final : public IAppRuntime
{
public:
    static constexpr std::string_view PrefsKey = "AppRuntimeController.AppRuntimeData";

    AppRuntimeController(IPlayerPrefsSecure& store, Engine& engine) : _store(store), _engine(engine) {}

    int NumberLaunch() const override { return _data.NumberLaunch; }
    // The total as last loaded or saved, not a running clock.
    int TotalTime() const override { return _data.TotalTime; }
    bool Enable() const override { return _data.Enable; }
    void Initialize() override;
    void SetEnable(bool enable) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveRunningTime(); }

private:
    void SaveRunningTime();

    IPlayerPrefsSecure& _store;
    Engine& _engine;
    AppRuntimeData _data;
    // TotalTime as it stood at Initialize, the fixed base for this session's saves.
    double _timeAtStart = 0;
};

} // namespace vexmoor
