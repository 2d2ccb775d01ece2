// Special effects of monsters: chaos corruption and its transformations,
// summoned groups, digging and item eating, the amulets against undead and
// constructs, the carpenter's cure, the kind choosers and the kind tests.
#include "monsters/special_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_values.h"
#include "tests/monsters/kill_fixture.h"
#include "town/quests.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Lays an open floor and puts the PC in its corner, away from the squares where the tests place
// their monsters. Tests that need a kind with certain traits look it up with KindWith instead of
// naming one, so they do not depend on a single table entry.
class SpecialEffectsTest : public KillTest {
 protected:
  void SetUp() override {
    KillTest::SetUp();
    Floor(1, 1, 40, 15);
    PutPC(2, 2);
  }

  // A plain human-sized humanoid: no chaos of its own, not unique.
  static int HumanSizedHumanoid() {
    // Kinds with a corrupting touch are healed by chaos and immune ones ignore it, so either would
    // spoil a test of the thousand-point limit.
    return KindWith([](const MonsterDefinition& d) {
      return (d.flags & kMonsterFlagHumanoid) != 0 && d.size == kMonsterSizeMedium &&
             (d.abilities & kMonsterAbilityCorruptingTouch) == 0 &&
             (d.special_defenses & (kMonsterDefenseCorruptionImmune | kMonsterDefenseUnique)) == 0;
    });
  }
};

// ---- Corruption ---------------------------------------------------------------------------

TEST_F(SpecialEffectsTest, ARatTurnsIntoAChaosRatAtTheFirstPoint) {
  See(10, 5);
  Monster* rat = Make(kRat, 10, 5);
  const int serial = rat->serial;
  Monster* reference = rat;
  // CorruptMonster takes the address of the pointer because a transformation may put another
  // record in place of the old one. Afterwards only the updated pointer may be used, so the checks
  // read reference and leave rat alone.
  CorruptMonster(&reference, 1);
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->type, kChaosRat);
  EXPECT_EQ(GetMonsterAt(10, 5), reference);
  // The new form keeps the serial, so whatever remembers the monster by serial still finds it.
  EXPECT_EQ(reference->serial, serial);
  EXPECT_EQ(reference->attitude, kAttitudeAggravated);
  EXPECT_NE(reference->flags & kMonsterAwake, 0u);
  EXPECT_EQ(FindMonsterBySerial(serial), reference);
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "seems to be corrupted.")) << messages;
  EXPECT_TRUE(Contains(messages, "suddenly looks pretty weird!")) << messages;
}

TEST_F(SpecialEffectsTest, AHumanSizedHumanoidNeedsMoreThanAThousandAndBecomesAMutantOneTimeInThree) {
  const int kind = HumanSizedHumanoid();
  Monster* first = Make(kind, 10, 5);
  // Exactly at the limit: 1000 points are stored and the form stays. The loop below gives 1001 in
  // one dose, and each monster there must change.
  CorruptMonster(&first, 1000);
  EXPECT_EQ(GetMonsterAt(10, 5), first);
  EXPECT_EQ(first->type, kind);
  EXPECT_EQ(first->corruption, 1000);

  int mutants = 0;
  int masses = 0;
  for (int i = 0; i < 60; ++i) {
    // Spreads the sixty over x 5 to 34 and y 8 to 9. For example, i = 31 gives (6, 9). No square
    // repeats and none is the first monster's (10, 5), so each lookup by square finds the right
    // one.
    const int x = 5 + i % 30;
    const int y = 8 + i / 30;
    Monster* monster = Make(kind, x, y);
    CorruptMonster(&monster, 1001);
    ASSERT_EQ(GetMonsterAt(x, y), monster);
    if (monster->type == kChaosMutant) ++mutants;
    if (monster->type == kWrithingMassOfPrimalChaos) {
      ++masses;
      EXPECT_EQ(monster->gender, kMonsterGenderNeuter);
    }
  }
  EXPECT_EQ(mutants + masses, 60);
  // A third of sixty is 20, with a standard deviation of about 3.7. The limits 8 and 35 lie more
  // than three deviations away, so chance alone should hardly ever fail the test.
  EXPECT_GE(mutants, 8);
  EXPECT_LE(mutants, 35);
}

