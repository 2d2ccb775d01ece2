/*
 * Resolves blasts that spread from one square. ExplodeBall gathers the squares in reach and works
 * outward ring by ring: each square's terrain, items and occupant are affected, and drawn rings
 * are restored a few steps behind the front. The spell functions roll radius and damage first and
 * pass the PC as caster, which leaves the PC's own square out. Blame follows pc_responsible and
 * Game.CurrentAttackerSerial, which must already be set when a monster's attack causes the blast.
 * The thunderclap shares only the choice of squares and stuns instead of wounding.
 */
#include "magic/ball_explosions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "character/alignment.h"
#include "character/attributes.h"
#include "character/chaos_powers.h"
#include "character/hit_points.h"
#include "data/monster_kinds.h"
#include "state/elements.h"
#include "state/game_accessors.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/colors.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/item_damage.h"
#include "items/item_events.h"
#include "items/item_naming.h"
#include "magic/spell_menu.h"
#include "monsters/combat_events.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_perception.h"
#include "monsters/monster_values.h"
#include "monsters/special_effects.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "town/ancient_dwarf.h"
#include "town/quests.h"
#include "town/shop_watch.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr int kFireballSpell = 8;
constexpr int kImprovedFireballSpell = 34;
constexpr int kIceBallSpell = 44;
constexpr int kLightningBallSpell = 45;
constexpr int kAcidBallSpell = 46;
constexpr int kStrongMagicTalent = 87;
constexpr int kStrongMagicBonus = 2;

// Rings are measured in tenths of a square.
constexpr int kRingScale = 10;
// An invisible PC goes unnoticed by the shopkeepers of the upper levels.
constexpr int kUnnoticedDepth = 5;
constexpr int kTerrorDaemonQuest = 2;
constexpr int kTerrorDaemonExperience = 200;

struct BallElement {
  const char* ending;     // the PC killed
  const char* engulfing;  // what the PC and the monsters are engulfed by
  std::array<int, 3> colors;
};

// The entries are static, so the reference kept in Ball stays valid. An element outside these five
// ends in FatalError, before ExplodeBall has touched anything on the level.
const BallElement& BallElementOf(int element) {
  static const BallElement kFire{"was scorched by a fiery explosion", "roaring flames", {4, 14, 12}};
  static const BallElement kShock{"was electrocuted by mighty lightning strokes",
                                  "crackling lightning bolts",
                                  {12, 14, 15}};
  static const BallElement kAcid{"was consumed by a torrent of acid", "acidic fluids", {2, 10, 1}};
  static const BallElement kCold{"was frozen to death by an ice storm", "piercing ice needles",
                                 {9, 15, 1}};
  static const BallElement kCorruption{
      "was turned into a writhing mass of primal Chaos by corruptive energies",
      "corruptive energy",
      {5, 5, 13}};
  switch (element) {
    case kElementFire: return kFire;
    case kElementLightning: return kShock;
    case kElementAcid: return kAcid;
    case kElementCold: return kCold;
    case kElementCorruption: return kCorruption;
    default: FatalError("Illegal ball damage type (%d).", element);
  }
}

// The explosion's animation pause: half the animation delay, five
// hundredths of a second by default.
void BallPause() { Delay(AnimationDelayHundredths() / 2); }

// ring is the distance from the center in tenths: a straight neighbor has 10 and a diagonal one
// about 14, so they belong to different rings.
struct RingSquare {
  int ring = 0;
  int x = 0;
  int y = 0;
};

// The squares of a blast in ring order, each ring in row order. A blast of
// the PC leaves the PC's square out.
std::vector<RingSquare> BlastSquares(int x, int y, int caster, int radius) {
  std::vector<RingSquare> squares;
  for (int sy = y - radius; sy <= y + radius; ++sy) {
    for (int sx = x - radius; sx <= x + radius; ++sx) {
      if (!IsOnMap(sx, sy) || !IsWithinRange(x, y, sx, sy, radius)) continue;
      if (caster == kCasterPC && IsPCSquare(sx, sy)) continue;
      squares.push_back({ScaledEuclideanDistance(x, y, sx, sy, kRingScale), sx, sy});
    }
  }
  // A stable sort keeps the row order of the loops within a ring. The binary search in RedrawRing
  // and the grouping in ExplodeBall both need the squares ordered by ring.
  std::stable_sort(squares.begin(), squares.end(),
                   [](const RingSquare& a, const RingSquare& b) { return a.ring < b.ring; });
  return squares;
}

