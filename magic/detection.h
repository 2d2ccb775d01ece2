// Sensing gold, monsters and items for a moment; light, darkness and power
// from scrolls and crystals; enchanting the wielded weapon and the armour.
#pragma once

namespace varn {

struct Item;

// Shows the level's gold, monsters or items until the next key.
void DetectGold();
// Filter 0 shows every monster; any other value leaves out the mindless
// monsters that are not living or are plants.
void DetectMonsters(int filter);
void DetectItems();
// The effects of the scrolls (and crystals) of light, darkness and power.
void ReadScrollOfLight(Item* item);
void ReadScrollOfDarkness(Item* item);
void ReadScrollOfPower(Item* item);
// Enchants the wielded melee weapon's to-hit (accuracy 1) or damage
// (accuracy 0) bonus with the scroll.
void EnchantMeleeWeapon(Item* scroll, int accuracy);
// Enchants the worn armour's DV (defense 1) or PV (defense 0) with the
// scroll.
void EnchantArmour(Item* scroll, int defense);

}  // namespace varn
