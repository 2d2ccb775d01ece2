// Fires bolts and rays, explodes balls, shakes the ground and sends beams in
// a real terminal, for the end-to-end tests of effects that no spell, wand
// or staff of the running game releases yet. Start-up runs the game's
// phases with the animation pauses off; then Tessaly, a dwarven Fighter of
// level 1 with 500 hit points, stands on a level made for the scene:
//
//   varn_driver_blasts <scene>
//
// Scenes: bonus bounce door dragon lake corners (bolts); web hold keeper
// resist (rays); fireball trap frost herbs improved thunderclap (balls);
// wilderness quake dig magma knock destruction (quakes and beams). Each
// shows the messages the effect printed, one a line (a message printed
// several times ends in " xN", a long one goes on in the next row), then
// the facts the scene found, and q ends the program.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/background.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/status.h"
#include "character/talents.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/directions.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/elements.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "magic/ball_explosions.h"
#include "magic/bolts.h"
#include "magic/earthquakes.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/item_states.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "state/turn_flags.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {
namespace {

// The index GivePCTalent() takes in BonusScene().
constexpr int kStrongMagicTalent = 87;
constexpr int kFireballTrap = 7;
// MakeCharacter() gives the PC this many hit points, and the scenes subtract from it or print it
// as the full score, so both must use the same number.
constexpr int kPCHitPoints = 500;

// Both corners are included: (5, 5, 5, 5) lays one square and (5, 5, 20, 5) a row of sixteen. A
// corner pair in the wrong order lays nothing. Later calls overwrite earlier ones, so scenes lay
// the large area first and then place single tiles on it.
void FloorArea(int x1, int y1, int x2, int y2, int tile = kTileRoomFloor) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) PlaceTile(x, y, tile);
  }
}

void MakeCharacter() {
  std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", "Tessaly");
  Game.Identity.race = kDwarf;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kFemale;
  Game.Vitals.level = 1;
  Game.Vitals.hitPointDivisor = 1;
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 10;
    Game.Attributes.potential[a] = 10;
  }
  Game.Misc.nutrition = 1000;
  Game.Misc.capacityBase = 1000;
  Game.Misc.tactic = 3;
  Game.PCBaseSpeedWord = 100;
  ComputeExperienceTable();
  // The bonus fills the gap between the maximum computed so far and 500, so race, class, level and
  // attributes must be set before it. A computed maximum of 12, for example, gives a bonus of 488.
  Game.Vitals.hitPointBonus = kPCHitPoints - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = kPCHitPoints;
}

// Opens an empty level of the given kind for a scene to fill; EndLevel() must close it. The old
// monsters go too, because some scenes build several levels in a row and must not meet those of
// the level before.
void StartLevel(int kind) {
  Game.CurrentLevelRow = 3;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = kind;
  CurrentLevelInfo().DungeonLevel = 1;
  // The map stays marked as under construction until EndLevel(), while the scene places tiles,
  // features and monsters.
  CurrentMap.building = 1;
  DeleteAllMonsters();
  ClearLevel();
}

// Closes what StartLevel() opened and puts the PC on (x, y). The flags and the view are computed
// from the finished tiles and the PC's square, so the scene lays its squares first, and the
// position is set before UpdateView(). Writing the position directly takes no step and passes no
// game time.
void EndLevel(int x, int y) {
  CurrentMap.building = 0;
  RecomputeOpeningFlags();
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  Game.Vitals.previousX = x;
  Game.Vitals.previousY = y;
  UpdateView();
  ForceNextRedraw();
  RedrawGameScreen();
}

// A living kind that no magic, cold or fire keeps off, with many hit points
// so that it survives every blast of a scene.
int PlainKind() {
  // The search goes up from kind 0 and takes the first match, so the scenes get the same kind on
  // each call. Kind 0 is also the answer when no kind matches.
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if (kind.magic_resistance == 0 && kind.special_defenses == 0 &&
        (kind.flags & kMonsterFlagsNotLiving) == 0 && kind.abilities == 0 && kind.level <= 5) {
      return type;
    }
  }
  return 0;
}

