// Mental powers: the costs and the powers a level lists, paying for a power
// and the switches' upkeep, what beams, waves and force rays do to minds,
// doors and rock, and the quick marks with the mindcraft question.
#include "character/mental_powers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/keymap.h"
#include "data/item_kinds.h"
#include "monsters/monster_values.h"
#include "state/command_ids.h"
#include "state/ending_description.h"
#include "tests/magic/blast_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// The tests put a mindcrafter on a small map, place monsters, doors or rock at known squares, and
// run a power by its number with the direction typed beforehand. Results are read from power
// points, hit points, tiles and the exact messages. The powers that stay switched on are driven
// one turn at a time through MentalPowerUpkeep. Marks, the pending power and both switches live in
// shared state, so the fixture clears them before each test.
constexpr int kEast = 2;

class MentalPowerTest : public test::BlastTest {
 protected:
  void SetUp() override {
    BlastTest::SetUp();
    Game.Identity.classIndex = kMindcrafter;
    InitMentalPowerMarks();
    SetPendingMentalPower(-1);
    Game.MentalShieldActive = 0;
    Game.RegenerationActive = 0;
  }

  static void BecomeLevel(int level) {
    Game.Vitals.level = level;
    // The maximum is raised first so that the 500 points set next fit under it. The maximum grows
    // with each call, but the current points are 500 every time.
    AddPCBaseMaxPowerPoints(500);
    SetPCPowerPoints(500);
  }

  // An undead kind without magic resistance.
  static int UndeadKind() {
    return test::KillTest::KindWith([](const MonsterDefinition& kind) {
      return (kind.flags & kMonsterFlagUndead) != 0 && (kind.flags & kMonsterFlagPlant) == 0 &&
             (kind.flags & kMonsterFlagConstruct) == 0 && kind.magic_resistance == 0;
    });
  }
};

TEST_F(MentalPowerTest, EachLevelListsItsPowersAndLevelThirtyPaysTheTablesCosts) {
  // The levels are chosen around the steps: 2 and 3, 29 and 30, 49 and 50 lie on either side of a
  // newly listed power.
  const std::vector<std::pair<int, int>> last_listed = {{1, kConfusionBlastPower},
                                                        {2, kConfusionBlastPower},
                                                        {3, kConfusionWavePower},
                                                        {29, kGreaterMentalBlastPower},
                                                        {30, kGreaterTelekineticBlastPower},
                                                        {49, kTeleportOtherPower},
                                                        {50, kGreaterMentalWavePower}};
  for (const auto& [level, power] : last_listed) {
    Game.Vitals.level = level;
    EXPECT_EQ(LastListedMentalPower(), power) << "level " << level;
  }
  Game.Vitals.level = 30;
  // The array is indexed by power number and holds for level 30 only. The 0 belongs to teleport
  // control, which is not paid for and shows as N/A below; the entries 2 and 5 are the prices per
  // turn of the two switches.
  const int costs[kMentalPowerCount] = {0, 3, 15, 10, 2, 30, 18, 3, 25, 60, 5, 45, 60, 50};
  for (int power = 0; power < kMentalPowerCount; ++power) {
    EXPECT_EQ(MentalPowerCost(power), costs[power]) << MentalPowerName(power);
  }
  EXPECT_EQ(MentalPowerCostText(kTeleportControlPower), "N/A");
  EXPECT_EQ(MentalPowerCostText(kMentalShieldPower), "2/T");
  EXPECT_EQ(MentalPowerCostText(kRegenerationPower), "5/T");
  EXPECT_EQ(MentalPowerCostText(kMindWavePower), "30");
}

TEST_F(MentalPowerTest, AnAbortedMindBlastStillCostsItsPointsAndTheTurn) {
  BecomeLevel(6);
  const int before = GetPCPowerPoints();
  // The key refuses the question for a direction. The points are gone all the same and the turn
  // counts as used, unlike a power refused for lack of points.
  Type("z");
  UseMentalPowerNumber(kMindBlastPower);
  EXPECT_EQ(GetPCPowerPoints(), before - MentalPowerCost(kMindBlastPower));
  EXPECT_EQ(Game.PCActionTookTime, 1);
}

TEST_F(MentalPowerTest, TooFewPointsCostNothing) {
  BecomeLevel(1);
  // One point below the price is the nearest failing case; the points must then stay untouched and
  // the action must take no time.
  SetPCPowerPoints(MentalPowerCost(kConfusionBlastPower) - 1);
  UseMentalPowerNumber(kConfusionBlastPower);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(GetPCPowerPoints(), MentalPowerCost(kConfusionBlastPower) - 1);
  EXPECT_EQ(Messages(), "You lack the strength to activate this power.");
}

