// The wilderness folk: the two greater unicorns and the white one's single
// cleansing, Blup and its mother, the fool's babbling and the frog that a
// kiss may turn into a prince.
#include "town/wilderness_dialogues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "character/attributes.h"
#include "data/fortune_table.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/wilderness_dialogue_lines.h"
#include "items/item_list.h"
#include "monsters/kill_credit.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::Contains;

// Each conversation is scripted: Type() queues the keys first, the Talk function then uses them at
// its questions and boxes, and Messages() hands over the text. Messages() also empties what it
// returns, so every check sees only what was said since the call before.
class WildernessTest : public test::TrainerTest {
 protected:
  // Counts on the square the PC stands on, where the rewards of these dialogues are laid, and not
  // in the pack.
  static int64_t PiecesOnPCSquare(int kind) {
    return test::PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kind);
  }
};

TEST_F(WildernessTest, TheWhiteUnicornAsksForHelpAndCleansesOnlyOnce) {
  Monster* unicorn = Partner(kGreaterWhiteUnicorn);
  Quests().UnicornQuestState = 2;
  // A refusal leaves the state at 2, so the next talk puts the same question again and can be
  // answered with yes.
  Type("n");
  TalkToGreaterWhiteUnicorn(unicorn);
  EXPECT_TRUE(Contains(Messages(), "Then leave!"));
  EXPECT_EQ(Quests().UnicornQuestState, 2);
  Type("y ");  // and the "New quest!" box
  TalkToGreaterWhiteUnicorn(unicorn);
  EXPECT_TRUE(Contains(Messages(), "Seek out da black unicorn in da corrupted glade"));
  EXPECT_EQ(Quests().UnicornQuestState, 3);

  // State 6 is what the black unicorn's death makes of 4 or 5, so setting it here stands for the
  // kill. The talk then moves on to 9 and sets the separate flag for the cleansing.
  Quests().UnicornQuestState = 6;
  Type(" ");  // the "Quest completed!" box
  TalkToGreaterWhiteUnicorn(unicorn);
  EXPECT_TRUE(Contains(Messages(), "I'll be able to do this but once!"));
  EXPECT_EQ(Quests().UnicornQuestState, 9);
  EXPECT_EQ(Quests().UnicornCureAvailable, 1);

  // The flag, not the state, decides about the cleansing. Accepting it takes all 500 points at
  // once and puts the flag back to 0.
  Game.Corruption.corruptionPoints = 500;
  Type("y");
  TalkToGreaterWhiteUnicorn(unicorn);
  EXPECT_TRUE(Contains(Messages(), "You feel cleansed."));
  EXPECT_EQ(Game.Corruption.corruptionPoints, 0);
  EXPECT_EQ(Quests().UnicornCureAvailable, 0);

  // Used up: no question, only the wish.
  Game.Corruption.corruptionPoints = 500;
  TalkToGreaterWhiteUnicorn(unicorn);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "May the sun always shine on your head!"));
  // The earlier "You feel cleansed." was already taken by the previous Messages() call, so finding
  // the word here would mean a second cleansing.
  EXPECT_FALSE(Contains(said, "cleansed")) << said;
  EXPECT_EQ(Game.Corruption.corruptionPoints, 500);
}

