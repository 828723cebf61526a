#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class ICharacterModel;
class IStatisticContainer;

BOOST_DEFINE_ENUM_CLASS(EPlayerInfoLogicUnit, SetTranslator, Retranslate, SetNickname, SetAlive, SetKilled, SetRank,
                        SetHpText, SetHpBar, SetArmorText, SetArmorBar, SetAliveTextState, SetRankTextState)

/// The HUD's read-outs of the local player: name, health, armor, kills, and the rank or how many are alive.
class IPlayerInfoController : public ILogic<EPlayerInfoLogicUnit>, public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void Initialization(ICharacterModel& model, IStatisticContainer& statistics) = 0;
};

} // namespace vexmoor
