// Spell effects: the checks every casting shares and the attack, terrain
// and sight spells, cast through the payment as the cast command does or
// straight through the effect.
#include "magic/spell_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_list.h"
#include "magic/casting.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "state/game_state.h"
#include "tests/magic/blast_fixture.h"
#include "tests/magic/spell_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/rooms.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;

// Casts attack, door, trap and sight spells from a lit room with the PC at (20, 5) and checks
// messages, tiles, power and the spell's countdown. Most tests call CastSpellEffect directly,
// which skips the ordinary payment; one goes through PaySpellPower, which pays and then casts.
// Know has to run before a cast, because it sets the countdown that Improved compares with. Keys
// for directions and targets are queued before the cast, and the view is updated after a tile
// changes, so that the spell works on what the PC sees.
constexpr int kIceQueenCastleCourtyard = kLevelKindIceCastleCourtyard;
// East of the PC at (20, 5).
constexpr int kEastX = 21;
constexpr int kEastY = 5;

// The spell fixture's way of setting a spell's saved fields.
struct SpellFields : test::SpellTest {
  using test::SpellTest::SetSpell;
};

// Adds a lit room and a stock of power to the blast fixture. The power, 100 of a base of 500, is a
// round number that makes the costs easy to read off.
class SpellEffectsTest : public test::BlastTest {
 protected:
  // The room has to exist and be lit before the view is updated, or the PC would not see its
  // squares.
  void SetUp() override {
    BlastTest::SetUp();
    Game.PowerPoints.powerPointBase = 500;
    Game.PowerPoints.powerPoints = 100;
    // The room is lit all over and the doors open into it.
    AddRoom(10, 2, 30, 8);
    LightArea(10, 2, 30, 8);
    UpdateView();
  }

  void TearDown() override {
    FreeRooms();
    BlastTest::TearDown();
  }

  // Effectivity 0 with three castings left until a gain. Calling it again restarts that count,
  // which tests with several cases rely on.
  static void Know(int spell) { SpellFields::SetSpell(spell, 50, 0, 3); }

  // Whether the casting improved the spell (its countdown ran down).
  static bool Improved(int spell) { return SpellEffectivityCountdown(spell) != 3; }
};

TEST_F(SpellEffectsTest, ADisturbedManaFlowOnlyFizzlesAndThePowerIsSpent) {
  Know(kSpellLight);
  // The mark lies five turns ahead, so the flow counts as disturbed now. Further down it equals
  // the turn counter, and that already has to be enough for the spell to work.
  Game.ManaFlowDisturbedUntil = Game.Vitals.turnCounter + 5;
  // The cost is read from the game, so the test holds whatever the spell costs. The power is gone
  // although the spell fizzled, and the fizzle does not improve it.
  const int cost = SpellPowerCost(kSpellLight);
  EXPECT_TRUE(PaySpellPower(kSpellLight, false, true));
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages, "The spell energy fizzles and dissipates! Nothing happens..."));
  EXPECT_FALSE(Contains(messages, "brighter")) << messages;
  EXPECT_EQ(GetPCPowerPoints(), 100 - cost);
  EXPECT_FALSE(Improved(kSpellLight));
  // Once the turn counter reaches the mark the spell works again.
  Game.ManaFlowDisturbedUntil = Game.Vitals.turnCounter;
  CastSpellEffect(kSpellLight, 0, true);
  EXPECT_TRUE(Contains(Messages(), "This area seems to get slightly brighter."));
  EXPECT_TRUE(Improved(kSpellLight));
}

