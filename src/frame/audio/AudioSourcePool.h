#pragma once

#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace vexmoor
{

/// The free and the handed-out sources of one audio controller, under one parent object.
class AudioSourcePool
{
public:
    void Create(Engine& engine, std::string parentName, int count);
    /// Adds a free source; null before Create and once the scene is gone.
    AudioSource* Grow();
    /// The first free source that is silent, or null.
    AudioSource* FindIdle() const;

    void HandOut(AudioSource& source);
    /// Stops it and frees it; a source that is not out is left alone.
    void TakeBack(const Handle<AudioSource>& source);
    /// Those that still exist.
    const std::vector<Handle<AudioSource>>& HandedOut();

    void StopFree() const;
    void Dispose();

private:
    Handle<GameObject> _parent;
    std::vector<Handle<AudioSource>> _audioSources;
    std::vector<Handle<AudioSource>> _gettedSources;
};

} // namespace vexmoor
