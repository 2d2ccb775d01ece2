// Monster death and kill credit: corpses and drops, the final enemy, the
// quests a death settles, the experience and alignment a credited kill
// brings, and the list of vanquished monsters.
#include "monsters/monster_death.h"

#include <gtest/gtest.h>

#include <functional>

#include "character/alignment.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "core/configuration.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "monsters/kill_credit.h"
#include "monsters/monster_experience.h"
#include "state/skill_ids.h"
#include "tests/monsters/kill_fixture.h"
#include "tests/support/death_test.h"
#include "town/quests.h"

namespace varn::test {
namespace {

// Kills monsters and checks what is left behind and what is credited, which are two separate
// calls. KillMonsterAt takes the monster off the map, leaves corpse and gold, and settles quests
// and the ending; PCKilledMonster counts the kill and moves experience and alignment, but leaves
// the monster standing. When a test needs both, the credit comes first, while the monster still
// exists. Chances are measured over runs of 300 kills, and expected alignments come from the
// game's own ChangePCAlignment.
constexpr int kItemAmountNone = 3;

// Sums the pieces of the gold on a square. The first node of an item list is a head, so items are
// read from the node after it; a square with no list gives 0.
int64_t CountGoldAt(int x, int y) {
  int64_t gold = 0;
  for (ItemListNode* node = GetItemListAt(x, y); node != nullptr && node->next != nullptr;
       node = node->next) {
    if (node->next->item->id == kGoldPiece) gold += node->next->item->pieces;
  }
  return gold;
}

class MonsterDeath : public KillTest {
 public:
  // Corpses left by `kills` kills of the kind.
  int CorpsesOf(int kills, int kind) {
    int corpses = 0;
    for (int i = 0; i < kills; ++i) {
      Make(kind, 5, 5);
      KillMonsterAt(5, 5);
      corpses += CountItemsOfKindAt(kCorpse, 5, 5);
      // The square is emptied after each kill, or earlier corpses would be counted again.
      ClearLevelItems();
    }
    return corpses;
  }
};

TEST_F(MonsterDeath, FoodPreservationGivesACorpseATryPerThirtyPoints) {
  Game.GameOptions[4] = kItemAmountNone;
  const int kind_chance = GetMonsterDefinition(kOrcMonster).corpse_chance;
  // These limits keep the two expected rates apart. At 30 percent, one try gives 30 and three
  // tries give 1 - 0.7^3, about 66 percent.
  ASSERT_GT(kind_chance, 10);
  ASSERT_LT(kind_chance, 60);
  LearnPCSkill(kSkillFoodPreservation, 1);
  // ModifyPCSkill takes a difference, so the current value is subtracted from the one wanted. At
  // 29 points there is still a single try; at 90 there are three.
  ModifyPCSkill(kSkillFoodPreservation, 29 - GetPCSkill(kSkillFoodPreservation), 0);
  ASSERT_EQ(GetPCSkill(kSkillFoodPreservation), 29);
  // A count out of 300 divided by 3.0 is a percentage. Chance moves it by about 3 points, so the
  // tolerance of 10 seldom trips.
  const int one_try = CorpsesOf(300, kOrcMonster);
  ModifyPCSkill(kSkillFoodPreservation, 90 - GetPCSkill(kSkillFoodPreservation), 0);
  ASSERT_EQ(GetPCSkill(kSkillFoodPreservation), 90);
  const int three_tries = CorpsesOf(300, kOrcMonster);
  // One try leaves a corpse about chance% of the time, three about
  // 1 - (1 - chance)^3.
  EXPECT_NEAR(one_try / 3.0, kind_chance, 10);
  const double expected = 100.0 * (1.0 - (1.0 - kind_chance / 100.0) * (1.0 - kind_chance / 100.0) *
                                             (1.0 - kind_chance / 100.0));
  EXPECT_NEAR(three_tries / 3.0, expected, 10);
}

TEST_F(MonsterDeath, ATamperedSaveMakesCorpsesRare) {
  Game.GameOptions[4] = kItemAmountNone;
  const int kind_chance = GetMonsterDefinition(kOrcMonster).corpse_chance;
  Game.SaveTamperedFlag = 1;
  // The limit is a tenth of the usual yield: at 30 percent, 9 corpses out of 300 instead of about
  // 90.
  EXPECT_LE(CorpsesOf(300, kOrcMonster), 3 * kind_chance / 10);
  Game.SaveTamperedFlag = 0;
  // Clearing the flag must bring the usual rate back, which ties the drop to the flag alone.
  EXPECT_NEAR(CorpsesOf(300, kOrcMonster) / 3.0, kind_chance, 10);
}

TEST_F(MonsterDeath, AShopkeeperLeavesItsPurseAndWhatItCarried) {
  Game.GameOptions[4] = kItemAmountNone;
  Game.Vitals.level = 20;
  SetLevel(-1, 12);
  for (int i = 0; i < 20; ++i) {
    Monster* keeper = Make(kShopkeeper, 6, 6);
    // What the shopkeeper was created with is removed, and the purse is fixed below, so that the
    // gold found can be bounded.
    if (MonsterHasInventory(keeper)) DeleteMonsterInventory(keeper);
    keeper->gold = 1000;
    KillMonsterAt(6, 6);
    const int64_t gold = CountGoldAt(6, 6);
    // The gold lies between 3350 and 13350: the purse of 1000, a fixed 2250 and a varying part
    // from 100 to 10000. Twenty rounds sample the varying part.
    EXPECT_GE(gold, 1000 + 100 + 2250);
    EXPECT_LE(gold, 1000 + 100 * 100 + 2250);
    ClearLevelItems();
  }
}

TEST_F(MonsterDeath, TheChaosGodsDeathEndsTheGameWhoeverKilledIt) {
  struct Case {
    int alignment;
    int end_state;
  };
  // The PC's alignment at the moment of death picks the ending: -3000 gives 6, 0 gives 9 and 3000
  // gives 10.
  for (const Case& c : {Case{-3000, 6}, Case{0, 9}, Case{3000, 10}}) {
    Game.Misc.alignment = c.alignment;
    // Without this reset the ending of the previous case could be mistaken for that of the present
    // one.
    Game.GameEndState = 0;
    Make(kElderChaosGod, 8, 8);
    // Nobody is credited with the kill, so the ending must come from the death itself.
    KillMonsterAt(8, 8);
    EXPECT_EQ(Game.GameEndState, c.end_state) << c.alignment;
    EXPECT_EQ(GetMonsterAt(8, 8), nullptr);
  }
}

// The mad carpenter's death by any hand (here no one's credit) closes the
// elder's quest while it is open, and undoes no later outcome of it.
TEST_F(MonsterDeath, TheMadCarpentersDeathClosesOnlyAnOpenElderQuest) {
  struct Case {
    int32_t before;
    int32_t after;
  };
  // Stages 0 and 1 count as open and both move to 2, while 3, 4 and 5 must come through unchanged.
  for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}}) {
    Quests().VezavozElderQuestGiven = 2;
    Quests().VezavozElderQuestStage = c.before;
    Make(kMadCarpenter, 8, 8);
    KillMonsterAt(8, 8);
    EXPECT_EQ(GetMonsterAt(8, 8), nullptr);
    EXPECT_EQ(Quests().VezavozElderQuestStage, c.after) << "from " << c.before;
    ClearLevelItems();
  }
}

