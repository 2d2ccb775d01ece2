/*
 * Keeps monsters that are off the level in two tables, companions and travelers, and answers
 * questions about who near the PC or on the level is friend or foe. A stored monster sits in a
 * slot with its inventory detached beside it and its position set to -1. GatherFollowers takes
 * willing neighbours off the map into the companion table; PlaceCompanionsAroundPC and
 * PlaceArrivingFollower later bring them back, giving the inventory back first. The counts must
 * stay in step with the filled slots, since they decide whether anybody is waiting and where the
 * next traveler goes.
 */
#include "monsters/companions.h"

#include "character/alignment.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/weather.h"

namespace varn {

// May have gaps: a freed slot stays empty until the next companion takes it. So loops run over the
// whole table and test for null, and `count` is the number of filled slots, not an end index.
CompanionTableRecord CompanionTable;
// Has no gaps: the travelers fill slots 0 to count - 1, and RemoveTraveler closes up the rest to
// keep it so.
TravelerTableRecord TravelerTable;

namespace {

constexpr int kWaitingHordeGroup = 7;

bool IsCompanionsOnlyLevelKind(int kind) {
  return kind == kLevelKindDripping || kind == kLevelKindFlameTowerTop ||
         kind == kLevelKindStormy || kind == kLevelKindColdDark || kind == kLevelKindPyramidLast ||
         kind == kLevelKindManaTemple;
}

// Takes the first gap, so with slots 0 and 2 filled the answer is 1; -1 means the table is full.
int LowestFreeCompanionSlot() {
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    if (CompanionTable.slots[slot].monster == nullptr) return slot;
  }
  return -1;
}

bool IsUnique(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
}

// Village folk are never counted as the level's enemies, however they feel.
bool IsTownFolkKind(int type) {
  switch (type) {
    case kFarmerMonster:
    case kChild:
    case kGoodwife:
    case kDruidMonster:
    case kBabyWaterDragon:
    case kFool:
    case kVillageElder:
    case kSheriff:
    case kCarpenter: return true;
    default: return false;
  }
}

// Some monster on the PC's square or one of its eight neighbours passes the
// test.
template <typename Test>
bool AnyMonsterNextToPC(Test test) {
  // The step (0, 0) is included, so a monster sharing the PC's square counts as well.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Monster* monster = GetMonsterAt(Game.Vitals.x + dx, Game.Vitals.y + dy);
      if (monster != nullptr && test(monster)) return true;
    }
  }
  return false;
}

// The first traveller that passes the test; -1 when none does.
template <typename Test>
int FirstTravelerWhere(Test test) {
  for (int i = 0; i < TravelerTable.count; ++i) {
    if (test(TravelerTable.slots[i])) return i;
  }
  return -1;
}

// Either action is enough, but it must be aimed at the PC; a monster fleeing from something else
// may still follow.
bool FleesFromPC(const Monster* monster) {
  return (monster->minor_action == kMonsterActionFlee && monster->minor_target == kTargetPC) ||
         (monster->major_action == kMonsterActionFlee && monster->major_target == kTargetPC);
}

