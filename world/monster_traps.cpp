/*
 * Decides whether a monster on a trap sets it off, then plays out the effect, what the PC sees or
 * hears of it, and what becomes of the square. The check filters by feature, luck and level; the
 * execution filters again by the monster's own attitude and defences before a switch on the trap
 * type picks a handler. Handlers get the live monster for the effects and a copy for the names,
 * because the live one may be gone once damage or teleportation has run. Afterwards a trap still
 * hidden on a seen square becomes known, and the copy is deleted.
 */
#include "world/monster_traps.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "data/skill_table.h"
#include "items/item_creation.h"
#include "items/item_damage.h"
#include "items/item_list.h"
#include "magic/ball_explosions.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {

namespace {

// On a level with this flag a teleportation trap does not carry monsters off.
constexpr uint32_t kLevelFlagCeilingTraps = 0x400;
// Squares where ordinary monsters walk over traps unharmed.
constexpr uint16_t kMapFlagTrapSafe = kMapFlagChamber;
// Any one of these flags keeps a monster from being blinded by the light trap.
constexpr uint32_t kMonsterFlagsLightProof = kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagPlant;
// A monster the arena audience cheers for.
constexpr uint32_t kMonsterInstanceArenaFighter = 0x800;

// What the trap's monster is called, before and after it may die.
struct Victim {
  // Handlers must read what they need from here before they deal damage or teleport, since the
  // monster may not survive that.
  Monster* monster;
  // Owned by ExecuteMonsterTrapAt, which deletes it after the handler returns; a handler must not
  // keep it.
  const Monster* copy;
  int x;
  int y;
  bool seen;  // the PC sees the square

