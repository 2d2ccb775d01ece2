// What a trap does to the PC who steps on it: discovery, sidestepping and
// evading, and the effect of every kind with its numbers.
#include <algorithm>
#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "character/teleportation.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_list.h"
#include "magic/ball_explosions.h"
#include "monsters/monster_orders.h"
#include "monsters/pc_defence.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {

namespace {

// Resolves what happens when the PC meets a trap. ExecuteTrap lets a hidden trap be discovered or
// sprung, while a known trap or open pit may first be sidestepped, then evaded, before SpringTrap
// or StepIntoPit takes over. SpringTrap has PrepareTrapSafety fill DoorTrapBlow before it picks
// the effect by the kind stored for the square, because damage dealt under the mark is judged by
// those words. The effects themselves decide whether the square's feature becomes a known trap, an
// open pit or nothing. Turn.TrapActivatedByPC is read all along the way, and a value of 1 cancels
// many of the escape rolls.
constexpr int kSixthSenseTalent = 79;
constexpr uint32_t kLevelFlagCeilingTraps = 0x400;
constexpr int kTrapInterruption = 20;

bool IsActivation() { return Turn.TrapActivatedByPC == 1; }

// Damage "marked" for the low hit point rule, which reads the trap-safety
// words while it is dealt.
template <typename Deal>
void DealMarkedDamage(Deal deal) {
  // The mark has to enclose nothing but the damage call. If it stayed at 1, later damage from
  // other sources would be taken for trap damage.
  DoorTrapBlow.TrapDamageMark = 1;
  deal();
  DoorTrapBlow.TrapDamageMark = 0;
}

// The format must hold exactly one %s, for the possessive pronoun. Callers set the ending before
// they deal the damage, so the description already stands if the blow kills.
void SetEnding(const char* format) { SetEndingDescription(Format(format, PCPossessivePronoun().c_str()).c_str()); }

void DropPlainItem(int x, int y, int kind) {
  // The flag is shared by everything that creates items, so its old value is kept and put back
  // rather than simply cleared.
  int32_t was_plain = NoRandomAffixes;
  NoRandomAffixes = 1;
  std::unique_ptr<Item> item = CreateItem(kind);
  NoRandomAffixes = was_plain;
  item->pieces = 1;
  AddItemAt(x, y, std::move(item));
}

void DropRock(int x, int y) { AddItemAt(x, y, CreateItem(kRock)); }

void RevealIfHidden(int x, int y) {
  if (GetFeature(x, y) == kFeatureHiddenTrap) PlaceFeature(x, y, kFeatureKnownTrap);
}

void PrintDodge() { PrintYouMessage("%s the trap.", Random(2) == 0 ? "evade" : "sidestep"); }

bool IsTrapDiscovered(int x, int y) {
  // Up to three chances, tried in order: the Alertness check, then 1 in 5 with Sixth Sense, then 1
  // in 3 with the mechanical talent. That last one is no help against light, fireball, teleport
  // and corruption traps (5, 7, 9, 10).
  if (PCSkillCheck(kSkillAlertness, 600) != 0) return true;
  if (PCHasTalent(kSixthSenseTalent) && Random(5) == 0) return true;
  return PCHasTalent(kMechanicallyInclinedTalent) && !IsOneOf(GetTrapTypeAt(x, y), {5, 7, 9, 10}) &&
         Random(3) == 0;
}

bool SidestepsKnownTrap() {
  int perception = GetPCAttribute(kPerception);
  // With a perception of 20 the draw runs from 1 to 21 and 1 to 19 succeed, about 90 percent. With
  // a perception of 1 it cannot succeed, and only the talents are left.
  if (Random(perception + 1) + 1 < perception) return true;
  if (PCHasTalent(kSixthSenseTalent) && Random(4) == 0) return true;
  return PCHasTalent(kMechanicallyInclinedTalent) && Random(3) == 0;
}

// The arrow and the spear hit alike: a natural 20, a roll at least the DV,
// or a trap the PC sets off itself.
bool MissileTrapHits() {
  // Against a DV of 15 the rolls 15 to 20 hit, 30 percent; from a DV of 20 upwards only the
  // natural 20 does, 5 percent.
  int roll = Random(20) + 1;
  return roll == 20 || roll >= GetPCDV() || IsActivation();
}

void SpringPit(int x, int y, int kind) {
  bool activation = IsActivation();
  // A hovering PC leaves before anything is changed, so the pit stays covered and keeps whatever
  // feature it had.
  if (IsPCLevitating()) {
    if (activation) PrintYouMessage("futilely try to get the pit trap to open but fail due to your hovering state...");
    return;
  }
  // A mana of 20 gives 20 chances in 500, 4 percent, that the trap silently fails to open. No
  // message is printed and the square stays as it was.
  if (Random(500) < GetPCAttribute(kMana) && !activation) {
    ExercisePCAttribute(kMana);
    return;
  }
  PlaceFeature(x, y, kFeaturePit);
  if (IsPCBlind()) {
    PrintMessage("Suddenly you are falling!");
  } else if (Random(40) + 1 < GetPCAttribute(kDexterity) && !activation) {
    PrintYouMessage("leap nimbly aside as a pit opens beneath you!");
    ExercisePCAttribute(kDexterity);
  } else {
    PrintMessage("Suddenly you fall into a pit!");
    // One die for every two dungeon levels, but at least two: level 3 gives 2d6, level 20 gives
    // 10d6.
    int damage = RollDice("%dd6", std::max(2, GetDungeonLevel() / 2));
    int hit_points = Game.Vitals.hitPoints;
    // A fall never kills a healthy PC outright unless fate has turned on it.
    if (hit_points * 6 >= GetPCMaxHitPoints() && hit_points >= 20 && damage >= hit_points &&
        !PCHasIntrinsic(kCursed) && !PCHasIntrinsic(kDoomed)) {
      // This leaves 1 hit point. With 30 of 120 hit points both limits are met (30 * 6 = 180), so
      // a roll of 34 becomes 29. Below 20 hit points, or below a sixth of the maximum, the full
      // roll stands.
      damage = hit_points - 1;
    }
    SetEnding("broke %s neck in a pit trap");
    DealMarkedDamage([damage] { DamagePC(damage); });
    PrintMessage("Aargh!");
    // StepIntoPit tests this flag, so a PC already at the bottom does not fall a second time.
    Game.StatusFlags.PCInPit = 1;
    UpdateView();
    if (Game.Vitals.hitPoints <= 0) EndMessageLine();
  }
  // The snakes do not depend on the fall: they also come when the PC has leapt aside, since the
  // pit is open by now.
  if (kind != kTrapSnakePit) return;
  int snakes = SummonMonsterGroup(x, y, RollDice("2d6"), kPitViper, 0, 1);
  if (snakes <= 0 || !PCCanSeeSquare(x, y)) return;
  if (!IsPCBlind()) {
    PrintMessage("Some snakes crawl out of the pit!");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("suddenly notice hissing sounds in your vicinity!");
  }
}

void SpringArrow(int x, int y) {
  bool blind = IsPCBlind();
  if (MissileTrapHits()) {
    PrintMessage("You are suddenly hit by");
    PrintMessage("%s", blind ? "something very pointy!" : "an arrow!");
    int damage = RollDice("1d10+2");
    // The comparison with the PV only chooses a message. The full roll of 3 to 12 is passed to
    // HitPC either way.
    if (damage <= GetPCPV()) {
      if (WearsLightArmorWithoutShield()) {
        PrintYouMessage("easily shrug off that blunt arrow!");
      } else {
        PrintMessage("Your armor protects you.");
      }
    }
    SetEndingDescription("was killed by an arrow trap");
    HitPC(damage);
  } else if (!blind) {
    PrintMessage("An arrow barely misses you.");
  } else if (IsPCDeaf()) {
    PrintMessage("You sense a slight rush of air.");
  } else {
    PrintMessage("Something whizzes past your head.");
  }
  if (Random(3) == 0) DropPlainItem(x, y, kArrow);
  // One time in 30 the trap is used up, hit or miss. Otherwise it becomes known, unless the PC is
  // blind and cannot tell where the arrow came from.
  if (Random(30) == 0) {
    PlaceFeature(x, y, 0);
  } else if (!blind) {
    PlaceFeature(x, y, kFeatureKnownTrap);
  }
}

// The whole PV is added to the damage and only the head's part taken off again, to offset the
// armour that HitPC allows for. With a roll of 22, a PV of 10 and a helmet worth 2 of it, HitPC
// gets 30, which leaves 20 after the armour.
void SpringStoneBlock(int x, int y) {
  if (Random(500) < GetPCAttribute(kMana) && !IsActivation()) {
    ExercisePCAttribute(kMana);
    return;
  }
  PlaceFeature(x, y, kFeatureKnownTrap);
  PrintMessage("%s", IsPCBlind() ? "Suddenly something hard hits your head!" : "Suddenly a stone block hits your head!");
  int damage = RollDice("4d10");
  // A first-level PC gets a roll above its hit points halved: with 15 hit points a 30 becomes 15,
  // which can still kill.
  if (damage > Game.Vitals.hitPoints && Game.Vitals.level == 1) damage = std::max(1, damage / 2);
  SetEnding("got %s head smashed by a stone block");
  // Only the helmet protects.
  DealMarkedDamage([damage] { HitPC(damage + GetPCPV() - PVModAtBodyPart(0)); });
  PlaceFeature(x, y, 0);
  // The items on the floor are struck before the new rock is dropped, so the rock itself is not
  // among them.
  DamageItemsAt(Game.Vitals.x, Game.Vitals.y, kElementCrushing, 30);
  if (Random(2) == 0) DropRock(x, y);
}

void SpringSpear(int x, int y) {
  bool blind = IsPCBlind();
  if (MissileTrapHits()) {
    PrintMessage("You are suddenly hit by");
    PrintMessage("%s", blind ? "something big and pointy!" : "a spear!");
    // On level 10 this gives 13 to 28.
    int damage = RollDice("3d6") + GetDungeonLevel();
    if (damage <= GetPCPV()) PrintMessage("Your armor protects you.");
    SetEndingDescription("was killed in a spear trap");
    HitPC(damage);
  } else if (!blind) {
    PrintMessage("A spear barely misses you.");
  } else if (IsPCDeaf()) {
    PrintMessage("You sense a rush of air.");
  } else {
    PrintMessage("Something rushes past your head.");
  }
  DropPlainItem(x, y, kSpear);
  if (Random(10) == 0) {
    PlaceFeature(x, y, 0);
  } else if (PCCanSeeSquare(x, y)) {
    RevealIfHidden(x, y);
  }
}

void SpringLight(int x, int y) {
  // Blindness shields the PC from the flash, but it also learns nothing: the trap is not revealed.
  if (IsPCBlind()) {
    if (!IsPCDeaf()) PrintYouMessage("hear a strange \"ZAP!\"");
    return;
  }
  PrintMessage("Suddenly an extremely bright light flares up!");
  // Races whose eyes are made for the dark suffer more.
  int glare = IsOneOf(Game.Identity.race, {4, 5, 8}) ? 50 : 35;
  // With a perception of 20 the draws 21 to 34 blind, 14 of 35 or 40 percent; for the races with
  // the larger range it is 29 of 50, 58 percent.
  if (Random(glare) > GetPCAttribute(kPerception) || IsActivation()) {
    PrintYouMessage("are blinded!");
    EndMessageLine();
    AddPCBlindness(RollDice("%dd3", std::max(3, GetDungeonLevel() / 4)));
  } else {
    PrintYouMessage("close your eyes just in time to avoid being blinded.");
  }
  RevealIfHidden(x, y);
}

void SpringAcid(int x, int y) {
  PrintMessage("Suddenly a stream of acid pours down from the ceiling!");
  // A dexterity of 30 leaves a 70 percent chance of being hit.
  if (Random(100) >= GetPCAttribute(kDexterity) || IsActivation()) {
    int damage = RollDice("%dd10", std::max(2, GetDungeonLevel() / 6));
    SetEndingDescription("was mutilated by an acid trap");
    DealMarkedDamage([damage] { ElementalDamagePC(damage, kElementAcid); });
    if (Random(3) == 0) DamageCarriedItemsByElement(kElementAcid, damage);
  } else {
    PrintYouMessage("barely avoid it.");
    AddPCAttributeExercise(kDexterity, 20);
  }
  if (Random(18) == 0) {
    PlaceFeature(x, y, 0);
  } else {
    RevealIfHidden(x, y);
  }
}

void SpringFireball(int x, int y) {
  PrintMessage("Suddenly everything is engulfed in a huge fireball!");
  int level = GetDungeonLevel();
  int damage = RollDice("%dd6", std::max(4, level / 4));
  // This must be read before the feature is changed below. It is 1 only if the trap was already
  // known when it went off.
  int responsible = GetFeature(x, y) == kFeatureKnownTrap ? 1 : 0;
  DealMarkedDamage([&] { ExplodeBall(x, y, -4, level / 20 + 4, damage, responsible, 0); });
  if (Random(2) == 0) {
    PlaceFeature(x, y, 0);
  } else {
    RevealIfHidden(x, y);
  }
}

void SpringLooseBoard(int x, int y) {
  if (IsPCLevitating()) {
    if (IsActivation()) PrintYouMessage("futilely try to push the stone but fail due to your hovering state...");
    return;
  }
  PrintYouMessage("step upon a loose stone.");
  bool deaf = IsPCDeaf();
  if (!deaf) PrintYouMessage("notice a squeaking sound.");
  AlarmMonstersAround(x, y);
  // The alarm goes off for a deaf PC too, but without hearing the squeak it does not learn of the
  // trap, which keeps its feature.
  if (!deaf) PlaceFeature(x, y, kFeatureKnownTrap);
}

void SpringCeiling(int x, int y) {
  PrintMessage("A part of the ceiling comes crushing down on you!");
  int level = GetDungeonLevel();
  // A nimble PC is the likelier one to be caught under the stones.
  if (Random(100) <= GetPCAttribute(kDexterity) || IsActivation()) {
    PrintYouMessage("are hit by the rocks crushing down on you!");
    // The dice stay between 2 and 15: level 40 gives 10d6 + 40, that is 50 to 100, and from level
    // 60 on only the added level still grows.
    int dice = std::max(2, std::min(15, level / 4));
    SetEndingDescription("was crushed by a collapsed ceiling");
    DamagePC(RollDice("%dd6", dice) + level);
    DamageCarriedItemsByElement(kElementCrushing, 5 * level);
  } else {
    PrintYouMessage("barely manage to evade the crushing rocks!");
  }
  // The ceiling falls only once. The trap goes and a rock remains, whether or not the PC was hit.
  PlaceFeature(x, y, 0);
  DropRock(x, y);
}

void SpringTeleport(int x, int y) {
  PlaceFeature(x, y, kFeatureKnownTrap);
  UpdateView();
  if (!TeleportPC(1)) return;
  PlaceFeature(x, y, kFeatureKnownTrap);
  UpdateView();
}

void SpringCorruption(int x, int y) {
  bool seen = PCCanSeeSquare(x, y);
  // Only a PC that sees the square can dodge; with a dexterity of 30 it is still caught 69 times
  // in 100. Unseen radiation strikes without a roll and does not reveal the trap.
  if (IsActivation() || (seen && Random(100) > GetPCAttribute(kDexterity))) {
    PrintYouMessage("are engulfed by some kind of purple radiation.");
    PlaceFeature(x, y, kFeatureKnownTrap);
    AddCorruptionPoints(RollDice("10d10"));
  } else if (seen) {
    PlaceFeature(x, y, kFeatureKnownTrap);
    PrintYouMessage("barely avoid some strange kind of purple radiation.");
  } else {
    PrintYouMessage("suddenly feel corrupted.");
    AddCorruptionPoints(RollDice("10d10"));
  }
}

void SpringTrap(int x, int y) {
  // This has to come before the effect, because it records the hit points from before the blow.
  PrepareTrapSafety();
  int kind = GetTrapTypeAt(x, y);
  switch (kind) {
    case kTrapPit:
    case kTrapSnakePit:
      SpringPit(x, y, kind);
      break;
    case 1:
      SpringArrow(x, y);
      break;
    case 2:
      PlaceFeature(x, y, kFeatureKnownTrap);
      PrintMessage("A gush of water suddenly hits you!");
      DamageCarriedItemsByElement(kElementWater, -1);
      ExtinguishTorches();
      break;
    case 3:
      SpringStoneBlock(x, y);
      break;
    case 4:
      SpringSpear(x, y);
      break;
    case 5:
      SpringLight(x, y);
      break;
    case 6:
      SpringAcid(x, y);
      break;
    case 7:
      SpringFireball(x, y);
      break;
    case 8:
      SpringLooseBoard(x, y);
      break;
    case 9:
      // Kind 9 stands for two traps, told apart by the level flag. TrapTextAt in traps.cpp makes
      // the same test, so both must change together or the name will not match the effect.
      if (HasLevelFlag(kLevelFlagCeilingTraps) != 0) {
        SpringCeiling(x, y);
      } else {
        SpringTeleport(x, y);
      }
      break;
    case 10:
      SpringCorruption(x, y);
      break;
    default:
      FatalError("Trying to execute unknown trap type!");
  }
}

// A known trap or open pit: the PC may still evade it.
void EvadeOrSpringTrap(int x, int y) {
  if (!IsPCBlind() && !IsActivation()) {
    int perception = GetPCAttribute(kPerception);
    // With a perception of 15, 16 of 30 draws evade on an illuminated square but only 16 of 60 on
    // a dark one. The Detect Traps check is a second chance, rolled only when the first fails.
    bool evades = Random(IsIlluminated(x, y) ? 30 : 60) <= perception ||
                  PCSkillCheck(kSkillDetectTraps, IsLitSquare(x, y) ? 100 : 150) != 0;
    if (evades) {
      PrintDodge();
      return;
    }
  }
  if (GetFeature(x, y) == kFeaturePit) {
    StepIntoPit(x, y);
  } else {
    SpringTrap(x, y);
  }
}

}  // namespace

