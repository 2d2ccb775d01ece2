// The talk command: the chat lines' start-up check, who is asked and who
// answers, the refusals that cost nothing, the partner's state, the
// willingness of partners, the frame around every conversation, offers of
// peace and the conversations still to come.
#include "town/dialogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "character/chaos_powers.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "core/direction_prompt.h"
#include "core/text.h"
#include "data/chat_text_table.h"
#include "items/equipment.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "state/game_state.h"
#include "tests/support/death_test.h"
#include "tests/town/talk_fixture.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// Used in the Chaos Knight test only, where the healer refuses a PC of this alignment in one class
// and talks to him in another.
constexpr int kChaoticAlignment = -2000;

// The prompt's keys are indexed as a three by three block read row by row: 4 is the middle, the
// PC's own square, 5 the square to the east and 3 the one to the west. The tests below depend on
// this order.
std::string EastKey() { return DirectionPromptKeys(true)[5]; }
std::string OwnSquareKey() { return DirectionPromptKeys(true)[4]; }

// Adds nothing to TalkTest; the class only gives these tests a suite name of their own.
class TalkCommandTest : public test::TalkTest {};

// Runs the check on hand-made tables, one line short and then one line over. Each EXPECT_DEATH
// statement runs in a child process, so the table here survives the first failure and can be
// filled further for the second.
TEST(ChatTexts, TheStartUpCheckCountsTheLinesAndWantsTheEndMark) {
  test::QuietFailure();
  // The empty braces set every entry to null. That matters because the first unfilled entry is
  // what ends the count; without them the pointers would be indeterminate.
  std::array<const char*, kChatTextEntries> table{};
  for (int kind = 0; kind < kMonsterKindCount - 1; ++kind) table[kind] = "Hm.";
  // The message holds brackets and a full stop, which a death test would read as a pattern, so
  // LiteralPattern has to wrap it.
  EXPECT_DEATH(CheckChatTextTable(table),
               test::LiteralPattern(Format(
                   "Not enough chat texts available for the monsters (only %d of %d).",
                   kMonsterKindCount - 1, kMonsterKindCount)));
  table[kMonsterKindCount - 1] = "Hm.";
  // The entry at index kMonsterKindCount is reserved for the null end mark. With the last kind
  // filled as well, a text here means one line too many.
  table[kMonsterKindCount] = "One too many.";
  EXPECT_DEATH(CheckChatTextTable(table),
               test::LiteralPattern("Too many chat texts available for monsters."));
}

// An empty chat line is allowed only where HasOwnDialogue says that the kind is handled by its own
// conversation; otherwise the monster would have nothing to say.
TEST(ChatTexts, EveryEmptyLineBelongsToAKindWithItsOwnConversation) {
  InitializeChatTexts();
  int empty = 0;
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    if (MonsterChatTextTable[kind][0] != '\0') continue;
    ++empty;
    EXPECT_TRUE(HasOwnDialogue(kind)) << kind;
  }
  // Pins the number of empty lines. Emptying or filling a line in the table means changing this
  // number too, even when the kind does have its own conversation.
  EXPECT_EQ(empty, 89);
  EXPECT_EQ(MonsterChatTextTable[kMonsterKindCount], nullptr);
}

// Talk gets no keys here, so the lone neighbour has to be picked without the direction prompt. The
// chat line is searched for from the greeting onwards, which checks the order of the two and not
// just their presence.
TEST_F(TalkCommandTest, TheOnlyVisibleNeighbourIsTalkedToWithoutAQuestion) {
  Monster* goblin = Neighbour(kGoblin, kAttitudeStandard);
  EXPECT_TRUE(Talk());
  const std::string text = Messages();
  const size_t greeting = text.find("You talk to the goblin.");
  ASSERT_NE(greeting, std::string::npos) << text;
  EXPECT_NE(text.find("Wo is' der Sssaattsss?", greeting), std::string::npos) << text;
  EXPECT_NE(goblin->flags & kMonsterTalkedTo, 0u);
  // The talkers turn to face each other: 2 for the PC looking east, 6 for the goblin looking back,
  // four steps apart on the eight-way compass.
  EXPECT_EQ(Game.Vitals.facing, 2);
  EXPECT_EQ(goblin->Facing, 6);
}

