/*
 * Works out what blows, elements and healing do to the player character's hit points and stores
 * the result. A blow rolls for waking, loses the PV and is then added as a negative change; damage
 * meant to pass the PV has it added first and takes the same path. Elemental hits shift body heat,
 * then lose the PV and are divided by resistance before joining that path. A trap must fill in
 * DoorTrapBlow before its damage arrives, because the change reads it to decide on a rescue.
 */
#include "character/hit_points.h"

#include <algorithm>
#include <cstdlib>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/talents.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "monsters/pc_defence.h"
#include "state/elements.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kTalentToughSkin = 50;
constexpr int kWalkStopDamage = 10;
constexpr int kLowestHeat = -1000;
constexpr int kHighestHeat = 2000;
constexpr int kOverheatingHeat = 300;

// The front end's hit-point event has no receiver in this game.
void NotifyHitPointChange(int, int, int) {}

void RedrawAllStatusNow() {
  StatusRedrawFlags.all = 1;
  if (IsScreenOpen()) DrawStatusLinesAndRefresh();
}

void RedrawHitPointField() {
  StatusRedrawFlags.hit_points = 1;
  if (IsScreenOpen()) DrawHitPointStatus();
}

bool HasBodyHeat() {
  return Game.Identity.race == kDrakeling || HasCorruption(kFrozenBloodCorruption);
}

// Waking by a blow: `margin` is the damage above the PV.
void WakeByBlow(int margin, bool with_alertness, int damage) {
  if (!IsPCAsleep()) return;
  // Each point above the PV adds 15 in 100: a margin of 3 wakes on rolls below 45, and a margin of
  // 7 gives 105, above any roll. A blow the PV stopped still has the one in ten.
  bool wakes = Random(100) < 15 * margin || Random(10) == 0;
  if (!wakes && with_alertness) {
    wakes = PCSkillCheck(kSkillAlertness, std::max(20, 100 - damage)) != 0;
  }
  if (!wakes) return;
  PrintYouMessage("are awakened by a %s.", margin > 0 ? "sharp pain" : "forceful hit");
  Game.StatusCounters.sleep = 0;
  if (IsPCParalyzed()) PrintMessage("Nonetheless you are still paralyzed.");
  StatusRedrawFlags.all = 1;
}

int ResistanceLevel(int element) {
  switch (element) {
    case kElementFire: return PCFireResistanceLevel();
    case kElementCold: return PCColdResistanceLevel();
    case kElementLightning: return PCShockResistanceLevel();
    case kElementAcid: return PCAcidResistanceLevel();
    case kElementWater: return PCHasIntrinsic(kWaterBreathing) ? 2 : 0;
    default: return 0;
  }
}

const char* ResistedText(int element) {
  switch (element) {
    case kElementFire: return "searing flames.";
    case kElementWater: return "water blast.";
    case kElementLightning: return "shock waves.";
    case kElementAcid: return "acidic fluids.";
    case kElementCold: return "icy blast.";
    default: return nullptr;
  }
}

// Fire that got through nothing may melt the wax in plugged ears.
void MaybeMeltBeeswax() {
  if (Game.StatusFlags.EarsPlugged == 0) return;
  const bool melts = Random(10) == 0 || (PCHasIntrinsic(kCursed) && Random(5) == 0) ||
                     (PCHasIntrinsic(kDoomed) && Random(2) == 0);
  if (!melts) return;
  PrintMessage("The beeswax in your ears melts due to the great heat!");
  Game.StatusFlags.EarsPlugged = 0;
  StatusRedrawFlags.all = 1;
}

}  // namespace

void SetPCHitPoints(int hit_points, int cause) {
  const int old = Game.Vitals.hitPoints;
  const int maximum = GetPCMaxHitPoints();
  // The cap is the storage ceiling, not the maximum, so a caller can leave the PC above the
  // maximum; the next ChangePCHitPoints brings the value back to the maximum or below.
  Game.Vitals.hitPoints = std::min(hit_points, kMostHitPoints);
  if (old < maximum && Game.Vitals.hitPoints == maximum) {
    Game.Misc.bleeding = 0;
    RedrawAllStatusNow();
  } else {
    StatusRedrawFlags.hit_points = 1;
  }
  if (Game.Vitals.hitPoints != old) NotifyHitPointChange(old, Game.Vitals.hitPoints, cause);
}

