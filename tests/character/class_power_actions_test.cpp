// The active class powers called directly: what each costs in energy, Mana
// and power points, the refusals that take no time, the power of turning
// undead, summoning, the storm's bolts, raised corpses, and the holy symbol
// that turns undead or prays.
#include "character/class_power_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "core/directions.h"
#include "core/random.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "items/use_item.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_values.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Each test gives the PC a class, queues the keys a power will ask for, calls the power as a plain
// function, then reads the message text and the fields of Game. The PC stands at (20, 5) unless a
// test moves it, so key 6 points at (21, 5), 2 at (20, 6) and 5 at the PC itself. Messages() hands
// over what has gathered since its last call, which is why tests can compare it whole after each
// step.
class ClassPowerActions : public test::CommandTest {
 protected:
  // A power reports a refusal by setting PCActionTookTime to 0, so the flag has to start at 1 for
  // that to show. PCActionSlowness starts at 0 because calls add their energy to it.
  void SetUp() override {
    CommandTest::SetUp();
    Game.PCActionTookTime = 1;
    Game.PCActionSlowness = 0;
  }

  // Writes class and level straight into the game state without gaining the levels one by one, so
  // a test that needs matching attributes, favour or power points sets them itself.
  static void BeClass(int profession, int level) {
    Game.Identity.classIndex = profession;
    Game.Vitals.level = level;
  }

  // The tile must be free, since the check expects PlaceMonster to hand back the same monster. The
  // level is fixed at 1 whatever the type; tests change hit points or attitude through the
  // returned pointer.
  static Monster* PutMonster(int type, int x, int y, int attitude = kAttitudeAggravated) {
    Monster* monster = CreateMonster(type);
    monster->attitude = attitude;
    monster->level = 1;
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    return monster;
  }

  static std::vector<Monster*> MonstersOnLevel() {
    std::vector<Monster*> found;
    // The head of the list is only an anchor, so the walk begins at the node after it. An empty
    // level gives an empty vector.
    for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
      found.push_back(node->monster);
    }
    return found;
  }

  // Base and potential are set together, so the attribute does not stand above or below its own
  // potential when a cost is taken from it.
  static void SetMana(int mana) {
    Game.Attributes.base[kMana] = mana;
    Game.Attributes.potential[kMana] = mana;
  }

};

TEST_F(ClassPowerActions, SpecialBlowsCostTheirEnergyUnlessAbortedOrInAPit) {
  struct Case {
    const char* keys;
    bool door;
    bool pit;
    const char* message;
    int slowness;
    int took_time;
  };
  BeClass(kBarbarian, 6);
  // A swing at empty air or at a door costs the full 150 energy, while a choice aborted with z and
  // the pit cost neither energy nor time. The pit case queues no keys because that refusal comes
  // before a direction is asked for.
  for (const Case& c : {
           Case{"6", false, false, "You madly flail at empty air.", 150, 1},
           Case{"6", true, false, "The door groans but doesn't break.", 150, 1},
           Case{"z", false, false, "Deliver a mighty blow to an opponent.", 0, 0},
           Case{"", false, true, "Not while stuck in a pit!", 0, 0},
       }) {
    // The tile is written in every case, as the door of the second case would otherwise still
    // stand there in the later ones.
    PlaceTile(21, 5, c.door ? kTileClosedDoor : kTileRoomFloor);
    Game.StatusFlags.PCInPit = c.pit ? 1 : 0;
    Game.PCActionTookTime = 1;
    Game.PCActionSlowness = 0;
    Type(c.keys);
    MightyBlowAttack();
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.message)) << c.keys << ": " << text;
    EXPECT_EQ(Game.PCActionSlowness, c.slowness) << c.keys;
    EXPECT_EQ(Game.PCActionTookTime, c.took_time) << c.keys;
    // The request must be cleared on each of these paths, aborted ones included, or the next
    // ordinary attack would be struck as a mighty blow.
    EXPECT_EQ(Game.PCMightyBlowRequested, 0) << c.keys;
  }
}

