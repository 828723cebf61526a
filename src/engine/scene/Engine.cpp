/*
 * Drives the game one frame at a time and owns the world, scheduler, pools, scenes and added
 * systems. RunFrame advances the clock, then alternates phase events, which systems subscribe to,
 * with the hooks that ObjectWorld runs on components. Fixed steps come before the per-frame hooks
 * and use up the time saved in _unsteppedTime. Objects marked during a frame are freed in
 * EndFrame, before the scenes advance and the last Flush.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TreeBuilder.h"

namespace vexmoor
{

namespace
{

constexpr float ShortestFrame = 1e-5f;
/// After a stall the simulation loses time rather than fall further behind catching up.
constexpr float MostStepsPerFrame = 10;

} // namespace

Engine::Engine(Resources& resources, EngineOptions options)
    : _resources(resources), _options(options), _random(options.Seed), _world(std::make_unique<ObjectWorld>(*this)),
      _scheduler(std::make_unique<Scheduler>(*this)), _pools(std::make_unique<ObjectPools>(*this)),
      _scenes(std::make_unique<SceneManager>(*this))
{
}

// Objects are freed before the arena that may hold what they use: scene objects before the scene's
// arena, all others before the systems. A hook that runs during the teardown can therefore still
// reach the systems.
Engine::~Engine()
{
    const LogScope log(_options.Log);
    // The scene goes first, while the objects that carry app-wide services are still there.
    _world->MarkScene();
    _scheduler->Sweep();
    _world->FreeMarked();
    _scenes->GetArena().Clear();
    _world->MarkEverything();
    _scheduler->Sweep();
    _world->FreeMarked();
    _systemArena.Clear();
}

void Engine::RunFrame(float elapsed)
{
    const LogScope log(_options.Log, &OnException);
    AdvanceClock(elapsed);
    Raise(EFramePhase::Window);
    Raise(EFramePhase::Input);
    Raise(EFramePhase::Network);
    _world->RunStartHooks();
    RunFixedSteps();
    Raise(EFramePhase::Agents);
    Raise(EFramePhase::Poses);
    Raise(EFramePhase::Pointers);
    _world->RunUpdateHooks(_deltaTime);
    _scheduler->Run();
    Raise(EFramePhase::Animation);
    _world->RunLateHooks(_deltaTime);
    Raise(EFramePhase::Effects);
    Raise(EFramePhase::Draw);
    EndFrame();
}

// If a load took 3 s after a frame of 0.016 s, the next frame counts as 0.016 s. The lower bound
// keeps DeltaTime above zero, so it can be divided by.
void Engine::AdvanceClock(float elapsed)
{
    // The time a scene took to load is not played.
    if (std::exchange(_sceneIsNew, false))
        elapsed = std::min(elapsed, _deltaTime);
    _deltaTime = std::max(elapsed, ShortestFrame);
    _time += static_cast<double>(_deltaTime);
    ++_frameCount;
}

void Engine::RunFixedSteps()
{
    // A frame of 0.05 s with nothing left over runs two steps and keeps about 0.01 s, a
    // StepFraction of 0.5. A stall of 3 s is cut to 0.2 s here, while _deltaTime keeps its full
    // length for the per-frame hooks.
    _unsteppedTime = std::min(_unsteppedTime + _deltaTime, MostStepsPerFrame * FixedStep);
    while (_unsteppedTime >= FixedStep)
    {
        _unsteppedTime -= FixedStep;
        _inFixedStep = true;
        _world->RunFixedHooks(FixedStep);
        Raise(EFramePhase::PhysicsStep);
        _inFixedStep = false;
    }
}

void Engine::EndFrame()
{
    _scheduler->Sweep();
    _world->FreeMarked();
    _sceneIsNew = _scenes->Advance();
    Raise(EFramePhase::Flush);
}

void Engine::Raise(EFramePhase phase)
{
    On(phase).RaiseEach([](auto call) { Guarded(call); });
}

// Repeating the current state does nothing. Flush comes last, so that what the handlers and pause
// hooks saved goes out within this call.
void Engine::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) == paused)
        return;
    const LogScope log(_options.Log, &OnException);
    OnPause.RaiseEach([](auto call) { Guarded(call); }, paused);
    _world->RunPauseHooks(paused);
    Raise(EFramePhase::Flush);
}

void Engine::Quit()
{
    if (std::exchange(_hasQuit, true))
        return;
    const LogScope log(_options.Log, &OnException);
    _world->RunQuitHooks();
    Raise(EFramePhase::Flush);
}

void Engine::CallAfter(float seconds, Action<> call)
{
    _scheduler->CallAfter(seconds, std::move(call));
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent)
{
    return _world->Create(std::move(name), parent);
}

// The parent is set between building and Awaken, so what Awaken runs finds the tree in its final
// place.
GameObject& Engine::Instantiate(const ObjectTemplate& source, GameObject* parent)
{
    TreeBuilder tree(*this, source.Root);
    tree.Root().SetParent(parent, EKeep::LocalPose);
    tree.Awaken();
    return tree.Root();
}

GameObject& Engine::Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation)
{
    TreeBuilder tree(*this, source.Root);
    tree.Root().SetPosition(position);
    tree.Root().SetRotation(rotation);
    tree.Awaken();
    return tree.Root();
}

std::span<GameObject* const> Engine::Roots() const
{
    return _world->Roots();
}

GameObject* Engine::FindObject(std::string_view path, EInactive inactive) const
{
    return FindByPath(Roots(), path, inactive);
}

// Compares addresses, not text: each type has its own SystemKey. If a type was provided twice, the
// first one is found.
void* Engine::FindSystem(const char* key) const
{
    for (const auto& [each, system] : _systems)
        if (each == key)
            return system;
    return nullptr;
}

void Engine::ThrowMissing(std::string_view place, const std::type_info& type)
{
    throw std::logic_error(fmt::format("Error. {} has no {}.", place, TypeName(type)));
}

} // namespace vexmoor
