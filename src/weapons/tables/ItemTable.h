#pragma once

#include "engine/core/Random.h"
#include "frame/access/IEngineResourceProvider.h"

#include <list>
#include <stdexcept>

namespace vexmoor
{

/// One of the item tables: records by key, in the order of the file.
template <class Record> class ItemTable
{
public:
    /// `keyName` is what the error for an unknown key calls it.
    explicit ItemTable(std::string_view keyName) : _keyName(keyName) {}

    void Load(const IEngineResourceProvider& resources, std::string_view path);

    const Record* Find(std::string_view key) const
    {
        for (const Row& row : Rows())
            if (row.Key == key)
                return &row.Value;
        return nullptr;
    }

    const Record& Get(std::string_view key) const
    {
        const Record* record = Find(key);
        if (!record)
            throw std::out_of_range("Error. Not found data for " + _keyName + ": " + std::string(key));
        return *record;
    }

    std::vector<const Record*> All() const
    {
        std::vector<const Record*> records;
        for (const Row& row : Rows())
            records.push_back(&row.Value);
        return records;
    }

    /// One of the given records, each as likely as the next.
    const Record& Pick(const std::vector<const Record*>& records, Random& random) const
    {
        if (records.empty())
            throw std::out_of_range("Error. No " + _keyName + " to choose from.");
        return *random.Pick(records);
    }

private:
    struct Row
    {
        std::string Key;
        Record Value;
    };

    const std::vector<Row>& Rows() const
    {
        if (_loads.empty())
            throw std::logic_error("Error. Data not loaded.");
        return _loads.back();
    }

    std::string _keyName;
    /// Only the last one counts; the others stay because items made from them still refer to their records.
    std::list<std::vector<Row>> _loads;
};

} // namespace vexmoor