// Sets current and maximum hit points alike, whatever CreateMonster() rolled. With the default of
// 1000, a scene reads the damage as 1000 minus what is left, and a monster is hurt when it has
// fewer than 1000. QuakeScene() asks for 1 instead, so that any harm kills.
Monster* Make(int type, int x, int y, int hit_points = 1000) {
  Monster* monster = PlaceMonster(x, y, CreateMonster(type));
  monster->hit_points = hit_points;
  monster->max_hit_points = hit_points;
  return monster;
}

// The status is set after creation and so replaces the one CreateItem() gave. The item lies
// neither on the level nor in a pack: the scene owns it and lends the effect a plain pointer.
std::unique_ptr<Item> ItemOfKind(int kind, int status) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->status = status;
  return item;
}

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// ---- Bolts ---------------------------------------------------------------------------

// The damage "0d1+%d" is the square's bonus itself.
int BonusOnFirstSquare(int range) {
  // A new level and a new target for each call, so the loss is measured from a full 1000 again.
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 20, 5);
  Monster* target = Make(PlainKind(), 6, 5);
  EndLevel(5, 5);
  // Direction 2 is east, so the target at (6, 5) is on the first square of the flight. No dice are
  // rolled with "0d1", which leaves the bonus as the whole damage.
  FireBolt(2, range, "0d1+%d", "magic missile", "missile", kElementNone, false, 4, 11);
  return 1000 - target->hit_points;
}

std::string BonusScene() {
  const int far = BonusOnFirstSquare(10);
  const int near = BonusOnFirstSquare(1);
  // The talent stays with the PC from here on, so both shots without it must come first.
  GivePCTalent(kStrongMagicTalent);
  const int strong = BonusOnFirstSquare(1);
  return Format("range 10: %d\nrange 1: %d\nrange 1 with Strong Magic: %d", far, near, strong);
}

std::string BounceScene() {
  StartLevel(kLevelKindOrdinary);
  // The PC stands on the eastern of two floor squares and fires east: the flight meets unfloored
  // ground at (13, 5) at once, and the hit points show whether the bolt hurt her on its way back.
  FloorArea(11, 5, 12, 5);
  EndLevel(12, 5);
  FireBolt(2, 6, "1d2+%d", "lightning bolt", "bolt", kElementLightning, true, 14, 4);
  // Takes the direction, range, flag and last number of the shot above, so that it covers the same
  // path.
  EraseBoltTrail(2, 6, true, 4);
  return Format("hit points %d of %d", Game.Vitals.hitPoints, kPCHitPoints);
}

std::string DoorScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 5, 5);
  PlaceTile(6, 5, kTileClosedDoor);
  FloorArea(7, 5, 12, 5);
  Monster* beyond = Make(PlainKind(), 8, 5);
  EndLevel(5, 5);
  FireBolt(2, 6, "2d6+%d", "fire bolt", "bolt", kElementFire, true, 4, 0);
  // The monster stands at (8, 5), past the door at (6, 5), so it loses hit points only if the bolt
  // gets through the door's square.
  return "beyond the door hurt: " + YesNo(beyond->hit_points < 1000);
}

std::string DragonScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 12, 5);
  Make(kStoneDragon, 8, 5);
  EndLevel(5, 5);
  // Range 3 from (5, 5) ends exactly on the dragon's square, (8, 5).
  FireBolt(2, 3, "2d6+%d", "lightning bolt", "bolt", kElementLightning, true, 14, 4);
  return "";
}

