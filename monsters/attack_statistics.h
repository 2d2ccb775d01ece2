// How well the PC fights, as the screens show it: the figures of each
// attacking hand, of a kick and of the missiles, taken from the same values
// that combat rolls.
#pragma once

#include <optional>
#include <string>

namespace varn {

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
PCKickStatistics GetPCKickStatistics();
// The missile line into `out`; empty when the PC cannot fire (the refusal
// is printed unless `quiet`).
void FormatPCMissileStatistics(std::string* out, int quiet, int coloured);

}  // namespace varn
