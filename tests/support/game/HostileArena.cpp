#include "support/game/HostileArena.h"

#include "engine/scene/SceneManager.h"

namespace vexmoor
{

HostileArena::HostileArena(std::uint32_t seed) : BattleTest(seed)
{
    SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 4);
    SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, 100'000);
    _anna = &AddPlayer(EGameMode::Deathmatch);
    _boris = &AddPlayer(EGameMode::Deathmatch);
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
