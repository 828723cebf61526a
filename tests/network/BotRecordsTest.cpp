/*
 * Fixes the wire format of the bot records and the rule by which network time is unwrapped.
 * RoundTrip sends a record through Serialize and Deserialize and also checks that other lengths
 * are refused. Exact bytes are compared separately, because a change made alike in writer and
 * reader would survive a round trip. Coordinates lose precision on the way, so positions are
 * compared with a tolerance or with the exact decoded step.
 */
#include "network/bots/BotRecords.h"
#include "network/bots/RealtimeUtilsSerialize.h"
#include "network/time/RealtimeTimeProvider.h"
#include "support/core/Near.h"

namespace vexmoor
{
namespace
{

using realtime::Bytes;

// One coordinate step is 1200 / 65536, about 0.018. Even with all three axes off by a whole step
// the distance is about 0.032, still inside this tolerance.
constexpr float Step = 0.04f;

// Decodes before touching the bytes, then tries one byte too many and one too few. For an 8 byte
// record the refused lengths are 9 and 7, which is why the resize takes off two.
template <class Record> Record RoundTrip(const Record& record)
{
    Bytes bytes = Record::Serialize(record);
    const Record decoded = Record::Deserialize(bytes);
    bytes.push_back(0);
    EXPECT_THROW(Record::Deserialize(bytes), std::runtime_error);
    bytes.resize(bytes.size() - 2);
    EXPECT_THROW(Record::Deserialize(bytes), std::runtime_error);
    return decoded;
}

TEST(BotRecords, HaveTheirExactBytes)
{
    EXPECT_EQ(RealtimeSpawnBotData::Serialize({1234, {12.5f, 3.25f, -40}}),
              (Bytes{0x82, 0xaa, 0x80, 0xb1, 0x77, 0x77, 0x04, 0xd2}));
    EXPECT_EQ(RealtimeAiAimBotData::Serialize({1500, -1, EBotAiState::AttacksTarget}), (Bytes{0x17, 0x73, 0xff, 0xf5}));
    EXPECT_EQ(RealtimeDieBotData::Serialize(
                  {1500, 2001, EHitType::Headshot, EWeaponType::Rifle, EDamageType::Weapon, 12, {3001, 4001, 5001}}),
              (Bytes{0x17, 0x70, 0x7d, 0x11, 0x00, 0x0c, 0x03, 0x03, 0x0f, 0xa1, 0x0b, 0xb9, 0x00, 0x00, 0x13, 0x89}));
    EXPECT_EQ(RealtimeWeaponBotData::Serialize({1500, 7}), (Bytes{0x01, 0x77, 0x00, 0x07}));
    EXPECT_EQ(RealtimeWeaponBotData::Serialize({-1, -1}), (Bytes{0x0f, 0xff, 0xc0, 0x3f}));
}

TEST(BotRecords, CoordinatesTakeSixteenBitsInsideTheBoxAndTheNearerEndOutsideIt)
{
    // A value becomes (value + 600) * 65536 / 1200, cut to a whole step and held within 0 to
    // 65535. For 12.5 that is 33450.67, so 33450, which reads back as 12.48779296875. Values
    // beyond the box take the nearer end, and NaN takes the low one.
    const std::tuple<float, uint32_t, float> cases[] = {
        {-600, 0, -600},
        {0, 32768, 0},
        {599.99f, 65535, 599.981689453125f},
        {12.5f, 33450, 12.48779296875f},
        {5000, 65535, 599.981689453125f},
        {-5000, 0, -600},
        {NAN, 0, -600},
    };
    for (const auto& [value, steps, decoded] : cases)
    {
        EXPECT_EQ(RealtimeUtilsSerialize::ToInt16(value), steps) << value;
        EXPECT_EQ(RealtimeUtilsSerialize::ToFloat(steps), decoded) << value;
    }
    EXPECT_EQ(RealtimeSpawnBotData::Deserialize(RealtimeSpawnBotData::Serialize({1234, {12.5f, 3.25f, -40}})).Position,
              Vector3(12.48779296875f, 3.240966796875f, -40.008544921875f));
}

TEST(BotRecords, ReadBackAndRefuseAnyOtherLength)
{
    const Vector3 here(10, 20, -30);
    const Vector3 there(-400, 5, 599);

    // The 1030 kills come back as 6, since 1030 is 1024 + 6 and the high part does not fit the
    // field. The neighbouring fields must stay intact.
    const auto start = RoundTrip(RealtimeStartBotData{9998, 1030, 4, -1, true, 3, 14, here, there, EBotAiState::Moving,
                                                      EBotAiState::FindsTarget});
    EXPECT_EQ(std::tuple(start.Id, start.Kills, start.Deaths, start.Assits, start.ShotAvailable,
                         start.TargetCharacterId, start.WeaponId, start.AimMoveState, start.AimAimState),
              std::tuple(9998, 6, 4, -1, true, 3, 14, EBotAiState::Moving, EBotAiState::FindsTarget));
    EXPECT_THAT(start.Position, Near(here, Step));
    EXPECT_THAT(start.TargetPosition, Near(there, Step));

    const auto airdrop = RoundTrip(RealtimeAirdropBotData{1000, here, there});
    EXPECT_THAT(airdrop.StartPosition, Near(here, Step));
    EXPECT_THAT(airdrop.FinishPosition, Near(there, Step));

    const auto death =
        RoundTrip(RealtimeDieBotData{1000, -1, {}, EWeaponType::MashineGun, EDamageType::Barrel, -1, {7}});
    EXPECT_EQ(std::tuple(death.KillerId, death.WeaponType, death.DamageType, death.WeaponId, death.AssistsId),
              std::tuple(-1, EWeaponType::MashineGun, EDamageType::Barrel, -1, std::vector{7}));

    const auto statistic = RoundTrip(RealtimeStatBotData{1000, -1, 2, 3});
    EXPECT_EQ(std::tuple(statistic.Id, statistic.Kills, statistic.Deaths, statistic.Assists),
              std::tuple(1000, -1, 2, 3));
    EXPECT_EQ(RoundTrip(RealtimeUpdateBotData{1000, -5, here}).Hp, -5);
    EXPECT_EQ(RoundTrip(RealtimeAiMoveBotData{1000, here, EBotAiState::FindWeapon}).AiState, EBotAiState::FindWeapon);
    EXPECT_EQ(RoundTrip(RealtimeBoolBotData{1000, true}).Id, 1000);
    EXPECT_EQ(RoundTrip(RealtimeAiAimBotData{1000, -1, {}}).TargetCharacterId, -1);
}

TEST(BotRecords, ACoordinateOutOfRangeIsClampedAndSparesItsNeighbours)
{
    // The overflowing y and z must not spill into each other or into the id. Exact comparison
    // works because 0 falls on step 32768 and the other two on the ends.
    const auto spawn = RoundTrip(RealtimeSpawnBotData{1234, {0, 5000, -5000}});
    EXPECT_EQ(spawn.Id, 1234);
    EXPECT_EQ(spawn.Position, Vector3(0, 599.981689453125f, -600));
}

TEST(NetworkTime, OnlyALargeDropIsAWrap)
{
    constexpr double Range = RealtimeTimeProvider::MaxTimeValue;
    // A small step back, such as 99.5 after 100, is kept as it is.
    EXPECT_EQ(RealtimeTimeProvider::Unwrap(99.5, 100), 99.5);
    // Falling from just below the range to 1 is a wrap, so one whole range is added.
    EXPECT_EQ(RealtimeTimeProvider::Unwrap(1, Range - 1), Range + 1);
    // The previous time may already lie beyond the range; a raw 2 after Range + 1 continues as
    // Range + 2.
    EXPECT_EQ(RealtimeTimeProvider::Unwrap(2, Range + 1), Range + 2);
}

} // namespace
} // namespace vexmoor
