/*
 * Turns the experience stored in a weapon into bonuses on six tracks. Levels aren't stored but
 * worked out from the experience each time, so a gain or loss takes the levels before, changes the
 * number and lets ApplyLevelChanges move the bonuses by the difference. Skipping one of these
 * steps would let the bonuses drift from the experience. AddInfluenceLimitedExperience is the
 * exception: it changes only the number and reports the influence level.
 */
#include "items/weapon_experience.h"

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "state/pc_record.h"
#include "character/player_character.h"
#include "core/message_line.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_flags.h"
#include "items/item_naming.h"
#include "state/item_record.h"

namespace varn {

namespace {

constexpr int kHighestWeaponLevel = kWeaponExperienceSteps;

bool HasKindFlag(const Item* item, uint32_t flag) {
  return item != nullptr && TypeHasKindFlag(item->id, flag) != 0;
}

// Scales the thresholds by kind: an entry of 1000 becomes 2100, 980 or, with neither flag, 1400.
// If an item has both flags, the slower 210 wins.
int ScalePercent(const Item* item) {
  if (HasKindFlag(item, kKindFlagThresholds210)) return 210;
  if (HasKindFlag(item, kKindFlagThresholds98)) return 98;
  return 140;
}

// One bonus track: the kind flag that gives it, its thresholds, the field
// it moves and what a change is told of (the influence's attribute name
// follows its text).
struct TrackRule {
  uint32_t kind_flag;
  const WeaponExperienceThresholds* table;
  int32_t Item::*field;
  const char* text;
};

// In the order their changes are told. Influence and speed both move the
// bonus in `special2`.
enum Track { kParry, kBlock, kPrecision, kLethality, kInfluence, kSpeed, kTrackCount };

// Indexed by Track, so the rows must stay in the order of that enum.
const TrackRule kTracks[kTrackCount] = {
    {kKindFlagParryTrack, &ParryExperienceTable, &Item::dv_mod, "its ability to parry"},
    {kKindFlagBlockTrack, &BlockExperienceTable, &Item::pv_mod, "its ability to block attacks"},
    {kKindFlagPrecisionTrack, &PrecisionExperienceTable, &Item::me_attack_mod, "its precision"},
    {kKindFlagLethalityTrack, &LethalityExperienceTable, &Item::me_damage_mod, "its lethality"},
    {kKindFlagInfluenceTrack, &InfluenceExperienceTable, &Item::special2, "its influence on your "},
    {kKindFlagSpeed, &SpeedExperienceTable, &Item::special2, "its power to drive you forward faster"},
};

// A track the item lacks stays at level 0, so its change is 0 too and its field is never moved.
int TrackLevel(const Item* item, Track track) {
  const TrackRule& rule = kTracks[track];
  return HasKindFlag(item, rule.kind_flag) ? WeaponExperienceLevel(item, *rule.table) : 0;
}

using TrackLevels = std::array<int, kTrackCount>;

TrackLevels AllLevels(const Item* item) {
  TrackLevels levels{};
  for (int track = 0; track < kTrackCount; ++track) levels[track] = TrackLevel(item, static_cast<Track>(track));
  return levels;
}

// An influence track needs an attribute to act on; a value outside the
// attributes (a damaged file) names none.
bool InfluencesAnAttribute(const Item* item) { return item->special >= 0 && item->special < kAttributeCount; }

// Moves each changed track's bonus by its change; the texts that tell it.
std::vector<std::string> ApplyLevelChanges(Item* item, const TrackLevels& before) {
  const TrackLevels after = AllLevels(item);
  std::vector<std::string> texts;
  for (int track = 0; track < kTrackCount; ++track) {
    // The difference is added to the field rather than the level written into it, so bonuses from
    // elsewhere survive. Going from level 4 to 2 takes 2 away and is told as "(-2)".
    const int change = after[track] - before[track];
    if (change == 0) continue;
    const TrackRule& rule = kTracks[track];
    std::string what = rule.text;
    if (track == kInfluence) {
      // Without a valid attribute the track is passed over whole: neither the bonus nor the text
      // changes.
      if (!InfluencesAnAttribute(item)) continue;
      what += AttributeName(item->special);
    }
    item->*rule.field += change;
    texts.push_back(Format("%s (%+d)", what.c_str(), change));
  }
  return texts;
}

// "a, b and c".
std::string JoinChanges(const std::vector<std::string>& texts) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += i + 1 == texts.size() ? " and " : ", ";
    joined += texts[i];
  }
  return joined;
}

