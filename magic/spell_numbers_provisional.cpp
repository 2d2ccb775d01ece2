// For now: only the ball spells (Fireball, Ice Ball, Lightning Ball, Acid
// Ball and Improved Fireball) have a range and an effect.
#include <algorithm>

#include "character/attributes.h"
#include "character/pc_record.h"
#include "character/talents.h"
#include "core/text.h"
#include "magic/spell_numbers.h"
#include "magic/spells.h"
#include "session/game_state.h"

namespace varn {

namespace {

// These spell numbers select the branch in SpellDamageDice. The improved fireball has a branch of
// its own because its dice, range and bonus follow other formulas.
constexpr int kFireballSpell = 8;
constexpr int kImprovedFireballSpell = 34;
constexpr int kIceBallSpell = 44;
constexpr int kLightningBallSpell = 45;
constexpr int kAcidBallSpell = 46;
constexpr int kExtendedMagicTalent = 32;
constexpr int kStrongMagicTalent = 87;

// The 0 also answers whether a spell is one of the four plain balls, so a new ball needs a case
// here before it gets any numbers.
int BallDieSides(int spell) {
  switch (spell) {
    case kFireballSpell: return 6;
    case kIceBallSpell: return 7;
    case kLightningBallSpell: return 8;
    case kAcidBallSpell: return 9;
    default: return 0;
  }
}

}  // namespace

// Writes all four results for every spell, so nothing from an earlier call remains; the pointers
// must not be null. Level 12, effectivity 3 and strong magic give an Ice Ball 5d7+17.
void SpellDamageDice(int spell, int* effectivity, int* range, std::string* duration,
                     std::string* effect) {
  const int e = SpellEffectivity(spell);
  const int will = GetPCAttribute(kWillpower);
  const int level = Game.Vitals.level;
  const int extended = PCHasTalent(kExtendedMagicTalent) ? 2 : 0;
  const int strong = PCHasTalent(kStrongMagicTalent) ? 2 : 0;
  *effectivity = e;
  *range = 0;
  duration->clear();
  effect->clear();
  if (spell == kImprovedFireballSpell) {
    *range = extended + std::max(2, will / 8);
    *effect = Format("%dd8+%d", (level + e) / 5 + 2, level + strong);
  } else if (BallDieSides(spell) > 0) {
    *range = std::max(2, will / 8);
    *effect = Format("%dd%d+%d", std::max(3, level / 4 + 2), BallDieSides(spell), level + e + strong);
  }
}

}  // namespace varn
