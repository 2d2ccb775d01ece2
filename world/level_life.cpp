// The life of a level while the PC is on it: the environment of particular
// kinds every 1000 time units, and every turn the heavenly energies, the
// hive and the herbs; the hive disturbed or kicked, and the moving forest
// woken by fire.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/level_change_words.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// Hurts, spawns and grows things on the current level by reading its kind and the turn counter,
// then drawing random numbers against them. Environment steps subtract hit points first and then
// compare before and after, so a true result means the PC is dead and the remaining steps are
// skipped. The hive lives in the fields of LevelInfo: UpdateHive grows its population and lets
// inhabitants out, while DisturbHive and KickBeeHive set or end the state that UpdateHive reads on
// later turns. Herb growth first counts neighbours for the whole map and then changes squares from
// those counts.
constexpr int kReasonPain = 11;
constexpr int kReasonChange = 13;

// The hive table: w0 .. w5 of the ant hole and the bee hive.
constexpr int kHiveTable[2][6] = {{10, 40, 250, 50, 50, 100}, {20, 100, 300, 250, 30, 300}};

bool PCSees(int x, int y) { return PCCanSeeSquare(x, y); }

// After a step that hurts: true when the PC has died, and a walk stops when
// the PC was hurt at all.
bool HurtEnds(int hit_points_before) {
  const int now = Game.Vitals.hitPoints;
  if (now < hit_points_before) InterruptWalking(kReasonPain);
  return now <= 0;
}

// Limits the roasting and freezing messages to turns 1 to 29 on the level, and then only when the
// PC has moved. The damage itself doesn't depend on this.
bool MovedOrFresh() {
  const int on_level = Game.Vitals.turnCounterOnLevel;
  return on_level != 0 && HasPCMoved() && on_level <= 29;
}

bool TowerHeat(int turn) {
  if (Game.Vitals.hitPoints <= 0) return false;
  const int before = Game.Vitals.hitPoints;
  if (MovedOrFresh()) PrintMessage("The air roasts you!");
  ElementalDamagePC(10, kElementFire);
  // Carried items are spared on every tenth turn, while the PC is hurt on all of them.
  if (turn % 10 != 0) DamageCarriedItemsByElement(kElementFire, 10);
  SetEndingDescription("was roasted");
  return HurtEnds(before);
}

bool SnowStorm(int turn) {
  // The storm stays harmless until the kill count reaches 20, and then strikes on every fifth turn
  // only.
  const int kills = ColdHostilityKillCount();
  if (Game.Vitals.hitPoints <= 0 || kills <= 19 || turn % 5 != 0) return false;
  const int before = Game.Vitals.hitPoints;
  if (MovedOrFresh()) PrintMessage("The air is freezing you to death!");
  // A lower level kind number and more kills both make the cold worse. With kind 105 and 45 kills
  // the damage is 4 + 2 = 6; kinds from 108 up contribute the minimum of 1.
  const int damage = std::max(1, 109 - CurrentLevelKind()) + (kills - 20) / 10;
  ElementalDamagePC(damage, kElementCold);
  // The turn is already a multiple of 5 here, so items suffer on turns 5, 15, 25 and so on, but
  // not on 10 or 20.
  if (turn % 10 != 0) DamageCarriedItemsByElement(kElementCold, 10);
  SetEndingDescription("was frozen to death");
  return HurtEnds(before);
}

