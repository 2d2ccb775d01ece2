// A door trap in a real terminal, through its driver: a found flash trap
// set off in a lit room blinds the PC or is avoided, and leaves a plain
// locked door.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_checks.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

TEST(DoorTraps, AFlashTrapInALitRoomBlindsOrIsAvoidedAndLocksTheDoor) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("door_traps")});
  ASSERT_TRUE(term.WaitForText("o: set the trap off"));
  term.SendText("o");
  // The blinding may wait at a (more) before the door's line is drawn.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return screen.find("door tile: ") != std::string::npos ||
               screen.find("(more)") != std::string::npos;
      },
      "the flash told"));
  const std::string screen = term.GetScreenText();
  const bool blinded = screen.find("You are blinded by a bright flash!") != std::string::npos;
  const bool avoided =
      screen.find("You close your eyes in time to avoid a sudden flash!") != std::string::npos;
  EXPECT_TRUE(blinded != avoided) << screen;
  if (screen.find("door tile: ") == std::string::npos) term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("door tile: 4"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
