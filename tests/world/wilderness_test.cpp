// The rules of wilderness encounters: the chance of a step by terrain, the
// keys of the encounter questions, where a group starts on the local map,
// the statue's blessing that scatters it, the ground of the local map and
// the jungle's thornbush walls.
#include "world/wilderness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/random.h"
#include "core/windows.h"
#include "core/directions.h"
#include "data/encounter_tables.h"
#include "data/skill_table.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// Follows a wilderness encounter through its stages: the chance that a step brings one, the
// question put to the player, the ground of the local map and the placing of the group.
// SetEncounterGroup stores the choice that EncounterPrompt and PopulateEncounter later work from,
// so it has to come first. The ambush mark, the terrain and the blessing are shared state in the
// same way, set before the call that reads them. Tests that place a group or build ground first
// turn the level into a local map with LocalMap.
constexpr int kJackalPack = 8;  // plains, layer 1

class Wilderness : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    SetLevelKind(kLevelKindWilderness);
    Floor(10, 2, 30, 8, kTilePlains);
    // Sharp eyes: no group takes this PC by surprise.
    Game.Attributes.base[kPerception] = 200;
    Game.Attributes.potential[kPerception] = 200;
  }

  // The whole map of one tile, as a local map with its group to come.
  static void LocalMap(int tile) {
    // Only the kind is changed here; the loops then overwrite every square and clear its feature,
    // so nothing of the wilderness floor or of an earlier round shows through.
    CurrentLevelInfo().Kind = kLevelKindEncounter;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        PlaceTile(x, y, tile);
        PlaceFeature(x, y, kFeatureNone);
      }
    }
  }

  static std::vector<Monster*> MonstersOnMap() {
    std::vector<Monster*> monsters;
    // The head of the list carries no monster, so the walk starts at the node after it. The
    // pointers still belong to the list and must not be used after DeleteAllMonsters.
    for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
      monsters.push_back(node->monster);
    }
    return monsters;
  }

  static std::string QuestionText() {
    std::string text;
    // Lines are joined with a blank so that a sentence broken across two of them can still be
    // found.
    for (const std::string& line : QuestionWindow->lines) text += line + " ";
    return text;
  }

  static int CentreDistance(const Monster* monster) {
    return Distance(monster->x, monster->y, MapWidth / 2, MapRows() / 2);
  }
};

TEST_F(Wilderness, AStepsChanceFollowsTheTerrainAndSparesThePass) {
  struct Case {
    int tile;
    int level;
    int campsite;
    int chance;
  };
  // In the forest the chance falls by 100 a level, from 220 to 120 to 20, and a campsite state of
  // 1 or 2 brings it down to 20 at level 1 already. The last rows are terrains where no step
  // brings an encounter.
  const Case cases[] = {
      {kTileForest, 1, 0, 220},  {kTileForest, 2, 0, 120},       {kTileForest, 1, 1, 20},
      {kTileForest, 1, 2, 20},   {kTileForest, 3, 0, 20},        {kTilePlains, 1, 0, 75},
      {kTileRoad, 1, 0, 150},    {kTileMountains, 1, 0, 35},     {kTileHills, 1, 0, 50},
      {kTileSwamp, 1, 0, 180},   {kTileHighMountains, 1, 0, 0},  {kTileVolcano, 1, 0, 0},
      {kTileHamlet, 1, 0, 0},    {kTileDeepTunnel, 1, 0, 0},     {kTileHiddenCampsite, 1, 0, 0},
  };
  for (const Case& c : cases) {
    PlaceTile(20, 5, c.tile);
    Game.Vitals.level = static_cast<int16_t>(c.level);
    Game.HiddenCampsiteState = c.campsite;
    EXPECT_EQ(EncounterChanceAt(20, 5), c.chance) << "tile " << c.tile << " level " << c.level;
  }
  // One square of the map is exempt whatever its terrain. All three squares are made road so that
  // only the position differs, and the last case above left level 1 and campsite state 0, which
  // gives a road its 150.
  const int corner_x = BoxLeft() + 67;
  const int corner_y = BoxTop() + 5;
  PlaceTile(corner_x, corner_y, kTileRoad);
  PlaceTile(corner_x - 1, corner_y, kTileRoad);
  PlaceTile(corner_x, corner_y + 1, kTileRoad);
  EXPECT_EQ(EncounterChanceAt(corner_x, corner_y), 0);
  EXPECT_EQ(EncounterChanceAt(corner_x - 1, corner_y), 150);
  EXPECT_EQ(EncounterChanceAt(corner_x, corner_y + 1), 150);
}

