/*
 * Changes the PC's conditions and intrinsics in the shared Game state and answers questions about
 * them. A counter setter first looks whether the counter was 0, then applies its rule of addition,
 * and marks fields in StatusRedrawFlags that DrawStatusLines later draws and clears. The
 * predicates read the same fields, some joined with other sources such as mud in the face or
 * plugged ears. Intrinsics come from three sources, the PC's own flags, innate ones and worn
 * items, and the resistance degrees are built on top of those.
 */
#include "character/status.h"

#include <algorithm>

#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "state/game_state.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Counters have no upper clamp, but a sum never wraps round.
int32_t SaturatedSum(int32_t value, int64_t amount) {
  // The sum is made in 64 bits and clamped before it is narrowed: 2147483647 + 1 stays 2147483647
  // instead of turning into a negative, permanent value.
  return static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(value) + amount, INT32_MIN, INT32_MAX));
}

// Rule 1: a positive amount adds unless the counter is permanent; a negative
// amount makes it permanent with that value.
void AddByRule1(int32_t& counter, int amount) {
  // With the counter at 5, adding 3 gives 8 and adding -1 gives -1. At -1, adding 3 changes
  // nothing, but -2 replaces it. An amount of 0 leaves any value alone.
  if (amount > 0) {
    if (counter >= 0) counter = SaturatedSum(counter, amount);
  } else if (amount < 0) {
    counter = amount;
  }
}

// Rule 2: a permanent counter stays; otherwise negative makes it permanent
// and anything else adds.
void AddByRule2(int32_t& counter, int amount) {
  // Differs from rule 1 in that a permanent value cannot be replaced even by another negative one:
  // at -1, an amount of -2 is ignored.
  if (counter < 0) return;
  counter = amount < 0 ? amount : SaturatedSum(counter, amount);
}

// Rule 3: a permanent counter stays; otherwise positive adds and anything
// else replaces (0 ends the condition).
void AddByRule3(int32_t& counter, int amount) {
  // With the counter at 5, adding 3 gives 8, 0 gives 0 and -1 gives -1. At -1 every amount is
  // ignored, so 0 cannot end a permanent condition.
  if (counter < 0) return;
  counter = amount > 0 ? SaturatedSum(counter, amount) : amount;
}

// The setters call this before they change the counter, because afterwards the start of a
// condition could not be told from its extension.
void MarkAllIf(bool was_off) {
  if (was_off) StatusRedrawFlags.all = 1;
}

// Marks only the condition field. RedrawIfAllMarked does not react to it, so the change waits for
// the next DrawStatusLines unless a whole redraw was due already.
void MarkConditionIf(bool was_off) {
  if (was_off) StatusRedrawFlags.condition = 1;
}

// The redraw after a counter changed: only when the whole status is due.
void RedrawIfAllMarked() {
  // The flag may also have been set elsewhere before the setter ran. DrawStatusLines clears it, so
  // a second call draws nothing.
  if (StatusRedrawFlags.all != 0) {
    DrawStatusLines();
    ForceMoreNow();
  }
}

bool IsThiefOfLevel50() {
  return Game.Identity.classIndex == kThief && Game.Vitals.level >= kMaxPCLevel;
}

// Looks at the four orthogonal neighbours only; a wall touching the PC at a corner does not count.
bool IsNextToWall() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  return IsWallAt(x, y - 1) || IsWallAt(x + 1, y) || IsWallAt(x, y + 1) || IsWallAt(x - 1, y);
}

// Two worn items and the resistance itself give 3 * 2 + 6 = 12, and immunity lifts that to 10012.
// Pass 0 as immunity for a damage that has none.
int ResistanceLevel(uint32_t resistance, bool has_resistance, uint32_t immunity) {
  int level = 3 * CountWornItemsGrantingIntrinsic(resistance);
  if (has_resistance) level += 6;
  if (immunity != 0 && PCHasIntrinsic(immunity)) level += 10000;
  return level;
}

}  // namespace

