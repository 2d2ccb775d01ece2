// The look mode and the map cursors: where the target cursor starts and
// what its marks remember, the keys of the look mode and of the position
// cursor, the help line, and what the look window says of terrain,
// features, monsters and items.
#include "commands/look_mode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "character/skills.h"
#include "commands/targeting.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "tests/commands/command_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn::test {
namespace {

// Checks the look mode and both map cursors by feeding them scripted keys and examining what comes
// back. Type queues the keys, the replay hook hands them out one by one through KeyWithScreen, and
// each read first stores a copy of the headless screen. Target and Pick run a whole cursor session
// and return the final square with whether it was chosen, while CursorStart asks only for the
// starting position. Tests share the global Game state, the marked target's serial in particular,
// so a mark left by one session decides where the next one starts. After a change to the map or to
// a monster the view must be updated before visibility counts.
constexpr int kPCX = 20;
constexpr int kPCY = 5;
// The PC sees about five squares far in the fixture's room.

using Square = std::pair<int, int>;

// The screen as it stood whenever the game read a key.
std::vector<std::string> screens_at_keys;

// Copies the screen before taking the key, so entry n of screens_at_keys shows what was drawn when
// key n was asked for, counting from zero.
int KeyWithScreen() {
  std::string screen;
  for (int y = 0; y < kMinScreenHeight; ++y) screen += HeadlessScreenRow(y) + "\n";
  screens_at_keys.push_back(screen);
  return NextScriptedKey();
}

std::string WindowText(const Window* window) {
  std::string text;
  for (const std::string& line : window->lines) text += line + "\n";
  return text;
}

class LookTest : public CommandTest {
 protected:
  // The fixture's own set-up runs first and the key hooks are installed after it, so that these
  // are the ones in force during the test.
  void SetUp() override {
    CommandTest::SetUp();
    OpenHeadlessScreen(kMinScreenHeight, kMinScreenWidth);
    SetKeySource({[] { return GetKey(); }, [] { return !command_keys.empty(); }, [] {}});
    KeyRecorderHooks replay;
    // Claiming to replay makes the game fetch its keys from replay_key, which is how KeyWithScreen
    // gets to see every read.
    replay.is_replaying = [] { return true; };
    replay.replay_key = KeyWithScreen;
    SetKeyRecorderHooks(replay);
    // The list is shared by the whole file and would otherwise still hold the screens of the
    // previous test.
    screens_at_keys.clear();
    // Both lock options start switched off, so the cursor begins on the PC unless a test marks a
    // target or turns a lock on.
    SetLock("Auto_Lock_Nearest", false);
    SetLock("Look_Auto_Lock_Nearest", false);
  }

  // Undoes the set-up in reverse order, the screen before the fixture.
  void TearDown() override {
    CloseScreen();
    CommandTest::TearDown();
  }

  static void SetLock(const char* option, bool on) { SetConfigValue(option, on ? "true" : "false", true); }

  static Monster* Place(int kind, int x, int y) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    // A monster just placed is not yet part of the PC's view; without this the cursor would not
    // find it among the visible ones.
    UpdateView();
    return monster;
  }

  // The square the target cursor gives after the keys, and whether it was
  // chosen.
  static std::pair<Square, bool> Target(const std::string& keys, int kind = kTargetAllMonsters) {
    Type(keys);
    int x = 0;
    int y = 0;
    const bool chosen = SelectTargetSquare(&x, &y, 10, kind, 0);
    return {{x, y}, chosen};
  }

  // The index is the monster's place in the list of visible ones, nearest first, and -1 when the
  // cursor starts on none.
  struct Start {
    Square square;
    int index;
  };
  // Asks for the start without reading keys; look is 0 for targeting and 1 for looking. The call
  // is not free of effects, since it can forget a mark that no longer fits.
  static Start CursorStart(int kind, int look) {
    int x = 0;
    int y = 0;
    int16_t index = 0;
    InitTargetCursor(&x, &y, &index, kind, look);
    return {{x, y}, index};
  }

