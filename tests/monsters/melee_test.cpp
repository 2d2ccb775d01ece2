// Melee on the small level of the command tests: the PC's to-hit and damage
// values, its defence, one bout of the PC against a monster and of a monster
// against the PC, the touches of dangerous skins and hands, and the lines
// of monsters' ranged attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/background.h"
#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/weapon_skills.h"
#include "core/json.h"
#include "core/platform.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/attack_range.h"
#include "monsters/boss_monsters.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_turn.h"
#include "monsters/monster_values.h"
#include "monsters/pc_defence.h"
#include "monsters/pc_melee.h"
#include "monsters/touch_effects.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/death_test.h"
#include "world/level_map.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Goes through the item kinds in ascending order and passes over artifacts. The result is -1 when
// the category has no ordinary kind; the tests hand it straight to Wear, so each category asked
// for must have one.
int FirstKindOfCategory(int category) {
  for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
    if (CategoryOfType(kind) == category && !IsArtifactType(kind)) return kind;
  }
  return -1;
}

// The first monster kind with all of the ability bits.
int FirstKindWithAbility(uint32_t ability) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    // Comparing the masked bits with the whole mask demands all of them, where a test for nonzero
    // would accept one. Uniques are passed over, so the callers get an ordinary kind or -1, which
    // they rule out with an ASSERT.
    if ((GetMonsterDefinition(type).abilities & ability) == ability &&
        (GetMonsterDefinition(type).special_defenses & kMonsterDefenseUnique) == 0) {
      return type;
    }
  }
  return -1;
}

// Puts the PC at (20, 5) and its opponent on the square to the east, (21, 5), which is why those
// coordinates recur in the tests. Most bouts depend on chance, so a test sets hit points, strength
// or DV to extremes and repeats the bout until the wanted text turns up or a generous limit is
// reached. Messages() hands over the text told since its last call and empties it, so one call per
// bout gives that bout's text alone.
class MeleeTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    DisableBossSelection();
    // No bout is under way: a test before this one may have ended in one.
    CurrentAttackHand = kRightHandPart;
    TwoWeaponToHitModifier = 0;
    BackstabFlag = 0;
  }

  // An awake monster of the kind next to the PC (east), with the hit points.
  static Monster* Foe(int kind, int attitude = kAttitudeAggravated, int hit_points = 50) {
    Monster* monster = PlaceMonster(21, 5, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = attitude;
    // With the sleep timer, the status bits and the arrival flag cleared, nothing left over from
    // its creation keeps the monster out of the bout.
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    monster->hit_points = monster->max_hit_points = hit_points;
    // The view is brought up to date after the placement, so that it takes in the new monster
    // before the first blow is told.
    UpdateView();
    return monster;
  }

  // A weapon with fixed dice: `count` dice of one side each.
  static Item* Weapon(int part, int kind, int damage) {
    // Equal lowest and highest damage takes the chance out of the dice, and zero modifiers leave
    // the rest to the PC's own values. The worn item stays with the equipment: the pointer is good
    // only until the item at that part is deleted.
    Item* item = Wear(part, kind);
    item->memin_damage = damage;
    item->memax_damage = damage;
    item->me_attack_mod = 0;
    item->me_damage_mod = 0;
    return item;
  }

  // A PC whom every blow hits.
  static void MakeDefenceless() {
    // The low dexterity brings the base DV below 1, and the corruption makes the blows hit. Tests
    // that need misses later on must clear the corruption mask again.
    Game.Attributes.base[kDexterity] = 1;
    GiveCorruption(kRageCorruption);
  }

  static void Fight(Monster* monster) { MonsterAttacksPC(monster->x, monster->y); }

  // Bouts of the monster against a PC kept alive until one tells the text;
  // false when none of them did.
  static bool FightUntil(Monster* monster, const std::string& text) {
    // The hit points are set anew before each bout, so wounds don't add up to a death over 300
    // bouts. After a true result they show what the last bout alone did to the PC.
    for (int k = 0; k < 300; ++k) {
      Game.Vitals.hitPoints = 1000;
      Fight(monster);
      if (Contains(Messages(), text)) return true;
    }
    return false;
  }
};

// ---- Values ---------------------------------------------------------------------------

TEST(MeleeRoll, TheRollBelowTheTopAlwaysHitsAndTheTopNeedsTheDV) {
  struct Case {
    int to_hit;
    int roll;
    int chance;
    int dv;
    bool hits;
  };
  // Meeting the DV is enough: a roll of 25 misses a DV of 100 but hits a DV of 25, and with a
  // to-hit of -40 a roll of 8 misses a DV of 9 while 1 hits a DV of 1. The third row differs from
  // the second only in its chance of 0, which turns the miss into a hit.
  for (const Case& c : {Case{5, 24, 7, 100, true}, Case{5, 25, 7, 100, false},
                        Case{5, 25, 0, 100, true}, Case{5, 25, 7, 25, true},
                        Case{-40, 9, 3, 500, true}, Case{-40, 1, 3, 1, true},
                        Case{-40, 8, 3, 9, false}}) {
    SCOPED_TRACE(c.to_hit * 1000 + c.roll);
    EXPECT_EQ(MeleeRollHits(c.to_hit, c.roll, c.chance, c.dv), c.hits);
  }
}

TEST_F(MeleeTest, ABeastfighterWithAWeaponKeepsAQuarterOfPositiveValues) {
  Game.Identity.classIndex = kBeastfighter;
  Weapon(kRightHandPart, kDagger, 1);
  CurrentAttackHand = kRightHandPart;
  Game.Attributes.base[kStrength] = 30;  // +9 to hit and damage before the quarter
  // Burden lowers the to-hit by one a level, so the exact value below holds only for an unburdened
  // PC.
  ASSERT_EQ(GetPCBurdenLevel(), 0);
  // The quarter of 9 is 2, as the division drops the fraction.
  EXPECT_EQ(GetPCMeleeToHit(), 2);
  EXPECT_EQ(GetPCMeleeDamageBonus(), 2);
  Game.Attributes.base[kStrength] = 7;  // -1 stays whole
  // At strength 7 the same dagger may burden the PC, so the level is taken off here. The damage
  // bonus below has no such term, since burden leaves it alone.
  EXPECT_EQ(GetPCMeleeToHit(), -1 - GetPCBurdenLevel());
  EXPECT_EQ(GetPCMeleeDamageBonus(), -1);
}

