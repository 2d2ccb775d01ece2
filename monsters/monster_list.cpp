/*
 * Keeps the current level's monsters findable in three ways: in list order, by square and by
 * serial number. A newcomer is linked first, which also indexes it, and then placed on the map;
 * removal runs the other way, with the map cell cleared before the record is unlinked and freed.
 * All of this shares one state object, including the single cursor that lets a walk survive
 * deletions. The map remembers the size it was allocated with, so it can still be emptied after
 * the level's dimensions have changed. The rest covers population limits, flags, poison and
 * display colours.
 */
#include "monsters/monster_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "records/ghosts.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_colors.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// The answer for a level kind outside the table below.
constexpr int kDefaultMonsterLimit = 80;
// Squares within this range of the PC are refused when a monster arrives unseen.
constexpr int kDistanceFromPC = 18;

// The live monsters a level kind may hold; kind 4 is computed from the map.
constexpr std::array<int, 129> kMonsterLimitByLevelKind = {
    40,  120, 40,   120, 0,   40,  80,  120, 50,  120,  // 0..9
    60,  120, 1000, 40,  120, 250, 0,   100, 80,  400,  // 10..19
    40,  80,  120,  120, 0,   50,  200, 100, 100, 80,   // 20..29
    80,  80,  80,   80,  80,  80,  80,  100, 80,  200,  // 30..39
    80,  80,  1,    80,  80,  80,  80,  120, 5,   100,  // 40..49
    0,   50,  20,   0,   80,  100, 100, 100, 100, 100,  // 50..59
    100, 100, 150,  200, 30,  80,  50,  100, 100, 100,  // 60..69
    100, 80,  80,   80,  80,  80,  80,  80,  60,  200,  // 70..79
    100, 80,  200,  80,  80,  80,  80,  80,  40,  100,  // 80..89
    0,   40,  40,   40,  40,  40,  40,  40,  40,  40,   // 90..99
    40,  40,  100,  40,  40,  40,  40,  40,  40,  40,   // 100..109
    0,   40,  40,   40,  40,  40,  40,  40,  40,  40,   // 110..119
    100, 100, 100,  100, 60,  50,  50,  50,  50};       // 120..128

// The list, map and index hold pointers to the same records, and no single function updates all
// three. Unlinking repairs the list, cursor and index but leaves the map cell to the caller.
struct MonsterListState {
  MonsterListNode head;
  // The node the next step will return; null both at the end of a walk and when none is running.
  MonsterListNode* cursor = nullptr;
  std::vector<Monster*> map;  // x + y * map_width
  int map_width = 0;
  int map_rows = 0;
  // Kept by hand: DeleteMonster lowers it, but LinkMonster does not raise it, so whoever links a
  // counted monster must also count it.
  int live_count = 0;
  // The serial index: the first record linked with a serial. A copy linked
  // while its original is listed is not indexed; `unindexed` counts such
  // records so that an original's removal can hand the entry on.
  std::unordered_map<int32_t, Monster*> by_serial;
  int unindexed = 0;
};

MonsterListState state;

// A colour source of its own: the sea's flicker must not disturb the game's
// sequence of random numbers.
std::minstd_rand flicker_generator(20261214u);

// Squares are stored row by row: with a width of 80, square (3, 2) is cell 3 + 2 * 80 = 163. There
// is no bounds test here; callers check first.
size_t MapCell(int x, int y) {
  return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(state.map_width);
}

// try_emplace leaves an existing entry alone, so the earlier record keeps the serial. A record's
// serial must not change while it is listed, or UnindexMonster would look under the wrong key.
void IndexMonster(Monster* monster) {
  auto [entry, added] = state.by_serial.try_emplace(monster->serial, monster);
  if (!added) ++state.unindexed;
}

// Must run after the node has left the list, or the search for a successor would find the
// departing monster itself. Example: A and its copy B share serial 7, so the entry is A and
// unindexed is 1. Removing B just lowers the count to 0; removing A instead makes B the entry and
// also brings the count to 0.
void UnindexMonster(Monster* monster) {
  auto entry = state.by_serial.find(monster->serial);
  if (entry == state.by_serial.end() || entry->second != monster) {
    if (state.unindexed > 0) --state.unindexed;
    return;
  }
  state.by_serial.erase(entry);
  // Without copies there is no successor to look for, which spares a scan of the whole list on an
  // ordinary removal.
  if (state.unindexed == 0) return;
  // A copy of the same serial takes the original's place.
  for (MonsterListNode* node = state.head.next; node != nullptr; node = node->next) {
    if (node->monster->serial == monster->serial) {
      state.by_serial.emplace(monster->serial, node->monster);
      --state.unindexed;
      return;
    }
  }
}

