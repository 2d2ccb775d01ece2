// The named people and set pieces of particular levels, placed on a small
// lit hall between two staircases.
#include "world/special_inhabitants.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "core/directions.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/world/level_fixture.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// Each test lays a hall, sets the game state that the placement reads, calls one Place function
// and then looks over the map for what was placed. Tests that try several cases lay the hall again
// for each, which clears the level but not the counters and quest words in Game; those are set by
// the test or carry over on purpose. The last test puts the PC on a forge and answers the smith
// through a replaced key source.
class SpecialInhabitantsTest : public test::LevelTest {
 protected:
  // A lit hall over most of the level, the way up at its west end and the
  // way down at its east end.
  void MakeHall(int kind) {
    SetKind(kind);
    ClearLevel();
    DeleteAllMonsters();
    ClearLevelItems();
    // The size includes the walls: the floor runs from x 3 to 76 and y 3 to 16, so the two
    // staircases stand on its first and last columns.
    CarveRoom(2, 2, 76, 16);
    PlaceFeature(3, 9, kFeatureStairsUp);
    PlaceFeature(76, 9, kFeatureStairsDown);
    // Outside the hall, so that the PC takes up none of its floor.
    PutPC(1, 1);
  }

  static std::vector<const Monster*> Monsters(int type) {
    std::vector<const Monster*> found;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        const Monster* m = GetMonsterAt(x, y);
        // A negative type matches every monster.
        if (m != nullptr && (type < 0 || m->type == type)) found.push_back(m);
      }
    }
    return found;
  }
};

TEST_F(SpecialInhabitantsTest, TheCatLordAnswersTheFelinesKilled) {
  const struct {
    int kills;
    int attitude;
  } kCases[] = {{0, kAttitudeFriendly}, {4, kAttitudeStandard}, {5, kAttitudeAggravated}};
  // The values sit on the edges of the rule: no kills is friendly, 4 is still standard and 5 is
  // already aggravated.
  for (const auto& c : kCases) {
    MakeHall(kLevelKindRemovedFromWorld);
    Game.FelinesKilledCount = c.kills;
    SeedRandom(7);
    PlaceCatLord();
    const auto cats = Monsters(kCatLord);
    ASSERT_EQ(cats.size(), 1u) << c.kills;
    EXPECT_EQ(cats[0]->attitude, c.attitude) << c.kills;
    EXPECT_EQ(cats[0]->hit_points, cats[0]->max_hit_points) << c.kills;
    EXPECT_TRUE(HasLevelFlag(kLevelFlagNoTeleport));
  }
}

TEST_F(SpecialInhabitantsTest, TheOgreCaveHoldsFortyWithEightEnraged) {
  MakeHall(kLevelKindOgreCave);
  PlaceOgreHorde();
  const auto all = Monsters(-1);
  EXPECT_EQ(all.size(), 40u);
  // One lord, two magi and 37 plain ogres make up the 40.
  EXPECT_EQ(Monsters(kOgreLord).size(), 1u);
  EXPECT_EQ(Monsters(kOgreMagus).size(), 2u);
  int enraged = 0;
  for (const Monster* ogre : Monsters(kOgre)) enraged += (ogre->flags & kMonsterEnraged) != 0;
  EXPECT_EQ(Monsters(kOgre).size(), 37u);
  EXPECT_EQ(enraged, 8);
  EXPECT_EQ(Game.Quests.ElderQuestWords[kElderOgresRemainingWord], kOgreTribeSize);
}

// A cave with room for fewer than the whole tribe: the ancient dwarf's
// quest counts the ogres that stand in it, so that the last of them ends it.
TEST_F(SpecialInhabitantsTest, TheOgreQuestCountsTheOgresTheCaveHadRoomFor) {
  SetKind(kLevelKindOgreCave);
  ClearLevel();
  DeleteAllMonsters();
  ClearLevelItems();
  CarveRoom(10, 5, 7, 5);  // fifteen squares of floor
  PutPC(1, 1);
  // Set to the full tribe beforehand, so the last check fails if the placement leaves the word
  // alone.
  Game.Quests.ElderQuestWords[kElderOgresRemainingWord] = kOgreTribeSize;
  PlaceOgreHorde();
  const size_t placed = Monsters(-1).size();
  ASSERT_GT(placed, 0u);
  // Makes sure that the cave was really too small; otherwise the count below would prove nothing.
  ASSERT_LT(placed, static_cast<size_t>(kOgreTribeSize));
  // The count can only run down to zero if each ogre that is counted also carries the quest flag.
  for (const Monster* ogre : Monsters(-1)) EXPECT_NE(ogre->flags & kMonsterQuestTarget, 0u);
  EXPECT_EQ(Game.Quests.ElderQuestWords[kElderOgresRemainingWord], static_cast<int>(placed));
}

