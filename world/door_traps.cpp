/*
 * Springs the trap on a door, against the PC or against a monster that sets it off. The two entry
 * points read the trap kind at the door's square and pick a handler, which rolls the effect, tells
 * what the PC perceives and usually changes the door's tile. Whether the victim stands in line
 * with the door or diagonally to it decides whom a falling block or door strikes. Where the PC may
 * die, the ending description is set before the damage. Monsters that may die are named from a
 * copy taken beforehand.
 */
#include "world/door_traps.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_list.h"
#include "magic/ball_explosions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/pc_defence.h"
#include "state/ending_description.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

constexpr int kTrapInterruption = 20;
constexpr int kExplosionInterruption = 13;
constexpr int kHeadPart = 0;
// The monster that no flash can blind.
constexpr uint32_t kMonsterFlagsFlashProof = kMonsterFlagUndead | kMonsterFlagConstruct;
// A kill of a monster with this extra flag counts as the PC's.
constexpr uint32_t kMonsterExtraCreditsPC = 0x4000;

// The result of GetDoorTrapTypeAt is matched against these numbers, so they must keep their
// values. 0 is a real trap, not the absence of one.
enum DoorTrapKind { kBoobyTrap = 0, kStoneBlock = 1, kTrickDoor = 2, kStunningRune = 3, kFlashTrap = 4, kExplosiveRune = 5 };

struct Square {
  int x;
  int y;
};

// Rolled anew on each call, so two checks in one trap can meet different luck; the result may be
// negative.
int Luck() { return RollLuck() - RollBadLuck(); }

int Perception() { return GetPCAttribute(kPerception); }
int Dexterity() { return GetPCAttribute(kDexterity); }

// Damage the low hit point rule sees as the trap's.
template <typename Deal>
void DealMarkedDamage(Deal deal) {
  DoorTrapBlow.TrapDamageMark = 1;
  deal();
  DoorTrapBlow.TrapDamageMark = 0;
}

void Drop(int x, int y, int kind) { AddItemAt(x, y, CreateItem(kind)); }

void MaybeDrop(int x, int y, int kind, int chance) {
  if (Random(chance) == 0) Drop(x, y, kind);
}

// Level 1 rolls 4d4, with results under 10 raised to 10. From level 7 on the dice stay at 10d4, so
// 10 to 40.
int StoneBlockDamage() { return std::max(10, RollDice("%dd4", std::min(10, GetDungeonLevel() + 3))); }

int FlashDuration() {
  const int level = GetDungeonLevel();
  return RollDice("%dd4", level) + level;
}

// About once in thirty calls the dice are far larger: at level 5, 50d10 + 5 gives 55 to 505, where
// FlashDuration's 5d4 + 5 gives 10 to 25.
int LongFlashDuration() {
  const int level = GetDungeonLevel();
  if (Random(30) == 0) return RollDice("%dd10", 10 * level) + level;
  return FlashDuration();
}

// Tests only the shared row or column, not the distance. For a door at 5,5 the square 5,6 is in
// line and 4,6 is not.
bool InLine(int ax, int ay, int x, int y) { return ax == x || ay == y; }

// The square in front of the door that a diagonal PC's trap strikes.
Square FrontSquare(int x, int y) {
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  // For a PC at 4,6 and a door at 5,5 this picks 4,5 if passable, else 5,6 untested. It reads the
  // PC's present position, so callers must ask before JumpTo.
  if (IsPassable(pc_x, y)) return {pc_x, y};
  return {x, pc_y};
}

// The square the PC last stepped from, when it can jump back there.
bool FindEscapeSquare(std::initializer_list<int> tiles, Square* escape) {
  const int ex = PCWalk().LastStepFromX;
  const int ey = PCWalk().LastStepFromY;
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  if (!IsOnMap(ex, ey) || (ex == pc_x && ey == pc_y)) return false;
  if (std::abs(ex - pc_x) > 1 || std::abs(ey - pc_y) > 1) return false;
  if (IsSquareBlockedForMonster(ex, ey)) return false;
  const int tile = GetTile(ex, ey);
  // The stone block's tile list includes grass, the toppling door's does not. `escape` is written
  // only on success.
  if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) return false;
  *escape = {ex, ey};
  return true;
}

