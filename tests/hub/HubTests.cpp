#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "support/game/GameTest.h"

namespace vexmoor
{
namespace
{

class HubTest : public GameTest
{
protected:
    /// Logs in and waits until the intro has handed the avatar over.
    GameClient& Arrive(const ClientOptions& options = {})
    {
        GameClient& client = AddClientIn(ESceneType::Base, options);
        EXPECT_TRUE(RunUntil([&] { return client.Get<ICameraControllerSwitcher>().CamerasCount() > 0; }, 20));
        return client;
    }
};

TEST_F(HubTest, TheIntroEndsInTheMainMenuWithTheThirdPersonCamera)
{
    GameClient& anna = Arrive();
    EXPECT_EQ(anna.Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::MainMenu);
    EXPECT_EQ(anna.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::ThirdPerson);
    RunSeconds(2);
    anna.SaveScreenshot("hub-arrival");
}

} // namespace
} // namespace vexmoor