// One ring of a blast drawn again, after the pause.
void RedrawRing(const std::vector<RingSquare>& squares, int ring) {
  // A negative ring marks an empty place in ExplodeBall's list and costs no pause. A ring that has
  // no squares still pauses.
  if (ring < 0) return;
  BallPause();
  const auto in_ring = std::equal_range(
      squares.begin(), squares.end(), RingSquare{ring, 0, 0},
      [](const RingSquare& a, const RingSquare& b) { return a.ring < b.ring; });
  for (auto square = in_ring.first; square != in_ring.second; ++square) {
    DrawSquare(square->x, square->y);
  }
  RefreshScreen();
}

void SetAttitude(Monster* monster, int attitude) {
  monster->attitude = attitude;
  monster->ActionChanged = 1;
}

void RaiseShopAlarmUnlessUnnoticed() {
  // Depth 5 still lets an invisible PC off, depth 6 does not.
  if (IsPCInvisible() && GetDungeonLevel() <= kUnnoticedDepth) return;
  RaiseShopAlarm();
}

// What harming a peaceful, friendly or companion monster costs.
void ChargeAlignmentForVictim(const Monster* monster) {
  // A companion costs nothing here, since AngerCompanion takes its own 750. The price depends on
  // the attitude, so this has to run before the attitude is changed.
  switch (monster->attitude) {
    case kAttitudePeaceful: ChangePCAlignment(-500); break;
    case kAttitudeFriendly: ChangePCAlignment(-300); break;
    case kAttitudeStandard: ChangePCAlignment(-20); break;
    default: break;
  }
}

void AngerCompanion(Monster* monster) {
  PrintMessage("%s %s in anger.", C(GetMonsterSubjectName(monster)), C(GetMonsterSoundVerb(monster)));
  ChangePCAlignment(-750);
  SetAttitude(monster, kAttitudeSlightlyAggravated);
}

bool IsAttackerVortex() {
  const Monster* attacker =
      Game.CurrentAttackerSerial != 0 ? FindMonsterBySerial(Game.CurrentAttackerSerial) : nullptr;
  return attacker != nullptr && attacker->type >= kFirstVortex &&
         attacker->type <= kLastVortex;
}

// A monster the ball hit turns on whoever is to blame: the monster whose
// attack this is, else the PC.
void TakeOffence(Monster* monster, int x, int y, bool pc_responsible) {
  if (pc_responsible) SetMonsterExtraFlags(monster, kMonsterHarmedByPC);
  // Attitudes not listed here stay as they are. A companion turns only when the PC is to blame.
  switch (monster->attitude) {
    case kAttitudeStandard:
    case kAttitudeFriendly:
    case kAttitudeAmbushing:
    case kAttitudePeaceful:
      if (pc_responsible && !IsMonsterHostile(monster)) ChargeAlignmentForVictim(monster);
      if (PCCanSeeSquare(x, y)) {
        PrintMessage("%s does not seem to be amused.", C(GetMonsterSubjectName(monster)));
      }
      if (monster->type == kShopkeeper) RaiseShopAlarmUnlessUnnoticed();
      // With a monster as attacker the victim is ordered against it; only without one does it
      // become aggravated.
      if (Game.CurrentAttackerSerial != 0) {
        OrderMonsterToAttack(monster, Game.CurrentAttackerSerial);
      } else {
        SetAttitude(monster, kAttitudeAggravated);
      }
      return;
    case kAttitudeCompanion:
      if (pc_responsible) AngerCompanion(monster);
      return;
    default: return;
  }
}