TEST_F(SpecialEffectsTest, AMonsterInWaterOrOnMagmaKeepsItsForm) {
  for (int tile : {kTileWater, kTileMagma}) {
    Monster* rat = Make(kRat, 12, 6);
    PlaceTile(12, 6, tile);
    Monster* reference = rat;
    // A single point is enough to change a rat on dry floor, so with 100000 only the tile can be
    // what prevents it.
    CorruptMonster(&reference, 100000);
    EXPECT_EQ(reference, rat);
    EXPECT_EQ(rat->type, kRat);
    // Clears the square and restores the floor, so that the second rat is also made on floor
    // before its tile is changed.
    DeleteMonsterAt(12, 6);
    PlaceTile(12, 6, kTileRoomFloor);
  }
}

TEST_F(SpecialEffectsTest, ACorruptedCompanionBecomesAHostileBeingWithItsInventory) {
  See(10, 5);
  Monster* dog = Make(kBigDog, 10, 5);
  dog->attitude = kAttitudeCompanion;
  // The dog already carries a large total, so one further point is enough to set off the change.
  dog->corruption = 5000;
  AddItemToMonsterStuff(dog, CreateItem(kDagger));
  Monster* reference = dog;
  CorruptMonster(&reference, 1);
  // The companion is replaced by a new record. The dog pointer is compared here but must not be
  // read through any more.
  ASSERT_NE(reference, dog);
  EXPECT_EQ(reference->attitude, kAttitudeAggravated);
  EXPECT_TRUE(reference->type == kWrithingMassOfPrimalChaos || reference->type == kChaosMutant);
  ASSERT_NE(GetMonsterStuffItem(reference, 0), nullptr);
  EXPECT_EQ(GetMonsterStuffItem(reference, 0)->id, kDagger);
  // The dagger has to pass over exactly once: the new being holds it, the inventory is not marked
  // as a copy, and nothing has dropped to the floor.
  EXPECT_FALSE(HasMonsterInventoryFlag(reference, kMonsterInventoryCopy));
  EXPECT_FALSE(HasItemsAt(10, 5));
  EXPECT_TRUE(Contains(Messages(), "You suddenly feel a horrible loss!"));
}

TEST_F(SpecialEffectsTest, ChaosHealsItsOwnAndSparesTheImmune) {
  See(10, 5);
  Monster* mass = Make(kWrithingMassOfPrimalChaos, 10, 5);
  // Starts at 1 so that there is room to heal. The mass goes all the way to its maximum, while the
  // chaos rat below is only required to rise above 1. Neither stores any corruption.
  mass->hit_points = 1;
  CorruptMonster(&mass, 50);
  EXPECT_EQ(mass->hit_points, mass->max_hit_points);
  EXPECT_EQ(mass->corruption, 0);
  EXPECT_TRUE(Contains(Messages(), "seems to be revitalized!"));

  // A chaos rat is immune as well, yet its corrupting touch feeds it.
  See(11, 5);
  Monster* chaos_rat = Make(kChaosRat, 11, 5);
  chaos_rat->hit_points = 1;
  CorruptMonster(&chaos_rat, 50);
  EXPECT_GT(chaos_rat->hit_points, 1);
  EXPECT_EQ(chaos_rat->corruption, 0);
  EXPECT_TRUE(Contains(Messages(), "seems to be refreshed!"));

  // Leaves out the corrupting touch, because such a kind would be fed like the chaos rat. What
  // remains must ignore even 100000 points without storing them.
  const int immune = KindWith([](const MonsterDefinition& d) {
    return (d.special_defenses & kMonsterDefenseCorruptionImmune) != 0 &&
           (d.abilities & kMonsterAbilityCorruptingTouch) == 0;
  });
  Monster* monster = Make(immune, 12, 5);
  CorruptMonster(&monster, 100000);
  EXPECT_EQ(GetMonsterAt(12, 5), monster);
  EXPECT_EQ(monster->corruption, 0);
  EXPECT_EQ(monster->type, immune);
}

// ---- Groups ----------------------------------------------------------------------------