TEST_F(SpellEffectsTest, AWebHoldsTheCasterAndAnAbortedDirectionTakesNoTime) {
  Know(kSpellMagicMissile);
  Game.StatusFlags.PCInWeb = 1;
  // Set to 1 before each cast, so that a 0 afterwards comes from the cast itself. Only the last
  // cast, which really fires, leaves it at 1.
  Game.PCActionTookTime = 1;
  Type("z");
  CastSpellEffect(kSpellMagicMissile, 0, true);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  Game.StatusFlags.PCInWeb = 0;
  Game.PCActionTookTime = 1;
  Type("Z");
  CastSpellEffect(kSpellMagicMissile, 0, true);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_FALSE(Improved(kSpellMagicMissile));
  // Fired east the missile flies and improves the spell.
  Game.PCActionTookTime = 1;
  Type("6");
  CastSpellEffect(kSpellMagicMissile, 0, true);
  EXPECT_EQ(Game.PCActionTookTime, 1);
  EXPECT_TRUE(Improved(kSpellMagicMissile));
}

TEST_F(SpellEffectsTest, FireSpellsOnlySmokeInTheSnowStorm) {
  SetLevelKind(kIceQueenCastleCourtyard);
  // The messages below depend on the storm, so the test stops here if the changed level kind did
  // not bring it about.
  ASSERT_TRUE(IsSnowStormLevel());
  struct Case {
    int spell;
    const char* message;
  };
  const Case cases[] = {
      {kSpellFireBolt, "Smoke rings shoot from your hand... but no fire!"},
      {kSpellFireball, "Smoke rises from your clothes... nothing more, nothing less!"},
      {kSpellImprovedFireball, "You cough up a glob of smoke... but nothing else happens!"},
      {kSpellBurningHands, "Smoke rises from your fingertips... but that's all that happens!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    Know(c.spell);
    // No direction or target is queued, as the smoke has to come before such a question. A spell
    // that went up in smoke does not improve.
    CastSpellEffect(c.spell, 0, true);
    EXPECT_TRUE(Contains(Messages(), c.message));
    EXPECT_FALSE(Improved(c.spell));
  }
}

TEST_F(SpellEffectsTest, TheImprovedFireballCostsByDistanceAndDrainsLifeWhenAsked) {
  Know(kSpellImprovedFireball);
  // Sharp eyes and farsight see the far end of the room.
  for (int attribute : {kPerception, kMana}) {
    Game.Attributes.base[attribute] = 40;
    Game.Attributes.potential[attribute] = 40;
  }
  Game.SightSpellCounter = 100;
  UpdateView();
  // The target must be in view for the spell to accept it, so a failure here points to the sight
  // setup and not to the fireball.
  ASSERT_TRUE(PCCanSeeSquare(30, 5));
  // Ten squares east: a distance of 20.
  Type("6666666666T");
  CastSpellEffect(kSpellImprovedFireball, 0, true);
  // A distance of 20 costs 40, twice the distance, which leaves 60 of the 100 power points.
  EXPECT_EQ(GetPCPowerPoints(), 100 - 40);
  EXPECT_TRUE(Contains(Messages(), "You cast an improved fireball."));
  EXPECT_TRUE(Improved(kSpellImprovedFireball));

  // With 15 power points against a cost of 40, 25 are missing. The life lost is 12, half of that
  // rounded down, so 20 hit points become 8.
  Game.PowerPoints.powerPoints = 15;
  Game.Vitals.hitPoints = 20;
  Type("6666666666T");
  CastSpellEffect(kSpellImprovedFireball, 0, true);
  EXPECT_EQ(GetPCPowerPoints(), 0);
  EXPECT_EQ(Game.Vitals.hitPoints, 20 - 12);
  EXPECT_TRUE(Contains(Messages(), "Your life energy is drained."));

  // Released by an item, the fireball takes the power but no life.
  Game.PowerPoints.powerPoints = 15;
  Type("6666666666T");
  CastSpellEffect(kSpellImprovedFireball, 0, false);
  EXPECT_EQ(GetPCPowerPoints(), 0);
  // The hit points are still the 8 from the cast before, since the last argument false keeps the
  // missing power from being taken out of life.
  EXPECT_EQ(Game.Vitals.hitPoints, 20 - 12);

  // A square in the wall is no target.
  Game.PowerPoints.powerPoints = 100;
  // Four steps north from row 5 reach row 1, just outside the room, whose rows start at 2. The
  // refused target costs no power.
  Type("8888T");
  CastSpellEffect(kSpellImprovedFireball, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You waste your powers."));
  EXPECT_EQ(GetPCPowerPoints(), 100);
}

TEST_F(SpellEffectsTest, KnockOpensDoorsByTheirTiles) {
  Know(kSpellKnock);
  struct Case {
    int tile;
    std::vector<const char*> messages;
    int after;
  };
  // A door passes through the stages it still has ahead: a trapped one knocks, clicks and opens, a
  // locked one clicks and opens, a closed one only opens. A secret door becomes a corridor and not
  // a door. Plain floor changes nothing, yet the cast still counts as an improvement.
  const Case cases[] = {
      {kTileTrappedLockedDoor,
       {"You hear a knocking sound.", "You hear a clicking sound.", "A breeze forces the door open."},
       kTileOpenDoor},
      {kTileLockedDoor, {"You hear a clicking sound.", "A breeze forces the door open."}, kTileOpenDoor},
      {kTileClosedDoor, {"A breeze forces the door open."}, kTileOpenDoor},
      {kTileSecretDoor, {"A part of the wall suddenly opens!"}, kTileCorridor},
      {kTileOpenDoor, {"The door is slightly moved by a light breeze."}, kTileOpenDoor},
      {kTileRoomFloor, {"Nothing happens."}, kTileRoomFloor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    // The countdown starts again for each case, so Improved speaks of this cast alone.
    Know(kSpellKnock);
    ChangeTile(kEastX, kEastY, c.tile);
    UpdateView();
    Type("6");
    CastSpellEffect(kSpellKnock, 0, true);
    // Each message in its turn.
    const std::string text = Messages();
    size_t at = 0;
    for (const char* message : c.messages) {
      // Each search begins where the last message was found, so a message that appears only before
      // its predecessor fails the test.
      at = text.find(message, at);
      ASSERT_NE(at, std::string::npos) << message << " in " << text;
    }
    EXPECT_EQ(GetTile(kEastX, kEastY), c.after);
    EXPECT_TRUE(Improved(kSpellKnock));
  }
}

TEST_F(SpellEffectsTest, MagicLockNeedsAClearDoorway) {
  Know(kSpellMagicLock);
  ChangeTile(kEastX, kEastY, kTileOpenDoor);
  UpdateView();
  // One item on the square is enough to keep the door from closing. The refused cast leaves the
  // countdown at 3, so the later success can still be told from it.
  AddItemAt(kEastX, kEastY, test::Stack(kBlankScroll, 1));
  Type("6");
  CastSpellEffect(kSpellMagicLock, 0, true);
  EXPECT_TRUE(Contains(Messages(), "The doorway is blocked by items on the ground!"));
  EXPECT_EQ(GetTile(kEastX, kEastY), kTileOpenDoor);
  EXPECT_FALSE(Improved(kSpellMagicLock));

  ChangeTile(kEastX, kEastY + 1, kTileClosedDoor);
  UpdateView();
  // Key 3 points south-east to the closed door at (21, 6). Key 2 further down points south, where
  // there is no door to lock.
  Type("3");
  CastSpellEffect(kSpellMagicLock, 0, true);
  EXPECT_TRUE(Contains(Messages(), "The door is now locked."));
  EXPECT_EQ(GetTile(kEastX, kEastY + 1), kTileLockedDoor);
  EXPECT_TRUE(Improved(kSpellMagicLock));
  Type("2");
  CastSpellEffect(kSpellMagicLock, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You need a door for the spell to take effect."));
}

TEST_F(SpellEffectsTest, BurningHandsTurnsAShopkeeperHostileWithoutAKill) {
  Know(kSpellBurningHands);
  // With 10000 hit points the keeper survives the flames, so the change from peaceful to
  // aggravated can be seen on the same monster.
  Monster* keeper = Make(kShopkeeper, kEastX, kEastY, 10000);
  keeper->attitude = kAttitudePeaceful;
  Type("6");
  CastSpellEffect(kSpellBurningHands, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You scorch"));
  ASSERT_EQ(GetMonsterAt(kEastX, kEastY), keeper);
  EXPECT_EQ(keeper->attitude, kAttitudeAggravated);
  EXPECT_TRUE(Improved(kSpellBurningHands));
}

TEST_F(SpellEffectsTest, BurningHandsAshesAMonsterAndScorchesHerbs) {
  Know(kSpellBurningHands);
  // One hit point makes sure that the flames kill. The square is then empty, which lets the next
  // cast reach the herbs placed there.
  Make(PlainKind(), kEastX, kEastY, 1);
  const int kills = CountPCKills();
  Type("6");
  CastSpellEffect(kSpellBurningHands, 0, true);
  EXPECT_TRUE(Contains(Messages(), "is transformed to ashes."));
  EXPECT_EQ(GetMonsterAt(kEastX, kEastY), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 1);

  PlaceFeature(kEastX, kEastY, kFeatureBloomingHerbs);
  Type("6");
  CastSpellEffect(kSpellBurningHands, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You scorch the herbs."));
  EXPECT_EQ(GetFeature(kEastX, kEastY), kFeatureNone);
  // The herbs are gone by now, so the third cast finds neither monster nor plant and only the
  // flames are reported.
  Type("6");
  CastSpellEffect(kSpellBurningHands, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You project flames from your fingers."));
}

TEST_F(SpellEffectsTest, FarsightTellsWhetherItWasRunning) {
  Know(kSpellFarsight);
  Game.SightSpellCounter = 0;
  CastSpellEffect(kSpellFarsight, 0, true);
  EXPECT_TRUE(Contains(Messages(), "Your vision is greatly improved."));
  const int counter = Game.SightSpellCounter;
  EXPECT_GT(counter, 0);
  CastSpellEffect(kSpellFarsight, 0, true);
  EXPECT_TRUE(Contains(Messages(), "Your eyes itch."));
  // Both casts run at effectivity 0 and no turn passes between them, so the second adds the same
  // amount again and does not restart the counter.
  EXPECT_EQ(Game.SightSpellCounter, 2 * counter);
}

TEST_F(SpellEffectsTest, DisarmTrapClearsATrapOrADoorTrap) {
  Know(kSpellDisarmTrap);
  PlaceFeature(kEastX, kEastY, kFeatureKnownTrap);
  Type("6");
  CastSpellEffect(kSpellDisarmTrap, 0, true);
  EXPECT_TRUE(Contains(Messages(), "The trap vanishes."));
  EXPECT_EQ(GetFeature(kEastX, kEastY), kFeatureNone);
  ChangeTile(kEastX, kEastY, kTileFoundTrapDoor);
  Type("6");
  CastSpellEffect(kSpellDisarmTrap, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You hear a clicking sound."));
  // Disarming removes only the trap. The door left behind may be locked or closed, and the test
  // accepts either.
  EXPECT_TRUE(GetTile(kEastX, kEastY) == kTileLockedDoor ||
              GetTile(kEastX, kEastY) == kTileClosedDoor);
  Type("6");
  CastSpellEffect(kSpellDisarmTrap, 0, true);
  EXPECT_TRUE(Contains(Messages(), "You listen to the sound of silence."));
}

using SpellEffectsDeathTest = test::BlastDeathTest;

TEST_F(SpellEffectsDeathTest, AnUnknownSpellNumberIsTheCallersError) {
  // kSpellCount is one past the last spell number, here 47. The backslashes are needed because the
  // expected text is a regular expression, where bare parentheses would form a group.
  EXPECT_DEATH(CastSpellEffect(kSpellCount, 0, true), "Trying to cast an unknown spell \\(#47\\)");
}

}  // namespace
}  // namespace varn
