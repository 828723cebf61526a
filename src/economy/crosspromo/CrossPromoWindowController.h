/*
 * Logic side of the advertising window: it passes show and hide events to the view through the
 * binder and reports presses back through two callbacks. It neither pays the reward nor switches
 * windows itself; the subscribers do that. Both callbacks must be set before a reward press, which
 * runs one after the other.
 */
#pragma once

#include "economy/crosspromo/ICrossPromoWindow.h"

namespace vexmoor
{

class IAudioController;

class CrossPromoWindowController final : public Tracked, public ICrossPromoWindowController
{
public:
    explicit CrossPromoWindowController(IAudioController& audio) : _audio(audio) {}

    void SubscribeWindowClose(Action<> onClose) override { _onClose = std::move(onClose); }
    void SubscribeRewardTake(Action<> onRewardTake) override { _onRewardTake = std::move(onRewardTake); }
    void Show() override { _binder.InvokeEvent(ECrossPromoWindowLogicUnit::Show); }
    void Close() override { _binder.InvokeEvent(ECrossPromoWindowLogicUnit::Hide); }
    void Dispose() override;

private:
    void BinderInitialize() override;
    void OnClosePressed();

    IAudioController& _audio;
    Action<> _onClose;
    Action<> _onRewardTake;
};

} // namespace vexmoor
