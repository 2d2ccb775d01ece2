// The servants of Order, the priest, the sages, the oracle and the eternal
// guardian: confession and its wait, the traitor's punishment, the bishop's
// road, the priest's potions, Khelavaster's last counsel, the oracle's
// prophecy and the guardian who steps aside.
#include "town/order_dialogues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "tests/town/talk_fixture.h"
#include "town/quests.h"
#include "town/religion.h"
#include "world/level_grid.h"

namespace varn {
namespace {

using test::Contains;

constexpr int64_t kLawfulAlignment = 2000;
constexpr int64_t kNeutralAlignment = 0;
constexpr int64_t kChaoticAlignment = -2000;
// The same number serves as the index for GetGodFavor and as the value GetMonsterAlignment must
// give for the priest.
constexpr int kLawfulGroup = 2;

class OrderDialoguesTest : public test::TalkTest {
 protected:
  // No slot of the world has a kind the bishop asks about until a test
  // visits it.
  static void ForgetLevelKinds() {
    // Row 0 is left as it is; Visit stays out of it too. Both fields are cleared because Visit
    // sets both: a slot counts as visited through its kind together with its kept mark.
    for (int row = 1; row < kLevelRows; ++row) {
      for (int column = 0; column < kLevelColumns; ++column) {
        LevelInfoAt(row, column).Kind = -1;
        Game.LevelKeptTable[row][column] = 0;
      }
    }
  }
  // Marks one slot as a kept level of the given kind. Slots are taken from the last column, apart
  // from slot [1][0], which the tests mark by hand.
  static void Visit(int kind) {
    // The row carries over from one call to the next, and from one test to the next in the same
    // run. The step keeps it within 1 to kLevelRows - 1: the first call moves from 1 to 2, and the
    // last row wraps back to 1. More than kLevelRows - 1 visits in one test would overwrite the
    // earliest of them.
    static int next_row = 1;
    next_row = next_row % (kLevelRows - 1) + 1;
    LevelInfoAt(next_row, kLevelColumns - 1).Kind = kind;
    Game.LevelKeptTable[next_row][kLevelColumns - 1] = 1;
  }
  static void Slay(int kind) { SetMonsterTypeDeathCount(kind, 1); }
};

// Four confessions at turns 1000, 1200, 1300 and 1551. Only the first and the last earn the 25
// points of favour, because a confession made too early still moves LastConfessionTurn forward.
TEST_F(OrderDialoguesTest, AConfessionWithin250TurnsGivesNoFavourAndRestartsTheWait) {
  Game.Misc.alignment = kNeutralAlignment;
  Monster* monk = Neighbour(kMonkOfOrder, kAttitudePeaceful);
  Game.Vitals.turnCounter = 1000;
  // Favour is compared with this starting value, so the test does not depend on what the fixture
  // gives the PC.
  const int64_t favour = GetGodFavor(kLawfulGroup);
  // The answer has to be queued before the talk, which reads it while it runs.
  Type("y");
  TalkToMonkOfOrder(monk);
  EXPECT_TRUE(Contains(Messages(), "lectures you on your wrong perceptions"));
  EXPECT_EQ(GetGodFavor(kLawfulGroup), favour + 25);
  EXPECT_GT(Game.Misc.alignment, kNeutralAlignment);
  EXPECT_EQ(Game.LastConfessionTurn, 1000);

  // Again 200 turns later: the same words, nothing gained, the wait anew.
  const int64_t alignment = Game.Misc.alignment;
  Game.Vitals.turnCounter = 1200;
  Type("y");
  TalkToMonkOfOrder(monk);
  EXPECT_TRUE(Contains(Messages(), "lectures you on your wrong perceptions"));
  EXPECT_EQ(GetGodFavor(kLawfulGroup), favour + 25);
  EXPECT_EQ(Game.Misc.alignment, alignment);
  EXPECT_EQ(Game.LastConfessionTurn, 1200);

  // 300 turns after the first would have been enough, but not after the second.
  Game.Vitals.turnCounter = 1300;
  // Turn 1300 is only 100 turns after the second confession, so favour stays at 25 above the
  // start. This refused confession restarts the wait once more.
  Type("y");
  TalkToMonkOfOrder(monk);
  EXPECT_EQ(GetGodFavor(kLawfulGroup), favour + 25);
  // 1551 - 1300 = 251, just past the wait even when it is counted from the latest refused
  // confession, so a second 25 is added.
  Game.Vitals.turnCounter = 1551;
  Type("y");
  TalkToMonkOfOrder(monk);
  EXPECT_EQ(GetGodFavor(kLawfulGroup), favour + 50);
}

// Both cases count from a confession at turn 1000: 1100 lies inside the 250 turns and 1251 is 251
// turns later. LastConfessionTurn must still be 1000 afterwards, so saying no does not restart the
// wait as an early confession does.
TEST_F(OrderDialoguesTest, DecliningSoonAfterAConfessionBlessesAndLaterOnlySaddens) {
  Monster* monk = Neighbour(kMonkOfOrder, kAttitudePeaceful);
  Game.LastConfessionTurn = 1000;
  struct Case {
    int turn;
    const char* words;
    int blessing;
  };
  for (const Case& c : {Case{1100, "nods and blesses you with a holy gesture!", 100},
                        Case{1251, "head in sorrow.", 0}}) {
    // Cleared in each round, or the blessing of 100 from the first case would still be there when
    // the second expects 0.
    Game.StatusCounters.blessing = 0;
    Game.Vitals.turnCounter = c.turn;
    Type("n");
    TalkToMonkOfOrder(monk);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.words)) << text;
    EXPECT_EQ(Game.StatusCounters.blessing, c.blessing) << c.turn;
    EXPECT_EQ(Game.LastConfessionTurn, 1000);
  }
}

