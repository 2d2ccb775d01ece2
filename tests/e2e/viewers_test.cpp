// The manual, the pager's viewers, the settings menus, the option editors
// and the keymap overview as a player meets them, through the viewers
// driver, at 80 x 25 and on a larger terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/configuration.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Runs the viewers driver in a terminal and checks its screens the way a player sees them. Each
// test makes a temporary home, starts the driver on one scene, then alternates keys with waits for
// text, so that a key goes out once the screen meant to take it is up. PagerFrameProblem and
// WaitForPagerFrame decide when a pager page is complete, and ExpectSceneOver ends each test by
// checking the exit code and the printed text. Size carries the terminal's dimensions into the
// driver options and, through the parameterized suites, repeats some tests on the larger screen.
struct Size {
  int rows;
  int columns;
};
constexpr Size kSmall{25, 80};
constexpr Size kLarge{40, 120};

// The first argument names the scene and further ones belong to it, as in "option" followed by an
// option's key. Without a size the terminal has 25 rows, which tests with fixed row numbers such
// as 22 or 24 rely on.
TerminalOptions Driver(const std::vector<std::string>& arguments, Size size = kSmall) {
  return TerminalOptions{.program = DriverProgram("viewers"),
                         .arguments = arguments,
                         .rows = size.rows,
                         .columns = size.columns};
}

// Serves two ways: its presence on the last row marks a finished page, and its absence shows that
// the pager has given way to the menu beneath.
constexpr const char* kPagerHelp = "[+-] Page up/down -- [*_] Line up/down -- [Zz ] Exit";

// What is wrong with the pager's frame: its title centred in the first row
// between runs of the frame character, its key help on the last row (a line
// drawn past the screen's edge would have scrolled them away). Empty when
// nothing is.
std::string PagerFrameProblem(const Terminal& term, const std::string& title, char frame) {
  const std::string top = term.GetRowText(0);
  // This check comes first because front() and back() below need a row that is not empty; a row
  // holding the title has at least that text.
  if (!Contains(top, " " + title + " ")) return "no title";
  if (top.front() != frame || top.back() != frame) return "the title row is not framed";
  // The first and last spaces of the row are the ones around the title, even when the title has
  // spaces itself, so the two counts are the lengths of the frame runs. On 80 columns "Credits"
  // and its two spaces take 9, leaving 71 frame characters: 35 and 36, a difference of one, which
  // passes.
  const size_t left = top.find(' ');
  const size_t right = top.size() - top.rfind(' ') - 1;
  // The larger is reduced by the smaller because size_t is unsigned: 35 - 36 would wrap round to a
  // huge number and fail a centred title.
  if ((left > right ? left - right : right - left) > 1) return "the title is not centred";
  const std::string bottom = term.GetRowText(term.rows() - 1);
  if (!Contains(bottom, kPagerHelp)) return "no key help on the last row";
  if (static_cast<int>(bottom.size()) >= term.columns()) return "the key help fills the row";
  return "";
}

// The pager clears the screen for every page, and a cleared screen is
// painted from the top down: once the key help stands on the last row, the
// page above it is whole.
::testing::AssertionResult WaitForPagerFrame(Terminal& term, const std::string& title, char frame) {
  // Lives outside the lambda so that the reason from the last poll is still there when the wait
  // gives up and can be added to the failure message.
  std::string problem;
  auto framed = term.WaitFor(
      [&] {
        problem = PagerFrameProblem(term, title, frame);
        return problem.empty();
      },
      "the pager's frame around \"" + title + "\"");
  if (!framed) framed << "(last seen: " << problem << ")";
  return framed;
}

void ExpectSceneOver(Terminal& term) {
  // The exit is awaited before the printed text is read, so callers may check further printed
  // lines or saved files right after this function.
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_TRUE(Contains(term.GetPrintedText(), "scene over")) << term.GetPrintedText();
}

struct Chapter {
  char letter;
  const char* title;
};

