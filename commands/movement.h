// The PC's step onto a neighbouring square (or its stay on its own): the only
// way the PC changes squares on foot. The eight move commands, waiting, the
// walks, kicking recoil, the storm gale, pulling missiles and magic statues
// all go through MovePCStep.
#pragma once

namespace varn {

// (x, y) is a neighbour of the PC, or its own square to stay; `forced` is 1
// when the PC does not choose the step (no ice, confusion or burden checks,
// no questions before water, magma or the area's edge); `direction` 0..7
// clockwise from north, -1 for waiting, -2 for the square itself. A refused
// step that costs nothing clears Game.PCActionTookTime.
int MovePCStep(int x, int y, int forced, int direction);

void MovePCNorth();
void MovePCNorthEast();
void MovePCEast();
void MovePCSouthEast();
void MovePCSouth();
void MovePCSouthWest();
void MovePCWest();
void MovePCNorthWest();

// Command 54: a step that stays, then what lies under the PC is read.
void WaitCommand();
// After every action that took time on a storm level (kind 101): 1 time in 4
// a gale throws the PC to a passable neighbour, and may tear items away.
void StormGale();

// The previous step displaced a companion: during a walk the message is then
// not repeated.
extern int CompanionDisplacedThisStep;

}  // namespace varn
