/*
 * Loads every translation file into one table at start and answers lookups in the current
 * language. A change of language raises an event, on which views fetch their texts again.
 */
#include "engine/localization/Localization.h"

#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

Localization::Localization(Engine& engine)
{
    for (const TextAsset* file : engine.GetResources().LoadAll<TextAsset>("Translations"))
    {
        const JsonContext context{.Source = file->FileName, .Strict = true};
        const Json json = Json::Parse(file->Text, file->FileName);
        const JsonReader table(json, context);
        for (const auto& [key, texts] : table.Members())
        {
            const JsonReader entry(texts, table, key);
            Term term;
            FieldReader(entry).Require("en", term.English).Require("ru", term.Russian).Finish();
            // A key that is already in the table keeps its first text.
            _terms.emplace(key, std::move(term));
        }
    }
}

void Localization::SetLanguage(ELanguage language)
{
    // The new language is stored before the event is raised, so listeners that call Get already
    // receive it. Setting the current language again raises nothing.
    if (std::exchange(_language, language) != language)
        OnLanguageChange();
}

std::string Localization::Get(std::string_view key) const
{
    if (const auto found = _terms.find(key); found != _terms.end())
        return _language == ELanguage::Russian ? found->second.Russian : found->second.English;
    // The insertion succeeds only once per key, which limits the log to one warning.
    if (!key.empty() && _reportedKeys.emplace(key).second)
        Log::Warning("Warning. No translation for '{}'", key);
    return std::string(key);
}

std::string Translate(const Component& view, std::string_view key)
{
    return view.GetEngine().Get<Localization>().Get(key);
}

} // namespace vexmoor
