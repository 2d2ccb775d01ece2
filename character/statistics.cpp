/*
 * Keeps the statistics of one game in two file-level objects, the header and the timed log, which
 * live until InitStatistics or RecordStatisticsHeader replaces them. A snapshot is built by
 * CreateTimedStatLogEntry from the game state, and joins the log only when its caller hands it to
 * AddTimedStatLogEntry. ShowTimedStatCharacterSheet turns such a snapshot back into sheet figures,
 * and GetTimedStatLogSize adds up what the logged ones would take in a file. The entry count in
 * the header must match the log, so the functions that change the log update both.
 */
#include "character/statistics.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/info_tabs.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/turn_upkeep.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "items/equipment.h"
#include "magic/spells.h"
#include "monsters/attack_statistics.h"
#include "monsters/monster_creation.h"
#include "monsters/pc_defence.h"
#include "records/challenge_game.h"
#include "state/game_state.h"
#include "town/religion.h"
#include "world/calendar.h"
#include "world/location_names.h"

namespace varn {

namespace {

constexpr int kRightHand = 5;
constexpr int kLeftHand = 6;

// The sizes a file of the log would take.
constexpr int64_t kLogHeaderSize = 204;
constexpr int64_t kEntryPointerSize = 4;
// A fixed figure of the file layout, not sizeof(TimedStatLogEntry): changing the struct does not
// change it, and the text an entry owns is counted apart.
constexpr int64_t kEntrySize = 3424;
constexpr int64_t kWeaponDescriptionSize = 84;

StatisticsHeader header;
std::vector<std::unique_ptr<TimedStatLogEntry>> timed_log;

// An empty line from FormatPCHandStatistics becomes nullopt. The sheet then skips the hand, and
// GetTimedStatLogSize counts no weapon description for it.
std::optional<std::string> HandLine(int hand) {
  std::string line;
  FormatPCHandStatistics(hand == kRightHand ? "Right" : "Left", hand, &line, 0);
  if (line.empty()) return std::nullopt;
  return line;
}

// The extra 1 is for a terminator, so "abc" takes 4. A text that is present but empty still takes
// 1; only an absent one takes 0.
int64_t TextSize(const std::optional<std::string>& text) {
  return text ? static_cast<int64_t>(text->size()) + 1 : 0;
}

// A plain string cannot be absent, so here empty stands for absent and takes 0, unlike in the
// overload above.
int64_t TextSize(const std::string& text) {
  return text.empty() ? 0 : static_cast<int64_t>(text.size()) + 1;
}

}  // namespace

void InitStatistics() {
  timed_log.clear();
  header = StatisticsHeader{};
}

void ShutdownStatistics() { FreeTimedStatLog(); }

// Destroys the entries the log owns, so pointers or references to them taken through
// GetTimedStatLog end here. The other header fields stay as they were.
void FreeTimedStatLog() {
  timed_log.clear();
  header.entry_count = 0;
}

void RecordStatisticsHeader() {
  FreeTimedStatLog();
  header = StatisticsHeader{};
  header.active = 1;
  // Copies at most 15 characters. strncpy adds no terminator when the name is longer, but the
  // header was just reset to zeros, so the last byte still ends the string.
  std::strncpy(header.name, Game.Identity.name, kStatisticsNameSize - 1);
  header.race = Game.Identity.race;
  header.class_index = Game.Identity.classIndex;
  header.gender = Game.Identity.gender;
  // The copy runs for the length of the source array, so story_choices must be at least as long as
  // Game.Vitals.storyChoices. The same holds for game_options below.
  std::copy(std::begin(Game.Vitals.storyChoices), std::end(Game.Vitals.storyChoices),
            header.story_choices);
  header.chaos_knight_story = Game.Vitals.chaosKnightStory;
  header.birthday = Game.Birthday;
  header.game_mode = Game.GameMode;
  header.challenge = ChallengeState();
  std::copy(std::begin(Game.GameOptions), std::end(Game.GameOptions), header.game_options);
}

const StatisticsHeader& GetStatisticsHeader() { return header; }

// Takes ownership. The entry must not be null, since GetTimedStatLogSize dereferences each one.
// The count is taken from the log's size rather than incremented, so the two cannot drift apart.
void AddTimedStatLogEntry(std::unique_ptr<TimedStatLogEntry> entry) {
  timed_log.push_back(std::move(entry));
  header.entry_count = static_cast<int32_t>(timed_log.size());
}

const std::vector<std::unique_ptr<TimedStatLogEntry>>& GetTimedStatLog() { return timed_log; }

// These hooks return a reference to their own argument. If the caller passes a temporary string,
// the result is valid only until the end of that full expression and must be copied to be kept
// longer.
const std::string& RecordLevelAdvanceStatistic(const std::string& text) { return text; }
const std::string& RecordPrayerStatistic(const std::string& text) { return text; }
const std::string& PassThroughStatistic(const std::string& text, const std::string&, int) {
  return text;
}
const std::string& RecordKillStatistic(const std::string& text, const std::string&) { return text; }
const std::string& RecordNewQuestStatistic(const std::string& text) { return text; }
const std::string& RecordQuestCompletedStatistic(const std::string& text) { return text; }
const std::string& RecordHighscoreStatistic(const std::string& text) { return text; }
int64_t PassThroughStatistic64(int64_t value) { return value; }

void RecordArrivalStatistic() {
  // Formatted as a snapshot would keep it; no snapshot is taken yet.
  const std::string arrival =
      Format("%s appeared %s.", Game.Identity.name, CurrentLevelDescription().c_str());
  static_cast<void>(arrival);
}

// Reads the current state through the same getters the game uses and changes no log. The entry
// belongs to the caller.
std::unique_ptr<TimedStatLogEntry> CreateTimedStatLogEntry(
    int kind, const std::optional<std::string>& in_game,
    const std::optional<std::string>& post_game, int value1, int value2) {
  auto entry = std::make_unique<TimedStatLogEntry>();
  TimedStatLogEntry& e = *entry;
  e.turn = Game.Vitals.turnCounter;
  e.kind = kind;
  e.in_game_text = in_game;
  e.post_game_text = post_game;
  e.level_row = Game.CurrentLevelRow;
  e.level_column = Game.CurrentLevelColumn;
  e.turns_on_level = Game.Vitals.turnCounterOnLevel;
  e.value1 = value1;
  e.value2 = value2;
  e.name = Game.Identity.name;
  e.experience = Game.Vitals.experience;
  e.hit_points = Game.Vitals.hitPoints;
  e.level = Game.Vitals.level;
  e.max_hit_points = GetPCMaxHitPoints();
  e.power_points = Game.PowerPoints.powerPoints;
  e.max_power_points = GetPCMaxPowerPoints();
  e.speed = GetPCSpeed();
  e.heat_speed = GetPCHeatSpeedBonus();
  e.backpack_gold = GetPCBackpackGoldAmount();
  e.deity = PCDeityName();
  e.carried_weight = CarriedWeight();
  e.carrying_capacity = GetPCCarryingCapacity();
  e.burden_level = GetPCBurdenLevel();
  e.dv = GetPCDV();
  e.pv = GetPCPV();
  for (int a = 0; a < kAttributeCount; ++a) {
    e.attribute_base[a] = Game.Attributes.base[a];
    e.attribute_potential[a] = Game.Attributes.potential[a];
    // Stores the difference, so the sheet can add it back: base 12 and total 15 give 3, and 12 + 3
    // shows 15 again.
    e.attribute_modifier[a] = GetPCAttribute(a) - Game.Attributes.base[a];
  }
  // Walks the 27 intrinsic bits from 0x1 to 0x4000000. PCHasIntrinsic also counts innate and worn
  // sources, so the mask can hold more than Game.Misc.PCIntrinsicFlags. The test for 0 would end
  // the loop if the limit were ever the top bit and the shift ran out.
  for (uint32_t bit = 1; bit != 0 && bit <= kDiseaseImmunity; bit <<= 1) {
    if (PCHasIntrinsic(bit)) e.intrinsics |= bit;
  }
  e.age_category = GetPCAgeCategory();
  e.clock_years = GameClock().ClockYears;
  e.clock_day = GameClock().GameDay;
  e.clock_hours = GameClock().ClockHours;
  e.clock_minutes = GameClock().ClockMinutes;
  e.clock_seconds = GameClock().ClockSeconds;
  e.natural_age = Game.Misc.naturalAge;
  e.magical_age = Game.Misc.magicalAge;
  e.maximum_age = Game.Misc.maximumAge;
  e.tribe_departure_age = Game.Misc.tribeDepartureAge;
  for (int skill = 0; skill < kSkillCount; ++skill) e.skills[skill] = GetPCSkill(skill);
  for (int spell = 0; spell < kSpellCount; ++spell) {
    e.spell_knowledge[spell] = SpellKnowledge(spell);
  }
  for (int type = 0; type < kMonsterKindCount; ++type) {
    e.kills[type] = GetMonsterTypeKillCount(type);
  }
  e.right_hand = HandLine(kRightHand);
  e.left_hand = HandLine(kLeftHand);
  FormatPCMissileStatistics(&e.missiles, 1, 0);
  e.tactic = Game.Misc.tactic;
  e.game_end_state = Game.GameEndState;
  return entry;
}

// Takes its figures from the entry and not from Game, so an older snapshot shows the values of its
// own moment.
void ShowTimedStatCharacterSheet(const TimedStatLogEntry& e) {
  CharacterSheetFigures f;
  for (int a = 0; a < kAttributeCount; ++a) {
    f.base[a] = e.attribute_base[a];
    f.potential[a] = e.attribute_potential[a];
    f.total[a] = e.attribute_base[a] + e.attribute_modifier[a];
  }
  f.hit_points = e.hit_points;
  f.max_hit_points = e.max_hit_points;
  f.power_points = e.power_points;
  f.max_power_points = e.max_power_points;
  f.speed_full = e.speed;
  f.speed_temporary = e.heat_speed;
  // The stored speed includes the heat bonus, so the bonus is taken off again: 110 with a bonus of
  // 10 leaves 100.
  f.speed = e.speed - e.heat_speed;
  f.money = Format("%lld gp", static_cast<long long>(e.backpack_gold));
  f.deity = e.deity;
  f.time = Format("%dy %dd %dh %dm %ds", e.clock_years, e.clock_day, e.clock_hours, e.clock_minutes,
                  e.clock_seconds);
  // Magical ageing adds a second number: natural age 30 and magical age 5 give "30/35 years",
  // while a magical age of 0 gives "30 years".
  f.age = e.magical_age == 0 ? Format("%d years", e.natural_age)
                             : Format("%d/%d years", e.natural_age, e.natural_age + e.magical_age);
  f.carried = e.carried_weight;
  f.capacity = e.carrying_capacity;
  if (e.right_hand) f.hand_lines.push_back(*e.right_hand);
  if (e.left_hand) f.hand_lines.push_back(*e.left_hand);
  f.missiles = e.missiles;
  DrawCharacterSheet(f);
  PressSpaceToContinue();
}

// An empty log takes 204. One entry with the in-game text "abc", a right-hand line and no other
// text takes 204 + 4 + 3424 + 4 + 84 = 3720.
int64_t GetTimedStatLogSize() {
  int64_t size = kLogHeaderSize;
  for (const std::unique_ptr<TimedStatLogEntry>& entry : timed_log) {
    size += kEntryPointerSize + kEntrySize + TextSize(entry->in_game_text) +
            TextSize(entry->post_game_text) + TextSize(entry->missiles) + TextSize(entry->log_text);
    if (entry->right_hand) size += kWeaponDescriptionSize;
    if (entry->left_hand) size += kWeaponDescriptionSize;
  }
  return size;
}

}  // namespace varn
