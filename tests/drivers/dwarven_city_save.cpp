// Writes a saved game of the character "Dorvik", made through the creation
// screens and grown to level 6, standing in the dwarven city right beside
// the ancient dwarf, through the game's own saver, for the end-to-end tests
// that load it with -l and ask him for quests. The other dwarves are sent
// away from him so that he is the only one to talk to, and he stays there.
//
//   varn_driver_dwarven_city_save
//
// Row 0 reads "saved" once the file is written; q then ends the program.
#include <cstdint>

#include "character/experience.h"
#include "data/monster_kinds.h"
#include "state/game_state.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/scene_save.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

constexpr const char* kCharacterName = "Dorvik";
constexpr int kQuestLevel = 6;

// The experience of level 6, which his quests ask for.
void GrowToQuestLevel() {
  int64_t low = 0;
  int64_t high = 1;
  while (LevelForExperience(high) < kQuestLevel) high *= 2;
  while (high - low > 1) {
    const int64_t middle = (low + high) / 2;
    (LevelForExperience(middle) < kQuestLevel ? low : high) = middle;
  }
  Game.Vitals.experience = high;
  Game.Vitals.level = kQuestLevel;
}

void WriteTheSave() {
  test::MakeCharacterThroughCreation(kCharacterName);
  GrowToQuestLevel();
  test::StandBesideMonster(kLevelKindDwarvenCity, kAncientDwarf);
  test::WriteTheSaveAndWaitForQuit();
}

}  // namespace
}  // namespace varn

int varn::test::RunDwarvenCitySaveDriver(int, char**) {
  varn::test::StartLikeTheGame();
  varn::WriteTheSave();
  varn::test::EndLikeTheGame();
  return 0;
}
