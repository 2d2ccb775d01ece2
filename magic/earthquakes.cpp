/*
 * Changes the tiles of the current level and hurts whoever stands on them, in three patterns:
 * squares picked at random over the whole map, a beam walked square by square from the PC, and the
 * squares within a fixed range of the PC. The exported functions do the walking and hand single
 * squares or monsters to the helpers in the unnamed namespace, which change the tile, deal the
 * damage and print the messages. What the helpers hand back, such as whether the PC saw a change
 * or what it costs, is gathered by the walk for its closing message or return value. Since a
 * killed monster is gone from the level, several helpers copy it before the blow and read the copy
 * afterwards.
 */
#include "magic/earthquakes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/experience.h"
#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_table.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_record.h"
#include "state/item_states.h"
#include "magic/ball_explosions.h"
#include "magic/blast_effects.h"
#include "monsters/combat_events.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/missile_paths.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/weather.h"

namespace varn {

namespace {

// The beings of water and ice that parting water shakes apart.
constexpr int kCrushingDamage = 2;
// Passed to the Listening check that decides whether the PC hears a monster crushed out of sight.
constexpr int kDistantCryDifficulty = 200;
constexpr int kDestructionRange = 8;
// What the wand of destruction takes for each thing it breaks.
constexpr int kTollPerSquare = 1;
// Charged for a monster whether it dies or survives.
constexpr int kTollPerMonster = 2;
constexpr int kTollForLever = 66;
// Multiplies the whole cost, power roll included, when the PC has no power points to pay with.
constexpr int kDestructionPenaltyFactor = 3;
// The permanent loss of base maximum power is the cost divided by this, but at least 1: a cost of
// 39 takes 1, a cost of 117 takes 5.
constexpr int kDestructionBaseLossDivisor = 20;

// A level kind not named here stands firm, so a new kind has to be added before CauseEarthquake
// can break it. Several ranges deliberately leave out one end, so check both comparisons when the
// constants move.
bool IsShakingLevelKind(int kind) {
  return kind == kLevelKindOrdinary || kind == kLevelKindHugeCavern ||
         kind == kLevelKindStrangeSmell || kind == kLevelKindRemovedFromWorld ||
         kind == kLevelKindSpecialArea ||
         (kind >= kLevelKindVillageDungeonFirst && kind <= kLevelKindVillageDungeonLast) ||
         kind == kLevelKindGremlinCave ||
         (kind >= kLevelKindDeepRiftFirst && kind <= kLevelKindDeepRiftLast) ||
         kind == kLevelKindInfiniteDungeon ||
         (kind >= kLevelKindSinisterDungeonFirst && kind <= kLevelKindSinisterDungeonLast) ||
         // The first of the unremarkable caves stands firm.
         (kind > kLevelKindUnremarkableCavesFirst && kind <= kLevelKindUnremarkableCavesLast) ||
         // Not the last level of the stony death: its floor must hold.
         (kind >= kLevelKindStonyDeathFirst && kind < kLevelKindStonyDeathLast) ||
         kind == kLevelKindStoneWyrmLair ||
         (kind >= kLevelKindFungusCavernsFirst && kind <= kLevelKindFungusCavernsLast) ||
         kind == kLevelKindThievesTunnels;
}

// DigHoleUnderPC asks this twice: once to let graves past the test for hard ground, and once to
// have the grave dug up.
bool IsGraveFeature(int feature) {
  return feature == kFeatureGrave || feature == kFeatureSplendidGrave ||
         feature == kFeatureGraniteGrave;
}

// Doors are not included, because the beams treat them differently: digging and drawing stop at
// them, while knocking works on them.
bool IsWallForBeams(int tile) {
  return tile == kTileRock || tile == kTilePermanentRock || tile == kTileWall ||
         tile == kTilePermanentWall;
}

// The found-trap door counts as locked, so an uncursed knocking beam turns it into an open door as
// well.
bool IsLockedDoor(int tile) {
  return tile == kTileLockedDoor || tile == kTileTrappedLockedDoor || tile == kTileFoundTrapDoor;
}

// Open and broken doors are missing here on purpose: a beam passes through them.
bool IsDoorForBeams(int tile) {
  return IsLockedDoor(tile) || tile == kTileSecretDoor || tile == kTileClosedDoor;
}

// Keeps a broken square in character with its surroundings: inside a room it becomes room floor,
// elsewhere corridor.
int FloorTileAt(int x, int y) { return IsRoomAt(x, y) ? kTileRoomFloor : kTileCorridor; }

// The item that caused the effect is known now; a wand spends its charge.
void UseUpCause(Item* item) {
  // A quake from a spell or from the ground has no item to identify or drain.
  if (item == nullptr) return;
  IdentifyItem(item);
  if (GetItemCategory(item) == kCategoryWands) --item->charges;
}

// Drops at least one rock, since the test comes after the first. Each further rock follows two
// times in three.
void DropRubble(int x, int y) {
  do {
    AddItemAt(x, y, CreateItem(kRock));
  } while (Random(3) != 0);
}

// The square must hold a monster, because the pointer is used unchecked; CollapseSquare tests
// IsMonsterAt first.
void CrushMonster(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  // An earthquake-proof monster takes no damage and gets no message, though the rubble has already
  // dropped on its square.
  if (MonsterSpecialDefense(monster, kMonsterDefenseEarthquakeProof) != 0) return;
  // The lines after the blow read this copy: the monster is gone then.
  Monster copy = *monster;
  // Zero means that the monster survived the 4 to 32 points, and then nothing is said. The
  // messages below are for deaths only.
  if (DamageMonsterAtIgnoringPV(x, y, RollDice("4d8")) == 0) return;
  if (CanPCSeeMonster(&copy)) {
    PrintMessage("%s is crushed by toppling stones.", C(GetMonsterSubjectName(&copy)));
  } else if (!IsPCDeaf() && PCSkillCheck(kSkillListening, kDistantCryDifficulty) != 0) {
    PrintYouMessage("hear a pained %s in the distance.", C(GetMonsterSoundNoun(&copy)));
  }
}

// One square caves in; true when the PC saw it (not its own square).
bool CollapseSquare(int x, int y) {
  const int tile = GetTileUnchecked(x, y);
  const bool pc_here = IsPCSquare(x, y);
  const bool monster_here = IsMonsterAt(x, y);
  // Rock and walls leave rubble when they break. An open square does so only when the PC or a
  // monster is under it, so bare floors don't fill up with rocks.
  if (tile == kTileRock || tile == kTileWall || pc_here || monster_here) DropRubble(x, y);
  // CauseEarthquake has filtered out only the permanent tiles, so whatever else was here, a door
  // for instance, ends as floor.
  ChangeTile(x, y, FloorTileAt(x, y));
  if (pc_here) {
    PrintYouMessage("are hit by toppling stones!");
    // Set before the damage, so that the text is already in place if the blow kills the PC.
    SetEndingDescription("was killed by an earthquake");
    DamagePC(RollDice("4d8"));
  } else if (monster_here) {
    CrushMonster(x, y);
  }
  // The PC's own square doesn't count, because its message has already been printed; the result
  // only feeds the line about the ceiling caving in around the PC.
  return !pc_here && PCCanSeeSquare(x, y);
}

// ---- Beams ----------------------------------------------------------------------------

bool IsStoneBeingKind(int kind) {
  return kind == kStoneGolem || kind == kStoneSnake || kind == kStoneGrue ||
         kind == kEarthElemental || kind == kGreaterEarthElemental ||
         kind == kStoneStatue || kind == kLivingWall || kind == kWallBeast;
}

// Snow and ice count as water here, so parting water harms those beings too.
bool IsWaterBeingKind(int kind) {
  return kind == kWaterElemental || kind == kWaterDemon || kind == kWaterGrue ||
         kind == kGreaterWaterElemental || kind == kSnowGolem || kind == kIceStatue;
}

// A survivor of the PC's beam turns on the PC.
void AngerSurvivor(int x, int y, bool seen) {
  Monster* survivor = GetMonsterAt(x, y);
  if (survivor == nullptr) return;
  // The attitude has to be read before TurnHostile below changes it. A monster that was already
  // aggravated doesn't cry out again.
  if (seen && survivor->attitude != kAttitudeAggravated) CryInFury(survivor);
  SetMonsterExtraFlags(survivor, kMonsterHarmedByPC);
  TurnHostile(survivor);
}

// Needs a monster on the square; DigAlongBeam checks both that and its kind before calling.
void PunchStoneBeing(int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  const bool seen = CanPCSeeMonster(monster);
  if (seen) {
    PrintYouMessage("punch a hole into %s!", C(GetMonsterDefiniteName(monster)));
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a crunching sound!");
  }
  // The lines after the blow read this copy: the monster may be gone.
  Monster copy = *monster;
  // The blow does 6 to 36 points. Zero means the being survived and turns on the PC; otherwise the
  // code below credits the kill to the PC.
  if (ElementalDamageMonsterAtIgnoringPV(x, y, kCrushingDamage, RollDice("6d6")) == 0) {
    AngerSurvivor(x, y, seen);
    return;
  }
  PCKilledMonster(&copy);
  if (CanPCSeeMonster(&copy)) PrintMessage("%s is shattered!", C(GetMonsterSubjectName(&copy)));
}

// Digs where the PC stands. Magma gives true without leaving a hole, a feature other than a grave
// gives false, and bare ground or a grave becomes a pit with the PC in it.
bool DigHoleUnderPC() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  if (GetTile(x, y) == kTileMagma) {
    PrintMessage(
        "For a brief moment a hole forms in the ground - but it is immediately filled in again.");
    return true;
  }
  const int feature = GetFeature(x, y);
  if (feature != kFeatureNone && !IsGraveFeature(feature)) {
    PrintMessage("The ground is too hard.");
    return false;
  }
  PrintYouMessage("create a hole.");
  Game.StatusFlags.PCInPit = 1;
  // Runs before the pit is placed, because PlaceFeature replaces the grave that is to be dug up.
  // The feature was read earlier for the same reason.
  if (IsGraveFeature(feature)) DigGrave(x, y);
  PlaceFeature(x, y, kFeaturePit);
  UpdateView();
  return true;
}

// The portal takes the knocking as an attack and pays it back through the
// wand.
void BlowUpKnockingWand(int x, int y, Item* wand) {
  PrintMessage("*BOOOOOMMMMM*");
  ForceMoreNow();
  PrintMessage("An explosion rocks the ground!");
  ExplodeBall(x, y, kCasterNone, 3, RollDice("6d6"), true, kElementFire);
  // Without a wand the knocking only sets off the blast at the portal, and there is no backlash.
  if (wand == nullptr) return;
  ForceMoreNow();
  PrintMessage("Some kind of energy backlash rushes into the %s!", C(ItemName(wand)));
  PrintMessage("It explodes in your hands!");
  // The charges set both the size and the dice of the second blast. A wand with 3 charges gives
  // size 4 and 5d8, 5 to 40 points; an empty one still gives size 1 and 2d8. The clamp keeps a
  // negative count from making these smaller.
  const int charges = std::max(0, wand->charges);
  ExplodeBall(Game.Vitals.x, Game.Vitals.y, kCasterNone, charges + 1, RollDice("%dd8", charges + 2),
              true, kElementFire);
  SetEndingDescription("shredded to pieces by an exploding wand of knocking");
  wand->charges = -1;
}

// A door on the knocking beam; true when it was opened or locked.
bool KnockDoor(int x, int y, int tile, bool cursed) {
  // A cursed beam leaves a locked door as it is, and an uncursed one opens it. The code below
  // therefore deals only with open and closed doors.
  if (IsLockedDoor(tile)) {
    if (cursed) return false;
    ChangeTile(x, y, kTileOpenDoor);
    if (!IsPCDeaf()) PrintYouMessage("barely hear a clicking sound!");
    return true;
  }
  if (!cursed) {
    PrintMessage("The lock of the door clicks several times.");
    return false;
  }
  // A door can't be locked onto something standing or lying in the doorway, so the tile stays
  // unchanged and the result is false.
  if (IsMonsterAt(x, y) || HasItemsAt(x, y)) {
    if (PCCanSeeSquare(x, y)) PrintMessage("The door tries to swing shut but is blocked.");
    return false;
  }
  ChangeTile(x, y, kTileLockedDoor);
  if (!IsPCDeaf()) PrintYouMessage("hear a clicking sound!");
  return true;
}

void ShakeWaterBeing(int x, int y, Item* staff) {
  Monster* monster = GetMonsterAt(x, y);
  if (CanPCSeeMonster(monster)) {
    PrintMessage("%s suddenly vibrates heavily!", C(GetMonsterSubjectName(monster)));
  } else if (!IsPCDeaf()) {
    PrintYouMessage("suddenly hear a loud bubbling sound!");
  }
  // The lines after the blow read this copy: the monster may be gone.
  Monster copy = *monster;
  // A blessed staff rolls 8d8, an uncursed one 4d8 and a cursed one 2d8. Without a staff the
  // uncursed strength is used.
  const int dice = staff != nullptr ? SelectByItemStatus(staff, 8, 4, 2) : 4;
  if (DamageMonsterAtIgnoringPV(x, y, RollDice("%dd8", dice)) != 0) {
    PCKilledMonster(&copy);
    if (CanPCSeeMonster(&copy)) {
      PrintMessage("%s falls apart!", C(GetMonsterSubjectName(&copy)));
    } else if (!IsPCDeaf()) {
      PrintYouMessage("suddenly hear a heavy splashing sound!");
    }
  }
  DrawSquare(x, y);
}

// ---- The wand of destruction ------------------------------------------------------------

// Whatever the energies break on the square; returns the toll.
int BreakSquare(int x, int y, int power, bool* seen_change) {
  // Adds up what this square costs the PC. A wall with a monster in it comes to 1 + 2 = 3; an
  // empty floor costs nothing.
  int toll = 0;
  const int tile = GetTileUnchecked(x, y);
  // A door that is already broken is passed over, so it isn't charged for again.
  if (IsDoorTile(tile) && tile != kTileBrokenDoor) {
    ChangeTile(x, y, kTileBrokenDoor);
    toll += kTollPerSquare;
  } else if (tile == kTileWall || tile == kTilePermanentWall || tile == kTileRock) {
    ChangeTile(x, y, FloorTileAt(x, y));
    toll += kTollPerSquare;
  }
  // At this point a toll above zero can only mean that the tile changed, because the lever and the
  // monster are added later. The flag is shared by the whole zap, so it is set here but not
  // cleared.
  if (toll > 0 && PCCanSeeSquare(x, y)) *seen_change = true;
  if (CurrentLevelKind() == kLevelKindMainDungeonBottom && GetFeature(x, y) == kFeatureMagicLever) {
    PlaceFeature(x, y, kFeatureNone);
    PrintYouMessage("sense a severe rupture in the energy flow of this level!");
    toll += kTollForLever;
    if (IsSquareInView(x, y)) *seen_change = true;
  }
  Monster* monster = GetMonsterAt(x, y);
  if (monster == nullptr) return toll;
  const bool seen = CanPCSeeMonster(monster);
  if (seen) {
    const std::string subject = GetMonsterSubjectName(monster);
    // The wording is picked from the hit points before the blow, while the monster is still there
    // to be named.
    if (power > monster->hit_points) {
      PrintMessage("%s is instantly %s!", C(subject), C(GetKillVerb(monster)));
    } else {
      PrintMessage("%s is %s by the malicious energies.", C(subject), C(GetInjureVerb(monster)));
    }
    *seen_change = true;
  }
  toll += kTollPerMonster;
  if (DamageMonsterAtIgnoringPV(x, y, power) != 0) return toll;
  Monster* survivor = GetMonsterAt(x, y);
  // The monster is fetched again after the damage, and the square may be empty by then.
  if (survivor != nullptr) {
    TurnHostile(survivor);
    RaiseAlarm(survivor);
  }
  return toll;
}

}  // namespace