// Whether the monster next to the PC goes along to the next level; it may
// say why it stays.
bool GoesAlong(const Monster* monster, int kind) {
  int type = monster->type;
  if (type == kAncientKarmicWyrm || type == kEternalGuardian) return false;
  if ((type == kCasinoGuard || type == kBigCasinoGuard) && kind == kLevelKindFlashyLights) return false;
  if (IsMonsterParalyzed(monster)) return false;
  if (monster->group == kWaitingHordeGroup && kind == kLevelKindPalaceHalls) return false;
  if ((monster->extra_flags & kMonsterStaysBehind) != 0) return false;
  bool companion = monster->attitude == kAttitudeCompanion;
  // On the listed level kinds only a companion comes along. Elsewhere another monster may come
  // too, provided it can see the PC; the cute dog is excused from that.
  if (IsCompanionsOnlyLevelKind(kind)) {
    if (!companion) return false;
  } else if (!companion && type != kCuteDog && !MonsterCanSeePC(monster)) {
    return false;
  }
  // Asked anew for each neighbour, because the one before may have taken the last slot;
  // AddCompanion stops the program when there is none.
  if (LowestFreeCompanionSlot() < 0) return false;
  if (kind == kLevelKindUnderwaterCave && MonsterHasFlag(monster, kMonsterFlagWaterBound) != 0)
    return false;
  if (type == kGiantEel || type == kShark || type == kGiantShark) return false;
  // The two refusals that print a message come last, so a monster already ruled out for another
  // reason stays behind in silence.
  if (monster->StuckInWeb != 0) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s tries to follow you but remains %s", GetMonsterSubjectName(monster).c_str(),
                   PCCanSeeSquare(monster->x, monster->y) ? "stuck in the webs." : "stuck.");
    }
    return false;
  }
  if (FleesFromPC(monster)) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s seems to be relieved.", GetMonsterSubjectName(monster).c_str());
    }
    return false;
  }
  return true;
}

// Moves a follower from its slot onto the level at (x, y).
bool PutFollowerOnLevel(int slot, int x, int y) {
  FollowerSlot& entry = CompanionTable.slots[slot];
  Monster* monster = entry.monster;
  // The slot still has to hold the inventory here; it is handed back before the slot is cleared
  // below.
  AttachMonsterInventory(monster, entry.inventory);
  // A follower that left the level before its move came up may still have
  // that move waiting.
  LinkMonster(monster, false);
  ScheduleMonsterMove(monster, 1);
  // GatherFollowers lowered the live count when the monster left its level, so coming back raises
  // it again.
  IncrementLiveMonsterCount();
  entry.monster = nullptr;
  entry.inventory = nullptr;
  // The slot is given up before the placing, so it is empty whatever PlaceMonster returns.
  --CompanionTable.count;
  return PlaceMonster(x, y, monster) != nullptr;
}

}  // namespace

// ---- Storage ------------------------------------------------------------------------------

void FreeCompanionSlot(int slot) {
  FollowerSlot& entry = CompanionTable.slots[slot];
  // The inventory goes first, because freeing it takes the monster record, which is deleted just
  // below.
  if (entry.inventory != nullptr) FreeMonsterInventory(entry.monster, entry.inventory);
  entry.inventory = nullptr;
  if (entry.monster != nullptr) {
    FreeMonsterRecord(entry.monster);
    entry.monster = nullptr;
    // Counted down only when a monster was there, so freeing an empty slot leaves the count alone.
    --CompanionTable.count;
  }
}

void FreeAllFollowersAndTravelers() {
  // A new game, a game read over this one or the end of the program: their
  // items live on in a file or leave with the game, so no artifact goes back.
  auto release = [](FollowerSlot& entry) {
    DiscardMonsterInventory(entry.inventory);
    if (entry.monster != nullptr) FreeMonsterRecord(entry.monster);
    // Clearing the slot drops the freed pointers, so a second call finds nothing left to free.
    entry = FollowerSlot();
  };
  for (FollowerSlot& entry : CompanionTable.slots) release(entry);
  for (FollowerSlot& entry : TravelerTable.slots) release(entry);
  CompanionTable.count = 0;
  TravelerTable.count = 0;
}

bool HasWaitingCompanions() { return CompanionTable.count > 0; }

// Expects a monster already taken off the map and the monster list, as GatherFollowers does it. A
// caller has to make sure of room first, through HasFreeCompanionSlot for instance, because a full
// table ends the program.
void AddCompanion(Monster* monster) {
  const int slot = LowestFreeCompanionSlot();
  if (slot < 0) {
    BeginPlainMonsterNames();
    const std::string name = GetMonsterIndefiniteName(monster);
    EndPlainMonsterNames();
    FatalError("No room for companions (%s).", name.c_str());
  }
  // -1 marks a monster that stands on no square while it waits.
  monster->x = -1;
  monster->y = -1;
  CompanionTable.slots[slot].monster = monster;
  CompanionTable.slots[slot].inventory = DetachMonsterInventory(monster);
  ++CompanionTable.count;
}

