// The creation screens that play never reaches, in a real terminal through
// the character-creation driver (tests/drivers/character_creation.cpp): the
// star-sign screen of a setup that asks every step, the point-based
// attributes, the setup screen and the slot manager. (The prologue is
// reached in the real game: tests/e2e/new_game_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kStarSignScreen = "Choose a star sign:";

// The scene name is the driver's one argument, so a single driver program serves every test here;
// all other terminal options keep their defaults.
TerminalOptions DriverScene(const std::string& scene) {
  TerminalOptions options;
  options.program = DriverProgram("character_creation");
  options.arguments = {scene};
  return options;
}

// Waiting for the prompt first keeps the q from reaching a creation screen. A failed assertion in
// here leaves only this helper, not the calling test, so the tests call it as their last step.
void QuitDriver(Terminal& term) {
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// Walks sign, gender, race, profession and attribute method in that order, stepping back twice on
// the way.
TEST(CreationScreens, AnAskingSetupShowsEveryStepAndStepsBackOverFate) {
  TempHome home;
  Terminal term(home, DriverScene("asked"));
  ASSERT_TRUE(term.WaitForTexts({kStarSignScreen, "[aA] Raven", "[eE] Salamander", "[lL] Tree",
                                 "[a-l] Select star sign", "[A-L] Describe star sign aspects",
                                 "[ ] Let Fate Decide (random star sign)", "[?] Help",
                                 "[-] Go back", "Your choice:"}));
  // The capital letter only describes the sign; the small e below chooses it.
  term.SendText("E");
  ASSERT_TRUE(term.WaitForTexts(
      {"Aspects of the star sign 'Salamander':", "Fire magic is 20% cheaper in power points"}));
  term.SendText("e");
  // The second list holds texts that must be gone, so a leftover of the previous screen cannot
  // pass for the new one.
  ASSERT_TRUE(term.WaitForTexts({"Choose a gender for your character (Salamander-born):"},
                                {kStarSignScreen}));
  // Fate picks the gender; stepping back from the race passes over it.
  term.SendText(" ");
  // Fate may pick either gender, so the title is matched in two pieces around that word. This
  // piece also stands in the gender title; only the next wait shows that the race screen is up.
  ASSERT_TRUE(term.WaitForText("character (Salamander-born):"));
  ASSERT_TRUE(term.WaitForText("Choose a race for your "));
  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({kStarSignScreen}, {"Choose a race"}));
  term.SendText("e");
  ASSERT_TRUE(term.WaitForText("Choose a gender for your character (Salamander-born):"));
  // A gender chosen by hand makes the later titles predictable: each can be matched with "female"
  // in it.
  term.SendText("f");
  ASSERT_TRUE(term.WaitForText("Choose a race for your female character (Salamander-born):"));
  term.SendText("g");
  ASSERT_TRUE(term.WaitForText("Choose a profession for your female human (Salamander-born):"));
  term.SendText("k");
  const char* method_screen =
      "How shall the attributes for your female human Fighter (Salamander-born)";
  ASSERT_TRUE(
      term.WaitForTexts({method_screen, "[ ] Let Fate Decide (random attributes)", "[-] Go back"},
                        {"Choose a profession"}));
  // An absence is checked only now that the wait above has seen the screen's rows; on a half-drawn
  // screen it would prove nothing.
  EXPECT_FALSE(Contains(term.GetScreenText(), "[q] Questions"));
  // The profession was chosen by hand, so one step back stops there, unlike the gender that fate
  // picked above.
  term.SendText("-");
  ASSERT_TRUE(term.WaitForTexts({"Choose a profession for your female human"}, {method_screen}));
  term.SendText("k");
  ASSERT_TRUE(term.WaitForText(method_screen));
  term.SendText("P");  // no meaning on this screen
  term.SendText(" ");
  // The driver's printout repeats the choices made: gender 1 is the female picked with f.
  ASSERT_TRUE(term.WaitForTexts({"sign Salamander day 1", "gender 1 race Human profession Fighter",
                                 "flags 0 0 0 0 1 fixed 0"}));
  QuitDriver(term);
}