void PrepareTrapSafety() {
  DoorTrapBlow.PreTrapHitPoints = Game.Vitals.hitPoints;
  DoorTrapBlow.TrapDamage = 1000;
  // The order matters, since each shift drops the fraction. Both talents make 25, Cursed turns
  // that into 12 and Doomed into 3. Luck is applied last, and the result is kept from going below
  // 0.
  int percent = 10;
  if (PCHasTalent(kSixthSenseTalent)) percent += 10;
  if (PCHasTalent(kMechanicallyInclinedTalent)) percent += 5;
  if (PCHasIntrinsic(kCursed)) percent >>= 1;
  if (PCHasIntrinsic(kDoomed)) percent >>= 2;
  DoorTrapBlow.TrapSafetyPercent = std::max(0, percent + RollLuck() - RollBadLuck());
}

// The square must carry a hidden trap, a known trap or an open pit. Anything else is a fatal
// error, so the caller has to check the feature first.
void ExecuteTrap(int x, int y) {
  int feature = GetFeature(x, y);
  if (feature == kFeatureHiddenTrap) {
    if (IsTrapDiscovered(x, y)) {
      PrintYouMessage("discover %s, hidden at this place!", TrapStringAt(x, y).c_str());
      PlaceFeature(x, y, kFeatureKnownTrap);
      return;
    }
    SpringTrap(x, y);
    InterruptWalkingUnlessAttacking(kTrapInterruption);
    return;
  }
  if (feature != kFeatureKnownTrap && feature != kFeaturePit)
    FatalError("Invalid call to 'ExecuteTrap'.");
  if (PCCanSeeSquare(x, y)) {
    // Confusion hinders three times in four and stunning every other time. A PC hindered by these
    // loses only the sidestep and still gets the evasion roll in EvadeOrSpringTrap.
    bool hindered = (IsPCConfused() && Random(4) != 0) || (IsPCStunned() && Random(2) != 0) || IsActivation();
    if (!hindered && SidestepsKnownTrap()) {
      PrintDodge();
      return;
    }
  }
  EvadeOrSpringTrap(x, y);
}

