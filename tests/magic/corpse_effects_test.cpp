// The flesh of monsters: which kinds have an effect of their own, the tail
// common to all corpses, and the effects whose numbers are easy to get
// wrong.
#include "magic/corpse_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/random.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/eating.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/recorded_lines.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// What a corpse without an effect of its own tastes like. The sweeps below look for this text to
// tell such kinds from the rest.
constexpr const char* kUnfamiliar = "An unfamiliar taste... you cannot tell what this was.";
// Part of the common tail, printed when the flesh belonged to a spellcaster.
constexpr const char* kManaFlow = "You also feel closer to the mana flow of the world.";

// Builds corpses and feeds them to the PC, mostly by calling EatCorpseEffect directly. The tests
// of vomiting and of rats go through EatFoodEffect instead, because they check the nutrition of a
// whole meal.
class CorpseTest : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Set after the base fixture is ready. The setting is global and would outlast the test, so
    // TearDown turns it back on.
    SetConfigValue("Show_Corruption_Prompt", "false", true);
  }
  void TearDown() override {
    SetConfigValue("Show_Corruption_Prompt", "true", true);
    CommandTest::TearDown();
  }

  // The monster kind travels in the item's special field and is not checked here, which lets a
  // test pass numbers outside the monster table.
  static std::unique_ptr<Item> Corpse(int kind, int status = 1) {
    std::unique_ptr<Item> item = NewItem();
    item->id = kCorpse;
    item->special = kind;
    item->status = status;
    item->pieces = 1;
    return item;
  }

  // The result of eating one corpse, with the messages it printed.
  static int Eat(int kind, std::string* messages = nullptr, int status = 1) {
    std::unique_ptr<Item> corpse = Corpse(kind, status);
    // Discards older text so that the messages handed back belong to this meal alone.
    ClearCapturedMessages();
    // The corpse stays owned by this function and is destroyed when it returns.
    const int result = EatCorpseEffect(corpse.get());
    // Callers interested only in the result or the PC's state may leave the pointer null.
    if (messages != nullptr) *messages = Messages();
    return result;
  }

};

// The kinds whose flesh has an effect of its own are recorded by name, so
// that a meal lost or gained shows as its kind's line.
using CorpseMealsRecord = CorpseTest;

// Feeds the PC one corpse of each kind in the table and sorts the kinds by whether the
// unfamiliar-taste message appears.
TEST_F(CorpseMealsRecord, EveryKindThatLeavesCorpsesHasItsOwnEffect) {
  // Nothing a flesh can do to the PC may stop the sweep.
  AddPCIntrinsics(kPetrificationResistance);
  std::vector<std::string> with_effect;
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    // Nutrition and hit points are put back for each kind, so that the harm of many meals does not
    // add up.
    Game.Misc.nutrition = 1000;
    Game.Vitals.hitPoints = 20;
    SCOPED_TRACE(kind);
    // Voices in the PC's mind wait for a key.
    Type("   ");
    std::string said;
    Eat(kind, &said);
    // Many kinds use none of the three keys. Leftovers would pile up and answer questions of later
    // kinds.
    test::command_keys.clear();
    const bool own = !Contains(said, kUnfamiliar);
    const MonsterDefinition& definition = GetMonsterDefinition(kind);
    // The product is nonzero only when the kind both occurs and can leave a corpse; a zero in
    // either is enough to rule it out.
    const bool leaves_corpses = definition.frequency * definition.corpse_chance != 0;
    // The two kinds named here must have an effect whatever their product says.
    if (leaves_corpses || kind == kVaporRat || kind == kFarmerMonster) {
      EXPECT_TRUE(own) << kind;
    }
    // Kinds that leave no corpses are recorded too if they have an effect, though the check above
    // does not demand one of them.
    if (own) with_effect.push_back(std::to_string(kind) + " " + GetMonsterTypeName(kind));
  }
  // Compares the collected lines, each a kind's number and name, with the stored record.
  test::ExpectRecord("corpse_meals",
                     "The monster kinds whose flesh has an effect of its own, as\n"
                     "CorpseMealsRecord.EveryKindThatLeavesCorpsesHasItsOwnEffect finds them.",
                     with_effect);
}

