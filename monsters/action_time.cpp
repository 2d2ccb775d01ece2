#include "monsters/action_time.h"

#include "state/game_state.h"

namespace varn {

namespace {

struct SpeedBand {
  int highest;  // the band holds every speed up to this one
  const char* name;
};

constexpr SpeedBand kSpeedBands[] = {
    {30, "extremely slow"}, {65, "very slow"}, {95, "slow"},        {104, "average"},
    {149, "fast"},          {199, "very fast"},
};

}  // namespace

void AdjustPCActionTime(int factor) {
  // No command asks for a negative length; such a factor would only turn the
  // quotient of the cost upside down, so it counts as no change.
  if (factor <= 0 || factor == 1000) return;
  if (factor > 1000) {
    Game.PCActionSlowness += (factor - 1000) / 10;
  } else {
    Game.PCActionQuickness += 100000 / factor - 100;
  }
}

const char* SpeedName(int speed) {
  for (const SpeedBand& band : kSpeedBands) {
    if (speed <= band.highest) return band.name;
  }
  return "extremely fast";
}

}  // namespace varn
