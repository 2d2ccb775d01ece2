// The tome of donors: its stories, which readers it blesses, the rest it
// needs before it opens again, and the hero names it varies in the telling.
#include "magic/tome_of_legends.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "character/alignment.h"
#include "character/experience.h"
#include "character/status.h"
#include "core/random.h"
#include "data/hero_names.h"
#include "data/item_kinds.h"
#include "items/item_definition.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"

namespace varn {
namespace {

// Reads the tome under different curses, alignments and stored rests, and checks the story told,
// the changes to the PC and the turns until it opens again. SetUp gives a lawful reader at turn
// 1000, a rested tome and a known item type; tests then alter just what they need.
// ReadTomeOfDonors runs a whole reading, while GrantTomeBlessing is called directly where one
// blessing is to be judged without the reading's own rest. ArrangeBlessing must come right before
// that call, as it prepares the next random draw. The hero name tests need no game fixture, only a
// seeded generator.
constexpr int kVeryLawfulAlignment = 3000;
constexpr int kVeryChaoticAlignment = -3000;

class TomeTest : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.Misc.alignment = kVeryLawfulAlignment;
    Game.Vitals.turnCounter = 1000;
    Game.TomeLastReadTurn = 0;
    Game.TomeRestTurns = 0;
    // A known tome starts straight with its story; for an unknown one the introduction would come
    // first and break the checks on how the text begins.
    SetItemTypeKnown(kTomeOfDonors, true);
  }

  static std::unique_ptr<Item> Tome(int status, int kind = kTomeOfDonors) {
    std::unique_ptr<Item> tome = test::Stack(kind, 1);
    tome->status = status;
    return tome;
  }

  // Leaves the random numbers so that the next blessing drawn is one of
  // first..last.
  static void ArrangeBlessing(int first, int last) {
    // Each round saves the generator, draws, and restores the saved state if the draw fits, so the
    // next Random(23) repeats it. A draw that misses is left spent, which moves the search on. The
    // loop has no other end, so the range must contain a value that Random(23) can return.
    for (;;) {
      const RandomGeneratorState before = GetRandomGeneratorState();
      const int drawn = Random(23);
      if (drawn >= first && drawn <= last) {
        SetRandomGeneratorState(before);
        return;
      }
    }
  }

  // Whatever a blessing could change on the PC.
  static auto Blessings() {
    // Arrays are copied into vectors and the tuple is returned by value, so a result taken before
    // a reading stays as it was and can be compared with one taken afterwards. The rest turns are
    // left out because they change even without a blessing.
    const auto& a = Game.Attributes;
    return std::make_tuple(
        std::vector<int32_t>(std::begin(a.base), std::end(a.base)),
        std::vector<int32_t>(std::begin(a.potential), std::end(a.potential)),
        Game.Misc.PCIntrinsicFlags,
        std::vector<int64_t>(std::begin(Game.Misc.GodFavor), std::end(Game.Misc.GodFavor)),
        Game.StatusCounters.blessing, Game.PCBaseSpeedWord, Game.Vitals.experience,
        Game.Vitals.hitPointBonus, Game.PowerPoints.powerPointBase, Game.Vitals.hitPoints);
  }
};

TEST_F(TomeTest, ACursedTomeTellsATitleStoryNeverBlessesAndRestsFiftyToAHundredFortyNineTurns) {
  for (int reading = 0; reading < 30; ++reading) {
    // The rest would otherwise build up from reading to reading, and the bounds of 50 and 149 hold
    // for a single one.
    Game.TomeRestTurns = 0;
    const auto before = Blessings();
    std::unique_ptr<Item> tome = Tome(0);
    ReadTomeOfDonors(tome.get(), 1);
    const std::string told = Messages();
    // Searching backwards from position 0 can match only at the start, so this is a test of how
    // the text begins.
    EXPECT_EQ(told.rfind("You read the ", 0), 0u) << told;
    EXPECT_NE(told.find(" who was "), std::string::npos) << told;
    // The search starts at 1 to skip the opening words at 0; a hit further on would mean a second
    // story.
    EXPECT_EQ(told.find("You read", 1), std::string::npos) << "one story only: " << told;
    EXPECT_EQ(Blessings(), before) << told;
    EXPECT_EQ(Game.TomeLastReadTurn, 1000);
    EXPECT_GE(Game.TomeRestTurns, 50);
    EXPECT_LE(Game.TomeRestTurns, 149);
    EXPECT_TRUE(IsTomeOfDonorsResting());
  }
  // It opens again once the rest has passed, not a turn earlier.
  Game.Vitals.turnCounter = 1000 + Game.TomeRestTurns - 1;
  // The rest counts from the turn of reading: with a rest of 80 the tome is still closed at turn
  // 1079 and opens at 1080.
  EXPECT_TRUE(IsTomeOfDonorsResting());
  ++Game.Vitals.turnCounter;
  EXPECT_FALSE(IsTomeOfDonorsResting());
}

