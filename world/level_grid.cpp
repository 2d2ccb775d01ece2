/*
 * Looks after the world's level slots: it resets them for a new game, answers questions about the
 * current level's kind, depth and flags, plants herbs, and saves, loads and prints the records.
 * Lookups run through LevelInfoAt, and the current level is simply the slot that the two position
 * words in Game point to. Both words must therefore be set before anything is asked about the
 * current level. Changes made through the returned references go straight into the table in Game.
 */
#include "world/level_grid.h"

#include <cstring>

#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_kinds.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/world_layout.h"

namespace varn {

namespace {

constexpr int kMerchantGuildVault = 125;

// The herbs of a patch: now and then the rare one, else one of two common.
int RandomPatchHerb() {
  // Herb 20 comes up one time in four; 21 and 22 share the rest, three in eight each.
  if (Random(4) == 0) return 20;
  return Random(2) == 0 ? 22 : 21;
}

// The order of the tests decides. Fungus cavern kinds grow herbs at any depth, even with a shop,
// an altar or a special room, while those flags rule out every other kind. Then depths below 3
// drop out, an ordinary level gets one chance in six and a huge cavern is certain. The roll is
// made on each call, so asking twice about one ordinary level can give two answers.
bool LevelPlantsHerbs() {
  int kind = CurrentLevelKind();
  bool fungus_caverns = InRange(kind, kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast);
  if (HasLevelFlag(kLevelFlagShop | kLevelFlagUnawareTreasureRoom | kLevelFlagAltar |
                   kLevelFlagSpecialRoom) != 0) {
    return fungus_caverns;
  }
  if (fungus_caverns) return true;
  if (GetDungeonLevel() < 3) return false;
  if (kind == kLevelKindOrdinary) return Random(6) == 0;
  return kind == kLevelKindHugeCavern;
}

// Every field in chunk order, handed to one visitor; the writer and the
// reader walk the same list, so they can never disagree.
template <typename Record, typename Visit>
bool VisitLevelInfoFields(Record& r, Visit&& visit) {
  // The chain stops at the first field whose visit fails. Its order is the layout of the chunk:
  // moving, adding or retyping a field changes the bytes, and records saved earlier would then
  // load into the wrong fields.
  return visit(r.Kind) && visit(r.DungeonLevel) && visit(r.wandering_monsters_allowed) &&
         visit(r.hive_present) && visit(r.HiveType) && visit(r.hive_x) && visit(r.hive_y) &&
         visit(r.shop_item_category) && visit(r.shop_account) && visit(r.shop_closed) &&
         visit(r.hive_disturbed) && visit(r.alarm_raised) && visit(r.hive_population) &&
         visit(r.Flags) && visit(r.haggle_count) && visit(r.price_level) &&
         visit(r.shopkeeper_serial) && visit(r.shopkeeper_value) && visit(r.shop_post_x) &&
         visit(r.shop_post_y) && visit(r.level_sound_flag) && visit(r.shop_refresh_pending) &&
         visit(r.price_percentage) && visit(r.shop_kind) && visit(r.surcharge_steps) &&
         visit(r.altar_alignment) && visit(r.breeding_damper) && visit(r.check_value) &&
         visit(r.statue_kind) && visit(r.statue_word_a) && visit(r.statue_word_b) &&
         visit(r.statue_word_c) && visit(r.statue_word_d);
}

// A null `error` means the caller wants just the true or false result, and the text is dropped.
void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

bool IsLevelSlot(int row, int column) {
  return row >= 0 && row < kLevelRows && column >= 0 && column < kLevelColumns;
}

// The slot is not checked, so row and column must already satisfy IsLevelSlot. With 100 columns,
// (2, 100) gives index 300, which is the record of slot (3, 0).
LevelInfo& LevelInfoAt(int row, int column) {
  return Game.LevelInfoTable[LevelSlotIndex(row, column)];
}

LevelInfo& CurrentLevelInfo() { return LevelInfoAt(Game.CurrentLevelRow, Game.CurrentLevelColumn); }

int CurrentLevelKind() { return CurrentLevelInfo().Kind; }

// ---- New games ---------------------------------------------------------------------

void ResetWorld() {
  LevelConnectionTable& links = Game.LevelConnections;
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      // A slot has two links each way, and -1 marks a link as unset; StairLinkDumpLines tests for
      // the same value.
      for (int slot = 0; slot < 2; ++slot) {
        links.down_row[row][column][slot] = -1;
        links.down_column[row][column][slot] = -1;
        links.up_row[row][column][slot] = -1;
        links.up_column[row][column][slot] = -1;
      }
      if (column > 0) LevelInfoAt(row, column).DungeonLevel = -1;
    }
  }
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      LevelInfo& info = LevelInfoAt(row, column);
      // No slot has a kind until the layout gives it one, so a search for a kind numbered from 0
      // up passes over the untouched slots.
      info.Kind = -1;
      info.Flags = 0;
      info.wandering_monsters_allowed = 1;
      // The hive's type, place and population keep their old values here; with this mark at 0,
      // IsHiveOffTheMap does not look at the position.
      info.hive_present = 0;
      info.shop_item_category = -1;
      info.shop_closed = 0;
      info.alarm_raised = 0;
      info.haggle_count = 0;
      info.level_sound_flag = 1;
      info.shop_refresh_pending = 0;
      info.price_percentage = 100;
      info.surcharge_steps = 0;
      info.breeding_damper = 0;
      // In column 0 the row is the depth, so slot (7, 0) becomes dungeon level 7. The other
      // columns stay at -1 until something sets their depth.
      if (column == 0) {
        info.DungeonLevel = static_cast<int16_t>(row);
      } else if (info.DungeonLevel == -1) {
        links.down_row[row][column][0] = -1;
        links.down_column[row][column][0] = -1;
        links.up_row[row][column][0] = -1;
        links.up_column[row][column][0] = -1;
      }
    }
  }
}