// The name is built between the Begin and End calls and returned after End, so the plain naming
// mode does not leak into later messages.
std::string PlainIndefiniteName(const Monster* monster) {
  BeginPlainMonsterNames();
  std::string name = FormatMonsterIndefiniteName(monster, monster->type);
  EndPlainMonsterNames();
  return name;
}

void ShowEndedLine(const std::string& text) {
  // The text goes in as an argument, not as the format, so a percent sign inside a monster's name
  // is printed as it stands.
  PrintMessage("%s", text.c_str());
  ForceMoreNow();
}

// The report of a newcomer placed onto another monster; the newcomer is then
// deleted.
void ReportStackedMonsters(int x, int y, Monster* monster, const Monster* occupant) {
  // Plain naming stays on for the whole report because three names are formatted in it; the End
  // call at the bottom must be reached.
  BeginPlainMonsterNames();
  ForceMoreForNextMessage();
  for (int k = 0; k < 3; ++k) Beep();
  ShowEndedLine("*** An internal error has occurred!");
  ShowEndedLine(
      Format("*** Please report this problem to the Halvane team at %s.", kBugReportAddress));
  ShowEndedLine("*** Please also note the following message...");
  ShowEndedLine(Format(
      "Stacking monsters (%s/%d {%u, %u} [%d,%d] with %s/%d [%d,%d]) at (%d, %d) is not allowed "
      "(L: %d, %d;  LI: %d).",
      FormatMonsterIndefiniteName(monster, monster->type).c_str(), monster->type, monster->flags,
      monster->extra_flags, monster->x, monster->y,
      FormatMonsterIndefiniteName(occupant, occupant->type).c_str(), occupant->type, occupant->x,
      occupant->y, x, y, Game.CurrentLevelRow, Game.CurrentLevelColumn, CurrentLevelKind()));
  ShowEndedLine(Format("*** I'm trying to fix this by simply deleting %s.",
                       FormatMonsterDefiniteName(monster, monster->type).c_str()));
  ShowEndedLine("*** If it's an important monster it still might ruin your game.");
  EndPlainMonsterNames();
}

// Only reports. PlaceMonster deletes the monster afterwards, so its name and type have to be read
// here while the record still exists.
void ReportBlockedPlace(int x, int y, const Monster* monster) {
  Beep();
  ForceMoreForNextMessage();
  ShowEndedLine("*** A serious internal error has occurred.");
  ShowEndedLine(Format(
      "*** Please report the following message to the Halvane team at %s, and describe what you "
      "did just before.",
      kBugReportAddress));
  ShowEndedLine(Format("Putting a monster (%s, %d) at a blocked place (%d, %d) [%d] {%d/%d}.",
                       GetMonsterTypeName(monster->type).c_str(), monster->type, x, y,
                       GetTile(x, y), Game.CurrentLevelRow, Game.CurrentLevelColumn));
  ShowEndedLine("*** I'm trying to fix the problem by deleting the monster.");
  ShowEndedLine("*** This still could ruin your game though :-(");
}

// Whether a square may take a monster that arrives out of the PC's sight.
bool IsOutOfSightSquare(const Monster* monster, int x, int y, const Room* pc_room) {
  if (IsSquareUnfitForMonster(monster, x, y) || IsSquareInView(x, y)) return false;
  if (GetTile(x, y) == kTileBorder) return false;
  if (IsWithinRangeOfPC(x, y, kDistanceFromPC)) return false;
  // In the huge cavern the room tests are skipped, and distance and sight alone decide.
  if (CurrentLevelKind() != kLevelKindHugeCavern) {
    const Room* room = RoomAt(x, y);
    // A PC who stands in no room gives a null pc_room, and then no room is barred by this test.
    if (pc_room != nullptr && room == pc_room) return false;
    // In the arena dungeon, rooms in the right half of the map are barred as well. On a map 80
    // wide that means x from 40 up; squares there that belong to no room stay allowed.
    if (CurrentLevelKind() == kLevelKindArenaDungeon && room != nullptr && x >= MapWidth / 2) {
      return false;
    }
  }
  return CanMonsterEnter(monster, x, y) && !PCCanSeeSquare(x, y);
}

}  // namespace