// What one explosion hands to its helpers. look has no default and must belong to the same element
// as the element field.
struct Ball {
  int x = 0;
  int y = 0;
  int caster = kCasterNone;
  int radius = 0;
  int damage = 0;
  bool pc_responsible = false;
  int element = kElementFire;
  const BallElement& look;
};

void EngulfPC(const Ball& ball, int x, int y) {
  PrintYouMessage("are engulfed by %s%s!", PCCanSeeSquare(x, y) ? "the " : "", ball.look.engulfing);
  // Corruption turns the damage into corruption points: this branch takes no hit points and sets
  // no ending.
  if (ball.element == kElementCorruption) {
    AddCorruptionPoints(ball.damage);
    if (Random(3) == 0) DamageCarriedItemsByElement(ball.element, ball.damage);
    return;
  }
  // Set ahead of the damage, because that may kill the PC and the ending must be known by then.
  SetEndingDescription(ball.look.ending);
  ElementalDamagePC(ball.damage, ball.element);
  if (Random(3) == 0) DamageCarriedItemsByElement(ball.element, ball.damage);
}

void CountBallVictim(const Ball& ball, Monster& copy) {
  // A kill the PC answers for goes to PCKilledMonster alone. The quest is completed here only for
  // other kills.
  if (ball.pc_responsible) {
    PCKilledMonster(&copy);
    return;
  }
  // The quest's marked monsters count whoever laid them low.
  if ((copy.flags & kMonsterQuestTarget) != 0 && IsTerrorDaemonQuestActive()) {
    CompleteQuest(kTerrorDaemonQuest, "slay the terror daemon", kTerrorDaemonExperience);
  }
}

void BlastMonster(const Ball& ball, int x, int y) {
  Monster* monster = GetMonsterAt(x, y);
  // The caster is recognized by its serial, so a monster is not harmed by its own ball.
  if (monster->serial == ball.caster) return;
  if (monster->type == kDyingSage && IsAttackerVortex()) return;
  if (Game.CurrentAttackerSerial == 0) SetMonsterFlags(monster, kMonsterNoticedPC);
  if (RetaliateAgainstAttacker(monster) == 0) TakeOffence(monster, x, y, ball.pc_responsible);
  // The messages after the blast read this copy: the monster may be gone.
  Monster copy = *monster;
  bool died = false;
  if (ball.element == kElementCorruption) {
    CorruptMonster(&monster, ball.damage);
    // CorruptMonster receives the address of the pointer and can change it, so death is read from
    // the empty square instead.
    died = GetMonsterAt(x, y) == nullptr;
  } else {
    died = ElementalDamageMonsterAtIgnoringPV(x, y, ball.element, ball.damage) != 0;
  }
  if (died) {
    if (CanPCSeeMonster(&copy)) {
      if (IsPCDeaf()) {
        PrintMessage("%s is consumed by the %s!", C(GetMonsterSubjectName(&copy)), ball.look.engulfing);
      } else {
        PrintMessage("%s %s one last time before %s is consumed by the %s!",
                     C(GetMonsterSubjectName(&copy)), C(GetMonsterSoundVerb(&copy)),
                     C(GetMonsterPronoun(&copy)), ball.look.engulfing);
      }
    }
    CountBallVictim(ball, copy);
    return;
  }
  const Monster* survivor = GetMonsterAt(x, y);
  // The cry needs the same monster, hurt and in view. The serial rules out another one on the
  // square, and 30 hit points before and after give no message.
  if (survivor == nullptr || survivor->serial != copy.serial ||
      survivor->hit_points >= copy.hit_points || !CanPCSeeMonster(survivor)) {
    return;
  }
  if (IsPCDeaf()) {
    PrintMessage("%s jerks in agony!", C(GetMonsterSubjectName(survivor)));
  } else {
    PrintMessage("%s %s in agony!", C(GetMonsterSubjectName(survivor)),
                 C(GetMonsterSoundVerb(survivor)));
  }
}

