#pragma once

#include "engine/core/Arena.h"
#include "engine/core/Event.h"

#include <string>

namespace vexmoor
{

class Engine;
class GameObject;
struct ObjectTemplate;

/// A scene load under way. It holds at a progress of 0.9 until its activation is allowed.
class SceneLoad
{
public:
    explicit SceneLoad(std::string name) : _name(std::move(name)) {}

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }
    void AllowActivation(bool allow) { _activationAllowed = allow; }

private:
    friend class SceneManager;

    std::string _name;
    float _progress = 0;
    bool _activationAllowed = true;
};

/// Switches between the scenes of "Scenes/", always at the end of a frame. A new load replaces a pending one.
class SceneManager
{
public:
    explicit SceneManager(Engine& engine) : _engine(engine) {}

    /// Empty before the first scene.
    const std::string& ActiveName() const { return _activeName; }
    /// The owner of what is made in the active scene. It is emptied after that scene's destroyed hooks have run.
    Arena& GetArena() { return _arena; }

    /// Switches at the end of this frame. A missing or damaged file throws a DataError here.
    void Load(std::string name);
    /// Reads the scene at the end of this frame, and switches in a later one.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    /// Switches at once: for the first scene, from outside any frame. Bad data throws a DataError.
    void LoadNow(std::string name);

    /// The new scene's name, after its created and enabled hooks.
    Event<const std::string&> OnLoaded;
    /// The old scene's objects and everything in its arena are gone.
    Event<> OnUnloaded;
    /// A scene could not be made of its data; the text names the file and the place.
    Event<const std::string&> OnLoadFailed;

private:
    friend class Engine;

    const ObjectTemplate& Read(const std::string& name) const;
    /// Whether it switched scenes.
    bool Advance();
    void Unload();

    Engine& _engine;
    std::string _activeName;
    std::shared_ptr<SceneLoad> _pending;
    Arena _arena;
};

} // namespace vexmoor
