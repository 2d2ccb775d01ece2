// Drives the message line, the message history and the message colours in a
// real terminal for the end-to-end tests, until the game screen exists.
// Start-up runs through the game's own phases; then one script runs:
//
//   varn_driver_messages more     long messages, "(more)", SPACE and Enter
//   varn_driver_messages history  the empty notice, then the history screen
//   varn_driver_messages colors   messages that the rules of varn.msg colour,
//                                 suppress and replace, then an internal error
//   varn_driver_messages area     message-buffer mode 2: the history below the
//                                 map, newest at the bottom
//
// Each script ends with a message that waits for a key, then the program
// shuts down and exits with 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/failure.h"
#include "core/message_buffer.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"

namespace varn {
namespace {

void RunMoreScript() {
  PrintMessage(
      "The road north climbs through wet pine woods, and every step sinks a little into the "
      "soft needles.");
  PrintMessage(
      "At the top of the pass an old stone marker leans into the wind, its carved letters "
      "long worn away.");
  PrintMessage(
      "Below you the valley opens wide, with a river shining between the fields like a "
      "dropped ribbon.");
  // After an Enter none of these waits.
  PrintMessage(
      "A cart creaks along the lower road, loaded high with barrels of apples and pulled by "
      "a grey mule that stops at every puddle.");
  PrintMessage(
      "Smoke rises from a dozen chimneys in the village, and somewhere a smith hammers on "
      "his anvil with a slow and steady beat.");
  PrintMessage(
      "Children chase a goose around the well while their mothers argue about the price of "
      "wool and the coming of the autumn fair.");
  EndMessageLine();
  // A message that must be read makes the next wait count again.
  PrintMessage("You feel weak!");
  PrintMessage(
      "The climb has cost you more than you thought, and your legs tremble as you sit down "
      "on a flat rock to catch your breath.");
  EndMessageLine();
  PrintMessage("The script is over.");
  ForceMoreNow();
}

void RunHistoryScript() {
  ShowMessageBuffer();
  ForceMoreNow();
  for (int row = 1; row <= 20; ++row) {
    PrintMessage("Row %d of the history.", row);
    FlushMessageLine();
  }
  for (int bite = 0; bite < 3; ++bite) {
    PrintMessage("The rat bites you.");
    FlushMessageLine();
  }
  PrintMessage("You kill the rat.");
  FlushMessageLine();
  ShowMessageBuffer();
  ClearAndRefreshScreen();
  PrintMessage("Back in the game.");
  ForceMoreNow();
}

void RunAreaScript() {
  StoreMessageBufferMode(2);
  ClearAndRefreshScreen();
  for (int row = 1; row <= 3; ++row) PrintMessage("Area row %d.", row);
  PrintMessage("The orc");
  PrintMessage("flees.");
  PrintMessage("Really leave the area?");
  ForceMoreNow();
}

void RunColorsScript() {
  PrintMessage("The gate glows.");
  PrintMessage("The wind howls.");
  PrintMessage("The door creaks.");
  PrintMessage("Play goes on.");
  ForceMoreNow();
  // An internal error is told in three notice lines before the error itself.
  ReportMinorError(1, "Items out of synch (%d:%d -> %d).", 3, 4, 5);
}

}  // namespace
}  // namespace varn

int varn::test::RunMessagesDriver(int argument_count, char** arguments) {
  std::string script = argument_count > 1 ? arguments[1] : "more";
  varn::test::StartLikeTheGame();
  varn::SetCursorVisible(false);
  if (script == "history") {
    varn::RunHistoryScript();
  } else if (script == "area") {
    varn::RunAreaScript();
  } else if (script == "colors") {
    varn::RunColorsScript();
  } else {
    varn::RunMoreScript();
  }
  varn::test::EndLikeTheGame();
  return 0;
}
