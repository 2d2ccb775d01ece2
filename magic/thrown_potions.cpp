// A potion that shatters on a monster. Most potions anger the monster first
// (and cost alignment when it was friendly); the healing, cure and boost
// potions and a few others act without angering it. What the PC learns of
// it depends on seeing the square, seeing the monster and hearing.
#include "magic/thrown_potions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "data/monster_table.h"
#include "items/identification.h"
#include "items/item_naming.h"
#include "magic/kind_effects.h"
#include "state/item_record.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "state/monster_flags.h"
#include "monsters/monster_kind_predicates.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "state/game_state.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Deepest dungeon level on which an invisible PC can pelt a shopkeeper without AngerMonster
// raising the shop alarm.
constexpr int kProtectedDungeonDepth = 5;

// The first hit of a strength potion changes the hit points by this much,
// by status.
constexpr int kStrengthHitPoints[3] = {-5, 10, 20};

// What the PC perceives of the monster before the potion acts.
struct Witness {
  // Points at the live record on the level, not at a copy. Damage, death or replacement can end
  // that record, so a handler must print and store what it needs from it first.
  Monster* monster = nullptr;
  int x = 0;
  int y = 0;
  bool seen = false;      // the PC sees the monster
  bool hidden = false;    // an invisible monster the PC cannot see through
  bool in_sight = false;  // the PC sees the square and the monster is not hidden
  bool deaf = false;
};

// Keeps the value usable as an index into a table of three entries.
int Status(const Item* item) { return std::clamp(item->status, 0, 2); }

// All results are positive, so even a cursed potion adds something: with rolls from 0 to n-1 that
// is 1 to 10 cursed, 10 to 29 uncursed and 20 to 49 blessed. Boost speed and visibility share
// these numbers.
int SpeedBoost(const Item* item) {
  if (IsCursed(item)) return 1 + Random(10);
  return IsBlessed(item) ? 20 + Random(30) : 10 + Random(20);
}

bool IsHumanoid(const Monster* monster) { return MonsterHasFlag(monster, kMonsterFlagHumanoid) != 0; }
bool IsUnique(const Monster* monster) { return IsUniqueMonsterType(monster->type); }

std::string Definite(const Monster* monster) { return GetMonsterDefiniteName(monster); }

// "%s ..." with the monster's subject name, when the condition holds.
void SayIf(bool condition, const char* format, const Monster* monster) {
  // The format must hold exactly one %s. The subject name is built only when the condition holds.
  if (condition) PrintMessage(format, Subject(monster).c_str());
}

// Friends pay in alignment for being pelted; every victim turns on the PC.
void AngerMonster(const Witness& w) {
  Monster* monster = w.monster;
  // Read before TurnHostile below, because the penalties depend on how the monster stood towards
  // the PC when it was hit. With any other attitude the whole block is skipped and no alignment is
  // lost.
  const int attitude = monster->attitude;
  if (attitude == kAttitudeFriendly || attitude == kAttitudePeaceful || attitude == kAttitudeCompanion) {
    if ((monster->extra_flags & kMonsterSurrendered) != 0) {
      monster->extra_flags |= kMonsterAttackedAfterSurrender;
    }
    const bool companion = attitude == kAttitudeCompanion;
    if (companion && !w.deaf && w.seen) {
      PrintMessage("%s %s in anger!", Subject(monster).c_str(), GetMonsterSoundVerb(monster).c_str());
    }
    // Up to three parts add up: betraying a living companion, one of the three amounts below, and
    // the shopkeeper's extra. A living companion that is neither chaotic nor from the pit costs
    // 600 + 400 = 1000; a friendly shopkeeper of that sort costs 400 + 500 = 900.
    int64_t penalty = 0;
    if (companion && IsLiving(monster)) {
      ++Game.CompanionBetrayalCount;
      penalty = -600;
    }
    // The first match decides, so a chaotic monster from the pit costs 250, not 600, unless it has
    // the innocent defence.
    if (GetMonsterAlignment(monster) == kMonsterChaotic &&
        MonsterSpecialDefense(monster, kMonsterDefenseInnocent) == 0) {
      penalty -= 250;
    } else if ((monster->flags & kMonsterFromPit) != 0) {
      penalty -= 600;
    } else {
      penalty -= 400;
    }
    if (monster->type == kShopkeeper) {
      penalty -= 500;
      // The alarm is spared only when both hold, invisibility and a shallow level. An invisible PC
      // on level 6 still raises it.
      if (!(IsPCInvisible() && GetDungeonLevel() <= kProtectedDungeonDepth)) RaiseShopAlarm();
    }
    if (attitude == kAttitudePeaceful) monster->flags |= kMonsterAwake;
    ChangePCAlignment(penalty);
  }
  // Runs for every attitude, so monsters that were not friendly before come through here as well.
  TurnHostile(monster);
  RaiseAlarm(monster);
}

