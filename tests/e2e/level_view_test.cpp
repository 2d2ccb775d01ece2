// The first level on the screen, through the level-view driver
// (tests/drivers/level_view.cpp, which also draws the level's plan): the
// status lines of the three layouts, their colours, condition words and
// low-hit-point beep, the PC's colour, what the PC sees on its way through a
// lit and a dark room (each step and the torch put out a turn of the game's
// own), and the whole-map display.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/new_game.h"
#include "core/colors.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Curses colours as the 8-colour terminal shows them; game colours 8..15
// are the same colours in bold.
constexpr int kTerminalBlue = 4;
constexpr int kTerminalRed = 1;
// Together with bold this is the yellow that HalfHitPointsYellow expects: terminal colour 3 with
// bold set, not a ninth colour number.
constexpr int kTerminalBrown = 3;

// Map row y lies on screen row y + 2 in the layout with messages on top.
constexpr int kMapTop = 2;

// Each test passes only the settings it cares about and takes the driver's own values for the
// rest. Several expectations rest on those: the PC at map square (8, 5), 30 of 40 hit points and a
// moves counter of 42, so three steps later the counter is awaited at 45.
TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("level_view"), .arguments = arguments};
}

// The screen is drawn in more than one refresh, and a refresh reaches the
// terminal row by row: every step waits for the very text it checks.
::testing::AssertionResult WaitForCell(Terminal& term, int row, int column,
                                       const std::string& text) {
  // The predicate looks at the terminal afresh on each check, and the description names the text
  // and its place, so a timeout tells which cell never came.
  return term.WaitFor(
      [&] { return term.GetCell(row, column).text == text; },
      "\"" + text + "\" at row " + std::to_string(row) + " column " + std::to_string(column));
}

// Reads `length` characters of a screen row, padded with blanks where the row text ends early, so
// an expected "Tessaly" with trailing blanks can match a row that stops after the name. Bytes are
// taken as columns, which holds for rows of plain ASCII.
std::string At(const Terminal& term, int row, int column, size_t length) {
  const std::string text = term.GetRowText(row);
  // Without this return a column beyond the end of the text would make substr throw
  // std::out_of_range.
  if (static_cast<size_t>(column) >= text.size()) return std::string(length, ' ');
  std::string part = text.substr(column, length);
  part.resize(length, ' ');
  return part;
}

// Takes map coordinates, x first, while GetCell wants the row first. The PC at (8, 5) is thus read
// from screen row 7, column 8. An empty cell counts as a blank, so the tests for unseen squares
// need not tell the two apart.
char MapGlyph(const Terminal& term, int x, int y, int top = kMapTop) {
  const std::string text = term.GetCell(y + top, x).text;
  return text.empty() ? ' ' : text[0];
}

