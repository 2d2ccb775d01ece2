// The manual, the pager's viewers, the settings menus, the option editors
// and the keymap overview as a player meets them, through the viewers
// driver, at 80 x 25 and on a larger terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

struct Size {
  int rows;
  int columns;
};
constexpr Size kSmall{25, 80};
constexpr Size kLarge{40, 120};

TerminalOptions Driver(const std::vector<std::string>& arguments, Size size = kSmall) {
  return TerminalOptions{.program = DriverProgram("viewers"),
                         .arguments = arguments,
                         .rows = size.rows,
                         .columns = size.columns};
}

::testing::AssertionResult WaitForRow(Terminal& term, int row, const std::string& text) {
  return term.WaitFor([&] { return Contains(term.GetRowText(row), text); },
                      "row " + std::to_string(row) + " to show \"" + text + "\"");
}

// The pager's title on the first row and its key help on the last: a line
// drawn past the screen's edge would have scrolled them away.
void ExpectPagerFrame(Terminal& term, const std::string& title, char frame) {
  ASSERT_TRUE(term.WaitForQuiet());
  std::string top = term.GetRowText(0);
  EXPECT_TRUE(Contains(top, " " + title + " ")) << term.DescribeScreen();
  EXPECT_EQ(top.front(), frame) << term.DescribeScreen();
  EXPECT_EQ(top.back(), frame) << term.DescribeScreen();
  // Centred: the runs of the frame character differ by at most one.
  size_t left = top.find(' ');
  size_t right = top.size() - top.rfind(' ') - 1;
  EXPECT_LE(left > right ? left - right : right - left, 1u) << top;
  std::string bottom = term.GetRowText(term.rows() - 1);
  EXPECT_TRUE(Contains(bottom, "[+-] Page up/down -- [*_] Line up/down -- [Zz ] Exit"))
      << term.DescribeScreen();
  EXPECT_LT(static_cast<int>(bottom.size()), term.columns());
}

void ExpectSceneOver(Terminal& term) {
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_TRUE(Contains(term.GetPrintedText(), "scene over")) << term.GetPrintedText();
}

const std::vector<std::pair<char, std::string>> kChapters = {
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

TEST(Viewers, ManualMenuOpensEveryChapterWithText) {
  TempHome home;
  Terminal term(home, Driver({"manual"}));
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  EXPECT_TRUE(Contains(term.GetRowText(0), "In-Game Manual"));
  std::string screen = term.GetScreenText();
  EXPECT_TRUE(Contains(screen, "[A] Introduction to VARN"));
  EXPECT_TRUE(Contains(screen, "[R] Customizing VARN"));
  EXPECT_TRUE(Contains(screen, "[Z] Exit Manual"));

  for (const auto& [letter, title] : kChapters) {
    SCOPED_TRACE(title);
    term.SendText(std::string(1, letter));
    ASSERT_TRUE(WaitForRow(term, 0, " " + title + " "));
    ASSERT_TRUE(term.WaitForQuiet());
    ExpectPagerFrame(term, title, '#');
    EXPECT_FALSE(term.GetRowText(1).empty()) << term.DescribeScreen();
    term.SendText("z");
    ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  }
  term.SendText("z");
  ExpectSceneOver(term);
}

// Magic & Spells is many pages long: the paging keys move through it.
void PageThroughALongChapter(Terminal& term) {
  const int rows = term.rows();
  const int visible = rows - 4;
  term.SendText("l");
  ASSERT_TRUE(WaitForRow(term, 0, " Magic & Spells "));
  ASSERT_TRUE(WaitForRow(term, visible + 1, "(more)"));
  const std::string first = term.GetRowText(1);
  const std::string last_shown = term.GetRowText(visible);
  EXPECT_NE(first, "(more)");

  // '+': the last line shown becomes the first, under "(more)".
  term.SendText("+");
  ASSERT_TRUE(WaitForRow(term, 1, "(more)"));
  ASSERT_TRUE(term.WaitForQuiet());
  EXPECT_EQ(term.GetRowText(2), last_shown);
  EXPECT_EQ(term.GetRowText(rows - 2), "(more)");
  ExpectPagerFrame(term, "Magic & Spells", '#');
  const std::string second = term.GetRowText(3);

  // '*' and '/' or '_' move a line down and up.
  term.SendText("*");
  ASSERT_TRUE(term.WaitFor([&] { return term.GetRowText(2) == second; }, "one line down"));
  term.SendText("/");
  ASSERT_TRUE(term.WaitFor([&] { return term.GetRowText(2) == last_shown; }, "one line up"));
  term.SendText("*_");
  ASSERT_TRUE(term.WaitForQuiet());
  EXPECT_EQ(term.GetRowText(2), last_shown);

  // '-' goes back a page, to the top.
  term.SendText("-");
  ASSERT_TRUE(term.WaitFor([&] { return term.GetRowText(1) == first; }, "the first page again"));
  ExpectPagerFrame(term, "Magic & Spells", '#');
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  term.SendText(" ");
  ExpectSceneOver(term);
}

TEST(Viewers, ChapterPagesWithThePagersKeys) {
  TempHome home;
  Terminal term(home, Driver({"manual"}));
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  PageThroughALongChapter(term);
}

TEST(Viewers, ChapterPagesOnALargerScreen) {
  TempHome home;
  Terminal term(home, Driver({"manual"}, kLarge));
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  PageThroughALongChapter(term);
}

TEST(Viewers, CompiledTextsOpenAtTheirFirstLine) {
  struct Case {
    const char* scene;
    const char* title;
    const char* first_line;
  };
  const Case cases[] = {
      {"readme", "readme1st.txt Mini-FAQ", "readme1st.txt -- the Halvane Mini-FAQ"},
      {"postcard", "The Postcard Quest", "THE POSTCARD QUEST"},
      {"credits", "Credits", "H A L V A N E"},
  };
  for (Size size : {kSmall, kLarge}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(size.columns));
      TempHome home;
      Terminal term(home, Driver({c.scene}, size));
      ASSERT_TRUE(WaitForRow(term, 0, c.title));
      ASSERT_TRUE(term.WaitForQuiet());
      ExpectPagerFrame(term, c.title, '-');
      EXPECT_TRUE(Contains(term.GetRowText(1), c.first_line)) << term.DescribeScreen();
      term.SendText(" ");
      ExpectSceneOver(term);
    }
  }
}

