#pragma once

#include "frame/binder/Binder.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EGameTabType, PlayersTableTab, BotManagerUiTab, NetworkStatsTab)
BOOST_DEFINE_ENUM_CLASS(ETabMenuLogicUnit, OpenTab, OnChangeTab)

/// The tabs of the players-table window.
class ITabMenuController : public ILogic<ETabMenuLogicUnit>
{
public:
    virtual void OpenTab(EGameTabType windowType) = 0;
    /// Subscribing a callback that is already there does nothing.
    virtual void SubscribeOnChangeTab(Action<EGameTabType> onChange) = 0;
    virtual void UnSubscribeOnChangeTab(const Action<EGameTabType>& onChange) = 0;
};

} // namespace vexmoor
