#pragma once

// One running game. The engine itself knows only time, objects and scenes. Everything else (physics, drawing, input,
// sound, storage) is a system: a class that the engine owns, finds by type, and that subscribes to phases of the frame.
// A system that can be made from the engine alone is made on first use, so a test pays only for what it touches; one
// that stands for the outside world (the window, the store, HTTP) is handed in with Add before that.

#include "engine/core/Arena.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <typeindex>

namespace vexmoor
{

class ILogSink;
class ObjectPools;
class ObjectWorld;
class Resources;
class SceneManager;
class Scheduler;
struct ObjectTemplate;

/// Where systems do their work, in the order of a frame.
enum class EFramePhase
{
    Window,
    Input,
    Network,
    // Start hooks; then, for each fixed step, the fixed hooks and:
    PhysicsStep,
    // After the last step:
    Agents,
    Poses,
    Pointers,
    // Per-frame hooks, routines, delayed calls.
    Animation,
    // Late hooks.
    Effects,
    Draw,
    // Marked objects are destroyed and scenes switch.
    /// Saved settings and sends go out; also raised after the pause and quit notices.
    Flush,
    Count
};

struct EngineOptions
{
    uint64_t Seed = 1;
    /// Null leaves the log where it goes for the calling thread.
    ILogSink* Log = nullptr;
    Vector2 ScreenSize{1280, 720};
    /// For the asset tools, which link none of the game's components.
    bool IgnoreUnknownComponents = false;
};

class Engine
{
public:
    static constexpr float FixedStep = 0.02f;

    explicit Engine(Resources& resources, EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys the objects, then what the scene owns, then the systems, newest first.
    ~Engine();

    // Driving it

    /// Runs one frame, that many seconds after the last.
    void RunFrame(float elapsed);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Gives the quit notice, once, and asks the main loop to end.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    /// In pixels.
    Vector2 ScreenSize() const { return _options.ScreenSize; }
    void SetScreenSize(Vector2 size) { _options.ScreenSize = size; }
    const EngineOptions& Options() const { return _options; }

    // Time, which is constant within a frame

    /// Seconds since the start.
    float Time() const { return static_cast<float>(_time); }
    double PreciseTime() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    uint64_t FrameCount() const { return _frameCount; }
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    float StepFraction() const { return _unsteppedTime / FixedStep; }
    /// True in the fixed hooks, contacts and triggers.
    bool IsInFixedStep() const { return _inFixedStep; }
    /// Calls it in a later frame, after the routines. It outlives scenes, but not its owner.
    void CallAfter(float seconds, Action<> call);

    // Objects

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// A copy of a template, with the template's pose as its local pose. Bad data throws a DataError.
    GameObject& Instantiate(const ObjectTemplate& source, GameObject* parent = nullptr);
    GameObject& Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation);
    std::span<GameObject* const> Roots() const;
    /// An object by name or by a path of names, depth first.
    GameObject* FindObject(std::string_view path, EInactive inactive = EInactive::Skip) const;

    template <class T> T* FindComponent(EInactive inactive = EInactive::Skip) const
    {
        for (const GameObject* root : Roots())
            if (root->IsActiveSelf() || inactive == EInactive::Include)
                if (T* component = root->GetComponentInChildren<T>(inactive))
                    return component;
        return nullptr;
    }

    template <class T> std::vector<T*> FindComponents(EInactive inactive = EInactive::Skip) const
    {
        std::vector<T*> components;
        for (const GameObject* root : Roots())
            if (root->IsActiveSelf() || inactive == EInactive::Include)
                for (T* component : root->GetComponentsInChildren<T>(inactive))
                    components.push_back(component);
        return components;
    }

    /// The scene's one component of a type, active or not; throws an error that names the type when there is none.
    template <class T> T& RequireComponent() const
    {
        T* component = FindComponent<T>(EInactive::Include);
        if (!component)
            ThrowMissing("The scene", typeid(T));
        return *component;
    }

    Resources& GetResources() const { return _resources; }
    /// For the game's rules. What only changes the picture or the sound has a source of its own.
    Random& GetRandom() { return _random; }
    SceneManager& Scenes() const { return *_scenes; }
    ObjectPools& Pools() const { return *_pools; }
    ObjectWorld& World() const { return *_world; }

    // Systems

    /// Each handler's exception is logged and ends only that handler.
    Event<>& On(EFramePhase phase) { return _phases[static_cast<size_t>(phase)]; }
    /// Raised before the components' pause hooks.
    Event<bool> OnPause;
    /// The message of each exception that has ended a hook, routine or handler of this engine.
    Event<std::string_view> OnException;

    /// Makes a system; with two types, the second implements the first: `Add<IHttp, CurlHttp>(...)`.
    template <class T, class Implementation = T, class... Args> Implementation& Add(Args&&... args)
    {
        auto& system = _systemArena.Make<Implementation>(std::forward<Args>(args)...);
        Provide<T>(system);
        return system;
    }

    /// Hands in a system that the caller owns and that outlives the engine.
    template <class T> void Provide(T& system) { _systems.emplace_back(&SystemKey<T>, &system); }

    /// Null when it has been neither added nor used.
    template <class T> T* Find() const { return static_cast<T*>(FindSystem(&SystemKey<T>)); }

    template <class T> T& Get()
    {
        if (T* system = Find<T>())
            return *system;
        if constexpr (std::is_constructible_v<T, Engine&>)
            return Add<T>(*this);
        else
            ThrowMissing("The engine", typeid(T));
    }

private:
    friend class GameObject;
    friend class SceneManager;

    template <class T> static constexpr char SystemKey = 0;

    void* FindSystem(const char* key) const;
    [[noreturn]] static void ThrowMissing(std::string_view place, const std::type_info& type);
    void AdvanceClock(float elapsed);
    void RunFixedSteps();
    void EndFrame();
    void Raise(EFramePhase phase);

    Resources& _resources;
    EngineOptions _options;
    Random _random;
    std::array<Event<>, static_cast<size_t>(EFramePhase::Count)> _phases;
    std::vector<std::pair<const char*, void*>> _systems;
    Arena _systemArena;
    std::unique_ptr<ObjectWorld> _world;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ObjectPools> _pools;
    std::unique_ptr<SceneManager> _scenes;

    double _time = 0;
    float _deltaTime = FixedStep;
    float _unsteppedTime = 0;
    uint64_t _frameCount = 0;
    int _targetFrameRate = 60;
    bool _sceneIsNew = false;
    bool _inFixedStep = false;
    bool _paused = false;
    bool _hasQuit = false;
};

} // namespace vexmoor
