#pragma once

namespace vexmoor
{

struct NetworkProperties
{
    /// The keys of a room's properties. Those named "C..." are listed in the lobby.
    struct Room
    {
        static constexpr const char* RoomName = "C0";
        static constexpr const char* MapKey = "C1";
        static constexpr const char* GameMode = "C2";
        /// "FALSE" while it takes newcomers, then "TRUE".
        static constexpr const char* RoomIsClosed = "C4";
        static constexpr const char* ELO = "C5";
        static constexpr const char* GamePropertySetted = "C6";
        static constexpr const char* ABTestTimeGroupId = "C7";
        static constexpr const char* RoomRoundStartTime = "roomRoundStartTime";
        static constexpr const char* RoomLangingAreaStartTime = "roomLandingAreaStartTime";
    };
};

} // namespace vexmoor