TEST_F(ClassPowerActions, ABlowAtAMonsterIsNotCarriedOverToTheNextAttack) {
  BeClass(kBarbarian, 18);
  Monster* goblin = PutMonster(kGoblin, 21, 5);
  // With 10000 hit points the goblin survives the blow, so the test looks at a finished attack on
  // a living monster.
  goblin->hit_points = goblin->max_hit_points = 10000;
  Wear(kRightHandPart, kLongSword);
  Type("6");
  TremendousBlowAttack();
  EXPECT_TRUE(Contains(Messages(), "Deliver a tremendous blow to an opponent."));
  EXPECT_EQ(Game.PCTremendousBlowRequested, 0);
  // Only a lower bound is checked here, unlike the exact 150 expected for blows that meet no
  // monster.
  EXPECT_GE(Game.PCActionSlowness, 300);
}

TEST_F(ClassPowerActions, TheAllRoundAttackRefusesFreelyWithTwoShieldsOrWhenStuck) {
  BeClass(kFighter, 50);
  Wear(kRightHandPart, kSmallShield);
  Wear(kLeftHandPart, kSmallShield);
  WhirlwindAttack();
  EXPECT_EQ(Messages(), "You might want to use an offensive weapon.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
  DeleteItemAtBodyPart(kLeftHandPart);
  // The first refusal left the flag at 0. Without setting it back to 1 the check after the second
  // refusal would pass even if the web did not refuse at all.
  Game.PCActionTookTime = 1;
  Game.StatusFlags.PCInWeb = 1;
  WhirlwindAttack();
  EXPECT_EQ(Messages(), "You are too entangled in the webs to do that!");
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Game.PCActionSlowness, 0);
}

TEST_F(ClassPowerActions, TheAllRoundAttackStrikesEveryNeighbourForItsEnergy) {
  BeClass(kFighter, 50);
  Wear(kRightHandPart, kLongSword);
  std::vector<Monster*> ring;
  // Three of the eight neighbouring tiles are filled, two of them diagonal. The 250 energy below
  // is the price of the whole attack, not of each goblin struck.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{19, 4}, {21, 5}, {20, 6}}) {
    Monster* goblin = PutMonster(kGoblin, x, y);
    goblin->hit_points = goblin->max_hit_points = 10000;
    ring.push_back(goblin);
  }
  WhirlwindAttack();
  EXPECT_EQ(Game.PCActionSlowness, 250);
  EXPECT_EQ(Game.PCActionTookTime, 1);
  for (Monster* goblin : ring) {
    // The check reads the flag and not lost hit points, so it does not ask whether each swing hit.
    EXPECT_NE(goblin->flags & kMonsterNoticedPC, 0u) << goblin->x << "," << goblin->y;
  }
}

TEST_F(ClassPowerActions, TheCircularKickKicksTheNeighboursForItsEnergy) {
  BeClass(kMonk, 6);
  PutMonster(kGoblin, 21, 5);
  CircularKick();
  EXPECT_FALSE(Contains(Messages(), "Not available")) << Messages();
  EXPECT_EQ(Game.PCActionSlowness, 150);
}

