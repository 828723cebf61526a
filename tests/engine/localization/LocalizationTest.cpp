/*
 * Checks how captions follow the chosen language and whether the shipped translation files are
 * consistent. The first test switches the language under a hidden object and looks up known and
 * unknown keys. The second goes through the translation tables and compares the English and
 * Russian text of each key.
 */
#include "engine/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace vexmoor
{
namespace
{

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, ACaptionFollowsTheLanguageAlsoWhileHidden)
{
    const auto& text = Instantiate(R"({"active": false, "LocalizedText": {"key": "AD_CARD_CAPTION"}, "Text": {}})")
                           .RequireComponent<ui::Text>();
    EXPECT_EQ(text.GetText(), "Advertisement");

    // The object stays inactive throughout, so the caption has to change without being shown
    // first.
    engine.Get<Localization>().SetLanguage(ELanguage::Russian);
    EXPECT_EQ(text.GetText(), "Реклама");
    EXPECT_EQ(Translate(text, "AD_CARD_REWARD_IN", 3), "Награда через 3 с");

    // An unknown key is returned as its own text, and two lookups leave a single log entry.
    EXPECT_EQ(Translate(text, "NO_SUCH_KEY") + Translate(text, "NO_SUCH_KEY"), "NO_SUCH_KEYNO_SUCH_KEY");
    EXPECT_EQ(log.Take("NO_SUCH_KEY"), 1);
}

TEST_F(LocalizationTest, TheShippedTextsAgreeWithEachOther)
{
    StringMap<Json> known;
    for (const TextAsset* file : resources.LoadAll<TextAsset>("Translations"))
    {
        const Json table = Json::Parse(file->Text, file->FileName);
        for (const auto& [key, texts] : table.AsObject())
        {
            SCOPED_TRACE(key + " in " + file->FileName);
            // The first file with a key stays in known, since emplace does not replace it. A later
            // file that repeats the key must bring identical texts.
            EXPECT_EQ(known.emplace(key, texts).first->second.Dump(), texts.Dump())
                << "Two files give it different texts.";
            const auto places = [&texts = texts](const char* language) {
                return std::ranges::count(texts.Find(language)->AsString(), '{');
            };
            // This has to come before the calls of places, which use the found texts without a
            // check.
            ASSERT_TRUE(texts.Find("en") && texts.Find("ru"));
            EXPECT_EQ(places("en"), places("ru"));
            // A Russian text with words in it has Cyrillic letters, whose UTF-8 starts with these bytes.
            const std::string& russian = texts.Find("ru")->AsString();
            // Texts without letters in English, such as bare numbers or placeholders, need no
            // Cyrillic. The cast matters because isalpha is undefined for negative char values.
            const bool hasWords = std::ranges::any_of(
                texts.Find("en")->AsString(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
            EXPECT_TRUE(!hasWords || russian.find_first_of("\xD0\xD1") != std::string::npos) << "It is not translated.";
        }
    }
}

} // namespace
} // namespace vexmoor