TEST_F(MonsterDeath, AKillIsCountedAndTheMonsterIsGone) {
  Monster* goblin = Make(kGoblin, 4, 4);
  const int before = GetLiveMonsterCount();
  // This reads the goblin, so it has to come before the call that removes it.
  PCKilledMonster(goblin);
  KillMonsterAt(4, 4);
  // Kills by the PC and deaths of the kind are kept apart. Exactly 1 in both shows that the pair
  // of calls counts neither twice.
  EXPECT_EQ(GetMonsterTypeKillCount(kGoblin), 1);
  EXPECT_EQ(GetMonsterTypeDeathCount(kGoblin), 1);
  EXPECT_EQ(Game.FirstKillType, kGoblin);
  EXPECT_EQ(GetLiveMonsterCount(), before - 1);
  EXPECT_EQ(GetMonsterAt(4, 4), nullptr);
}

TEST_F(MonsterDeath, CountsFromADamagedFileBelowOneCountAsNone) {
  SetMonsterTypeKillCount(kGoblin, -7);
  Game.KillCountTable[3][0] = -50;
  EXPECT_EQ(GetMonsterTypeKillCount(kGoblin), 0);
  EXPECT_EQ(CountPCKills(), 0);
  // Counting starts from the 0 that was read, not from the stored -7, so the result is 1 and not
  // -6.
  CountMonsterTypeKill(kGoblin);
  EXPECT_EQ(GetMonsterTypeKillCount(kGoblin), 1);
  SetMonsterTypeKillCount(kOrcMonster, INT32_MAX);
  // A full counter stays at its maximum; adding one would overflow a signed integer.
  CountMonsterTypeKill(kOrcMonster);
  EXPECT_EQ(GetMonsterTypeKillCount(kOrcMonster), INT32_MAX);
}