void ChangePCHitPoints(int delta, int cause) {
  const int old = Game.Vitals.hitPoints;
  const int maximum = GetPCMaxHitPoints();
  const int64_t wanted = static_cast<int64_t>(old) + delta;
  Game.Vitals.hitPoints = static_cast<int>(std::clamp<int64_t>(wanted, INT32_MIN, maximum));
  int64_t loss = delta;
  // The rescue works on the value just stored, and the loss then counts from the points before the
  // trap. With 20 before it and a delta of -25, the stored -5 may be raised to 1, and the recorded
  // damage is 19, not 25.
  if (DoorTrapBlow.TrapDamageMark != 0) {
    ApplyLowHitPointEffects();
    loss = static_cast<int64_t>(Game.Vitals.hitPoints) - DoorTrapBlow.PreTrapHitPoints;
  }
  if (old < maximum && Game.Vitals.hitPoints == maximum) {
    Game.Misc.bleeding = 0;
    RedrawAllStatusNow();
  } else {
    RedrawHitPointField();
  }
  if (loss < 0) Game.Misc.PCRecentDamage = static_cast<int>(std::min<int64_t>(-loss, INT32_MAX));
  if (Game.Vitals.hitPoints != old) NotifyHitPointChange(old, Game.Vitals.hitPoints, cause);
  if (Game.Vitals.hitPoints < old) {
    StopWalking(kWalkStopDamage);
    if (!IsPCParalyzed()) DisturbPC(1);
  }
}

void ApplyLowHitPointEffects() {
  const int start = DoorTrapBlow.PreTrapHitPoints;
  const int maximum = GetPCMaxHitPoints();
  // There is no rescue when nothing was lost since the trap, when the PC stood at 1, or below a
  // tenth of the maximum: of 80, 8 points before the trap qualify and 7 do not.
  if (Game.Vitals.hitPoints >= start || start == 1 || maximum / 10 > start) return;
  if (Game.Vitals.hitPoints > 0) {
    RedrawAllStatusNow();
    return;
  }
  // Capped at 1, the limit acts as a switch: a maximum of 50 gives 1 at 2 percent, but 50 / 100 =
  // 0 at 1 percent, and then the blow stands.
  const int64_t limit =
      std::min<int64_t>(static_cast<int64_t>(maximum) * DoorTrapBlow.TrapSafetyPercent / 100, 1);
  if (limit <= 0) return;
  Game.Vitals.hitPoints = std::max<int>(Game.Vitals.hitPoints, static_cast<int>(limit));
  const int outcome = Random(3);
  if (!PCHasIntrinsic(kStunResistance)) {
    if (outcome == 0 || outcome == 2) AddPCStun(1 + Random(3));
    if (outcome == 1 || outcome == 2) AddPCConfusion(1 + Random(2));
  }
  const int64_t factor = std::max(2, std::abs(Game.Vitals.hitPoints) / 10 + 1);
  DoorTrapBlow.TrapDamage =
      static_cast<int>(std::clamp<int64_t>(DoorTrapBlow.TrapDamage * factor, INT32_MIN, INT32_MAX));
  RedrawAllStatusNow();
}

void HitPC(int damage) {
  // The talent takes its point off before the PV does, so it also counts for amounts that
  // DamagePCUnchecked passes in.
  if (PCHasTalent(kTalentToughSkin) && damage > 1) --damage;
  const int pv = GetPCPV();
  const int margin = damage - pv;
  WakeByBlow(margin, true, damage);
  if (margin > 0) ChangePCHitPoints(-margin, kHitPointsByDamage);
}

void DamagePCUnchecked(int amount) {
  // HitPC will subtract the PV again: an amount of 5 with PV 3 goes in as 8 and leaves a margin of
  // 5 when no talent cuts it.
  const int64_t damage = static_cast<int64_t>(amount) + GetPCPV();
  HitPC(static_cast<int>(std::clamp<int64_t>(damage, INT32_MIN, INT32_MAX)));
}