// The old square is redrawn while the coordinates still name it; picking up comes last so that it
// happens where the PC lands.
void JumpTo(const Square& escape) {
  DrawSquareUnderPC();
  Game.Vitals.previousX = Game.Vitals.x;
  Game.Vitals.previousY = Game.Vitals.y;
  Game.Vitals.x = escape.x;
  Game.Vitals.y = escape.y;
  PickUpAutomatically();
}

// A falling object strikes the monster on the square: its death or wound is
// told, and a kill may count as the PC's.
void StrikeMonsterAt(const Square& target, int damage, const char* killed, const char* hurt) {
  Monster* monster = GetMonsterAt(target.x, target.y);
  if (monster == nullptr) return;
  // The blow can remove the monster, so its name, sound and flags are read from this copy, and
  // sight is tested before the blow too. The copy belongs to this function and is released at its
  // end.
  Monster* copy = CopyMonster(monster);
  const bool seen = CanPCSeeMonster(monster);
  if (DamageMonsterAt(target.x, target.y, damage) != 0) {
    if (seen) PrintMessage(killed, GetMonsterSubjectName(copy).c_str(), GetKillVerb(copy).c_str());
    if (IsMonsterExtraFlagSet(copy, kMonsterExtraCreditsPC)) PCKilledMonster(copy);
  } else if (seen) {
    PrintMessage(hurt, GetMonsterSubjectName(copy).c_str());
  }
  if (!seen && !IsPCDeaf()) PrintYouMessage("hear a pained %s.", GetMonsterSoundNoun(copy).c_str());
  DeleteMonster(&copy);
}

// The dice number level + 3: 4d4 at level 1. The cap of 100 can first matter at level 23, where
// 26d4 reaches up to 104.
void BoobyTrap(int x, int y) {
  if (!IsPCDeaf()) PrintMessage("Kaboom!");
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("The door was booby-trapped...");
  } else {
    PrintMessage("You seem to have activated some kind of booby trap.");
  }
  const int damage = std::min(100, RollDice("%dd4", GetDungeonLevel() + 3));
  // The ending is in place before the blast can kill.
  SetEndingDescription("was killed by a booby-trapped door");
  DealMarkedDamage([&] { ExplodeBall(x, y, -4, 4, damage, true, kElementFire); });
  ChangeTile(x, y, kTileBrokenDoor);
  DoorTrapBlow.TrapDamage = 0;
  UpdateView();
}

// Adding the whole PV cancels HitPC's own deduction, and the head's share is then taken off:
// damage 20, PV 8 and head PV 2 pass 26 to HitPC, so 18 gets through.
void StoneBlockHitsPC() {
  SetEndingDescription("was smashed by a stone block");
  const int damage = StoneBlockDamage();
  // Only the helmet protects.
  DealMarkedDamage([damage] { HitPC(damage + GetPCPV() - PVModAtBodyPart(kHeadPart)); });
}

// A diagonal PC is out of reach: the block falls on the square in front and may strike a monster
// there. In line, the PC evades only with both a free escape square and a passed check. The door
// ends up locked on every path.
void StoneBlock(int x, int y) {
  const bool door_seen = PCCanSeeSquare(x, y);
  if (!InLine(Game.Vitals.x, Game.Vitals.y, x, y)) {
    if (door_seen) {
      PrintMessage("A stone block hits the spot directly in front of the door.");
    } else if (!IsPCDeaf()) {
      PrintYouMessage("hear a crushing sound!");
    }
    ChangeTile(x, y, kTileLockedDoor);
    const Square target = FrontSquare(x, y);
    MaybeDrop(target.x, target.y, kRock, 2);
    StrikeMonsterAt(target, StoneBlockDamage(), "%s is %s by a falling stone block.",
                    "%s is hit by a falling stone block.");
    return;
  }
  if (door_seen) {
    PrintMessage("A stone block suddenly drops from the ceiling!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a grating sound from the ceiling!");
  }
  Square escape{};
  if (FindEscapeSquare({kTileCorridor, kTileRoomFloor, kTileOpenDoor, kTileGrass, kTileBrokenDoor}, &escape)) {
    const int perception = Perception();
    // With Perception 15 and luck 0, 13 from Random(30) makes 14 and evades, while 14 makes 15 and
    // fails. The dodge skill is a second chance, tried only after that failure.
    if (Random(30) + 1 < perception + Luck() || PCSkillCheck(kSkillDodge, 200) != 0) {
      ExercisePCAttribute(kPerception);
      ExercisePCAttribute(kDexterity);
      PrintYouMessage("%s", door_seen ? "barely evade it by jumping backwards!" : "instinctively jump backwards!");
      ChangeTile(x, y, kTileLockedDoor);
      // Items are crushed before the PC jumps, while its coordinates still name the struck square,
      // and before the rock falls, so the new rock is spared.
      DamageItemsAt(Game.Vitals.x, Game.Vitals.y, kElementCrushing, 30);
      const Square front = FrontSquare(x, y);
      JumpTo(escape);
      MaybeDrop(front.x, front.y, kRock, 2);
      return;
    }
    if (door_seen) {
      PrintYouMessage("are not nimble enough to evade the stone block.");
    } else {
      PrintMessage("Something hard hits your head!");
    }
  } else {
    PrintYouMessage("fail jumping backwards in order to evade the stone block. It hits!");
  }
  StoneBlockHitsPC();
  DoorTrapBlow.TrapDamage = 30;
  ChangeTile(x, y, kTileLockedDoor);
  DamageItemsAt(Game.Vitals.x, Game.Vitals.y, kElementCrushing, DoorTrapBlow.TrapDamage);
  MaybeDrop(Game.Vitals.x, Game.Vitals.y, kRock, 2);
}

