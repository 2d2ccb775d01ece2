// The situational quick hints: what a prayer would do for the PC, the line
// on gold and debt, and a few command lines; and the tutorial sequence's
// rows that need no level of their own.
#include "records/situational_hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/status.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "data/item_table.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "records/hints.h"
#include "records/quick_hints.h"
#include "state/game_modes.h"
#include "tests/records/quick_hint_fixture.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// Favour at the bottom of grades 1, 2 and 4 (GodFavorLevel).
constexpr int64_t kFavourOne = 50;
constexpr int64_t kFavourTwo = 1000;
constexpr int64_t kFavourFour = 8000;

class SituationalHints : public QuickHintTest {
 protected:
  void SetUp() override {
    QuickHintTest::SetUp();
    // The alignment picks whose favour counts: the prayer cases set GodFavor for kNeutralGroup to
    // match it.
    Game.Misc.alignment = 600;  // neutral
    InitializeReligion();
    // Any turn but 0 would do here: at turn 0 a change of gold or debt is not told.
    Game.Vitals.turnCounter = 5;
  }

  // Builds the lines, copies them, then empties the box. The copy must come before ShowQuickHints,
  // which also remembers the present gold and debt, so a later call reports changes since this
  // one.
  static std::string Lines() {
    BuildSituationalQuickHints();
    const std::string text = BoxText();
    ShowQuickHints();
    return text;
  }
};

// Wears something that makes its wearer cursed, on a body part it fits.
void WearSomethingCursing() {
  // Takes the first kind in the table that carries the curse and fits some body part, so the test
  // depends on no particular item. A kind that fits nowhere is passed over.
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if ((GetItemDefinition(kind).intrinsics & kCursed) == 0) continue;
    std::unique_ptr<Item> item = Stack(kind, 1);
    for (int part = 0; part < kBodyPartCount; ++part) {
      if (!ItemFitsBodyPart(item.get(), part)) continue;
      PutItemAtBodyPart(part, std::move(item));
      // The curse must come from the equipment alone; if the PC had it as well, this case would be
      // the same as the one of a PC cursed by itself.
      ASSERT_TRUE(PCHasIntrinsic(kCursed));
      ASSERT_FALSE(PCHasOwnOrInnateIntrinsic(kCursed));
      return;
    }
  }
  FAIL() << "no item curses its wearer";
}

// `wanted` is the text after "'_' to ", without the closing blank. An empty `set_up` changes
// nothing, and `unwanted` lists texts that no line may contain.
struct PrayerCase {
  const char* name;
  int64_t favour;
  std::function<void()> set_up;
  const char* wanted;  // nullptr: no prayer line
  std::vector<const char*> unwanted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PrayerCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PrayerLines : public SituationalHints, public testing::WithParamInterface<PrayerCase> {};

TEST_P(PrayerLines, NameWhatThePrayerWouldDo) {
  const PrayerCase& c = GetParam();
  // Set after SetUp has run InitializeReligion, so the case's favour is the one that stands.
  Game.Misc.GodFavor[kNeutralGroup] = c.favour;
  if (c.set_up) c.set_up();
  const std::string lines = Lines();
  if (c.wanted != nullptr) {
    // The blank after the text is the line's closing one, so a longer prayer text does not match.
    EXPECT_NE(lines.find(std::string("'_' to ") + c.wanted + " "), std::string::npos) << lines;
  } else {
    EXPECT_EQ(lines.find("to pray"), std::string::npos) << lines;
  }
  for (const char* unwanted : c.unwanted) EXPECT_EQ(lines.find(unwanted), std::string::npos) << lines;
}

// With four troubles at once, the prayer line names food alone. A curse of the PC's own gives no
// line at 8000 but does at 15000. Five hit points bring a healing line at 1000 and none at -100.
// The last argument names the tests, so case names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Favour, PrayerLines,
    testing::Values(
        PrayerCase{"BlindFedUnhurt", kFavourTwo, [] { Game.StatusCounters.blindness = 50; },
                   "pray to restore sight", {}},
        PrayerCase{"StarvingBlindConfusedPoisoned", kFavourOne,
                   [] {
                     Game.Misc.nutrition = -60;
                     Game.StatusCounters.blindness = 50;
                     Game.StatusCounters.confusion = 50;
                     AddPCPoison(5, 1);
                   },
                   "pray for food",
                   {"restore sight", "clear thoughts", "pure blood"}},
        PrayerCase{"CursedByEquipmentAtFavourFour", kFavourFour, WearSomethingCursing, nullptr,
                   {"good luck"}},
        PrayerCase{"CursedByItselfAtFavourFour", kFavourFour,
                   [] { Game.Misc.PCIntrinsicFlags |= kCursed; }, nullptr, {"good luck"}},
        PrayerCase{"CursedOwnAtFavourFive", 15000, [] { Game.Misc.PCIntrinsicFlags |= kCursed; },
                   "pray for good luck", {}},
        PrayerCase{"Wounded", kFavourTwo, [] { Game.Vitals.hitPoints = 5; }, "pray for healing", {}},
        // The wilderness refuses prayer: no line offers it there.
        PrayerCase{"StarvingInTheWilderness", kFavourTwo,
                   [] {
                     Game.Misc.nutrition = -60;
                     CurrentLevelInfo().Kind = kLevelKindWilderness;
                   },
                   nullptr, {}},
        PrayerCase{"Displeased", -100, [] { Game.Vitals.hitPoints = 5; }, nullptr, {}}),
    [](const testing::TestParamInfo<PrayerCase>& param) { return std::string(param.param.name); });

