/*
 * Drifts one weather value at random as game time passes and sorts it into bands that choose the
 * messages. UpdateWeather takes in the passing time: it first counts how wet the PC gets under the
 * present weather and then, once the day's interval has run out, hands a random step to
 * ChangeWeather, which announces the bands crossed. The value and the two clocks live in Game,
 * while the band is worked out afresh on request and so cannot fall out of step with the value.
 * Soaking, announcements and reports all hang on whether the PC's square is under the open sky,
 * decided by level kind and sometimes by column.
 */
#include "world/weather.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/item_kinds.h"
#include "state/elements.h"
#include "state/pc_record.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "state/game_state.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {

namespace {

constexpr int kWeatherLimit = 45;
// The drench clock has to pass this, not merely reach it. Long stretches of rain without a cloak
// count half their seconds, so a soaking takes a little over 21600 seconds, or six hours.
constexpr int kDrenchLimit = 10800;

constexpr int kBandThunderstorm = 0;
constexpr int kBandRain = 1;

// A phase other than these three is read as dusk by ByPhase.
constexpr int kPhaseNight = 0;
constexpr int kPhaseDawn = 1;
constexpr int kPhaseDay = 2;

// Lower values are wetter. The bounds are exclusive, so -9 to 0 is band 3 and 1 already belongs to
// band 4; a freshly reset value of 0 is therefore mild.
int BandOf(int value) {
  if (value < -59) return 0;
  if (value < -29) return 1;
  if (value < -9) return 2;
  if (value < 1) return 3;
  if (value < 11) return 4;
  if (value < 31) return 5;
  return 6;
}

// Seconds between two changes: the weather grows restless as the incursion
// of chaos drags on.
int ChangeInterval() {
  const int day = GameDayNumber();
  // The stopped incursion is tested along with the first bound, so it brings back the slow pace of
  // one change in 24 hours however late the day. Otherwise the first bound above the day wins: day
  // 45 fails "day < 45" and gets 14400 seconds, four hours.
  if (day < 20 || Game.Misc.ChaosIncursionStopped != 0) return 86400;
  if (day < 30) return 72000;
  if (day < 40) return 57600;
  if (day < 45) return 28800;
  if (day < 50) return 14400;
  if (day < 60) return 7200;
  if (day < 70) return 3600;
  return 1800;
}

// The level bounds are strict: rangers are proof from level 6, druids and elementalists from 18,
// merchants from 25.
bool IsWeatherProof() {
  const int profession = Game.Identity.classIndex;
  const int level = Game.Vitals.level;
  return (profession == kRanger && level > 5) ||
         ((profession == kDruid || profession == kElementalist) && level > 17) ||
         (profession == kMerchant && level > 24);
}

// Turns elapsed seconds into what they add to the drench clock. A sheltered or weather-proof PC
// adds 0, which halts the clock but does not wind it back: going indoors for a while does not dry
// the PC.
int64_t DrenchAmount(int64_t seconds) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (!IsOutdoorsAt(x, y) || IsRoomAt(x, y) || HasMapFlag(x, y, kMapFlagCovered) ||
      GetTile(x, y) == kTileCorridor || IsDoorAt(x, y) || IsWeatherProof()) {
    return 0;
  }
  const bool cloaked = ItemTypeAtBodyPart(kCloakPart) >= 0;
  switch (WeatherBand()) {
    case kBandThunderstorm: return cloaked ? std::max<int64_t>(1, seconds / 180) : seconds;
    case kBandRain:
      // Whole division would make short actions free, hence the floor of 1. Ten seconds of rain
      // add 5 without a cloak, and 10 / 360 = 0 raised to 1 with one; an hour adds 1800 against
      // 10.
      return cloaked ? std::max<int64_t>(1, seconds / 360) : std::max<int64_t>(1, seconds / 2);
    default: return 0;
  }
}

void Drench() {
  const int cloak = ItemTypeAtBodyPart(kCloakPart);
  // These three cloaks keep the carried items dry. Other cloaks merely slow the clock in
  // DrenchAmount and no longer help once it has run over.
  if (cloak == kHoodedCloak || cloak == kCloakOfProtection || cloak == kZovezivireSCloakOfDefense) {
    PrintMessage("Your cloak prevents you from being completely drenched.");
    return;
  }
  PrintMessage("The constant rain really is drenching you.");
  DamageCarriedItemsByElement(kElementWater, 5);
}

// The night's texts differ on the nights of the new and the full moon.
struct SkyTexts {
  const char* day;
  const char* darknight;
  const char* night;
};

const char* BySky(const SkyTexts& texts) {
  // Dawn and dusk share the day's text here; ByPhase is the one that tells them apart.
  if (GetDayPhase() != kPhaseNight) return texts.day;
  return IsDarknight() ? texts.darknight : texts.night;
}