// Healing only reaches a hurt monster; `large` marks the stronger potions.
void HealMonster(const Witness& w, const Item* item, const char* dice, bool large) {
  Monster* monster = w.monster;
  // Both adjustments round down: a roll of 7 heals 3 when cursed, 7 when uncursed and 10 when
  // blessed.
  int amount = RollDice(dice);
  if (IsCursed(item)) amount /= 2;
  if (IsBlessed(item)) amount = 3 * amount / 2;
  // An unhurt monster leaves before the message and the reward, so healing potions thrown at
  // healthy monsters earn nothing.
  if (monster->hit_points >= monster->max_hit_points) return;
  if (IsSquareInView(w.x, w.y) && !w.hidden) {
    SayIf(true, large ? "%s seems to be healed a lot!" : "%s seems to be healed!", monster);
  }
  // Capped at the maximum; surplus healing is lost.
  SetMonsterHP(monster, std::min(monster->hit_points + amount, monster->max_hit_points), kMonsterHPHealing);
  RewardMonsterHealing(monster, large ? 1 : 0);
  // Looks at the hit points after the healing. Bleeding stops only when a stronger potion brought
  // the monster to its maximum; the counter and the status bit are cleared together so that they
  // agree.
  if (large && monster->hit_points >= monster->max_hit_points) {
    monster->bleeding = 0;
    ClearMonsterStatusBits(monster, kMonsterStatusBleeding);
  }
}

// Damage that ignores PV; a death is credited to the PC through the copy
// made before, since the record is gone then. True when it died.
bool HurtMonster(const Witness& w, int amount, bool alignment_for_kill) {
  Monster copy = *w.monster;
  // A result of 0 means that the monster survived. After any other result the record behind
  // w.monster must not be used.
  if (DamageMonsterAtIgnoringPV(w.x, w.y, amount) == 0) return false;
  // The kill experience, worked out from the copy, is also the alignment gained.
  if (alignment_for_kill) ChangePCAlignment(GetKillExperience(&copy));
  PCKilledMonster(&copy);
  return true;
}

void BoostMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  SayIf(w.in_sight, IsCursed(item) ? "%s appears weaker somehow!" : "%s seems to grow stronger!", monster);
  // The maximum and the current hit points rise together, so a wounded monster stays short by the
  // same amount.
  if (!IsCursed(item)) {
    const int gain = IsBlessed(item) ? 5 : 3;
    monster->max_hit_points += gain;
    monster->hit_points += gain;
    return;
  }
  // Even one point can kill: a monster with 1 hit point drops to 0 and goes through the death
  // steps below.
  monster->max_hit_points -= 1;
  monster->hit_points -= 1;
  if (monster->hit_points <= 0) {
    // The credit is given while the record still exists, so no copy is needed here as in
    // HurtMonster. KillMonsterAt must stay after it.
    PCKilledMonster(monster);
    KillMonsterAt(w.x, w.y);
    WakeAmbushersAround(w.x, w.y);
    return;
  }
  // A surviving shopkeeper gets the alarm in place of the attack orders below.
  if (monster->type == kShopkeeper) {
    RaiseShopAlarm();
    return;
  }
  // The boost potions reach this function without passing through AngerMonster, so these orders
  // are what sends the weakened monster at the PC.
  monster->major_action = kMonsterActionAttack;
  monster->major_target = kTargetPC;
  monster->minor_action = kMonsterActionAttackTarget;
  monster->minor_target = kTargetPC;
}

void CalmMonster(const Witness& w) {
  Monster* monster = w.monster;
  // A stunned monster is cured: the timer and the status bit go together. Any other monster takes
  // offence, but without the alignment loss, because this potion skips AngerMonster.
  if (IsMonsterStunned(monster)) {
    SayIf(w.seen, "%s calms down.", monster);
    monster->stun_timer = 0;
    ClearMonsterStatusBits(monster, kMonsterStatusStun);
    return;
  }
  SayIf(w.seen, "%s does not seem to be happy!", monster);
  if (monster->type == kShopkeeper) RaiseShopAlarm();
  TurnHostile(monster);
}

