// The dwarves of old: the drunken dwarf's hints and riddle, Durek's first
// meeting and his quest, the gladiator's map fragment and the veteran's
// story. The arena master and the duellist are driven in a real game (the
// arena-master driver).
#include "town/fighter_dialogues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "data/fighter_dialogue_tables.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/town/talk_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::Contains;

// These two values stand for the lawful and the chaotic PC in Durek's cases; the sign decides how
// he treats Orcs.
constexpr int64_t kLawfulAlignment = 2000;
constexpr int64_t kChaoticAlignment = -2000;

class FighterDialoguesTest : public test::TalkTest {
 protected:
  // A new drunken dwarf already bears a name from the table. It is replaced here because the
  // conversation depends on the name, and a test must know which dwarf it is talking to.
  static Monster* DrunkenDwarf(const char* name) {
    Monster* dwarf = Neighbour(kDrunkenDwarf, kAttitudePeaceful);
    SetMonsterName(dwarf, name);
    return dwarf;
  }

  // A real attack needs all three: the hostile attitude, the attack as major action and the PC as
  // its target. A dwarf who is merely angry does not count.
  static bool IsAttackingPC(const Monster* monster) {
    return monster->attitude == kAttitudeAggravated && monster->major_action == kMonsterActionAttack &&
           monster->major_target == kTargetPC;
  }

  // Walks the item list of the square the PC stands on, where Durek drops his gifts. An empty
  // square gives a null list and so a count of 0, and nodes without an item are passed over.
  static int ItemsOfKindHere(int kind) {
    int count = 0;
    for (ItemListNode* node = GetItemListAt(Game.Vitals.x, Game.Vitals.y); node != nullptr;
         node = node->next) {
      if (node->item != nullptr && node->item->id == kind) ++count;
    }
    return count;
  }
};

// The sets are compared as a whole, which checks both directions: no name from outside the table
// turns up, and none of the table's names is missing after eight dwarves.
TEST_F(FighterDialoguesTest, EveryNewDrunkenDwarfBearsOneOfTheFourNames) {
  std::set<std::string> names;
  for (int i = 0; i < 8; ++i) {
    Monster* dwarf = CreateMonster(kDrunkenDwarf);
    names.insert(MonsterOwnName(dwarf));
    EXPECT_NE(dwarf->flags & kMonsterOwnName, 0u);
    // These dwarves were created but never placed on the level, so they are deleted through their
    // pointer and not by square as elsewhere.
    DeleteMonster(&dwarf);
  }
  std::set<std::string> table;
  for (const DrunkenDwarfName& row : DrunkenDwarfNameTable) table.insert(row.name);
  EXPECT_EQ(names, table);
}

TEST_F(FighterDialoguesTest, TheDrunkenDwarfHintsFiveTimesThenAsksHisRiddle) {
  Monster* dwarf = DrunkenDwarf("Reith'net");
  const char* hints[] = {"Me was so close.", "and then I floundered.", "almost.",
                         "infinite dungeon levels in the eastern Vuzirara Chain.",
                         "Me name's the key to the dungeon level you need to find."};
  // The step is stored in the quest record and grows by one with each hint. Talk number one prints
  // hints[0] and leaves 1, talk number five prints hints[4] and leaves 5, the step at which the
  // riddle is asked.
  for (int step = 0; step < 5; ++step) {
    TalkToDrunkenDwarf(dwarf);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, hints[step])) << text;
    EXPECT_EQ(Quests().DrunkenDwarfHintStep, step + 1);
  }
  Type("twelve\n");
  TalkToDrunkenDwarf(dwarf);
  EXPECT_TRUE(Contains(Messages(), "Guess the level where part of the key to Durek is hidden?"));
  // A wrong guess leaves the step at 5, so the next talk asks the riddle again.
  EXPECT_EQ(Quests().DrunkenDwarfHintStep, 5);
}

