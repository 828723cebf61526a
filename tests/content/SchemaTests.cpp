/*
 * Validates each shipped JSON table against its schema with valijson. The test lists the tables,
 * finds a schema for each through SchemaOf, parses both texts with comments allowed and reports
 * every fault it gets. A missing schema or a fault doesn't stop the run, so one pass covers all
 * tables, but malformed JSON throws and ends it.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

namespace vexmoor
{
namespace
{

using valijson::adapters::NlohmannJsonAdapter;

nlohmann::json ParseWithComments(const std::string& text)
{
    // The null is the parser callback; the two flags make errors throw and let comments through.
    return nlohmann::json::parse(text, nullptr, true, true);
}

/// A table's schema bears its name; the tables of a folder may share the one that bears the folder's.
std::optional<std::string> SchemaOf(const Resources& resources, std::string_view table)
{
    const auto read = [&](std::string_view name) {
        return resources.ReadFile("Jsons/Schemas/" + std::string(name) + ".schema.json");
    };
    // For "Jsons/Dialogues/Intro" the schema "Intro" is tried first, then "Dialogues". A table
    // directly under Jsons has the same name in both places.
    const auto segments = Split(table, '/');
    const auto own = read(segments.back());
    return own ? own : read(segments[1]);
}

TEST(Schemas, EveryTableHasOneAndKeepsToIt)
{
    const Resources resources(Resources::ShippedRoots());
    const auto tables = resources.List("Jsons", ".json");
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables)
    {
        // The schemas lie under the same root and are listed too, but are not tables.
        if (table.starts_with("Jsons/Schemas/"))
            continue;
        const auto schemaText = SchemaOf(resources, table);
        EXPECT_TRUE(schemaText) << table << " has no schema";
        if (!schemaText)
            continue;

        const auto schemaJson = ParseWithComments(*schemaText);
        const auto tableJson = ParseWithComments(resources.ReadFile(table + ".json").value());
        valijson::Schema schema;
        valijson::SchemaParser().populateSchema(NlohmannJsonAdapter(schemaJson), schema);
        valijson::ValidationResults faults;
        if (!valijson::Validator().validate(schema, NlohmannJsonAdapter(tableJson), &faults))
            for (const auto& fault : faults)
                ADD_FAILURE() << table << " " << Join(fault.context, "") << ": " << fault.description;
    }
}

} // namespace
} // namespace vexmoor
