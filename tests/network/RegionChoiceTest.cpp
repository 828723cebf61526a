#include "engine/core/Files.h"
#include "engine/storage/ProfileFolder.h"
#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;

class RegionChoiceTest : public GameTest
{
protected:
    RegionChoiceTest() { EmptyScene(ESceneType::Base); }
};

// Every region answers as fast as the others through one relay, so the first that the name server lists is nearest;
// when a round trip takes longer than a region is waited for, none answers and Europe is taken.
TEST_F(RegionChoiceTest, TheFirstListedOfEqualRegionsWinsAndEuropeWhenNoneAnswers)
{
    for (const auto& [delay, expected] : {std::pair{100ms, RegionCode::asia}, {600ms, RegionCode::eu}})
    {
        GameClient& client = AddClient({.Link = {.Delay = delay}});
        ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Base); }, 30));
        EXPECT_EQ(client.Get<SharedData>().PreferredRegion, expected);
        const std::string reports = ReadFile(client.GetEngine().Get<ProfileFolder>().AnalyticsFile()).value_or("");
        EXPECT_THAT(reports, testing::HasSubstr(fmt::format(R"("region":"{}")", EnumName(expected))));
    }
}

TEST_F(RegionChoiceTest, ASavedRegionIsUsedWithoutPingingEvenOffTheList)
{
    GameClient& client = AddClient({.Link = {.Delay = 100ms}});
    client.Get<SharedData>().PreferredRegion = RegionCode::kr;
    ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Base); }, 30));
    EXPECT_EQ(client.Get<SharedData>().PreferredRegion, RegionCode::kr);
    EXPECT_THAT(ReadFile(client.GetEngine().Get<ProfileFolder>().AnalyticsFile()).value_or(""),
                testing::Not(testing::HasSubstr("preferred_region")));
}

} // namespace
} // namespace vexmoor
