#include "support/game/GameTest.h"
#include "support/game/Monkey.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

TEST(MonkeyTest, TouchesEverythingAndIsNeverStuck)
{
    constexpr float GameSeconds = 900;
    CapturedLog log;
    Playground playground(3);
    Monkey monkey(playground, 3);
    for (const std::string& finding : monkey.Play(GameSeconds))
        ADD_FAILURE() << finding;
    EXPECT_THAT(monkey.ScenesSeen(), testing::IsSupersetOf({"Base", "Game", "Polygon", "Lobby"}));
}

} // namespace
} // namespace vexmoor