TEST_F(OrderDialoguesTest, ACrownedChampionOfChaosTurnsPaladinAndBishopAgainstIt) {
  Game.Misc.alignment = kChaoticAlignment;
  struct Case {
    int kind;
    // A pointer to the talk function lets both servants go through the same steps.
    void (*talk)(Monster*);
    const char* uncrowned;
    const char* crowned;
  };
  for (const Case& c :
       {Case{kPaladinOfOrder, TalkToPaladinOfOrder, "eyes you with suspicion.",
             "You are a traitor of all we stand for!"},
        Case{kBishopOfOrder, TalkToBishopOfOrder, "Repent your sins, change your ways",
             "You are a traitor of the true Order of things!"}}) {
    // The round before leaves the crown set, so it has to be taken off before the next servant is
    // tried.
    Game.PCIsCrowned = 0;
    Monster* servant = Neighbour(c.kind, kAttitudePeaceful);
    c.talk(servant);
    std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.uncrowned)) << text;
    EXPECT_EQ(servant->attitude, kAttitudePeaceful);

    // The PC is chaotic from the start, and the first talk left the servant peaceful. The crown is
    // the only thing that changes here, so it alone accounts for the hostility.
    Game.PCIsCrowned = 1;
    c.talk(servant);
    text = Messages();
    EXPECT_TRUE(Contains(text, c.crowned)) << text;
    // Turning hostile takes three changes together: the attitude, the PC as target, and the awake
    // flag.
    EXPECT_EQ(servant->attitude, kAttitudeAggravated);
    EXPECT_EQ(servant->minor_target, kTargetPC);
    EXPECT_NE(servant->flags & kMonsterAwake, 0u);
    // Now only the battle cry.
    c.talk(servant);
    EXPECT_FALSE(Contains(Messages(), "traitor"));
    // Frees the square for the next servant, which Neighbour puts in the same place.
    DeleteMonsterAt(kEastX, kEastY);
  }
}