// The guess is only compared: a typed format sequence is an answer like
// any other, and the right answer in any case, or its digits, is taken.
TEST_F(FighterDialoguesTest, ReithnetTakesThirteenInAnyCaseOrDigitsAndTauntsAnyOtherGuess) {
  struct Case {
    const char* guess;
    bool right;
  };
  for (const Case& c : {Case{"twelve", false}, Case{"%s%n%d", false}, Case{"10", false},
                        Case{"ThIrTeEn", true}, Case{"13", true}, Case{"THIRTEEN", true}}) {
    // Both fields are put back for every case, because a right guess moves the step to 6 and the
    // level to 13, after which the riddle is not asked any more.
    Quests().DrunkenDwarfHintStep = 5;
    Quests().DrunkenDwarfLevel = -1;
    Monster* dwarf = DrunkenDwarf("Reith'net");
    Type(std::string(c.guess) + "\n");
    TalkToDrunkenDwarf(dwarf);
    const std::string text = Messages();
    if (c.right) {
      EXPECT_TRUE(Contains(text, "Venture to the 13th level of the infinite dungeon")) << text;
      EXPECT_EQ(Quests().DrunkenDwarfLevel, 13) << c.guess;
      EXPECT_EQ(Quests().DrunkenDwarfHintStep, 6) << c.guess;
    } else {
      // Any taunt of the table may come up, so one match among them is enough.
      bool taunted = false;
      for (const char* taunt : DrunkenDwarfTauntTable) taunted = taunted || Contains(text, taunt);
      EXPECT_TRUE(taunted) << c.guess << ": " << text;
      EXPECT_EQ(Quests().DrunkenDwarfLevel, -1) << c.guess;
      EXPECT_EQ(Quests().DrunkenDwarfHintStep, 5) << c.guess;
    }
    DeleteMonsterAt(kEastX, kEastY);
  }
  // Once guessed, every drunkard shrugs it off.
  Monster* other = DrunkenDwarf("Net");
  // The solved riddle lives in the quest record and not in the dwarf, so one with another name
  // knows of it too. This relies on the last case above being a right guess; ending the list with
  // a wrong one would leave the step at 5 and break this check.
  TalkToDrunkenDwarf(other);
  EXPECT_TRUE(Contains(Messages(), "whether you explore the 13th level of the infinite dungeon"));
}

TEST_F(FighterDialoguesTest, ADrunkenDwarfWithoutOneOfTheNamesIsConfused) {
  Monster* dwarf = DrunkenDwarf("Grimbold");
  TalkToDrunkenDwarf(dwarf);
  EXPECT_TRUE(Contains(Messages(), "I forgot something extremely important"));
  // The unknown name is turned away before the hints begin, so the step stays at 0.
  EXPECT_EQ(Quests().DrunkenDwarfHintStep, 0);
}

TEST_F(FighterDialoguesTest, DurekLetsALawfulOrcTalkAndAttacksAChaoticOneAtTheFirstMeeting) {
  struct Case {
    int race;
    int64_t alignment;
    bool attacked;
  };
  // Two things must come together for the attack: an Orc or Troll, and a chaotic alignment. The
  // lawful Orc and the chaotic Human each meet only one of them and are spared.
  for (const Case& c : {Case{kOrc, kLawfulAlignment, false}, Case{kOrc, kChaoticAlignment, true},
                        Case{kTroll, kChaoticAlignment, true}, Case{kHuman, kChaoticAlignment, false}}) {
    // State 0 means Durek has not been met; a peaceful case leaves 1, so it is reset for the next
    // one.
    Quests().DurekQuestState = 0;
    Game.Identity.race = c.race;
    Game.Misc.alignment = c.alignment;
    Monster* durek = Neighbour(kAntediluvianDwarf, kAttitudePeaceful);
    TalkToAntediluvianDwarf(durek);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "Well met, young one!")) << text;
    EXPECT_EQ(Contains(text, "Prepare to meet thy maker..."), c.attacked) << text;
    EXPECT_EQ(IsAttackingPC(durek), c.attacked) << c.race << " " << c.alignment;
    // An attack leaves the state at 0: the quest is not begun by a meeting that ends in a fight.
    EXPECT_EQ(Quests().DurekQuestState, c.attacked ? 0 : 1);
    if (!c.attacked) {
      EXPECT_TRUE(Contains(text, "Oh, how I yearn for my old axe and shield.")) << text;
    }
    DeleteMonsterAt(kEastX, kEastY);
  }
  // A chaotic Orc who met him in better times is attacked on a later talk.
  Game.Identity.race = kOrc;
  Game.Misc.alignment = kChaoticAlignment;
  // State 1 is what a peaceful first meeting leaves behind, so this talk goes past the greeting
  // and the race and alignment must be checked again.
  Quests().DurekQuestState = 1;
  Monster* durek = Neighbour(kAntediluvianDwarf, kAttitudePeaceful);
  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(IsAttackingPC(durek));
}