bool HasChristenedName(const Item* item) { return item->christened_name[0] != '\0'; }

// The field may be filled to the brim by a file.
std::string ChristenedName(const Item* item) {
  return std::string(item->christened_name, strnlen(item->christened_name, sizeof item->christened_name));
}

// Stops at the largest value instead of overflowing; an overflow downwards gives 0.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : 0;
  return sum;
}

}  // namespace

// Counts the thresholds reached from the lowest up and stops at the first one missed, so the table
// must rise. With made-up entries of 100 and 300 and a scale of 140, the limits are 140 and 420,
// and an experience of 200 gives level 1. Reaching a limit exactly is enough.
int WeaponExperienceLevel(const Item* item, const WeaponExperienceThresholds& table) {
  if (!HasKindFlag(item, kKindFlagWeaponExperience)) return 0;
  const int64_t scale = ScalePercent(item);
  int level = 0;
  while (level < kHighestWeaponLevel && scale * table[level] / 100 <= item->weapon_experience) ++level;
  return level;
}

int ParryExperienceLevel(const Item* item) { return TrackLevel(item, kParry); }
int BlockExperienceLevel(const Item* item) { return TrackLevel(item, kBlock); }
int PrecisionExperienceLevel(const Item* item) { return TrackLevel(item, kPrecision); }
int LethalityExperienceLevel(const Item* item) { return TrackLevel(item, kLethality); }
int InfluenceExperienceLevel(const Item* item) { return TrackLevel(item, kInfluence); }
int SpeedExperienceLevel(const Item* item) { return TrackLevel(item, kSpeed); }

// Feeds the item at a body part; an empty slot, an amount of 0 or less, or an item without weapon
// experience is passed over silently.
void GainWeaponExperience(int body_part, int64_t amount) {
  Item* item = GetItemAtBodyPart(body_part);
  if (item == nullptr || amount <= 0 || !HasKindFlag(item, kKindFlagWeaponExperience)) return;
  const TrackLevels before = AllLevels(item);
  if (HasChristenedName(item)) {
    PrintMessage("%s drinks the blood of your enemy!", ChristenedName(item).c_str());
  } else {
    PrintMessage("The %s drinks the blood of your enemy!", ItemName(item).c_str());
  }
  // Once influence is at its top level the experience stands still, which also holds back the
  // other tracks. The first message has been printed by then, so it appears even without a gain.
  // Items without that track have level 0 here and go on gaining.
  if (before[kInfluence] < kHighestWeaponLevel) item->weapon_experience = SaturatingAdd(item->weapon_experience, amount);
  const std::vector<std::string> texts = ApplyLevelChanges(item, before);
  if (texts.empty()) return;
  PrintMessage("It increases %s!", JoinChanges(texts).c_str());
}

// Takes experience away but never below 0: losing 80 from 50 leaves 0. The bonuses drop even when
// silent is set; that only holds back the message.
void LoseWeaponExperience(Item* item, int silent, int64_t amount) {
  if (item == nullptr || amount == 0) return;
  const TrackLevels before = AllLevels(item);
  item->weapon_experience = item->weapon_experience > amount ? item->weapon_experience - amount : 0;
  const std::vector<std::string> texts = ApplyLevelChanges(item, before);
  if (texts.empty() || silent != 0) return;
  if (HasChristenedName(item)) {
    PrintMessage("%s loses %s!", ChristenedName(item).c_str(), JoinChanges(texts).c_str());
  } else {
    PrintMessage("The %s loses %s!", ItemName(item).c_str(), JoinChanges(texts).c_str());
  }
}

// Returns the influence level after the addition. The check looks at the level before it, so a
// single large amount may carry the experience well past the last threshold.
int AddInfluenceLimitedExperience(Item* item, int64_t amount) {
  if (item == nullptr) return 0;
  if (InfluenceExperienceLevel(item) < kHighestWeaponLevel) {
    item->weapon_experience = SaturatingAdd(item->weapon_experience, amount);
  }
  return InfluenceExperienceLevel(item);
}

}  // namespace varn
