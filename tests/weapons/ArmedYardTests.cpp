/*
 * Runs the shipped firearms through a live yard with two connected players and checks how each gun
 * is held, fired, reloaded and thrown away in both camera views. The fixture enters both visitors
 * before a test body starts; its helpers then switch Anna's view, empty her gun or compare it with
 * her hands and aim. Anna and the yard are kept for the whole sweep over the weapons, so each
 * round has to end with her inventory emptied.
 */
#include "characters/YardTest.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/weapons/IAmmo.h"
#include "engine/physics/Physics.h"
#include "weapons/model/WeaponPoints.h"
#include "weapons/selector/WeaponDefaultSelector.h"

namespace vexmoor
{

namespace
{

using enum ECameraControllerType;

/// Anna holds the guns; Boris stands at her right and a little ahead, and looks at her. Each has a client of his own.
class ArmedYardTest : public YardTest
{
protected:
    // Members are built in the order of their declaration, so Anna has already entered and the
    // selector already holds her camera switcher when this body runs.
    ArmedYardTest() { fists.Initialize(anna.Player); }

    void Switch(ECameraControllerType type) const { anna.Get<ICameraControllerSwitcher>().SetCameraController(type); }

    // Reloads on the way are not requested here: the loop ends on the total count, and the wait of
    // up to 8 seconds before each shot leaves time for them. A failed ASSERT leaves only this
    // function, so the calling test still goes on.
    void FireDry(IWeapon& gun)
    {
        for (int shot = 0; gun.WeaponMagazine()->TotalBulletCount() > 0; ++shot)
        {
            // Shot 0 is fired in first person, shot 1 in third, shot 2 in first again, so a gun
            // with at least two rounds is fired from both views.
            Switch(shot % 2 == 0 ? FirstPerson : ThirdPerson);
            ASSERT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }, 8)) << shot;
            gun.ShotToCameraDirection();
        }
    }

    /// The gun in Anna's hands hangs from that pivot with its barrel along her aim, and in third person both of her
    /// hands are on its grips.
    void ExpectHeldAt(const std::string& pivot, const std::string& key) const
    {
        const GameObject* gun = ObjectOf(anna.Player).Find(pivot + "/" + key);
        ASSERT_TRUE(gun) << pivot;
        EXPECT_LT(Angle(gun->Forward(), anna.CameraObject().Forward()), 2.0f) << pivot;
        // Another client's copy of a shot starts there, and must not strike her copy of the shooter.
        const Vector3 muzzle = gun->RequireComponent<WeaponPoints>().GetSpawnBulletTransform().Position();
        for (const Collider* collider :
             anna.Client.GetEngine().Get<Physics>().OverlapSphere(muzzle, 0.01f, LayerMask::All()))
            EXPECT_FALSE(collider->Group() == EContactGroup::BodyPart) << pivot << ' ' << collider->Object().Name();
        if (pivot.starts_with("FirstPerson"))
            return;
        for (const std::string side : {"Left", "Right"})
            EXPECT_THAT(ObjectOf(anna.Player).Find("Hips/" + side + "Hand")->Position(),
                        Near(gun->Find(side + "HandPoint")->Position(), 0.05f))
                << side;
    }

    const Visitor anna = Enter({0, 0.05f, 0});
    const Visitor boris = Enter({2.2f, 0.05f, 0.8f}, 270);
    /// As in a battle, it keeps the fists' hands out of sight while a gun is held.
    WeaponDefaultSelector fists{anna.Get<ICameraControllerSwitcher>()};
};

TEST_F(ArmedYardTest, EveryFirearmIsHeldInBothViewsAndFiredDryReloadedAndThrownOut)
{
    for (const WeaponData* data : anna.Get<IWeaponDataProvider>().GetAllWeaponDatas())
    {
        if (data->WeaponType == EWeaponType::Default)
            continue;
        SCOPED_TRACE(data->WeaponName);
        IWeapon& gun = anna.Arm(data->WeaponName);

        Switch(FirstPerson);
        anna.Aim({8, 3});
        RunSeconds(0.5f);
        anna.Client.SaveScreenshot("Holding/" + data->WeaponName + "-FirstPerson");
        ExpectHeldAt("FirstPersonWeaponPivot", data->WeaponName);
        ASSERT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }));
        gun.AimBehavior().StartAim();
        RunSeconds(0.5f);
        anna.Client.SaveScreenshot("Holding/" + data->WeaponName + "-Aiming");
        gun.AimBehavior().StopAim();
        Switch(ThirdPerson);
        anna.Aim({-8, -3});
        RunSeconds(0.5f);
        anna.Client.SaveScreenshot("Holding/" + data->WeaponName + "-ThirdPerson");
        boris.Client.SaveScreenshot("Holding/" + data->WeaponName + "-Seen");
        ExpectHeldAt("ThirdPersonWeaponPivot", data->WeaponName);

        FireDry(gun);
        Switch(FirstPerson);
        // Nobody calls Reload here. Adding a stack of the gun's calibre while it is empty has to
        // start the reload within this very call, since no frame runs before the check.
        anna.Player.Inventory().Ammos().Push(&anna.Get<IAmmoFactory>().CreateAmmo(data->BulletName));
        EXPECT_TRUE(gun.WeaponMagazine()->IsReloading()) << "rounds for an empty gun";
        ASSERT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }));
        gun.ShotToCameraDirection();
        // This reload is asked for by the caller, after a round has been spent, unlike the one
        // above that started by itself.
        gun.WeaponMagazine()->Reload();
        EXPECT_TRUE(gun.WeaponMagazine()->IsReloading());
        EXPECT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }));
        anna.Player.Inventory().Weapons().Remove(&gun);
        // Left-over rounds would otherwise be there for the next gun of the same calibre.
        anna.Player.Inventory().Ammos().RemoveAll();
        RunSeconds(0.5f);
        EXPECT_FALSE(anna.Client.GetEngine().FindObject(data->WeaponName));
    }
}

TEST_F(ArmedYardTest, FirstPersonShowsOnlyTheGunInHandAndThirdPersonTheOtherOnTheBackToo)
{
    anna.Give("M249");
    anna.Arm("AK47");
    // Lists the direct children in their order and marks those whose own active flag is off, which
    // tells a hidden gun from a missing one. ElementsAre then demands the exact list, so an extra
    // child fails too.
    const auto shown = [&](const char* point) {
        std::vector<std::string> names;
        for (const GameObject* gun : ObjectOf(anna.Player).Find(point)->Children())
            names.push_back(gun->Name() + (gun->IsActiveSelf() ? "" : " hidden"));
        return names;
    };
    using testing::ElementsAre;

    Switch(FirstPerson);
    EXPECT_THAT(shown("FirstPersonWeaponPivot"), ElementsAre("AK47"));
    // In first person the spare gun stays attached to the back and is only switched off, so a
    // change of view does not need to attach it again.
    EXPECT_THAT(shown("ThirdPersonBackWeaponPoint"), ElementsAre("M249 hidden"));
    Switch(ThirdPerson);
    EXPECT_THAT(shown("ThirdPersonWeaponPivot"), ElementsAre("Fistattack", "AK47"));
    EXPECT_THAT(shown("ThirdPersonBackWeaponPoint"), ElementsAre("M249"));
}

} // namespace

} // namespace vexmoor