std::string LakeScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 5, 5);
  FloorArea(6, 5, 15, 5, kTileWater);
  FloorArea(16, 5, 18, 5);
  EndLevel(5, 5);
  // The water is ten squares long, x 6 to 15, and range 12 carries the bolt to x 17 on the far
  // shore, so the range does not limit the count of ice.
  FireBolt(2, 12, "3d6+%d", "icy bolt", "bolt", kElementCold, false, 15, 2);
  int ice = 0;
  for (int x = 6; x <= 15; ++x) ice += GetTile(x, 5) == kTileIce ? 1 : 0;
  // The first square is named apart, since the count alone would not tell where a gap lies.
  return Format("ice squares: %d, the first: %s", ice, YesNo(GetTile(6, 5) == kTileIce).c_str());
}

// A north-east flight enters (10, 5) from (9, 6); A is (9, 5), B (10, 6).
std::string CornersScene() {
  struct Corner {
    const char* name;
    bool a_blocked;
    bool b_blocked;
  };
  const Corner corners[] = {{"A blocked", true, false},
                            {"B blocked", false, true},
                            {"both blocked", true, true},
                            {"both open", false, false}};
  std::string result;
  for (const Corner& corner : corners) {
    // Built anew for each case, or the walls of one case would still stand in the next.
    StartLevel(kLevelKindOrdinary);
    FloorArea(5, 2, 15, 9);
    PlaceTile(10, 5, kTileWall);
    if (corner.a_blocked) PlaceTile(9, 5, kTileWall);
    if (corner.b_blocked) PlaceTile(10, 6, kTileWall);
    EndLevel(5, 9);
    int x = 0;
    int y = 0;
    int direction = 0;
    // Asks for the bounce itself, without firing a bolt. Direction 1 is north-east, and (10, 5) is
    // the wall the flight has just entered. The answer is the new direction and the square from
    // which the flight goes on.
    BounceBolt(10, 5, 1, &x, &y, &direction);
    result += Format("%s: %s from %d,%d\n", corner.name, DirectionAbbreviation(direction).c_str(), x, y);
  }
  return result;
}

// ---- Rays -----------------------------------------------------------------------------

std::string WebScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 10, 5, kTileCorridor);
  FloorArea(12, 5, 14, 5, kTileCorridor);
  EndLevel(5, 5);
  // Range 12 would reach x 17, beyond both corridors, so what can stop the ray early is the
  // unfloored square at x 11.
  FireRay(2, 12, 0, 0, kRayWeb, "large web", 7, 13);
  EraseBoltTrail(2, 12, false, 13);
  int webs = 0;
  int beyond = 0;
  // Starts at x 6, beside the PC's own square, which makes five squares up to the gap.
  for (int x = 6; x <= 10; ++x) webs += GetFeature(x, 5) == kFeatureWeb ? 1 : 0;
  for (int x = 12; x <= 14; ++x) beyond += GetFeature(x, 5) == kFeatureWeb ? 1 : 0;
  return Format("webs: %d of 5, beyond the wall: %d", webs, beyond);
}

int HeldByParalysisRays(int level) {
  constexpr int kRays = 200;
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 7, 5);
  Monster* target = Make(PlainKind(), 7, 5);
  EndLevel(5, 5);
  // Set on this one monster, not on its kind, so the same kind serves both for level 19 and for
  // level 0.
  target->level = level;
  int held = 0;
  for (int ray = 0; ray < kRays; ++ray) {
    FireRay(2, 2, 25, 5, kRayParalysis, "paralysis ray", 12, 14);
    if (IsMonsterParalyzed(target)) ++held;
    // Timer and status bit are both reset, so the next ray meets a free monster and the 200 trials
    // do not run into one another.
    target->paralysis_timer = 0;
    ClearMonsterStatusBits(target, kMonsterStatusParalysis);
    // Without this the messages of all the rays would pile up and crowd the two lines of facts off
    // the screen.
    ClearCapturedMessages();
  }
  return held;
}

std::string HoldScene() {
  const int high = HeldByParalysisRays(19);
  const int low = HeldByParalysisRays(0);
  return Format("level 19 held by %d of 200 rays\nlevel 0 held by %d of 200 rays", high, low);
}