// Runs like the stone block, but leaves a broken door, and evading depends on Dexterity and luck
// without the dodge skill.
void TrickDoor(int x, int y) {
  if (!InLine(Game.Vitals.x, Game.Vitals.y, x, y)) {
    PrintMessage("The door suddenly crashes onto the space directly in front of it.");
    ChangeTile(x, y, kTileBrokenDoor);
    const Square target = FrontSquare(x, y);
    StrikeMonsterAt(target, RollDice("3d10"), "%s is %s by the toppling door.", "%s is hit by the toppling door.");
    ShowDeferredMessages();
    MaybeDrop(target.x, target.y, kWoodenStick, 3);
    return;
  }
  PrintMessage("The door suddenly falls in your direction!");
  ChangeTile(x, y, kTileBrokenDoor);
  Square escape{};
  if (FindEscapeSquare({kTileCorridor, kTileRoomFloor, kTileOpenDoor, kTileBrokenDoor}, &escape)) {
    if (Random(30) + 1 < Dexterity() + Luck()) {
      ExercisePCAttribute(kDexterity);
      PrintYouMessage("barely evade it by jumping backwards!");
      const Square left{Game.Vitals.x, Game.Vitals.y};
      JumpTo(escape);
      MaybeDrop(left.x, left.y, kWoodenStick, 3);
      return;
    }
    PrintYouMessage("are not nimble enough to evade the door.");
  } else {
    PrintMessage("There is no room to evade the falling door.");
    PrintMessage("It smashes you to the ground!");
    MaybeDrop(Game.Vitals.x, Game.Vitals.y, kWoodenStick, 3);
  }
  SetEndingDescription("was crushed by a toppling door");
  // One stored roll serves both the hit and the carried items. HitPC gets it as it is, without the
  // stone block's armour correction.
  DoorTrapBlow.TrapDamage = RollDice("3d10");
  DealMarkedDamage([] { HitPC(DoorTrapBlow.TrapDamage); });
  MaybeDrop(Game.Vitals.x, Game.Vitals.y, kWoodenStick, 3);
  UpdateView();
  DamageCarriedItemsByElement(kElementCrushing, DoorTrapBlow.TrapDamage);
}

// Stun resistance prevents blindness too. A PC who sees its own square may avoid everything by
// Dexterity; otherwise the stun is certain and a separate Perception check decides on blindness. A
// PC who cannot see it is stunned without a check, but not blinded.
void StunningRune(int x, int y) {
  if (PCHasIntrinsic(kStunResistance)) {
    PrintYouMessage("receive a minor electric shock.");
  } else if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    if (Random(30) + 1 < Dexterity() + Luck()) {
      PrintYouMessage("avoid a sudden flash!");
      ExercisePCAttribute(kDexterity);
    } else {
      PrintYouMessage("are stunned by a sudden flash!");
      if (Random(30) + 1 < Perception() + Luck()) {
        ExercisePCAttribute(kPerception);
      } else {
        PrintMessage("In addition you are blinded by that flash!");
        AddPCBlindness(LongFlashDuration());
      }
      AddPCStun(FlashDuration());
    }
  } else {
    PrintMessage("Something suddenly stuns you!");
    AddPCStun(FlashDuration());
  }
  ChangeTile(x, y, kTileLockedDoor);
}