void CureMonsterPoison(const Witness& w) {
  Monster* monster = w.monster;
  // For a living monster with a poison ability of its own, and without the stun defence, the cure
  // works as a stun.
  if (IsLiving(monster) && MonsterHasAbility(monster, kMonsterAbilityPoison) &&
      MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) == 0) {
    // Power plus value plus a small roll, less a roll on the saving throw: 3 + 5 + 1 - 4 gives 5.
    // The lower limit of 2 keeps that last roll's argument positive.
    const int strength = GetMonsterAbilityPower(monster, kMonsterAbilityPoison) +
                         GetMonsterAbilityValue(monster, kMonsterAbilityPoison) + Random(3) -
                         Random(std::max(2, MonsterSavingThrow(monster)));
    SayIf(w.in_sight, "%s seems to be stunned.", monster);
    // A strength that came out low or negative is replaced by a roll of at least 2, so this stun
    // does not come to nothing.
    StunMonster(monster, std::max(2 + Random(5), strength));
    return;
  }
  // Without poison to cure there is neither a message nor a reward.
  if (!IsMonsterPoisoned(monster)) return;
  SayIf(w.in_sight, "%s seems to be relieved.", monster);
  // Strength, interval and status bit are cleared together, so that no part of the monster's state
  // still calls it poisoned.
  monster->poison_strength = 0;
  monster->poison_interval = 0;
  ClearMonsterStatusBits(monster, kMonsterStatusPoison);
  RewardMonsterHealing(monster, 1);
}

// Used on both paths: a fool reaches it without being angered, any other monster through its row
// in the table after AngerMonster.
void OfferBooze(const Witness& w) {
  SayIf(w.seen, IsLiving(w.monster) ? "%s sniffs at the liquid." : "%s ignores the liquid.", w.monster);
}

// The potions that act without angering; false for the others.
bool ApplyKindlyPotion(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  const int kind = item->id;
  // Relies on the boost potions having consecutive kind numbers from Strength to Mana.
  if (kind >= kPotionOfBoostStrength && kind <= kPotionOfBoostMana) {
    BoostMonster(w, item);
    return true;
  }
  switch (kind) {
    case kPotionOfHealing: HealMonster(w, item, "2d4+2", false); return true;
    case kPotionOfExtraHealing: HealMonster(w, item, "3d8+3", true); return true;
    case kPotionOfUltraHealing: HealMonster(w, item, "10d10+10", true); return true;
    case kPotionOfBoostSpeed:
      // Goes into speed_change, while quickling blood below alters `speed` itself.
      monster->speed_change += SpeedBoost(item);
      SayIf(w.seen, "%s speeds up!", monster);
      return true;
    case kPotionOfQuicklingBlood:
      // Returning false hands the cursed potion to AngerMonster and then to its row in the table,
      // which slows the monster. Nothing may be changed before such a return.
      if (IsCursed(item)) return false;
      monster->speed += RollDice(IsBlessed(item) ? "2d3" : "2d2");
      SayIf(w.seen, "%s really speeds up!", monster);
      return true;
    case kPotionOfStunRecovery: CalmMonster(w); return true;
    case kPotionOfCurePoison: CureMonsterPoison(w); return true;
    case kPotionOfUselessness:
      if (w.in_sight) PrintMessage("Absolutely nothing happens.");
      return true;
    case kPotionOfBooze:
      if (monster->type != kFool) return false;
      OfferBooze(w);
      return true;
    default: return false;
  }
}

void StrengthenMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  // Status 0 gives -5, 1 gives 10 and 2 gives 20. The positive changes raise the maximum and the
  // current hit points alike.
  const int change = kStrengthHitPoints[Status(item)];
  if (change > 0) {
    SayIf(w.in_sight, "%s seems to be getting stronger.", monster);
    monster->max_hit_points += change;
    monster->hit_points += change;
    return;
  }
  // Monsters that are not alive ignore the weakening, though AngerMonster has already acted on
  // them.
  if (!IsLiving(monster)) return;
  SayIf(w.in_sight, "%s seems to be getting weaker.", monster);
  // Same size as the negative entry in kStrengthHitPoints, which only selects this branch. To
  // alter the damage, change this constant.
  constexpr int kWeakening = 5;
  // Foresees the death at 5 hit points or fewer, because the message needs the monster's name and
  // so has to come before the damage.
  if (kWeakening >= monster->hit_points) {
    if (w.seen) {
      SayIf(true, "%s drops dead.", monster);
    } else if (!w.deaf) {
      PrintYouMessage("hear the sound of a body hitting the floor.");
    }
  }
  HurtMonster(w, kWeakening, IsUndead(monster));
}

void ExchangeMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  // Unique monsters are never replaced, but they were already angered by the throw.
  if (IsUnique(monster)) {
    if (w.seen) PrintMessage("Nothing happens.");
    return;
  }
  const int level = Game.Vitals.level;
  const int dexterity = Game.Attributes.base[kDexterity];
  // The PC's level and dexterity work against the saving throw. Rolls of 4 and 7 give 10 + 4 + 7 =
  // 21, so a saving throw of 21 or less is hit and 22 dodges. Magic resistance is asked only after
  // a hit and can still stop it.
  const bool hit = MonsterSavingThrow(monster) <= 10 + Random(level) + Random(dexterity) &&
                   !MonsterResistsMagic(monster, 10);
  if (!hit) {
    if (w.seen) {
      SayIf(true, "%s dodges the potion. It shatters on the ground.", monster);
    } else if (!w.deaf) {
      PrintYouMessage("hear a shattering sound.");
    }
    return;
  }
  if (!IsPassable(w.x, w.y)) {
    PrintMessage("The %s falls to the ground and shatters without causing any harm!",
                 ItemName(item).c_str());
    return;
  }
  // Kept as the last step, since the record that w.monster points to may no longer stand for the
  // monster on this square.
  ReplaceMonster(monster);
}

void ShroudMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  const bool living = IsLiving(monster);
  if (IsCursed(item)) {
    // A saving throw of 59 or more withstands any roll from 0 to 59.
    if (living && monster->type != kElderChaosGod && MonsterSavingThrow(monster) < Random(60)) {
      BlindMonsterAt(w.x, w.y, RollDice("3d10"));
    }
  } else {
    // A blessed potion lasts 8 to 35, an uncursed one 3 to 18.
    MakeMonsterInvisible(monster, RollDice(IsBlessed(item) ? "3d10+5" : "3d6"));
  }
  // Asked again after the effect and compared with w.seen from before it. A PC who still sees the
  // monster gets no message about it vanishing.
  const bool seen_now = CanPCSeeMonster(monster);
  if (seen_now && IsCursed(item) && living) {
    PrintMessage("%s %s in pain!", Subject(monster).c_str(), GetMonsterSoundVerb(monster).c_str());
  } else if (!seen_now && w.seen) {
    SayIf(true, "%s is suddenly gone!", monster);
  }
  // Drawn in every case, since the monster may have dropped out of the PC's sight.
  DrawSquare(w.x, w.y);
}

void BlindMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  // A blessed potion works the other way round: it ends blindness and never causes it.
  if (IsBlessed(item)) {
    if (monster->blindness_timer != 0) {
      SayIf(w.seen, "%s seems to have clear vision once more!", monster);
      monster->blindness_timer = 0;
      ClearMonsterStatusBits(monster, kMonsterStatusBlindness);
    } else {
      SayIf(w.seen, "%s seems to be unaffected", monster);
    }
    return;
  }
  // Rolls from 0 to 49 mean that a saving throw of 49 or more always resists. These monsters leave
  // without a message.
  if (MonsterSavingThrow(monster) >= Random(50) || IsUndead(monster) || monster->type == kElderChaosGod) {
    return;
  }
  SayIf(w.in_sight, "%s seems to be blinded.", monster);
  BlindMonsterAt(w.x, w.y, RollDice("3d10"));
}

void ConfuseMonsterByPotion(const Witness& w) {
  Monster* monster = w.monster;
  // These monsters were angered by the throw but cannot be confused by it.
  if (!IsLiving(monster) || MonsterSpecialDefense(monster, kMonsterDefenseConfusionImmune) != 0) return;
  if (MonsterSavingThrow(monster) <= Random(50)) return;
  ConfuseMonster(monster, RollDice("3d10"));
  SayIf(w.in_sight, "%s seems to be confused.", monster);
}

// Only words: the monster's own state is left alone here. A hidden monster produces no line at
// all, so the PC is not told that something is standing there.
void DeafenMonster(const Witness& w) {
  Monster* monster = w.monster;
  if (w.in_sight) {
    if (IsHumanoid(monster)) {
      PrintMessage("%s rubs %s ears.", Subject(monster).c_str(), GetMonsterPossessive(monster).c_str());
    } else {
      PrintMessage("Nothing happens.");
    }
  } else if (!w.hidden) {
    PrintMessage("Nothing happens.");
  }
}

// Youth and longevity show only on a living monster the PC sees.
void AgeMonster(const Witness& w, const char* format, const char* word) {
  // Silence keeps an unseen invisible monster from being given away.
  if (w.hidden) return;
  if (!IsLiving(w.monster)) {
    PrintMessage("Nothing happens.");
  } else if (PCCanSeeSquare(w.x, w.y)) {
    // The format needs two %s, first for the name and then for the word.
    PrintMessage(format, Subject(w.monster).c_str(), word);
  }
}