// Rolls separately for each square that isn't permanent, collapses the chosen ones through
// CollapseSquare, and recomputes the view once at the end. On a level that stands firm the item is
// still identified and a wand still loses its charge.
void CauseEarthquake(Item* item) {
  if (!IsShakingLevelKind(CurrentLevelKind())) {
    PrintMessage("The whole area shakes slightly.");
    UseUpCause(item);
    return;
  }
  UseUpCause(item);
  // The chance is one in this number, so smaller is stronger: a blessed item brings down about a
  // fifth of the squares, an uncursed one a tenth, a cursed one a twentieth.
  const int chance = item != nullptr ? SelectByItemStatus(item, 5, 10, 20) : 10;
  PrintMessage("The whole %s suddenly is hit by a violent earthquake!",
               IsOutdoorsAt(Game.Vitals.x, Game.Vitals.y) ? "area" : "level");
  ForceMoreNow();
  bool seen = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const int tile = GetTileUnchecked(x, y);
      if (tile == kTilePermanentRock || tile == kTilePermanentWall) continue;
      if (Random(chance) != 0) continue;
      // The squares are only noted here, so that one message covers the whole quake.
      if (CollapseSquare(x, y)) seen = true;
    }
  }
  if (seen) PrintMessage("Around you parts of the ceiling cave in.");
  UpdateView();
}

