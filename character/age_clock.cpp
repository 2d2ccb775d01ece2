/*
 * Moves the calendar on after actions and turns passing years into ageing, changed attributes and
 * in the end death. AdvanceGameClock adds the time of a step, carries it into the date and calls
 * AgePCOneYear; magical ageing comes in through AgePC. Both take the age category before and after
 * the change and hand the pair to AnnounceAgeCategoryChange, which applies or takes back the
 * effects. The category is worked out from the ages each time, so code that changes an age has to
 * report the crossing itself.
 */
#include "character/age_clock.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "character/attributes.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "records/ghosts.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/calendar.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"
#include "world/weather.h"

namespace varn {

namespace {

// The dice are added to the base: an Orc starts at 10 + 2d4, so 12 to 18, with a maximum age of 35
// + 3d4, so 38 to 47.
struct RaceAges {
  int base_age;
  const char* age_dice;
  int base_maximum;
  const char* maximum_dice;
};

// clang-format off
constexpr std::array<RaceAges, kRaceCount> kRaceAges = {{
    {12, "4d6", 40, "10d8"},           // Human
    {8, "1d10", 35, "12d4"},           // Troll
    {150, "10d10", 1500, "10d40"},     // High Elf
    {200, "20d10", 2000, "20d40"},     // Gray Elf
    {100, "10d6", 1200, "10d10"},      // Dark Elf
    {50, "5d4", 400, "10d10"},         // Dwarf
    {75, "10d6", 600, "10d20"},        // Gnome
    {25, "2d10", 80, "10d4"},          // Hurthling
    {10, "2d4", 35, "3d4"},            // Orc
    {20, "1d6", 60, "8d4"},            // Drakeling
    {3000, "100d100", 40000, "200d200"},  // Mist Elf
    {8, "3d3", 50, "10d7"},            // Ratling
}};
// clang-format on

// The oldest age of the categories young, adult, middle-aged and old.
// clang-format off
constexpr int kRaceAgeTable[4][kRaceCount] = {
    {20, 15, 200, 250, 120, 60, 100, 32, 15, 22, 4000, 15},
    {40, 25, 650, 800, 400, 180, 300, 60, 25, 40, 15000, 38},
    {60, 35, 1000, 1500, 750, 280, 500, 75, 32, 60, 45000, 66},
    {80, 45, 1350, 2000, 900, 380, 620, 90, 40, 80, 60000, 90},
};
// clang-format on

// clang-format off
constexpr int kAgeAttributeTable[kAgeCategoryCount][kAttributeCount] = {
    {0, -2, -2, 0, 1, 0, 0, 0, 0},     // young
    {1, 2, 2, 0, 0, 0, 0, 0, 0},       // adult
    {-1, 1, 0, 0, -2, 0, 0, 0, 0},     // middle-aged
    {-3, 1, 2, -2, -2, 0, -1, 2, -2},  // old
    {-4, 2, 1, -2, -3, 0, -2, 2, -3},  // very old
    {0, 0, 0, 0, 0, 0, 0, 0, 0},       // dead
};
// clang-format on

constexpr std::array<const char*, kAgeCategoryCount> kAgeWords = {
    "young", "adult", "middle-aged", "old", "very old", "dead"};

constexpr int kEndOfTimeKind = 67;
constexpr int kTimeRiftKind = 79;
// Serves both as the last age category and as the value of Game.GameEndState for this death.
constexpr int kDeadOfOldAge = 5;
constexpr int kAncientRoomFeature = 0;

int KnownRace(int race) { return race >= 0 && race < kRaceCount ? race : kHuman; }

int PCRace() { return KnownRace(Game.Identity.race); }

}  // namespace

// tribeDepartureAge keeps the drawn age, while naturalAge goes on growing with each call of
// AgePCOneYear.
void DrawPCStartingAge() {
  const RaceAges& ages = kRaceAges[PCRace()];
  Game.Misc.naturalAge = ages.base_age + RollDice(ages.age_dice);
  Game.Misc.tribeDepartureAge = Game.Misc.naturalAge;
  Game.Misc.maximumAge = ages.base_maximum + RollDice(ages.maximum_dice);
}

int GetPCAge() { return Game.Misc.naturalAge + Game.Misc.magicalAge; }

int GetPCAgeCategory() { return AgeCategoryForAge(PCRace(), GetPCAge(), Game.Misc.maximumAge); }

// The maximum age is looked at only past the fourth bound. An Orc of 41 is very old with a maximum
// of 45 and dead with one of 40.
int AgeCategoryForAge(int race, int age, int maximum_age) {
  race = KnownRace(race);
  for (int category = 0; category < 4; ++category) {
    if (age <= kRaceAgeTable[category][race]) return category;
  }
  return age > maximum_age ? 5 : 4;
}

// This is the fixed part without the dice: 12 for a Human, though a drawn Human is at least 16.
int RaceBaseAge(int race) { return kRaceAges[KnownRace(race)].base_age; }

std::string AgeCategoryName() { return AgeCategoryWord(GetPCAgeCategory()); }

std::string AgeCategoryWord(int category) {
  return category >= 0 && category < kAgeCategoryCount ? kAgeWords[category] : "ageless";
}

// Adds up the same rows that AnnounceAgeCategoryChange applies one by one on the way up. For
// attribute 1 and category 4 that is -2 + 2 + 1 + 1 + 2 = 4.
int SumAgeAttributeModifiers(int attribute, int category) {
  if (attribute < 0 || attribute >= kAttributeCount) return 0;
  int sum = 0;
  for (int row = 0; row <= category && row < kAgeCategoryCount; ++row) {
    sum += kAgeAttributeTable[row][attribute];
  }
  return sum;
}

// Handles one category's own row, not the sum up to it, so a caller crossing several categories
// has to call it for each. With sign -1 the same amounts are taken back.
void ApplyAgeCategoryEffects(int category, int sign) {
  if (category < 0 || category >= kAgeCategoryCount) return;
  if (category == kDeadOfOldAge) {
    DieOfOldAge();
    return;
  }
  for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
    ChangePCAttribute(attribute, sign * kAgeAttributeTable[category][attribute]);
  }
  // The speed changes add up over the categories: -1 from adult on, -3 when old and -7 when very
  // old.
  if (category == 1) Game.PCBaseSpeedWord -= sign;
  if (category == 3) Game.PCBaseSpeedWord -= 2 * sign;
  if (category == 4) Game.PCBaseSpeedWord -= 4 * sign;
}

