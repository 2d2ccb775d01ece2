// The nature skills and necromancy: the herb checks, gardening's answers,
// gathering food, telling metals apart, raising the dead, shaping clay and
// the creation menus.
#include "character/nature_skills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/age_clock.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "data/necromancy_tables.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "tests/character/pc_fixture.h"
#include "world/calendar.h"
#include "state/level_grid_record.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn::test {
namespace {

// The tests call the skills as a player would, with scripted keys for the answers, and judge them
// by messages, map features, backpack contents and the one monster that may appear. Where chance
// decides, the random generator and the Game record are saved, the skill is run, and the same
// draws are then repeated by hand from the saved state to predict the outcome. That makes the
// order of draws part of what is tested: a new or moved roll in a skill must be matched in the
// replay. Messages pile up until cleared, so most steps clear them before acting.
constexpr int kPowerPoints = 200;

bool Shows(const std::string& text) {
  return GetCapturedMessages().find(text) != std::string::npos;
}

// Puts the game clock into one number so that two readings can be subtracted across an hour or day
// boundary. Year 0, day 1, 02:03:04 gives (24 + 2) * 3600 + 180 + 4 = 93784. The years are widened
// to 64 bits before multiplying, so the sum cannot overflow an int.
int64_t ClockSeconds() {
  const ClockRecord& clock = GameClock();
  return ((static_cast<int64_t>(clock.ClockYears) * kDaysPerYear + clock.GameDay) * 24 +
          clock.ClockHours) * 3600 +
         clock.ClockMinutes * 60 + clock.ClockSeconds;
}

// The one monster on the level other than none, or null.
Monster* OnlyMonster() {
  Monster* found = nullptr;
  for (int x = 0; x < MapWidth; ++x) {
    // The last five rows are not searched, so a monster standing there would not be found. A
    // second monster is reported as a failure, but the search goes on and the later one is
    // returned.
    for (int y = 0; y < MapHeight - 5; ++y) {
      if (Monster* monster = GetMonsterAt(x, y)) {
        EXPECT_EQ(found, nullptr) << "more than one monster";
        found = monster;
      }
    }
  }
  return found;
}

int FirstKindWhere(const std::function<bool(int)>& wanted) {
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    if (wanted(kind)) return kind;
  }
  // The failure is recorded without stopping the test, and kind 0 is returned so that the caller
  // still has a valid number.
  ADD_FAILURE() << "no such monster kind";
  return 0;
}

class NatureSkills : public NewCharacter {
 protected:
  // Monsters, items, equipment and the item map must exist before a skill can carry, drop or
  // create anything. The action flag starts at 1, so a skill that costs no time shows itself by
  // setting it to 0.
  void SetUp() override {
    NewCharacter::SetUp();
    InitMonsterModule();
    InitializeItems();
    InitializeEquipment();
    AllocateItemMap();
    Game.Vitals.hitPoints = 20;
    // The base is raised before the current points are set, and the assertion proves that the full
    // 200 were accepted; later tests subtract costs from exactly that number.
    Game.PowerPoints.powerPointBase = kPowerPoints;
    SetPCPowerPoints(kPowerPoints);
    ASSERT_EQ(GetPCPowerPoints(), kPowerPoints);
    Game.PCActionTookTime = 1;
    // The guards ask that the PC sees its own square.
    UpdateView();
  }

  void TearDown() override {
    FreeItemMap();
    FreeEquipment();
    FreeMonsterModule();
    NewCharacter::TearDown();
  }

  // Status 0 is cursed, 1 uncursed and 2 blessed. The backpack takes ownership, so the returned
  // pointer is only a view and must not be used once the equipment is freed.
  static Item* Carry(int kind, int status, int64_t pieces = 1) {
    std::unique_ptr<Item> item = CreateItemWithStatus(kind, 1, 1, status);
    item->pieces = pieces;
    Item* record = item.get();
    AddItemToBackpack(std::move(item));
    return record;
  }

  static Item* CarryCorpse(int kind, int status, int cooked = 0) {
    std::unique_ptr<Item> corpse = CreateItemWithStatus(kCorpse, 1, 1, status);
    // For a corpse this field holds the monster kind it came from.
    corpse->special = kind;
    corpse->cooked = cooked;
    Item* record = corpse.get();
    AddItemToBackpack(std::move(corpse));
    return record;
  }