// A level-20 Priest with 3000 favour and a blessed symbol turns with
// P = 3 + 20 = 23, raised by half to 34: each undead flees when
// Random(2 x save) <= Random(W / 3 + 34), for Random(34) + 4 turns.
TEST_F(ClassPowerActions, ABlessedSymbolRaisesThePriestsTurningPowerByHalf) {
  BeClass(kPriest, 20);
  Game.Misc.GodFavor[GetPCAlignmentGroup()] = 3000;
  std::unique_ptr<Item> symbol = test::Stack(kHolySymbol, 1);
  // Status 2 marks the symbol as blessed. It is only carried in the backpack, not worn, and that
  // is enough to raise the turning power.
  symbol->status = 2;
  AddItemToBackpack(std::move(symbol));
  Monster* skeleton = PutMonster(kSkeleton, 22, 5);
  int fled = 0;
  int stood = 0;
  for (int trial = 0; trial < 40; ++trial) {
    skeleton->minor_action = kMonsterActionNone;
    skeleton->minor_value = 0;
    // The power runs first; then the generator is put back to this state and the same draws are
    // repeated by hand to predict what the power must have done. The prediction holds only while
    // the draws below keep the order and the ranges used by the power.
    const RandomGeneratorState state = GetRandomGeneratorState();
    TurnUndead();
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "You valiantly present your holy symbol and invoke the power of")) << text;
    SetRandomGeneratorState(state);
    const int save = Random(2 * MonsterSavingThrow(skeleton));
    // The 10 stands for W in the formula above, so the right side is Random(3 + 34), a number from
    // 0 to 36. The save is drawn before it, and the length of the flight, 4 to 37 turns, is drawn
    // only if the skeleton flees.
    if (save <= Random(10 / 3 + 34)) {
      ++fled;
      EXPECT_EQ(skeleton->minor_action, kMonsterActionFlee);
      EXPECT_EQ(skeleton->minor_value, Random(34) + 4);
      EXPECT_TRUE(Contains(text, "cowers in terror.")) << text;
    } else {
      ++stood;
      EXPECT_EQ(skeleton->minor_action, kMonsterActionNone);
      EXPECT_TRUE(Contains(text, "does not seem to be affected.")) << text;
    }
    // One more draw moves the generator on, so the next trial does not begin exactly where this
    // one ended.
    Random(5);
  }
  // Both outcomes must turn up within the 40 trials, otherwise one branch of the loop would have
  // gone unchecked.
  EXPECT_GT(fled, 0);
  EXPECT_GT(stood, 0);
  EXPECT_EQ(GetPCGodFavor(), 3000);
  // Slowness is not reset between trials, so it adds up to 100 energy for each call. The Priest's
  // favour, by contrast, is still at 3000 after all of them.
  EXPECT_EQ(Game.PCActionSlowness, 40 * 100);
}

