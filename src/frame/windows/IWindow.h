#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class IWindow
{
public:
    virtual ~IWindow() = default;

    virtual void Show() = 0;
    virtual void Close() = 0;
};

/// Stands in a registry for the state in which no window is open.
class NothingWindow final : public IWindow
{
public:
    void Show() override {}
    void Close() override {}
};

/// A registry of windows by their type. A second window of one type, or showing an unknown one, throws.
template <class T> class IWindowController
{
public:
    virtual ~IWindowController() = default;

    virtual void AddWindow(T windowType, IWindow& window) = 0;
    virtual void ShowWindow(T windowType) = 0;
    virtual void CloseAllWindows() = 0;
};

/// Decides which window may follow which.
template <class T> class IWindowFSM : public virtual IDisposable
{
public:
    /// After every Advance, with the type that was asked for.
    Event<T> OnChangeWindow;

    virtual T CurrentState() const = 0;
    virtual void Initialize(T windowType) = 0;
    virtual void Advance(T windowType) = 0;
};

} // namespace vexmoor