void AddPCBlindness(int amount) {
  int32_t& counter = Game.StatusCounters.blindness;
  MarkAllIf(counter == 0);
  AddByRule1(counter, amount);
  // The request must stand before UpdateView runs below. The view is refreshed on each call, also
  // when the blindness is only extended.
  Game.StatusFlags.fullViewRequest = 1;
  DrawSquareUnderPC();
  UpdateView();
  RedrawIfAllMarked();
}

void AddPCStun(int amount) {
  int32_t& counter = Game.StatusCounters.stun;
  MarkAllIf(counter == 0);
  AddByRule1(counter, amount);
  RedrawIfAllMarked();
}

void AddPCConfusion(int amount) {
  int32_t& counter = Game.StatusCounters.confusion;
  MarkAllIf(counter == 0);
  AddByRule1(counter, amount);
  InterruptPCUnlessParalyzed(0);
  RedrawIfAllMarked();
}

void AddPCSlowness(int amount) {
  int32_t& counter = Game.StatusCounters.slowness;
  MarkConditionIf(counter == 0);
  AddByRule2(counter, amount);
  // Unlike the other setters, this one draws at once when the condition field is marked, without
  // waiting for a whole redraw.
  if (StatusRedrawFlags.condition != 0) {
    DrawStatusLines();
    ForceMoreNow();
  }
}

void AddPCParalysis(int amount) {
  int32_t& counter = Game.StatusCounters.paralysis;
  // DisturbPC runs while the counter is still 0 and only when paralysis begins. Later calls only
  // lengthen it.
  if (counter == 0) {
    DisturbPC(0);
    StatusRedrawFlags.all = 1;
  }
  // No rule of permanence applies here: a negative amount is simply subtracted.
  counter = SaturatedSum(counter, amount);
  RedrawIfAllMarked();
}

void AddPCSickness(int amount) {
  int32_t& counter = Game.StatusCounters.sickness;
  MarkAllIf(counter == 0);
  AddByRule3(counter, amount);
  RedrawIfAllMarked();
}

void AddPCDeafness(int amount) {
  int32_t& counter = Game.StatusCounters.deafness;
  MarkConditionIf(counter == 0);
  AddByRule2(counter, amount);
  RedrawIfAllMarked();
}

void AddPCMuteness(int amount) {
  int32_t& counter = Game.StatusCounters.muteness;
  MarkConditionIf(counter == 0);
  AddByRule2(counter, amount);
  RedrawIfAllMarked();
}

void AddPCSleep(int amount) {
  int32_t& counter = Game.StatusCounters.sleep;
  MarkAllIf(counter == 0);
  // Interrupts the PC before the sleep counter changes. For a paralysed PC the call does nothing.
  InterruptPCUnlessParalyzed(0);
  AddByRule2(counter, amount);
  RedrawIfAllMarked();
}

void AddPCBlessing(int amount) {
  int32_t& counter = Game.StatusCounters.blessing;
  // The start of a blessing marks the defence field as well as the condition. Nothing is drawn
  // here; both wait for the next DrawStatusLines.
  if (counter == 0) {
    StatusRedrawFlags.condition = 1;
    StatusRedrawFlags.defence = 1;
  }
  AddByRule2(counter, amount);
}

void AddPCInvisibility(int amount) {
  int32_t& counter = Game.StatusCounters.invisibility;
  MarkConditionIf(counter == 0);
  AddByRule2(counter, amount);
}