// Last step of the tests here that run the driver. The key must reach it at its main screen, not
// at a prompt, or the wait for exit status 0 fails.
void Quit(Terminal& term) {
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// ---- Layouts ---------------------------------------------------------------------------

struct Placed {
  // Screen position counted from 0, not a map position: map squares need the layout's offset added
  // first.
  int row;
  int column;
  // Trailing blanks count: they demand that the cells after the word are empty.
  std::string text;
};

struct LayoutCase {
  std::string name;
  std::vector<std::string> arguments;
  std::vector<Placed> fields;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class StatusLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(StatusLayout, PutsEveryFieldInItsPlace) {
  const LayoutCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  // True only when the fields all stand on the screen at the same moment, since the rows arrive
  // one after another.
  auto all_placed = [&] {
    for (const Placed& field : c.fields) {
      if (At(term, field.row, field.column, field.text.size()) != field.text) return false;
    }
    return true;
  };
  // A non-fatal check on purpose of the loop below: after a timeout the test goes on and names
  // each field that is out of place, with what stands there instead.
  EXPECT_TRUE(term.WaitFor(all_placed, "every field in its place"));
  for (const Placed& field : c.fields) {
    EXPECT_EQ(At(term, field.row, field.column, field.text.size()), field.text)
        << "row " << field.row << " column " << field.column;
  }
  Quit(term);
}

// The nine labels stand seven columns apart from column 13 on: "St:" at 13, "Le:" at 20, and "Pe:"
// at 13 + 7 * 8 = 69, the column where the first layout also expects "Pe:30". Only the row differs
// between the two layouts that use them.
const std::vector<Placed> kAttributeLabels(int row) {
  std::vector<Placed> labels;
  const char* names[] = {"St:", "Le:", "Wi:", "Dx:", "To:", "Ch:", "Ap:", "Ma:", "Pe:"};
  for (int i = 0; i < 9; ++i) labels.push_back({row, 13 + 7 * i, names[i]});
  return labels;
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's.
std::vector<Placed> Join(std::vector<Placed> a, const std::vector<Placed>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The PC stands on map row 5 throughout, but the map begins on another screen row in each mode: 2,
// 5 or 1, which puts '@' on row 7, 10 or 6. The cases that give no mode expect the rows of mode 0.
// Four-digit points drop the blank after "H:" and fill columns 14 to 27, so the field still ends
// before the one at column 29.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StatusLayout,
    testing::Values(LayoutCase{"MessagesOnTop",
                               {"mode=0", "cond=confused"},
                               Join({{22, 0, "Tessaly     "},
                                     {22, 69, "Pe:30"},
                                     {22, 75, "N="},
                                     {23, 0, "DV/PV: 10/0"},
                                     {23, 14, "H: 30(40)"},
                                     {23, 29, "P: 6(6)"},
                                     {23, 44, "Exp: 1/0"},
                                     {23, 63, "D: 3  "},
                                     {23, 69, "M: 42"},
                                     {24, 0, "Confused"},
                                     {5 + kMapTop, 8, "@"}},
                                    kAttributeLabels(22))},
                    LayoutCase{"StatusAboveTheMap",
                               {"mode=1", "cond=confused"},
                               Join({{2, 0, "Tessaly"},
                                     {3, 0, "DV/PV:"},
                                     {3, 14, "H: 30(40)"},
                                     {3, 29, "P: 6(6)"},
                                     {3, 44, "Exp:"},
                                     {3, 63, "D: 3"},
                                     {3, 69, "M: 42"},
                                     {4, 0, "Confused"},
                                     {5 + 5, 8, "@"}},
                                    kAttributeLabels(2))},
                    LayoutCase{"CompactLine",
                               {"mode=2", "cond=confused"},
                               {{0, 0, "DwFi/1 N="},
                                {0, 10, "DV/PV: 10/0"},
                                {0, 24, "H: 30/40"},
                                {0, 37, "P: 6/6"},
                                {0, 50, "--C--------------0"},
                                {0, 69, "D: 3"},
                                {5 + 1, 8, "@"}}},
                    LayoutCase{"FourDigitHitPoints",
                               {"hp=1000", "maxhp=1000"},
                               {{23, 14, "  H:1000(1000)"}, {23, 29, " P:6(6)"}}},
                    LayoutCase{
                        "LevelCodeOfTheDragonCave", {"slot=4,1,24"}, {{23, 63, "DrCh  M: 42"}}}),
    [](const testing::TestParamInfo<LayoutCase>& param_info) { return param_info.param.name; });

// ---- Colours and conditions --------------------------------------------------------------

struct ColourCase {
  std::string name;
  std::vector<std::string> arguments;
  int row;
  int column;
  std::string glyph;
  // The base colour only; a bright game colour is this number with `bold` set.
  int foreground;
  bool bold;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, ShowTheValueInItsColour) {
  const ColourCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  // Fatal, because the colours of a cell that does not yet hold the glyph would say nothing about
  // the value.
  ASSERT_TRUE(WaitForCell(term, c.row, c.column, c.glyph));
  const ScreenCell cell = term.GetCell(c.row, c.column);
  EXPECT_EQ(cell.foreground, c.foreground);
  EXPECT_EQ(cell.bold, c.bold);
  Quit(term);
}

// Of 100 points, 24 is red, 30 yellow and 50 already gray, so exactly half counts as enough. The
// two PC cases share the class and differ only in colored_pc; the two tile cases sit on either
// side of the change between levels 14 and 15.
INSTANTIATE_TEST_SUITE_P(
    Values, Colours,
    testing::Values(
        // The hit points' first digit stands at column 17.
        ColourCase{"QuarterHitPointsRed", {"hp=24", "maxhp=100"}, 23, 17, "2", kTerminalRed, false},
        ColourCase{"HalfHitPointsYellow", {"hp=30", "maxhp=100"}, 23, 17, "3", kTerminalBrown, true},
        ColourCase{"EnoughHitPointsGray", {"hp=50", "maxhp=100"}, 23, 17, "5", kLightGray, false},
        ColourCase{
            "PlainPCWhite", {"colored_pc=false", "class=wizard"}, 7, 8, "@", kLightGray, true},
        ColourCase{"WizardLightBlue", {"colored_pc=true", "class=wizard"}, 7, 8, "@", kTerminalBlue, true},
        ColourCase{"TileBeforeLevelFifteen", {"level=14"}, 5, 5, "*", kLightGray, true},
        ColourCase{"TileFromLevelFifteen", {"level=15"}, 5, 5, "o", kLightGray, true}),
    [](const testing::TestParamInfo<ColourCase>& param_info) { return param_info.param.name; });

struct ConditionCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string row_text;
};

void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class ConditionLine : public testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionLine, ShowsTheWordsThatFit) {
  const ConditionCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  // The whole row must be equal, not merely contain the words, so an extra word such as
  // "Invisible" beside "Blind" fails the case.
  EXPECT_TRUE(term.WaitFor([&] { return term.GetRowText(24) == c.row_text; },
                           "the condition row \"" + c.row_text + "\""));
  Quit(term);
}

// The long words with single blanks between them take 69 characters, and the blank before the
// network field makes 70. "[C:1/1]" adds 7 for 77, which stays long; "[C:1/10]" adds 8 for 78,
// which turns the words short.
const std::string kSeventyCharacters =
    "cond=blind,confused,blessed,sick,poisoned,deaf,mute,hungry,bleeding,coward";

// In the last case the short words and their blanks take 67 characters, and 12 of the network
// field follow: the row is cut at 79, in the middle of the number.
INSTANTIATE_TEST_SUITE_P(
    Words, ConditionLine,
    testing::Values(
        ConditionCase{"BlindHidesInvisible", {"cond=blind,invisible"}, "Blind"},
        ConditionCase{"SeventySevenCharactersStayLong",
                      {kSeventyCharacters, "network=1,1"},
                      "Blind Confused Blessed Sick Poisoned Deaf Mute Hungry Bleeding Coward "
                      "[C:1/1]"},
        ConditionCase{"SeventyEightCharactersTurnShort",
                      {kSeventyCharacters, "network=1,10"},
                      "Blnd Conf Blsd Sick Psnd Deaf Mute Hngr Bleed Cwrd [C:1/10]"},
        ConditionCase{"TooLongEvenWhenShortIsCut",
                      {"cond=blind,stunned,confused,drunk,blessed,slowed,sick,poisoned,deaf,mute,"
                       "starving,bleeding,coward",
                       "network=2000000000,2000000000"},
                      "Blnd Stun Conf Drnk Blsd Slwd Sick Psnd Deaf Mute Starv Bleed Cwrd "
                      "[C:200000000"}),
    [](const testing::TestParamInfo<ConditionCase>& param_info) { return param_info.param.name; });

// ---- The low-hit-point warning -------------------------------------------------------------

int Bells(const Terminal& term) {
  // The bell leaves no mark in the screen cells, so it is counted in the raw output. The count
  // runs from the program's start, and tests must compare it with an earlier one.
  const std::string& raw = term.GetRawOutput();
  return static_cast<int>(std::count(raw.begin(), raw.end(), '\a'));
}

// With 40 points at most, the warning sounds on the step from 8 to 7. It then stays silent while
// the points remain at 7 or below, and is ready again once they are back at 8.
TEST(LowHitPoints, BeepOnceUntilThePointsRecoverAndNeverAtZero) {
  TempHome home;
  Terminal term(home, Driver({"hp=9", "maxhp=40"}));
  ASSERT_TRUE(term.WaitForText("H: 9(40)"));
  const int before = Bells(term);
  // Each press changes the number shown, so the awaited text cannot already be on the screen from
  // before the key.
  auto press = [&term](const char* key, const std::string& shown) {
    term.SendText(key);
    return term.WaitForText("H: " + shown + "(40)");
  };
  ASSERT_TRUE(press("-", "8"));
  EXPECT_EQ(Bells(term), before);
  ASSERT_TRUE(press("-", "7"));
  EXPECT_EQ(Bells(term), before + 1);
  ASSERT_TRUE(press("-", "6"));
  // Rising from 6 to 7 is still within the low range and must not sound a second time.
  ASSERT_TRUE(press("+", "7"));
  EXPECT_EQ(Bells(term), before + 1);
  ASSERT_TRUE(press("+", "8"));
  ASSERT_TRUE(press("-", "7"));
  EXPECT_EQ(Bells(term), before + 2);
  // Back to 8 first, so that the warning is ready again: the silence at 0 then comes from the zero
  // itself, not from a warning already given.
  ASSERT_TRUE(press("+", "8"));
  ASSERT_TRUE(press("0", "0"));
  EXPECT_EQ(Bells(term), before + 2);
  Quit(term);
}

// ---- Sight ----------------------------------------------------------------------------------

// The first screen stands once the last attribute shows; a step stands once
// the moves counter below the map has counted it.
::testing::AssertionResult WaitForFirstScreen(Terminal& term) { return term.WaitForText("Pe:"); }

// The floor square next to it serves as the comparison, and the search of the whole screen rules
// out a trap sign drawn anywhere else.
TEST(LevelView, AHiddenTrapLooksLikeTheFloorAroundIt) {
  TempHome home;
  Terminal term(home, Driver({}));
  ASSERT_TRUE(WaitForFirstScreen(term));
  EXPECT_EQ(MapGlyph(term, 10, 5), '.') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 9, 5), '.');
  EXPECT_FALSE(Contains(term.GetScreenText(), "^"));
  Quit(term);
}

