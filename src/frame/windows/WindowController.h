#pragma once

#include "engine/core/Enum.h"
#include "frame/windows/IWindow.h"

#include <algorithm>
#include <stdexcept>

namespace vexmoor
{

/// Shows a window whenever asked, and closes every window it knows, in the order of their registration.
template <class T> class WindowController : public IWindowController<T>
{
public:
    void AddWindow(T windowType, IWindow& window) override
    {
        if (Find(windowType))
            throw std::logic_error(fmt::format("Error. Window, for windowType: {} - exist", windowType));
        _windows.emplace_back(windowType, &window);
    }

    void ShowWindow(T windowType) override { Require(windowType).Show(); }

    void CloseAllWindows() override
    {
        for (const auto& [type, window] : _windows)
            window->Close();
    }

protected:
    IWindow* Find(T windowType) const
    {
        const auto found = std::ranges::find(_windows, windowType, &Entry::first);
        return found == _windows.end() ? nullptr : found->second;
    }

    IWindow& Require(T windowType) const
    {
        IWindow* window = Find(windowType);
        if (!window)
            throw std::logic_error(fmt::format("Error. Window, for windowType: {} - not exists", windowType));
        return *window;
    }

private:
    using Entry = std::pair<T, IWindow*>;

    std::vector<Entry> _windows;
};

/// Remembers what is open: it shows a window once, and closes only the open ones, in the order of their opening.
template <class T> class WindowControllerAdvanced final : public WindowController<T>
{
public:
    void AddWindow(T windowType, IWindow& window) override
    {
        if (this->Find(windowType))
            throw std::logic_error(fmt::format("Error. Window, for windowType: {} already exists", windowType));
        WindowController<T>::AddWindow(windowType, window);
    }

    void ShowWindow(T windowType) override
    {
        IWindow& window = this->Require(windowType);
        if (std::ranges::find(_openedWindows, windowType) != _openedWindows.end())
            return;
        _openedWindows.push_back(windowType);
        window.Show();
    }

    void CloseAllWindows() override
    {
        // Taken out first, because closing one window may show another.
        for (const T windowType : std::exchange(_openedWindows, {}))
            this->Require(windowType).Close();
    }

private:
    std::vector<T> _openedWindows;
};

} // namespace vexmoor
