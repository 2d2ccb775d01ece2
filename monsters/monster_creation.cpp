/*
 * Creates monsters and puts them on levels. CreateMonster takes a kind number, gets a linked
 * record from AllocateMonster, fills it from the kind's definition, then sets level, hit points
 * and attitude in that order, and finally applies the rules of certain kinds and levels, which may
 * overwrite earlier values. The random, undead, dwarf and strongest-kind creators choose a kind
 * and hand it to CreateMonster, while PopulateLevel and PlaceRandomMonsterOutOfSight choose among
 * them by level kind and place the result. Counters, the name cursor and the kill and death tables
 * live in one shared state. InitMonsterModule clears the tables and sorts the kinds by name, so
 * saved counts must be stored after it has run.
 */
#include "monsters/monster_creation.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "core/code_sets.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/fighter_dialogue_tables.h"
#include "data/monster_name_lists.h"
#include "items/equipment.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "records/network_game.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "town/shops.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {

namespace {

// Limits on the random searches below, each of which has a fallback when the tries run out:
// PopulateLevel goes without that monster, RandomMonsterTeleportSquare keeps the old square, and
// CreateStrongNonLawfulMonster uses its last draw although it is lawful.
constexpr int kSquareTries = 1000;
constexpr int kTeleportTries = 10000;
constexpr int kStrongNonLawfulTries = 1000;
constexpr int kRoomFlagTeleportProof = 0x8;

// The serial counter numbers records, the group counter numbers groups, and the name cursor points
// at the invented name given out last. ResetMonsterModule sets these three back to the starting
// values written here, but leaves the three tables alone.
struct CreationState {
  int32_t serial_counter = 1;
  int32_t group_counter = 1000;
  int32_t name_cursor = 0;
  bool special_area_creation = false;
  std::array<int32_t, kMonsterKindCount> kills{};
  std::array<int32_t, kMonsterKindCount> deaths{};
  std::array<int, kMonsterKindCount> alphabetical{};
};

CreationState creation;

bool IsKobold(int type) {
  return IsOneOf(type, {kKobold, kKoboldShaman, kLargeKobold, kKoboldChieftain, kKoboldTrapmaster});
}

// Besides giving a new monster its ambushing attitude, this test keeps such monsters out of the
// attitude changes CreateMonster makes for the flashy lights level and the last sinister dungeon
// level. The ice castle dungeon makes no such exception.
bool IsAmbusher(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseMimic) != 0 || monster->type == kLivingWall ||
         monster->type == kWallBeast;
}

bool IsUniqueType(int type) {
  return (GetMonsterDefinition(type).special_defenses & kMonsterDefenseUnique) != 0;
}

// The cursor moves on before the name is read, so after a reset to 0 the first name given is entry
// 1, and entry 0 comes up only once the list wraps round.
std::string NextListedMonsterName() {
  creation.name_cursor = (creation.name_cursor + 1) % kInventedMonsterNameCount;
  return std::string(InventedMonsterNameTable[static_cast<size_t>(creation.name_cursor)]);
}

std::string RandomListedFirstName() {
  return std::string(RoyalGuardianNameTable[static_cast<size_t>(Random(kRoyalGuardianNameCount))]);
}

// Kinds without a rule here get an empty string. The range test relies on the great wyrms from red
// to white having consecutive kind numbers; the stone wyrm lies outside that range and is tested
// by itself. Each great wyrm made moves the shared name cursor on.
std::string InitialName(int type) {
  if (type == kRoyalGuardian) return RandomListedFirstName();
  if (type == kShopkeeper) return ShopkeeperNameForLevel();
  if (IsOneOf(type, {kDwarvenInnkeeper, kMasterSummoner, kDyingSage, kGrizzledGladiator, kChaosArchmage,
                     kAntediluvianDwarf})) {
    return std::string(FixedMonsterNameOf(type));
  }
  if ((type >= kGreatRedWyrm && type <= kGreatWhiteWyrm) || type == kGreatStoneWyrm) return NextListedMonsterName();
  return std::string();
}

int InitialSummoningReserve(int type) {
  switch (type) {
    case kMasterSummoner:
    case kEmperorLich:
    case kMasterNecromancer:
      return 100;
    case kBlinkDog:
    case kWererat:
      return 20;
    case kJackalwere:
    case kWerewolfLord:
      return 16;
    case kWerewolf:
    case kBlackWizard:
      return 12;
    case kChaosWizard:
      return 36;
    case kGreaterBalor:
    case kMasterLich:
    case kSupremeBalor:
      return 66;
    case kLich:
    case kBalor:
      return 33;
    case kNecromancerMonster:
      return 19;
    case kDarkElvenWizard:
      return 18;
    case kDarkElvenPriestess:
      return 25;
    case kShadowWyrm:
    case kSkeletalKing:
      return 30;
    case kLichKing:
      return 99;
    case kElderChaosGod:
      return 1000;
    case kWerewolfKing:
      return 24;
    case kIceQueen:
      return 80;
    default:
      // A kind of level 23 gets 23 / 5 + 10 = 14. CreateMonster narrows the result to 16 bits, so
      // any new value must fit in that.
      return GetMonsterTypeLevel(type) / 5 + 10;
  }
}

// The attitude a new monster has before the rules of the PC and the level.
int KindAttitude(const Monster* monster) {
  int type = monster->type;
  if (type == kRoyalGuardian || type == kShopkeeper || type == kArenaMaster) return kAttitudePeaceful;
  // The order of these tests decides between them: an undead ambusher lies in ambush instead of
  // starting aggravated, and an undead kobold never reaches the gnome test.
  if (IsAmbusher(monster)) return kAttitudeAmbushing;
  if (type == kAnimatedTree) return kAttitudeStandard;
  if (MonsterHasFlag(monster, kMonsterFlagUndead) != 0) return kAttitudeAggravated;
  if (IsKobold(type) && Game.Identity.race == kGnome) return kAttitudeAggravated;
  return RandomInitialAttitude();
}

