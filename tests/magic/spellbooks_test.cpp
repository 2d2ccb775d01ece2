// Spellbooks and reading: the spell of a new book, the learning chance and
// gain, reading to learn, to cast or to close, mishaps, the black tome, the
// level grants, and the read command's refusals and choices.
#include "magic/spellbooks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/chaos_powers.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "items/item_naming.h"
#include "magic/reading.h"
#include "magic/spells.h"
#include "state/item_states.h"
#include "tests/magic/spell_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// Checks how a spellbook turns into spell knowledge: which spell a new book gets, how likely and
// how large the gain is, and what a reading does to the book, the reader and the clock. Most tests
// put a book into the backpack with PackSpellbook, queue the keys for its questions, call
// ReadSpellbook and then look at the messages, charges and knowledge. A failed reading can end in
// a mishap, so the PC gets 500 hit points and a level without teleporting. Literacy is missing at
// first and has to be learned before a reading can succeed.
class SpellbooksTest : public test::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    SetLevelFlag(kLevelFlagNoTeleport);
    Game.Vitals.hitPointBonus += 500;
    Game.Vitals.hitPoints = 500;
  }
};

TEST_F(SpellbooksTest, TheLearningChanceAddsProfessionLevelAndSpell) {
  SetProfession(kWizard, 20);
  SetAttribute(kLearning, 18);
  EXPECT_EQ(SpellLearningChance(nullptr, kSpellFireball), 94);
  // A spell the profession does not favour, a blessed and a cursed book.
  EXPECT_EQ(SpellLearningChance(nullptr, kSpellBless), 94 + 35 - 20);
  Item* book = PackSpellbook(kSpellFireball);
  book->status = kBlessedStatus;
  // The book's status shifts the chance by 20 either way: 94 + 20 = 114 when blessed, 94 - 20 = 74
  // when cursed. A null book leaves it at 94.
  EXPECT_EQ(SpellLearningChance(book, kSpellFireball), 114);
  book->status = kCursedStatus;
  EXPECT_EQ(SpellLearningChance(book, kSpellFireball), 74);
  Game.Birthday = 1 * 30;  // the Book
  EXPECT_EQ(SpellLearningChance(nullptr, kSpellFireball), 114);
  SetProfession(kNecromancer, 1);
  // The birthday goes back to the Candle, or the 20 points which the Book added above (94 to 114)
  // would be in the next sum too.
  Game.Birthday = test::kCandleBirthday;
  // The terms add up to 106; the 54 is three times the Learning of 18.
  EXPECT_EQ(SpellLearningChance(nullptr, kSpellFrostBolt), 20 + 54 - 15 + 5 + 2 + 40);
}

TEST_F(SpellbooksTest, TheGainShrinksWithKnowledgeAndLevel) {
  SetAttribute(kLearning, 20);
  GainSpellKnowledgeFromBook(kSpellLight, 30);
  // min(280, max(20, 30 x 5)) = 150, at factor 100.
  EXPECT_EQ(SpellKnowledge(kSpellLight), 150);
  // Known: max(5, 30 x 2) = 60, at factor 100 - 9 = 91.
  GainSpellKnowledgeFromBook(kSpellLight, 30);
  // 60 x 91 / 100 is 54.6, which is cut to 54, so the knowledge ends at 204.
  EXPECT_EQ(SpellKnowledge(kSpellLight), 150 + 54);
}

TEST_F(SpellbooksTest, TheFirstBookIsTheProfessionsAndADealRunsThroughEverySpell) {
  SetProfession(kWizard, 1);
  const std::set<int> first_spells = {kSpellMagicMissile, kSpellAcidBolt, kSpellFireBolt,
                                      kSpellFrostBolt, kSpellLightningBolt};
  FirstSpellbookPending = 1;
  EXPECT_EQ(first_spells.count(RandomSpellbookSpell()), 1u);
  // The pending flag is used up by the first draw, so it has to be set again before each further
  // case.
  EXPECT_EQ(FirstSpellbookPending, 0);
  Game.Birthday = 4 * 30;  // the Salamander
  FirstSpellbookPending = 1;
  // Under the Salamander the choice among the five bolts and missiles shrinks to one, so the
  // result can be compared exactly.
  EXPECT_EQ(RandomSpellbookSpell(), kSpellFireBolt);
  SetProfession(kFighter, 1);
  FirstSpellbookPending = 1;
  RandomSpellbookSpell();
  // A Fighter has no first spell of the profession, and the draw leaves the flag standing.
  EXPECT_EQ(FirstSpellbookPending, 1);

  SetSpellbookDealMode(0);
  std::set<int> dealt;
  for (int book = 0; book < kSpellCount; ++book) dealt.insert(RandomSpellbookSpell());
  // As many draws as there are spells give as many different spells, so no spell comes twice
  // within one deal.
  EXPECT_EQ(dealt.size(), static_cast<size_t>(kSpellCount));
  const int next = RandomSpellbookSpell();
  int marked = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) marked += IsSpellDealt(spell) ? 1 : 0;
  // The draw after a full deal begins a new one: the old marks are gone and only the spell just
  // drawn is marked.
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(IsSpellDealt(next));
}