// Going from 1 to 3 applies rows 2 and 3. Going back from 3 to 1 undoes row 3 and then row 2, and
// each message names the category being entered, which is why the word is taken from k - 1.
void AnnounceAgeCategoryChange(int old_category, int new_category) {
  if (new_category > old_category) {
    // Death comes at once: no stage of getting old is lived through first.
    if (new_category == kDeadOfOldAge) {
      DieOfOldAge();
    } else {
      for (int k = old_category + 1; k <= std::min(new_category, 4); ++k) {
        PrintYouMessage("feel %s.", kAgeWords[k]);
        ApplyAgeCategoryEffects(k, 1);
      }
    }
  } else if (new_category < old_category) {
    for (int k = old_category; k > new_category; --k) {
      PrintYouMessage("suddenly feel %s!", kAgeWords[k - 1]);
      ApplyAgeCategoryEffects(k, -1);
    }
  }
  StatusRedrawFlags.all = 1;
}

void AgePCOneYear() {
  const int before = GetPCAgeCategory();
  ++Game.Misc.naturalAge;
  AnnounceAgeCategoryChange(before, GetPCAgeCategory());
}

// The category is read before anything changes, so that the crossing can be seen afterwards. The
// doubling comes first and therefore also counts for negative years and for what the stone
// absorbs.
void AgePC(int years) {
  const int before = GetPCAgeCategory();
  if (GetPCRoomFeature() == kAncientRoomFeature) years *= 2;
  Item* neck = GetItemAtBodyPart(kNeckPart);
  if (neck != nullptr && neck->id == kStoneOfTheAges && years > 0) {
    StoneOfAgesAbsorbsAgeing(neck, years);
  } else {
    // Magical age stops at 0, so growing younger never takes the PC below the natural age: with 3
    // magical years, -10 leaves 0.
    Game.Misc.magicalAge = std::max(0, Game.Misc.magicalAge + years);
  }
  AnnounceAgeCategoryChange(before, GetPCAgeCategory());
}