  // A check against 100 fails now and then even at Necromancy 100: a new
  // corpse and fresh power points until a being rises.
  static Monster* RaiseCorpse(int status, int cooked) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      CarryCorpse(kGoblin, status, cooked);
      // The points are renewed for each attempt, so the cost of the successful one can be read as
      // 200 minus what is left. Mana and alignment are not renewed: the callers' exact values for
      // them hold only because a corpse that crumbles leaves both alone.
      SetPCPowerPoints(kPowerPoints);
      ClearCapturedMessages();
      // The key picks the first corpse in the menu. Failed attempts use their corpse up, so there
      // is one to choose from each time.
      key_script.assign({'a'});
      AnimateCorpse();
      if (Monster* being = OnlyMonster()) return being;
      EXPECT_TRUE(Shows("crumples to dust.")) << GetCapturedMessages();
    }
    return nullptr;
  }

  // Mana is set to 20 in both base and potential, which gives the tests a known start for the
  // points that creating a being takes away.
  static void BeNecromancer(int level) {
    Game.Identity.classIndex = kNecromancer;
    Game.Vitals.level = level;
    LearnPCSkill(kSkillNecromancy, 100);
    Game.Attributes.base[kMana] = 20;
    Game.Attributes.potential[kMana] = 20;
  }
};

// Runs `action` from many random states and checks that what it did is what
// PCSkillCheck(skill, difficulty + change) gives from the same state once
// `before` has drawn what the rule draws ahead of its check and returned
// that change; both outcomes occur.
void ExpectCheckAgainst(int skill, int difficulty, const std::function<void()>& set_up,
                        const std::function<void()>& action, const std::function<bool()>& succeeded,
                        const std::function<int()>& before = [] { return 0; }) {
  int successes = 0;
  int failures = 0;
  for (int trial = 0; trial < 60; ++trial) {
    set_up();
    const GameState game = Game;
    // The state is saved after set_up, so draws made there do not count. Restoring Game undoes
    // only what that record holds; messages and anything else outside it keep the action's effect,
    // and set_up has to reset them for the next trial.
    const RandomGeneratorState state = GetRandomGeneratorState();
    action();
    const bool did = succeeded();
    Game = game;
    SetRandomGeneratorState(state);
    const int change = before();
    const bool expected = PCSkillCheck(skill, difficulty + change) != 0;
    // A failed assertion leaves only this helper, not the test that called it, so the lines after
    // the call still run.
    ASSERT_EQ(did, expected) << "trial " << trial;
    (did ? successes : failures) += 1;
    // One more draw moves the generator on, so the next trial does not begin exactly where the
    // replayed check stopped.
    Random(7);
  }
  EXPECT_GT(successes, 0);
  EXPECT_GT(failures, 0);
}

TEST_F(NatureSkills, IdentifyingHerbsChecksAgainstHerbalismPlusFifty) {
  LearnPCSkill(kSkillHerbalism, 60);
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // With the skill at 60 the difficulty is 60 + 50 = 110. Success is visible as the bush turning
  // from feature 20 into 17, three lower, as with the other kinds below.
  ExpectCheckAgainst(
      kSkillHerbalism, 110, [&] { PlaceFeature(x, y, 20); }, [] { IdentifyHerbs(); },
      [&] { return GetFeature(x, y) == 17; });
  // The identified forms of 21 and 22 are 18 and 19; a known bush is left alone.
  for (int feature : {21, 22}) {
    // Identification may fail, so the bush is planted again and tried up to 100 times. The loop
    // ends with feature 19 in place, which the check for an already known herb relies on.
    for (int tries = 0; tries < 100 && GetFeature(x, y) != feature - 3; ++tries) {
      PlaceFeature(x, y, feature);
      IdentifyHerbs();
    }
    EXPECT_EQ(GetFeature(x, y), feature - 3);
  }
  ClearCapturedMessages();
  IdentifyHerbs();
  EXPECT_TRUE(Shows("You already know everything about this herb.")) << GetCapturedMessages();
  EXPECT_EQ(GetFeature(x, y), 19);
}