TEST(LevelView, AClosedDoorHidesTheLitCorridorBehindIt) {
  TempHome home;
  Terminal term(home, Driver({"at=13,3"}));
  ASSERT_TRUE(WaitForFirstScreen(term));
  EXPECT_EQ(MapGlyph(term, 14, 3), '+') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 15, 3), ' ');
  EXPECT_EQ(MapGlyph(term, 16, 3), ' ');
  // Through the open door the other corridor shows.
  term.SendText("2222");
  // Four steps south from (13, 3) raise the counter from 42 to 46 and bring the PC beside the open
  // door at (14, 7).
  ASSERT_TRUE(WaitForMoves(term, 46));
  EXPECT_EQ(MapGlyph(term, 13, 7), '@') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 14, 7), '/');
  EXPECT_EQ(MapGlyph(term, 15, 7), '.');
  EXPECT_EQ(MapGlyph(term, 16, 7), '.');
  Quit(term);
}

TEST(LevelView, TheIllusionaryWallStopsSightButNotTheFeet) {
  TempHome home;
  Terminal term(home, Driver({"at=16,7"}));
  ASSERT_TRUE(WaitForFirstScreen(term));
  EXPECT_EQ(MapGlyph(term, 17, 7), '#') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 18, 7), ' ');
  EXPECT_EQ(MapGlyph(term, 19, 7), ' ');
  // Standing in it the PC sees no further.
  term.SendText("6");
  // The counter at 43 shows that the step into the wall square took a turn and was not refused.
  ASSERT_TRUE(WaitForMoves(term, 43));
  EXPECT_EQ(MapGlyph(term, 17, 7), '@') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 18, 7), ' ');
  Quit(term);
}

