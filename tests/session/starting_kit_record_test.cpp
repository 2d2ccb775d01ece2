// The whole starting kit of every race and profession, item by item, from a
// fixed seed, against the record tests/recorded/starting_kits.txt, which
// `make records` writes from the game. A kit that changes shows as the lines
// that differ: by accident a fault, by a new kind drawn for it (once `make
// records REDRAW=1` draws from it) a change to record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/pc_record.h"
#include "character/player_character.h"
#include "core/random.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "session/starting_kit.h"
#include "state/corruption_ids.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/recorded_draws.h"
#include "world/level_grid.h"

namespace varn {
namespace {

class StartingKitRecord : public test::NewGameTest {
 protected:
  test::RecordDraws draws_{"starting_kits"};
};

std::string DescribeItem(const Item* item, int place) {
  return Format(
      "  %d %s n%lld s%d k%d sk%d a%d/%d pv%d dv%d me%d/%d/%d/%d mi%d/%d/%d/%d c%d x%d/%d "
      "r%d b%d l%d p%d f%u",
      place, std::string(GetItemDefinition(item->id).name).c_str(), static_cast<long long>(item->pieces),
      item->status, item->known, item->status_known, item->prefix, item->suffix, item->pv_mod,
      item->dv_mod, item->me_attack_mod, item->me_damage_mod, item->memin_damage,
      item->memax_damage, item->mi_attack_mod, item->mi_damage_mod, item->mimin_damage,
      item->mimax_damage, item->charges, item->special, item->special2, item->rusty,
      item->broken, item->lit, item->is_poisoned, item->flags);
}

// One kit from its own fixed seed: its heading, then one line per item, the
// body parts in order and then the backpack (place 16).
void RecordKit(int race, int profession, const std::string& variant, uint32_t seed,
               std::vector<std::string>& lines) {
  FreeEquipment();
  InitializeEquipment();
  InitializeItemDefinitions();
  ResetItemCreationState();
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(seed);
  Game.Identity.race = race;
  Game.Identity.classIndex = profession;
  // As a new character's kit is made: the first spellbook is the profession's.
  FirstSpellbookPending = 1;
  GiveStartingKit();
  lines.push_back(RaceName(race) + " " + ClassName(profession) + variant);
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (const Item* item = GetItemAtBodyPart(part)) lines.push_back(DescribeItem(item, part));
  }
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    lines.push_back(DescribeItem(node->item, kStartingKitBackpack));
  }
}

TEST_F(StartingKitRecord, EveryStartingKitIsTheRecordedOne) {
  Game.Vitals.level = 1;
  CurrentLevelInfo().DungeonLevel = 1;
  std::vector<std::string> lines;
  uint32_t seed = 7001;
  for (int race = 0; race < kRaceCount; ++race) {
    for (int profession = 0; profession < kPCClassCount; ++profession) {
      Game.Misc.merchantSpecialty = -1;
      Game.Corruption.corruptionMask = 0;
      if (profession == kMerchant) {
        // Each speciality has its own goods; books stand for one without.
        for (int category :
             {kCategoryRings, kCategoryWands, kCategoryPotions, kCategoryScrolls, kCategoryBooks}) {
          Game.Misc.merchantSpecialty = category;
          RecordKit(race, profession, Format(" speciality %d", category), ++seed, lines);
        }
        continue;
      }
      RecordKit(race, profession, "", ++seed, lines);
      if (profession == kChaosKnight) {
        // Dripping hands want thick gauntlets.
        Game.Corruption.corruptionMask = uint64_t{1} << kPoisonousHandsCorruption;
        RecordKit(race, profession, " dripping hands", ++seed, lines);
      }
    }
  }
  Game.Corruption.corruptionMask = 0;
  draws_.ExpectRecord(
      "Every starting kit item by item from fixed seeds, as\n"
      "StartingKitRecord.EveryStartingKitIsTheRecordedOne makes them: a heading\n"
      "per race, profession and variant, then per item its place, name, pieces,\n"
      "status, knowledge, affixes, modifiers, charges, specials, rust, breakage,\n"
      "light, poison and flags.",
      lines);
}

}  // namespace
}  // namespace varn
