/*
 * Sends bolts and rays out from the PC and lets them burn, web, bounce and strike on their way.
 * FireBolt and FireRay run the same kind of loop: NextSquare takes a step, effects on the ground
 * and the drawing come first, then one outcome is picked in the order PC, door, wall or reflecting
 * monster, other monster. A bounce rewrites the Flight the loop is stepping; steps are never given
 * back, so the range also limits a bouncing flight. EraseBoltTrail walks the path again to redraw
 * its squares. Monsters that survive a hit are turned hostile even if they resisted it.
 */
#include "magic/bolts.h"

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "monsters/combat_events.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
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
#include "state/ending_description.h"
#include "state/game_state.h"
#include "world/level_arrival.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kStrongMagicTalent = 87;
constexpr int kStrongMagicBonus = 2;
// Longer flights are drawn without pauses.
constexpr int kBoltAnimationRange = 30;
constexpr int kRayAnimationRange = 20;
// Tested with >, so the assassin's protection from poison rays begins at level 40.
constexpr int kAssassinMasteryLevel = 39;
// Either defense is enough to pass webs; WebMonster looks at the single bits to decide which one
// to record.
constexpr uint32_t kWebPassingDefenses = kMonsterDefensePassesRock | kMonsterDefenseIgnoresWebs;

// Random is not called with a bound of 0 or less; such a ray simply rolls 0.
int RandomBelow(int bound) { return bound > 0 ? Random(bound) : 0; }

// Doors stop bolts and rays; walls turn them.
bool IsDoorForBolts(int tile) {
  return tile == kTileLockedDoor || tile == kTileSecretDoor || tile == kTileClosedDoor ||
         tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor;
}

bool IsWallForBolts(int tile) {
  return tile == kTileRock || tile == kTilePermanentRock || tile == kTileWall ||
         tile == kTilePermanentWall;
}

// An empty square and a monster without the defense both give nullptr, so callers need a single
// test.
Monster* ReflectingMonsterAt(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr || MonsterSpecialDefense(monster, kMonsterDefenseReflectsBolts) == 0) {
    return nullptr;
  }
  return monster;
}

// The bolt's dice with the square's bonus in place of its "%d".
int RollBoltDice(const std::string& dice, int bonus) {
  // Only the first slot is filled: "3d6+%d" with a bonus of 5 is rolled as "3d6+5". Text without a
  // slot is rolled as it stands, so distance does not weaken it. Each call rolls anew, which gives
  // items, PC and monsters on the way separate amounts.
  std::string text = dice;
  const size_t slot = text.find("%d");
  if (slot != std::string::npos) text.replace(slot, 2, std::to_string(bonus));
  return RollDice(text);
}

void Bounce(Flight& flight) {
  // The old position and direction go in by value, so the results can be written to the same
  // fields.
  BounceBolt(flight.x, flight.y, flight.direction, &flight.x, &flight.y, &flight.direction);
}

void DrawFlightSquare(const Flight& flight, int color, bool animated) {
  // Walls and unseen squares are neither drawn nor paused for, so a flight out of sight costs the
  // player no waiting.
  if (!IsPassable(flight.x, flight.y) || !PCCanSeeSquare(flight.x, flight.y)) return;
  DrawHighlightedGlyph(flight.x, flight.y, color, DirectionSlashCharacter(flight.direction));
  if (animated) AnimationDelay();
}

// Sight decides first, then hearing; a deaf PC who cannot see the square gets no message.
void PrintFizzle(int x, int y, const std::string& name) {
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("The %s fizzles and disappears!", C(name));
  } else if (!IsPCDeaf()) {
    PrintMessage("You notice a fizzling sound.");
  }
}

// ---- Bolts ---------------------------------------------------------------------------------

struct Bolt {
  // The strings are references and must outlive the Bolt; FireBolt builds it from its own
  // parameters and uses it only during the call.
  const std::string& damage;
  const std::string& name;
  const std::string& short_name;
  int element = kElementNone;
};

bool IsElementalDamage(int element) {
  return element == kElementFire || element == kElementLightning || element == kElementAcid ||
         element == kElementCold;
}

