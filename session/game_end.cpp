/*
 * Turns an ended game into a score, a final log, a high-score entry and the closing screens.
 * FinishGame drives it: it computes the score, sends a saved game off with a farewell, and for any
 * other ending builds the log, records the entry and only then shows the summary and the result.
 * The score, the value of the items and the log text stay in variables of this file, where the
 * getters read them until ResetGameEnd clears them. The entry takes its log from there, so the
 * text must be complete before RecordHighscoreEntry is called.
 */
#include "session/game_end.h"

#include <algorithm>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "data/monster_kinds.h"
#include "state/game_events.h"
#include "state/genders.h"
#include "state/level_change_words.h"
#include "core/configuration.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "core/version.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_names.h"
#include "records/challenge_game.h"
#include "records/game_log.h"
#include "records/ghosts.h"
#include "character/statistics.h"
#include "records/highscore_screens.h"
#include "records/highscores.h"
#include "state/ending_description.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_session.h"
#include "state/game_state.h"
#include "state/quest_record.h"
#include "town/debts.h"
#include "town/magic_statues.h"
#include "town/quests.h"
#include "town/religion.h"
#include "world/level_grid.h"
#include "world/location_names.h"

namespace varn {

namespace {

// Where the elder's completed flag stands among the words after his quest
// index: two quest words and the variant flag come first.
constexpr int kElderQuestCompletedWord = 3;

// Set by ComputeFinalScore. final_score never falls below 0, while raw_final_score keeps a
// negative result.
int64_t final_score = 0;
int64_t raw_final_score = 0;
int64_t final_items_value = 0;
std::string final_log_text;

// The score is summed wide: words that come from a saved game may hold any
// value, and no sum of them may overflow.
using Wide = __int128;

// A sum outside the 64-bit range stops at its nearest end; a plain cast would drop the upper bits
// and could turn a huge score negative.
int64_t ClampToInt64(Wide value) {
  const Wide top = INT64_MAX;
  const Wide bottom = INT64_MIN;
  return static_cast<int64_t>(std::clamp(value, bottom, top));
}

// The farewells of a saved game, by race.
constexpr const char* kFarewellTable[kRaceCount] = {
    "Fare thee well",
    "Till next clubbing",
    "May the sun always shine on you",
    "May thy wisdom be omnipresent",
    "Take care of your venom",
    "Axes high",
    "May thy gems always glitter",
    "Peace and a good meal",
    "May the blood of thy enemies stain the ground",
    "SSsssssss",
    "Eternity be with thee",
    "Ssssseeee you sssssooon",
};

// One intrinsic and the points it adds, once, when the PC has it.
struct IntrinsicScore {
  uint32_t bit;
  int points;
};

// Teleport control is scored apart: it depends on teleportitis.
constexpr IntrinsicScore kIntrinsicScoreTable[] = {
    {kFireResistance, 500},        {kPoisonResistance, 750},    {kColdResistance, 400},
    {kAcidResistance, 400},        {kFireImmunity, 5000},       {kIceImmunity, 4000},
    {kAcidImmunity, 4000},         {kShockImmunity, 10000},     {kLucky, 600},
    {kFateSmiles, 1000},           {kSleepResistance, 200},     {kPetrificationResistance, 1000},
    {kTeleportitis, 2000},         {kConfusionResistance, 2000}, {kInvisible, 1000},
};
constexpr IntrinsicScore kLaterIntrinsicScoreTable[] = {
    {kStunResistance, 350},   {kParalysisResistance, 600}, {kDeathRayResistance, 1000},
    {kShockResistance, 1000}, {kSeeInvisible, 8000},       {kWaterBreathing, 500},
    {kUndeadEnemy, 2000},
};

Wide IntrinsicsScore() {
  Wide score = 0;
  for (const IntrinsicScore& entry : kIntrinsicScoreTable) {
    if (PCHasOwnOrInnateIntrinsic(entry.bit)) score += entry.points;
  }
  // Mindcrafters get nothing for teleport control. For others it brings 200 alone, or 5000 with
  // teleportitis, which makes 7000 together with the 2000 from the table.
  if (Game.Identity.classIndex != kMindcrafter && PCHasOwnOrInnateIntrinsic(kTeleportControl)) {
    score += PCHasOwnOrInnateIntrinsic(kTeleportitis) ? 5000 : 200;
  }
  for (const IntrinsicScore& entry : kLaterIntrinsicScoreTable) {
    if (PCHasOwnOrInnateIntrinsic(entry.bit)) score += entry.points;
  }
  return score;
}

// The dungeon levels of every kept level below the surface, and the depths
// of the ancient caves passed.
Wide ExplorationValue() {
  Wide value = 0;
  for (int row = 1; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      if (Game.LevelKeptTable[row][column] != 0) value += GetLevelDungeonLevel(row, column);
    }
  }
  // The depth may come from a damaged save; the clamp keeps the loop below to a million rounds and
  // turns a negative depth into none.
  const int deepest = std::clamp(Game.DeepestInfiniteDungeonDepth, 0, 1000000);
  // The deepest level itself is not counted, and each depth is worth at most 45. A deepest depth
  // of 4 gives 1 + 2 + 3 = 6; one of 50 gives 1035 for depths 1 to 45 and 180 for 46 to 49, so
  // 1215.
  for (int depth = 1; depth < deepest; ++depth) value += std::min(45, depth);
  return value;
}

int DivineInterventionSum() {
  // Narrowing by clamping keeps a nonzero total nonzero, which the test for 0 in DeedsScore
  // depends on; a plain cast could turn a large total into 0.
  return static_cast<int>(std::clamp<Wide>(TotalDivineInterventions(), INT32_MIN, INT32_MAX));
}

Wide DeedsScore() {
  Wide score = 0;
  const int level = Game.Vitals.level;
  if (YoungDragonSentHome() != 0 && WaterDragonSlain() == 0) score += 20000;
  if (Quests().ElderQuestState > 0 || Quests().ElderQuestWords[kElderQuestCompletedWord] != 0) {
    // The state counts one step more than its number: state 2 gives 15000, and the completed flag
    // with state 0 still gives 5000.
    score += Wide{5000} * (Quests().ElderQuestState + 1);
  }
  if (SilentMonkQuestState() == 0) score += 20000;
  if (SilentMonkQuestState() == 1) score += 30000;
  const int village = Quests().VezavozElderQuestStage;
  if (village == kElderCarpenterDead || village == kElderQuestDone) score += 1000;
  if (village == kElderCarpenterBackHome) score += 2500;
  if (DruidQuestState() == 2 || DruidQuestState() == 3) score += 2000;
  if (Quests().UnicornQuestState == 6) score += 50000;
  if (Quests().DovadQuestState > 1) score += 10000;
  if (JarlSlain() != 0) score += 20000;
  if (Game.KhelavasterHealed != 0) score += 250000;
  if (HighKingGuardianPassed() != 0) score += 10000;
  if (BountyCollected() != 0) score += 500;
  if (ThievesGuildJoined() != 0) score += 5000;
  if (ThiefQuestState() == 3) score += 5000;
  const bool stopped = Game.Misc.ChaosIncursionStopped != 0;
  if (stopped) {
    // Rewards winning with few hit points: a maximum of 100 gives 150000, and from 250 on it gives
    // nothing, never a loss.
    score += Wide{1000} * std::max(0, 250 - GetPCMaxHitPoints());
    if (DivineInterventionSum() == 0) score += 100000;
  }
  // Grows with the square of the level, so level 10 gives 100000. Starting from a Wide makes the
  // whole product wide.
  if (FirstMonsterTalkedTo() != 0 && FirstSlayingDone() == 0) score += Wide{1000} * level * level;
  if (Quests().TinyGirlQuestState == 3 || Quests().TinyGirlQuestState == 5) score += 2000;
  if (IceQueenDiplomatState() == 2) score += 30000;
  if (GuildDebtSettled() != 0) score += 50000;
  if (Quests().KarmicWyrmQuestState == 2) score += 100000;
  // The fallen champion's penalty is reached only by a PC who is not crowned; the two never add
  // up.
  if (Game.PCIsCrowned != 0) {
    score += stopped ? 520000 : 20000;
  } else if (Game.PCFallenChampionFlag != 0) {
    score -= 10000;
  }
  return score;
}

// The endings' own factors, the tutorial's tenth and the game options.
Wide ApplyEndingFactors(Wide score) {
  // These factors scale the whole sum, not single awards, so they must come after every addition.
  // A score of 1000 becomes 50 for kEndSacrificed, and 5 if the game was also a tutorial.
  switch (Game.GameEndState) {
    case kEndSacrificed:
      score /= 20;
      break;
    case kEndSelfSacrifice:
      score *= 2;
      break;
    case kEndChaosGod:
      score *= 4;
      break;
    case kEndChaosGodWithWeapon:
      score *= 5;
      break;
    case kEndCutOffFromCreation:
      score /= 2;
      break;
    default:
      break;
  }
  if (IsTutorialGame()) score /= 10;
  // The factor is a percentage, and multiplying first keeps the precision: 2000 with a factor of
  // 150 gives 3000.
  return score * GameOptionsScoreFactor(Game.GameOptions) / 100;
}

Wide VictoryScore(Wide score) {
  // Stopping the incursion doubles all that was summed before this call. The turn bonus and the
  // second doubling also need the PC to have left.
  if (Game.Misc.ChaosIncursionStopped == 0) return score;
  score *= 2;
  if (Game.GameEndState != kEndLeft) return score;
  const int turns = Game.Vitals.turnCounter;
  // Leaving at turn 30000 adds 500 * 50000 = 25000000, which the next line doubles. Turn 79999
  // still adds 500 and turn 80000 nothing.
  if (turns <= 79999) score += Wide{500} * (Wide{80000} - turns);
  score *= 2;
  const int saves = Game.SaveCount;
  if (saves == 0) {
    score += 50000;
  } else if (saves == 1 || saves == 2) {
    score += 10000000;
  } else if (saves == 3 || saves == 4) {
    score += 1000000;
  }
  return score;
}

// "M" or "F" as the high-score entry writes the gender.
char GenderLetter() { return Game.Identity.gender == kMale ? 'M' : 'F'; }

std::string TodayText() {
  int weekday = 0, day = 0, day_of_year = 0, month = 0, year = 0;
  GetLocalDate(weekday, day, day_of_year, month, year);
  return Format("%d/%d/%d", month, day, year);
}

bool QuittersAllowed() { return ConfigIsTrue("Quitters_Allowed"); }

}  // namespace

