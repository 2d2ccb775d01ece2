// Draws item piles on a small level in a real terminal for the end-to-end
// tests, until levels with items reach the screen in the game. Start-up runs
// as the game's does (folders, log, windows, configuration, screen, colours);
// then a lit room holds, on map row 1:
//
//   varn_driver_item_piles [level kind]
//
//   column 2   a dagger with the prefix "red"
//   column 4   leather armour with the prefix "white" (the armour's, 50)
//   column 6   leather armour with the prefix "yellow" (52)
//   column 8   a leather cap, a kind whose colour is its material's
//   column 10  a dagger lying in water
//   column 12  a statue of an orc
//
// Each pile is put down with AddItemAt while the PC sees its square, so the
// level map remembers it; the piles are then drawn from that memory the way
// the map display draws a remembered item. The last screen row reads
// "Item piles from screen row <n>: press q", n being the screen row of map
// row 0; q ends the program.
#include <cstdlib>
#include <memory>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_affixes.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/drivers/drivers.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

void StartUp() {
  SetUpUserFolders();
  OpenLogFile();
  CreateWindows();
  InitializeConfiguration();
  OpenScreen();
  CheckScreenSize();
  InitColorPairs();
  SetCursorVisible(false);
  StoreMessageBufferMode(0);
  ResetMessageLineState();
  InitKeymap();
  SeedRandomFromTime();
}

int ShutDown() {
  FreeEquipment();
  FreeItemMap();
  FreeLevelMap();
  FreeKeymap();
  FinishConfiguration();
  CloseScreen();
  CloseLogFile();
  CleanUpFolders();
  FreeWindows();
  return 0;
}

void MakeLevel(int level_kind) {
  ResetGameState();
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Vitals.level = 1;
  Game.Misc.merchantSpecialty = -1;
  Game.CurrentLevelRow = 1;
  Game.Vitals.x = 20;
  Game.Vitals.y = 5;
  CurrentLevelInfo().Kind = level_kind;
  CurrentLevelInfo().DungeonLevel = 1;
  InitMapper();
  InitializeEquipment();
  InitializeItems();
  ClearLevel();
  for (int x = 1; x <= 30; ++x) {
    for (int y = 1; y <= 8; ++y) {
      PlaceTile(x, y, kTileRoomFloor);
      CurrentMap.visibility[MapIndex(x, y)] = 1;  // the PC sees the whole room
    }
  }
  PlaceTile(10, 1, kTileWater);
}

std::unique_ptr<Item> Plain(int kind, int prefix) {
  std::unique_ptr<Item> item = CreateItem(kind);
  item->prefix = prefix;
  item->suffix = -1;
  return item;
}

void PutPiles() {
  AddItemAt(2, 1, Plain(kDagger, kPrefixRed));
  AddItemAt(4, 1, Plain(kLeatherArmor, kPrefixWhiteArmor));
  AddItemAt(6, 1, Plain(kLeatherArmor, kPrefixYellowArmor));
  AddItemAt(8, 1, Plain(kLeatherCap, -1));
  AddItemAt(10, 1, Plain(kDagger, -1));
  std::unique_ptr<Item> statue = Plain(kStatue, -1);
  statue->special = kOrcMonster;
  AddItemAt(12, 1, std::move(statue));
}

// The map display's step for a remembered item: its colour and the glyph
// of its kind (a statue's that of its monster).
void DrawRememberedPiles() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!HasKnownItem(x, y)) continue;
      const KnownItem& known = GetKnownItem(x, y);
      MoveCursor(x, MapTopRow() + y);
      SetTextColor(known.color);
      PutChar(GlyphOfTypeAndMonster(known.type, known.special));
    }
  }
}

}  // namespace

void RunItemPiles(int level_kind) {
  MakeLevel(level_kind);
  PutPiles();
  ClearScreen();
  DrawRememberedPiles();
  SetTextColor(7);
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("Item piles from screen row %d: press q", MapTopRow());
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace varn

int varn::test::RunItemPilesDriver(int argc, char** argv) {
  const int level_kind = argc > 1 ? std::atoi(argv[1]) : -1;
  varn::StartUp();
  varn::RunItemPiles(level_kind);
  return varn::ShutDown();
}