void HitPCWithBolt(const Bolt& bolt, int bonus) {
  PrintYouMessage("are hit by the %s!", C(bolt.name));
  // Set before the damage, so that a PC killed by this hit already has the matching ending.
  SetEndingDescription(Format("executed %sself with a%s %s", C(PCObjectPronoun()),
                              StartsWithVowel(bolt.name) ? "n" : "", C(bolt.name))
                           .c_str());
  const int amount = RollBoltDice(bolt.damage, bonus);
  // Other elements do plain damage to the PC, yet still reach the carried items below; only
  // kElementNone spares those.
  if (IsElementalDamage(bolt.element)) {
    ElementalDamagePC(amount, bolt.element);
  } else {
    DamagePC(amount);
  }
  if (bolt.element != kElementNone) DamageCarriedItemsByElement(bolt.element, amount);
}

// A wall or a stone-bodied monster; false when the bolt ends there.
bool BoltMeetsWall(const Bolt& bolt, Flight& flight, const Monster* reflector, bool bounces) {
  const int x = flight.x;
  const int y = flight.y;
  // Without bouncing the flight is over at either obstacle, and only a reflecting monster gets a
  // message; a plain wall ends the bolt silently.
  if (!bounces) {
    if (reflector != nullptr) {
      PrintMessage("%s absorbs the %s causing it to fizzle and disappear!",
                   C(GetMonsterSubjectName(reflector)), C(bolt.short_name));
    }
    return false;
  }
  if (PCCanSeeSquare(x, y)) {
    const std::string hit =
        reflector != nullptr ? Format(" as it hits %s", C(GetMonsterDefiniteName(reflector))) : "";
    PrintMessage("The %s bounces%s!", C(bolt.short_name), C(hit));
  } else if (!IsPCDeaf()) {
    // Fills the gap after "You notice a": a reflector whose sound noun is "growl" gives "You
    // notice an annoyed growl followed by a strange ...", and a wall leaves just "a strange".
    const std::string cry =
        reflector != nullptr
            ? Format("n annoyed %s followed by a", C(GetMonsterSoundNoun(reflector)))
            : "";
    PrintMessage("You notice a%s strange \"BZZZT\" sound.", C(cry));
  }
  // The flight still stands on the obstacle; Bounce picks the place and direction from which the
  // next step leaves it.
  Bounce(flight);
  return true;
}

void ShrugOffBolt(const Bolt& bolt, Monster* monster, bool seen) {
  if (seen) {
    PrintMessage("%s seems to shrug off the %s!", C(GetMonsterSubjectName(monster)),
                 C(bolt.short_name));
  }
  if (IsPeacefulShopkeeper(monster)) {
    if (seen) PrintMessage("Nonetheless %s is not very amused!", C(GetMonsterDefiniteName(monster)));
    // Has to precede TurnHostile below: once his attitude has changed, PunishShopkeeperAttack
    // would take the alignment but raise no alarm.
    PunishShopkeeperAttack(monster);
  } else if (monster->attitude != kAttitudeAggravated) {
    if (!IsPCDeaf()) {
      PrintMessage("%s %s in anger!", C(GetMonsterSubjectName(monster)),
                   C(GetMonsterSoundVerb(monster)));
    } else if (seen) {
      PrintMessage("%s seems to be aggravated.", C(GetMonsterSubjectName(monster)));
    }
  }
  TurnHostile(monster);
  DisturbHive(monster->type);
}

