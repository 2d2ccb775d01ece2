/*
 * Decides whether a step on the wilderness map leads to an encounter, which one, and what the
 * local map looks like. WildernessEncounter rolls the chance for the terrain, lets ChooseEncounter
 * pick a special place or a monster group, and asks through EncounterPrompt whether the PC fights
 * or slips away. EnterEncounterMap then notes the terrain and enters the local level, where
 * FillEncounterMap lays the ground before a populate callback places monsters. The chosen group is
 * split between the table in the file's state and the index in Game.EncounterByte, so both have to
 * be set together. The ambush flag must likewise be settled before the map is populated, since it
 * governs how near the enemies start.
 */
#include "world/wilderness.h"

#include <algorithm>
#include <string>

#include "character/attributes.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "state/level_change_words.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/skill_table.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_values.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// The raider lord rides under his own name, so that the sheriff's quest can
// name him.
constexpr const char* kRaiderLordName = "Morvuld";
constexpr uint32_t kRaiderLordFlags = kMonsterOwnName | kMonsterFromPit | kMonsterFromDeeper;
// Deliberately outside any table: ChosenGroup answers it with a null pointer, and
// PopulateEncounter then places nobody.
constexpr int kNoEncounterGroup = -1;
constexpr int kScoutTalent = 74;
constexpr uint32_t kFateProtected = 0x20;
// Only the unknown state lets the campsite be found. Either answer to its question leaves that
// state, so the question is put at most once.
constexpr int kCampsiteUnknown = 0;
constexpr int kCampsiteLeft = 1;
constexpr int kCampsiteEntered = 2;
// The draws of a group member's square before it takes the first square
// that will do, and the draws on the map after which an ambushed PC's
// enemies may start anywhere.
constexpr int kSquareDraws = 10000;
constexpr int kAmbushDraws = 1000;

// What an encounter needs between the step on the map and the filling of the level. The table is a
// view that owns nothing, so whatever it points to must outlive it.
struct EncounterState {
  std::span<const EncounterGroup> table = EncounterLayer1Table;
  bool ambushed = false;
  bool evade_attempted = false;
  bool road_runs_east_west = false;
  // Set only while EnterEncounterMap enters the level, because FillEncounterMap takes no argument
  // through which it could be passed.
  void (*populate)() = nullptr;
};

EncounterState state;

bool IsEncounterTerrain(int tile) {
  switch (tile) {
    case kTileForest:
    case kTilePlains:
    case kTileRoad:
    case kTileMountains:
    case kTileHills:
    case kTileSwamp: return true;
    default: return false;
  }
}

int PCTile() { return GetTile(Game.Vitals.x, Game.Vitals.y); }

// Gives null for an index outside the current table, be it the "no group" value or one meant for a
// longer table. Callers must check unless they have just chosen a group.
const EncounterGroup* ChosenGroup() {
  const int index = Game.EncounterByte;
  if (index < 0 || index >= static_cast<int>(state.table.size())) return nullptr;
  return &state.table[static_cast<size_t>(index)];
}

// The place of the terrain in the order of the layer tables.
int TerrainOrder(int tile) {
  switch (tile) {
    case kTileForest: return 0;
    case kTileHills: return 1;
    case kTilePlains: return 2;
    case kTileRoad: return 3;
    case kTileMountains: return 4;
    case kTileSwamp: return 5;
    default: return -1;
  }
}

void ChooseGroup(std::span<const EncounterGroup> table, int index) {
  state.table = table;
  // The index is stored in eight signed bits, so a table row above 127 could not be chosen.
  Game.EncounterByte = static_cast<int8_t>(index);
}

// ---- The hidden campsite and the weird jungle -------------------------------------

