/*
 * Checks that a camera's conversions between world, screen, viewport and clip space agree on one
 * point, and which camera counts as the main one.
 */
#include "engine/render/Camera.h"

#include "support/EngineTest.h"

namespace vexmoor
{

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysProjectionsAndTheDrawnPictureAgree)
{
    const auto& camera =
        Instantiate(R"({"Camera": {"fieldOfView": 90}, "position": [5, 2, 0], "rotation": [0, 90, 0], "scale": 3})")
            .RequireComponent<Camera>();
    engine.SetScreenSize({200, 100});

    // Facing east, the top right corner is up and to the south.
    const Vector3 corner(15, 12, -20);
    // Ten metres ahead, 90 degrees of view reach 10 up and, on a screen twice as wide as high, 20
    // to the side. The object's scale of 3 must not enter into it.
    EXPECT_LT(Distance(camera.WorldToScreenPoint(corner), {200, 100, 10}), 1e-3f);
    EXPECT_LT(Distance(camera.ViewportToWorldPoint({1, 1, 10}), corner), 1e-3f);
    const Ray ray = camera.ScreenPointToRay({200, 100});
    EXPECT_LT(Distance(ray.PointAt(Distance(corner, {5, 2, 0})), corner), 1e-3f);
    const Vector4 clip = camera.WorldToClip() * Vector4(corner, 1);
    EXPECT_LT(Distance(Vector2(clip) / clip.w, {1, 1}), 1e-3f);

    // A point behind has negative depth, and one in the eye itself must come out finite although
    // its depth is zero.
    EXPECT_LT(camera.WorldToViewportPoint({0, 2, 0}).z, 0);
    EXPECT_TRUE(IsFinite(camera.WorldToViewportPoint({5, 2, 0})));
}

TEST_F(CameraTest, TheMainOneIsEnabledAndHasNoOrder)
{
    Instantiate(R"({"Camera": {"order": 5}})");
    EXPECT_EQ(Camera::Main(engine), nullptr);
    GameObject& main = Instantiate(R"({"Camera": {}})");
    EXPECT_EQ(Camera::Main(engine), main.GetComponent<Camera>());
    main.Destroy();
    RunFrames(1);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

} // namespace vexmoor