TEST_F(NatureSkills, GardeningAnswersThatCostNoTime) {
  LearnPCSkill(kSkillGardening, 50);
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  struct Case {
    int tile;
    int feature;
    int key;  // the answer to the harvest question, 0 for none
    const char* message;
    bool takes_time;
  };
  const Case cases[] = {
      {kTileRoomFloor, 18, 0, "There's already an herb bush growing here and it's not ripe", false},
      {kTileRoomFloor, 20, 'n', "You leave the herb bush alone.", false},
      {kTileWater, 0, 0, "The ground does not appear to be suitable.", false},
      {kTileRoomFloor, kFeatureForge, 0, "The ground does not appear to be suitable.", false},
      {kTileGrass, 0, 0, "You need some seeds to use this skill.", true},
  };
  for (const Case& c : cases) {
    PlaceTile(x, y, c.tile);
    PlaceFeature(x, y, c.feature);
    // Only the ripe bush asks a question. Typing a key in the other rows would leave it waiting
    // for a later prompt.
    if (c.key != 0) Type({c.key});
    ClearCapturedMessages();
    Game.PCActionTookTime = 1;
    UseGardening();
    EXPECT_TRUE(Shows(c.message)) << c.message << ": " << GetCapturedMessages();
    EXPECT_EQ(Game.PCActionTookTime, c.takes_time ? 1 : 0) << c.message;
    EXPECT_EQ(GetFeature(x, y), c.feature) << c.message;
  }
}

TEST_F(NatureSkills, PlantingUsesOneSeedAndABlessedSeedMakesItEasier) {
  LearnPCSkill(kSkillGardening, 60);
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  ExpectCheckAgainst(
      kSkillGardening, 90,
      [&] {
        PlaceFeature(x, y, kFeatureNone);
        FreeEquipment();
        InitializeEquipment();
        // The backpack is emptied and given three blessed seeds in every trial, so the count of 2
        // afterwards shows that the last planting used exactly one, whether or not it grew.
        Carry(kHerbSeed, 2, 3);
      },
      [] { UseGardening(); }, [&] { return GetFeature(x, y) != kFeatureNone; });
  EXPECT_EQ(CountCarriedItemsOfType(kHerbSeed), 2);
  // A plant seed grows nothing.
  PlaceFeature(x, y, kFeatureNone);
  FreeEquipment();
  InitializeEquipment();
  Carry(kPlantSeed, 1, 2);
  ClearCapturedMessages();
  UseGardening();
  EXPECT_TRUE(Shows("You plant a seed and hope the best.")) << GetCapturedMessages();
  EXPECT_EQ(CountCarriedItemsOfType(kPlantSeed), 1);
  EXPECT_EQ(GetFeature(x, y), kFeatureNone);
}

TEST_F(NatureSkills, SurvivalHalvesTheDifficultyAndTheTimeOnlyForAnExperiencedRanger) {
  SetLevelKind(kLevelKindWilderness);
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileHighMountains);
  LearnPCSkill(kSkillSurvival, 80);
  struct Case {
    int class_index;
    int level;
    int difficulty;
    int steps;
  };
  // The pair of ranger levels marks the border: level 6 gets 250 and one step, level 5 still has
  // 500 and three. The fighter shows that a high level alone does not help.
  for (const Case& c : {Case{kRanger, 6, 250, 1}, Case{kRanger, 5, 500, 3}, Case{kFighter, 20, 500, 3}}) {
    Game.Identity.classIndex = c.class_index;
    Game.Vitals.level = c.level;
    const auto steps_before_check = [&] {
      AdvanceGameClock(1);
      if (c.steps == 3) AdvanceGameClockTurns(2);
      // The lucky roll is drawn in its own statement because C++ does not fix the order in which
      // the two sides of a subtraction are evaluated. The result is added to the difficulty: luck
      // 3 and bad luck 5 turn 500 into 502.
      const int luck = RollLuck();
      return RollBadLuck() - luck;
    };
    ExpectCheckAgainst(
        kSkillSurvival, c.difficulty, [] { ClearCapturedMessages(); }, [] { GatherFood(); },
        [] { return Shows("You find some food."); }, steps_before_check);
    const int64_t start = ClockSeconds();
    GatherFood();
    const int64_t elapsed = ClockSeconds() - start;
    // A forced step on the wilderness is 30 to 39 minutes and half an hour more.
    EXPECT_GE(elapsed, c.steps * 3600) << c.level;
    EXPECT_LE(elapsed, c.steps * 4140) << c.level;
  }
}

