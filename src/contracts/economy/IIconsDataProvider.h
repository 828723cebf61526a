#pragma once

#include "frame/common/GameEnums.h"

namespace vexmoor
{

class Texture;

/// The pictures of the currencies; null for one that is missing.
class IIconsDataProvider
{
public:
    virtual ~IIconsDataProvider() = default;

    virtual const Texture* GetCurrencyBigSprite(ECurrencyType currencyType) = 0;
    virtual const Texture* GetCurrencySprite(ECurrencyType currencyType) = 0;
};

} // namespace vexmoor
