// The level's atmosphere, turn after turn: what a listening PC hears on a
// level of a given flag or kind, and who never hears it.
#include "character/level_atmosphere.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "character/skills.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "monsters/monster_creation.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "world/rooms.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

constexpr uint32_t kRushingWaterFlag = 0x800;
constexpr uint32_t kChorusFlag = 0x40;
// Enough turns for a sound of 1 chance in 20 a turn to come for sure.
constexpr int kTurns = 1500;

class Atmosphere : public test::NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    std::strcpy(Game.Identity.name, "Tester");
    LearnPCSkill(kSkillListening, 400);
  }

  void TearDown() override {
    SetMonsterTypeDeathCount(kArenaMaster, 0);
    FreeRooms();
    ClearPCSkills();
    NewCharacter::TearDown();
  }

  // Turns of atmosphere until `heard` holds of the messages, at most kTurns;
  // whether it came.
  static bool HearsWithinTurns(const std::function<bool(const std::string&)>& heard) {
    for (int turn = 0; turn < kTurns; ++turn) {
      UpdateLevelAtmosphere();
      if (heard(GetCapturedMessages())) return true;
    }
    return false;
  }

  static bool Hears(const std::string& text) {
    return HearsWithinTurns([&](const std::string& messages) { return Contains(messages, text); });
  }
};

TEST_F(Atmosphere, RushingWaterIsHeardByAListenerNotInTheWaterAndNotDeaf) {
  SetLevelFlag(kRushingWaterFlag);
  EXPECT_TRUE(Hears("You hear the sound of rushing water!"));
  ClearCapturedMessages();
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileWater);
  EXPECT_FALSE(Hears("rushing water"));
  PlaceTile(Game.Vitals.x, Game.Vitals.y, kTileRoomFloor);
  Game.StatusCounters.deafness = 100;
  EXPECT_FALSE(Hears("rushing water"));
}

TEST_F(Atmosphere, TheArenaCrowdCallsThePCByName) {
  SetLevelKind(kLevelKindArenaDungeon);
  SetMonsterTypeDeathCount(kArenaMaster, 1);
  Game.Vitals.x = MapWidth / 2 + 5;
  AddRoom(Game.Vitals.x - 2, 2, Game.Vitals.x + 2, 8);
  EXPECT_TRUE(
      Hears("You hear the cries of the crowd: \"Tester for arena master! Tester for arena "
            "master! Tester for arena master!\""));
  // Outside the right half only the crowd's cries come.
  ClearCapturedMessages();
  Game.Vitals.x = 10;
  EXPECT_TRUE(Hears("You hear the ecstatic cries of a large crowd!"));
  EXPECT_FALSE(Contains(GetCapturedMessages(), "arena master"));
}

TEST_F(Atmosphere, TheChorusRaisesTheAlignmentExceptOfACrownedSaint) {
  SetLevelFlag(kChorusFlag);
  EXPECT_TRUE(HearsWithinTurns([](const std::string& messages) {
    return Contains(messages, "You hear the holy chants of a chorus in the distance.");
  }));
  EXPECT_EQ(Game.Misc.alignment, 1);
  ClearCapturedMessages();
  Game.PCIsCrowned = 1;
  Game.Misc.alignment = 1000;
  EXPECT_FALSE(Hears("chorus"));
  EXPECT_EQ(Game.Misc.alignment, 1000);
}

TEST_F(Atmosphere, TheCasinoChimesGongsAndRings) {
  SetLevelKind(kLevelKindFlashyLights);
  EXPECT_TRUE(HearsWithinTurns([](const std::string& messages) {
    return Contains(messages, "You hear a chime.") || Contains(messages, "You hear a gong.") ||
           Contains(messages, "You hear a bell.");
  }));
}

}  // namespace
}  // namespace varn
