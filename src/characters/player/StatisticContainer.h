/*
 * Declares five counters, each tied to a network property. A counter and its key live together in
 * a Figure, so that setting, reading and subscribing are written once for all of them. The setters
 * raise OnChange, and also send the value once properties are set.
 */
#pragma once

#include "contracts/characters/IStatisticContainer.h"

#include <array>

namespace vexmoor
{

class StatisticContainer final : public IStatisticContainer, public Tracked
{
public:
    // Peers find the properties by these keys, so a client with another spelling would not see the
    // figure.
    static constexpr std::string_view KillsKey = "kills";
    static constexpr std::string_view DeathsKey = "deaths";
    static constexpr std::string_view AssistsKey = "assists";
    static constexpr std::string_view InternalDangerKey = "internalDanger";
    static constexpr std::string_view PublicDangerKey = "publicDanger";

    int Kills() const override { return _kills.Value; }
    int Deaths() const override { return _deaths.Value; }
    int Assists() const override { return _assists.Value; }
    int InternalDanger() const override { return _internalDanger.Value; }
    int PublicDanger() const override { return _publicDanger.Value; }

    void SetKills(int kills) override { Set(_kills, kills); }
    void SetDeaths(int deaths) override { Set(_deaths, deaths); }
    void SetAssists(int assists) override { Set(_assists, assists); }
    void SetInternalDanger(int internalDanger) override { Set(_internalDanger, internalDanger); }
    void SetPublicDanger(int publicDanger) override { Set(_publicDanger, publicDanger); }
    void SetNetworkPlayerProperties(INetworkProperties* networkPlayerProperties) override;
    void Dispose() override;

private:
    struct Figure
    {
        std::string_view Key;
        int Value = 0;
        // Kept so that Dispose can unsubscribe with the same action that was subscribed.
        Action<> Reader = nullptr;
    };

    // A new counter has to be listed here, or it would be sent but never read. The readers hold
    // these addresses, so the container must stay in place once subscribed.
    std::array<Figure*, 5> Figures() { return {&_kills, &_deaths, &_assists, &_internalDanger, &_publicDanger}; }
    void Set(Figure& figure, int value);
    void Read(Figure& figure) const;

    Figure _kills{KillsKey};
    Figure _deaths{DeathsKey};
    Figure _assists{AssistsKey};
    Figure _internalDanger{InternalDangerKey};
    Figure _publicDanger{PublicDangerKey};
    Handle<INetworkProperties> _networkPlayerProperties;
};

} // namespace vexmoor
