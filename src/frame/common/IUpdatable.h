#pragma once

namespace vexmoor
{

// The three notices that a scene's event mediator fans out. Inherit them virtually.

class IUpdatable
{
public:
    virtual ~IUpdatable() = default;

    virtual void CustomUpdate(float deltaTime) = 0;
};

class IApplicationPauseListener
{
public:
    virtual ~IApplicationPauseListener() = default;

    virtual void OnAppPause(bool paused) = 0;
};

class IApplicationQuitListener
{
public:
    virtual ~IApplicationQuitListener() = default;

    virtual void OnAppQuit() = 0;
};

} // namespace vexmoor