TEST_F(SpecialEffectsTest, AGroupStandsOnlyOnFloorLikeTilesAndNeverOnThePC) {
  // Water, an open door and grass are laid close to the centre, and the PC stands on the centre
  // itself, so the group meets both allowed and forbidden squares right where it is placed.
  PlaceTile(21, 8, kTileWater);
  PlaceTile(19, 8, kTileOpenDoor);
  PlaceTile(20, 10, kTileGrass);
  PutPC(20, 8);
  Monster* victim = Make(kGoblin, 30, 12);
  SetSummonedMonsterLevelBonus(3);
  // Holds for one group only: the summoning hands the serial to each rat as its minor target and
  // then resets it to kTargetNone, so a later group does not inherit it.
  SetSummonTargetSerial(victim->serial);
  const int placed = SummonMonsterGroup(20, 8, 10, kRat, 0, 1);
  EXPECT_EQ(GetSummonTargetSerial(), kTargetNone);
  int found = 0;
  // Goes over the whole map and not just the surroundings, so that found equals placed only if the
  // returned count leaves out no rat, wherever it stands.
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 20; ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr || monster->type != kRat) continue;
      ++found;
      EXPECT_FALSE(x == 20 && y == 8);
      const int tile = GetTile(x, y);
      EXPECT_TRUE(tile == 3 || tile == 10 || tile == 12 || tile == 7 || tile == 29) << tile;
      EXPECT_EQ(monster->attitude, kAttitudeAggravated);
      // Compared with the full mask, so all three bits must be set. A test for non-zero would pass
      // with just one of them.
      EXPECT_EQ(monster->flags & (kMonsterSummonedAlly | kMonsterAwake | kMonsterFreshArrival),
                kMonsterSummonedAlly | kMonsterAwake | kMonsterFreshArrival);
      EXPECT_GE(monster->gained_levels, 3);
      EXPECT_EQ(monster->minor_target, victim->serial);
    }
  }
  EXPECT_EQ(found, placed);
  // Six placed leave four to go, less than half of ten, so the group may end there. Five would
  // leave exactly half, and the group goes on.
  EXPECT_GE(placed, 6);
  EXPECT_LE(placed, 10);
}

TEST_F(SpecialEffectsTest, AGroupStopsBetweenPassesOnceHalfOfItStands) {
  // Whatever pass brings the sixth, the group is ended after it: on open
  // floor some calls leave it short of ten.
  bool some_short = false;
  for (int seed = 1; seed <= 12; ++seed) {
    // A fixed seed for each round makes a failure repeatable, and twelve different ones give a
    // short group the chance to occur.
    SeedRandom(static_cast<uint32_t>(seed));
    const int placed = SummonMonsterGroup(20, 8, 10, kRat, 0, 0);
    EXPECT_GE(placed, 6);
    EXPECT_LE(placed, 10);
    if (placed < 10) some_short = true;
    // Empties the floor, so that rats of the last round do not take squares from the next.
    DeleteAllMonsters();
  }
  EXPECT_TRUE(some_short);
  SeedRandom(7);
  EXPECT_EQ(SummonMonsterGroup(20, 8, 1, kRat, 0, 0), 1);
}

TEST_F(SpecialEffectsTest, AGroupOfOneRunsEveryPassAfterItsPlacement) {
  // Only (20, 8) can take a monster. A group of three goes on after that
  // placement (two still to place is more than half); a group of one must
  // draw just the same, its passes after the placement changing nothing.
  Floor(15, 3, 25, 13, kTileRock);
  PlaceTile(20, 8, kTileRoomFloor);
  // Saved so that both groups can start from the same random state; otherwise their final states
  // could not be compared.
  const RandomGeneratorState start = GetRandomGeneratorState();
  ASSERT_EQ(SummonMonsterGroup(20, 8, 1, kRat, 0, 0), 1);
  const RandomGeneratorState after_one = GetRandomGeneratorState();
  // Frees the only usable square for the second group. The random state is restored after this, so
  // the deletion cannot affect the comparison.
  DeleteMonsterAt(20, 8);
  SetRandomGeneratorState(start);
  ASSERT_EQ(SummonMonsterGroup(20, 8, 3, kRat, 0, 0), 1);
  const RandomGeneratorState after_three = GetRandomGeneratorState();
  // Both runs started alike, so equal contents and equal positions at the end show that both drew
  // the same amount. The table alone would not show it, as the indexes tell how far into it the
  // generator has come.
  EXPECT_EQ(after_one.permutation, after_three.permutation);
  EXPECT_EQ(after_one.output_index, after_three.output_index);
  EXPECT_EQ(after_one.mixing_index, after_three.mixing_index);
}

