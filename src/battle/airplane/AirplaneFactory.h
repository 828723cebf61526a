/*
 * Declares how an airplane is created between two named route points, as an interface and an
 * implementation of it. The implementation holds nothing but the references given to its
 * constructor, and hands four of them (audio, round, clock and updates) on to the airplanes it
 * makes.
 */
#pragma once

#include "contracts/battle/IAirplaneController.h"

#include <string_view>

namespace vexmoor
{

class Arena;
class Engine;
class IAudioController;
class IEngineEventMediator;
class IEngineResourceProvider;
class IGameRoundController;
class IGameTimeProvider;
class ISpawnPointProviderAirplane;

class IAirplaneFactory
{
public:
    virtual ~IAirplaneFactory() = default;

    /// The airplane is in flight from the first of the two route points on its return.
    virtual IAirplaneController& CreateAirplane(std::string_view startPointId, std::string_view finishPointId) = 0;
};

class AirplaneFactory final : public IAirplaneFactory
{
public:
    static constexpr std::string_view AirplaneTemplatePath = "World/Airplane";

    // The arguments are kept as references, so they must outlive the factory and, for the four
    // passed on, the airplanes too.
    AirplaneFactory(ISpawnPointProviderAirplane& routePoints, IEngineResourceProvider& resources,
                    IAudioController& audio, IGameRoundController& round, IGameTimeProvider& clock,
                    IEngineEventMediator& updates, Engine& engine, Arena& arena)
        : _routePoints(routePoints), _resources(resources), _audio(audio), _round(round), _clock(clock),
          _updates(updates), _engine(engine), _arena(arena)
    {
    }

    IAirplaneController& CreateAirplane(std::string_view startPointId, std::string_view finishPointId) override;

private:
    // Turns the provider's null for an unknown id into an exception, so callers can use the result
    // unchecked.
    const SpawnPointInfo& RoutePoint(std::string_view id) const;

    ISpawnPointProviderAirplane& _routePoints;
    IEngineResourceProvider& _resources;
    IAudioController& _audio;
    IGameRoundController& _round;
    IGameTimeProvider& _clock;
    IEngineEventMediator& _updates;
    Engine& _engine;
    Arena& _arena;
};

} // namespace vexmoor