TEST_F(SituationalHints, GoldAndDebtChangesMakeOneLine) {
  AddItemToBackpack(Stack(kGoldPiece, 100));
  ShowQuickHints();  // remembers 100 gold and no debt
  // Each change is measured from the last ShowQuickHints, which Lines calls too: 120 - 100 is +20
  // here, then 90 - 120 is -30 and the debt 30 - 0 is +30.
  GetBackpackGold()->pieces = 120;
  EXPECT_NE(Lines().find("  Gold: 120 (+20) |"), std::string::npos);

  Game.ShopDebt = 30;
  GetBackpackGold()->pieces = 90;
  EXPECT_NE(Lines().find("  Gold: 90 (-30) / Debt: 30 (+30) |"), std::string::npos);

  // With gold on the status line only a debt change is told.
  Game.DynamicDisplayOption = 3;
  // Gold falls by 10, a change that would be told without the status line. The debt stays at 30,
  // so the next step gives 10 - 30 = -20.
  GetBackpackGold()->pieces = 80;
  EXPECT_EQ(Lines().find("Gold"), std::string::npos);
  Game.ShopDebt = 10;
  const std::string lines = Lines();
  EXPECT_NE(lines.find("  Debt: 10 (-20) |"), std::string::npos) << lines;
  EXPECT_EQ(lines.find("Gold"), std::string::npos) << lines;

  // Before the first turn nothing has changed yet.
  Game.Vitals.turnCounter = 0;
  // The debt drops from 10 to 0, so there is a difference to tell and the turn counter alone keeps
  // it back.
  Game.ShopDebt = 0;
  EXPECT_EQ(Lines().find("Debt"), std::string::npos);
}

TEST_F(SituationalHints, CommandLinesFollowTheSquareAndItsNeighbours) {
  // The dagger lies between the two doors, the open one to the east and the hidden one to the
  // west, so one call covers all three lines.
  AddItemAt(20, 5, Stack(kDagger, 1));
  PlaceTile(21, 5, kTileOpenDoor);
  PlaceTile(19, 5, kTileSecretDoor);
  const std::string lines = Lines();
  EXPECT_NE(lines.find("  'p' to pick up items |"), std::string::npos) << lines;
  EXPECT_NE(lines.find("  'c' to close door |"), std::string::npos) << lines;
  // The hidden door's line is for new characters of the standard and
  // tutorial games.
  EXPECT_EQ(lines.find("search for hidden secrets"), std::string::npos) << lines;
  // Square and doors stay as they are; the game mode alone brings the line out.
  Game.GameMode = kGameModeTutorial;
  EXPECT_NE(Lines().find("  's' to search for hidden secrets |"), std::string::npos);
}

TEST_F(SituationalHints, TheFirstTutorialTurnWelcomesWithTwoLines) {
  Game.GameMode = kGameModeTutorial;
  SetGamePlaying(1);
  Game.Vitals.turnCounter = 0;
  ClearHintWindow();
  RunTutorialHintSequence();
  EXPECT_EQ(HintTable.shownCounts[0], 1);
  EXPECT_EQ(HintTable.texts[0].rfind("Welcome to a new game of VARN (Halvane).", 0), 0u);
  EXPECT_NE(HintTable.texts[0].find("'Ctrl+h'"), std::string::npos) << HintTable.texts[0];
  EXPECT_EQ(QuickHintLines(), (std::vector<std::string>{"  'Ctrl+h' to display previous hints ",
                                                        "  '?' to show the integrated help "}));
  // Box and hint window are emptied and the turn is still 0, so it is the shown count that holds
  // back a second welcome.
  ShowQuickHints();
  ClearHintWindow();
  RunTutorialHintSequence();
  EXPECT_EQ(HintTable.shownCounts[0], 1) << "shown once";
  // The playing state outlives the test object. The checks above are EXPECTs, which do not leave
  // the test when they fail, so this line is still reached.
  SetGamePlaying(0);
}

}  // namespace
}  // namespace varn::test
