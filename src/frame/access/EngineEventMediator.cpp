/*
 * Keeps three lists of listeners and passes each notice on to its list in the order of
 * registration. A frame runs through CustomUpdate, which calls the updatables first and raises
 * OnUpdate after them. The lists may change while a notice is under way. Dispose empties the lists
 * and OnUpdate.
 */
#include "frame/access/EngineEventMediator.h"

#include <algorithm>

namespace vexmoor
{

namespace
{

template <class T> void AddOnce(std::vector<T*>& list, T& listener)
{
    // Compared by address, so a listener registered twice still gets one notice, and one
    // UnRegister removes it.
    if (std::ranges::find(list, &listener) == list.end())
        list.push_back(&listener);
}

/// By index over the live list: a listener added during the walk runs in it, and one that removes itself makes the
/// next one miss this walk.
template <class T, class... Args> void FanOut(const std::vector<T*>& list, void (T::*notice)(Args...), Args... args)
{
    // With A, B and C listed, A removing itself at index 0 moves B to 0, and index 1 then finds C.
    // The size is read anew on each pass, so Dispose from within a notice ends the walk.
    for (size_t index = 0; index < list.size(); ++index) // NOLINT(modernize-loop-convert)
        (list[index]->*notice)(args...);
}

} // namespace

void EngineEventMediator::Register(IUpdatable& updatable)
{
    AddOnce(_updatables, updatable);
}

void EngineEventMediator::Register(IApplicationQuitListener& listener)
{
    AddOnce(_quitListeners, listener);
}

void EngineEventMediator::Register(IApplicationPauseListener& listener)
{
    AddOnce(_pauseListeners, listener);
}

void EngineEventMediator::UnRegister(IUpdatable& updatable)
{
    std::erase(_updatables, &updatable);
}

void EngineEventMediator::UnRegister(IApplicationQuitListener& listener)
{
    std::erase(_quitListeners, &listener);
}

void EngineEventMediator::UnRegister(IApplicationPauseListener& listener)
{
    std::erase(_pauseListeners, &listener);
}

void EngineEventMediator::CustomUpdate(float deltaTime)
{
    FanOut(_updatables, &IUpdatable::CustomUpdate, deltaTime);
    OnUpdate(deltaTime);
}

void EngineEventMediator::OnAppQuit()
{
    FanOut(_quitListeners, &IApplicationQuitListener::OnAppQuit);
}

void EngineEventMediator::OnAppPause(bool paused)
{
    FanOut(_pauseListeners, &IApplicationPauseListener::OnAppPause, paused);
}

void EngineEventMediator::Dispose()
{
    OnUpdate.Clear();
    _updatables.clear();
    _quitListeners.clear();
    _pauseListeners.clear();
}

} // namespace vexmoor