std::string HighscoreEndingSentence() {
  // The description may end with a name's apposition marker, which the
  // place after it settles.
  const std::string place = Game.GameEndState == kEndLeft ? "" : CurrentLevelDescription();
  return Format("%s %s%s.", PCSubjectPronounCapitalized().c_str(), GetEndingDescription().c_str(),
                place.c_str());
}

namespace {

// Copies final_log_text as it stands, so a call before the log is built would store an entry
// without one. Name, level and turns go in twice: inside the text line and as fields of their own.
HighscoreEntryValues HighscoreValues() {
  HighscoreEntryValues values;
  const std::string name = Game.Identity.name;
  const int64_t experience = Game.Vitals.experience;
  const int turns = Game.Vitals.turnCounter;
  values.text1 = Format("%s. L%d %s %s (%c). %lld xp%s. %d turn%s. %s on %s.",
                        PCNameWithLogin(name).c_str(), Game.Vitals.level,
                        GetPCRaceAdjective().c_str(), GetPCClassName().c_str(), GenderLetter(),
                        static_cast<long long>(experience), Plural(experience), turns,
                        Plural(turns), QuitCauseName().c_str(), TodayText().c_str());
  values.text2 = RecordHighscoreStatistic(HighscoreEndingSentence());
  values.name = name;
  values.level = Game.Vitals.level;
  values.race = GetPCRaceName();
  values.class_name = GetPCClassName();
  values.sex = GenderLetter();
  values.experience = experience;
  values.turns = turns;
  values.log = final_log_text;
  values.date = TodayText();
  values.timestamp = CurrentTime();
  values.quit_cause = Game.GameEndState;
  values.quit_cause_text = QuitCauseName();
  values.playing_time = Game.PlayingSeconds;
  values.operating_system_id = OperatingSystemId();
  values.geek_code = GameOptionsCode(Game.GameOptions);
  values.game_mode = Game.GameMode;
  // The main menu draws the week's challenge before every game; only a
  // challenge game keeps it in its entry.
  if (IsChallengeGame()) {
    const ChallengeSetup& challenge = ChallengeState();
    values.challenge_week = challenge.week;
    values.challenge_year = challenge.year;
    values.challenge_geek_code = ChallengeGeekCode();
    values.challenge_race = challenge.race;
    values.challenge_class = challenge.profession;
    values.challenge_shop = challenge.levels[kChallengeShopLevel];
    values.challenge_trap = challenge.levels[kChallengeTrapLevel];
    values.challenge_corruption = challenge.levels[kChallengeCorruptionLevel];
    values.challenge_hunger = challenge.levels[kChallengeHungerLevel];
    values.challenge_vault = challenge.levels[kChallengeVaultLevel];
    values.challenge_birthday = challenge.birthday;
    values.challenge_special = challenge.ruleFlags;
  }
  return values;
}

}  // namespace