MonsterListNode* MonsterListHead() { return &state.head; }

// ---- The walk ---------------------------------------------------------------------------

void BeginMonsterIteration() {
#ifdef VARN_TEST_SEAMS
  // Walks share the one cursor: a walk begun inside another would end it.
  if (state.cursor != nullptr) FatalError("A monster walk was begun inside another one.");
#endif
  // Skips the dummy head. A monster linked during the walk is put in front of the cursor and is
  // therefore not visited.
  state.cursor = state.head.next;
}

Monster* NextIteratedMonster() {
  if (state.cursor == nullptr) {
    FatalError("Trying to retrieve non-existent monster from the speed list.");
  }
  Monster* monster = state.cursor->monster;
  // The cursor moves on before the monster is handed out, so the caller may free that monster's
  // node at once.
  state.cursor = state.cursor->next;
  return monster;
}

// Also true when no walk has been begun.
bool IsMonsterIterationDone() { return state.cursor == nullptr; }

void EndMonsterIteration() { state.cursor = nullptr; }

// ---- Look-ups --------------------------------------------------------------------------

Monster* FindMonsterBySerial(int serial) {
  // Uses find, since operator[] would insert a null entry for an unknown serial and block a later
  // IndexMonster.
  auto entry = state.by_serial.find(serial);
  return entry == state.by_serial.end() ? nullptr : entry->second;
}

// New monsters are linked at the front, so with several of the type the one linked last is
// returned.
Monster* FindMonsterOfType(int type) {
  for (MonsterListNode* node = state.head.next; node != nullptr; node = node->next) {
    if (node->monster->type == type) return node->monster;
  }
  return nullptr;
}

Monster* LocateMonsterOfType(int type) { return FindMonsterOfType(type); }

int CountMonstersOfType(int type) {
  int count = 0;
  for (MonsterListNode* node = state.head.next; node != nullptr; node = node->next) {
    if (node->monster->type == type) ++count;
  }
  return count;
}

int CountMonstersInGroup(int group) {
  int count = 0;
  for (MonsterListNode* node = state.head.next; node != nullptr; node = node->next) {
    if (node->monster->group == group) ++count;
  }
  return count;
}

Monster* RandomMonsterOfGroup(int group) {
  int count = CountMonstersInGroup(group);
  if (count == 0) return nullptr;
  // One draw over the counted members, followed by a second pass that finds the member drawn.
  int wanted = Random(count);
  for (MonsterListNode* node = state.head.next; node != nullptr; node = node->next) {
    if (node->monster->group != group) continue;
    // Counts the draw down over the group's members: with a draw of 2, the first two are passed
    // over and the third is returned.
    if (wanted-- == 0) return node->monster;
  }
  return nullptr;
}

Monster* FindAdjacentMonsterOfType(int type, int x, int y) {
  for (int ax = x - 1; ax <= x + 1; ++ax) {
    for (int ay = y - 1; ay <= y + 1; ++ay) {
      if (ax == x && ay == y) continue;
      // GetMonsterAt gives null for squares off the map, so a centre at the map's edge needs no
      // test of its own.
      Monster* monster = GetMonsterAt(ax, ay);
      if (monster != nullptr && monster->type == type) return monster;
    }
  }
  return nullptr;
}

// ---- The map ------------------------------------------------------------------------------

bool IsOnMonsterMap(int x, int y) {
  return x >= 0 && y >= 0 && x < state.map_width && y < state.map_rows;
}

Monster* GetMonsterAt(int x, int y) {
  if (!IsOnMonsterMap(x, y)) return nullptr;
  return state.map[MapCell(x, y)];
}

bool IsMonsterAt(int x, int y) { return GetMonsterAt(x, y) != nullptr; }

void SetMonsterMapCell(int x, int y, Monster* monster) {
  // Reads off the map give null, but a write there would land in another square's cell or outside
  // the vector, so it ends the game.
  if (!IsOnMonsterMap(x, y)) {
    FatalError("Monster map access outside the map (%d, %d).", x, y);
  }
  state.map[MapCell(x, y)] = monster;
}

