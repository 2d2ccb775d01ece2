/*
 * Carries out the fire command, from the choice of a target to the reloading of an empty missile
 * slot. FireCommand splits one piece off the readied stack and gives it to FlyMissile, which
 * alternates between Advance, moving the piece along the line, and ShootMonster, resolving an
 * attack on whoever is in the way. Land then decides whether the piece returns, breaks, explodes
 * or comes to rest. Ownership of the piece travels along as a unique_ptr, and the flight's state
 * is kept in one MissileFlight. The recoil on ice and Reload come last, since they depend on how
 * the flight ended. CanFireAt and CanFireMissile answer in advance whether a shot is possible.
 */
#include "commands/firing.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/talents.h"
#include "character/weapon_skills.h"
#include "commands/information_commands.h"
#include "commands/movement.h"
#include "commands/targeting.h"
#include "core/code_sets.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "magic/mana_absorption.h"
#include "monsters/action_time.h"
#include "monsters/combat_events.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/melee_values.h"
#include "monsters/missile_values.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_minds.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "state/game_state.h"
#include "town/item_reactions.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Talents.
constexpr int kLightningShot = 54;
constexpr int kQuickShot = 72;

// Item kinds.
constexpr int kScurgari[] = {69, 593, 594, 595, 596, 597, 859};
// Thrown, these kinds train kThrownSpearsSkill, provided no earlier test in ThrownTrainingSkill
// has claimed them.
constexpr int kSpears[] = {60,  129, 150, 224, 326, 368, 417, 446, 447,
                           462, 495, 652, 701, 702, 703, 704, 800};

// Missile affixes.
constexpr int kPrefixPenetrating = 34;
constexpr int kPrefixUnerring = 35;
constexpr int kPrefixDelicate = 40;
constexpr int kSuffixOfSlaying = 19;
constexpr int kMissileSuffixOfThunder = 20;
constexpr int kSuffixOfDarkness = 21;
constexpr int kMissileSuffixOfHunting = 22;

// Arrows and quarrels are sturdy: they survive a landing more often and push
// the PC on ice.
constexpr uint32_t kKindFlagsSturdy = kKindFlagArrow | kKindFlagQuarrel;

// Monster kinds and bits.
constexpr uint32_t kUndeadOrDemon = 0x102;
constexpr uint32_t kStunImmuneFlags = 0x7;
constexpr uint32_t kNeverForcedCorpse = 0x80000116;

constexpr int kMonsterHPDamageCause = 5;
constexpr int kFloatingTextColor = 0xff00;
// From this weight up a piece is heard or seen to smash, thuds when it drops at an obstacle, and
// drives the PC back in earnest on ice.
constexpr int kHeavyWeight = 3;
constexpr int64_t kBrokenShopDoorDebt = 2000;  // gold, owed to the guild

// Flight and landing texts name the missile by its kind (or look) alone,
// without the figures of the full item name.
std::string MissileName(const Item* item) { return ItemBaseName(item); }

bool IsPotion(const Item* item) { return CategoryOfType(item->id) == kCategoryPotions; }
bool IsMissile(const Item* item) { return CategoryOfType(item->id) == kCategoryMissiles; }
bool IsReturning(const Item* item) { return ItemHasProperty(item, kPropertyReturning) != 0; }
bool IsMerchantGold(const Item* item) {
  return Profession() == kMerchant && item->id == kGoldPiece;
}
bool IsOpenSquare(int x, int y) { return IsPassable(x, y) && GetTile(x, y) != kTileBorder; }
bool IsUnique(const Monster* monster) {
  return MonsterSpecialDefense(monster, kMonsterDefenseUnique) != 0;
}

// Step 3 of the command: false when the shot does not go ahead.
bool ConfirmFriendlyFire(const Item* missile, int tx, int ty) {
  Monster* monster = GetMonsterAt(tx, ty);
  // No question is asked when the square holds no friendly monster the PC can see, or when the PC
  // is berserk.
  if (monster == nullptr || !IsMonsterFriendly(monster) || IsPCBerserking() ||
      !CanPCSeeMonster(monster)) {
    return true;
  }
  const bool potion = IsPotion(missile);
  // Asks nothing: a glove slap is settled when the gauntlets arrive.
  if (HasItemReaction(monster, missile, 1) && !potion && !IsMerchantGold(missile)) return true;
  SetDialogAnchor(tx, ty);
  // Every shot counts as an attack.
  if (!AskReally("%s %s", 0, potion ? "throw a potion at" : "attack",
                 C(GetMonsterDefiniteName(monster)))) {
    // Declining costs no turn.
    Game.PCActionTookTime = 0;
    return false;
  }
  // A potion needs the player's consent but skips the charge for attacking a peaceful monster. For
  // other missiles that charge has the last word on whether the shot goes ahead.
  if (potion) return true;
  return ChargeKickOrShotAtPeaceful(monster);
}