void HitMonsterWithBolt(const Bolt& bolt, int x, int y, int bonus) {
  Monster* monster = GetMonsterAt(x, y);
  SetMonsterExtraFlags(monster, kMonsterHarmedByPC);
  const bool seen = CanPCSeeMonster(monster);
  if (seen) {
    PrintMessage("%s is hit by the %s!", C(GetMonsterSubjectName(monster)), C(bolt.name));
  } else if (PCCanSeeSquare(x, y)) {
    PrintMessage("The %s seems to hit something!", C(bolt.name));
  } else if (!IsPCDeaf()) {
    PrintMessage("ZZZTTTTT!");
  }
  if (monster->type == kShamblingMound && bolt.element == kElementLightning) {
    if (seen) PrintMessage("%s seems to grow!", C(GetMonsterSubjectName(monster)));
    const int growth = RollBoltDice(bolt.damage, bonus);
    // Maximum and current hit points rise by the same roll, so the growth is not lost on a mound
    // at full health.
    monster->max_hit_points += growth;
    monster->hit_points += growth;
    TurnHostile(monster);
  }
  const bool bug = monster->type == kGreaterClawBug || monster->type == kKillerBug;
  // The two bugs get a second chance after failing the magic resistance and shrug off five bolts
  // in six. No damage is rolled for a monster that escapes here.
  if (MonsterResistsMagic(monster, Game.Vitals.level) || (bug && Random(6) != 0)) {
    ShrugOffBolt(bolt, monster, seen);
    return;
  }
  // The messages after the hit read this copy: the monster may be gone.
  Monster copy = *monster;
  // Remembered before the damage, which can itself change his attitude and make a later test fail.
  const bool peaceful_keeper = IsPeacefulShopkeeper(monster);
  // A result other than 0 means the monster died; the kill is then credited and reported from the
  // copy, not through the old pointer.
  if (ElementalDamageMonsterAtIgnoringPV(x, y, bolt.element, RollBoltDice(bolt.damage, bonus)) != 0) {
    PCKilledMonster(&copy);
    if (CanPCSeeMonster(&copy)) {
      PrintMessage("%s is %s!", C(GetMonsterSubjectName(&copy)), C(GetKillVerb(&copy)));
    }
    return;
  }
  // Looked up again because the damage may have removed the monster or moved it from the square;
  // then there is nobody left to anger.
  Monster* survivor = GetMonsterAt(x, y);
  if (survivor == nullptr) return;
  if (peaceful_keeper) {
    // The damage may have set him against the PC already, with his own words.
    if (survivor->attitude == kAttitudePeaceful && PCCanSeeSquare(x, y) && seen) {
      PrintMessage("%s is not amused!", C(GetMonsterSubjectName(survivor)));
    }
    // If the damage has already turned him, this costs alignment only; if he is still peaceful,
    // the alarm can follow too.
    PunishShopkeeperAttack(survivor);
  } else if (seen && survivor->attitude != kAttitudeAggravated) {
    CryInFury(survivor);
  }
  SetMonsterExtraFlags(survivor, kMonsterHarmedByPC);
  TurnHostile(survivor);
}

// ---- Rays ---------------------------------------------------------------------------------

struct Ray {
  // The numbers change their role with the kind. For paralysis, strength is what the victim's roll
  // is made from and amount is what is inflicted; for poison both are handed on to the poisoning;
  // a death or web ray uses neither.
  char kind = kRayDeath;
  int strength = 0;
  int amount = 0;
  const std::string& name;
};

bool IsRayKind(char kind) {
  return kind == kRayDeath || kind == kRayPoison || kind == kRayStun || kind == kRayParalysis ||
         kind == kRayWeb;
}

void HitPCWithRay(const Ray& ray) {
  PrintYouMessage("are hit by the %s!", C(ray.name));
  switch (ray.kind) {
    case kRayDeath:
      SetEndingDescription(
          Format("executed %sself with a %s", C(PCObjectPronoun()), C(ray.name)).c_str());
      // A resistant PC leaves with the first ending text still set; the text about the death ray
      // replaces it only when the ray works.
      if (PCHasIntrinsic(kDeathRayResistance)) {
        PrintYouMessage("get cold feet.");
        break;
      }
      SetEndingDescription(
          Format("drained %s life away with a death ray", C(PCPossessivePronoun())).c_str());
      // A bouncing ray can cross the PC again after killing, and the message is not repeated once
      // hit points are at 0.
      if (Game.Vitals.hitPoints > 0) PrintYouMessage("die instantly.");
      SetPCHitPoints(0, kHitPointsByDamage);
      break;
    case kRayPoison:
      if (PCHasIntrinsic(kPoisonResistance) ||
          (Game.Identity.classIndex == kAssassin && Game.Vitals.level > kAssassinMasteryLevel)) {
        PrintMessage("Your stomach burns slightly.");
      } else {
        AddPCPoison(ray.strength, ray.amount);
        PrintYouMessage("feel poisoned!");
      }
      break;
    case kRayStun:
      if (!PCHasIntrinsic(kStunResistance) && RandomBelow(ray.amount) > GetPCAttribute(kWillpower)) {
        AddPCStun(ray.strength);
        PrintYouMessage("are stunned!");
      } else {
        PrintYouMessage("feel a slight headache.");
      }
      break;
    case kRayParalysis:
      // All three tests must go against the PC. A roll equal to Toughness still resists, so a
      // strength of 10 cannot paralyze a PC with Toughness 12, whose rolls stay below 10.
      if (!PCHasIntrinsic(kParalysisResistance) &&
          RandomBelow(ray.strength) > GetPCAttribute(kToughness) &&
          ItemTypeAtBodyPart(kNeckPart) != kAmuletOfFreeAction) {
        PrintYouMessage("are paralyzed!");
        AddPCParalysis(ray.amount);
      } else {
        PrintYouMessage("feel slightly stiff.");
      }
      break;
    // A web ray has no case above and is fatal here. As it does not bounce back, it reaches the PC
    // only when fired in kDirectionHere, so callers must not do that.
    default:
      FatalError("The pc can't be hit by wand effects of type '%c'.", ray.kind);
  }
}