void RevealMonster(const Witness& w, const Item* item) {
  // The amount is added to what is already there, so several potions build up.
  w.monster->revealed += SpeedBoost(item);
  // Uses the sight from before the potion, so the message and the redraw come only for a monster
  // the PC had not seen.
  if (PCCanSeeSquare(w.x, w.y) && !w.seen) {
    PrintMessage("The potion substantially affects %s!", Definite(w.monster).c_str());
    DrawSquare(w.x, w.y);
  }
}

void CorruptByPotion(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  if (IsUnique(monster)) {
    if (w.seen) PrintMessage("Nothing happens.");
    return;
  }
  // The curse makes it stronger: 50 to 1500 points when cursed, 50 to 500 when uncursed and 50 to
  // 250 when blessed.
  const int amount = RollDice(IsCursed(item) ? "50d30" : IsBlessed(item) ? "50d5" : "50d10");
  // Receives the address of the local pointer and may redirect it. The Witness is constant and
  // keeps the old pointer, so it must not be used after this call.
  CorruptMonster(&monster, amount);
}

void BurnCorruption(const Witness& w, Item* item) {
  Monster* monster = w.monster;
  // Any other monster ends here, and then the potion is not identified either.
  if (!MonsterHasAbility(monster, kMonsterAbilityCorruptingTouch)) return;
  // Flag, messages and identification all come before the damage, which may remove the monster.
  monster->flags |= kMonsterAbilitiesDrained;
  if (w.in_sight) {
    SayIf(true, "%s appears to be weakened.", monster);
    PrintMessage("The liquid also seems to burn %s!", Definite(monster).c_str());
  }
  IdentifyItem(item);
  // Rolls 16 to 72 when cursed, 32 to 272 when uncursed and 48 to 600 when blessed. A kill also
  // brings alignment.
  HurtMonster(w, RollDice(IsCursed(item) ? "8d8+8" : IsBlessed(item) ? "24d24+24" : "16d16+16"), true);
}

void PoisonByPotion(const Witness& w) {
  Monster* monster = w.monster;
  SayIf(w.in_sight, "%s looks with disgust at the liquid.", monster);
  // The poison takes hold only on a roll of 0, and then only in a living monster without the
  // poison defence. The look of disgust above is shown either way.
  if (Random(2) != 0 || !IsLiving(monster) ||
      MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) != 0) {
    return;
  }
  if (!w.deaf) {
    if (w.in_sight) {
      PrintMessage("%s %s in pain!", Subject(monster).c_str(), GetMonsterSoundVerb(monster).c_str());
    } else {
      PrintYouMessage("hear a pained %s!", GetMonsterSoundNoun(monster).c_str());
    }
  }
  PoisonMonster(monster, RollDice("1d3"), RollDice("1d8"));
  monster->flags |= kMonsterPoisonedByPC;
  TurnHostile(monster);
}

void SplashWater(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  // The cases are tried in a fixed order, each with its own return: gremlin, wild cat, undead
  // under blessed water, then everyone else. A gremlin therefore multiplies whatever the status of
  // the water.
  if (monster->type == kGremlin) {
    // Without room for more monsters the bottle merely shatters and no gremlins are added.
    if (IsRoomForMoreMonsters()) {
      if (PCCanSeeSquare(w.x, w.y)) {
        if (w.hidden) {
          PrintYouMessage("hit something. Suddenly gremlins appear!");
        } else {
          PrintMessage("%s is hit by the %s. It multiplies!", Subject(monster).c_str(),
                       ItemName(item).c_str());
        }
      }
      // Asks for 3 to 8 new gremlins around the square.
      SummonMonsterGroup(w.x, w.y, 3 + Random(6), kGremlin, 0, 0);
    } else if (w.seen) {
      PrintMessage("The %s bounces of %s and shatters on the ground.", ItemName(item).c_str(),
                   Definite(monster).c_str());
    } else if (!w.deaf) {
      PrintYouMessage("hear the sound of shattering glass.");
    }
    return;
  }
  if (monster->type == kWildCat) {
    if (w.seen) {
      SayIf(true, "%s seems to panic!", monster);
    } else if (!w.deaf) {
      PrintYouMessage("hear a frightened \"Meow!\"");
    }
    // Set after AngerMonster has run, so fleeing replaces whatever minor action the anger left.
    // The value lies between 20 and 119.
    monster->minor_action = kMonsterActionFlee;
    monster->minor_value = static_cast<int16_t>(20 + Random(100));
    return;
  }
  if (IsUndead(monster) && IsBlessed(item)) {
    if (w.in_sight) {
      SayIf(true, "%s seems to be burned by the liquid!", monster);
    } else if (!w.deaf) {
      PrintMessage("You hear an extremely pained %s!", GetMonsterSoundNoun(monster).c_str());
    }
    // Deals 6 to 36 points, and a kill also improves alignment. The message has to come first
    // because it names the monster.
    HurtMonster(w, RollDice("6d6"), true);
    return;
  }
  SayIf(w.in_sight, "%s shakes off the liquid.", monster);
}