TEST_F(Wilderness, ThePlainQuestionTakesEvadeAndFightOnly) {
  SetEncounterGroup(EncounterLayer1Table, kJackalPack);
  const int energy = Game.PCEnergy;
  Type("AF");  // the A is no answer here
  // The prompt passes over the A and takes the F. It returns 0 for a fight, as it does for an
  // ambush in the next test.
  EXPECT_EQ(EncounterPrompt(), 0);
  EXPECT_EQ(Game.PCEnergy, energy);
  EXPECT_NE(QuestionText().find("You encounter a large jackal pack."), std::string::npos);
}

TEST_F(Wilderness, APCThatSneaksUpMayAmbushTheGroup) {
  LearnPCSkill(kSkillStealth, 100);
  LearnPCSkill(kSkillSurvival, 100);
  AddPCInvisibility(100);
  SetEncounterGroup(EncounterLayer1Table, kJackalPack);
  const int energy = Game.PCEnergy;
  // Seeding comes right before the prompt because the sneaking is a matter of chance; a random
  // draw added in between could change the outcome.
  SeedRandom(7);  // a seed on which this unseen PC creeps up on the pack
  Type("A");
  EXPECT_EQ(EncounterPrompt(), 0);
  EXPECT_NE(QuestionText().find("You sneak upon a large jackal pack."), std::string::npos);
  EXPECT_NE(QuestionText().find("[A] ambush them?"), std::string::npos);
  // The skills were trained by the sneaking before the question.
  const int stealth = GetPCSkill(kSkillStealth);
  const int survival = GetPCSkill(kSkillSurvival);
  // The ambush pays in energy: with both skills at exactly 100 it would be 3000 + 5000 = 8000 on
  // top.
  EXPECT_EQ(Game.PCEnergy, energy + 30 * survival + 50 * stealth);
}

TEST_F(Wilderness, AGroupStartsFarFromThePCUnlessItAmbushedIt) {
  for (bool ambushed : {false, true}) {
    // Monsters of the first round would otherwise be measured against the limits of the second.
    DeleteAllMonsters();
    LocalMap(kTileGrass);
    SetEncounterGroup(EncounterLayer1Table, kJackalPack);
    SetEncounterAmbushed(ambushed);
    PopulateEncounter();
    const std::vector<Monster*> monsters = MonstersOnMap();
    EXPECT_GE(monsters.size(), 8u);
    for (const Monster* monster : monsters) {
      if (ambushed) {
        // The two ranges overlap at 11 and 12, so a single monster there proves neither case; the
        // limits hold for each member of the group.
        EXPECT_LE(CentreDistance(monster), 12);
      } else {
        EXPECT_GE(CentreDistance(monster), 11);
      }
      EXPECT_EQ(monster->attitude, kAttitudeAggravated);
    }
  }
  // The second round left the mark set, and it is not part of the local map that the next test
  // draws anew.
  SetEncounterAmbushed(false);
}