TEST_F(WildernessTest, TheBlackUnicornPaysForTheWhitesDeath) {
  Monster* unicorn = Partner(kGreaterBlackUnicorn);
  // From state 4 the offer is taken without a yes or no. The only key needed is the one that
  // closes the box, and the state goes to 5.
  Quests().UnicornQuestState = 4;
  Type(" ");  // the "New quest!" box
  TalkToGreaterBlackUnicorn(unicorn);
  const std::string offer = Messages();
  EXPECT_TRUE(Contains(offer, "WeLcOmE!"));
  EXPECT_TRUE(Contains(offer, "SlAy ThE gReAtEr WhItE uNiCoRn"));
  EXPECT_EQ(Quests().UnicornQuestState, 5);

  // State 7 is reached when the white unicorn dies while the state is 5, that is, at the black
  // one's bidding. Only then is the reward due.
  Quests().UnicornQuestState = 7;
  // Chaotic already: the fall brings no change of god.
  Game.Misc.alignment = -3000;
  Type(" ");  // the box of the corruption that comes with the reward
  TalkToGreaterBlackUnicorn(unicorn);
  const std::string reward = Messages();
  EXPECT_TRUE(Contains(reward, "horn and some items appear before you."));
  EXPECT_TRUE(Contains(reward, "You feel corrupted.")) << reward;
  EXPECT_EQ(PiecesOnPCSquare(kAmuletOfChaos), 1);
  // The number of potions varies, so only its bounds of 3 and 9 are checked.
  EXPECT_GE(PiecesOnPCSquare(kPotionOfGainAttributes), 3);
  EXPECT_LE(PiecesOnPCSquare(kPotionOfGainAttributes), 9);
  EXPECT_EQ(Quests().UnicornQuestState, 10);
  EXPECT_LT(Game.Misc.alignment, -3000);
}

// The PC's kill of a greater unicorn moves their quest on: the black one's
// death while the PC is on its track, the white one's at the black one's
// bidding (its quest completed) or at any other time.
TEST_F(WildernessTest, TheDeathOfAGreaterUnicornMovesTheirQuestOn) {
  struct Case {
    int kind;
    int32_t before;
    int32_t after;
    bool quest_completed;
  };
  // For the black unicorn only 4 and 5 lead to 6, and the other states tried stay as they are. For
  // the white one 5 leads to 7, while 4, 6 and even -1 end in 8.
  const Case cases[] = {
      {kGreaterBlackUnicorn, 4, 6, false},  {kGreaterBlackUnicorn, 5, 6, false},
      {kGreaterBlackUnicorn, 3, 3, false},  {kGreaterBlackUnicorn, -1, -1, false},
      {kGreaterWhiteUnicorn, 5, 7, true},   {kGreaterWhiteUnicorn, 4, 8, false},
      {kGreaterWhiteUnicorn, 6, 8, false},  {kGreaterWhiteUnicorn, -1, 8, false},
  };
  Floor(30, 10, 32, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.before);
    Quests().UnicornQuestState = c.before;
    // Cleared for each case, because the row that goes from 5 to 7 sets it to 1 and the rows after
    // it expect 0.
    Quests().QuestCompletedTable[13] = 0;
    const int64_t experience = Game.Vitals.experience;
    Monster* unicorn = PlaceMonster(31, 10, CreateMonster(c.kind));
    ASSERT_NE(unicorn, nullptr);
    unicorn->extra_flags |= 0x40;  // worth nothing itself
    if (c.quest_completed) Type(" ");  // the "Quest completed!" box
    // The credit is given through the pointer while the unicorn is still on the map. KillMonsterAt
    // comes second and frees (31, 10) for the next case.
    PCKilledMonster(unicorn);
    KillMonsterAt(31, 10);
    EXPECT_EQ(Quests().UnicornQuestState, c.after);
    EXPECT_EQ(Quests().QuestCompletedTable[13], c.quest_completed ? 1 : 0);
    // The kill itself gives no experience, so a gain can come only from completing the quest.
    // Comparing the two truth values demands a gain in that one row and none in the others.
    EXPECT_EQ(Game.Vitals.experience > experience, c.quest_completed);
    ClearLevelItems();
    Messages();
  }
}