void ComputeFinalScore() {
  Wide score = EndingScoreBonus;
  raw_final_score = 0;
  final_items_value = CarriedItemsValue();
  Wide skills = 0;
  for (int skill = 0; skill < kSkillCount; ++skill) skills += GetPCSkill(skill);
  for (int spell = 0; spell < kSpellCount; ++spell) {
    const Wide knowledge = SpellKnowledge(spell);
    // A spell known at 100 adds 100 / 5 + 50 = 70, so even slight knowledge is worth 50.
    // Effectivity counts by its square: 4 adds 800.
    if (knowledge > 0) score += knowledge / 5 + 50;
    const Wide effectivity = SpellEffectivity(spell);
    score += 50 * effectivity * effectivity;
  }
  // Divided once after summing, so that small skills are not each rounded down to nothing.
  score += skills / 20;
  // Favor counts from 200 upwards, and less than that costs points: a favor of 50 gives -150. Only
  // the gain is capped.
  score += std::min<Wide>(10000000, Wide{GetPCGodFavor()} - 200);
  const Wide earned = std::clamp<int64_t>(Game.Vitals.PCScoreExperience, INT64_MIN, 999999999);
  // Level 1 adds nothing for the level itself. Level 10 with 5000 score experience gives 450 + 500
  // = 950.
  score += Wide{50} * (Game.Vitals.level - 1) + earned / 10;
  score += 30 * ExplorationValue();
  score += std::min<Wide>(20000000, Wide{final_items_value} / 50);
  score += Wide{100} * CountKnownItemTypes();
  score += IntrinsicsScore();
  // Gains and losses are set off against each other: changes of 3 and -1 leave 2, worth 400.
  Wide changes = 0;
  for (int32_t change : Game.Attributes.totalChange) changes += change;
  score += 200 * changes;
  if (GetMonsterTypeKillCount(kMinotaurEmperor) > 0) score += 1000000;
  score += DeedsScore();
  const Wide corruption = Wide{Game.Corruption.corruptionPoints} / 1000;
  // Corruption is counted in thousands of points. It costs most classes 5 for each thousand, but a
  // chaos knight gains from it above 5000: 6000 thousands give 5000 points, and 5000 or fewer give
  // none.
  if (Game.Identity.classIndex == kChaosKnight) {
    score += std::max<Wide>(0, 5 * (corruption - 5000));
  } else {
    score -= 5 * corruption;
  }
  score += Wide{50000} * ChaosGateSealCount();
  if (InfiniteDungeonFinished() != 0 && InfiniteDungeonFailed() == 0) {
    score += Game.GameEndState == kEndLeft ? 2000000 : 1000000;
  }
  if (Game.GameEndState == kEndIntoTheVoid) score += 7777777;
  if (StatueKickedAway() != 0) score += 50000;
  // The place of this call matters. Everything added above is doubled by a victory; the sword and
  // minstrel awards below are not, yet the ending factors still apply to them.
  score = VictoryScore(score);
  if (SwordQuestState() > 3) score += 250000;
  if (BlindMinstrelQuestDone() != 0) score += 100000;
  score = ApplyEndingFactors(score);
  raw_final_score = ClampToInt64(score);
  final_score = std::max<int64_t>(0, raw_final_score);
}

