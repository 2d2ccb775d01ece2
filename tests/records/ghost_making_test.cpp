// Raising a dead character as a ghost: the chance, the name, the items it
// keeps and its description. The game does not ask these yet.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "character/status.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_record.h"
#include "records/ghosts.h"
#include "state/ending_description.h"
#include "tests/character/pc_fixture.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// Checks the steps that turn a dead character into a ghost: the chance, the epithet, the choice of
// items and the description. The functions read the character from global state, so the fixture
// starts from a new character of level 10 on depth 8 and clears the bonus, the kicker and the
// killer kind. A test then changes what it is about and calls one step directly.
class GhostMaking : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    Game.Vitals.level = 10;
    Game.LevelInfoTable[100].DungeonLevel = 8;
    CryptPool().creation_kicker = 0;
    ResetGhostCreationBonus();
    SetGhostKillerKind(-1);
    InitializeEquipment();
    InitializeItems();
  }
  void TearDown() override {
    FreeEquipment();
    NewCharacter::TearDown();
  }
};

// A neutral human fighter of level 10 on depth 8 starts from its level.
TEST_F(GhostMaking, TheChanceWeighsTheCharacterItsDeathAndThePlace) {
  // The first row is the base of 10 that the others depart from. A melee bonus of 5 gives 10 + 5 =
  // 15 and a kicker of 50 gives 10 + 50 = 60, while a row with 0 shows a condition that rules the
  // ghost out.
  const struct {
    const char* name;
    // Lambdas without captures convert to plain function pointers, so a row can change global
    // state and nothing else.
    void (*change)();
    int chance;
  } cases[] = {
      {"plain", [] {}, 10},
      {"tampered save", [] { Game.SaveTamperedFlag = 1; }, 0},
      {"level 3", [] { Game.Vitals.level = 3; }, 0},
      {"depth 3", [] { Game.LevelInfoTable[100].DungeonLevel = 3; }, 0},
      {"mist elf", [] { Game.Identity.race = kMistElf; }, 0},
      {"quitter", [] { AddGhostCreationBonus(-10000); }, 0},
      {"slain in melee", [] { AddGhostCreationBonus(5); }, 15},
      {"kicker with no ghost in play", [] { CryptPool().creation_kicker = 50; }, 60},
      {"doomed", [] { Game.Misc.PCIntrinsicFlags |= kDoomed; }, 60},
      {"fate smiles", [] { Game.Misc.PCIntrinsicFlags |= kFateSmiles; }, 0},
      {"ugly", [] { Game.Attributes.base[kAppearance] = 5; }, 16},
      {"chaotic", [] { Game.Misc.alignment = -2000; }, 20},
      {"lawful", [] { Game.Misc.alignment = 2000; }, 5},
      {"necromancer", [] { Game.Identity.classIndex = kNecromancer; }, 40},
      {"priest", [] { Game.Identity.classIndex = kPriest; }, 2},
      {"in a dwarven tomb", [] { Game.LevelInfoTable[100].Kind = kLevelKindDwarvenTomb; }, 80},
      {"in the wilderness", [] { Game.LevelInfoTable[100].Kind = kLevelKindWilderness; }, 0},
      {"depth 40", [] { Game.LevelInfoTable[100].DungeonLevel = 40; }, 100},
  };
  for (const auto& c : cases) {
    // A row's change stays in global state, so the fixture is built afresh before it and taken
    // down after it.
    SetUp();
    c.change();
    EXPECT_EQ(GhostCreationChance(), c.chance) << c.name;
    TearDown();
  }
  // The loop ends with everything taken down. This leaves the fixture set up again for the
  // TearDown that the test framework still runs.
  SetUp();
}