  // The square the position cursor gives after the keys.
  static std::pair<Square, bool> Pick(const std::string& keys, int mode) {
    // Both coordinates begin at -1, so a result that was never written cannot pass for a square on
    // the map.
    Type(keys);
    int x = -1;
    int y = -1;
    const bool selected = PickMapPosition(&x, &y, mode);
    return {{x, y}, selected};
  }
};

const Square kPC{kPCX, kPCY};

// ---- Where the cursor starts ----------------------------------------------------------------

TEST_F(LookTest, WithNothingInViewAndNoMarkTheCursorStartsOnThePC) {
  for (bool lock : {false, true}) {
    SetLock("Auto_Lock_Nearest", lock);
    SetLock("Look_Auto_Lock_Nearest", lock);
    for (int look : {0, 1}) {
      const Start start = CursorStart(kTargetAllMonsters, look);
      EXPECT_EQ(start.square, kPC) << lock << look;
      EXPECT_EQ(start.index, -1) << lock << look;
    }
  }
}

TEST_F(LookTest, TheLockOptionOfTheModeStartsTheCursorOnTheNearestMonster) {
  // The farther goblin is created first. Index 0 for the one at column 22 therefore shows that
  // distance decides and not the order of creation.
  Place(kGoblin, 24, 5);
  Place(kGoblin, 22, 5);
  SetLock("Auto_Lock_Nearest", true);
  EXPECT_EQ(CursorStart(kTargetAllMonsters, 0).square, Square(22, 5));
  EXPECT_EQ(CursorStart(kTargetAllMonsters, 0).index, 0);
  // Looking follows its own option, which is off.
  EXPECT_EQ(CursorStart(kTargetAllMonsters, 1).square, kPC);
  // Companions are asked for and there are none.
  EXPECT_EQ(CursorStart(kTargetCompanions, 0).square, kPC);
}

TEST_F(LookTest, AMarkedTargetThatIsGoneOrDoesNotFitIsForgotten) {
  const Monster* goblin = Place(kGoblin, 24, 5);
  struct Case {
    int serial;
    int kind;
    bool lock;
    Square start;
  };
  // The first two cases name a serial that belongs to no monster, without and with the lock. In
  // the third the goblin lives and is visible but is no companion.
  for (const Case& c : {Case{99999, kTargetAllMonsters, false, kPC},
                        Case{99999, kTargetAllMonsters, true, {24, 5}},
                        Case{goblin->serial, kTargetCompanions, false, kPC}}) {
    SCOPED_TRACE(c.serial);
    SetLock("Auto_Lock_Nearest", c.lock);
    Game.TargetMonsterSerial = c.serial;
    const Start start = CursorStart(c.kind, 0);
    // The mark is wiped in all three cases, even when the lock then finds another monster to start
    // on.
    EXPECT_EQ(Game.TargetMonsterSerial, -1);
    EXPECT_EQ(start.square, c.start);
    EXPECT_EQ(start.index, c.lock ? 0 : -1);
  }
}

TEST_F(LookTest, ALivingTargetOutOfSightKeepsItsMark) {
  // A lit corridor beyond the rock, out of the PC's view.
  Floor(50, 5, 52, 5);
  const Monster* hidden = Place(kGoblin, 51, 5);
  ASSERT_FALSE(PCCanSeeSquare(51, 5));
  Game.TargetMonsterSerial = hidden->serial;
  // Being out of view keeps the cursor off the goblin but does not wipe the mark, unlike a target
  // that is gone.
  EXPECT_EQ(CursorStart(kTargetAllMonsters, 0).square, kPC);
  EXPECT_EQ(Game.TargetMonsterSerial, hidden->serial);

  Place(kGoblin, 23, 6);
  SetLock("Auto_Lock_Nearest", true);
  const Start start = CursorStart(kTargetAllMonsters, 0);
  // The lock takes the visible goblin as a substitute start. Its index is 0 because the hidden one
  // is not in the list, and the mark still names the hidden one.
  EXPECT_EQ(start.square, Square(23, 6));
  EXPECT_EQ(start.index, 0);
  EXPECT_EQ(Game.TargetMonsterSerial, hidden->serial);
}