// The thrown item's weapon skill for training; -1 for none.
int ThrownTrainingSkill(const Item* item) {
  const int skill = WeaponSkillOfType(item->id);
  // The order of the tests matters, as the first match wins: an item with "lub" in its name counts
  // as a club even if it would also pass as an axe or a spear. Searching for "lub" catches both
  // "Club" and "club".
  if (skill > kShieldsSkill - 6) return skill;  // the missile skills 13..17
  if (skill == kDaggersAndKnivesSkill) return kThrownDaggersSkill;
  if (ItemTypeName(item->id).find("lub") != std::string::npos) return kThrownRocksAndClubsSkill;
  if (skill == kAxesSkill || IsHammer(item) || item->id == kGreatAxe) return kThrownAxesSkill;
  if (IsOneOf(item->id, kSpears)) return kThrownSpearsSkill;
  return -1;
}

void TrainOnHit(Monster* monster, const Item* launcher, const Item* missile, bool critical) {
  BeginMessageDeferral();
  // A shot trains the launcher's skill, a throw the skill of the thrown item. A potion is thrown
  // even when a launcher is readied, so it takes the second path.
  if (launcher != nullptr && !IsPotion(missile)) {
    const int skill = WeaponSkillOfType(launcher->id);
    ExerciseWeaponSkill(monster, skill);
    if (critical) ExerciseWeaponSkill(monster, skill);
    const int power = GetMonsterPowerLevel(monster);
    // Stronger monsters give extra marks: power 23 against PC level 10 gives 13 / 5 + 1 = 3. The
    // throwing branch does the same sum with the level of the monster's type instead of its power.
    if (power > PCLevel()) AddWeaponSkillMarks(monster, skill, (power - PCLevel()) / 5 + 1);
  } else {
    const int skill = ThrownTrainingSkill(missile);
    if (skill >= 0) {
      ExerciseWeaponSkill(monster, skill);
      if (critical) ExerciseWeaponSkill(monster, skill);
      const int type_level = GetMonsterTypeLevel(monster->type);
      if (type_level > PCLevel()) AddWeaponSkillMarks(monster, skill, (type_level - PCLevel()) / 5 + 1);
    }
  }
  EndMessageDeferral();
  RaiseAlarm(monster);
}

bool RollMissileCritical(const Monster* monster, const Item* launcher, const Item* missile) {
  if (WeaponSlaysMonster(launcher, monster) || WeaponSlaysMonster(missile, monster) ||
      missile->suffix == kSuffixOfSlaying) {
    return true;
  }
  // Without bonuses or luck this is one chance in 20. Bonus and good luck shrink the range, but
  // never below 5, so this roll alone cannot do better than one in five.
  if (Random(std::max(5, 20 - GetPCMissileCriticalBonus() - RollLuck() + RollBadLuck())) == 0) {
    return true;
  }
  return PCSkillCheck(kSkillFindWeakness, 1000) != 0;
}

// Returns the damage before armour; ShootMonster subtracts pv afterwards. For example, a roll of
// 12 with a critical factor of 3 is 36, and at strength 70 that leaves 25. Against a pv of 10 the
// monster loses 15.
int RollMissileDamage(const Monster* monster, const Item* launcher, const Item* missile,
                      bool critical, int strength, int pv) {
  int e = RollPCMissileDamage(launcher, missile);
  if (MonsterHasFlag(monster, kUndeadOrDemon) != 0) {
    if (missile->status == 2) e = e * 3 / 2;
    if (missile->status == 0) e /= 2;
    if (Game.Identity.race == kMistElf && GetPCAlignmentGroup() != 0) e += std::max(4, PCLevel() / 4);
  }
  if (critical) {
    // The factor is 2 to 5 from the dice, plus one each for a launcher and a missile that slay
    // this monster, so 7 at the most.
    e *= 2 + Random(4) + (WeaponSlaysMonster(launcher, monster) ? 1 : 0) +
         (WeaponSlaysMonster(missile, monster) ? 1 : 0);
  }
  // Adding pv cancels the armour that ShootMonster takes off. Here it is added before the scaling,
  // so at strength 50 just half the armour is cancelled; the penetrating prefix below is added
  // after the scaling and cancels it fully at any distance.
  if (Profession() == kArcher && PCLevel() > 39 && Random(100) < 20) e += pv;
  int f = strength * e / 100;
  if (missile->prefix == kPrefixPenetrating) f += pv;
  return f;
}

void LosePoisonCharge(Item* missile) {
  if (missile->is_poisoned > 0) --missile->is_poisoned;
}

// The hunting rule before the kill.
void DecideForcedCorpse(const Monster* monster, const Item* launcher, const Item* missile) {
  bool hunting = false;
  // With this bow its status alone sets the chance, 40, 20 or 2 in 100, and the missile's own
  // suffix is not looked at. Otherwise a missile of hunting succeeds half the time.
  if (launcher != nullptr && launcher->id == kLongBowOfHunting) {
    const int chance = launcher->status == 2 ? 40 : launcher->status == 1 ? 20 : 2;
    hunting = Random(100) < chance;
  } else if (missile->suffix == kMissileSuffixOfHunting) {
    hunting = Random(2) == 0;
  }
  if (!hunting || MonsterHasFlag(monster, kNeverForcedCorpse) != 0) return;
  // Once the hunting roll succeeds, an animal qualifies outright and another monster one time in
  // three. ShootMonster clears the flag after the kill, so it holds for this one death.
  if (MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 || Random(3) == 0) CorpseMissileFlag = 1;
}