TEST_F(ClassPowerActions, AnUntrainedTurnerPaysFavourAndASilencedGodAnswersNothing) {
  BeClass(kFighter, 1);
  Game.Misc.GodFavor[GetPCAlignmentGroup()] = 3000;
  TurnUndead();
  EXPECT_TRUE(Contains(Messages(), "You invoke the name of"));
  // The Fighter pays 200 favour for the one call, 3000 to 2800.
  EXPECT_EQ(GetPCGodFavor(), 2800);
  SetPCFateFlags(kFateSilencedGod, 0);
  Game.PCActionSlowness = 0;
  TurnUndead();
  EXPECT_EQ(Messages(), "Nothing seems to happen...");
  // A silenced god costs no energy, but the attempt still counts as an action that took time, so
  // it is not a free refusal.
  EXPECT_EQ(Game.PCActionSlowness, 0);
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST_F(ClassPowerActions, DestroyingUndeadBurnsThemOnlyUpToTheLimit) {
  BeClass(kPriest, 50);
  Game.Attributes.base[kWillpower] = 99;
  Monster* skeleton = PutMonster(kSkeleton, 22, 5);
  // The serial is kept because the monster may be destroyed inside the loop. Looking it up again
  // is sound after that, while following the old pointer would not be.
  const int serial = skeleton->serial;
  // Whether the skeleton burns depends on chance, so the power gets up to 50 tries and the loop
  // ends as soon as the serial is no longer found.
  for (int trial = 0; trial < 50 && FindMonsterBySerial(serial) != nullptr; ++trial) {
    DestroyUndead(30);
    Random(3);
  }
  EXPECT_EQ(FindMonsterBySerial(serial), nullptr);
  EXPECT_TRUE(Contains(Messages(), "The skeleton bursts into flames and is destroyed!"));
  // Above the limit the undead is left alone, without a word about it.
  const int above = PutMonster(kSkeleton, 22, 5)->serial;
  // The limit is one below the skeleton's own type level, the nearest value that must spare it.
  // Ten tries make a lucky escape an unlikely reason for its survival.
  for (int trial = 0; trial < 10; ++trial) DestroyUndead(GetMonsterTypeLevel(kSkeleton) - 1);
  const std::string text = Messages();
  EXPECT_NE(FindMonsterBySerial(above), nullptr);
  EXPECT_FALSE(Contains(text, "skeleton")) << text;
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST_F(ClassPowerActions, HealingTouchHealsThePCOrAHurtMonsterAndStartsTheTimer) {
  BeClass(kPaladin, 32);
  // Aborting the choice with z takes no time and must not start the timer either.
  Type("z");
  HealingTouch();
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Game.PaladinHealingTouchTimer, 0);
  Game.PCActionTookTime = 1;
  Game.Vitals.hitPoints = 1;
  Type("5");
  HealingTouch();
  EXPECT_GT(Game.Vitals.hitPoints, 1);
  EXPECT_TRUE(Contains(Messages(), "You feel "));
  EXPECT_EQ(Game.PaladinHealingTouchTimer, 1000);
  Monster* goblin = PutMonster(kGoblin, 21, 5);
  goblin->max_hit_points = 100;
  goblin->hit_points = 1;
  Type("6");
  // The timer still stands at 1000 from the touch before, yet this one works: the power itself
  // does not refuse while the timer runs, so that has to be enforced by whoever calls it.
  HealingTouch();
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You touch the goblin.")) << text;
  EXPECT_TRUE(Contains(text, "wounds are healed.")) << text;
  EXPECT_GT(goblin->hit_points, 1);
  // The skeleton stands south of the PC, where key 2 points, and is not healed. Key 4 points at an
  // empty tile, which gives a different message.
  PutMonster(kSkeleton, 20, 6);
  Type("4");
  HealingTouch();
  EXPECT_EQ(Messages(), "You waste your powers.");
  Type("2");
  HealingTouch();
  EXPECT_EQ(Messages(), "Nothing happens.");
}

TEST_F(ClassPowerActions, GoldCalmsNobodyButIsPocketed) {
  BeClass(kMerchant, 40);
  Game.Attributes.base[kCharisma] = 99;
  Type("6");
  CalmByBribing();
  EXPECT_EQ(Messages(), "That area already is pretty calm.");
  Monster* goblin = PutMonster(kGoblin, 21, 5);
  goblin->attitude = kAttitudeFriendly;
  Type("6");
  CalmByBribing();
  EXPECT_EQ(Messages(), "The goblin is already pretty calm.");
  goblin->attitude = kAttitudeAggravated;
  AddItemToBackpack(test::Stack(kGoldPiece, 50));
  // The goblin may already carry gold, so the gain is measured against this amount: 10 of the 50
  // pieces change hands and 40 remain in the backpack.
  const int64_t gold = goblin->gold;
  Type("6a10\n");
  CalmByBribing();
  EXPECT_TRUE(Contains(Messages(), "The goblin pockets the money."));
  EXPECT_EQ(goblin->gold, gold + 10);
  // The attitude is unchanged although the gold was taken and the PC has a Charisma of 99.
  EXPECT_EQ(goblin->attitude, kAttitudeAggravated);
  ASSERT_NE(GetBackpackGold(), nullptr);
  EXPECT_EQ(GetBackpackGold()->pieces, 40);
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST_F(ClassPowerActions, SensingEnemiesCountsLivingMindsSetOnThePC) {
  BeClass(kMindcrafter, 12);
  SetPCPowerPoints(10);
  SenseEnemies();
  EXPECT_EQ(Messages(), "You lack the power to do so.");
  Game.PowerPoints.powerPointBase = 100;
  SetPCPowerPoints(40);
  // The two goblins are the only ones counted. The skeleton has the same order but is undead, and
  // the goblin at (27, 3) is peaceful and has no order against the PC.
  for (int x : {24, 25}) OrderMonsterToAttack(PutMonster(kGoblin, x, 3), kTargetPC);
  OrderMonsterToAttack(PutMonster(kSkeleton, 26, 3), kTargetPC);
  PutMonster(kGoblin, 27, 3, kAttitudePeaceful);
  SenseEnemies();
  EXPECT_EQ(Messages(), "You sense 2 enemies.");
  // Sensing costs 16 power points, 40 to 24.
  EXPECT_EQ(GetPCPowerPoints(), 24);
}

TEST_F(ClassPowerActions, SummoningNeedsMoreBaseManaThanItCosts) {
  BeClass(kBeastfighter, 25);
  // Even with 2 points of Mana the call is refused, and the refusal must leave both the Mana and
  // the level untouched.
  SetMana(2);
  SummonBeasts();
  EXPECT_EQ(Messages(), "You do not have the energy to do that.");
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(GetPCBaseAttribute(kMana), 2);
  EXPECT_TRUE(MonstersOnLevel().empty());

  Game.PCActionTookTime = 1;
  SetMana(10);
  SetLevelKind(kLevelKindIcy);
  // The first argument is the Mana cost, the second the number of helpers, and the last two the
  // kinds they are drawn from. On the icy level nobody comes and nothing is paid: Mana is not set
  // again before the next call, which then takes it from 10 to 8.
  SummonHelp(2, 3, kCaveBear, kSilverWolf);
  EXPECT_EQ(Messages(), "Your call for help remains unanswered.");
  EXPECT_EQ(Game.PCActionTookTime, 0);

  Game.PCActionTookTime = 1;
  SetLevelKind(-1);
  SummonHelp(2, 3, kCaveBear, kSilverWolf);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You call for support...")) << text;
  EXPECT_EQ(GetPCBaseAttribute(kMana), 8);
  const std::vector<Monster*> arrivals = MonstersOnLevel();
  // The size is asserted before the loop, since with no arrivals the loop would pass without
  // checking anything.
  ASSERT_EQ(arrivals.size(), 3u) << text;
  for (const Monster* monster : arrivals) {
    EXPECT_TRUE(monster->type == kCaveBear || monster->type == kSilverWolf);
    EXPECT_EQ(monster->attitude, kAttitudeCompanion);
    EXPECT_NE(monster->extra_flags & 0x8u, 0u);
    EXPECT_NE(GetTile(monster->x, monster->y), kTileWater);
    EXPECT_FALSE(monster->x == 20 && monster->y == 5);
  }
}

TEST_F(ClassPowerActions, TheStormFiresEightBoltsAndNoFireInASnowStorm) {
  BeClass(kElementalist, 32);
  SetConfigValue("Base_Delay_Factor", "0", true);
  // Walls far enough that no bouncing bolt comes back to a neighbour.
  Floor(1, 1, MapWidth - 2, MapHeight - 7);
  PlacePC(40, 10);
  // One goblin goes on each of the eight neighbouring tiles, so every bolt has a target next to
  // the PC. Their hit points carry them through both storms.
  for (int direction = 0; direction < 8; ++direction) {
    Monster* goblin = PutMonster(kGoblin, 40 + DirectionColumnStepTable[direction],
                                 10 + DirectionRowStepTable[direction]);
    goblin->hit_points = goblin->max_hit_points = 10000;
  }
  for (int level_kind : {-1, kLevelKindIceCastleFirst}) {
    SetLevelKind(level_kind);
    // Makes sure the second round really is a snow storm; if it were not, the check for missing
    // fire bolts would say nothing about the rule.
    ASSERT_EQ(IsSnowStormLevel(), level_kind != -1);
    Game.PowerPoints.powerPointBase = 200;
    SetPCPowerPoints(200);
    ElementalStorm();
    const std::string text = Messages();
    int hits = 0;
    // Counts the hits by searching again from one character past the last match. Eight are
    // expected in the snow storm too, so a bolt that may not be fire is replaced and not dropped.
    for (size_t at = text.find(" is hit by the "); at != std::string::npos;
         at = text.find(" is hit by the ", at + 1)) {
      ++hits;
    }
    EXPECT_EQ(hits, 8) << text;
    EXPECT_TRUE(Contains(text, "You activate your powers to unleash a mighty elemental storm!"));
    // Each storm costs 120 points, 200 to 80, which is why the points are filled up again at the
    // start of the round.
    EXPECT_EQ(GetPCPowerPoints(), 80);
    if (level_kind != -1) {
      EXPECT_FALSE(Contains(text, "fire bolt")) << text;
    }
  }
}

TEST_F(ClassPowerActions, RaisingFiveWraithsOnThirtyPowerPointsOvertaxesTheNecromancer) {
  BeClass(kNecromancer, 32);
  Game.PowerPoints.powerPointBase = 100;
  SetPCPowerPoints(30);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{19, 4}, {20, 4}, {21, 4}, {19, 6}, {21, 6}}) {
    std::unique_ptr<Item> corpse = test::Stack(kCorpse, 1);
    corpse->special = kGoblin;
    AddItemAt(x, y, std::move(corpse));
  }
  UpdateView();
  AnimateWraiths();
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You animate 5 " + GetMonsterTypePlural(kWraith) + ".")) << text;
  EXPECT_TRUE(Contains(text, "In doing so you overtax yourself!")) << text;
  // The 30 points do not cover five wraiths, but none is held back: all five rise, the points end
  // at 0 and the strain is recorded as the ending description.
  EXPECT_EQ(GetPCPowerPoints(), 0);
  EXPECT_EQ(Game.Vitals.hitPoints, 10);
  EXPECT_TRUE(Contains(GetEndingDescription(), "overtaxed himself by animating too many")) << GetEndingDescription();
  const std::vector<Monster*> raised = MonstersOnLevel();
  ASSERT_EQ(raised.size(), 5u);
  for (const Monster* wraith : raised) {
    EXPECT_EQ(wraith->type, kWraith);
    EXPECT_EQ(wraith->attitude, kAttitudeCompanion);
    EXPECT_NE(wraith->flags & kMonsterBoundServant, 0u);
    // The wraith stands where its corpse lay and the corpse is used up. That leaves the second
    // power below with nothing to raise.
    EXPECT_FALSE(HasItemsAt(wraith->x, wraith->y));
  }
  AnimateGhuls();
  EXPECT_EQ(Messages(), "You fail to animate any corpses.");
}

TEST_F(ClassPowerActions, TheHolySymbolTurnsUndeadInSightOrPrays) {
  std::unique_ptr<Item> symbol = test::Stack(kHolySymbol, 1);
  UseItemResult result;
  Game.Vitals.turnCounter = 7;
  const int64_t favor = GetPCGodFavor();
  // The test keeps ownership of the symbol and passes a plain pointer; it is named as coming from
  // the backpack without being put there. With no undead in sight the PC prays without any key
  // being typed.
  ApplyItem(&result, symbol.get(), kBackpackSource);
  EXPECT_EQ(Messages(), "You pray.");
  EXPECT_EQ(GetPCGodFavor(), favor + 1);
  PutMonster(kSkeleton, 22, 5);
  // With a skeleton in view the symbol can turn as well as pray, and T chooses turning.
  Type("T");
  ApplyItem(&result, symbol.get(), kBackpackSource);
  EXPECT_TRUE(Contains(Messages(), "You invoke the name of"));
}

}  // namespace
}  // namespace varn