TEST_F(MentalPowerTest, TheShieldGoesOnFreeAndCostsByTheTurnUntilThePointsRunOut) {
  BecomeLevel(9);
  SetPCPowerPoints(5);
  UseMentalPowerNumber(kMentalShieldPower);
  EXPECT_EQ(Game.MentalShieldActive, 1);
  EXPECT_EQ(GetPCPowerPoints(), 5);
  const int cost = MentalPowerCost(kMentalShieldPower);
  MentalPowerUpkeep();
  EXPECT_EQ(GetPCPowerPoints(), 5 - cost);
  // With one point too few, the upkeep switches the shield off and takes nothing, so the points
  // never go below zero and the remainder is kept.
  SetPCPowerPoints(cost - 1);
  ClearCapturedMessages();
  MentalPowerUpkeep();
  EXPECT_EQ(Game.MentalShieldActive, 0);
  EXPECT_EQ(GetPCPowerPoints(), cost - 1);
  EXPECT_EQ(Messages(), "You no longer manage to maintain your mental shield.");
}

TEST_F(MentalPowerTest, RegenerationAtFullHealthStopsUnlessPoisonedThenCostsHalf) {
  BecomeLevel(35);
  const int cost = MentalPowerCost(kRegenerationPower);
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  Game.RegenerationActive = 1;
  SetPCPowerPoints(100);
  // At full health and without poison there is nothing to do, so the switch goes off before any
  // payment and the 100 points remain.
  MentalPowerUpkeep();
  EXPECT_EQ(Game.RegenerationActive, 0);
  EXPECT_EQ(GetPCPowerPoints(), 100);
  EXPECT_EQ(Messages(), "You no longer feel the need to maintain your regenerative powers.");

  Game.RegenerationActive = 1;
  AddPCPoison(5, 1);
  ASSERT_TRUE(IsPCPoisoned());
  MentalPowerUpkeep();
  EXPECT_EQ(Game.RegenerationActive, 1);
  // The half price is a whole-number division, so an odd cost is rounded down.
  EXPECT_EQ(GetPCPowerPoints(), 100 - cost / 2);

  // Wounded, it heals one point for the full price.
  Game.Vitals.hitPoints = GetPCMaxHitPoints() - 3;
  ClearCapturedMessages();
  MentalPowerUpkeep();
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints() - 2);
  // The PC is still poisoned here, but a wound is healed this turn, so the full cost applies on
  // top of the half already paid.
  EXPECT_EQ(GetPCPowerPoints(), 100 - cost / 2 - cost);
  EXPECT_EQ(Messages(), "You regenerate.");
}

TEST_F(MentalPowerTest, AnUndeadMindStrikesBackLessAtLevelFiftyAndLessStillUnderTheCirclet) {
  struct Case {
    int profession;
    int level;
    bool circlet;
    int divisor;
  };
  // Two separate halvings multiply. A mindcrafter from level 50 divides by 2, the circlet divides
  // by 2 for every class tried, and both together divide by 4; a fighter of level 50 without the
  // circlet gains nothing.
  for (const Case& c : {Case{kMindcrafter, 49, false, 1}, Case{kFighter, 50, false, 1},
                        Case{kMindcrafter, 50, false, 2}, Case{kMindcrafter, 50, true, 4},
                        Case{kFighter, 10, true, 2}}) {
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = c.level;
    // The equipment is emptied for each case, since a circlet left on from an earlier one would
    // double the divisor.
    FreeEquipment();
    InitializeEquipment();
    if (c.circlet) Wear(kHeadPart, kCircletOfThePureMind);
    EXPECT_EQ(PsychicBacklashDivisor(), c.divisor) << c.profession << " " << c.level;
  }
  Game.Identity.classIndex = kMindcrafter;
  BecomeLevel(1);
  Game.Vitals.hitPoints = 500;
  // The undead stands two squares east of the PC, in line with the direction typed next. The
  // circlet of the last case is still worn, so even the reduced backlash has to cost hit points.
  Make(UndeadKind(), 22, 5);
  Type("6");
  UseMentalPowerNumber(kConfusionBlastPower);
  EXPECT_TRUE(Contains(Messages(), "You sense an undead conscience clawing at your mind!")) << Messages();
  EXPECT_LT(Game.Vitals.hitPoints, 500);
  EXPECT_EQ(GetEndingDescription(), "was killed by a psychic backlash");
}

TEST_F(MentalPowerTest, AMindWaveRollsOnceForAllAndAMindBlastOncePerMind) {
  BecomeLevel(12);
  const int kind = PlainKind();
  std::vector<Monster*> monsters;
  for (int x = 21; x <= 24; ++x) monsters.push_back(Make(kind, x, 5));
  Type("6");
  UseMentalPowerNumber(kMindBlastPower);
  std::vector<int> blast_losses;
  for (Monster* monster : monsters) blast_losses.push_back(1000 - monster->hit_points);
  for (int loss : blast_losses) EXPECT_GT(loss, 0);
  // Only four equal losses would show a single shared roll, so two or three minds may happen to
  // lose the same amount.
  EXPECT_FALSE(blast_losses[0] == blast_losses[1] && blast_losses[1] == blast_losses[2] &&
               blast_losses[2] == blast_losses[3]);

  for (Monster* monster : monsters) monster->hit_points = 1000;
  // This monster stands behind the PC, off the line of the beam, so it is hit only if the wave
  // spreads in all directions.
  monsters.push_back(Make(kind, 19, 4));
  // The wave reaches a game distance of (10 + 12) / 8 + 2 = 4: two steps.
  UseMentalPowerNumber(kMindWavePower);
  // The neighbour at 21,5 is surely within reach, so its loss serves as the one roll that every
  // other reached monster must match. Those beyond the reach must keep all 1000.
  const int loss = 1000 - monsters[0]->hit_points;
  EXPECT_GT(loss, 0);
  for (Monster* monster : monsters) {
    const bool reached = Distance(20, 5, monster->x, monster->y) <= 4;
    EXPECT_EQ(1000 - monster->hit_points, reached ? loss : 0) << monster->x << "," << monster->y;
  }
}