void AfterSurvivingHit(Monster* monster, Item* missile, int x, int y, bool sees_square) {
  if (sees_square) {
    // Continues the "You hit" line of ShootMonster. The adverb is looked up after the hit points
    // have dropped, so it reflects this wound.
    PrintMessage("and %s %s %s.", C(GetMonsterWoundAdverbAt(x, y, 1)),
                 IsLiving(monster) ? "injure" : "damage", C(GetMonsterObjectPronoun(monster)));
  }
  if (Random(20) == 0 && CanMonsterBleed(monster)) {
    monster->flags |= kMonsterWoundedByPC;
    AddMonsterBleeding(monster, 1);
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s bleeds from %s wounds.", C(GetMonsterSubjectName(monster)),
                   C(GetMonsterPossessive(monster)));
    }
  }
  if (missile->is_poisoned > 0) {
    if (MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) == 0) {
      PoisonMonster(monster, RollDice("2d4+2"), RollDice("1d2+2"));
      monster->flags |= kMonsterPoisonedByPC;
      if (CanPCSeeMonster(monster) && IsMonsterPoisoned(monster)) {
        PrintMessage("%s is poisoned.", C(GetMonsterSubjectName(monster)));
      }
    }
    // The charge is spent on an immune monster too.
    LosePoisonCharge(missile);
  }
  if ((missile->suffix == kMissileSuffixOfThunder || missile->id == kLightningEtchedBoomerang) &&
      MonsterHasFlag(monster, kStunImmuneFlags) == 0 &&
      MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) == 0 &&
      Random(100) < 100 - GetMonsterPowerLevel(monster) && !IsUnique(monster)) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s is stunned by the thundering hit!", C(GetMonsterSubjectName(monster)));
    }
    StunMonster(monster, RollDice("2d4"));
  }
  // A saving throw of 20 leaves 10 results in 30, one chance in three; at 30 or more the monster
  // is not blinded.
  if (missile->suffix == kSuffixOfDarkness && Random(30) >= MonsterSavingThrow(monster) &&
      MonsterHasFlag(monster, kMonsterFlagsNotLiving) == 0 && monster->type != kElderChaosGod) {
    if (CanPCSeeMonster(monster)) {
      PrintMessage("%s is also blinded by a dark globe rising from your missile!",
                   C(GetMonsterSubjectName(monster)));
    }
    BlindMonsterAt(x, y, RollDice("2d6"));
  }
}

// The shot as an attack on the monster at (x, y).
void ShootMonster(Monster* monster, Item* launcher, Item* missile, int strength, int x, int y) {
  // From here to RaiseAlarm everything happens before the hit is rolled, so a miss also turns the
  // monster hostile and alerts a shop.
  if (Random(60) < MonsterSavingThrow(monster) && IsPCInvisible()) monster->flags |= kMonsterNoticedPC;
  if (monster->type == kShopkeeper) RaiseShopAlarm();
  TurnHostile(monster);
  monster->flags |= kMonsterShotAtByPC;
  RaiseAlarm(monster);
  // Decided once, so that the "You hit" opening and its ending, printed after the damage is known,
  // either both appear or both stay away.
  const bool sees_square = PCCanSeeSquare(x, y);
  // A front end hears of the shot: the launcher's weapon kind (none for a
  // throw), the missile, and whether it got through the armour.
  const int weapon_type = WeaponEventTypeOfType(launcher != nullptr ? launcher->id : -1);
  if (!PCMissileHitsMonsterAt(launcher, missile, x, y)) {
    SendWeaponAttackEvent(PCX(), PCY(), x, y, weapon_type, missile->id, false, false);
    if (CanPCSeeMonster(monster)) {
      PrintYouMessage("miss %s.", C(GetMonsterDefiniteName(monster)));
    } else {
      PrintMessage("Your %s stops in midair and falls to the ground.", C(MissileName(missile)));
    }
    return;
  }
  // Rolled before training and damage, as both use it: a critical hit trains twice and multiplies
  // the damage.
  const bool critical = RollMissileCritical(monster, launcher, missile);
  TrainOnHit(monster, launcher, missile, critical);
  if (sees_square) {
    const bool exact = critical && !IsMonsterInvisibleToPC(monster);
    PrintYouMessage("%shit %s", exact ? "exactly " : "", C(GetMonsterDefiniteName(monster)));
  } else if (!IsPCDeaf()) {
    if (Random(30) < GetPCAttribute(kPerception) || PCSkillCheckDefault(kSkillListening) != 0) {
      PrintYouMessage("hear an angry %s!", C(GetMonsterSoundNoun(monster)));
    }
  }
  const int pv = GetMonsterPVAt(x, y);
  const int f = RollMissileDamage(monster, launcher, missile, critical, strength, pv);
  SendWeaponAttackEvent(PCX(), PCY(), x, y, weapon_type, missile->id, f > pv, f > pv && critical);
  // Damage equal to the armour does nothing. The skill has been trained all the same, and the
  // missile keeps its poison charge here.
  if (f <= pv) {
    if (sees_square) {
      PrintMessage("but do not manage to %s %s.", IsLiving(monster) ? "harm" : "damage",
                   C(GetMonsterObjectPronoun(monster)));
    }
    return;
  }
  if (critical) ShowFloatingTextAtMonster(monster, kFloatingTextColor, "Critical hit!");
  RecordMonsterPV(monster, pv);
  MonsterNotesWound(monster);
  if (missile->is_poisoned > 0 && (IsMissile(missile) || CategoryOfType(missile->id) == kCategoryMissileWeapons) &&
      MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) == 0) {
    PoisonMonster(monster, RollDice("2d4+2"), RollDice("2d2"));
  }
  // The texts of a kill are taken from a copy: the monster is gone after it.
  const Monster copy = *monster;
  ChangeMonsterHP(monster, -(f - pv), kMonsterHPDamageCause);
  // A monster at zero hit points is still on the map at this point; KillMonsterAt below is what
  // removes it. Credit for the kill is given in between, while the monster still exists.
  if (monster->hit_points > 0) {
    AfterSurvivingHit(monster, missile, x, y, sees_square);
    return;
  }
  if (sees_square) {
    if (IsMonsterInvisibleToPC(&copy)) {
      PrintMessage(IsPCDeaf() ? "and suddenly feel relieved." : "and hear something falling down.");
    } else {
      PrintMessage(f >= 2 * copy.max_hit_points ? "and %s %s right away!" : "and %s %s.",
                   IsLiving(&copy) ? "kill" : "destroy", C(GetMonsterObjectPronoun(&copy)));
    }
  }
  PCKilledMonster(monster);
  DecideForcedCorpse(&copy, launcher, missile);
  KillMonsterAt(x, y);
  // Must be reset after each kill, or the next death would inherit the forced corpse.
  CorpseMissileFlag = 0;
  LosePoisonCharge(missile);
}