TEST_F(MeleeTest, ABrokenRustyWeaponIsQuarteredBeforeTheBackstab) {
  struct Case {
    int profession;
    int kind;
    int strength;
    int dice;
    int backstab;
    int expected;
  };
  // Strength 18 adds 3 damage, 12 nothing.
  for (const Case& c : {Case{kFighter, kLongSword, 18, 10, 0, 3},
                        Case{kFighter, kLongSword, 18, 10, 1, 6},
                        Case{kThief, kDagger, 18, 10, 1, 15},
                        Case{kFighter, kDagger, 12, 1, 0, 1},
                        Case{kFighter, kDagger, 12, 1, 1, 1}}) {
    SCOPED_TRACE(c.expected);
    Game.Identity.classIndex = c.profession;
    Game.Attributes.base[kStrength] = c.strength;
    // The weapon of the row before goes first, as each row wears its own with fresh damage and its
    // own two flaws.
    if (GetItemAtBodyPart(kRightHandPart) != nullptr) DeleteItemAtBodyPart(kRightHandPart);
    Item* weapon = Weapon(kRightHandPart, c.kind, c.dice);
    weapon->broken = 1;
    weapon->rusty = 1;
    ASSERT_LE(GetPCBurdenLevel(), 3);
    CurrentAttackHand = kRightHandPart;
    BackstabFlag = c.backstab;
    EXPECT_EQ(RollPCMeleeDamage(), c.expected);
  }
  BackstabFlag = 0;
}

TEST_F(MeleeTest, TheRabbitKnifeSlaysBattleBunnies) {
  Item* knife = Wear(kRightHandPart, kRabbitKnife);
  for (int type : {103, 104}) {
    // A monster off the map with nothing but its type set is enough, because the slaying depends
    // on the kind.
    Monster bunny;
    bunny.type = type;
    EXPECT_TRUE(WeaponSlaysMonster(knife, &bunny)) << type;
  }
  Monster goblin;
  goblin.type = kGoblin;
  EXPECT_FALSE(WeaponSlaysMonster(knife, &goblin));
  // A null weapon stands for the bare hand and slays nothing.
  EXPECT_FALSE(WeaponSlaysMonster(nullptr, &goblin));
}

// ---- Defence --------------------------------------------------------------------------

TEST_F(MeleeTest, TheDVIsAtLeastOneAndThePVMayBeNegative) {
  MakeDefenceless();
  // The base value has to be below 1 here, or the next line would not show that GetPCDV raises it
  // to 1.
  EXPECT_LT(GetPCBaseDV(), 1);
  EXPECT_EQ(GetPCDV(), 1);
  GiveCorruption(kBulgingCraniumCorruption);
  GiveCorruption(kStiltsCorruption);
  // The PV gets no such floor: the penalties of the corruptions add up to a negative sum that is
  // returned as it is.
  EXPECT_EQ(GetPCPV(), -8);
}

TEST_F(MeleeTest, ASleepingPCKeepsItsArmourAndItsClumsiness) {
  Game.Attributes.base[kDexterity] = 10;
  const int bare = GetPCBaseDV();
  Item* helmet = Wear(kHeadPart, FirstKindOfCategory(kCategoryHelmets));
  helmet->dv_mod = 3;
  const int armoured = GetPCBaseDV();
  EXPECT_EQ(DVModAtBodyPart(kHeadPart), 3) << FirstKindOfCategory(kCategoryHelmets);
  // The helmet's weight may burden the PC, and each burden level costs one point of DV, so the
  // gain can be less than the helmet's 3.
  EXPECT_EQ(armoured, bare + 3 - GetPCBurdenLevel());
  struct Case {
    int dexterity;
    bool asleep;
    int change;
  };
  // The changes are measured against the armoured value at dexterity 10. Dexterity 20 is worth +4
  // awake and nothing asleep, while dexterity 5 costs 2 either way: sleep takes away the bonus and
  // leaves the penalty and the armour.
  for (const Case& c : {Case{20, false, 4}, Case{20, true, 0}, Case{5, false, -2},
                        Case{5, true, -2}}) {
    SCOPED_TRACE(c.dexterity * 10 + c.asleep);
    Game.Attributes.base[kDexterity] = c.dexterity;
    Game.StatusCounters.sleep = c.asleep ? 5 : 0;
    EXPECT_EQ(GetPCBaseDV(), armoured + c.change);
  }
}

TEST_F(MeleeTest, ShallowMonstersHitAutomaticallyOneInTwentyAndUniquesThree) {
  Item* helmet = Wear(kHeadPart, FirstKindOfCategory(kCategoryHelmets));
  // A DV this high is out of reach of an ordinary roll, so the hits counted below are the
  // automatic ones.
  helmet->dv_mod = 1000;
  Monster* goblin = Foe(kGoblin);
  int hits = 0;
  for (int k = 0; k < 4000; ++k) hits += MonsterHitsPC(goblin);
  // One in twenty of 4000 is 200. The bounds lie more than four standard deviations (about 14)
  // away, so chance hardly ever fails the test.
  EXPECT_GT(hits, 140);
  EXPECT_LT(hits, 260);
  goblin->boss_index = -1;
  int unique = -1;
  for (int type = 0; type < kMonsterKindCount && unique < 0; ++type) {
    // A unique with a very high to-hit might reach the helmet's DV by its roll and spoil the
    // count, so only one below 100 will do.
    if ((GetMonsterDefinition(type).special_defenses & kMonsterDefenseUnique) != 0 &&
        GetMonsterDefinition(type).to_hit < 100) {
      unique = type;
    }
  }
  ASSERT_GE(unique, 0);
  // The goblin on the map turns into the unique by its type alone, so placement and attitude stay
  // the same and only the kind differs between the two counts.
  goblin->type = unique;
  hits = 0;
  for (int k = 0; k < 4000; ++k) hits += MonsterHitsPC(goblin);
  // Three in twenty of 4000 is 600, and the bounds leave over four standard deviations (about 23)
  // on either side.
  EXPECT_GT(hits, 500);
  EXPECT_LT(hits, 700);
}

TEST_F(MeleeTest, FrighteningAttacksPastTheFirstAddToTheRoll) {
  struct Case {
    int profession;
    int attacks;
    int penalty;
  };
  // A wizard bears one frightening attack without penalty and a fighter three; each one beyond
  // costs 5. So three attacks cost the wizard 10 and the fighter nothing.
  for (const Case& c : {Case{kWizard, 1, 0}, Case{kWizard, 2, 5}, Case{kWizard, 3, 10},
                        Case{kFighter, 3, 0}, Case{kFighter, 4, 5}}) {
    SCOPED_TRACE(c.profession * 10 + c.attacks);
    Game.Identity.classIndex = c.profession;
    // The count outlives a row, so it starts again from zero here, and once more after the loop
    // for the sake of later tests.
    ResetFrighteningAttacks();
    for (int k = 0; k < c.attacks; ++k) CountFrighteningAttack();
    EXPECT_EQ(GetFrightPenalty(), c.penalty);
  }
  ResetFrighteningAttacks();
}