// The letter is the key sent to the menu and also the test's name suffix, so it must be unique in
// the table. The title must match both the menu entry and the pager's title row.
const Chapter kChapters[] = {
    {'a', "Introduction to VARN"},
    {'b', "Generating a Player Character"},
    {'c', "The Horoscope"},
    {'d', "Races"},
    {'e', "Professions"},
    {'f', "Alignment"},
    {'g', "Skills"},
    {'h', "Talents"},
    {'i', "Weapon Skills"},
    {'j', "Attributes"},
    {'k', "Experience and Gaining Levels"},
    {'l', "Magic & Spells"},
    {'m', "Mindcraft"},
    {'n', "Corruptions"},
    {'o', "The Game in General & The Monster Memory"},
    {'p', "Guide for Beginners (How to Start)"},
    {'q', "Credits"},
    {'r', "Customizing VARN"},
};

class ManualChapters : public ::testing::TestWithParam<Chapter> {};

TEST_P(ManualChapters, MenuOpensTheChapterWithText) {
  const Chapter chapter = GetParam();
  // The menu shows capitals while the key is sent in lower case: 'd' - 'a' is 3, and 3 past 'A' is
  // 'D'.
  const std::string letter(1, static_cast<char>(chapter.letter - 'a' + 'A'));
  TempHome home;
  Terminal term(home, Driver({"manual"}));
  ASSERT_TRUE(term.WaitForRow(0, "In-Game Manual"));
  ASSERT_TRUE(term.WaitForTexts({"[" + letter + "] " + chapter.title, "[Z] Exit Manual",
                                 "Choose a letter:"}));
  term.SendText(std::string(1, chapter.letter));
  ASSERT_TRUE(WaitForPagerFrame(term, chapter.title, '#'));
  ASSERT_TRUE(term.WaitFor([&] { return !term.GetRowText(1).empty(); }, "text under the title"));
  term.SendText("z");
  // The second list names text that must be gone. Waiting for the pager's key help to vanish makes
  // sure that the next z reaches the menu and leaves the manual.
  ASSERT_TRUE(term.WaitForTexts({"Choose a letter:"}, {kPagerHelp}));
  term.SendText("z");
  ExpectSceneOver(term);
}

std::string ChapterName(const ::testing::TestParamInfo<Chapter>& chapter) {
  return std::string(1, chapter.param.letter);
}

INSTANTIATE_TEST_SUITE_P(Viewers, ManualChapters, ::testing::ValuesIn(kChapters), ChapterName);

// Magic & Spells is many pages long: the paging keys move through it.
void PageThroughALongChapter(Terminal& term) {
  const int rows = term.rows();
  // The first page has its title on row 0, text from row 1 to this row, "(more)" on the next and
  // the key help on the last. With 25 rows that is text on rows 1 to 21, "(more)" on 22 and help
  // on 24.
  const int visible = rows - 4;
  const std::string title = "Magic & Spells";
  term.SendText("l");
  ASSERT_TRUE(WaitForPagerFrame(term, title, '#'));
  ASSERT_TRUE(term.WaitForRowText(visible + 1, "(more)"));
  // Both ends of the first page are kept now, as later steps recognise their position by comparing
  // rows with these lines.
  const std::string first = term.GetRowText(1);
  const std::string last_shown = term.GetRowText(visible);
  EXPECT_NE(first, "(more)");

  // '+': the last line shown becomes the first, under "(more)".
  term.SendText("+");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        // A "(more)" above the text pushes everything one row down: with 25 rows the text now
        // starts on row 2 and the lower "(more)" stands on row 23, not 22. All three rows are
        // tested in one poll, so a match in a single row is not enough.
        return term.GetRowText(1) == "(more)" && term.GetRowText(2) == last_shown &&
               term.GetRowText(rows - 2) == "(more)";
      },
      "the second page under \"(more)\""));
  ASSERT_TRUE(WaitForPagerFrame(term, title, '#'));
  // Row 3 holds the second text line of this page, so one line down must bring it to row 2, and
  // one line up must put last_shown back there.
  const std::string second = term.GetRowText(3);

  // '*' and '/' or '_' move a line down and up.
  term.SendText("*");
  ASSERT_TRUE(term.WaitForRowText(2, second));
  term.SendText("/");
  ASSERT_TRUE(term.WaitForRowText(2, last_shown));
  term.SendText("*");
  ASSERT_TRUE(term.WaitForRowText(2, second));
  term.SendText("_");
  ASSERT_TRUE(term.WaitForRowText(2, last_shown));

  // '-' goes back a page, to the top.
  term.SendText("-");
  // At the top there is no "(more)" above the text, so the first line is back on row 1, not row 2.
  ASSERT_TRUE(term.WaitForRowText(1, first));
  ASSERT_TRUE(WaitForPagerFrame(term, title, '#'));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({"Choose a letter:"}, {kPagerHelp}));
  term.SendText(" ");
  ExpectSceneOver(term);
}