// The item flies back to the thrower.
void ComeBack(std::unique_ptr<Item> item) {
  const int x = PCX();
  const int y = PCY();
  const bool sees_self = PCCanSeeSquare(x, y);
  const bool steady = !IsPCStunned() && !IsPCConfused();
  // A catch needs sight of the PC's own square. After that an artifact comes to the hand unaided,
  // while other items need a steady PC and a dexterity roll: 15 gives 15 chances in 20, and 20 or
  // more succeeds each time.
  if (sees_self && ((Random(20) < GetPCAttribute(kDexterity) && steady) || IsArtifact(item.get()))) {
    const bool missile = IsMissile(item.get());
    PrintMessage("Your %s returns to your %s!", missile ? "missile" : "weapon",
                 missile ? "quiver" : "hand");
    ExercisePCAttribute(kDexterity);
    // The slot may have been emptied when this piece was split off, so the item goes back into it
    // or joins the rest of its stack.
    Item* slot = GetItemAtBodyPart(kMissilesPart);
    if (slot == nullptr) {
      PutItemAtBodyPart(kMissilesPart, std::move(item));
    } else if (ItemsCanStack(slot, item.get())) {
      slot->pieces += item->pieces;
    } else {
      // Something else was readied meanwhile: the catch goes to the pack.
      AddItemToBackpack(std::move(item));
    }
    return;
  }
  if (sees_self) {
    PrintMessage("The %s drops to your feet!", C(MissileName(item.get())));
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a whizzing sound!");
  }
  LandThrownItem(x, y, std::move(item));
}

bool IsDoorTile(int tile) {
  return tile == kTileClosedDoor || tile == kTileLockedDoor || tile == kTileTrappedLockedDoor ||
         tile == kTileFoundTrapDoor;
}

// The anvil or huge rock against a door; true when it is dealt with.
bool CrashThroughDoor(std::unique_ptr<Item>& item, int x, int y) {
  // The item is passed by reference so that on false it still belongs to the caller, who goes on
  // landing it. On true it has been placed or destroyed.
  if ((item->id != kAnvil && item->id != kHugeRock) || !IsDoorTile(GetTile(x, y))) return false;
  const int st = GetPCAttribute(kStrength);
  // The door gives way st times in st + 20, so a strength of 20 makes it an even chance.
  if (Random(st + 20) >= st) return false;
  const bool seen = PCCanSeeSquare(x, y);
  if (seen) {
    PrintMessage("The %s crashes through the door!", C(MissileName(item.get())));
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a bone-shattering crash!");
  }
  // The door is broken before the item lands, because the item comes to rest on the door's own
  // square.
  ChangeTile(x, y, kTileBrokenDoor);
  if (Random(10) != 0) {
    LandThrownItem(x, y, std::move(item));
  } else {
    if (seen) PrintMessage("The %s is destroyed in the process.", C(MissileName(item.get())));
    item.reset();
  }
  UpdateView();
  if (IsShopAttended() && IsShopRoomAt(x, y)) {
    int kx = 0;
    int ky = 0;
    Monster* keeper = FindShopkeeper(&kx, &ky);
    if (keeper != nullptr && CanPCSeeMonster(keeper)) {
      PrintMessage("%s menacingly glares at you!", C(GetMonsterSubjectName(keeper)));
    } else {
      PrintYouMessage("feel threatened.");
    }
    if (keeper != nullptr && !IsPCDeaf()) {
      PrintMessage("%s grumbles: \"Ye'll pay for that!\"", C(GetMonsterSubjectName(keeper)));
    }
    // The debt is added whether or not a shopkeeper was found or seen; those tests just choose the
    // messages.
    Game.ShopDebt += kBrokenShopDoorDebt;
  }
  return true;
}