// Takes the band just entered from below. Nothing lies below band 0, so it cannot be entered this
// way and ends in the fatal error.
void AnnounceImprovement(int band) {
  switch (band) {
    case 1: PrintMessage("The thunderstorm slowly changes to steady rainfall."); return;
    case 2: PrintMessage("A strong wind blows away the rain clouds in the sky."); return;
    case 3:
      PrintMessage("%s", BySky({"The sun slowly peeks through the cloudy sky.",
                                "The dark sky seems to devour the nightly clouds.",
                                "The moon slowly peeks through the cloudy sky."}));
      return;
    case 4:
      PrintMessage("%s",
                   BySky({"Slowly the clouds in the sky dissolve. It's very sunny.",
                          "The clouds themselves seem to flee this dark and oppressive night.",
                          "The light of the moon and the stars slowly seems to dissolve the "
                          "clouds."}));
      return;
    case 5: PrintMessage("The sky is now very clear. The sun burns down on you."); return;
    case 6:
      PrintMessage("%s", BySky({"The air is now hot and dry. The sun is scorching you slowly.",
                                "Oppressive heat elegantly complements the black void of the sky.",
                                "This moon-lit night is filled with oppressive heat."}));
      return;
    default: FatalError("Illegal weather level [DAWC].");
  }
}

// The mirror of AnnounceImprovement: the band was entered from above, so here it is band 6 that
// has no text.
void AnnounceWorsening(int band) {
  switch (band) {
    case 0:
      PrintMessage("The rain transforms into a mighty thunderstorm. Waters pours down in "
                   "torrents.");
      return;
    case 1: PrintMessage("Light rainfall sets in."); return;
    case 2: PrintMessage("A strong wind starts to blow."); return;
    case 3:
      PrintMessage("The sky slowly fills with clouds to create a more moderate weather.");
      return;
    case 4:
      PrintMessage("%s", BySky({"Clouds obscure the sun a little bit so that the temperature is "
                                "now a lot more comfortable.",
                                "Clouds darken the sky even more.",
                                "Clouds obscure the moon a little bit."}));
      return;
    case 5:
      PrintMessage("%s", BySky({"A cool breeze makes the blazing sun a lot more bearable.",
                                "A cool breeze starts to blow.",
                                "A cool breeze starts complementing the night making you "
                                "shudder."}));
      return;
    default: FatalError("Illegal weather level [DDWC].");
  }
}

// The four texts of a fair band: dawn, dusk, day, and the night's three.
struct FairTexts {
  const char* dawn;
  const char* dusk;
  const char* day;
  const char* silvernight;
  const char* darknight;
  const char* night;
};

const char* ByPhase(const FairTexts& texts) {
  switch (GetDayPhase()) {
    case kPhaseNight:
      // Silvernight is asked first and would win if both moon tests held.
      if (IsSilvernight()) return texts.silvernight;
      return IsDarknight() ? texts.darknight : texts.night;
    case kPhaseDawn: return texts.dawn;
    case kPhaseDay: return texts.day;
    default: return texts.dusk;
  }
}

void PrintReport() {
  switch (WeatherBand()) {
    case 0: PrintMessage("A mighty thunderstorm is soaking the area completely."); return;
    case 1: PrintMessage("Steady rainfall is slowly soaking the area."); return;
    case 2: PrintMessage("Strong winds are blowing."); return;
    case 3: PrintMessage("The weather is mild and comfortable. A slight wind is blowing."); return;
    case 4:
      PrintMessage(
          "%s",
          ByPhase({"The dawn promises a wonderful sunny day.",
                   "The sun slowly sinks beneath the horizon after a beautiful and sunny day.",
                   "It's pretty sunny.", "The moon shines in a warm and comforting light.",
                   "The sky is tainted with a foreboding blackness that even engulfs the "
                   "starlight.",
                   "The sky is filled with comforting stars."}));
      return;
    case 5:
      PrintMessage(
          "%s",
          ByPhase({"The dawn is filled with warmth and promises a really hot day.",
                   "The sun slowly sinks beneath the horizon heating the air even with its last "
                   "rays.",
                   "The sun is burning down on you through the cloudless sky.",
                   "The moon shines down on you in a pale and unusually bright light, comforting "
                   "you nonetheless.",
                   "The darkness in the sky seems to grasp at you. The air is oppressive and "
                   "foreboding.",
                   "The sky is filled with blazing stars."}));
      return;
    default:
      PrintMessage(
          "%s",
          ByPhase({"The first rays of the slowly rising sun almost immediately scorch the ground "
                   "and heat the air. This is going to be a really hot day.",
                   "The sun slowly sinks beneath the horizon still scorching the surface even "
                   "with its diminishing rays.",
                   "The sun is slowly scorching you. It's extremely hot.",
                   "The moon shines down on you in a pale and unusually bright light, comforting "
                   "you despite this very hot night.",
                   "The darkness in the sky seems to grasp at you. The air is oppressive with "
                   "heat and foreboding.",
                   "The sky is filled with blazing stars. The air is still filled with unusual "
                   "heat."}));
      return;
  }
}

}  // namespace

