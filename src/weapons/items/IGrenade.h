/*
 * Defines the grenade data record and the interfaces that load it, look it up by key and make
 * grenades from it.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

/// Grenades exist as data only: they are no inventory items, and nothing throws them.
struct GrenadeData
{
    int Id = 0;
    std::string Name;
    std::string Type;
    int Damage = 0;
    int Cooldown = 0;
};
// Lets Boost.Describe list the members at compile time; a new field must be added here too, or
// code that walks the description will miss it.
BOOST_DESCRIBE_STRUCT(GrenadeData, (), (Id, Name, Type, Damage, Cooldown))

class IGrenade
{
public:
    virtual ~IGrenade() = default;

    virtual const vexmoor::GrenadeData& GrenadeData() const = 0;
    virtual void SetGrenadeData(const vexmoor::GrenadeData& grenadeData) = 0;
};

class IGrenadeDataProvider
{
public:
    virtual ~IGrenadeDataProvider() = default;

    virtual void LoadData(std::string_view grenadeJsonPath) = 0;
    virtual const GrenadeData& GetGrenadeData(std::string_view grenadeKey) const = 0;
    // Pointers, because a vector cannot hold references.
    virtual std::vector<const GrenadeData*> GetAllGrenadeData() const = 0;
    virtual const std::string& GetRandomGrenadeKey() = 0;
};

class IGrenadeFactory
{
public:
    virtual ~IGrenadeFactory() = default;

    virtual IGrenade& CreateGrenade(std::string_view key) = 0;
};

} // namespace vexmoor