TEST_F(SpecialEffectsTest, AGroupInViewIsAnnounced) {
  // Brings ten columns and five rows on either side of the centre into view, so that the group
  // appears where the PC can see it.
  for (int x = 10; x <= 30; ++x) {
    for (int y = 3; y <= 13; ++y) See(x, y);
  }
  // Asserted first, since an empty group would give nothing to announce.
  ASSERT_GT(SummonMonsterGroup(20, 8, 6, kRat, 1, 0), 0);
  EXPECT_TRUE(Contains(Messages(), "Suddenly several figures appear out of nowhere!"));
}

// ---- Digging and eating -------------------------------------------------------------------

TEST_F(SpecialEffectsTest, ADiggerCrushesRockButNeverPermanentRock) {
  const int digger = KindWith([](const MonsterDefinition& d) {
    return (d.abilities & kMonsterAbilityDigs) != 0 && (d.special_defenses & kMonsterDefenseUnique) == 0;
  });
  Monster* monster = Make(digger, 10, 5);
  PlaceTile(11, 5, kTileRock);
  See(11, 5);
  PlaceTile(9, 5, kTilePermanentRock);
  // Crushing succeeds only by chance, so the call is repeated until the rock has become corridor.
  // The limit of 500 lets the test fail instead of running forever.
  for (int i = 0; i < 500 && GetTile(11, 5) != kTileCorridor; ++i) MonsterCrushesStone(monster, 11, 5);
  EXPECT_EQ(GetTile(11, 5), kTileCorridor);
  EXPECT_TRUE(Contains(Messages(), "crushing rock to dust!"));
  for (int i = 0; i < 100; ++i) MonsterCrushesStone(monster, 9, 5);
  EXPECT_EQ(GetTile(9, 5), kTilePermanentRock);
}

TEST_F(SpecialEffectsTest, TheJuggernautCrushesItemsButSparesArtifactsAndUnpaidGoods) {
  See(10, 5);
  Monster* juggernaut = Make(kJuggernaut, 10, 5);
  std::unique_ptr<Item> unpaid = CreateItem(kDagger);
  unpaid->unpaid = 1;
  AddItemAt(10, 5, std::move(unpaid));
  std::unique_ptr<Item> artifact = CreateItem(kEmeraldDagger);
  // Checked before the move below, which hands the item to the floor and leaves this pointer
  // empty.
  ASSERT_TRUE(IsArtifact(artifact.get()));
  AddItemAt(10, 5, std::move(artifact));
  // A single call may spare an item by luck. After three hundred, both stacks still lying there
  // means that they are exempt.
  for (int i = 0; i < 300; ++i) MonsterDestroysItemAt(juggernaut, 10, 5);
  EXPECT_EQ(CountItemStacksAt(10, 5), 2);

  // Drops what the first part may have written, so that the verb checked at the end comes from the
  // second juggernaut.
  ClearCapturedMessages();
  Monster* eater = Make(kJuggernaut, 12, 5);
  See(12, 5);
  AddItemAt(12, 5, CreateItem(kDagger));
  for (int i = 0; i < 500 && HasItemsAt(12, 5); ++i) MonsterDestroysItemAt(eater, 12, 5);
  EXPECT_FALSE(HasItemsAt(12, 5));
  EXPECT_TRUE(Contains(Messages(), "crushes the")) << "the juggernaut's own verb";
}

// ---- Amulets ---------------------------------------------------------------------------------

