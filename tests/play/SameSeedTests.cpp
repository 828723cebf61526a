/*
 * Plays one bot round from a given seed and turns it into lines of text, so that two battles can
 * be compared as plain lists of strings. PlayARound builds its own playground for each call, which
 * leaves the seed as the argument that sets two runs apart. The test then asks for equal logs from
 * equal seeds and a different log from another seed. It also checks that the round reached its
 * results and that somebody scored, since two uneventful logs could match without proving much.
 */
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"
#include "frame/config/IConfigsProvider.h"
#include "hud/results/IBattleResultsController.h"
#include "support/game/GameTest.h"

namespace vexmoor
{
namespace
{

constexpr float Round = 45;
constexpr float SampleSeconds = 0.5f;

/// A Deathmatch round against bots, told as a log: every character's place, health and score twice a second, and
/// the results when the round is over.
std::vector<std::string> PlayARound(uint32_t seed)
{
    Playground playground(seed);
    GameClient& client = playground.AddClient({.Start = EStartTarget::Deathmatch});
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    // The predicate writes both settings before it looks at the scene, so they are also set on the
    // check that first finds the client in the Game scene.
    const auto enter = [&] {
        config.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, Round);
        config.SetValue(EConfigProperty::MaxCharactersCountInDeathmatch, 6);
        return client.IsIn(ESceneType::Game);
    };
    if (!playground.RunUntil(enter, 30))
        throw std::runtime_error("The battle did not begin.");

    std::vector<std::string> story;
    // Ends when the results open, or after 45 + 15 = 60 seconds of play, which is at most 120
    // samples. The time in a line is taken before the step, so lines marked 0.0 show the state
    // half a second in.
    for (float played = 0; played < Round + 15 && !client.Get<IBattleResultsController>().IsOpen();
         played += SampleSeconds)
    {
        playground.RunSeconds(SampleSeconds);
        for (const ICharacter* character : client.Get<ICharactersStorage>().GetCharacters())
        {
            const ICharacterModel& model = character->Model();
            const Vector3 place = model.Position();
            story.push_back(fmt::format("{:.1f} {} {} at ({:.3f} {:.3f} {:.3f}) hp {} kills {} deaths {}", played,
                                        character->Id(), character->Nickname(), place.x, place.y, place.z, model.Hp(),
                                        character->StatisticContainer().Kills(),
                                        character->StatisticContainer().Deaths()));
        }
    }
    story.push_back(fmt::format("results shown: {}", client.Get<IBattleResultsController>().IsOpen()));
    return story;
}

TEST(SameSeedTest, GivesTheSameBattleTwiceAndAnotherSeedAnother)
{
    CapturedLog log;
    const std::vector<std::string> first = PlayARound(5);
    const std::vector<std::string> again = PlayARound(5);
    ASSERT_EQ(first.size(), again.size());
    const auto differs = std::ranges::mismatch(first, again);
    // The iterators are dereferenced only when the expectation fails. The sizes are equal by then,
    // so neither can be at its end.
    EXPECT_TRUE(differs.in1 == first.end()) << "First apart: " << *differs.in1 << "\n against " << *differs.in2;
    EXPECT_EQ(first.back(), "results shown: true");
    // The second search keeps out the closing results line, which has no kills in it.
    const auto scored = std::ranges::count_if(first, [](const std::string& line) {
        return line.find("kills 0") == std::string::npos && line.find("kills") != std::string::npos;
    });
    EXPECT_GT(scored, 0) << "Somebody was killed.";

    EXPECT_NE(PlayARound(6), first);
}

} // namespace
} // namespace vexmoor