std::string KeeperScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 9, 5);
  Monster* keeper = Make(kShopkeeper, 7, 5);
  keeper->attitude = kAttitudePeaceful;
  EndLevel(5, 5);
  FireRay(2, 3, 0, 0, kRayDeath, "death ray", 8, 16);
  // Looked up again by its square, because the ray may have killed the monster the old pointer
  // named. An empty square reads as not alive, with attitude -1.
  keeper = GetMonsterAt(7, 5);
  return Format("shopkeeper alive: %s, attitude %d", YesNo(keeper != nullptr).c_str(),
                keeper != nullptr ? keeper->attitude : -1);
}

std::string ResistScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 9, 5);
  EndLevel(5, 5);
  // Must come before the ray, which is aimed at the PC's own square.
  AddPCIntrinsics(kDeathRayResistance);
  FireRay(kDirectionHere, 1, 0, 0, kRayDeath, "death ray", 8, 16);
  return Format("hit points %d of %d", Game.Vitals.hitPoints, kPCHitPoints);
}

// ---- Balls -----------------------------------------------------------------------------

std::string FireballScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 3, 15, 7);
  Monster* near = Make(PlainKind(), 11, 5);
  EndLevel(10, 5);
  FireballAroundPC(true);
  return Format("hit points %d of %d, the monster beside hurt: %s", Game.Vitals.hitPoints,
                kPCHitPoints, YesNo(near->hit_points < 1000).c_str());
}

std::string TrapScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 3, 15, 7);
  PlaceFeature(10, 5, kFeatureKnownTrap);
  SetTrapTypeAt(10, 5, kFireballTrap);
  EndLevel(10, 5);
  // The mark is shared turn state that says who set off the trap. It is raised just for this call
  // and lowered again, so nothing later takes the PC for the cause. The PC was put on the trap by
  // EndLevel() and did not step there, so the scene runs the trap itself.
  Turn.TrapActivatedByPC = 1;
  ExecuteTrap(10, 5);
  Turn.TrapActivatedByPC = 0;
  return Format("hit points %d of %d", Game.Vitals.hitPoints, kPCHitPoints);
}

// A trap's cold ball of radius 9 over a lake; a monster on an island at
// distance 8.
std::string FrostScene() {
  constexpr int kBlastX = 30;
  constexpr int kBlastY = 8;
  StartLevel(kLevelKindOrdinary);
  FloorArea(20, 2, 40, 15, kTileWater);
  PlaceTile(kBlastX + 4, kBlastY, kTileRoomFloor);
  Monster* island = Make(PlainKind(), kBlastX + 4, kBlastY);
  // The PC gets a shore of her own, 25 columns west of the blast and well outside its radius of 9.
  FloorArea(5, 8, 6, 8);
  EndLevel(5, 8);
  ExplodeBall(kBlastX, kBlastY, kCasterNone, 9, 10, false, kElementCold);
  int near = 0;
  int near_ice = 0;
  int far_ice = 0;
  // The loops cover exactly the lake laid above. The squares near the blast are counted along with
  // the ice, so the total printed after "of" follows the measure of Distance() itself.
  for (int x = 20; x <= 40; ++x) {
    for (int y = 2; y <= 15; ++y) {
      const bool ice = GetTile(x, y) == kTileIce;
      if (Distance(x, y, kBlastX, kBlastY) <= 4) {
        ++near;
        near_ice += ice ? 1 : 0;
      } else {
        far_ice += ice ? 1 : 0;
      }
    }
  }
  return Format("ice within 4: %d of %d\nice beyond 4: %d\nmonster at distance 8 hurt: %s", near_ice,
                near, far_ice, YesNo(island->hit_points < 1000).c_str());
}