// The end column is exclusive, so (1, 6) covers columns 1 to 5. Each slot uses up one random
// number, so the range and the loop order settle which slot gets which check value.
void ResetLevelExtras(int first_column, int end_column) {
  for (int row = 0; row < kLevelRows; ++row) {
    for (int column = first_column; column < end_column; ++column) {
      Game.LevelKeptTable[row][column] = 0;
      Game.KillCountTable[row][column] = 0;
      LevelInfo& info = LevelInfoAt(row, column);
      // The draw can exceed what 16 signed bits hold, and larger values come out negative: 40000
      // is stored as -25536.
      info.check_value = static_cast<int16_t>(Random(65530));
      info.statue_kind = -1;
      info.statue_word_a = 0;
      info.statue_word_b = -1;
      info.statue_word_c = -1;
      info.statue_word_d = -1;
    }
  }
}

// ---- Dungeon levels and flags ----------------------------------------------------

int GetDungeonLevel() { return CurrentLevelInfo().DungeonLevel; }

int GetLevelDungeonLevel(int row, int column) { return LevelInfoAt(row, column).DungeonLevel; }

// The depth is stored before the weights are worked out, so the refresh already sees the new
// value.
void SetDungeonLevel(int row, int column, int level, int refresh) {
  LevelInfoAt(row, column).DungeonLevel = static_cast<int16_t>(level);
  if (refresh != 0) ComputeMonsterGenerationWeights();
}

// Both this and ClearLevelFlag return the whole flag word after the change, not just the bits of
// the mask.
uint32_t SetLevelFlag(uint32_t mask) { return CurrentLevelInfo().Flags |= mask; }

uint32_t ClearLevelFlag(uint32_t mask) { return CurrentLevelInfo().Flags &= ~mask; }

