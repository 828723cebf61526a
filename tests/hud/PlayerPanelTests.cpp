/*
 * Checks the survival player panel after a health change, a change in the number alive and a
 * switch of language. Health moves towards its new value over several updates, so the test reads
 * it once on the way and once at rest.
 */
#include "characters/player/StatisticContainer.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/characters/ICharacterModel.h"
#include "engine/ui/Image.h"
#include "hud/HudTest.h"
#include "hud/playerinfo/PlayerInfoControllerSurvival.h"
#include "hud/playerinfo/PlayerInfoView.h"
#include "services/translator/LocalizationTranslateController.h"

namespace vexmoor
{

namespace
{

// Stands in for the battle's counter; the panel reads Alive through CurrentAlive, so a test sets
// the number directly.
struct AliveCounter final : IAliveCounterBehavior
{
    int CurrentAlive() const override { return Alive; }
    int MaxCharactersCount() const override { return 0; }
    void Initialize() override {}
    void SetMaxCharactersCount(int) override {}
    std::span<ICharacter* const> GetAliveCharacters() const override { return {}; }
    void CustomUpdate(float) override {}

    int Alive = 0;
};

TEST_F(HudTest, ThePlayerPanelEasesHealthAndFollowsTheLanguage)
{
    LocalizationTranslateController translator(engine, {}, {});
    AliveCounter counter;
    StatisticContainer score;
    PlayerInfoControllerSurvival panel(counter, translator);
    Join<PlayerInfoView>(panel).Initialization(player.Model(), score);

    player.Model().SetHp(40);
    panel.CustomUpdate(FrameTime);
    // One update brings the text to 80, on its way to the model's 40.
    EXPECT_EQ(TextOf("PlayerHp/Label"), "80/100%");
    EXPECT_EQ(TextOf("PlayerArmor/Label"), "0/100%");
    // The counter still says 0 here, but the panel shows 1 as its least.
    EXPECT_EQ(TextOf("Alive/Label"), "Alive: 1");

    counter.Alive = 16;
    for (int frame = 0; frame < 30; ++frame)
        panel.CustomUpdate(FrameTime);
    EXPECT_EQ(TextOf("PlayerHp/Label"), "40/100%");
    EXPECT_NEAR(fingers.Find("PlayerHp/Fill").RequireComponent<ui::Image>().FillAmount(), 0.4f, 0.005f);
    translator.SetLanguage(ELanguage::Russian);
    // No update runs after the switch, so the label must redraw itself on the change of language
    // and keep its number.
    EXPECT_EQ(TextOf("Alive/Label"), "В живых: 16");
    EXPECT_FALSE(fingers.IsShown("Rank"));
}

} // namespace

} // namespace vexmoor