int64_t GetFinalScore() { return final_score; }
int64_t GetRawFinalScore() { return raw_final_score; }
int64_t GetFinalItemsValue() { return final_items_value; }

void FinishGame() {
  // Comes before the items are identified further down, so that identification cannot raise the
  // count of known item types in the score.
  ComputeFinalScore();
  // A saved game is not over: it returns before any log or high-score entry is made.
  if (Game.GameEndState == kEndSaved) {
    ClearScreen();
    const int race = Game.Identity.race;
    // The race comes from the game's data, so an index outside the table gets a plain farewell
    // instead of a read past its end.
    const char* farewell = race >= 0 && race < kRaceCount ? kFarewellTable[race] : "Farewell";
    PrintScreenText("%s!\n", farewell);
    PressSpaceToContinue();
    NotifyGameEvent(kGameEndShownEvent);
    return;
  }
  IdentifyAllCarriedItems();
  // The game log serves as the workspace: the sections are written into it, copied out as one
  // text, and then it is cleared. The copy must be taken before the second clearing, as the entry
  // and the end menu use it.
  ClearGameLog(1);
  WriteCharacterDump();
  WriteLifeSummary();
  WritePlayingTimeSection();
  WriteVersionSection();
  final_log_text = GameLogAsText();
  ClearGameLog(0);
  // The entry is written before anything waits for a key: a program ended
  // during the summary or the list keeps its score.
  const int rank = RecordHighscoreEntry();
  ShowGameSummary();
  if (rank != 0) ShowEnteredHighscore();
  ReportGameOver(rank);
}