TEST_F(SpecialInhabitantsTest, TheChampionStandsFarthestFromBothStairsOnTheSceptre) {
  MakeHall(kLevelKindInfinity);
  PlaceChaosChampion();
  const auto knights = Monsters(kChaosKnightMonster);
  ASSERT_EQ(knights.size(), 1u);
  const Monster* knight = knights[0];
  // The measure is the product of the distances to the two stairs, not their sum. It falls to zero
  // on either staircase, so a square close to one of them scores low however far off the other is.
  const int score = Distance(knight->x, knight->y, 3, 9) * Distance(knight->x, knight->y, 76, 9);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (GetTile(x, y) != kTileRoomFloor) continue;
      const int other = Distance(x, y, 3, 9) * Distance(x, y, 76, 9);
      const bool earlier = x < knight->x || (x == knight->x && y < knight->y);
      // No floor square may beat the champion's. A square with an equal score is allowed only if
      // it comes later, going by x and then by y, so the first of the best squares is the one that
      // must be chosen.
      EXPECT_TRUE(other < score || (other == score && !earlier)) << x << ", " << y;
    }
  }
  ASSERT_TRUE(HasItemsAt(knight->x, knight->y));
  EXPECT_EQ(GetListItem(GetItemListAt(knight->x, knight->y), 0)->id, 577);
}

TEST_F(SpecialInhabitantsTest, TheLostDogLivesOnlyForItsFirstDays) {
  // Day 3 is the last on which the dog is placed. From day 4 it is counted as dead instead: no dog
  // on the level and one more death of its type.
  for (int day : {3, 4}) {
    MakeHall(-1);
    GameClock().GameDay = day;
    // Read anew in each pass, since the count is kept across levels.
    const int deaths = GetMonsterTypeDeathCount(kCuteDog);
    PlaceLostDog();
    EXPECT_EQ(Monsters(kCuteDog).size(), day < 4 ? 1u : 0u) << day;
    EXPECT_EQ(GetMonsterTypeDeathCount(kCuteDog), deaths + (day < 4 ? 0 : 1)) << day;
  }
}

TEST_F(SpecialInhabitantsTest, TheQuicklingBardComesOnce) {
  Game.FirstKillType = kGoblin;
  SetMonsterTypeKillCount(kGoblin, 3);
  Game.InfiniteDungeonDepth = 3;
  Game.Quests.AssassinPrinceQuestState = 1;
  // The level is made afresh for the second visit but Game is not, so it is the remembered
  // placement that keeps the bard away.
  for (int visit = 0; visit < 2; ++visit) {
    MakeHall(kLevelKindInfiniteDungeon);
    MaybePlaceQuicklingBard();
    EXPECT_EQ(Monsters(kQuicklingBard).size(), visit == 0 ? 1u : 0u) << visit;
  }
  EXPECT_EQ(Game.QuicklingBardPlaced, 1);
}

TEST_F(SpecialInhabitantsTest, TheBlueDragonLairHoldsSeventyNine) {
  MakeHall(kLevelKindDragonCavesBottom);
  PlaceBlueDragonLair();
  EXPECT_EQ(Monsters(-1).size(), 79u);
  const auto leaders = Monsters(kAncientBlueWyrm);
  ASSERT_EQ(leaders.size(), 1u);
  // The wyrm has to keep at least 20 squares from the stairs up at (3, 9).
  EXPECT_GE(Distance(leaders[0]->x, leaders[0]->y, 3, 9), 20);
}

TEST_F(SpecialInhabitantsTest, TheHealerAttacksOnlyAChaoticChaosKnight) {
  const struct {
    int pc_class;
    int alignment;
    bool attacks;
  } kCases[] = {{kChaosKnight, -5000, true}, {kChaosKnight, 0, false}, {kFighter, -5000, false}};
  for (const auto& c : kCases) {
    MakeHall(kLevelKindDyingSage);
    Game.Identity.classIndex = c.pc_class;
    Game.Misc.alignment = c.alignment;
    PlaceVillageHealer();
    const auto healers = Monsters(kHealerMonster);
    ASSERT_EQ(healers.size(), 1u);
    // Attitude and target go together: either the healer is peaceful with no aim at the PC, or he
    // is not peaceful and has the PC as his target.
    EXPECT_EQ(healers[0]->attitude == kAttitudePeaceful, !c.attacks) << c.pc_class << " " << c.alignment;
    EXPECT_EQ(healers[0]->major_target == kTargetPC, c.attacks);
  }
}