TEST_F(TomeTest, AChaoticReaderHearsTheStoryAndGetsNothing) {
  Game.Misc.alignment = kVeryChaoticAlignment;
  for (int status : {1, 2}) {
    for (int reading = 0; reading < 20; ++reading) {
      Game.TomeRestTurns = 0;
      const auto before = Blessings();
      std::unique_ptr<Item> tome = Tome(status);
      ReadTomeOfDonors(tome.get(), 1);
      const std::string told = Messages();
      EXPECT_EQ(told.rfind("You read ", 0), 0u) << told;
      EXPECT_EQ(Blessings(), before) << told;
      EXPECT_LE(Game.TomeRestTurns, 149) << "no blessing lengthened the rest";
    }
  }
}

TEST_F(TomeTest, TheRestGrowsWithEveryReadingAndStaysAtMostTenThousand) {
  for (int status : {1, 2}) {
    // Set once per status and not per reading, so that forty readings add to the same rest.
    Game.TomeRestTurns = 0;
    for (int reading = 0; reading < 40; ++reading) {
      const int before = Game.TomeRestTurns;
      std::unique_ptr<Item> tome = Tome(status);
      ReadTomeOfDonors(tome.get(), 1);
      ClearCapturedMessages();
      // The first reading must give at least 50 turns, and later ones may not shorten the rest.
      // Once it stands at 10000, this and the next check together leave 10000 as the only result.
      EXPECT_GE(Game.TomeRestTurns, std::max(50, before));
      EXPECT_LE(Game.TomeRestTurns, 10000);
    }
    // Forty rests of at most 149 turns would come to 5960, so reaching 10000 takes more than the
    // plain rest of a cursed reading.
    EXPECT_EQ(Game.TomeRestTurns, 10000) << "forty readings reach the longest rest";
  }
  // A rest from a file beyond the longest, or below nothing.
  for (int32_t stored : {std::numeric_limits<int32_t>::max(), -7}) {
    // Adding turns to the largest int32_t overflows in 32 bits, and -7 plus a rest of 50 would
    // give 43. Both must still end within 50 to 10000.
    Game.TomeRestTurns = stored;
    std::unique_ptr<Item> tome = Tome(2);
    ReadTomeOfDonors(tome.get(), 1);
    ClearCapturedMessages();
    EXPECT_GE(Game.TomeRestTurns, 50) << stored;
    EXPECT_LE(Game.TomeRestTurns, 10000) << stored;
  }
}

TEST_F(TomeTest, RefreshingAtFullStrengthRaisesWillpowerAndToughness) {
  std::unique_ptr<Item> tome = Tome(1);
  // At full hit and power points.
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  SetPCPowerPoints(GetPCMaxPowerPoints());
  AddPCPoison(5, 2);
  AddPCStun(10);
  // This comes after the poison and stun, because any random number drawn between here and the
  // grant would use up the arranged one.
  ArrangeBlessing(10, 12);
  GrantTomeBlessing(tome.get());
  EXPECT_EQ(Messages(), "You feel refreshed!");
  EXPECT_EQ(Game.Attributes.base[kWillpower], 11);
  EXPECT_EQ(Game.Attributes.base[kToughness], 11);
  EXPECT_FALSE(IsPCPoisoned());
  EXPECT_FALSE(IsPCStunned());
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());

  // Hurt: healed and restored, but no stronger.
  Game.Vitals.hitPoints = 3;
  ArrangeBlessing(10, 12);
  GrantTomeBlessing(tome.get());
  EXPECT_EQ(Messages(), "You feel refreshed!");
  // Still 11 from the first grant: with hit points at 3 the same blessing heals but adds nothing
  // to the attributes.
  EXPECT_EQ(Game.Attributes.base[kWillpower], 11);
  EXPECT_EQ(Game.Attributes.base[kToughness], 11);
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
  EXPECT_EQ(GetPCPowerPoints(), GetPCMaxPowerPoints());
}