bool HasFreeCompanionSlot() { return LowestFreeCompanionSlot() >= 0; }

Monster* FindCompanionOfType(int type) {
  for (const FollowerSlot& entry : CompanionTable.slots) {
    if (entry.monster != nullptr && entry.monster->type == type) return entry.monster;
  }
  return nullptr;
}

// A full table makes room by dropping a traveler, so the slot at index `count` is always inside
// the table.
void AddTraveler(Monster* monster) {
  if (IsTravelerTableFull()) DropOneTraveler();
  FollowerSlot& entry = TravelerTable.slots[TravelerTable.count];
  monster->x = -1;
  monster->y = -1;
  entry.monster = monster;
  entry.inventory = DetachMonsterInventory(monster);
  ++TravelerTable.count;
}

// Picks whom to give up in passes, each taking the lowest index that fits. The first three look
// only at travelers without an artifact: ordinary ones, then companions, then whoever is left.
// Only when all of them hold artifacts does it take an ordinary one, then a companion, then slot
// 0. With a unique artifact holder in slot 0, an ordinary artifact holder in slot 1 and a unique
// monster with no artifact in slot 2, slot 2 goes.
void DropOneTraveler() {
  if (TravelerTable.count == 0) return;
  auto ordinary = [](const FollowerSlot& entry) { return !IsUnique(entry.monster); };
  auto companion = [](const FollowerSlot& entry) {
    return entry.monster->attitude == kAttitudeCompanion;
  };
  auto plain = [](const FollowerSlot& entry) { return !InventoryHoldsArtifact(entry.inventory); };
  int drop = FirstTravelerWhere([&](const FollowerSlot& e) { return ordinary(e) && plain(e); });
  if (drop < 0) drop = FirstTravelerWhere([&](const FollowerSlot& e) { return companion(e) && plain(e); });
  if (drop < 0) drop = FirstTravelerWhere(plain);
  if (drop < 0) drop = FirstTravelerWhere(ordinary);
  if (drop < 0) drop = FirstTravelerWhere(companion);
  RemoveTraveler(drop < 0 ? 0 : drop, true);
}

// Returns how many travelers are left. Without delete_it the monster lives on with its inventory
// attached, and the caller must already hold its pointer, because the slot is overwritten. Indices
// above the removed one drop by one, so an index kept from earlier may no longer fit.
int RemoveTraveler(int index, bool delete_it) {
  if (index < 0 || index >= TravelerTable.count) {
    FatalError("Removing traveler #%d of %d.", index, TravelerTable.count);
  }
  FollowerSlot& entry = TravelerTable.slots[index];
  if (delete_it) {
    // The traveller leaves the game for good: its artifacts go back.
    if (entry.inventory != nullptr) FreeMonsterInventory(entry.monster, entry.inventory);
    FreeMonsterRecord(entry.monster);
  } else {
    AttachMonsterInventory(entry.monster, entry.inventory);
  }
  // Closes the gap and keeps the order: removing index 1 of 4 moves slots 2 and 3 to 1 and 2, and
  // slot 3 is then cleared.
  for (int i = index; i + 1 < TravelerTable.count; ++i) {
    TravelerTable.slots[i] = TravelerTable.slots[i + 1];
  }
  --TravelerTable.count;
  // After the shift the old last slot still points to the same monster as the slot before it. Left
  // that way, FreeAllFollowersAndTravelers, which goes through all slots regardless of the count,
  // would free that record twice.
  TravelerTable.slots[TravelerTable.count] = FollowerSlot();
  return TravelerTable.count;
}

bool HasTravelers() { return TravelerTable.count > 0; }

bool IsTravelerTableFull() { return TravelerTable.count >= kTravelerSlots; }