void DamagePC(int amount) {
  if (amount > 0) DamagePCUnchecked(amount);
}

int ElementalHitPC(int damage, int element) {
  if (HasBodyHeat()) {
    if (element == kElementFire) {
      // Heat is tested before this hit adds to it: at 295 a fire hit of 20 brings it to 305
      // without dizziness, and the next one costs 2d2 first. If that kills, the rest of the hit is
      // dropped.
      if (Game.PCBodyHeat > kOverheatingHeat) {
        PrintMessage("The extreme heat makes you dizzy!");
        DamagePCUnchecked(RollDice("2d2"));
        SetEndingDescription("was killed due to system overheating");
        if (Game.Vitals.hitPoints <= 0) return 1;
      }
      Game.PCBodyHeat = std::min(kHighestHeat, Game.PCBodyHeat + std::max(1, damage / 2));
    } else if (element == kElementCold) {
      Game.PCBodyHeat = std::max<int>(kLowestHeat, Game.PCBodyHeat - damage);
    }
  }
  if (element == kElementFire && CurrentLevelKind() == kLevelKindUnderwaterCave) damage /= 4;
  const int pv = GetPCPV();
  WakeByBlow(damage - pv, false, damage);
  const int level = ResistanceLevel(element);
  // Resistance divides what the PV left: 30 damage with PV 6 at level 2 gives 24 / 3 = 8, while a
  // margin of 2 gives 0 and counts as resisted. The PV is spent by now, so the remainder goes on
  // as unchecked damage, with another waking roll.
  const int through = (damage - pv) / (level + 1);
  if (through >= 1) {
    DamagePCUnchecked(through);
    return 1;
  }
  if (const char* text = ResistedText(element)) {
    PrintYouMessage("%s the", level > 0 ? "resist" : "withstand");
    PrintMessage("%s", text);
    if (element == kElementFire) MaybeMeltBeeswax();
  }
  return 0;
}

int ElementalDamagePC(int amount, int element) {
  if (amount <= 0) return amount;
  // This cancels the PV but not the resistance: 12 points of cold at level 1 leave 6 to get
  // through.
  return ElementalHitPC(amount + GetPCPV(), element);
}

void AddPCBaseHitPoints(int amount) {
  Game.Vitals.hitPointBonus = std::clamp(Game.Vitals.hitPointBonus + amount, 0, kMostHitPoints);
  StatusRedrawFlags.hit_points = 1;
}

void ApplyHealingItem(Item* item) {
  const int maximum = GetPCMaxHitPoints();
  const int status = item->status;
  if (Game.Vitals.hitPoints >= maximum) {
    PrintMessage("This is very refreshing.");
    if (status == 2) AddPCBaseHitPoints(RollDice("1d2"));
    if (Game.StatusCounters.sickness > 0 && (status == 2 || (status == 1 && Random(2) == 0))) {
      Game.StatusCounters.sickness = 0;
      StatusRedrawFlags.all = 1;
    }
    return;
  }
  int amount = RollDice("3d8+3");
  if (status == 0) {
    PrintYouMessage("feel somewhat healed.");
    amount /= 2;
  } else if (status == 1) {
    PrintYouMessage("feel healed and refreshed.");
    if (Game.StatusCounters.sickness > 0 && Random(2) == 0) Game.StatusCounters.sickness = 0;
    IdentifyItem(item);
  } else {
    AddPCBaseHitPoints(RollDice("1d2"));
    if (Game.StatusCounters.sickness > 0) Game.StatusCounters.sickness = 0;
    PrintYouMessage("feel really great again!");
    IdentifyItem(item);
    amount = 333;
  }
  // The maximum is read again because the bonus may just have raised it, and the heal is cut to
  // the gap: at 50 of 60, a roll of 18 gives 9 with status 0 and 10 with status 1.
  ChangePCHitPoints(std::max(1, std::min(GetPCMaxHitPoints() - Game.Vitals.hitPoints, amount)),
                    kHitPointsByHealing);
  if (Game.Vitals.hitPoints >= GetPCMaxHitPoints()) Game.Misc.bleeding = 0;
}

}  // namespace varn
