#pragma once

#include "frame/common/GameEnums.h"

#include <set>
#include <vector>

namespace vexmoor
{

/// Which modes the mode-selection screens offer. All start switched off.
class IGameModeProvider
{
public:
    virtual ~IGameModeProvider() = default;

    virtual void SetGameModeState(EGameMode mode, bool enable) = 0;
    virtual bool GetGameModeState(EGameMode mode) const = 0;
    /// In the order of the enum.
    virtual std::vector<EGameMode> GetAllEnableMode() const = 0;
};

class GameModeProvider final : public IGameModeProvider
{
public:
    void SetGameModeState(EGameMode mode, bool enable) override
    {
        if (enable)
            _enabled.insert(mode);
        else
            _enabled.erase(mode);
    }
    bool GetGameModeState(EGameMode mode) const override { return _enabled.contains(mode); }
    std::vector<EGameMode> GetAllEnableMode() const override { return {_enabled.begin(), _enabled.end()}; }

private:
    std::set<EGameMode> _enabled;
};

} // namespace vexmoor
