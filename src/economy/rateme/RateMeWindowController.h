#pragma once

#include "economy/rateme/IRateMeWindow.h"

#include <string_view>

namespace vexmoor
{

class IAudioController;
class IBaseWindowFSM;
class IPlayerPrefsSecure;

class RateMeWindowController final : public Tracked, public IRateMeWindowController
{
public:
    /// Where a rating above 3 sends the player.
    static constexpr std::string_view GameStoreLink = "market://details?id=ridgefall.arena.mobile";
    /// Fewer stars than this are answered with thanks instead.
    static constexpr int LowestRatingForStore = 4;

    explicit RateMeWindowController(IAudioController& audio) : _audio(audio) {}

    void SetOnClose(Action<> onClose) override { _onClose = std::move(onClose); }
    void SetOnStars(Action<int> onStars) override { _onStars = std::move(onStars); }
    void Show() override { _binder.InvokeEvent(ERateMeWindowLogicUnit::Show); }
    void Close() override { _binder.InvokeEvent(ERateMeWindowLogicUnit::Close); }

private:
    void BinderInitialize() override;

    IAudioController& _audio;
    Action<> _onClose;
    Action<int> _onStars;
};

/// Offers the rating once in the life of an installation, whatever the answer.
class RateMeWindowBuilder final : public IRateMeWindowBuilder
{
public:
    static constexpr std::string_view PrefsKey = "RateMeWindowBuilder.ShowCount";

    RateMeWindowBuilder(IBaseWindowFSM& windows, IPlayerPrefsSecure& store) : _windows(windows), _store(store) {}

    void Build() override;

private:
    IBaseWindowFSM& _windows;
    IPlayerPrefsSecure& _store;
};

} // namespace vexmoor
