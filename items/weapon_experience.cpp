#include "items/weapon_experience.h"

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "character/pc_record.h"
#include "character/player_character.h"
#include "core/message_line.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_flags.h"
#include "items/item_naming.h"
#include "items/item_record.h"

namespace varn {

namespace {

constexpr int kMaxLevel = kWeaponExperienceSteps;

bool HasKindFlag(const Item* item, uint32_t flag) {
  return item != nullptr && TypeHasKindFlag(item->id, flag) != 0;
}

int ScalePercent(const Item* item) {
  if (HasKindFlag(item, kKindFlagThresholds210)) return 210;
  if (HasKindFlag(item, kKindFlagThresholds98)) return 98;
  return 140;
}

int TrackLevel(const Item* item, uint32_t track_flag, const WeaponExperienceThresholds& table) {
  return HasKindFlag(item, track_flag) ? WeaponExperienceLevel(item, table) : 0;
}

// The six tracks in the order their changes are told.
enum Track { kParry, kBlock, kPrecision, kLethality, kInfluence, kSpeed, kTrackCount };

using TrackLevels = std::array<int, kTrackCount>;

TrackLevels AllLevels(const Item* item) {
  return {ParryExperienceLevel(item),     BlockExperienceLevel(item),     PrecisionExperienceLevel(item),
          LethalityExperienceLevel(item), InfluenceExperienceLevel(item), SpeedExperienceLevel(item)};
}

// An influence track needs an attribute to act on; a value outside the
// attributes (a damaged file) names none.
bool InfluencesAnAttribute(const Item* item) { return item->special >= 0 && item->special < kAttributeCount; }

// Moves each changed track's bonus by its change; the texts that tell it.
std::vector<std::string> ApplyLevelChanges(Item* item, const TrackLevels& before) {
  const TrackLevels after = AllLevels(item);
  std::vector<std::string> texts;
  for (int track = 0; track < kTrackCount; ++track) {
    const int change = after[track] - before[track];
    if (change == 0) continue;
    switch (track) {
      case kParry:
        item->dv_mod += change;
        texts.push_back(Format("its ability to parry (%+d)", change));
        break;
      case kBlock:
        item->pv_mod += change;
        texts.push_back(Format("its ability to block attacks (%+d)", change));
        break;
      case kPrecision:
        item->me_attack_mod += change;
        texts.push_back(Format("its precision (%+d)", change));
        break;
      case kLethality:
        item->me_damage_mod += change;
        texts.push_back(Format("its lethality (%+d)", change));
        break;
      case kInfluence:
        if (!InfluencesAnAttribute(item)) break;
        item->special2 += change;
        texts.push_back(Format("its influence on your %s (%+d)", AttributeName(item->special).c_str(), change));
        break;
      default:
        item->special2 += change;
        texts.push_back(Format("its power to drive you forward faster (%+d)", change));
        break;
    }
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

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : 0;
  return sum;
}

}  // namespace

int WeaponExperienceLevel(const Item* item, const WeaponExperienceThresholds& table) {
  if (!HasKindFlag(item, kKindFlagWeaponExperience)) return 0;
  const int64_t scale = ScalePercent(item);
  int level = 0;
  while (level < kMaxLevel && scale * table[level] / 100 <= item->weapon_experience) ++level;
  return level;
}

int ParryExperienceLevel(const Item* item) { return TrackLevel(item, kKindFlagParryTrack, ParryExperienceTable); }
int BlockExperienceLevel(const Item* item) { return TrackLevel(item, kKindFlagBlockTrack, BlockExperienceTable); }
int PrecisionExperienceLevel(const Item* item) {
  return TrackLevel(item, kKindFlagPrecisionTrack, PrecisionExperienceTable);
}
int LethalityExperienceLevel(const Item* item) {
  return TrackLevel(item, kKindFlagLethalityTrack, LethalityExperienceTable);
}
int InfluenceExperienceLevel(const Item* item) {
  return TrackLevel(item, kKindFlagInfluenceTrack, InfluenceExperienceTable);
}
int SpeedExperienceLevel(const Item* item) { return TrackLevel(item, kKindFlagSpeed, SpeedExperienceTable); }

void GainWeaponExperience(int body_part, int64_t amount) {
  Item* item = GetItemAtBodyPart(body_part);
  if (item == nullptr || amount <= 0 || !HasKindFlag(item, kKindFlagWeaponExperience)) return;
  const TrackLevels before = AllLevels(item);
  if (HasChristenedName(item)) {
    PrintMessage("%s drinks the blood of your enemy!", ChristenedName(item).c_str());
  } else {
    PrintMessage("The %s drinks the blood of your enemy!", ItemName(item).c_str());
  }
  if (before[kInfluence] < kMaxLevel) item->weapon_experience = SaturatingAdd(item->weapon_experience, amount);
  const std::vector<std::string> texts = ApplyLevelChanges(item, before);
  if (texts.empty()) return;
  PrintMessage("It increases %s!", JoinChanges(texts).c_str());
}

void LoseWeaponExperience(Item* item, int silent, int64_t amount) {
  if (item == nullptr) return;
  const TrackLevels before = AllLevels(item);
  if (amount == 0) return;
  item->weapon_experience = item->weapon_experience > amount ? item->weapon_experience - amount : 0;
  const std::vector<std::string> texts = ApplyLevelChanges(item, before);
  if (texts.empty() || silent != 0) return;
  if (HasChristenedName(item)) {
    PrintMessage("%s loses %s!", ChristenedName(item).c_str(), JoinChanges(texts).c_str());
  } else {
    PrintMessage("The %s loses %s!", ItemName(item).c_str(), JoinChanges(texts).c_str());
  }
}

int AddInfluenceLimitedExperience(Item* item, int64_t amount) {
  if (item == nullptr) return 0;
  if (InfluenceExperienceLevel(item) < kMaxLevel) {
    item->weapon_experience = SaturatingAdd(item->weapon_experience, amount);
  }
  return InfluenceExperienceLevel(item);
}

}  // namespace varn