// Whether the PC saw the square.
bool BlastSquare(const Ball& ball, int x, int y) {
  const bool seen = PCCanSeeSquare(x, y);
  if (seen) {
    const int pick = Random(3);
    SetTextColor(ball.look.colors[static_cast<size_t>(pick)]);
    MoveCursorToMap(x, y);
    PutChar('*');
  }
  if (ball.element != kElementCold) BurnHerbsOrWebsAt(x, y);
  if (ball.element == kElementFire) MeltIceAt(x, y);
  // Water freezes only near the center: within a third of the radius, rounded down, but at least
  // 4. Radius 9 gives 4, radius 15 gives 5.
  if (ball.element == kElementCold &&
      Distance(x, y, ball.x, ball.y) <= std::max(4, ball.radius / 3)) {
    FreezeWaterAt(x, y);
  }
  DamageItemsAt(x, y, ball.element, ball.damage);
  if (IsPCSquare(x, y)) {
    EngulfPC(ball, x, y);
  } else if (IsMonsterAt(x, y)) {
    BlastMonster(ball, x, y);
  }
  return seen;
}

// The damage of a ball spell: one roll of its effect text, less the
// effectivity (and Strong Magic's 2) when an item releases it.
void RollBallSpell(int spell, bool as_spell, int* radius, int* damage) {
  const SpellNumbers numbers = SpellDamageDice(spell);
  *radius = numbers.range;
  *damage = RollDice(numbers.effect);
  // With a roll of 30, an effectivity of 6 and Strong Magic, an item's ball does 22 where the cast
  // spell does 30.
  if (!as_spell) {
    *damage -= numbers.effectivity + (PCHasTalent(kStrongMagicTalent) ? kStrongMagicBonus : 0);
  }
}

void BallAroundPC(int spell, bool as_spell, int element) {
  int radius = 0;
  int damage = 0;
  RollBallSpell(spell, as_spell, &radius, &damage);
  ExplodeBall(Game.Vitals.x, Game.Vitals.y, kCasterPC, radius, damage, true, element);
}

}  // namespace

void ExplodeBall(int x, int y, int caster, int radius, int damage, bool pc_responsible, int element) {
  const Ball ball{x, y, caster, radius, damage, pc_responsible, element, BallElementOf(element)};
  SendBallEvent(x, y, element);
  BallPause();
  const std::vector<RingSquare> squares = BlastSquares(x, y, caster, radius);
  // The whole blast is announced before its first square is hit.
  for (const RingSquare& square : squares) {
    SendBallDistanceEvent(square.x, square.y, element, Distance(x, y, square.x, square.y));
  }
  // The last four rings drawn, newest first; each newly drawn ring restores
  // the oldest.
  std::array<int, 4> drawn = {-1, 0, 0, 0};
  // With rings 0, 10, 14, 20 and 22 all in view, the starting zeros make the first three steps
  // redraw the center, the -1 makes the fourth redraw nothing, and the fifth restores ring 0. From
  // then on each new ring restores the one drawn four before it.
  size_t next = 0;
  while (next < squares.size()) {
    const int ring = squares[next].ring;
    bool ring_drawn = false;
    for (; next < squares.size() && squares[next].ring == ring; ++next) {
      if (BlastSquare(ball, squares[next].x, squares[next].y)) ring_drawn = true;
    }
    // A ring of which the PC saw nothing has had its full effect, but takes no place among the
    // four and causes no pause.
    if (!ring_drawn) continue;
    RefreshScreen();
    const int restored = drawn[3];
    drawn = {ring, drawn[0], drawn[1], drawn[2]};
    RedrawRing(squares, restored);
  }
  // Restores the rings still standing, oldest first, so that no asterisks of the blast remain.
  for (auto ring = drawn.rbegin(); ring != drawn.rend(); ++ring) RedrawRing(squares, *ring);
  if (caster == kCasterPC && element == kElementFire) AwakenForest();
}

// Builds the list of squares anew, so it needs the center, caster and radius of the explosion;
// ring is in tenths of a square.
void RedrawBallRing(int x, int y, int caster, int radius, int ring) {
  RedrawRing(BlastSquares(x, y, caster, radius), ring);
}