void DrinkAgeChangingPotion(Item* item) {
  // Only magical ageing can be undone. Without any, even a cursed potion does nothing and stays
  // unidentified by this call.
  if (Game.Misc.magicalAge == 0) {
    PrintYouMessage("feel absolutely nothing.");
    return;
  }
  const int before = GetPCAgeCategory();
  const bool cursed = item != nullptr && item->status == kCursedStatus;
  if (cursed) {
    AgePC(RollDice("2d6"));
  } else if (item != nullptr && item->status == kBlessedStatus) {
    AgePC(-RollDice("3d8"));
  } else {
    AgePC(-RollDice("2d6"));
  }
  if (item != nullptr) IdentifyItem(item);
  // When the category changed, AgePC has already printed a message about it.
  if (GetPCAgeCategory() == before) PrintYouMessage("feel %s.", cursed ? "older" : "younger");
}

// The end state is set before anything else and checked on entry, so a second call repeats neither
// the messages nor the ghost penalty.
void DieOfOldAge() {
  if (Game.GameEndState == kDeadOfOldAge) return;
  Game.GameEndState = kDeadOfOldAge;
  if (Game.Identity.classIndex == kNecromancer && Game.Vitals.level == kMaxPCLevel) {
    PrintYouMessage(
        "age... and suddenly transform into a demi-lich. Just being a levitating skull sadly ends "
        "your adventuring days. You are lost to history...");
    ShowMorePrompt();
    SetEndingDescription("was transformed into a demi-lich and got lost...");
    AddGhostCreationBonus(-10000);
  } else {
    PrintMessage(
        "You age... and suddenly can see%s the Grim Reaper directly in front of you. She speaks "
        "\"Thou hast tarried too long. Now thy time hath come. I hereby demand thy life!\". Her "
        "scythe moves like lightning and runs through your body as if through warm butter. Your "
        "life drains away...",
        IsPCBlind() ? " (in death your blindness seems to be cured)" : "");
    SetEndingDescription("died of old age");
    AddGhostCreationBonus(-100);
  }
  SetPCHitPoints(0, kHitPointsByDamage);
}

// The length of the step is worked out first, in 64 bits, then carried into the date, and
// birthdays and new years are handled last. `force` changes only the base time; terrain, sickness
// and boots count only in the real wilderness.
void AdvanceGameClock(int force) {
  const int kind = CurrentLevelKind();
  const bool wilderness = kind == kLevelKindWilderness;
  int64_t t = 0;
  if (wilderness || force != 0) {
    t = static_cast<int64_t>(Random(10) + 30) * 60;
  } else {
    // 5d4 + 20 makes 25 to 40 seconds, against at least half an hour for a wilderness or forced
    // step.
    t = RollDice("5d4") + 20;
  }
  if (wilderness) {
    const bool moved = HasPCMoved();
    if (!moved) {
      t += 1800;
    } else {
      switch (GetTile(Game.Vitals.x, Game.Vitals.y)) {
        case kTileForest:
          t += 5400;
          break;
        case kTileMountains:
          t += 16200;
          break;
        case kTileHills:
          t += 3600;
          break;
        case kTileSwamp:
          t += 9000;
          break;
        default: t += 1800; break;
      }
    }
    // Sickness is added before the boots divide. A forest step of 1800 + 5400 = 7200 seconds grows
    // to 10800 for a sick PC, and boots of status 1 cut that to 3600.
    if (IsPCSick()) t += t / 2;
    if (moved && ItemTypeAtBodyPart(kBootsPart) == kSevenLeagueBoots) {
      switch (StatusAtBodyPart(kBootsPart)) {
        case 2: t /= 7; break;
        case 1: t /= 3; break;
        default: t *= 2; break;
      }
    }
  }
  if (kind == kEndOfTimeKind) t *= 180;
  if (kind == kTimeRiftKind) t += t * Random(1000);
  t = std::max<int64_t>(1, t);

  const int old_day = GameClock().GameDay;
  // Each unit carries into the next: 23:59:50 plus 30 seconds gives 80 seconds, 60 minutes and 24
  // hours, stored as 00:00:20 with one day more.
  int64_t seconds = GameClock().ClockSeconds + t;
  int64_t minutes = GameClock().ClockMinutes + seconds / 60;
  int64_t hours = GameClock().ClockHours + minutes / 60;
  int64_t days = GameClock().GameDay + hours / 24;
  GameClock().ClockSeconds = static_cast<int32_t>(seconds % 60);
  GameClock().ClockMinutes = static_cast<int32_t>(minutes % 60);
  GameClock().ClockHours = static_cast<int32_t>(hours % 24);
  UpdateWeather(static_cast<int>(std::min<int64_t>(t, 1 << 30)));

  const int phase = GetDayPhase();
  if (phase != Game.RememberedDayPhase) {
    UpdateView();
    Game.RememberedDayPhase = phase;
  }
  // One step can pass more than one new year, and each ages the PC. GameDay is stored before the
  // ageing, so the return on death leaves the date within the year.
  while (days >= kDaysPerYear) {
    days -= kDaysPerYear;
    ++GameClock().ClockYears;
    GameClock().GameDay = static_cast<int32_t>(days);
    AgePCOneYear();
    if (GetPCAgeCategory() == kDeadOfOldAge) return;
  }
  GameClock().GameDay = static_cast<int32_t>(days);
  // The comparison with the old day keeps later steps on the same birthday from ageing the PC
  // again.
  if (CalendarDay(GameClock().GameDay) == Game.Birthday && CalendarDay(old_day) != Game.Birthday) {
    ForceMoreForNextMessage();
    EndMessageLine();
    PrintMessage("Happy birthday!");
    EndMessageLine();
    AgePCOneYear();
  }
  GameClock().GameDay %= kDaysPerYear;
}