TEST_F(SpecialEffectsTest, AmuletsScaleTheBlowsOfTheirKindByStatus) {
  const int undead = KindWith([](const MonsterDefinition& d) { return (d.flags & kMonsterFlagUndead) != 0; });
  // Constructs that are also undead are left out, because the undead amulet would change their
  // blows and the golem's row with that amulet expects an untouched 100.
  const int construct = KindWith([](const MonsterDefinition& d) {
    return (d.flags & kMonsterFlagConstruct) != 0 && (d.flags & kMonsterFlagUndead) == 0;
  });
  Monster* ghoul = Make(undead, 10, 5);
  Monster* golem = Make(construct, 11, 5);
  Monster* goblin = Make(kGoblin, 12, 5);
  struct Case {
    int amulet;
    int status;
    const Monster* attacker;
    int damage;
    const char* message;
  };
  // Damage is what remains of a blow of 100. Status 2 lowers it to 60 and status 1 to 80, but
  // status 0 raises it to 125. An attacker of another kind leaves both the damage and the messages
  // alone.
  const Case cases[] = {
      {kAmuletOfProtectionFromUndead, 2, ghoul, 60, "Your amulet glows in a golden light!"},
      {kAmuletOfProtectionFromUndead, 1, ghoul, 80, "Your amulet glows in a silvery light!"},
      {kAmuletOfProtectionFromUndead, 0, ghoul, 125, "Your amulet glows in a gray light!"},
      {kAmuletOfProtectionFromUndead, 2, golem, 100, nullptr},
      {kAmuletOfProtectionFromConstructs, 2, golem, 60, "Your amulet glows in a golden light!"},
      {kAmuletOfProtectionFromConstructs, 0, goblin, 100, nullptr},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Item> amulet = CreateItem(c.amulet);
    // Must start as unknown, because the glow is reported only then. The first matching blow makes
    // the amulet known, and the second passes without a message.
    amulet->known = 0;
    amulet->status = c.status;
    PutItemAtBodyPart(kNeckPart, std::move(amulet));
    int damage = 100;
    AmuletModifiesDamage(c.attacker, &damage);
    EXPECT_EQ(damage, c.damage) << c.amulet << " " << c.status;
    const std::string messages = Messages();
    EXPECT_EQ(messages.empty(), c.message == nullptr) << messages;
    if (c.message != nullptr) {
      EXPECT_TRUE(Contains(messages, c.message)) << messages;
      // Once known, it glows unseen.
      damage = 100;
      // The blow is scaled in place, hence the fresh 100 just before. Without it a status 2 amulet
      // would turn the remaining 60 into 36.
      AmuletModifiesDamage(c.attacker, &damage);
      EXPECT_EQ(damage, c.damage);
      EXPECT_TRUE(Messages().empty());
    }
    // Leaves the neck free for the next case's amulet.
    DeleteItemAtBodyPart(kNeckPart);
  }
}

// ---- The carpenter -------------------------------------------------------------------------

TEST_F(SpecialEffectsTest, TheHealerCuresTheCarpenterWhoLeavesThreeItems) {
  See(10, 5);
  See(11, 5);
  Monster* healer = Make(kHealerMonster, 10, 5);
  Make(kMadCarpenter, 11, 5);
  // Kept from before the cure, so the check needs only a rise and no fixed amount.
  const int alignment = Game.Misc.alignment;
  CureMadCarpenter(healer, GetMonsterAt(11, 5));
  EXPECT_EQ(GetMonsterAt(11, 5), nullptr);
  // Together with the three lookups below this allows nothing else on the square: one stack for
  // each of the three items.
  EXPECT_EQ(CountItemStacksAt(11, 5), 3);
  EXPECT_NE(FindItemOfTypeAt(kManualOfBridgeBuilding, 11, 5), nullptr);
  EXPECT_NE(FindItemOfTypeAt(kHatchet, 11, 5), nullptr);
  ASSERT_NE(FindItemOfTypeAt(kOilOfRustRemoval, 11, 5), nullptr);
  EXPECT_EQ(FindItemOfTypeAt(kOilOfRustRemoval, 11, 5)->status, 0);
  EXPECT_GT(Game.Misc.alignment, alignment);
  EXPECT_EQ(Quests().VezavozElderQuestStage, 4);
  EXPECT_EQ(Quests().HealerMercyShown, 1);
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "\"Let me heal ye, friend.\"")) << messages;
  EXPECT_TRUE(Contains(messages, "He bows to you and puts down some items before he leaves.")) << messages;
}