TEST_F(LookTest, AMarkedTargetInViewIsWhereTheCursorStarts) {
  Place(kGoblin, 22, 5);
  const Monster* far = Place(kGoblin, 24, 6);
  Game.TargetMonsterSerial = far->serial;
  const Start start = CursorStart(kTargetAllMonsters, 1);
  EXPECT_EQ(start.square, Square(24, 6));
  // The goblin at column 22 is nearer and holds index 0, so the marked one is second.
  EXPECT_EQ(start.index, 1);
  // The next '+' goes round to the nearest.
  EXPECT_EQ(Target("+T").first, Square(22, 5));
}

// ---- Choosing a target --------------------------------------------------------------------------

TEST_F(LookTest, TMarksEvenAMonsterThePCDoesNotSeeAndZOrSpaceChooseNothing) {
  Monster* ghost = Place(kGoblin, 21, 5);
  // The timer takes effect on what the PC sees only with the next view update.
  ghost->invisibility_timer = 20;
  UpdateView();
  EXPECT_EQ(Target("6T"), std::make_pair(Square(21, 5), true));
  EXPECT_EQ(Game.TargetMonsterSerial, ghost->serial);

  // Giving up returns (-1,-1) even after the cursor has moved, as in the last case, so callers
  // cannot mistake the square it had reached for a choice.
  for (const char* keys : {"Z", "z", " ", "66z"}) {
    EXPECT_EQ(Target(keys), std::make_pair(Square(-1, -1), false)) << keys;
  }
  EXPECT_EQ(Game.TargetMonsterSerial, ghost->serial);
}

TEST_F(LookTest, APendingTargetSquareIsTakenWithoutAsking) {
  // The queued command carries its own square, so the session ends without reading a key. That is
  // why the key string is empty and no screen was stored.
  QueueCommandAt(kShootCommand, 3, 4);
  EXPECT_EQ(Target(""), std::make_pair(Square(3, 4), true));
  EXPECT_TRUE(screens_at_keys.empty());
  ClearPendingCommand();
}

TEST_F(LookTest, TheCursorMovesByDigitsAndArrowsAndFiveReturnsToThePC) {
  // The digits work like a numeric keypad with y growing downwards. From (20,5), 1 leads to
  // (19,6), two 9s lead to (22,3), and 5 undoes both steps to the right.
  for (const auto& [keys, square] :
       std::vector<std::pair<std::string, Square>>{{"6T", {21, 5}},
                                                   {"1T", {19, 6}},
                                                   {"99T", {22, 3}},
                                                   {"665T", kPC}}) {
    EXPECT_EQ(Target(keys).first, square) << keys;
  }
  // Arrow keys are pushed onto the queue directly, and the T typed by Target follows behind them.
  // Down and then left ends on the same square as a single 1.
  command_keys.push_back(kKeyDown);
  command_keys.push_back(kKeyLeft);
  EXPECT_EQ(Target("T").first, Square(19, 6));
  // The map's edge holds the cursor.
  PlacePC(0, 0);
  EXPECT_EQ(Target("47T").first, Square(0, 0));
}

TEST_F(LookTest, WithoutMonstersOrSpotsTheJumpKeysDoNothing) {
  EXPECT_EQ(Target("+-*_T").first, kPC);
  ASSERT_FALSE(screens_at_keys.empty());
  // With nothing to examine that part of the help line is left empty but its separators stay,
  // hence the two dashes in a row.
  EXPECT_NE(screens_at_keys[0].find("[123456789] Move - - [T] Target - [Z ] Abort"),
            std::string::npos)
      << screens_at_keys[0];
}

TEST_F(LookTest, WithOneSpotBothSpotKeysGoToIt) {
  // An item on the floor counts as a spot. As there is just one, it is both the next and the
  // previous.
  PutItemsAt(25, 5, kDagger, 1);
  UpdateView();
  EXPECT_EQ(Target("*T").first, Square(25, 5));
  EXPECT_EQ(Target("_T").first, Square(25, 5));
}