void AllocateMonsterMap() {
  // Five screen rows are not part of the map: a height of 25 and a width of 80 give 80 * 20 = 1600
  // cells.
  int squares = MapWidth * (MapHeight - 5);
  try {
    // Overwrites whatever pointers the map held without freeing their monsters, so an occupied map
    // must be emptied first.
    state.map.assign(static_cast<size_t>(std::max(0, squares)), nullptr);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while creating the monster map (%d bytes required).",
                            squares * static_cast<int>(sizeof(Monster*)));
  }
  // The size is copied because MapWidth and MapHeight can change while this map is still in use;
  // MapCell and the bounds test must go by the allocated size.
  state.map_width = MapWidth;
  state.map_rows = MapHeight - 5;
}

void FitMonsterMapToLevel() {
  if (state.map_width == MapWidth && state.map_rows == MapHeight - 5) return;
  // Must come before the new allocation: the deletion walks the old map by its old size, and
  // reallocating would wipe the cells it reads.
  DeleteAllMonsters();
  AllocateMonsterMap();
}

void FreeMonsterMap() {
  // Drops pointers only; the monsters themselves must be gone already. With both dimensions at 0,
  // later look-ups find every square off the map.
  state.map.clear();
  state.map.shrink_to_fit();
  state.map_width = 0;
  state.map_rows = 0;
}

// ---- Counting ---------------------------------------------------------------------------

int GetLiveMonsterCount() { return state.live_count; }
void SetLiveMonsterCount(int count) { state.live_count = count; }
void DecrementLiveMonsterCount() { --state.live_count; }
void IncrementLiveMonsterCount() { ++state.live_count; }

int GetMaxMonstersForLevel() {
  int kind = CurrentLevelKind();
  // Multiplies before dividing, as 85 / 100 alone is 0 in integers. A map of 80 by 25 gives 13 *
  // 73 * 85 / 100 = 806.
  if (kind == kLevelKindMovingForest) return (MapHeight - 12) * (MapWidth - 7) * 85 / 100;
  // The table covers kinds 0 to 128, so kind 129 or a negative one gets the default instead of an
  // access outside the array.
  if (kind < 0 || kind >= static_cast<int>(kMonsterLimitByLevelKind.size())) {
    return kDefaultMonsterLimit;
  }
  return kMonsterLimitByLevelKind[static_cast<size_t>(kind)];
}

bool IsRoomForMoreMonsters() { return state.live_count < GetMaxMonstersForLevel(); }

// ---- Flags and poison ---------------------------------------------------------------------

bool IsMonsterFlagSet(const Monster* monster, uint32_t mask) {
  if ((mask & kMonsterOwnName) != 0 && IsGhostMonster(monster)) return true;
  // A boss always leaves its belongings.
  if (IsBossMonster(monster)) mask &= ~kMonsterLeavesNothing;
  return (monster->flags & mask) != 0;
}

void SetMonsterFlags(Monster* monster, uint32_t mask) { monster->flags |= mask; }
void ClearMonsterFlags(Monster* monster, uint32_t mask) { monster->flags &= ~mask; }

bool IsMonsterExtraFlagSet(const Monster* monster, uint32_t mask) {
  return (monster->extra_flags & mask) != 0;
}
void SetMonsterExtraFlags(Monster* monster, uint32_t mask) { monster->extra_flags |= mask; }
void ClearMonsterExtraFlags(Monster* monster, uint32_t mask) { monster->extra_flags &= ~mask; }

// Doses add up. A monster at interval 5 and strength 3 that takes a dose of 8 and 2 ends at
// interval min(5, 8) - 1 = 4 and strength max(3, 2) + 1 = 4, so even a weaker dose makes things
// worse. The interval does not drop below 1 here.
void PoisonMonster(Monster* monster, int interval, int strength) {
  if (MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0 ||
      MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) != 0) {
    // The PC learns of the immunity only by seeing the monster; a kind that is not living is
    // recorded as poison immune too.
    if (CanPCSeeMonster(monster)) RecordMonsterDefense(monster, kMonsterDefensePoisonImmune);
    return;
  }
  // Both values at 0 mean no poison is at work yet, so the first dose is taken over unchanged.
  if (monster->poison_strength == 0 && monster->poison_interval == 0) {
    monster->poison_interval = interval;
    monster->poison_strength = strength;
  } else {
    monster->poison_interval = std::max(1, std::min(monster->poison_interval, interval) - 1);
    monster->poison_strength = std::max(monster->poison_strength, strength) + 1;
  }
  monster->status_bits |= kMonsterStatusPoison;
}

