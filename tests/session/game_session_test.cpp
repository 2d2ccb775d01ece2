// The game session with a scripted player: the wilderness and the new
// game's start square, the session's judgement of the game mode, the
// welcome window, a resumed or tampered game, and the resolution of every
// kind of ending.
#include "session/game_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "character/alignment.h"
#include "character/statistics.h"
#include "core/platform.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "session/main_menu.h"
#include "session/starting_kit.h"
#include "session/startup.h"
#include "session/turn_loop.h"
#include "state/corruption_ids.h"
#include "state/genders.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/temp_home.h"
#include "tests/support/text_checks.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/wilderness.h"

namespace varn {
namespace {

using test::Contains;
using test::new_game_keys;
using test::NewGameTest;

// What the scripted player does on its first turn.
int ending_of_first_turn = kEndQuit;
// Counts the calls of ScriptedPCTurn. SetUp puts it back to 0, so a test can tell how many turns
// its own sessions ran.
int player_turns = 0;
// GameInProgress as it stood inside the turn. It has to be copied there, because PlayGameSession
// has cleared it again by the time a test can look.
int in_progress_during_turn = 0;

// Stands in for the player in the turn loop. It writes the ending that the test chose into
// GameEndState, which is how the session comes to its end after a single turn; with nobody at the
// keys nothing else here would stop it.
void ScriptedPCTurn() {
  ++player_turns;
  in_progress_during_turn = GameInProgress;
  Game.PCActionTookTime = 1;
  Game.GameEndState = ending_of_first_turn;
}

// Gives each test a level 1 human fighter with 20 hit points and 12 in each attribute, standing in
// a freshly built wilderness. Tests change single fields of this state before they call
// PlayGameSession.
class GameSession : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Identity.gender = kMale;
    Game.Vitals.level = 1;
    Game.Vitals.hitPointDivisor = 1;
    Game.Vitals.hitPoints = 20;
    for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = 12;
    // The row and column are set before CurrentLevelInfo() is used, since that call takes no
    // argument and finds its record by the current position. Kind and DungeonLevel must in turn be
    // in place before BuildLevel makes the map.
    Game.CurrentLevelRow = 4;
    Game.CurrentLevelColumn = 1;
    CurrentLevelInfo().Kind = kLevelKindWilderness;
    CurrentLevelInfo().DungeonLevel = 1;
    BuildLevel();
    // The parameterized endings and some single tests overwrite this global, so it goes back to a
    // plain quit here rather than carrying over from the test before.
    ending_of_first_turn = kEndQuit;
    player_turns = 0;
    // Just the player's turn and speed are filled in; the other members keep what a default
    // TurnLoopActors holds.
    TurnLoopActors actors;
    actors.pc_turn = ScriptedPCTurn;
    actors.pc_speed = [] { return 100; };
    SetTurnLoopActors(actors);
    // A plain Wednesday: no real date's gift or plague at the session start.
    SetFakedPlatformTime(1773230400);
  }

  // Undoes SetUp in reverse: the faked clock and the scripted actors are process-wide, so the next
  // fixture would otherwise inherit them. The base class comes last because it was set up first.
  void TearDown() override {
    SetFakedPlatformTime(0);
    SetTurnLoopActors(TurnLoopActors());
    NewGameTest::TearDown();
  }

  static std::string Messages() { return test::Squeezed(GetCapturedMessages()); }
};

// The tunnel lies in the north-east corner of the wilderness, the map's
// border just east of it, high mountains two rows north and plains, a road
// and the village of Vezavoz close by.
TEST_F(GameSession, ANewGameStartsOnTheTunnelInTheNorthEastCornerOfTheWilderness) {
  // The squares below are given relative to the tunnel at (74, 3): the border is at (75, 3), the
  // mountains at (74, 1) and the hamlet at (69, 4). An edit of the wilderness map that shifts this
  // corner needs new constants here.
  constexpr int kTunnelX = 74;
  constexpr int kTunnelY = 3;
  EXPECT_EQ(GetTile(0, 0), kTileHighMountains);
  EXPECT_EQ(GetTile(kTunnelX, kTunnelY), kTileDeepTunnel);
  EXPECT_EQ(GetTile(kTunnelX + 1, kTunnelY), kTileBorder);
  EXPECT_EQ(GetTile(kTunnelX, kTunnelY - 1), kTilePlains);
  EXPECT_EQ(GetTile(kTunnelX, kTunnelY - 2), kTileHighMountains);
  EXPECT_EQ(GetTile(kTunnelX - 1, kTunnelY), kTileRoad);
  EXPECT_EQ(GetTile(kTunnelX - 1, kTunnelY + 1), kTilePlains);
  EXPECT_EQ(GetTile(kTunnelX - 5, kTunnelY + 1), kTileHamlet);
  // Zero is neither expected coordinate, so the comparison fails if the call leaves its outputs
  // unwritten.
  int start_x = 0;
  int start_y = 0;
  GetWildernessStartSquare(&start_x, &start_y);
  EXPECT_EQ(start_x, kTunnelX);
  EXPECT_EQ(start_y, kTunnelY);

  // The session must put the PC on the same square that GetWildernessStartSquare named. previousX
  // is -1 afterwards because a new game has no earlier square, whereas a resumed game takes the
  // PC's own column.
  PlayGameSession();
  EXPECT_EQ(Game.Vitals.x, kTunnelX);
  EXPECT_EQ(Game.Vitals.y, kTunnelY);
  EXPECT_EQ(Game.Vitals.facing, 6);
  EXPECT_EQ(Game.Vitals.previousX, -1);
  EXPECT_EQ(NewGameStarted, 1);
  // In progress while it is played; over once the session has ended.
  EXPECT_EQ(in_progress_during_turn, 1);
  EXPECT_EQ(GameInProgress, 0);
  // The indices are the level row 4 and column 1 chosen in SetUp.
  EXPECT_EQ(Game.LevelKeptTable[4][1], 1);
  EXPECT_EQ(player_turns, 1);
  EXPECT_TRUE(Contains(Messages(),
                       "You have entered the Vuzirara Chain across a treacherous mountain pass."));
}