TEST_F(NatureSkills, AFalconBornPCFindsFoodOneTimeInThreeAfterFailing) {
  SetLevelKind(kLevelKindWilderness);
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTilePlains);
  // Survival unknown: the check fails without drawing.
  for (int sign : {kFalconSign, 0}) {
    Game.Birthday = static_cast<int16_t>(sign * kDaysPerMonth + 3);
    int found = 0;
    for (int trial = 0; trial < 60; ++trial) {
      ClearCapturedMessages();
      const GameState game = Game;
      const RandomGeneratorState state = GetRandomGeneratorState();
      GatherFood();
      const bool did = Shows("You find some food.");
      Game = game;
      SetRandomGeneratorState(state);
      AdvanceGameClock(1);
      AdvanceGameClockTurns(2);
      RollLuck();
      RollBadLuck();
      // The third is drawn only for the Falcon sign, as the left side is tested first. The draws
      // above must come in the skill's own order, or this one would read a different number.
      const bool lucky = sign == kFalconSign && Random(3) == 0;
      ASSERT_EQ(did, lucky) << trial;
      found += did ? 1 : 0;
      if (!did) {
        EXPECT_TRUE(Shows("You don't find any food.")) << GetCapturedMessages();
      }
    }
    if (sign == kFalconSign) {
      EXPECT_GT(found, 0);
    } else {
      EXPECT_EQ(found, 0);
    }
  }
}

TEST_F(NatureSkills, AFullPCKeepsFoodWorthLessThanOnePointAsAtLeastOnePiece) {
  SetLevelKind(kLevelKindWilderness);
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTilePlains);
  Game.Birthday = static_cast<int16_t>(kFalconSign * kDaysPerMonth + 3);
  // A tampered save makes food worth a twentieth: a cursed plant seed 0.
  Game.SaveTamperedFlag = 1;
  Game.Attributes.base[kStrength] = 99;
  bool worthless_kept = false;
  for (int trial = 0; trial < 2000 && !worthless_kept; ++trial) {
    // The PC is filled up again in every trial, so gathered food cannot be eaten and has to go
    // into the emptied backpack, where it is the first item.
    Game.Misc.nutrition = 3000;
    FreeEquipment();
    InitializeEquipment();
    ClearCapturedMessages();
    GatherFood();
    if (!Shows("You gather the plants.")) continue;
    ASSERT_TRUE(Shows("You are too full to digest it.")) << GetCapturedMessages();
    const Item* seeds = GetBackpackItem(0);
    ASSERT_EQ(seeds->id, kPlantSeed);
    EXPECT_GE(seeds->pieces, 1);
    // The number of pieces comes from the amount found divided by the worth of one piece. A worth
    // below 1 is counted as 1, so the whole amount, at least 60, becomes the number of pieces.
    if (ItemNutrition(seeds) < 1) {
      worthless_kept = true;
      EXPECT_GE(seeds->pieces, 60);  // the amount itself, counted at one point a piece
    }
  }
  EXPECT_TRUE(worthless_kept);
}