void SootheAnimal(const Witness& w) {
  Monster* monster = w.monster;
  if (IsSquareInView(w.x, w.y)) {
    SayIf(true, IsLiving(monster) ? "%s seems to be content for a moment." : "%s ignores the fluid.",
          monster);
  }
  // This row runs after AngerMonster, so the anger it lifts may stem from this very throw. The
  // alignment already paid is not returned.
  if (MonsterHasFlag(monster, kMonsterFlagAnimal) != 0 &&
      (monster->attitude == kAttitudeAggravated || monster->attitude == kAttitudeSlightlyAggravated)) {
    monster->attitude = kAttitudeStandard;
    monster->ActionChanged = 1;
  }
}

void MutilateMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  if (w.seen) {
    SayIf(true, "%s starts to bash itself!", monster);
  } else if (!w.deaf) {
    PrintYouMessage("hear thudding followed by pained noises!");
  }
  // Cursed gives 2 to 16, blessed 1 to 3 and uncursed 1 to 8 points.
  const int damage = IsCursed(item)    ? 2 + Random(8) + Random(8)
                     : IsBlessed(item) ? 1 + Random(3)
                                       : 1 + Random(8);
  // Needed because both the message and the credit come after the monster is gone. HurtMonster
  // would not fit here: it gives the credit at once, leaving no place for the message before it.
  Monster copy = *monster;
  if (DamageMonsterAtIgnoringPV(w.x, w.y, damage) == 0) return;
  PrintMessage("%s commits suicide!", Subject(&copy).c_str());
  PCKilledMonster(&copy);
}

void OilMonster(const Witness& w, const Item* item) {
  Monster* monster = w.monster;
  if (w.in_sight) PrintYouMessage("oil %s.", Definite(monster).c_str());
  // Plain oil stops at the message. Only the rust remover takes away the abilities, and only from
  // a monster that rusts things.
  if (item->id == kOilOfRustRemoval && MonsterHasAbility(monster, kMonsterAbilityRusts)) {
    monster->flags |= kMonsterAbilitiesDrained;
    SayIf(w.in_sight, "%s appears to be weakened.", monster);
  }
}

// The angering potions' own effects on the monster, after it was angered;
// `from_reaction` is 1 when the potion came from a monster's item reaction.
using ThrownPotionRow = KindEffectRow<void (*)(const Witness&, Item*, int)>;

// From here down to ChangeAura the handlers only print a line chosen by the curse. The monster's
// values stay as AngerMonster left them.
void StareAtPC(const Witness& w, Item* item, int) {
  if (w.in_sight) {
    PrintMessage("%s %s stares at you.", Subject(w.monster).c_str(), IsCursed(item) ? "foolishly" : "cunningly");
  }
}

void HardenOrSoften(const Witness& w, Item* item, int) {
  if (w.in_sight) {
    PrintMessage("%s looks %s.", Subject(w.monster).c_str(), IsCursed(item) ? "softer" : "harder");
  } else if (!w.deaf) {
    PrintYouMessage("hear a \"Grumph!\"");
  }
}

void ChangeGrace(const Witness& w, Item* item, int) {
  if (w.in_sight) {
    PrintMessage("%s suddenly moves with %s grace.", Subject(w.monster).c_str(), IsCursed(item) ? "less" : "more");
  }
}

void FrownOrSmile(const Witness& w, Item* item, int) {
  if (w.in_sight) PrintMessage("%s suddenly %s.", Subject(w.monster).c_str(), IsCursed(item) ? "frowns" : "smiles");
}

void ChangeLooks(const Witness& w, Item* item, int) {
  if (w.in_sight) {
    PrintMessage("%s suddenly appears %s.", Subject(w.monster).c_str(),
                 IsCursed(item) ? "uglier" : "more beautiful");
  }
}

void ChangeAura(const Witness& w, Item* item, int) {
  SayIf(w.in_sight,
        IsCursed(item) ? "%s suddenly appears to be somewhat boring."
                       : "%s suddenly is surrounded by a mystical aura.",
        w.monster);
}

