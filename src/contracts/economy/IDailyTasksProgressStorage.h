#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

namespace vexmoor
{

struct DailyTaskProgressData;

/// The members' names are also the keys of the tasks' texts.
BOOST_DEFINE_ENUM_CLASS(EDailyTasksType, DealDamage, HitTheTopInBattleRoyale, HitTheTopInDeatmatch,
                        KillEnemiesInBattleRoyale, KillEnemiesInDeatmatch, KillEnemiesWitchSniperRifleInBatlleRoyale,
                        KillEnemiesWithMashineGunInBatlleRoyale, KillEnemiesWithMelee,
                        KillEnemiesWithPistolsInBatlleRoyale, KillEnemiesWithRifleInBatlleRoyale,
                        KillEnemiesWithShotgunInBatlleRoyale, KillEnemiesWithSubmashineGunInBatlleRoyale, MakeHeadshots,
                        OpenPlayerDropItem, OpenStartDropItem, PlayBattleRoyale, PlayDeatmatch,
                        RecoverHpWithAidKitsInBatlleRoyale)

/// The player's three task slots, one for each rank.
class IDailyTasksProgressStorage
{
public:
    virtual ~IDailyTasksProgressStorage() = default;

    virtual void Initialize() = 0;
    /// In rank order; an empty slot is null.
    virtual std::vector<DailyTaskProgressData*> GetDailyTaskProgressDatas() = 0;
    virtual DailyTaskProgressData* GetDailyTaskProgressDataByRank(int rank) = 0;
    /// Advances the tasks of that kind, without saving.
    virtual void AddProgress(EDailyTasksType taskType, int value) = 0;
    /// Replaces the slot of the record's rank.
    virtual void SetDailyTaskProgressData(const DailyTaskProgressData& progressData) = 0;
    virtual void SaveTasks() = 0;
};

} // namespace vexmoor
