#pragma once

#include "engine/core/Enum.h"

namespace vexmoor
{

class Texture;

/// Between one of the inventory's four panels and its view.
BOOST_DEFINE_ENUM_CLASS(EInventoryGroupWindowLogicUnit, InitializeView, RemoveItemFromView, SetItem, SetItemCount,
                        Transpose, ResetDragState)

/// What one slot shows.
struct InventoryGroupElementData
{
    int Index = 0;
    bool IsEmpty = true;
    const Texture* Icon = nullptr;
    std::string Name;
    std::string Count;
};

} // namespace vexmoor