TEST_F(GhostMaking, AGhostIsNamedByTheFirstNameAndAnEpithet) {
  // The name is cut at its first blank: "Gorm the Red" becomes "Gorm", four characters, so
  // substr(4) is the epithet with its leading blank.
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Gorm the Red");
  const std::set<std::string> epithets = {
      " the Doomed", " the Damned", " the Cursed", " the Black", " the Cruel", " the Slayer",
      " the Hag", " the Rotten", " the Sloth", " the Forsaken", " the Unburied",
      " of the Iron Crown"};
  for (int k = 0; k < 20; ++k) {
    const std::string name = ChristenGhost();
    ASSERT_EQ(name.substr(0, 4), "Gorm") << name;
    EXPECT_EQ(epithets.count(name.substr(4)), 1u) << name;
    EXPECT_NE(name.substr(4), " the Doomed") << "only the doomed are named so";
  }
  Game.PCIsCrowned = 1;
  // Trailing blanks must go too, or the name would hold extra blanks before "of the Iron Crown".
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Ysolde  ");
  int crowned = 0;
  for (int k = 0; k < 40; ++k) crowned += ChristenGhost() == "Ysolde of the Iron Crown" ? 1 : 0;
  // The epithet is drawn at random, so the test asks for a lower bound over 40 draws and not an
  // exact count.
  EXPECT_GT(crowned, 5);
}

TEST_F(GhostMaking, AGhostKeepsItsLauncherAmmunitionAndSomeOfItsItemsCursed) {
  // The items start with a status of 1 or 2 that is known, so the zeros checked further down must
  // come from ChooseGhostItems.
  auto item = [](int kind, int status) {
    auto made = std::make_unique<Item>();
    made->id = kind;
    made->status = status;
    made->status_known = 1;
    made->pieces = 1;
    made->memin_damage = 1;
    made->mimin_damage = 1;
    made->prefix = -1;
    made->suffix = -1;
    return made;
  };
  PutItemAtBodyPart(kMissileWeaponPart, item(110, 2));
  PutItemAtBodyPart(kMissilesPart, item(120, 1));
  PutItemAtBodyPart(kBodyArmorPart, item(130, 1));
  // Twenty different kinds, one of each, so an item kept twice shows up as a repeated id.
  for (int kind = 140; kind < 160; ++kind) AddItemToBackpack(item(kind, 2));
  Ghost ghost;
  InitializeGhost(ghost);
  ChooseGhostItems(ghost);
  EXPECT_EQ(ghost.missile_weapon, 110);
  EXPECT_EQ(ghost.missile, 120);
  ASSERT_GE(ghost.number_of_carried_items, 5);
  ASSERT_LE(ghost.number_of_carried_items, kGhostItemSlots);
  // The launcher and its ammunition take the first two places, ahead of what is picked from the
  // rest.
  EXPECT_EQ(ghost.carried_items[0].id, 110);
  EXPECT_EQ(ghost.carried_items[1].id, 120);
  std::set<int> kinds;
  for (int k = 0; k < ghost.number_of_carried_items; ++k) {
    const Item& kept = ghost.carried_items[k];
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.status_known, 0);
    kinds.insert(kept.id);
  }
  // The set drops repeats, so it matches the count just when no kind was kept twice.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(ghost.number_of_carried_items));
}

TEST_F(GhostMaking, TheDescriptionNamesTheGhostAndWhatItWas) {
  Ghost ghost;
  InitializeGhost(ghost);
  std::snprintf(ghost.name, sizeof ghost.name, "%s", "Gorm the Unburied");
  ghost.level = 12;
  // The name comes from the ghost, while alignment, race and class come from the character still
  // in the game state.
  Game.Misc.alignment = 2000;
  const std::string text = DescribeGhost(ghost);
  const std::string opening = "You face Gorm the Unburied, the wailing spirit of a former lawful " +
                              GetPCRaceAdjective() + " " + GetPCClassName() + ". ";
  EXPECT_EQ(text.substr(0, opening.size()), opening);
  EXPECT_NE(text.find("oaths it once swore"), std::string::npos);
  // The strict bound leaves a byte for the terminator in a buffer of kGhostDescriptionSize.
  EXPECT_LT(text.size(), static_cast<size_t>(kGhostDescriptionSize));
}

}  // namespace
}  // namespace varn::test