// Walks the whole road with one bishop. He keeps no visible count of steps: each talk is answered
// from the state of the world, so the test changes that state between talks.
TEST_F(OrderDialoguesTest, TheBishopGuidesStepByStepAlongTheRoad) {
  Game.Misc.alignment = kLawfulAlignment;
  ForgetLevelKinds();
  Monster* bishop = Neighbour(kBishopOfOrder, kAttitudePeaceful);
  TalkToBishopOfOrder(bishop);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Welcome to our young community.")) << text;
  EXPECT_TRUE(Contains(text, "Travel to the caverns of chaos and explore them.")) << text;
  // One kept level is enough to end the welcome, even though its kind is still -1 and matches no
  // step. The loop below checks that the welcome does not come back.
  Game.LevelKeptTable[1][0] = 1;

  // What each step asks, and what the PC does to move on.
  struct Step {
    const char* words;
    int visit;  // a level kind, or -1
    int slay;   // a monster kind, or -1
  };
  // The rows stand in the order in which the bishop asks. Each deed must bring up the words of the
  // next row: while kind 0 is unvisited he speaks of the arena, and after Visit(0) the next talk
  // turns to the dwarvenfolk.
  const Step road[] = {
      {"strange kind of arena", 0, -1},
      {"proud dwarvenfolk", 3, -1},
      {"Khelavaster the wise", 5, -1},
      {"Find the temple of water", 7, -1},
      {"Slay the snake from beyond", -1, 160},
      {"Fire breathes life into everything.", 45, -1},
      {"Defeat the fiery demons", 9, -1},
      {"Slay the ancient chaos wyrm", -1, 170},
      {"corrupted temple of air", 11, -1},
      {"Slay the vile master summoner", -1, 165},
      {"corrupted temple of earth", 14, -1},
      {"Slay the ancient stone beast", -1, 174},
      {"corrupted temple of mana", 80, -1},
      {"Slay the reviled archmage", -1, 379},
      {"A magical gate requiring five elemental keys", 15, -1},
      {"Chaos has opened a portal", 17, -1},
  };
  for (const Step& step : road) {
    // The talk comes before the deed. Done the other way round, the step would already be
    // fulfilled and he would name the following one.
    TalkToBishopOfOrder(bishop);
    text = Messages();
    EXPECT_TRUE(Contains(text, step.words)) << text;
    EXPECT_FALSE(Contains(text, "Welcome")) << text;
    // Level kind 0 is a real destination, so -1 stands for no visit and the test has to be >= 0
    // rather than a plain truth check.
    if (step.visit >= 0) Visit(step.visit);
    if (step.slay >= 0) Slay(step.slay);
  }
  TalkToBishopOfOrder(bishop);
  EXPECT_TRUE(Contains(Messages(), "Persist! We are so close to victory!"));
  // With every step done he only urges the PC on. The closing praise depends on this field and not
  // on any further visit.
  Game.Misc.ChaosIncursionStopped = 1;
  TalkToBishopOfOrder(bishop);
  EXPECT_TRUE(Contains(Messages(), "You saved our world!"));
}

TEST_F(OrderDialoguesTest, AnOlderPCIsNotSentToTheArena) {
  Game.Misc.alignment = kLawfulAlignment;
  ForgetLevelKinds();
  Game.LevelKeptTable[1][0] = 1;
  // Nothing on the road has been done, so the arena would be the first request, as in the test
  // above. At level 9 it is passed over although kind 0 is still unvisited, and the second step is
  // asked at once.
  Game.Vitals.level = 9;
  TalkToBishopOfOrder(Neighbour(kBishopOfOrder, kAttitudePeaceful));
  const std::string text = Messages();
  EXPECT_FALSE(Contains(text, "arena")) << text;
  EXPECT_TRUE(Contains(text, "proud dwarvenfolk")) << text;
}

