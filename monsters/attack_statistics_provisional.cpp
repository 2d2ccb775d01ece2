// For now: no hand shows melee figures and there is no missile line; a kick
// is 1d4 with the kick's own to-hit and damage bonus.
#include "monsters/attack_statistics.h"
#include "monsters/melee_values.h"

namespace varn {

std::optional<PCMeleeStatistics> GetPCMeleeStatistics(int) { return std::nullopt; }

PCKickStatistics GetPCKickStatistics() {
  PCKickStatistics kick;
  kick.to_hit = GetPCKickToHit();
  kick.die_size = 4;
  kick.damage_bonus = GetPCKickDamageBonus();
  return kick;
}

void FormatPCMissileStatistics(std::string* out, int, int) { out->clear(); }

}  // namespace varn
