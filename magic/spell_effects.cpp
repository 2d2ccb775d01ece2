// What a paid spell does: the checks every casting shares, then the spells
// that strike, shape the terrain or change what the PC sees. The spells that
// act on the PC, a touched monster or items are personal_spells.cpp's.
#include "magic/spell_effects.h"

#include <algorithm>
#include <string>

#include "character/action_guard.h"
#include "character/attributes.h"
#include "character/background.h"
#include "character/experience.h"
#include "character/hit_points.h"
#include "data/monster_kinds.h"
#include "core/colors.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "character/squares_light.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "core/direction_prompt.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/text.h"
#include "items/item_list.h"
#include "magic/ball_explosions.h"
#include "magic/blast_effects.h"
#include "magic/bolts.h"
#include "magic/earthquakes.h"
#include "magic/personal_spells.h"
#include "magic/spell_menu.h"
#include "magic/spells.h"
#include "monsters/combat_events.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "state/ending_description.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "town/shop_watch.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// The target cursor's reach and monsters for the improved fireball.
constexpr int kTargetAnyRange = 1000;
constexpr int kTargetAllMonsterKinds = 2;
constexpr int kTargetCursorMode = 1;
// These two modes tell IlluminateAroundPC whether to light or darken the surroundings; CastLight
// and CastDarkness share that call and differ in this argument.
constexpr int kLightingMode = 1;
constexpr int kDarkeningMode = 0;
constexpr int kMagicMapPartly = 1;

// The direction question of a spell; an abort costs no time.
int AskSpellDirection(const SpellCast& cast, bool allow_own_square) {
  // The aborted value is handed back as it is, so each caller must return on it before it uses the
  // direction or prints a result.
  const int direction = AskDirection(cast.title, allow_own_square);
  if (direction == kDirectionAborted) Game.PCActionTookTime = 0;
  return direction;
}

// The square next to the PC in the direction asked; false when aborted.
bool AskNeighbourSquare(const SpellCast& cast, int* x, int* y) {
  // The own square is not offered, so a successful answer lies one step from the PC. On an abort x
  // and y keep the caller's values.
  const int direction = AskSpellDirection(cast, false);
  if (direction == kDirectionAborted) return false;
  StepPosition(PCX(), PCY(), x, y, direction);
  return true;
}

// ---- Bolts and rays --------------------------------------------------------------------

struct BoltSpell {
  int spell;
  const char* name;
  const char* noun;
  int element;
  // Goes to both FireBolt and EraseBoltTrail, as do the direction, range and effect; the two calls
  // must agree, or the erasing would follow another path than the bolt.
  bool bounces;
  int color;
  int effect;
};

// One row per bolt spell. CastAttackOrTerrainSpell searches this table first, so a spell number
// entered here never reaches the rays, the switch or CastPersonalSpell.
constexpr BoltSpell kBoltSpells[] = {
    {kSpellMagicMissile, "magic missile", "missile", kElementNone, true, 4, 11},
    {kSpellLightningBolt, "lightning bolt", "bolt", kElementLightning, true, 14, 4},
    {kSpellFrostBolt, "icy bolt", "bolt", kElementCold, false, 15, 2},
    {kSpellAcidBolt, "acid bolt", "bolt", kElementAcid, false, 2, 6},
    {kSpellFireBolt, "fire bolt", "bolt", kElementFire, false, 4, 0},
};

const BoltSpell* FindBoltSpell(int spell) {
  for (const BoltSpell& bolt : kBoltSpells) {
    if (bolt.spell == spell) return &bolt;
  }
  // Null means "not a bolt" and is an ordinary answer: the dispatcher then tries the rays.
  return nullptr;
}

void CastBolt(const SpellCast& cast, const BoltSpell& bolt) {
  // Tested before the direction question, so in a snow storm the player is not asked at all. The
  // failed cast does not clear PCActionTookTime and does not improve the spell.
  if (bolt.spell == kSpellFireBolt && IsSnowStormLevel()) {
    PrintMessage("Smoke rings shoot from your hand... but no fire!");
    return;
  }
  const int direction = AskSpellDirection(cast, false);
  if (direction == kDirectionAborted) return;
  const SpellNumbers& numbers = cast.numbers;
  FireBolt(direction, numbers.range, numbers.effect, bolt.name, bolt.noun, bolt.element,
           bolt.bounces, bolt.color, bolt.effect);
  EraseBoltTrail(direction, numbers.range, bolt.bounces, bolt.effect);
  ImproveSpellEffectivity(cast.spell);
}