// Whether a missile or potion at risk survives its landing.
bool SurvivesLanding(const Item* item) {
  struct Survival {
    int kind;
    int chance;
    int out_of;
  };
  static constexpr Survival kSurvivals[] = {
      {kRock, 3, 4},          {kHugeRock, 99, 100},           {kThrowingClub, 7, 8},
      {kBoomerang, 19, 20},   {kThrowingKnife, 29, 30},       {kHeavyThrowingClub, 11, 12},
      {kCurvedThrowingClub, 9, 10}, {kThrowingClubOfDeath, 15, 16}};
  // The table and the scurgari test come before the artifact rule, so these kinds roll their own
  // odds even as artifacts.
  for (const Survival& row : kSurvivals) {
    if (row.kind == item->id) return Random(row.out_of) < row.chance;
  }
  if (IsOneOf(item->id, kScurgari)) return Random(24) < 23;
  if (IsArtifact(item)) return true;
  // Potions break here without a roll. For the rest perception decides: 20 gives 20 chances in 80,
  // and the cap of 50 holds the best case at five in eight.
  return !IsPotion(item) && Random(80) < std::min(50, GetPCAttribute(kPerception));
}

void ReportDestroyed(const Item* item, int x, int y) {
  if (IsPCDeaf()) return;
  const bool heavy = ItemWeight(item) >= kHeavyWeight;
  if (PCCanSeeSquare(x, y)) {
    // A lost rock passes without comment, as does any light piece that is not a potion.
    if (item->id == kRock) return;
    if (IsPotion(item)) {
      PrintMessage("The %s shatters!", C(MissileName(item)));
    } else if (heavy) {
      PrintMessage("The %s is smashed!", C(MissileName(item)));
    }
  } else if (IsPotion(item)) {
    PrintYouMessage("hear the sound of shattering glass.");
  } else if (item->id != kRock && heavy) {
    PrintYouMessage("hear a crashing sound.");
  }
}

void ExplodeCrystal(std::unique_ptr<Item> crystal, int x, int y) {
  const bool seen = PCCanSeeSquare(x, y);
  // The name is copied out first because the crystal is freed before the messages are printed and
  // the ball goes off.
  const std::string name = MissileName(crystal.get());
  crystal.reset();
  if (IsSnowStormLevel()) {
    if (seen) {
      PrintMessage("Suddenly the %s explodes in a cloud of dark smoke.", C(name));
    } else if (PCSkillCheck(kSkillListening, 150) != 0) {
      PrintYouMessage("hear a distant muffled sound!");
    }
    return;
  }
  if (seen) {
    PrintMessage("Suddenly the %s explodes in a huge fireball.", C(name));
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a distant explosion!");
  }
  ExplodeBall(x, y, kCasterNone, 3, RollDice("6d6"), true, kElementFire);
}

// The state of one flight, kept across the stops that FlyMissile makes at monsters. x and y may be
// a blocked square, such as the wall or door that was struck, whereas last_x and last_y are a
// place where the item can lie. strength is a percentage that RollMissileDamage applies.
struct MissileFlight {
  int x = 0;
  int y = 0;
  int last_x = 0;  // the last open square passed
  int last_y = 0;
  int budget = 0;
  int range = 0;
  int squares = 0;  // flown so far
  int strength = 0;
  bool met_monster = false;
  bool hit_monster = false;
};

// Advances the missile until it meets a monster, an obstacle, the target,
// the map's edge or the end of its budget.
void Advance(MissileFlight& flight, const Item* missile, int tx, int ty) {
  const char glyph = ItemGlyph(missile);
  const int color = ColorOfType(missile->id);
  // The flight ends at the target even with budget left, so an empty target square is where the
  // piece comes down.
  while (flight.budget > 0 && !(flight.x == tx && flight.y == ty)) {
    int nx = flight.x;
    int ny = flight.y;
    StepAlongLine(&nx, &ny, PCX(), PCY(), tx, ty);
    // A line that would leave the map ends on its last square inside.
    if (!IsOnMap(nx, ny)) break;
    // The first square counts as 1, which gives full strength. squares is not reset between calls,
    // so a missile that flies on past a monster keeps weakening.
    flight.strength = FlightStrength(flight.range, ++flight.squares);
    --flight.budget;
    flight.x = nx;
    flight.y = ny;
    // The position has already moved onto the blocked square while last_x and last_y still name
    // the one before. Land relies on this difference for doors and obstacles.
    if (!IsOpenSquare(nx, ny)) break;
    if (PCCanSeeSquare(nx, ny)) FlashGlyphTwin(nx, ny, color, glyph);
    flight.last_x = nx;
    flight.last_y = ny;
    if (IsMonsterAt(nx, ny)) break;
  }
}

void ReportNothingHit(const Item* missile, int x, int y) {
  const std::string name = MissileName(missile);
  // On an open square that is out of sight, perception decides between hearing the clatter and
  // losing track. Striking an obstacle out of sight prints nothing.
  if (IsOpenSquare(x, y)) {
    if (PCCanSeeSquare(x, y)) {
      PrintMessage("The %s %s hit anything.", C(name), ItemNameIsPlural(missile) ? "don't" : "doesn't");
    } else if (Random(20) >= GetPCAttribute(kPerception) || IsPCDeaf()) {
      PrintMessage("The %s seems to be gone...", C(name));
    } else {
      PrintYouMessage("hear a distant %s!", IsPotion(missile) ? "crash" : "clatter");
    }
  } else if (PCCanSeeSquare(x, y)) {
    PrintMessage("The %s thuds into an obstacle.", C(name));
  }
}