TEST_F(TalkCommandTest, SeveralNeighboursAskForTheDirection) {
  Neighbour(kGoblin, kAttitudeStandard);
  Neighbour(kGoblin, kAttitudeStandard, 19, 5);
  // Two goblins stand next to the PC, so the key passed to Talk is used up by the direction
  // prompt.
  EXPECT_TRUE(Talk(EastKey()));
  EXPECT_TRUE(Contains(Messages(), "Wo is' der Sssaattsss?"));

  // Where the question leads nowhere, nothing happens and no time passes.
  EXPECT_FALSE(Talk(OwnSquareKey()));
  EXPECT_EQ(Messages(), "Talking to yourself again?");
  EXPECT_FALSE(Talk(DirectionPromptKeys(true)[1]));
  EXPECT_EQ(Messages(), "There is nobody to talk to.");
  // A key that is no direction cancels the prompt, and a cancelled prompt prints nothing at all.
  EXPECT_FALSE(Talk("Z"));
  EXPECT_EQ(Messages(), "");
}

// Two neighbours are needed, since a single one would be addressed without asking and the western
// key never read. From column 0 that key leads to column -1, which must be turned down before any
// lookup on the map.
TEST_F(TalkCommandTest, ASquareOffTheMapHasNobodyToTalkTo) {
  Floor(0, 4, 2, 6);
  PlacePC(0, 5);
  Neighbour(kGoblin, kAttitudeStandard, 1, 5);
  Neighbour(kGoblin, kAttitudeStandard, 0, 6);
  EXPECT_FALSE(Talk(DirectionPromptKeys(true)[3]));
  EXPECT_EQ(Messages(), "There is nobody to talk to.");
}

// The mystic vanishes during its own conversation, so whatever runs after the talk must not use
// the pointer it started with. The test keeps no pointer either and looks at the square instead.
TEST_F(TalkCommandTest, APartnerWhoLeavesIsNotTouchedAfterwards) {
  Neighbour(kDwarvenMystic, kAttitudePeaceful);
  EXPECT_TRUE(Talk());
  EXPECT_TRUE(Contains(Messages(), "Suddenly the dwarven mystic is gone."));
  EXPECT_EQ(GetMonsterAt(kEastX, kEastY), nullptr);
}

TEST_F(TalkCommandTest, OrdinaryMonstersAnswerByTheirMoodAndPlace) {
  Monster* goblin = Neighbour(kGoblin, kAttitudeAggravated);
  Talk();
  // The verb is asked of the goblin itself, so the expected text follows whatever sound its kind
  // makes.
  EXPECT_TRUE(Contains(Messages(), "The goblin " + GetMonsterSoundVerb(goblin) + " in anger!"));
  DeleteMonsterAt(kEastX, kEastY);

  Neighbour(kFireGiant, kAttitudeStandard);
  Talk();
  EXPECT_TRUE(Contains(Messages(), "It's cold here!"));
  // Only the level kind changes between the two talks. The giant is the same, so the different
  // answer comes from the place.
  SetLevelKind(kLevelKindFlameTowerTop);
  Talk();
  EXPECT_TRUE(Contains(Messages(), "I enjoy the heat."));
}

TEST_F(TalkCommandTest, RefusalsCostNothingAndChangeNothing) {
  Neighbour(kGoblin, kAttitudeStandard);
  Game.StatusCounters.muteness = 5;
  EXPECT_FALSE(Talk());
  EXPECT_EQ(Messages(), "Your voice is gone!");
  // The query functions must agree with the command: while the PC is mute or deaf, they report no
  // partner although the goblin still stands there.
  EXPECT_FALSE(IsTalkableMonsterAt(kEastX, kEastY, 0));
  Game.StatusCounters.muteness = 0;

  Game.StatusCounters.deafness = 5;
  EXPECT_FALSE(Talk());
  EXPECT_EQ(Messages(), "You don't know how to communicate by sign language.");
  EXPECT_FALSE(IsTalkableMonsterAt(kEastX, kEastY, 0));
  EXPECT_FALSE(IsTalkableMonsterAround(0));
  Game.StatusCounters.deafness = 0;
  // With both counters back at zero the same goblin counts as a partner again, so the refusals
  // above came from the counters and not from the goblin.
  EXPECT_TRUE(IsTalkableMonsterAround(0));
  EXPECT_EQ(GetMonsterAt(kEastX, kEastY)->flags & kMonsterTalkedTo, 0u);
  DeleteMonsterAt(kEastX, kEastY);

  // A lurking mimic is no partner.
  Monster* mimic = Neighbour(kMimic, kAttitudeAmbushing);
  EXPECT_FALSE(IsTalkableMonsterAt(kEastX, kEastY, 0));
  EXPECT_FALSE(Talk());
  EXPECT_EQ(Messages(), "There is nobody to talk to.");
  EXPECT_EQ(mimic->flags & kMonsterTalkedTo, 0u);
}

