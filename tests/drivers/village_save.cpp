// Writes a saved game of the character "Yorva", made through the creation
// screens, standing in Vezavoz right beside the village elder, through the
// game's own saver, for the end-to-end tests that load it with -l and talk
// to the people of the village. The other villagers are sent away from the
// elder's door so that he is the only one to talk to, and he stays there.
// With "settlement" Yorva stands in the borderland settlement beside a
// child instead, the only one to talk to there. With "hints" the druid and
// the sheriff have already told Yorva where Chaos comes from, so that the
// elder's word is the third: his talk first completes that quest.
//
//   varn_driver_village_save [settlement | hints]
//
// Row 0 reads "saved" once the file is written; q then ends the program.
#include <string_view>

#include "tests/drivers/drivers.h"
#include "data/monster_kinds.h"
#include "monsters/monster_arrivals.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/scene_save.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

constexpr const char* kCharacterName = "Yorva";

void WriteTheSave(std::string_view scene) {
  test::MakeCharacterThroughCreation(kCharacterName);
  if (scene == "settlement") {
    test::StandBesideMonster(kLevelKindBorderlandSettlement, kChild);
  } else {
    test::StandBesideMonster(kLevelKindVezavoz, kVillageElder);
  }
  if (scene == "hints") {
    // Two hints tell nothing yet: only the third completes the quest.
    for (int informant : {kDruidMonster, kSheriff}) {
      Monster* villager = FindMonsterOfType(informant);
      if (villager == nullptr) FatalError("Vezavoz has no monster of kind %d.", informant);
      GiveChaosSourceHint(villager);
    }
  }
  test::WriteTheSaveAndWaitForQuit();
}

}  // namespace
}  // namespace varn

int varn::test::RunVillageSaveDriver(int argc, char** argv) {
  varn::test::StartLikeTheGame();
  varn::WriteTheSave(argc > 1 ? std::string_view(argv[1]) : std::string_view());
  varn::test::EndLikeTheGame();
  return 0;
}
