#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "services/abtests/EABTestType.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vexmoor
{

struct ABTestData
{
    /// An EABTestType; a remote list may also hold tests that this build does not know.
    int Id = 0;
    std::string Name;
    bool Enabled = false;
    /// The group while the test or the master switch is off.
    int DefaultGroup = 0;
};
BOOST_DESCRIBE_STRUCT(ABTestData, (), (Id, Name, Enabled, DefaultGroup))

class IABTestsDataProvider
{
public:
    virtual ~IABTestsDataProvider() = default;

    /// Null when the list has no such test.
    virtual const ABTestData* GetData(EABTestType testType) const = 0;
};

/// The list that ships with the game. GetData throws until it is loaded.
class IABTestsInternalDataProvider : public IABTestsDataProvider
{
public:
    virtual void LoadData(const std::string& jsonAssetPath) = 0;
};

/// The remote list.
class IABTestsExternalDataProvider : public IABTestsDataProvider, public virtual IDisposable
{
public:
    /// Also raised when the load has failed.
    Event<> OnLoaded;

    virtual bool IsLoaded() const = 0;
    virtual bool IsLoadFail() const = 0;
    virtual void LoadData() = 0;
};

class IABTestsGroupsStorage
{
public:
    virtual ~IABTestsGroupsStorage() = default;

    virtual void Load() = 0;
    /// The player's group, 0 or 1. It is drawn, reported and stored on the first call, and kept for good.
    virtual int GetGroupOrCreateNew(EABTestType testType) = 0;
};

class IABTestLandingAreaTime
{
public:
    virtual ~IABTestLandingAreaTime() = default;

    /// Players of different groups are not matched. It is 0 until the test has started.
    virtual int GroupId() const = 0;
    virtual void Initialize() = 0;
};

} // namespace vexmoor
