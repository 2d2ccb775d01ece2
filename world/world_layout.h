// The stair links between level slots and the layout of a new game's world:
// which kind of level lies in which slot, how deep it is, where the hives
// are and which staircase leads where. The layout draws its random choices
// in a fixed order, so a seed gives one world.
#pragma once

namespace varn {

// The down link of (row a, column a) in `slot` leads to b, the up link of b
// in the same slot back to a.
void ConnectLevels(int row_a, int column_a, int row_b, int column_b, int slot);
// The current level has a way down (up) in the stair slot.
bool HasDownLink(int slot);
bool HasUpLink(int slot);

// Reset and layout of a new game's world.
void BuildNewGameWorld();
void LayOutWorld();

// The later steps of the layout, on their own so that an older saved game
// can be given the places its version lacked.
void LayOutColumnFive();
void LinkMovingForestShortcut();
void LinkHeavenlyLocation();
void ChooseMemorialStatuePlaces();

}  // namespace varn
