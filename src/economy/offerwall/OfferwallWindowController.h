/*
 * Declares the offer window's logic and the data it hands to its view. One Show leads to at most
 * one answer through the stored callback.
 */
#pragma once

#include "contracts/economy/IOfferwall.h"
#include "engine/core/Handle.h"

namespace vexmoor
{

class IAudioController;
class IIconsDataProvider;
class ITranslator;

struct OfferwallWindowData
{
    std::string Title;
    std::string ButtonText;
    /// Empty hides the caption.
    std::string Caption;
    // Borrowed pointers: the struct does not free the textures.
    const Texture* OfferIcon = nullptr;
    const Texture* CurrencyIcon = nullptr;
};

class OfferwallWindowController final : public IOfferwallWindowController, public Tracked
{
public:
    OfferwallWindowController(IIconsDataProvider& icons, ITranslator& translator, IAudioController& audio)
        : _icons(icons), _translator(translator), _audio(audio)
    {
    }

    void Show(const OfferItemData& offer, Action<bool> onWindowClose) override;
    // Closing from code counts as a refusal: a waiting callback gets false, and the click sound
    // plays as it does for a button.
    void Close() override { Finish(false); }
    // Drops a waiting callback without calling it.
    void Dispose() override { _onWindowClose = {}; }

private:
    void BinderInitialize() override;
    void Finish(bool isAccepted);

    IIconsDataProvider& _icons;
    ITranslator& _translator;
    IAudioController& _audio;
    Action<bool> _onWindowClose;
};

} // namespace vexmoor