// Only draws: no tile or monster is touched. Squares the PC can't see are skipped without ending
// the beam, so it can show up again further on.
void DrawBeam(int direction, int range, bool bounces, int color, int /*effect*/) {
  Flight flight = StartFlight(direction, range);
  while (NextSquare(flight)) {
    const int tile = GetTile(flight.x, flight.y);
    if (IsDoorForBeams(tile)) break;
    if (IsWallForBeams(tile)) {
      // A beam without a direction has nothing to reverse, so a wall ends it even when it bounces.
      if (!bounces || flight.direction == kDirectionHere) break;
      flight.direction = ReverseDirection(flight.direction);
      continue;
    }
    if (!PCCanSeeSquare(flight.x, flight.y)) continue;
    DrawHighlightedGlyph(flight.x, flight.y, color, DirectionSlashCharacter(flight.direction));
    AnimationDelay();
  }
  RefreshScreen();
}

// Rock doesn't stop the beam: it digs on through square after square until the range runs out or a
// door or permanent tile stands in the way.
bool DigAlongBeam(int direction, int range) {
  if (direction == kDirectionHere) return DigHoleUnderPC();
  bool seen = false;
  bool dug = false;
  Flight flight = StartFlight(direction, range);
  while (NextSquare(flight)) {
    const int x = flight.x;
    const int y = flight.y;
    const int tile = GetTile(x, y);
    if (tile == kTilePermanentRock || tile == kTilePermanentWall || IsDoorForBeams(tile)) break;
    if (tile == kTileRock || tile == kTileWall) {
      ChangeTile(x, y, kTileCorridor);
      SendSquareEffectEvent(x, y, Distance(Game.Vitals.x, Game.Vitals.y, x, y));
      if (CurrentLevelKind() == kLevelKindGremlinCave) SetSquareLit(x, y, 1);
      // Seen and dug are kept apart: the caller learns only of changes the PC saw, but the view
      // must be recomputed after any digging.
      if (PCCanSeeSquare(x, y)) seen = true;
      dug = true;
    }
    // Tested on each square the beam reaches, whether or not it was dug, so stone beings on open
    // floor are hit too.
    const Monster* monster = GetMonsterAt(x, y);
    if (monster != nullptr && IsStoneBeingKind(monster->type)) PunchStoneBeing(x, y);
  }
  if (dug) UpdateView();
  return seen;
}