bool Lightning(int turn) {
  if (Game.Vitals.hitPoints <= 0 || Game.Vitals.turnCounterOnLevel == 0) return false;
  // Standing still avoids the lightning on most turns, as only a draw of 0 out of Random(4) lets
  // it through.
  if (!HasPCMoved() && Random(4) != 0) return false;
  const int middle = MapWidth / 2;
  const int x = PCX();
  const int64_t metal = CarriedMetalWeight();
  int64_t strength = 0;
  // The danger falls in bands from the low x side to the middle of the map, and carried metal
  // raises it. With a metal weight of 1000 the strength is 16 in the first band, 8 in the second
  // and 2 in the third. From the middle onwards it stays 0.
  if (x < middle - 8) {
    PrintMessage("The air is crackling with lightning that constantly hits you!");
    strength = metal / 100 + 6;
  } else if (x < middle - 4) {
    PrintMessage("Tiny lightning bolts streak through the air occasionally hitting you.");
    strength = metal / 200 + 3;
  } else if (x < middle) {
    PrintMessage("The air seems to be charged with electricity!");
    strength = metal / 400;
  } else {
    PrintMessage("The air reeks of ozone!");
  }
  // The third band has no fixed part, so a metal weight below 400 gives strength 0 there: the PC
  // gets the message but no damage.
  if (strength < 1) return false;
  const int before = Game.Vitals.hitPoints;
  // The weight is 64 bits wide, so the strength is capped before the cast to int. The same damage
  // figure is then used against the carried items.
  const int damage = Random(static_cast<int>(std::min<int64_t>(strength, 1000000)) + 1) + 1;
  ElementalDamagePC(damage, kElementLightning);
  if (turn % 10 != 0) DamageCarriedItemsByElement(kElementLightning, damage);
  SetEndingDescription("was electrocuted");
  return HurtEnds(before);
}

// Works on the whole map, seen or not: items on the ground are damaged and each web has its own 60
// in 100 draw to vanish. One message covers all the webs, and only if the square of at least one
// was in sight.
void SoakOrBurnSquares(bool underwater) {
  const int element = underwater ? kElementWater : kElementFire;
  bool seen = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (HasItemsAt(x, y)) DamageItemsAt(x, y, element, 20);
      if (GetFeature(x, y) == kFeatureWeb && Random(100) < 60) {
        PlaceFeature(x, y, 0);
        if (PCSees(x, y)) seen = true;
      }
    }
  }
  if (seen) {
    PrintMessage("%s", underwater ? "Some webs wash away due to the water!"
                                  : "Some webs burn away due to the great heat!");
  }
}

void Pneumonia() {
  if (Game.Vitals.hitPoints <= 0) return;
  const int before = Game.Vitals.hitPoints;
  PrintYouMessage("%s", Random(2) == 0 ? "sneeze." : "shudder.");
  ElementalDamagePC(1, kElementCold);
  SetEndingDescription("died of pneumonia");
  // Called for its side effect of stopping a walk. The result can be dropped because this is the
  // last step of ApplyLevelEnvironment.
  HurtEnds(before);
}

// ---- Hives --------------------------------------------------------------------------------

const int* HiveRow(const LevelInfo& info) {
  // The type indexes a table of two rows, so anything but 0 or 1 has to be stopped before the
  // lookup.
  if (info.HiveType != 0 && info.HiveType != 1) {
    FatalError("Unknown hive type (%d) on level (%d, %d).", info.HiveType, Game.CurrentLevelRow,
               Game.CurrentLevelColumn);
  }
  return kHiveTable[info.HiveType];
}

// True only when the PC has died of the burning, which makes UpdateHive leave the hive alone for
// that turn.
bool HeavenlyEnergies() {
  switch (GetPCAlignmentGroup()) {
    case 0: {
      PrintYouMessage("are burned by the heavenly energies permeating this area!");
      ChangePCAlignment(10);
      // Read after the change above, so the damage follows the new alignment. A value of -600 adds
      // (-600 + 1000) / 200 = 2 to the random part; anything below -1000 is held at 0 so that it
      // can't reduce the damage.
      const int64_t alignment = Game.Misc.alignment;
      DamagePC(Random(10) + 1 + static_cast<int>(std::max<int64_t>(0, (alignment + 1000) / 200)));
      SetEndingDescription("was vaporized by heavenly energies");
      return Game.Vitals.hitPoints <= 0;
    }
    case 1:
      PrintYouMessage("feel uneasy... changing...");
      ChangePCAlignment(1);
      return false;
    default: AddPCBlessing(2); return false;
  }
}

void AddItemsOfKind(int x, int y, int kind) { AddItemAt(x, y, CreateItem(kind)); }

// Only reports the failed attempt. The population isn't touched, so the inhabitant is still inside
// and can try again on a later turn.
void HiveBlocked(const LevelInfo& info, bool queen_only, bool bees) {
  const int x = info.hive_x;
  const int y = info.hive_y;
  if (queen_only) PrintMessage("The whole dungeon level is shaking violently!");
  const Monster* blocker = GetMonsterAt(x, y);
  if (blocker != nullptr && CanPCSeeMonster(blocker)) {
    PrintMessage("%s", bees ? "Something unsuccessfully tries to zip out of the hive!"
                            : "Something unsuccessfully tries to climb out of the hole!");
  } else if (PCSees(x, y)) {
    PrintMessage("%s", bees ? "Something seems to block the exit of the bee hive."
                            : "Something unsuccessfully tries to get out of the hole!");
  }
}

