/*
 * Keeps barrels alike on all clients over two channels. The master writes its unexploded barrels
 * as text into numbered room properties; the other clients parse a part when it changes and match
 * their storage against all parts together. Explosions travel separately, as events that are
 * obeyed only when the master sent them. Initialize has to run before the first barrel is stored,
 * because explosion handlers are attached as barrels are added.
 */
#include "world/barrels/BarrelsSyncManager.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/weapons/Separators.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "network/properties/INetworkProperties.h"

#include <ranges>

namespace vexmoor
{

namespace
{

constexpr std::string_view BarrelsPropertyName = "barrels";
/// How far the seven digits of an entry may have moved a barrel from where the master has it.
constexpr float RoundingTolerance = 0.01f;

// These values, 0 and 1, are the keys inside the event payload, so sender and receiver must agree
// on their order.
enum EBarrelsSyncKeys : uint8_t
{
    Position,
    BulletOwnerId
};

// Seven significant digits round the position: 123.456789 is written as 123.4568. Health follows
// after the field separator.
std::string EntryOf(const IBarrel& barrel)
{
    const Vector3 at = barrel.Position();
    return fmt::format("{2:.7G}{0}{3:.7G}{0}{4:.7G}{1}{5}", Separators::Coordinates, Separators::EntryFields, at.x,
                       at.y, at.z, barrel.Hp());
}

} // namespace

void BarrelsSyncManager::Initialize()
{
    // Made once and captured by both lambdas below, so that removal names the same handler that
    // addition subscribed.
    const Action<IBarrel&, int> send{this, &BarrelsSyncManager::SendEventExplosion};
    _barrels.OnBarrelsCreated += {this, &BarrelsSyncManager::SendBarrelsToRoomProperties};
    _characters.OnAddCharacter += {this, &BarrelsSyncManager::OnAddCharacter};
    _network.OnReciveDictionaryEvent += {this, &BarrelsSyncManager::OnReceiveNetworkEvent};
    _barrels.OnAddBarrel += {this, [send](IBarrel& barrel) { barrel.OnExplosion += send; }};
    _barrels.OnRemoveBarrel += {this, [send](IBarrel& barrel) { barrel.OnExplosion -= send; }};
    // Each subscription captures its own part number, so a change re-reads that part alone.
    for (int part = 0; part < RoomList::PartCount; ++part)
        _room.SubscribeChangeProperty(RoomList::PartName(BarrelsPropertyName, part),
                                      {this, [this, part] { ReceiveBarrelsFromRoomProperties(part); }});
}

void BarrelsSyncManager::Dispose()
{
    _barrels.OnBarrelsCreated.RemoveAll(this);
    _characters.OnAddCharacter.RemoveAll(this);
    _network.OnReciveDictionaryEvent.RemoveAll(this);
    _barrels.OnAddBarrel.RemoveAll(this);
    _barrels.OnRemoveBarrel.RemoveAll(this);
    _propertyParts = {};
}

void BarrelsSyncManager::SendEventExplosion(IBarrel& barrel, int bulletOwnerId)
{
    _network.RaiseEvent(ENetworkEvents::BarrelExplosion,
                        NetworkTable{{Position, barrel.Position()}, {BulletOwnerId, bulletOwnerId}},
                        ETargetGroup::Others);
}

void BarrelsSyncManager::OnReceiveNetworkEvent(ENetworkEvents code, const NetworkTable& payload, int senderId)
{
    if (code != ENetworkEvents::BarrelExplosion || !_network.IsMaster(senderId))
        return;
    const auto* position = FindField<Vector3>(payload, Position);
    const auto* ownerId = FindField<int>(payload, BulletOwnerId);
    if (!position || !ownerId)
        Log::Warning("Warning. Malformed barrel explosion - skipped");
    else if (IBarrel* barrel = FindBarrelNear(*position))
        barrel->Explode(*ownerId);
}

IBarrel* BarrelsSyncManager::FindBarrelNear(Vector3 position) const
{
    // An empty storage has to return here, because std::ranges::min needs at least one element.
    if (IBarrel* exact = _barrels.GetBarrelByPosition(position); exact || _barrels.Count() == 0)
        return exact;
    const auto distance = [&](const IBarrel* barrel) { return Distance(barrel->Position(), position); };
    IBarrel* nearest = std::ranges::min(_barrels.GetBarrels(), {}, distance);
    // The event carries the master's unrounded position, while a barrel built from the list stands
    // at the rounded one. Without an exact match, a gap of 0.004 still finds the barrel, and one
    // of 0.02 gives null, so nothing explodes.
    return distance(nearest) <= RoundingTolerance ? nearest : nullptr;
}

void BarrelsSyncManager::OnAddCharacter(const ICharacter& character)
{
    // Bots and the local character cause no new listing.
    if (!character.IsBot() && !character.IsLocal())
        SendBarrelsToRoomProperties();
}

void BarrelsSyncManager::SendBarrelsToRoomProperties()
{
    if (!_room.LocalPlayerIsMaster())
        return;

    std::vector<std::string> entries;
    for (const IBarrel* barrel : _barrels.GetBarrels())
        if (!barrel->IsExploded())
            entries.push_back(EntryOf(*barrel));

    int part = 0;
    for (const std::string& text : RoomList::IntoParts(entries))
        _room.SetProperty(RoomList::PartName(BarrelsPropertyName, part++), text + Separators::Entries);
    // The counter goes on from the loop above: after two texts, parts 0 and 1 are written and
    // clearing starts at 2. Leftover text there would still be read as barrels. Parts already
    // empty are not written again.
    for (; part < RoomList::PartCount; ++part)
    {
        const std::string name = RoomList::PartName(BarrelsPropertyName, part);
        if (const auto* stale = _room.GetProperty(name).TryAs<std::string>(); stale && !stale->empty())
            _room.SetProperty(name, "");
    }
}

void BarrelsSyncManager::ReceiveBarrelsFromRoomProperties(int part)
{
    const std::string name = RoomList::PartName(BarrelsPropertyName, part);
    const auto* text = _room.GetProperty(name).TryAs<std::string>();
    // The master never follows its own list, and a property without a string leaves what the part
    // last listed.
    if (_room.LocalPlayerIsMaster() || !text)
        return;

    std::vector<BarrelSyncData>& listed = _propertyParts.at(part);
    listed.clear();
    for (const std::string_view entry : RoomList::Entries(*text))
    {
        const auto fields = Split(entry, Separators::EntryFields);
        const auto position = RoomList::ParsePosition(fields.front());
        const auto hp = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
        // A bad entry costs only itself, but a barrel standing at its place then counts as
        // unlisted.
        if (position && hp)
            listed.push_back({*position, *hp});
        else
            Log::Warning("Warning. Malformed entry in room property {} - skipped", name);
    }
    SyncBarrels();
}

void BarrelsSyncManager::SyncBarrels()
{
    // All parts are joined, so a change in part 0 does not despawn barrels listed in part 1.
    auto entries = _propertyParts | std::views::join;
    // This is the live list; the loop walks a copy because Despawn takes barrels out of it.
    const auto held = _barrels.GetBarrels();

    // A wreck is no longer listed, but its blast may finish.
    for (IBarrel* barrel : std::vector(held.begin(), held.end()))
    {
        const auto isThis = [&](const BarrelSyncData& entry) { return SamePoint(entry.Position, barrel->Position()); };
        if (!barrel->IsExploded() && std::ranges::none_of(entries, isThis))
            barrel->Despawn();
    }
    // A barrel already at the point stays as it is, its health included, even if the entry gives
    // another number.
    for (const BarrelSyncData& entry : entries)
        if (!_barrels.GetBarrelByPosition(entry.Position))
            _factory.CreateBarrel(entry.Position, entry.Hp);
}

} // namespace vexmoor
