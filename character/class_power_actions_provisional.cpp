// For now: the active class powers are not available yet.
#include "character/class_power_actions.h"
#include "session/turn_flags.h"

namespace varn {

// Each of these stubs ignores its arguments and does nothing but report, so a caller's pending
// value stays as it was.
void SpecialBlow(const char*, int, int32_t*) { ReportNotAvailable("special blows"); }
// The text handed to ReportNotAvailable names a group of powers, not one method: this attack
// shares its text with SpecialBlow, and the three summoning powers share theirs.
void WhirlwindAttack() { ReportNotAvailable("special blows"); }
void CircularKick() { ReportNotAvailable("kicking monsters"); }
void TurnUndead() { ReportNotAvailable("turning undead"); }
void DestroyUndead(int) { ReportNotAvailable("turning undead"); }
void HealingTouch() { ReportNotAvailable("healing touch"); }
void CalmByBribing() { ReportNotAvailable("bribing"); }
void SenseEnemies() { ReportNotAvailable("sensing enemies"); }
void SummonMajorAnimals() { ReportNotAvailable("summoning"); }
void SummonElemental() { ReportNotAvailable("summoning"); }
void SummonBeasts() { ReportNotAvailable("summoning"); }
void ElementalStorm() { ReportNotAvailable("the elemental storm"); }
void AnimateCorpses(int, int) { ReportNotAvailable("raising corpses"); }

}  // namespace varn