TEST(LevelView, InTheDarkOnlyLitNeighboursAndWallsShowAndOnlyTheLitRoomStays) {
  TempHome home;
  Terminal term(home, Driver({"at=8,10"}));
  ASSERT_TRUE(WaitForFirstScreen(term));
  term.SendText("22");
  ASSERT_TRUE(WaitForMoves(term, 44));
  EXPECT_EQ(MapGlyph(term, 8, 12), '@') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 7, 11), '#');
  EXPECT_EQ(MapGlyph(term, 9, 11), '#');
  EXPECT_EQ(MapGlyph(term, 9, 13), '.');  // the lit neighbour
  // Dark floor stays blank even right beside the PC, while the walls at the same distance show.
  EXPECT_EQ(MapGlyph(term, 7, 12), ' ');
  EXPECT_EQ(MapGlyph(term, 9, 12), ' ');
  EXPECT_EQ(MapGlyph(term, 8, 13), ' ');
  EXPECT_EQ(MapGlyph(term, 11, 12), ' ');  // lit, but two squares away
  // The lit room seen from the corridor is still drawn.
  EXPECT_EQ(MapGlyph(term, 8, 7), '.');
  EXPECT_EQ(MapGlyph(term, 8, 10), '.');

  // Three steps north lead from (8, 12) to (8, 9), out of the dark room. The square the PC stood
  // on goes blank again, but the lit one at (9, 13) stays on the map.
  term.SendText("888");
  ASSERT_TRUE(WaitForMoves(term, 47));
  EXPECT_EQ(MapGlyph(term, 8, 9), '@') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 8, 12), ' ');
  EXPECT_EQ(MapGlyph(term, 9, 12), ' ');
  EXPECT_EQ(MapGlyph(term, 9, 13), '.');
  Quit(term);
}

