/*
 * Moves the PC across the level by teleport and lets deep water or magma act on the square where
 * the PC stands. TeleportPC offers a free choice of square to a PC with teleport control, and
 * otherwise looks beside the shopkeeper or draws squares at random. Both ways end in
 * SettleOnNewSquare, which also runs the liquid check, so a PC may be hurt before the teleport
 * call returns. PCInWater and PCInMagma share LiquidTurnGuard, so whichever of them sets it first
 * blocks the other until it is cleared.
 */
#include "character/teleportation.h"

#include <algorithm>

#include "character/burden_hunger_speed.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "items/item_ageing.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "monsters/companions.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "monsters/pc_defence.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

int LiquidTurnGuard = 0;

namespace {

// On such a level a PC's teleport control works only one time in six.
constexpr uint32_t kLevelFlagTeleportControlWrenched = 0x1000;
// A random teleport gives up after this many refused squares, as a
// monster's does, instead of searching for ever.
constexpr int kMostTeleportDraws = 10000;
// In the dwarven tomb the teleport stays in the left part of the map.
constexpr int kTombColumnsRightOfBox = 45;
constexpr int kWalkReasonTeleported = 14;

constexpr int kWaterSoakStrength = 20;

// A square a teleport may end on: on the map, passable, without a monster,
// neither water, magma nor the border, and not in a teleport-proof room
// unless the PC stands in one.
bool IsPossibleDestination(int x, int y) {
  // The map test comes first because a confused PC's shifted target can lie off the map, and the
  // second test should not be asked about such a square.
  return IsOnMap(x, y) && !IsUnsuitableTeleportDestination(x, y);
}

bool IsPCInAttendedShop() {
  return CurrentLevelKind() == kLevelKindFlashyLights && IsShopAttended() &&
         IsShopRoomAt(Game.Vitals.x, Game.Vitals.y);
}

// The first free square of the shop next to its keeper, column by column
// from the keeper's left and top down; false when there is none.
bool FindSquareNextToShopkeeper(int* x, int* y) {
  int keeper_x = -1;
  int keeper_y = -1;
  if (FindShopkeeper(&keeper_x, &keeper_y) == nullptr) return false;
  // The block of nine squares includes the keeper's own, which the monster test refuses. The PC's
  // square is not ruled out here, so TeleportPC compares old and new coordinates before it
  // announces a move.
  for (int cx = keeper_x - 1; cx <= keeper_x + 1; ++cx) {
    for (int cy = keeper_y - 1; cy <= keeper_y + 1; ++cy) {
      if (IsOnMap(cx, cy) && IsShopRoomAt(cx, cy) && IsPassable(cx, cy) && !IsMonsterAt(cx, cy)) {
        *x = cx;
        *y = cy;
        return true;
      }
    }
  }
  return false;
}

bool IsRandomDestination(int x, int y) {
  if (IsPCSquare(x, y) || !IsPossibleDestination(x, y)) return false;
  // With the box's left edge at column 2, for example, the tomb accepts columns up to 47.
  return CurrentLevelKind() != kLevelKindDwarvenTomb || x <= BoxLeft() + kTombColumnsRightOfBox;
}

// Bounded: a level whose free squares a teleport may not take gives up.
bool DrawRandomDestination(int* x, int* y) {
  // The map has MapHeight - 5 rows; a screen too small for any draws over
  // its whole height, where nothing is accepted.
  const int rows = MapRows() > 0 ? MapRows() : std::max(1, MapHeight);
  const int columns = std::max(1, MapWidth);
  // Squares are drawn from the whole map and then tested, so a crowded level can fail by bad luck.
  // With one good square among 1600 and even draws, 10000 tries miss it about twice in a thousand.
  for (int draw = 0; draw < kMostTeleportDraws; ++draw) {
    const int cx = Random(columns);
    const int cy = Random(rows);
    if (IsRandomDestination(cx, cy)) {
      *x = cx;
      *y = cy;
      return true;
    }
  }
  return false;
}

// On the unreal dungeon's level, teleporting wears the attunement down.
void AttuneByTeleport(int x, int y) {
  // A counter already at zero means the attunement is complete. Leaving here keeps the message
  // below to the one teleport that brings the counter down to zero.
  if (CurrentLevelKind() != kLevelKindUnrealDungeon || Game.AttunementCounter == 0) return;
  AttuneToLevelByTeleport(x, y);
  if (Game.AttunementCounter == 0) {
    PrintYouMessage("suddenly feel attuned to this area in a very special way.");
  }
}

// Changes the coordinates and nothing else. The caller must redraw the old square, settle the pit
// and web flags and update the view.
void MovePCTo(int x, int y) {
  Game.Vitals.x = x;
  Game.Vitals.y = y;
}

void RedrawUnlitSquare(int x, int y) {
  if (!IsLitSquare(x, y)) DrawSquare(x, y);
}

// What happens on the square the PC now stands on.
void SettleOnNewSquare() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  PickUpAutomatically();
  KeepStairPullAfterTeleport(0);
  NoteAltarRoomEntry(x, y);
  CheckIceUnderPC();
  // Water or magma can kill the PC here, yet both teleport functions still return true, since true
  // means moved and not alive.
  CheckPCInLiquid();
  StealUnpaidItems();
}

