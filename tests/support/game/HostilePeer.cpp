#include "support/game/HostilePeer.h"

#include "engine/core/Enum.h"
#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "network/setup/RealtimeSettings.h"
#include "support/game/Playground.h"

#include <bit>
#include <cstring>

namespace vexmoor
{

namespace
{

using namespace realtime;

constexpr int StepsPerFrame = 4;
constexpr float LongestWayIn = 10;
constexpr int DeepestValue = 3;

/// Names that the game listens for, so that a short script reaches its handlers; and names that nothing should.
constexpr std::array KnownNames{"startAirplanePoint",
                                "finishAirplanePoint",
                                "DeathAreaStepRun",
                                "barrels0",
                                "barrels1",
                                "dropItems0",
                                "dropItems1",
                                "Weapons",
                                "CurrentWeapon",
                                "kills",
                                "deaths",
                                "assists",
                                "internalDanger",
                                "publicDanger",
                                "C0",
                                "C1",
                                "C2",
                                "C4",
                                "C5",
                                "C6",
                                "C7",
                                "OnWeaponShot",
                                "OnPlayerReload",
                                "OnPlayerSpawn",
                                "OnPlayerDie",
                                "Characters/Players/Commando",
                                "../../../../etc/passwd",
                                "/etc/passwd",
                                "Player",
                                "",
                                "Characters/Players/../../Jsons/MainConfig",
                                "\xff\xfe%s%n"};
constexpr std::array EventCodes{100, 101, 102, 103, 104, 105, 106, 109, 111,
                                113, 114, 115, 116, 150, 151, 152, 153, 160};

/// Reads a script; past its end every read gives zeros.
class Script
{
public:
    explicit Script(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    std::uint8_t Byte()
    {
        if (_bytes.empty())
            return 0;
        const std::uint8_t next = _bytes.front();
        _bytes = _bytes.subspan(1);
        return next;
    }
    template <class T> T Raw()
    {
        std::array<std::uint8_t, sizeof(T)> bits{};
        for (std::uint8_t& bit : bits)
            bit = Byte();
        return std::bit_cast<T>(bits);
    }
    /// Mostly a small number, now and then any at all.
    std::int32_t Number()
    {
        const std::uint8_t kind = Byte();
        return kind < 200 ? kind % 20 - 2 : Raw<std::int32_t>();
    }
    std::string Text()
    {
        const std::uint8_t kind = Byte();
        if (kind < 160)
            return KnownNames[kind % KnownNames.size()];
        if (kind < 250)
        {
            std::string text(Byte(), '\0');
            for (char& letter : text)
                letter = static_cast<char>(Byte());
            return text;
        }
        return std::string(Raw<std::uint16_t>(), 'x');
    }
    Vector3 Vector() { return {Float(), Float(), Float()}; }
    float Float()
    {
        const std::uint8_t kind = Byte();
        if (kind < 128)
            return static_cast<float>(kind) - 64;
        return Raw<float>();
    }
    Bytes Data()
    {
        Bytes data(Byte());
        for (std::uint8_t& each : data)
            each = Byte();
        return data;
    }
    Value Any(int depth = 0)
    {
        switch (Byte() % 14)
        {
        case 0:
            return {};
        case 1:
            return Byte() % 2 == 0;
        case 2:
            return Byte();
        case 3:
            return Number();
        case 4:
            return Float();
        case 5:
            return std::bit_cast<double>(Raw<std::uint64_t>());
        case 6:
            return Text();
        case 7:
            return Vector2{Float(), Float()};
        case 8:
            return Vector();
        case 9:
            return Quaternion{Float(), Float(), Float(), Float()};
        case 10: {
            std::vector<std::int32_t> numbers(Byte() % 16);
            for (std::int32_t& number : numbers)
                number = Number();
            return numbers;
        }
        case 11: {
            Table table;
            for (int count = depth < DeepestValue ? Byte() % 6 : 0; count > 0; --count)
                table[Byte() % 8] = Any(depth + 1);
            return table;
        }
        case 12:
            return Record{Byte(), Data()};
        default: {
            RecordArray records{Byte(), {}};
            for (int count = Byte() % 4; count > 0; --count)
                records.Items.push_back(Data());
            return records;
        }
        }
    }
    Values Several()
    {
        Values values(Byte() % 8);
        for (Value& value : values)
            value = Any();
        return values;
    }

private:
    std::span<const std::uint8_t> _bytes;
};

} // namespace

HostilePeer::HostilePeer(Playground& playground, const GameClient& victim)
    : _playground(playground), _transport(playground.Network()), _client(_transport, playground.RelayAddress())
{
    const auto room = victim.Get<INetworkConnector>().RoomName();
    if (!room)
        throw std::runtime_error("The victim is in no room.");
    const auto settings = RealtimeSettings::LoadFrom(victim.GetEngine().GetResources(), "Jsons/RealtimeConfig");
    _client.Configure({.AppId = settings.AppId, .Version = settings.Version});
    _client.SetNickname("Hostile");
    _client.OnWriteState += {&_owner, [this](const NetworkObject&, Values& stream) { stream = _state; }};
    _client.ConnectToRegion(EnumName(victim.Get<SharedData>().PreferredRegion));
    const auto reach = [&](EClientState state) {
        if (!_playground.RunUntil(
                [&] {
                    RunFrame();
                    return _client.State() == state;
                },
                LongestWayIn))
            throw std::runtime_error(fmt::format("The hostile peer is stuck at {}.", _client.StateName()));
    };
    reach(EClientState::ConnectedToMaster);
    _client.JoinLobby("lobby");
    reach(EClientState::JoinedLobby);
    _client.JoinRoom(*room);
    reach(EClientState::Joined);
}

void HostilePeer::Play(std::span<const std::uint8_t> bytes)
{
    Script script(bytes);
    while (!script.AtEnd() && _client.CurrentRoom())
    {
        for (int step = 0; step < StepsPerFrame && !script.AtEnd(); ++step)
        {
            const std::uint8_t action = script.Byte();
            const ETarget target = action & 0x80 ? ETarget::All : ETarget::Others;
            switch (action % 8)
            {
            case 0: {
                const std::uint8_t kind = script.Byte();
                const auto code = static_cast<std::uint8_t>(kind < 200 ? EventCodes[kind % EventCodes.size()] : kind);
                _client.RaiseEvent(code, script.Any(), target);
                break;
            }
            case 1:
                if (!_objects.empty())
                {
                    const ObjectId object = _objects[script.Byte() % _objects.size()];
                    std::string name = script.Text();
                    _client.Call(object, std::move(name), target, script.Several());
                }
                break;
            case 2: {
                std::string key = script.Text();
                _client.SetRoomProperties({{std::move(key), script.Any()}});
                break;
            }
            case 3: {
                std::string key = script.Text();
                _client.SetLocalPlayerProperties({{std::move(key), script.Any()}});
                break;
            }
            case 4: {
                std::string path = script.Text();
                const Vector3 position = script.Vector();
                if (const auto made = _client.Instantiate(std::move(path), position, {}, script.Any()))
                    _objects.push_back(made->Id);
                break;
            }
            case 5:
                if (!_objects.empty())
                    _client.Destroy(_objects[script.Byte() % _objects.size()]);
                break;
            case 6:
                _state = script.Several();
                break;
            default:
                for (int frames = script.Byte() % 30; frames > 0; --frames)
                    RunFrame();
            }
        }
        RunFrame();
    }
}

void HostilePeer::Leave()
{
    _client.Disconnect();
    RunFrame();
}

void HostilePeer::RunFrame()
{
    _client.Dispatch();
    _playground.RunFrames(1);
    _client.Flush();
}

} // namespace vexmoor