  std::string Subject() const { return GetMonsterSubjectName(copy); }
  std::string Definite() const { return GetMonsterDefiniteName(copy); }
  std::string Cry() const { return GetMonsterSoundNoun(copy); }
};

// A sound the PC may catch: never when deaf.
bool Hears(int difficulty) { return !IsPCDeaf() && PCSkillCheck(kSkillListening, difficulty) != 0; }

// The chance roll first, then the Listening check.
bool HearsWithChance(int sides, int difficulty) {
  if (IsPCDeaf()) return false;
  // The skill check is made only when the chance roll fails. With a Perception of 30, 100 sides
  // give a 30 percent chance from the roll alone, and 400 sides give 7.5 percent.
  return Random(sides) < GetPCAttribute(kPerception) || PCSkillCheck(kSkillListening, difficulty) != 0;
}

void DropPlain(int x, int y, int kind) {
  // The switch is global, so its old value is put back right after the creation; otherwise later
  // items would be made plain as well.
  const int32_t was_plain = NoRandomAffixes;
  NoRandomAffixes = 1;
  std::unique_ptr<Item> item = CreateItem(kind);
  NoRandomAffixes = was_plain;
  item->pieces = 1;
  AddItemAt(x, y, std::move(item));
}

void RevealOnSeenSquare(int x, int y) {
  // Only a hidden trap changes here, so a handler that has already cleared the square or opened a
  // pit is not undone.
  if (GetFeature(x, y) == kFeatureHiddenTrap && PCCanSeeSquare(x, y)) PlaceFeature(x, y, kFeatureKnownTrap);
}

void ReportMissingMonster(int x, int y) {
  LogError("Illegal call to 'ExecuteMonsterTrapAt' at (%d, %d): no monster there.", x, y);
  ForceMoreForNextMessage();
  Beep();
  PrintMessage("*** An internal error has occurred.");
  ForceMoreNow();
  PrintMessage("*** Illegal call to 'ExecuteMonsterTrapAt'. Please report it with your varn.log.");
  ForceMoreNow();
  PrintMessage("Hopefully this bug won't effect the remainder of your game.");
}

void Pit(const Victim& v, int kind) {
  if (v.seen) {
    // Only a hidden pit can take the monster by surprise; at a known one it simply steps aside.
    // Neither case does damage.
    if (GetFeature(v.x, v.y) == kFeatureHiddenTrap) {
      PrintMessage("%s nearly falls into a pit that opens beneath %s.", v.Subject().c_str(),
                   GetMonsterObjectPronoun(v.copy).c_str());
    } else {
      // The format adds the final s, so the words are given without it.
      PrintMessage("%s %ss the pit.", v.Subject().c_str(), Random(2) == 0 ? "sidestep" : "evade");
    }
  }
  if (kind == kTrapSnakePit) {
    // The target has to be set before the snakes are summoned.
    SetSummonTargetSerial(v.monster->serial);
    const int snakes = SummonMonsterGroup(v.x, v.y, RollDice("2d6"), kPitViper, 0, 1);
    if (snakes > 0 && !IsPCBlind() && v.seen) PrintMessage("Some snakes crawl out of the pit!");
  }
  // An open pit is no longer a trap feature, so CheckMonsterTrapAt ignores this square from now
  // on.
  PlaceFeature(v.x, v.y, kFeaturePit);
}

bool MissileHits(const Victim& v) {
  const int roll = Random(20) + 1;
  // A 20 hits whatever the DV. A DV of 15 is hit by 15 to 20, or 30 percent of the rolls; a DV of
  // 25 only by the 20, or 5 percent.
  return roll == 20 || roll >= GetMonsterDVAt(v.x, v.y);
}

void Arrow(const Victim& v) {
  if (!MissileHits(v)) {
    if (v.seen) PrintMessage("An arrow barely misses %s.", v.Definite().c_str());
  } else {
    if (v.seen) PrintMessage("%s is hit by an arrow!", v.Subject().c_str());
    // A nonzero answer means the monster died, so from here on only the copy may be used for its
    // name.
    if (DamageMonsterAt(v.x, v.y, RollDice("1d10+2")) != 0) {
      if (v.seen) {
        PrintMessage("%s is %s.", v.Subject().c_str(), GetKillVerb(v.copy).c_str());
      } else if (HearsWithChance(100, 120)) {
        PrintYouMessage("hear a pained %s in the distance!", v.Cry().c_str());
      }
    }
  }
  // One shot in three leaves its arrow on the square, hit or miss, and one in thirty uses up the
  // trap.
  if (Random(3) == 0) DropPlain(v.x, v.y, kArrow);
  if (Random(30) == 0) PlaceFeature(v.x, v.y, kFeatureNone);
}

void Water(const Victim& v) {
  const bool gremlin = v.monster->type == kGremlin;
  // Room is asked for before the message, because a gremlin that cannot multiply is told to have
  // evaded the water. For other monsters it stays false, and they only get wet.
  const bool room = gremlin && IsRoomForMoreMonsters();
  if (v.seen) {
    if (gremlin && !room) {
      PrintMessage("%s barely evades a gush of water!", v.Subject().c_str());
    } else {
      PrintMessage("%s is hit by a gush of water!", v.Subject().c_str());
    }
  } else if (HearsWithChance(400, 150)) {
    PrintYouMessage("hear the sound of rushing water.");
  }
  if (!room) return;
  // Three to eight more gremlins are asked for.
  SummonMonsterGroup(v.x, v.y, Random(6) + 3, kGremlin, 0, 1);
  if (v.seen) PrintMessage("%s multiplies!", v.Subject().c_str());
}

void StoneBlock(const Victim& v) {
  if (v.seen) {
    PrintMessage("A stone block hits %s.", v.Definite().c_str());
  } else if (HearsWithChance(200, 110)) {
    PrintYouMessage("hear the sound of toppling stones.");
  }
  if (DamageMonsterAt(v.x, v.y, RollDice("4d10")) != 0 && v.seen) {
    PrintMessage("%s is crushed by the stones!", v.Subject().c_str());
  }
  // The block falls only once, so the trap is gone whether or not the monster lived.
  PlaceFeature(v.x, v.y, kFeatureNone);
  DamageItemsAt(v.x, v.y, kElementCrushing, 30);
  // The rock is added after the crushing damage to the square's items, so it is not hit by it.
  if (Random(2) == 0) AddItemAt(v.x, v.y, CreateItem(kRock));
}

void Spear(const Victim& v) {
  if (!MissileHits(v)) {
    if (v.seen) PrintMessage("A spear barely misses %s.", v.Definite().c_str());
  } else {
    if (v.seen) PrintMessage("%s is hit by a spear!", v.Subject().c_str());
    if (DamageMonsterAt(v.x, v.y, RollDice("3d6")) != 0) {
      if (v.seen) {
        PrintMessage("%s is %s by the spear.", v.Subject().c_str(), GetKillVerb(v.copy).c_str());
      } else if (HearsWithChance(100, 120)) {
        PrintYouMessage("hear a pained %s in the distance.", v.Cry().c_str());
      }
    }
  }
  // Two spears in three stay on the square, against one arrow in three.
  if (Random(3) != 0) DropPlain(v.x, v.y, kSpear);
  if (Random(30) == 0) PlaceFeature(v.x, v.y, kFeatureNone);
}

void Light(const Victim& v) {
  // Without a PC who sees the square the trap makes at most a sound; the monster is neither burned
  // nor blinded.
  if (IsPCBlind() || !v.seen) {
    if (Hears(350)) PrintYouMessage("hear a strange \"ZAP!\"");
    return;
  }
  Monster* m = v.monster;
  if (m->type == kGremlin) {
    // Taken before the damage, while the monster is certain to exist; the death message asks the
    // copy instead.
    const bool visible = CanPCSeeMonster(m);
    if (DamageMonsterAtIgnoringPV(v.x, v.y, RollDice("5d5")) != 0) {
      if (CanPCSeeMonster(v.copy)) {
        PrintMessage("%s is %s by the bright light!", v.Subject().c_str(), GetKillVerb(v.copy).c_str());
      } else if (Hears(500)) {
        PrintYouMessage("hear a pained %s in the distance.", v.Cry().c_str());
      }
    } else if (visible) {
      PrintMessage("%s is badly burned by the bright light!", v.Subject().c_str());
    } else if (Hears(500)) {
      PrintYouMessage("hear a pained %s in the distance.", v.Cry().c_str());
    }
  } else if (MonsterHasFlag(m, kMonsterFlagsLightProof) != 0 || Random(30) > MonsterSavingThrow(m) ||
             m->type == kElderChaosGod) {
    PrintMessage("%s is zapped by a bright light.", v.Subject().c_str());
  } else {
    PrintMessage("%s is blinded by a bright light.", v.Subject().c_str());
    BlindMonsterAt(v.x, v.y, RollDice("4d6"));
  }
  // No sight test is needed here, since the function has already returned for an unseen square.
  if (GetFeature(v.x, v.y) == kFeatureHiddenTrap) PlaceFeature(v.x, v.y, kFeatureKnownTrap);
}

void Acid(const Victim& v) {
  Monster* m = v.monster;
  if (v.seen) {
    PrintMessage("Suddenly a stream of acid from the ceiling pours down upon %s!", v.Definite().c_str());
  } else if (Hears(300)) {
    PrintYouMessage("hear a splashing sound.");
  }
  // The saving throw works as a percentage: with a throw of 30, rolls of 30 to 99 let the acid
  // hit, 70 percent of the time.
  if (Random(100) >= MonsterSavingThrow(m)) {
    if (MonsterSpecialDefense(m, kMonsterDefenseAcidImmune) != 0) {
      if (v.seen) PrintMessage("%s seems to ignore the shower.", v.Subject().c_str());
      RecordMonsterDefense(m, kMonsterDefenseAcidImmune);
    } else {
      // Level 30 gives 5d10; below level 18 the minimum of two dice applies.
      const int dice = std::max(2, GetDungeonLevel() / 6);
      if (ElementalDamageMonsterAtIgnoringPV(v.x, v.y, kElementAcid, RollDice("%dd10", dice)) != 0) {
        if (v.seen) {
          PrintMessage("%s is %s by the stream of acid!", v.Subject().c_str(), GetKillVerb(v.copy).c_str());
        }
      } else if (v.seen) {
        PrintMessage("%s is mutilated by the stream of acid.", v.Subject().c_str());
      }
    }
  } else if (v.seen) {
    PrintMessage("%s barely avoids it.", v.Subject().c_str());
  }
  // One time in eighteen the trap is used up; otherwise it stays and becomes known if the PC sees
  // the square.
  if (Random(18) == 0) {
    PlaceFeature(v.x, v.y, kFeatureNone);
  } else {
    RevealOnSeenSquare(v.x, v.y);
  }
}

void Fireball(const Victim& v) {
  if (v.seen) {
    PrintMessage("%s moves across a loose stone.", v.Subject().c_str());
    EndMessageLine();
    if (!IsPCDeaf()) {
      PrintYouMessage("hear a \"CLICK!\"");
      EndMessageLine();
    }
    PrintMessage("Suddenly a huge explosion engulfs everything!");
    EndMessageLine();
  } else if (Hears(200)) {
    PrintYouMessage("hear a thundering explosion.");
  }
  const int level = GetDungeonLevel();
  // Level 40 gives 10d6, and anything below level 20 gives the minimum of 4d6.
  const int damage = RollDice("%dd6", std::max(4, level / 4));
  // The monster answers for what its fireball does.
  Game.CurrentAttackerSerial = v.monster->serial;
  ExplodeBall(v.x, v.y, -4, level / 20 + 4, damage, false, 0);
  // Reset at once, so that later damage is not put down to this monster.
  Game.CurrentAttackerSerial = 0;
  if (Random(2) == 0) {
    PlaceFeature(v.x, v.y, kFeatureNone);
  } else {
    RevealOnSeenSquare(v.x, v.y);
  }
}

void LooseBoard(const Victim& v) {
  if (!v.seen) {
    if (Hears(700)) PrintYouMessage("notice a squeaking sound.");
    return;
  }
  if (!IsPCDeaf()) {
    // Naming the monster would give away one the PC cannot see, so only the sound is reported.
    if (IsInvisibleMonsterAt(v.x, v.y) && !PCHasIntrinsic(kSeeInvisible)) {
      PrintMessage("You hear a squeaking sound nearby.");
    } else {
      PrintMessage("Something below %s squeaks!", v.Definite().c_str());
    }
    PlaceFeature(v.x, v.y, kFeatureKnownTrap);
  }
  AlarmMonstersAround(v.x, v.y);
}

void Teleport(const Victim& v) {
  Monster* m = v.monster;
  // These three types stay where they are, without a message and without revealing the trap here.
  if (IsOneOf(m->type, {kFool, kMadMinstrel, kOldCrone})) return;
  if (CanPCSeeMonster(m)) {
    PrintMessage("%s %s into the teleportation trap.", v.Subject().c_str(),
                 MonsterHasFlag(m, kMonsterFlagHumanoid) != 0 ? "steps" : "moves");
  }
  // The serial outlives the pointer and is the only way to recognise the monster after the
  // teleport.
  const int serial = m->serial;
  TeleportMonsterAt(v.x, v.y, Game.Vitals.level, 1);
  if (v.seen) PlaceFeature(v.x, v.y, kFeatureKnownTrap);
  // The monster may have died where it landed: find it again.
  Monster* now = GetMonsterAt(v.x, v.y);
  // The same serial on the square means the monster never left, so there is nothing to jeer at.
  // Otherwise the audience reacts only to an arena fighter, and only while the PC stands in a
  // teleport-proof room.
  if (now != nullptr && now->serial == serial) return;
  if (!IsMonsterFlagSet(v.copy, kMonsterInstanceArenaFighter) ||
      !IsInTeleportProofRoom(Game.Vitals.x, Game.Vitals.y)) {
    return;
  }
  // The result is null when the monster did not survive; the message then goes without its
  // "suddenly", as it does when the PC cannot see where the monster went.
  Monster* moved = FindMonsterBySerial(serial);
  PrintMessage("The audience %sboos and throws vegetables.",
               moved != nullptr && CanPCSeeMonster(moved) ? "suddenly " : "");
}

void Corruption(const Victim& v) {
  // Unseen corruption can still be felt. With a Perception of 25 a quarter of the rolls sense the
  // soul; the rest get the vaguer message up to a distance of 39 and nothing beyond it.
  if (v.seen) {
    PrintMessage("%s is engulfed by some strange kind of purple radiation.", v.Subject().c_str());
    PlaceFeature(v.x, v.y, kFeatureKnownTrap);
  } else if (Random(100) < GetPCAttribute(kPerception)) {
    PrintYouMessage("sense a soul in agony.");
  } else if (Distance(v.x, v.y, Game.Vitals.x, Game.Vitals.y) <= 39) {
    PrintYouMessage("suddenly sense taint in your vicinity.");
  }
  Monster* m = v.monster;
  // The call gets the address of a local pointer and may change it. The victim record does not
  // follow such a change, so its monster must not be used after this.
  CorruptMonster(&m, RollDice("10d10"));
}

}  // namespace

