// The walk engine: which walks may start and what a refusal costs, the
// steps of a walk turn after turn, what stops a walk and with which
// reason, the targets of the go-to walks with the stair question, and the
// walks a saved game brings along.
#include "commands/walking.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "character/burden_hunger_speed.h"
#include "commands/player_turn.h"
#include "core/configuration.h"
#include "core/keymap.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/command_ids.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "state/pc_record.h"
#include "state/turn_flags.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn::test {
namespace {

class WalkTest : public CommandTest {
 protected:
  // A monster of an ordinary kind on the square, hostile unless told.
  static Monster* MonsterAt(int x, int y, int attitude = kAttitudeAggravated) {
    Monster* monster = CreateMonster(kGiantRat);
    EXPECT_NE(monster, nullptr);
    PlaceMonster(x, y, monster);
    monster->attitude = attitude;
    UpdateView();
    return monster;
  }

  // The PC remembers the whole room and its walls, beyond its sight.
  static void RememberRoom() {
    for (int x = 9; x <= 31; ++x) {
      for (int y = 1; y <= 9; ++y) MakeSquareKnown(x, y, 1);
    }
  }

  static void Darken(int x, int y) {
    RevokeMapFlag(x, y, kMapFlagLit);
    UpdateView();
  }

  // The turn that ends a walk goes on to read the next command: the line
  // over the map tells the reason, which is then forgotten. With that line
  // hidden the reason stays for the test to read.
  static void KeepInterruptionReason() {
    SetConfigValue("Hide_Interruption_Messages", "true", true);
  }