// A wall or a stone-bodied monster; false when the ray ends there.
bool RayMeetsWall(const Ray& ray, Flight& flight) {
  // A web ray ends at the obstacle without a word. The other kinds have no switch for bouncing and
  // turn at each one until their steps run out.
  if (ray.kind == kRayWeb) return false;
  if (PCCanSeeSquare(flight.x, flight.y)) {
    PrintMessage("The %s bounces!", C(ray.name));
  } else if (!IsPCDeaf()) {
    PrintMessage("You notice a strange \"BZZZT\" sound.");
  }
  Bounce(flight);
  return true;
}

// What makes a monster shrug the ray off, after its magic resistance.
bool MonsterEscapesRay(const Ray& ray, const Monster* monster) {
  const bool living = MonsterHasFlag(monster, kMonsterFlagsNotLiving) == 0;
  switch (ray.kind) {
    case kRayDeath:
      return !living || MonsterSpecialDefense(monster, kMonsterDefenseDeathMagic) != 0;
    case kRayPoison: return !living;
    case kRayStun:
    // A monster of level 10 escapes on a roll of 15 or less, so the strength must exceed 16 before
    // the ray has a chance against it.
    case kRayParalysis: return RandomBelow(ray.strength) <= monster->level + 5;
    default: return false;
  }
}

// After every ray that reached the monster: it is set against the PC.
void AngerMonsterByRay(Monster* monster, int x, int y) {
  // The penalty comes first because the alarm depends on the keeper still being peaceful, which
  // TurnHostile ends.
  if (IsPeacefulShopkeeper(monster)) PunishShopkeeperAttack(monster);
  SetMonsterExtraFlags(monster, kMonsterHarmedByPC);
  TurnHostile(monster);
  WakeAmbushersAround(x, y);
  DisturbHive(monster->type);
}

void ShrugOffRay(const Ray& ray, Monster* monster, int x, int y) {
  const bool seen = CanPCSeeMonster(monster);
  const std::string subject = GetMonsterSubjectName(monster);
  if (seen) PrintMessage("%s seems to shrug off the %s!", C(subject), C(ray.name));
  // These messages read the attitude from before the hit, so they must stay ahead of
  // AngerMonsterByRay. The keeper's penalty is left to that call and is not applied twice.
  if (IsPeacefulShopkeeper(monster)) {
    if (seen) {
      PrintMessage("Nonetheless %s does not seem to enjoy this!", C(GetMonsterDefiniteName(monster)));
    }
  } else if (monster->attitude != kAttitudeAggravated) {
    if (!IsPCDeaf()) {
      CryInFury(monster);
    } else if (seen) {
      PrintMessage("%s seems to be furious.", C(subject));
    }
  }
  AngerMonsterByRay(monster, x, y);
}

// True when the PC saw the monster slain.
bool SlayWithRay(Monster* monster, int x, int y) {
  // Credit and messages use the copy, since the monster on the map may be gone or replaced by the
  // time they are done.
  Monster copy = *monster;
  const bool seen = PCCanSeeSquare(x, y);
  if (seen) PrintMessage("%s is instantly slain!", C(GetMonsterSubjectName(&copy)));
  WakeAmbushersAround(x, y);
  PCKilledMonster(&copy);
  Monster* victim = GetMonsterAt(x, y);
  // The serial is compared so that waking ambushers or crediting the kill cannot lead to a
  // different monster on this square being killed instead.
  if (victim != nullptr && victim->serial == copy.serial) KillMonsterAt(x, y);
  return seen;
}