TEST_F(LookTest, PlusAndMinusVisitTheVisibleMonstersNearestFirst) {
  Place(kGoblin, 24, 5);
  const Monster* nearest = Place(kGoblin, 22, 5);
  // The list holds column 22 at index 0 and column 24 at index 1. From no monster, + takes 0, then
  // 1, then wraps to 0, while - goes straight to the last.
  for (const auto& [keys, square] : std::vector<std::pair<std::string, Square>>{
           {"+T", {22, 5}}, {"++T", {24, 5}}, {"+++T", {22, 5}}, {"-T", {24, 5}}}) {
    // The T of the previous round left a mark, and the cursor would start there instead of on the
    // PC.
    Game.TargetMonsterSerial = -1;
    EXPECT_EQ(Target(keys).first, square) << keys;
  }
  // T marked the last monster chosen; the next cursor starts on it.
  Game.TargetMonsterSerial = nearest->serial;
  EXPECT_EQ(Target("+T").first, Square(24, 5));
  // Companions only: there are none.
  EXPECT_EQ(Target("+-T", kTargetCompanions).first, kPC);
}

TEST_F(LookTest, TheHelpLineOffersOnlyWhatThereIs) {
  struct Case {
    bool monster;
    bool spot;
    bool targeting;
    const char* line;
  };
  for (const Case& c :
       {Case{false, true, false, "[123456789] Move - Examine [*_] spot - [Z ] Abort"},
        Case{true, false, false, "[123456789] Move - Examine [+-] monster - [Z ] Abort"},
        Case{true, true, true,
             "[123456789] Move - Examine [+-] monster or [*_] spot - [T] Target - [Z ] Abort"}}) {
    SCOPED_TRACE(c.line);
    // Every round builds the room anew, so that neither the dagger nor the view of an earlier
    // round adds an offer to the help line.
    ClearLevelItems();
    ClearLevel();
    Floor(10, 2, 30, 8);
    PlacePC(kPCX, kPCY);
    if (c.monster) Place(kGoblin, 24, 5);
    if (c.spot) PutItemsAt(25, 6, kDagger, 1);
    UpdateView();
    screens_at_keys.clear();
    // Targeting and looking share the line, but only the targeting session offers T.
    if (c.targeting) {
      Target("Z");
    } else {
      Type("Z");
      LookCommand();
    }
    ASSERT_FALSE(screens_at_keys.empty());
    EXPECT_NE(screens_at_keys[0].find(c.line), std::string::npos) << screens_at_keys[0];
    // The goblin is taken away explicitly, because the following round puts another one on the
    // same square.
    if (c.monster) DeleteMonsterAt(24, 5);
  }
}

// ---- Looking ------------------------------------------------------------------------------

TEST_F(LookTest, LookingTakesNoTimeAndABlindPCIsStoppedForFree) {
  EXPECT_TRUE(CanLookNow());
  // The l starts the look command, 6 moves the cursor one square and Z leaves. PlayTurn returns
  // false because no time was spent.
  Type("l6Z");
  EXPECT_FALSE(PlayTurn());
  int x = 0;
  int y = 0;
  ASSERT_TRUE(GetLastLookedPosition(&x, &y));
  EXPECT_EQ(Square(x, y), Square(21, 5));
  EXPECT_EQ(IsMapCursorActive(), 0);

  Game.StatusCounters.blindness = 10;
  EXPECT_FALSE(CanLookNow());
  // The look is refused before any cursor appears, so the z closes the box instead of ending a
  // look.
  Type("lz");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(InfoBoxWindow->title, "Stop!");
  EXPECT_NE(InfoBoxText().find("Not while blind."), std::string::npos) << InfoBoxText();
  Messages();
}

TEST_F(LookTest, TheLookWindowDescribesAWoundedGoblin) {
  Monster* goblin = Place(kGoblin, 22, 5);
  goblin->max_hit_points = 20;
  // One of 20 hit points is 5 percent, the figure shown in the wound text.
  goblin->hit_points = 1;
  goblin->attitude = kAttitudeAggravated;
  const LookDescription look = BuildLookDescription(22, 5);
  EXPECT_EQ(look.terrain, "A section of floor.");
  EXPECT_EQ(look.monster, "A goblin.");
  EXPECT_EQ(look.attitude, "Hostile.");
  EXPECT_EQ(look.wound, "Critically injured (5%).");
  EXPECT_TRUE(look.monster_memory);
  EXPECT_TRUE(look.first_item.empty());

  goblin->hit_points = 20;
  goblin->attitude = kAttitudePeaceful;
  goblin->confusion_timer = 3;
  ShowLookWindow(22, 5, false, 1, 0);
  EXPECT_EQ(LookWindow->title, "You see...");
  // Sentences run on and are wrapped at spaces to at most 35 characters. The first line already
  // has 34 with "Not", so "injured." must move to the next.
  EXPECT_EQ(WindowText(LookWindow),
            "A section of floor.\n"
            "\n"
            "A goblin (confused). Peaceful. Not\n"
            "injured. [M]onster memory.\n");
}