void FlashTrap(int x, int y) {
  if (IsPCBlind()) {
    if (!IsPCDeaf()) PrintYouMessage("hear a strange 'ZAP'.");
  } else {
    const int darkness = IsIlluminated(x, y) ? 0 : 10;
    const bool pc_lit = IsIlluminated(Game.Vitals.x, Game.Vitals.y);
    // An unlit door and an unlit PC each add 10 to the roll. With Perception plus luck at 25,
    // Random(30) may give up to 23 if both are lit, but only up to 3 if neither is.
    const bool avoided = pc_lit ? Random(30) + 1 + darkness < Perception() + Luck()
                                : Perception() + Luck() > Random(30) + darkness + 11;
    if (avoided) {
      PrintYouMessage("close your eyes in time to avoid a sudden flash!");
      ExercisePCAttribute(kPerception);
    } else {
      PrintYouMessage("are blinded by a %sbright flash!", !pc_lit || darkness != 0 ? "very " : "");
      AddPCBlindness(FlashDuration());
      AddPCAttributeExercise(kPerception, -(Random(4) + 1));
    }
  }
  ChangeTile(x, y, kTileLockedDoor);
}

void ExplosiveRune(int x, int y) {
  int multiplier = 2;
  if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("Previously hidden runes on the door suddenly explode!");
    if (Random(40) + 1 < Dexterity() + Luck()) {
      PrintYouMessage("partially evade the explosion.");
      ExercisePCAttribute(kDexterity);
      multiplier = 1;
    }
  } else {
    PrintYouMessage("are suddenly standing in the center of an explosion!");
  }
  SetEndingDescription("was fried by a magical explosion");
  // A multiplier of 2 means full damage and 1 means half: a roll of 17 gives 17, or 8 once rounded
  // down. The dice stop growing at 16d6, from level 15 on.
  DoorTrapBlow.TrapDamage = multiplier * RollDice("%dd6", std::min(16, GetDungeonLevel() + 1)) / 2;
  // Fire resistance lowers only what the PC takes; the carried items below still meet the full
  // TrapDamage.
  const int damage = DoorTrapBlow.TrapDamage - PCFireResistanceLevel();
  if (damage > 0) DealMarkedDamage([damage] { DamagePC(damage); });
  ChangeTile(x, y, kTileLockedDoor);
  UpdateView();
  DamageCarriedItemsByElement(kElementShockWave, DoorTrapBlow.TrapDamage);
  if (!IsPCDeaf() && Random(5) == 0 && Random(100) + 1 < Perception()) {
    PrintMessage("The noise of the explosion suddenly is exchanged with absolute silence!");
    AddPCDeafness(RollDice("10d10"));
  }
}

// ---- Monsters -----------------------------------------------------------------------

std::string PlainIndefiniteName(const Monster* monster) {
  BeginPlainMonsterNamesInSentences();
  std::string name = GetMonsterIndefiniteName(monster);
  EndPlainMonsterNames();
  return name;
}

bool ResistsFlash(const Monster* monster, int save) {
  return Random(30) < save || MonsterHasFlag(monster, kMonsterFlagsFlashProof) != 0 ||
         monster->type == kElderChaosGod;
}

// The ending is set because the blast may reach the PC as well. Listening is checked only when the
// door is out of sight.
void MonsterBoobyTrap(const Monster* copy, int x, int y) {
  if (!IsPCDeaf() && (PCCanSeeSquare(x, y) || PCSkillCheck(kSkillListening, 250) != 0)) {
    PrintYouMessage("hear a distant \"*Kaboom!*\"");
  }
  const int damage = std::min(100, RollDice("%dd4", GetDungeonLevel() + 3));
  SetEndingDescription(
      Format("was killed by %s opening a booby-trapped door", PlainIndefiniteName(copy).c_str()).c_str());
  ExplodeBall(x, y, -4, 4, damage, false, kElementFire);
  ChangeTile(x, y, kTileLockedDoor);
}

