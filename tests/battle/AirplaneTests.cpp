/*
 * Flies an airplane from the real factory along a fixed route and checks its position, its news of
 * the jump area, its jump points and its camera. The round, clock and route are members of the
 * fixture bound into its container, so a test ends the round or skips time by setting a field. Fly
 * creates the airplane, collects its news and keeps a handle to its object. The expected positions
 * follow from a start at x = -150 and a speed of 15 m/s.
 */
#include "battle/airplane/AirplaneCamera.h"
#include "battle/airplane/AirplaneFactory.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameTimeProvider.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "weapons/ArmoryTest.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

namespace
{

struct Round final : IGameRoundController
{
    bool RoundInProgress() const override { return InProgress; }
    EGameMode CurrentGameMode() const override { return EGameMode::Survival; }
    void Initialize(EGameMode) override {}
    void AddOnComplete(Action<>) override {}
    void SetTimeAnimationLevels(std::span<const float>) override {}
    void SetTimeSoundsLevels(std::span<const float>) override {}
    float GetTimePassed() const override { return 0; }
    void GameOver() override { InProgress = false; }
    void CustomUpdate(float) override {}
    void OnAppPause(bool) override {}
    void Dispose() override {}

    bool InProgress = true;
};

/// The battle's clock, which a test can move on as a pause of the application would.
struct BattleClock final : IGameTimeProvider
{
    explicit BattleClock(Engine& engine) : Source(engine) {}

    // The clock does not start at zero. An airplane that took its reading for the time in flight
    // would begin 40 * 15 = 600 m along, past the end of the route.
    float GameTime() const override { return 40 + Source.Time() + Skipped; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}

    Engine& Source;
    float Skipped = 0;
};

/// A route across the middle of the island, 300 m long, through a jump area like the island's.
struct Route final : ISpawnPointProviderAirplane
{
    void Initialize() override {}
    const SpawnPointInfo& GetRandomAirplaneSpawnPoint() override { return Points.front(); }
    const SpawnPointInfo* GetFarAirplaneSpawnPoint(Vector3) const override { return &Points.back(); }
    const SpawnPointInfo* GetSpawnPointById(std::string_view id) const override
    {
        // The result points into Points and is null for an unknown id, so Points must not change
        // while an airplane uses it.
        const auto point = std::ranges::find(Points, id, &SpawnPointInfo::Id);
        return point == Points.end() ? nullptr : &*point;
    }
    std::span<const SpawnPointInfo> GetAllSpawnPoints() const override { return Points; }

    std::vector<SpawnPointInfo> Points{{{-150, 100, 0}, {}, "West"}, {{150, 100, 0}, {}, "East"}};
};

class AirplaneTest : public ArmoryTest
{
protected:
    AirplaneTest()
    {
        // All three have to be bound before Fly resolves the factory.
        container.BindInstance<IGameRoundController>(round);
        container.BindInstance<IGameTimeProvider>(clock);
        container.BindInstance<ISpawnPointProviderAirplane>(route);
        container.Bind<IAirplaneFactory, AirplaneFactory>();
        Instantiate(R"({"name": "JumpArea", "tag": "AirdropArea", "layer": "Ignore Raycast", "position": [0, 110, 0],
                        "CylinderCollider": {"radius": 95, "height": 40, "trigger": true}})");
    }

    IAirplaneController& Fly(std::string_view start = "West", std::string_view finish = "East")
    {
        IAirplaneController& airplane = container.Resolve<IAirplaneFactory>().CreateAirplane(start, finish);
        // Subscribed before a frame runs, so the first entry into the area is not missed.
        airplane.OnJumpArea += {this, [this](bool inArea) { jumpAreaNews += inArea ? '+' : '-'; }};
        // The controller does not give out the airplane's object, but the camera's anchor is its
        // direct child.
        airplaneObject = airplane.CameraTransformParent().Parent();
        return airplane;
    }

    GameObject& MainCamera() const { return engine.RequireComponent<Camera>().Object(); }
    GameObject* AirplaneObject() const { return airplaneObject.Get(); }

    Round round;
    BattleClock clock{engine};
    Route route;
    std::string jumpAreaNews;
    // A handle turns null once the object is destroyed, which is how the tests see that the
    // airplane is gone.
    Handle<GameObject> airplaneObject;
};

} // namespace