TEST_F(LookTest, ADescriptionLongerThanTheWindowIsCutAtItsLastLine) {
  Monster* goblin = Place(kGoblin, 22, 5);
  // A long name, several conditions, a grave and three named stacks together give far more text
  // than the window can hold.
  SetMonsterName(goblin, std::string(59, 'x'));
  goblin->confusion_timer = 5;
  goblin->bleeding = 3;
  goblin->minor_action = kMonsterActionFlee;
  goblin->alignment_known = 1;
  goblin->gained_levels = 41;
  goblin->max_hit_points = 20;
  goblin->hit_points = 1;
  PlaceFeature(22, 5, kFeatureGrave);
  PutItemsAt(22, 5, kDagger, 3);
  // The list begins with a head that carries no item, so the walk starts at its next node.
  for (ItemListNode* node = GetItemListAt(22, 5)->next; node != nullptr; node = node->next) {
    node->item->known = 1;
    node->item->status_known = 1;
    std::snprintf(node->item->christened_name, sizeof node->item->christened_name, "%s",
                  std::string(29, 'q').c_str());
  }
  UpdateView();
  ShowLookWindow(22, 5, false, 1, 1);
  ASSERT_EQ(LookWindow->lines.size(), 15u) << WindowText(LookWindow);
  // The dots take the place of the text that was dropped. The line must have at least three
  // characters for this substring to be valid.
  EXPECT_EQ(LookWindow->lines.back().substr(LookWindow->lines.back().size() - 3), "...");
  for (const std::string& line : LookWindow->lines) EXPECT_LE(line.size(), 35u) << line;
}

TEST_F(LookTest, ThePCsOwnSquareReadsYouAfterItsTerrain) {
  // The feature goes into the PC's memory as well as onto the map, so the two agree when the view
  // is updated.
  SetKnownFeature(kPCX, kPCY, kFeatureStairsUp, 7);
  PlaceFeature(kPCX, kPCY, kFeatureStairsUp);
  UpdateView();
  const LookDescription look = BuildLookDescription(kPCX, kPCY);
  EXPECT_EQ(look.terrain, "A section of floor.");
  EXPECT_EQ(look.feature, "A stair leading upwards.");
  // The PC takes the monster's place in the description but offers no monster memory.
  EXPECT_EQ(look.monster, "You.");
  EXPECT_FALSE(look.monster_memory);
}

TEST_F(LookTest, ALurkingMimicIsDescribedAsTheItemItShows) {
  Monster* mimic = Place(kMimic, 22, 5);
  // This attitude is what makes the mimic pose as an item; the assertion below guards that
  // assumption.
  mimic->attitude = kAttitudeAmbushing;
  ASSERT_TRUE(IsMonsterMimicking(mimic));
  const LookDescription look = BuildLookDescription(22, 5);
  EXPECT_TRUE(look.monster.empty());
  EXPECT_FALSE(look.monster_memory);
  // The price argument of -1 means that no price is shown, as the last check of this test
  // confirms.
  EXPECT_EQ(look.first_item, MimicItemLine(MimicItemTypeAt(22, 5), -1));
  // In an attended shop it bears the price of its hit points.
  const std::string dagger = ItemTypeName(kDagger);
  EXPECT_EQ(MimicItemLine(kDagger, 37),
            ArticleForNameCapitalized(dagger) + " " + dagger + " (unpaid, 37gp).");
  EXPECT_EQ(MimicItemLine(kDagger, -1), ArticleForNameCapitalized(dagger) + " " + dagger + ".");
}