void RockOnTheHole(int x, int y) {
  // Relies on the caller having found a rock on this square, since the result is used without a
  // null check.
  Item* rock = FindItemOfTypeAt(kHugeRock, x, y);
  if (Random(10) != 0) {
    if (PCSees(x, y)) PrintMessage("The %s seems to be shaking.", ItemName(rock).c_str());
    return;
  }
  // A copy with one piece tells the square how much to remove, so a pile loses a single rock each
  // time. The copy is owned here until the function returns, which lets the message below name the
  // rock after it has left the square. Nobody comes out on this turn.
  std::unique_ptr<Item> one = CopyItem(rock);
  one->pieces = 1;
  TakeItemsFromSquare(x, y, one.get());
  if (PCSees(x, y)) {
    PrintMessage("Something from below destroys the %s!", ItemName(one.get()).c_str());
  } else if (!IsPCDeaf() && PCSkillCheck(kSkillListening, 1000) != 0) {
    PrintYouMessage("notice a crunching sound!");
  }
}

void InhabitantLeaves(LevelInfo& info, bool queen, bool bees) {
  const int x = info.hive_x;
  const int y = info.hive_y;
  // The inhabitant is counted out before the monster is made, so the population drops even if
  // CreateMonster returns null.
  --info.hive_population;
  int type = 0;
  // The queen is the last one out. Her leaving crumples the hole and clears hive_present, which
  // makes UpdateHive, DisturbHive and IsHiveMonsterType treat the level as having no hive.
  if (queen) {
    PlaceFeature(x, y, kFeatureCrumpledHole);
    info.hive_present = 0;
    type = bees ? kGiantBeeQueen : kGiantAntQueen;
  } else if (info.hive_disturbed != 0) {
    type = bees ? kGiantBeeWarrior : kGiantAntWarrior;
  } else {
    type = bees ? kGiantBeeWorker : kGiantAntWorker;
  }
  Monster* monster = CreateMonster(type);
  if (monster != nullptr) PlaceMonster(x, y, monster);
  if (queen && bees) {
    // The loop runs at least once, so a departing bee queen leaves one lump of wax or more.
    do {
      AddItemsOfKind(x, y, kLumpOfBeeswax);
    } while (Random(5) != 0);
    if (Random(10) == 0) AddItemsOfKind(x, y, kLumpOfGeleeRoyal);
  }
  if (PCSees(x, y)) {
    const char* size = queen ? "huge and extremely fat" : "large";
    if (bees) {
      PrintMessage("A %s bee is flying out of the large bee hive!", size);
    } else {
      PrintMessage("A %s ant is crawling out of a hole in the ground!", size);
    }
  } else if (!IsPCDeaf()) {
    if (bees) {
      PrintYouMessage("%s", queen ? "hear a vile buzzing sound!" : "hear buzzing sounds!");
    } else {
      PrintYouMessage("%s", queen ? "hear an evil hissing and something large crawling about the "
                                    "ground!"
                                  : "hear clicking sounds!");
    }
  }
}

// ---- Herbs ----------------------------------------------------------------------------------

bool IsHerbFeature(int feature) {
  // Depends on the herb feature codes being contiguous, with blooming herbs lowest and seeds
  // highest.
  return feature >= kFeatureBloomingHerbs && feature <= kFeatureHerbSeeds;
}

// The neighbour counts of the herb growth, kept from turn to turn so that
// the grid is made once for the map's size.
std::vector<int>& HerbGrid() {
  static std::vector<int> grid;
  const auto size = static_cast<size_t>(MapWidth) * static_cast<size_t>(MapRows());
  // Cells are cleared only when the size changes. Old counts do no harm, because
  // CountHerbNeighbours rewrites every cell before GrowSquare gets to use them.
  if (grid.size() != size) grid.assign(size, 0);
  return grid;
}

