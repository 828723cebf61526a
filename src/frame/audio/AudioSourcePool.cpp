/*
 * Keeps audio sources in two lists, free and handed out. Grow and TakeBack add to the free list
 * and HandOut moves a source to the other. Both hold Handles, so a source may be destroyed while
 * it is listed.
 */
#include "frame/audio/AudioSourcePool.h"

#include "engine/scene/Engine.h"

namespace vexmoor
{

void AudioSourcePool::Create(Engine& engine, std::string parentName, int count)
{
    _parent = engine.CreateObject(std::move(parentName));
    for (int i = 0; i < count; ++i)
        Grow();
}

AudioSource* AudioSourcePool::Grow()
{
    if (!_parent)
        return nullptr;
    GameObject& object = _parent->GetEngine().CreateObject("audio source", _parent.Get());
    return _audioSources.emplace_back(object.AddComponent<AudioSource>()).Get();
}

AudioSource* AudioSourcePool::FindIdle() const
{
    // Destroyed sources stay in the list as empty handles and are passed over.
    for (const Handle<AudioSource>& source : _audioSources)
        if (source && !source->IsPlaying())
            return source.Get();
    return nullptr;
}

void AudioSourcePool::HandOut(AudioSource& source)
{
    std::erase(_audioSources, &source);
    _gettedSources.emplace_back(source);
}

void AudioSourcePool::TakeBack(const Handle<AudioSource>& source)
{
    if (!source)
        return;
    source->Stop();
    // The source is already stopped here, whether it was out or not. A second return erases
    // nothing and ends, which keeps the source from being listed as free twice.
    if (std::erase(_gettedSources, source) == 0 || source->Object().IsDestroyed())
        return;
    source->Settings = {};
    // The holder may have attached it to another object, and it could be destroyed along with that
    // one.
    source->Object().SetParent(_parent.Get());
    source->Object().SetPosition({});
    _audioSources.push_back(source);
}

const std::vector<Handle<AudioSource>>& AudioSourcePool::HandedOut()
{
    std::erase(_gettedSources, Handle<AudioSource>());
    return _gettedSources;
}

void AudioSourcePool::StopFree() const
{
    for (const Handle<AudioSource>& source : _audioSources)
        if (source)
            source->Stop();
}

void AudioSourcePool::Dispose()
{
    // Sources still out are not destroyed, just forgotten; a later TakeBack merely stops them.
    for (const Handle<AudioSource>& source : std::exchange(_audioSources, {}))
        if (source)
            source->Object().Destroy();
    _gettedSources.clear();
}

} // namespace vexmoor