// One layout for the search of a start square. The walkable position is used twice, once as given
// and once three columns further east, and the expected result is worked out in the test from
// border_x.
struct FallbackCase {
  const char* name;
  int border_x;  // -1: no border square
  int walkable_x;
  int walkable_y;
};

class GameSessionFallback : public GameSession, public testing::WithParamInterface<FallbackCase> {};

// Three outcomes are checked. Without a border the first walkable square (12, 7) is taken; a
// border at (30, 2) gives its western neighbour (29, 2); a border at (0, 2) has no western
// neighbour, so the search falls back to walkable squares and meets the border square itself
// first.
TEST_P(GameSessionFallback, WithoutAStartSquareThePCTakesTheFirstWalkableSquare) {
  const FallbackCase& c = GetParam();
  ClearLevel();  // rock everywhere
  PlaceTile(c.walkable_x, c.walkable_y, 3);
  // A second candidate on the same row, at column 15 in these cases, shows that the search takes
  // the first one and not just some walkable square.
  PlaceTile(c.walkable_x + 3, c.walkable_y, 3);
  if (c.border_x >= 0) PlaceTile(c.border_x, 2, 26);
  int x = -1;
  int y = -1;
  ASSERT_TRUE(FindStartSquare(&x, &y));
  // A border square is walkable: on the first column it is the first such.
  const int expected_x = c.border_x < 0 ? c.walkable_x : c.border_x == 0 ? 0 : c.border_x - 1;
  // With a border the row is 2 in both cases: beside it for column 30, and on it for column 0,
  // where row 2 is reached before the floor on row 7.
  const int expected_y = c.border_x < 0 ? c.walkable_y : 2;
  EXPECT_EQ(x, expected_x);
  EXPECT_EQ(y, expected_y);
  const bool logged = Contains(test::ReadFileText(DataFile("varn.log")), "has no start square");
  // The log line belongs to the fallback, so it is expected for -1 and 0 but not for 30, where a
  // proper start square was found.
  EXPECT_EQ(logged, c.border_x <= 0);
}

INSTANTIATE_TEST_SUITE_P(GameSession, GameSessionFallback,
                         testing::Values(FallbackCase{"NoBorder", -1, 12, 7},
                                         FallbackCase{"BorderOnTheFirstColumn", 0, 12, 7},
                                         FallbackCase{"BorderWithRoomWestOfIt", 30, 12, 7}),
                         [](const testing::TestParamInfo<FallbackCase>& param) {
                           // The name becomes part of the test's name, so it must be unique within
                           // the suite and made of letters and digits.
                           return std::string(param.param.name);
                         });

// With rock everywhere even the fallback finds nothing, and the caller learns it from the return
// value alone.
TEST_F(GameSession, ALevelWithoutAnyFloorHasNoStartSquare) {
  ClearLevel();
  int x = 0;
  int y = 0;
  EXPECT_FALSE(FindStartSquare(&x, &y));
}

// A mode before the session, whether one option departs from its default, and the mode expected
// afterwards.
struct ModeCase {
  int mode;
  bool options_changed;
  int mode_after;
};

class GameSessionMode : public GameSession, public testing::WithParamInterface<ModeCase> {};