// Shared by the chapter paging test and the keyboard controls test; the single instantiation at
// the end of the file gives both their sizes.
class ViewerSizes : public ::testing::TestWithParam<Size> {};

std::string SizeName(const ::testing::TestParamInfo<Size>& size) {
  return std::to_string(size.param.columns) + "x" + std::to_string(size.param.rows);
}

TEST_P(ViewerSizes, ChapterPagesWithThePagersKeys) {
  TempHome home;
  Terminal term(home, Driver({"manual"}, GetParam()));
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  // A failed ASSERT inside the helper returns from the helper alone. Nothing follows here, but a
  // step added after this call would still run after such a failure.
  PageThroughALongChapter(term);
}

struct CompiledText {
  const char* scene;
  const char* title;
  const char* first_line;
  Size size;
};

// These texts are framed with '-', where the manual's chapters use '#', and a space closes them
// straight to the end of the scene, with no menu in between.
class CompiledTexts : public ::testing::TestWithParam<CompiledText> {};

TEST_P(CompiledTexts, OpenAtTheirFirstLine) {
  const CompiledText& text = GetParam();
  TempHome home;
  Terminal term(home, Driver({text.scene}, text.size));
  ASSERT_TRUE(WaitForPagerFrame(term, text.title, '-'));
  ASSERT_TRUE(term.WaitForRow(1, text.first_line));
  term.SendText(" ");
  ExpectSceneOver(term);
}

std::string CompiledTextName(const ::testing::TestParamInfo<CompiledText>& text) {
  // Scenes occur once per size, so the width is needed to keep names distinct, as in readme_80 and
  // readme_120.
  return std::string(text.param.scene) + "_" + std::to_string(text.param.size.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, CompiledTexts,
    ::testing::Values(
        CompiledText{"readme", "readme1st.txt Mini-FAQ", "readme1st.txt -- the Halvane Mini-FAQ", kSmall},
        CompiledText{"postcard", "The Postcard Quest", "THE POSTCARD QUEST", kSmall},
        CompiledText{"credits", "Credits", "H A L V A N E", kSmall},
        CompiledText{"readme", "readme1st.txt Mini-FAQ", "readme1st.txt -- the Halvane Mini-FAQ", kLarge},
        CompiledText{"postcard", "The Postcard Quest", "THE POSTCARD QUEST", kLarge},
        CompiledText{"credits", "Credits", "H A L V A N E", kLarge}),
    CompiledTextName);

TEST(Viewers, MiniFaqShowsMoreBelowItsFirstPage) {
  TempHome home;
  Terminal term(home, Driver({"readme"}));
  ASSERT_TRUE(WaitForPagerFrame(term, "readme1st.txt Mini-FAQ", '-'));
  ASSERT_TRUE(term.WaitForRow(1, "readme1st.txt -- the Halvane Mini-FAQ"));
  // On 25 rows the first page holds 21 lines of text on rows 1 to 21, which puts "(more)" on row
  // 22.
  ASSERT_TRUE(term.WaitForRowText(22, "(more)"));
  term.SendText("+");
  ASSERT_TRUE(term.WaitForRowText(1, "(more)"));
  term.SendText("Z");
  ExpectSceneOver(term);
}

TEST(Viewers, GameSettingsCycleTheDisplayModeAndApplySwitchesTheLayout) {
  TempHome home;
  Terminal term(home, Driver({"game-settings"}));
  ASSERT_TRUE(term.WaitForText("Change game settings"));
  ASSERT_TRUE(term.WaitForText("[G] - Display mode: ASCII"));
  EXPECT_TRUE(term.WaitForText("[M] - Minimap mode: ASCII"));
  // The scene starts in ASCII, so four presses go round all the modes and back to ASCII, and the
  // fifth leaves tiles selected for the apply step.
  for (const char* mode : {"tiles", "mini-tiles", "double mini-tiles", "ASCII", "tiles"}) {
    term.SendText("g");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          std::string screen = term.GetScreenText();
          size_t at = screen.find("Display mode: ");
          // "Display mode: " is 14 characters long, so the slice runs from behind it to the end of
          // the row and must equal the mode exactly. Without a newline after it, substr simply
          // takes the rest of the screen.
          return at != std::string::npos &&
                 screen.substr(at + 14, screen.find('\n', at) - at - 14) == mode;
        },
        std::string("the display mode ") + mode));
  }
  term.SendText("a");
  ExpectSceneOver(term);
  // Tiles move the messages below the map while a game runs.
  EXPECT_TRUE(Contains(term.GetPrintedText(), "display mode 2\nmessage buffer mode 2"));
}

