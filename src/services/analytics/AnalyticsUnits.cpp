/*
 * Turns the enums of the analytics events into the texts that are sent. Each overload brings its
 * enum's values into scope, lists them with their texts and lets Find pick the row. The tables are
 * built per call and share no state, so the order of calls does not matter. A forgotten row is not
 * caught by the compiler; it shows only when that value is converted and Find throws.
 */
#include "services/analytics/AnalyticsUnits.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vexmoor
{
namespace
{

// TEnum is deduced from the value alone, which lets the callers write their rows as bare braces.
// The text is copied into the returned string, so nothing refers to the table afterwards.
template <class TEnum> std::string Find(TEnum value, std::initializer_list<std::pair<TEnum, const char*>> table)
{
    // The scan stops at the first match. For EShowResult::Skipped it passes the Failed row,
    // matches the second and returns "skipped".
    for (const auto& [member, text] : table)
        if (member == value)
            return text;
    // The number stands in the message because a scoped enum does not format by itself. A value of
    // 5 with no row gives "The value 5 has no analytics text."
    throw std::out_of_range(fmt::format("Error. The value {} has no analytics text.", static_cast<int>(value)));
}

} // namespace

// The using enum stays inside each function, since names such as MainScreen belong to more than
// one enum and would clash in a shared scope.
std::string AnalyticsUnitsConverter::GetStringValue(ESoftCurrencyCategory value)
{
    using enum ESoftCurrencyCategory;
    return Find(value, {{BuyItem, "buy_item"}, {BuySoft, "buy_soft"}, {Reward, "reward"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(ESoftCurrencyScreen value)
{
    using enum ESoftCurrencyScreen;
    return Find(value, {{BattleResults, "battle_results"}, {Shop, "shop"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EBankOpenSource value)
{
    using enum EBankOpenSource;
    return Find(value, {{MainScreen, "main_screen"}});
}

// This BattleResult gives "battle_result", while BattleResults of ESoftCurrencyScreen gives
// "battle_results". They are two different texts, so the tables cannot be merged.
std::string AnalyticsUnitsConverter::GetStringValue(EVideoAdsWatchPlacement value)
{
    using enum EVideoAdsWatchPlacement;
    return Find(value, {{MainScreen, "main_screen"}, {BattleResult, "battle_result"}});
}

// EShowResult is not declared beside the converter. A value added to it needs a row here as well.
std::string AnalyticsUnitsConverter::GetStringValue(EShowResult value)
{
    using enum EShowResult;
    return Find(value, {{Failed, "failed"}, {Skipped, "skipped"}, {Finished, "finished"}});
}

// The text carries a "screen_" prefix that the enumerator lacks, so it cannot be built from the
// name.
std::string AnalyticsUnitsConverter::GetStringValue(EUiScreen value)
{
    using enum EUiScreen;
    return Find(value, {{MainMenu, "screen_main_menu"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EUiButton value)
{
    using enum EUiButton;
    return Find(
        value,
        {{StartBattle, "start_battle"}, {Survival, "survival"}, {Deathmatch, "deathmatch"}, {Polygon, "polygon"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EDailyChallengeResult value)
{
    using enum EDailyChallengeResult;
    return Find(value, {{Skip, "skip"}, {Finish, "finish"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(ETechProblemsId value)
{
    using enum ETechProblemsId;
    return Find(value, {{FpsLag, "fps_lag"}});
}

// The enum comes from the A/B test service, so a new test there must also get a row here before
// its type can be converted.
std::string AnalyticsUnitsConverter::GetStringValue(EABTestType value)
{
    using enum EABTestType;
    return Find(value, {{LandingAreaTimeTest, "landing_area_time_test"},
                        {LobbyShopFirstTabTest, "lobby_shop_first_tab_test"},
                        {LobbyShopFirstLotsTest, "lobby_shop_first_lots_test"},
                        {LobbyShopOneAdLotTest, "lobby_shop_one_ad_lot_test"},
                        {FirstDropItemGoodWeaponTest, "first_drop_item_good_weapon_test"}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EBattleFinishReason value)
{
    using enum EBattleFinishReason;
    return Find(value, {{Disconnect, "disconnect"}, {Leave, "leave"}, {CloseGame, "close_game"}, {Normal, "normal"}});
}

// NoResult has a row of its own, so it converts as Win and Lose do instead of throwing.
std::string AnalyticsUnitsConverter::GetStringValue(EBattleFinishPlayerResult value)
{
    using enum EBattleFinishPlayerResult;
    return Find(value, {{Win, "win"}, {Lose, "lose"}, {NoResult, ""}});
}

std::string AnalyticsUnitsConverter::GetStringValue(EStageGameType value)
{
    using enum EStageGameType;
    return Find(value, {{Load, "load"},
                        {Airport, "prep_takeof"},
                        {Flight, "flight"},
                        {Landing, "landing"},
                        {Game, "game"},
                        {GameFinish, "game_finish"}});
}

// The number is written as a digit, "game_1", so the text does not follow from the name GameOne.
std::string AnalyticsUnitsConverter::GetStringValue(EBattleFinishMap value)
{
    using enum EBattleFinishMap;
    return Find(value, {{GameOne, "game_1"}});
}

} // namespace vexmoor