// 1 the PC entered the campsite, 2 it left it behind or found nothing and
// wanders on, 0 nothing happened and the encounter goes on.
int FindHiddenCampsite() {
  int village_x = -1;
  int village_y = -1;
  FindTile(kTileHamlet, &village_x, &village_y);
  // The campsite lies in the woods around the village; a map without the
  // village hides none.
  if (village_x < 0 || Game.Vitals.level > 2 || Game.HiddenCampsiteState != kCampsiteUnknown ||
      PCTile() != kTileForest) {
    return 0;
  }
  const int distance = Distance(Game.Vitals.x, Game.Vitals.y, village_x, village_y);
  // The odds are one in this number, better near the village and with time. At distance 5 it is 4
  // + 5 - 1 = 8 on turn 0, and 2 + 5 - 1 = 6 from turn 80 on, where the floor of 2 is reached.
  const int odds = std::max(2, 4 - Game.Vitals.turnCounter / 40) + distance - 1;
  // A failed search mostly swallows the encounter: nine times in ten the PC just wanders on, and
  // one time in ten an ordinary encounter follows. This tempers the raised forest chance of
  // low-level PCs in EncounterChanceAt.
  if (Random(odds) != 0) return Random(10) != 0 ? 2 : 0;
  const char answer = AskQuestion(
      "EL", 'Z', "Hidden spot!",
      "You find a well-hidden secret campsite deep in the forest.\nDo you want to\n\n    [E] "
      "enter it to explore its secrets or\n    [L] leave it behind, probably to never find it "
      "again?\n\nYour choice [EL]:");
  // Any answer but E counts as leaving.
  if (answer != 'E') {
    Game.HiddenCampsiteState = kCampsiteLeft;
    return 2;
  }
  Game.HiddenCampsiteState = kCampsiteEntered;
  // The tile must be changed first, since the next call enters whatever location lies under the
  // PC.
  ChangeTile(Game.Vitals.x, Game.Vitals.y, kTileHiddenCampsite);
  EnterLocationUnderPC();
  return 1;
}

// 1 the PC went into the jungle, 2 it chose another way, 0 no jungle.
int FindWeirdJungle() {
  if (PCTile() != kTileForest) return 0;
  // Two separate chances: one in 200 from level 26 on, and one in 20 once the palace yard has been
  // visited. A PC who meets both conditions gets both draws.
  const bool found = (Game.Vitals.level > 25 && Random(200) == 0) ||
                     (WasLevelKindVisited(kLevelKindPalaceYard) != 0 && Random(20) == 0);
  if (!found) return 0;
  const char answer = AskQuestion(
      "CS", 'Z', "Weird jungle!",
      "Amidst this forest you suddenly seem to stumble into a weird, antediluvian-appearing "
      "jungle!\nDo you want to\n\n    [C] continue on your path into this strange jungle or\n    "
      "[S] select a different route?\n\nYour choice [CS]:");
  if (answer != 'C') return 2;
  // Set before the jungle is entered, because BuildEncounterArea reads it to choose jungle trees
  // over ordinary ones.
  Game.EndlessJungleActive = 1;
  EnterJungle();
  return 1;
}

// ---- The local map ----------------------------------------------------------------

struct TerrainGround {
  int first_tile;
  int second_tile;
  int scattered_feature;  // on the grass of roll 5; 0 none
};

TerrainGround GroundOf(int terrain) {
  switch (terrain) {
    case kTilePlains: return {kTileGrass, kTileGrass, kFeatureTree};
    case kTileMountains: return {kTileRockyTerrain, kTileRuggedTerrain, kFeatureNone};
    case kTileHills: return {kTileRuggedTerrain, kTileRuggedTerrain, kFeatureNone};
    case kTileSwamp: return {kTileDungeonSwamp, kTileWater, kFeatureTree};
    default: return {kTileGrass, kTileGrass, kFeatureNone};  // forest and road
  }
}

void PlaceRoad(int x, int y) {
  // The bounds test has to come before the tile is read; border squares are kept, so a road never
  // opens the edge of the map.
  if (IsOnMap(x, y) && GetTile(x, y) != kTileBorder) PlaceTile(x, y, kTileRoad);
}

// A wall of thornbushes; `keep_feature` leaves what grows there.
void PlaceThornbushes(int x, int y, bool keep_feature = false) {
  if (!IsOnMap(x, y)) return;
  PlaceTile(x, y, kTileThornbushes);
  if (!keep_feature) PlaceFeature(x, y, kFeatureNone);
}

