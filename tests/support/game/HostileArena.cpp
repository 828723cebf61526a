#include "support/game/HostileArena.h"

#include "engine/scene/SceneManager.h"

namespace vexmoor
{

HostileArena::HostileArena(std::uint32_t seed, EGameMode mode) : BattleTest(seed)
{
    constexpr float LongestRound = 100'000;
    SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 4);
    SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, LongestRound);
    // Its landing area long enough for the peer to play into it too.
    SetConfig(EConfigProperty::MaxCharactersCountInSurvival, 4);
    SetConfig(EConfigProperty::RoomLandingAreaDuration, 20);
    SetConfig(EConfigProperty::RoomRoundDurationSurvival, LongestRound);
    _anna = &AddPlayer(mode);
    _boris = &AddPlayer(mode);
    _hostile.emplace(*this, *_anna);
}

bool HostileArena::Play(std::span<const std::uint8_t> script)
{
    _hostile->Play(script);
    // The handlers refuse what they cannot use and say so; what they said is of no further use.
    log.Take("");
    return _anna->IsIn(ESceneType::Game) && _boris->IsIn(ESceneType::Game);
}

std::string HostileArena::Where() const
{
    const auto where = [](const GameClient& client) { return client.GetEngine().Scenes().ActiveName(); };
    return fmt::format("anna in {}, boris in {}", where(*_anna), where(*_boris));
}

} // namespace vexmoor
