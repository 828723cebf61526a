#pragma once

#include "frame/fsm/AbstractControllerFSM.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EBaseWindowType, MainMenu, SettingsGeneral, SettingsControls, SettingsServer, InventoryWindow,
                        SettingsLanguage, RateMeWindow, ShopSkins, ShopBank, Dialogues, General, SettingsViewFilter,
                        CrossPromoWindow)

/// Which of the hub's windows is up.
class IBaseWindowFSM : public virtual IControllerFSM<EBaseWindowType>
{
public:
    /// Initialises every state, then starts in the main menu.
    virtual void Initialize() = 0;
};

} // namespace vexmoor