// The session judges the mode by the options and corrects it both ways: roguelike with a changed
// option becomes customized, and customized with untouched options becomes roguelike. The tutorial
// keeps its mode although its options differ.
TEST_P(GameSessionMode, ARoguelikeGameWithChangedOptionsIsPlayedAsCustomized) {
  const ModeCase& c = GetParam();
  Game.GameMode = c.mode;
  Game.Vitals.turnCounter = 1;  // past the welcome of a customized game
  // The defaults must be in place before the next line raises one of them; in the other order the
  // change would be overwritten and the game would look unchanged.
  InitializeGameOptions();
  if (c.options_changed) Game.GameOptions[kGameOptionTreasure] += 1;
  PlayGameSession();
  EXPECT_EQ(Game.GameMode, c.mode_after);
}

INSTANTIATE_TEST_SUITE_P(GameSession, GameSessionMode,
                         testing::Values(ModeCase{kGameModeRoguelike, false, kGameModeRoguelike},
                                         ModeCase{kGameModeRoguelike, true, kGameModeCustomized},
                                         ModeCase{kGameModeCustomized, false, kGameModeRoguelike},
                                         ModeCase{kGameModeCustomized, true, kGameModeCustomized},
                                         ModeCase{kGameModeTutorial, true, kGameModeTutorial}));

// Two sessions run in one test. The first begins at turn 0 and uses up the single typed key; the
// second begins at turn 1 and must get by without one.
TEST_F(GameSession, OnlyTheFirstTurnOfAnExplorationGameShowsTheWelcome) {
  Game.GameMode = kGameModeExploration;
  Type("z");
  PlayGameSession();
  ASSERT_NE(WelcomeWindow, nullptr);
  EXPECT_TRUE(new_game_keys.empty());  // the window waited for its key
  ClearWindow(WelcomeWindow);
  Game.Vitals.turnCounter = 1;
  // The first session left kEndQuit here, so the state has to be put back before another session
  // can be played.
  Game.GameEndState = kEndStillPlaying;
  PlayGameSession();  // no key left: no window
}

TEST_F(GameSession, TheStatisticsHeaderIsActiveInANewAndInAResumedGame) {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Gorm");
  // InitStatistics makes the header inactive before each round, and the assertion confirms it, so
  // the second round cannot pass on what the first one left.
  for (int restored : {0, 1}) {
    SCOPED_TRACE(restored);
    InitStatistics();
    ASSERT_EQ(GetStatisticsHeader().active, 0);
    GameWasRestored = restored;
    Game.GameEndState = kEndStillPlaying;
    PlayGameSession();
    EXPECT_EQ(GetStatisticsHeader().active, 1);
    EXPECT_STREQ(GetStatisticsHeader().name, "Gorm");
    EXPECT_EQ(GetStatisticsHeader().class_index, kFighter);
  }
  // The flag is a global, and a later test would otherwise start as a resumed game.
  GameWasRestored = 0;
}

// Marking the game as restored makes the session take the resumed path: SessionResumed is set, the
// messages for a blind PC appear, and the new game's arrival message must stay away. Pit and web
// are set together, so one missing message cannot hide behind the other.
TEST_F(GameSession, AResumedBlindPCInAPitOrAWebIsTold) {
  GameWasRestored = 1;
  Game.Vitals.x = 20;
  Game.Vitals.y = 5;
  PlaceFeature(20, 5, 8);
  Game.StatusFlags.PCInPit = 1;
  Game.StatusFlags.PCInWeb = 1;
  Game.StatusCounters.blindness = 5;
  PlayGameSession();
  EXPECT_EQ(SessionResumed, 1);
  EXPECT_EQ(Game.Vitals.previousX, 20);
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "You seem to be stuck in some deep hole.")) << messages;
  EXPECT_TRUE(Contains(messages, "You are held by something sticky.")) << messages;
  EXPECT_FALSE(Contains(messages, "You have entered the Vuzirara Chain"));
}

TEST_F(GameSession, ATamperedGameCursesWhatThePCCarriesButGold) {
  Game.SaveTamperedFlag = 1;
  GiveStartingItem(StartingItemKind("long sword"), kRightHandPart);
  GiveStartingItem(kGoldPiece, kStartingKitBackpack);
  // Both statuses are set by hand to values other than 0 after the items are handed out. The
  // sword's fall from 2 to 0 is then the work of the session, and the gold must still hold its 1.
  GetItemAtBodyPart(kRightHandPart)->status = 2;
  GetBackpackGold()->status = 1;
  PlayGameSession();
  EXPECT_TRUE(Contains(Messages(), "You feel as if you have run out of luck!"));
  EXPECT_EQ(GetItemAtBodyPart(kRightHandPart)->status, 0);
  EXPECT_EQ(GetBackpackGold()->status, 1);
}