// The traveler stays in the table; the index is what RemoveTraveler needs to take it out. An empty
// table is fatal, so test HasTravelers first.
Monster* RandomTraveler(int* index) {
  if (TravelerTable.count == 0) FatalError("No travelers available.");
  *index = Random(TravelerTable.count);
  return TravelerTable.slots[*index].monster;
}

bool IsCompanionOnLevel() {
  // The walk begins behind the head node, which carries no monster of its own. A listed companion
  // counts only if the map also has it on its square.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    if (monster->attitude == kAttitudeCompanion &&
        GetMonsterAt(monster->x, monster->y) == monster) {
      return true;
    }
  }
  return false;
}

// The attitude alone is not enough: a companion that is set against the PC counts as hostile.
// IsMonsterHostile is the exact opposite, so each monster is one or the other.
bool IsMonsterFriendly(const Monster* monster) {
  if (monster->attitude != kAttitudeFriendly && monster->attitude != kAttitudePeaceful &&
      monster->attitude != kAttitudeCompanion) {
    return false;
  }
  return !IsSetAgainstPC(monster);
}

bool IsMonsterHostile(const Monster* monster) { return !IsMonsterFriendly(monster); }

// Narrower than IsMonsterHostile: only the two aggravated attitudes count, so a monster of
// standard attitude is passed over. Null when none is found.
Monster* FindFirstHostileMonster() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    if ((monster->attitude == kAttitudeAggravated ||
         monster->attitude == kAttitudeSlightlyAggravated) &&
        !IsTownFolkKind(monster->type)) {
      return monster;
    }
  }
  return nullptr;
}

// A peaceful shopkeeper ends the search. Without one the last shopkeeper in the list is returned,
// since each later one replaces the one before. With none at all the result is null and both
// coordinates are -1.
Monster* FindShopkeeper(int* x, int* y) {
  Monster* keeper = nullptr;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    if (monster->type != kShopkeeper) continue;
    keeper = monster;
    if (monster->attitude == kAttitudePeaceful) break;
  }
  *x = keeper != nullptr ? keeper->x : -1;
  *y = keeper != nullptr ? keeper->y : -1;
  return keeper;
}

bool IsEternalGuardianAngry() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    if (monster->type != kEternalGuardian) continue;
    // One angry guardian is enough, even if others are peaceful; a level without a guardian gives
    // false.
    if (monster->attitude != kAttitudePeaceful || IsSetAgainstPC(monster)) return true;
  }
  return false;
}

void FindLoneVisibleCompanion(int* x, int* y) {
  *x = -1;
  *y = -1;
  int found = 0;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    if (monster->attitude != kAttitudeCompanion || !CanPCSeeMonster(monster)) continue;
    // A second companion already settles the answer, so the rest of the list need not be read.
    if (++found > 1) break;
    *x = monster->x;
    *y = monster->y;
  }
  // With two companions the coordinates still hold the first one's square, so they are set back to
  // -1.
  if (found != 1) {
    *x = -1;
    *y = -1;
  }
}

// A type of -1 accepts any kind. Null means either no match or more than one, so a caller cannot
// tell these apart.
Monster* FindLoneVisibleNeighbour(int type) {
  Monster* found = nullptr;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      Monster* monster = GetMonsterAt(Game.Vitals.x + dx, Game.Vitals.y + dy);
      if (monster == nullptr || !CanPCSeeMonster(monster)) continue;
      if (type != -1 && monster->type != type) continue;
      if (found != nullptr) return nullptr;
      found = monster;
    }
  }
  return found;
}

bool IsVisibleMonsterNextToPC() { return AnyMonsterNextToPC(CanPCSeeMonster); }

bool IsFriendlyMonsterNextToPC() { return AnyMonsterNextToPC(IsMonsterFriendly); }

// A standard monster counts as hostile already, wherever it stands.
bool IsThreatNextToPC() { return AnyMonsterNextToPC(IsMonsterHostile); }