// Walls off the edge the PC stands close to, judged by its square after the level has been
// entered. The two axes are handled apart: a PC in a corner gets walls on both, one in the middle
// none.
void DrawJungleWalls() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int left = BoxLeft();
  const int top = BoxTop();
  const int rows = MapRows();
  if (x > left + 74) {
    for (int row = 0; row < rows; ++row) PlaceThornbushes(x + 1, row);
    // The top and bottom walls reach from the right edge to between 10 and 19 columns left of the
    // PC, so it stands in a corridor open to the left.
    const int start = x - 10 - Random(10);
    for (int column = start; column < MapWidth; ++column) {
      PlaceThornbushes(column, top);
      PlaceThornbushes(column, top + 17);
    }
  } else if (x <= left + 2) {
    for (int row = 0; row < rows; ++row) PlaceThornbushes(x - 1, row);
    for (int column = 0; column < x + 10 + Random(10); ++column) {
      PlaceThornbushes(column, top);
      PlaceThornbushes(column, top + 17);
    }
  }
  if (y > top + 15) {
    for (int column = 0; column < MapWidth; ++column) PlaceThornbushes(column, y + 1, true);
    const int start = y - rows / 3 - Random(rows / 3);
    for (int row = start; row < rows; ++row) {
      PlaceThornbushes(left, row);
      PlaceThornbushes(left + 77, row);
    }
  } else if (y <= top + 2) {
    for (int column = 0; column < MapWidth; ++column) PlaceThornbushes(column, y - 1);
    for (int row = 0; row < rows / 3 + Random(rows / 3); ++row) {
      PlaceThornbushes(left, row);
      PlaceThornbushes(left + 77, row);
    }
  }
}

void FillEncounterMap() {
  // The ground comes first, because the search for group squares tests the tiles and would
  // otherwise judge squares that are about to be overwritten.
  BuildEncounterArea();
  if (state.populate != nullptr) state.populate();
}

// ---- Placing a group ----------------------------------------------------------------

bool IsFreeGroundFor(const Monster* monster, int x, int y, int centre_x, int centre_y) {
  if (x == centre_x && y == centre_y) return false;
  if (IsMonsterAt(x, y) || !CanMonsterEnter(monster, x, y)) return false;
  const int tile = GetTile(x, y);
  return tile != kTileBorder && tile != kTileWater && tile != kTileMagma;
}

// Draws squares around the centre until one will do; false when none did.
bool FindGroupSquare(const Monster* monster, int reach_x, int reach_y, int* x, int* y) {
  const int centre_x = MapWidth / 2;
  const int centre_y = MapRows() / 2;
  int failed_on_map = 0;
  for (int draw = 0; draw < kSquareDraws; ++draw) {
    // Reach is exclusive: a reach of 18 gives offsets from -17 to 17, the sign being drawn
    // separately.
    int dx = Random(reach_x);
    if (Random(2) != 1) dx = -dx;
    int dy = Random(reach_y);
    if (Random(2) != 1) dy = -dy;
    const int cx = centre_x + dx;
    const int cy = centre_y + dy;
    if (!IsOnMap(cx, cy)) continue;
    const int distance = Distance(cx, cy, centre_x, centre_y);
    // Ambushers start within 12 squares of the centre, other groups at least 11 away. After 1000
    // failed draws on the map the ambush limit is dropped; draws that fall off the map do not
    // count towards it.
    const bool far_enough = state.ambushed ? (distance <= 12 || failed_on_map >= kAmbushDraws)
                                           : distance >= 11;
    if (far_enough && IsFreeGroundFor(monster, cx, cy, centre_x, centre_y)) {
      *x = cx;
      *y = cy;
      return true;
    }
    ++failed_on_map;
  }
  // A crowded or flooded map: the first square that will do at any distance.
  for (int cx = 0; cx < MapWidth; ++cx) {
    for (int cy = 0; cy < MapRows(); ++cy) {
      if (IsFreeGroundFor(monster, cx, cy, centre_x, centre_y)) {
        *x = cx;
        *y = cy;
        return true;
      }
    }
  }
  return false;
}

void PlaceGroupMember(int type, int reach_x, int reach_y) {
  // Created before a square is sought, since the search asks where this very monster can go.
  Monster* monster = CreateMonster(type);
  // Animals are friendly to a druid even in a group that was met as an enemy.
  const bool befriends_druid = Game.Identity.classIndex == kDruid &&
                               MonsterHasFlag(monster, kMonsterFlagAnimal) != 0;
  monster->attitude = befriends_druid ? kAttitudeFriendly : kAttitudeAggravated;
  if (type == kRaiderLord) {
    SetMonsterFlags(monster, kRaiderLordFlags);
    SetMonsterName(monster, kRaiderLordName);
  }
  int x = -1;
  int y = -1;
  if (!FindGroupSquare(monster, reach_x, reach_y, &x, &y)) {
    LogWarning("No square for a monster of type %d on the encounter map; it is left out.", type);
    // The monster has no square yet, so it is disposed of here instead of being left behind
    // unplaced.
    DeleteMonster(&monster);
    return;
  }
  PlaceMonster(x, y, monster);
}

