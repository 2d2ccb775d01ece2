// For now: no mental power exists yet; a preselection is only kept.
#include "character/mental_powers.h"

namespace varn {

namespace {
int pending_mental_power = -1;
}  // namespace

void InitMentalPowerMarks() {}
void SetPendingMentalPower(int power) { pending_mental_power = power; }

}  // namespace varn
