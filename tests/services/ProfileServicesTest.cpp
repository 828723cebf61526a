/*
 * Checks what a player's profile keeps across starts and how it answers when a record was altered.
 * The secure store signs texts before they reach the settings store, deployment settings are read
 * from an overridden resource, and the translator is started twice over one profile.
 */
#include "engine/core/Json.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/SettingsStore.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "services/ServicesTest.h"
#include "services/translator/ITranslator.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using SecureStoreTest = ServicesTest;

TEST_F(SecureStoreTest, ATamperedRecordResetsOnlyItself)
{
    Start();
    auto& prefs = Get<IPlayerPrefsSecure>();
    auto& store = engine.Get<SettingsStore>();
    prefs.SetString("coins", "100");
    prefs.SetString("empty", "");
    prefs.SetInt("number", 7);
    const std::string stored = store.GetString("coins");
    // The hash covers key, value and constant, and follows the value directly: three characters
    // for 100, then 32 hex digits, 35 in all.
    EXPECT_EQ(stored, "100" + Md5Hex("coins100" + Get<DeploymentSettings>().SigningConstant));
    EXPECT_EQ(prefs.GetString("coins", "default"), "100");
    EXPECT_EQ(prefs.GetString("number", "default"), "default");
    EXPECT_EQ(store.GetInt("number"), 7);

    // In turn: another first digit, a last hash digit replaced by a non-hex letter, a value
    // without a hash, and the genuine record of another key, which fails because the key name is
    // hashed too.
    for (const std::string& forged :
         {"9" + stored.substr(1), stored.substr(0, 34) + "x", std::string("100"), store.GetString("empty")})
    {
        store.SetString("coins", forged);
        EXPECT_EQ(prefs.GetString("coins", "default"), "default") << forged;
    }
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
}

TEST(DeploymentSettingsTest, AFaultNamesTheFileAndNoSecret)
{
    // The first text breaks off inside a string, the others are well-formed JSON, so both a
    // parsing fault and a reading fault are covered.
    for (const char* text :
         {R"({"CipherPassword": "hunter2)", R"({"CipherPassword": "hunter2"})", R"({"SigningConstant": ["hunter2"]})"})
    {
        Resources resources(TestResourceRoots());
        resources.Override("Jsons/Deployment.json", text);
        EXPECT_THAT([&] { DeploymentSettings::Read(resources); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(testing::HasSubstr("Deployment.json"),
                                                                     testing::Not(testing::HasSubstr("hunter2")))));
    }
}

using TranslatorTest = ServicesTest;

TEST_F(TranslatorTest, TheDeviceChoosesOnlyOnTheFirstRun)
{
    device.SetLanguage(ELanguage::Russian);
    Start();
    EXPECT_EQ(Get<SharedData>().SystemLanguage, "Russian");
    EXPECT_EQ(Get<ITranslator>().Format("AD_CARD_REWARD_IN", 2), "Награда через 2 с");

    int changes = 0;
    Get<ITranslator>().OnLanguageChange += {this, [&] { ++changes; }};
    Get<ITranslator>().SetLanguage(ELanguage::Other);
    Get<ITranslator>().SetLanguage(ELanguage::English);
    EXPECT_EQ(changes, 1);

    // The device still reports Russian, so English can come from the stored profile alone.
    Start();
    EXPECT_EQ(Get<SharedData>().SystemLanguage, "English");
    EXPECT_EQ(Get<ITranslator>().Get("AD_CARD_CAPTION"), "Advertisement");
}

} // namespace
} // namespace vexmoor