// ---- Linking, placing and deleting ---------------------------------------------------------

Monster* NewMonsterRecord() {
  try {
    return new Monster();
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while trying to create a new monster.");
  }
}

void FreeMonsterRecord(Monster* monster) { delete monster; }

// Touches neither the map nor the live count; placing and counting are separate steps.
void LinkMonster(Monster* monster, bool schedule) {
  MonsterListNode* node = nullptr;
  try {
    // The new node takes over the old first node before the head is redirected, so the rest of the
    // list stays attached.
    node = new MonsterListNode{monster, state.head.next};
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while creating MSL node.");
  }
  state.head.next = node;
  IndexMonster(monster);
  if (schedule) ScheduleMonsterMove(monster, 0);
}

// The list is singly linked, so the search carries the predecessor along; starting it at the dummy
// head makes removing the first monster no special case.
void UnlinkMonster(Monster* monster) {
  MonsterListNode* previous = &state.head;
  MonsterListNode* node = state.head.next;
  while (node != nullptr && node->monster != monster) {
    previous = node;
    node = node->next;
  }
  if (node == nullptr) {
    std::string name = PlainIndefiniteName(monster);
    FatalError("Trying to delete non-existent monster from speed list (%s)", name.c_str());
  }
  // A running walk that was about to visit this node is moved past it; otherwise the cursor would
  // point at freed memory.
  if (state.cursor == node) state.cursor = node->next;
  previous->next = node->next;
  delete node;
  // Comes last because the index may search the list for a copy to put in this monster's place.
  UnindexMonster(monster);
}

// The order matters: unlinking reads the record's serial and the inventory is reached through the
// record, so the record is freed last. The map is not touched, so a monster standing on a square
// must have its cell cleared beforehand, as DeleteMonsterAt does.
void DeleteMonster(Monster** monster) {
  if (monster == nullptr || *monster == nullptr) {
    FatalError("Trying to delete a non-existent monster.");
  }
  --state.live_count;
  UnlinkMonster(*monster);
  if (MonsterHasInventory(*monster)) DeleteMonsterInventory(*monster);
  FreeMonsterRecord(*monster);
  *monster = nullptr;
}

// Replaces whatever pointer the square held and does not clear the cell the monster came from;
// both are the caller's concern.
Monster* PlaceMonsterUnchecked(int x, int y, Monster* monster) {
  SetMonsterMapCell(x, y, monster);
  monster->x = x;
  monster->y = y;
  // A home of (-1, -1) means none is set. A guardian first placed at (12, 7) gets that as its home
  // and keeps it through later placements.
  if (monster->home_x == -1 && monster->home_y == -1 &&
      (MonsterHasTrait(monster, kMonsterTraitStationaryGuardian) ||
       (monster->extra_flags & kMonsterKeepsHome) != 0)) {
    monster->home_x = x;
    monster->home_y = y;
  }
  return monster;
}

// On failure the record is freed, but only this function's copy of the pointer is cleared. The
// caller must go on with the returned pointer, as its own would dangle.
Monster* PlaceMonster(int x, int y, Monster* monster) {
  if (const Monster* occupant = GetMonsterAt(x, y)) {
    ReportStackedMonsters(x, y, monster, occupant);
    DeleteMonster(&monster);
    return nullptr;
  }
  if (!CanMonsterEnter(monster, x, y)) {
    ReportBlockedPlace(x, y, monster);
    DeleteMonster(&monster);
    return nullptr;
  }
  PlaceMonsterUnchecked(x, y, monster);
  if (PCCanSeeSquare(x, y)) DrawSquare(x, y);
  return monster;
}

