/*
 * Registers every bot record with the realtime client under its own code, together with the
 * functions that pack and unpack it.
 */
#include "network/bots/RealtimeCustomTypesBuilder.h"

#include "network/bots/BotRecords.h"

namespace vexmoor
{

namespace
{

// Expands to one call for each record, in the order listed. A new record type must be added to the
// list in Initialization.
template <class... Records> void Register(realtime::CustomTypes& types)
{
    (types.Register<Records>(Records::Code, &Records::Serialize, &Records::Deserialize), ...);
}

} // namespace

void RealtimeCustomTypesBuilder::Initialization()
{
    Register<RealtimeAiAimBotData, RealtimeUpdateBotData, RealtimeAiMoveBotData, RealtimeAirdropBotData,
             RealtimeBoolBotData, RealtimeDieBotData, RealtimeSpawnBotData, RealtimeStartBotData, RealtimeStatBotData,
             RealtimeWeaponBotData>(_types);
}

} // namespace vexmoor