struct RaySpell {
  int spell;
  // True in the death ray's row alone: that ray may be aimed at the PC's own square, while web and
  // stun ray need a real direction.
  bool allow_own_square;
  char kind;
  const char* name;
  int color;
  bool trail_bounces;
  int trail_effect;
};

constexpr RaySpell kRaySpells[] = {
    {kSpellWeb, false, kRayWeb, "large web", 7, false, 13},
    {kSpellStunRay, false, kRayStun, "stun ray", 9, true, 15},
    {kSpellDeathRay, true, kRayDeath, "death ray", 8, true, 16},
};

const RaySpell* FindRaySpell(int spell) {
  for (const RaySpell& ray : kRaySpells) {
    if (ray.spell == spell) return &ray;
  }
  return nullptr;
}

void CastRay(const SpellCast& cast, const RaySpell& ray) {
  const int direction = AskSpellDirection(cast, ray.allow_own_square);
  if (direction == kDirectionAborted) return;
  // Unlike the snow storm test in CastBolt, this one follows the direction question, so the player
  // can still abort without losing time. Once a direction is given, the web fails without
  // improving the spell.
  if (ray.spell == kSpellWeb && CurrentLevelKind() == kLevelKindIcy) {
    PrintMessage("Nothing happens.");
    return;
  }
  const int range = cast.numbers.range;
  // Web and death ray pass both values on as 0; the stun ray alone fills them in.
  int strength = 0;
  int duration = 0;
  if (ray.spell == kSpellStunRay) {
    // Strength grows with range up to a cap: range 3 gives 12, range 4 would give 16 and is held
    // at 15. The duration is rolled once here, before the ray is fired.
    strength = std::min(15, 4 * range);
    duration = RollDice(cast.numbers.duration);
  }
  FireRay(direction, range, strength, duration, ray.kind, ray.name, ray.color, ray.trail_effect);
  EraseBoltTrail(direction, range, ray.trail_bounces, ray.trail_effect);
  ImproveSpellEffectivity(cast.spell);
}

// ---- Balls ---------------------------------------------------------------------------------

void CastBallAroundPC(int spell, const char* element, void (*explode)(bool as_spell)) {
  PrintYouMessage("summon a huge globe of ethereal %s which envelops everything around you!",
                  element);
  // The true marks the explosion as coming from a spell. No direction is asked for a ball around
  // the PC, so this cast cannot be aborted.
  explode(true);
  ImproveSpellEffectivity(spell);
}

void CastFireball() {
  if (IsSnowStormLevel()) {
    PrintMessage("Smoke rises from your clothes... nothing more, nothing less!");
    return;
  }
  CastBallAroundPC(kSpellFireball, "fire", FireballAroundPC);
}

// Whether the PC may aim the improved fireball at (x, y): a square it sees
// and remembers as passable.
bool IsFireballTarget(int x, int y) {
  // The sign tests come first so that the -1 starting values of CastImprovedFireball are turned
  // down before they reach the map lookups.
  return x >= 0 && y >= 0 && PCCanSeeSquare(x, y) && HasKnownTile(x, y) && IsPassable(x, y);
}

