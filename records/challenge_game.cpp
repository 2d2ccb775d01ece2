/*
 * Derives the weekly challenge from the calendar, so that the same year and week give the same
 * setup, and applies it during play. SetUpChallengeGame seeds the generator from the week and
 * draws everything into the Challenge part of the game state. The settings, rules and scaling
 * functions later read that setup and fall back to normal behaviour outside a challenge game. A
 * JSON log in the data folder counts started and finished games per week. The same setup is also
 * turned into a short code and an explanation for the player.
 */
#include "records/challenge_game.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "character/player_character.h"
#include "core/folders.h"
#include "core/json.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/failure.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/text.h"
#include "core/windows.h"
#include "state/command_ids.h"
#include "state/genders.h"
#include "world/calendar.h"

namespace varn {

namespace {

constexpr int kDaysPerWeek = 7;

// Professions that serve a god, and what an atheist week makes of them.
struct GodlessProfession {
  int profession;
  int instead;
};
// Pairs of profession numbers, the drawn one first: under the atheist rule a drawn 16 becomes 18.
// Professions not listed stay as they are.
constexpr GodlessProfession kGodlessProfessions[] = {{1, 0}, {6, 5}, {16, 18}, {20, 4}};

// The explanation lines of the five levels, 0..6 each.
constexpr const char* kCorruptionLines[] = {
    "- There will be no corruption at all.\n",
    "- Corruption will be reduced by 75%.\n",
    "- Corruption will be reduced by 25%.\n",
    "- Corruption will be unmodified.\n",
    "- Corruption will be increased by 50%\n",
    "- Corruption will be increased by 100%.\n",
    "- Corruption will be increased by 250%.\n",
};
constexpr const char* kHungerLines[] = {
    "- You will never hunger naturally.\n",
    "- You will grow hungry very slowly.\n",
    "- You will grow hungry slowly.\n",
    "- You will grow hungry at normal speed.\n",
    "- You will grow hungry fast.\n",
    "- You will grow hungry very fast.\n",
    "- You will grow hungry extremely fast.\n",
};
constexpr const char* kShopLines[] = {
    "- No shops will be encountered.\n",
    "- Shops will be extremely rare.\n",
    "- Shops will be rare.\n",
    "- Shops will be of average rarity.\n",
    "- Shops will be common.\n",
    "- Shops will be very common.\n",
    "- Shops will be omnipresent.\n",
};
constexpr const char* kTrapLines[] = {
    "- There will be no traps.\n",
    "- There will be very few traps.\n",
    "- There will be few traps.\n",
    "- There will be an average number of traps.\n",
    "- There will be many traps.\n",
    "- There will be very many traps.\n",
    "- There will be traps everywhere.\n",
};
constexpr const char* kVaultLines[] = {
    "- There will be no vaults.\n",
    "- There will be very few vaults.\n",
    "- There will be few vaults.\n",
    "- There will be an average number of vaults.\n",
    "- There will be many vaults.\n",
    "- There will be very many vaults.\n",
    "- There will be vaults everywhere.\n",
};
// Indexed by level like the line tables above, with "=" at the normal level 3. A new level needs
// an entry in each table and a larger kLevelValues.
constexpr const char* kLevelSymbols[] = {"---", "--", "-", "=", "+", "++", "+++"};
constexpr int kLevelValues = 7;

// A level of the setup, 3 for a byte outside 0..6 (a damaged saved game).
int SetupLevel(const ChallengeSetup& setup, int which) {
  // Read as a signed byte, so 255 becomes -1 and falls back to 3. All table lookups by level rely
  // on this check to stay within their seven entries.
  const int level = static_cast<int8_t>(setup.levels[which]);
  return level >= 0 && level < kLevelValues ? level : kChallengeNormalLevel;
}

int Level(int which) { return SetupLevel(ChallengeState(), which); }

// A challenge game that already carries its week keeps it, even when play goes on past the end of
// that week. Otherwise, including when either number is still -1, the local date decides.
void WeekOf(const GameState& state, int& year, int& week) {
  if (state.GameMode == kGameModeChallenge && state.Challenge.year != -1 &&
      state.Challenge.week != -1) {
    year = state.Challenge.year;
    week = state.Challenge.week;
    return;
  }
  int weekday, day, day_of_year, month;
  GetLocalDate(weekday, day, day_of_year, month, year);
  // Counted from 0: day 20 gives 20 / 7 = 2, which the explanation shows as week 3.
  week = day_of_year / kDaysPerWeek;
}

// A level: 3 on one draw in four, else a sum of further draws.
int DrawLevel(int draws_of_three, int draws_of_two) {
  // Besides this shortcut, the callers pick draw counts that add up to at most 6: three draws of
  // 0..2, six of 0..1, or two of each. More draws would leave the range that SetupLevel accepts.
  // The sums centre on 3, and the six small draws reach 0 or 6 least often, in 1 of 64 sums each,
  // against 1 of 27 for three draws of 0..2.
  if (LcgRandom(4) == 0) return kChallengeNormalLevel;
  int level = 0;
  for (int i = 0; i < draws_of_three; ++i) level += LcgRandom(3);
  for (int i = 0; i < draws_of_two; ++i) level += LcgRandom(2);
  return level;
}

// Builds keys such as "challenge_game_finished_2024_10", where the week counts from 0. The week
// comes from ChallengeWeek, so a running challenge game is booked under its own week and not under
// today's.
std::string CountKey(const char* what) {
  int year, week;
  ChallengeWeek(year, week);
  return Format("challenge_game_%s_%d_%d", what, year, week);
}

JsonPtr LoadChallengeLog() {
  std::string error;
  JsonPtr log = LoadJsonObjectFile(DataFolder, kChallengeLogFileName, &error);
  if (!error.empty()) LogWarning("%s", error.c_str());
  return log;
}

int ChallengeCount(const char* what) {
  const JsonPtr log = LoadChallengeLog();
  return JsonGetInt16(log.get(), CountKey(what));
}

// Reads the log anew, raises one count and saves the whole log, which keeps the counts of other
// weeks. A failed save is reported and play goes on.
void AddToChallengeCount(const char* what) {
  JsonPtr log = LoadChallengeLog();
  const std::string key = CountKey(what);
  const int count = JsonGetInt16(log.get(), key);
  // Stops at 32767, since one more would wrap to a negative number when narrowed to 16 bits.
  JsonSetInt16(log.get(), key, static_cast<int16_t>(std::min<int>(INT16_MAX, count + 1)));
  std::string error;
  if (!SaveJsonObjectFile(DataFolder, kChallengeLogFileName, log.get(), &error)) {
    ReportMinorError(0, "The challenge log could not be saved: %s", error.c_str());
  }
}

// The first two letters; the second upper-cased too, or lower-cased.
std::string LetterPair(const std::string& name, bool second_upper) {
  std::string pair = name.substr(0, 2);
  for (size_t i = 0; i < pair.size(); ++i) {
    // The character functions are undefined for negative values, which a plain char may hold.
    const auto c = static_cast<unsigned char>(pair[i]);
    pair[i] = static_cast<char>(i == 0 || second_upper ? std::toupper(c) : std::tolower(c));
  }
  return pair;
}

}  // namespace

void ChallengeWeek(int& year, int& week) { WeekOf(Game, year, week); }

// The order and number of draws are part of the result. Adding, removing or moving a single draw
// changes every setup after that point, and players on different builds would no longer share the
// same week's game.
void SetUpChallengeGame(GameState& state) {
  int year, week;
  // Must come before setup.year and setup.week are written, since a state already in challenge
  // mode supplies its own week here.
  WeekOf(state, year, week);
  ChallengeSetup& setup = state.Challenge;
  // The product of the two 32-bit numbers as the original arithmetic gives
  // it, widened with its sign.
  const auto seed = static_cast<int32_t>(static_cast<uint32_t>(year) * static_cast<uint32_t>(week));
  SeedLcg(static_cast<uint64_t>(static_cast<int64_t>(seed)));
  setup.year = static_cast<int16_t>(year);
  setup.week = static_cast<int16_t>(week);
  setup.race = LcgRandom(kRaceCount);
  // Drawn whether or not the fixed gender rule is set further down. The texts mention it only
  // under that rule.
  setup.gender = LcgRandom(2);
  setup.profession = LcgRandom(kPCClassCount);
  setup.birthday = static_cast<int16_t>(LcgRandom(kDaysPerYear));
  setup.ruleFlags = 0;
  setup.levels[kChallengeCorruptionLevel] = static_cast<uint8_t>(DrawLevel(3, 0));
  setup.levels[kChallengeHungerLevel] = static_cast<uint8_t>(DrawLevel(3, 0));
  setup.levels[kChallengeShopLevel] = static_cast<uint8_t>(DrawLevel(0, 6));
  setup.levels[kChallengeTrapLevel] = static_cast<uint8_t>(DrawLevel(0, 6));
  setup.levels[kChallengeVaultLevel] = static_cast<uint8_t>(DrawLevel(2, 2));
  // Depends on the race drawn above but not on the profession, so the atheist replacement at the
  // end leaves the attributes valid.
  for (int a = 0; a < kAttributeCount; ++a) {
    setup.attributes[a] = RaceAttributeBase(setup.race, a) + RollRaceAttributeBonus(setup.race, a);
  }
  for (int32_t& roll : setup.rolls) roll = LcgRandom(100);
  // Each rule takes its own draw and holds in one week out of four, except fixed talents, which
  // hold in three out of four.
  if (LcgRandom(4) == 0) setup.ruleFlags |= kChallengeNoFoodRule;
  if (LcgRandom(4) != 0) setup.ruleFlags |= kChallengeFixedTalentsRule;
  if (LcgRandom(4) == 0) setup.ruleFlags |= kChallengeNoRecurringMonstersRule;
  if (LcgRandom(4) == 0) setup.ruleFlags |= kChallengeFixedGenderRule;
  if (LcgRandom(4) == 0) setup.ruleFlags |= kChallengeStairsPullRule;
  if (LcgRandom(4) == 0) {
    setup.ruleFlags |= kChallengeAtheistRule;
    for (const GodlessProfession& change : kGodlessProfessions) {
      if (setup.profession == change.profession) {
        setup.profession = change.instead;
        break;
      }
    }
  }
}

// False outside a challenge game, whatever flags the state still holds, so callers need no mode
// check of their own.
bool HasChallengeRule(ChallengeRule rule) {
  return IsChallengeGame() && (ChallengeState().ruleFlags & rule) != 0;
}

// Doors have no level of their own and follow the one for traps.
int ChallengeDoorSetting() { return ChallengeTrapSetting(); }
int ChallengeTrapSetting() {
  return IsChallengeGame() ? Level(kChallengeTrapLevel) : kChallengeNormalLevel;
}
int ChallengeVaultSetting() {
  return IsChallengeGame() ? Level(kChallengeVaultLevel) : kChallengeNormalLevel;
}

// Turns the corruption level into a factor of 0, 1/4, 3/4, 1, 1.5, 2 or 3.5, with level 3 handled
// by the default. All in integers, so an amount of 5 becomes 5 + 2 = 7 at level 4 and 15 + 2 = 17
// at level 6.
int64_t ChallengeCorruptionScale(int64_t amount) {
  if (!IsChallengeGame()) return amount;
  // Halving rounds down, also for a loss.
  const int64_t half = amount >= 0 ? amount / 2 : -((-amount + 1) / 2);
  switch (Level(kChallengeCorruptionLevel)) {
    case 0: return 0;
    case 1: return amount / 4;
    case 2: return amount * 75 / 100;
    case 4: return amount + half;
    case 5: return 2 * amount;
    case 6: return 3 * amount + half;
    default: return amount;
  }
}

// Scales only losses; gains and zero pass unchanged. The part below one point is carried in the
// game state to the next call instead of being rounded away. At level 2 a loss of 3 makes 3 * 50 =
// 150 hundredths, so 1 point is lost now and 50 hundredths wait for the next loss.
int ChallengeHungerScale(int amount) {
  if (!IsChallengeGame() || amount >= 0) return amount;
  // Counted in hundredths of a point, so that a quarter of a loss of 1 is
  // exact and four such turns cost one point.
  static constexpr int kHundredthsByLevel[] = {0, 25, 50, 100, 200, 300, 400};
  const int64_t loss = -static_cast<int64_t>(amount);
  int32_t& remainder = Game.Misc.challengeNutritionRemainder;
  // A stored remainder outside 0..99 is treated as 0, so a damaged value cannot cause a sudden
  // large loss or a gain.
  const int64_t kept = remainder >= 0 && remainder < 100 ? remainder : 0;
  const int64_t d = loss * kHundredthsByLevel[Level(kChallengeHungerLevel)] + kept;
  remainder = static_cast<int32_t>(d % 100);
  return static_cast<int>(-(d / 100));
}

void MarkChallengeStarted() { AddToChallengeCount("started"); }
void MarkChallengeFinished() { AddToChallengeCount("finished"); }
int ChallengeFinishedCount() { return ChallengeCount("finished"); }
// Compares this week's two counts: 2 started and 1 finished means that one is still open.
bool HasUnfinishedChallenge() { return ChallengeCount("finished") < ChallengeCount("started"); }

// Builds a line of space-separated marks, each followed by a blank. Levels at the normal 3 are
// left out to keep it short, so hunger level 5 adds "H++ " and level 3 adds nothing.
std::string ChallengeGeekCode() {
  const ChallengeSetup& setup = ChallengeState();
  std::string code = Format("%s %s %s ", TwoLetterCode(RaceName(setup.race)).c_str(),
                            TwoLetterCode(ClassName(setup.profession)).c_str(),
                            TwoLetterCode(StarSignName(setup.birthday)).c_str());
  static constexpr struct {
    int which;
    char letter;
  } kLevelLetters[] = {{kChallengeCorruptionLevel, 'C'},
                       {kChallengeHungerLevel, 'H'},
                       {kChallengeShopLevel, 'S'},
                       {kChallengeTrapLevel, '^'}};
  for (const auto& level : kLevelLetters) {
    const int value = SetupLevel(setup, level.which);
    if (value != kChallengeNormalLevel) code += Format("%c%s ", level.letter, kLevelSymbols[value]);
  }
  // Vaults are always shown, even as "V= ", and so is the talent mark below, which reads T- when
  // talents are fixed and T+ when they are free.
  code += Format("V%s ", kLevelSymbols[SetupLevel(setup, kChallengeVaultLevel)]);
  const int rules = setup.ruleFlags;
  if (rules & kChallengeNoFoodRule) code += "!F ";
  if (rules & kChallengeNoRecurringMonstersRule) code += "!M ";
  code += rules & kChallengeFixedTalentsRule ? "T- " : "T+ ";
  if (rules & kChallengeFixedGenderRule) code += Format("=%c ", setup.gender == kFemale ? 'f' : 'm');
  if (rules & kChallengeStairsPullRule) code += "<! ";
  if (rules & kChallengeAtheistRule) code += "!G ";
  return code;
}

// A nonzero during_play selects the wording for a game in progress; zero gives the introduction
// shown beforehand. The finished count decides whether the text promises a scored game, so it
// reads the challenge log on each call.
std::string ChallengeExplanationText(int during_play) {
  const ChallengeSetup& setup = ChallengeState();
  const int finished = ChallengeFinishedCount();
  std::string text;
  const char* verb = "will be";
  if (during_play != 0) {
    text = "You are playing the weekly VARN challenge game. ";
    text += Format("Press '%s' at any time during the game to see this challenge game setup. ",
                   CommandKeyText(kViewChallengeCommand).c_str());
    text += finished > 0
                ? "As you already played this particular challenge game, you will not be able to "
                  "achieve a new highscore entry."
                : "\n\n*** IMPORTANT ***\nThis is your first challenge game for this particular "
                  "week - your first death will be the only one to be scored. All subsequent "
                  "games are training games that no longer will score.";
    verb = "are";
  } else {
    text = "Each week you get exactly one chance to score in this mode and each weekly game will "
           "present different challenges. ";
  }
  text += Format("\n\nIn week %d of the year %d you %s playing %s %s %s born under the sign of "
                 "the %s with the following additional challenges:\n",
                 setup.week + 1, setup.year, verb, RaceArticle(setup.race).c_str(),
                 RaceAdjective(setup.race).c_str(), LowercaseString(ClassName(setup.profession)).c_str(),
                 StarSignName(setup.birthday).c_str());
  static constexpr struct {
    int which;
    const char* const* lines;
  } kLevelTexts[] = {{kChallengeCorruptionLevel, kCorruptionLines},
                     {kChallengeHungerLevel, kHungerLines},
                     {kChallengeShopLevel, kShopLines},
                     {kChallengeTrapLevel, kTrapLines}};
  // Follows the same pattern as the geek code: a normal level gets no line, while vaults, talents
  // and gender always get one. A new level or rule has to be added in both functions.
  for (const auto& level : kLevelTexts) {
    const int value = SetupLevel(setup, level.which);
    if (value != kChallengeNormalLevel) text += level.lines[value];
  }
  text += kVaultLines[SetupLevel(setup, kChallengeVaultLevel)];
  const int rules = setup.ruleFlags;
  if (rules & kChallengeNoFoodRule) text += "- No food will be randomly generated.\n";
  if (rules & kChallengeNoRecurringMonstersRule) {
    text += "- No recurring random monsters will be generated.\n";
  }
  text += rules & kChallengeFixedTalentsRule ? "- Talents are predetermined.\n"
                                             : "- Talents can be freely chosen.\n";
  text += rules & kChallengeFixedGenderRule
              ? Format("- You will be playing a %s character.\n",
                       setup.gender == kFemale ? "female" : "male")
              : std::string("- Gender can be freely chosen.\n");
  if (rules & kChallengeStairsPullRule) {
    text += "- You are forcefully drawn towards stairs leading downwards. Moving away from them "
            "after having discovered them will cause damage.\n";
  }
  if (rules & kChallengeAtheistRule) {
    text += "- You are an atheist (no prayers, no altars, no holy water).\n";
  }
  text += "- Initial attribute scores will be the same for everyone.\n";
  text += "\nVARN Geek Code: " + ChallengeGeekCode() + " ";
  if (finished == 0) {
    text += "\n\nTry to score as many points as possible as only your first game will be recorded "
            "in the shared highscore.";
  }
  text += "\n\nYou can't earn achievements in this mode.";
  return text;
}

void ShowChallengeExplanation(int during_play) {
  ClearWindow(ChallengeSetupWindow);
  AddWindowText(ChallengeSetupWindow, ChallengeExplanationText(during_play));
  ShowWindow(ChallengeSetupWindow);
}

// Describes the current character, not the drawn setup, in mixed case: two letters of the race and
// then two of the class.
std::string PCRaceClassCode() {
  return LetterPair(RaceName(Game.Identity.race), false) +
         LetterPair(ClassName(Game.Identity.classIndex), false);
}

std::string TwoLetterCode(const std::string& name) { return LetterPair(name, true); }

// Gives whole hours and ignores the minutes. Weekday 0 counts as the last day of the week and adds
// no further days, so hour 23 on that day gives 0. Weekday 3 at hour 20 gives 3 + 24 * 4 = 99.
int HoursLeftInWeek() {
  int second, minute, hour, weekday, day, day_of_year, month, year;
  GetLocalDateTime(second, minute, hour, weekday, day, day_of_year, month, year);
  int hours = 23 - hour;
  if (weekday >= 1) hours += 24 * (kDaysPerWeek - weekday);
  return hours;
}

}  // namespace varn