TEST(LevelView, ATorchShowsTheDarkRoomOnlyWhileItBurns) {
  TempHome home;
  Terminal term(home, Driver({"at=8,10", "torch"}));
  ASSERT_TRUE(WaitForFirstScreen(term));
  term.SendText("22");
  ASSERT_TRUE(WaitForMoves(term, 44));
  EXPECT_EQ(MapGlyph(term, 8, 12), '@') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 6, 13), '.');
  // Four columns and four rows from the PC, so the torch reaches well beyond the neighbouring
  // squares.
  EXPECT_EQ(MapGlyph(term, 12, 16), '.');
  // Put out as a player does: the use command on the torch in her hand.
  term.SendText("u");
  // Each key waits for its prompt, so that none is sent before the game asks for it.
  ASSERT_TRUE(term.WaitForText("f - Right Hand    : torch"));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForText("Really extinguish the torch? [y/N]"));
  term.SendText("y");
  // Putting out the torch costs one turn, 44 to 45. The PC has not moved, so whatever vanishes now
  // was visible by the torch alone.
  ASSERT_TRUE(WaitForMoves(term, 45));
  EXPECT_EQ(MapGlyph(term, 6, 13), ' ') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 12, 16), ' ');
  EXPECT_EQ(MapGlyph(term, 9, 13), '.');  // the room's own light
  EXPECT_EQ(MapGlyph(term, 8, 7), '.');   // the lit room stays drawn
  EXPECT_EQ(MapGlyph(term, 7, 11), '#');  // and so do walls
  Quit(term);
}

TEST(LevelView, TheWholeMapWaitsForSpace) {
  TempHome home;
  Terminal term(home, Driver({}));
  ASSERT_TRUE(WaitForFirstScreen(term));
  term.SendText("M");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        // Both conditions are needed, as the prompt may arrive while the old status lines still
        // stand.
        return Contains(screen, "[Press 'SPACE' to continue.]") && !Contains(screen, "H:");
      },
      "the whole map without the status lines"));
  // The PC's own square shows its floor here instead of '@', which also tells this display from
  // the game screen.
  EXPECT_EQ(MapGlyph(term, 8, 5), '.') << term.DescribeScreen();
  EXPECT_EQ(MapGlyph(term, 14, 3), '+');
  // A key other than the one asked for goes first, then the space that leads back to the game.
  term.SendText("x");
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        // The prompt's disappearance alone could be a half-drawn screen; the hit points and the
        // '@' back on its square show that the status lines and the map have both returned.
        return !Contains(screen, "[Press 'SPACE'") && Contains(screen, "H: 30(40)") &&
               MapGlyph(term, 8, 5) == '@';
      },
      "the game screen again"));
  Quit(term);
}

}  // namespace
}  // namespace varn::test