// A statue's blessing: the next group flees from the PC.
void ScatterGroup() {
  if (!PCHasFateFlags(kFateProtected, 0)) return;
  // Used up by one group, whether or not any of its members can be made to flee.
  ClearPCFateFlags(kFateProtected, 0);
  // Starts behind the head node, which carries no monster of its own. The walk covers the whole
  // monster list, skips uniques and rolls 6 to 36 for each of the others.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    if (MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0) continue;
    SetMinorMonsterAction(monster, kMonsterActionFlee, -1, RollDice("6d6"));
  }
}

}  // namespace

// ---- The step on the wilderness map -------------------------------------------------------

int EncounterTerrain() {
  // Answers plains for an unknown terrain without storing it; BuildEncounterArea is where the
  // stored value is corrected.
  return IsEncounterTerrain(Game.EncounterTerrain) ? Game.EncounterTerrain : kTilePlains;
}

// The chance is in thousandths for one step; 0 also tells the caller that the square has no
// encounters at all.
int EncounterChanceAt(int x, int y) {
  // The north-east corner around the pass the PC came by is safe.
  if (x > BoxLeft() + 66 && y <= BoxTop() + 5) return 0;
  switch (GetTile(x, y)) {
    case kTileForest:
      if (Game.HiddenCampsiteState == kCampsiteUnknown && Game.Vitals.level <= 2) {
        // While the campsite is still to be found, level 1 gives 220 and level 2 gives 120 in
        // place of the usual 20, so that beginners search the woods with some hope.
        return 320 - 100 * Game.Vitals.level;
      }
      return 20;
    case kTilePlains: return 75;
    case kTileRoad: return 150;
    case kTileMountains: return 35;
    case kTileHills: return 50;
    case kTileSwamp: return 180;
    default: return 0;
  }
}

// Returns 1 when the PC has left for another map and 0 when it stays on the wilderness map, be it
// after a quiet step, a traveller or a successful evasion.
int WildernessEncounter() {
  if (CurrentLevelKind() != kLevelKindWilderness) return 0;
  int chance = EncounterChanceAt(Game.Vitals.x, Game.Vitals.y);
  if (chance == 0) return 0;
  // Rolled before curse and doom raise the chance, so they bring more enemies but no more
  // travellers. A traveller takes the place of an encounter on this step.
  if (Random(1000) <= chance && HasTravelers() && HasFreeCompanionSlot()) {
    MeetTraveller();
    return 0;
  }
  // Doom outranks a curse; the factors are not combined. Swamp rises from 180 to 900 for a doomed
  // PC, and a level 1 forest from 220 to 1100, which is certain.
  if (PCHasIntrinsic(kDoomed)) {
    chance *= 5;
  } else if (PCHasIntrinsic(kCursed)) {
    chance *= 3;
  }
  if (Random(1000) >= chance) return 0;
  switch (ChooseEncounter()) {
    case 1: return 1;
    case 2: return 0;
    default: break;
  }
  // EncounterPrompt sets this flag but does not clear it, so an ambush from an earlier encounter
  // would otherwise still count.
  state.ambushed = false;
  if (EncounterPrompt() == 1) return 0;
  // Still set after a prompt that did not answer 1, this means the PC tried to evade and failed.
  if (state.evade_attempted) {
    FlushMessageLine();
    PrintYouMessage("don't get away!");
    EndMessageLine();
    FlushMessageLine();
  }
  EnterEncounterMap(PopulateEncounter);
  return 1;
}