TEST_F(MentalPowerTest, AMindBlastThatKillsNamesTheMindAsItWas) {
  BecomeLevel(6);
  // A single hit point makes any damage fatal. The monster is gone from the map afterwards, yet
  // the message must still have named it.
  Make(PlainKind(), 22, 5, 1);
  const int kills = CountPCKills();
  Type("6");
  UseMentalPowerNumber(kMindBlastPower);
  EXPECT_EQ(GetMonsterAt(22, 5), nullptr);
  EXPECT_EQ(CountPCKills(), kills + 1);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "You grasp at the mind of ")) << text;
  EXPECT_TRUE(Contains(text, ", killing ")) << text;
}

TEST_F(MentalPowerTest, ForceRaysShatterDoorsAndSometimesRock) {
  BecomeLevel(30);
  PlaceTile(21, 5, kTileClosedDoor);
  Type("6");
  UseMentalPowerNumber(kTelekineticBlastPower);
  EXPECT_EQ(GetTile(21, 5), kTileBrokenDoor);
  EXPECT_EQ(Messages(), "The door is shattered!");

  // Rock beside the room, seen from the PC; half the tries break it.
  PlacePC(11, 5);
  int shattered = 0;
  constexpr int kBlows = 40;
  for (int k = 0; k < kBlows; ++k) {
    // A broken wall becomes a broken door, so the rock is put back before each blow. The power
    // points are refilled for the same reason: each blow starts from the same state.
    PlaceTile(9, 5, kTileWall);
    ASSERT_TRUE(PCCanSeeSquare(9, 5));
    SetPCPowerPoints(500);
    ClearCapturedMessages();
    // The target square travels with a queued command, so no direction is asked. Clearing the
    // command afterwards keeps it from reaching the next round.
    QueueCommandAt(kMindcraftCommand, 9, 5);
    UseMentalPowerNumber(kGreaterTelekineticBlastPower);
    ClearPendingCommand();
    if (GetTile(9, 5) != kTileWall) {
      EXPECT_TRUE(Contains(Messages(), "You shatter the rock!")) << Messages();
      EXPECT_EQ(GetTile(9, 5), kTileBrokenDoor);
      ++shattered;
    } else {
      EXPECT_EQ(Messages(), "You don't manage to shatter the rock.");
    }
  }
  // Of 40 blows about 20 should succeed. The bounds accept 11 to 29, wide enough for chance but
  // not for a rule that nearly always or nearly never breaks the rock.
  EXPECT_GT(shattered, kBlows / 4);
  EXPECT_LT(shattered, kBlows * 3 / 4);
}

TEST_F(MentalPowerTest, ADigitMovedToAnotherPowerUnmarksTheFirstAndTheQuestionListsIt) {
  BecomeLevel(6);
  QuickMarkMentalPower(kConfusionBlastPower, 3);
  QuickMarkMentalPower(kMindBlastPower, 3);
  // A digit belongs to one power at a time: giving 3 to Mind Blast takes it from Confusion Blast,
  // whose entry falls back to -1, the value for no mark.
  EXPECT_EQ(MentalPowerQuickMarks[kConfusionBlastPower], -1);
  EXPECT_EQ(FindMentalPowerByMark(3), kMindBlastPower);
  QuickMarkMentalPower(kConfusionBlastPower, 7);
  EXPECT_EQ(QuickMarkedDigits(), "37");

  // Leaving the question chooses nothing and takes no time, but the lines stay in the question
  // window, where the test reads them.
  Type("Z");
  EXPECT_EQ(UseMentalPower(), 0);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  std::string shown;
  for (const std::string& line : QuestionWindow->lines) shown += line + "\n";
  EXPECT_TRUE(Contains(shown, "Which mental power do you want to use?")) << shown;
  EXPECT_TRUE(Contains(shown, "(current power: 500)")) << shown;
  EXPECT_TRUE(Contains(shown, "[3] Mind Blast (")) << shown;
  EXPECT_TRUE(Contains(shown, "(" + std::to_string(MentalPowerCost(kMindBlastPower)) + ")")) << shown;
  EXPECT_TRUE(Contains(shown, "[*] Choose specific mental power")) << shown;
}

}  // namespace
}  // namespace varn
