// Statistics kept about a game: a header with the character's starting data
// and a timed log of snapshots of the PC and the game, one per notable
// event. The game reports its events through the hooks below; they hand
// their text back and keep nothing, so the log stays empty. The
// snapshot builder, its sheet and the log's size wait for a caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/monster_table.h"
#include "data/skill_table.h"
#include "data/spell_table.h"
#include "state/pc_record.h"
#include "state/challenge_record.h"

namespace varn {

inline constexpr int kStatisticsNameSize = 16;
inline constexpr int kStatisticsGameOptions = 7;

// One snapshot; only CreateTimedStatLogEntry fills it.
struct TimedStatLogEntry {
  int16_t version = 1;
  int32_t turn = 0;
  int32_t kind = 0;
  std::optional<std::string> in_game_text;
  std::optional<std::string> post_game_text;
  int32_t level_row = 0;
  int32_t level_column = 0;
  int32_t turns_on_level = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
  std::string name;
  int64_t experience = 0;
  int32_t hit_points = 0;
  int32_t level = 0;
  int32_t max_hit_points = 0;
  int32_t power_points = 0;
  int32_t max_power_points = 0;
  int32_t speed = 0;
  int32_t heat_speed = 0;
  int64_t backpack_gold = 0;
  std::string deity;
  int64_t carried_weight = 0;
  int64_t carrying_capacity = 0;
  int32_t burden_level = 0;
  int32_t dv = 0;
  int32_t pv = 0;
  int32_t attribute_base[kAttributeCount] = {};
  int32_t attribute_potential[kAttributeCount] = {};
  int32_t attribute_modifier[kAttributeCount] = {};  // the total minus the base
  uint32_t intrinsics = 0;
  int32_t age_category = 0;
  int32_t clock_years = 0;
  int32_t clock_day = 0;
  int32_t clock_hours = 0;
  int32_t clock_minutes = 0;
  int32_t clock_seconds = 0;
  int32_t natural_age = 0;
  int32_t magical_age = 0;
  int32_t maximum_age = 0;
  int32_t tribe_departure_age = 0;
  int32_t skills[kSkillCount] = {};
  int32_t spell_knowledge[kSpellCount] = {};
  int32_t kills[kMonsterKindCount] = {};
  std::optional<std::string> right_hand;  // the melee line of each hand
  std::optional<std::string> left_hand;
  std::string missiles;
  int32_t tactic = 0;
  std::string log_text;
  int32_t game_end_state = 0;
};

// The character's starting data, copied when play starts or resumes.
struct StatisticsHeader {
  int16_t active = 0;
  int32_t entry_count = 0;
  char name[kStatisticsNameSize] = {};
  int32_t race = 0;
  int32_t class_index = 0;
  int32_t gender = 0;
  int32_t story_choices[4] = {};
  int32_t chaos_knight_story = 0;
  int16_t birthday = 0;
  int32_t game_mode = 0;
  // The challenge game's words as they stand.
  ChallengeSetup challenge{};
  int32_t game_options[kStatisticsGameOptions] = {};
};

void InitStatistics();
void ShutdownStatistics();
// Frees every entry and empties the log.
void FreeTimedStatLog();
// When play starts or resumes: active, an empty log and the header fields
// copied from the game state.
void RecordStatisticsHeader();
const StatisticsHeader& GetStatisticsHeader();
// A snapshot joins the log.
void AddTimedStatLogEntry(std::unique_ptr<TimedStatLogEntry> entry);
const std::vector<std::unique_ptr<TimedStatLogEntry>>& GetTimedStatLog();

// Hooks of the game's notable events. Each keeps nothing and hands back
// the very text it was given.
const std::string& RecordLevelAdvanceStatistic(const std::string& text);
const std::string& RecordPrayerStatistic(const std::string& text);
// An artifact received or picked up: its name as shown and as fully known,
// and its kind.
const std::string& PassThroughStatistic(const std::string& text, const std::string& full_text,
                                        int kind);
// A unique monster or a boss killed: the text with the name as the PC
// perceives it and with the plain name.
const std::string& RecordKillStatistic(const std::string& text, const std::string& plain_text);
const std::string& RecordNewQuestStatistic(const std::string& text);
const std::string& RecordQuestCompletedStatistic(const std::string& text);
const std::string& RecordHighscoreStatistic(const std::string& text);
int64_t PassThroughStatistic64(int64_t value);
// At the end of the arrival on a level.
void RecordArrivalStatistic();

// A snapshot of the PC and the game now; the texts are optional.
std::unique_ptr<TimedStatLogEntry> CreateTimedStatLogEntry(
    int kind, const std::optional<std::string>& in_game,
    const std::optional<std::string>& post_game, int value1, int value2);
// A snapshot in the layout of the character sheet, until SPACE.
void ShowTimedStatCharacterSheet(const TimedStatLogEntry& entry);
// The bytes the log would take in a file: 204, then per entry 4 and 3424,
// the length + 1 of each text it has and 84 per weapon description.
int64_t GetTimedStatLogSize();

}  // namespace varn
