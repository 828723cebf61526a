/*
 * Switches scenes by reading a template, tearing the old scene down and building the new one. Load
 * and LoadAsync only store a request in _pending, which Advance carries out in one or two calls;
 * LoadNow does the switch itself.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectWorld.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TreeBuilder.h"

#include <malloc.h>

namespace vexmoor
{

namespace
{

// Progress is only ever set to 0, this constant or 1, so comparing it with == is exact.
constexpr float HeldProgress = 0.9f;

} // namespace

void SceneManager::Load(std::string name)
{
    Read(name);
    // Starting at the held mark skips the reading step, so the next Advance goes straight to
    // LoadNow.
    LoadAsync(std::move(name))->_progress = HeldProgress;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name)
{
    return _pending = std::make_shared<SceneLoad>(std::move(name));
}

void SceneManager::LoadNow(std::string name)
{
    const LogScope log(_engine.Options().Log);
    // Reading comes before Unload, so a missing file throws while the old scene still stands.
    const ObjectTemplate& scene = Read(name);
    Unload();
    // The name is set before the build, so that after a failed build the next Unload still cleans
    // up instead of returning early.
    _activeName = std::move(name);
    _engine.Pools().Declare(scene.Pools);

    // The file's top object only holds the scene together while its fields are read.
    TreeBuilder tree(_engine, scene.Root);
    const auto roots = tree.Root().Children();
    for (GameObject* root : std::vector(roots.begin(), roots.end()))
        root->SetParent(nullptr, EKeep::LocalPose);
    tree.Awaken();
    OnLoaded.RaiseEach([](auto call) { Guarded(call); }, std::string(_activeName));
}

const ObjectTemplate& SceneManager::Read(const std::string& name) const
{
    return _engine.GetResources().Require<ObjectTemplate>("Scenes/" + name);
}

bool SceneManager::Advance()
{
    if (!_pending || (_pending->_progress == HeldProgress && !_pending->_activationAllowed))
        return false;
    // Emptied before the work, so that a load requested by a hook during LoadNow stays pending.
    // After a DataError the request is dropped and its progress never reaches 1.
    const auto load = std::exchange(_pending, nullptr);
    try
    {
        if (load->_progress < HeldProgress)
        {
            Read(load->_name);
            load->_progress = HeldProgress;
            _pending = load;
            return false;
        }
        LoadNow(load->_name);
        load->_progress = 1;
    }
    catch (const DataError& error)
    {
        Log::Error("Error. {}", error.what());
        OnLoadFailed.RaiseEach([](auto call) { Guarded(call); }, error.what());
    }
    return true;
}

void SceneManager::Unload()
{
    if (_activeName.empty())
        return;
    _engine.World().MarkScene();
    _engine.World().TearDownMarked();
    // Destroying a coroutine frame runs the destructors of its locals, so ended routines go while
    // the marked objects still exist.
    _engine._scheduler->Sweep();
    _engine.World().FreeMarked();
    _engine.Pools().Clear();
    _arena.Clear();
    // A battle leaves the heap in pieces that the next scene never fills again: without this, each one played would
    // keep megabytes more for good.
    malloc_trim(0);
    OnUnloaded.RaiseEach([](auto call) { Guarded(call); });
}

} // namespace vexmoor
