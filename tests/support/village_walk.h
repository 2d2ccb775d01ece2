// Walking a new tutorial character from the tunnel of the wilderness's
// north-east corner into the village of Vezavoz close by, for end-to-end
// tests that play in the village.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/terminal_harness.h"

namespace varn::test {

// The tunnel's square and the village's square of the wilderness, and the
// PC's arrival square inside the village, on the 80 x 25 screen: a square
// (x, y) of the level shows on screen row y + 2.
inline constexpr ScreenPosition kTunnel = {5, 74};
inline constexpr ScreenPosition kVillageSquare = {6, 69};
inline constexpr ScreenPosition kVillageArrival = {6, 56};

// South-west onto the plains, then west along them to the village's square.
inline const std::vector<const char*> kTunnelToVillageSteps = {"1", "4", "4", "4", "4"};

// Whether the status line names the place ("DrCh", "Vlge").
bool ShowsPlace(const Terminal& term, const char* place);

// Passes every "(more)" and closes every hint window of a tutorial game
// until `done` holds.
::testing::AssertionResult WaitPassingMore(Terminal& term, const std::function<bool()>& done,
                                           const std::string& what);

// One step: the moves counter goes up and the game reads the next command.
::testing::AssertionResult Step(Terminal& term, const char* key);

// From the tunnel, where a new tutorial Fighter starts, along the plains
// and down into the village, until the game reads a command there. The
// notice of the quest the arrival completes stands over the map until the
// next command: a turn's rest draws the village again without it.
::testing::AssertionResult WalkIntoVezavoz(Terminal& term);

}  // namespace varn::test