// Gathers every suitable square first and then draws once, so each has the same chance and the
// search cannot run on endlessly on a crowded level.
Monster* PlaceMonsterOutOfSight(Monster* monster) {
  std::vector<std::pair<int, int>> squares;
  int count = std::max(0, MapWidth * (MapHeight - 5));
  try {
    // Reserves room for the whole map up front, so that running out of memory is caught here.
    squares.reserve(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while allocating the cpair (%d bytes required).",
                            8 * count);
  }
  const Room* pc_room =
      IsOnMap(Game.Vitals.x, Game.Vitals.y) ? RoomAt(Game.Vitals.x, Game.Vitals.y) : nullptr;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (IsOutOfSightSquare(monster, x, y, pc_room)) squares.emplace_back(x, y);
    }
  }
  if (!squares.empty()) {
    auto [x, y] = squares[static_cast<size_t>(Random(static_cast<int>(squares.size())))];
    return PlaceMonster(x, y, monster);
  }
  if (IsBossMonster(monster)) {
    PrintYouMessage(
        "feel as if some greater power is watching over. A great danger is removed before it can "
        "assault you!");
  } else if (IsGhostMonster(monster)) {
    PrintYouMessage("sense some higher force blocking the forces of nether!");
    // The ghost is put into the crypt before the deletion below, because its index is read from
    // the record.
    AddGhostToCrypt(monster->ghost_index);
  }
  DeleteMonster(&monster);
  return nullptr;
}

// The cell is cleared before the square is redrawn and before the record is freed, so no look-up
// in between can find a monster on its way out.
void DeleteMonsterAt(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) FatalError("No monster to delete at position (%d, %d).", x, y);
  SetMonsterMapCell(x, y, nullptr);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
  DeleteMonster(&monster);
}

void DeleteAllMonsters() {
  // The level is left behind: it lives on in its file or was abandoned, so
  // its monsters' artifacts stay out of the pool.
  ReleaseLevelMonsterInventories();
  // Walks the allocated size, not MapWidth, which may already belong to the next level. Only
  // monsters on the map go here; a linked but unplaced one stays listed.
  for (int x = 0; x < state.map_width; ++x) {
    for (int y = 0; y < state.map_rows; ++y) {
      if (IsMonsterAt(x, y)) DeleteMonsterAt(x, y);
    }
  }
}

void FreeMonsterModule() {
  // Between games and at shut-down nothing goes back to the pool.
  ReleaseLevelMonsterInventories();
  for (int x = 0; x < state.map_width; ++x) {
    for (int y = 0; y < state.map_rows; ++y) {
      Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr) continue;
      SetMonsterMapCell(x, y, nullptr);
      DeleteMonster(&monster);
    }
  }
  // Records that were never placed (a monster made and not yet put down, a
  // short-lived copy) go as well.
  while (state.head.next != nullptr) {
    Monster* monster = state.head.next->monster;
    DeleteMonster(&monster);
  }
  // Waiting followers stand in neither the list nor the map, so the two loops above do not reach
  // them.
  FreeAllFollowersAndTravelers();
  state.cursor = nullptr;
  state.by_serial.clear();
  state.unindexed = 0;
  // Reset outright, since each deletion above lowered the count whether or not the monster had
  // been counted.
  state.live_count = 0;
  FreeMonsterMap();
}

// ---- Display colour ---------------------------------------------------------------------------

int MonsterTypeColor(int type) {
  const MonsterDefinition& kind = GetMonsterDefinition(type);
  // The level kind is tested first, so the flicker source advances only in the underwater cave.
  // There about one call in ten gives a kind that is not water-bound colour 1 or 9, ahead of the
  // rules below.
  if (CurrentLevelKind() == kLevelKindUnderwaterCave && flicker_generator() % 10 == 0 &&
      (kind.flags & kMonsterFlagWaterBound) == 0) {
    return flicker_generator() % 2 != 0 ? 1 : 9;
  }
  if (type == kDoppelganger || type == kGreaterDoppelganger || type == kUltimateDoppelganger) {
    return PlayerColor();
  }
  if (kind.color == kMonsterColorShimmering) {
    // The unsigned cast keeps the remainder from going negative, so the colour stays within 1 to
    // 15: turn 37 gives 1 + 37 % 15 = 8.
    return 1 + static_cast<int>(static_cast<uint32_t>(Game.Vitals.turnCounter) % 15);
  }
  return kind.color;
}

bool IsShimmeringMonsterType(int type) {
  // Tests the kind's stored colour, because MonsterTypeColor gives the changing colour of the
  // moment and not the shimmering marker.
  return GetMonsterDefinition(type).color == kMonsterColorShimmering;
}

int GetMonsterColor(const Monster* monster) { return MonsterDisplayColor(monster); }

}  // namespace varn
