/*
 * Takes the listed firearms one after another through their whole use on a running client: armed,
 * looked at in first and third person, fired until empty, reloaded and thrown out. Anna's client
 * holds the gun and switches views, while Boris's client only supplies the picture seen from
 * outside. The near plane check works on the triangles as they stand in the world at that moment,
 * so the view has to settle before it runs. Each pass must leave neither gun nor ammo behind,
 * because the next one starts with the same two players.
 */
#include "characters/YardTest.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/weapons/IAmmo.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "weapons/model/WeaponPoints.h"

namespace vexmoor
{

namespace
{

using enum ECameraControllerType;

/// Whether a drawn surface of the model crosses the camera's near plane inside the screen, where it would be cut open.
bool IsCutByNearPlane(const GameObject& model, const Camera& camera)
{
    // Signed distance past the near plane along the camera's view: negative for a point that would
    // be clipped away, positive for one that can be drawn.
    const auto depth = [&](Vector3 point) {
        return camera.Object().InverseTransformPoint(point).z - camera.NearClip();
    };
    for (MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>())
    {
        if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh())
            continue;
        const auto joints = renderer->JointMatrices();
        const Matrix4 toWorld = renderer->Object().WorldMatrix();
        const auto& vertices = renderer->GetMesh()->Vertices;
        std::vector<Vector3> corners;
        // A mesh with joints is placed by the one joint that each vertex names. Without joints,
        // the object's own matrix places all of its vertices.
        for (const MeshVertex& vertex : vertices)
            corners.emplace_back((joints.empty() ? toWorld : joints[vertex.Joint]) * Vector4(vertex.Position, 1));
        for (size_t corner = 0; corner < corners.size(); ++corner)
        {
            const Vector3 from = corners[corner];
            // Vertices come in threes, one triangle each, so the edge from a triangle's last
            // corner must return to its first: corner 5 gives 3 + 6 % 3 = 3, not 6.
            const Vector3 to = corners[corner / 3 * 3 + (corner + 1) % 3];
            // An edge with both ends on one side never meets the plane. Skipping it also keeps the
            // division below from having a zero divisor.
            if ((depth(from) < 0) == (depth(to) < 0))
                continue;
            // With depths of -1 and 3 the fraction is -1 / -4 = 0.25, a quarter of the way along
            // the edge.
            const Vector3 cut =
                Vector3(camera.WorldToViewportPoint(Lerp(from, to, depth(from) / (depth(from) - depth(to)))));
            if (cut.x > 0 && cut.x < 1 && cut.y > 0 && cut.y < 1)
                return true;
        }
    }
    return false;
}

/// Anna holds the guns; Boris stands at her right and a little ahead, and looks at her.
class HoldingTest : public YardTest
{
protected:
    void Switch(ECameraControllerType type) const { anna.Get<ICameraControllerSwitcher>().SetCameraController(type); }

    // Changes the view before each shot, so that firing is tried in both. A failed assertion
    // leaves only this helper, and the calling test goes on.
    void FireDry(IWeapon& gun)
    {
        for (int shot = 0; gun.WeaponMagazine()->TotalBulletCount() > 0; ++shot)
        {
            Switch(shot % 2 == 0 ? FirstPerson : ThirdPerson);
            ASSERT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }, 8)) << shot;
            gun.ShotToCameraDirection();
        }
    }

    const Visitor anna = Enter({0, 0.05f, 0});
    const Visitor boris = Enter({2.2f, 0.05f, 0.8f}, 270);
};

TEST_F(HoldingTest, EveryFirearmIsHeldInBothViewsAndFiredDryReloadedAndThrownOut)
{
    for (const WeaponData* data : anna.Get<IWeaponDataProvider>().GetAllWeaponDatas())
    {
        if (data->WeaponType == EWeaponType::Default)
            continue;
        SCOPED_TRACE(data->WeaponName);
        IWeapon& gun = anna.Arm(data->WeaponName);
        const GameObject& model = *anna.Client.GetEngine().FindObject(data->WeaponName);

        Switch(FirstPerson);
        RunSeconds(0.5f);
        anna.Client.SaveScreenshot("Holding/" + data->WeaponName + "-FirstPerson");
        EXPECT_FALSE(IsCutByNearPlane(model, *Camera::Main(anna.Client.GetEngine())));
        Switch(ThirdPerson);
        RunSeconds(0.5f);
        anna.Client.SaveScreenshot("Holding/" + data->WeaponName + "-ThirdPerson");
        boris.Client.SaveScreenshot("Holding/" + data->WeaponName + "-Seen");

        FireDry(gun);
        Switch(FirstPerson);
        anna.Player.Inventory().Ammos().Push(&anna.Get<IAmmoFactory>().CreateAmmo(data->BulletName));
        gun.WeaponMagazine()->Reload();
        EXPECT_TRUE(RunUntil([&] { return gun.GetShootAvailable(); }));
        // Removing the gun takes its model out of the scene, so the model reference must not be
        // used from here on. The last check looks the object up again by name.
        anna.Player.Inventory().Weapons().Remove(&gun);
        anna.Player.Inventory().Ammos().RemoveAll();
        RunSeconds(0.5f);
        EXPECT_FALSE(anna.Client.GetEngine().FindObject(data->WeaponName));
    }
}

} // namespace

} // namespace vexmoor
