// The context commands and the useful actions: the priorities of a list
// build, which commands a square offers, when a command keeps the square
// that offered it, what the useful actions never list, the tiles display,
// the menu's window and paging, and choosing an entry.
#include "commands/useful_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/player_turn.h"
#include "core/keymap.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn::test {
namespace {

// The menu draws on an 80 x 25 screen.
class UsefulActionsTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    OpenHeadlessScreen(25, 80);
  }

  void TearDown() override {
    SetDisplayMode(0);
    CloseScreen();
    CommandTest::TearDown();
  }

  static std::string ScreenText() {
    std::string text;
    for (int y = 0; y < 25; ++y) text += HeadlessScreenRow(y) + "\n";
    return text;
  }

  static const ContextCommandEntry* Find(const ContextCommandList& list, CommandId command) {
    for (const ContextCommandEntry& entry : list.entries) {
      if (entry.command == command && entry.available != 0) return &entry;
    }
    return nullptr;
  }

  // The position of the command in the sorted list, -1 when it is missing.
  static int PlaceOf(const ContextCommandList& list, CommandId command) {
    for (int k = 0; k < list.available_count; ++k) {
      if (list.entries[static_cast<size_t>(k)].command == command) return k;
    }
    return -1;
  }
};

// The general commands count eleven places, so the k-th ends with 13 - k.
TEST_F(UsefulActionsTest, TheKthPlaceOfNPlacesGetsPriorityNPlusTwoMinusK) {
  ContextCommandList list;
  InitContextCommandList(list);
  AddGeneralCommands(kContextOwnSquare, list, 0);
  EXPECT_EQ(list.entries[114].priority, 12);  // place 1
  EXPECT_EQ(list.entries[36].priority, 10);   // place 3
  EXPECT_EQ(list.entries[19].priority, 7);    // place 6: the journey's quests
  EXPECT_EQ(list.entries[29].priority, 4);    // place 9
  EXPECT_EQ(list.entries[91].priority, 3);    // place 10
  EXPECT_EQ(list.entries[34].available, 0);   // nothing carried
  EXPECT_EQ(list.available_count, 5);
  for (CommandId command : {114, 36, 19, 29, 91}) {
    EXPECT_EQ(list.entries[static_cast<size_t>(command)].key_text, CommandKeyText(command));
  }
}

// On the PC's own square fifty rows are called; the drop at place 22 counts
// three places while the PC carries nothing heavy, the one at place 39
// none: 51 places, and saving comes 50th.
TEST_F(UsefulActionsTest, TheOwnSquareCountsItsPlacesWithTheDropRule) {
  const ContextCommandList& list = BuildSquareCommandList(kContextOwnSquare, 20, 5);
  const ContextCommandEntry* save = Find(list, kSaveCommand);
  const ContextCommandEntry* wait = Find(list, kWaitCommand);
  const ContextCommandEntry* help = Find(list, kOnlineHelpCommand);
  ASSERT_NE(save, nullptr);
  ASSERT_NE(wait, nullptr);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(save->priority, 3);
  EXPECT_EQ(wait->priority, 13);
  EXPECT_EQ(help->priority, 2);
  // Primary entries first, then by priority.
  EXPECT_EQ(list.entries[0].primary, 1);
  EXPECT_LT(PlaceOf(list, kSaveCommand), PlaceOf(list, kWaitCommand));
  EXPECT_EQ(PlaceOf(list, kOnlineHelpCommand), list.available_count - 1);
}

TEST_F(UsefulActionsTest, OneFarSquareGivesItsSquareAndTheChoiceQueuesIt) {
  PutItemsAt(23, 7, kDagger, 1);
  // A pile remembered in the dark nearer by: the nearest items a walk would
  // find without the queued square.
  RevokeMapFlag(18, 6, kMapFlagLit);
  UpdateView();
  ASSERT_FALSE(PCCanSeeSquare(18, 6));
  SetKnownItem(18, 6, kDagger, 7, 0, 1, 1, 1);
  const ContextCommandList& list = BuildUsefulActionsList();
  const ContextCommandEntry* walk = Find(list, kGoToItemsCommand);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->target_x, 23);
  EXPECT_EQ(walk->target_y, 7);
  const int place = PlaceOf(list, kGoToItemsCommand);
  ASSERT_GE(place, 0);
  ASSERT_LT(place, 22);

  Type(std::string("\r") + static_cast<char>('a' + place));
  EXPECT_FALSE(PlayTurn());
  const QueuedCommand* queued = PendingCommand();
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(queued->command, kGoToItemsCommand);
  EXPECT_EQ(PCWalk().WalkActive, 1);
  EXPECT_EQ(PCWalk().WalkTargetX, 23);
  EXPECT_EQ(PCWalk().WalkTargetY, 7);
  EXPECT_NE(Messages().find("[You activated the command 'Go to closest item(s)' which also can be "
                            "accessed by pressing '"),
            std::string::npos);
  PCWalk().WalkActive = 0;
}

