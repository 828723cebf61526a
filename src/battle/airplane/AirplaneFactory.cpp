/*
 * Assembles an airplane from a template, two route points and two logic objects, and sets it
 * flying. Both logic objects are made in the arena and bound to a view, one on the new instance
 * and one on the scene camera's object. The flight is set up after that, and a missing template or
 * route point ends the call with an exception.
 */
#include "battle/airplane/AirplaneFactory.h"

#include "battle/airplane/AirplaneCamera.h"
#include "battle/airplane/AirplaneController.h"
#include "battle/airplane/AirplaneControllerView.h"
#include "engine/core/Arena.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/access/IEngineResourceProvider.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <stdexcept>

namespace vexmoor
{

IAirplaneController& AirplaneFactory::CreateAirplane(std::string_view startPointId, std::string_view finishPointId)
{
    const auto* source = _resources.LoadAsset<ObjectTemplate>(AirplaneTemplatePath);
    if (!source)
        throw std::runtime_error(fmt::format("Airplane template at path \"{}\" is null.", AirplaneTemplatePath));
    GameObject& instance = _engine.Instantiate(*source);
    const SpawnPointInfo& start = RoutePoint(startPointId);
    const SpawnPointInfo& finish = RoutePoint(finishPointId);

    auto& airplane = _arena.Make<AirplaneController>(_audio, _round, _clock, _updates);
    BinderExtension::Bind(airplane, instance.RequireComponent<AirplaneControllerView>());
    auto& camera = _arena.Make<AirplaneCameraController>();
    // The airplane's view must already be on the template, whereas this one is added to the camera
    // at run time.
    BinderExtension::Bind(camera, _engine.RequireComponent<Camera>().Object().AddComponent<AirplaneCameraView>());

    // Both pairs are bound by now, so what the logic sends its view from here on can reach it.
    airplane.Initialize(start, finish);
    airplane.SetAirplaneCameraController(camera);
    return airplane;
}

const SpawnPointInfo& AirplaneFactory::RoutePoint(std::string_view id) const
{
    // The master writes both ids before anybody flies, so a missing one means broken level data.
    const SpawnPointInfo* point = _routePoints.GetSpawnPointById(id);
    if (!point)
        throw std::runtime_error(fmt::format("There is no airplane route point \"{}\".", id));
    return *point;
}

} // namespace vexmoor