void WebMonster(const Ray& ray, Monster* monster, int x, int y, bool seen, bool* webs_failed) {
  const std::string subject = GetMonsterSubjectName(monster);
  const uint32_t passes = MonsterSpecialDefense(monster, kWebPassingDefenses);
  // A feature already on the square protects the monster as well as a defense does, because the
  // web would have to take its place.
  if (GetFeature(x, y) != kFeatureNone || passes != 0) {
    if (PCCanSeeSquare(x, y)) PrintMessage("%s shrugs off the %s.", C(subject), C(ray.name));
    // Only a real defense is remembered, not the luck of standing on a feature. A monster with
    // both defenses has just the one for passing rock recorded.
    if (passes != 0 && seen) {
      RecordMonsterDefense(monster, (passes & kMonsterDefensePassesRock) != 0
                                        ? kMonsterDefensePassesRock
                                        : kMonsterDefenseIgnoresWebs);
    }
  } else if (IsEmptyFloorSquare(x, y)) {
    // The web on the ground, StuckInWeb and the status bit are set together, so map and monster
    // agree that it is caught.
    PlaceFeature(x, y, kFeatureWeb);
    monster->StuckInWeb = 1;
    monster->status_bits |= kMonsterStatusWeb;
    if (seen) PrintMessage("%s is engulfed by the %s.", C(subject), C(ray.name));
    WakeAmbushersAround(x, y);
  } else if (!*webs_failed && PCCanSeeSquare(x, y)) {
    // The flag belongs to FireRay and lasts for the whole ray, so several failures in sight
    // produce one line.
    PrintMessage("%s", Random(2) == 0 ? "Some webs just do not cling!"
                                      : "Some webs are brushed away by a gust of wind!");
    *webs_failed = true;
  }
}

// True when the PC saw the ray take effect.
bool HitMonsterWithRay(const Ray& ray, int x, int y, bool* webs_failed) {
  Monster* monster = GetMonsterAt(x, y);
  SetMonsterExtraFlags(monster, kMonsterHarmedByPC);
  if (PCCanSeeSquare(x, y)) {
    if (IsMonsterInvisibleToPC(monster)) {
      PrintMessage("The %s seems to hit something!", C(ray.name));
    } else {
      PrintMessage("%s is hit by the %s!", C(GetMonsterSubjectName(monster)), C(ray.name));
    }
  } else if (!IsPCDeaf()) {
    PrintMessage("%s", ray.kind == kRayWeb ? "*Twip*" : "SHROMMM!");
  }
  // A web ray rolls the resistance too, and takes no notice of it.
  const bool resists = MonsterResistsMagic(monster, Game.Vitals.level) && ray.kind != kRayWeb;
  // The resistance is tested first, so a monster that resists makes no second roll. Escaping
  // counts as no effect, but ShrugOffRay still angers it.
  if (resists || MonsterEscapesRay(ray, monster)) {
    ShrugOffRay(ray, monster, x, y);
    return false;
  }
  if (ray.kind == kRayDeath) return SlayWithRay(monster, x, y);
  const bool seen = CanPCSeeMonster(monster);
  bool took_effect = false;
  switch (ray.kind) {
    case kRayParalysis:
      // An immune monster is not said to shrug the ray off: it gets no further message,
      // took_effect stays false, and it is angered below like the rest. Poison and stun work the
      // same way.
      if (MonsterSpecialDefense(monster, kMonsterDefenseParalysisImmune) == 0) {
        ParalyzeMonster(monster, ray.amount);
        // The state is read back after the call, so a paralysis that did not take hold is neither
        // reported nor counted.
        took_effect = seen && IsMonsterParalyzed(monster);
        if (took_effect) PrintMessage("%s is paralyzed!", C(GetMonsterSubjectName(monster)));
      }
      break;
    case kRayPoison:
      if (MonsterSpecialDefense(monster, kMonsterDefensePoisonImmune) == 0) {
        PoisonMonster(monster, ray.strength, ray.amount);
        SetMonsterFlags(monster, kMonsterPoisonedByPC);
        took_effect = seen && IsMonsterPoisoned(monster);
        if (took_effect) PrintMessage("%s is poisoned!", C(GetMonsterSubjectName(monster)));
      }
      WakeAmbushersAround(x, y);
      break;
    case kRayStun:
      WakeAmbushersAround(x, y);
      if (MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) == 0) {
        StunMonster(monster, ray.amount);
        took_effect = seen && IsMonsterStunned(monster);
        if (took_effect) PrintMessage("%s is stunned!", C(GetMonsterSubjectName(monster)));
      }
      break;
    // Only webs get this far, as death returned earlier. WebMonster does not touch took_effect, so
    // a snared monster still counts as false.
    default: WebMonster(ray, monster, x, y, seen, webs_failed); break;
  }
  AngerMonsterByRay(monster, x, y);
  return took_effect;
}

}  // namespace