TEST_F(LookTest, ThreeStacksNameTwoAndOfferTheList) {
  // The last argument makes three separate stacks and not one stack of three, which is what the
  // stack count below relies on.
  PutItemsAt(25, 5, kDagger, 3);
  const ItemListNode* list = GetItemListAt(25, 5);
  // Building the description is not purely reading: it clears this mark on the item itself, so the
  // names below are compared after the call.
  list->next->item->unpaid = 1;
  UpdateView();
  const LookDescription look = BuildLookDescription(25, 5);
  // Outside an attended shop the unpaid mark goes.
  EXPECT_EQ(list->next->item->unpaid, 0);
  const Item* first = list->next->item;
  const Item* second = list->next->next->item;
  EXPECT_EQ(look.first_item, ItemArticleCapitalized(first) + " " + ItemName(first) + ".");
  EXPECT_EQ(look.second_item, ItemArticleCapitalized(second) + " " + ItemName(second) + ".");
  EXPECT_TRUE(look.several_stacks);
  EXPECT_EQ(look.stack_count, 3);
  ShowLookWindow(25, 5, false, 0, 1);
  const std::string text = WindowText(LookWindow);
  EXPECT_NE(text.find("[V]iew items."), std::string::npos) << text;

  // V opens the list of the square's items; its Z closes it.
  screens_at_keys.clear();
  // There is a single spot, so the repeated stars leave the cursor on the pile. V opens the list,
  // z closes it and Z ends the look.
  Type("****VzZ");
  LookCommand();
  bool listed = false;
  // Searches every stored screen, so the test does not depend on which key read the list was open
  // for.
  for (const std::string& screen : screens_at_keys) {
    listed = listed || screen.find("View items") != std::string::npos;
  }
  EXPECT_TRUE(listed);
}

TEST_F(LookTest, ARememberedPileOutOfSightIsRecalled) {
  Floor(50, 5, 52, 5);
  ASSERT_FALSE(PCCanSeeSquare(51, 5));
  SetKnownTile(51, 5, kTileRoomFloor, 7);
  SetKnownItem(51, 5, kDagger, 7, 0, 1, 1, 1);
  EXPECT_EQ(BuildLookDescription(51, 5).first_item, "An item was lying there.");
  // The change from 1 to 3 in the last argument but one is what turns a single item into several.
  SetKnownItem(51, 5, kDagger, 7, 0, 1, 3, 1);
  const LookDescription look = BuildLookDescription(51, 5);
  EXPECT_EQ(look.first_item, "Several items were lying there.");
  EXPECT_EQ(look.terrain, "A section of floor.");
  // A remembered pile is never offered for viewing, even if several items were seen there.
  EXPECT_FALSE(look.several_stacks);
  ShowLookWindow(51, 5, false, 0, 1);
  EXPECT_EQ(LookWindow->title, "You recall...");
  // This square is neither in view nor remembered, which gives the third of the window's titles.
  ShowLookWindow(60, 10, false, 0, 1);
  EXPECT_EQ(LookWindow->title, "Looking hard...");
  EXPECT_EQ(BuildLookDescription(60, 10).terrain, "Unknown.");
}

TEST_F(LookTest, TheMonsterKeyAnswersOnlyOnAVisibleMonster) {
  Place(kGoblin, 22, 5);
  // On the PC's own square 'M' does nothing; on the goblin it shows the
  // goblins' page, which waits for its Z.
  Type("M+MZZ");
  LookCommand();
  // One screen for each of the five keys. Screen 1 follows the first M on the PC's square, and
  // screen 3 follows the second M on the goblin, when its page is waiting for the first Z.
  ASSERT_EQ(screens_at_keys.size(), 5u);
  EXPECT_EQ(screens_at_keys[1].find("<<<<<---"), std::string::npos);
  EXPECT_NE(screens_at_keys[3].find("<<<<<--- Goblins (g) --->>>>>"), std::string::npos)
      << screens_at_keys[3];
  int x = 0;
  int y = 0;
  ASSERT_TRUE(GetLastLookedPosition(&x, &y));
  EXPECT_EQ(Square(x, y), Square(22, 5));
}

