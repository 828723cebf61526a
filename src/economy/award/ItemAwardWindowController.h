/*
 * Declares the award window's content and the controller that sends it to the window. The data is
 * built anew for each showing and carries finished texts, so the view needs neither translator nor
 * icons.
 */
#pragma once

#include "contracts/economy/IItemAwardWindowController.h"

namespace vexmoor
{

class IIconsDataProvider;
class ITranslator;

BOOST_DEFINE_ENUM_CLASS(EItemAwardContentType, Currency, Skin)

/// What the award window shows.
struct ItemAwardWindowData
{
    const Texture* Sprite = nullptr;
    std::string Title;
    std::string ButtonText;
    /// Empty hides the caption.
    std::string Caption;
    // Value-initialised, so Currency, the first enumerator, unless set.
    EItemAwardContentType ContentType{};
};

class ItemAwardWindowController final : public Tracked, public IItemAwardWindowController
{
public:
    ItemAwardWindowController(IIconsDataProvider& icons, ITranslator& translator)
        : _icons(icons), _translator(translator)
    {
    }

    void ShowSkin(const Texture* sprite, std::string title, Action<bool> onClosed) override;
    void ShowCurrency(ECurrencyType currencyType, std::string title, std::string caption,
                      Action<bool> onClosed) override;
    // Leaves _onClosed alone: closing is no answer.
    void Close() override { _binder.InvokeEvent(EItemAwardWindowLogicUnit::Close); }
    // A pending callback is dropped without being called.
    void Dispose() override { _onClosed = nullptr; }

private:
    void BinderInitialize() override;
    void Answer(bool mainButton);

    IIconsDataProvider& _icons;
    ITranslator& _translator;
    Action<bool> _onClosed;
};

} // namespace vexmoor