void CastImprovedFireball(const SpellCast& cast) {
  if (IsSnowStormLevel()) {
    PrintYouMessage("cough up a glob of smoke... but nothing else happens!");
    return;
  }
  int x = -1;
  int y = -1;
  // A cancelled cursor and an unsuitable square end alike. Unlike an aborted direction question,
  // this leaves PCActionTookTime alone; the extra power points are not charged yet.
  if (!ChooseTargetSquare(&x, &y, kTargetAnyRange, kTargetAllMonsterKinds, kTargetCursorMode) ||
      !IsFireballTarget(x, y)) {
    PrintYouMessage("waste your powers.");
    return;
  }
  // The farther the target, the more the fireball costs beyond the spell.
  const int extra = 2 * std::max(2, Distance(PCX(), PCY(), x, y));
  // The extra cost has a floor of 4: a target 1 square away counts as 2, giving 4, while one 7
  // squares away costs 14.
  const int power = GetPCPowerPoints();
  // A shortfall does not stop the spell. With 5 points left and an extra cost of 14, power drops
  // to 0 and the deficit is 9, which costs 9 / 2 = 4 hit points. A deficit of 1 would halve to 0
  // and is raised to 1.
  if (extra > power) {
    const int deficit = extra - power;
    SetPCPowerPoints(0);
    // The drain on hit points applies to casts made with ask set; without it the shortfall just
    // empties the power points. The ending description is set before DamagePC, so that it is in
    // place if the damage kills the PC.
    if (cast.ask) {
      PrintMessage("Your life energy is drained.");
      SetEndingDescription(
          Format("exhausted %sself by casting an improved fireball", C(PCObjectPronoun())).c_str());
      DamagePC(std::max(1, deficit / 2));
    }
  } else {
    SetPCPowerPoints(power - extra);
  }
  StatusRedrawFlags.power = 1;
  // The drain above may have killed the PC; then the fireball must not go off and the spell does
  // not improve.
  if (Game.Vitals.hitPoints <= 0) return;
  PrintYouMessage("cast an improved fireball.");
  SendSpellDistanceEvent(x, y, cast.spell, Distance(PCX(), PCY(), x, y));
  ImprovedFireballAt(x, y, true);
  ImproveSpellEffectivity(cast.spell);
}

// ---- Burning Hands -------------------------------------------------------------------

bool BoilsAway(const Monster* monster) {
  return MonsterHasFlag(monster, kMonsterFlagAmorphous) != 0 || monster->type == kWaterSnake ||
         monster->type == kWaterDemon || monster->type == kWaterGrue;
}

void ScorchMonster(const SpellCast& cast, Monster* monster, int x, int y) {
  PrintYouMessage("scorch %s.", C(GetMonsterDefiniteName(monster)));
  if (PCCanSeeSquare(x, y)) FlashGlyph(x, y, kRed, '*');
  if (monster->type == kShopkeeper) RaiseShopAlarm();
  // Hostility and the harmed flag are set before the copy is taken and before the burn, so the
  // copy given to PCKilledMonster already carries them.
  TurnHostile(monster);
  SetMonsterExtraFlags(monster, kMonsterHarmedByPC);
  // The lines after the burn read this copy: the monster may be gone.
  Monster copy = *monster;
  // A result other than 0 means that the monster died. From here on the monster pointer must not
  // be used; kill credit, type tests and names all work on the copy.
  if (ElementalDamageMonsterAt(x, y, kElementFire, RollDice(cast.numbers.effect)) != 0) {
    PCKilledMonster(&copy);
    // The water elementals are tested ahead of BoilsAway, so they keep their own message even if
    // they are flagged amorphous.
    if (copy.type == kWaterElemental || copy.type == kGreaterWaterElemental) {
      PrintMessage("%s is vaporized.", C(GetMonsterSubjectName(&copy)));
    } else if (BoilsAway(&copy)) {
      PrintMessage("%s boils violently before being reduced to ashes!",
                   C(GetMonsterPronounCapitalized(&copy)));
    } else {
      PrintMessage("%s is transformed to ashes.", C(GetMonsterSubjectName(&copy)));
    }
  }
  ImproveSpellEffectivity(cast.spell);
}