// A negative status accepts the item in any state. One matching body part is enough, and the parts
// are tried in the order given.
bool WearsItem(int kind, int status, std::initializer_list<int> parts) {
  for (int part : parts) {
    if (ItemTypeAtBodyPart(part) == kind && (status < 0 || StatusAtBodyPart(part) == status)) {
      return true;
    }
  }
  return false;
}

// Steps 12 to 16 of a new monster: how it meets the PC.
void ChooseAttitude(Monster* m) {
  const MonsterDefinition& kind = GetMonsterDefinition(m->type);
  int level_kind = CurrentLevelKind();
  int pc_group = GetPCAlignmentGroup();
  // The kind's attitude is only the start. Each block below may overwrite what the ones before it
  // set, so their order is their priority: kobold friendship, then alignment and class, then the
  // disturbed hive and the moving forest, then worn items and the outlaw village beggar. Moving a
  // block changes who wins.
  m->attitude = KindAttitude(m);
  if (PCHasFateFlags(kFateKoboldFriends, 0)) {
    if (IsKobold(m->type)) {
      // Three kobolds in four become standard. Of the remaining quarter three in four become
      // friendly, which is 3 in 16 of all, and the last 1 in 16 keep the attitude they had.
      if (Random(4) != 0) {
        m->attitude = kAttitudeStandard;
      } else if (Random(4) != 0) {
        m->attitude = kAttitudeFriendly;
      }
    }
    // While the friendship lasts, every new monster, kobold or not, has a 1 in 6 chance of ending
    // it. The flag is cleared after the kobold test, so the monster that ends it still benefits.
    if (Random(6) == 0) ClearPCFateFlags(kFateKoboldFriends, 0);
  }
  // Only the first matching branch runs. A lawful animal meeting a lawful druid is settled by the
  // alignment test, and a chaos rat or chaos lizard that meets a druid keeps its attitude without
  // the demon test being tried.
  if (kind.alignment == kMonsterLawful && pc_group == kMonsterLawful) {
    m->attitude = kAttitudeFriendly;
  } else if ((kind.flags & kMonsterFlagAnimal) != 0 && Game.Identity.classIndex == kDruid) {
    if (m->type != kChaosRat && m->type != kChaosLizard) m->attitude = kAttitudeFriendly;
  } else if ((kind.flags & kMonsterFlagDemon) != 0 && pc_group == kMonsterLawful) {
    // A crowned lawful PC always aggravates demons. The test short-circuits, so only an uncrowned
    // one costs a random draw, which succeeds three times in four.
    if (Game.PCIsCrowned != 0 || Random(4) != 0) m->attitude = kAttitudeAggravated;
  }
  if (IsHiveMonsterType(m->type) && CurrentLevelInfo().hive_disturbed != 0) {
    m->attitude = kAttitudeSlightlyAggravated;
  } else if (level_kind == kLevelKindMovingForest && m->type != kAnimatedTree) {
    m->attitude = kAttitudeAggravated;
  }
  if ((kind.flags & kMonsterFlagFeline) != 0 && WearsItem(204, 2, {8, 7})) {
    m->attitude = kAttitudeFriendly;
  } else if (WearsItem(887, -1, {4}) && kind.name.find("shadow") != std::string_view::npos &&
             (kind.special_defenses & kMonsterDefenseUnique) == 0) {
    m->attitude = kAttitudeFriendly;
  } else if (m->type == kBeggar && level_kind == kLevelKindOutlawVillage && Random(4) != 0) {
    m->attitude = kAttitudePeaceful;
  }
}

// Step 6: the level, and the levels gained over the kind.
void ChooseLevel(Monster* m) {
  const MonsterDefinition& kind = GetMonsterDefinition(m->type);
  int dungeon_level = GetDungeonLevel();
  if (m->type == kShopkeeper) {
    // Whichever is higher counts: with the PC at level 12 on dungeon level 5 the shopkeeper is
    // level 22.
    m->level = std::max(PCLevel(), dungeon_level) + 10;
  } else if (m->type == kDwarvenInnkeeper) {
    m->level = 1;
  } else if (m->type >= kFirstVortex && m->type <= kLastVortex) {
    m->level = dungeon_level;
    // This adds to the speed CreateMonster has already set, so the speed must be rolled before
    // ChooseLevel is called.
    m->speed += dungeon_level;
    m->attitude = kAttitudeAggravated;
  } else {
    // The first bound grows with the kind, the second with how far the dungeon level exceeds it.
    // For a kind of level 4 on dungeon level 12 they are max(9, 8) = 9 and max(1, 8) = 8, so the
    // level is 1 to 8. A kind at or below its own depth, such as level 10 on dungeon level 6, gets
    // a range of 1 and therefore level 1.
    int range =
        std::min(std::max(kind.level + 5, 2 * kind.level), std::max(1, dungeon_level - kind.level));
    m->level = 1 + Random(range);
    // Kinds found more than three levels deeper than their own level also gain levels, unless
    // their frequency is 0. For a kind of level 4 on dungeon level 12 with the PC at level 10, the
    // second argument is (4 + 10) / 4 = 3.
    if (kind.level < dungeon_level - 3 && kind.frequency != 0) {
      m->gained_levels += RollOpenEnded(6, (kind.level + std::min(PCLevel(), dungeon_level)) / 4);
    }
  }
}

