#pragma once

namespace vexmoor
{

/// The separators of the texts in which items, backpacks and barrels travel. No item's name may hold one.
struct Separators
{
    static constexpr char ItemFields = '&';
    /// Between the items of one backpack.
    static constexpr char Items = '#';
    static constexpr char EntryFields = ':';
    /// Between the entries of a room property, and between a player's weapons.
    static constexpr char Entries = ';';
    static constexpr char Coordinates = '!';
};

} // namespace vexmoor