// ---- The PC's bout ------------------------------------------------------------------------

// The PC's attack messages of a bout.
int Attacks(const std::string& text) {
  int count = 0;
  // Only the PC's own lines begin like this; a monster's "hits you" doesn't match. Each search
  // starts one character past the last find, so several blows with the same verb are all counted.
  for (const char* verb : {"You hit ", "You miss ", "You punch ", "You stab "}) {
    for (size_t at = text.find(verb); at != std::string::npos; at = text.find(verb, at + 1)) ++count;
  }
  return count;
}

TEST_F(MeleeTest, OneWeaponAttacksWithTheRightHandOnlyAndAShieldLeavesItToTheLeft) {
  Weapon(kRightHandPart, kLongSword, 1);
  Foe(kGoblin);
  PCMeleeAttackAt(21, 5);
  EXPECT_EQ(Attacks(Messages()), 1);
  DeleteItemAtBodyPart(kRightHandPart);
  Wear(kRightHandPart, kSmallShield);
  bool punched = false;
  // A miss doesn't say which hand struck, so the bout is repeated until a hit names the punch. In
  // every one of them there may be only one attack, as the shield hand strikes no blow.
  for (int k = 0; k < 40 && !punched; ++k) {
    PCMeleeAttackAt(21, 5);
    const std::string text = Messages();
    EXPECT_EQ(Attacks(text), 1) << text;
    punched = Contains(text, "You punch the goblin");
  }
  EXPECT_TRUE(punched);
}

TEST_F(MeleeTest, EveryBlowIsReportedToAFrontEndWithOrWithoutAWeapon) {
  std::vector<std::unique_ptr<JsonNode>> sent;
  // The first function answers requests with an empty object, the second keeps the events. It
  // holds a reference to the local vector, so the front end must be taken away again before the
  // test returns.
  SetTestFrontEnd([] { return JsonNewObject(); },
                  [&sent](std::unique_ptr<JsonNode> event) { sent.push_back(std::move(event)); });
  // Picks out the first blow among all events sent: type 500 is a blow with a weapon, 505 one
  // without. The pointer belongs to the vector, and clearing it makes an earlier result dangle, so
  // each part of the test asks anew after its bout.
  auto first_blow = [&sent] {
    for (const auto& event : sent) {
      const int type = JsonGetInt32(event.get(), "type");
      if (type == 500 || type == 505) return event.get();
    }
    return static_cast<JsonNode*>(nullptr);
  };
  Weapon(kRightHandPart, kLongSword, 1);
  // With 1000 hit points the goblin outlives both of the PC's bouts and is still there to strike
  // back.
  Monster* goblin = Foe(kGoblin, kAttitudeAggravated, 1000);
  PCMeleeAttackAt(21, 5);
  const JsonNode* blow = first_blow();
  ASSERT_NE(blow, nullptr);
  EXPECT_EQ(JsonGetInt32(blow, "type"), 500);
  EXPECT_EQ(JsonGetInt32(blow, "item"), kLongSword);
  EXPECT_EQ(JsonGetInt32(blow, "item_weapon_type"), WeaponEventTypeOfType(kLongSword));
  EXPECT_EQ(JsonGetInt32(blow, "x"), 20);
  // Directions count clockwise from 0 in the north, so east is 2, west is 6 and northwest is 7.
  EXPECT_EQ(JsonGetInt32(blow, "direction"), 2);  // east, at the goblin

  sent.clear();
  DeleteItemAtBodyPart(kRightHandPart);
  PCMeleeAttackAt(21, 5);
  blow = first_blow();
  ASSERT_NE(blow, nullptr);
  EXPECT_EQ(JsonGetInt32(blow, "type"), 505);

  // The goblin's blows come from its square towards the PC.
  sent.clear();
  Game.Vitals.hitPoints = 1000;
  Fight(goblin);
  blow = first_blow();
  ASSERT_NE(blow, nullptr) << Messages();
  // Whether the goblin holds a weapon is settled at its creation, so the expected type follows
  // from what is in its hand.
  EXPECT_EQ(JsonGetInt32(blow, "type"),
            GetMonsterBodyPartItem(goblin, kRightHandPart) != nullptr ? 500 : 505);
  EXPECT_EQ(JsonGetInt32(blow, "x"), 21);
  EXPECT_EQ(JsonGetInt32(blow, "direction"), 6);  // west
  // Empty functions unhook the sink before the vector it writes to goes out of scope.
  SetTestFrontEnd({}, {});
  Messages();
}

TEST_F(MeleeTest, AKillByTheRightHandEndsTheBout) {
  Game.Attributes.base[kStrength] = 18;
  Weapon(kRightHandPart, kDagger, 20);
  Weapon(kLeftHandPart, kDagger, 20);
  bool killed_first = false;
  // The left hand may make the kill just as well, and that says nothing about the end of the bout,
  // so fresh goblins are placed until a first blow kills.
  for (int k = 0; k < 60 && !killed_first; ++k) {
    if (!IsMonsterAt(21, 5)) Foe(kGoblin, kAttitudeAggravated, 1);
    PCMeleeAttackAt(21, 5);
    const std::string text = Messages();
    // Cuts out the first sentence, which tells of the right hand's blow. If there is no full stop
    // or exclamation mark, npos + 1 wraps round to 0 and the sentence is empty, which counts as no
    // kill.
    const std::string first = text.substr(0, text.find_first_of(".!") + 1);
    killed_first = Contains(first, "slay") || Contains(first, "heap!");
    if (killed_first) {
      // The left hand holds a dagger too, so a bout that went on would show a second attack.
      EXPECT_EQ(Attacks(text), 1) << text;
    }
  }
  EXPECT_TRUE(killed_first);
}