TEST_F(FighterDialoguesTest, DurekAsksForTheSnakeOnceHisGearIsBackAndRewardsItsHeart) {
  // Two items returned, for the axe and the shield he longs for. With both back, a single talk
  // takes the quest from 0 to 3.
  Game.DurekItemsReturned = 2;
  Monster* durek = Neighbour(kAntediluvianDwarf, kAttitudePeaceful);
  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(Contains(Messages(), "Now I ask thee to slay that snake."));
  EXPECT_EQ(Quests().DurekQuestState, 3);
  // The caves he names show on the wilderness map from now on.
  EXPECT_EQ(Quests().AntediluvianCaveState, kAntediluvianCaveToldOf);

  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(Contains(Messages(), "Slay Katharamandus, the king of the stone dragons."));
  // The kill is read from the death count of the dragon king's kind, so raising it to 1 stands in
  // for the fight. The same talk in state 3 now asks about the deed instead of urging it.
  SetMonsterTypeDeathCount(kStoneDragonKing, 1);
  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(Contains(Messages(), "Slaughtered the vile snake was?"));

  // The heart given: attributes, the gleaming gear on the PC's square.
  Quests().DurekQuestState = 4;
  // The base values are noted first so that the gifts can be checked as differences: 2 points of
  // strength and 6 of toughness, whatever the PC began with.
  const int strength = GetPCBaseAttribute(kStrength);
  const int toughness = GetPCBaseAttribute(kToughness);
  TalkToAntediluvianDwarf(durek);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "touches your body.")) << text;
  EXPECT_TRUE(Contains(text, "drops a gleaming shield and axe in front of you!")) << text;
  EXPECT_EQ(GetPCBaseAttribute(kStrength), strength + 2);
  EXPECT_EQ(GetPCBaseAttribute(kToughness), toughness + 6);
  EXPECT_EQ(ItemsOfKindHere(kGleamingDwarvenRuneAxe), 1);
  EXPECT_EQ(ItemsOfKindHere(kGleamingDwarvenShield), 1);
  // State 5 closes the reward, so the talk that follows offers only words; staying at 4 would hand
  // out the gifts again.
  EXPECT_EQ(Quests().DurekQuestState, 5);
  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(Contains(Messages(), "Maybe I have other important tasks for you later"));
}

TEST_F(FighterDialoguesTest, ACorruptedHeartBringsWoeAndNoGifts) {
  Quests().DurekQuestState = 4;
  // With the same state 4 as for the rewarded heart, this flag alone selects the other ending. It
  // also matters afterwards: both endings reach state 5, but the later talk differs.
  Quests().HeartCorrupted = 1;
  Monster* durek = Neighbour(kAntediluvianDwarf, kAttitudePeaceful);
  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(Contains(Messages(), "Woe! *Woe!* *WOE!!!*"));
  EXPECT_EQ(ItemsOfKindHere(kGleamingDwarvenRuneAxe), 0);
  EXPECT_EQ(Quests().DurekQuestState, 5);
  TalkToAntediluvianDwarf(durek);
  EXPECT_TRUE(Contains(Messages(), "Stop the apocalypse you have created"));
}

