// The on/off options as the game plays by them, whatever the letter case
// the player wrote them in: careful walking, the end of the program after
// a save, and the order of the message history.
#include <gtest/gtest.h>

#include <string>

#include "core/configuration.h"
#include "core/message_buffer.h"
#include "core/terminal.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/startup.h"
#include "session/turn_loop.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

// Whether careful walking is in effect after a player's turn taken while a
// walk goes on.
bool WalksCarefully() {
  ResetGameRecord();
  Game.Vitals.hitPoints = 20;
  Game.PCEnergy = 1000;
  PCWalk().WalkActive = 1;
  TurnLoopActors actors;
  actors.pc_turn = [] {};
  actors.pc_speed = [] { return 100; };
  SetTurnLoopActors(actors);
  InitializeInteractionEvents();
  DoAct(JsonPtr());
  FreeInteractionEvents();
  SetTurnLoopActors(TurnLoopActors());
  return Game.WalkCarefullyActive != 0;
}

// Whether the program ends once a game was saved at the main menu's choice.
bool EndsAfterSave() {
  ResetGameRecord();
  Game.GameEndState = kEndSaved;
  GameSelectionState = 0;
  return ShouldPlayAgain(0) == 0;
}

// Whether the history lists the oldest message first, from its last page.
bool ListsOldestFirst() {
  OpenHeadlessScreen();
  InitMessageBuffer();
  for (const char* row : {"The first message.", "The second message."}) AddToMessageBuffer(row);
  AddHeadlessKeys("Z");
  ShowMessageBuffer();
  const std::string first_row = HeadlessScreenRow(3);
  CloseScreen();
  InitMessageBuffer();
  EXPECT_TRUE(first_row.starts_with("The first message.") ||
              first_row.starts_with("The second message."))
      << first_row;
  return first_row.starts_with("The first message.");
}

TEST(OnOffOptions, AreReadWhateverTheLetterCase) {
  struct Case {
    const char* key;
    const char* value;
    bool on;
    bool (*plays_on)();
  };
  const Case cases[] = {
      {"Walk_Carefully", "true", true, WalksCarefully},
      {"Walk_Carefully", "TRUE", true, WalksCarefully},
      {"Walk_Carefully", "false", false, WalksCarefully},
      {"Walk_Carefully", "FALSE", false, WalksCarefully},
      {"Exit_After_Save", "true", true, EndsAfterSave},
      {"Exit_After_Save", "TRUE", true, EndsAfterSave},
      {"Exit_After_Save", "false", false, EndsAfterSave},
      {"Exit_After_Save", "FALSE", false, EndsAfterSave},
      {"Reverse_Message_Order", "true", true, ListsOldestFirst},
      {"Reverse_Message_Order", "TRUE", true, ListsOldestFirst},
      {"Reverse_Message_Order", "false", false, ListsOldestFirst},
      {"Reverse_Message_Order", "FALSE", false, ListsOldestFirst},
      // Unset, each keeps its meaning: only Reverse_Message_Order is on.
      {"Walk_Carefully", "", false, WalksCarefully},
      {"Exit_After_Save", "", false, EndsAfterSave},
      {"Reverse_Message_Order", "", true, ListsOldestFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    FinishConfiguration();
    SetConfigValue(c.key, c.value, true);
    EXPECT_EQ(c.plays_on(), c.on);
  }
  FinishConfiguration();
  ResetGameRecord();
}

}  // namespace
}  // namespace varn
