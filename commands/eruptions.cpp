/*
 * Decides turn by turn whether the volcanoes make themselves felt, and carries out the result.
 * CheckEruptions rolls the odds: on the wilderness map a success leads to ApplyLandChange, which
 * picks a square and asks LandChangeOf for its new tile; elsewhere it leads to EruptionReachesPC,
 * which records a pending land change and may shake the level, spread magma and throw the PC down.
 * The level's magma flag links turns together: SpreadMagma sets it with each square it converts,
 * and a later eruption spreads magma where it is set. ApplyMagmaToSquares stands apart from this
 * chain and burns what is on magma at that moment.
 */
#include "commands/eruptions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/attributes.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "character/teleportation.h"
#include "commands/information_commands.h"
#include "state/level_change_words.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/equipment.h"
#include "items/item_damage.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/earthquakes.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_damage.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_perception.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/walk_tracking.h"
#include "world/weather.h"

namespace varn {

namespace {

constexpr int kLeftHand = 6;
constexpr int kRightHand = 5;
constexpr int kFireDamage = 0;
constexpr int kReasonEarthquake = 11;
constexpr int kReasonEruption = 13;
// A land change draws its square at most this many times; the PC's square
// is never taken, and a map of one square changes nothing.
constexpr int kLandChangeTries = 10000;

void StopForEarthquake(int reason) {
  CauseEarthquake(nullptr);
  InterruptPCUnlessParalyzed(1);
  InterruptWalkingUnlessAttacking(reason);
}

// Neighbours off the map do not count, so a corner square can reach 3 at most. With
// orthogonal_only the odd direction numbers are skipped, which leaves four of the eight.
int CountNeighbours(int x, int y, int tile, bool orthogonal_only) {
  int count = 0;
  for (int direction = 0; direction < 8; ++direction) {
    if (orthogonal_only && direction % 2 != 0) continue;
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    if (IsOnMap(nx, ny) && GetTile(nx, ny) == tile) ++count;
  }
  return count;
}

// The tile a land change turns `tile` into, with its message when the PC
// sees it; -1 when the square stays as it is.
int LandChangeOf(int x, int y, int tile, std::string* message) {
  // The direction is taken from the PC to the square. ApplyLandChange rejects the PC's own square,
  // so there is a direction to name.
  const std::string where = SpacedDirectionName(DirectionTowards(Game.Vitals.x, Game.Vitals.y, x, y));
  // Forest, plains and road share this: it fills in the message and hands back the new tile, so
  // that a case can return its result directly.
  const auto hills = [&](const char* land, const char* how) {
    *message = std::string("Parts of the ") + land + " to the " + where + " are " + how +
               " turning them into a hilly area due to the violent eruptions!!!";
    return 24;
  };
  switch (tile) {
    case kTileWater:
      // Water dries up at its edges: two or more orthogonal neighbours of tile 14 keep the square
      // as it is. The wording then counts all eight neighbours, so one orthogonal and two diagonal
      // ones make 3, a "lake", while two in all make a "river".
      if (CountNeighbours(x, y, 14, true) > 1) return -1;
      *message = "Part of the " + std::string(CountNeighbours(x, y, 14, false) > 2 ? "lake" : "river") +
                 " to the " + where + " bubbles and then dries up!!!";
      return 19;
    case kTileForest:
      return hills("forest", "first levelled and then lifted up");
    case kTilePlains:
      return hills("plains", "lifted up");
    case kTileRoad:
      return hills("road", "lifted up");
    case kTileMountains:
      *message = "A mountain to the " + where + " suddenly explodes and turns into a fuming volcano!!!";
      // The count goes up before the map has changed. A result other than -1 must therefore be
      // applied by the caller, and this function cannot be called just to see what would happen.
      ++VolcanoCount();
      return 23;
    case kTileHills:
      *message = "Some hills to the " + where +
                 " are lifted up and transformed into mountains due to the violent eruptions!!!";
      return 21;
    case kTileSwamp:
      *message = "Parts of the swamp to the " + where +
                 " suddenly seem to bubble with heat and then dry out!!!";
      return 19;
    default: return -1;
  }
}

// The PC is thrown down: perhaps it loses its grip, else it hits its head.
void ThrowPCDown(int dexterity) {
  PrintYouMessage("are thrown to the ground!");
  // Random(n) gives 0 to n - 1, so two of the dexterity + 3 results are above dexterity: at 17
  // these are 18 and 19 out of 20, one chance in ten. If the chosen hand is empty, nothing falls
  // and the PC is not stunned either.
  if (Random(dexterity + 3) > dexterity) {
    const int hand = Random(2) == 0 ? kLeftHand : kRightHand;
    Item* held = GetItemAtBodyPart(hand);
    if (held != nullptr) {
      const bool plural = ItemNameIsPlural(held);
      PrintYouMessage("loose your grip on your %s! %s fall%s to the ground!", ItemName(held).c_str(),
                      plural ? "They" : "It", plural ? "" : "s");
      // The name and its plural were read while the item was still in the hand; from here on the
      // square owns it.
      AddItemAt(Game.Vitals.x, Game.Vitals.y, RemoveItemFromBodyPart(hand));
    }
  } else if (!PCHasIntrinsic(kStunResistance)) {
    PrintYouMessage("hit your head on the ground and are momentarily stunned!");
    // Adds 1 to 4 to the stun.
    AddPCStun(1 + Random(4));
    StatusRedrawFlags.all = 1;
  }
  ForceMoreNow();
}

void EruptionReachesPC() {
  ++PendingLandChanges();
  if (Random(100) == 0) StopForEarthquake(kReasonEruption);
  if (HasLevelFlag(kLevelFlagMagma) != 0) SpreadMagma();
  const int dexterity = GetPCAttribute(kDexterity);
  const bool levitating = IsPCLevitating();
  // Levitation spares the PC the fall, but not the earthquake or the magma above. A fall has its
  // own messages, so the explosion texts are left out after it.
  if (!levitating && Random(dexterity + 3) > dexterity) {
    ThrowPCDown(dexterity);
    return;
  }
  if (IsPCDeaf() && !levitating) {
    PrintYouMessage("are almost thrown to the ground by the violently shaking earth!");
  } else if (!IsPCBlind() && IsOutdoorsAt(Game.Vitals.x, Game.Vitals.y)) {
    PrintYouMessage("hear an enormous explosion in the distance and blood-red smoke obscures the "
                    "sky! The earth shakes!");
  } else {
    PrintYouMessage("hear an enormous explosion in the far distance!");
  }
}

}  // namespace

int ApplyLandChange(int announce) {
  if (CurrentLevelKind() != kLevelKindWilderness) {
    FatalError("Volcanic eruptions may only occur in the wilderness!");
  }
  if (announce != 0) {
    PrintMessage("In the distance violent eruptions hurl magma and rocks into the air! Dark clouds "
                 "obscure parts of the sky!");
    ForceMoreNow();
  }
  int x = -1;
  int y = -1;
  for (int tries = 0; tries < kLandChangeTries; ++tries) {
    const int cx = Random(MapWidth);
    const int cy = Random(MapRows());
    if (cx != Game.Vitals.x || cy != Game.Vitals.y) {
      x = cx;
      y = cy;
      break;
    }
  }
  if (x < 0) return 0;
  const bool sees = announce != 0 && PCCanSeeSquare(x, y);
  // Both answers are taken before ChangeTile, so they judge the old land. On arrival nothing is
  // watched as it happens, and a change counts as noticed when the PC already knew the tile.
  const bool noticed = announce != 0 ? sees : HasKnownTile(x, y);
  std::string message;
  const int tile = LandChangeOf(x, y, GetTile(x, y), &message);
  if (tile < 0) return 0;
  ChangeTile(x, y, tile);
  if (sees) {
    PrintMessage("%s", message.c_str());
    ForceMoreNow();
  }
  return noticed ? 1 : 0;
}

void CheckEruptions() {
  const int kind = CurrentLevelKind();
  if (kind >= kLevelKindStonyDeathFirst && kind <= kLevelKindStoneWyrmLair) {
    // On these levels 99 turns in 100 end here. In the remaining one the quake comes first and the
    // eruption rolls below still follow.
    if (Random(100) != 0) return;
    StopForEarthquake(kReasonEarthquake);
  }
  if (Game.VolcanoActive == 0 || Game.EruptionsStopped != 0) return;
  if (kind == kLevelKindWilderness) {
    // The wilderness rumbles one turn in four, other levels one turn in ten, and
    // kLevelKindRuzazPalace not at all.
    if (Random(4) != 0) return;
  } else if (kind == kLevelKindRuzazPalace || Random(10) != 0) {
    return;
  }
  PrintMessage("Heavy eruptions shake the earth!");
  if (kind == kLevelKindWilderness) {
    // At an interval of 20, one rumble in 20 brings a land change, about one turn in 80. Each
    // change then shortens the interval by one, down to 5, so changes speed up. The lower bound of
    // 1 keeps the argument of Random positive.
    if (Random(std::max(1, EruptionInterval())) == 0) {
      ApplyLandChange(1);
      EruptionInterval() = std::max(5, EruptionInterval() - 1);
    }
    return;
  }
  // Together with the one in ten above, this reaches the PC about once in 200 turns.
  if (Random(20) == 0) EruptionReachesPC();
}

void SpreadMagma() {
  int k = 1;
  bool told = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const int tile = GetTile(x, y);
      if (tile == kTileMagma) continue;
      const int n = CountNeighbours(x, y, kTileMagma, false);
      // Features hold the magma back; doors do not.
      if (n == 0 || (HasFeature(x, y) && !IsDoorAt(x, y))) continue;
      // A square with n magma neighbours passes the first roll n times in 9. The second is certain
      // while k is 1 and gets harder as k grows by 0 to 2 per conversion: with n = 3 and k = 4 the
      // chance is 3/9 * 1/4 = 1/12. The map changes during the scan, so new magma counts as a
      // neighbour for later squares, and k is what slows that chain.
      if (Random(9) >= n || Random(k) != 0) continue;
      if (tile == kTileBorder || tile == kTilePermanentRock || tile == kTilePermanentWall ||
          tile == kTileVoid)
        continue;
      ChangeTile(x, y, kTileMagma);
      SetLevelFlag(kLevelFlagMagma);
      k += Random(3);
      if (x == Game.Vitals.x && y == Game.Vitals.y) {
        PrintMessage("Magma starts to float your position!!!");
        told = true;
        if (!IsPCLevitating()) {
          // The player gets to read the warning before PCInMagma deals with the PC.
          ForceMoreNow();
          PCInMagma();
        }
      } else if (PCCanSeeSquare(x, y)) {
        const int direction = DirectionTowards(Game.Vitals.x, Game.Vitals.y, x, y);
        PrintMessage("Magma to the %s starts to expand and consume the environment!",
                     DirectionName(direction).c_str());
        told = true;
      }
    }
  }
  // One interruption is enough, however many squares changed; magma the PC was not told of does
  // not interrupt it.
  if (told) {
    InterruptPCUnlessParalyzed(1);
    InterruptWalkingUnlessAttacking(kReasonEruption);
  }
}

void ApplyMagmaToSquares() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (GetTile(x, y) != kTileMagma) continue;
      Monster* monster = GetMonsterAt(x, y);
      if (monster != nullptr && MonsterSpecialDefense(monster, kFireImmunity) == 0) {
        // A nonzero result below means the monster died, so sight, name and kill credit are all
        // taken from this copy.
        Monster* copy = CopyMonster(monster);
        // The dice give 46 to 286.
        if (ElementalDamageMonsterAt(x, y, kFireDamage, RollDice("16d16+30")) != 0) {
          if (CanPCSeeMonster(copy)) {
            PrintMessage("%s is consumed by the magma!",
                         CapitalizeFirst(GetMonsterSubjectName(copy)).c_str());
          } else if (!IsPCDeaf() && PCSkillCheck(kSkillListening, 1000) != 0) {
            PrintYouMessage("hear a pained %s in the distance!", GetMonsterSoundNoun(copy).c_str());
          }
          PCKilledMonster(copy);
        }
        // The copy belongs to this loop and is freed whether or not the monster died.
        DeleteMonster(&copy);
      }
      MeltItemsInMagma(x, y);
    }
  }
}

}  // namespace varn
