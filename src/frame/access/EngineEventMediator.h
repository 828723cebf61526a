/*
 * Holds the listeners of a scene in three lists, one for each kind of notice. The
 * using-declarations keep the base's templates that name a face callable, since the overrides here
 * would hide them.
 */
#pragma once

#include "frame/access/IEngineEventMediator.h"

namespace vexmoor
{

class EngineEventMediator final : public IEngineEventMediator
{
public:
    using IEngineEventMediator::Register;
    using IEngineEventMediator::UnRegister;

    void Register(IUpdatable& updatable) override;
    void Register(IApplicationQuitListener& listener) override;
    void Register(IApplicationPauseListener& listener) override;
    void UnRegister(IUpdatable& updatable) override;
    void UnRegister(IApplicationQuitListener& listener) override;
    void UnRegister(IApplicationPauseListener& listener) override;

    void CustomUpdate(float deltaTime) override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override;
    void Dispose() override;

private:
    // Not owned: a listener destroyed without UnRegister would leave a dangling pointer here.
    std::vector<IUpdatable*> _updatables;
    std::vector<IApplicationQuitListener*> _quitListeners;
    std::vector<IApplicationPauseListener*> _pauseListeners;
};

} // namespace vexmoor
