#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class INetworkProperties;

/// A character's score in this battle. A player's setters also publish it, and a mirror follows what was published.
class IStatisticContainer : public virtual IDisposable
{
public:
    /// Raised by the setters, not by what a mirror receives.
    Event<> OnChange;

    virtual int Kills() const = 0;
    virtual int Deaths() const = 0;
    virtual int Assists() const = 0;
    virtual int InternalDanger() const = 0;
    virtual int PublicDanger() const = 0;

    virtual void SetKills(int kills) = 0;
    virtual void SetDeaths(int deaths) = 0;
    virtual void SetAssists(int assists) = 0;
    virtual void SetInternalDanger(int internalDanger) = 0;
    virtual void SetPublicDanger(int publicDanger) = 0;
    /// Throws for null.
    virtual void SetNetworkPlayerProperties(INetworkProperties* networkPlayerProperties) = 0;
};

} // namespace vexmoor
