// For now: no mental power exists yet.
#include "character/mental_powers.h"

namespace varn {

void InitMentalPowerMarks() {}

}  // namespace varn