// Counts the whole map before anything grows, so that a bush born or lost in this pass can't
// affect its neighbours until the next one.
void CountHerbNeighbours(std::vector<int>& grid, bool* any) {
  *any = false;
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      int n = 0;
      for (int direction = 0; direction < 8; ++direction) {
        int nx = 0;
        int ny = 0;
        StepPosition(x, y, &nx, &ny, direction);
        // Squares at the edge step off the map, so the position is tested before its feature is
        // read.
        if (IsOnMap(nx, ny) && IsHerbFeature(GetFeature(nx, ny))) ++n;
      }
      grid[static_cast<size_t>(y) * static_cast<size_t>(MapWidth) + static_cast<size_t>(x)] = n;
      // Even a lone bush sets this, because the squares around it each count 1. It stays false
      // once no herb is left to be counted.
      if (n > 0) *any = true;
    }
  }
}

// One square of the growth; true when it changed.
bool GrowSquare(int x, int y, int n) {
  const int feature = GetFeature(x, y);
  const bool herb = IsHerbFeature(feature);
  const int tile = GetTile(x, y);
  // The ground matters only for new bushes; an existing one is not removed for standing on other
  // terrain.
  if (!herb && tile != kTileCorridor && tile != kTileRoomFloor && tile != kTilePlains &&
      tile != kTileRoad && tile != kTileGrass)
    return false;
  // Darkness kills a bush whatever its neighbour count, so this comes before the counting rules.
  if (herb && !IsLitSquare(x, y)) {
    PlaceFeature(x, y, 0);
    if (x == PCX() && y == PCY()) {
      PrintMessage("The vegetation beneath your feet shrivels and suddenly is gone.");
    }
    return true;
  }
  if (!herb && !IsLitEmptyFloor(x, y)) return false;
  // These are the rules of Conway's Game of Life, with growth stages added: 2 neighbours keep a
  // square as it is, 3 create or advance a bush, and other counts remove one. In a row of three
  // lit bushes the middle one has 2 and stays, the ends have 1 and go, and the free squares beside
  // the middle have 3 and sprout.
  if (n == 2) return false;
  if (n == 3) {
    if (!herb) {
      PlaceFeature(x, y, 21);
      if (PCSees(x, y)) {
        PrintMessage("A new herb bush blossoms.");
        DrawSquare(x, y);
      }
      return true;
    }
    int grown = feature;
    // A lower code is a further stage, so growing means subtracting 1, one stage per pass. A bush
    // at no listed stage is left unchanged and not reported as a change.
    if (feature == kFeatureHerbSeeds || feature == kFeatureHerbSeedlings) grown = feature - 1;
    if (feature == kFeatureWitheredHerbs || feature == kFeatureStrongHerbs) grown = feature - 1;
    if (grown == feature) return false;
    PlaceFeature(x, y, grown);
    if (PCSees(x, y)) {
      if (feature == kFeatureWitheredHerbs)
        PrintMessage("One herb bush suddenly looks more vigorous.");
      if (feature == kFeatureStrongHerbs)
        PrintMessage("On one herb bush suddenly some blossoms open.");
      DrawSquare(x, y);
    }
    return true;
  }
  if (!herb) return false;
  const bool seen = PCSees(x, y);
  PlaceFeature(x, y, 0);
  if (seen) PrintMessage("A herb bush withers and suddenly is gone.");
  return true;
}

}  // namespace

// The steps run in a fixed order, and a death in the heat, storm or lightning ends the function
// before later steps can act or replace the ending description.
void ApplyLevelEnvironment() {
  const int turn = Game.Vitals.turnCounter;
  const int kind = CurrentLevelKind();
  const bool tower = IsTowerOfFlamesLevel();
  if (tower && TowerHeat(turn)) return;
  if (IsSnowStormLevel() && SnowStorm(turn)) return;
  if (kind == kLevelKindStormy && Lightning(turn)) return;
  // The flames and the water share one routine, which runs on every 25th turn and is told by its
  // argument which element to use.
  if ((tower || kind == kLevelKindUnderwaterCave) && turn % 25 == 0)
    SoakOrBurnSquares(kind == kLevelKindUnderwaterCave);
  if (kind == kLevelKindIcy) Pneumonia();
}