// Step 8: the kinds the PC has killed often grow stronger.
void RaiseByKills(Monster* m) {
  const MonsterDefinition& kind = GetMonsterDefinition(m->type);
  // Kinds that do not duplicate always go by their kill ratio. Duplicating kinds use a slower
  // count, one level for 80 kills, and get it only one time in 12, except for gremlins in their
  // own cave, who always do. After 400 kills that is 5 levels, where another kind of frequency 20
  // would get 20.
  if ((kind.abilities & kMonsterAbilitiesDuplicating) == 0) {
    RaiseMonsterLevels(m, GetMonsterTypeKillRatio(m->type));
    return;
  }
  int levels = GetMonsterTypeKillCount(m->type) / 80;
  if (m->type == kGremlin) {
    if (CurrentLevelKind() == kLevelKindGremlinCave || Random(12) == 0)
      RaiseMonsterLevels(m, levels);
  } else if (Random(12) == 0) {
    RaiseMonsterLevels(m, levels);
  }
}

// A square for one of a new level's monsters. A square another monster took
// is passed over, so that no placing ever clashes.
bool IsFreePopulationSquare(int x, int y) {
  if (!IsPassable(x, y) || IsMonsterAt(x, y)) return false;
  if (x == Game.Vitals.x && y == Game.Vitals.y) return false;
  int tile = GetTile(x, y);
  if (tile == kTileWater || tile == kTileBorder || tile == kTileMagma) return false;
  int feature = GetFeature(x, y);
  // This relies on the stair features having consecutive numbers, so that nothing is placed on top
  // of them.
  if (feature >= kFeatureStairsDown && feature <= kFeatureStairsUpSecond) return false;
  // In the arena dungeon, squares inside rooms count only in the left half of the map; squares
  // outside rooms count everywhere.
  return CurrentLevelKind() != kLevelKindArenaDungeon || RoomAt(x, y) == nullptr ||
         x < MapWidth / 2;
}

// The list must not be empty, as its size is the range of the draw.
Monster* CreateOneOf(std::span<const int> types) {
  return CreateMonster(types[static_cast<size_t>(Random(static_cast<int>(types.size())))]);
}

void ReportMonsterChaos(int count) {
  PrintMessage("*** Monster chaos! Internal error alert! (%d) [Memorize the number!]", count);
  ForceMoreNow();
  for (const char* line :
       {"This is a serious internal problem and a program bug.", "We'll handle it like this.",
        "I'll pretend that this problem did not happen.",
        "You will immediately save the game and make a backup copy of the savefile.",
        "Try to reproduce the problem with your normal saved game.",
        "If this works, keep the backup copy at all costs!"}) {
    PrintMessage("%s", line);
    ForceMoreNow();
  }
  PrintMessage("Please report the problem to the Halvane team at %s.", kBugReportAddress);
  ForceMoreNow();
  PrintMessage("Hope...");
  ForceMoreNow();
}

// Only PopulateLevel asks this. PlaceRandomMonsterOutOfSight keeps a separate, different list, so
// a kind added here stays empty at first but can still receive monsters later.
bool IsNoMonsterLevelKind(int kind) {
  return IsOneOf(kind, {kLevelKindIcy,
                        kLevelKindWilderness,
                        kLevelKindVezavoz,
                        kLevelKindDwarvenGraveyard,
                        kLevelKindHugeNaturalCave,
                        kLevelKindDarkforge,
                        kLevelKindBeautifulPark,
                        kLevelKindCorruptedGlade,
                        kLevelKindMadMinstrel,
                        kLevelKindComfortableClearing,
                        kLevelKindPyramidLast,
                        kLevelKindOgreCave,
                        kLevelKindEncounter,
                        kLevelKindChaosDragonRealm,
                        kLevelKindDragonCavesBottom,
                        kLevelKindRuinedCity,
                        kLevelKindOvergrownRuins,
                        kLevelKindBugDungeon,
                        kLevelKindUnremarkableCavesFirst,
                        kLevelKindDwarvenBattlefield,
                        kLevelKindPalaceYard,
                        kLevelKindPalaceThroneRoom,
                        kLevelKindGoblinCamp,
                        kLevelKindUltimateBattleground,
                        kLevelKindBorderlandSettlement,
                        kLevelKindMerchantVault,
                        kLevelKindThievesTunnels,
                        kLevelKindChaosArena});
}

int PopulationCount(int danger) {
  int kind = CurrentLevelKind();
  // The cap of 5 holds however high the danger is, and from danger 5 on this is always exactly 5.
  // The larger numbers come from the additions and multipliers below.
  int n = std::min(5, danger + Random(20));
  if (kind == kLevelKindHugeCavern) n += 50;
  if (kind == kLevelKindIceCastleDungeon) n += 40;
  // Danger shrinks the range of this extra draw. At danger 5 the bound is at most 9, adding 0 to 8
  // monsters; at danger 25 it is at most 7; from danger 60 on it is always 3, adding 0 to 2.
  n += Random(std::max(3, Random(10) - danger / 10));
  // The multipliers apply to the finished sum. With n at 9, the first stony death level gets 13,
  // the next 22, the one after it 18 and the last 27, as the halves round down.
  switch (kind) {
    case kLevelKindArenaDungeon:
    case kLevelKindStonyDeathFirst + 2:
    case kLevelKindPalaceDungeon:
      return 2 * n;
    case kLevelKindDwarvenCity:
      return std::max(30, 2 * n);
    case kLevelKindSmallCave:
      return 30;
    case kLevelKindSinisterDungeonLast:
      return 50;
    case kLevelKindStonyDeathFirst:
    case kLevelKindFungusCavernsLast:
      return n + n / 2;
    case kLevelKindStonyDeathFirst + 1:
      return 2 * n + n / 2;
    case kLevelKindStonyDeathLast:
      return 3 * n;
    case kLevelKindStoneWyrmLair:
      return 4 * n;
    default:
      return n;
  }
}

