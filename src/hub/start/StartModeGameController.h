#pragma once

#include "frame/container/SceneService.h"
#include "hub/start/IStartModeGameController.h"

#include <string>

namespace vexmoor
{

class StartModeGameController final : public IStartModeGameController, public SceneService
{
public:
    using SceneService::SceneService;

    /// Does nothing outside the lobby, or while an earlier start is under way.
    void StartGame(EGameMode mode) override;

private:
    std::string ChooseMapKey() const;
    void OnRoomResult(bool joined, ESceneType scene);

    bool _isStarting = false;
};

} // namespace vexmoor
