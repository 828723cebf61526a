#pragma once

#include "contracts/hub/ISettingsWindows.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

/// What the controllers of all settings pages do with their open, back and close buttons.
template <class Interface> class SettingsPage : public Interface, public Tracked
{
public:
    void SubscribeWindowResult(Action<ESettingsWindowResult> onResult) override { _onResult = std::move(onResult); }
    void Dispose() override { _onResult = nullptr; }

protected:
    explicit SettingsPage(IAudioController& audio) : _audio(audio) {}

    /// Makes a button's unit click and report that result.
    template <class Unit> void ReportOn(Unit unit, ESettingsWindowResult result)
    {
        this->_binder.AddListenerObject(unit, [this, result] {
            _audio.PlayClick();
            _onResult(result);
            AfterPress(result);
        });
    }

    virtual void AfterPress(ESettingsWindowResult /*result*/) {}

    IAudioController& _audio;
    Action<ESettingsWindowResult> _onResult;
};

} // namespace vexmoor