TEST_F(CorpseTest, AnUnknownKindIsAPlainMealAndNoFailure) {
  // One number below the table, the first one past its end, and one far beyond.
  for (int kind : {-1, kMonsterKindCount, 99999}) {
    std::string said;
    EXPECT_EQ(Eat(kind, &said), 1) << kind;
    // Exact equality also shows that the common tail added nothing for these numbers.
    EXPECT_EQ(said, kUnfamiliar) << kind;
  }
  // A kind of the table without a case of its own still gets the tail.
  int caster_without_case = -1;
  // Stops at the first kind that has no effect of its own but casts spells. A spellcaster is
  // needed because the messages looked for below tell that the tail has run.
  for (int kind = 0; kind < kMonsterKindCount && caster_without_case < 0; ++kind) {
    std::string said;
    Eat(kind, &said);
    if (Contains(said, kUnfamiliar) && MonsterTypeCastsSpells(kind)) caster_without_case = kind;
  }
  ASSERT_GE(caster_without_case, 0);
  bool tail_ran = false;
  // Up to sixty meals, ending at the first that speaks, leave room for chance in the tail.
  for (int meal = 0; meal < 60 && !tail_ran; ++meal) {
    std::string said;
    EXPECT_EQ(Eat(caster_without_case, &said, 2), 1);
    tail_ran = Contains(said, "You feel power floating through your body!") || Contains(said, kManaFlow);
  }
  EXPECT_TRUE(tail_ran);
}

// Contrasts a spellcaster with a kind that casts nothing. The two assertions make sure the chosen
// kinds still differ in that respect.
TEST_F(CorpseTest, OnlyASpellcastersFleshBringsThePCCloserToTheManaFlow) {
  ASSERT_TRUE(MonsterTypeCastsSpells(kKoboldShaman));
  ASSERT_FALSE(MonsterTypeCastsSpells(kGoblin));
  for (int meal = 0; meal < 20; ++meal) {
    // Read inside the loop, because each meal raises it by one and the next must start from the
    // new value.
    const int mana = Game.Attributes.base[kMana];
    std::string said;
    // Runs through statuses 0, 1 and 2 in turn, so the gain is shown not to depend on them.
    Eat(kKoboldShaman, &said, meal % 3);
    EXPECT_TRUE(Contains(said, kManaFlow)) << meal;
    EXPECT_EQ(Game.Attributes.base[kMana], mana + 1) << meal;
  }
  // Taken after the shaman meals, which have already raised Mana by 20.
  const int mana = Game.Attributes.base[kMana];
  const int power = Game.PowerPoints.powerPointBase;
  for (int meal = 0; meal < 40; ++meal) {
    std::string said;
    Eat(kGoblin, &said, 2);
    EXPECT_FALSE(Contains(said, kManaFlow));
    EXPECT_FALSE(Contains(said, "power floating"));
  }
  EXPECT_EQ(Game.Attributes.base[kMana], mana);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, power);
}

// Vomiting takes 1000 but stops at 250: 1800 falls to 800, while 900 would drop below zero and
// ends at 250. A PC already at or under the floor keeps what he has, so 100 is not lifted to 250.
TEST_F(CorpseTest, VomitingLeavesAtLeastTheFloorOfNutrition) {
  struct Case {
    int before;
    int after;
  };
  for (const Case& c : {Case{1800, 800}, Case{900, 250}, Case{250, 250}, Case{100, 100}}) {
    Game.Misc.nutrition = c.before;
    std::unique_ptr<Item> ant = Corpse(kGiantAntWorker);
    EXPECT_EQ(EatFoodEffect(ant.get()), 1);
    EXPECT_EQ(Game.Misc.nutrition, c.after) << c.before;
  }
}

