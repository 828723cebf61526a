#pragma once

#include "contracts/weapons/IInventoryItem.h"
#include "engine/core/Callback.h"
#include "frame/common/IUpdatable.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace vexmoor
{

struct AidKitData
{
    std::string Name;
    const Texture* Icon = nullptr;
    /// Seconds that a use takes.
    float Cooldown = 0;
    int RestoredHp = 0;
    /// A use heals no further than this.
    int MaxPlayerHp = 0;
    float RestoreTime = 0;
    /// The chance, from 0 to 1, of lying in a start backpack.
    float ChanceToDrop = 0;
    int Quantity = 0;
};
BOOST_DESCRIBE_STRUCT(AidKitData, (),
                      (Name, Icon, Cooldown, RestoredHp, MaxPlayerHp, RestoreTime, ChanceToDrop, Quantity))

/// A kit times its own use; whoever starts the use updates it.
class IAidKit : public IInventoryItem, public virtual IUpdatable
{
public:
    /// (restoredHp, maxPlayersHpForRestoring, restoreTime)
    using FinishCallback = Action<int, int, float>;

    virtual bool InUse() const = 0;
    /// How much of the use has passed, from 0 to 1.
    virtual float Progress() const = 0;
    virtual const vexmoor::AidKitData& AidKitData() const = 0;
    virtual void StartUse(FinishCallback onFinishUse) = 0;
    virtual void StopUse() = 0;
};

class IAidKitsDataProvider
{
public:
    virtual ~IAidKitsDataProvider() = default;

    virtual void LoadData(std::string_view aidKitsJsonPath) = 0;
    virtual const AidKitData& GetAidKitData(std::string_view aidKitKey) const = 0;
    virtual std::vector<const AidKitData*> GetAllAidKitsData() const = 0;
};

class IAidKitsFactory
{
public:
    virtual ~IAidKitsFactory() = default;

    virtual IAidKit& CreateAidKit(std::string_view key) = 0;
};

} // namespace vexmoor