TEST_F(Wilderness, TheStatuesBlessingScattersTheNextGroupOnly) {
  SetPCFateFlags(0x20, 0);
  LocalMap(kTileGrass);
  // -1 stands for no group: PopulateEncounter places nobody and must not use up the blessing.
  SetEncounterGroup(EncounterLayer1Table, -1);
  PopulateEncounter();
  EXPECT_TRUE(MonstersOnMap().empty());
  EXPECT_TRUE(PCHasFateFlags(0x20, 0)) << "an empty area keeps the blessing";

  SetEncounterGroup(EncounterLayer1Table, kJackalPack);
  PopulateEncounter();
  // Placing a real group spends the flag, and each of its members starts out fleeing.
  EXPECT_FALSE(PCHasFateFlags(0x20, 0));
  const std::vector<Monster*> monsters = MonstersOnMap();
  ASSERT_FALSE(monsters.empty());
  for (const Monster* monster : monsters) EXPECT_EQ(monster->minor_action, kMonsterActionFlee);
}

TEST_F(Wilderness, AGroupFindsNoFootingOnOpenWater) {
  LocalMap(kTileWater);
  SetEncounterGroup(EncounterLayer1Table, kJackalPack);
  PopulateEncounter();
  EXPECT_TRUE(MonstersOnMap().empty());
  // The count must agree with the empty list: a monster without a footing may not be counted as
  // alive.
  EXPECT_EQ(GetLiveMonsterCount(), 0);
}

TEST_F(Wilderness, TheLocalMapsGroundFollowsItsTerrain) {
  struct Case {
    int terrain;
    std::vector<int> tiles;
  };
  const Case cases[] = {
      {kTilePlains, {kTileGrass}},
      {kTileForest, {kTileGrass}},
      {kTileMountains, {kTileGrass, kTileRockyTerrain, kTileRuggedTerrain}},
      {kTileSwamp, {kTileGrass, kTileDungeonSwamp, kTileWater}},
      {kTileRoad, {kTileGrass, kTileRoad}},
      {42, {kTileGrass}},  // no terrain: the plains
  };
  for (const Case& c : cases) {
    // Filling the map with border tiles first shows which squares the build touched: those outside
    // its area must still be border afterwards.
    LocalMap(kTileBorder);
    Game.EncounterTerrain = static_cast<int8_t>(c.terrain);
    BuildEncounterArea();
    int trees = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        const int tile = GetTile(x, y);
        // The built area keeps clear of the edges: on an 80 x 25 screen it spans columns 2 to 77
        // and rows 2 to 17.
        const bool inside = x >= 2 && x <= MapWidth - 3 && y >= 2 && y <= MapHeight - 8;
        if (!inside) {
          EXPECT_EQ(tile, kTileBorder) << x << "," << y;
          continue;
        }
        EXPECT_NE(std::find(c.tiles.begin(), c.tiles.end(), tile), c.tiles.end())
            << "terrain " << c.terrain << " tile " << tile;
        if (GetFeature(x, y) == kFeatureTree) ++trees;
      }
    }
    // Mountains and road must stay without a single tree, while the unknown terrain 42 gets trees
    // just as the plains do.
    const bool wooded = c.terrain == kTileForest || c.terrain == kTileSwamp ||
                        c.terrain == kTilePlains || c.terrain == 42;
    EXPECT_EQ(trees > 0, wooded) << "terrain " << c.terrain;
  }
  // The last case stored 42, so reading the plains here shows that the build itself wrote the
  // terrain back.
  EXPECT_EQ(Game.EncounterTerrain, kTilePlains);
  EXPECT_EQ(EncounterTerrain(), kTilePlains);
}

TEST_F(Wilderness, TheJunglesForestHasJungleTrees) {
  LocalMap(kTileBorder);
  Game.EncounterTerrain = kTileForest;
  Game.EndlessJungleActive = 1;
  BuildEncounterArea();
  int jungle_trees = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      // LocalMap cleared all features, so a tree found here was planted by the build; with the
      // jungle active none may be of the ordinary sort.
      EXPECT_NE(GetFeature(x, y), kFeatureTree);
      if (GetFeature(x, y) == kFeatureJungleTree) ++jungle_trees;
    }
  }
  // Without this the test would also pass on a forest with no trees at all.
  EXPECT_GT(jungle_trees, 0);
}

}  // namespace
}  // namespace varn