void MonsterStoneBlock(Monster* monster, const Monster* copy, bool seen, int x, int y) {
  if (PCCanSeeSquare(x, y)) PrintMessage("A stone block drops from the ceiling in front of the door!");
  DamageItemsAt(x, y, kElementCrushing, 30);
  const int mx = monster->x;
  const int my = monster->y;
  MaybeDrop(mx, my, kRock, 2);
  if (!InLine(mx, my, x, y)) return;
  if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0) {
    if (seen) PrintMessage("It passes through %s.", GetMonsterDefiniteName(copy).c_str());
    RecordMonsterDefense(monster, kMonsterDefensePassesRock);
    return;
  }
  if (DamageMonsterAt(mx, my, StoneBlockDamage()) != 0) {
    if (seen) {
      PrintMessage("%s is %s by a falling stone block.", GetMonsterSubjectName(copy).c_str(),
                   GetKillVerb(copy).c_str());
    }
  } else if (seen) {
    PrintMessage("%s is hit by a falling stone block.", GetMonsterSubjectName(copy).c_str());
  }
  if (!seen && !IsPCDeaf()) PrintYouMessage("hear a pained %s.", GetMonsterSoundNoun(copy).c_str());
  ChangeTile(x, y, kTileLockedDoor);
}

// The PC notices the blast at any distance, and it interrupts the PC. The dice match
// ExplosiveRune's, but the monster has no check for half damage and its PV is ignored.
void MonsterExplosion(Monster* monster, const Monster* copy, bool seen, int x, int y) {
  if (IsPCDeaf()) {
    PrintMessage("This area is shook by some great force!");
  } else {
    PrintYouMessage("hear a thundering explosion!");
  }
  InterruptPCUnlessParalyzed(1);
  InterruptWalking(kExplosionInterruption);
  const int damage = RollDice("%dd6", std::min(16, GetDungeonLevel() + 1));
  if (ElementalDamageMonsterAtIgnoringPV(monster->x, monster->y, kElementFire, damage) != 0) {
    if (seen) {
      PrintMessage("%s is %s by a huge explosion!", GetMonsterSubjectName(copy).c_str(), GetKillVerb(copy).c_str());
    }
  } else if (seen) {
    PrintMessage("%s is blasted by a huge explosion.", GetMonsterSubjectName(copy).c_str());
  }
  ChangeTile(x, y, kTileLockedDoor);
}

// The first check prevents both effects. After it, a stun-immune monster is left alone without a
// message; another is stunned for certain, and blinded unless ResistsFlash holds on a new roll.
void MonsterStunningFlash(Monster* monster, bool seen, int x, int y) {
  const int save = MonsterSavingThrow(monster);
  const std::string name = GetMonsterSubjectName(monster);
  if (save > Random(30) + 1 || MonsterHasFlag(monster, kMonsterFlagsFlashProof) != 0) {
    if (seen) PrintMessage("%s is hit by a bright flash!", name.c_str());
  } else if (MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) == 0) {
    if (seen) PrintMessage("%s is stunned by a bright flash!", name.c_str());
    StunMonster(monster, FlashDuration());
    if (!ResistsFlash(monster, save)) {
      if (seen) PrintMessage("%s is also blinded by that flash!", name.c_str());
      BlindMonsterAt(monster->x, monster->y, LongFlashDuration());
    }
  }
  ChangeTile(x, y, kTileLockedDoor);
}