// With several bits in the mask, one that is set is enough for a nonzero answer. Compare the
// result with 0 and nothing else, because the vault case returns a plain 1 whatever the mask's
// bits are.
uint32_t HasLevelFlag(uint32_t mask) {
  if (Game.CollapseCountdown != 0) mask &= ~kLevelFlagNoTeleport;
  // The vault's ban needs both the kill count and the death count of the wyrm to be zero. Once
  // either rises, the level's own flag decides.
  if ((mask & kLevelFlagNoTeleport) != 0 && CurrentLevelKind() == kMerchantGuildVault &&
      GetMonsterTypeKillCount(kGreatGrayWyrm) == 0 && GetMonsterTypeDeathCount(kGreatGrayWyrm) == 0) {
    return 1;
  }
  return CurrentLevelInfo().Flags & mask;
}

// ---- Kind groups -------------------------------------------------------------------

bool IsTowerOfFlamesKind(int kind) {
  return kind == kLevelKindFlameTowerTop ||
         InRange(kind, kLevelKindFlameTowerBasement, kLevelKindFlameTowerSecond);
}

bool IsIceQueenCastleKind(int kind) {
  return InRange(kind, kLevelKindIceCastleFirst, kLevelKindIceCastleDungeon);
}

bool IsTowerOfFlamesLevel() { return IsTowerOfFlamesKind(CurrentLevelKind()); }

bool IsIceQueenCastleLevel() { return IsIceQueenCastleKind(CurrentLevelKind()); }

bool IsSnowStormLevel() {
  // The death count decides, so the storm stops on all the castle's levels at once when the queen
  // has died.
  return IsIceQueenCastleLevel() && GetMonsterTypeDeathCount(kIceQueen) == 0;
}

// Position comes before kind: the listed rows of columns 2 and 3 answer true whatever their
// records say. An encounter level is settled by EndlessJungleActive alone and does not reach the
// lists below.
bool LevelKindHasOwnMonsters() {
  int row = Game.CurrentLevelRow;
  int column = Game.CurrentLevelColumn;
  if (column == 2 && InRange(row, 36, 40)) return true;
  if (column == 3 && InRange(row, 40, 45)) return true;
  int kind = CurrentLevelKind();
  if (kind == kLevelKindEncounter) return Game.EndlessJungleActive != 0;
  for (int single :
       {kLevelKindFlameTowerTop, kLevelKindDwarvenCavesFirst, kLevelKindDwarvenCavesSecond,
        kLevelKindUnderwaterCave, kLevelKindDwarvenTomb, kLevelKindGremlinCave, kLevelKindDarkforge,
        kLevelKindStrangeTree, kLevelKindAssassinsGuild}) {
    if (kind == single) return true;
  }
  return InRange(kind, kLevelKindVillageDungeonFirst, kLevelKindVillageDungeonLast) ||
         InRange(kind, kLevelKindOutlawVillage, kLevelKindFlameTowerSecond) ||
         InRange(kind, kLevelKindPyramidFirst, kLevelKindPyramidLast) ||
         InRange(kind, kLevelKindSinisterDungeonLast, kLevelKindRuzazPalace) ||
         InRange(kind, kLevelKindMaze, kLevelKindBugDungeon) || IsIceQueenCastleKind(kind) ||
         InRange(kind, kLevelKindStonyDeathFirst, kLevelKindHeavenlyLocation);
}

bool IsNeverKeptLevelKind(int kind) {
  return kind == kLevelKindInfiniteDungeon || kind == kLevelKindEncounter ||
         kind == kLevelKindChaosArena;
}

// The search stops at the first match and returns that slot's mark, even if it is 0 and a later
// slot of the same kind was kept. FindLevelOfKind also looks at row 0, so the two can settle on
// different slots.
int WasLevelKindVisited(int kind) {
  for (int row = 1; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      if (LevelInfoAt(row, column).Kind == kind) return Game.LevelKeptTable[row][column];
    }
  }
  return 0;
}

// Slots are searched row by row. Without a match both outputs become -1, so testing the row is
// enough, as EnterLevelOfKind does.
void FindLevelOfKind(int kind, int* row, int* column) {
  for (int r = 0; r < kLevelRows; ++r) {
    for (int c = 0; c < kLevelColumns; ++c) {
      if (LevelInfoAt(r, c).Kind == kind) {
        *row = r;
        *column = c;
        return;
      }
    }
  }
  *row = -1;
  *column = -1;
}

