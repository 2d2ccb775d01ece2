// The starting kit of a new character: armour, weapons, missiles, tools,
// food, light, potions, scrolls, wands, books and gold by profession and
// race, each item wielded, worn or packed as it arrives. Beside it the
// companion steps of the creation: weapon skills from the wielded weapons,
// the spells of the books carried, and the gold and skill talents.
//
// The kits themselves are the steps of StartingKitTable (data/); kit items
// are named by their definition names and found through the item name index,
// so the kit reads as the game's own list.
#pragma once

#include <cstdint>
#include <memory>

namespace varn {

struct Item;


// Where an item of the kit goes: a body part 0..14, or the backpack.
inline constexpr int kStartingKitBackpack = 16;

// The kind of the given definition name (exactly as the item table writes
// it); an unknown name is a fault of the game's own list (FatalError).
int StartingItemKind(const char* name);

// The whole kit of the PC's race and profession.
void GiveStartingKit();
// One item of the kind at the part: known as IsStartingItemTypeIdentified;
// blessed for a Paladin and for a Priest's potions of water, else a random
// status; a Priest knows the status; neither rusty nor broken; a wand has at
// least one charge.
void GiveStartingItem(int kind, int part);
// `count` items of the kind one after another, with random status (only a
// Priest's water is blessed).
void GiveStartingItems(int kind, int part, int count);
// A random non-artifact of the category for the dungeon level, known as
// IsStartingItemIdentified; nothing when the category has nothing to draw.
void GiveRandomStartingItem(int category, int part);
// Wields, wears or packs the item: a taken ring finger passes a ring to the
// other finger, anything else that finds its part taken is packed; a Mist
// Elf packs iron; a two-handed weapon needs both hands free and leaves no
// hand free beside it; a worn ring is uncursed unless the PC is a Hurthling.
// A known item's kind becomes identified.
void EquipStartingItem(std::unique_ptr<Item> item, int part);
bool IsStartingItemIdentified(int category);
bool IsStartingItemTypeIdentified(int kind);

// +2 levels in the weapon skill of the right hand, +1 in those of the left
// hand, the missile weapon and the missiles (none for a Monk); an Assassin's
// and a Hurthling's own gifts.
void SetStartingWeaponSkills();
// The spells of the spellbooks in the backpack.
void LearnStartingSpellbooks();
// The first spellbook in the backpack becomes an unknown book of spell 5.
void ChangeStartingSpellbook();
// The gold talents, then the skill talents, then the heirloom.
void ApplyTalentStartingGold();

#ifdef VARN_TEST_SEAMS
// Tests: the kinds at RH, LH, MW, Mi, cloak, body and boots (-1 for none)
// that the kit of a race and profession gives; the equipment and the item
// kinds' state are reset before and after, and the PC's race and profession
// are restored.
void DryRunStartingKit(int race, int profession, int kinds[7]);
#endif

}  // namespace varn