std::string HerbsScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 3, 40, 9);
  // Two equal pairs, herbs with a web to the east, twenty columns apart. The balls below burst one
  // row under them with radius 4, so the acid reaches at most x 14 and the cold starts no further
  // west than x 26: neither touches the other's pair, nor the PC at x 20.
  for (int x : {10, 30}) {
    PlaceFeature(x, 5, kFeatureBloomingHerbs);
    PlaceFeature(x + 1, 5, kFeatureWeb);
  }
  EndLevel(20, 8);
  ExplodeBall(10, 6, kCasterNone, 4, 5, false, kElementAcid);
  ExplodeBall(30, 6, kCasterNone, 4, 5, false, kElementCold);
  const auto left = [](int x) {
    return Format("herbs %s, web %s", YesNo(GetFeature(x, 5) == kFeatureBloomingHerbs).c_str(),
                  YesNo(GetFeature(x + 1, 5) == kFeatureWeb).c_str());
  };
  return "after acid: " + left(10) + "\nafter cold: " + left(30);
}

std::string ImprovedScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 3, 20, 7);
  // This monster stands in the line between the PC at x 5 and the target at x 14, five columns
  // short of the target, so its hit points tell whether the ball burst early or spread that far.
  Monster* first = Make(PlainKind(), 9, 5);
  Monster* target = Make(PlainKind(), 14, 5);
  EndLevel(5, 5);
  ImprovedFireballAt(14, 5, true);
  return Format("first monster hurt: %s\nmonster on the target hurt: %s",
                YesNo(first->hit_points < 1000).c_str(), YesNo(target->hit_points < 1000).c_str());
}

std::string ThunderclapScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 3, 20, 7);
  Monster* beside = Make(PlainKind(), 11, 5);
  Monster* two_away = Make(PlainKind(), 12, 5);
  EndLevel(10, 5);
  std::unique_ptr<Item> staff = ItemOfKind(kStaffOfTheThunderclap, kCursedStatus);
  ReleaseThunderclap(staff.get());
  // Tests the mark on the monster and not its hit points, so a monster that was reached without
  // losing any still counts.
  const auto hit = [](const Monster* monster) {
    return YesNo((monster->extra_flags & kMonsterHarmedByPC) != 0);
  };
  return Format("deaf for %d turns\nreached beside: %s, two squares away: %s",
                Game.StatusCounters.deafness, hit(beside).c_str(), hit(two_away).c_str());
}

// ---- Quakes and beams --------------------------------------------------------------------

std::string WildernessScene() {
  StartLevel(kLevelKindWilderness);
  FloorArea(5, 3, 20, 7, kTilePlains);
  EndLevel(10, 5);
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfEarthquakes, kUncursedStatus);
  // A fixed start, so the number printed at the end shows whether the quake used up a charge.
  wand->charges = 5;
  CauseEarthquake(wand.get());
  return Format("charges left %d", wand->charges);
}

// Goes over the whole map, so QuakeScene() can compare the totals from before and after the
// shaking.
int CountTile(int tile) {
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) count += GetTile(x, y) == tile ? 1 : 0;
  }
  return count;
}

// Monsters of one hit point all around the PC, where it sees them: the
// level shakes until one of them is crushed.
std::string QuakeScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(0, 0, MapWidth - 1, 0, kTilePermanentRock);
  FloorArea(10, 2, 50, 12);
  FloorArea(9, 1, 51, 1, kTilePermanentWall);
  // A block of 7 by 7 squares without the PC's own in the middle: 48 monsters.
  for (int x = 27; x <= 33; ++x) {
    for (int y = 4; y <= 10; ++y) {
      if (x != 30 || y != 7) Make(PlainKind(), x, y, 1);
    }
  }
  EndLevel(30, 7);
  // The counts are taken when the level is complete and before the first quake; everything
  // reported below is a difference from them.
  const int rock = CountTile(kTilePermanentRock);
  const int walls = CountTile(kTilePermanentWall);
  const int monsters = GetLiveMonsterCount();
  const int kills = CountPCKills();
  // Where a quake strikes is left to chance, so it is repeated until the number of live monsters
  // changes, but at most ten times so that the scene always ends.
  for (int quake = 0; quake < 10 && GetLiveMonsterCount() == monsters; ++quake) {
    CauseEarthquake(nullptr);
  }
  return Format("permanent rock and walls kept: %s\nmonsters crushed: %s\nkills credited: %d",
                YesNo(rock == CountTile(kTilePermanentRock) &&
                      walls == CountTile(kTilePermanentWall))
                    .c_str(),
                YesNo(GetLiveMonsterCount() < monsters).c_str(), CountPCKills() - kills);
}