void Land(std::unique_ptr<Item> item, const MissileFlight& flight) {
  int x = flight.x;
  int y = flight.y;
  const bool returning = IsReturning(item.get());
  // Three times in four; an artifact 39 times in 40.
  if (returning && (IsArtifact(item.get()) ? Random(40) != 0 : Random(4) != 0)) {
    ComeBack(std::move(item));
    return;
  }
  // The flight wears off 1 or 2 poison charges, stopping at zero. A returning item that has
  // already gone back above keeps them.
  item->is_poisoned = std::max(0, item->is_poisoned - (1 + Random(2)));
  if (item->prefix == kPrefixUnerring || (item->prefix == kPrefixDelicate && Random(3) == 0)) {
    // These prefixes use the missile up, and returning from here frees it. A returning item
    // suffers this just one time in 40.
    if (!returning || Random(40) == 0) {
      if (PCCanSeeSquare(x, y)) PrintMessage("The %s is destroyed.", C(MissileName(item.get())));
      return;
    }
  }
  if (returning) {
    // The failed roll above matters when the item wounded a monster or struck an obstacle. If it
    // did neither, it comes back after all.
    if (IsOpenSquare(x, y) && !flight.hit_monster) {
      ComeBack(std::move(item));
    } else {
      if (!IsOpenSquare(x, y)) {
        x = flight.last_x;
        y = flight.last_y;
      }
      LandThrownItem(x, y, std::move(item));
    }
    return;
  }
  if (CrashThroughDoor(item, x, y)) return;
  const bool fragile_kind = IsMissile(item.get()) || IsPotion(item.get());
  if (fragile_kind) {
    const bool exposed = Random(3) != 0 || IsPotion(item.get()) || !IsOpenSquare(x, y);
    // For an arrow on open ground this makes 2/3 * 1/3 = 2/9 at risk. With perception 20 three
    // quarters of those break, so one arrow in six is lost. Potions, and missiles stopped by an
    // obstacle, skip the first of the two rolls.
    const bool at_risk = exposed && (ItemHasKindFlag(item.get(), kKindFlagsSturdy) == 0 || Random(3) == 0);
    if (at_risk && !SurvivesLanding(item.get())) {
      ReportDestroyed(item.get(), x, y);
      return;
    }
  }
  // Nothing can lie inside an obstacle, so the item drops to the last open square. The door and
  // breakage rules come earlier because they need the struck square itself.
  if (!IsOpenSquare(x, y)) {
    x = flight.last_x;
    y = flight.last_y;
    if (fragile_kind && !IsPCDeaf() && ItemWeight(item.get()) >= kHeavyWeight) {
      PrintYouMessage("hear a thudding sound.");
    }
  }
  if (item->id == kCrystalOfFire) {
    ExplodeCrystal(std::move(item), x, y);
    return;
  }
  LandThrownItem(x, y, std::move(item));
}

// The recoil of a shot on the icy level.
void SlideOnIce(const Item* piece, int shot_direction, int range) {
  if (CurrentLevelKind() != kLevelKindIcy || ItemTypeAtBodyPart(kBootsPart) == kMolochBoots) return;
  const int direction = ReverseDirection(shot_direction);
  const bool useless = piece->id == kPotionOfUselessness;
  const bool heavy = ItemWeight(piece) >= kHeavyWeight || ItemHasKindFlag(piece, kKindFlagsSturdy) != 0 ||
                     useless;
  if (!heavy) {
    PrintYouMessage("slide a tiny bit to the %s.", C(SpacedDirectionName(direction)));
    return;
  }
  auto can_slide_to = [](int x, int y) { return IsOnMap(x, y) && IsPassable(x, y) && !IsMonsterAt(x, y); };
  int nx = 0;
  int ny = 0;
  // The first step is tested apart from the rest: if it is blocked, the PC bumps into something
  // and neither slides nor earns the reward below.
  StepPosition(PCX(), PCY(), &nx, &ny, direction);
  if (!can_slide_to(nx, ny)) {
    const Monster* behind = IsOnMap(nx, ny) ? GetMonsterAt(nx, ny) : nullptr;
    if (behind == nullptr) {
      PrintYouMessage("bump against the wall.");
    } else if (CanPCSeeMonster(behind)) {
      PrintYouMessage("bump into %s.", C(GetMonsterDefiniteName(behind)));
    } else {
      PrintYouMessage("bump into something.");
    }
    return;
  }
  DrawSquareUnderPC();
  MovePCStep(nx, ny, 1, direction);
  UpdateView();
  PrintYouMessage("slide to the %s.", C(SpacedDirectionName(direction)));
  // These squares come on top of the first step: a range of 8 slides the PC up to 5 squares, a
  // range of 1 up to 2. Hit points are checked before each one, so the slide stops if a step kills
  // the PC.
  const int steps = std::max(1, range / 2);
  for (int i = 0; i < steps && Game.Vitals.hitPoints > 0; ++i) {
    StepPosition(PCX(), PCY(), &nx, &ny, direction);
    // The slide ends on the last square it can reach, never off the map.
    if (!can_slide_to(nx, ny)) break;
    DrawSquareUnderPC();
    MovePCStep(nx, ny, 1, direction);
    UpdateView();
  }
  if (useless && Game.UselessPotionRewarded == 0) {
    // Set before anything is created, so the reward is given once. When no artifacts remain, 3 to
    // 9 random items take their place.
    Game.UselessPotionRewarded = 1;
    DivineVoiceSays("You suddenly hear a booming voice", "%s",
                    "*YE REALLY HAST FOUND A USE FOR THIS PETTY ITEM*\n\n"
                    "*YER INGENUITY SHALL BE REWARDED*");
    PrintMessage("Something is lying before you.");
    if (ArtifactsRemain()) {
      const int kind = RandomArtifactType();
      if (kind >= 0) AddItemAt(PCX(), PCY(), CreateRewardItem(kind));
    } else {
      const int count = RollDice("3d3");
      for (int i = 0; i < count; ++i) AddItemAt(PCX(), PCY(), CreateRandomItem());
    }
  }
}

