// Mental powers of the player character.
#pragma once

namespace varn {

void InitMentalPowerMarks();
// The mental power that the next mindcraft command uses without asking; -1
// for none.
void SetPendingMentalPower(int power);

}  // namespace varn