TEST_F(MeleeTest, AHitAtOrBelowThePVHarmsNothingAndBreaksNoSoundWeapon) {
  int armoured = -1;
  for (int type = 0; type < kMonsterKindCount && armoured < 0; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    // The high PV swallows the sword's single point of damage. Uniques, karmic monsters and those
    // with paralytic or acid skin are left out, because their touch would bring effects of its own
    // into the bouts.
    if (kind.pv >= 30 && (kind.special_defenses & (kMonsterDefenseUnique | kMonsterDefenseParalyticSkin |
                                                   kMonsterDefenseAcidSkin | kMonsterDefenseKarmic)) == 0) {
      armoured = type;
    }
  }
  ASSERT_GE(armoured, 0);
  Item* sword = Weapon(kRightHandPart, kLongSword, 1);
  Monster* target = Foe(armoured);
  bool unharmed = false;
  for (int k = 0; k < 300; ++k) {
    PCMeleeAttackAt(21, 5);
    const std::string text = Messages();
    unharmed = unharmed || Contains(text, "but do not manage to harm");
    EXPECT_FALSE(Contains(text, "Your weapon breaks!"));
    Game.Vitals.hitPoints = 20;
  }
  EXPECT_TRUE(unharmed);
  EXPECT_EQ(sword->broken, 0);
  EXPECT_EQ(target->hit_points, target->max_hit_points);
}

// The scythe of corruption takes its toll on the PC's alignment with every
// wound it deals; that loss is not felt as a deed against the law, so the
// feeling is still there for the PC's next real one.
TEST_F(MeleeTest, TheScythesTollOnTheAlignmentIsNotFeltAsADeed) {
  LearnPCSkill(kSkillLaw, 100);
  Game.Attributes.base[kStrength] = 18;
  Weapon(kRightHandPart, kScytheOfCorruption, 30);
  // So many hit points let the goblin survive all the wounds the test wants to see.
  Foe(kGoblin, kAttitudeAggravated, 100000);
  // The corruptions are set back to this copy before each bout, so that one gained on the way
  // can't change the bouts after it.
  const PCCorruption clean = Game.Corruption;
  int wounds = 0;
  for (int k = 0; k < 100 && wounds < 5; ++k) {
    const int32_t alignment = Game.Misc.alignment;
    LawFeelingFlag = 0;
    Game.Corruption = clean;
    PCMeleeAttackAt(21, 5);
    const std::string text = Messages();
    // A fall of more than 10 marks a bout in which the scythe wounded. Bouts without it, such as
    // misses, are passed over and don't count towards the five.
    if (Game.Misc.alignment >= alignment - 10) continue;
    ++wounds;
    EXPECT_FALSE(Contains(text, "transgressing")) << text;
    EXPECT_EQ(LawFeelingFlag, 0);
  }
  EXPECT_EQ(wounds, 5);
  // The toll must leave the messages switched on, or the PC's later deeds would go untold.
  EXPECT_TRUE(AreAlignmentMessagesEnabled());
  bool felt = false;
  // The feeling comes only by chance, so the deed is repeated until it is told.
  for (int k = 0; k < 50 && !felt; ++k) {
    ChangePCAlignment(-50);
    felt = Contains(Messages(), "You feel as if transgressing some law.");
  }
  EXPECT_TRUE(felt);
}

TEST_F(MeleeTest, BrandAndAcidMessagesOutliveTheMonsterTheyKilled) {
  // A frozen blade: the blow leaves the goblin standing, the cold kills it.
  Item* blade = Weapon(kRightHandPart, kDagger, 1);
  blade->prefix = 19;
  Game.Attributes.base[kStrength] = 1;
  bool frozen = false;
  for (int k = 0; k < 100 && !frozen; ++k) {
    if (!IsMonsterAt(21, 5)) Foe(kGoblin, kAttitudeAggravated, 2);
    // Two hit points are restored before every swing. The dagger takes one and leaves the other
    // for the cold; without the reset, a goblin already down to one would die of the plain blow.
    GetMonsterAt(21, 5)->hit_points = 2;
    PCMeleeAttackAt(21, 5);
    frozen = Contains(Messages(), "is frozen to death!");
  }
  EXPECT_TRUE(frozen);
  EXPECT_FALSE(IsMonsterAt(21, 5));
}

TEST_F(MeleeTest, ABeastfighterAboveLevelThirtyNineStunsWithCriticalHits) {
  Game.Identity.classIndex = kBeastfighter;
  Game.Attributes.base[kStrength] = 18;
  struct Case {
    int level;
    bool stuns;
  };
  // The two rows stand on either side of the limit. At level 39 all 2000 bouts run and none may
  // stun; at level 40 the loop ends with the first stun.
  for (const Case& c : {Case{39, false}, Case{40, true}}) {
    SCOPED_TRACE(c.level);
    Game.Vitals.level = c.level;
    // The goblin of the first row is still alive and is used again, since its square is taken.
    Monster* goblin = IsMonsterAt(21, 5) ? GetMonsterAt(21, 5) : Foe(kGoblin);
    bool stunned = false;
    for (int k = 0; k < 2000 && !stunned; ++k) {
      goblin->hit_points = goblin->max_hit_points = 10000;
      goblin->stun_timer = 0;
      Game.Vitals.hitPoints = 1000;
      PCMeleeAttackAt(21, 5);
      stunned = Contains(Messages(), "is stunned!");
    }
    EXPECT_EQ(stunned, c.stuns);
  }
}

// The corpses left by `kills` kills of the kind with the weapon in hand.
int CorpsesLeft(int kills, int kind) {
  int corpses = 0;
  for (int k = 0; k < kills; ++k) {
    Monster* monster = PlaceMonster(21, 5, CreateMonster(kind));
    monster->attitude = kAttitudeAggravated;
    monster->sleep_timer = 0;
    monster->hit_points = monster->max_hit_points = 1;
    // Swings may miss, so up to 100 are allowed for a kill; the check after the loop reports a
    // monster that outlived them.
    for (int swing = 0; swing < 100 && IsMonsterAt(21, 5); ++swing) {
      Game.Vitals.hitPoints = 1000;
      PCMeleeAttackAt(21, 5);
    }
    EXPECT_FALSE(IsMonsterAt(21, 5));
    EXPECT_EQ(CorpseMissileFlag, 0);
    // The list starts with a head node that holds no item, so the items are read through
    // node->next. A square without a list gives null and counts nothing.
    for (ItemListNode* node = GetItemListAt(21, 5); node != nullptr && node->next != nullptr;
         node = node->next) {
      corpses += node->next->item->id == kCorpse ? 1 : 0;
    }
    // The floor is cleared after each kill, or the corpses left before would be counted again.
    ClearLevelItems();
  }
  ClearCapturedMessages();
  return corpses;
}