std::string DigScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 5, 5);
  PlaceTile(10, 5, kTileClosedDoor);
  EndLevel(5, 5);
  DigAlongBeam(2, 12);
  std::string row;
  // The raw tile codes of four squares before the door at x 10, the door itself and three behind
  // it, all within the beam's range of 12.
  for (int x = 6; x <= 13; ++x) row += Format("%d ", GetTile(x, 5));
  return "tiles east: " + row;
}

std::string MagmaScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 9, 5);
  // Replaces the floor under the PC, who stands on the magma herself when the beam is aimed at her
  // own square.
  PlaceTile(7, 5, kTileMagma);
  EndLevel(7, 5);
  const bool changed = DigAlongBeam(kDirectionHere, 1);
  return Format("reported: %s, feature %d", YesNo(changed).c_str(), GetFeature(7, 5));
}

std::string KnockScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(5, 5, 5, 5);
  PlaceTile(6, 5, kTileOpenDoor);
  FloorArea(7, 5, 9, 5);
  // The rock lies in the open doorway, so the beam meets a door with something in its way.
  AddItemAt(6, 5, CreateItem(kRock));
  EndLevel(5, 5);
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfKnocking, kCursedStatus);
  const bool changed = KnockAlongBeam(2, 4, kCursedStatus, wand.get());
  return Format("door tile %d, reported: %s", GetTile(6, 5), YesNo(changed).c_str());
}

// The wand's power D is rolled first: the same seed, the one the program
// started under (the test's own), rolls it again.
std::string DestructionScene() {
  const uint32_t seed = GetRandomGeneratorState().seed;
  StartLevel(kLevelKindOrdinary);
  FloorArea(10, 2, 30, 14);
  PlaceTile(21, 8, kTileWall);
  EndLevel(20, 8);
  // With no power points left, the toll has to show in the hit points that the result reports.
  Game.PowerPoints.powerPoints = 0;
  std::unique_ptr<Item> wand = ItemOfKind(kWandOfDestruction, kCursedStatus);
  SeedRandomAfresh(seed);
  const int power = RollDice("12d8");
  // Seeding again puts the generator back to where it stood before the roll above, so the wand's
  // first roll of 12d8 gives the same number. Nothing that draws a random number may come between
  // this line and the zap; the item was created earlier for that reason.
  SeedRandomAfresh(seed);
  ZapWandOfDestruction(wand.get());
  return Format("power %d, toll 1, hit points lost %d", power, kPCHitPoints - Game.Vitals.hitPoints);
}

// ---- Showing the result ---------------------------------------------------------------------

// The captured messages, one a line: a new message starts with a capital,
// a quote or a star after the end of a sentence.
std::vector<std::string> SplitMessages(const std::string& text) {
  std::vector<std::string> messages;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    current += text[i];
    // "It burns. You fall." is cut after the first full stop, as a blank and a capital follow.
    // "Wait... what" stays whole, because a small letter follows. The length test comes before the
    // two characters ahead are read, so the last sentence is never cut here.
    const bool end = (text[i] == '.' || text[i] == '!' || text[i] == '?' || text[i] == ':') &&
                     i + 2 < text.size() && text[i + 1] == ' ' &&
                     (std::isupper(static_cast<unsigned char>(text[i + 2])) != 0 ||
                      text[i + 2] == '*' || text[i + 2] == '"');
    if (end) {
      messages.push_back(current);
      current.clear();
      // Skips the blank between two messages, so the next one starts with its first letter.
      ++i;
    }
  }
  // The rest of the text, which no cut has ended.
  if (!current.empty()) messages.push_back(current);
  return messages;
}

