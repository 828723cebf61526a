#pragma once

#include "frame/common/GameEnums.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <string_view>

namespace vexmoor
{

class Texture;

/// One product of the bank.
struct ShopIAPData
{
    /// Products that share an id also share their rest.
    std::string Id;
    /// Only `Ad` products, paid for with one rewarded video, can be taken.
    ECurrencyType CurrencyType{};
    /// What the player gets, bonus included.
    int SoftAmount = 0;
    /// The part of the amount shown as a free extra; none when not above 0.
    int Bonus = 0;
    const Texture* Icon = nullptr;
};
BOOST_DESCRIBE_STRUCT(ShopIAPData, (), (Id, CurrencyType, SoftAmount, Bonus, Icon))

class IShopIAPsDataProvider
{
public:
    virtual ~IShopIAPsDataProvider() = default;

    virtual void LoadData(std::string_view iapsJsonPath) = 0;
    /// Throws for a name that the file lacks.
    virtual const ShopIAPData& GetShopIAPData(std::string_view name) const = 0;
    /// In the order of the file, which is the order on screen.
    virtual std::span<const ShopIAPData> GetShopIAPDatas() const = 0;
};

} // namespace vexmoor