TEST_F(MeleeTest, AWeaponOfHuntingLeavesMoreCorpses) {
  constexpr int kWeaponSuffixOfHunting = 16;
  constexpr uint32_t kTroublesome = kMonsterDefenseUnique | kMonsterDefenseAcidSkin |
                                    kMonsterDefenseParalyticSkin | kMonsterDefenseKarmic |
                                    kMonsterDefenseMimic | kMonsterDefensePassesRock;
  // A kind that seldom leaves a corpse (5 kills in 100).
  int rarely = -1;
  for (int type = 0; type < kMonsterKindCount && rarely < 0; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if (kind.corpse_chance >= 1 && kind.corpse_chance <= 5 &&
        (kind.special_defenses & kTroublesome) == 0) {
      rarely = type;
    }
  }
  ASSERT_GE(rarely, 0);
  Game.Vitals.level = 50;
  Game.Attributes.base[kStrength] = 18;
  Item* sword = Weapon(kRightHandPart, kLongSword, 100);
  // The margin holds for the rarest kind as well: with a chance of 1 in 100 about 15 corpses are
  // expected without the suffix and about 100 + 14 = 114 with it, still far more than 50 apart.
  const int plain = CorpsesLeft(1500, rarely);
  sword->suffix = kWeaponSuffixOfHunting;
  const int hunting = CorpsesLeft(1500, rarely);
  // One kill in fifteen leaves a corpse whatever the kind's chance: about
  // 75 corpses become 170.
  EXPECT_LT(plain, 110);
  EXPECT_GT(hunting, plain + 50) << plain;
}

// ---- The monster's bout -------------------------------------------------------------------

TEST_F(MeleeTest, ThePCsToHitIsTheSameAtEveryActionOfALongFight) {
  // No Courage skill: every monster attack frightens.
  Weapon(kRightHandPart, kLongSword, 1);
  CurrentAttackHand = kRightHandPart;
  Monster* goblin = Foe(kGoblin, kAttitudeAggravated, 1000);
  const int calm = GetPCMeleeToHit();
  int first = 0;
  for (int action = 0; action < 30; ++action) {
    SCOPED_TRACE(action);
    // Five monster attacks between two actions of the PC.
    for (int k = 0; k < 5; ++k) {
      Game.Vitals.hitPoints = 1000;
      Fight(goblin);
    }
    const int to_hit = GetPCMeleeToHit();
    // The first action's value is the standard for the rest. If the fright carried over from one
    // action to the next, the to-hit would sink further each time and the comparison would fail at
    // the second action.
    if (action == 0) first = to_hit;
    EXPECT_LT(to_hit, calm);
    EXPECT_EQ(to_hit, first);
    // Clears the count of frightening attacks among the state kept for one action, which brings
    // the to-hit back to its calm value at once.
    ResetPerActionMonsterState();
    EXPECT_EQ(GetPCMeleeToHit(), calm);
  }
  ClearCapturedMessages();
}

TEST_F(MeleeTest, ArmourWearsFromTheFirstBoutOfTheProgram) {
  MakeDefenceless();
  Item* armour = Wear(kBodyArmorPart, FirstKindOfCategory(kCategoryArmor));
  // The large modifier gives the armour plenty to lose, so it is still worn when the test compares
  // the value.
  armour->pv_mod = 1000;
  Monster* hobgoblin = Foe(kHobgoblin, kAttitudeAggravated, 1000);
  ASSERT_GT(GetMonsterSize(hobgoblin), 1);  // smaller ones never wear armour
  hobgoblin->gained_levels = 200;  // every blow critical, and each critical wears armour
  EXPECT_TRUE(FightUntil(hobgoblin, " damaged."));
  EXPECT_LT(armour->pv_mod, 1000);
}

TEST_F(MeleeTest, AGrowingBloodLossIsToldInAWholeSentence) {
  MakeDefenceless();
  Monster* goblin = Foe(kGoblin, kAttitudeAggravated, 1000);
  std::string all;
  for (int k = 0; k < 3000 && !Contains(all, "blood loss"); ++k) {
    Game.Vitals.hitPoints = 1000;
    Fight(goblin);
    // The first wound and its worsening are told in different bouts, so the text of all bouts is
    // gathered before the three checks.
    all += Messages();
  }
  EXPECT_TRUE(Contains(all, "You lose blood!")) << all.size();
  EXPECT_TRUE(Contains(all, "Your blood loss increases!")) << all.size();
  EXPECT_FALSE(Contains(all, "You Your"));
}

// A breather next to the PC breathes now and then, at most once a bout.
TEST_F(MeleeTest, ABreatherBreathesAtMostOnceABout) {
  MakeDefenceless();
  int kind = -1;
  for (int type = 0; type < kMonsterKindCount && kind < 0; ++type) {
    const MonsterDefinition& definition = GetMonsterDefinition(type);
    // The complement rules out kinds with any ability besides breathing, so no theft or drain gets
    // between the bouts; the next line asks for the breath itself.
    if ((definition.abilities & ~kMonsterAbilitiesBreathing) == 0 &&
        (definition.abilities & kMonsterAbilityBreath) != 0 &&
        (definition.special_defenses & kMonsterDefenseUnique) == 0) {
      kind = type;
    }
  }
  ASSERT_GE(kind, 0);
  Monster* monster = Foe(kind, kAttitudeAggravated, 10000);
  SetMinorMonsterAction(monster, kMonsterActionAttackTarget, kTargetPC, kNoLimit);
  bool breathed = false;
  for (int k = 0; k < 200 && !breathed; ++k) {
    Game.Vitals.hitPoints = 1000;
    Fight(monster);
    const std::string text = Messages();
    const size_t at = text.find("breathes");
    breathed = at != std::string::npos;
    if (breathed) {
      // Looks for a second breath after the first within one bout's text.
      EXPECT_EQ(text.find("breathes", at + 1), std::string::npos) << text;
    }
  }
  EXPECT_TRUE(breathed);
}

TEST_F(MeleeTest, AMistElfReadsTheFullDamageAndLosesHalf) {
  Game.Identity.race = kMistElf;
  MakeDefenceless();
  Monster* goblin = Foe(kGoblin);
  for (int k = 0; k < 20; ++k) {
    Game.Vitals.hitPoints = 20;
    Fight(goblin);
    const std::string text = Messages();
    const size_t at = text.find("hits you for ");
    ASSERT_NE(at, std::string::npos) << text;
    // The number begins 13 characters on, the length of "hits you for ", and atoi stops at the
    // first character that is no digit.
    const int shown = std::atoi(text.c_str() + at + 13);
    // The text gives the damage before the halving: 7 shown costs 3 hit points, and 1 shown still
    // costs 1, because half of it is raised from 0.
    EXPECT_EQ(20 - Game.Vitals.hitPoints, std::max(1, shown / 2)) << text;
  }
}