// ---- Kill credit ------------------------------------------------------------------------

class KillCredit : public KillTest {
 public:
  // A monster of a kind of the alignment whose experience value lies in
  // low..high, by its maximum hit points; null when no kind reaches it.
  Monster* WithValue(int alignment, int64_t low, int64_t high) {
    // The value of a kind varies with its maximum hit points, so for each suitable kind these are
    // raised from 1 to 599 until the value falls in the range. The monster found is left on (10,
    // 10), and the caller must delete it.
    for (int type = 0; type < kMonsterKindCount; ++type) {
      const MonsterDefinition& d = GetMonsterDefinition(type);
      if (d.alignment != alignment || (d.special_defenses & kMonsterDefenseInnocent) != 0 ||
          d.frequency <= 0) {
        continue;
      }
      Monster* m = Make(type, 10, 10);
      for (int hp = 1; hp < 600; ++hp) {
        m->max_hit_points = hp;
        m->hit_points = hp;
        const int64_t value = MonsterExperienceValue(m);
        if (value >= low && value <= high) return m;
      }
      // The square has to be free again before the next kind is placed on it.
      DeleteMonsterAt(10, 10);
    }
    // This marks the test as failed but does not stop it, so callers must check for null.
    ADD_FAILURE() << "no monster of value " << low << ".." << high;
    return nullptr;
  }

  // The alignment after ChangePCAlignment(amount) from `start`.
  static int AlignmentAfter(int start, int64_t amount) {
    // The real alignment change is applied and then undone, so a test can learn the expected
    // result without repeating how an amount takes effect.
    Game.Misc.alignment = start;
    ChangePCAlignment(amount);
    const int result = Game.Misc.alignment;
    Game.Misc.alignment = start;
    return result;
  }

  static int AlignmentAfterKill(int start, Monster* m) {
    Game.Misc.alignment = start;
    PCKilledMonster(m);
    return Game.Misc.alignment;
  }
};

TEST_F(KillCredit, ASacrificeGivesATwentiethOfTheExperienceButTheFullAlignmentChange) {
  constexpr int kLawful = 2000;
  Monster* orc = Make(kOrcMonster, 6, 6);
  orc->max_hit_points = orc->hit_points = 400;
  const int64_t full = GetKillExperience(orc);
  // Above 40, a twentieth is at least 2 and cannot be confused with the minimum of 1.
  ASSERT_GT(full, 40);
  // The amount is a sixtieth of the monster's value, held between 1 and 250: 6000 gives 100, 30
  // gives 1 and 20000 gives 250.
  const int expected_alignment = AlignmentAfter(kLawful, std::min<int64_t>(250, std::max<int64_t>(1, MonsterExperienceValue(orc) / 60)));
  Game.Attributes.base[kLearning] = 0;
  KillBySacrificeFlag = 1;
  const int alignment = AlignmentAfterKill(kLawful, orc);
  // The flag is global and would turn later kills into sacrifices if it stayed set.
  KillBySacrificeFlag = 0;
  EXPECT_EQ(Game.Vitals.experience, std::max<int64_t>(1, full / 20));
  EXPECT_EQ(alignment, expected_alignment);
}

