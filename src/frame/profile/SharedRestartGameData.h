/*
 * Keeps at most one restart request in memory, from the call that sets it until it is removed or
 * replaced.
 */
#pragma once

#include "frame/common/GameEnums.h"

namespace vexmoor
{

/// Carries "play again" from the results window to the loading scene. It is never saved.
struct SharedRestartGameData
{
    std::string MapKey;
    EGameMode GameMode{};
};

class ISharedRestartGameDataController
{
public:
    virtual ~ISharedRestartGameDataController() = default;

    virtual bool HasData() const = 0;
    // Returns a copy and leaves the request in place, so the reader must call RemoveData once it
    // is used up.
    virtual std::optional<SharedRestartGameData> GetData() const = 0;
    virtual void RemoveData() = 0;
    virtual void SetData(SharedRestartGameData record) = 0;
};

class SharedRestartGameDataController final : public ISharedRestartGameDataController
{
public:
    bool HasData() const override { return _data.has_value(); }
    std::optional<SharedRestartGameData> GetData() const override { return _data; }
    void RemoveData() override { _data.reset(); }
    void SetData(SharedRestartGameData record) override { _data = std::move(record); }

private:
    // Empty means that no restart is pending, which differs from a request whose MapKey is empty.
    std::optional<SharedRestartGameData> _data;
};

} // namespace vexmoor
