// The local maps of the wilderness in a new game without a screen: the
// descent onto an empty area and the way back over its edge, the squares
// that hold no area, the hidden campsite and the weird jungle with its
// thornbush walls.
#include <gtest/gtest.h>

#include <string>

#include "state/level_change_words.h"
#include "commands/stairs.h"
#include "commands/wilderness_locations.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "session/game_session.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/saved_games.h"
#include "tests/session/new_game_fixture.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/location_names.h"
#include "state/tile_codes.h"
#include "world/wilderness.h"

namespace varn {
namespace {

// Plays character creation from scripted keys, then puts the PC one square south-west of the start
// square, in the wilderness level at row 4, column 1. From there the tests replace tiles around
// the PC, call the descent, encounter and leaving functions directly, and check the result in the
// shared Game state. An area is recognised by its level row and column, because Game.Vitals.x and
// y hold the position on whichever map is current. A test that compares the way back therefore has
// to remember both before it descends.
class EncounterAreas : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Type(std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r");
    ASSERT_TRUE(RunCharacterCreation());
    BuildLevel();
    int x = 0;
    int y = 0;
    ASSERT_TRUE(FindStartSquare(&x, &y));
    // South-west of the tunnel, on the plains of the north-east corner.
    Game.Vitals.x = x - 1;
    Game.Vitals.y = y + 1;
    // As the session start does: the wilderness is kept when left.
    Game.LevelKeptTable[4][1] = 1;
    // Character creation and level building may have left messages, and a test should find only
    // its own.
    ClearCapturedMessages();
  }

  // Reading empties the capture, so a second call returns only what was said since the first.
  static std::string Messages() {
    std::string text = GetCapturedMessages();
    ClearCapturedMessages();
    return text;
  }

  static bool IsAt(int row, int column) {
    return Game.CurrentLevelRow == row && Game.CurrentLevelColumn == column;
  }

  static int CountFeature(int feature) {
    int count = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) count += GetFeature(x, y) == feature ? 1 : 0;
    }
    return count;
  }

  // Asks for an encounter until the question comes, which the key answers.
  static void MeetQuestion(char key, const std::string& title) {
    // The answer is queued before the question exists, so an empty key script is the sign that the
    // question came and was answered.
    Type(std::string(1, key));
    // The encounter is a matter of chance, hence the many tries; the bound ends the loop if the
    // question never comes.
    for (int i = 0; i < 20000 && !test::new_game_keys.empty(); ++i) {
      // Set back before each try, so that what the last one chose is not carried into the next.
      Game.EncounterByte = -1;
      ChooseEncounter();
    }
    // A fatal failure here returns from this helper only; the calling test runs on into its own
    // checks.
    ASSERT_TRUE(test::new_game_keys.empty()) << "no " << title;
  }
};

TEST_F(EncounterAreas, AnEmptyAreaLiesBelowThePlainsAndItsEdgeLeadsBack) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  ASSERT_EQ(GetTile(x, y), kTilePlains);
  DescendCommand();
  ASSERT_TRUE(IsAt(45, 1));
  EXPECT_EQ(CurrentLevelKind(), kLevelKindEncounter);
  EXPECT_EQ(Game.EncounterTerrain, kTilePlains);
  EXPECT_EQ(Game.EncounterByte, -1);
  EXPECT_EQ(Game.Vitals.x, MapWidth / 2);
  EXPECT_EQ(Game.Vitals.y, MapRows() / 2);
  EXPECT_EQ(GetTile(0, 0), kTileBorder);
  EXPECT_EQ(GetTile(MapWidth - 1, MapRows() - 1), kTileBorder);
  EXPECT_EQ(LevelShortCode(), "WE");
  EXPECT_EQ(CurrentLevelDescription(), " somewhere on the plains");

  // Column 0 is border, so column 1 is the last open one before the western edge.
  Game.Vitals.x = 1;
  LeaveArea();
  ASSERT_TRUE(IsAt(4, 1));
  EXPECT_EQ(Game.Vitals.x, x);
  EXPECT_EQ(Game.Vitals.y, y);
  // Unlike the wilderness, whose entry SetUp sets to 1, the area is not marked as kept once the PC
  // has left it.
  EXPECT_EQ(Game.LevelKeptTable[45][1], 0);
}

TEST_F(EncounterAreas, ASquareWithoutTerrainHoldsNoArea) {
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileGrass);
  DescendCommand();
  EXPECT_TRUE(IsAt(4, 1));
  // A refused descent costs no time.
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_NE(Messages().find("You don't see any special location over here."), std::string::npos);
}

