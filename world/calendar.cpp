/*
 * Turns the running game clock into a calendar of twelve star-sign months of 30 days, and gives
 * the PC a birthday, a sign and perhaps a birth omen. Days are counted from zero, and CalendarDay
 * shifts and wraps a game day before the month, the special nights or the phase of the day are
 * worked out from it. The birthday is already a day of the year and is divided straight into its
 * sign. ChooseBirthday has to run before the sign's effects or the birth text are used, and
 * DrawBirthOmen before ApplyBirthOmen.
 */
#include "world/calendar.h"

#include <algorithm>
#include <array>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_state.h"

namespace varn {

namespace {

// Game day 0 falls on day 90 of the year, the first day of the Unicorn month (90 / 30 = 3). Since
// 90 is a whole number of months, the day within the month is not shifted.
constexpr int kCalendarOffset = 90;
constexpr int kHighestAlignment = 6000;
constexpr int kSignAlignmentBonus = 500;

struct StarSign {
  const char* name;
  int modifiers[kAttributeCount];  // St Le Wi Dx To Ch Ap Ma Pe
  const char* aspects;
  const char* effects;
};

// Entries stand in calendar order and are found by day / 30: day 45 gives entry 1, the Book. The
// effects text is only shown to the player, so changing it changes no rule.
constexpr std::array<StarSign, kStarSignCount> kStarSigns = {{
    {"Raven",
     {0, 0, 0, 0, 0, 0, 0, 0, 2},
     "Death, Messengers, Companion, Tricks",
     "Harder to trick by deceptions, messengers will reach you faster, you are faster (+10 to "
     "speed), companions are more powerful, +2 to initial Perception"},
    {"Book",
     {0, 3, 0, 0, 0, 0, 0, 0, 0},
     "Knowledge, Learning, Laws",
     "Lawful tendencies (it's harder to change), one free skill increase per level, increased "
     "chance to learn spells, +3 to initial Learning"},
    {"Wand",
     {0, 0, 0, 0, 0, 2, 0, 0, 0},
     "Laws, Neutral Magic, Leadership",
     "Lawful tendencies (it's harder to change), spells for neutral casters are 10% cheaper in "
     "power points, +2 to initial Charisma, starts out with lawful tendencies but gets +2 to Mana "
     "and 10% more power points if neutral initially"},
    {"Unicorn",
     {0, 0, 0, 0, 0, 0, 2, 0, 0},
     "Grace, Beauty, Purity, Innocence, Dignity",
     "Harder to corrupt by Chaos effects, hard to change to a different alignment once lawful, +2 "
     "to initial Appearance"},
    {"Salamander",
     {0, 0, 0, 0, 0, 1, 0, 3, 0},
     "Magic (especially fire), Eloquence",
     "Fire magic is 20% cheaper in power points, +1 to initial Charisma, +3 to initial Mana, +20% "
     "to power points (always)"},
    {"Dragon",
     {2, 0, -3, 0, 1, 0, 0, 0, 0},
     "Ferocity, Combat, Might, Rulership, Anger, Magic (combat)",
     "10% increased effects from Tactics settings, -3 to initial Willpower, +2 to initial "
     "Strength, +1 to initial Toughness, costs to increase weapon skills are reduced by 10%, "
     "combat magic is 10% cheaper in power points"},
    {"Sword",
     {0, 1, 0, 0, 0, 0, 0, 0, 0},
     "Combat, Execution, Tactics, Strategy",
     "Positive modifiers from Tactics settings are increased by 10%, costs to increase melee "
     "weapon skills are reduced by 20%, +1 to the initial Learning score"},
    {"Falcon",
     {0, 0, 2, 0, 0, 1, 0, 0, 0},
     "Nobility, Hunt, Force of Personality",
     "Very good at surviving in the wilderness, +2 to initial Willpower, +1 to initial Charisma, "
     "one free talent"},
    {"Cup",
     {0, 2, 0, 0, 0, 0, 0, 0, 0},
     "Collected Knowledge, Experience, Camaraderie",
     "Requires 10% less experience points to advance in level, receives one free skill advance "
     "every two levels, learns spells more effectively (20% better than others), +2 to initial "
     "Learning"},
    {"Candle",
     {0, 0, 0, 0, 0, 0, 0, 0, 0},
     "Hope, Life, Serenity, Transition",
     "Heals faster, the gods are more forgiving when asked for favors, one free talent"},
    {"Wolf",
     {0, 0, 3, 0, 0, 0, 0, 0, 3},
     "Hunt, Ferocity, Community with Nature, Devotion, Loyalty",
     "+3 to initial Perception, +3 to initial Willpower, food is more nutritious for you (by "
     "+25%)"},
    {"Tree",
     {0, 0, 5, 0, 2, 0, 0, 0, 0},
     "Tradition, Inflexibility",
     "It's generally hard to change alignment, +5 to initial Willpower, +2 to initial Toughness, "
     "+1 to PV"},
}};

// Game.BirthOmen stores the place in this list and ApplyBirthOmen switches on it, so the order
// must match the cases there. The closing full stop is added when the text is used.
constexpr std::array<const char*, 4> kBirthOmens = {
    "A falling star killed the village elder the night you were born",
    "When you were born, a two-headed calf was born the same night",
    "On the night you were born your long-lost brother showed up again",
    "The night you were born, the local undead were seen packing up and moving away",
};

// Times of day as hour x 60 + minute, per month: night from, night until,
// dawn until, dusk from.
struct DayPhaseTimes {
  // Night runs past midnight, so its start is the larger number: 17:15 is 1035 and 8:20 is 500.
  // All four limits are inclusive.
  int night_from;
  int night_until;
  int dawn_until;
  int dusk_from;
};

constexpr int Clock(int hour, int minute) { return hour * 60 + minute; }

// clang-format off
constexpr std::array<DayPhaseTimes, kStarSignCount> kDayPhaseTable = {{
    {Clock(17, 15), Clock(8, 20), Clock(9, 5), Clock(16, 50)},
    {Clock(17, 25), Clock(7, 55), Clock(8, 35), Clock(17, 5)},
    {Clock(18, 0), Clock(7, 35), Clock(8, 5), Clock(17, 0)},
    {Clock(18, 30), Clock(7, 5), Clock(7, 35), Clock(17, 45)},
    {Clock(19, 30), Clock(6, 30), Clock(7, 5), Clock(18, 45)},
    {Clock(19, 55), Clock(5, 55), Clock(6, 35), Clock(19, 0)},
    {Clock(20, 35), Clock(5, 30), Clock(6, 10), Clock(19, 30)},
    {Clock(21, 10), Clock(5, 48), Clock(7, 10), Clock(20, 15)},
    {Clock(20, 50), Clock(6, 25), Clock(7, 25), Clock(20, 0)},
    {Clock(19, 30), Clock(7, 0), Clock(8, 10), Clock(18, 50)},
    {Clock(18, 40), Clock(7, 40), Clock(8, 40), Clock(18, 0)},
    {Clock(17, 55), Clock(8, 0), Clock(9, 20), Clock(17, 5)},
}};
// clang-format on

bool IsSign(int sign) { return sign >= 0 && sign < kStarSignCount; }

// In C++ the remainder takes the sign of the dividend, so a negative one is lifted by the divisor:
// -5 with 360 gives 355.
int PositiveModulo(int value, int divisor) {
  const int rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

int CurrentDayOfMonth() { return DayOfMonth(CalendarDay(GameClock().GameDay)); }

}  // namespace

void ChooseBirthday() {
  // A challenge game takes its fixed birthday and draws no random number here.
  const int day = IsChallengeGame() ? GetChallengeSetup().birthday : Random(kDaysPerYear);
  Game.Birthday = static_cast<int16_t>(day);
}

int RandomStarSign() { return Random(kDaysPerYear) / kDaysPerMonth; }

int RandomDayOfSign(int sign) { return Random(kDaysPerMonth) + sign * kDaysPerMonth; }

// A game day outside 0..359 (a clock that has not rolled over yet) still
// falls on a day of the year.
int CalendarDay(int day) { return PositiveModulo(day + kCalendarOffset, kDaysPerYear); }

int MonthOfDay(int day) { return day / kDaysPerMonth; }

int DayOfMonth(int day) { return day % kDaysPerMonth; }

std::string DayName(int day) {
  const int place = PositiveModulo(day, kDaysPerMonth);
  // The special nights are tested before the weeks, or day 15 would pass as Threeweek. Counted
  // from zero, the weeks cover 1 to 7, 8 to 14, 16 to 22 and 23 to 29.
  if (place == 0) return "Darknight";
  if (place == 15) return "Silvernight";
  if (place <= 7) return "Oneweek";
  if (place <= 14) return "Twoweek";
  if (place <= 22) return "Threeweek";
  return "Fourweek";
}

int GameDayNumber() { return GameClock().GameDay + GameClock().ClockYears * kDaysPerYear; }

int64_t GameTimeSeconds() {
  // The counts are widened to 64 bits before multiplying: at 31,104,000 seconds a year (360 x
  // 86,400), 70 years would overflow a 32-bit int.
  return static_cast<int64_t>(GameClock().GameDay) * 86'400 +
         static_cast<int64_t>(GameClock().ClockYears) * 31'104'000 +
         static_cast<int64_t>(GameClock().ClockHours) * 3'600 +
         static_cast<int64_t>(GameClock().ClockMinutes) * 60 + GameClock().ClockSeconds;
}

std::string MonthName(int sign) {
  // Takes a sign number, where StarSignName takes a day; the failure text multiplies by 30 so that
  // both report a day.
  return IsSign(sign) ? kStarSigns[sign].name
                      : Format("illegal star sign (%d)", sign * kDaysPerMonth);
}

std::string StarSignName(int day) {
  // The negative test can't be left to IsSign: -5 / 30 truncates to 0 and would pass as the Raven.
  if (day < 0 || !IsSign(day / kDaysPerMonth)) return Format("illegal star sign (%d)", day);
  return kStarSigns[day / kDaysPerMonth].name;
}

std::string StarSignAspects(int sign) { return IsSign(sign) ? kStarSigns[sign].aspects : ""; }

std::string StarSignEffects(int sign) { return IsSign(sign) ? kStarSigns[sign].effects : ""; }

int GetStarSignAttributeModifier(int attribute, int sign) {
  if (!IsSign(sign) || attribute < 0 || attribute >= kAttributeCount) return 0;
  return kStarSigns[sign].modifiers[attribute];
}

void ApplyStarSignAtCreation() {
  const int sign = Game.Birthday / kDaysPerMonth;
  for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
    ChangePCAttribute(attribute, GetStarSignAttributeModifier(attribute, sign));
  }
  int32_t& alignment = Game.Misc.alignment;
  if (sign == kBookSign || sign == kWandSign) {
    alignment = std::min(kHighestAlignment, alignment + kSignAlignmentBonus);
  }
  PCPowerPoints& power = Game.PowerPoints;
  // The alignment group is read after the bonus above, so a Wand PC must still be neutral with the
  // extra 500 to get the power.
  if (sign == kWandSign && GetPCAlignmentGroup() == kNeutralGroup) {
    const int maximum = GetPCMaxPowerPoints();
    if (maximum != 0) {
      // A maximum of 47 adds 4, as the division drops the rest. The maximum is then asked for
      // again, so that the current points follow the raised base.
      power.powerPointBase += maximum / 10;
      power.powerPoints = GetPCMaxPowerPoints();
    }
  }
  // A PC without power points gains none here. Otherwise a base of 40 becomes 48, and the current
  // points are set to match.
  if (sign == kSalamanderSign && power.powerPoints != 0) {
    power.powerPointBase += power.powerPointBase / 5;
    power.powerPoints = power.powerPointBase;
  }
}

bool IsDarknight() { return CurrentDayOfMonth() == 0; }

bool IsSilvernight() { return CurrentDayOfMonth() == 15; }

int GetDayPhase() {
  const DayPhaseTimes& times = kDayPhaseTable[MonthOfDay(CalendarDay(GameClock().GameDay))];
  const int now = Clock(GameClock().ClockHours, GameClock().ClockMinutes);
  // Night comes first because it wraps round midnight: 23:00 passes by the first half, 3:00 by the
  // second. The later tests rely on this, since 3:00 would also count as dawn and 23:00 as dusk.
  // In the Raven month 8:30 is dawn, 12:00 day and 17:00 dusk.
  if (now >= times.night_from || now <= times.night_until) return kNightPhase;
  if (now <= times.dawn_until) return kDawnPhase;
  if (now >= times.dusk_from) return kDuskPhase;
  return kDayPhase;
}

bool DrawBirthOmen() {
  Game.BirthOmen = -1;
  // The roll comes first, so that a challenge game draws as many numbers.
  if (Random(20) != 0 || IsChallengeGame()) return false;
  Game.BirthOmen = Random(static_cast<int>(kBirthOmens.size()));
  // A tutorial game keeps the omen but does not show it, so a false result does not prove that
  // there is none; Game.BirthOmen is -1 only when none was drawn.
  if (IsTutorialGame()) return false;
  PrintScreenText("%s.", kBirthOmens[Game.BirthOmen]);
  return true;
}

std::string BirthOmenText() {
  const int omen = Game.BirthOmen;
  if (omen < 0 || omen >= static_cast<int>(kBirthOmens.size())) return std::string();
  return Format("%s.", kBirthOmens[omen]);
}

void ApplyBirthOmen() {
  // Call this only when an omen was drawn: -1, the mark for none, ends in the fatal error.
  switch (Game.BirthOmen) {
    case 0:
    case 1:
      AddPCIntrinsics(kCursed);
      break;
    case 2:
      AddPCIntrinsics(kLucky);
      break;
    case 3:
      AddPCIntrinsics(kUndeadEnemy | kDoomed | kFateSmiles);
      break;
    default:
      FatalError("Unknown omen discovered.");
  }
}

void DescribeBirth() {
  const int sign = Game.Birthday / kDaysPerMonth;
  // Days count from 0 but are shown from 1: birthday 45 reads as the month of the Book, day 16,
  // day 46 of the year.
  PrintScreenText("\n\nYou are born in the month of the %s on day %d (day %d of the year).\n\n",
                  MonthName(sign).c_str(), DayOfMonth(Game.Birthday) + 1, Game.Birthday + 1);
  PrintScreenText("Aspects: %s.\n\n", StarSignAspects(sign).c_str());
  PrintScreenText("Game effects: %s.\n\n", StarSignEffects(sign).c_str());
}

}  // namespace varn