// Nothing is built here: the position words change, and in the fallback the slot's kind. Slot (3,
// 0) keeps its depth, flags and other fields, so after ResetWorld the borrowed kind sits at depth
// 3.
void EnterLevelOfKind(int kind) {
  int row = -1;
  int column = -1;
  FindLevelOfKind(kind, &row, &column);
  if (row < 0) {
    row = 3;
    column = 0;
    LevelInfoAt(row, column).Kind = kind;
  }
  Game.CurrentLevelRow = static_cast<int16_t>(row);
  Game.CurrentLevelColumn = static_cast<int16_t>(column);
}

// ---- Herbs -------------------------------------------------------------------------

bool IsLitEmptyFloor(int x, int y) {
  // Any feature rules the square out, so herbs do not replace stairs, traps or herbs planted
  // earlier.
  if (GetFeature(x, y) != kFeatureNone || CurrentLevelKind() == kLevelKindWilderness) return false;
  int tile = GetTile(x, y);
  return (tile == kTileCorridor || tile == kTileRoomFloor) && IsLitSquare(x, y);
}

// This relies on the herb features being numbered in one unbroken run; a new feature given a
// number inside it would count as a herb.
bool IsHerbAt(int x, int y) {
  int feature = GetFeature(x, y);
  return feature >= kFeatureBloomingHerbs && feature <= kFeatureHerbSeeds;
}

void PlantHerbPatches() {
  if (!LevelPlantsHerbs()) return;
  SetLevelFlag(kLevelFlagHerbs);
  // The map has five rows fewer than the screen, so a height of 25 gives rows 0 to 19.
  int rows = MapHeight - 5;
  for (int patch = 0; patch < 8; ++patch) {
    int x = 0;
    int y = 0;
    bool found = false;
    // A patch that finds no square in 100 draws is skipped, and the remaining patches still get
    // their tries.
    for (int tries = 0; tries < 100 && !found; ++tries) {
      x = Random(MapWidth);
      y = Random(rows);
      found = IsLitEmptyFloor(x, y);
    }
    if (!found) continue;
    int herb = RandomPatchHerb();
    PlaceFeature(x, y, herb);
    // Growth goes on with four chances in five, about four tries on average. The centre never
    // moves, so a patch stays within 3 x 3 squares, and a try that hits a square already planted
    // adds nothing.
    while (Random(5) != 0) {
      int nx = x + Random(3) - 1;
      int ny = y + Random(3) - 1;
      if (IsLitEmptyFloor(nx, ny)) PlaceFeature(nx, ny, herb);
    }
  }
}

// ---- The LVNF chunk ------------------------------------------------------------------

bool WriteLevelInfoChunk(ByteSink& sink, const LevelInfo& record) {
  if (!WriteChunkTagAndVersion(sink, "LVNF", 1)) return false;
  // The writer's visitor takes copies and the reader's takes references; in both, the field's type
  // picks the width.
  return VisitLevelInfoFields(record, [&sink](auto value) { return WriteLittleEndian(sink, value); });
}

// A record without a hive passes whatever its position. `map_height` is the screen height: at 25
// the hive may stand in rows 0 to 19, and row 20 is off the map.
bool IsHiveOffTheMap(const LevelInfo& record, int map_width, int map_height) {
  return record.hive_present != 0 && (record.hive_x < 0 || record.hive_x >= map_width ||
                                      record.hive_y < 0 || record.hive_y >= map_height - 5);
}