TEST(Viewers, SettingsMenuWarnsBeforeTheExpertSettings) {
  TempHome home;
  Terminal term(home, Driver({"settings"}, kLarge));
  ASSERT_TRUE(term.WaitForText("[E] - Expert settings"));
  ASSERT_TRUE(term.WaitForRow(0, "Change settings"));
  term.SendText("e");
  ASSERT_TRUE(term.WaitForText(">>  Expert settings: Here be dragons!  <<"));
  ASSERT_TRUE(term.WaitForText("[P] Proceed to the expert settings"));
  term.SendText("z");
  // The warning must have gone before v is sent, since v is meant for the settings menu below it.
  ASSERT_TRUE(term.WaitForTextGone("Here be dragons"));
  term.SendText("v");
  ASSERT_TRUE(term.WaitForText("[F] - Full screen: off"));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForText("[F] - Full screen: on"));
  term.SendText("z");
  // The menu entry alone would not prove that the submenu closed, so its "Full screen" line must
  // be gone too before the last z.
  ASSERT_TRUE(term.WaitForTexts({"[E] - Expert settings"}, {"Full screen"}));
  term.SendText("z");
  ExpectSceneOver(term);
}

TEST(Viewers, OptionsMenuEditsAChoiceAndPages) {
  TempHome home;
  Terminal term(home, Driver({"options"}));
  ASSERT_TRUE(term.WaitForText("CONFIGURATION VARIABLES"));
  ASSERT_TRUE(term.WaitForRow(2, "[A] Allow_Default_Names=true: Allow default names"));
  ASSERT_TRUE(term.WaitForRow(24, "[A-S] Edit - [+] Page downwards - [Z ] Exit"));

  term.SendText("a");
  ASSERT_TRUE(term.WaitForText(">>  Allow default names  <<"));
  ASSERT_TRUE(term.WaitForText("Your choice [A-B, Z to abort]:"));
  term.SendText("b");
  ASSERT_TRUE(term.WaitForRow(2, "[A] Allow_Default_Names=false: Allow default names"));

  // 19 options a page (25 rows less six): the last page is full and ends
  // the table, its last line lettered S.
  constexpr int kPage = 19;
  // Taken from the table's end, so the test follows along when another option becomes the last
  // one.
  const std::string last_line = std::string("[S] ") + OptionDefinitionTable.back().key + "=";
  term.SendText("+");
  ASSERT_TRUE(term.WaitForRow(24, "[+-] Paging"));
  ASSERT_TRUE(term.WaitForRowText(1, "(more)"));
  // (kOptionCount - 1) / kPage is the last page's index counted from zero, and one '+' has been
  // sent already. With 57 options it would be 56 / 19 = 2, less one: a single further '+'. The
  // table must fill more than one page, or the count turns negative.
  term.SendText(std::string((kOptionCount - 1) / kPage - 1, '+'));
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(term.GetRowText(24), "[-] Page upwards") &&
               Contains(term.GetRowText(kPage + 1), last_line) && term.GetRowText(kPage + 2).empty();
      },
      "the last page, full and ending with " + last_line));
  term.SendText("z");
  ExpectSceneOver(term);
  EXPECT_TRUE(Contains(term.GetPrintedText(), "Allow_Default_Names = false"));
  // Read after the driver has exited, this shows that the changed choice reached the configuration
  // file and not just the running program.
  EXPECT_TRUE(Contains(ReadFileText(home.data() + "/varn.cfg"), "= false"));
}