// Unlike the ant above, a rat that comes up again costs nothing: the PC who is not fed stays at
// 1000.
TEST_F(CorpseTest, RatsFeedOnlyOrcsAndTrolls) {
  struct Case {
    int race;
    bool fed;
  };
  for (const Case& c : {Case{kOrc, true}, Case{kTroll, true}, Case{kHuman, false},
                        Case{kDwarf, false}, Case{kRatling, false}}) {
    Game.Identity.race = c.race;
    Game.Misc.nutrition = 1000;
    std::unique_ptr<Item> rat = Corpse(kRat);
    // Asked before the meal, so the expected gain comes from the untouched corpse.
    const int nourishment = ItemNutrition(rat.get());
    EatFoodEffect(rat.get());
    const std::string said = Messages();
    EXPECT_EQ(Contains(said, "Yurgh! You vomit!"), !c.fed) << c.race;
    EXPECT_EQ(Game.Misc.nutrition, c.fed ? 1000 + nourishment : 1000) << c.race;
  }
}

// Both parts use the same PC. The spider comes first because the centipede poisons him, after
// which the check for no poison could not hold.
TEST_F(CorpseTest, ADarkElfEnjoysSpidersButNotCentipedes) {
  Game.Identity.race = kDarkElf;
  Game.Misc.nutrition = 1000;
  std::string said;
  EXPECT_EQ(Eat(kGiantSpider, &said), 0);
  EXPECT_TRUE(Contains(said, "You enjoy the crispy spider flesh!"));
  EXPECT_FALSE(Contains(said, "You vomit"));
  // The effect itself adds these 500, since Eat does not go through EatFoodEffect.
  EXPECT_EQ(Game.Misc.nutrition, 1500);
  EXPECT_FALSE(IsPCPoisoned());

  EXPECT_EQ(Eat(kGiantCentipede, &said), 0);
  EXPECT_TRUE(Contains(said, "Yuck! Poisonous stuff! You vomit."));
  EXPECT_TRUE(IsPCPoisoned());
}

// Predicts the sickness by rolling the same dice from the same seed, then lets the game roll them.
// The two agree only while the effect makes its three rolls in this order and draws nothing before
// them.
TEST_F(CorpseTest, AWerewolfKingSickensThriceWithOneMessage) {
  for (bool resistant : {false, true}) {
    Game.Misc.PCIntrinsicFlags = resistant ? kDiseaseResistance : 0;
    Game.StatusCounters.sickness = 1;
    const int factor = resistant ? 4 : 1;
    SeedRandomAfresh(77);
    int expected = 1;
    for (const char* dice : {"24d6", "12d6", "6d6"}) expected += factor * RollDice(dice);
    // Rewinds the generator, since the prediction has used up the draws.
    SeedRandomAfresh(77);
    std::string said;
    Eat(kWerewolfKing, &said);
    // Exact equality proves that three doses still print a single line.
    EXPECT_EQ(said, "That definitely was not a wise move!");
    EXPECT_EQ(Game.StatusCounters.sickness, expected) << resistant;
  }
  // With immunity the meal is silent and the counter stays at 0.
  Game.Misc.PCIntrinsicFlags = kDiseaseImmunity;
  Game.StatusCounters.sickness = 0;
  std::string said;
  Eat(kWerewolfKing, &said);
  EXPECT_EQ(said, "");
  EXPECT_EQ(Game.StatusCounters.sickness, 0);
}

// The regeneration interval shrinks by 1 while it is at least 7, so 9 becomes 8 and 7 becomes 6,
// but 6 and 3 stay. The foul-meat line stands alone exactly when nothing was gained.
TEST_F(CorpseTest, TrollFleshQuickensOnlyASlowBlood) {
  struct Case {
    int interval;
    int after;
  };
  for (const Case& c : {Case{9, 8}, Case{7, 6}, Case{6, 6}, Case{3, 3}}) {
    Game.Vitals.hitPointRegenInterval = c.interval;
    std::string said;
    Eat(kTrollMonster, &said, 2);
    EXPECT_EQ(Game.Vitals.hitPointRegenInterval, c.after) << c.interval;
    EXPECT_EQ(said == "Urg! Foul meat!", c.interval < 7) << said;
  }
}