bool IsPCBlind() {
  return Game.StatusCounters.blindness != 0 || Game.MudInFaceFlag != 0 || Game.DustInFaceFlag != 0;
}
const char* StuckMaterial() { return IsPCBlind() ? "sticky mess" : "webs"; }
bool IsPCStunned() { return Game.StatusCounters.stun != 0; }
bool IsPCConfused() { return Game.StatusCounters.confusion != 0; }
bool IsPCSlowed() { return Game.StatusCounters.slowness != 0; }
bool IsPCParalyzed() { return Game.StatusCounters.paralysis != 0; }
bool IsPCSick() { return Game.StatusCounters.sickness != 0; }
bool IsPCMute() { return Game.StatusCounters.muteness != 0; }
bool IsPCAsleep() { return Game.StatusCounters.sleep != 0; }
bool IsPCDeaf() { return Game.StatusCounters.deafness != 0 || ArePCEarsPlugged(); }
bool IsPCBlessed() { return Game.StatusCounters.blessing != 0 || Game.PCIsCrowned != 0; }
// Both values must be positive. AddPCPoison relies on this to tell a new poison from one that
// worsens.
bool IsPCPoisoned() { return Game.Misc.poisonInterval > 0 && Game.Misc.poisonDamage > 0; }
bool IsPCBleeding() { return Game.Misc.bleeding != 0; }

// Asking has a side effect: for a thief at the highest level it marks the condition field, because
// the answer then depends on the walls beside the PC and can change with each step. The wrapping
// and forced visibility are tested first, so they override every source of invisibility.
bool IsPCInvisible() {
  const bool thief = IsThiefOfLevel50();
  if (thief) StatusRedrawFlags.condition = 1;
  if (ItemTypeAtBodyPart(kBodyArmorPart) == kMummyWrapping ||
      Game.StatusCounters.forcedVisibility != 0) {
    return false;
  }
  if (Game.StatusCounters.invisibility > 0 || PCHasIntrinsic(kInvisible)) return true;
  // A master thief melts into the shadow of a wall, unless a light gives
  // the thief away.
  return thief && IsNextToWall() && !PCCarriesLight();
}

int InterruptPCUnlessParalyzed(int value) {
  if (Game.StatusCounters.paralysis == 0) DisturbPC(value);
  return value;
}

void AddPCPoison(int interval, int damage) {
  PCMiscState& misc = Game.Misc;
  if (!IsPCPoisoned()) {
    misc.poisonInterval = interval;
    misc.poisonDamage = damage;
    StatusRedrawFlags.condition = 1;
    DrawStatusLines();
    ForceMoreNow();
    return;
  }
  // The shorter interval and the higher damage win, and each is then made one worse. Interval 10
  // with damage 2, hit by interval 6 with damage 3, becomes interval 5 with damage 4. The interval
  // stops at 1, since 0 would make IsPCPoisoned false.
  misc.poisonInterval = std::max(1, std::min(misc.poisonInterval, interval) - 1);
  misc.poisonDamage = SaturatedSum(std::max(misc.poisonDamage, damage), 1);
}

void AddPCBleeding(int amount) {
  // Doubled in 64 bits, so a large amount cannot overflow before SaturatedSum clamps it.
  const int64_t added = HasCorruption(kSweatingBloodCorruption) ? 2 * static_cast<int64_t>(amount) : amount;
  Game.Misc.bleeding = SaturatedSum(Game.Misc.bleeding, added);
  StatusRedrawFlags.condition = 1;
}

int AddPCAlcohol(int amount) {
  Game.Misc.alcohol = SaturatedSum(Game.Misc.alcohol, amount);
  StatusRedrawFlags.all = 1;
  return Game.Misc.alcohol;
}

void AddPCIntrinsics(uint32_t mask) {
  uint32_t& flags = Game.Misc.PCIntrinsicFlags;
  const uint32_t before = flags;
  flags |= mask;
  // Compares with the flags before the change, so cursing a PC who is already cursed forces no
  // prompt.
  if (flags != before && (mask & (kCursed | kDoomed)) != 0) ForceMoreNow();
}

// Clears only the PC's own flags. PCHasIntrinsic can still be true afterwards through class,
// corruption or a worn item.
void RemovePCIntrinsics(uint32_t mask) { Game.Misc.PCIntrinsicFlags &= ~mask; }

