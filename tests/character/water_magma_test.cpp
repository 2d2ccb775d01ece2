// Deep water and magma under the PC: who swims, who drowns and who is saved
// by luck, the once-a-turn guard, the wilderness lake's stairway and the
// chaos piranhas.
#include <gtest/gtest.h>

#include <string>

#include "character/experience.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/teleportation.h"
#include "core/directions.h"
#include "data/item_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "state/ending_description.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// Puts water or magma under the PC, calls CheckPCInLiquid and compares the message, the ending
// description and the hit points. The table of cases runs through Liquids with one call each,
// while the turn guard and the lake's stairway need several calls and have tests of their own.
// LiquidTurnGuard is shared state that blocks a second effect in the same turn, so a test that
// stands for several turns must set it to zero before each further call. The base fixture makes
// luck fail, and a case turns it on through the fate flags.
constexpr uint64_t kSwimmingLuckFate = 0x80;  // luck keeps the PC afloat

struct LiquidCase {
  const char* name;
  int tile;
  int level_kind;
  bool swimmer;  // Swimming 100: the check passes
  bool lucky;    // luck always saves the PC
  uint32_t intrinsics;
  bool levitating;
  int rows_below_box_top;  // where the PC stands, on the wilderness map
  const char* message;     // shown, or none when empty
  const char* ending;      // the ending description afterwards
  bool hurt;
};

// The test library finds this by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const LiquidCase& c, std::ostream* out) { *out << c.name; }

class LiquidTest : public test::NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    Game.Vitals.hitPointBonus = 900;
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
    // Doomed and without the luck option: luck never saves the PC unless
    // the case gives it the swimmer's fate.
    Game.Misc.PCIntrinsicFlags = kDoomed;
    LiquidTurnGuard = 0;
    // Starting from an empty text, an ending that is still empty afterwards shows that the liquid
    // did not set one.
    SetEndingDescription("");
  }

  void TearDown() override {
    FreeEquipment();
    // Skills and worn items are cleared so that a swimmer or a levitating PC does not carry over
    // into the next case.
    ClearPCSkills();
    NewCharacter::TearDown();
  }
};

class Liquids : public LiquidTest, public testing::WithParamInterface<LiquidCase> {};

TEST_P(Liquids, ActsOnThePCAsItsStateAllows) {
  const LiquidCase& c = GetParam();
  SetLevelKind(c.level_kind);
  // Added to the flags and not assigned, so that the doom from SetUp stays in force.
  Game.Misc.PCIntrinsicFlags |= c.intrinsics;
  if (c.swimmer) LearnPCSkill(kSkillSwimming, 400);
  if (c.lucky) SetPCFateFlags(static_cast<uint32_t>(kSwimmingLuckFate), 0);
  if (c.levitating)
    PutItemAtBodyPart(kBootsPart, CreateItemWithStatus(kBootsOfLevitation, 1, 1, 1));
  // The row decides between lake and river: 2 rows below the top is the lake, 10 the river, with
  // the same water tile. It must be set before the tile is placed, or the water would lie under
  // the old position.
  if (c.level_kind == kLevelKindWilderness) Game.Vitals.y = BoxTop() + c.rows_below_box_top;
  // Not the first swim in the lake: its stairway was found long ago.
  Game.UnderwaterStairwayFound = 1;
  PlaceTile(Game.Vitals.x, Game.Vitals.y, c.tile);
  const int before = Game.Vitals.hitPoints;
  CheckPCInLiquid();
  const std::string& messages = GetCapturedMessages();
  // An expected text may stand among other messages, but a case without one demands that nothing
  // at all was said.
  if (c.message[0] != '\0') {
    EXPECT_TRUE(Contains(messages, c.message)) << messages;
  } else {
    EXPECT_EQ(messages, "");
  }
  EXPECT_EQ(GetEndingDescription(), c.ending);
  // Works both ways: a case marked unhurt fails on any loss of hit points, and one marked hurt
  // fails without a loss.
  EXPECT_EQ(Game.Vitals.hitPoints < before, c.hurt) << before << " " << Game.Vitals.hitPoints;
}