// These wrappers give the effect functions the common signature that the table's handlers need.
void StrengthenByPotion(const Witness& w, Item* item, int) { StrengthenMonster(w, item); }
// Comes after AngerMonster, unlike the boost potions, which reach BoostMonster through
// ApplyKindlyPotion and anger nobody beforehand.
void BoostByPotion(const Witness& w, Item* item, int) { BoostMonster(w, item); }
void TeachByPotion(const Witness& w, Item*, int) { SayIf(w.in_sight, "%s suddenly appears more learned.", w.monster); }
void ShroudByPotion(const Witness& w, Item* item, int) { ShroudMonster(w, item); }
void ConfuseByThrownPotion(const Witness& w, Item*, int) { ConfuseMonsterByPotion(w); }
void BedraggleByPotion(const Witness& w, Item*, int) { SayIf(w.seen, "%s appears bedraggled!", w.monster); }
void OilByPotion(const Witness& w, Item* item, int) { OilMonster(w, item); }

// A potion without a row of its own angers the monster and does nothing
// more.
void SplashPlainPotion(const Witness& w, Item*, int) { SayIf(w.in_sight, "%s shakes off the liquid.", w.monster); }

// Kinds that ApplyKindlyPotion handles in every case need no row. Booze and quickling blood do
// have one, since that function passes them on for monsters other than fools and for cursed
// potions.
constexpr ThrownPotionRow kThrownPotionRows[] = {
    {kPotionOfStrength, StrengthenByPotion},
    {kPotionOfToughness, StrengthenByPotion},
    {kPotionOfPotentialStrength, StrengthenByPotion},
    {kPotionOfPotentialToughness, StrengthenByPotion},
    {kPotionOfLearning, StareAtPC},
    {kPotionOfPotentialLearning, StareAtPC},
    {kPotionOfWillpower, HardenOrSoften},
    {kPotionOfPotentialWillpower, HardenOrSoften},
    {kPotionOfDexterity, ChangeGrace},
    {kPotionOfPotentialDexterity, ChangeGrace},
    {kPotionOfCharisma, FrownOrSmile},
    {kPotionOfPotentialCharisma, FrownOrSmile},
    {kPotionOfBeauty, ChangeLooks},
    {kPotionOfPotentialBeauty, ChangeLooks},
    {kPotionOfMana, ChangeAura},
    {kPotionOfPotentialMana, ChangeAura},
    {kPotionOfGainAttributes, BoostByPotion},
    {kPotionOfTrollBlood, BoostByPotion},
    {kPotionOfEducation, TeachByPotion},
    {kPotionOfTraining, TeachByPotion},
    {kPotionOfInsight,
     [](const Witness& w, Item*, int) {
       if (IsSquareInView(w.x, w.y)) {
         SayIf(true, IsHumanoid(w.monster) ? "%s suddenly seems to smile." : "%s does not seem to be impressed.",
               w.monster);
       }
     }},
    {kPotionOfBalance, [](const Witness& w, Item*, int) { SayIf(w.in_sight, "%s seems to calm down.", w.monster); }},
    {kPotionOfExchange, [](const Witness& w, Item* item, int) { ExchangeMonster(w, item); }},
    {kPotionOfInvisibility, ShroudByPotion},
    {kPotionOfRawMana, ShroudByPotion},
    {kPotionOfBlindness, [](const Witness& w, Item* item, int) { BlindMonster(w, item); }},
    {kPotionOfConfusion, ConfuseByThrownPotion},
    {kPotionOfWonder, ConfuseByThrownPotion},
    {kPotionOfDeafness, [](const Witness& w, Item*, int) { DeafenMonster(w); }},
    {kPotionOfYouth,
     [](const Witness& w, Item* item, int) { AgeMonster(w, "%s looks %s.", IsCursed(item) ? "older" : "younger"); }},
    {kPotionOfLongevity,
     [](const Witness& w, Item* item, int) {
       AgeMonster(w, "%s appears to be %s vigorous.", IsCursed(item) ? "less" : "more");
     }},
    {kPotionOfVisibility, [](const Witness& w, Item* item, int) { RevealMonster(w, item); }},
    {kPotionOfRawChaos, [](const Witness& w, Item* item, int) { CorruptByPotion(w, item); }},
    {kPotionOfCureCorruption, [](const Witness& w, Item* item, int) { BurnCorruption(w, item); }},
    {kPotionOfPoison, [](const Witness& w, Item*, int) { PoisonByPotion(w); }},
    {kPotionOfWater, [](const Witness& w, Item* item, int) { SplashWater(w, item); }},
    {kPotionOfCarrotJuice,
     [](const Witness& w, Item*, int) { SayIf(w.in_sight, "%s is covered with an orange liquid.", w.monster); }},
    {kPotionOfBooze, [](const Witness& w, Item*, int) { OfferBooze(w); }},
    {kBerzioPotion, [](const Witness& w, Item*, int) { SootheAnimal(w); }},
    {kPotionOfSickness, [](const Witness& w, Item*, int) { SayIf(w.seen, "%s looks somewhat green.", w.monster); }},
    {kPotionOfSelfMutilation, [](const Witness& w, Item* item, int) { MutilateMonster(w, item); }},
    {kBottleOfAntediluvianDwarvenMead, BedraggleByPotion},
    {kBottleOfAntediluvianElvenWine, BedraggleByPotion},
    {kOilOfRustRemoval, OilByPotion},
    {kPotionOfOil, OilByPotion},
    {kPotionOfLiteracy,
     [](const Witness& w, Item*, int from_reaction) {
       // An ordinary throw ends without a message; only a potion from an item reaction is
       // reported.
       if (from_reaction == 0) return;
       if (PCCanSeeSquare(w.x, w.y)) {
         PrintMessage("The potion harmlessly bounces off %s.", Definite(w.monster).c_str());
       } else if (!w.deaf) {
         PrintYouMessage("hear the sound of glass hitting stone.");
       }
     }},
    {kPhialOfDuzodudav,
     [](const Witness& w, Item*, int) {
       const Monster* monster = w.monster;
       if (IsLiving(monster) && IsHumanoid(monster) && monster->type != kElderChaosGod) {
         PrintMessage("Suddenly a bright flash blinds %s.", Definite(monster).c_str());
         // Lasts 5 to 10 and allows no saving throw, unlike the potion of blindness.
         BlindMonsterAt(w.x, w.y, RollDice("5d2"));
       }
     }},
    {kPotionOfQuicklingBlood,
     [](const Witness& w, Item*, int) {
       // Only cursed quickling blood gets this far, because the other two statuses speed the
       // monster up in ApplyKindlyPotion.
       w.monster->speed -= 2;
       SayIf(w.seen, "%s slows down!", w.monster);
     }},
};
// Keeps the lookup unambiguous, which matters in a long table where several kinds share a handler.
static_assert(EachKindHasOneRow(kThrownPotionRows), "a potion kind has two rows for its throw");