TEST_F(NatureSkills, MetallurgyNamesTheMetalFromSeventy) {
  Carry(kDagger, 1);
  struct Case {
    int skill;
    const char* message;
  };
  // The skills are tried on both sides of each border: 29 is refused, 30 to 69 tells only that it
  // is metal, and 70 names the metal. Even the refusal takes time.
  const Case cases[] = {
      {29, "You are not knowledgeable enough to examine the "},
      {30, " made from metal."},
      {69, " made from metal."},
      {70, " made from iron."},
  };
  for (const Case& c : cases) {
    ClearPCSkills();
    LearnPCSkill(kSkillMetallurgy, c.skill);
    ClearCapturedMessages();
    Game.PCActionTookTime = 1;
    Type({'a'});
    ExamineMaterial();
    EXPECT_TRUE(Shows(c.message)) << c.skill << ": " << GetCapturedMessages();
    EXPECT_EQ(Game.PCActionTookTime, 1);
  }
  EXPECT_TRUE(Shows("The " + ItemName(GetBackpackItem(0)) + " is made from iron."))
      << GetCapturedMessages();
  // An unknown item first, and no choice at all costs nothing.
  GetBackpackItem(0)->known = 0;
  ClearCapturedMessages();
  Type({'a'});
  ExamineMaterial();
  EXPECT_TRUE(Shows("You first need to identify the ")) << GetCapturedMessages();
  Type({'Z'});
  ExamineMaterial();
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(NatureSkills, ANecromancerOfLevelFiveRaisesACursedCorpseAsAWeakSkeleton) {
  BeNecromancer(5);
  const Monster* skeleton = RaiseCorpse(0, 0);
  ASSERT_NE(skeleton, nullptr) << GetCapturedMessages();
  EXPECT_TRUE(Shows("You animate the corpse.")) << GetCapturedMessages();
  EXPECT_EQ(skeleton->type, 8);
  EXPECT_EQ(skeleton->base_kind, kGoblin);
  EXPECT_EQ(skeleton->attitude, kAttitudeCompanion);
  // Of the four bits in the mask, three must be set and the lowest must be clear; other flags are
  // ignored.
  EXPECT_EQ(skeleton->flags & 0x20040011u, 0x20040010u);
  EXPECT_GE(skeleton->max_hit_points, 5 + 10 + 1);
  // The skeleton starts with a third of its maximum, rounded down but at least 1: with the
  // smallest maximum allowed above, 16, that is 5. The same number is the price in power points,
  // leaving 195 of 200.
  EXPECT_EQ(skeleton->hit_points, std::max(1, skeleton->max_hit_points / 3));
  EXPECT_EQ(Game.Attributes.base[kMana], 19);
  EXPECT_EQ(GetPCPowerPoints(), kPowerPoints - skeleton->hit_points);
  EXPECT_EQ(Game.Misc.alignment, -300);
  EXPECT_TRUE(BackpackHasNoCorpse());
}

TEST_F(NatureSkills, ACookedCorpseRaisesABeingOfOneHitPointThatCostsOnePowerPoint) {
  BeNecromancer(5);
  const Monster* zombie = RaiseCorpse(1, 1);
  ASSERT_NE(zombie, nullptr) << GetCapturedMessages();
  EXPECT_EQ(zombie->type, 16);
  EXPECT_EQ(zombie->hit_points, 1);
  EXPECT_TRUE(Shows("seems to be strangely weakened.")) << GetCapturedMessages();
  // The price follows the being's starting hit points, so one hit point costs one power point.
  EXPECT_EQ(GetPCPowerPoints(), kPowerPoints - 1);
}

TEST_F(NatureSkills, CorpsesThatCannotBeRaisedStayInTheBackpack) {
  BeNecromancer(5);
  const int beast = FirstKindWhere([](int kind) { return IsNonHumanoidType(kind); });
  // A kind that passes as humanoid but cannot be animated is needed, because the humanoid question
  // is asked first and would otherwise give the other message.
  const int undead = FirstKindWhere(
      [](int kind) { return !IsNonHumanoidType(kind) && !IsAnimatableType(kind); });
  struct Case {
    int kind;
    const char* message;
  };
  // The last one is a kind outside the table, as a damaged record would
  // hold it.
  const Case cases[] = {
      {beast, "You need a humanoid corpse for your dark magic."},
      {undead, "You need a corpse of a former living humanoid to work your dark magic."},
      {kMonsterKindCount + 20, "You need a humanoid corpse for your dark magic."},
  };
  for (const Case& c : cases) {
    FreeEquipment();
    InitializeEquipment();
    // The kind outside the table starts as a goblin, since building the menu has to name it.
    Item* corpse = CarryCorpse(c.kind < kMonsterKindCount ? c.kind : kGoblin, 1);
    // The menu names every corpse, so the kind goes bad only once the menu
    // waits for the key.
    const int bad_kind = c.kind;
    SetKeySource({[corpse, bad_kind] {
                    corpse->special = bad_kind;
                    return static_cast<int>('a');
                  },
                  [] { return true; }, [] {}});
    ClearCapturedMessages();
    AnimateCorpse();
    EXPECT_TRUE(Shows(c.message)) << c.kind << ": " << GetCapturedMessages();
    EXPECT_FALSE(BackpackHasNoCorpse());
    EXPECT_EQ(OnlyMonster(), nullptr);
  }
  // The key source above captured a corpse of this loop, so the scripted keys are put back for
  // whatever asks next.
  SetKeySource({ScriptedKey, [] { return !key_script.empty(); }, [] {}});
}

TEST_F(NatureSkills, NecromancyRefusedBeforeAnythingIsChosenCostsNoTime) {
  BeNecromancer(10);
  struct Case {
    void (*use)();
    bool icy;
    bool corpse_or_clay;
    bool power;
    const char* message;
  };
  // In the rows for icy levels all the materials and points are present, which shows that the
  // level alone refuses. Each remaining row for clay lacks just one thing, so its message names
  // the only obstacle.
  const Case cases[] = {
      {AnimateCorpse, true, true, true, "Some strange force seems to block your dark powers."},
      {AnimateCorpse, false, false, true, "You need a corpse to animate it."},
      {CreateClayServant, true, true, true, "Some strange force seems to block your mist powers."},
      {CreateClayServant, false, false, true, "You need a lump of clay to use white necromancy."},
      {CreateClayServant, false, true, false, "You lack enough strength to work your white craft."},
  };
  for (const Case& c : cases) {
    FreeEquipment();
    InitializeEquipment();
    if (c.corpse_or_clay) {
      CarryCorpse(kGoblin, 1);
      Carry(kLumpOfClay, 1);
    }
    // The value -1 gives the level no special kind, so the refusal of an icy row does not carry
    // over.
    SetLevelKind(c.icy ? kLevelKindIcy : -1);
    SetPCPowerPoints(c.power ? kPowerPoints : 0);
    ClearCapturedMessages();
    Game.PCActionTookTime = 1;
    c.use();
    EXPECT_TRUE(Shows(c.message)) << c.message << ": " << GetCapturedMessages();
    EXPECT_EQ(Game.PCActionTookTime, 0) << c.message;
  }
}

TEST_F(NatureSkills, AMistElfShapesAHomunculusFromOneLumpOfClay) {
  Game.Identity.race = kMistElf;
  Game.Identity.classIndex = kFighter;
  LearnPCSkill(kSkillNecromancy, 100);
  Game.Attributes.base[kMana] = 10;
  Carry(kLumpOfClay, 2, 3);
  Game.Vitals.level = 2;
  CreateClayServant();
  EXPECT_TRUE(Shows("You lack the knowledge to create quasi-life")) << GetCapturedMessages();
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(CountCarriedItemsOfType(kLumpOfClay), 3);
  // Level 3 is the first that suffices. The refusal at level 2 took neither time nor clay, so all
  // three lumps are still there, and afterwards 2 remain, with Mana down from 10 to 8.
  Game.Vitals.level = 3;
  Game.PCActionTookTime = 1;
  CreateClayServant();
  const Monster* homunculus = OnlyMonster();
  ASSERT_NE(homunculus, nullptr) << GetCapturedMessages();
  EXPECT_TRUE(Shows("You animate an unliving servant from raw clay!")) << GetCapturedMessages();
  EXPECT_EQ(homunculus->type, UnlivingBeingTable[0].monster_type);
  EXPECT_EQ(homunculus->attitude, kAttitudeCompanion);
  // Blessed clay: half again as many hit points, and full.
  EXPECT_EQ(homunculus->hit_points, homunculus->max_hit_points);
  EXPECT_EQ(Game.Attributes.base[kMana], 8);
  EXPECT_EQ(CountCarriedItemsOfType(kLumpOfClay), 2);
  EXPECT_EQ(GetPCPowerPoints(), kPowerPoints - homunculus->hit_points);
  EXPECT_EQ(Game.Misc.alignment, 0);
}

TEST_F(NatureSkills, AMasterNecromancerPaysHalfForTheUndeadRowsAToKOnly) {
  struct Case {
    int level;
    int key;
    int type;
    int cost;
  };
  // Row K drops from 4 to 2 between levels 39 and 40, while L and N keep 4 and 8 even at level 50.
  // Half of a cost of 1 stays at 1 rather than falling to 0, as row A shows.
  const Case cases[] = {
      {39, 'K', 136, 4}, {40, 'A', 8, 1},  {40, 'D', 32, 1},  {40, 'K', 136, 2},
      {40, 'L', -1, 0},  {50, 'L', 137, 4}, {50, 'N', 114, 8},
  };
  for (const Case& c : cases) {
    BeNecromancer(c.level);
    // A key that is not offered is not taken; Z ends the menu.
    Type({c.key, 'Z'});
    // The odd starting value proves that the menu writes the cost even when nothing is chosen: the
    // refused L must turn it into 0.
    int cost = -5;
    const int type = ChooseUndeadBeing(&cost);
    // When the first key was accepted, the Z is still waiting and would end the next menu at once.
    key_script.clear();
    EXPECT_EQ(type, c.type) << c.level << " " << static_cast<char>(c.key);
    EXPECT_EQ(cost, c.cost) << c.level << " " << static_cast<char>(c.key);
  }
  // White necromancy is cheaper on every row, and a Mist Elf is one level
  // ahead in it.
  Game.Identity.race = kMistElf;
  BeNecromancer(40);
  Type({'E'});
  int cost = 0;
  EXPECT_EQ(ChooseUnlivingBeing(&cost), 55);
  EXPECT_EQ(cost, 8);
  BeNecromancer(15);
  Type({'E'});
  EXPECT_EQ(ChooseUnlivingBeing(&cost), 55);
  // At level 15 row E costs 16, and at level 40 above it costs half of that, so the reduction
  // reaches this row too.
  EXPECT_EQ(cost, 16);
}

TEST_F(NatureSkills, TheUndeadMenuListsTheRowsThePCHasReached) {
  FreeWindows();
  OpenHeadlessScreen(25, 80);
  std::vector<std::string> rows;
  // The menu is gone once it returns, so the screen is copied at the moment it waits for a key.
  // The z then ends the menu without a choice.
  SetKeySource({[&rows] {
                  for (int y = 0; y < 25; ++y) rows.push_back(HeadlessScreenRow(y));
                  return static_cast<int>('z');
                },
                [] { return true; }, [] {}});
  BeNecromancer(6);
  int cost = 0;
  EXPECT_EQ(ChooseUndeadBeing(&cost), -1);
  CloseScreen();
  // The key source above refers to the local rows, so it is replaced before the function ends, and
  // the windows freed at the start are created again for the fixture's cleanup.
  SetKeySource({ScriptedKey, [] { return !key_script.empty(); }, [] {}});
  CreateWindows();
  ASSERT_GE(rows.size(), 9u);
  const std::string dashes(17, '-');
  // Trailing blanks are cut so that whole rows can be compared. For a blank row the search gives
  // npos, which becomes 0 after adding 1, and the row ends up empty.
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  EXPECT_EQ(rows[0], dashes + "Choose the type of undead you want to create " + dashes);
  EXPECT_EQ(rows[2], "  Undead being" + std::string(54, ' ') + "Mana Cost");
  // The 7 is the width of the text before the name and one 8 is the length of Skeleton; the other
  // 8 stops the dots at column 72, so the costs line up whatever the length of the name. Here that
  // makes 57 dots.
  std::string dots(80 - 8 - 7 - 8, '.');
  EXPECT_EQ(rows[4], "  [A]  Skeleton" + dots + " 1");
  EXPECT_EQ(rows[6].substr(0, 11), "  [C]  Ghul");
  EXPECT_EQ(rows[7].find("Shadow"), std::string::npos);
  bool prompt = false;
  for (const std::string& row : rows) prompt = prompt || row.find("Choose a letter (ABC, Z = Abort):") != std::string::npos;
  EXPECT_TRUE(prompt);
}

}  // namespace
}  // namespace varn::test