TEST_F(SpellbooksTest, TheLevelGrantsFollowTheTables) {
  SetProfession(kElementalist, 1);
  GrantElementalistSpells();
  EXPECT_EQ(SpellKnowledge(kSpellBurningHands), 55);
  EXPECT_EQ(SpellKnowledge(kSpellFrostBolt), 17);
  EXPECT_EQ(SpellKnowledge(kSpellFireBolt), 0);
  // The grants add to what is known, so the spells are cleared first; the numbers below then come
  // from the level 25 call alone.
  InitializeSpellSystem();
  SetProfession(kElementalist, 25);
  GrantElementalistSpells();
  EXPECT_EQ(SpellKnowledge(kSpellBurningHands), 100);
  EXPECT_EQ(SpellKnowledge(kSpellFireBolt), 150);
  EXPECT_EQ(SpellKnowledge(kSpellFrostBolt), 150);
  EXPECT_EQ(SpellKnowledge(kSpellFireball), 8);
  EXPECT_EQ(SpellKnowledge(kSpellEarthquake), 5);
  EXPECT_EQ(SpellKnowledge(kSpellImprovedFireball), 5);
  EXPECT_EQ(SpellKnowledge(kSpellLightningBall), 5);
  EXPECT_EQ(SpellKnowledge(kSpellIceBall), 5);

  InitializeSpellSystem();
  SetProfession(kWizard, 50);
  GrantWizardAllSpellKnowledge();
  for (int spell = 0; spell < kSpellCount; ++spell) {
    // Both sides are truth values, so this demands some knowledge of each spell but Wish, and none
    // of Wish.
    EXPECT_EQ(SpellKnowledge(spell) > 0, spell != kSpellWish) << spell;
  }
  SetProfession(kWizard, 24);
  GrantWizardLevelSpell();
  // Level 24 grants nothing and says nothing, while level 25 below does both.
  EXPECT_EQ(Messages(), "");
  int before = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) before += SpellKnowledge(spell);
  SetProfession(kWizard, 25);
  GrantWizardLevelSpell();
  int after = 0;
  for (int spell = 0; spell < kSpellCount; ++spell) after += SpellKnowledge(spell);
  // The sums run over all spells, so the test need not know which spell received the points.
  EXPECT_GE(after - before, 25);
  EXPECT_TRUE(Contains(Messages(), " spell."));
}

TEST_F(SpellbooksTest, ALastChargeVanishesOnlyAfterASuccess) {
  SetProfession(kWizard, 20);
  SetAttribute(kLearning, 20);
  Item* book = PackSpellbook(kSpellMagicMissile, 1);
  // Without Literacy nothing is deciphered and the charge stays.
  EXPECT_FALSE(ReadSpellbook(book));
  EXPECT_TRUE(Contains(Messages(), "You don't manage to decipher the contents of the"));
  EXPECT_EQ(book->charges, 1);
  test::SpellTest::LearnLiteracy();
  // The name is taken before the reading, because a success uses up the last charge and the book
  // disappears with it. The pointer must not be used after that.
  const std::string name = ItemName(book);
  EXPECT_TRUE(ReadSpellbook(book));
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "You start to page through the " + name + ".")) << messages;
  EXPECT_TRUE(Contains(messages, "You learn the 'Magic Missile' spell.")) << messages;
  EXPECT_TRUE(Contains(messages, "The " + name + " suddenly disappears.")) << messages;
  EXPECT_TRUE(IsSpellbookIdentified(kSpellMagicMissile));
}

TEST_F(SpellbooksTest, ABookOfAKnownSpellAsksToCastLearnOrClose) {
  LearnLiteracy();
  SetSpell(kSpellLight, 20);
  IdentifySpellbook(kSpellLight);
  Item* book = PackSpellbook(kSpellLight);
  // Set to 1 beforehand, so that the 0 found after closing the book shows that the reading itself
  // took the action back.
  Game.PCActionTookTime = 1;
  Type("z");
  EXPECT_FALSE(ReadSpellbook(book));
  EXPECT_TRUE(Contains(Messages(), "You close the spellbook."));
  EXPECT_EQ(Game.PCActionTookTime, 0);
  Game.PowerPoints.powerPointBase = 500;
  Game.PowerPoints.powerPoints = 100;
  // Casting from the book costs three times the spell's normal power. The result is still false,
  // since nothing was learned.
  const int cost = 3 * SpellPowerCost(kSpellLight);
  Type("c");
  EXPECT_FALSE(ReadSpellbook(book));
  EXPECT_TRUE(Contains(Messages(), "This area seems to get slightly brighter."));
  EXPECT_EQ(Game.PowerPoints.powerPoints, 100 - cost);
  Type("l");
  ReadSpellbook(book);
  EXPECT_TRUE(Contains(Messages(), "You start to page through the"));
  // The option reads the book without asking.
  SetConfigValue("No_Book_Spellcasting", "true", true);
  // No key is queued here: with the option on, the question must not come up.
  ReadSpellbook(book);
  EXPECT_TRUE(Contains(Messages(), "You start to page through the"));
}