// Returns 1 if the PC went to a special place, 2 if the step ends quietly, and 0 once a group is
// chosen. The special places are tried first and can use up the encounter before any group is
// drawn.
int ChooseEncounter() {
  switch (FindHiddenCampsite()) {
    case 1: return 1;
    case 2: return 2;
    default: break;
  }
  switch (FindWeirdJungle()) {
    case 1: return 1;
    case 2: return 2;
    default: break;
  }
  const int level = Game.Vitals.level;
  const int terrain = PCTile();
  const bool raiders_roam =
      GetMonsterTypeDeathCount(kRaiderLord) == 0 && Game.Vitals.experience <= 5000;
  // The raiders need the quest, a living lord, a PC of at most level 5 with at most 5000
  // experience, and then a draw of one in four.
  if (raiders_roam && level <= 5 && Random(4) == 0 && Quests().SheriffRaiderQuestGiven != 0) {
    ChooseGroup(EncounterRaidersTable, 0);
  } else if (level > 24 && Random(6) == 0) {
    ChooseGroup(EncounterHighLevelTable, Random(9));
  } else if (level < 15 || Random(3) != 0) {
    // Below level 15 the first layer is certain; from then on one draw in three falls through to
    // the second.
    const int order = TerrainOrder(terrain);
    if (order < 0) {
      FatalError("Try to find an encounter for terrain type (%d) on layer #1.", terrain);
    }
    // Four rows per terrain: hills, place 1, cover rows 4 to 7. The second layer below has two per
    // terrain, so hills cover rows 2 and 3 there.
    ChooseGroup(EncounterLayer1Table, 4 * order + Random(4));
  } else {
    const int order = TerrainOrder(terrain);
    if (order < 0) {
      FatalError("Try to find an encounter for terrain type (%d) on layer #2.", terrain);
    }
    ChooseGroup(EncounterLayer2Table, 2 * order + Random(2));
  }
  return 0;
}

// Returns 1 if the PC gets away and 0 if the local map is to be entered. A group must have been
// chosen, for the pointer is used unchecked.
int EncounterPrompt() {
  const EncounterGroup& group = *ChosenGroup();
  const std::string name(group.name);
  const int level = Game.Vitals.level;
  const int profession = Game.Identity.classIndex;
  const bool cursed = PCHasIntrinsic(kCursed);
  const bool doomed = PCHasIntrinsic(kDoomed);
  // All of these must go against the PC. The roll of 1 to 100 has to reach its perception, so a
  // value above 100 rules ambushes out; then comes one chance in 30, with further draws for a
  // curse or doom, and a failed alertness check. Invisible PCs, druids from level 6 and merchants
  // from level 25 are exempt.
  if (!IsPCInvisible() && Random(100) + 1 >= GetPCAttribute(kPerception) &&
      (Random(30) == 0 || (cursed && Random(15) == 0) || (doomed && Random(8) == 0)) &&
      PCSkillCheck(kSkillAlertness, 150) == 0 && !(profession == kDruid && level >= 6) &&
      !(profession == kMerchant && level > 24)) {
    // The talent turns half of the ambushes into ordinary meetings, which go on to the question
    // below.
    if (!(PCHasTalent(kScoutTalent) && Random(2) == 0)) {
      PrintYouMessage("are ambushed by %s.", name.c_str());
      EndMessageLine();
      state.ambushed = true;
      state.evade_attempted = false;
      return 0;
    }
  }
  const int stealth = GetPCSkill(kSkillStealth);
  const int survival = GetPCSkill(kSkillSurvival);
  const int unseen = IsPCInvisible() ? 250 - 5 * level : 0;
  // With stealth 60 and survival 40 the roll of 1 to 500 must stay below 50. Being invisible at
  // level 10 adds 200 and lifts that to 250; the bonus shrinks to nothing at level 50.
  const bool sneaked = Random(500) + 1 < (stealth + survival) / 2 + unseen;
  char answer = 0;
  if (sneaked) {
    AddPCSkillMarks(kSkillStealth, RollDice("1d10"));
    AddPCSkillMarks(kSkillSurvival, RollDice("1d10"));
    const std::string pronoun(group.pronoun);
    answer = AskQuestion("EFA", 'x', "Wilderness encounter!",
                         "You sneak upon %s.\n\nDo you want to\n\n    [E] evade,\n    [F] fight "
                         "or\n    [A] ambush %s?\n\nYour choice [EFA]:",
                         name.c_str(), pronoun.c_str());
  } else {
    answer = AskQuestion("EF", 'x', "Wilderness encounter!",
                         "You encounter %s.\n\nDo you want to\n\n    [E] evade or\n    [F] "
                         "fight?\n\nYour choice [EF]:",
                         name.c_str());
  }
  FlushMessageLine();
  state.evade_attempted = answer == 'E';
  if (answer == 'F') return 0;
  if (answer == 'A') {
    // The ambush pays out as extra energy: survival 40 and stealth 60 give 1200 + 3000 = 4200.
    Game.PCEnergy += 30 * survival + 50 * stealth;
    return 0;
  }
  const int a = group.evade_a;
  const int b = group.evade_b;
  // From here on the chances to get away are tried in turn, and the first success ends the search.
  // High-level rangers and druids need no roll.
  if ((profession == kRanger && level > 24) || (profession == kDruid && level > 5)) return 1;
  // Sneaking triples the group's own chance: 20 in 100 becomes 60.
  if (Random(100) < (sneaked ? 3 * a : a)) return 1;
  if (IsPCInvisible() && Random(100) < b) return 1;
  // The group's smaller evasion value eases the check: values of 30 and 50 give 200 - 30 = 170.
  if (PCSkillCheck(kSkillStealth, 200 - std::min(a, b)) != 0) return 1;
  if (PCHasTalent(kScoutTalent) && Random(5) != 0) return 1;
  return 0;
}

