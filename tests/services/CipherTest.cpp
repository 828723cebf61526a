/*
 * Checks the encryption from both sides: the openssl program must be able to open what the game
 * encrypts, and the security data provider must open a proper envelope and refuse faulty ones. An
 * envelope is JSON with the encrypted data and a salted hash of the plain text.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "services/ServicesTest.h"
#include "services/cipher/EncryptController.h"
#include "services/cipher/ISecurityDataProvider.h"

namespace vexmoor
{
namespace
{

using CipherTest = ServicesTest;

TEST_F(CipherTest, TheOpensslCommandLineOpensItsOutput)
{
    Start();
    // Holds letters of more than one byte and runs past the 16 bytes of an AES block, so chaining
    // and padding are both put to use.
    const std::string plain = R"(["Привет", "a text that is longer than one block"])";
    const auto& settings = Get<DeploymentSettings>();
    WriteFile(profile.Path() / "cipher", Get<IEncryptController>().EncryptString(plain));
    WriteFile(profile.Path() / "password", settings.CipherPassword);

    // These options have to match the game's key derivation and its Base64 on a single line; a
    // change on one side breaks the other. The result is 0 only if both the cd and openssl
    // succeed.
    const std::string command =
        fmt::format("cd '{}' && openssl enc -d -aes-256-cbc -pbkdf2 -md sha1 -iter 1000 -S {} -a -A "
                    "-pass file:password -in cipher -out plain",
                    profile.Path().string(), settings.CipherSalt);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(profile.Path() / "plain"), plain);
    // The hash is the MD5 of the text followed by the constant in decimal digits.
    EXPECT_EQ(Get<IEncryptController>().GetSaltMD5("text"),
              Md5Hex("text" + std::to_string(settings.CipherCheckConstant)));
    EXPECT_EQ(Get<ISecurityDataProvider>().GetDataFromJson(Envelope(plain)), plain);
}

TEST_F(CipherTest, RefusesEveryFaultyEnvelopeAndLogsOnlyDamage)
{
    Start();
    const std::string hash = Get<IEncryptController>().GetSaltMD5("plain");
    const std::string data = Get<IEncryptController>().EncryptString("plain");
    // A copy that differs in its password alone, for data that is well formed but can't be opened
    // with the game's own key.
    DeploymentSettings foreign = Get<DeploymentSettings>();
    foreign.CipherPassword = "another";
    const auto envelope = [](Json givenHash, Json givenData) {
        return Json(Json::Object{{"hash", givenHash}, {"data", givenData}}).Dump();
    };

    // The number is how many errors the log must show. A missing or wrong hash is refused quietly,
    // even if it differs just in upper case. Text that is no JSON, or bad data under the right
    // hash, counts as damage.
    const std::vector<std::pair<std::string, int>> envelopesAndErrors{
        {"", 0},
        {"[]", 0},
        {R"({"hash": "only"})", 0},
        {envelope(ToUpper(hash), data), 0},
        {envelope(Md5Hex("plain"), data), 0},
        {envelope(5, data), 0},
        {"<html>", 1},
        {envelope(hash, 5), 1},
        {envelope(hash, ""), 1},
        {envelope(hash, "not Base64!"), 1},
        {envelope(hash, EncryptController(foreign).EncryptString("plain")), 1},
    };
    // Empties the log, so that each count below covers one envelope.
    log.Take("");
    for (const auto& [text, errors] : envelopesAndErrors)
    {
        EXPECT_EQ(Get<ISecurityDataProvider>().GetDataFromJson(text), std::nullopt) << text;
        EXPECT_EQ(log.Take(""), errors) << text;
    }
}

} // namespace
} // namespace vexmoor
