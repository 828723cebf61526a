#pragma once

#include "engine/outside/IVideoPlayer.h"

#include <optional>

namespace vexmoor
{

class Engine;

/// Stands in for a video decoder: for a set time, and without sound, it shows the picture that has the clip's name.
class StillVideoPlayer final : public Tracked, public IVideoPlayer
{
public:
    static constexpr float ClipSeconds = 6;

    explicit StillVideoPlayer(Engine& engine) : _engine(engine) {}

    void Prepare(const std::string& address) override;
    bool IsPrepared() const override { return _still != nullptr; }
    const Texture* Frame() const override { return _still; }
    void Play() override;

private:
    Engine& _engine;
    const Texture* _still = nullptr;
    /// Owns the end notice of the present playing.
    std::optional<CallbackOwner> _playing;
};

} // namespace vexmoor
