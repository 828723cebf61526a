/*
 * Loads dialogue files into a map, one entry per type, and hands them out by reference. LoadData
 * reads a file, has Initialize check its indices and stores it only afterwards, so a damaged file
 * throws and leaves no entry behind.
 */
#include "hub/dialogues/DialoguesDataProvider.h"

#include "frame/access/DataTable.h"

namespace vexmoor
{

BOOST_DESCRIBE_STRUCT(ChoiceData, (), (TextId, ActionType, Args))
BOOST_DESCRIBE_STRUCT(ReplicaData, (), (TextId, ChoicesId))
BOOST_DESCRIBE_STRUCT(DialogueData, (), (Start, Replicas, Choices, Texts))

void DialogueData::Initialize() const
{
    const auto check = [](bool holds, std::string_view what) {
        if (!holds)
            throw DataError(fmt::format("Error. A dialogue's {} points outside its table.", what));
    };
    // The sign is tested first, because a negative index cast to size_t would turn into a huge
    // number. With three lines, 0 to 2 pass and 3 fails.
    const auto inside = [](int index, const auto& table) { return index >= 0 && size_t(index) < table.size(); };
    check(inside(Start, Replicas), "start");
    for (const ReplicaData& replica : Replicas)
    {
        check(inside(replica.TextId, Texts), "line");
        for (const int choice : replica.ChoicesId)
            check(inside(choice, Choices), "answer");
    }
    for (const ChoiceData& choice : Choices)
    {
        check(inside(choice.TextId, Texts), "answer text");
        // Args is a line index for Next alone, so a Quit answer may carry any value there.
        check(choice.ActionType != EDialogActionType::Next || inside(choice.Args, Replicas), "next line");
    }
}

std::vector<const ChoiceData*> DialogueData::ChoicesOf(const ReplicaData& replica) const
{
    // The pointers lead into Choices and hold only while that vector is unchanged. ChoicesId {2,
    // 0} gives Choices[2], then Choices[0].
    std::vector<const ChoiceData*> choices;
    for (const int index : replica.ChoicesId)
        choices.push_back(&Choices.at(index));
    return choices;
}

void DialoguesDataProvider::LoadData(EDialogType type, std::string_view path)
{
    // A second file for one type would swap the talk under a conversation that may be running.
    if (_dialogues.contains(type))
        throw std::invalid_argument(fmt::format("Error. A dialogue of type {} is loaded already.", type));
    auto data = LoadTable<DialogueData>(_resources, path);
    data.Initialize();
    _dialogues.emplace(type, std::move(data));
}

void DialoguesDataProvider::LoadData(const std::map<EDialogType, std::string>& paths)
{
    // Stops at the first file that throws; types loaded before it stay in the map.
    for (const auto& [type, path] : paths)
        LoadData(type, path);
}

const DialogueData& DialoguesDataProvider::GetDialogue(EDialogType type) const
{
    const auto found = _dialogues.find(type);
    if (found == _dialogues.end())
        throw std::invalid_argument(fmt::format("Error. No dialogue of type {} is loaded.", type));
    return found->second;
}

} // namespace vexmoor