// The spell number supplies range and dice, the element the effects; these functions keep each
// pair together.
void FireballAroundPC(bool as_spell) { BallAroundPC(kFireballSpell, as_spell, kElementFire); }
void IceBallAroundPC(bool as_spell) { BallAroundPC(kIceBallSpell, as_spell, kElementCold); }
void LightningBallAroundPC(bool as_spell) {
  BallAroundPC(kLightningBallSpell, as_spell, kElementLightning);
}
void AcidBallAroundPC(bool as_spell) { BallAroundPC(kAcidBallSpell, as_spell, kElementAcid); }

void ImprovedFireballAt(int x, int y, bool as_spell) {
  int radius = 0;
  int damage = 0;
  RollBallSpell(kImprovedFireballSpell, as_spell, &radius, &damage);
  const int pc_x = Game.Vitals.x;
  const int pc_y = Game.Vitals.y;
  int cx = pc_x;
  int cy = pc_y;
  // The line reaches the target after as many steps as its longer side.
  const int steps = std::max(std::abs(x - pc_x), std::abs(y - pc_y));
  // The first monster or impassable square on the way stops the ball and becomes its center. From
  // (10,10) to (15,12) there are at most 5 steps. A target on the PC's own square allows no step,
  // and the ball bursts around the PC.
  for (int step = 0; step < steps; ++step) {
    StepAlongLine(&cx, &cy, pc_x, pc_y, x, y);
    if (PCCanSeeSquare(cx, cy)) FlashGlyph(cx, cy, kRed, '*');
    if (IsMonsterAt(cx, cy) || !IsPassable(cx, cy)) break;
  }
  ExplodeBall(cx, cy, kCasterPC, radius, damage, true, kElementFire);
}

void ReleaseThunderclap(Item* staff) {
  const int reach = SelectByItemStatus(staff, 7, 5, 3);
  if (!IsPCDeaf()) {
    PrintMessage("A tremendous thunderclap erupts from the %s and shakes the environment!",
                 C(ItemName(staff)));
    PrintYouMessage("no longer can hear anything!");
    // A longer reach deafens less: reach 7 rolls 5d8+5, reach 3 rolls 9d8+9. A PC who is already
    // deaf gets no more deafness.
    AddPCDeafness(RollDice("%dd8+%d", 12 - reach, 12 - reach));
  }
  const int resistance = reach + GetPCAttribute(kMana);
  for (const RingSquare& square : BlastSquares(Game.Vitals.x, Game.Vitals.y, kCasterPC, reach)) {
    Monster* monster = GetMonsterAt(square.x, square.y);
    if (monster == nullptr) continue;
    SetMonsterExtraFlags(monster, kMonsterHarmedByPC);
    // Both this charge and the companion's anger depend on the attitude from before the clap, so
    // they must come ahead of the last line of the loop, which overwrites it.
    ChargeAlignmentForVictim(monster);
    if (monster->attitude == kAttitudeCompanion) AngerCompanion(monster);
    const bool seen = CanPCSeeMonster(monster);
    // A throw equal to the resistance is enough: with reach 5 and Mana 10 the monster needs 15.
    if (MonsterSavingThrow(monster) >= resistance ||
        MonsterSpecialDefense(monster, kMonsterDefenseStunImmune) != 0 ||
        MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0) {
      if (seen) PrintMessage("%s is shaken for a brief moment.", C(GetMonsterSubjectName(monster)));
    } else if (seen) {
      PrintMessage("%s is stunned by the thunderclap!", C(GetMonsterSubjectName(monster)));
      StunMonster(monster, RollDice("%dd4+%d", SelectByItemStatus(staff, 4, 2, 1),
                                    SelectByItemStatus(staff, 2, 1, 0)));
    }
    if (monster->type == kShopkeeper) RaiseShopAlarmUnlessUnnoticed();
    // Reached whether or not the monster resisted, so each one in reach ends aggravated, a former
    // companion included.
    SetAttitude(monster, kAttitudeAggravated);
  }
}

}  // namespace varn