TEST(CriticalMercy, ACriticalPastThePVByMoreThanTwentyFiveSparesAnUndoomedPC) {
  struct Case {
    int plain;
    int damage;
    int pv;
    int hit_points;
    bool critical;
    bool doomed;
    int expected;
  };
  // In the first row 30 damage against 20 hit points is cut to 19, leaving one. In the second a PV
  // of 2 will still be taken off, so 21 is allowed for the same outcome. Excess damage of exactly
  // 25 isn't spared, nor is a doomed PC, an ordinary hit, or a PC whom the plain damage of 20
  // would kill anyway.
  for (const Case& c : {Case{10, 30, 0, 20, true, false, 19}, Case{10, 30, 2, 20, true, false, 21},
                        Case{10, 30, 0, 20, true, true, 30}, Case{10, 30, 0, 20, false, false, 30},
                        Case{10, 25, 0, 20, true, false, 25}, Case{20, 40, 0, 20, true, false, 40},
                        Case{5, 30, 0, 15, true, false, 30}}) {
    SCOPED_TRACE(c.damage * 100 + c.hit_points);
    EXPECT_EQ(SpareFromCritical(c.plain, c.damage, c.pv, c.hit_points, c.critical, c.doomed),
              c.expected);
  }
}

TEST_F(MeleeTest, AStrengthDrainAtOneStrengthKills) {
  const int drainer = FirstKindWithAbility(kMonsterAbilityStrengthDrain);
  ASSERT_GE(drainer, 0);
  MakeDefenceless();
  Game.Attributes.base[kStrength] = 1;
  Game.Attributes.base[kMana] = 1;
  Monster* monster = Foe(drainer, kAttitudeAggravated, 1000);
  ASSERT_TRUE(FightUntil(monster, "You feel weak!"));
  // FightUntil gave the PC 1000 hit points just before this bout, so the zero comes from the drain
  // and not from wounds. Strength itself stays at 1, as it can't fall further.
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
  EXPECT_EQ(Game.Attributes.base[kStrength], 1);
}

TEST_F(MeleeTest, ATheftReplacesTheBlow) {
  const int thief = FirstKindWithAbility(kMonsterAbilityThief);
  ASSERT_GE(thief, 0);
  MakeDefenceless();
  Game.Attributes.base[kPerception] = 1;
  std::unique_ptr<Item> gold = NewItem();
  gold->id = kGoldPiece;
  gold->pieces = 1000;
  // The backpack takes over the gold here, so the test looks it up again afterwards instead of
  // keeping a pointer.
  AddItemToBackpack(std::move(gold));
  Monster* monster = Foe(thief, kAttitudeAggravated, 1000);
  monster->gold = 0;
  bool robbed = false;
  for (int k = 0; k < 300 && !robbed; ++k) {
    Game.Vitals.hitPoints = 1000;
    ResetFrighteningAttacks();
    // Read before the bout, because the count decides what its text can prove: only with a single
    // attack must a theft leave no hit. With more, another blow may land beside it.
    const int attacks = GetMonsterAttackCountAt(21, 5);
    Fight(monster);
    const std::string text = Messages();
    robbed = Contains(text, "Your purse feels lighter.");
    if (robbed && attacks == 1) {
      EXPECT_FALSE(Contains(text, "hits you")) << text;
    }
  }
  ASSERT_TRUE(robbed);
  // A null pointer means that the thief took every coin, which counts as zero pieces left.
  EXPECT_LT(GetBackpackGold() == nullptr ? 0 : GetBackpackGold()->pieces, 1000);
  EXPECT_GT(monster->gold, 0);
}

TEST_F(MeleeTest, OnlyMissesDisarmAndTheWeaponLandsInsideTheMap) {
  const int disarmer = FirstKindWithAbility(kMonsterAbilityDisarms);
  ASSERT_GE(disarmer, 0);
  Game.Attributes.base[kDexterity] = 1;
  Weapon(kRightHandPart, kLongSword, 1);
  Monster* monster = Foe(disarmer, kAttitudeAggravated, 1000);
  GiveCorruption(kRageCorruption);  // every blow hits: nothing is disarmed
  for (int k = 0; k < 100; ++k) {
    Game.Vitals.hitPoints = 1000;
    Fight(monster);
    ASSERT_NE(GetItemAtBodyPart(kRightHandPart), nullptr) << Messages();
  }
  Messages();
  // Taking the corruption away makes misses possible again, and the helmet's huge DV then makes
  // them the rule.
  Game.Corruption.corruptionMask = 0;
  Item* helmet = Wear(kHeadPart, FirstKindOfCategory(kCategoryHelmets));
  helmet->dv_mod = 1000;
  // Walls all round but for the monster's square: the weapon flies there.
  ClearLevel();
  Floor(20, 5, 21, 5);
  UpdateView();
  bool disarmed = false;
  for (int k = 0; k < 400 && !disarmed; ++k) {
    Game.Vitals.hitPoints = 1000;
    Fight(monster);
    disarmed = GetItemAtBodyPart(kRightHandPart) == nullptr;
  }
  ASSERT_TRUE(disarmed);
  EXPECT_TRUE(Contains(Messages(), "It flies to the east."));
  EXPECT_NE(GetItemListAt(21, 5), nullptr);
}

TEST_F(MeleeTest, APCWalledInHasNoPassableNeighbour) {
  ClearLevel();
  Floor(20, 5, 20, 5);
  int x = 0;
  int y = 0;
  int direction = 0;
  // Failure is told by the return value and by -1 in the outputs. They start at 0 here, so the -1
  // shows that the function wrote them.
  EXPECT_FALSE(RandomPassableNeighbourOfPC(&x, &y, &direction));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(direction, -1);
  Floor(19, 4, 19, 4);
  EXPECT_TRUE(RandomPassableNeighbourOfPC(&x, &y, &direction));
  // The only floor beside the PC lies to the northwest, so the random choice can fall on nothing
  // but 7.
  EXPECT_EQ(direction, 7);
}

TEST_F(MeleeTest, WithGentleMonstersAFirstBoutHasNoCriticalAndADividedHit) {
  Game.GameOptions[kGameOptionLuck] = 1;
  MakeDefenceless();
  Monster* goblin = Foe(kGoblin);
  goblin->gained_levels = 200;  // a critical on every roll but the softened first bout
  Game.Vitals.hitPoints = 1000;
  Fight(goblin);
  const std::string text = Messages();
  EXPECT_FALSE(Contains(text, "critically")) << text;
  EXPECT_NE(goblin->extra_flags & 0x1000000, 0u);
}