// Each meal changes at most one thing, in a fixed order: doom goes first, then the curse, then
// luck is granted, then the smile of fate. A PC both doomed and cursed is therefore still cursed
// after one meal.
TEST_F(CorpseTest, KarmicFleshLiftsTroublesFirstAndOtherwiseTastesStale) {
  struct Case {
    uint32_t flags;
    const char* text;
    uint32_t after;
  };
  const uint32_t luck = kLucky | kFateSmiles;
  for (const Case& c : {Case{kDoomed | kCursed, "You sense a better future.", kCursed},
                        Case{kCursed, "You feel relieved.", 0},
                        Case{0, "You feel lucky.", kLucky},
                        Case{kLucky, "You feel very lucky.", luck},
                        Case{luck, "Tastes like stale bread.", luck}}) {
    // Overwrites every flag, so each case starts from its own set and not from the last result.
    Game.Misc.PCIntrinsicFlags = c.flags;
    std::string said;
    Eat(kKarmicDragon, &said);
    EXPECT_TRUE(Contains(said, c.text)) << said;
    EXPECT_EQ(Game.Misc.PCIntrinsicFlags, c.after) << c.text;
  }
  Game.Misc.PCIntrinsicFlags = luck;
  std::string said;
  // The wyrm has something to give even to a PC who holds both kinds of luck, so the stale-bread
  // line must not appear.
  Eat(kAncientKarmicWyrm, &said);
  EXPECT_TRUE(Contains(said, "Yum! Power!"));
  EXPECT_FALSE(Contains(said, "stale bread"));
}

TEST_F(CorpseTest, OnlyLawfulFleshThatStaysDownQuickensAHungerForOrder) {
  // The assertion below confirms that the corruption was really gained; without it the sweep would
  // test nothing.
  GainCorruption(kOrderHungerCorruption);
  ASSERT_TRUE(HasCorruption(kOrderHungerCorruption));
  AddPCIntrinsics(kPetrificationResistance);
  int quickening = 0;
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    Game.Misc.nutrition = 1000;
    Game.Vitals.hitPoints = 20;
    Type("   ");
    std::string said;
    Eat(kind, &said);
    test::command_keys.clear();
    // Kinds without an effect of their own are outside the rule, whatever their alignment.
    if (Contains(said, kUnfamiliar)) continue;
    const bool quickened = Contains(said, "greedily gulp down the flesh");
    const bool lawful = GetMonsterTypeAlignment(kind) == kMonsterLawful;
    // Works in both directions: lawful flesh that is kept down must quicken the hunger, and flesh
    // that is chaotic, neutral or thrown up must not.
    EXPECT_EQ(quickened, lawful && !Contains(said, "throw up")) << kind;
    if (quickened) ++quickening;
  }
  // Guards against a sweep in which no kind ever quickened and the comparison held for nothing.
  EXPECT_GT(quickening, 0);
}

// Looks through the item table for a wearable source of the resistance instead of naming one, so
// the test does not depend on a particular item.
TEST_F(CorpseTest, AGorgonSparesAPCResistantByEquipment) {
  int kind = -1;
  int part = -1;
  for (int k = 0; k < kItemKindCount && kind < 0; ++k) {
    // The validity check comes first, so a definition is fetched only for a valid item number.
    if (!IsValidItemType(k) || (GetItemDefinition(k).intrinsics & kPetrificationResistance) == 0) {
      continue;
    }
    std::unique_ptr<Item> probe = test::Stack(k, 1);
    for (int p = 0; p < kBodyPartCount; ++p) {
      if (ItemFitsBodyPart(probe.get(), p)) {
        kind = k;
        part = p;
        // Leaves only the loop over body parts; the outer loop ends by its own condition now that
        // kind is set.
        break;
      }
    }
  }
  ASSERT_GE(kind, 0);
  PutItemAtBodyPart(part, test::Stack(kind, 1));
  ASSERT_TRUE(PCHasIntrinsic(kPetrificationResistance));
  // Makes sure the protection comes from the worn item alone, since own or innate resistance would
  // let the test pass for another reason.
  ASSERT_FALSE(PCHasOwnOrInnateIntrinsic(kPetrificationResistance));
  for (int meal = 0; meal < 30; ++meal) {
    std::string said;
    EXPECT_EQ(Eat(kGorgon, &said), 1);
    EXPECT_EQ(said, "Crunch! Crunch! Crunch!");
    EXPECT_GT(Game.Vitals.hitPoints, 0);
  }
}

}  // namespace
}  // namespace varn
