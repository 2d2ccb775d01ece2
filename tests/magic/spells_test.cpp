// Spell knowledge: names by profession and the sorted list, the effectivity
// countdowns and gains, knowledge limits and quick-cast digits, the GSPD
// chunk, and the spell section of the character log.
#include "magic/spells.h"

#include <gtest/gtest.h>

#include <string>

#include "core/byte_stream.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/text.h"
#include "core/version.h"
#include "records/game_log.h"
#include "tests/magic/spell_fixture.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Checks the spell records themselves: names and list order, knowledge, effectivity with its
// countdown, quick-cast digits, and their way through the saved chunk. SetSpell writes chosen
// values by saving the chunk, overwriting one record and loading it again, so it can also plant
// values that normal play would not give. SavedChunk and Load do the same round trip in the open,
// and WithCount cuts or miscounts a chunk to test the loader. The sorted list depends on the
// profession, so tests that need its order set the profession first and then sort.
class SpellsTest : public test::SpellTest {
 protected:
  static std::string SavedChunk() {
    StringSink sink;
    EXPECT_TRUE(SaveSpellChunk(sink));
    return sink.bytes();
  }

  static bool Load(const std::string& bytes, std::string* error = nullptr) {
    StringSource source(bytes);
    return LoadSpellChunk(source, error);
  }

  // The bytes of a chunk that holds `count` spells.
  static std::string WithCount(const std::string& chunk, int32_t count) {
    StringSink head;
    WriteLittleEndian(head, count);
    std::string bytes = chunk.substr(0, 8) + head.bytes();
    // A chunk has 8 bytes of head, 4 of count and 18 for each spell. The head is copied unchanged,
    // and substr stops at the end of the data, so a count of 48 still brings only 47 records. A
    // negative count brings none.
    return bytes + chunk.substr(12, 18 * static_cast<size_t>(std::max(count, 0)));
  }
};

TEST_F(SpellsTest, DivineCastersSeeAndSortTheDivineNames) {
  for (int profession : {kPriest, kFighter}) {
    SCOPED_TRACE(profession);
    SetProfession(profession, 1);
    SortSpellsByName();
    EXPECT_EQ(SpellName(kSpellMagicMissile),
              profession == kPriest ? "Minor Punishment" : "Magic Missile");
    EXPECT_EQ(SpellName(kSpellLight), "Light");  // no divine name
    for (int position = 1; position < kSpellCount; ++position) {
      // The comparison is strict, so two spells that share a name would fail here as well as a
      // wrong order.
      EXPECT_LT(SpellName(SpellAtListPosition(position - 1)), SpellName(SpellAtListPosition(position)));
    }
    for (int spell = 0; spell < kSpellCount; ++spell) {
      // Position and spell number must be inverse to each other, or a letter in the list would
      // pick the wrong spell.
      EXPECT_EQ(SpellAtListPosition(SpellListPosition(spell)), spell);
    }
  }
}

TEST_F(SpellsTest, EverySpellHasItsDetailsInTheManual) {
  for (int spell = 0; spell < kSpellCount; ++spell) {
    // Comparing the label itself also catches a lookup that answers with some other section.
    EXPECT_EQ(FindManualSection(SpellIdentifier(spell)).label, SpellIdentifier(spell));
  }
}

TEST_F(SpellsTest, ANewGameStartsEachCountdownAtTheProfessionsMultiplier) {
  struct Case {
    int profession;
    int spell;
    int countdown;
  };
  const Case cases[] = {
      {kPaladin, kSpellMagicMissile, 3},    {kPaladin, kSpellCureLightWounds, 2},
      {kWizard, kSpellBless, 2},            {kWizard, kSpellFireball, 1},
      {kPriest, kSpellFireball, 2},         {kDruid, kSpellBless, 1},
      {kFighter, kSpellMagicMissile, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SpellDefinitionTable[c.spell].name);
    InitializeSpellSystem();
    SetProfession(c.profession, 1);
    // The spells are cleared before the profession is set, so a countdown fixed at clearing time
    // would be that of the former profession.
    SortSpellsByName();
    EXPECT_EQ(SpellEffectivityCountdown(c.spell), c.countdown);
    EXPECT_EQ(SpellEffectivity(c.spell), 0);
  }
}