TEST_F(TomeTest, BlessingsThatLastLengthenTheRest) {
  struct Case {
    int first;
    int last;
    const char* message;
    int least;
    int most;
  };
  const Case cases[] = {
      {13, 13, "You feel much sharper after reading this.", 1000, 1999},
      {14, 14, "You learn a lot!", 6000, 11999},
      {15, 15, "You suddenly feel well prepared for being eaten alive!", 500, 2499},
      {17, 17, "You feel bolder!", 3000, 5999},
      {22, 22, "You suddenly feel well prepared for remaining unphased!", 500, 2499},
  };
  std::unique_ptr<Item> tome = Tome(1);
  for (const Case& c : cases) {
    // Starting from 0 makes the final value the blessing's own share, with both bounds included,
    // such as 1000 to 1999 for blessing 13.
    Game.TomeRestTurns = 0;
    ArrangeBlessing(c.first, c.last);
    GrantTomeBlessing(tome.get());
    EXPECT_NE(Messages().find(c.message), std::string::npos) << c.first;
    EXPECT_GE(Game.TomeRestTurns, c.least) << c.first;
    EXPECT_LE(Game.TomeRestTurns, c.most) << c.first;
  }
  // These gains outlast the blessing that gave them, so they can be checked together once the loop
  // is done.
  EXPECT_TRUE(PCHasIntrinsic(kAcidResistance));
  EXPECT_TRUE(PCHasIntrinsic(kParalysisResistance));
  EXPECT_EQ(Game.Attributes.base[kStrength], 11);
  EXPECT_EQ(Game.Attributes.base[kLearning], 12);
}

TEST_F(TomeTest, TheFirstReadingOfTheUnknownTomeIntroducesItAndIdentifiesIt) {
  SetItemTypeKnown(kTomeOfDonors, false);
  std::unique_ptr<Item> tome = Tome(0);
  ReadTomeOfDonors(tome.get(), 1);
  const std::string told = Messages();
  EXPECT_EQ(told.rfind("You seem to have discovered the legendary tome of donors. This tome is "
                       "said to collect the legends of all Radodezev heroes",
                       0),
            0u)
      << told;
  EXPECT_NE(told.find("You start paging through the tome and discover a story... You read the "),
            std::string::npos)
      << told;
  EXPECT_TRUE(IsItemTypeKnown(kTomeOfDonors));
  // The reading identifies the kind for the game and also marks this one copy as known.
  EXPECT_EQ(tome->known, 1);
}

TEST_F(TomeTest, TheRuinedLibramIsIllegibleAndNeedsNoRest) {
  std::unique_ptr<Item> libram = Tome(2, kRuinedLibram);
  const auto before = Blessings();
  ReadTomeOfDonors(libram.get(), 0);
  EXPECT_EQ(Messages().rfind("This enormous libram seems to have contained stories", 0), 0u);
  EXPECT_TRUE(IsItemTypeKnown(kRuinedLibram));
  EXPECT_EQ(Blessings(), before);
  // SetUp left the rest at 0 and the libram must not add to it, so at turn 1000 the tome of donors
  // is still open.
  EXPECT_EQ(Game.TomeRestTurns, 0);
  EXPECT_FALSE(IsTomeOfDonorsResting());
}

TEST(HeroNames, TheTableHoldsDistinctNamesThatTheTellingVariesLightly) {
  SeedRandom(20261214);
  ASSERT_EQ(HeroNameTable.size(), static_cast<size_t>(kHeroNameCount));
  // The set drops duplicates, so a repeated name would make it smaller than the table.
  std::set<std::string_view> names(HeroNameTable.begin(), HeroNameTable.end());
  EXPECT_EQ(names.size(), HeroNameTable.size());
  int varied = 0;
  for (std::string_view stored : HeroNameTable) {
    const std::string told = VaryHeroName(stored);
    EXPECT_FALSE(told.empty());
    EXPECT_EQ(told.find('%'), std::string::npos) << stored;
    // A light variation: a letter here or there.
    EXPECT_LE(told.size(), stored.size() + 4) << stored << " became " << told;
    // The 2 is added to the told length because subtracting it from an unsigned size would wrap
    // for a very short name. A stored name of 10 letters may thus be told with 8 to 14.
    EXPECT_GE(told.size() + 2, stored.size()) << stored << " became " << told;
    for (const char* word : {" of ", " the "}) {
      if (stored.find(word) != std::string_view::npos) {
        EXPECT_NE(told.find(word), std::string::npos) << stored << " became " << told;
      }
    }
    if (told != stored) ++varied;
  }
  EXPECT_GT(varied, 0);
  // Some names must change, yet fewer than half of the table, so most are told as stored.
  EXPECT_LT(varied, kHeroNameCount / 2);
  EXPECT_FALSE(RandomTomeHeroName().empty());
}

TEST(HeroNames, NothingLeftOfANameIsTheNameless) {
  SeedRandom(20261214);
  EXPECT_EQ(VaryHeroName(""), "the Nameless");
  // An apostrophe alone is swallowed now and then, and then nothing is left.
  std::set<std::string> told;
  // The set keeps each distinct telling once. Fifty tellings must bring up both outcomes and no
  // third, and the fixed seed makes the run repeatable.
  for (int telling = 0; telling < 50; ++telling) told.insert(VaryHeroName("'"));
  EXPECT_EQ(told, (std::set<std::string>{"'", "the Nameless"}));
}

}  // namespace
}  // namespace varn
