// Books read by kind: the religious tracts studied over many turns, the
// manual of bridge building, the collected sayings and the weird tome.
#include "magic/books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/skills.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "tests/magic/multi_turn_fixture.h"

namespace varn {
namespace {

// The starting point from which the tests measure a shift of alignment in either direction. With
// it the PC's own god is the one of kLawfulGroup, which the test of the angry god relies on.
constexpr int kVeryLawfulAlignment = 3000;

// Fixture for reading: it starts each test with the clock at 500, a lawful PC and body armor on.
// Tests hook into the inner turns of a study through test::during_action, either to watch the
// reading mark or to interrupt, and the hook must be set before ReadBook is called.
class BookTest : public test::MultiTurnTest {
 protected:
  void SetUp() override {
    MultiTurnTest::SetUp();
    Game.Vitals.turnCounter = 500;
    Game.Misc.alignment = kVeryLawfulAlignment;
    // Set so that the tests can check that the armor is still on once a study has ended or been
    // broken off.
    SetBodyArmorWorn(1);
  }

  // Whether the inner turns of the last study saw it marked as reading.
  static bool ReadingWasMarked() { return reading_marked; }

  // Call this before each study to be watched, since it also clears the result of the last one.
  // The hook only ever turns the flag on, so one marked turn is enough and a later unmarked turn
  // does not undo it.
  static void WatchReading() {
    reading_marked = false;
    test::during_action = [] { reading_marked = reading_marked || Game.ReadingInProgress != 0; };
  }

  // Static because the hook is a lambda without captures and has no fixture object to write to.
  static inline bool reading_marked = false;

  // A book keeps its unread pages in charges. The test owns the book throughout: ReadBook gets a
  // plain pointer and reports a used-up book by returning 1, and the item is still freed here.
  static std::unique_ptr<Item> Book(int kind, int pages = 0, int status = 1) {
    std::unique_ptr<Item> book = test::Stack(kind, 1);
    book->status = status;
    book->charges = pages;
    return book;
  }