void AdvanceGameClockTurns(int n) {
  for (int i = 0; i < n; ++i) {
    // Checked before each step, so a PC who dies partway through lives through no further steps.
    if (GetPCAgeCategory() == kDeadOfOldAge || Game.Vitals.hitPoints <= 0) return;
    AdvanceGameClock(1);
  }
}

bool IsLateHourOfFirstOfMonth() {
  return CalendarDay(GameClock().GameDay) % kDaysPerMonth == 0 && GameClock().ClockHours >= 23;
}

std::string MoonPhaseName() {
  // The month counts from 0: day 0 is the new moon, 1 to 14 wax, 15 is full and later days wane.
  // IsLateHourOfFirstOfMonth therefore falls on a new moon.
  const int d = CalendarDay(GameClock().GameDay) % kDaysPerMonth;
  if (d == 0) return "New Moon";
  if (d == 15) return "Full Moon";
  return d < 15 ? "Waxing Moon" : "Waning Moon";
}

void DissolveWorldAroundPC() {
  bool seen_change = false;
  const int tries = Random(10) + 10;
  for (int n = 0; n < tries; ++n) {
    const int x = Random(MapWidth);
    const int y = Random(MapRows());
    // A skipped square still uses up its try, so fewer squares may change than there are tries.
    // The PC's own square is never taken.
    if (HasFeature(x, y) || (x == Game.Vitals.x && y == Game.Vitals.y)) continue;
    int void_x = -1;
    int void_y = -1;
    FindAdjacentTile(kTileVoid, x, y, &void_x, &void_y);
    if (void_x >= 0) continue;
    if (Monster* monster = GetMonsterAt(x, y)) {
      if (CanPCSeeMonster(monster)) {
        // The message needs the monster, so it comes before the deletion.
        PrintMessage("%s suddenly seems to be sucked into itself and is gone!",
                     CapitalizeFirst(GetMonsterDefiniteName(monster)).c_str());
      }
      DeleteMonsterAt(x, y);
    }
    if (HasItemsAt(x, y)) DeleteItemListAt(x, y);
    ChangeTile(x, y, kTileVoid);
    if (PCCanSeeSquare(x, y)) seen_change = true;
    // Refreshed after each change, so the sight checks of the next try use the current view.
    UpdateView();
  }
  UpdateView();
  if (seen_change) {
    PrintMessage(
        "Parts of the world seem to get sucked into themselves and leave a void of nothingness "
        "behind them.");
  }
}

// With `restart` 0 the stopwatch stays stopped.
int AccumulatePlayingTime(int restart) {
  Game.PlayingSeconds += StopTimer();
  if (restart != 0) StartTimer();
  return Game.PlayingSeconds;
}

}  // namespace varn