void CheckMonsterTrapAt(int x, int y) {
  const int feature = GetFeature(x, y);
  if (feature != kFeatureHiddenTrap && feature != kFeatureKnownTrap) return;
  // A known teleportation trap catches a monster only one time in four; hidden ones and other
  // kinds have no such roll.
  if (feature == kFeatureKnownTrap && GetTrapTypeAt(x, y) == kTrapTeleport && Random(4) != 0) return;
  const bool safe_ground =
      HasMapFlag(x, y, kMapFlagTrapSafe) ||
      IsOneOf(CurrentLevelKind(), {kLevelKindDwarvenTomb, kLevelKindPyramidFirst, kLevelKindPyramidSecond,
                                   kLevelKindPyramidLast, kLevelKindAssassinsGuild});
  if (safe_ground) {
    // Those who live here know where the traps are; only a monster in
    // flight or a companion forgets.
    const Monster* m = GetMonsterAt(x, y);
    // An empty square ends quietly here, whereas on other ground it reaches ExecuteMonsterTrapAt
    // and is reported as an error.
    if (m == nullptr || (m->minor_action != kMonsterActionFlee && m->attitude != kAttitudeCompanion)) return;
  }
  ExecuteMonsterTrapAt(x, y);
}

void ExecuteMonsterTrapAt(int x, int y) {
  Monster* m = GetMonsterAt(x, y);
  if (m == nullptr) {
    ReportMissingMonster(x, y);
    return;
  }
  const int feature = GetFeature(x, y);
  const bool seen = PCCanSeeSquare(x, y);
  // Companions evade a trap in plain view two times in three, but get no such chance against a
  // hidden one. The pit case matters only for direct calls, since CheckMonsterTrapAt does not pass
  // pits on.
  if ((feature == kFeatureKnownTrap || feature == kFeaturePit) && m->attitude == kAttitudeCompanion &&
      Random(3) != 0) {
    if (seen) PrintMessage("%s evades the trap.", GetMonsterSubjectName(m).c_str());
    return;
  }
  if (MonsterSpecialDefense(m, kMonsterDefensePassesRock) != 0) return;
  // A monster in flight loses this defence, while the one above holds even then.
  if (MonsterSpecialDefense(m, kMonsterDefenseEvadesTraps) != 0 && m->minor_action != kMonsterActionFlee) return;
  // Copied only after the last early return, so none of those paths has a copy to delete.
  Monster* copy = CopyMonster(m);
  const Victim victim{m, copy, x, y, seen};
  const int kind = GetTrapTypeAt(x, y);
  switch (kind) {
    case kTrapPit:
    case kTrapSnakePit:
      Pit(victim, kind);
      break;
    case kTrapArrow:
      Arrow(victim);
      break;
    case kTrapWater:
      Water(victim);
      break;
    case kTrapStoneBlock:
      StoneBlock(victim);
      break;
    case kTrapSpear:
      Spear(victim);
      break;
    case kTrapLight:
      Light(victim);
      break;
    case kTrapAcid:
      Acid(victim);
      break;
    case kTrapFireball:
      Fireball(victim);
      break;
    case kTrapLooseBoard:
      LooseBoard(victim);
      break;
    case kTrapTeleport:
      if (HasLevelFlag(kLevelFlagCeilingTraps) != 0) {
        if (CanPCSeeMonster(m)) PrintMessage("%s seems to move very carefully.", victim.Subject().c_str());
      } else {
        Teleport(victim);
      }
      break;
    case kTrapCorruption:
      Corruption(victim);
      break;
    default:
      DeleteMonster(&copy);
      FatalError("Trying to execute unknown monster trap type!");
  }
  // Catches the handlers that leave the feature alone, such as the water trap, and does nothing
  // after those that have changed it.
  RevealOnSeenSquare(x, y);
  DeleteMonster(&copy);
}

}  // namespace varn