TEST_F(SpellsTest, EffectivityGrowsWithCastingsUpToTwiceTheLearning) {
  SetProfession(kWizard, 1);
  SortSpellsByName();
  ChangeSpellKnowledge(kSpellFireBolt, 100);
  ImproveSpellEffectivity(kSpellFireBolt);
  EXPECT_TRUE(Contains(Messages(),
                       "You become more efficient in using the 'Fire Bolt' spell (now +1)."));
  // The Wizard's multiplier for this spell is 1, so one casting reached +1, and the next step
  // takes 2.
  EXPECT_EQ(SpellEffectivityCountdown(kSpellFireBolt), 2);
  // Learning 10: each step needs one casting more, up to +20.
  for (int casting = 0; casting < 300; ++casting) ImproveSpellEffectivity(kSpellFireBolt);
  EXPECT_EQ(SpellEffectivity(kSpellFireBolt), 20);
  const int countdown = SpellEffectivityCountdown(kSpellFireBolt);
  ImproveSpellEffectivity(kSpellFireBolt);
  // At the limit the countdown stands still too, instead of running down without effect.
  EXPECT_EQ(SpellEffectivityCountdown(kSpellFireBolt), countdown);
  EXPECT_EQ(SpellEffectivity(kSpellFireBolt), 20);
  // A casting from a book and an unknown spell teach nothing.
  Game.BookCastingFlag = 1;
  // Learning 30 lifts the limit to 60, so that only the book flag can hold the countdown back now.
  SetAttribute(kLearning, 30);
  ImproveSpellEffectivity(kSpellFireBolt);
  EXPECT_EQ(SpellEffectivityCountdown(kSpellFireBolt), countdown);
  Game.BookCastingFlag = 0;
  ImproveSpellEffectivity(kSpellLight);
  EXPECT_EQ(SpellEffectivityCountdown(kSpellLight), 1);
}

TEST_F(SpellsTest, KnowledgeStaysWithinItsRangeAndAnUnknownSpellLosesItsDigit) {
  SetSpell(kSpellLight, 5, 2, 3, 4);
  EXPECT_EQ(SpellForQuickCastDigit(4), kSpellLight);
  // The return value is the new knowledge, not the change. Reaching 0 also clears the digit and
  // the effectivity, which would otherwise belong to a spell the PC no longer knows.
  EXPECT_EQ(ChangeSpellKnowledge(kSpellLight, -5), 0);
  EXPECT_EQ(SpellQuickCastDigit(kSpellLight), -1);
  EXPECT_EQ(SpellEffectivity(kSpellLight), 0);
  EXPECT_FALSE(KnowsAnySpell());
  EXPECT_EQ(ChangeSpellKnowledge(kSpellLight, 1), 1);
  // 1 + 40000 is held at the upper limit, and the -50000 that follows stops at 0 instead of going
  // negative.
  EXPECT_EQ(ChangeSpellKnowledge(kSpellLight, 40000), kMostSpellKnowledge);
  EXPECT_EQ(ChangeSpellKnowledge(kSpellLight, -50000), 0);
  EXPECT_TRUE(QuickCastDigits().empty());
}

TEST_F(SpellsTest, ADigitOnTwoSpellsAnswersTheLowerNumberAndBindingMovesIt) {
  // Two spells on one digit can be planted here because SetSpell goes through the chunk, whereas
  // BindQuickCastDigit takes the digit from its other holders.
  SetSpell(kSpellHeal, 5, 0, 3, 7);
  SetSpell(kSpellKnock, 5, 0, 3, 7);
  SetSpell(kSpellLight, 5, 0, 3, 2);
  EXPECT_EQ(SpellForQuickCastDigit(7), kSpellKnock);
  // A shared digit is listed once, and the digits come in rising order.
  EXPECT_EQ(QuickCastDigits(), "27");
  BindQuickCastDigit(kSpellLight, 7);
  EXPECT_EQ(SpellForQuickCastDigit(7), kSpellLight);
  EXPECT_EQ(SpellQuickCastDigit(kSpellHeal), -1);
  EXPECT_EQ(SpellQuickCastDigit(kSpellKnock), -1);
  // Light gives up its old 2 as it takes the 7: a spell has one digit at most.
  EXPECT_EQ(QuickCastDigits(), "7");
  WipeQuickCastDigits();
  EXPECT_EQ(SpellForQuickCastDigit(7), -1);
}

