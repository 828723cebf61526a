#pragma once

#include "contracts/hub/IBaseWindowFSM.h"
#include "frame/container/SceneService.h"

#include <memory>
#include <vector>

namespace vexmoor
{

class IPlayer;

class IBaseWindowFSMFactory
{
public:
    virtual ~IBaseWindowFSMFactory() = default;

    /// Before the machine is first asked for: the shop and dialogue states move the player's camera.
    virtual void Initialize(IPlayer& localPlayer) = 0;
    virtual std::unique_ptr<IStateFSM<EBaseWindowType>> CreateState(EBaseWindowType type) = 0;
};

class BaseWindowFSMFactory final : public IBaseWindowFSMFactory, public SceneService
{
public:
    using SceneService::SceneService;

    void Initialize(IPlayer& localPlayer) override { _localPlayer = &localPlayer; }
    std::unique_ptr<IStateFSM<EBaseWindowType>> CreateState(EBaseWindowType type) override;

private:
    IPlayer* _localPlayer = nullptr;
};

/// The hub's one open window at a time.
class BaseWindowControllerFSM final : public IBaseWindowFSM, public AbstractControllerFSM<EBaseWindowType>
{
public:
    explicit BaseWindowControllerFSM(IBaseWindowFSMFactory& factory);

    void Initialize() override;

private:
    IBaseWindowFSMFactory& _factory;
    std::vector<std::unique_ptr<IStateFSM<EBaseWindowType>>> _states;
};

} // namespace vexmoor
