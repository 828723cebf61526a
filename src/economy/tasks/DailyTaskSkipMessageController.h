/*
 * Declares the controller of the message that offers to finish a daily task early; it holds one
 * question at a time, since a new Show replaces the callback of the last.
 */
#pragma once

#include "economy/tasks/IDailyTasksWindow.h"

namespace vexmoor
{

class IAds;
class IIconsDataProvider;
class ITranslator;
template <class T> class ICurrencyStorage;

class DailyTaskSkipMessageController final : public Tracked, public IDailyTaskSkipMessage
{
public:
    DailyTaskSkipMessageController(ITranslator& translator, IIconsDataProvider& icons,
                                   ICurrencyStorage<ECurrencyType>& currency, IAds& ads)
        : _translator(translator), _icons(icons), _currency(currency), _ads(ads)
    {
    }

    void Show(ECurrencyType skipCurrency, int skipPrice, ECurrencyType complitedCurrency, int complitedPrice,
              Action<bool> onClosed) override;
    // Sends the close event and gives no answer to the caller of Show.
    void Close() override { _binder.InvokeEvent(EDailyTaskSkipMessageLogicUnit::Close); }
    // Drops a pending callback uncalled.
    void Dispose() override { _onClosed = nullptr; }

private:
    void BinderInitialize() override;
    void Answer(bool confirmed);

    ITranslator& _translator;
    IIconsDataProvider& _icons;
    ICurrencyStorage<ECurrencyType>& _currency;
    IAds& _ads;
    // Set by Show and emptied by the answer.
    Action<bool> _onClosed;
};

} // namespace vexmoor
