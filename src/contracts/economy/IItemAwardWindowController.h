#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"

#include <string>

namespace vexmoor
{

class Texture;

BOOST_DEFINE_ENUM_CLASS(EItemAwardWindowLogicUnit, ButtonSelectPress, ButtonClosePress, Show, Close)

/// Presents what the player has just received. `onClosed` runs once, with true for the main button and false for the
/// close button; the window stays until the caller closes it.
class IItemAwardWindowController : public ILogic<EItemAwardWindowLogicUnit>, public virtual IDisposable
{
public:
    virtual void ShowSkin(const Texture* sprite, std::string title, Action<bool> onClosed) = 0;
    /// An empty caption is left out.
    virtual void ShowCurrency(ECurrencyType currencyType, std::string title, std::string caption,
                              Action<bool> onClosed) = 0;
    virtual void Close() = 0;
};

} // namespace vexmoor
