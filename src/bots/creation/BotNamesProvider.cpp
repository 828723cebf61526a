/*
 * Loads bot names from a text asset, one per line, and looks them up by bot id.
 */
#include "bots/creation/BotNamesProvider.h"

#include "bots/creation/BotIdentity.h"
#include "engine/core/Strings.h"
#include "frame/access/DataTable.h"

namespace vexmoor
{

void BotNamesProvider::LoadData(std::string_view path)
{
    // Windows line ends become two breaks here; the empty line between them is skipped below.
    const std::string text = ReplaceAll(_resources.Library().Require<PlainText>(path).Text, "\r", "\n");
    std::vector<std::string> names;
    for (const std::string_view line : Split(text, '\n'))
        if (!line.empty())
            names.emplace_back(line);
    if (names.empty())
        throw DataError(fmt::format("Error. {} holds no names.", path));
    _names = std::move(names);
}

// `LoadData` has to succeed first.
const std::string& BotNamesProvider::GetRandomBotNameById(int id) const
{
    return Loaded(_names).at(BotNameIndex(id, Loaded(_names).size()));
}

} // namespace vexmoor