void RewardMonsterHealing(Monster* monster, int large) {
  // Healing a monster the PC has harmed, or attacked after it surrendered, earns neither alignment
  // nor the mercy mark.
  if ((monster->extra_flags & (kMonsterHarmedByPC | kMonsterAttackedAfterSurrender)) != 0) return;
  // Any nonzero `large` earns 300, zero earns 100.
  ChangePCAlignment(large != 0 ? 300 : 100);
  Quests().HealerMercyShown = 1;
}

// ---- Followers between levels ----------------------------------------------------------------

void GatherFollowers() {
  int kind = CurrentLevelKind();
  for (int x = Game.Vitals.x - 1; x <= Game.Vitals.x + 1; ++x) {
    for (int y = Game.Vitals.y - 1; y <= Game.Vitals.y + 1; ++y) {
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr || !GoesAlong(monster, kind)) continue;
      // The message comes first, while the monster still stands on its square; AddCompanion sets
      // its position to -1.
      if (CanPCSeeMonster(monster)) {
        PrintMessage(monster->attitude == kAttitudeCompanion ? "%s follows you."
                                                             : "%s decides to follow you.",
                     GetMonsterSubjectName(monster).c_str());
      }
      // The monster leaves the list and the map before it is stored. Left in either, it would be
      // on the level and in the table at once.
      UnlinkMonster(monster);
      SetMonsterMapCell(x, y, nullptr);
      DrawSquare(x, y);
      AddCompanion(monster);
      DecrementLiveMonsterCount();
    }
  }
  EndMessageLine();
}

void PlaceCompanionsAroundPC(int feature) {
  int cx = Game.Vitals.x;
  int cy = Game.Vitals.y;
  if (feature != kFeatureNone) FindFeature(feature, &cx, &cy);
  // Without a centre nobody is placed, and the followers keep their slots.
  if (cx == -1 || cy == -1) return;
  // Runs on from follower to follower instead of starting over: if the first goes in at direction
  // 2, the second starts at 3. Each square is thus tried once, and one that refused a follower is
  // not offered to the next.
  int direction = 0;
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    Monster* monster = CompanionTable.slots[slot].monster;
    if (monster == nullptr) continue;
    bool placed = false;
    for (; direction < kDirectionCount && !placed; ++direction) {
      int x = 0;
      int y = 0;
      StepPosition(cx, cy, &x, &y, direction);
      // The map bounds are tested first, before the square itself is looked at. The centre is
      // excluded because the PC or the feature is there.
      if (!IsOnMap(x, y) || IsMonsterAt(x, y) || !CanMonsterEnter(monster, x, y) ||
          (x == cx && y == cy) || GetTile(x, y) == kTileBorder) {
        continue;
      }
      PutFollowerOnLevel(slot, x, y);
      placed = true;
    }
    // This follower and all after it wait for another chance.
    if (!placed) return;
  }
}

// Brings in at most one follower per call, on the square the PC has just left, so that it seems to
// come in behind. When that square is missing, taken or closed to the monster, the follower keeps
// its slot for a later call.
void PlaceArrivingFollower() {
  if (CompanionTable.count == 0) return;
  int kind = CurrentLevelKind();
  if (kind == kLevelKindWilderness || kind == kLevelKindIcy || kind == kLevelKindMainDungeonBottom)
    return;
  int x = Game.Vitals.previousX;
  int y = Game.Vitals.previousY;
  if (x == -1 || y == -1 || !IsOnMap(x, y)) return;
  // The PC has not stepped away yet, so there is no free square behind it.
  if (x == Game.Vitals.x && y == Game.Vitals.y) return;
  if (IsMonsterAt(x, y)) return;
  int slot = 0;
  while (slot < kCompanionSlots && CompanionTable.slots[slot].monster == nullptr) ++slot;
  // The count says somebody waits but no slot is filled: the table contradicts itself, and the
  // program stops.
  if (slot == kCompanionSlots) FatalError("Invalid 'scount' value (%d).", CompanionTable.count);
  Monster* monster = CompanionTable.slots[slot].monster;
  if (!CanMonsterEnter(monster, x, y)) return;
  if (!PutFollowerOnLevel(slot, x, y)) return;
  if (IsSquareInView(x, y)) {
    // The format adds the "s", giving "arrives" outdoors and "enters" elsewhere.
    PrintMessage("%s %ss.", GetMonsterIndefiniteNameCapitalized(monster).c_str(),
                 IsOutdoorsAt(x, y) ? "arrive" : "enter");
  }
}