void StepIntoPit(int x, int y) {
  bool activation = IsActivation();
  if (IsPCLevitating()) {
    if (activation) PrintYouMessage("safely hover above the pit and fail to descend!");
    return;
  }
  if (Game.StatusFlags.PCInPit != 0) {
    if (activation) PrintYouMessage("are already in the pit!");
    return;
  }
  // One failed condition is enough to fall. A dexterity of 12 passes 13 draws of 25, 52 percent,
  // and from 24 on the draw itself cannot fail.
  if (Random(25) <= GetPCAttribute(kDexterity) && !activation && !IsPCBlind() && !IsPCStunned() &&
      !IsPCConfused() && IsLitSquare(x, y)) {
    PrintYouMessage("barely evade a pit in the ground!");
    ExercisePCAttribute(kDexterity);
    return;
  }
  PrintYouMessage("fall into a pit!");
  Game.StatusFlags.PCInPit = 1;
  SetEnding("broke %s neck by falling into a pit");
  DamagePC(RollDice("3d6"));
  UpdateView();
}

void ExtinguishTorches() {
  struct Slot {
    int body_part;
    const char* text;
  };
  static constexpr Slot kSlots[] = {
      {5, "The torch in your right hand is extinguished!"},
      {6, "The torch in your left hand is extinguished!"},
      {14, "Your backup torch is extinguished!"},
  };
  for (const Slot& slot : kSlots) {
    Item* torch = GetItemAtBodyPart(slot.body_part);
    if (torch == nullptr || torch->id != kTorch || torch->special == 0 || torch->lit == 0) continue;
    // Each burning torch is rolled for separately and goes out one time in three, so a single gush
    // may put out several.
    if (Random(3) != 0) continue;
    torch->lit = 0;
    PrintMessage("%s", slot.text);
  }
  // The view is worked out once after all slots, as lost torches can change what the PC sees.
  UpdateView();
}

}  // namespace varn