TEST(Viewers, MiniFaqShowsMoreBelowItsFirstPage) {
  TempHome home;
  Terminal term(home, Driver({"readme"}));
  ASSERT_TRUE(WaitForRow(term, 0, "readme1st.txt Mini-FAQ"));
  ASSERT_TRUE(WaitForRow(term, 22, "(more)"));
  EXPECT_NE(term.GetRowText(1), "(more)");
  term.SendText("+");
  ASSERT_TRUE(WaitForRow(term, 1, "(more)"));
  term.SendText("Z");
  ExpectSceneOver(term);
}

TEST(Viewers, GameSettingsCycleTheDisplayModeAndApplySwitchesTheLayout) {
  TempHome home;
  Terminal term(home, Driver({"game-settings"}));
  ASSERT_TRUE(term.WaitForText("Change game settings"));
  ASSERT_TRUE(term.WaitForText("[G] - Display mode: ASCII"));
  EXPECT_TRUE(term.WaitForText("[M] - Minimap mode: ASCII"));
  for (const char* mode : {"tiles", "mini-tiles", "double mini-tiles", "ASCII", "tiles"}) {
    term.SendText("g");
    ASSERT_TRUE(term.WaitFor(
        [&] {
          std::string screen = term.GetScreenText();
          size_t at = screen.find("Display mode: ");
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
  EXPECT_TRUE(Contains(term.GetRowText(0), "Change settings"));
  term.SendText("e");
  ASSERT_TRUE(term.WaitForText(">>  Expert settings: Here be dragons!  <<"));
  ASSERT_TRUE(term.WaitForText("[P] Proceed to the expert settings"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Here be dragons"));
  term.SendText("v");
  ASSERT_TRUE(term.WaitForText("[F] - Full screen: off"));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForText("[F] - Full screen: on"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("[E] - Expert settings"));
  term.SendText("z");
  ExpectSceneOver(term);
}

TEST(Viewers, OptionsMenuEditsAChoiceAndPages) {
  TempHome home;
  Terminal term(home, Driver({"options"}));
  ASSERT_TRUE(term.WaitForText("CONFIGURATION VARIABLES"));
  ASSERT_TRUE(WaitForRow(term, 2, "[A] Allow_Default_Names=true: Allow default names"));
  EXPECT_TRUE(Contains(term.GetRowText(24), "[A-S] Edit - [+] Page downwards - [Z ] Exit"));

  term.SendText("a");
  ASSERT_TRUE(term.WaitForText(">>  Allow default names  <<"));
  ASSERT_TRUE(term.WaitForText("Your choice [A-B, Z to abort]:"));
  term.SendText("b");
  ASSERT_TRUE(WaitForRow(term, 2, "[A] Allow_Default_Names=false: Allow default names"));

  // 62 options, 19 a page: the last page is full and ends the list.
  term.SendText("+");
  ASSERT_TRUE(WaitForRow(term, 24, "[+-] Paging"));
  EXPECT_EQ(term.GetRowText(1), "(more)");
  term.SendText("++");
  ASSERT_TRUE(WaitForRow(term, 24, "[-] Page upwards"));
  EXPECT_TRUE(Contains(term.GetRowText(20), "Zap_Wands_In_Hand=true")) << term.DescribeScreen();
  EXPECT_EQ(term.GetRowText(21), "");
  term.SendText("z");
  ExpectSceneOver(term);
  EXPECT_TRUE(Contains(term.GetPrintedText(), "Allow_Default_Names = false"));
  EXPECT_TRUE(Contains(ReadFileText(home.data() + "/varn.cfg"), "= false"));
}

TEST(Viewers, NumberEditorClampsIntoTheOptionsRange) {
  TempHome home;
  Terminal term(home, Driver({"option", "Auto_Save_Interval"}));
  ASSERT_TRUE(term.WaitForText("Number of steps between auto-saves"));
  ASSERT_TRUE(term.WaitForText("Enter a new value (50-10000, 0 to deactivate, ENTER"));
  term.SendText("20");
  term.SendKey(Key::kEnter);
  ExpectSceneOver(term);
  EXPECT_TRUE(Contains(term.GetPrintedText(), "Auto_Save_Interval = 50"));
}

TEST(Viewers, KeymapOverviewShowsGroupsAndTheCompleteList) {
  TempHome home;
  Terminal term(home, Driver({"keymap"}));
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  std::string screen = term.GetScreenText();
  EXPECT_TRUE(Contains(term.GetRowText(0), "Keyboard Mapping Overview"));
  EXPECT_TRUE(Contains(screen, "[A] Essential command overview"));
  EXPECT_TRUE(Contains(screen, "[N] Configuration / Switch"));
  EXPECT_TRUE(Contains(screen, "[Y] Display Complete List"));
  EXPECT_TRUE(Contains(screen, "[Z] Exit Keyboard Mapping"));

  term.SendText("b");
  ASSERT_TRUE(WaitForRow(term, 0, " Game "));
  EXPECT_TRUE(term.WaitForText("Save game"));  // the rows follow the title
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  term.SendText("y");
  ASSERT_TRUE(WaitForRow(term, 0, " Keyboard Mapping "));
  EXPECT_TRUE(term.WaitForText("Activate trap"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Choose a letter:"));
  term.SendText("z");
  ExpectSceneOver(term);
}

TEST(Viewers, KeyboardControlsShowTheEssentialKeysAndOpenTheFaq) {
  for (Size size : {kSmall, kLarge}) {
    SCOPED_TRACE(size.columns);
    TempHome home;
    Terminal term(home, Driver({"keyboard"}, size));
    ASSERT_TRUE(term.WaitForText("Advanced keybindings"));
    ASSERT_TRUE(term.WaitForQuiet());
    std::string screen = term.GetScreenText();
    EXPECT_TRUE(Contains(term.GetRowText(0), "KEYBOARD CONTROLS"));
    EXPECT_TRUE(Contains(screen, "Essential commands:"));
    EXPECT_TRUE(Contains(screen, "Explore unknown areas"));
    EXPECT_TRUE(Contains(screen, "Useful commands:"));
    EXPECT_TRUE(Contains(screen, "Pray"));
    EXPECT_TRUE(Contains(screen, "Movement commands:"));
    EXPECT_TRUE(Contains(screen, "7   8   9"));
    EXPECT_TRUE(Contains(screen, "4 - 5 - 6"));
    EXPECT_TRUE(Contains(screen, "1   2   3"));
    EXPECT_TRUE(Contains(screen, "speed up your game play greatly."));
    EXPECT_TRUE(Contains(term.GetRowText(size.rows - 1), "[zZ ] Exit"));
    term.SendText("f");
    ASSERT_TRUE(WaitForRow(term, 0, "readme1st.txt Mini-FAQ"));
    term.SendText("z");
    ExpectSceneOver(term);
  }
}

}  // namespace
}  // namespace varn::test