bool ReadLevelInfoChunk(ByteSource& source, LevelInfo& record, std::string* error) {
  char tag[4];
  int32_t version = 0;
  if (!ReadChunkTag(source, tag) || !ReadLittleEndian32(source, version)) {
    SetError(error, "The level record ends too early.");
    return false;
  }
  // The tag is four bytes without a closing zero, so it is compared by length and not as a C
  // string.
  if (std::memcmp(tag, "LVNF", 4) != 0) {
    SetError(error, "Expected chunk 'LVNF' but found " + ShownChunkTag(tag) + ".");
    return false;
  }
  if (version != 1) {
    SetError(error, Format("Found chunk '%s' with invalid version %d.", "LVNF", version));
    return false;
  }
  // The fields go into a copy, since they are filled one at a time and a source that ends halfway
  // would leave `record` part old and part new. It is assigned once all checks have passed.
  LevelInfo read = record;
  if (!VisitLevelInfoFields(read, [&source](auto& value) { return ReadLittleEndian(source, value); })) {
    SetError(error, "The level record ends too early.");
    return false;
  }
  // The hive drives monster creation and drawing, so a hive the game could
  // not have made is refused rather than trusted. A saved game's records
  // come before its screen size, so they are held to the largest map here
  // and to the saved one once that is known (IsHiveOffTheMap).
  if (read.HiveType != 0 && read.HiveType != 1) {
    SetError(error, Format("Invalid hive type %d in a level record.", read.HiveType));
    return false;
  }
  if (IsHiveOffTheMap(read, kMaxScreenSize, kMaxScreenSize)) {
    SetError(error, Format("Hive position (%d, %d) lies off the map.", read.hive_x, read.hive_y));
    return false;
  }
  record = read;
  return true;
}

// ---- The bug report ------------------------------------------------------------------

std::string LevelInfoDumpLines() {
  const LevelInfo& info = CurrentLevelInfo();
  int row = Game.CurrentLevelRow;
  int column = Game.CurrentLevelColumn;
  std::string dump;
  dump += Format("mdl: %d, sdl: %d, linfo: %d, kol: %d, ala: %d, bp: %d\n", row, column, info.Kind,
                 Game.KillCountTable[row][column], info.altar_alignment, info.breeding_damper);
  // The cast matches %lld, whatever width shop_account has.
  dump += Format("ftis: %d, st: %d, hv: %d, sp: %lld, sa: %d, sre: %d\n",
                 info.wandering_monsters_allowed, info.shop_item_category, info.haggle_count,
                 static_cast<long long>(info.shop_account), info.alarm_raised,
                 info.shop_refresh_pending);
  dump += Format("sgx: %d, sgy: %d\n", info.shop_post_x, info.shop_post_y);
  dump += Format("ht: %d, hthere: %d, hp: %d, hx: %d, hy: %d, ha: %d\n", info.HiveType,
                 info.hive_present, info.hive_population, info.hive_x, info.hive_y,
                 info.hive_disturbed);
  return dump;
}

// Row 0 is left out. A kept slot (3, 0) whose first down link leads to (4, 0) prints as "[L:
// 3,0:V] (0D { 4, 0}) ". Each piece ends in a space, and the check at the end of the row uses that
// space to tell whether the row added anything.
std::string StairLinkDumpLines() {
  const LevelConnectionTable& links = Game.LevelConnections;
  std::string dump;
  for (int row = 1; row < kLevelRows; ++row) {
    for (int column = 0; column < kLevelColumns; ++column) {
      bool linked = false;
      for (int slot = 0; slot < 2; ++slot) {
        linked = linked || links.down_row[row][column][slot] != -1 ||
                 links.down_column[row][column][slot] != -1 ||
                 links.up_row[row][column][slot] != -1 || links.up_column[row][column][slot] != -1;
      }
      if (!linked) continue;
      dump += Format("[L: %d,%d:%c] ", row, column, Game.LevelKeptTable[row][column] != 0 ? 'V' : 'U');
      for (int slot = 0; slot < 2; ++slot) {
        if (links.down_row[row][column][slot] != -1) {
          dump += Format("(%dD {%2d, %d}) ", slot, links.down_row[row][column][slot],
                         links.down_column[row][column][slot]);
        }
        if (links.up_row[row][column][slot] != -1) {
          dump += Format("(%dU {%2d, %d}) ", slot, links.up_row[row][column][slot],
                         links.up_column[row][column][slot]);
        }
      }
    }
    // One line per row of slots; rows without a link add nothing.
    if (!dump.empty() && dump.back() == ' ') dump += "\n";
  }
  return dump;
}

}  // namespace varn
