/*
 * Holds the shipped rank dialogue to the rule that a player can leave it from every line, and
 * checks that broken dialogue files are refused by LoadData instead of failing later in the talk.
 * DialoguesDataProvider keeps one dialogue per type, read through the resource provider. A last
 * test fixes the format of a displayed balance.
 */
#include "engine/core/Json.h"
#include "frame/access/IEngineResourceProvider.h"
#include "hub/dialogues/DialoguesDataProvider.h"
#include "hub/menu/BaseWindows.h"
#include "support/EngineTest.h"

#include <set>

namespace vexmoor
{
namespace
{

class DialogueTest : public EngineTest
{
protected:
    EngineResourceProvider provider{resources};
    DialoguesDataProvider dialogues{provider};
};

TEST_F(DialogueTest, EveryLineOfTheShippedDialoguesHasARoadToItsEnd)
{
    dialogues.LoadData(EDialogType::Rank, "Jsons/Dialogues/RankDialogue");
    const DialogueData& rank = dialogues.GetDialogue(EDialogType::Rank);
    // The lines from which an answer ends the talk, then those from which one leads to such a line, and so on.
    std::set<int> ending;
    for (size_t grown = 1; grown > 0;)
    {
        grown = 0;
        for (size_t line = 0; line < rank.Replicas.size(); ++line)
            for (const ChoiceData* choice : rank.ChoicesOf(rank.Replicas[line]))
                if ((choice->ActionType == EDialogActionType::Quit || ending.contains(choice->Args)) &&
                    ending.insert(int(line)).second)
                    ++grown;
    }
    EXPECT_EQ(ending.size(), rank.Replicas.size());
}

TEST_F(DialogueTest, AnIndexOutsideItsTableOrASecondFileForOneTypeFailsWhereTheFileIsLoaded)
{
    // The braces are left out here and added where the file is made.
    const std::string good = R"("Start": 0, "Replicas": [{"TextId": 0, "ChoicesId": [0]}],
                               "Choices": [{"TextId": 1, "ActionType": "Quit", "Args": 0}], "Texts": ["A", "B"])";
    resources.Override("Good.json", "{" + good + "}");
    EXPECT_NO_THROW(dialogues.LoadData(EDialogType::ShopSkins, "Good"));
    EXPECT_THROW(dialogues.LoadData(EDialogType::ShopSkins, "Good"), std::invalid_argument) << "Loaded twice.";
    for (const auto& [name, text] : std::map<std::string, std::string>{
             {"Start", R"({"Start": 1, "Replicas": [{"TextId": 0, "ChoicesId": []}], "Choices": [], "Texts": ["A"]})"},
             {"Line", R"({"Start": 0, "Replicas": [{"TextId": 3, "ChoicesId": []}], "Choices": [], "Texts": ["A"]})"},
             {"Answer",
              R"({"Start": 0, "Replicas": [{"TextId": 0, "ChoicesId": [2]}], "Choices": [], "Texts": ["A"]})"},
             {"Next", R"({"Start": 0, "Replicas": [{"TextId": 0, "ChoicesId": [0]}],
                          "Choices": [{"TextId": 0, "ActionType": 0, "Args": 5}], "Texts": ["A"]})"}})
    {
        resources.Override(name + ".json", text);
        EXPECT_THROW(dialogues.LoadData(EDialogType::Rank, name), DataError) << name;
    }
    EXPECT_THROW(dialogues.GetDialogue(EDialogType::ShopBank), std::invalid_argument);
}

TEST(Balance, HasASpaceBeforeItsLastThreeDigits)
{
    // There is one space at most, so millions are not split off, and it is there even when nothing
    // stands before it: 999 gives " 999".
    for (const auto& [value, shown] : std::vector<std::pair<int, std::string>>{
             {12345, "12 345"}, {1000, "1 000"}, {1234567, "1234 567"}, {999, " 999"}, {0, " 0"}})
        EXPECT_EQ(FormatBalance(value), shown) << value;
}

} // namespace
} // namespace vexmoor