TEST(Viewers, NumberEditorClampsIntoTheOptionsRange) {
  TempHome home;
  Terminal term(home, Driver({"option", "Auto_Save_Interval"}));
  ASSERT_TRUE(term.WaitForText("Number of steps between auto-saves"));
  ASSERT_TRUE(term.WaitForText("Enter a new value (50-10000, 0 to deactivate, ENTER"));
  // 20 lies below the minimum of 50 and is not the special 0 that deactivates the option, so the
  // editor has to raise it to 50.
  term.SendText("20");
  term.SendKey(Key::kEnter);
  ExpectSceneOver(term);
  EXPECT_TRUE(Contains(term.GetPrintedText(), "Auto_Save_Interval = 50"));
}

TEST(Viewers, KeymapOverviewShowsGroupsAndTheCompleteList) {
  TempHome home;
  Terminal term(home, Driver({"keymap"}));
  ASSERT_TRUE(term.WaitForRow(0, "Keyboard Mapping Overview"));
  ASSERT_TRUE(term.WaitForTexts({"[A] Essential command overview", "[N] Configuration / Switch",
                                 "[Y] Display Complete List", "[Z] Exit Keyboard Mapping",
                                 "Choose a letter:"}));

  term.SendText("b");
  ASSERT_TRUE(term.WaitForRow(0, " Game "));
  EXPECT_TRUE(term.WaitForText("Save game"));  // the rows follow the title
  term.SendText("z");
  // The same menu serves the group and the complete list, so the pager must be gone before y is
  // sent, or the key would go to the pager.
  ASSERT_TRUE(term.WaitForTexts({"Choose a letter:"}, {kPagerHelp}));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForRow(0, " Keyboard Mapping "));
  EXPECT_TRUE(term.WaitForText("Activate trap"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({"Choose a letter:"}, {kPagerHelp}));
  term.SendText("z");
  ExpectSceneOver(term);
}

TEST_P(ViewerSizes, KeyboardControlsShowTheEssentialKeysAndOpenTheFaq) {
  const Size size = GetParam();
  TempHome home;
  Terminal term(home, Driver({"keyboard"}, size));
  ASSERT_TRUE(term.WaitForRow(0, "KEYBOARD CONTROLS"));
  ASSERT_TRUE(term.WaitForTexts({"Essential commands:", "Explore unknown areas", "Useful commands:",
                                 "Pray", "Movement commands:", "7   8   9", "4 - 5 - 6",
                                 "1   2   3", "speed up your game play greatly.",
                                 "Advanced keybindings"}));
  // The exit help belongs on the last row of either terminal: row 24 of 25, or row 39 of 40.
  ASSERT_TRUE(term.WaitForRow(size.rows - 1, "[zZ ] Exit"));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForRow(0, "readme1st.txt Mini-FAQ"));
  // One z is enough: closing the FAQ ends the scene without a further key for the controls screen.
  term.SendText("z");
  ExpectSceneOver(term);
}

// Two tests at two sizes make four runs, named 80x25 and 120x40 by SizeName.
INSTANTIATE_TEST_SUITE_P(Viewers, ViewerSizes, ::testing::Values(kSmall, kLarge), SizeName);

}  // namespace
}  // namespace varn::test