// Only followers of standard or friendly attitude leave; companions, unique monsters and those
// with a name of their own stay in their slots. Skipped slots use `continue`, so the plain-name
// mode is always ended after the loop.
void DismissFollowersOnAscent() {
  BeginPlainMonsterNamesInSentences();
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    FollowerSlot& entry = CompanionTable.slots[slot];
    Monster* monster = entry.monster;
    if (monster == nullptr) continue;
    if (monster->attitude != kAttitudeStandard && monster->attitude != kAttitudeFriendly) continue;
    if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0) continue;
    if (IsMonsterFlagSet(monster, kMonsterOwnName)) continue;
    PrintMessage("%s leaves.", GetMonsterSubjectName(monster).c_str());
    FreeCompanionSlot(slot);
  }
  EndPlainMonsterNames();
}

void KillFallingFollowers() {
  BeginPlainMonsterNamesInSentences();
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    Monster* monster = CompanionTable.slots[slot].monster;
    if (monster == nullptr) continue;
    // Dragons, demons, monsters that pass through rock and carriers of an artifact survive the
    // fall and keep their slots.
    if (MonsterHasFlag(monster, kMonsterFlagDragon | kMonsterFlagDemon) != 0) continue;
    if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0) continue;
    if (MonsterCarriesArtifact(monster)) continue;
    PrintMessage("%s is %s by the fall!", GetMonsterSubjectName(monster).c_str(),
                 GetKillVerb(monster).c_str());
    EndMessageLine();
    // The message and the special handling need the monster record, so the slot is freed only
    // after both.
    HandleSpecialVictim(monster, 1);
    FreeCompanionSlot(slot);
  }
  EndPlainMonsterNames();
}

// Lists the waiting companions first and then, except in the wilderness, those standing on the
// level, whether or not the PC sees them.
void ShowCompanions() {
  BeginPlainMonsterNames();
  ClearScreen();
  MoveCursor(0, 0);
  // A width of 80 gives 34 dashes before the heading and 28 behind it. The lower bound of 0
  // matters on a narrow map, where a negative number would turn into a huge length.
  std::string before(static_cast<size_t>(std::max(0, (MapWidth - 12) / 2)), '-');
  std::string after(static_cast<size_t>(std::max(0, (MapWidth - 23) / 2)), '-');
  PrintScreenText("%sCompanions_%s\n", before.c_str(), after.c_str());
  // Leaves one blank line under the heading: one newline if the cursor is already at the line's
  // start, otherwise two.
  PrintScreenText(GetCursorX() == 0 ? "\n" : "\n\n");
  for (const FollowerSlot& entry : CompanionTable.slots) {
    if (entry.monster == nullptr) continue;
    PrintScreenText("__%s\n", GetMonsterIndefiniteName(entry.monster).c_str());
  }
  if (CurrentLevelKind() != kLevelKindWilderness) {
    SetScreenPaging(true);
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        const Monster* monster = GetMonsterAt(x, y);
        if (monster == nullptr || monster->attitude != kAttitudeCompanion) continue;
        PrintScreenText("__%s\n", GetMonsterIndefiniteName(monster).c_str());
      }
    }
    SetScreenPaging(false);
  }
  PressSpaceToContinue();
  EndPlainMonsterNames();
  // The list has overwritten the map, so the whole screen is drawn again.
  ForceNextRedraw();
  RedrawGameScreen();
}

}  // namespace varn