// FailedAndUnlucky and FailedButLucky differ in luck alone. The piranhas hurt even a PC who
// breathes water, and immunity to fire stops the heat but not the drowning.
INSTANTIATE_TEST_SUITE_P(
    WaterAndMagma, Liquids,
    testing::Values(
        LiquidCase{"WaterBreather", kTileWater, -1, false, false, kWaterBreathing, false, 0, "", "",
                   false},
        LiquidCase{"FailedAndUnlucky", kTileWater, -1, false, false, 0, false, 0,
                   "You are drowning!", "drowned", true},
        LiquidCase{"FailedButLucky", kTileWater, -1, false, true, 0, false, 0, "", "", false},
        LiquidCase{"Swimmer", kTileWater, -1, true, false, 0, false, 0,
                   "You easily swim in the water.", "", false},
        LiquidCase{"SwimmerInTheLake", kTileWater, kLevelKindWilderness, true, false, 0, false, 2,
                   "You easily swim in the lake.", "", false},
        LiquidCase{"SwimmerInTheRiver", kTileWater, kLevelKindWilderness, true, false, 0, false, 10,
                   "You easily swim in the river.", "", false},
        LiquidCase{"ChaosPiranhas", kTileWater, kLevelKindHugeNaturalCave, false, false,
                   kWaterBreathing, false, 0,
                   "Swarms of tiny red-glowing fish swarm all over you and shred your flesh.",
                   "was shredded by chaos piranhas", true},
        LiquidCase{"LevitatingOverMagma", kTileMagma, -1, false, false, 0, true, 0, "", "", false},
        LiquidCase{"FireImmuneFailedAndUnlucky", kTileMagma, -1, false, false, kFireImmunity, false,
                   0, "You start to drown in magma despite not feeling the heat!",
                   "drowned in magma", true}),
    [](const testing::TestParamInfo<LiquidCase>& param) { return std::string(param.param.name); });

TEST_F(LiquidTest, WaterActsOnceATurn) {
  LearnPCSkill(kSkillSwimming, 400);
  Game.UnderwaterStairwayFound = 1;
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileWater);
  CheckPCInLiquid();
  ASSERT_TRUE(Contains(GetCapturedMessages(), "You easily swim in the water."));
  ClearCapturedMessages();
  // Same turn and same square: the guard set by the first call must keep this one silent.
  CheckPCInLiquid();
  EXPECT_EQ(GetCapturedMessages(), "");
  // The next turn clears the guard.
  LiquidTurnGuard = 0;
  CheckPCInLiquid();
  EXPECT_TRUE(Contains(GetCapturedMessages(), "You easily swim in the water."));
}

TEST_F(LiquidTest, TheLakeHidesOneStairwayDown) {
  SetLevelKind(kLevelKindWilderness);
  // Breathing water keeps the many swims free of drowning and of messages about it.
  Game.Misc.PCIntrinsicFlags |= kWaterBreathing;
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileWater);
  int swims = 0;
  // The discovery is a matter of chance, so the loop tries up to 500 turns; the assertion after it
  // reports a search that found nothing.
  while (Game.UnderwaterStairwayFound == 0 && swims < 500) {
    LiquidTurnGuard = 0;
    CheckPCInLiquid();
    ++swims;
  }
  ASSERT_EQ(Game.UnderwaterStairwayFound, 1);
  EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), kTileUnderwaterStairway);
  EXPECT_TRUE(Contains(GetCapturedMessages(),
                       "You suddenly discover an underwater stairway leading downwards!"));
  // Found once, the lake keeps it.
  ClearCapturedMessages();
  // Puts water back over the stairway just found, so that a second discovery would show in the
  // tile as well as in the messages.
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileWater);
  for (int swim = 0; swim < 100; ++swim) {
    LiquidTurnGuard = 0;
    CheckPCInLiquid();
  }
  EXPECT_EQ(GetTile(Game.Vitals.x, Game.Vitals.y), kTileWater);
  EXPECT_FALSE(Contains(GetCapturedMessages(), "underwater stairway"));
}

}  // namespace
}  // namespace varn
