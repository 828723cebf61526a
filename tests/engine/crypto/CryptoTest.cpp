/*
 * Checks the hashes and the key derivation against known results, and the Base64 and hex readers
 * against both good and malformed text.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace vexmoor
{
namespace
{

TEST(Crypto, MatchesThePublishedVectors)
{
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    // The arguments after the salt are 4096 rounds and a result of 20 bytes, which is 40 hex
    // digits.
    EXPECT_EQ(DeriveKey("password", Bytes{'s', 'a', 'l', 't'}, 4096, 20),
              FromHex("4b007901b765489abead49d926f721d065a429c1"));
}

TEST(Crypto, Base64KeepsEveryPaddingLengthAndRefusesOtherTexts)
{
    // Lengths 0 to 3 cover each padding case, and the added newline shows that a line end after
    // the text is accepted.
    for (const auto& [plain, text] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}})
    {
        const Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text + "\n"), bytes);
    }
    // Refused are missing, excess or bare padding, data after padding, a foreign character and the
    // URL-safe alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z!8=", "Zm-v"})
        EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
    for (const char* text : {"a", "0g", "-1"})
        EXPECT_THROW(FromHex(text), std::invalid_argument) << text;
}

} // namespace
} // namespace vexmoor