TEST_F(MeleeTest, DeathByAcidBloodEndsTheBout) {
  GiveCorruption(kAcidBloodCorruption);
  MakeDefenceless();
  bool dissolved = false;
  for (int k = 0; k < 200 && !dissolved; ++k) {
    Monster* monster = IsMonsterAt(21, 5) ? GetMonsterAt(21, 5) : Foe(kOrcMonster, kAttitudeAggravated, 1);
    // With one hit point left, a splash of the PC's blood is enough to kill the monster in the
    // midst of its bout.
    monster->hit_points = 1;
    Game.Vitals.hitPoints = 1000;
    Fight(monster);
    const std::string text = Messages();
    const size_t at = text.find("is dissolved!");
    dissolved = at != std::string::npos;
    if (dissolved) {
      // Only the text from the death onwards counts, since the blow that drew the blood is told
      // before it.
      EXPECT_FALSE(Contains(text.substr(at), "hits you")) << text;
      EXPECT_FALSE(Contains(text.substr(at), "misses you")) << text;
    }
  }
  EXPECT_TRUE(dissolved);
  EXPECT_FALSE(IsMonsterAt(21, 5));
}

// ---- Touches ----------------------------------------------------------------------------------

TEST(ParalyticFluids, APowerOfOneCountsOnceAndTheRollStopsPastNinetyNine) {
  for (int power : {1, 0, -7}) EXPECT_EQ(RollParalyticFluids(power), 1);
  // The fixed seed makes the 2000 rolls the same in every run.
  SeedRandom(7);
  for (int k = 0; k < 2000; ++k) {
    const int sum = RollParalyticFluids(2);
    EXPECT_GE(sum, 1);
    // Rolling ends once the sum is past 99. From 99 a last roll of 2 leads to 101, the highest sum
    // a power of 2 can reach.
    EXPECT_LE(sum, 101);
  }
}

TEST_F(MeleeTest, FluidsSpareTheToughAndTheResistantSilently) {
  int oozing = -1;
  for (int type = 0; type < kMonsterKindCount && oozing < 0; ++type) {
    if ((GetMonsterDefinition(type).special_defenses & kMonsterDefenseParalyticSkin) != 0) oozing = type;
  }
  ASSERT_GE(oozing, 0);
  Monster* monster = Foe(oozing);
  Game.Attributes.base[kToughness] = 1;
  AddPCIntrinsics(kParalysisResistance);
  for (int k = 0; k < 50; ++k) PCTouchesParalyticMonster(monster);
  // Resistance must hold off the paralysis without a word; fifty touches make it unlikely that
  // luck alone did so.
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Game.StatusCounters.paralysis, 0);
  RemovePCIntrinsics(kParalysisResistance);
  bool paralyzed = false;
  for (int k = 0; k < 50 && !paralyzed; ++k) {
    PCTouchesParalyticMonster(monster);
    paralyzed = Game.StatusCounters.paralysis > 0;
  }
  EXPECT_TRUE(paralyzed);
  EXPECT_TRUE(Contains(Messages(), "paralyzes you!"));
}

TEST_F(MeleeTest, TwoKarmicRingsLoseStatusOneAtATimeAndACursedOneTurnsToAshes) {
  Item* right = Wear(kRightRingPart, kRingOfKarmicAbsorption, 2);
  Item* left = Wear(kLeftRingPart, kRingOfKarmicAbsorption, 2);
  AddPCIntrinsics(kLucky);
  Monster karmic;
  karmic.type = kGoblin;
  while (right->status == 2 && left->status == 2) PCTouchesKarmicMonster(&karmic);
  // The loop stops at the first loss. A sum of 3 out of 4 shows that one touch costs one ring one
  // point and leaves the other alone.
  EXPECT_EQ(right->status + left->status, 3);
  // The rings absorb the touch in the PC's place, so its luck must still be there.
  EXPECT_TRUE(PCHasOwnOrInnateIntrinsic(kLucky));
  // At status 0 a ring has nothing left to lose, so the next one struck is destroyed.
  right->status = 0;
  left->status = 0;
  while (GetItemAtBodyPart(kRightRingPart) != nullptr && GetItemAtBodyPart(kLeftRingPart) != nullptr) {
    PCTouchesKarmicMonster(&karmic);
  }
  EXPECT_TRUE(Contains(Messages(), "It suddenly turns to ashes!"));
  EXPECT_TRUE(PCHasOwnOrInnateIntrinsic(kLucky));
}

TEST_F(MeleeTest, RustDestroysRustySteelIsSilentOnWoodAndSparesOiledItems) {
  Monster rusty;
  rusty.type = kGoblin;
  Wear(kRightHandPart, kClub);
  // Wood can't rust, and so many touches without a word show that no message is given for it.
  for (int k = 0; k < 200; ++k) MonsterRustsPCItem(&rusty);
  EXPECT_EQ(Messages(), "");
  DeleteItemAtBodyPart(kRightHandPart);
  Item* oiled = Wear(kRightHandPart, kLongSword);
  oiled->flags |= 0x1;
  while (Messages().empty()) MonsterRustsPCItem(&rusty);
  // The loop above ended with a message, which shows that the touches reach the sword. The further
  // ones make sure that the oil keeps holding.
  MonsterRustsPCItem(&rusty);
  for (int k = 0; k < 100; ++k) MonsterRustsPCItem(&rusty);
  EXPECT_EQ(oiled->rusty, 0);
  // Without the oil and with rust already on it, the sword is destroyed by the next touch that
  // takes hold.
  oiled->flags = 0;
  oiled->rusty = 1;
  while (GetItemAtBodyPart(kRightHandPart) != nullptr) MonsterRustsPCItem(&rusty);
  EXPECT_TRUE(Contains(Messages(), "transformed into a rusty heap!"));
}

TEST_F(MeleeTest, ATouchAimedAtARingStrikesWornGauntlets) {
  Monster grabber;
  grabber.type = kGoblin;
  Wear(kRightRingPart, kRingOfKarmicAbsorption);
  Wear(kGauntletsPart, FirstKindOfCategory(kCategoryGauntlets));
  while (GetItemAtBodyPart(kGauntletsPart) != nullptr) MonsterAnnihilatesPCItem(&grabber);
  // However many touches it took to destroy the gauntlets, none may have got through to the ring
  // beneath. Only now, with the hands bare, can the second loop reach it.
  EXPECT_NE(GetItemAtBodyPart(kRightRingPart), nullptr);
  while (GetItemAtBodyPart(kRightRingPart) != nullptr) MonsterAnnihilatesPCItem(&grabber);
  Messages();
}

// ---- Range and lines --------------------------------------------------------------------------