TEST_F(UsefulActionsTest, ACommandOfferedTwiceHasNoSquare) {
  struct Case {
    int x2, y2;  // the second pile: another far square, or one beside the PC
  };
  for (const Case& c : {Case{16, 3}, Case{21, 6}}) {
    PutItemsAt(23, 7, kDagger, 1);
    PutItemsAt(c.x2, c.y2, kDagger, 1);
    UpdateView();
    ASSERT_TRUE(PCCanSeeSquare(c.x2, c.y2));
    const ContextCommandEntry* walk = Find(BuildUsefulActionsList(), kGoToItemsCommand);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->target_x, -1) << c.x2;
    EXPECT_EQ(walk->target_y, -1) << c.x2;
    DeleteItemListAt(23, 7);
    DeleteItemListAt(c.x2, c.y2);
  }
}

TEST_F(UsefulActionsTest, TheUsefulActionsKeepTheGeneralCommandsAndLeaveOutTheScreens) {
  PutItemsAt(20, 5, kDagger, 1);  // a helmet at the PC's feet
  Game.Vitals.hitPoints = 10;
  const ContextCommandList& list = BuildUsefulActionsList();
  for (CommandId command : {114, 36, 91, 61, 28}) {
    const ContextCommandEntry* entry = Find(list, command);
    ASSERT_NE(entry, nullptr) << command;
    EXPECT_EQ(entry->description, std::string(KeymapCommandDescription(command)) + " [" +
                                      CommandKeyText(command) + "]");
  }
  for (CommandId command : {33, 34, 40, 44, 57, 62, 106, 29, 24}) {
    EXPECT_EQ(Find(list, command), nullptr) << command;
  }
  // The hurt PC's extended wait is one of the main things to do.
  EXPECT_EQ(Find(list, kExtendedWaitCommand)->primary, 1);
}

TEST_F(UsefulActionsTest, AroundThePCANeighbourAddsItsDirection) {
  PlaceTile(21, 5, 7);  // an open door east of the PC
  UpdateView();
  const ContextCommandEntry* close = Find(BuildAroundPCCommandList(), kCloseDoorCommand);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->description, std::string(KeymapCommandDescription(50)) + " (E)");
}

TEST_F(UsefulActionsTest, TheTilesDisplayListsNoWalkFireSearchOrLook) {
  Monster* monster = CreateMonster(kGiantRat);
  ASSERT_NE(monster, nullptr);
  PlaceMonster(23, 7, monster);
  monster->attitude = kAttitudeAggravated;
  UpdateView();
  const CommandId left_out[] = {107, 16, 111, 55, 78};
  const ContextCommandList& shown = BuildUsefulActionsList();
  for (CommandId command : {107, 111, 55, 78}) EXPECT_NE(Find(shown, command), nullptr) << command;
  EXPECT_NE(Find(BuildAroundPCCommandList(), kGoToPositionCommand), nullptr);
  SetDisplayMode(2);
  const ContextCommandList& tiles = BuildUsefulActionsList();
  for (CommandId command : left_out) EXPECT_EQ(Find(tiles, command), nullptr) << command;
  EXPECT_EQ(Find(BuildAroundPCCommandList(), kGoToPositionCommand), nullptr);
}

TEST_F(UsefulActionsTest, TheWindowPagesItsEntries) {
  UsefulActionsWindow window = PlaceUsefulActionsWindow(30, 30, 5, 80, 40);
  EXPECT_EQ(window.height, 24);
  EXPECT_EQ(window.rows, 22);  // letters a to v
  EXPECT_EQ(window.width, 41);
  EXPECT_EQ(window.x, 4);  // not narrower than half the screen
  EXPECT_EQ(window.y, 2);
  int first = TurnUsefulActionsPage(0, '+', window.rows, 30);
  EXPECT_EQ(first, 8);  // entries 9 to 30
  EXPECT_EQ(TurnUsefulActionsPage(first, '+', window.rows, 30), 8);
  EXPECT_EQ(TurnUsefulActionsPage(first, '-', window.rows, 30), 0);

  window = PlaceUsefulActionsWindow(5, 50, 60, 80, 25);
  EXPECT_EQ(window.height, 7);
  EXPECT_EQ(window.rows, 5);
  EXPECT_EQ(window.width, 58);
  EXPECT_EQ(window.x, 4);
  EXPECT_EQ(window.y, 7);
  EXPECT_EQ(TurnUsefulActionsPage(0, '+', window.rows, 5), 0);

  // On a wide screen the window goes right of a PC in the left half.
  EXPECT_EQ(PlaceUsefulActionsWindow(5, 30, 40, 100, 40).x, 55);
  EXPECT_EQ(PlaceUsefulActionsWindow(5, 30, 51, 100, 40).x, 4);
}

TEST_F(UsefulActionsTest, LeavingTheMenuIsFree) {
  for (const char* keys : {"\rz", "\rZ", "\r "}) {
    Type(keys);
    const int turns = Game.Vitals.turnCounter;
    EXPECT_FALSE(PlayTurn());
    EXPECT_EQ(Game.Vitals.turnCounter, turns);
    EXPECT_EQ(Messages(), "");
  }
}

}  // namespace
}  // namespace varn::test