// The danger matters only when the last line is reached. Levels with monsters of their own take
// precedence over the other rules, and the level of stench draws undead two times in three before
// falling back to the ordinary choice.
Monster* CreatePopulationMonster(int danger) {
  int kind = CurrentLevelKind();
  if (LevelKindHasOwnMonsters()) return CreateMonster(RandomMonsterTypeForLevelKind(kind));
  if (kind == kLevelKindDwarvenCity) return CreatePeacefulDwarf();
  if (kind == kLevelKindStenchOfDeath && Random(3) != 0) return CreateRandomUndead();
  return CreateRandomMonster(danger);
}

// Starts from the kinds in number order and sorts with a stable sort, so kinds whose names compare
// equal stay in number order and the list comes out the same each time.
void BuildAlphabeticalOrder() {
  std::iota(creation.alphabetical.begin(), creation.alphabetical.end(), 0);
  std::stable_sort(creation.alphabetical.begin(), creation.alphabetical.end(),
                   [](int a, int b) { return CompareMonsterTypeNames(a, b) < 0; });
}

bool IsTeleportProofRoom(int x, int y) {
  const Room* room = RoomAt(x, y);
  return room != nullptr && (room->flags & kRoomFlagTeleportProof) != 0;
}

}  // namespace

// Shares its cursor with the great wyrms CreateMonster names, so both work through one list
// instead of each starting it afresh.
std::string NextInventedMonsterName() { return NextListedMonsterName(); }

// ---- Module state ------------------------------------------------------------------------------

void ResetMonsterModule() {
  // Kill counts, death counts and the alphabetical order keep their contents here; only
  // InitMonsterModule clears or rebuilds them.
  GenerationDecay(0);
  SetLiveMonsterCount(0);
  ResetFrighteningAttacks();
  FreeAllFollowersAndTravelers();
  creation.name_cursor = 0;
  EndPlainMonsterNames();
  creation.serial_counter = 1;
  creation.group_counter = 1000;
  creation.special_area_creation = false;
  SetSummonedMonsterLevelBonus(0);
  SetSummonTargetSerial(kTargetNone);
}

void InitMonsterModule() {
  CheckMonsterDefinitionTable();
  // A module set up again (a new game) first lets go of the old level.
  FreeMonsterModule();
  AllocateMonsterMap();
  // Counts stored with SetMonsterTypeKillCount or SetMonsterTypeDeathCount before this point are
  // lost, so a saved game's counts have to be set after this function has run.
  creation.kills.fill(0);
  creation.deaths.fill(0);
  ComputeMonsterGenerationWeights();
  BuildAlphabeticalOrder();
  creation.name_cursor = Random(kInventedMonsterNameCount);
}

int32_t GetMonsterSerialCounter() { return creation.serial_counter; }
// Setting this below a serial already in use makes AllocateMonster hand that number out a second
// time.
void SetMonsterSerialCounter(int32_t value) { creation.serial_counter = value; }
int32_t GetMonsterGroupCounter() { return creation.group_counter; }
void SetMonsterGroupCounter(int32_t value) { creation.group_counter = value; }
int32_t GetMonsterNameCursor() { return creation.name_cursor; }
void SetMonsterNameCursor(int32_t value) { creation.name_cursor = value; }
// The switch stays on until it is turned off here or by ResetMonsterModule. While it is on,
// CreateMonster gives each monster at least the dungeon level plus one, before hit points are
// rolled.
void SetSpecialAreaCreation(bool on) { creation.special_area_creation = on; }

// Returns the present value and then steps on, so the first group after a reset is 1000.
int NewMonsterGroupId() { return creation.group_counter++; }

// ---- Records ----------------------------------------------------------------------------------

Monster* AllocateMonster(bool schedule) {
  Monster* monster = NewMonsterRecord();
  // The record is already counted and linked when the caller gets it, although only its serial has
  // been set here. The caller has to fill in the kind and everything else before other code meets
  // it in the list.
  monster->serial = creation.serial_counter++;
  IncrementLiveMonsterCount();
  LinkMonster(monster, schedule);
  return monster;
}

// Null gives null and uses up no serial number. The assignment overwrites the whole new record, so
// it must come before linking, and the belongings are copied by a call of their own afterwards.
// Unlike the monsters of CreateMonster, a copy is linked with scheduling off.
Monster* CopyMonster(const Monster* monster) {
  if (monster == nullptr) return nullptr;
  Monster* copy = NewMonsterRecord();
  ++creation.serial_counter;  // a copy uses up a serial number, as every new record does
  *copy = *monster;
  IncrementLiveMonsterCount();
  LinkMonster(copy, false);
  CopyMonsterInventory(monster, copy);
  return copy;
}

// The size of the dice follows the PC's level, not the monster's, and unique kinds roll at least
// seven-sided dice. With the PC at level 20, a kind of 5 hit dice and 3 extra dice rolls 8 dice of
// 6 sides. If that comes to 28 and the bonus is 10, the sum is 38, which the strength option 0
// turns into 26 and option 2 into 49.
int RollMonsterHitPoints(int type, int extra_dice) {
  const MonsterDefinition& kind = GetMonsterDefinition(type);
  int level = PCLevel();
  int sides = level == 50  ? 9
              : level > 40 ? 8
              : level > 25 ? 7
              : level > 15 ? 6
              : level > 10 ? 5
              : level > 5  ? 4
                           : 3;
  if (IsUniqueType(type)) sides = std::max(sides, 7);
  int hit_points = RollDiceSum(kind.hit_dice + extra_dice, sides) + kind.hit_point_bonus;
  if (Game.GameOptions[kGameOptionMonsterStrength] == 0) {
    hit_points = hit_points * 7 / 10;
  } else if (Game.GameOptions[kGameOptionMonsterStrength] == 2) {
    hit_points = hit_points * 13 / 10;
  }
  // The floor comes after all scaling, so a small roll or a negative bonus still leaves a living
  // monster.
  return std::max(1, ScaleNetworkMonsterHitPoints(hit_points));
}