  static int64_t Favor(int group) { return Game.Misc.GodFavor[group]; }
};

TEST_F(BookTest, AWholeStudyOfTwentyPagesMovesFavourCorruptionAndAlignment) {
  // The favor columns hold the totals after twenty pages, counted from zero. Chaos gains 40 and
  // costs the other two 40 each, Balance gains 20 at no cost, and Order gains 10 and costs the
  // others 10 each.
  struct Case {
    int kind;
    const char* studies;
    const char* feeling;
    const char* cloud;
    int64_t chaos;
    int64_t balance;
    int64_t order;
    int alignment_direction;
    bool corrupts;
  };
  // Twenty pages take twenty turns whatever the dice.
  const Case cases[] = {
      {kTractOfChaos, "You study the unholy scriptures of ", "You feel an inner uproar!", "sulphur",
       40, -40, -40, -1, true},
      {kTractOfBalance, "You learn the wise sayings of ",
       "You feel more closely attuned to cosmic balance.", "mist", 0, 20, 0, -1, false},
      {kTractOfOrder, "You memorize the holy theorems of ", "You feel an increase in inner strength.",
       "incense", -10, -10, 10, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Favor, alignment, corruption and clock are all put back, because the study of the case
    // before has moved them and the expected values are absolute.
    for (int64_t& favor : Game.Misc.GodFavor) favor = 0;
    Game.Misc.alignment = kVeryLawfulAlignment;
    Game.Corruption.corruptionPoints = 0;
    Game.Vitals.turnCounter = 500;
    WatchReading();
    std::unique_ptr<Item> tract = Book(c.kind, 20);
    EXPECT_EQ(ReadBook(tract.get()), 1);
    const std::string told = Messages();
    // The text must begin with this sentence, so Messages has to return only what was said since
    // its last call. The subtraction works because the three tract kinds follow one another in the
    // order of the gods: kTractOfChaos gives 0, the next kinds 1 and 2.
    EXPECT_EQ(told.rfind(c.studies + GodName(c.kind - kTractOfChaos) + ".", 0), 0u) << told;
    EXPECT_NE(told.find(c.feeling), std::string::npos) << told;
    EXPECT_NE(told.find(std::string("As you learn the last bit of knowledge from this tract, it "
                                     "dissolves in a cloud of ") +
                        c.cloud + "!"),
              std::string::npos)
        << told;
    EXPECT_EQ(Game.Vitals.turnCounter, 500 + 20);
    EXPECT_EQ(Favor(kChaoticGroup), c.chaos);
    EXPECT_EQ(Favor(kNeutralGroup), c.balance);
    EXPECT_EQ(Favor(kLawfulGroup), c.order);
    // Yields 1, 0 or -1 for a rise, no change or a fall, so the table needs only the direction and
    // not the amount.
    EXPECT_EQ((Game.Misc.alignment > kVeryLawfulAlignment) - (Game.Misc.alignment < kVeryLawfulAlignment),
              c.alignment_direction);
    EXPECT_EQ(Game.Corruption.corruptionPoints > 0, c.corrupts);
    EXPECT_TRUE(IsItemTypeKnown(c.kind));
    EXPECT_TRUE(ReadingWasMarked()) << "the study is marked while it runs";
    EXPECT_EQ(Game.ReadingInProgress, 0);
    EXPECT_EQ(IsBodyArmorWorn(), 1);
  }
}

TEST_F(BookTest, AHundredPageTractOfOrderIsFinishedAfterSeveralStudies) {
  std::unique_ptr<Item> tract = Book(kTractOfOrder, 100);
  int studies = 0;
  int result = 0;
  std::string last;
  // A study covers at least 20 pages while that many are left, so 100 pages need five studies at
  // most. The limit of 10 only keeps a failure from looping forever.
  while (result == 0 && studies < 10) {
    const int pages = tract->charges;
    const int before = Game.Vitals.turnCounter;
    result = ReadBook(tract.get());
    last = Messages();
    ++studies;
    const int studied = Game.Vitals.turnCounter - before;
    // With 100 pages left a study takes 20 to 100 turns. With 12 left both bounds are 12, so the
    // rest is read in one go.
    EXPECT_GE(studied, std::min(pages, 20));
    EXPECT_LE(studied, std::min(pages, 200));
    if (result == 0) {
      // A page costs a turn, so an unfinished tract must have lost exactly as many pages as turns
      // have passed.
      EXPECT_EQ(tract->charges, pages - studied);
    }
  }
  EXPECT_EQ(result, 1);
  EXPECT_NE(last.find("it dissolves in a cloud of incense!"), std::string::npos) << last;
  // However the dice split the studies, their turns add up to the 100 pages.
  EXPECT_EQ(Game.Vitals.turnCounter, 500 + 100);
  EXPECT_GT(Favor(kLawfulGroup), 0);
}

TEST_F(BookTest, AnInterruptedStudyChangesNothingAndKeepsEveryPage) {
  // Starts above zero, so that a gain and a loss would both show.
  Game.Misc.GodFavor[kLawfulGroup] = 100;
  // Raises the interruption from within the first inner turn. The answer to the question that
  // follows has to be typed ahead, before ReadBook runs.
  test::during_action = [] { MultiTurnState().MultiTurnActionInterrupted = 1; };
  std::unique_ptr<Item> tract = Book(kTractOfOrder, 100);
  Type("n");  // do not go on
  EXPECT_EQ(ReadBook(tract.get()), 0);
  const std::string told = Messages();
  EXPECT_EQ(told.find("You feel"), std::string::npos) << told;
  // Not even the pages read before the interruption are taken off.
  EXPECT_EQ(tract->charges, 100);
  EXPECT_EQ(Favor(kLawfulGroup), 100);
  EXPECT_EQ(Favor(kChaoticGroup), 0);
  EXPECT_EQ(Game.Misc.alignment, kVeryLawfulAlignment);
  EXPECT_EQ(Game.ReadingInProgress, 0);
  EXPECT_EQ(IsBodyArmorWorn(), 1);
}

TEST_F(BookTest, ATractWithNoPagesLeftDissolvesAfterOneTurn) {
  // Zero and negative counts are treated like a single page: the tract is used up at once. The
  // clock stays at 500 through all three cases, whereas twenty pages move it by twenty.
  for (int pages : {0, -40, 1}) {
    std::unique_ptr<Item> tract = Book(kTractOfBalance, pages);
    EXPECT_EQ(ReadBook(tract.get()), 1) << pages;
    EXPECT_NE(Messages().find("dissolves in a cloud of mist!"), std::string::npos) << pages;
    EXPECT_EQ(Game.Vitals.turnCounter, 500) << "the reading turn itself is the study";
  }
}

TEST_F(BookTest, AnAngryGodIsHeldBackByTheGoodwillOfThePCsOwnGod) {
  struct Case {
    int64_t own_favor;
    bool protected_by_own_god;
  };
  for (const Case& c : {Case{5000, true}, Case{10, false}}) {
    // Only Chaos is angry beforehand. The study also costs Balance a little favor, 10 for twenty
    // pages in the table above, and the check below shows that so small a dislike brings no
    // warning.
    Game.Misc.GodFavor[kChaoticGroup] = -600;
    Game.Misc.GodFavor[kNeutralGroup] = 0;
    Game.Misc.GodFavor[kLawfulGroup] = c.own_favor;
    std::unique_ptr<Item> tract = Book(kTractOfOrder, 20);
    ReadBook(tract.get());
    const std::string told = Messages();
    EXPECT_NE(told.find("You feel the anger of Chaos brewing..."), std::string::npos) << told;
    EXPECT_EQ(told.find("anger of Balance"), std::string::npos) << told;
    const std::string protection =
        "but you seem to be protected by the benevolence of " + PCDeityName() + ".";
    // The warning comes in both cases. Only the added line about protection depends on the favor
    // of the PC's own god: 5000 is enough for it, 10 is not.
    EXPECT_EQ(told.find(protection) != std::string::npos, c.protected_by_own_god) << told;
  }
}

TEST_F(BookTest, TheBridgeManualTeachesOnlyThoseWhoCannotBuildBridges) {
  // One who can is not even asked.
  LearnPCSkill(kSkillBridgeBuilding, 10);
  std::unique_ptr<Item> manual = Book(kManualOfBridgeBuilding);
  EXPECT_EQ(ReadBook(manual.get()), 0);
  EXPECT_EQ(Messages(), "This book describes how to build bridges. It contains nothing of interest.");
  EXPECT_EQ(Game.Vitals.turnCounter, 500);

  // One who cannot may decline, or read for a hundred turns and learn.
  RevokePCSkill(kSkillBridgeBuilding);
  // Declines the offer. The skill slot of -1 below means that the PC still lacks the skill.
  Type("n");
  EXPECT_EQ(ReadBook(manual.get()), 0);
  EXPECT_EQ(GetPCSkillSlot(kSkillBridgeBuilding), -1);
  // The messages of the declined reading were never fetched, so they are dropped before the next
  // one.
  ClearCapturedMessages();
  WatchReading();
  Type("y");
  // The result is 0 even when the skill is learned, so the manual, unlike a finished tract, is not
  // used up.
  EXPECT_EQ(ReadBook(manual.get()), 0);
  EXPECT_NE(Messages().find("You start to peruse the book. You now understand the basics of "
                            "building bridges."),
            std::string::npos);
  // The two earlier calls took no turns, so the clock shows just the hundred of this reading.
  EXPECT_EQ(Game.Vitals.turnCounter, 600);
  EXPECT_GE(GetPCSkill(kSkillBridgeBuilding), 5);
  EXPECT_TRUE(ReadingWasMarked());
}

TEST_F(BookTest, TheWeirdTomeNeverYieldsItsSecret) {
  struct Case {
    int willpower;
    int literacy;
    int profession;
    int music;
    int learning;
    const char* ending;
  };
  // Each of the first five rows fails one test, by a single point where it is a number: willpower
  // 50, literacy 100, being a bard, music 100 and learning 60. The last row meets every one of
  // them and still ends in failure.
  const Case cases[] = {
      {49, 100, kBard, 100, 80, "You try for a while but finally surrender in a pretty confused state."},
      {50, 99, kBard, 100, 80,
       "Your understanding of the art of reading is too incomplete to understand the text."},
      {50, 100, kFighter, 100, 80, "The tome seems to contain strange tunes you don't understand."},
      {50, 100, kBard, 99, 80, "The tome seems to contain strange tunes you don't understand."},
      {50, 100, kBard, 100, 59, "You have no idea, what all this means."},
      {50, 100, kBard, 100, 60, "You fail to decipher it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    ClearPCSkills();
    // The first row leaves the PC confused, and without this the check at the end of the later
    // rows would fail.
    Game.StatusCounters.confusion = 0;
    Game.Attributes.base[kWillpower] = c.willpower;
    Game.Attributes.base[kLearning] = c.learning;
    Game.Identity.classIndex = c.profession;
    LearnPCSkill(kSkillLiteracy, c.literacy);
    LearnPCSkill(kSkillMusic, c.music);
    std::unique_ptr<Item> tome = Book(kWeirdTome);
    EXPECT_EQ(ReadBook(tome.get()), 0);
    const std::string told = Messages();
    EXPECT_EQ(told.rfind("This book is filled with strange texts written in weird letters.", 0), 0u);
    // Compares the end of the text, so nothing may be said after the expected sentence.
    EXPECT_EQ(told.substr(told.size() - std::string(c.ending).size()), c.ending) << told;
    EXPECT_EQ(IsPCConfused(), c.willpower < 50);
  }
}

TEST_F(BookTest, TheCollectedWorksQuoteOstravikAndMayTurnToMist) {
  std::unique_ptr<Item> works = Book(kCollectedWorksOfOstravik, 0, 2);
  ASSERT_EQ(works->known, 0);
  bool kept = false;
  bool vanished = false;
  // Whether the book survives a reading is left to chance, so it is read until both outcomes have
  // been seen, 200 times at most. A reading that turns it to mist does not stop the loop by
  // itself, as the test still owns the item.
  for (int reading = 0; reading < 200 && !(kept && vanished); ++reading) {
    // Must be noted before the call, because reading the book makes it known.
    const bool first = works->known == 0;
    const int result = ReadBook(works.get());
    const std::string told = Messages();
    // The introduction opens the text on the first reading and is missing later, when find returns
    // npos and the comparison with 0 is false.
    EXPECT_EQ(told.find("This book was written long ago by someone called Ostravik.") == 0, first)
        << told;
    EXPECT_NE(told.find("You flip to a random page. It reads: Ostravik says '"), std::string::npos)
        << told;
    const bool mist = told.find("transforms into a fine mist.") != std::string::npos;
    EXPECT_EQ(mist, result == 1) << told;
    (result == 1 ? vanished : kept) = true;
  }
  EXPECT_TRUE(kept);
  EXPECT_TRUE(vanished);
  EXPECT_TRUE(IsItemTypeKnown(kCollectedWorksOfOstravik));
}

}  // namespace
}  // namespace varn