bool KnockAlongBeam(int direction, int range, int status, Item* item) {
  if (!IsPCDeaf()) PrintYouMessage("hear a knocking sound.");
  const bool cursed = status == kCursedStatus;
  bool changed = false;
  Flight flight = StartFlight(direction, range);
  while (NextSquare(flight)) {
    const int x = flight.x;
    const int y = flight.y;
    const Monster* monster = GetMonsterAt(x, y);
    // The knock does no harm to a monster; it only gives a message when the PC sees the square.
    if (monster != nullptr && PCCanSeeSquare(x, y)) {
      PrintMessage("Something seems to knock %s.", C(GetMonsterDefiniteName(monster)));
    }
    const int tile = GetTile(x, y);
    if (IsWallForBeams(tile)) break;
    // A secret door is not in this list, so the beam passes it without changing it or giving it
    // away.
    if (IsLockedDoor(tile) || tile == kTileOpenDoor || tile == kTileClosedDoor) {
      if (KnockDoor(x, y, tile, cursed)) changed = true;
    } else if (GetFeature(x, y) == kFeatureDwarvenPortal) {
      BlowUpKnockingWand(x, y, item);
      // The explosion ends the beam, so doors beyond the portal stay as they are.
      break;
    }
  }
  return changed;
}

bool PartWaterAlongBeam(int direction, int range, Item* item) {
  if (!IsPCDeaf()) PrintYouMessage("hear a rushing sound.");
  bool seen = false;
  Flight flight = StartFlight(direction, range);
  while (NextSquare(flight)) {
    const int x = flight.x;
    const int y = flight.y;
    // Only walls stop this beam; it passes doors of every sort.
    if (IsWallForBeams(GetTile(x, y))) break;
    if (GetTile(x, y) == kTileWater) {
      ChangeTile(x, y, kTileRoomFloor);
      if (PCCanSeeSquare(x, y)) {
        PrintMessage("Suddenly a gust of wind parts the water... permanently!");
        seen = true;
      }
    }
    const Monster* monster = GetMonsterAt(x, y);
    if (monster != nullptr && IsWaterBeingKind(monster->type)) ShakeWaterBeing(x, y, item);
  }
  UpdateView();
  return seen;
}