// ---- Kinds ---------------------------------------------------------------------------------

TEST_F(SpecialEffectsTest, FungoidsComeInTheTablesProportions) {
  // Indexed by type - 456, so the two range assertions in the loop also keep the index within 0 to
  // 3. Of 4000 draws, 400, 800, 1600 and 1200 are expected, and each margin is more than six
  // standard deviations wide.
  int counts[4] = {};
  for (int i = 0; i < 4000; ++i) {
    const int type = RandomFungoidType();
    ASSERT_GE(type, 456);
    ASSERT_LE(type, 459);
    ++counts[type - 456];
  }
  // One, two, four and three tenths.
  EXPECT_NEAR(counts[0], 400, 120);
  EXPECT_NEAR(counts[1], 800, 160);
  EXPECT_NEAR(counts[2], 1600, 200);
  EXPECT_NEAR(counts[3], 1200, 180);
}

TEST_F(SpecialEffectsTest, TheStrongKindIsNeverLawfulUniqueADwarfOrAVortex) {
  Game.Vitals.level = 12;
  for (int i = 0; i < 5; ++i) {
    const int type = SelectStrongMonsterType();
    EXPECT_NE(GetMonsterTypeAlignment(type), kMonsterLawful);
    EXPECT_FALSE(IsUniqueMonsterType(type));
    EXPECT_FALSE(IsSpecialDwarfType(type));
    // The vortices are ruled out as one range of type numbers, both ends included.
    EXPECT_TRUE(type < kFireVortex || type > kAcidVortex);
    EXPECT_NE(type, 46);
    EXPECT_NE(type, kFemaleDwarf);
  }
}

TEST_F(SpecialEffectsTest, KindTestsReadTheirBits) {
  const int phaser = KindWith([](const MonsterDefinition& d) {
    return (d.special_defenses & kMonsterDefensePassesRock) != 0;
  });
  // Leaves out more than the rock bit: diggers, teleporters and heavy bodies too, so that the kind
  // has none of these traits when the test expects false.
  const int plain = KindWith([](const MonsterDefinition& d) {
    return (d.special_defenses & kMonsterDefensePassesRock) == 0 &&
           (d.abilities & (kMonsterAbilityDigs | kMonsterAbilityTeleports)) == 0 &&
           (d.traits & kMonsterTraitHeavyBody) == 0;
  });
  EXPECT_TRUE(IsPhaseOrBurrowType(phaser));
  EXPECT_FALSE(IsPhaseOrBurrowType(plain));
  const int undead = KindWith([](const MonsterDefinition& d) { return (d.flags & kMonsterFlagUndead) != 0; });
  EXPECT_TRUE(IsNonLivingType(undead));
  EXPECT_FALSE(IsAnimatableType(undead));
  EXPECT_FALSE(IsNonLivingType(kGoblin));
  const int female = KindWith([](const MonsterDefinition& d) { return d.gender_rule == kMonsterGenderAlwaysFemale; });
  EXPECT_TRUE(IsFemaleMonsterType(female));
  EXPECT_FALSE(IsFemaleMonsterType(kGoblin));

  // Both ghost functions accept a null monster, so callers need not check for one first.
  EXPECT_FALSE(IsGhostMonster(nullptr));
  EXPECT_EQ(GetMonsterGhost(nullptr), nullptr);
  Monster* goblin = Make(kGoblin, 10, 5);
  EXPECT_EQ(GetMonsterGhost(goblin), nullptr);
  // The index alone decides: a fresh goblin has no ghost, and with 3 it gets the address of that
  // very table entry, not a copy.
  goblin->ghost_index = 3;
  EXPECT_EQ(GetMonsterGhost(goblin), &Game.GhostTable[3]);
  // Unlinks the goblin again, so it is not left pointing at a table entry this test never filled.
  goblin->ghost_index = -1;
}

}  // namespace
}  // namespace varn::test