TEST_F(SpellsTest, TheChunkKeepsEveryFieldAndFillsWhatAShorterFileLacks) {
  SetProfession(kWizard, 1);
  SetSpell(kSpellHeal, 321, 4, 9, 5);
  IdentifySpellbook(kSpellHeal);
  const std::string chunk = SavedChunk();
  // The 850 bytes are the count, 4, and 47 records of 18, which make 846.
  EXPECT_EQ(chunk.size(), 8u + 850u);
  // Memory is cleared first, so that what is found afterwards can only come from the chunk.
  InitializeSpellSystem();
  ASSERT_TRUE(Load(chunk));
  EXPECT_EQ(SavedChunk(), chunk);
  EXPECT_EQ(SpellKnowledge(kSpellHeal), 321);
  EXPECT_EQ(SpellEffectivity(kSpellHeal), 4);
  EXPECT_EQ(SpellEffectivityCountdown(kSpellHeal), 9);
  EXPECT_EQ(SpellQuickCastDigit(kSpellHeal), 5);
  EXPECT_TRUE(IsSpellbookIdentified(kSpellHeal));

  // A file of 40 spells: 40..46 are fresh, their books unpermuted.
  SetSpell(kSpellIceBall, 50, 3, 2, 1);
  ASSERT_TRUE(Load(WithCount(SavedChunk(), 40)));
  for (int spell = 40; spell < kSpellCount; ++spell) {
    EXPECT_EQ(SpellKnowledge(spell), 0);
    EXPECT_EQ(SpellbookAppearanceRow(spell), spell);
    EXPECT_EQ(SpellQuickCastDigit(spell), -1);
    // With no saved countdown to take, the loader starts each of these spells at the multiplier of
    // the current profession.
    EXPECT_EQ(SpellEffectivityCountdown(spell), SpellEffectivityMultiplier(spell));
  }
  EXPECT_EQ(SpellKnowledge(kSpellHeal), 321);

  std::string error;
  // A count one above the game's own is refused with a message; a negative count and a chunk short
  // of its last byte are refused as well.
  EXPECT_FALSE(Load(WithCount(chunk, kSpellCount + 1), &error));
  EXPECT_EQ(error, Format("VARN %s provides only %d of the requested %d spells.", kShortVersionText,
                          kSpellCount, kSpellCount + 1));
  EXPECT_FALSE(Load(WithCount(chunk, -1), &error));
  EXPECT_FALSE(Load(chunk.substr(0, chunk.size() - 1), &error));
}

TEST_F(SpellsTest, ValuesNoGameWritesArePutInRangeOnLoading) {
  SetProfession(kWizard, 1);
  SetSpell(kSpellLight, 5, 2, 3, 12);
  // A digit outside 0 to 9 becomes -1, which means no digit, and is not moved to the nearest valid
  // one.
  EXPECT_EQ(SpellQuickCastDigit(kSpellLight), -1);
  SetSpell(kSpellLight, -7, 2, 3, -3);
  EXPECT_EQ(SpellKnowledge(kSpellLight), 0);
  EXPECT_EQ(SpellQuickCastDigit(kSpellLight), -1);
  SetSpell(kSpellLight, 40000, -4, 0, 9);
  EXPECT_EQ(SpellKnowledge(kSpellLight), kMostSpellKnowledge);
  EXPECT_EQ(SpellEffectivity(kSpellLight), 0);
  // A countdown below 1 is replaced by the length of a whole step, effectivity + 1 times the
  // multiplier: here (0 + 1) x 1 = 1.
  EXPECT_EQ(SpellEffectivityCountdown(kSpellLight), 1);
  EXPECT_EQ(SpellQuickCastDigit(kSpellLight), 9);
  SetSpell(kSpellLight, 10, 5, -2);
  // The same rule at effectivity 5 gives (5 + 1) x 1 = 6.
  EXPECT_EQ(SpellEffectivityCountdown(kSpellLight), 6);
}

TEST_F(SpellsTest, ALoadedGameKeepsItsEffectivityWhenSorted) {
  SetProfession(kWizard, 1);
  SetSpell(kSpellLight, 5, 7, 4);
  SortSpellsByName();
  // Sorting also happens in a loaded game, so it must not start the effectivity afresh.
  EXPECT_EQ(SpellEffectivity(kSpellLight), 7);
  InitializeSpellSystem();
  ChangeSpellKnowledge(kSpellLight, 5);
  SortSpellsByName();
  EXPECT_EQ(SpellEffectivity(kSpellLight), 0);
}

TEST_F(SpellsTest, TheCharacterLogListsTheKnownSpells) {
  ClearGameLog(1);
  LogKnownSpells();
  // Without a known spell not even the heading is written.
  EXPECT_TRUE(GameLogLines().empty());
  SetSpell(kSpellLight, 120, 3);
  SetSpell(kSpellCureLightWounds, 7);
  SortSpellsByName();
  LogKnownSpells();
  const std::vector<std::string>& lines = GameLogLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(76, '-'));
  EXPECT_EQ(lines[1], "                                   Spells");
  // The names are padded to the longest known one, the 17 letters and spaces of Cure Light Wounds,
  // so that the colons line up.
  EXPECT_EQ(lines[4], Format("   Cure Light Wounds:     7, %3dpp     (Effectivity: +0)",
                             SpellPowerCost(kSpellCureLightWounds)));
  EXPECT_EQ(lines[5], Format("   Light            :   120, %3dpp     (Effectivity: +3)",
                             SpellPowerCost(kSpellLight)));
  // The log outlives the test, so its lines are removed here.
  ClearGameLog(1);
}

}  // namespace
}  // namespace varn
