/*
 * An interface through which an avatar is given its skin.
 */
#pragma once

namespace vexmoor
{

struct SkinData;

class IAvatarSkinController
{
public:
    virtual ~IAvatarSkinController() = default;

    virtual void SetSkin(const SkinData& skinData) = 0;
};

} // namespace vexmoor