  static bool Says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  // A walk of the command under way, as the turn repeats it.
  static void Walking(CommandId command) {
    PCWalk().WalkActive = 1;
    PCWalk().WalkCommand = command;
    Turn.CurrentCommand = command;
    WalkJustStarted = 0;
  }
};

struct StartCase {
  const char* name;
  const char* keys;
  const char* conditions;  // b blind, s stunned, c confused, d dark, m hostile monster beside
  bool starts;
  const char* says;  // "" for nothing
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class WalkStart : public WalkTest, public testing::WithParamInterface<StartCase> {};

TEST_P(WalkStart, RefusalsArePrintedAndCostNothing) {
  const StartCase& c = GetParam();
  const std::string conditions = c.conditions;
  if (conditions.find('b') != std::string::npos) Game.StatusCounters.blindness = 5;
  if (conditions.find('s') != std::string::npos) Game.StatusCounters.stun = 5;
  if (conditions.find('c') != std::string::npos) Game.StatusCounters.confusion = 5;
  if (conditions.find('d') != std::string::npos) Darken(20, 5);
  if (conditions.find('m') != std::string::npos) MonsterAt(21, 4);
  Type(c.keys);
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(PCWalk().WalkActive != 0, c.starts);
  const std::string printed = Messages();
  if (c.says[0] == '\0') {
    EXPECT_EQ(printed, "");
  } else {
    EXPECT_TRUE(Says(printed, c.says)) << printed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WalkStart,
    testing::Values(
        StartCase{"EastOnOpenFloor", "w6", "", true, ""},
        StartCase{"AllThreeRefusals", "w6", "bsc", false,
                  "Not while blind. Not while stunned. Not while confused."},
        StartCase{"ExtendedWaitWhileBlind", "w.", "b", true, ""},
        StartCase{"SearchWhileBlind", "ws", "b", false, "Not while blind."},
        StartCase{"InTheDark", "w6", "d", false, "Not while standing in the dark."},
        StartCase{"ExploreBesideAHostileMonster", "w?", "m", false, ""}),
    [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(WalkTest, AHostileMonsterBesideThePCStopsTheStartWithItsReason) {
  MonsterAt(21, 4);
  Type("w6");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_TRUE(WasWalkInterrupted());
  EXPECT_EQ(WalkInterruptionText(), "You face a potentially hostile monster.");
}

TEST_F(WalkTest, TheQuietTestPrintsAndChangesNothing) {
  MonsterAt(21, 4);
  Game.StatusCounters.blindness = 5;
  Game.PCActionTookTime = 1;
  EXPECT_FALSE(CanStartWalk(kWalkEastCommand, 1));
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_FALSE(WasWalkInterrupted());
}

TEST_F(WalkTest, OnTheWildernessMapOnlyGoingToAPositionStarts) {
  SetLevelKind(kLevelKindWilderness);
  Type("w6");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Messages(), "Not while in the wilderness.");
  Turn.CurrentCommand = kGoToPositionCommand;
  EXPECT_TRUE(CanStartWalk(kGoToPositionCommand, 1));
}

TEST_F(WalkTest, GoingToAPositionInTheDarkIsOneStepTowardsIt) {
  Darken(20, 5);
  Turn.CurrentCommand = kGoToPositionCommand;
  QueueCommandAt(kGoToPositionCommand, 26, 5);
  Game.PCActionTookTime = 1;
  EXPECT_EQ(DispatchCommand(&Turn.CurrentCommand), 1);
  EXPECT_EQ(Turn.CurrentCommand, DirectionCommand(2));  // the move east
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_EQ(PCWalk().WalkCommand, kNoCommand);
}

TEST_F(WalkTest, ADirectionalWalkStepsUntilTheWall) {
  Type("w6");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(PCWalk().WalkCommand, 44);
  int turns = 0;
  while (PCWalk().WalkActive != 0 && turns < 20) {
    EXPECT_TRUE(PlayTurn());
    ++turns;
  }
  EXPECT_EQ(Game.Vitals.x, 30);
  EXPECT_EQ(Game.Vitals.y, 5);
}

// Fed, or hungry and told so already: nothing hurts, and the rest lasts.
TEST_F(WalkTest, TheExtendedWaitEndsAfterExactlyFiftyWaits) {
  KeepInterruptionReason();
  Game.GameOptions[kGameOptionHunger] = 2;
  for (int nutrition : {1000, 100}) {
    SCOPED_TRACE(nutrition);
    Game.Misc.nutrition = nutrition;
    AnnounceHungerState();
    Messages();
    Type("w.");
    EXPECT_FALSE(PlayTurn());
    const int start = Game.Vitals.turnCounter;
    while (PCWalk().WalkActive != 0 && Game.Vitals.turnCounter - start < 60) {
      // The turn that ends the walk reads the next command.
      if (Game.Vitals.turnCounter - start == 50) Type("y");
      PlayTurn();
    }
    EXPECT_EQ(Game.Vitals.turnCounter - start, 50);
    EXPECT_EQ(WalkInterruptionText(), "The walk-mode time limit ran out.");
  }
  Game.Misc.nutrition = 1000;
  AnnounceHungerState();
}

// What costs the PC hit points turn by turn (or, starving, its strength
// and with it its hit points) stops a rest or a walk on the first turn it
// does, so that one key press cannot starve or bleed the PC to death.
struct HurtCase {
  const char* name;
  void (*afflict)();
  int most_turns;  // the turns until it first hurts
  const char* reason;
};

void PrintTo(const HurtCase& c, std::ostream* out) { *out << c.name; }

class HurtWhileWalking : public WalkTest,
                         public testing::WithParamInterface<std::tuple<HurtCase, const char*>> {
 protected:
  void TearDown() override {
    // The hunger the next case starts from is told already.
    Game.Misc.nutrition = 1000;
    AnnounceHungerState();
    WalkTest::TearDown();
  }
};

// The warning of the turn that made the PC starve has been given.
void Starve() {
  Game.GameOptions[kGameOptionHunger] = 2;
  Game.Misc.nutrition = -310;
  SetConfigValue("Starvation_Warning", "false", true);
  AnnounceHungerState();
}

void Poison() {
  Game.Misc.poisonInterval = 1;
  Game.Misc.poisonDamage = 1;
}

void Bleed() { Game.Misc.bleeding = 3; }

void Sicken() { Game.StatusCounters.sickness = 100; }

// Deep water along the PC's row, the PC in it without the swimming skill:
// water ahead or underfoot stops a walk before the step that would drown.
void Drown() {
  for (int x = 20; x <= 30; ++x) PlaceTile(x, 5, kTileWater);
  UpdateView();
}

void BurnInIron() {
  Game.Identity.race = kMistElf;
  Game.Attributes.base[kStrength] = Game.Attributes.potential[kStrength] = 40;
  PutItemAtBodyPart(kRightHandPart, Stack(kLongSword, 1));
}

void BurnWithChaosFever() {
  Game.Identity.classIndex = kChaosKnight;
  Game.Misc.alignment = 0;
}

TEST_P(HurtWhileWalking, TheFirstTurnThatHurtsStopsIt) {
  const auto& [c, keys] = GetParam();
  KeepInterruptionReason();
  c.afflict();
  Messages();
  // A stop at the start of a turn reads the next command in that turn: the
  // key is there to be read, but is not seen as one pressed during the walk.
  SetKeySource({[] { return GetKey(); }, [] { return false; }, [] {}});
  Type(keys);
  EXPECT_FALSE(PlayTurn());
  ASSERT_EQ(PCWalk().WalkActive, 1);
  Type("y");
  int turns = 0;
  while (PCWalk().WalkActive != 0 && turns < 60) {
    PlayTurn();
    ++turns;
  }
  command_keys.clear();
  const std::string printed = Messages();
  EXPECT_LE(turns, c.most_turns) << printed;
  EXPECT_EQ(WalkInterruptionText(), c.reason) << printed;
  EXPECT_GT(Game.Vitals.hitPoints, 0) << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Hurts, HurtWhileWalking,
    testing::Combine(
        testing::Values(HurtCase{"Starving", Starve, 1, "You are growing hungry."},
                        HurtCase{"Poisoned", Poison, 1, "You were damaged."},
                        HurtCase{"Bleeding", Bleed, 1, "You were damaged."},
                        HurtCase{"Feverish", Sicken, 1, "You were damaged."},
                        HurtCase{"Drowning", Drown, 1, "You saw something interesting nearby."},
                        HurtCase{"MistElfInIron", BurnInIron, 1, "You were damaged."},
                        HurtCase{"ChaosKnightsFever", BurnWithChaosFever, 5, "You were damaged."}),
        testing::Values("w.", "w6")),
    [](const testing::TestParamInfo<std::tuple<HurtCase, const char*>>& param) {
      return std::string(std::get<0>(param.param).name) +
             (std::string(std::get<1>(param.param)) == "w." ? "Resting" : "Walking");
    });

struct LimitCase {
  const char* option;
  const char* value;
  CommandId command;
  int limit;  // 0: never limited
};

TEST_F(WalkTest, TheTimeLimitFollowsItsOptionWithinTenToFiveHundred) {
  for (const LimitCase& c : {LimitCase{"Recovery", "5", 54, 10}, LimitCase{"Recovery", "600", 54, 500},
                             LimitCase{"Recovery", "120", 54, 120}, LimitCase{"Recovery", "", 54, 50},
                             LimitCase{"Persistence", "30", 55, 30}, LimitCase{"Persistence", "x", 55, 50},
                             LimitCase{"Recovery", "10", 44, 0}}) {
    SetConfigValue(c.option, c.value, true);
    for (int steps : {c.limit - 1, c.limit, 50}) {
      ClearWalkInterruption();
      Walking(c.command);
      Turn.WalkStepCount = steps;
      CheckWalkTimeLimit();
      const bool stops = c.limit != 0 && steps == c.limit;
      EXPECT_EQ(PCWalk().WalkActive == 0, stops) << c.option << "=" << c.value << " at " << steps;
      if (stops) {
        EXPECT_EQ(WalkInterruptionText(), "The walk-mode time limit ran out.");
      }
    }
  }
  PCWalk().WalkActive = 0;
}

TEST_F(WalkTest, AKeyStopsOnlyExploringWaitingAndSearching) {
  KeepInterruptionReason();
  for (CommandId command : {107, 54, 55, 44}) {
    ClearWalkInterruption();
    Walking(command);
    Type("y");
    const bool stops = command != 44;
    // Stopped, the turn reads its command as any idle turn does.
    if (stops) Type("y");
    PlayTurn();
    EXPECT_EQ(PCWalk().WalkActive == 0, stops) << command;
    if (stops) {
      EXPECT_EQ(WalkInterruptionText(), "As you requested.") << command;
    }
    test::command_keys.clear();
    PCWalk().WalkActive = 0;
    PlacePC(20, 5);
  }
}

TEST_F(WalkTest, AnAttackWalkWhoseMonsterIsOutOfSightStopsFree) {
  Monster* monster = MonsterAt(28, 7);
  Darken(28, 7);
  Walking(111);
  PCWalk().WalkTargetSerial = monster->serial;
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_EQ(WalkInterruptionText(), "You don't know how to continue.");
  EXPECT_EQ(Game.Vitals.x, 20);
}

TEST_F(WalkTest, ItemsUnderThePCStopAWalkButNotOnItsFirstStep) {
  KeepInterruptionReason();
  PutItemsAt(20, 5, kDagger, 1);
  PutItemsAt(22, 5, kDagger, 1);
  Type("w6");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.Vitals.x, 21);
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.Vitals.x, 22);
  Type("y");
  PlayTurn();
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_EQ(Game.Vitals.x, 22);
  EXPECT_EQ(WalkInterruptionText(), "You have noticed something lying on the ground.");
}

TEST_F(WalkTest, ExploringWithNothingLeftSaysSo) {
  RememberRoom();
  Type("w?");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_TRUE(Says(Messages(),
                   "You have no idea where to explore next. Maybe you should switch your location first?"));
}

TEST_F(WalkTest, ExploringStopsBeforeASeenTrap) {
  // Items seen but not yet stood on make the trapped square worth a visit.
  PutItemsAt(21, 5, kDagger, 1);
  SetMapFlag(21, 5, kMapFlagUnvisitedItems);
  PlaceFeature(21, 5, kFeatureKnownTrap);
  RememberRoom();
  Type("w?");
  EXPECT_FALSE(PlayTurn());
  ASSERT_EQ(PCWalk().WalkActive, 1);
  EXPECT_EQ(PCWalk().WalkTargetX, 21);
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_EQ(Game.Vitals.x, 20);
  EXPECT_TRUE(Says(Messages(), "You stop to avoid stepping into a trap."));
}

// The room's only way on is a locked door east of it, next to the PC.
TEST_F(WalkTest, ExploringBumpsALockedDoorOnceAndThenGoesNoFurther) {
  KeepInterruptionReason();
  PlaceTile(31, 5, kTileLockedDoor);
  Floor(32, 5, 40, 5, kTileCorridor);
  RememberRoom();
  PlacePC(30, 5);
  std::string printed;
  for (int press = 0; press < 3; ++press) {
    SCOPED_TRACE(press);
    Type("w?");
    EXPECT_FALSE(PlayTurn());
    int turns = 0;
    while (PCWalk().WalkActive != 0 && turns < 5) {
      PlayTurn();
      ++turns;
    }
    EXPECT_EQ(PCWalk().WalkActive, 0);
    EXPECT_EQ(Game.Vitals.x, 30);
    EXPECT_TRUE(HasMapFlag(31, 5, kMapFlagDoorRunInto));
    printed += Messages();
  }
  size_t told = 0;
  for (size_t at = printed.find("The door is locked."); at != std::string::npos;
       at = printed.find("The door is locked.", at + 1)) {
    ++told;
  }
  EXPECT_EQ(told, 1u) << printed;
  EXPECT_EQ(WalkInterruptionText(), "You don't know how to continue.") << printed;
  EXPECT_EQ(GetTile(31, 5), kTileLockedDoor);
}

// With a second way on, farther than the door, the door once bumped is
// left for last.
TEST_F(WalkTest, ExploringTakesAnotherWayOnceTheLockedDoorIsBumped) {
  PlaceTile(31, 5, kTileLockedDoor);
  Floor(32, 5, 40, 5, kTileCorridor);
  Floor(2, 5, 9, 5, kTileCorridor);
  RememberRoom();
  PlacePC(30, 5);
  Type("w?");
  EXPECT_FALSE(PlayTurn());
  PlayTurn();
  ASSERT_TRUE(HasMapFlag(31, 5, kMapFlagDoorRunInto)) << Messages();
  ASSERT_EQ(Game.Vitals.x, 30);
  PCWalk().WalkActive = 0;
  Messages();
  Type("w?");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(Game.Vitals.x, 29) << Messages();
  PCWalk().WalkActive = 0;
}

struct StairCase {
  const char* name;
  int ax, ay, bx, by;  // two remembered up stairs, of the two kinds
  const char* question;
  const char* answer;
  int x, y;  // the square chosen
};

void PrintTo(const StairCase& c, std::ostream* out) { *out << c.name; }

class StairChoice : public WalkTest, public testing::WithParamInterface<StairCase> {};

TEST_P(StairChoice, TwoKnownStairsAskWhichOne) {
  const StairCase& c = GetParam();
  PlaceFeature(c.ax, c.ay, kFeatureStairsUp);
  PlaceFeature(c.bx, c.by, kFeatureStairsUpSecond);
  RememberRoom();
  Type(c.answer);
  int x = -1;
  int y = -1;
  ChooseWalkTarget(kGoUpCommand, &x, &y);
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
  EXPECT_EQ(QuestionWindow->title, "Select alternative");
  std::string text;
  for (const std::string& line : QuestionWindow->lines) text += line + " ";
  EXPECT_TRUE(Says(text, c.question)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Stairs, StairChoice,
    testing::Values(
        StairCase{"WesternChosen", 12, 5, 18, 3, "[w]estern or [e]astern stair leading upwards", "w", 12, 5},
        StairCase{"EasternOtherwise", 18, 3, 12, 5, "[w]estern or [e]astern stair leading upwards", "e", 18, 3},
        StairCase{"NorthernWhenClose", 21, 8, 24, 2, "[n]orthern or [s]outhern stair leading upwards", "n", 24, 2},
        StairCase{"CloseInBothAgainWithoutSlack", 22, 3, 25, 6,
                  "[w]estern or [e]astern stair leading upwards", "e", 25, 6}),
    [](const testing::TestParamInfo<StairCase>& param) { return std::string(param.param.name); });

TEST_F(WalkTest, OneKnownStairIsTakenWithoutAQuestion) {
  PlaceFeature(27, 7, kFeatureStairsDownSecond);
  RememberRoom();
  int x = -1;
  int y = -1;
  ChooseWalkTarget(kGoDownCommand, &x, &y);
  EXPECT_EQ(x, 27);
  EXPECT_EQ(y, 7);
}

TEST_F(WalkTest, AGoToWalkReachesItsTargetAndStops) {
  PlaceFeature(24, 3, kFeatureForge);
  RememberRoom();
  Type("w&");
  EXPECT_FALSE(PlayTurn());
  int turns = 0;
  while (PCWalk().WalkActive != 0 && turns < 20) {
    PlayTurn();
    ++turns;
  }
  EXPECT_EQ(Game.Vitals.x, 24);
  EXPECT_EQ(Game.Vitals.y, 3);
  EXPECT_EQ(WalkInterruptionText(), "You have reached your target.");
}

// No forge is known: only the repeat of the last walk knows where to go.
TEST_F(WalkTest, RepeatingAGoToWalkTakesItsTargetBack) {
  Type("w&");
  EXPECT_FALSE(PlayTurn());
  EXPECT_TRUE(Says(Messages(), "You do not know about any forge in this area."));
  PCWalk().WalkCommand = kGoToForgeCommand;  // as a walk to a forge at (24, 3) left it
  PCWalk().WalkTargetX = 24;
  PCWalk().WalkTargetY = 3;
  Type("'");
  EXPECT_FALSE(PlayTurn());
  Messages();
  Type("w&");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(PCWalk().WalkActive, 1);
  EXPECT_EQ(PCWalk().WalkTargetX, 24);
  EXPECT_EQ(PCWalk().WalkTargetY, 3);
  PCWalk().WalkActive = 0;
}

TEST_F(WalkTest, ANoticeableMonsterIsSeenLitAndNoCompanion) {
  EXPECT_FALSE(IsNoticeableMonsterNextToPC());
  Monster* monster = MonsterAt(19, 6, kAttitudePeaceful);
  EXPECT_TRUE(IsNoticeableMonsterNextToPC());
  monster->attitude = kAttitudeCompanion;
  EXPECT_FALSE(IsNoticeableMonsterNextToPC());
  monster->attitude = kAttitudePeaceful;
  Darken(19, 6);
  EXPECT_FALSE(IsNoticeableMonsterNextToPC());
}

struct SavedWalk {
  int command;
  int target_x;
  int target_y;
  bool goes_on;
};

TEST_F(WalkTest, ALoadedWalkGoesOnOnlyWithAWalkCommandAndATargetOnTheMap) {
  for (const SavedWalk& c : {SavedWalk{44, -1, -1, true}, SavedWalk{54, -1, -1, true},
                             SavedWalk{107, -1, -1, true}, SavedWalk{108, 25, 6, true},
                             SavedWalk{52, -1, -1, false}, SavedWalk{116, -1, -1, false},
                             SavedWalk{kNoCommand, -1, -1, false}, SavedWalk{108, 500, 6, false},
                             SavedWalk{106, -1, -1, false}, SavedWalk{111, 25, -7, false}}) {
    Turn.CurrentCommand = kNoCommand;
    PCWalk().WalkActive = 1;
    PCWalk().WalkCommand = c.command;
    PCWalk().WalkTargetX = c.target_x;
    PCWalk().WalkTargetY = c.target_y;
    SettleLoadedWalk();
    EXPECT_EQ(PCWalk().WalkActive != 0, c.goes_on) << c.command;
    EXPECT_EQ(Turn.CurrentCommand, c.goes_on ? c.command : kNoCommand) << c.command;
    if (!c.goes_on) {
      EXPECT_EQ(PCWalk().WalkCommand, kNoCommand) << c.command;
    }
  }
  PCWalk().WalkActive = 0;
}

}  // namespace
}  // namespace varn::test