// ---- The local map --------------------------------------------------------------------

void EnterEncounterMap(void (*populate)()) {
  // Moving from one local map to the next keeps the terrain and the entry square of the
  // wilderness, which could no longer be read from the present map.
  if (CurrentLevelKind() != kLevelKindEncounter) {
    const int x = Game.Vitals.x;
    const int y = Game.Vitals.y;
    const int tile = GetTile(x, y);
    Game.EncounterTerrain = static_cast<int8_t>(tile);
    JungleEntryX() = x;
    JungleEntryY() = y;
    // Has to be read here, while the wilderness map is still the current level. The road counts as
    // running east to west only if both neighbours are road; bends and ends are drawn north to
    // south.
    state.road_runs_east_west =
        tile == kTileRoad && GetTile(x - 1, y) == kTileRoad && GetTile(x + 1, y) == kTileRoad;
  }
  state.populate = populate;
  EnterEncounterLevel(FillEncounterMap);
  // Cleared again so that no later filling of a level runs a stale callback.
  state.populate = nullptr;
}

void BuildEncounterArea() {
  if (!IsEncounterTerrain(Game.EncounterTerrain)) {
    LogWarning("Unknown encounter area (%d); the plains are built instead.",
               Game.EncounterTerrain);
    // Stored back, so that later readers of the terrain agree with the ground that was built.
    Game.EncounterTerrain = static_cast<int8_t>(kTilePlains);
  }
  const int terrain = Game.EncounterTerrain;
  const TerrainGround ground = GroundOf(terrain);
  const int tree = Game.EndlessJungleActive != 0 ? kFeatureJungleTree : kFeatureTree;
  for (int x = 2; x <= MapWidth - 3; ++x) {
    for (int y = 2; y <= MapHeight - 8; ++y) {
      // Six squares in ten are plain grass. Of the rest, one in six is grass with the scattered
      // feature, and the others take the terrain's tiles; in a forest those carry trees, about a
      // third of the area.
      if (Random(100) < 60) {
        PlaceTile(x, y, kTileGrass);
        continue;
      }
      const int roll = Random(6);
      if (roll == 5) {
        PlaceTile(x, y, kTileGrass);
        if (ground.scattered_feature != kFeatureNone) PlaceFeature(x, y, ground.scattered_feature);
        continue;
      }
      PlaceTile(x, y, roll < 3 ? ground.first_tile : ground.second_tile);
      if (terrain == kTileForest) PlaceFeature(x, y, tree);
    }
  }
  // Drawn last, as the ground would overwrite it.
  if (terrain == kTileRoad) DrawEncounterRoad();
}