TEST_F(OrderDialoguesTest, ThePriestNamesOnePotionKindPerTalkInHisOrder) {
  Game.Misc.alignment = kLawfulAlignment;
  Monster* priest = Neighbour(kPriestMonster, kAttitudePeaceful);
  // The priest has to belong to the PC's own group, or he would answer with the call to convert
  // that the end of this test expects from a chaotic PC.
  ASSERT_EQ(GetMonsterAlignment(priest), kLawfulGroup);
  TalkToPriest(priest);
  EXPECT_TRUE(Contains(Messages(), "Return here when ye hast shown more devotion to "));

  // The first talk, without this favour, only asked for more devotion. The potion hints need a
  // favour level above 0, which the next line makes sure of before the loop relies on it.
  AddPCGodFavor(20000);
  ASSERT_GT(GodFavorLevel(), 0);
  const int order[] = {kPotionOfCurePoison, kPotionOfHealing, kPotionOfExtraHealing,
                       kPotionOfUltraHealing};
  // The potions go into the pack in a different order from the one expected, so the sequence must
  // come from the priest and not from the pack. Each kind starts unknown, since he speaks only of
  // what the PC cannot yet name.
  for (int kind : {kPotionOfUltraHealing, kPotionOfHealing, kPotionOfCurePoison, kPotionOfExtraHealing}) {
    SetItemTypeKnown(kind, false);
    AddItemToBackpack(test::Stack(kind, 1));
  }
  // Each talk makes one kind known, and that is what moves the next talk on to the following kind.
  for (int kind : order) {
    TalkToPriest(priest);
    const std::string text = Messages();
    const std::string expected = "Didst ye know that " + ItemTypePlural(kind) + " look like " +
                                 UnidentifiedPluralOfType(kind) + "?";
    EXPECT_TRUE(Contains(text, expected)) << text;
    EXPECT_TRUE(IsItemTypeKnown(kind));
    // Goes through the kinds named in earlier talks and stops at the current one. For extra
    // healing it checks that cure poison and healing are not mentioned again.
    for (int later : order) {
      if (later == kind) break;
      EXPECT_FALSE(Contains(text, ItemTypePlural(later))) << text;
    }
  }
  // All four kinds are known by now, so he falls back on general words, and either of two remarks
  // is accepted.
  TalkToPriest(priest);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Praise to the gods!") ||
              Contains(text, "It's good that thou dost remember to visit the house of"))
      << text;

  Game.Misc.alignment = kChaoticAlignment;
  TalkToPriest(priest);
  EXPECT_TRUE(Contains(Messages(), "Ye oughta convert. Then we'll talk."));
}

// Goes through TalkToMonster, the general entry, instead of a dialogue function of the sage's own.
// The talk itself removes him and raises his death count to 1, with no blow struck.
TEST_F(OrderDialoguesTest, KhelavastersCounselEndsWithHisDeath) {
  Neighbour(kDyingSage, kAttitudePeaceful);
  TalkToMonster(GetMonsterAt(kEastX, kEastY));
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Khelavaster looks at you.")) << text;
  EXPECT_TRUE(Contains(text, "Aye, hero, at last some support.")) << text;
  EXPECT_TRUE(Contains(text, "Last one... wilderness... hot...")) << text;
  EXPECT_TRUE(Contains(text, "With this Khelavaster dies.")) << text;
  // His last words come before his death; what he carried falls to the ground.
  EXPECT_LT(text.find("Farewell!"), text.find("With this Khelavaster dies. His body disappears."))
      << text;
  EXPECT_EQ(GetMonsterAt(kEastX, kEastY), nullptr);
  EXPECT_EQ(GetMonsterTypeDeathCount(kDyingSage), 1);
}

TEST_F(OrderDialoguesTest, TheOracleProphesiesOnlyToTheBearerOfTheTrinity) {
  std::strcpy(Game.Identity.name, "Mirelda");
  Game.Misc.alignment = kChaoticAlignment;
  Monster* oracle = Neighbour(kOracle, kAttitudeStandard);
  TalkToOracle(oracle);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "...yet.")) << text;
  EXPECT_TRUE(Contains(text, "Go away and leave me in my misery.")) << text;

  // One of each of the three kinds in the pack is enough; none has to be worn. The PC stays
  // chaotic, so the items alone change the answer.
  for (int kind : {576, 577, 582}) AddItemToBackpack(test::Stack(kind, 1));
  TalkToOracle(oracle);
  text = Messages();
  for (const char* line :
       {"Oh woe, oh gods, why do I need to talk to Mirelda?", "You have finally come, eh?",
        "The forces of the trinity are united once more.", "Step through the gate",
        "No, we won't go into that.", "Now go and destroy the world, ye pest!"}) {
    EXPECT_TRUE(Contains(text, line)) << line << "\n" << text;
  }
  EXPECT_FALSE(Contains(text, "misery")) << text;

  // A name is never read as a format.
  std::strcpy(Game.Identity.name, "%s%n%s");
  // The trinity is still carried, so the same greeting comes again, now with the new name. Used as
  // a format, it would make %s and %n take arguments that were never passed, and %n would write
  // through one of them.
  TalkToOracle(oracle);
  EXPECT_TRUE(Contains(Messages(), "why do I need to talk to %s%n%s?"));
}