TEST_F(LookTest, DoorsWaterAndOtherTerrainReadByWhereTheyAre) {
  Room* shop = AddRoom(10, 2, 30, 8);
  // The closed door's sign comes from the shop flag, so the room has to be a shop before the door
  // is described.
  SetRoomFlags(shop, kRoomFlagShop);
  PlaceTile(21, 5, kTileClosedDoor);
  PlaceTile(23, 5, kTileOpenDoor);
  UpdateView();
  // The shape is asked of the game and not written out, so the test holds for whichever lock the
  // door gets.
  const std::string shape = DoorShapeName(GetDoorShapeAt(21, 5));
  const std::string sign = " A sign hangs on the door.";
  EXPECT_EQ(DescribeKnownTerrainAt(21, 5),
            "A closed door (with a " + shape + " lock)." + sign + " You can't read it.");
  LearnPCSkill(kSkillLiteracy, 40);
  EXPECT_EQ(DescribeKnownTerrainAt(21, 5), "A closed door (with a " + shape + " lock)." + sign +
                                               " It reads: \"Gone killing thieves. I'll be back soon.\"");
  // This door is three squares away, too far to make out its lock, while the one at column 21 is
  // next to the PC.
  EXPECT_EQ(DescribeKnownTerrainAt(23, 5), "An open door.");
  PlacePC(24, 5);
  EXPECT_EQ(DescribeKnownTerrainAt(23, 5),
            "An open door (with a " + DoorShapeName(GetDoorShapeAt(23, 5)) + " lock).");
  // The distances are now swapped: the door at column 21 is three squares off, so its lock and the
  // wording of its sign are lost, though the sign itself is still noticed.
  EXPECT_EQ(DescribeKnownTerrainAt(21, 5), "A closed door." + sign);

  struct Case {
    int tile;
    int level_kind;
    const char* text;
  };
  // The same remembered tile can read differently by level kind, as water and border show, so each
  // case sets the kind before describing the square.
  for (const Case& c : {Case{kTileWater, kLevelKindOrdinary, "Deep water."},
                        Case{kTileWater, kLevelKindHugeNaturalCave,
                             "Deep water filled with tiny but cruel-looking red fish."},
                        Case{kTileBorder, kLevelKindOrdinary, "Nothing special."},
                        Case{kTileBorder, kLevelKindChaosDragonRealm, "A strange black void."},
                        Case{kTileGrass, kLevelKindOrdinary, "Grass."},
                        Case{kTileIcePalace, kLevelKindOrdinary,
                             "A raging ice storm. A silhouette of a huge palace occasionally can "
                             "be seen."},
                        Case{kTileRoomFloor, kLevelKindOrdinary, "A section of floor."},
                        Case{kTileMagma, kLevelKindOrdinary, "A searing stream of magma!"}}) {
    SCOPED_TRACE(c.text);
    SetLevelKind(c.level_kind);
    SetKnownTile(24, 6, c.tile, 7);
    EXPECT_EQ(DescribeKnownTerrainAt(24, 6), c.text);
  }
  SetKnownTile(24, 6, kTileIcePalace, 7);
  // The palace shows itself at this character level; in the table above the same tile was still an
  // ice storm.
  Game.Vitals.level = 15;
  EXPECT_EQ(DescribeKnownTerrainAt(24, 6), "A huge palace made from pure ice.");
  SetLevelKind(kLevelKindCorruptedGlade);
  SetKnownTile(24, 6, kTileGrass, 7);
  const std::string earth = DescribeKnownTerrainAt(24, 6);
  // Both wordings are possible on a corrupted glade, so either is accepted.
  EXPECT_TRUE(earth == "Scorched earth." || earth == "Dead earth.") << earth;
}