TEST_F(KillCredit, AMonsterWorthNothingStillCountsAndMovesTheAlignment) {
  constexpr int kLawful = 2000;
  Monster* orc = Make(kOrcMonster, 6, 6);
  // This bit takes away the experience for the kill, but not the value that the alignment change
  // is worked out from.
  orc->extra_flags |= 0x40;
  const int expected_alignment = AlignmentAfter(kLawful, std::min<int64_t>(250, std::max<int64_t>(1, MonsterExperienceValue(orc) / 60)));
  const int alignment = AlignmentAfterKill(kLawful, orc);
  EXPECT_EQ(Game.Vitals.experience, 0);
  EXPECT_EQ(GetMonsterTypeKillCount(kOrcMonster), 1);
  EXPECT_EQ(CountPCKills(), 1);
  EXPECT_EQ(alignment, expected_alignment);
  // Had the expected change been nothing, the comparison before this would prove little; this
  // shows that the alignment moved.
  EXPECT_NE(alignment, kLawful);
}

TEST_F(KillCredit, AlignmentFollowsWhomThePCKilled) {
  // The change by the victim's value V.
  struct Case {
    const char* name;
    int pc_alignment;
    bool crowned;
    int victim_alignment;
    int64_t low;
    int64_t high;
    std::function<int64_t(int64_t)> change;
  };
  // The first two rows meet at the boundary between 100 and 101. A crown multiplies the loss by
  // five: a victim of value 40 costs 200 instead of 40.
  const Case cases[] = {
      {"chaotic PC, chaotic victim of at most 100", -2000, false, kMonsterChaotic, 1, 100,
       [](int64_t) { return int64_t{0}; }},
      {"chaotic PC, chaotic victim of 101 or more", -2000, false, kMonsterChaotic, 101, 130,
       [](int64_t) { return int64_t{1}; }},
      {"crowned lawful PC, lawful victim", 2000, true, kMonsterLawful, 1, 400,
       [](int64_t v) { return -5 * v; }},
      {"lawful PC, lawful victim", 2000, false, kMonsterLawful, 1, 400,
       [](int64_t v) { return -v; }},
  };
  for (const Case& c : cases) {
    Game.PCIsCrowned = c.crowned ? 1 : 0;
    Monster* victim = WithValue(c.victim_alignment, c.low, c.high);
    if (victim == nullptr) continue;
    const int expected =
        AlignmentAfter(c.pc_alignment, c.change(MonsterExperienceValue(victim)));
    EXPECT_EQ(AlignmentAfterKill(c.pc_alignment, victim), expected) << c.name;
    // The credit alone does not remove the victim, and the next one needs the same square.
    DeleteMonsterAt(10, 10);
  }
}

TEST_F(KillCredit, AKillWithoutAMonsterIsFatal) {
  EXPECT_EXIT((QuietFailure(), PCKilledMonster(nullptr)), testing::ExitedWithCode(1),
              LiteralPattern("No monster worth any experience is available!"));
}

// ---- The kill list ----------------------------------------------------------------------

TEST_F(KillCredit, TheListCountsEachKindInNameOrder) {
  SetMonsterTypeKillCount(kGoblin, 2);
  SetMonsterTypeKillCount(kOrcMonster, 1);
  // The total in the first line is stored apart from the counts by kind, so it is set here to
  // match 2 + 1.
  Game.KillCountTable[3][0] = 3;
  ClearGameLog(1);
  WriteKillCountLine();
  WriteKilledMonsterList(0);
  const std::vector<std::string> expected = {
      "3 monsters perished under his attacks.", "",
      "The following monsters were vanquished:", "      2 goblins",
      "      1 orc"};
  EXPECT_EQ(GameLogLines(), expected);

  ClearGameLog(1);
  SetConfigValue("Compact_Kill_List", "true", true);
  WriteKilledMonsterList(1);
  // The setting is put back so that later tests get the long list.
  SetConfigValue("Compact_Kill_List", "false", true);
  const std::vector<std::string> compact = {"", "The following monsters were vanquished:",
                                            "  2 goblins, 1 orc"};
  EXPECT_EQ(GameLogLines(), compact);
}

TEST_F(KillCredit, WithoutKillsTheListIsEmpty) {
  ClearGameLog(1);
  WriteKillCountLine();
  WriteKilledMonsterList(0);
  // With no kills the list adds nothing, not even its heading; the one line comes from the count.
  const std::vector<std::string> expected = {"He did not manage to vanquish any monsters."};
  EXPECT_EQ(GameLogLines(), expected);
}

}  // namespace
}  // namespace varn::test
