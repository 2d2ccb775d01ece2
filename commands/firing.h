// Firing and throwing: the command that sends the readied missile toward a
// chosen square, the missile's flight and what it does where it ends, and
// the predicates that hints and context commands ask.
#pragma once

#include <memory>

namespace varn {

struct Item;

// Command 16: shoot the readied missile from the launcher, or throw it.
void FireCommand();
// The flight of one missile (a single piece split off the stack) from the
// PC toward (tx, ty), at most `range` + 1 squares, and its landing.
void FlyMissile(Item* launcher, std::unique_ptr<Item> missile, int direction, int range, int tx,
                int ty);
// The missile's strength in percent on the given square of its flight
// (1 for the first): full on the first, falling by 100 / (range + 9) on
// each further square, never below 10.
int FlightStrength(int range, int squares);
// A monster at (x, y) can be shot at now.
bool CanFireAt(int x, int y);
// The fire command makes sense now: the PC could fire and sees a monster.
bool CanFireMissile();

}  // namespace varn