TEST_F(LookTest, FeaturesReadByTheirKind) {
  struct Case {
    int feature;
    const char* text;
  };
  // A hidden trap gives the same empty text as no feature at all, so looking does not reveal it.
  for (const Case& c : {Case{kFeatureNone, ""}, Case{kFeatureStairsDownSecond, "A stair leading downwards."},
                        Case{kFeatureHiddenTrap, ""}, Case{kFeatureWitheredHerbs, "Some herbs."},
                        Case{kFeatureRift, "An elemental anomaly."},
                        Case{kFeatureNatureSpotLate, "A former elemental anomaly."},
                        Case{kFeatureChaosGate,
                             "A swirling gate leading into the realms of Primal Chaos."},
                        Case{kFeatureHeroStatue,
                             "A statue depicting an ancient Velmaran hero of legend."}}) {
    SetKnownFeature(24, 6, c.feature, 7);
    EXPECT_EQ(DescribeKnownFeatureAt(24, 6), c.text) << c.feature;
  }
  // Once the incursion is stopped the same gate feature reads as a harmless arch.
  Game.Misc.ChaosIncursionStopped = 1;
  SetKnownFeature(24, 6, kFeatureChaosGate, 7);
  EXPECT_EQ(DescribeKnownFeatureAt(24, 6), "An empty archway.");
  // An altar out of sight is only an altar.
  SetKnownFeature(51, 5, kFeatureAltar, 7);
  EXPECT_EQ(DescribeKnownFeatureAt(51, 5), "An ancient altar.");
}

// ---- The position cursor --------------------------------------------------------------------

TEST_F(LookTest, SpaceAndUnboundKeysSelectAndZAborts) {
  struct Case {
    const char* keys;
    Square square;
    bool selected;
  };
  // Space and unbound keys such as X end the session with a choice. An abort still reports the
  // square reached, (22,5) after two steps, unlike targeting with its (-1,-1). The long run of 4s
  // stops at column 0.
  for (const Case& c : {Case{" ", kPC, true}, Case{"6X", {21, 5}, true}, Case{"3b", {21, 6}, true},
                        Case{"9.\"", {21, 4}, true}, Case{"66Z", {22, 5}, false},
                        Case{"z", kPC, false}, Case{"4444444444444444444444444 ", {0, 5}, true}}) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Pick(c.keys, 0), std::make_pair(c.square, c.selected));
    EXPECT_EQ(IsMapCursorActive(), 0);
  }
  EXPECT_NE(Messages().find("Move the cursor to the desired position and press [SPACE]. Press "
                            "[Z] to abort."),
            std::string::npos);
  QueueCommandAt(kGoToPositionCommand, 3, 4);
  EXPECT_EQ(Pick("", 0), std::make_pair(Square(3, 4), true));
  // With a pending square not even the prompt is printed. The check above has already emptied the
  // messages of the earlier rounds.
  EXPECT_EQ(Messages(), "");
  ClearPendingCommand();
}

TEST_F(LookTest, TheStairKeysJumpBetweenRememberedStairsOnlyInModeTwo) {
  SetKnownFeature(15, 3, kFeatureStairsDown, 7);
  SetKnownFeature(25, 7, kFeatureStairsDownSecond, 7);
  SetKnownFeature(12, 6, kFeatureStairsUp, 7);
  // Both stairs down are five columns and two rows from the PC, so distance cannot tell them
  // apart. The first > goes to (25,7) and the second to (15,3).
  EXPECT_EQ(Pick("> ", kMapCursorStairJumps).first, Square(25, 7));
  EXPECT_EQ(Pick(">> ", kMapCursorStairJumps).first, Square(15, 3));
  EXPECT_EQ(Pick("< ", kMapCursorStairJumps).first, Square(12, 6));
  // There is a single stair up, so a second < comes back to the same square.
  EXPECT_EQ(Pick("<< ", kMapCursorStairJumps).first, Square(12, 6));
  EXPECT_NE(Messages().find("Use [<] and [>] to move to the up/down stairs."), std::string::npos);
  EXPECT_EQ(Pick(">< ", 0).first, kPC);
  // From the only staircase down the cursor stays.
  SetKnownFeature(25, 7, kFeatureNone, -1);
  // Forgetting both earlier stairs leaves the one under the PC as the only stair down.
  SetKnownFeature(15, 3, kFeatureNone, -1);
  SetKnownFeature(kPCX, kPCY, kFeatureStairsDown, 7);
  EXPECT_EQ(Pick("> ", kMapCursorStairJumps).first, kPC);
  Messages();
}

}  // namespace
}  // namespace varn::test