void CastBurningHands(const SpellCast& cast) {
  if (IsSnowStormLevel()) {
    PrintMessage("Smoke rises from your fingertips... but that's all that happens!");
    return;
  }
  int x = 0;
  int y = 0;
  if (!AskNeighbourSquare(cast, &x, &y)) return;
  const int feature = GetFeature(x, y);
  // A monster takes the flames before whatever lies on its square: herbs or a web under it stay as
  // they are.
  if (Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
    // The range test relies on the herb features having consecutive codes from blooming herbs to
    // seeds; a new feature code placed between them would burn as a herb.
    ScorchMonster(cast, monster, x, y);
  } else if (feature >= kFeatureBloomingHerbs && feature <= kFeatureHerbSeeds) {
    if (PCCanSeeSquare(x, y)) PrintYouMessage("scorch the herbs.");
    // The feature goes whether or not the PC sees the square; sight decides just the message.
    PlaceFeature(x, y, kFeatureNone);
    ImproveSpellEffectivity(cast.spell);
  } else if (feature == kFeatureWeb) {
    if (PCCanSeeSquare(x, y)) PrintYouMessage("burn some webs.");
    PlaceFeature(x, y, kFeatureNone);
  } else {
    PrintYouMessage("project flames from your fingers.");
  }
  // Reached by every outcome after the direction question. The redraw replaces the flash glyph of
  // ScorchMonster and shows a burnt feature as gone.
  DrawSquare(x, y);
  AwakenForest();
}

// ---- Doors and traps -----------------------------------------------------------------

void CastKnock(const SpellCast& cast) {
  int x = 0;
  int y = 0;
  if (!AskNeighbourSquare(cast, &x, &y)) return;
  // Sight and hearing are read before the tile changes and select the messages; the effect on the
  // door is the same for a blind or deaf PC.
  const bool seen = PCCanSeeSquare(x, y);
  const bool deaf = IsPCDeaf();
  const int tile = GetTile(x, y);
  switch (tile) {
    case kTileOpenDoor:
      if (seen) {
        PrintMessage("The door is slightly moved by a light breeze.");
      } else {
        PrintYouMessage("feel a slight breeze rushing by.");
      }
      break;
    case kTileSecretDoor:
      if (seen) {
        PrintMessage("A part of the wall suddenly opens!");
      } else if (!deaf) {
        PrintYouMessage("hear the sound of grinding stone!");
      }
      AddPCAttributeExercise(kPerception, 1);
      // An opened secret door becomes plain corridor, with no door left to close again.
      ChangeTile(x, y, kTileCorridor);
      break;
    case kTileTrappedLockedDoor:
    case kTileFoundTrapDoor:
    case kTileLockedDoor:
    case kTileClosedDoor:
      // A trapped door loses its trap, a locked one its lock, and the
      // closed door swings open.
      if ((tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor) && !deaf) {
        // The sounds add up: a trapped door gives the knock, the click and then the breeze, a
        // locked one the click and the breeze, a closed one just the breeze.
        PrintYouMessage("hear a knocking sound.");
      }
      if (tile != kTileClosedDoor && !deaf) PrintYouMessage("hear a clicking sound.");
      if (seen) {
        PrintMessage("A breeze forces the door open.");
      } else {
        PrintYouMessage("sense a forceful breeze rushing by.");
      }
      // On a room square the door stays as an open door; elsewhere it is replaced by corridor.
      ChangeTile(x, y, IsRoomAt(x, y) ? kTileOpenDoor : kTileCorridor);
      break;
    default: PrintMessage("Nothing happens."); break;
  }
  // Each tile case ends here, so knocking at a bare wall or an open door improves the spell as
  // well. An aborted direction does not.
  ImproveSpellEffectivity(cast.spell);
}

void CastDisarmTrap(const SpellCast& cast) {
  int x = 0;
  int y = 0;
  if (!AskNeighbourSquare(cast, &x, &y)) return;
  const int tile = GetTile(x, y);
  const int feature = GetFeature(x, y);
  // Door traps are part of the tile, other traps are features of the square. The door is handled
  // first and returns, so the mana temple's willpower test below does not apply to it.
  if (tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor) {
    if (!IsPCDeaf()) PrintYouMessage("hear a clicking sound.");
    // Disarming does not open the door: draws of 0 and 1 leave it locked, a draw of 2 merely
    // closed.
    ChangeTile(x, y, Random(3) < 2 ? kTileLockedDoor : kTileClosedDoor);
    ImproveSpellEffectivity(cast.spell);
    return;
  }
  if (feature != kFeaturePit && feature != kFeatureHiddenTrap && feature != kFeatureKnownTrap) {
    PrintYouMessage("listen to the sound of silence.");
    return;
  }
  // In the mana temple the draw must be below willpower: with 30, draws 0 to 29 succeed and 30 to
  // 99 fail. From 100 on the spell cannot fail here.
  if (CurrentLevelKind() == kLevelKindManaTemple && Random(100) >= GetPCAttribute(kWillpower)) {
    PrintMessage("Some outer force blocks your magical channeling!");
    PrintMessage("Your spell fails!");
    return;
  }
  // A hidden trap is removed without a message, so the player does not learn that one was there.
  if (PCCanSeeSquare(x, y)) {
    if (feature == kFeaturePit) PrintMessage("The pit vanishes!");
    if (feature == kFeatureKnownTrap) PrintMessage("The trap vanishes.");
  }
  PlaceFeature(x, y, kFeatureNone);
  DrawSquare(x, y);
  ImproveSpellEffectivity(cast.spell);
}