bool HasSwimmingSkill() { return GetPCSkill(kSkillSwimming) > 0; }

// The gain shrinks with level and never falls below 1: level 1 gives 5, level 6 gives 3, and from
// level 12 on it is 1.
void TrainSwimming() { AddPCSkillPool(kSkillSwimming, std::max(1, 5 - Game.Vitals.level / 3)); }

// Drowning in deep water, or in magma by a PC the heat cannot hurt.
void Drown() {
  // This is the cap on the damage as a percentage of maximum hit points: 4 to 12 for a PC with any
  // Swimming skill, 20 to 38 for one without.
  const int percent = RollDice(HasSwimmingSkill() ? "4d3" : "2d10+18");
  // With burden level 0, Swimming 50 and a roll of 36 this is 100 * 36 / 150 = 24. A skill above
  // 150 plus 50 per burden level makes it negative, which the floor of 1 below catches.
  int64_t raw =
      (50LL * GetPCBurdenLevel() + 150 - GetPCSkill(kSkillSwimming)) * RollDice("8d8") / 150;
  if (Game.Identity.classIndex == kRanger && Game.Vitals.level > 11) raw /= 3;
  const int64_t share = static_cast<int64_t>(GetPCMaxHitPoints()) * percent / 100;
  // With 40 maximum hit points and 10 percent the share is 4, so a raw 24 becomes 4. The outer
  // floor matters when the share rounds down to 0.
  const int64_t damage = std::max<int64_t>(1, std::min(std::max<int64_t>(1, raw), share));
  DamagePCUnchecked(static_cast<int>(std::min<int64_t>(damage, 1000000)));
}

const char* WaterWord() {
  if (CurrentLevelKind() != kLevelKindWilderness) return "water";
  // Rows 5 to 15 below the top of the box count as river, the remaining rows as lake. This affects
  // the wording and nothing else.
  const int below_top = Game.Vitals.y - BoxTop();
  return below_top <= 4 || below_top > 15 ? "lake" : "river";
}

}  // namespace

bool HasNoTeleportDestination() {
  if (MapWidth <= 0) return true;
  // The scan stops at the first usable square. It knows nothing of teleport-proof rooms or the
  // tomb's column limit, so a random draw can still fail after this function has returned false.
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (IsPCSquare(x, y) || !IsPassable(x, y) || IsMonsterAt(x, y)) continue;
      const int tile = GetTile(x, y);
      if (tile != kTileWater && tile != kTileBorder && tile != kTileMagma) return false;
    }
  }
  return true;
}

