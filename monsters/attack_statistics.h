// How well the PC fights, as the screens show it: the figures of each
// attacking hand, of a kick and of the missiles, taken from the same values
// that combat rolls.
#pragma once

#include <optional>
#include <string>

namespace varn {

struct Item;

// One hand's melee figures.
struct PCMeleeStatistics {
  int to_hit = 0;
  int damage_bonus = 0;
  std::string dice;  // "NdM"
  int dice_count = 0;
  int die_size = 0;
  std::string extra_dice;  // "+1d4", "+2d6" or empty
  int divisor = 1;         // 2 for a broken weapon, doubled again when rusty
};

struct PCKickStatistics {
  int to_hit = 0;
  int die_size = 4;
  int damage_bonus = 0;
};

// The figures of body part 5 (right hand) or 6 (left hand); none when that
// hand does not attack.
std::optional<PCMeleeStatistics> GetPCMeleeStatistics(int hand);
// One hand's line ("Right" or "Left" hand), empty when the hand does not
// attack; `coloured` marks labels and values with colour codes and keeps the
// blanks next to values together.
void FormatPCHandStatistics(const char* hand_name, int hand, std::string* out, int coloured);
// Both hands' lines, the left one with the doubled two-weapon modifier that
// a bout uses after a successful Learning roll.
void FormatPCWeaponStatistics(std::string* right, std::string* left, int coloured);
// The commands WST, KST and DMS: one info box each.
void ShowWeaponStatistics();
PCKickStatistics GetPCKickStatistics();
// "%+d bonus to hit, 1d%d%+d damage"
void FormatPCKickStatistics(std::string* out);
void ShowKickStatistics();
// The damage of the missiles shot from the launcher (either may be null):
// "%s%+d", or "(%s%+d)/%d" for rusty ones.
std::string FormatPCMissileDamage(const Item* launcher, const Item* missiles);
// The missile line into `out`; empty when the PC cannot fire (the refusal
// is printed unless `quiet`).
void FormatPCMissileStatistics(std::string* out, int quiet, int coloured);
void ShowMissileStatistics();

}  // namespace varn