// Unlike muteness, babbling is an attempt to talk: Talk returns true and the goblin is marked as
// talked to, though its own line is never spoken.
TEST_F(TalkCommandTest, ATentacledMouthBabblesAndTakesTheTurn) {
  Monster* goblin = Neighbour(kGoblin, kAttitudeStandard);
  Game.Attributes.base[kWillpower] = 1;
  Game.Attributes.potential[kWillpower] = 1;
  Game.Corruption.corruptionPoints = 1000000000;  // deeply corrupted: the mouth rarely obeys
  GiveCorruption(kTentacledMouthCorruption);
  EXPECT_TRUE(Talk());
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Your tentacled mouth utters incoherent babbling!")) << text;
  EXPECT_FALSE(Contains(text, "Wo is'")) << text;
  EXPECT_NE(goblin->flags & kMonsterTalkedTo, 0u);
}

TEST_F(TalkCommandTest, ThePartnersStateAnswersFirst) {
  struct Case {
    int paralysis, confusion, stun, sleep;
    const char* answer;
  };
  // Each case drops the leading condition of the one before, so the answers reveal the order of
  // the checks: paralysis, confusion, stun, sleep. With 0, 0, 3, 3 the goblin is both stunned and
  // asleep, and the stun answers.
  for (const Case& c : {Case{3, 3, 3, 3, "The goblin seems to be unable to move and utter anything."},
                        Case{0, 3, 3, 3, "The goblin stares at you dumbfundedly."},
                        Case{0, 0, 3, 3, "The goblin seems to be unable to focus on your words."},
                        Case{0, 0, 0, 3, "The goblin just snores!"}}) {
    Monster* goblin = Neighbour(kGoblin, kAttitudeStandard);
    goblin->paralysis_timer = c.paralysis;
    goblin->confusion_timer = c.confusion;
    goblin->stun_timer = c.stun;
    goblin->sleep_timer = c.sleep;
    // A fleeing partner would be offered peace; a confused one is not.
    goblin->minor_action = kMonsterActionFlee;
    goblin->minor_target = kTargetPC;
    EXPECT_TRUE(Talk());
    // The whole output is compared, so a greeting or an offer of peace beside the answer would
    // fail the test.
    EXPECT_EQ(Messages(), c.answer);
    DeleteMonsterAt(kEastX, kEastY);
  }
}

TEST_F(TalkCommandTest, AChaoticChaosKnightIsRefusedByOthers) {
  Game.Identity.classIndex = kChaosKnight;
  Game.Misc.alignment = kChaoticAlignment;
  Monster* healer = Neighbour(kHealerMonster, kAttitudePeaceful);
  EXPECT_FALSE(IsMonsterWillingToTalk(healer));
  Talk();
  EXPECT_TRUE(Contains(Messages(), "I have nothin' to say!"));
  // Hostile monsters never talk, whoever asks.
  Game.Identity.classIndex = kFighter;
  // The alignment is still -2000 here, so it does not put the healer off by itself; it took the
  // Chaos Knight's class as well.
  EXPECT_TRUE(IsMonsterWillingToTalk(healer));
  healer->attitude = kAttitudeAggravated;
  EXPECT_FALSE(IsMonsterWillingToTalk(healer));
}

TEST_F(TalkCommandTest, TheShopkeeperSpeaksOfThievesDebtsAndHisPurse) {
  Monster* keeper = Neighbour(kShopkeeper, kAttitudeAggravated);
  Talk();
  EXPECT_TRUE(Contains(Messages(), "Me hates thieves!"));

  keeper->attitude = kAttitudePeaceful;
  // The amounts 5 and 500 fall into two different bands of the shop's account, each with its own
  // complaint.
  CurrentLevelInfo().shop_account = 5;
  Talk();
  EXPECT_TRUE(Contains(Messages(), "I seem to be really low on gold these days!"));
  CurrentLevelInfo().shop_account = 500;
  Talk();
  EXPECT_TRUE(Contains(Messages(), "I seem to be low on gold these days!"));

  std::unique_ptr<Item> ware = test::Stack(kDagger, 1);
  ware->unpaid = 1;
  AddItemToBackpack(std::move(ware));
  // The price is taken from the same total the keeper should quote, so the test holds whatever a
  // dagger costs, down to the singular for one gold piece.
  const int64_t owed = UnpaidCarriedItemsPrice();
  ASSERT_GE(owed, 1);
  Talk("z");  // the wealth box follows
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Don't forget to pay the " + std::to_string(owed) + " gold piece" +
                                 (owed == 1 ? "" : "s") + " you owe me!"))
      << text;
}

