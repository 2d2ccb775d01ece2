#include "monsters/breath_kinds.h"

#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_names.h"

namespace varn {

namespace {

struct MultiplierFlag {
  uint32_t flag;
  int multiplier;
};
constexpr MultiplierFlag kMultiplierFlags[] = {
    {kMonsterFlagBreathTimes1, 1}, {kMonsterFlagBreathTimes2, 2}, {kMonsterFlagBreathTimes3, 3},
    {kMonsterFlagBreathTimes4, 4}, {kMonsterFlagBreathTimes6, 6}, {kMonsterFlagBreathTimes8, 8}};

}  // namespace

int GetMonsterBreathMultiplier(const Monster* monster) {
  for (const MultiplierFlag& entry : kMultiplierFlags) {
    if (MonsterHasFlag(monster, entry.flag) != 0) return entry.multiplier;
  }
  FatalError("Undefined breath damage multiplier for monster type %d (%s).", monster->type,
             GetMonsterDefiniteName(monster).c_str());
}

}  // namespace varn