bool IsOutdoorSquare(int kind, int x, int /*y*/) {
  static constexpr int kOpenSkyKinds[] = {24, 25, 27, 42, 43,  44,  48,  50,  66,  78,  85,  94,
                                          95, 96, 97, 98, 99, 100, 101, 102, 110, 122, 124, 130};
  // The listed kinds are open over their whole area, so the column is looked at only for kinds
  // that are not in the list.
  if (std::find(std::begin(kOpenSkyKinds), std::end(kOpenSkyKinds), kind) !=
      std::end(kOpenSkyKinds)) {
    return true;
  }
  // Three kinds lie under the sky only in part, by column.
  switch (kind) {
    // These bounds are absolute map columns, whereas the two cases below count from the left edge
    // of the box.
    case kLevelKindUnremarkableCavesFirst: return x < 3 || x > 57;
    case kLevelKindPalaceYard: return x <= BoxLeft() + 31;
    case kLevelKindMerchantVault: return x > BoxLeft() + 72;
    default: return false;
  }
}

bool IsOutdoorsAt(int x, int y) { return IsOutdoorSquare(CurrentLevelKind(), x, y); }

void ResetWeather() {
  // Zero lies in the mild band, and with both clocks at zero the first change comes only after a
  // full interval.
  Game.WeatherValue = 0;
  Game.WeatherChangeClock = 0;
  Game.WeatherDrenchClock = 0;
}

int WeatherBand() { return BandOf(Game.WeatherValue); }

void UpdateWeather(int seconds) {
  const int interval = ChangeInterval();
  // Summed in 64 bits, so that a large clock and a long action cannot overflow before the
  // remainder is taken.
  const int64_t clock = static_cast<int64_t>(Game.WeatherChangeClock) + seconds;
  // Measured before the weather may change below, so the elapsed seconds count against the weather
  // they were spent in.
  const int64_t drench = DrenchAmount(seconds);
  if (Game.WeatherDrenchClock + drench <= kDrenchLimit) {
    Game.WeatherDrenchClock += static_cast<int32_t>(drench);
  } else {
    // The excess is dropped, not carried over: one call drenches the PC at most once, and the next
    // soaking starts from nothing.
    Game.WeatherDrenchClock = 0;
    Drench();
  }
  // The clock keeps its remainder, so that it never runs past the interval
  // and a long action changes the weather once.
  Game.WeatherChangeClock = static_cast<int32_t>(clock % interval);
  if (clock / interval == 0) return;
  // The difference of two equal rolls lies between -18 and 18 and centres on 0, so neither
  // direction is favoured and small steps are the likeliest.
  const int up = RollDice("2d10");
  const int down = RollDice("2d10");
  ChangeWeather(up - down);
}

void ChangeWeather(int delta) {
  const int before = WeatherBand();
  // The value moves wherever the PC is; shelter, tested further down, suppresses only the
  // messages.
  Game.WeatherValue = std::clamp(Game.WeatherValue + delta, -kWeatherLimit, kWeatherLimit);
  const int after = WeatherBand();
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (IsRoomAt(x, y) || HasMapFlag(x, y, kMapFlagCovered) || !IsOutdoorsAt(x, y)) return;
  // At most one of the two loops runs, and none if the band stayed the same. A step from 0 to 15
  // goes from band 3 to band 5 and prints the texts of 4 and 5 in turn.
  for (int band = before + 1; band <= after; ++band) AnnounceImprovement(band);
  for (int band = before - 1; band >= after; --band) AnnounceWorsening(band);
}

void DescribeWeather(int quiet) {
  if (!IsOutdoorsAt(Game.Vitals.x, Game.Vitals.y)) {
    ShowInfoBox("Current weather", "%s", "You need to be able to see the sky to determine the "
                                         "weather.");
    return;
  }
  if (quiet == 0) {
    // Emptied first, or text captured earlier would turn up in the box.
    ClearCapturedMessages();
    SetMessageCapture(true);
  }
  PrintReport();
  if (quiet == 0) {
    // Capture has to end here, or messages after the report would go on being collected.
    SetMessageCapture(false);
    ShowInfoBox("Current weather", "%s", GetCapturedMessages().c_str());
  }
}

void DescribeWeatherOnArrival() {
  if (Game.Vitals.turnCounterOnLevel == 0) DescribeWeather(1);
}

}  // namespace varn