TEST_F(TalkCommandTest, ALawfulStrangerIsPleasedToBeTalkedToOnce) {
  Monster* paladin = Neighbour(kPaladinOfOrder, kAttitudeStandard);
  ASSERT_EQ(GetMonsterAlignment(paladin), kMonsterLawful);
  const int64_t before = Game.Misc.alignment;
  Talk();
  // The gain is measured after the first talk and must not grow with the second; otherwise a PC
  // could raise his alignment without end by talking to one paladin.
  const int64_t after_first = Game.Misc.alignment;
  EXPECT_GT(after_first, before);
  Talk();
  EXPECT_EQ(Game.Misc.alignment, after_first);
}

TEST_F(TalkCommandTest, OnlyTheInnkeeperIsTalkedToWithoutTheGreeting) {
  // Even an aggravated innkeeper serves his drink, so his mood is not consulted here.
  Neighbour(kDwarvenInnkeeper, kAttitudeAggravated);
  Talk();
  const std::string text = Messages();
  EXPECT_FALSE(Contains(text, "You talk to")) << text;
  EXPECT_TRUE(Contains(text, "Here ya got it! Taste a strong one!")) << text;
}

class OfferPeaceTest : public test::TalkTest {
 protected:
  // An ogre magus (clever, and a giant of the humanoid kind) running away.
  static Monster* Fleeing(int kind = kOgreMagus) {
    // Fleeing takes both fields below: the action, and the PC as the one fled from.
    Monster* monster = Neighbour(kind, kAttitudeAggravated);
    monster->minor_action = kMonsterActionFlee;
    monster->minor_target = kTargetPC;
    return monster;
  }
};

TEST_F(OfferPeaceTest, AFleeingMonsterSurrendersAndEveryThirdIsARewardedMercy) {
  for (int surrender = 1; surrender <= 3; ++surrender) {
    Monster* ogre = Fleeing();
    // The offer needs a roll below the monster's intelligence.
    bool accepted = false;
    // Each try needs a fresh "y". A failed roll may leave that key unread, so the queue is cleared
    // before the next try, lest a later prompt take the old answer.
    for (int attempt = 0; attempt < 30 && !accepted; ++attempt) {
      Type("y");
      accepted = OfferPeace(ogre);
      if (!accepted) test::command_keys.clear();
    }
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(Contains(Messages(), "The ogre magus gladly accepts the chance to surrender."));
    EXPECT_NE(ogre->extra_flags & kMonsterSurrendered, 0u);
    // Peaceful, or, being chaotic, now and then merely standard.
    EXPECT_TRUE(ogre->attitude == kAttitudePeaceful || ogre->attitude == kAttitudeStandard);
    // The count runs across monsters: the first and second surrender leave the healer's mercy at
    // 0, the third sets it to 1.
    EXPECT_EQ(Game.SurrenderCount, surrender);
    EXPECT_EQ(Quests().HealerMercyShown, surrender == 3 ? 1 : 0);
    // Once is enough: a monster that surrendered is asked no more.
    EXPECT_FALSE(OfferPeace(ogre));
    DeleteMonsterAt(kEastX, kEastY);
  }
}

// No answer is typed for these three, as no question is expected. The count of 0 at the end covers
// all of them.
TEST_F(OfferPeaceTest, SomeNeverSurrender) {
  Monster* keeper = Fleeing(kShopkeeper);
  EXPECT_FALSE(OfferPeace(keeper));
  DeleteMonsterAt(kEastX, kEastY);
  Monster* cobra = Fleeing(kCobra);  // an animal
  EXPECT_FALSE(OfferPeace(cobra));
  DeleteMonsterAt(kEastX, kEastY);
  Monster* ogre = Fleeing();
  Game.Vitals.hitPoints = 1;  // too weak to be taken seriously
  EXPECT_FALSE(OfferPeace(ogre));
  EXPECT_EQ(Game.SurrenderCount, 0);
}

}  // namespace
}  // namespace varn
