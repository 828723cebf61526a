#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"

#include <string>

namespace vexmoor
{

class Texture;

/// Each member's name is also the name of its icon.
BOOST_DEFINE_ENUM_CLASS(EGameEvent, PlayerJoin, PlayerLeave, PlayerKillDefault, PlayerKillMelee, PlayerKillBarrel,
                        PlayerKillPistol, PlayerKillRifle, PlayerKillShotgun, PlayerKillSniper, PlayerKillHeadshot,
                        PlayerKillDeathArea)

BOOST_DEFINE_ENUM_CLASS(EGameEventsInfoLogicUnit, ShowInfoRow)

struct GameEventInfo
{
    EGameEvent EventType{};
    /// The killer, or who joins or leaves.
    std::string PlayerSender;
    /// The victim.
    std::string PlayerTarget{};
    /// Filled in by the feed.
    const Texture* Icon = nullptr;
};

/// The kill feed: the latest few events of the battle, a row each.
class IGameEventsInfoController : public ILogic<EGameEventsInfoLogicUnit>
{
public:
    virtual void LoadGameEventIcons() = 0;
    virtual void DrawEvent(GameEventInfo gameEventInfo) = 0;
};

/// Feeds joins, exits and kills to the kill feed.
class IGameEventsBinder : public virtual IDisposable
{
public:
    virtual void BindEvents() = 0;
};

} // namespace vexmoor
