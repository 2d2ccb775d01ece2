// Teleports the PC and shows its self-knowledge in a real terminal, for the
// end-to-end tests of rules the game's own levels cannot reach on demand
// yet. Start-up runs the game's phases; then Tessaly, a dwarven Fighter of
// level 1, stands on a level made for the scene:
//
//   varn_driver_teleport <scene>
//
//   random   floor 2..60 x 2..15 with deep water, magma and border squares,
//            three monsters and, the level being the arena, a room of
//            teleport-proof floor at 40..50 x 4..8: 300 teleports from
//            outside that room and 300 from inside it, each checked
//   nowhere  the PC walled into its own square: one teleport
//   closed   the PC walled in; the only free squares lie in the
//            teleport-proof room: one teleport
//   pit      floor 2..11 x 2..6 with pits on its left half, the PC stuck in
//            a pit before each of 300 teleports
//   self     the self-knowledge screen of a PC with corruption 0 but
//            without teleportitis, healing every turn
//
// The result stands on the last screen rows ("random outside: ..."), and q
// ends the program.
#include <algorithm>
#include <cstdio>
#include <string>

#include "character/background.h"
#include "character/experience.h"
#include "character/teleportation.h"
#include "core/colors.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/corruption_ids.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "session/new_character.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {
namespace {

constexpr int kTeleportCount = 300;

void FloorArea(int x1, int y1, int x2, int y2) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) PlaceTile(x, y, kTileRoomFloor);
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
  Game.Vitals.hitPointRegenInterval = 1;
  Game.Vitals.powerRegenInterval = 3;
  ComputeExperienceTable();
  Game.Vitals.hitPointBonus = 40 - GetPCMaxHitPoints();
  Game.Vitals.hitPoints = 40;
}

void StartLevel(int kind) {
  Game.CurrentLevelRow = 3;
  Game.CurrentLevelColumn = 0;
  CurrentLevelInfo().Kind = kind;
  CurrentLevelInfo().DungeonLevel = 1;
  CurrentMap.building = 1;
  ClearLevel();
}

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

Room* AddProofRoom() {
  FloorArea(40, 4, 50, 8);
  Room* room = AddRoom(40, 4, 50, 8);
  SetRoomFlags(room, kRoomFlagTeleportProof);
  return room;
}

bool IsProof(int x, int y) { return IsInTeleportProofRoom(x, y); }

// What a landing may not be.
bool IsWrongLanding(int x, int y, bool from_proof_room) {
  const int tile = GetTile(x, y);
  return !IsPassable(x, y) || IsMonsterAt(x, y) || tile == kTileWater || tile == kTileBorder ||
         tile == kTileMagma || (IsProof(x, y) && !from_proof_room);
}

std::string TeleportFrom(int x, int y) {
  const bool from_proof_room = IsProof(x, y);
  int wrong = 0;
  int in_proof_room = 0;
  int moved = 0;
  SetMessageCapture(true);
  for (int teleport = 0; teleport < kTeleportCount; ++teleport) {
    Game.Vitals.x = x;
    Game.Vitals.y = y;
    if (!TeleportPC(1)) continue;
    ++moved;
    if (IsWrongLanding(Game.Vitals.x, Game.Vitals.y, from_proof_room)) ++wrong;
    if (IsProof(Game.Vitals.x, Game.Vitals.y)) ++in_proof_room;
    ClearCapturedMessages();
  }
  SetMessageCapture(false);
  return Format("%d moved, %d wrong, %d in the proof room", moved, wrong, in_proof_room);
}

std::string RandomScene() {
  StartLevel(kLevelKindArenaDungeon);
  FloorArea(2, 2, 60, 15);
  for (int x = 10; x <= 14; ++x) PlaceTile(x, 10, kTileWater);
  for (int x = 20; x <= 24; ++x) PlaceTile(x, 10, kTileMagma);
  for (int x = 30; x <= 34; ++x) PlaceTile(x, 12, kTileBorder);
  AddProofRoom();
  for (int x : {6, 16, 26}) PlaceMonster(x, 3, CreateMonster(kGoblin));
  EndLevel(5, 5);
  const std::string outside = TeleportFrom(5, 5);
  const std::string inside = TeleportFrom(45, 6);
  return "random outside: " + outside + "\nrandom inside: " + inside;
}

std::string ClosedInScene(bool proof_room_only) {
  StartLevel(proof_room_only ? kLevelKindArenaDungeon : kLevelKindOrdinary);
  PlaceTile(5, 5, kTileRoomFloor);
  if (proof_room_only) AddProofRoom();
  EndLevel(5, 5);
  const bool moved = TeleportPC(1);
  return Format("%s: %s at %d,%d", proof_room_only ? "closed" : "nowhere",
                moved ? "moved" : "stayed", Game.Vitals.x, Game.Vitals.y);
}

std::string PitScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(2, 2, 11, 6);
  for (int x = 2; x <= 6; ++x) {
    for (int y = 2; y <= 6; ++y) PlaceFeature(x, y, kFeaturePit);
  }
  EndLevel(2, 2);
  int on_pit = 0;
  int kept_on_pit = 0;
  int elsewhere = 0;
  int kept_elsewhere = 0;
  SetMessageCapture(true);
  for (int teleport = 0; teleport < kTeleportCount; ++teleport) {
    Game.Vitals.x = 2;
    Game.Vitals.y = 2;
    Game.StatusFlags.PCInPit = 1;
    if (!TeleportPC(0)) continue;
    const bool pit = GetFeature(Game.Vitals.x, Game.Vitals.y) == kFeaturePit;
    (pit ? on_pit : elsewhere) += 1;
    if (Game.StatusFlags.PCInPit != 0) (pit ? kept_on_pit : kept_elsewhere) += 1;
  }
  SetMessageCapture(false);
  return Format("pit: %d onto a pit, still stuck %d; %d elsewhere, still stuck %d", on_pit,
                kept_on_pit, elsewhere, kept_elsewhere);
}

std::string SelfScene() {
  StartLevel(kLevelKindOrdinary);
  FloorArea(2, 2, 11, 6);
  EndLevel(5, 5);
  Game.Corruption.corruptionMask |= uint64_t{1} << kAstralAttunementCorruption;  // the PC teleports at random
  ShowSelfKnowledge();
  return "self: done";
}

// The result's lines, the last on the bottom row.
void ShowResult(const std::string& result) {
  const size_t lines = 1 + static_cast<size_t>(std::count(result.begin(), result.end(), '\n'));
  int row = MapHeight - static_cast<int>(lines);
  size_t start = 0;
  SetTextColor(7);
  while (start <= result.size()) {
    size_t end = result.find('\n', start);
    if (end == std::string::npos) end = result.size();
    MoveCursor(0, row++);
    PrintAtCursor("%s", result.substr(start, end - start).c_str());
    ClearToEndOfLine();
    start = end + 1;
  }
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunTeleportDriver(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "random";
  varn::test::StartLikeTheGame();
  varn::MakeCharacter();
  varn::SetGamePlaying(1);
  std::string result;
  if (scene == "random") result = varn::RandomScene();
  if (scene == "nowhere") result = varn::ClosedInScene(false);
  if (scene == "closed") result = varn::ClosedInScene(true);
  if (scene == "pit") result = varn::PitScene();
  if (scene == "self") result = varn::SelfScene();
  varn::ShowResult(result);
  varn::test::EndLikeTheGame();
  return 0;
}
