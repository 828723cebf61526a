/*
 * Defines the closed sets of values that analytics events may carry, and the converter that gives
 * their texts. The argument's type picks the overload, and with it the table, so equal names in
 * different enums stay apart. A new enumerator compiles without a text and throws on conversion
 * until its row is added.
 */
#pragma once

#include "services/abtests/EABTestType.h"
#include "services/ads/IAds.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace vexmoor
{

enum class ESoftCurrencyCategory
{
    BuyItem,
    BuySoft,
    Reward
};
enum class ESoftCurrencyScreen
{
    BattleResults,
    Shop
};
enum class EBankOpenSource
{
    MainScreen
};
// Kept apart from EBankOpenSource although both have a MainScreen: the separate types stop a bank
// source from being passed as an ad placement.
enum class EVideoAdsWatchPlacement
{
    MainScreen,
    BattleResult
};
enum class EUiScreen
{
    MainMenu
};
enum class EUiButton
{
    StartBattle,
    Survival,
    Deathmatch,
    Polygon
};
enum class EDailyChallengeResult
{
    Skip,
    Finish
};
enum class ETechProblemsId
{
    FpsLag
};
enum class EBattleFinishReason
{
    Disconnect,
    Leave,
    CloseGame,
    Normal
};
enum class EBattleFinishPlayerResult
{
    Win,
    Lose,
    NoResult
};
enum class EStageGameType
{
    Load,
    Airport,
    Flight,
    Landing,
    Game,
    GameFinish
};
enum class EBattleFinishMap
{
    GameOne
};
// Lists the enumerators for Boost.Describe, which sees only what is named here. A new map must be
// added to the enum, to this list and to the converter's table. The macro has to stay in the
// enum's own namespace.
BOOST_DESCRIBE_ENUM(EBattleFinishMap, GameOne)

/// The fixed texts by which the analytics service knows our enums. A value without a text throws std::out_of_range.
struct AnalyticsUnitsConverter
{
    // The converter has static methods only and holds no state, so no instance is needed.
    static std::string GetStringValue(ESoftCurrencyCategory value);
    static std::string GetStringValue(ESoftCurrencyScreen value);
    static std::string GetStringValue(EBankOpenSource value);
    static std::string GetStringValue(EVideoAdsWatchPlacement value);
    static std::string GetStringValue(EShowResult value);
    static std::string GetStringValue(EUiScreen value);
    static std::string GetStringValue(EUiButton value);
    static std::string GetStringValue(EDailyChallengeResult value);
    static std::string GetStringValue(ETechProblemsId value);
    static std::string GetStringValue(EABTestType value);
    static std::string GetStringValue(EBattleFinishReason value);
    static std::string GetStringValue(EBattleFinishPlayerResult value);
    static std::string GetStringValue(EStageGameType value);
    static std::string GetStringValue(EBattleFinishMap value);
};

} // namespace vexmoor
