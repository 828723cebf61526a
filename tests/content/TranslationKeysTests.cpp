// Every key that the game looks a text up by has its English and its Russian text. The keys are written in four
// places: captions in scenes and templates (a LocalizedText, or a template's parameter that ends in one), literals
// handed to the translator in the code, and the names in the tables that the views translate.

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace vexmoor
{
namespace
{

namespace fs = std::filesystem;
using nlohmann::json;

/// Each key in use, and where it is written first.
using UsedKeys = std::map<std::string, std::string>;

json Parse(const std::string& text)
{
    return json::parse(text, nullptr, true, true);
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The templates under data, by the path that "extends" names them with.
std::map<std::string, json> Templates(const fs::path& data)
{
    std::map<std::string, json> templates;
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.path().extension() == ".json" && entry.path().string().find("/Jsons/") == std::string::npos &&
            entry.path().string().find("/Translations/") == std::string::npos)
            templates[fs::relative(entry.path(), data).replace_extension().string()] = Parse(ReadAll(entry.path()));
    return templates;
}

/// Walks a template's tree. A LocalizedText's key is used there, unless it is a parameter, which the template then
/// hands on; an extended template's parameter that ends in a caption is used as the value that is given to it.
void CollectCaptions(const json& node, const std::string& where,
                     const std::map<std::string, std::set<std::string>>& handsOn, UsedKeys& used,
                     std::set<std::string>& parameters)
{
    const auto use = [&](const json& value) {
        if (!value.is_string() || value.get<std::string>().empty())
            return;
        const std::string key = value.get<std::string>();
        if (key.starts_with('$'))
            parameters.insert(key.substr(1));
        else
            used.emplace(key, where);
    };
    if (node.is_object())
    {
        if (const auto caption = node.find("LocalizedText"); caption != node.end() && caption->is_object())
            if (const auto key = caption->find("key"); key != caption->end())
                use(*key);
        if (const auto extends = node.find("extends"); extends != node.end() && extends->is_string())
            if (const auto with = node.find("with"); with != node.end() && with->is_object())
                if (const auto forwarded = handsOn.find(extends->get<std::string>()); forwarded != handsOn.end())
                    for (const std::string& parameter : forwarded->second)
                        if (const auto given = with->find(parameter); given != with->end())
                            use(*given);
    }
    if (node.is_object() || node.is_array())
        for (const json& child : node)
            CollectCaptions(child, where, handsOn, used, parameters);
}

void CollectFromScenesAndTemplates(const fs::path& data, UsedKeys& used)
{
    const auto templates = Templates(data);
    // Which parameters of each template end in a caption, through as many templates as it takes.
    std::map<std::string, std::set<std::string>> handsOn;
    for (bool grew = true; grew;)
    {
        grew = false;
        for (const auto& [name, tree] : templates)
        {
            std::set<std::string> parameters;
            CollectCaptions(tree, name, handsOn, used, parameters);
            for (const std::string& parameter : parameters)
                grew |= handsOn[name].insert(parameter).second;
        }
    }
}

void CollectFromTables(const Resources& resources, UsedKeys& used)
{
    const auto table = [&](std::string_view name) {
        return Parse(resources.ReadFile(fmt::format("Jsons/{}.json", name)).value());
    };
    for (const json& skin : table("ShopSkins"))
        used.emplace("SKIN_NAME_" + skin.at("Name").get<std::string>(), "Jsons/ShopSkins");
    for (const json& task : table("DailyTasks"))
        used.emplace("DailyTasks/" + task.at("TaskType").get<std::string>(), "Jsons/DailyTasks");
    for (const json& filter : table("ViewFilter"))
        used.emplace(filter.at("PresetName").get<std::string>(), "Jsons/ViewFilter");
    for (const json& map : table("MapsInfo"))
        used.emplace(map.at("Description").get<std::string>(), "Jsons/MapsInfo");
    for (const std::string_view items : {"AidKits", "Armor"})
        for (const json& item : table(items))
            used.emplace(item.at("Name").get<std::string>(), fmt::format("Jsons/{}", items));
    for (const std::string& dialogue : resources.List("Jsons/Dialogues", ".json"))
    {
        const json lines = Parse(resources.ReadFile(dialogue + ".json").value());
        for (const json& text : lines.at("Texts"))
            used.emplace(text.get<std::string>(), dialogue);
    }
}

/// The string literals in a piece of code, each with whether a `+` follows it.
std::vector<std::pair<std::string, bool>> Literals(std::string_view code)
{
    std::vector<std::pair<std::string, bool>> literals;
    for (size_t open = code.find('"'); open != std::string_view::npos; open = code.find('"', open))
    {
        const size_t close = code.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        const size_t next = code.find_first_not_of(' ', close + 1);
        literals.emplace_back(code.substr(open + 1, close - open - 1),
                              next != std::string_view::npos && code[next] == '+');
        open = close + 1;
    }
    return literals;
}

/// The literals in what is handed to the translator, as far as the first argument goes, and every literal shaped
/// like a key ("QUANTITY_TEXT") in a file that translates.
void CollectFromCode(const fs::path& sources, UsedKeys& used)
{
    static const std::regex call(R"((?:Translate\(\*this, |[Tt]ranslator\)?(?:\.|->)(?:Get|Format)\())");
    static const std::regex keyShaped(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(sources))
    {
        if (!entry.is_regular_file())
            continue;
        // The comments' examples are no use of a key.
        std::string code = ReadAll(entry.path());
        code = std::regex_replace(code, std::regex(R"(\n\s*//[^\n]*)"), "\n");
        if (code.find("ranslat") == std::string::npos)
            continue;
        const std::string where = fs::relative(entry.path(), sources).string();
        for (auto match = std::sregex_iterator(code.begin(), code.end(), call); match != std::sregex_iterator();
             ++match)
        {
            // The first argument ends at a comma or a bracket that closes more than it opened.
            auto end = match->suffix().first;
            for (int depth = 0; end != code.end() && !(depth == 0 && (*end == ',' || *end == ')')); ++end)
                depth += *end == '(' ? 1 : *end == ')' ? -1 : 0;
            // A literal that starts a longer key ("SKIN_NAME_" + name) is checked by the tables.
            for (const auto& [text, isPrefix] :
                 Literals(std::string_view(&*match->suffix().first, end - match->suffix().first)))
                if (!isPrefix)
                    used.emplace(text, where);
        }
        for (auto text = std::sregex_iterator(code.begin(), code.end(), keyShaped); text != std::sregex_iterator();
             ++text)
            used.emplace((*text)[1], where);
    }
}

TEST(TranslationKeys, EveryKeyInUseHasAnEnglishAndARussianText)
{
    const Resources resources(Resources::ShippedRoots());
    std::set<std::string> known;
    for (const std::string& file : resources.List("Translations", ".json"))
    {
        const json table = Parse(resources.ReadFile(file + ".json").value());
        for (const auto& [key, texts] : table.items())
            if (texts.contains("en") && texts.contains("ru"))
                known.insert(key);
    }

    const fs::path data = fs::canonical(ProgramFolder() / "data");
    UsedKeys used;
    CollectFromScenesAndTemplates(data, used);
    CollectFromTables(resources, used);
    CollectFromCode(data.parent_path() / "src", used);
    // What each place is known to hold, so that a walk that finds nothing does not pass.
    for (const char* key :
         {"SETTINGS", "SKIN_NAME_Pilot", "QUANTITY_TEXT_ARMOR", "TAKE", "RANK_DIALOGUE_BYE", "MAP_DESCRIPTION_MAP01"})
        EXPECT_TRUE(used.contains(key)) << key << " was not found in use";

    for (const auto& [key, where] : used)
        EXPECT_TRUE(known.contains(key)) << "\"" << key << "\" in " << where << " has no texts";
}

} // namespace
} // namespace vexmoor