// The power is rolled once and used for each monster in range: 6d4 blessed, 8d6 uncursed, 12d8
// cursed. The same number opens the bill, so a stronger wand also hurts the PC more. The item must
// not be null.
void ZapWandOfDestruction(Item* item) {
  // A cursed wand pours out the most.
  const int power = RollDice("%dd%d", SelectByItemStatus(item, 6, 8, 12), SelectByItemStatus(item, 4, 6, 8));
  PrintYouMessage("feel malicious energies pouring from the wand into your surroundings.");
  int toll = 0;
  bool seen = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (IsWithinRangeOfPC(x, y, kDestructionRange)) toll += BreakSquare(x, y, power, &seen);
    }
  }
  if (seen) PrintMessage("The energies wreak havoc.");
  // With a power of 30, five broken walls and two monsters, the toll is 9 and the cost 39. If the
  // PC has no power points, it becomes 117.
  int cost = power + toll;
  if (GetPCMaxPowerPoints() <= 0 || GetPCPowerPoints() <= 0) cost *= kDestructionPenaltyFactor;
  PrintYouMessage("are drained mentally and physically!");
  // Comes before DamagePC, because paying the cost can kill the PC.
  SetEndingDescription("was drained by a wand of destruction");
  DamagePC(cost);
  AddPCPowerPoints(-cost);
  AddPCBaseMaxPowerPoints(-std::max(1, cost / kDestructionBaseLossDivisor));
  IdentifyItem(item);
}

}  // namespace varn