int RandomInitialAttitude() {
  // One roll from 1 to 100 serves the whole function. In the two villages it splits into 59
  // standard, 30 friendly, 8 slightly aggravated and 3 aggravated.
  int r = 1 + Random(100);
  if (IsTowerOfFlamesLevel()) return r <= 39 ? kAttitudeSlightlyAggravated : kAttitudeAggravated;
  int kind = CurrentLevelKind();
  if (kind == kLevelKindOutlawVillage || kind == kLevelKindMountainVillage) {
    if (r <= 59) return kAttitudeStandard;
    if (r <= 89) return kAttitudeFriendly;
    if (r <= 97) return kAttitudeSlightlyAggravated;
    return kAttitudeAggravated;
  }
  int threshold = (kind == kLevelKindHugeCavern || kind == kLevelKindDwarvenCavesFirst ||
                   kind == kLevelKindDwarvenCavesSecond)
                      ? 50
                      : 70;
  // With the threshold at 70, rolls of 1 to 69 are aggravated at once; in the three cave kinds
  // only 1 to 49 are.
  if (r < threshold) return kAttitudeAggravated;
  int kills_here = Game.KillCountTable[Game.CurrentLevelRow][Game.CurrentLevelColumn];
  // Monsters that got past the first test may still be aggravated by the kills made on this level.
  // With 21 kills the chance is 20 in 100, and from 75 kills on it stays at 74.
  if (1 + Random(100) < std::min(75, kills_here)) return kAttitudeAggravated;
  if (Game.Misc.PCAggravation > 0) return kAttitudeAggravated;
  // The first roll is used again, and it is at least the threshold here. Usually that leaves 70 to
  // 89 for slightly aggravated, 90 to 98 for standard, and 99 and 100 for friendly.
  if (r <= 89) return kAttitudeSlightlyAggravated;
  if (r <= 98) return kAttitudeStandard;
  return kAttitudeFriendly;
}

int RandomGenderOfType(int type) {
  switch (GetMonsterDefinition(type).gender_rule) {
    case kMonsterGenderMale:
      return 0;
    case kMonsterGenderFemale:
      return 1;
    case kMonsterGenderMostlyMale:
      // Two in ten come out female. The result is 0 for male, 1 for female and 2 for kinds without
      // either rule.
      return Random(10) >= 8 ? 1 : 0;
    case kMonsterGenderAlwaysFemale:
      return 1;
    default:
      return 2;
  }
}