void ApplyAngeringPotion(const Witness& w, Item* item, int from_reaction) {
  // A null row is expected for plain potions and leads to SplashPlainPotion.
  const ThrownPotionRow* row = FindKindEffectRow(kThrownPotionRows, item->id);
  (row != nullptr ? row->handler : SplashPlainPotion)(w, item, from_reaction);
}

}  // namespace

// Looks at the table alone. It answers false for potions such as healing, whose effect lies wholly
// in ApplyKindlyPotion.
bool HasOwnThrownPotionEffect(int kind) { return FindKindEffectRow(kThrownPotionRows, kind) != nullptr; }

void ThrownPotionEffect(Item* potion, int x, int y, int flag) {
  Witness w;
  w.monster = GetMonsterAt(x, y);
  // On an empty square the potion has no effect and prints nothing.
  if (w.monster == nullptr) return;
  w.x = x;
  w.y = y;
  // These facts are gathered once, before anything acts, so that later messages describe what the
  // PC could perceive at the moment of impact.
  w.seen = CanPCSeeMonster(w.monster);
  w.hidden = IsInvisibleMonsterAt(x, y) && !PCHasIntrinsic(kSeeInvisible);
  w.in_sight = PCCanSeeSquare(x, y) && !w.hidden;
  w.deaf = IsPCDeaf();
  // Precedes the choice between kindly and angering potions, so even a healing potion draws this
  // sound from an unseen monster.
  if (!w.seen && !w.deaf) PrintYouMessage("hear an angry %s!", GetMonsterSoundNoun(w.monster).c_str());
  if (ApplyKindlyPotion(w, potion)) return;
  // The anger has to come before the potion's own effect, which may kill or replace the monster
  // and leave no record to work on.
  AngerMonster(w);
  ApplyAngeringPotion(w, potion, flag);
}

// The flag reaches the handlers as from_reaction, where the potion of literacy is the one that
// reads it.
void ThrownPotionEffectViaReaction(Item* potion, int x, int y) { ThrownPotionEffect(potion, x, y, 1); }

}  // namespace varn