TEST_F(EncounterAreas, TheHiddenSpotIsEnteredOrLeftForGood) {
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileForest);
  PlaceTile(Game.Vitals.x + 1, Game.Vitals.y, kTileHamlet);
  MeetQuestion('L', "hidden spot");
  EXPECT_EQ(Game.HiddenCampsiteState, 1);
  EXPECT_TRUE(IsAt(4, 1));
  EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), kTileForest);

  // Leaving set the state to 1; back at 0, the question can come a second time in the same test.
  Game.HiddenCampsiteState = 0;
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  MeetQuestion('E', "hidden spot");
  EXPECT_EQ(Game.HiddenCampsiteState, 2);
  EXPECT_TRUE(IsAt(34, 5));
  LeaveArea();
  ASSERT_TRUE(IsAt(4, 1));
  // Entering changes the wilderness too: the forest square the PC stood on is now the campsite,
  // while a refusal left it forest.
  EXPECT_EQ(GetTile(x, y), kTileHiddenCampsite);
  EXPECT_EQ(Game.Vitals.x, x);
  EXPECT_EQ(Game.Vitals.y, y);
}

TEST_F(EncounterAreas, TheWeirdJungleGoesOnBehindThornbushes) {
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileForest);
  Game.Vitals.level = 26;
  MeetQuestion('C', "weird jungle");
  ASSERT_TRUE(IsAt(45, 1));
  EXPECT_EQ(Game.EndlessJungleActive, 1);
  EXPECT_EQ(CurrentLevelDescription(), " deep in some antediluvian jungle hell");
  EXPECT_GT(CountFeature(kFeatureJungleTree), 0);
  // The jungle has its own kind of tree, and no ordinary one may be mixed in.
  EXPECT_EQ(CountFeature(kFeatureTree), 0);

  // On at the eastern edge: a wall of thornbushes just east of the PC.
  Game.Vitals.x = BoxLeft() + 75;
  Game.Vitals.y = BoxTop() + 8;
  EnterJungle();
  // The wall is looked for relative to the PC, so the column has to be unchanged before the loop
  // below means anything.
  ASSERT_EQ(Game.Vitals.x, BoxLeft() + 75);
  for (int y = 0; y < MapRows(); ++y) {
    EXPECT_EQ(GetTile(Game.Vitals.x + 1, y), kTileThornbushes) << y;
    EXPECT_EQ(GetFeature(Game.Vitals.x + 1, y), kFeatureNone) << y;
  }
  // The bushes are not confined to the eastern column: this square lies in the top row, five
  // columns west of the PC.
  EXPECT_EQ(GetTile(Game.Vitals.x - 5, BoxTop()), kTileThornbushes);
}

TEST_F(EncounterAreas, AGameSavedOnALocalMapComesBackWithItsWeatherAndEncounterWords) {
  ScheduleStartEvents();
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  PlaceTile(x, y, kTileSwamp);
  DescendCommand();
  ASSERT_TRUE(IsAt(45, 1));
  Game.WeatherValue = -33;
  Game.WeatherChangeClock = 1234;
  Game.WeatherDrenchClock = 5678;
  Game.HiddenCampsiteState = 1;
  Game.EncounterByte = 7;
  Game.EndlessJungleActive = 1;
  // A square three east of the map's centre, compared after loading to show that the local map
  // itself came back.
  const int tile = GetTile(MapWidth / 2 + 3, MapRows() / 2);
  StopTimer();
  ASSERT_TRUE(SaveGame(0, 0));
  // Wiped between saving and loading, so that the values expected below have to come from the
  // saved game.
  Game.WeatherValue = 0;
  Game.WeatherChangeClock = 0;
  Game.WeatherDrenchClock = 0;
  Game.HiddenCampsiteState = 0;
  Game.EncounterByte = 0;
  Game.EncounterTerrain = 0;
  Game.EndlessJungleActive = 0;
  JungleEntryX() = 0;
  ASSERT_TRUE(LoadGame(0, 0, 0));
  StopTimer();
  EXPECT_TRUE(IsAt(45, 1));
  EXPECT_EQ(GetTile(MapWidth / 2 + 3, MapRows() / 2), tile);
  EXPECT_EQ(Game.WeatherValue, -33);
  EXPECT_EQ(Game.WeatherChangeClock, 1234);
  EXPECT_EQ(Game.WeatherDrenchClock, 5678);
  EXPECT_EQ(Game.HiddenCampsiteState, 1);
  EXPECT_EQ(Game.EncounterByte, 7);
  EXPECT_EQ(Game.EncounterTerrain, kTileSwamp);
  EXPECT_EQ(Game.EndlessJungleActive, 1);
  // The entry square is the wilderness position from before the descent, so the way back out
  // survives the loading as well.
  EXPECT_EQ(JungleEntryX(), x);
  EXPECT_EQ(JungleEntryY(), y);
}

}  // namespace
}  // namespace varn