void ShowResult(const std::string& messages, const std::string& facts) {
  std::vector<std::string> lines;
  std::map<std::string, int> counts;
  for (const std::string& message : SplitMessages(messages)) {
    // Keeps a message the first time it comes and merely counts it after that, so the lines stay
    // in the order of first appearance even when repeats are scattered.
    if (counts[message]++ == 0) lines.push_back(message);
  }
  for (std::string& line : lines) {
    // The count is looked up under the bare message, before the suffix changes the line. The facts
    // are added later and so never get a suffix.
    if (counts[line] > 1) line += Format(" x%d", counts[line]);
  }
  size_t start = 0;
  // A line break at the very end, as CornersScene() leaves, adds no empty line, since the start
  // then equals the size.
  while (start < facts.size()) {
    size_t end = facts.find('\n', start);
    if (end == std::string::npos) end = facts.size();
    lines.push_back(facts.substr(start, end - start));
    start = end + 1;
  }
  ScreenClear(false);
  SetTextColor(7);
  // One column less than the screen, so the last column stays free.
  const size_t width = static_cast<size_t>(GetScreenWidth() - 1);
  int row = 0;
  for (std::string line : lines) {
    // A long line goes on in the next row, broken at a blank.
    while (!line.empty() && row < GetScreenHeight()) {
      size_t cut = line.size();
      if (cut > width) {
        // Finds the last blank at or before the width: with a width of 79 and blanks at 70 and 85,
        // the row takes 70 characters. A line without such a blank, or with its only one at the
        // start, is cut hard at the width, as a cut at 0 would print an empty row.
        cut = line.rfind(' ', width);
        if (cut == std::string::npos || cut == 0) cut = width;
      }
      MoveCursor(0, row++);
      PrintAtCursor("%s", line.substr(0, cut).c_str());
      // The blank at the cut is dropped; after a hard cut the character there is kept for the next
      // row.
      line = cut < line.size() ? line.substr(cut + (line[cut] == ' ' ? 1 : 0)) : "";
    }
  }
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunBlastsDriver(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "bonus";
  const std::map<std::string, std::function<std::string()>> scenes = {
      {"bonus", varn::BonusScene},         {"bounce", varn::BounceScene},
      {"door", varn::DoorScene},           {"dragon", varn::DragonScene},
      {"lake", varn::LakeScene},           {"corners", varn::CornersScene},
      {"web", varn::WebScene},             {"hold", varn::HoldScene},
      {"keeper", varn::KeeperScene},       {"resist", varn::ResistScene},
      {"fireball", varn::FireballScene},   {"trap", varn::TrapScene},
      {"frost", varn::FrostScene},         {"herbs", varn::HerbsScene},
      {"improved", varn::ImprovedScene},   {"thunderclap", varn::ThunderclapScene},
      {"wilderness", varn::WildernessScene}, {"quake", varn::QuakeScene},
      {"dig", varn::DigScene},             {"magma", varn::MagmaScene},
      {"knock", varn::KnockScene},         {"destruction", varn::DestructionScene}};
  const auto found = scenes.find(scene);
  // Checked before start-up, so the error goes to an ordinary terminal and there is nothing to
  // close down.
  if (found == scenes.end()) {
    std::fprintf(stderr, "Unknown scene: %s\n", scene.c_str());
    return 2;
  }
  varn::test::StartLikeTheGame();
  // The flights are drawn, but without pauses.
  varn::SetConfigValue("Base_Delay_Factor", "0", true);
  varn::MakeCharacter();
  varn::SetGamePlaying(1);
  // Capture is on just while the scene runs. The text must be fetched before it is switched off,
  // and the result is shown afterwards, while the terminal is still open.
  varn::SetMessageCapture(true);
  const std::string facts = found->second();
  const std::string messages = varn::ApplyTildeRule(varn::GetCapturedMessages());
  varn::SetMessageCapture(false);
  varn::ShowResult(messages, facts);
  varn::test::EndLikeTheGame();
  return 0;
}
