/*
 * Packs each bot record into 32-bit words and unpacks it again. Every Serialize builds its words
 * from bit fields and hands them to Write, while every Deserialize gets them back from Read, which
 * checks the length first. The two methods of a record must name the same widths and shifts, since
 * nothing in the bytes describes the layout. Fields made by SerializeID or Field::Serialize can
 * carry -1 for none; those made by Bits are plain masked numbers.
 */
#include "network/bots/BotRecords.h"

#include "network/bots/RealtimeUtilsSerialize.h"

#include <fmt/core.h>

namespace vexmoor
{

namespace
{

using realtime::Bytes;
using Field = RealtimeUtilsSerialize;

// The number of assists travels in 6 bits, whose largest value is 63.
constexpr size_t MostAssists = 63;

/// Big-endian 32-bit words; where the length is no multiple of four, the last word is a 16-bit one.
Bytes Write(std::span<const uint32_t> words, size_t length)
{
    Bytes bytes;
    // With a length of 10, the third word starts with 2 bytes left, so only its bits 15 to 0 are
    // written. Fields of such a last word must therefore stay below bit 16.
    for (const uint32_t word : words)
        for (int shift = length - bytes.size() < 4 ? 8 : 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(word >> shift));
    return bytes;
}

Bytes Write(std::initializer_list<uint32_t> words, size_t length)
{
    return Write(std::span(words.begin(), words.size()), length);
}

std::vector<uint32_t> Read(RecordBytes bytes, size_t length)
{
    if (bytes.size() != length)
        throw std::runtime_error(fmt::format("Error. A bot record has {} bytes, not {}", bytes.size(), length));
    // Rounds up, so that 10 bytes give three words. A final pair of bytes ends in the low half of
    // its word, which is where Write took it from.
    std::vector<uint32_t> words((length + 3) / 4);
    for (size_t i = 0; i < length; ++i)
        words[i / 4] = words[i / 4] << 8 | bytes[i];
    return words;
}

// Keeps the low bits of the value and drops the rest without an error: 1024 in 10 bits becomes 0.
// The count must stay below 32, as shifting a 32-bit one by 32 is undefined.
template <class T> uint32_t Bits(T value, int count, int shift = 0)
{
    return (static_cast<uint32_t>(value) & ((1u << count) - 1)) << shift;
}

// The sign comes back only if T is just as wide as the field.
template <class T> T BitsOf(uint32_t word, int count, int shift = 0)
{
    return static_cast<T>(Bits(word >> shift, count));
}

// A point takes one word for x and y, and half of another for z.

uint32_t XAndY(Vector3 point)
{
    return Field::ToInt32(point.x, point.y);
}

// The id takes bits 0 to 13, which leaves bits 14 and 15 zero under z.
uint32_t ZAndId(Vector3 point, int id)
{
    return Field::ToInt16(point.z) << 16 | Field::SerializeID(id, 0);
}

// ToFloat looks at the low 16 bits only, so callers may pass a whole word for its low half but
// must shift the high half down.
Vector3 Point(uint32_t xAndY, uint32_t z)
{
    return {Field::ToFloat(xAndY >> 16), Field::ToFloat(xAndY), Field::ToFloat(z)};
}

// Two ids share a word, and an odd one takes a whole word: 3 assists give 8 + 2 * 4 = 16 bytes.
size_t DeathLength(size_t assistCount)
{
    return RealtimeDieBotData::BaseLength + (assistCount + 1) / 2 * 4;
}

} // namespace

Bytes RealtimeAiAimBotData::Serialize(const RealtimeAiAimBotData& record)
{
    // Id is in bits 18 to 31, the target in bits 4 to 17 and the state in bits 0 to 3. Id 3 with
    // target -1 and state 2 gives 0x000FFFF2.
    return Write(
        {Field::SerializeID(record.Id, 18) | Field::SerializeID(record.TargetCharacterId, 4) | Bits(record.AiState, 4)},
        Length);
}

RealtimeAiAimBotData RealtimeAiAimBotData::Deserialize(RecordBytes bytes)
{
    const uint32_t word = Read(bytes, Length)[0];
    return {Field::DeserializeID(word, 18), Field::DeserializeID(word, 4), BitsOf<EBotAiState>(word, 4)};
}

Bytes RealtimeUpdateBotData::Serialize(const RealtimeUpdateBotData& record)
{
    return Write({XAndY(record.Position), ZAndId(record.Position, record.Id), Bits(record.Hp, 16)}, Length);
}

RealtimeUpdateBotData RealtimeUpdateBotData::Deserialize(RecordBytes bytes)
{
    const auto words = Read(bytes, Length);
    // Going through int16_t restores a negative Hp: -5 travels as 0xFFFB. The braces fill the
    // fields by position, so their order in the struct matters here.
    return {Field::DeserializeID(words[1], 0), BitsOf<int16_t>(words[2], 16), Point(words[0], words[1] >> 16)};
}

Bytes RealtimeAiMoveBotData::Serialize(const RealtimeAiMoveBotData& record)
{
    return Write({XAndY(record.TargetPosition), ZAndId(record.TargetPosition, record.Id), Bits(record.AiState, 16)},
                 Length);
}

RealtimeAiMoveBotData RealtimeAiMoveBotData::Deserialize(RecordBytes bytes)
{
    const auto words = Read(bytes, Length);
    return {Field::DeserializeID(words[1], 0), Point(words[0], words[1] >> 16), BitsOf<EBotAiState>(words[2], 16)};
}

Bytes RealtimeAirdropBotData::Serialize(const RealtimeAirdropBotData& record)
{
    // The two heights share the third word, start in the high half and finish in the low one. The
    // id is alone in the 16-bit last word.
    return Write({XAndY(record.StartPosition), XAndY(record.FinishPosition),
                  Field::ToInt32(record.StartPosition.z, record.FinishPosition.z), Field::SerializeID(record.Id, 0)},
                 Length);
}

RealtimeAirdropBotData RealtimeAirdropBotData::Deserialize(RecordBytes bytes)
{
    const auto words = Read(bytes, Length);
    return {Field::DeserializeID(words[3], 0), Point(words[0], words[2] >> 16), Point(words[1], words[2])};
}

Bytes RealtimeBoolBotData::Serialize(const RealtimeBoolBotData& record)
{
    // Id 5 with true gives 5 * 2 + 1 = 11.
    return Write({Field::SerializeID(record.Id, 1) | Bits(record.Boolean, 1)}, Length);
}

RealtimeBoolBotData RealtimeBoolBotData::Deserialize(RecordBytes bytes)
{
    const uint32_t word = Read(bytes, Length)[0];
    return {Field::DeserializeID(word, 1), BitsOf<bool>(word, 1)};
}

Bytes RealtimeDieBotData::Serialize(const RealtimeDieBotData& record)
{
    const size_t assistCount = std::min(record.AssistsId.size(), MostAssists);
    // The second word holds, from bit 17 down, the weapon type, the damage type, the weapon id and
    // the number of assists. In the first three all ones mean -1, so a weapon id of 63 would not
    // survive the trip.
    std::vector<uint32_t> words{Field::SerializeID(record.Id, 18) | Field::SerializeID(record.KillerId, 4) |
                                    Bits(record.HitType, 4),
                                Field::Serialize(static_cast<int>(record.WeaponType), 5, 17) |
                                    Field::Serialize(static_cast<int>(record.DamageType), 5, 12) |
                                    Field::Serialize(record.WeaponId, 6, 6) | Bits(assistCount, 6)};
    // The added words are zero, which lets the loop put ids in with a plain OR.
    words.resize(DeathLength(assistCount) / 4);
    // Assists 0 and 1 go to the low and high half of word 2, assist 2 to the low half of word 3.
    for (size_t i = 0; i < assistCount; ++i)
        words[2 + i / 2] |= Field::SerializeID(record.AssistsId[i], i % 2 == 0 ? 0 : 16);
    return Write(words, DeathLength(assistCount));
}

RealtimeDieBotData RealtimeDieBotData::Deserialize(RecordBytes bytes)
{
    // The count must be known before the length can be checked; it is in the low 6 bits of byte 7,
    // the last of the second word. Bytes too short to have one count as no assists, and Read then
    // throws for them.
    const size_t assistCount = bytes.size() < BaseLength ? 0 : Bits(bytes[BaseLength - 1], 6);
    const auto words = Read(bytes, DeathLength(assistCount));
    RealtimeDieBotData record{.Id = Field::DeserializeID(words[0], 18),
                              .KillerId = Field::DeserializeID(words[0], 4),
                              .HitType = BitsOf<EHitType>(words[0], 4),
                              .WeaponType = static_cast<EWeaponType>(Field::Deserialize(words[1], 5, 17)),
                              .DamageType = static_cast<EDamageType>(Field::Deserialize(words[1], 5, 12)),
                              .WeaponId = Field::Deserialize(words[1], 6, 6)};
    for (size_t i = 0; i < assistCount; ++i)
        record.AssistsId.push_back(Field::DeserializeID(words[2 + i / 2], i % 2 == 0 ? 0 : 16));
    return record;
}

Bytes RealtimeSpawnBotData::Serialize(const RealtimeSpawnBotData& record)
{
    // Id 7 at the origin gives 0x80008000 and 0x80000007, as 0 lies in the middle of the
    // coordinate range.
    return Write({XAndY(record.Position), ZAndId(record.Position, record.Id)}, Length);
}

RealtimeSpawnBotData RealtimeSpawnBotData::Deserialize(RecordBytes bytes)
{
    const auto words = Read(bytes, Length);
    return {Field::DeserializeID(words[1], 0), Point(words[0], words[1] >> 16)};
}

Bytes RealtimeStartBotData::Serialize(const RealtimeStartBotData& record)
{
    // Kills and Deaths have 10 bits each, from 0 to 1023. The last word is a 16-bit one: Assits
    // fills bits 2 to 15, bit 1 is free and bit 0 is ShotAvailable.
    return Write(
        {Field::SerializeID(record.TargetCharacterId, 18) | Bits(record.Kills, 10, 8) | Bits(record.WeaponId, 8),
         Field::SerializeID(record.Id, 18) | Bits(record.Deaths, 10, 8) | Bits(record.AimMoveState, 4, 4) |
             Bits(record.AimAimState, 4),
         XAndY(record.TargetPosition), XAndY(record.Position),
         Field::ToInt32(record.TargetPosition.z, record.Position.z),
         Field::SerializeID(record.Assits, 2) | Bits(record.ShotAvailable, 1)},
        Length);
}

RealtimeStartBotData RealtimeStartBotData::Deserialize(RecordBytes bytes)
{
    const auto words = Read(bytes, Length);
    // The fields are spread over the words in another order than in the struct: Id is in the
    // second word, and the target's position comes before the bot's own.
    return {.Id = Field::DeserializeID(words[1], 18),
            .Kills = BitsOf<int>(words[0], 10, 8),
            .Deaths = BitsOf<int>(words[1], 10, 8),
            .Assits = Field::DeserializeID(words[5], 2),
            .ShotAvailable = BitsOf<bool>(words[5], 1),
            .TargetCharacterId = Field::DeserializeID(words[0], 18),
            .WeaponId = BitsOf<int>(words[0], 8),
            .Position = Point(words[3], words[4]),
            .TargetPosition = Point(words[2], words[4] >> 16),
            .AimMoveState = BitsOf<EBotAiState>(words[1], 4, 4),
            .AimAimState = BitsOf<EBotAiState>(words[1], 4)};
}

Bytes RealtimeStatBotData::Serialize(const RealtimeStatBotData& record)
{
    // The counts use id fields, so they arrive intact up to 16382. Assists shares a word with Id,
    // not with the other counts.
    return Write({Field::SerializeID(record.Id, 16) | Field::SerializeID(record.Assists, 0),
                  Field::SerializeID(record.Kills, 16) | Field::SerializeID(record.Deaths, 0)},
                 Length);
}

RealtimeStatBotData RealtimeStatBotData::Deserialize(RecordBytes bytes)
{
    const auto words = Read(bytes, Length);
    return {.Id = Field::DeserializeID(words[0], 16),
            .Kills = Field::DeserializeID(words[1], 16),
            .Deaths = Field::DeserializeID(words[1], 0),
            .Assists = Field::DeserializeID(words[0], 0)};
}

Bytes RealtimeWeaponBotData::Serialize(const RealtimeWeaponBotData& record)
{
    // The weapon id has bits 0 to 5, where 63 stands for -1, and Id begins at bit 14.
    return Write({Field::SerializeID(record.Id, 14) | Field::Serialize(record.WeaponId, 6, 0)}, Length);
}

RealtimeWeaponBotData RealtimeWeaponBotData::Deserialize(RecordBytes bytes)
{
    const uint32_t word = Read(bytes, Length)[0];
    return {Field::DeserializeID(word, 14), Field::Deserialize(word, 6, 0)};
}

} // namespace vexmoor
