#pragma once

#include "world/loot/InventoryOperations.h"

namespace vexmoor
{

class IAidKitsController;

/// Adds the start backpacks, the automatic collector, aid kits, and the counting for tasks and statistics.
class InventoryOperationsSurvival final : public InventoryOperations, public IInventoryOperationsSurvival
{
public:
    explicit InventoryOperationsSurvival(Container& container);

    void Initialize(IPlayer& localPlayer) override;
    void TryToUseAidKit() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void SpawnStartItemsIfNone();
    void OnOpening() override;
    void OnDrawn() override;
    void OnTaken() override;

    IAidKitsController& _aidKits;
    IItemsCollector& _collector;
};

} // namespace vexmoor