void CastMagicLock(const SpellCast& cast) {
  int x = 0;
  int y = 0;
  if (!AskNeighbourSquare(cast, &x, &y)) return;
  const int tile = GetTile(x, y);
  // A secret door gets the same answer as a square without a door, which keeps it from being given
  // away.
  if (!IsDoorTile(tile) || tile == kTileSecretDoor) {
    PrintYouMessage("need a door for the spell to take effect.");
    return;
  }
  // An open door is locked in one step, without being closed first, so the doorway has to be free
  // of monsters and items before the tile changes.
  if (const Monster* monster = GetMonsterAt(x, y); monster != nullptr) {
    PrintMessage("The doorway is blocked by %s!", C(GetMonsterDefiniteName(monster)));
    return;
  }
  if (HasItemsAt(x, y)) {
    PrintMessage("The doorway is blocked by items on the ground!");
    return;
  }
  // The door tiles still left at this point are locked or trapped already, and the spell leaves
  // them unchanged.
  if (tile != kTileOpenDoor && tile != kTileClosedDoor) {
    PrintMessage("Nothing happens.");
    return;
  }
  if (PCCanSeeSquare(x, y)) {
    PrintMessage("The door is now locked.");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a %s sound.", Random(2) == 0 ? "clicking" : "grating");
  }
  ChangeTile(x, y, kTileLockedDoor);
  ImproveSpellEffectivity(cast.spell);
}

// ---- Terrain and sight -----------------------------------------------------------------

void CastLight(const SpellCast& cast) {
  // The message is chosen before IlluminateAroundPC runs, since it depends on whether the PC's
  // square was lit beforehand.
  if (IsPCBlind()) {
    PrintYouMessage("feel a tingling sensation.");
  } else if (IsLitSquare(PCX(), PCY())) {
    PrintMessage("This area seems to get slightly brighter.");
  } else {
    PrintMessage("Suddenly it is bright again!");
  }
  IlluminateAroundPC(cast.numbers.range, kLightingMode, 0);
  ImproveSpellEffectivity(cast.spell);
}

void CastDarkness(const SpellCast& cast) {
  if (!IsLitSquare(PCX(), PCY()) && !IsPCBlind()) PrintMessage("Suddenly everything is dark.");
  IlluminateAroundPC(cast.numbers.range, kDarkeningMode, 0);
  ImproveSpellEffectivity(cast.spell);
}

void CastFarsight(const SpellCast& cast) {
  // Read before the counter is raised; afterwards it would be positive even for a first casting,
  // and the wrong message would appear.
  const bool running = Game.SightSpellCounter > 0;
  // A new casting adds to the time left instead of replacing it: mana 12 and effectivity 3 add 10
  // * 15 = 150. A blind PC gains the time too, but gets no message or view update.
  Game.SightSpellCounter += 10 * (GetPCAttribute(kMana) + cast.numbers.effectivity);
  if (!IsPCBlind()) {
    PrintMessage(running ? "Your eyes itch." : "Your vision is greatly improved.");
    UpdateView();
  }
  ImproveSpellEffectivity(cast.spell);
}

