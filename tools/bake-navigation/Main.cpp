// bake-navigation DATA ASSETS: bakes the mesh of each scene whose NavMeshSurface names one. A mesh whose scenery has
// not changed is left as it is, so the build can run this after every change to the data.

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{
namespace
{

bool IsOfType(const ComponentData& component, std::string_view ending)
{
    return std::string_view(component.Key).substr(0, component.Key.find('#')).ends_with(ending);
}

bool HasSurface(const ObjectData& object)
{
    return std::ranges::any_of(object.Components, [](const auto& each) { return IsOfType(each, "NavMeshSurface"); }) ||
           std::ranges::any_of(object.Children, HasSurface);
}

/// The other components are the game's, or want pictures and sounds that may not be built yet.
void KeepOnlyScenery(ObjectData& object)
{
    const bool collides =
        std::ranges::any_of(object.Components, [](const auto& each) { return IsOfType(each, "Collider"); });
    std::erase_if(object.Components, [&](const ComponentData& each) {
        return !IsOfType(each, "Collider") && !IsOfType(each, "RigidBody") && !IsOfType(each, "NavMeshSurface") &&
               !IsOfType(each, "Ground") && !IsOfType(each, "Scatter") && !(collides && each.Key == "MeshRenderer");
    });
    for (ObjectData& child : object.Children)
        KeepOnlyScenery(child);
}

void Bake(Resources& resources, ObjectTemplate scene, const std::filesystem::path& assets)
{
    KeepOnlyScenery(scene.Root);
    Engine engine(resources, {.IgnoreUnknownComponents = true});
    engine.Instantiate(scene);
    const auto& surface = engine.RequireComponent<NavMeshSurface>();
    if (surface.BakedPath().empty())
        return;

    const std::filesystem::path file = assets / (surface.BakedPath() + std::string(NavMesh::Extension));
    const std::vector<Vector3> corners = surface.CollectScenery();
    if (!IsBakedFrom(ReadFile(file).value_or(""), corners, surface.HalfSize()))
        WriteFile(file, BakeNavMesh(corners, surface.HalfSize()));
}

} // namespace
} // namespace vexmoor

int main(int count, char** arguments)
{
    using namespace vexmoor;
    try
    {
        if (count != 3)
            throw std::invalid_argument("usage: bake-navigation DATA ASSETS");
        Resources resources({arguments[2], arguments[1]});
        for (const ObjectTemplate* scene : resources.LoadAll<ObjectTemplate>("Scenes"))
            if (HasSurface(scene->Root))
                Bake(resources, *scene, arguments[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        Log::Error("{}", error.what());
        return 1;
    }
}
