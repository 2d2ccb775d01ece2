// The direction question with the standard keys and with a keymap file:
// its texts and key grid, which keys answer it, and the answers a queued
// target gives without a question.
#include "core/direction_prompt.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

#include "core/directions.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// Keys the current test has typed but the question has not read yet. The key source callbacks take
// no arguments, so they reach the queue at namespace scope.
std::deque<int> script;
// Hands out the script from the front. When it runs dry the test fails, and 'Z' goes back because
// it aborts the question, so control returns to the test.
int ScriptedKey() {
  if (script.empty()) {
    ADD_FAILURE() << "the direction question asked for more keys than the test typed";
    return 'Z';
  }
  int key = script.front();
  script.pop_front();
  return key;
}

int pc_x = 10;
int pc_y = 5;
bool reversing_room = false;
// -9 is no answer these tests expect, so it shows that the facing hook has not run.
int facing = -9;

class DirectionPrompt : public testing::Test {
 protected:
  void SetUp() override {
    script.clear();
    reversing_room = false;
    facing = -9;
    SetKeySource({ScriptedKey, [] { return !script.empty(); }, [] {}});
    // The default keymap file, written at the first start.
    std::filesystem::create_directories(home_.data());
    // The data folder has to point into the temporary home before InitKeymap, which looks for the
    // keymap file there.
    SetPathSlot(DataFolder, home_.data());
    SetKeymapWord(0);
    InitKeymap();
    CreateWindows();
    WindowHooks hooks;
    hooks.game_running = [] { return true; };
    hooks.pc_position = [](int* x, int* y) {
      *x = pc_x;
      *y = pc_y;
      return true;
    };
    SetWindowHooks(hooks);
    DirectionPromptHooks prompt_hooks;
    prompt_hooks.pc_in_reversing_room = [] { return reversing_room; };
    prompt_hooks.set_pc_facing = [](int direction) { facing = direction; };
    SetDirectionPromptHooks(prompt_hooks);
  }
  void TearDown() override {
    // Catches a question that ended before reading all the keys it was given.
    EXPECT_TRUE(script.empty()) << "keys left unread";
    // A target still queued here could answer the first question of the next test.
    ClearPendingCommand();
    SetDirectionPromptHooks({});
    SetWindowHooks({});
    FreeWindows();
    FreeKeymap();
    SetKeySource({});
    TakeSystemMessages();
  }

  // Loads the script and asks. With an empty list the answer must come without a key, since any
  // read fails in ScriptedKey.
  int Ask(std::initializer_list<int> keys, bool allow_own_square) {
    script.assign(keys);
    return AskDirection("Kick in which direction", allow_own_square);
  }

  test::TempHome home_;
};

TEST_F(DirectionPrompt, StandardKeysMakeTheQuestionAndTheKeypadGrid) {
  EXPECT_EQ(DirectionQuestionText(false), "Which direction [78946123, Z = ABORT]? ");
  EXPECT_EQ(DirectionQuestionText(true), "Which direction [789456123, Z = ABORT]? ");
  std::vector<std::string> lines = DirectionPromptLines("Kick in which direction", false);
  // Padded to the question's length plus 4, then the grid.
  const std::string question = "Which direction [78946123, Z = ABORT]? ";
  // The question has 39 characters, so the grid starts at column 43 in all three rows.
  const std::string pad(question.size() + 4, ' ');
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], ("Kick in which direction." + pad).substr(0, pad.size()) + "7 8 9");
  EXPECT_EQ(lines[1], pad + "4   6");
  EXPECT_EQ(lines[2], question + "    1 2 3");
  // Allowing the own square adds the 5 to the question, which makes it 40 characters long and
  // moves the grid one column to the right.
  EXPECT_EQ(DirectionPromptLines("Fire", true)[1].substr(pad.size() + 1), "4 5 6");
}

TEST_F(DirectionPrompt, MoveKeysAnswerAndZOrSpaceAbort) {
  struct Case {
    std::initializer_list<int> keys;
    bool own_square;
    int answer;
  };
  // Answers 0 to 7 are directions, -1 is an abort and -2 the own square. In the last case 5 and
  // '.' are refused because the own square is not allowed, x is no move key, and the question goes
  // on until 6 answers 2.
  const Case cases[] = {
      {{'8'}, false, 0},          {{'3'}, false, 3},
      {{kKeyUp}, false, 0},       {{'7'}, false, 7},
      {{'Z'}, false, -1},         {{'z'}, false, -1},
      {{' '}, false, -1},         {{'5'}, true, -2},
      {{'.'}, true, -2},          {{'5', '.', 'x', '6'}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first key " << *c.keys.begin());
    EXPECT_EQ(Ask(c.keys, c.own_square), c.answer);
  }
  // Left by the last case, whose answer was 2.
  EXPECT_EQ(facing, 2);
  EXPECT_EQ(DirectionWindow->lines.size(), 3u);
  EXPECT_FALSE(IsDirectionQuestionActive());
}

TEST_F(DirectionPrompt, ReversingRoomTurnsTheAnswerRound) {
  reversing_room = true;
  // 8 means north, 0, and the room turns it into south, 4. The facing gets the turned value too,
  // while an abort stays -1.
  EXPECT_EQ(Ask({'8'}, false), 4);
  EXPECT_EQ(facing, 4);
  EXPECT_EQ(Ask({'z'}, false), -1);
}

TEST_F(DirectionPrompt, QueuedTargetsAnswerWithoutAQuestion) {
  // From (10, 5) the target is (11, 4), one step north-east, which is direction 1.
  QueueCommandAt(kGoToPositionCommand, pc_x + 1, pc_y - 1);
  EXPECT_EQ(Ask({}, false), 1);
  QueueCommandAt(kGoToPositionCommand, pc_x, pc_y);
  EXPECT_EQ(Ask({}, true), -2);
  // The own square when it is not allowed asks after all.
  QueueCommandAt(kGoToPositionCommand, pc_x, pc_y);
  EXPECT_EQ(Ask({'4'}, false), 6);
  // A far target off the PC's row aborts; one in its row asks.
  QueueCommandAt(kGoToPositionCommand, pc_x + 5, pc_y + 3);
  EXPECT_EQ(Ask({}, false), -1);
  QueueCommandAt(kGoToPositionCommand, pc_x + 5, pc_y);
  EXPECT_EQ(Ask({'6'}, false), 2);
}

// Works without the fixture because the keymap file must be changed before InitKeymap reads it.
TEST(DirectionPromptKeymap, MoveWithoutOneKeyBindingLeavesTheKeyListOut) {
  test::TempHome home;
  std::filesystem::create_directories(home.data());
  SetPathSlot(DataFolder, home.data());
  std::string text = DefaultKeymapText();
  const std::string standard = "MON:8 \\U\n";
  size_t at = text.find(standard);
  // Stops here if the default text no longer holds this binding, as replace would throw on npos.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, standard.size(), "MON:\\U\n");
  test::WriteFileText(home.data() + "/varn.kbd", text);
  SetKeymapWord(0);
  InitKeymap();
  EXPECT_EQ(DirectionQuestionText(false), "Which direction [Z = ABORT]? ");
  // Entries follow the grid from the top left, so 1 is the place of the missing 8. The other keys
  // keep their entries although the question drops the whole list.
  EXPECT_EQ(DirectionPromptKeys(false)[1], "");
  EXPECT_EQ(DirectionPromptKeys(false)[0], "7");
  FreeKeymap();
  TakeSystemMessages();
}

}  // namespace
}  // namespace varn
