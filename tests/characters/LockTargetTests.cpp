#include "characters/aimlock/LockTarget.h"
#include "contracts/characters/ICharacterModel.h"
#include "weapons/ArmoryTest.h"

#include <cmath>

namespace vexmoor
{

namespace
{

constexpr Vector3 EyeHeight{0, 1.6f, 0};

class LockTargetTest : public ArmoryTest
{
protected:
    IPlayer& Place(IPlayer& character, Vector3 position, Vector3 velocity = {})
    {
        character.Model().SetPosition(position, false);
        character.Model().SetViewPosition(position + EyeHeight);
        character.Model().SetVelocity(velocity);
        return character;
    }

    /// One whole glide of the random offset, which then rests on the offset that was drawn.
    static void Settle(LockTarget& lock)
    {
        lock.CustomUpdate(0.1f);
        lock.CustomUpdate(0.1f);
    }
};

TEST_F(LockTargetTest, ItLeadsARunnerByUpToASecondAndWandersFartherTheFartherItIs)
{
    IPlayer& runner = Place(AddPlayer({}, false), {0, 0, 60}, {5, 0, 0});
    // Three fifths of the way to the longest lead, which is one second of the runner's velocity.
    const Vector3 predicted = runner.Position() + EyeHeight + Vector3{5, 0, 0} * 0.84f;
    const float wander = std::pow(0.15f * 60, 0.3f);
    struct Case
    {
        float Dispersion, Scale;
    };
    for (const Case c : {Case{0, LockTarget::DefaultDispersion}, Case{1, 1}})
    {
        LockTarget lock(Place(player, {}), runner, c.Dispersion, engine.GetRandom());
        Settle(lock);
        EXPECT_NEAR(Distance(lock.Position(), predicted), c.Scale * wander, 1e-3f) << c.Dispersion;
    }

    // Face to face, nothing is led and nothing wanders: the aim is at the eyes.
    Place(runner, {}, {5, 0, 0});
    LockTarget close(player, runner, 1, engine.GetRandom());
    Settle(close);
    EXPECT_NEAR(Distance(close.Position(), EyeHeight), 0, 1e-4f);
}

} // namespace

} // namespace vexmoor