// Reflecting monsters count as blocked too, so BounceBolt finds corners formed by walls, such
// monsters or both.
bool IsBoltBlocked(int x, int y) { return !IsPassable(x, y) || ReflectingMonsterAt(x, y) != nullptr; }

// Takes the obstacle's square and the direction of arrival, and gives the square and direction to
// step on from. kDirectionHere is outside the accepted range; the firing loops handle the PC's
// square before any bounce, so it does not get here from them.
void BounceBolt(int x, int y, int direction, int* next_x, int* next_y, int* next_direction) {
  if (direction < 0 || direction >= kDirectionCount) {
    FatalError("Illegal bounce direction requested (%d, %d -> %d)", x, y, direction);
  }
  *next_x = x;
  *next_y = y;
  *next_direction = ReverseDirection(direction);
  // Even directions go straight back: the position stays on the obstacle, and the next step
  // returns to the square before it.
  if (direction % 2 == 0) return;
  const int dx = DirectionColumnStepTable[direction];
  const int dy = DirectionRowStepTable[direction];
  // A: beside the previous square towards the blocking row; B: towards its
  // column.
  const int from_x = x - dx;
  // Arriving at (5, 5) with dx 1 and dy 1, the flight came from (4, 4); A is then (4, 5) and B is
  // (5, 4).
  const int from_y = y - dy;
  const bool a_blocked = IsBoltBlocked(from_x, y);
  const bool b_blocked = IsBoltBlocked(x, from_y);
  // With both sides open or both blocked neither is preferred, and the reversal set above stands:
  // from (5, 5) back to (4, 4).
  if (a_blocked == b_blocked) return;
  int flipped_dx = dx;
  int flipped_dy = dy;
  // In that example, A alone blocked gives position (4, 5) with steps (1, -1), so the next square
  // is B, the open one. B alone blocked gives (5, 4) with (-1, 1), which leads to A. The position
  // handed back is the blocked side itself; it is only a starting point and is not struck, as the
  // loops act after stepping.
  if (a_blocked) {
    *next_x = from_x;
    flipped_dy = -dy;
  } else {
    *next_y = from_y;
    flipped_dx = -dx;
  }
  // Turns the flipped steps back into a direction number. Without a match the reversed direction
  // would remain.
  for (int d = 0; d < kDirectionCount; ++d) {
    if (DirectionColumnStepTable[d] == flipped_dx && DirectionRowStepTable[d] == flipped_dy) {
      *next_direction = d;
    }
  }
}