int AmmunitionFilter(const Item* launcher) {
  if (launcher == nullptr) return kFilterThrown;
  // The first matching flag wins, so a launcher with both crossbow flags takes tiny quarrels. One
  // with none of these flags is treated like no launcher at all.
  if (ItemHasKindFlag(launcher, kKindFlagHandCrossbow) != 0) return kFilterTinyQuarrels;
  if (ItemHasKindFlag(launcher, kKindFlagBow) != 0) return kFilterArrows;
  if (ItemHasKindFlag(launcher, kKindFlagCrossbow) != 0) return kFilterQuarrels;
  if (ItemHasKindFlag(launcher, kKindFlagSling) != 0) return kFilterSlingAmmunition;
  return kFilterThrown;
}

void Reload() {
  if (GetItemAtBodyPart(kMissilesPart) != nullptr || !ConfigIsTrue("Reload_Missiles")) return;
  PrintMessage("Out of ammunition.");
  ForceMoreNow();
  const Item* launcher = ReadiedLauncher();
  const int filter = AmmunitionFilter(launcher);
  if (!ListHasItemMatchingFilter(GetBackpack(), filter, "")) {
    PrintYouMessage(
        "have no more appropriate ammunition. Retrieve your missiles or equip a different missile "
        "weapon to continue shooting.");
    return;
  }
  InfoTabReaction choice;
  ItemListMenu(&choice, GetBackpack(), "Select new ammunition to reload", filter, 0);
  RedrawGameScreen();
  if (choice.letter < 0) return;
  Item* chosen = GetBackpackItem(choice.letter);
  if (chosen == nullptr) return;
  // The stack is copied before the original is deleted from the pack, and the copy then moves into
  // the slot. chosen must not be used after the deletion.
  std::unique_ptr<Item> stack = CopyItem(chosen);
  DeleteItemFromBackpack(chosen);
  const std::string name = ItemName(stack.get());
  PutItemAtBodyPart(kMissilesPart, std::move(stack));
  Game.PCActionExtraCost += 1000;
  if (launcher != nullptr) {
    PrintYouMessage("now use the %s for your %s.", C(name), C(ItemName(launcher)));
  } else {
    PrintYouMessage("equip the %s.", C(name));
  }
}

// quiet is 0 for the command itself and 1 for the two queries at the end.
bool GuardAllows(int quiet) { return CheckActionPossible(quiet, 0, 1, 1, 1, 1, 1, 0) != 0; }

}  // namespace

int FlightStrength(int range, int squares) {
  // The loss per square shrinks with range. For range 11 it is 100 / 20 = 5, so the first square
  // has 100, the second 95 and the twelfth 45. The result stays at 10 or above, and the inner
  // limit keeps the divisor positive.
  const int decrement = 100 / std::max(1, range + 9);
  return std::max(10, 100 + decrement - squares * decrement);
}

void FlyMissile(Item* launcher, std::unique_ptr<Item> missile, int direction, int range, int tx,
                int ty) {
  (void)direction;  // the line to the target decides every step
  MissileFlight flight;
  flight.x = flight.last_x = PCX();
  flight.y = flight.last_y = PCY();
  // The missile may fly one square beyond its nominal range.
  flight.budget = range + 1;
  flight.range = range;
  flight.strength = FlightStrength(range, 0);
  for (;;) {
    Advance(flight, missile.get(), tx, ty);
    Monster* monster = GetMonsterAt(flight.x, flight.y);
    if (monster == nullptr) {
      if (!IsReturning(missile.get())) ReportNothingHit(missile.get(), flight.x, flight.y);
      break;
    }
    flight.met_monster = true;
    monster->extra_flags |= kMonsterHarmedByPC;
    const int reaction =
        IsMerchantGold(missile.get()) ? kNoItemReaction : ClassifyItemReaction(monster, missile.get(), 1);
    if (reaction != kNoItemReaction) {
      // The monster takes over the item here, so the flight ends without Land.
      ReactToItem(monster, std::move(missile), 1, reaction);
      ShowDeferredMessages();
      return;
    }
    const int hit_points_before = monster->hit_points;
    ShootMonster(monster, launcher, missile.get(), flight.strength, flight.x, flight.y);
    // The monster may have died in ShootMonster, so it is looked up again and the old pointer is
    // left alone. A missing monster or changed hit points count as a hit, which Land uses for
    // returning items.
    const Monster* after = GetMonsterAt(flight.x, flight.y);
    flight.hit_monster = after == nullptr || after->hit_points != hit_points_before;
    ShowDeferredMessages();
    const bool short_of_target = flight.x != tx || flight.y != ty;
    // At level 50 an archer's missile flies on two times in three, whether it hit or missed, as
    // long as the target lies further on and budget remains.
    if (Profession() == kArcher && PCLevel() == 50 && short_of_target && flight.budget > 0 &&
        Random(3) != 0) {
      continue;  // Advance looks at each square afresh
    }
    break;
  }
  Land(std::move(missile), flight);
}