void DrawEncounterRoad() {
  if (state.road_runs_east_west) {
    // The road is four squares wide and starts within three rows of the middle. In each column it
    // has one chance in four of shifting by a row, and the bounds keep it from drifting to the
    // box's edges.
    int a = MapRows() / 2 + Random(6) - 3;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = a; y <= a + 3; ++y) PlaceRoad(x, y);
      if (Random(4) != 0) continue;
      if (Random(2) == 1) {
        if (a < BoxBottom() - 5) ++a;
      } else if (a > BoxTop() + 2) {
        --a;
      }
    }
    return;
  }
  // The same for north to south, but six squares wide and with one chance in three of shifting per
  // row.
  int b = MapWidth / 2 + Random(8) - 4;
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = b; x <= b + 5; ++x) PlaceRoad(x, y);
    if (Random(3) != 0) continue;
    if (Random(2) == 1) {
      if (b < BoxRight() - 6) ++b;
    } else if (b > BoxLeft() + 1) {
      --b;
    }
  }
}

void PopulateEncounter() {
  const EncounterGroup* group = ChosenGroup();
  // Leaving here also skips ScatterGroup, so an empty area does not use up the statue's blessing.
  if (group == nullptr) return;
  int counts[kEncounterPairs] = {};
  int sum = 0;
  for (int i = 0; i < kEncounterPairs; ++i) {
    if (group->pairs[i].type < 0) continue;
    // Rolled before anyone is placed, since the area to spread over depends on the total.
    counts[i] = std::max(0, RollDice(std::string(group->pairs[i].dice)));
    sum += counts[i];
  }
  // Larger groups spread wider. Up to nine monsters use 18 by 9; fifteen use 30 by 15.
  const int reach_x = std::max(18, 2 * sum);
  const int reach_y = reach_x / 2;
  for (int i = 0; i < kEncounterPairs; ++i) {
    for (int n = 0; n < counts[i]; ++n) PlaceGroupMember(group->pairs[i].type, reach_x, reach_y);
  }
  ScatterGroup();
}

void PopulateJungle() {
  // Chosen inside the callback, so a jungle map draws its own group each time one is filled.
  ChooseGroup(EncounterJungleTable, Random(static_cast<int>(EncounterJungleTable.size())));
  PopulateEncounter();
  const std::string name(ChosenGroup()->name);
  PrintMessage("%s", name.c_str());
}

void EnterJungle() {
  // The jungle's beasts roam; none of them lies in wait for the PC.
  state.ambushed = false;
  // The view waits until the thorn walls stand; otherwise it would be worked out for a map that
  // still lacks them.
  SuspendViewUpdates(true);
  EnterEncounterMap(PopulateJungle);
  // Must follow the entry, because it needs the PC's new square and filling the level would cover
  // the walls.
  DrawJungleWalls();
  SuspendViewUpdates(false);
  UpdateView();
}

void EnterEmptyWildernessArea() {
  ChooseGroup(EncounterLayer1Table, kNoEncounterGroup);
  EnterEncounterMap(PopulateEncounter);
}

// The caller must have made sure that a traveller exists and a companion slot is free; neither is
// tested here.
void MeetTraveller() {
  int index = -1;
  Monster* traveller = RandomTraveler(&index);
  BeginPlainMonsterNamesInSentences();
  const std::string name = GetMonsterIndefiniteName(traveller);
  PrintYouMessage("meet %s.", name.c_str());
  const std::string pronoun = GetMonsterObjectPronoun(traveller);
  if (AskDoYouWant("allow %s to accompany you", 0, pronoun.c_str())) {
    const std::string subject = CapitalizeFirst(GetMonsterSubjectName(traveller));
    PrintMessage("%s joins your company.", subject.c_str());
    // Taken off the travellers before it joins, so that the same monster is not kept in both
    // places.
    RemoveTraveler(index, false);
    AddCompanion(traveller);
  } else {
    PrintYouMessage("part ways.");
  }
  // Reached after either answer, so the plain naming begun above does not outlast the meeting.
  EndPlainMonsterNames();
}

// Lets other code choose a group. The index is not checked here; one outside the table yields an
// empty area.
void SetEncounterGroup(std::span<const EncounterGroup> table, int index) {
  ChooseGroup(table, index);
}

void SetEncounterAmbushed(bool ambushed) { state.ambushed = ambushed; }

// ---- The start square ----------------------------------------------------------------------

namespace {
// Both stay at -1 until a start square is set, which readers must take as "none".
int start_x = -1;
int start_y = -1;
}  // namespace

void SetWildernessStartSquare(int x, int y) {
  start_x = x;
  start_y = y;
}

void GetWildernessStartSquare(int* x, int* y) {
  *x = start_x;
  *y = start_y;
}

}  // namespace varn