int RecordHighscoreEntry() {
  // The answer is 1 or 0 for entered or not, never a place in the list, though callers keep it as
  // rank. A quitter gets 0 without the list being touched, unless the configuration allows
  // quitters.
  if (Game.GameEndState == kEndQuit && !QuittersAllowed()) return 0;
  return AddHighscoreEntry(nullptr, final_score, HighscoreValues()) ? 1 : 0;
}

void ShowEnteredHighscore() {
  ShowHighscores();
  ClearScreen();
}

// Records and shows in one go. FinishGame calls the two steps itself, because the game summary
// comes between them.
int EnterHighscore() {
  const int rank = RecordHighscoreEntry();
  if (rank != 0) ShowEnteredHighscore();
  return rank;
}

void ReportGameOver(int rank) {
  // A quitter who may not score gets no explanation, but the event is still sent, as on the other
  // ways out of FinishGame.
  if (Game.GameEndState == kEndQuit && !QuittersAllowed()) {
    ClearScreen();
    NotifyGameEvent(kGameEndShownEvent);
    return;
  }
  std::string message;
  // A failed update also gives rank 0, so it is tested first; otherwise the player would be told
  // that the score was too low.
  if (rank == 0 && HighscoreUpdateFailed()) {
    message = "The hall of fame could not be updated (the log file varn.log says why).";
  } else if (rank == 0) {
    const int64_t needed = ScoreNeededForHighscore();
    // A list that cannot be read names no score; none is made up.
    const std::string required =
        needed < 0 ? std::string()
                   : Format("You didn't make it into the highscore. At least %lld point%s %s "
                            "required.",
                            static_cast<long long>(needed), Plural(needed),
                            needed == 1 ? "was" : "were");
    switch (Game.GameMode) {
      case kGameModeExploration:
        message = "You played VARN in exploration mode. Thus you are not eligible for a highscore "
                  "entry.";
        break;
      case kGameModeChallenge:
        message = ChallengeFinishedCount() < 2
                      ? required
                      : "You already tried to score for the current challenge game week. Thus no "
                        "new highscore entry will be generated.";
        break;
      case kGameModeTutorial:
      case kGameModeRoguelike:
      case kGameModeNetwork:
      case kGameModeCustomized:
      case kGameModeStandard:
        message = required;
        break;
      default:
        // The mode came from a saved game: told in the log, not fatal.
        LogWarning("Unknown relation between highscore and game mode %d.", Game.GameMode);
        break;
    }
  }
  ClearScreen();
  // The message stays empty after a successful entry, for a list that cannot be read and for an
  // unknown mode. No key is waited for then.
  if (!message.empty()) {
    PrintScreenText("%s\n\n", message.c_str());
    PressSpaceToContinue();
    ClearScreen();
  }
  NotifyGameEvent(kGameEndShownEvent);
}

const std::string& GetFinalLogText() { return final_log_text; }

// Swapping with a temporary hands the memory back, which clear() need not do. GetFinalLogText
// returns an empty text from then on.
void FreeFinalLogText() { std::string().swap(final_log_text); }

// Without this the getters would go on reporting the previous game's score and log.
void ResetGameEnd() {
  ClearEndingDescription();
  final_score = 0;
  raw_final_score = 0;
  final_items_value = 0;
  FreeFinalLogText();
}

}  // namespace varn