void CastMagicMap(const SpellCast& cast) {
  // False means that the map gave nothing new to show; the screen is then left alone and the spell
  // does not improve.
  if (!MagicMapLevel(kMagicMapPartly)) {
    PrintYouMessage("don't receive any insights.");
    return;
  }
  // The map area is cleared first, then redrawn with the new squares, and the view is brought up
  // to date last.
  BlankMapArea();
  DrawMap();
  UpdateView();
  PrintYouMessage("suddenly remember formerly unknown locations.");
  ImproveSpellEffectivity(cast.spell);
}

void CastMysticShovel(const SpellCast& cast) {
  const int direction = AskSpellDirection(cast, true);
  if (direction == kDirectionAborted) return;
  // The result of the digging affects the message alone; the spell improves even when nothing was
  // dug.
  if (!DigAlongBeam(direction, cast.numbers.range)) PrintMessage("Nothing seems to happen.");
  ImproveSpellEffectivity(cast.spell);
}

// The spells of this file; false for the others.
bool CastAttackOrTerrainSpell(const SpellCast& cast) {
  // True says that the spell belongs to this file, not that it worked: aborted and failed casts
  // return true as well. Returning false for them would make CastSpellEffect run CastPersonalSpell
  // on the same spell.
  if (const BoltSpell* bolt = FindBoltSpell(cast.spell); bolt != nullptr) {
    CastBolt(cast, *bolt);
    return true;
  }
  if (const RaySpell* ray = FindRaySpell(cast.spell); ray != nullptr) {
    CastRay(cast, *ray);
    return true;
  }
  switch (cast.spell) {
    case kSpellFireball: CastFireball(); return true;
    case kSpellIceBall: CastBallAroundPC(cast.spell, "ice", IceBallAroundPC); return true;
    case kSpellLightningBall:
      CastBallAroundPC(cast.spell, "lightning", LightningBallAroundPC);
      return true;
    case kSpellAcidBall: CastBallAroundPC(cast.spell, "acid", AcidBallAroundPC); return true;
    case kSpellImprovedFireball: CastImprovedFireball(cast); return true;
    case kSpellBurningHands: CastBurningHands(cast); return true;
    case kSpellKnock: CastKnock(cast); return true;
    case kSpellDisarmTrap: CastDisarmTrap(cast); return true;
    case kSpellMagicLock: CastMagicLock(cast); return true;
    case kSpellLight: CastLight(cast); return true;
    case kSpellDarkness: CastDarkness(cast); return true;
    case kSpellEarthquake:
      CauseEarthquake(nullptr);
      ImproveSpellEffectivity(cast.spell);
      return true;
    case kSpellRevelation:
      ShowSelfKnowledge();
      ImproveSpellEffectivity(cast.spell);
      return true;
    case kSpellFarsight: CastFarsight(cast); return true;
    case kSpellMagicMap: CastMagicMap(cast); return true;
    case kSpellMysticShovel: CastMysticShovel(cast); return true;
    default: return false;
  }
}

}  // namespace

void CastSpellEffect(int spell, int, bool ask) {
  // An action that is not possible costs no time, whereas the disturbed mana flow below leaves
  // PCActionTookTime as it is.
  if (CheckActionPossible(0, 1, 1, 1, 1, 1, 1, 0) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  // The end turn itself is free again: with a value of 500 the spell fizzles on turn 499 and works
  // on turn 500.
  if (Game.ManaFlowDisturbedUntil > Game.Vitals.turnCounter) {
    PrintMessage("The spell energy fizzles and dissipates! Nothing happens...");
    return;
  }
  // Must precede the event, the dice and the name, which all take the spell number.
  if (!IsSpellNumber(spell)) FatalError("Trying to cast an unknown spell (#%d)", spell);
  // Sent before the spell asks for a direction or target, so a cast that is then aborted has been
  // announced too.
  SendSpellEvent(PCX(), PCY(), spell);
  SpellCast cast;
  cast.spell = spell;
  cast.ask = ask;
  cast.numbers = SpellDamageDice(spell);
  // This text heads the direction question; without ask it does not name the spell.
  cast.title = ask ? Format("Cast '%s'", C(SpellName(spell))) : "Cast a spell...";
  if (!CastAttackOrTerrainSpell(cast)) CastPersonalSpell(cast);
  // Runs after either group of spells, including casts that were aborted or had no effect.
  ShowDeferredMessages();
}

}  // namespace varn