// After those deaths the survivor speaks of them.
TEST_F(WildernessTest, TheSurvivingUnicornSpeaksOfTheOthersDeath) {
  Floor(30, 10, 32, 10);
  struct Case {
    int victim;
    int32_t before;
    int survivor;
    const char* line;
    const char* keys;
  };
  // The keys match the boxes on the way. The black one's death at 5 opens none, but the white
  // one's thanks open one. The white one's death at 5 opens one at the kill and another with the
  // reward. Its death at 3 leads to 8, where no box appears.
  const Case cases[] = {
      {kGreaterBlackUnicorn, 5, kGreaterWhiteUnicorn,
       "Ye freed the imprisoned part of my life essence.", " "},
      {kGreaterWhiteUnicorn, 5, kGreaterBlackUnicorn, "VeRy WeLl!", "  "},
      {kGreaterWhiteUnicorn, 3, kGreaterBlackUnicorn, "_YoU_ kIlLeD dA wHiTe UnIcOrN?!?", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Takes all quest fields from a new game, so that completion marks and flags of the previous
    // case can't change what the survivor says.
    Quests() = NewGameState().Quests;
    Quests().UnicornQuestState = c.before;
    Game.Misc.alignment = -3000;
    Monster* victim = PlaceMonster(31, 10, CreateMonster(c.victim));
    ASSERT_NE(victim, nullptr);
    Type(c.keys);  // the "Quest completed!" boxes, and the corruption's
    PCKilledMonster(victim);
    KillMonsterAt(31, 10);
    Monster* survivor = Partner(c.survivor);
    if (c.survivor == kGreaterWhiteUnicorn) {
      TalkToGreaterWhiteUnicorn(survivor);
    } else {
      TalkToGreaterBlackUnicorn(survivor);
    }
    EXPECT_TRUE(Contains(Messages(), c.line));
    DeleteMonsterAt(survivor->x, survivor->y);
    ClearLevelItems();
  }
}

TEST_F(WildernessTest, BlupTurnsOnTheMotherKillerEveryTime) {
  Monster* blup = Partner(kBabyWaterDragon);
  Quests().WaterDragonCaveFound = 1;
  Quests().WaterDragonMotherKilled = 1;
  for (int talk = 0; talk < 2; ++talk) {
    // Made peaceful again before each talk, so the aggravated attitude found afterwards comes from
    // this talk and not from the first one.
    blup->attitude = kAttitudePeaceful;
    // No key is typed: the cave question must not come.
    TalkToBabyWaterDragon(blup);
    EXPECT_TRUE(Contains(Messages(), "*ME KILL YOU TOO*")) << talk;
    EXPECT_EQ(blup->attitude, kAttitudeAggravated);
    // Comparing with the whole mask demands both bits; a plain test for non-zero would pass with
    // one of them.
    EXPECT_EQ(blup->flags & 0x200400u, 0x200400u);
  }
  EXPECT_EQ(Quests().BabyDragonSentHome, 0);
  EXPECT_EQ(Quests().DragonRewardCountdown, -1);
}

TEST_F(WildernessTest, BlupFliesHomeAndTheRewardIsCountedDown) {
  Quests().WaterDragonCaveFound = 1;
  // The countdown is drawn at random, so twenty flights are checked against its range of 250 to
  // 499. Setting it to -1 first proves that each flight starts it anew.
  for (int flight = 0; flight < 20; ++flight) {
    Monster* blup = Partner(kBabyWaterDragon);
    Quests().DragonRewardCountdown = -1;
    Type("y");
    TalkToBabyWaterDragon(blup);
    EXPECT_TRUE(Contains(Messages(), "With incredible speed he disappears on the horizon."));
    EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
    EXPECT_GE(Quests().DragonRewardCountdown, 250);
    EXPECT_LE(Quests().DragonRewardCountdown, 499);
  }
  EXPECT_EQ(YoungDragonSentHome(), 1);
  EXPECT_EQ(WaterDragonSlain(), 0);

  // Its mother then waits for the PC to grow strong enough.
  Monster* mother = Partner(kGreatWaterDragon);
  struct Case {
    int level;
    int countdown;
    const char* line;
  };
  // The level is looked at before the countdown: at 35 the mother asks for patience although 300
  // is still running. From 36 on the countdown decides, and -1 after the flight home means that
  // the reward has been delivered.
  const Case cases[] = {
      {35, 300, "Be patient."},
      {36, 300, "Me messsengerrr already should be ssearching for you"},
      {36, -1, "Me hopess that ye found yer reward fulfilling."},
  };
  for (const Case& c : cases) {
    Game.Vitals.level = static_cast<int16_t>(c.level);
    Quests().DragonRewardCountdown = c.countdown;
    TalkToGreatWaterDragon(mother);
    EXPECT_TRUE(Contains(Messages(), c.line)) << c.level << " " << c.countdown;
  }
}

// Looks for the line anywhere in the text, since Messages() may hold more than the line itself.
// Whatever matches no fool line is counted as a fortune by the caller.
bool IsFoolLine(const std::string& said) {
  for (const char* line : FoolLines) {
    if (said.find(line) != std::string::npos) return true;
  }
  return false;
}

TEST_F(WildernessTest, TheFoolMournsHisWifeThenBabblesAndSometimesTellsAFortune) {
  Monster* fool = Partner(kFool);
  const char* const wife[] = {"Me damn wife, she's left me.", "Me wife went to the west.",
                              "Icy hag! No heart she's got."};
  // The first three talks give these lines in this fixed order. They also count as talks, hence
  // the 3 in the final count.
  for (const char* line : wife) {
    TalkToFool(fool);
    EXPECT_TRUE(Contains(Messages(), line)) << line;
  }
  constexpr int kTalks = 1200;
  int fortunes = 0;
  for (int talk = 0; talk < kTalks; ++talk) {
    TalkToFool(fool);
    const std::string said = Messages();
    if (IsFoolLine(said)) continue;
    ++fortunes;
    // The fool must never tell these two entries of the fortune table, so every fortune he tells
    // is searched for both.
    for (int cookie_only : {142, 143}) {
      ASSERT_FALSE(Contains(said, FortuneTable[cookie_only])) << said;
    }
  }
  // One in twelve is 100.
  EXPECT_GT(fortunes, 60);
  // The spread around 100 is about 9.6 for 1200 talks, so both bounds lie more than four spreads
  // away and chance hardly ever breaks them.
  EXPECT_LT(fortunes, 145);
  EXPECT_EQ(Quests().FoolTalkCount, 3 + kTalks);
}

TEST_F(WildernessTest, AKissGivesAWartOrAPrince) {
  Game.Identity.gender = kFemale;
  int warts = 0;
  int princes = 0;
  constexpr int kKisses = 80;
  for (int kiss = 0; kiss < kKisses; ++kiss) {
    Monster* frog = Partner(kGiantFrog);
    // A wart takes one point from each of the two attributes. Without this reset the losses would
    // add up over the kisses and the expected 9 would hold only once.
    Game.Attributes.base[kAppearance] = 10;
    Game.Attributes.base[kCharisma] = 10;
    // Gifts of an earlier prince would otherwise still lie here, and the counts of exactly 1 below
    // would find 2.
    if (HasItemsAt(Game.Vitals.x, Game.Vitals.y)) DeleteItemListAt(Game.Vitals.x, Game.Vitals.y);
    Type("y");
    TalkToFrogPrince(frog);
    const std::string said = Messages();
    if (Contains(said, "You grow a wart!")) {
      ++warts;
      EXPECT_EQ(GetPCBaseAttribute(kAppearance), 9);
      EXPECT_EQ(GetPCBaseAttribute(kCharisma), 9);
      EXPECT_EQ(frog->attitude, kAttitudeStandard);
      // After a wart the frog is still there and must be removed to make room for the next one.
      // The prince's branch needs no such step, as the frog is already gone.
      DeleteMonsterAt(21, 5);
      continue;
    }
    ++princes;
    EXPECT_TRUE(Contains(said, "transforms into a handsome human prince!")) << said;
    EXPECT_EQ(GetMonsterAt(21, 5), nullptr);
    EXPECT_GT(PiecesOnPCSquare(kGoldPiece), 0);
    EXPECT_EQ(PiecesOnPCSquare(kPotionOfBeauty), 1);
    EXPECT_EQ(PiecesOnPCSquare(kPendantOfBeauty), 1);
    EXPECT_EQ(PiecesOnPCSquare(kDiademOfBeauty), 1);
    EXPECT_EQ(GetPCBaseAttribute(kAppearance), 10);
  }
  // Three in four: 60.
  EXPECT_GT(warts, 45);
  EXPECT_LT(warts, 75);
  EXPECT_GT(princes, 0);
}

}  // namespace
}  // namespace varn