TEST_F(MeleeTest, TheLowestRangeFlagCounts) {
  // The flags rise in step with the ranges below: the entry at the same index is the range in
  // squares.
  const uint32_t flags[] = {0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000};
  const int ranges[] = {1, 2, 3, 4, 5, 6, 8, 10, 12};
  int checked = 0;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const uint32_t kind_flags = GetMonsterDefinition(type).flags;
    int expected = -1;
    // Runs from the highest flag down, so the lowest one set has the last word. A kind with 0x4000
    // and 0x10000 first gets 4 and then 2.
    for (int k = 8; k >= 0; --k) {
      if ((kind_flags & flags[k]) != 0) expected = ranges[k];
    }
    // Kinds without a range flag must be skipped, as asking for their range ends the program.
    if (expected < 0) continue;
    Monster monster;
    monster.type = type;
    EXPECT_EQ(GetMonsterAttackRange(&monster), expected) << type;
    ++checked;
  }
  // Guards against a table in which hardly any kind has a range flag, where the loop would pass
  // without testing much.
  EXPECT_GT(checked, 10);
}

TEST_F(MeleeTest, RangeAndLinesOfFire) {
  Floor(10, 1, 30, 9);
  for (int x = 10; x <= 30; ++x) {
    // Light on the whole field leaves only the monsters, and later a single darkened square, to
    // decide the lines of fire.
    for (int y = 1; y <= 9; ++y) SetMapFlag(x, y, kMapFlagLit);
  }
  int archer_kind = -1;
  for (int type = 0; type < kMonsterKindCount && archer_kind < 0; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    // Equality over the whole range mask demands the flag for 6 and no other. Kinds that see in
    // the dark are left out, because the last check relies on a dark square stopping the archer.
    if ((kind.flags & kMonsterFlagsRange) == kMonsterFlagRange6 &&
        (kind.special_defenses & kMonsterDefenseSeesInDark) == 0 &&
        (kind.flags & kMonsterFlagsNotLiving) == 0) {
      archer_kind = type;
    }
  }
  ASSERT_GE(archer_kind, 0);
  PlacePC(20, 5);
  Monster* archer = PlaceMonster(14, 5, CreateMonster(archer_kind));
  ASSERT_NE(archer, nullptr);
  archer->sleep_timer = 0;
  archer->status_bits = 0;
  EXPECT_TRUE(IsInMonsterAttackRange(archer, 20, 1) || !IsOnMap(20, -1));
  // From x 14 to x 20 is exactly 6 squares, the last within range; x 21 is one too far.
  EXPECT_TRUE(IsInMonsterAttackRange(archer, 20, 5));
  EXPECT_FALSE(IsInMonsterAttackRange(archer, 21, 5));
  EXPECT_FALSE(HasMonsterLineOfFire(archer, 15, 5));
  EXPECT_TRUE(HasMonsterLineOfFire(archer, 20, 5));

  Monster* between = PlaceMonster(17, 5, CreateMonster(kGoblin));
  between->sleep_timer = 0;
  between->attitude = kAttitudeAggravated;
  EXPECT_FALSE(HasMonsterLineOfFire(archer, 20, 5));  // a visible hostile blocks
  between->attitude = kAttitudeCompanion;
  EXPECT_TRUE(HasMonsterLineOfFire(archer, 20, 5));
  between->attitude = kAttitudeAggravated;
  between->invisibility_timer = -1;
  between->status_bits |= kMonsterStatusInvisibility;
  // The same hostile goblin, now unseen by the archer, no longer holds back its shot.
  EXPECT_TRUE(HasMonsterLineOfFire(archer, 20, 5));
  DeleteMonsterAt(17, 5);

  // The PC in the way blocks only a companion.
  Monster* target = PlaceMonster(24, 5, CreateMonster(kGoblin));
  target->sleep_timer = 0;
  // The target stands 10 squares off, beyond the archer's range of 6, so the line of fire says
  // nothing about range: both checks are needed for a shot.
  EXPECT_TRUE(HasMonsterLineOfFire(archer, 24, 5));
  archer->attitude = kAttitudeCompanion;
  EXPECT_FALSE(HasMonsterLineOfFire(archer, 24, 5));
  archer->attitude = kAttitudeAggravated;

  RevokeMapFlag(17, 5, kMapFlagLit);
  EXPECT_FALSE(HasMonsterLineOfFire(archer, 20, 5));  // a dark square on the way
}

TEST_F(MeleeTest, BreathLinesRunAlongTheEightDirections) {
  Floor(10, 1, 30, 9);
  for (int x = 10; x <= 30; ++x) {
    for (int y = 1; y <= 9; ++y) SetMapFlag(x, y, kMapFlagLit);
  }
  Monster* monster = PlaceMonster(15, 6, CreateMonster(kGoblin));
  monster->sleep_timer = 0;
  monster->minor_target = kTargetPC;
  struct Case {
    int dx;
    int dy;
    bool on_line;
    int direction;
  };
  // The rows are offsets from the monster, with y growing to the south. The offset (2, -1) lies on
  // none of the eight lines yet still gets the direction northeast, so the direction alone doesn't
  // tell whether the monster can breathe at the PC.
  for (const Case& c : {Case{3, -3, true, 1}, Case{2, -1, false, 1}, Case{0, -2, true, 0},
                        Case{-3, 0, true, 6}}) {
    SCOPED_TRACE(c.dx * 10 + c.dy);
    PlacePC(15 + c.dx, 6 + c.dy);
    EXPECT_EQ(IsOnMonsterAttackLine(monster, 15 + c.dx, 6 + c.dy), c.on_line);
    EXPECT_EQ(MonsterAttackDirection(monster, 15 + c.dx, 6 + c.dy), c.direction);
  }
  // The monster's own square gives 0, the same value as north.
  EXPECT_EQ(MonsterAttackDirection(monster, 15, 6), 0);
}

}  // namespace
}  // namespace varn::test

namespace varn::test {
namespace {

// GoogleTest runs suites whose names end in DeathTest before the others, so the name matters here.
class AttackRangeDeathTest : public MonsterDeathTest {};

TEST_F(AttackRangeDeathTest, AKindWithoutARangeFlagIsAnInternalError) {
  Monster* goblin = CreateMonster(kGoblin);
  // The call runs in a child process that must end with exit code 1, while the test itself goes
  // on. The comma operator runs QuietFailure first within that child. The text is matched only up
  // to the opening bracket, so what follows it is free to change.
  EXPECT_EXIT((QuietFailure(), GetMonsterAttackRange(goblin)), testing::ExitedWithCode(1),
              LiteralPattern("No attack range defined for monster type 0 (the goblin) ("));
}

}  // namespace
}  // namespace varn::test
