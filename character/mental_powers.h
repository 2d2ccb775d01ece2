// Mental powers of the player character.
#pragma once

namespace varn {

void InitMentalPowerMarks();

}  // namespace varn
