/*
 * Checks the message codec, the registry of custom types and the room filter directly, without a
 * network. Values travel inside a Call message, whose argument list can hold any of them, and are
 * compared after encoding and decoding. The other tests mostly look at refusals: damaged bytes,
 * foreign records and filters outside the grammar.
 */
#include "realtime/client/CustomTypes.h"
#include "realtime/protocol/Codec.h"
#include "realtime/relay/RoomFilter.h"

#include <gtest/gtest.h>

#include <bit>

namespace vexmoor::realtime
{
namespace
{

Message Carrying(Values values)
{
    return message::Call{1, ETarget::All, "Name", std::move(values)};
}

// Holds one value for each alternative of the variant, so a newly added type fails the size check
// until it is added here. The 300 bytes make a length that does not fit in one byte.
Values OneOfEachType()
{
    return {Value(),
            true,
            std::uint8_t{200},
            -7,
            1.5f,
            1e300,
            "Привет",
            Vector2(1, 2),
            Vector3(1, 2, 3),
            Quaternion(1, 2, 3, 4),
            std::vector{1, -2},
            Table{{3, Table{{4, ""}}}},
            Record{65, Bytes(300, 9)},
            RecordArray{66, {{1}, {}, {2, 3}}}};
}

TEST(Codec, ValuesKeepTheirTypeAndBits)
{
    const Values values = OneOfEachType();
    ASSERT_EQ(values.size(), std::variant_size_v<Value::Variant>);
    EXPECT_EQ(std::get<message::Call>(Decode(Encode(Carrying(values))).value()).Arguments, values);

    // Negative zero and a NaN with a payload. Comparing floats would miss a lost sign and never
    // accept the NaN, so the bits are compared.
    for (const std::uint32_t bits : {0x80000000u, 0x7fc12345u})
    {
        const Message decoded = Decode(Encode(Carrying({std::bit_cast<float>(bits)}))).value();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<message::Call>(decoded).Arguments[0].As<float>()), bits);
    }
    // An integer is not converted to a float on reading.
    EXPECT_THROW(Value(1).As<float>(), std::runtime_error);
}

TEST(Codec, RefusesWhatIsCutShortPaddedOrNestedTooDeeply)
{
    Bytes bytes = Encode(Carrying(OneOfEachType()));
    // Every proper prefix must be refused, including the empty one.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(Decode({bytes.data(), size})) << size;
    bytes.push_back(0);
    EXPECT_FALSE(Decode(bytes));

    Value nested;
    // Wraps none in exactly MaxTableNesting tables, the deepest value that is still accepted.
    for (int depth = 0; depth < MaxTableNesting; ++depth)
        nested = Table{{0, nested}};
    bytes = Encode(Carrying({nested}));
    EXPECT_TRUE(Decode(bytes));
    EXPECT_THROW(Encode(Carrying({Table{{0, nested}}})), std::length_error);
    // Encode will not write a deeper value, so the decoder's own limit is reached by editing
    // bytes. The last byte is the type of the innermost value, and the zero added next is the
    // count of an empty table.
    bytes.back() = static_cast<std::uint8_t>(nested.Data().index()); // The innermost none becomes an empty table.
    bytes.push_back(0);
    EXPECT_FALSE(Decode(bytes));
}

TEST(CustomTypes, PackAndUnpackOnlyTheirOwnRecords)
{
    CustomTypes types;
    const auto encode = [](char letter) { return Bytes{static_cast<std::uint8_t>(letter)}; };
    const auto decode = [](std::span<const std::uint8_t> bytes) { return static_cast<char>(bytes[0]); };
    ASSERT_TRUE(types.Register<char>(65, encode, decode));
    // A type keeps one number and a number serves one type, so both repeats are refused.
    EXPECT_FALSE(types.Register<char>(66, encode, decode));
    EXPECT_FALSE(types.Register<short>(65, encode, decode));

    EXPECT_EQ(types.Unpack<char>(types.Pack('a')), 'a');
    EXPECT_EQ(types.UnpackArray<char>(types.Pack(std::vector{'a', 'b'})), (std::vector{'a', 'b'}));
    EXPECT_EQ(types.UnpackArray<char>(types.Pack(std::vector<char>())), std::vector<char>());
    EXPECT_FALSE(types.Unpack<char>(Record{66, {1}}));
    // A single record is not read as an array of one.
    EXPECT_FALSE(types.UnpackArray<char>(types.Pack('a')));
    EXPECT_THROW(types.Pack(1.f), std::logic_error);
}

TEST(RoomFilter, MatchesOnlyPresentKeysOfTheSameType)
{
    // Numbers, strings and reals never equal each other here, so "Text" and "Real" both fail
    // against 1. C5 is exactly 1000 to show that both comparisons are strict.
    const Properties room({{"C2", "Survival"}, {"C4", "FALSE"}, {"C5", 1000}, {"C7", 0}, {"Text", "1"}, {"Real", 1.f}});
    const std::pair<const char*, bool> cases[] = {
        {"C4 = 'FALSE' AND C2 == 'Survival' AND C5 > 750 AND C5 < 1250 AND C7 = 0", true},
        {"", true},
        {"C5>-250", true},
        {"C5 > 1000", false},
        {"C5 < 1000", false},
        {"C7 = 0 AND C2 = 'survival'", false},
        {"C2 = 'x AND C7 = 0'", false},
        {"Missing = 0", false},
        {"Text = 1", false},
        {"Real = 1", false},
        {"C7 = '0'", false},
    };
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(RoomFilter::Parse(text).value().Matches(room), matches) << text;
}

TEST(RoomFilter, RefusesAnythingOutsideItsGrammar)
{
    // One bad part refuses the whole text. 99999999999 is beyond 32 bits, and "1AND" lacks a
    // space, although "C5>-250" is accepted without any.
    for (const char* text : {"C5 > 1 OR C5 < 2", "C5 > 1; DROP TABLE rooms", "C5 > 1 --", "(C5 > 1)", "C5 >= 1",
                             "C5 <> 1", "1 = 1", "C5 = C7", "C5 = 1.5", "C5 = 99999999999", "C2 = 'open", "C5 = 1 AND",
                             "C5", "= 1", "C5 = 1AND C7 = 0", "C5 = 1 C7 = 0"})
        EXPECT_FALSE(RoomFilter::Parse(text)) << text;
}

} // namespace
} // namespace vexmoor::realtime