bool IsHiveMonsterType(int type) {
  const LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present == 0) return false;
  // Both tests are ranges over monster codes. The ants run from worker up to queen, the bees from
  // queen up to worker, so the bounds are reversed between the two lines.
  if (info.HiveType == 0) return type >= kGiantAntWorker && type <= kGiantAntQueen;
  return info.HiveType == 1 && type >= kGiantBeeQueen && type <= kGiantBeeWorker;
}

void UpdateHive() {
  if (CurrentLevelKind() == kLevelKindHeavenlyLocation && HeavenlyEnergies()) return;
  LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present == 0 || info.hive_population <= 0) return;
  const int* w = HiveRow(info);
  const bool bees = info.HiveType == 1;
  // A larger population breeds faster, but the period never falls below a fifth of w2. For ants,
  // 400 inhabitants give 250 - 400 / 40 = 240 turns, and the floor is 50. When the period comes
  // round, growth still needs an even draw.
  const int t = w[2] / 5;
  const int g = w[2] - info.hive_population / w[1];
  const int period = std::max(1, std::max(t, g));
  if (Game.Vitals.turnCounter % period == 0 && Random(2) == 0) ++info.hive_population;
  // Taken after the growth above, so a last inhabitant that has just been joined by another
  // doesn't count as the queen leaving.
  const bool queen_only = info.hive_population == 1;
  if (info.hive_disturbed != 0 && Random(w[5]) == 0) info.hive_disturbed = 0;
  const int64_t k = info.hive_disturbed != 0 ? 4 : 1;
  // Depth and disturbance both bring inhabitants out sooner, but only the stronger of the two
  // counts. For ants on level 8, a calm hive draws from 50 / 2 = 25 and a disturbed one from 50 /
  // 4 = 12. The minimum m, 10 for ants and 6 for bees, is reached by level 20.
  const int64_t divisor = std::max<int64_t>(1, std::max<int64_t>(k, GetDungeonLevel() / 4));
  const int64_t m = bees ? 6 : 10;
  if (Random(static_cast<int>(std::max<int64_t>(m, w[4] / divisor))) != 0) return;
  const int x = info.hive_x;
  const int y = info.hive_y;
  // From here on an inhabitant wants out. A monster, then a rock for ants, then the PC can block
  // the exit, and in each case the population stays as it was.
  if (IsMonsterAt(x, y)) {
    HiveBlocked(info, queen_only, bees);
    return;
  }
  if (!bees && FindItemOfTypeAt(kHugeRock, x, y) != nullptr) {
    RockOnTheHole(x, y);
    return;
  }
  if (x == PCX() && y == PCY()) {
    // Bees are held back by the PC without a message.
    if (bees) return;
    if (queen_only) {
      PrintMessage("The whole dungeon seems to be shaking. The center of the earthquake seems to be "
                   "directly beneath your feet!");
    } else {
      PrintMessage("%s", PCSees(x, y) ? "Something is moving in the hole below your feet!"
                                       : "Something is moving below your feet!");
    }
    return;
  }
  InhabitantLeaves(info, queen_only, bees);
}

void DisturbHive(int monster_type) {
  LevelInfo& info = CurrentLevelInfo();
  if (info.hive_present == 0 || info.hive_disturbed != 0 || !IsHiveMonsterType(monster_type)) {
    return;
  }
  if (Random(30) < GetPCAttribute(kPerception)) PrintYouMessage("sense strange vibrations.");
  // The alarm is raised in either case, but the hive is marked as disturbed only when the attacker
  // serial is 0. While the mark is unset, a later call can raise the alarm again.
  if (Game.CurrentAttackerSerial == 0) info.hive_disturbed = 1;
  AlarmHive();
}

