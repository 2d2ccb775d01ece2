/*
 * Carries out what a touch between the PC and a monster does: paralysis, worsening fate, and the
 * rusting or destruction of worn items. The rust and annihilation touches draw a random body part
 * and work on the item there. The paralytic and karmic ones act on the PC, though a worn ring can
 * take the karmic blow instead. What a touch reveals goes into the monster memory only when the PC
 * can see the monster.
 */
#include "monsters/touch_effects.h"

#include <string>

#include "character/attributes.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/item_states.h"

namespace varn {

namespace {

constexpr uint32_t kRustproof = 0x1;
constexpr int kTouchableParts = 14;  // never the tool slot
constexpr int kRollCap = 99;

// The body part a touch strikes: worn gauntlets take one meant for a ring.
int TouchedBodyPart() {
  int part = Random(kTouchableParts);
  if ((part == kRightRingPart || part == kLeftRingPart) &&
      GetItemAtBodyPart(kGauntletsPart) != nullptr) {
    part = kGauntletsPart;
  }
  return part;
}

// Body armour is spared while the PC is busy with a long action.
bool IsSpared(int part) { return part == kBodyArmorPart && IsBodyArmorWorn() == 0; }

bool AbsorbKarma() {
  const bool right = ItemTypeAtBodyPart(kRightRingPart) == kRingOfKarmicAbsorption;
  const bool left = ItemTypeAtBodyPart(kLeftRingPart) == kRingOfKarmicAbsorption;
  if (!right && !left) return false;
  int part = right ? kRightRingPart : kLeftRingPart;
  // With a ring on each hand a coin flip picks the one that pays.
  if (right && left) part = Random(2) != 0 ? kRightRingPart : kLeftRingPart;
  Item* ring = GetItemAtBodyPart(part);
  PrintMessage("Your %s for a short moment glows in all colors of the rainbow and then loses some "
               "of its sparkle!",
               ItemName(ring).c_str());
  // Each absorbed touch costs one step: a blessed ring becomes uncursed, then cursed, and the
  // third touch destroys it.
  if (ring->status == kBlessedStatus) {
    ring->status = kUncursedStatus;
  } else if (ring->status == kUncursedStatus) {
    ring->status = kCursedStatus;
  } else {
    PrintMessage("It suddenly turns to ashes!");
    DeleteItemAtBodyPart(part);
  }
  StatusRedrawFlags.all = 1;
  return true;
}

// The first step of worsening fate that applies; false when nothing changed.
bool WorsenFate() {
  // One step per call: a PC with both kFateSmiles and kLucky loses the first, then the second,
  // then gains kCursed. After that each call has a one in three chance of kDoomed.
  if (PCHasOwnOrInnateIntrinsic(kFateSmiles)) {
    RemovePCIntrinsics(kFateSmiles);
  } else if (PCHasOwnOrInnateIntrinsic(kLucky)) {
    RemovePCIntrinsics(kLucky);
  } else if (!PCHasOwnOrInnateIntrinsic(kCursed)) {
    AddPCIntrinsics(kCursed);
  } else if (PCHasOwnOrInnateIntrinsic(kDoomed)) {
    return false;
  } else if (Random(3) == 0) {
    AddPCIntrinsics(kDoomed);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int RollParalyticFluids(int power) {
  // Also keeps the loop sound: with power 1 every roll would be the maximum and repeat up to the
  // cap.
  if (power <= 1) return 1;
  int sum = 0;
  int roll = 0;
  // A maximum roll is added and rolled again: with power 6, the rolls 6, 6 and 2 give 14. Once the
  // sum passes 99 even a maximum roll ends it.
  do {
    roll = Random(power) + 1;
    sum += roll;
  } while (roll == power && sum <= kRollCap);
  return sum;
}

void PCTouchesParalyticMonster(const Monster* monster) {
  const int sum = RollParalyticFluids(GetMonsterParalysisPower(monster));
  // Toughness equal to the sum is enough: 14 withstands a 14 but not a 15.
  if (GetPCAttribute(kToughness) >= sum) return;
  if (PCHasIntrinsic(kParalysisResistance)) return;
  if (CanPCSeeMonster(monster)) {
    PrintMessage("Touching %s paralyzes you!", GetMonsterDefiniteName(monster).c_str());
    RecordMonsterDefense(monster, kMonsterDefenseParalyticSkin);
  } else {
    PrintYouMessage("touch something glibberish and are paralyzed!");
  }
  AddPCParalysis(RollDice("4d6"));
}

void PCTouchesKarmicMonster(const Monster* monster) {
  if (Random(2) != 0) return;
  // The ring is asked before fate, so it is used up even when the PC's fate could sink no further.
  if (AbsorbKarma()) return;
  if (!WorsenFate()) return;
  PrintYouMessage("feel as if this was not a good idea!");
  if (CanPCSeeMonster(monster)) RecordMonsterDefense(monster, kMonsterDefenseKarmic);
}

void MonsterRustsPCItem(const Monster* monster) {
  const int part = TouchedBodyPart();
  Item* item = GetItemAtBodyPart(part);
  if (item == nullptr || !MaterialCanRust(GetItemMaterial(item)) || IsSpared(part)) return;
  // A copy of the name, since the messages below still need it after the item is deleted.
  const std::string name = ItemName(item);
  PrintMessage("%s touches your %s.", GetMonsterSubjectName(monster).c_str(), name.c_str());
  if (IsArtifact(item) || (item->flags & kRustproof) != 0 || ItemHasKindFlag(item, kRustproof) != 0) {
    PrintMessage("Nothing happens.");
    return;
  }
  const bool plural = ItemNameIsPlural(item);
  // The first rusting touch only marks the item; a second one destroys it.
  if (item->rusty != 0) {
    PrintMessage("The %s %s transformed into a rusty heap!", name.c_str(), plural ? "are" : "is");
    DeleteItemAtBodyPart(part);
  } else {
    PrintMessage("The %s rust%s!", name.c_str(), plural ? "" : "s");
    item->rusty = 1;
  }
  if (CanPCSeeMonster(monster)) RecordMonsterAbility(monster, kMonsterAbilityRusts);
  StatusRedrawFlags.all = 1;
}

void MonsterAnnihilatesPCItem(const Monster* monster) {
  const int part = TouchedBodyPart();
  Item* item = GetItemAtBodyPart(part);
  if (item == nullptr || IsArtifact(item) || IsSpared(part)) return;
  // The item's name and number are read before the deletion, after which item must not be used.
  PrintMessage("%s grabs your %s.", GetMonsterSubjectName(monster).c_str(), ItemName(item).c_str());
  PrintMessage(ItemNameIsPlural(item) ? "They are annihilated!" : "It is annihilated!");
  DeleteItemAtBodyPart(part);
  StatusRedrawFlags.all = 1;
  if (CanPCSeeMonster(monster)) RecordMonsterAbility(monster, kMonsterAbilityAnnihilates);
}

}  // namespace varn