// Returns a record that is linked and scheduled but has no square yet; putting it on the map is up
// to the caller. A type of -1 lets the level choose the kind.
Monster* CreateMonster(int type) {
  int level_kind = CurrentLevelKind();
  int dungeon_level = GetDungeonLevel();
  if (type == -1) {
    type = LevelKindHasOwnMonsters() ? RandomMonsterTypeForLevelKind(level_kind)
                                     : RandomMonsterType(dungeon_level + 5);
  }
  const MonsterDefinition& kind = GetMonsterDefinition(type);

  // 2-5: a fresh record with the kind's values.
  Monster* m = AllocateMonster(true);
  m->type = type;
  m->boss_index = -1;
  m->InventoryHook = -1;
  m->ghost_index = -1;
  SetMonsterName(m, InitialName(type));
  // A drunken dwarf's name hides a level of the infinite dungeon. The
  // serial picks it, so creation draws no more numbers than before.
  if (type == kDrunkenDwarf) {
    const auto row = static_cast<uint32_t>(m->serial) % kDrunkenDwarfNameCount;
    SetMonsterName(m, DrunkenDwarfNameTable[row].name);
  }
  m->MonsterTrainingReserve = 3 * kind.level;
  m->regeneration_interval = kind.regeneration_interval;
  m->home_x = -1;
  m->home_y = -1;
  // The sign s - 1 is -1, 0 or 1 and the step k + 1 is at least 1, so a third of the monsters keep
  // the kind's speed. For a kind of speed 40, k runs from 0 to 3, giving speeds from 36 to 44. The
  // floor of 2 gives slow kinds some variation too.
  int s = Random(3);
  int k = Random(std::max(2, kind.speed / 10));
  m->speed = kind.speed + (k + 1) * (s - 1);
  m->target_x = -1;
  m->target_y = -1;
  m->major_action = kMonsterActionNone;
  m->minor_action = kMonsterActionNone;
  m->major_target = kTargetNone;
  m->minor_target = kTargetNone;
  m->ActionChanged = 1;
  m->summoning_reserve = static_cast<int16_t>(InitialSummoningReserve(type));

  // 6-11: levels and hit points.
  if (type == kRatlingTrader) m->trader_stock = 20 + Random(30);
  ChooseLevel(m);
  if (level_kind == kLevelKindSmallCave)
    m->gained_levels += Random(std::max(2 * PCLevel(), PCLevel() + 4));
  RaiseByKills(m);
  if (Game.SaveTamperedFlag != 0) RaiseMonsterLevels(m, 20 * dungeon_level);
  if (creation.special_area_creation) m->level = std::max(m->level, dungeon_level + 1);
  // Bad luck can only add levels: rolls of 5 against 2 add 3, while 2 against 5 add nothing.
  m->level += std::max(0, RollBadLuck() - RollLuck());
  if (level_kind == kLevelKindOpenCave)
    m->level += std::max(dungeon_level / 2 + 2, Random(dungeon_level + 4));
  // Everything written directly to level or gained_levels must come before this line to count in
  // the dice. Level 6 with 2 gained levels gives 7 extra dice, and a level 1 monster without gains
  // gets none.
  m->hit_points = m->max_hit_points = RollMonsterHitPoints(type, m->level + m->gained_levels - 1);
  if (type == kShopkeeper) {
    m->hit_points += 5 * dungeon_level;
    m->max_hit_points = m->hit_points;
  }
  // ChooseLevel gave the innkeeper a base level of 1 for the hit point roll. Setting 15 only now
  // keeps the higher level from adding dice.
  if (type == kDwarvenInnkeeper) m->level = 15;
  if (IsSlayMonsterQuestActive() && SlayQuestTargetType() == type) {
    m->hit_points += 3 * PCLevel();
    m->max_hit_points += 3 * PCLevel();
  }

  // 12-16: how it meets the PC.
  ChooseAttitude(m);

  // 17-21.
  m->last_move_turn = Game.Vitals.turnCounter - 1;
  m->Facing = Random(8);
  // From here on, rules of the level and the kind overwrite the attitude that ChooseAttitude
  // settled on, and where several apply, the last one wins.
  if (level_kind == kLevelKindFlashyLights && !IsAmbusher(m)) m->attitude = kAttitudeFriendly;
  // This is a plain assignment, so it has to come before every line below that adds a flag.
  m->flags = HasMonsterOwnName(m) ? kMonsterOwnName : 0;
  m->gender =
      (type == kDoppelganger || type == kGreaterDoppelganger || type == kUltimateDoppelganger) ? Game.Identity.gender : RandomGenderOfType(type);
  if (level_kind == kLevelKindSmallCave && Random(2) == 0) m->flags |= kMonsterLeavesNothing;
  if (type == kGremlin && level_kind == kLevelKindUnderwaterCave) m->flags |= kMonsterLeavesNothing;
  // A white unicorn's attitude is replaced whoever the PC is. A black one changes only for a
  // lawful PC and otherwise keeps what it has.
  if (type == kWhiteUnicorn) {
    m->attitude =
        GetPCAlignmentGroup() == kMonsterChaotic ? kAttitudeAggravated : kAttitudePeaceful;
  } else if (type == kBlackUnicorn && GetPCAlignmentGroup() == kMonsterLawful) {
    m->attitude = kAttitudeAggravated;
  }
  m->base_kind = -1;
  if (type == kSkeleton || type == kZombie) {
    // Picks the creature these remains once were. There is only one draw: unless it is a humanoid
    // that is not undead, a construct, a demon or a plant, base_kind stays -1.
    int base = RandomMonsterType(dungeon_level);
    const MonsterDefinition& living = GetMonsterDefinition(base);
    if ((living.flags & kMonsterFlagHumanoid) != 0 &&
        (living.flags & (kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagDemon |
                         kMonsterFlagPlant)) == 0) {
      m->base_kind = base;
    }
  } else if (type == kShopkeeper) {
    // Gives -2 to -13, which can be confused neither with a kind number nor with the -1 that
    // stands for no base kind.
    m->base_kind = -2 - Random(12);
  }
  // Taken after the extra hit points of shopkeepers and quest targets, so that it matches the
  // monster's full health.
  m->wounded_hit_points = m->hit_points;

  // 22-24.
  if (level_kind == kLevelKindSinisterDungeonLast && !IsAmbusher(m)) {
    m->attitude = kAttitudeAggravated;
    m->flags |= kMonsterAwake;
  }
  if (level_kind == kLevelKindIceCastleDungeon) {
    m->attitude = kAttitudeAggravated;
    m->flags |= kMonsterAdjustsToPCAlways | kMonsterEnraged | kMonsterAwake;
  }
  if (type == kVampire && HasCorruption(kSweatingBloodCorruption)) {
    m->attitude = kAttitudeAggravated;
    m->flags |= kMonsterAwake;
  }
  if (type == kRoyalGuardian) {
    RaiseMonsterLevels(m, std::max(dungeon_level, PCLevel()) + 12);
    m->flags |= kMonsterAdjustsToPCAlways;
  }
  // A separate 1 in 30 chance on top of the alignment rules in ChooseAttitude. Coming this late,
  // it can override even the ice castle and vampire rules above.
  if (GetMonsterAlignment(m) == kMonsterLawful) {
    int pc_group = GetPCAlignmentGroup();
    if (pc_group == kMonsterLawful && Random(30) == 0) m->attitude = kAttitudeFriendly;
    if (pc_group == kMonsterChaotic && Random(30) == 0) m->attitude = kAttitudeAggravated;
  }
  if (level_kind == kLevelKindInfiniteDungeon && Game.InfiniteDungeonDepth > 50) {
    // The division rounds down, so depths 51 to 59 pass 0 and depth 85 passes 3.
    RaiseMonsterLevels(m, (Game.InfiniteDungeonDepth - 50) / 10);
  }
  int row = Game.CurrentLevelRow;
  // Within this stretch of column 5 the raise grows with the row: 10 levels in row 35 and 30 in
  // row 45, with 10 more on the ultimate battleground.
  if (Game.CurrentLevelColumn == 5 && row >= 35 && row <= 45) {
    RaiseMonsterLevels(m, 2 * (row - 30) + (level_kind == kLevelKindUltimateBattleground ? 10 : 0));
    m->flags |= kMonsterAdjustsToPCAlways;
  }
  return m;
}

// ---- Creation helpers
// -----------------------------------------------------------------------------