// An ending and what it should leave behind. state_after differs from state where a corruption
// transforms the PC, which turns a quit into a death. highest_alignment is an upper bound, not an
// exact value.
struct EndingCase {
  const char* name;
  int state;
  int corruption;  // -1 none
  int crowned;
  int state_after;
  int32_t bonus;
  int32_t highest_alignment;
  const char* message;
};

class GameSessionEnding : public GameSession, public testing::WithParamInterface<EndingCase> {};

// Starts from a chaotic PC with corruption points, so that each effect shows. For example,
// kEndChaosGodWithWeapon must push the alignment from -5000 to -50000 or below and give a bonus of
// 20000000, while a quit may leave it at -5000 with no bonus.
TEST_P(GameSessionEnding, EachEndingHasItsMessagesAndBonus) {
  const EndingCase& c = GetParam();
  ending_of_first_turn = c.state;
  Game.Misc.alignment = -5000;
  Game.PCIsCrowned = c.crowned;
  Game.Corruption.corruptionPoints = 3000000;
  // The shift is done on a 64-bit one, since a plain int would overflow for the higher corruption
  // numbers. -1 must not reach the shift.
  if (c.corruption >= 0) Game.Corruption.corruptionMask = uint64_t{1} << c.corruption;
  for (int i = 0; i < 40; ++i) Type("\r");  // for the endings' "(more)"
  PlayGameSession();
  // The endings wait for different numbers of keys, so 40 are supplied and the unused ones are
  // dropped here.
  new_game_keys.clear();
  EXPECT_EQ(Game.GameEndState, c.state_after);
  EXPECT_EQ(EndingScoreBonus, c.bonus);
  EXPECT_LE(Game.Misc.alignment, c.highest_alignment);
  if (c.message != nullptr) {
    EXPECT_TRUE(Contains(Messages(), c.message)) << Messages();
  }
  if (c.state == kEndAvatarOfBalance || c.state == kEndAvatarOfOrder) {
    EXPECT_EQ(Game.Corruption.corruptionPoints, 0);
    EXPECT_EQ(Game.Corruption.corruptionMask, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    GameSession, GameSessionEnding,
    testing::Values(
        EndingCase{"Quit", kEndQuit, -1, 0, kEndQuit, 0, -5000, nullptr},
        EndingCase{"GodWithTheWeapon", kEndChaosGodWithWeapon, -1, 0, kEndChaosGodWithWeapon,
                   20000000, -50000, "You become the next ChAoS gOd!"},
        EndingCase{"God", kEndChaosGod, -1, 0, kEndChaosGod, 5000000, -20000,
                   "These energies hit your body and transform you..."},
        EndingCase{"Servant", kEndChaosServant, -1, 0, kEndChaosServant, 1000000, -5000,
                   "...but with the knowledge that you saved your world!"},
        EndingCase{"AvatarOfBalance", kEndAvatarOfBalance, -1, 0, kEndAvatarOfBalance, 20000000,
                   -5000, "Then you are suddenly pulled back into your reality!"},
        EndingCase{"AvatarOfOrder", kEndAvatarOfOrder, -1, 0, kEndAvatarOfOrder, 5000000, -5000,
                   nullptr},
        EndingCase{"TransformedCrownedChaotic", kEndQuit, kTotalConversionCorruption, 1, kEndDied, 100000, -5000,
                   "You are transformed into a creature of chaos leaving your previous "
                   "existence behind."},
        EndingCase{"TransformedUncrowned", kEndQuit, kTotalConversionCorruption, 0, kEndDied, 0, -5000, nullptr}),
    [](const testing::TestParamInfo<EndingCase>& param) { return std::string(param.param.name); });

// The same ending state as the "God" case; just the gender differs, and it selects the wording of
// the message.
TEST_F(GameSession, AGodessForAFemaleCharacter) {
  Game.Identity.gender = kFemale;
  ending_of_first_turn = kEndChaosGod;
  for (int i = 0; i < 40; ++i) Type("\r");
  PlayGameSession();
  new_game_keys.clear();
  EXPECT_TRUE(Contains(Messages(), "You become the next ChAoS gOdDeSs!"));
}

TEST_F(GameSession, APCWithoutHitPointsHasDied) {
  ending_of_first_turn = kEndStillPlaying;
  // This turn never writes GameEndState, so the kEndDied below has to come from the session
  // noticing hit points of 0.
  TurnLoopActors actors;
  actors.pc_turn = [] {
    Game.PCActionTookTime = 1;
    Game.Vitals.hitPoints = 0;
  };
  // The speed has to be given again, because this is a new set of actors and not a change to the
  // one from SetUp.
  actors.pc_speed = [] { return 100; };
  SetTurnLoopActors(actors);
  PlayGameSession();
  EXPECT_EQ(Game.GameEndState, kEndDied);
  EXPECT_EQ(EndingScoreBonus, 0);
}

}  // namespace
}  // namespace varn