bool TeleportPC(int announce) {
  if (HasNoTeleportDestination()) {
    PrintMessage("Your teleportation powers seem to malfunction.");
    return false;
  }
  const int from_x = Game.Vitals.x;
  const int from_y = Game.Vitals.y;
  // This must happen while the coordinates are still the old ones, because it paints the square
  // the PC is about to leave.
  DrawSquareUnderPC();
  RequestFullViewUpdate();
  if (!IsPCParalyzed()) DisturbPC(0);
  const bool control = PCHasIntrinsic(kTeleportControl);
  const bool wrenched = HasLevelFlag(kLevelFlagTeleportControlWrenched) != 0;
  // The roll is made only for a PC with control on a wrenching level and outside an attended shop,
  // as the earlier conditions cut it short.
  if (control && !IsPCInAttendedShop() && (!wrenched || Random(6) == 0)) {
    // An aborted or refused choice does not cancel the teleport: control falls through and the PC
    // goes to a random square.
    if (TeleportPCWithControl(announce)) return true;
  }
  int x = -1;
  int y = -1;
  if (IsPCInAttendedShop()) {
    if (!FindSquareNextToShopkeeper(&x, &y)) {
      PrintMessage("Nothing happens.");
      return false;
    }
    if (control) {
      PrintYouMessage("feel that something seems to inhibit your teleportation powers.");
      EndMessageLine();
    }
  } else {
    // The random teleport passes on the square being left, while the controlled one passes on the
    // square reached.
    AttuneByTeleport(from_x, from_y);
    if (wrenched && control) {
      PrintYouMessage("suddenly feel that some sinister force wrenches control from you!");
    }
    // The PC was painted over above, so a failed draw has to put the PC's symbol back before
    // returning.
    if (!DrawRandomDestination(&x, &y)) {
      PrintMessage("Your teleportation powers seem to malfunction.");
      DrawPCSquare();
      return false;
    }
  }
  MovePCTo(x, y);
  if (announce != 0 && (x != from_x || y != from_y)) AnnouncePCTeleport(from_x, from_y, x, y);
  RedrawUnlitSquare(from_x, from_y);
  // The flag is dropped unless the new square has a pit of its own, and the web flag below follows
  // the same rule.
  if (GetFeature(x, y) != kFeaturePit) Game.StatusFlags.PCInPit = 0;
  if (GetFeature(x, y) != kFeatureWeb) Game.StatusFlags.PCInWeb = 0;
  Game.StatusFlags.fullViewRequest = 1;
  WakeAmbushersAround(x, y);
  DrawPCSquare();
  UpdateView();
  SettleOnNewSquare();
  InterruptWalking(kWalkReasonTeleported);
  return true;
}

bool TeleportPCWithControl(int announce) {
  int x = Game.Vitals.x;
  int y = Game.Vitals.y;
  if (!PickMapSquare(&x, &y, 2)) return false;
  const int from_x = Game.Vitals.x;
  const int from_y = Game.Vitals.y;
  DrawSquareUnderPC();
  // Confusion always shifts the target, while stunning does so half the time.
  const bool shifted = IsPCConfused() || (IsPCStunned() && Random(2) == 0);
  int target_x = x;
  int target_y = y;
  if (shifted) {
    // Each offset runs from -2 to 2, so the target lies in a block of 25 squares around the choice
    // and may still be the chosen square itself.
    target_x += Random(5) - 2;
    target_y += Random(5) - 2;
  }
  // The chosen square must be acceptable in its own right, so a lucky shift cannot rescue an
  // impossible choice.
  if (!IsPossibleDestination(x, y)) {
    PrintMessage("Impossible.");
    DrawPCSquare();
    return false;
  }
  if (!IsPossibleDestination(target_x, target_y)) {
    PrintMessage("Strange... this doesn't seem to work.");
    DrawPCSquare();
    return false;
  }
  MovePCTo(target_x, target_y);
  WakeAmbushersAround(target_x, target_y);
  DrawPCSquare();
  RedrawUnlitSquare(from_x, from_y);
  UpdateView();
  Game.StatusFlags.PCInPit = 0;
  Game.StatusFlags.PCInWeb = 0;
  Game.StatusFlags.fullViewRequest = 1;
  InterruptWalking(kWalkReasonTeleported);
  if (shifted) PrintMessage("It's hard to concentrate.");
  if (announce != 0 && (target_x != from_x || target_y != from_y)) {
    AnnouncePCTeleport(from_x, from_y, target_x, target_y);
  }
  AttuneByTeleport(target_x, target_y);
  SettleOnNewSquare();
  return true;
}

void CheckPCInLiquid() {
  // The tile is read once. If PCInWater turns the square into a stairway, the second test still
  // sees the old tile and does not react to the change.
  const int tile = GetTile(Game.Vitals.x, Game.Vitals.y);
  if (tile == kTileWater) PCInWater();
  if (tile == kTileMagma) PCInMagma();
}