TEST(CreationScreens, PointsBuyAttributesWithinTheirBounds) {
  TempHome home;
  Terminal term(home, DriverScene("points"));
  ASSERT_TRUE(
      term.WaitForTexts({"Your male human Fighter (", "years, born under the Raven)",
                         "41 points to spend (use as many as possible)", "[sS] Strength (5)",
                         "[pP] Perception (3)", "[ ] Continue", "[-] Go back",
                         "Use the cursor keys or the letters to alter the attribute"}));
  // A point of strength costs the 5 shown beside it, 41 - 5 = 36, and the capital letter below
  // gives the same 5 back.
  term.SendText("s");
  ASSERT_TRUE(term.WaitForText("36 points to spend"));
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("41 points to spend"));
  // Appearance costs 1 and stops at its upper bound, 11 + 2 + 4.
  for (int press = 0; press < 10; ++press) term.SendText("a");
  // Six of the ten presses raise appearance from 11 to 17, and 41 - 6 = 35; the other four cost
  // nothing. Without the bound, 35 could still show in passing, so the 17 in the printout below is
  // the firmer check.
  ASSERT_TRUE(term.WaitForText("35 points to spend"));
  // Continue is accepted with 35 points unspent.
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({"attributes 11 13 11 11 11 11 17 11 11", "flags", " 4 fixed 1"}));
  QuitDriver(term);
}

TEST(CreationScreens, TheSetupScreenStoresMethodsAndValues) {
  TempHome home;
  Terminal term(home, DriverScene("setup"));
  ASSERT_TRUE(
      term.WaitForTexts({"=== Roguelike Game ===", "[S]tar sign ....", "[G]ender ....",
                         "[R]ace ....", "[P]rofession ....", "[A]ttributes ....", "spontaneous"}));
  term.SendText("r");
  ASSERT_TRUE(term.WaitForTexts(
      {"Choose a race for your new character:", "[,] Chaotic", "[.] Spontaneus"}));
  // Picking a race stores both the method, fixed, and its value; the comma used for the gender
  // below stores a method alone.
  term.SendText("c");
  ASSERT_TRUE(term.WaitForText("fixed (Dwarf)"));
  term.SendText("g");
  ASSERT_TRUE(term.WaitForText("Choose a gender for your character:"));
  term.SendText(",");
  ASSERT_TRUE(term.WaitForText("chaotic"));
  term.SendText("z");
  // A fixed step is summed up by its value, the others by their method; the two steps left alone
  // stay spontaneous.
  ASSERT_TRUE(
      term.WaitForText("Spontaneous starsign, chaotic gender, Dwarf race, spontaneous profession"));
  QuitDriver(term);
}

TEST(CreationScreens, TheSlotManagerStoresTheModesSetup) {
  TempHome home;
  Terminal term(home, DriverScene("slots"));
  // The first and last slots are both awaited, so the list is drawn to its end before a key is
  // sent.
  ASSERT_TRUE(term.WaitForTexts(
      {"Saved game setups", "[0] Spontaneous starsign", "[9] Spontaneous starsign"}));
  term.SendText("3");
  ASSERT_TRUE(term.WaitForText("Game setup slot"));
  // No race is picked in this test: the Dwarf that lands in slot 3 comes from the setup the scene
  // starts with.
  term.SendText("s");
  ASSERT_TRUE(term.WaitForTexts({"[3] Spontaneous starsign, spontaneous gender, Dwarf race"},
                                {"Game setup slot"}));
  term.SendText("z");
  // After the manager closes, the driver prints the slot itself, which checks the stored setup and
  // not just the row on the screen.
  ASSERT_TRUE(term.WaitForText("slot 3: Spontaneous starsign, spontaneous gender, Dwarf race"));
  QuitDriver(term);
}

}  // namespace
}  // namespace varn::test
