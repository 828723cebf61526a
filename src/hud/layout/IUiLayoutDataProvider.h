#pragma once

#include "frame/common/GameEnums.h"

namespace vexmoor
{

/// Arranges the direct children of the scene's "HUD" object by a layout file. Both calls throw when the files and the
/// scene do not match.
class IUiLayoutDataProvider
{
public:
    virtual ~IUiLayoutDataProvider() = default;

    /// The path ends in a slash; the folder holds one file for each mode, named after it.
    virtual void LoadData(std::string_view jsonsUiLayoutFolderPath) = 0;
    virtual void SelectMode(EGameUiLayoutMode layoutMode) = 0;
};

} // namespace vexmoor
