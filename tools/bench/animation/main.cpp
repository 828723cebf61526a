// What a frame of animation costs for a crowd of armed soldiers who keep changing direction.

#include "engine/animation/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"

#include <fmt/core.h>

#include <ctime>

namespace vexmoor
{
namespace
{

// The name printed by main contains this number as plain text, so the two have to change together.
constexpr int Soldiers = 64;
constexpr int Frames = 3000;

Animator& AddSoldier(Engine& engine)
{
    Resources& resources = engine.GetResources();
    GameObject& figure = engine.Instantiate(resources.Require<ObjectTemplate>("Characters/Figure"));
    const GameObject& gun =
        engine.Instantiate(resources.Require<ObjectTemplate>("Weapons/AK47"), figure.Find("ThirdPersonWeaponPivot"));
    auto& animator = figure.RequireComponent<Animator>();
    // Holds pointers to the gun's hand points and reads their positions on every pass, so the
    // hands follow the gun as the figure moves it.
    const auto hold = [left = gun.Find("LeftHandPoint"), right = gun.Find("RightHandPoint")](IkGoals& goals) {
        goals = {{1, 0.3f, 1, {5, 2, 100}}, {1, left->Position(), 1}, {1, right->Position(), 1}};
    };
    animator.OnIkPass += {&figure, hold};
    return animator;
}

double MicrosecondsPerFrame()
{
    Resources resources(Resources::ShippedRoots());
    Engine engine(resources, {.IgnoreUnknownComponents = true});
    std::vector<Animator*> crowd;
    while (crowd.size() < Soldiers)
        crowd.push_back(&AddSoldier(engine));

    // Loading and creating the crowd stay outside the measurement. std::clock counts processor
    // time, not elapsed time.
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < Frames; ++frame)
    {
        // Heading starts at the engine's time and grows by one per soldier, so neighbours move
        // differently and everyone turns from frame to frame.
        for (float heading = engine.Time(); Animator * animator : crowd)
        {
            animator->SetFloat("Direction (VelX)", std::sin(++heading));
            animator->SetFloat("Speed (VelY)", 3 * std::cos(heading));
        }
        engine.RunFrame(1.0f / 30);
    }
    // Three seconds of processor time over 3000 frames would give 1000.
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC * 1e6 / Frames;
}

} // namespace
} // namespace vexmoor

int main()
{
    fmt::print("animation_us_per_frame_64 {:.0f}\n", vexmoor::MicrosecondsPerFrame());
}
