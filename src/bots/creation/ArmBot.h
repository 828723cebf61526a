#pragma once

#include <string_view>

namespace vexmoor
{

class IBot;
class IInventoryItemFactory;

/// More rounds than a Deathmatch bot can ever fire.
inline constexpr int DeathmatchBotExtraAmmo = 9999999;

/// Puts a new weapon into the bot's hands, with one stack of its ammo that holds that many rounds more than usual.
void ArmBot(IBot& bot, IInventoryItemFactory& items, std::string_view weaponKey, int extraAmmo);

} // namespace vexmoor