// The flare is told if the PC sees the square, the outcome only if it sees the monster. Light
// plays no part here, unlike in FlashTrap.
void MonsterFlash(Monster* monster, bool seen, int x, int y) {
  if (PCCanSeeSquare(monster->x, monster->y)) {
    PrintMessage("A bright flash flares up around %s.", GetMonsterDefiniteName(monster).c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a strange 'ZAP'.");
  }
  const std::string name = GetMonsterSubjectName(monster);
  if (ResistsFlash(monster, MonsterSavingThrow(monster))) {
    if (seen) PrintMessage("%s does not seem to be affected.", name.c_str());
  } else {
    if (seen) PrintMessage("%s seems to be blinded.", name.c_str());
    BlindMonsterAt(monster->x, monster->y, FlashDuration());
  }
  ChangeTile(x, y, kTileLockedDoor);
}

void MonsterTopplingDoor(Monster* monster, const Monster* copy, bool seen, int x, int y) {
  const int mx = monster->x;
  const int my = monster->y;
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  const bool pc_beside = (pc_x == x && std::abs(pc_y - y) <= 1) || (pc_y == y && std::abs(pc_x - x) <= 1);
  // When the monster stands diagonally, a PC in line with the door and next to it is struck
  // instead, with no check to evade. For a door at 5,5 that is a PC at 5,6 or 4,5, for example.
  if (!InLine(mx, my, x, y) && pc_beside) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("The door suddenly falls into your direction! You are too surprised to evade it and "
                   "get hit with full force");
    } else {
      PrintYouMessage("are hit by something very hard... with full force!");
    }
    SetEndingDescription(
        FormatContinued("was crushed by a toppling door activated by %s", PlainIndefiniteName(copy).c_str()).c_str());
    const int damage = RollDice("3d10");
    HitPC(damage);
    ChangeTile(x, y, kTileBrokenDoor);
    MaybeDrop(pc_x, pc_y, kWoodenStick, 3);
    DamageCarriedItemsByElement(kElementCrushing, damage);
    return;
  }
  const bool square_seen = PCCanSeeSquare(mx, my);
  if (square_seen) {
    PrintMessage("The door suddenly falls towards %s!", GetMonsterDefiniteName(copy).c_str());
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a pained %s.", GetMonsterSoundNoun(copy).c_str());
  }
  // The door breaks and the stick may fall before the defence is tested, so neither depends on
  // whether the door passes through the monster.
  ChangeTile(x, y, kTileBrokenDoor);
  MaybeDrop(mx, my, kWoodenStick, 3);
  if (MonsterSpecialDefense(monster, kMonsterDefensePassesRock) != 0) {
    if (seen) PrintMessage("It passes through %s without causing any harm.", GetMonsterDefiniteName(copy).c_str());
    RecordMonsterDefense(monster, kMonsterDefensePassesRock);
    return;
  }
  // The damage stands first in the condition, so it is dealt whether or not the PC is watching. A
  // monster that survives gets no message.
  if (DamageMonsterAt(mx, my, RollDice("3d10")) != 0 && square_seen) {
    PrintMessage("%s is crushed by the toppling door.", GetMonsterSubjectName(copy).c_str());
  }
}

}  // namespace

// Expects the door's square, not the PC's, and a door known to be trapped. An unknown kind strikes
// nobody, but the view is still updated.
void ExecuteDoorTrapAt(int x, int y) {
  PrepareTrapSafety();
  InterruptWalkingUnlessAttacking(kTrapInterruption);
  switch (GetDoorTrapTypeAt(x, y)) {
    case kBoobyTrap:
      BoobyTrap(x, y);
      break;
    case kStoneBlock:
      StoneBlock(x, y);
      break;
    case kTrickDoor:
      TrickDoor(x, y);
      break;
    case kStunningRune:
      StunningRune(x, y);
      break;
    case kFlashTrap:
      FlashTrap(x, y);
      break;
    case kExplosiveRune:
      ExplosiveRune(x, y);
      break;
    default:
      break;
  }
  UpdateView();
}

// A monster that evades traps leaves before the copy exists, so nothing needs releasing. The
// handlers may read `copy` but not delete it, as it is freed after the switch; `monster` may be
// gone by then and must not be used.
void ExecuteMonsterDoorTrapAt(Monster* monster, int x, int y) {
  if (MonsterSpecialDefense(monster, kMonsterDefenseEvadesTraps) != 0) return;
  Monster* copy = CopyMonster(monster);
  const bool seen = CanPCSeeMonster(monster);
  switch (GetDoorTrapTypeAt(x, y)) {
    case kBoobyTrap:
      MonsterBoobyTrap(copy, x, y);
      break;
    case kStoneBlock:
      MonsterStoneBlock(monster, copy, seen, x, y);
      break;
    case kTrickDoor:
      MonsterExplosion(monster, copy, seen, x, y);
      break;
    case kStunningRune:
      MonsterStunningFlash(monster, seen, x, y);
      break;
    case kFlashTrap:
      MonsterFlash(monster, seen, x, y);
      break;
    case kExplosiveRune:
      MonsterTopplingDoor(monster, copy, seen, x, y);
      break;
    default:
      break;
  }
  DeleteMonster(&copy);
  UpdateView();
}

}  // namespace varn
