#include "support/game/GameTest.h"
#include "support/game/Monkey.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

TEST(MonkeyTest, TouchesEverythingAndIsNeverStuck)
{
    // Long enough for a visit to each of the five ways in.
    constexpr float LongestVisit = 120;
    constexpr float GameSeconds = 5 * LongestVisit + 30;
    CapturedLog log;
    Playground playground(3);
    Monkey monkey(playground, 3, LongestVisit);
    for (const std::string& finding : monkey.Play(GameSeconds))
        ADD_FAILURE() << finding;
    EXPECT_THAT(monkey.ScenesSeen(), testing::IsSupersetOf({"Base", "Game", "Polygon", "Lobby"}));
}

TEST(MonkeyTest, FindsAScreenWithNoWayOut)
{
    CapturedLog log;
    Playground playground(3);
    // A hub with nothing in it: no control, and nothing that moves on by itself.
    playground.EmptyScene(ESceneType::Base);
    Monkey monkey(playground, 3);
    EXPECT_THAT(monkey.Play(60),
                testing::Contains(testing::HasSubstr("In Base, after 1 visits: This screen cannot be left")));
}

} // namespace
} // namespace vexmoor