void FireCommand() {
  int range = 0;
  if (!CanPCFireMissiles(1, &range, 0)) return;
  if (!GuardAllows(0)) {
    Game.PCActionTookTime = 0;
    return;
  }
  int tx = -1;
  int ty = -1;
  if (!SelectTargetSquare(&tx, &ty, range, kTargetOthers, 1)) {
    Game.PCActionTookTime = 0;
    return;
  }
  if (tx == PCX() && ty == PCY()) {
    PrintYouMessage("should look for a more original way to commit suicide.");
    Game.PCActionTookTime = 0;
    return;
  }
  Item* launcher = ReadiedLauncher();
  Item* missiles = ReadiedMissiles();
  if (!ConfirmFriendlyFire(missiles, tx, ty)) return;
  if (Game.Vitals.hitPoints <= 0) return;
  // Worked out while the stack still exists, since its last piece may be split off below.
  const bool throwing = IsThrowing(launcher, missiles);
  if (launcher != nullptr && PCSkillCheck(kSkillArchery, 250) != 0) {
    // A skill of 60 adds 4. The target was chosen with the shorter range and the flight still ends
    // there, so the gain is mainly strength: going from range 11 to 15 lowers the loss per square
    // from 5 to 4.
    range += GetPCSkill(kSkillArchery) / 20 + 1;
  }
  if (IsMissile(missiles)) {
    IdentifyItem(missiles);
    missiles->known = 1;
  }
  if (launcher != nullptr) {
    IdentifyItem(launcher);
    launcher->known = 1;
  }
  // The stack is marked before the piece is copied from it, so the mark is set on both.
  SetItemFlag(missiles, kItemFiredFrom);
  std::unique_ptr<Item> piece = CopyItem(missiles);
  piece->pieces = 1;
  if (--missiles->pieces <= 0) DeleteItemAtBodyPart(kMissilesPart);
  // The stack may just have been deleted with its last piece, so the pointer is cleared against
  // later use.
  missiles = nullptr;
  const int direction = DirectionTowards(PCX(), PCY(), tx, ty);
  if (Profession() == kArcher && PCLevel() > 5) AdjustPCActionTime(PCLevel() > 24 ? 600 : 800);
  // Without a launcher, throwing has to be true, because otherwise launcher is dereferenced here.
  AdjustPCActionTime(WeaponSkillSpeedValue(!throwing ? launcher->id : piece->id));
  // The two talents do not add up: Lightning Shot takes precedence over Quick Shot.
  if (PCHasTalent(kLightningShot)) {
    AdjustPCActionTime(800);
  } else if (PCHasTalent(kQuickShot)) {
    AdjustPCActionTime(900);
  }
  PoisonItemOnTouch(piece.get());
  AbsorbItemMana(piece.get(), kMissilesPart);
  SetPCFacing(direction);
  const Item snapshot = *piece;  // the recoil looks at the piece after it has flown
  const Monster* target = GetMonsterAt(tx, ty);
  // Noted before the flight, since the target may be dead by the time the noise is dealt with.
  const int target_kind = target != nullptr ? target->type : -1;
  FlyMissile(launcher, std::move(piece), direction, range, tx, ty);
  if (Game.Vitals.hitPoints > 0) SlideOnIce(&snapshot, direction, range);
  NoticeAttackNoise(target_kind);
  // Comes after the flight because a returning missile may have refilled the slot, in which case
  // there is nothing to reload.
  Reload();
}

bool CanFireAt(int x, int y) {
  int range = 0;
  // The PC's own square, an unseen monster and a mimicking one are all refused, and the checks run
  // quietly. What remains is whether the path reaches the square within range.
  if (x == PCX() && y == PCY()) return false;
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || !CanPCSeeMonster(monster) || IsMonsterMimicking(monster)) return false;
  if (!CanPCFireMissiles(0, &range, 1) || !GuardAllows(1)) return false;
  return TraceMissilePath(PCX(), PCY(), x, y, range).HitsInRange != 0;
}

bool CanFireMissile() {
  int range = 0;
  // This asks for a visible monster but traces no path, so a particular target can still fail
  // CanFireAt.
  return CanPCFireMissiles(0, &range, 1) && GuardAllows(1) && CountVisibleMonsters(2) > 0;
}

}  // namespace varn
