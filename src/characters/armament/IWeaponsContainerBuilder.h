#pragma once

namespace vexmoor
{

class ICharacter;
class IPlayer;

/// Keeps a character's weapons the same on every client, and hangs their models on mirrors and bots.
class IWeaponsContainerBuilder
{
public:
    virtual ~IWeaponsContainerBuilder() = default;

    virtual void BuildLocalPlayerWeapons(IPlayer& owner) = 0;
    virtual void BuildRemotePlayerWeapons(IPlayer& owner) = 0;
    virtual void BuildBotWeapons(ICharacter& owner) = 0;
};

} // namespace vexmoor