Monster* CreateRandomUndead() { return CreateOneOf(UndeadTypes()); }
Monster* CreateRandomLesserUndead() { return CreateOneOf(LesserUndeadTypes()); }

Monster* CreatePeacefulDwarf() {
  Monster* dwarf = CreateOneOf(PeacefulDwarfTypes());
  dwarf->attitude = kAttitudePeaceful;
  return dwarf;
}

Monster* CreateStrongestMonster(int danger) {
  return CreateMonster(ChooseStrongestRandomType(250, danger));
}

// Kinds are redrawn until one is not lawful, with at most 1000 draws including the first. The test
// looks at the kind number alone, so rejected draws create no records and use up no serial
// numbers.
Monster* CreateStrongNonLawfulMonster(int danger) {
  int type = ChooseStrongestRandomType(10, danger);
  for (int tries = 1;
       tries < kStrongNonLawfulTries && GetMonsterTypeAlignment(type) == kMonsterLawful; ++tries) {
    type = ChooseStrongestRandomType(10, danger);
  }
  return CreateMonster(type);
}

Monster* CreateRandomMonster(int danger) {
  danger = std::clamp(danger, 1, kDangerLevels);
  // On dungeon level 1 and inside buildings the draw is always the ordinary one. Elsewhere one
  // monster in 200 takes the path below, which may bring a kind from deeper down.
  if (GetDungeonLevel() == 1 || CurrentMap.building != 0 || Random(200) != 0) {
    Monster* monster = CreateMonster(RandomMonsterType(danger - 1));
    if (MaybeMakeBoss(monster, danger)) {
      PrintYouMessage("sense an imminent and blood-chilling threat...");
      ForceMoreNow();
    }
    return monster;
  }
  PrintYouMessage("sense imminent danger...");
  // RandomMonsterType counts danger from 0, hence the minus one. At danger 20 this gives 19 to 30,
  // and it never exceeds 49.
  int raised = std::min(49, std::max(0, danger - 1 + Random(12)));
  int type = RandomMonsterType(raised);
  // The raised draw can still yield an ordinary kind. If its level is below the danger asked for,
  // the player is told that the feeling passes, and the monster does not get the flag of one from
  // deeper down.
  bool passes = GetMonsterTypeLevel(type) < danger;
  Monster* monster = nullptr;
  if (passes) {
    PrintMessage("...but the feeling passes.");
    monster = CreateMonster(type);
  } else {
    monster = CreateMonster(type);
    monster->flags |= kMonsterFromDeeper;
  }
  // The boss check uses the danger that fits the outcome: the original one if the feeling passed,
  // otherwise the raised one.
  if (MaybeMakeBoss(monster, passes ? danger : raised)) {
    if (passes) {
      PrintMessage("Only to be replaced by the feeling of an even greater blood-chilling danger!");
    } else {
      PrintMessage("A truly horrifying and blood-chilling danger...");
    }
    ForceMoreNow();
  }
  return monster;
}

void PopulateLevel(int danger) {
  int kind = CurrentLevelKind();
  if (IsNoMonsterLevelKind(kind)) return;
  if (IsIceQueenCastleLevel() && kind != kLevelKindIceCastleDungeon) return;
  int count = PopulationCount(danger);
  // A negative count means the bookkeeping of live monsters has gone wrong. The player is told,
  // the count starts again from 0, and the level is still populated.
  if (GetLiveMonsterCount() < 0) {
    ReportMonsterChaos(GetLiveMonsterCount());
    SetLiveMonsterCount(0);
  }
  for (int n = 0; n < count; ++n) {
    int x = -1;
    int y = -1;
    for (int tries = 0; tries < kSquareTries; ++tries) {
      int tx = Random(MapWidth);
      int ty = Random(MapRows());
      if (IsFreePopulationSquare(tx, ty)) {
        x = tx;
        y = ty;
        break;
      }
    }
    if (x < 0) continue;  // no square found: one monster fewer
    // The monster is created only now that its square is known. CreateMonster links and counts the
    // record at once, so creating it before a failed search would leave a monster in the list
    // without a place.
    PlaceMonster(x, y, CreatePopulationMonster(danger));
  }
}

void PlaceRandomMonsterOutOfSight() {
  int kind = CurrentLevelKind();
  // Levels that receive no later arrivals. The dwarven city is among them although PopulateLevel
  // fills it, so its inhabitants are not added to in this way.
  if (IsOneOf(kind, {kLevelKindDwarvenCity, kLevelKindIcy, kLevelKindMainDungeonBottom,
                     kLevelKindWilderness, kLevelKindVezavoz, kLevelKindDwarvenGraveyard,
                     kLevelKindHugeNaturalCave, kLevelKindBeautifulPark, kLevelKindCorruptedGlade,
                     kLevelKindMadMinstrel, kLevelKindComfortableClearing, kLevelKindPyramidLast,
                     kLevelKindOgreCave, kLevelKindEncounter, kLevelKindChaosDragonRealm,
                     kLevelKindDragonCavesBottom, kLevelKindRuinedCity}))
    return;
  if ((kind == kLevelKindOvergrownRuins || kind == kLevelKindBugDungeon) &&
      Game.BugPlagueStopped != 0)
    return;
  Monster* monster = nullptr;
  if (LevelKindHasOwnMonsters()) {
    monster = CreateMonster(RandomMonsterTypeForLevelKind(kind));
  } else if (kind == kLevelKindMovingForest && Random(10) != 0) {
    monster = CreateMonster(kAnimatedTree);
  } else if (kind == kLevelKindStenchOfDeath && Random(3) != 0) {
    monster = CreateRandomUndead();
  } else if (kind == kLevelKindIntenseTension && Random(30) == 0) {
    monster = CreateMonster(kBattleBunny);
  } else {
    // The danger lies halfway between dungeon level and PC level, rounded down: 6 and 15 give 10.
    monster = CreateRandomMonster((GetDungeonLevel() + PCLevel()) / 2);
  }
  // Overrides whatever attitude CreateMonster chose, so a new arrival is hostile even if its kind
  // would normally be peaceful or lie in ambush.
  monster->attitude = kAttitudeAggravated;
  // Adds 0 to 36 levels. The hit points were rolled inside CreateMonster, so these levels add no
  // dice to them.
  if (kind == kLevelKindInfinity) monster->gained_levels += Random(7) * Random(7);
  // An innocent kind has just been made aggravated, so it is marked as having lost its innocence.
  if (MonsterSpecialDefense(monster, kMonsterDefenseInnocent) != 0) {
    monster->extra_flags |= kMonsterLostInnocence;
  }
  PlaceMonsterOutOfSight(monster);
}