TEST_F(SpellbooksTest, AMindcrafterOrBarbarianWhoFailsAlwaysSuffersAMishap) {
  LearnLiteracy();
  for (int profession : {kMindcrafter, kBarbarian}) {
    SCOPED_TRACE(profession);
    SetProfession(profession, 1);
    // A chance below zero makes each reading fail, so the loop tests only what a failure does.
    // Twelve readings give the random outcome room to vary, and the two messages ruled out below
    // are those of a failure or reading without a mishap.
    ASSERT_LT(SpellLearningChance(nullptr, kSpellAcidBall), 0);
    for (int reading = 0; reading < 12; ++reading) {
      Item* book = PackSpellbook(kSpellAcidBall);
      Game.Vitals.hitPoints = 500;
      ReadSpellbook(book);
      const std::string messages = Messages();
      EXPECT_FALSE(Contains(messages, "do not understand")) << messages;
      EXPECT_FALSE(Contains(messages, "new insights")) << messages;
      // PackSpellbook returns backpack entry 0, so the old book has to go before the next one is
      // packed.
      DeleteItemFromBackpack(book);
    }
  }
}

TEST_F(SpellbooksTest, TheBlackTomeCorruptsAndNeverWearsOut) {
  LearnLiteracy();
  // The random numbers from a point where the reading draws a cheap spell:
  // a reading time of 6 to 10 turns.
  RandomGeneratorState cheap_spell = GetRandomGeneratorState();
  for (;;) {
    // The state is kept before the two draws, not after them. If the second draw gives a spell
    // that is too dear, the search goes on from the numbers that follow.
    cheap_spell = GetRandomGeneratorState();
    Random(100);
    if (SpellDefinitionTable[Random(kSpellCount)].base_cost <= 7) break;
  }
  // From the first corruption level, far from the next one.
  const int64_t start = CorruptionThresholdTable[1];
  Game.Corruption.corruptionPoints = start;
  // Adding 200 points directly shows what the tome should cost this PC; the points are then put
  // back, so that the reading starts from the same value.
  AddCorruptionPoints(200);
  const int64_t expected = Game.Corruption.corruptionPoints;
  ASSERT_GT(expected, start);
  ASSERT_EQ(CorruptionLevel(), 1);
  Game.Corruption.corruptionPoints = start;
  // The tome is packed with no charges and is still readable.
  Item* tome = PackSpellbook(0, 0, kBlackTomeOfZozirevazi);
  // The state is restored right before the reading, because any draw in between would shift the
  // numbers and lose the cheap spell.
  SetRandomGeneratorState(cheap_spell);
  EXPECT_FALSE(ReadSpellbook(tome));
  EXPECT_TRUE(Contains(Messages(),
                       "You start to read the ancient scribblings in this disturbing tome."));
  EXPECT_EQ(Game.Corruption.corruptionPoints, expected);
}

TEST_F(SpellbooksTest, ABookOfNoSpellIsNamedAndReadAsUnknown) {
  // The spells are numbered 0 to 46, so 57 lies outside every table indexed by spell.
  Item* book = PackSpellbook(57);
  EXPECT_EQ(ItemName(book), "spellbook of an unknown spell");
  book->known = 1;
  EXPECT_EQ(ItemName(book), "spellbook of an unknown spell");
  EXPECT_EQ(SpellbookValue(57), 0);
  EXPECT_FALSE(IsSpellbookIdentified(57));
  EXPECT_FALSE(ReadSpellbook(book));
  EXPECT_TRUE(Contains(Messages(), "You do not understand the contents of this spellbook."));
  // The refusal comes before a long action is started, so no turns are left to pass.
  EXPECT_EQ(MultiTurnState().MultiTurnActionTurnsLeft, 0);
}

TEST_F(SpellbooksTest, TheReadCommandRefusesFreeAndReadsABookFromTheBackpack) {
  PackSpellbook(kSpellLight);
  struct Case {
    const char* what;
    void (*prepare)();
    const char* refusal;
  };
  // The order matters, because Literacy learned in the third case stays with the PC. The
  // illiterate case has to come before it, and the reading after the loop relies on it. In the
  // first case the PC is blind and illiterate, and blindness is answered first.
  const Case cases[] = {
      {"blind", [] { AddPCBlindness(10); }, "You don't see anything."},
      {"illiterate", [] {}, "You don't know how to read."},
      {"confused", [] { LearnLiteracy(); AddPCConfusion(10); },
       "You are too confused to understand the meaning of any runes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game.StatusCounters = {};
    c.prepare();
    Type("r");
    // Only r is queued: each refusal comes before the question for an item, and false means that
    // the turn was not spent.
    EXPECT_FALSE(PlayTurn());
    EXPECT_TRUE(Contains(Messages(), c.refusal));
  }
  Game.StatusCounters = {};
  // The reading's turns pass inside the command.
  Type("ra");
  PlayTurn();
  EXPECT_TRUE(Contains(Messages(), "You start to page through the"));
}

}  // namespace
}  // namespace varn