// The bolt strikes what it meets and flies on behind it; only a door, an obstacle it does not
// bounce from, the map's edge or its spent range ends it.
void FireBolt(int direction, int range, const std::string& damage, const std::string& name,
              const std::string& short_name, int element, bool bounces, int color, int effect) {
  const Bolt bolt{damage, name, short_name, element};
  SendBoltEvent(Game.Vitals.x, Game.Vitals.y, effect);
  const int bonus_base = PCHasTalent(kStrongMagicTalent) ? kStrongMagicBonus : 0;
  const bool burns = element == kElementFire || element == kElementLightning || element == kElementAcid;
  Flight flight = StartFlight(direction, range);
  bool first_square = true;
  while (NextSquare(flight)) {
    const int x = flight.x;
    const int y = flight.y;
    WakeAmbushersAround(x, y);
    // NextSquare has already taken the step, so a range of 6 gives 5 on the first square and 0 on
    // the last, or 7 and 2 with Strong Magic. Squares crossed after a bounce go on counting down.
    const int bonus = bonus_base + flight.steps_left;
    DamageItemsAt(x, y, element, RollBoltDice(damage, bonus));
    // The whole range decides, not the steps left, so a flight is paused throughout or not at all.
    DrawFlightSquare(flight, color, range <= kBoltAnimationRange);
    if (burns) BurnHerbsOrWebsAt(x, y);
    if (element == kElementFire) MeltIceAt(x, y);
    // Only the first square freezes: the bolt's cold is spent on it.
    if (element == kElementCold && first_square) FreezeWaterAt(x, y);
    first_square = false;
    // Tested before walls and monsters. The bolt goes on behind the PC, and in kDirectionHere its
    // single step is spent, so the loop ends.
    if (IsPCSquare(x, y)) {
      HitPCWithBolt(bolt, bonus);
      continue;
    }
    const int tile = GetTile(x, y);
    const Monster* reflector = ReflectingMonsterAt(x, y);
    // A reflecting monster takes precedence over the door it stands in: the bolt meets the monster
    // and does not fizzle.
    if (reflector == nullptr && IsDoorForBolts(tile)) {
      PrintFizzle(x, y, short_name);
      return;
    }
    // Reflecting monsters are dealt with here and never reach HitMonsterWithBolt, so the bolt
    // neither damages nor angers them.
    if (reflector != nullptr || IsWallForBolts(tile)) {
      if (!BoltMeetsWall(bolt, flight, reflector, bounces)) return;
      continue;
    }
    if (IsPassable(x, y) && IsMonsterAt(x, y)) HitMonsterWithBolt(bolt, x, y, bonus);
  }
}

// Returns true if the PC saw the ray take effect on at least one monster. Hitting the PC, laying
// webs or being shrugged off does not count.
bool FireRay(int direction, int range, int strength, int amount, char kind, const std::string& name,
             int color, int /*effect*/) {
  if (!IsRayKind(kind)) FatalError("Illegal ray kind '%c'.", kind);
  // The Ray keeps a reference to this string, so it must live as long as the loop; an empty name
  // is shown as "ray".
  const std::string shown_name = name.empty() ? "ray" : name;
  const Ray ray{kind, strength, amount, shown_name};
  bool took_effect = false;
  bool webs_failed = false;
  Flight flight = StartFlight(direction, range);
  while (NextSquare(flight)) {
    const int x = flight.x;
    const int y = flight.y;
    // Squares with monsters are left to WebMonster: a web laid here first would count there as a
    // feature, and the monster would shrug the ray off.
    if (kind == kRayWeb && IsEmptyFloorSquare(x, y) && !IsMonsterAt(x, y)) {
      PlaceFeature(x, y, kFeatureWeb);
    }
    DrawFlightSquare(flight, color, range <= kRayAnimationRange);
    if (IsPCSquare(x, y)) {
      HitPCWithRay(ray);
      continue;
    }
    const int tile = GetTile(x, y);
    const bool reflector = ReflectingMonsterAt(x, y) != nullptr;
    if (!reflector && IsDoorForBolts(tile)) {
      PrintFizzle(x, y, shown_name);
      break;
    }
    if (reflector || IsWallForBolts(tile)) {
      if (!RayMeetsWall(ray, flight)) break;
      continue;
    }
    // The hit stands last because it acts as well as answers: it must run for each monster
    // reached, even when an earlier one has already set took_effect.
    if (IsPassable(x, y) && IsMonsterAt(x, y) && HitMonsterWithRay(ray, x, y, &webs_failed)) {
      took_effect = true;
    }
  }
  return took_effect;
}

// Starts again from the PC's present position, so it needs the direction, range and bouncing of
// the flight it erases, and must run before the PC or a reflecting monster moves.
void EraseBoltTrail(int direction, int range, bool bounces, int /*effect*/) {
  AnimationDelay();
  Flight flight = StartFlight(direction, range);
  while (NextSquare(flight)) {
    const int x = flight.x;
    const int y = flight.y;
    if (IsPassable(x, y) && PCCanSeeSquare(x, y)) DrawSquare(x, y);
    const int tile = GetTile(x, y);
    // Reflectors are tested before doors, as in the firing loops, so that the walk turns where the
    // flight turned.
    if (bounces && ReflectingMonsterAt(x, y) != nullptr) {
      Bounce(flight);
    } else if (IsDoorForBolts(tile)) {
      return;
    } else if (IsWallForBolts(tile)) {
      if (!bounces) break;
      Bounce(flight);
    }
  }
  RefreshScreen();
}

}  // namespace varn