TEST_F(OrderDialoguesTest, TheGuardianStepsAsideOnlyForTheRingWithEveryGuardianAtPeace) {
  Monster* guardian = Neighbour(kEternalGuardian, kAttitudePeaceful);
  // A second guardian, away from the one spoken to, shows that the mood of the others counts as
  // well.
  Monster* other = Neighbour(kEternalGuardian, kAttitudePeaceful, 25, 5);
  TalkToEternalGuardian(guardian);
  EXPECT_TRUE(Contains(Messages(), "Ye art not allowed to pass beyond this point."));
  // Carried in the pack it does not count.
  AddItemToBackpack(test::Stack(kRingOfTheHighKings, 1));
  TalkToEternalGuardian(guardian);
  EXPECT_TRUE(Contains(Messages(), "Ye art not allowed to pass"));

  Wear(kLeftRingPart, kRingOfTheHighKings);
  other->attitude = kAttitudeAggravated;
  TalkToEternalGuardian(guardian);
  EXPECT_TRUE(Contains(Messages(), "Thou hast angered me."));
  // Peaceful again, but in the middle of an attack on the PC: the current action angers the
  // guardian just as the attitude did.
  other->attitude = kAttitudePeaceful;
  other->minor_action = kMonsterActionAttackTarget;
  other->minor_target = kTargetPC;
  TalkToEternalGuardian(guardian);
  EXPECT_TRUE(Contains(Messages(), "Thou hast angered me."));
  // None of the refusals may leave a trace in either record of the passage.
  EXPECT_EQ(Game.GuardianLetPass, 0);
  EXPECT_EQ(HighKingGuardianPassed(), 0);

  // Ending the action is enough. The PC is still stored as minor_target, which does not count
  // without an attack.
  other->minor_action = kMonsterActionNone;
  TalkToEternalGuardian(guardian);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You may pass.")) << text;
  EXPECT_TRUE(Contains(text, "The eternal guardian disappears.")) << text;
  EXPECT_EQ(GetMonsterAt(kEastX, kEastY), nullptr);
  EXPECT_EQ(Game.GuardianLetPass, 1);
  EXPECT_EQ(HighKingGuardianPassed(), 1);
}

// The four rows cover each combination of deeds flag 2 and a stopped incursion, and each has words
// of its own.
TEST_F(OrderDialoguesTest, TheAncientSageJudgesTheWayTheIncursionEnded) {
  Monster* sage = Neighbour(kAncientSage, kAttitudePeaceful);
  struct Case {
    int32_t deeds;
    int32_t stopped;
    const char* words;
  };
  for (const Case& c :
       {Case{0, 0, "Maybe I will be of help to you. We shall see."},
        Case{2, 0, "Ye have everything ye need for yer quest."},
        Case{0, 1, "I wish ye the best of luck for your future!"},
        Case{2, 1, "resisted the lure to enter the Chaos gate"}}) {
    Game.PCDeedsFlags = c.deeds;
    Game.Misc.ChaosIncursionStopped = c.stopped;
    TalkToAncientSage(sage);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.words)) << text;
    // The same sage is spoken to four times without this greeting, so it depends on the one-time
    // flag set below and not on having talked before.
    EXPECT_FALSE(Contains(text, "Good to meet ye once more.")) << text;
  }
  sage->flags |= kMonsterOneTimeEvent;
  TalkToAncientSage(sage);
  EXPECT_TRUE(Contains(Messages(), "Good to meet ye once more."));
}

}  // namespace
}  // namespace varn