void KickBeeHive(int x, int y) {
  LevelInfo& info = CurrentLevelInfo();
  int chance = GetPCAttribute(kStrength);
  // A monk with strength 18 at level 10 has 18 + 40 = 58 chances in 100 to smash the hive; others
  // have their strength alone.
  if (Game.Identity.classIndex == kMonk) chance += 4 * Game.Vitals.level;
  const bool sees = PCSees(x, y);
  if (Random(100) < chance) {
    if (sees) {
      PrintYouMessage("smash the bee hive! Many bees erupt%s",
                      IsPCInvisible() ? "." : " and start to attack you like mad!");
    } else {
      PrintYouMessage("kick something soft and smash it.");
      if (!IsPCDeaf()) PrintMessage("Suddenly an angry buzz fills the air!");
    }
    PlaceFeature(x, y, 0);
    // Ends the hive for the other functions here. The bees that follow come from dice, 6 to 24
    // warriors and 4 to 16 workers besides the queen, and not from hive_population.
    info.hive_present = 0;
    do {
      AddItemsOfKind(x, y, kLumpOfBeeswax);
    } while (Random(3) != 0);
    if (Random(10) != 0) AddItemsOfKind(x, y, kLumpOfGeleeRoyal);
    Monster* queen = CreateMonster(kGiantBeeQueen);
    if (queen != nullptr) PlaceMonster(x, y, queen);
    SummonMonsterGroup(x, y, RollDice("6d4"), kGiantBeeWarrior, 0, 1);
    SummonMonsterGroup(x, y, RollDice("4d4"), kGiantBeeWorker, 0, 1);
    return;
  }
  if (sees) {
    PrintYouMessage("kick at the bee hive. Angry bees erupt!");
  } else {
    PrintYouMessage("kick at something soft.");
    if (!IsPCDeaf()) PrintYouMessage("hear angry buzzing sounds.");
  }
  // A failed kick leaves the hive standing but disturbed, so UpdateHive sends out warriors until
  // it calms down. The 3 to 9 warriors summoned at once are not taken from the population.
  info.hive_disturbed = 1;
  AlarmHive();
  SummonMonsterGroup(x, y, RollDice("3d3"), kGiantBeeWarrior, 0, 1);
}

void GrowHerbs() {
  if (HasLevelFlag(kLevelFlagHerbs) == 0) return;
  const int turn = Game.Vitals.turnCounter;
  // The divisor is drawn anew on each call, which makes growth irregular: a draw of 4 gives 5, and
  // turn 60 passes while turn 61 doesn't. Adding 1 keeps the divisor from being 0, and nothing
  // grows in the first 50 turns.
  if (turn <= 50 || turn % (Random(std::max(1, HerbGrowthInterval())) + 1) != 0) return;
  std::vector<int>& grid = HerbGrid();
  bool any = false;
  CountHerbNeighbours(grid, &any);
  if (!any) {
    // With no herbs left nothing can sprout, so clearing the flag saves scanning the map on later
    // turns.
    ClearLevelFlag(kLevelFlagHerbs);
    return;
  }
  bool changed = false;
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      const int n = grid[static_cast<size_t>(y) * static_cast<size_t>(MapWidth) + static_cast<size_t>(x)];
      if (GrowSquare(x, y, n)) changed = true;
    }
  }
  if (changed) InterruptWalkingUnlessAttacking(kReasonChange);
}

void AwakenForest() {
  if (CurrentLevelKind() != kLevelKindMovingForest) return;
  int on_pc = 0;
  int on_monster = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      Monster* tree = GetMonsterAt(x, y);
      // Trees that are already aggravated are passed over, so they are not counted again and don't
      // cause the message a second time.
      if (tree == nullptr || tree->type != kAnimatedTree || tree->attitude == kAttitudeAggravated) {
        continue;
      }
      // A tree that finds an attacker to retaliate against is counted for that target; the others
      // turn on the PC.
      if (RetaliateAgainstAttacker(tree) != 0) {
        ++on_monster;
      } else {
        tree->attitude = kAttitudeAggravated;
        ++on_pc;
      }
    }
  }
  if (on_pc + on_monster == 0) return;
  const bool deaf = IsPCDeaf();
  if (IsPCBlind()) {
    if (deaf) {
      PrintMessage("The ground seems to shake continuously!");
    } else {
      PrintYouMessage("suddenly hear many gnarly cries!");
    }
  } else if (on_monster > 0) {
    PrintMessage("%s", deaf ? "Suddenly many trees start to move wildly flaying with their "
                              "branches!"
                            : "Suddenly a storm seems to disturb the trees. With gnarly cries they "
                              "advance on something, obviously prepared to tear it into tiny bits!");
  } else {
    PrintMessage("%s", deaf ? "Suddenly many trees start to move towards you wildly flaying with "
                              "their branches!"
                            : "Suddenly a storm seems to disturb the trees. With gnarly cries they "
                              "advance on you, obviously prepared to tear you into tiny bits!");
  }
}

}  // namespace varn
