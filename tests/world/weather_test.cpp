// The weather: the announced changes of its bands, the clamp, the rain that
// soaks the PC and what keeps it dry, the report of the command and the
// squares under the open sky.
#include "world/weather.h"

#include <gtest/gtest.h>

#include <string>

#include "core/directions.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

// Sets the weather value or the soaking clock by hand, lets ChangeWeather or UpdateWeather act
// once, and checks the value, the clock and the messages. Each test starts at noon on a wilderness
// level with a floor of plains and freshly reset weather. Said() also empties the captured
// messages, so each check sees only what was said since the one before. The last two tests leave
// the clock alone and look at the command's report and at which squares count as outdoors.
class Weather : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    SetLevelKind(kLevelKindWilderness);
    Floor(10, 2, 30, 8, kTilePlains);
    GameClock().ClockHours = 12;  // broad day
    ResetWeather();
  }

  static std::string Said() { return test::Squeezed(Messages()); }
};

TEST_F(Weather, ABandChangeAnnouncesEveryBandPassedInOrder) {
  Game.WeatherValue = -40;  // rain
  // -40 + 52 = 12 crosses several bands in one jump, and the text of each is expected, not just
  // that of the last.
  ChangeWeather(52);
  EXPECT_EQ(Game.WeatherValue, 12);
  EXPECT_EQ(WeatherBand(), 5);
  EXPECT_EQ(Said(),
            "A strong wind blows away the rain clouds in the sky. The sun slowly peeks through the "
            "cloudy sky. Slowly the clouds in the sky dissolve. It's very sunny. The sky is now "
            "very clear. The sun burns down on you.");

  // Back to -40. The way down has its own texts, told from the clearest band towards the rain.
  ChangeWeather(-52);
  EXPECT_EQ(Said(),
            "Clouds obscure the sun a little bit so that the temperature is now a lot more "
            "comfortable. The sky slowly fills with clouds to create a more moderate weather. A "
            "strong wind starts to blow. Light rainfall sets in.");
}

TEST_F(Weather, TheValueStaysWithinItsLimitsAndIndoorsNothingIsSaid) {
  Game.WeatherValue = -45;
  // -55 would be below the limit, so the value stays at -45; 200 more would make 155 and stops at
  // 45.
  ChangeWeather(-10);
  EXPECT_EQ(Game.WeatherValue, -45);
  ChangeWeather(200);
  EXPECT_EQ(Game.WeatherValue, 45);
  EXPECT_EQ(WeatherBand(), 6);
  // The jump to 45 was announced in the open; left in place, its texts would fail the check for
  // silence below.
  ClearCapturedMessages();

  SetLevelKind(kLevelKindOrdinary);
  ChangeWeather(-90);
  EXPECT_EQ(Game.WeatherValue, -45);
  EXPECT_EQ(Said(), "");
}

TEST_F(Weather, RainSoaksAnUncloakedPCFasterAndDrenchesItPastTheLimit) {
  Game.WeatherValue = -40;
  UpdateWeather(101);
  // Without a cloak the clock gains half the time, rounded down: 101 gives 50. With one, 100 adds
  // only 1 and 720 only 2.
  EXPECT_EQ(Game.WeatherDrenchClock, 50);
  Wear(kCloakPart, kClub);  // any cloak slows the soaking
  UpdateWeather(100);
  EXPECT_EQ(Game.WeatherDrenchClock, 51);
  UpdateWeather(720);
  EXPECT_EQ(Game.WeatherDrenchClock, 53);
  EXPECT_EQ(Said(), "");

  // One more unit passes the limit. The clock returns to 0 with or without a proper cloak; only
  // the message differs, and the club worn as a cloak does not earn the milder one.
  Game.WeatherDrenchClock = 10800;
  UpdateWeather(1);
  EXPECT_EQ(Game.WeatherDrenchClock, 0);
  EXPECT_EQ(Said(), "The constant rain really is drenching you.");

  DeleteItemAtBodyPart(kCloakPart);
  Wear(kCloakPart, kHoodedCloak);
  Game.WeatherDrenchClock = 10800;
  UpdateWeather(1);
  EXPECT_EQ(Game.WeatherDrenchClock, 0);
  EXPECT_EQ(Said(), "Your cloak prevents you from being completely drenched.");
}

TEST_F(Weather, ShelterKeepsThePCDry) {
  Game.WeatherValue = -40;
  const auto stays_dry = [] {
    // Clearing the clock first makes each answer depend on this one call, not on rain gathered
    // earlier.
    Game.WeatherDrenchClock = 0;
    UpdateWeather(100);
    return Game.WeatherDrenchClock == 0;
  };
  // The bare square must get the PC wet, or the checks below would prove nothing.
  EXPECT_FALSE(stays_dry());

  PlaceTile(20, 5, kTileOpenDoor);
  EXPECT_TRUE(stays_dry()) << "doorway";
  PlaceTile(20, 5, kTileCorridor);
  EXPECT_TRUE(stays_dry()) << "tile 3";
  PlaceTile(20, 5, kTilePlains);
  SetMapFlag(20, 5, kMapFlagCovered);
  EXPECT_TRUE(stays_dry()) << "covered square";
  // Each shelter is taken away before the next is tried, since a leftover one would keep the PC
  // dry by itself.
  RevokeMapFlag(20, 5, kMapFlagCovered);
  AddRoom(18, 3, 22, 7);
  EXPECT_TRUE(stays_dry()) << "room";
  ClearRoomMap();

  Game.Identity.classIndex = kRanger;
  Game.Vitals.level = 6;
  EXPECT_TRUE(stays_dry()) << "ranger";
  // One level lower the ranger gets wet, which also shows that the room is really gone.
  Game.Vitals.level = 5;
  EXPECT_FALSE(stays_dry());
}

TEST_F(Weather, TheCommandReportsTheSkyOrThatItCannotBeSeen) {
  Type(":wz");
  PlayTurn();
  EXPECT_NE(test::Squeezed(test::InfoBoxText())
                .find("The weather is mild and comfortable. A slight wind is blowing."),
            std::string::npos)
      << test::InfoBoxText();

  SetLevelKind(kLevelKindOrdinary);
  Type(":wz");
  PlayTurn();
  EXPECT_NE(test::Squeezed(test::InfoBoxText())
                .find("You need to be able to see the sky to determine the weather."),
            std::string::npos)
      << test::InfoBoxText();
}

TEST_F(Weather, ThreeKindsLieUnderTheSkyOnlyInPart) {
  struct Case {
    int kind;
    int x;
    bool open;
  };
  // The yard and the vault are measured from the left edge of the box, the caves in plain map
  // columns. The cases sit in pairs on both sides of an edge, such as 2 and 3 or 57 and 58.
  const int left = BoxLeft();
  const Case cases[] = {
      {kLevelKindWilderness, 40, true},       {kLevelKindOrdinary, 40, false},
      {kLevelKindEncounter, 40, true},        {kLevelKindUnremarkableCavesFirst, 2, true},
      {kLevelKindUnremarkableCavesFirst, 3, false}, {kLevelKindUnremarkableCavesFirst, 57, false},
      {kLevelKindUnremarkableCavesFirst, 58, true}, {kLevelKindPalaceYard, left + 31, true},
      {kLevelKindPalaceYard, left + 32, false},     {kLevelKindMerchantVault, left + 72, false},
      {kLevelKindMerchantVault, left + 73, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsOutdoorSquare(c.kind, c.x, 5), c.open) << c.kind << " at " << c.x;
  }
}

}  // namespace
}  // namespace varn