bool HasDuplicatorPlague() {
  int kind = CurrentLevelKind();
  if (kind == kLevelKindIntenseTension || kind == kLevelKindGremlinCave) return false;
  int count = 0;
  // The walk starts after the head, which is not a monster itself. It takes 31 duplicating
  // monsters to make a plague.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (MonsterHasAbility(node->monster, kMonsterAbilitiesDuplicating)) ++count;
  }
  return count > 30;
}

// The outputs first receive the old square, so when no try succeeds the monster is told to stay
// where it is. The old square is refused as a draw, so any success is a real move.
void RandomMonsterTeleportSquare(int x, int y, int* new_x, int* new_y) {
  *new_x = x;
  *new_y = y;
  int fx = -1;
  int fy = -1;
  bool guarded = CurrentLevelKind() == kLevelKindUnrealDungeon;
  // In the unreal dungeon the square of feature 1 and the eight around it are refused. The check
  // is dropped when fx is negative.
  if (guarded) FindFeature(1, &fx, &fy);
  bool drew_pc_square = false;
  for (int tries = 0; tries < kTeleportTries; ++tries) {
    int tx = Random(MapWidth);
    int ty = Random(MapRows());
    if (tx == Game.Vitals.x && ty == Game.Vitals.y) {
      // Drawing the PC's own square only sets a mark, and the search goes on. The message follows
      // once after the loop, however often that square came up and whether or not another one was
      // found.
      drew_pc_square = true;
      continue;
    }
    if (IsSquareBlockedForMonster(tx, ty) || (tx == x && ty == y)) continue;
    int tile = GetTile(tx, ty);
    if (tile == kTileWater || tile == kTileBorder || tile == kTileMagma) continue;
    if (IsTeleportProofRoom(tx, ty) || !IsPassable(tx, ty)) continue;
    if (guarded && fx >= 0 && std::abs(tx - fx) <= 1 && std::abs(ty - fy) <= 1) continue;
    *new_x = tx;
    *new_y = ty;
    break;
  }
  if (drew_pc_square) PrintMessage("For a moment you feel dizzy.");
}

// ---- Kills and deaths ------------------------------------------------------------------------

namespace {

// One more of a count that may have come from a damaged file.
int32_t SaturatedCountStep(int32_t count) {
  // A negative count is treated as none, so its next step is 1; at the largest value the count
  // stays put instead of overflowing.
  if (count < 0) return 1;
  return count < INT32_MAX ? count + 1 : INT32_MAX;
}

// Null for an invalid kind is what lets the functions below ignore such a kind when writing and
// report 0 when reading.
int32_t* KindCount(std::array<int32_t, kMonsterKindCount>& table, int type) {
  if (!IsValidMonsterType(type)) return nullptr;
  return &table[static_cast<size_t>(type)];
}

}  // namespace

// The counts come from saved games: one below 1 counts as none.
int GetMonsterTypeKillCount(int type) {
  const int32_t* count = KindCount(creation.kills, type);
  return count != nullptr ? std::max(0, *count) : 0;
}

int GetMonsterTypeDeathCount(int type) {
  const int32_t* count = KindCount(creation.deaths, type);
  return count != nullptr ? std::max(0, *count) : 0;
}

// The value is stored as given, even a negative one. GetMonsterTypeKillCount reads that as 0, and
// the next CountMonsterTypeKill turns it into 1.
void SetMonsterTypeKillCount(int type, int count) {
  if (int32_t* entry = KindCount(creation.kills, type)) *entry = count;
}

void SetMonsterTypeDeathCount(int type, int count) {
  if (int32_t* entry = KindCount(creation.deaths, type)) *entry = count;
}

void CountMonsterTypeKill(int type) {
  if (int32_t* entry = KindCount(creation.kills, type)) *entry = SaturatedCountStep(*entry);
}

void CountMonsterTypeDeath(int type) {
  if (int32_t* entry = KindCount(creation.deaths, type)) *entry = SaturatedCountStep(*entry);
}

int GetMonsterTypeKillRatio(int type) {
  int frequency = GetMonsterDefinition(type).frequency;
  // Frequencies from 0 to 20 all count as 20, which avoids dividing by zero and keeps rare kinds
  // from rising too fast. With 100 kills, a kind of frequency 10 gives 5 and one of frequency 50
  // gives 2.
  if (frequency >= 0 && frequency <= 20) frequency = 20;
  return GetMonsterTypeKillCount(type) / frequency;
}

int GetAlphabeticalMonsterType(int n) {
  // A position outside the list is moved to its nearest end, so any n gives a valid kind number.
  return creation.alphabetical[static_cast<size_t>(std::clamp(n, 0, kMonsterKindCount - 1))];
}

}  // namespace varn