bool PCHasIntrinsic(uint32_t bit) {
  return PCHasOwnOrInnateIntrinsic(bit) || CountWornItemsGrantingIntrinsic(bit) > 0;
}

bool PCHasOwnOrInnateIntrinsic(uint32_t bit) {
  return (Game.Misc.PCIntrinsicFlags & bit) != 0 || PCHasInnateIntrinsic(bit);
}

// Pass a single bit: the comparisons are for equality, so a mask of two bits matches nothing here.
// The level tests exclude their number: an Elementalist has fire resistance from level 6, shock
// resistance from 12 and water breathing from 25. The class cases that find nothing break out to
// the checks below, which hold for every class.
bool PCHasInnateIntrinsic(uint32_t bit) {
  const int level = Game.Vitals.level;
  switch (Game.Identity.classIndex) {
    case kWeaponsmith:
      if (bit == kFireImmunity && level > 31) return true;
      break;
    case kBeastfighter:
      if (bit == kPoisonResistance && level > 5) return true;
      if (bit == kStunResistance && level > 11) return true;
      break;
    case kElementalist:
      if (bit == kFireResistance && level > 5) return true;
      if (bit == kShockResistance && level > 11) return true;
      if (bit == kWaterBreathing && level > 24) return true;
      break;
    case kDruid:
      if (bit == kShockImmunity && level > 39) return true;
      break;
    case kMindcrafter:
      if (bit == kTeleportControl) return true;
      break;
    default:
      break;
  }
  if (bit == kIceImmunity && Game.Misc.iceImmunityTurns > 0) return true;
  if (bit == kWaterBreathing && HasCorruption(kGillsCorruption)) return true;
  if (bit == kSeeInvisible && (HasCorruption(kShroudedEyesCorruption) || HasCorruption(kBlackEyesCorruption))) {
    return true;
  }
  if (bit == kAcidImmunity && HasCorruption(kAcidBloodCorruption)) return true;
  return false;
}

bool PCHasAnyIntrinsic() {
  // Any own flag answers at once; only without one are the 27 bits checked for innate and worn
  // sources.
  if (Game.Misc.PCIntrinsicFlags != 0) return true;
  for (int n = 0; n < kIntrinsicBitCount; ++n) {
    if (PCHasIntrinsic(1u << n)) return true;
  }
  return false;
}

bool PCHasSeveralIntrinsics() {
  int held = 0;
  for (int n = 0; n < kIntrinsicBitCount; ++n) {
    // The count rises only for a bit that is held, and the loop stops at the second one. A bit
    // held from several sources counts once.
    if (PCHasIntrinsic(1u << n) && ++held > 1) return true;
  }
  return false;
}

int PCFireResistanceLevel() {
  // Worn items are left out of this test, so one worn item without an own or innate resistance
  // gives 3. The other resistance degrees ask PCHasIntrinsic, which counts worn items too, so
  // there the same case gives 3 + 6 = 9.
  const bool own =
      (Game.Misc.PCIntrinsicFlags & kFireResistance) != 0 || PCHasInnateIntrinsic(kFireResistance);
  return ResistanceLevel(kFireResistance, own, kFireImmunity);
}

int PCColdResistanceLevel() {
  return ResistanceLevel(kColdResistance, PCHasIntrinsic(kColdResistance), kIceImmunity);
}

int PCAcidResistanceLevel() {
  return ResistanceLevel(kAcidResistance, PCHasIntrinsic(kAcidResistance), kAcidImmunity);
}

int PCShockResistanceLevel() {
  return ResistanceLevel(kShockResistance, PCHasIntrinsic(kShockResistance), kShockImmunity);
}

int PCConfusionResistanceLevel() {
  return ResistanceLevel(kConfusionResistance, PCHasIntrinsic(kConfusionResistance), 0);
}

}  // namespace varn