TEST_F(FighterDialoguesTest, TheGladiatorsFragmentNeedsRuneAxeAndShieldInHandAndNeverGoesToAnOrcOrTroll) {
  struct Case {
    int race;
    int right_hand;
    int left_hand;
    const char* said;
    bool given;
  };
  // A left hand of -1 means empty. The axe and shield may be held either way round, and the Orc
  // and Troll cases carry the proper gear so that only their race can refuse them.
  const Case cases[] = {
      {kHuman, kLongSword, kDwarvenShield, "armed and shielded with stuff I can respect", false},
      {kHuman, kDwarvenRuneAxe, -1, "armed and shielded with stuff I can respect", false},
      {kHuman, kDwarvenRuneAxe, kDwarvenShield, "gives ", true},
      {kDwarf, kDwarvenShield, kDwarvenRuneAxe, "gives ", true},
      {kOrc, kDwarvenRuneAxe, kDwarvenShield, "A shame that a bastard like you", false},
      {kTroll, kDwarvenShield, kDwarvenRuneAxe, "A shame that a bastard like you", false},
  };
  for (const Case& c : cases) {
    Quests().DwarvenGladiatorGiftGiven = 0;
    // The gear of the case before is still worn, so both hands are emptied first; otherwise a case
    // with an empty left hand could keep an old shield.
    for (const int hand : {kRightHandPart, kLeftHandPart}) {
      if (GetItemAtBodyPart(hand) != nullptr) DeleteItemAtBodyPart(hand);
    }
    Game.Identity.race = c.race;
    Wear(kRightHandPart, c.right_hand);
    if (c.left_hand >= 0) Wear(kLeftHandPart, c.left_hand);
    Monster* gladiator = Neighbour(kDwarvenGladiator, kAttitudePeaceful);
    // Fragments stay in the pack from case to case, so only the difference counts. The Dwarf's
    // case starts with the fragment the Human was given, and its gain is still 1.
    const int64_t fragments = CountCarriedItemsOfType(kAntediluvianDwarvenMapFragment);
    TalkToDwarvenGladiator(gladiator);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.said)) << c.race << ": " << text;
    EXPECT_EQ(CountCarriedItemsOfType(kAntediluvianDwarvenMapFragment) - fragments, c.given ? 1 : 0) << c.race << ": " << text;
    EXPECT_EQ(Quests().DwarvenGladiatorGiftGiven, c.given ? 1 : 0);
    DeleteMonsterAt(kEastX, kEastY);
  }
  // Given once, he only has tips.
  Quests().DwarvenGladiatorGiftGiven = 1;
  // The PC is still the Troll of the last case, with axe and shield in hand, yet he hears a tip
  // and no insult: the gift already given is considered before his race.
  Monster* gladiator = Neighbour(kDwarvenGladiator, kAttitudePeaceful);
  TalkToDwarvenGladiator(gladiator);
  const std::string text = Messages();
  bool tip = false;
  for (const char* line : GladiatorTipTable) tip = tip || Contains(text, line);
  EXPECT_TRUE(tip) << text;
}

TEST_F(FighterDialoguesTest, TheVeteranTellsOfDurekOnlyAfterTheAncientDwarfWasAsked) {
  Monster* veteran = Neighbour(kGrizzledDwarvenVeteran, kAttitudePeaceful);
  TalkToDwarvenVeteran(veteran);
  EXPECT_TRUE(Contains(Messages(), "Do I know ye?"));
  EXPECT_EQ(Quests().AskedAboutDurek, 0);
  // The value 1 stands for the question put to the ancient dwarf. From there the first talk tells
  // the story and leaves the glade unknown, the second names the place and sets 3, and the third
  // only reminds the PC and stays at 3.
  Quests().AskedAboutDurek = 1;
  TalkToDwarvenVeteran(veteran);
  EXPECT_TRUE(Contains(Messages(), "It was a time of wars"));
  EXPECT_EQ(Quests().AntediluvianGladeState, 0);
  TalkToDwarvenVeteran(veteran);
  EXPECT_TRUE(Contains(Messages(), "northern central Vuzirara Chain."));
  EXPECT_EQ(Quests().AskedAboutDurek, 3);
  // The glade that leads to the battlefield shows on the map from now on.
  EXPECT_EQ(Quests().AntediluvianGladeState, kAntediluvianGladeToldOf);
  TalkToDwarvenVeteran(veteran);
  EXPECT_TRUE(Contains(Messages(), "Hast ye still not found ye olden battlefield?"));
  EXPECT_EQ(Quests().AskedAboutDurek, 3);
}

}  // namespace
}  // namespace varn