void PCInWater() {
  // The check comes before the guard is read, so it is made even on a call that then does nothing.
  // Burden level 2 gives 100 + 60 = 160.
  const bool passed = PCSkillCheck(kSkillSwimming, 100 + 30 * GetPCBurdenLevel()) != 0;
  if (LiquidTurnGuard != 0) return;
  LiquidTurnGuard = 1;
  if (!PCHasIntrinsic(kWaterBreathing)) {
    const bool underwater_cave = CurrentLevelKind() == kLevelKindUnderwaterCave;
    bool swims = false;
    // A passed check is enough outside the underwater cave. Inside it the PC must also have luck,
    // or drowns despite the passed check.
    if (!passed || underwater_cave) {
      if (!PCSwimLuckCheck()) {
        PrintYouMessage("are drowning!");
        SetEndingDescription("drowned");
        Drown();
      } else if (passed) {
        // Here a failed luck check is the good case: the PC swims with a message and some
        // training. A second success merely leaves the turn without either.
        swims = !PCSwimLuckCheck();
      }
    } else {
      swims = !PCSwimLuckCheck();
    }
    if (swims) {
      TrainSwimming();
      PrintYouMessage("easily swim in the %s.", WaterWord());
    }
  }
  // Water breathing does not protect the pack, because this stands outside the block above.
  if (Random(2) == 0) DamageCarriedItemsByElement(kElementWater, kWaterSoakStrength);
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  const int kind = CurrentLevelKind();
  // The flag allows one such stairway per game, and the return skips the remaining effects because
  // the water here is gone.
  if (kind == kLevelKindWilderness && Game.UnderwaterStairwayFound == 0) {
    if (Random(10) == 0) {
      PrintYouMessage("suddenly discover an underwater stairway leading downwards!");
      EndMessageLine();
      ChangeTile(x, y, kTileUnderwaterStairway);
      Game.UnderwaterStairwayFound = 1;
      return;
    }
  }
  // The PC may just have drowned, and going on would replace that ending with the piranhas.
  if (kind == kLevelKindHugeNaturalCave && IsPCAlive()) {
    EndMessageLine();
    if (IsPCBlind()) {
      PrintYouMessage("feel a thousand teeth tearing your flesh apart.");
    } else {
      PrintMessage("Swarms of tiny red-glowing fish swarm all over you and shred your flesh.");
    }
    // The ending is set before the damage, so that the right cause is in place if the blow kills.
    // The 100d4 below deals 100 to 400.
    SetEndingDescription("was shredded by chaos piranhas");
    DamagePCUnchecked(RollDice("100d4"));
    AddGhostCreationBonus(-10000);
    return;
  }
  if (kind == kLevelKindRuzazPalace && GetTile(x, y) == kTileWater && IsPCAlive()) {
    PrintMessage("The vile liquids cause your skin to boil and change!");
    AddCorruptionPoints(1 + Random(100));
  }
}

void PCInMagma() {
  const bool passed = PCSkillCheck(kSkillSwimming, 80 + 30 * GetPCBurdenLevel()) != 0;
  // A levitating PC leaves before the guard is set, so the magma does not use up the turn's one
  // liquid effect.
  if (IsPCLevitating() || LiquidTurnGuard != 0) return;
  LiquidTurnGuard = 1;
  PrintYouMessage("paddle through the searing stream of magma!");
  DamageCarriedItems(kToolPart, kHeadPart, kElementFire, 10, RollDice("16d16+30"), 1);
  SetEndingDescription(
      Format("immolated %sself by swimming in magma", PCObjectPronoun().c_str()).c_str());
  ElementalHitPC(RollDice("16d16+30"), kElementFire);
  // A PC killed by the heat keeps the ending set above, and the drowning texts below are not
  // reached.
  if (!IsPCAlive()) return;
  // Without fire immunity the danger is swallowing magma, and either the skill check or luck
  // averts it.
  if (!PCHasIntrinsic(kFireImmunity)) {
    if (passed || PCSwimLuckCheck()) {
      TrainSwimming();
      PrintYouMessage("barely manage to avoid being engulfed by the magma!");
    } else {
      PrintMessage("Magma immolates your mouth and lungs as you start to drown!");
      SetEndingDescription("gulped down too much magma");
      // The roll gives 366 to 1422. The PC's own PV is added on top, so better armor does not
      // lower the number passed on.
      ElementalHitPC(RollDice("33d33+333") + GetPCPV(), kElementFire);
    }
    return;
  }
  if (PCHasIntrinsic(kWaterBreathing)) return;
  const bool lucky = PCSwimLuckCheck();
  // Luck alone saves an immune PC silently. Training needs the passed skill check with the luck
  // check failed.
  if (lucky) return;
  if (passed) {
    TrainSwimming();
    PrintMessage("So far you easily traverse the magma!");
  } else {
    PrintYouMessage("start to drown in magma despite not feeling the heat!");
    SetEndingDescription("drowned in magma");
    Drown();
  }
}

}  // namespace varn
