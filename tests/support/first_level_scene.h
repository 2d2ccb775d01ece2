// A first dungeon level that holds what an end-to-end test needs there (a
// goblin in sight, a shop, a vault), built for the test instead of hoped
// for from a seed: the character is made through the creation screens and
// saved on the start tunnel, the driver tests/drivers/first_level_save.cpp
// builds the level the tunnel leads to from seeds until one gives the scene
// and saves the game with the PC on its up stairway, and the test loads it.
//
//   TempHome home;
//   ASSERT_TRUE(SaveOnTheFirstLevel(home, DriverProgram("first_level_save"),
//                                   {.profession = "Wizard"}, "goblin"));
//   Terminal term(home, {.arguments = {"-l", "Tester"}});
//   ASSERT_TRUE(ReachLoadedGame(term, "Tester"));
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"

namespace varn::test {

// Where the driver's level dump of the scene's level is written.
std::string FirstLevelDump(const TempHome& home);

// Makes the character in `home` (a roguelike one: the mode is not used),
// saves it on the tunnel and has `driver` set the scene (goblin, shop or
// vault, see the driver). The level's arrival message, as the level change
// would show it, goes to `arrival` when given.
::testing::AssertionResult SaveOnTheFirstLevel(const TempHome& home, const std::string& driver,
                                               const NewCharacter& character,
                                               const std::string& scene,
                                               std::string* arrival = nullptr);

}  // namespace varn::test