TEST_F(SpecialInhabitantsTest, YrrigsIsFoundOnlyOnceTheElderHasAskedForHim) {
  // The elder's quest not given, given, and the small dungeon entered; no
  // one has seen the carpenter yet.
  for (int given : {0, 1, 2}) {
    MakeHall(kLevelKindVillageDungeonLast);
    Game.Quests.VezavozElderQuestGiven = given;
    Game.Quests.VezavozElderQuestStage = 0;
    PlaceMadCarpenter();
    const auto carpenters = Monsters(kMadCarpenter);
    // Asserted before the first element is read; with the quest not given the list is empty.
    ASSERT_EQ(carpenters.size(), given == 0 ? 0u : 1u) << given;
    if (given != 0) {
      EXPECT_EQ(carpenters[0]->attitude, kAttitudeAggravated);
      EXPECT_EQ(MonsterOwnName(carpenters[0]), "Yrrigs");
    }
  }
}

TEST_F(SpecialInhabitantsTest, AnInhabitantWithNoSquareIsLeftOutAndNamedInTheLog) {
  SetKind(kLevelKindWondrousCaveBottom);
  // No room is carved after this, so there is no floor to stand on.
  ClearLevel();
  PlaceEmperorMoloch();
  EXPECT_TRUE(Monsters(-1).empty());
  EXPECT_NE(LogText().find("emperor moloch"), std::string::npos) << LogText();
}

// The answers the player gives to the smith, one key a question.
std::deque<int> smith_answers;

TEST_F(SpecialInhabitantsTest, ZuzaTakesTheForgeFeeOnlyInTheDwarvenCity) {
  // The key source is shared, so the old one is put back at the end. The checks in the loop are
  // all EXPECTs, which do not leave the test early, so that line is reached even after a failure.
  const KeySource kept = GetKeySource();
  SetKeySource({[] {
                  // A question beyond the queued answers gets 27, since taking the front of an
                  // empty queue is undefined.
                  if (smith_answers.empty()) return 27;
                  const int key = smith_answers.front();
                  smith_answers.pop_front();
                  return key;
                },
                [] { return !smith_answers.empty(); }, [] {}});
  // Exactly 2500 pieces pay the fee and leave none, 2499 are one too few, and a refusal keeps all
  // 3000. Without the smith, or on another kind of level, the result is 1 and the gold is
  // untouched. An answer of 0 means that no key is queued.
  const struct {
    int kind;
    bool smith;
    int64_t gold;
    char answer;
    int paid;
    int64_t left;
    const char* says;
  } kCases[] = {
      {kLevelKindDwarvenCity, true, 2500, 'y', 1, 0, "Using dat forge costs 2500 gold pieces!"},
      {kLevelKindDwarvenCity, true, 2499, 'y', 0, 2499, "Earn dat money!"},
      {kLevelKindDwarvenCity, true, 3000, 'n', 0, 3000, "Then keep yer fingers off da forge!"},
      {kLevelKindDwarvenCity, false, 100, 0, 1, 100, ""},
      {kLevelKindOgreCave, true, 100, 0, 1, 100, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.gold << " gold");
    MakeHall(c.kind);
    PutPC(40, 9);
    PlaceFeature(40, 9, kFeatureForge);
    if (c.smith) PlaceMonster(41, 9, CreateMonster(kDwarvenSmith));
    while (BackpackIsNotEmpty()) DeleteItemFromBackpack(GetBackpackItem(0));
    std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
    gold->pieces = c.gold;
    AddItemToBackpack(std::move(gold));
    smith_answers.clear();
    if (c.answer != 0) smith_answers.push_back(c.answer);
    // Drops anything said during the setup, so that only the words of PayForgeFee are compared.
    ClearCapturedMessages();
    EXPECT_EQ(PayForgeFee(), c.paid);
    // A queued answer must have been used, so the smith asks even when the gold is one piece
    // short.
    EXPECT_TRUE(smith_answers.empty());
    const Item* left = GetBackpackGold();
    // A stack that is spent completely is gone from the pack, so null counts as 0 pieces.
    EXPECT_EQ(left == nullptr ? 0 : left->pieces, c.left);
    const std::string said = GetCapturedMessages();
    if (*c.says == 0) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
  }
  SetKeySource(kept);
}

}  // namespace
}  // namespace varn