TEST_F(AirplaneTest, FliesItsRouteByTheClockAndIsGoneSeventyFiveMetresPastTheFinish)
{
    IAirplaneController& airplane = Fly();
    ASSERT_NE(AirplaneObject(), nullptr);
    const AudioSource* engineSound = AirplaneObject()->GetComponentInChildren<AudioSource>();
    ASSERT_NE(engineSound, nullptr);
    EXPECT_TRUE(engineSound->IsPlaying());

    RunSeconds(10);
    // After 10 s it is in the middle, at x = 0. The tolerance is the way flown in one frame.
    EXPECT_NEAR(airplane.Position().x, -150 + 15 * 10, 15 * FrameTime);
    EXPECT_NEAR(AirplaneObject()->Position().x, airplane.Position().x, 1e-3f);
    EXPECT_NEAR(Angle(AirplaneObject()->Forward(), Axis::Right), 0, 1e-3f);

    // A pause moves it on to where the clock says at once.
    clock.Skipped = 5;
    RunFrames(1);
    // 10 s flown and 5 s skipped make 225 m, so x = 75. One more frame has run, hence the
    // tolerance of two.
    EXPECT_NEAR(airplane.Position().x, -150 + 15 * 15, 15 * 2 * FrameTime);

    // 300 m take 20 s, and it flies 5 s more.
    RunSeconds(9.5f);
    // The clock has now counted about 24.5 s of the 25 s, and the next second goes past the end.
    ASSERT_NE(AirplaneObject(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(AirplaneObject(), nullptr);
    // 25 s at 15 m/s are 375 m, which lead from -150 to 225. The controller still answers after
    // its object is gone.
    EXPECT_NEAR(airplane.Position().x, 150 + 75, 15 * FrameTime);
    const float last = airplane.Position().x;
    RunSeconds(1);
    // Compared exactly, because the position must stand still from here on.
    EXPECT_EQ(airplane.Position().x, last);
}

TEST_F(AirplaneTest, ARouteWithoutLengthStillFliesSomewhereForItsExtraTime)
{
    // With start and finish in one place the direction has no length, and dividing by that would
    // give values that are not finite. The flight then lasts only its extra 5 s: the object is
    // there at 4.5 s and gone at 5.5 s.
    IAirplaneController& airplane = Fly("West", "West");
    RunSeconds(4.5f);
    EXPECT_TRUE(IsFinite(airplane.Position()));
    ASSERT_NE(AirplaneObject(), nullptr);
    EXPECT_TRUE(IsFinite(AirplaneObject()->Forward()));
    RunSeconds(1);
    EXPECT_EQ(AirplaneObject(), nullptr);
}

TEST_F(AirplaneTest, TellsOfTheJumpAreaOnlyWhileTheRoundIsOn)
{
    for (const bool inProgress : {true, false})
    {
        SCOPED_TRACE(inProgress);
        jumpAreaNews.clear();
        round.InProgress = inProgress;
        Fly();
        // Longer than the 25 s of a flight, so the first airplane is gone before the second round
        // clears the news.
        RunSeconds(26);
        // The area has a radius of 95 m around the middle. The airplane enters near x = -95 after
        // about 3.7 s and leaves near 95 after about 16.3 s, which gives one '+' and then one '-'.
        EXPECT_EQ(jumpAreaNews, inProgress ? "+-" : "");
    }
}

TEST_F(AirplaneTest, EachJumpPointLiesBelowTheAirplaneWhereItIsNow)
{
    IAirplaneController& airplane = Fly();
    RunSeconds(2);
    // Kept as a copy, to be compared with the point two seconds later.
    const SpawnPointInfo first = airplane.GetJumpPoint();
    EXPECT_EQ(first.Id, "airplane_jump_point");
    EXPECT_NEAR(Length(first.Position - (airplane.Position() + Axis::Up * -4.5f)), 0, 1e-3f);
    RunSeconds(2);
    // Two seconds at 15 m/s move the point 30 m along the route.
    EXPECT_NEAR(airplane.GetJumpPoint().Position.x - first.Position.x, 30, 15 * FrameTime);
}

TEST_F(AirplaneTest, TheCameraOrbitsTheAnchorAtFortyMetresWithinItsPitchLimits)
{
    IAirplaneController& airplane = Fly();
    IAirplaneCameraController& camera = airplane.AirplaneCameraController();
    GameObject& anchor = airplane.CameraTransformParent();
    camera.SetCameraParent(&anchor);
    camera.SetLateUpdateState(true);

    camera.SetAimDirection({30, 50});
    camera.SetAimDirection({400, 50});
    // Both calls bring 50 and the pitch stands at 80, so the amounts add up and the sum is cut to
    // the limit.
    EXPECT_FLOAT_EQ(MainCamera().GetComponent<AirplaneCameraView>()->AngleY(), 80);
    camera.SetAimDirection({0, -500});
    EXPECT_FLOAT_EQ(MainCamera().GetComponent<AirplaneCameraView>()->AngleY(), -80);
    camera.SetAimDirection({0, 100});
    // The camera is placed in the late update, so a frame has to pass before its position means
    // anything.
    RunFrames(1);
    EXPECT_NEAR(Length(MainCamera().Position() - anchor.Position()), 40, 1e-3f);
    // It looks at the anchor.
    EXPECT_NEAR(Angle(MainCamera().Forward(), anchor.Position() - MainCamera().Position()), 0, 1e-2f);

    camera.SetLateUpdateState(false);
    RunFrames(1);
    // With the late update off, the camera sits on the anchor itself instead of 40 m away.
    EXPECT_NEAR(Length(MainCamera().Position() - anchor.Position()), 0, 1e-4f);
}

TEST_F(AirplaneTest, TheMainCameraOutlivesAnAirplaneThatItStillHangsOn)
{
    IAirplaneController& airplane = Fly();
    // This makes the camera part of the airplane's hierarchy. Destroying an object takes its
    // children along, so the camera has to be released before the airplane goes.
    airplane.AirplaneCameraController().SetCameraParent(&airplane.CameraTransformParent());
    airplane.AirplaneCameraController().SetLateUpdateState(true);
    RunSeconds(26);
    ASSERT_EQ(AirplaneObject(), nullptr);
    GameObject& camera = MainCamera();
    EXPECT_FALSE(camera.IsDestroyed());
    // The camera is back at the top of the scene, with no link to the destroyed anchor.
    EXPECT_EQ(camera.Parent(), nullptr);
}

} // namespace vexmoor
