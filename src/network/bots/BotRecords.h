/*
 * Declares the records as plain structs, each with the Code it is registered under, its size in
 * bytes, and a static pair of functions that turn it into bytes and back.
 * RealtimeCustomTypesBuilder takes these members by name, so every record needs Code, Serialize
 * and Deserialize. Codes, sizes and bit layouts are shared by both ends of the link and have to
 * change on both together.
 */
#pragma once

#include "contracts/bots/EBotAiState.h"
#include "contracts/characters/HitInfo.h"
#include "contracts/weapons/EWeaponType.h"
#include "engine/core/Math.h"
#include "realtime/client/CustomTypes.h"

namespace vexmoor
{

// The compact records in which the master mirrors its bots; INetworkEventSystem::Records() packs and unpacks them.
// Ids run from 0 to 16382, with -1 for none; positions arrive up to 2 cm lower on each axis. Enums arrive as the
// numbers that were sent, members or not. Deserialize throws for bytes of the wrong length.

using RecordBytes = std::span<const uint8_t>;

// All three fields share one word, which leaves 4 bits for AiState.
struct RealtimeAiAimBotData
{
    static constexpr uint8_t Code = 65;
    static constexpr size_t Length = 4;
    static realtime::Bytes Serialize(const RealtimeAiAimBotData& record);
    static RealtimeAiAimBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    int TargetCharacterId = 0;
    EBotAiState AiState{};
};

struct RealtimeUpdateBotData
{
    static constexpr uint8_t Code = 66;
    // Two full words and a 16-bit one for Hp.
    static constexpr size_t Length = 10;
    static realtime::Bytes Serialize(const RealtimeUpdateBotData& record);
    static RealtimeUpdateBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    // Travels as a signed 16-bit number, from -32768 to 32767.
    int Hp = 0;
    Vector3 Position;
};

struct RealtimeAiMoveBotData
{
    static constexpr uint8_t Code = 67;
    static constexpr size_t Length = 10;
    static realtime::Bytes Serialize(const RealtimeAiMoveBotData& record);
    static RealtimeAiMoveBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    Vector3 TargetPosition;
    // Has 16 bits here, against 4 in the aim and start records.
    EBotAiState AiState{};
};

struct RealtimeAirdropBotData
{
    static constexpr uint8_t Code = 68;
    // Three full words for the two points, and a 16-bit one for Id.
    static constexpr size_t Length = 14;
    static realtime::Bytes Serialize(const RealtimeAirdropBotData& record);
    static RealtimeAirdropBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    Vector3 StartPosition;
    Vector3 FinishPosition;
};

struct RealtimeBoolBotData
{
    static constexpr uint8_t Code = 69;
    static constexpr size_t Length = 4;
    static realtime::Bytes Serialize(const RealtimeBoolBotData& record);
    static RealtimeBoolBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    bool Boolean = false;
};

struct RealtimeDieBotData
{
    static constexpr uint8_t Code = 70;
    // The size without assists; each pair of them, even if only half filled, adds 4 bytes.
    static constexpr size_t BaseLength = 8;
    static realtime::Bytes Serialize(const RealtimeDieBotData& record);
    static RealtimeDieBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    int KillerId = 0;
    EHitType HitType{};
    EWeaponType WeaponType{};
    EDamageType DamageType{};
    // From 0 to 62, or -1 for none.
    int WeaponId = 0;
    // Only the first 63 are sent; the list keeps its order.
    std::vector<int> AssistsId;
};

struct RealtimeSpawnBotData
{
    static constexpr uint8_t Code = 71;
    static constexpr size_t Length = 8;
    static realtime::Bytes Serialize(const RealtimeSpawnBotData& record);
    static RealtimeSpawnBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    Vector3 Position;
};

struct RealtimeStartBotData
{
    static constexpr uint8_t Code = 72;
    // Five full words and a 16-bit one.
    static constexpr size_t Length = 22;
    static realtime::Bytes Serialize(const RealtimeStartBotData& record);
    static RealtimeStartBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    // Sent in 10 bits, as Deaths is; larger numbers lose their upper bits.
    int Kills = 0;
    int Deaths = 0;
    int Assits = 0;
    bool ShotAvailable = false;
    int TargetCharacterId = 0;
    // Sent in 8 bits, from 0 to 255, with no value kept for none.
    int WeaponId = 0;
    Vector3 Position;
    Vector3 TargetPosition;
    EBotAiState AimMoveState{};
    EBotAiState AimAimState{};
};

struct RealtimeStatBotData
{
    static constexpr uint8_t Code = 73;
    static constexpr size_t Length = 8;
    static realtime::Bytes Serialize(const RealtimeStatBotData& record);
    static RealtimeStatBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    // The three counts go up to 16382, like an id.
    int Kills = 0;
    int Deaths = 0;
    int Assists = 0;
};

struct RealtimeWeaponBotData
{
    static constexpr uint8_t Code = 74;
    static constexpr size_t Length = 4;
    static realtime::Bytes Serialize(const RealtimeWeaponBotData& record);
    static RealtimeWeaponBotData Deserialize(RecordBytes bytes);

    int Id = 0;
    // From 0 to 62, or -1 for none.
    int WeaponId = 0;
};

} // namespace vexmoor
