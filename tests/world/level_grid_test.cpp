// The level grid: the LVNF record and its refusals, level flags with their
// exceptions, the kind groups, the resets and the herb patches.
#include "world/level_grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/monster_kinds.h"
#include "monsters/monster_creation.h"
#include "tests/support/memory_bytes.h"
#include "tests/world/world_fixture.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::MemorySink;
using test::MemorySource;
using test::WorldTest;

// Every field with a value of its own, so that each one can be found at
// its offset.
LevelInfo DistinctRecord() {
  LevelInfo r{};
  // Most values have a different number in each byte, so a field written in the wrong byte order
  // or one byte off reads back as something else.
  r.Kind = 0x01020304;
  r.DungeonLevel = 0x0506;
  r.wandering_monsters_allowed = 0x0708090a;
  // The hive fields stay small because the reader checks them: it refuses a hive type of 2 and a
  // position off the map, and this record must pass.
  r.hive_present = 1;
  r.HiveType = 1;
  r.hive_x = 17;
  r.hive_y = 9;
  r.shop_item_category = 0x11121314;
  // A negative value that fills all eight bytes shows both a lost upper half and a lost sign.
  r.shop_account = -0x1122334455667788LL;
  r.shop_closed = 0x15161718;
  r.hive_disturbed = 0x191a1b1c;
  r.alarm_raised = 0x1d1e1f20;
  r.hive_population = 0x21222324;
  r.Flags = 0x25262728;
  r.haggle_count = 0x29;
  r.price_level = 0x2a2b;
  r.shopkeeper_serial = 0x2c2d2e2f;
  r.shopkeeper_value = 0x30313233;
  r.shop_post_x = 0x34353637;
  r.shop_post_y = 0x38393a3b;
  r.level_sound_flag = 0x3c3d3e3f;
  r.shop_refresh_pending = 0x40414243;
  r.price_percentage = 0x44454647;
  r.shop_kind = 0x48;
  r.surcharge_steps = 0x49;
  r.altar_alignment = 0x4a4b4c4d;
  r.breeding_damper = 0x4e4f;
  r.check_value = -2;
  r.statue_kind = 0x5051;
  r.statue_word_a = 0x52535455;
  r.statue_word_b = 0x56575859;
  r.statue_word_c = 0x5a5b5c5d;
  r.statue_word_d = -7;
  return r;
}

// Bytes are gathered from the last to the first, then the sign is extended by hand. For FE FF with
// size 2 the value becomes 0xFFFE, its bit 15 is set, the upper 48 bits are filled and the result
// is -2. Size 8 needs no extension and must skip it, since shifting a 64-bit value by 64 is
// undefined.
int64_t ReadLittleEndian(const std::string& bytes, size_t offset, int size) {
  uint64_t value = 0;
  for (int k = size - 1; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes[offset + k]);
  if (size < 8 && (value >> (8 * size - 1)) != 0) value |= ~uint64_t{0} << (8 * size);
  return static_cast<int64_t>(value);
}

TEST_F(WorldTest, LevelInfoChunkHoldsEveryFieldAtItsOffset) {
  LevelInfo record = DistinctRecord();
  MemorySink sink;
  ASSERT_TRUE(WriteLevelInfoChunk(sink, record));
  // The 8 bytes ahead of the record are the four of the tag and the four of the version.
  ASSERT_EQ(sink.bytes.size(), 8u + kLevelInfoChunkBytes);
  EXPECT_EQ(sink.bytes.substr(0, 4), "LVNF");
  EXPECT_EQ(ReadLittleEndian(sink.bytes, 4, 4), 1);
  struct Field {
    size_t offset;
    int size;
    int64_t value;
  };
  // Offsets count from the end of that header, and the fields are packed without padding: the
  // 2-byte DungeonLevel at 4 is followed directly by a 4-byte field at 6. The last field starts at
  // 113 and ends at 117. A changed size moves every later offset.
  const Field fields[] = {
      {0, 4, record.Kind},
      {4, 2, record.DungeonLevel},
      {6, 4, record.wandering_monsters_allowed},
      {10, 4, record.hive_present},
      {14, 4, record.HiveType},
      {18, 4, record.hive_x},
      {22, 4, record.hive_y},
      {26, 4, record.shop_item_category},
      {30, 8, record.shop_account},
      {38, 4, record.shop_closed},
      {42, 4, record.hive_disturbed},
      {46, 4, record.alarm_raised},
      {50, 4, record.hive_population},
      {54, 4, static_cast<int32_t>(record.Flags)},
      {58, 1, record.haggle_count},
      {59, 2, record.price_level},
      {61, 4, record.shopkeeper_serial},
      {65, 4, record.shopkeeper_value},
      {69, 4, record.shop_post_x},
      {73, 4, record.shop_post_y},
      {77, 4, record.level_sound_flag},
      {81, 4, record.shop_refresh_pending},
      {85, 4, record.price_percentage},
      {89, 1, record.shop_kind},
      {90, 1, record.surcharge_steps},
      {91, 4, record.altar_alignment},
      {95, 2, record.breeding_damper},
      {97, 2, record.check_value},
      {99, 2, record.statue_kind},
      {101, 4, record.statue_word_a},
      {105, 4, record.statue_word_b},
      {109, 4, record.statue_word_c},
      {113, 4, record.statue_word_d},
  };
  for (const Field& field : fields) {
    EXPECT_EQ(ReadLittleEndian(sink.bytes, 8 + field.offset, field.size), field.value) << field.offset;
  }

  LevelInfo read{};
  MemorySource source(sink.bytes);
  ASSERT_TRUE(ReadLevelInfoChunk(source, read));
  MemorySink again;
  ASSERT_TRUE(WriteLevelInfoChunk(again, read));
  // Comparing the rewritten bytes covers the whole record at once: a field that the reader dropped
  // or misplaced would come out different here.
  EXPECT_EQ(again.bytes, sink.bytes);

  // A full disk part way through fails the write.
  MemorySink full(60);
  EXPECT_FALSE(WriteLevelInfoChunk(full, record));
}

TEST_F(WorldTest, LevelInfoChunkRefusesWhatTheGameNeverWrites) {
  MemorySink sink;
  ASSERT_TRUE(WriteLevelInfoChunk(sink, DistinctRecord()));
  const std::string good = sink.bytes;
  struct Case {
    const char* name;
    size_t offset;  // from the chunk's first byte; npos: cut the chunk short
    std::string bytes;
    const char* error;
  };
  // Each case damages one place in a good chunk. Offsets into the record add the 8 header bytes,
  // so 8 + 14 is HiveType and 8 + 18 is hive_x; the 9 in the expected position is the hive_y of
  // the good record. Strings with zero bytes are given their length, as a plain literal would end
  // at the first zero.
  const Case cases[] = {
      {"version 2", 4, std::string("\x02\x00\x00\x00", 4), "Found chunk 'LVNF' with invalid version 2."},
      {"another tag", 0, "LVMP", "Expected chunk 'LVNF' but found 'LVMP'."},
      // Damaged bytes are shown, not quoted raw.
      {"damaged tag", 0, std::string("\x01LV\xf0", 4), "Expected chunk 'LVNF' but found 01 4C 56 F0 (hex)."},
      {"hive type 2", 8 + 14, std::string("\x02\x00\x00\x00", 4), "Invalid hive type 2 in a level record."},
      {"hive off the largest map", 8 + 18, std::string("\x7f\x00\x00\x00", 4),
       "Hive position (127, 9) lies off the map."},
      {"short", std::string::npos, "", "The level record ends too early."},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    if (c.offset == std::string::npos) {
      // Losing a single byte leaves every field but the last complete, so the reader has to notice
      // the end at the very last field.
      bytes.resize(bytes.size() - 1);
    } else {
      bytes.replace(c.offset, c.bytes.size(), c.bytes);
    }
    LevelInfo kept{};
    // The 42 stands for a record already in use. A refused chunk must leave it alone, even in the
    // short case, where a valid Kind comes long before the failure.
    kept.Kind = 42;
    std::string error;
    MemorySource source(bytes);
    EXPECT_FALSE(ReadLevelInfoChunk(source, kept, &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(kept.Kind, 42) << c.name;
  }
}

TEST_F(WorldTest, NoTeleportFlagFollowsTheWyrmAndTheCollapse) {
  SetKind(125);
  EXPECT_EQ(HasLevelFlag(kLevelFlagNoTeleport), 1u);  // the flag itself is not set
  // A query that includes the no-teleport bit answers 1 here, not the mask, even with another flag
  // asked for alongside it.
  EXPECT_EQ(HasLevelFlag(kLevelFlagNoTeleport | kLevelFlagShop), 1u);
  // One death of this type is enough to lift the ban that kind 125 brings.
  CountMonsterTypeDeath(kGreatGrayWyrm);
  EXPECT_EQ(HasLevelFlag(kLevelFlagNoTeleport), 0u);

  SetKind(-1);
  SetLevelFlag(kLevelFlagNoTeleport | kLevelFlagHerbs | kLevelFlagAltar);
  // Several bits answer the masked bits, not 1.
  EXPECT_EQ(HasLevelFlag(kLevelFlagHerbs | kLevelFlagAltar | kLevelFlagShop), 0x14u);
  // A running countdown overrides the flag although it was set explicitly just above.
  Game.CollapseCountdown = 5;
  EXPECT_EQ(HasLevelFlag(kLevelFlagNoTeleport), 0u);
  SetKind(125);
  EXPECT_EQ(HasLevelFlag(kLevelFlagNoTeleport), 0u);
  // The answer is the set of flags that remain. The no-teleport bit is still among them, so the
  // countdown only hides it from HasLevelFlag and does not clear it.
  EXPECT_EQ(ClearLevelFlag(kLevelFlagAltar), kLevelFlagNoTeleport | kLevelFlagHerbs);
}

TEST_F(WorldTest, KindGroupsFollowKindAndSlot) {
  struct Case {
    int row, column, kind;
    bool tower, castle, own_monsters;
  };
  // For kind -1 the slot decides: row 37 of column 2 and row 40 of column 3 have monsters of their
  // own, while rows 41 and 46 of those columns do not. The other cases share slot 3,0, so there
  // the kind makes the difference.
  const Case cases[] = {
      {3, 0, 9, true, false, true},     {3, 0, 46, true, false, true},
      {3, 0, 48, false, false, false},  {3, 0, 94, false, true, true},
      {3, 0, 104, false, false, false}, {3, 0, 127, false, false, true},
      {3, 0, 66, false, false, false},  {37, 2, -1, false, false, true},
      {41, 2, -1, false, false, false}, {40, 3, -1, false, false, true},
      {46, 3, -1, false, false, false},
  };
  for (const Case& c : cases) {
    Game.CurrentLevelRow = static_cast<int16_t>(c.row);
    Game.CurrentLevelColumn = static_cast<int16_t>(c.column);
    SetKind(c.kind);
    EXPECT_EQ(IsTowerOfFlamesLevel(), c.tower) << c.kind;
    EXPECT_EQ(IsIceQueenCastleLevel(), c.castle) << c.kind;
    EXPECT_EQ(LevelKindHasOwnMonsters(), c.own_monsters) << c.row << "," << c.column << ":" << c.kind;
  }
  // The loop ends on another slot, so 3,0 is restored. Kind 66 gave false there in the table,
  // which leaves the jungle flag as the only cause of the new answer.
  Game.CurrentLevelRow = 3;
  Game.CurrentLevelColumn = 0;
  SetKind(66);
  Game.EndlessJungleActive = 1;
  EXPECT_TRUE(LevelKindHasOwnMonsters());
  SetKind(100);
  EXPECT_TRUE(IsSnowStormLevel());
  CountMonsterTypeDeath(kIceQueen);
  EXPECT_FALSE(IsSnowStormLevel());
  for (int kind : {65, 66, 128}) EXPECT_TRUE(IsNeverKeptLevelKind(kind));
  EXPECT_FALSE(IsNeverKeptLevelKind(64));
}

TEST_F(WorldTest, ResetsGiveEverySlotItsStartingValues) {
  // The cells are spoiled first, so the checks below cannot pass on values that were already
  // right.
  LevelInfoAt(10, 3).Kind = 77;
  LevelInfoAt(10, 3).price_percentage = 5;
  Game.LevelKeptTable[7][40] = 1;
  Game.KillCountTable[7][40] = 9;
  ResetWorld();
  ResetLevelExtras(0, 100);
  EXPECT_EQ(LevelInfoAt(10, 3).Kind, -1);
  EXPECT_EQ(LevelInfoAt(10, 3).price_percentage, 100);
  EXPECT_EQ(LevelInfoAt(10, 3).DungeonLevel, -1);
  // In column 0 the depth starts out equal to the row, while slot 10,3 above starts at -1.
  EXPECT_EQ(LevelInfoAt(17, 0).DungeonLevel, 17);
  EXPECT_EQ(LevelInfoAt(17, 0).statue_kind, -1);
  EXPECT_EQ(LevelInfoAt(17, 0).statue_word_b, -1);
  EXPECT_EQ(Game.LevelKeptTable[7][40], 0);
  EXPECT_EQ(Game.KillCountTable[7][40], 0);
  EXPECT_EQ(Game.LevelConnections.down_row[17][0][0], -1);
  EXPECT_EQ(Game.LevelConnections.up_column[17][4][1], -1);
  // The extras of the first columns stay when only the later ones are reset.
  Game.LevelKeptTable[2][3] = 1;
  Game.LevelKeptTable[2][6] = 1;
  // The first argument is the first column to reset and is itself included: column 3 keeps its
  // mark and column 6 loses it.
  ResetLevelExtras(6, 100);
  EXPECT_EQ(Game.LevelKeptTable[2][3], 1);
  EXPECT_EQ(Game.LevelKeptTable[2][6], 0);
}

TEST_F(WorldTest, VisitedKindsAreLookedUpFromRowOne) {
  ResetWorld();
  LevelInfoAt(0, 4).Kind = 64;
  Game.LevelKeptTable[0][4] = 1;
  // The slot in row 0 holds the kind and is marked as kept, yet it does not count as visited; only
  // the one added in row 43 does.
  EXPECT_EQ(WasLevelKindVisited(64), 0);
  LevelInfoAt(43, 1).Kind = 64;
  Game.LevelKeptTable[43][1] = 1;
  EXPECT_EQ(WasLevelKindVisited(64), 1);
  EXPECT_EQ(WasLevelKindVisited(127), 0);
  int row = 0;
  int column = 0;
  // This search does include row 0, so it finds 0,4 ahead of 43,1. A kind that no slot has gives
  // row -1.
  FindLevelOfKind(64, &row, &column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 4);
  FindLevelOfKind(127, &row, &column);
  EXPECT_EQ(row, -1);
}

TEST_F(WorldTest, HerbPatchesGrowOnlyOnLitEmptyFloorOfTheRightLevels) {
  Floor(1, 1, 78, 18);
  // Kind 119 always plants, even with an altar; every herb stands on lit,
  // empty floor.
  SetKind(119);
  SetLevelFlag(kLevelFlagAltar);
  // A feature on each square of row 10 makes that row lit floor that is not empty, so a herb there
  // would show that the emptiness check was skipped.
  for (int x = 1; x <= 78; ++x) PlaceFeature(x, 10, 5);
  PlantHerbPatches();
  EXPECT_NE(HasLevelFlag(kLevelFlagHerbs), 0u);
  int herbs = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!IsHerbAt(x, y)) continue;
      ++herbs;
      EXPECT_NE(y, 10);
      EXPECT_TRUE(GetFeature(x, y) == 20 || GetFeature(x, y) == 21 || GetFeature(x, y) == 22);
    }
  }
  EXPECT_GE(herbs, 8);

  // A shop or altar level of another kind grows none, and nor does a level
  // above dungeon level 3 or the wilderness.
  SetDungeonLevel(3, 0, 10, 0);
  for (int kind : {-1, 1, 24}) {
    ClearLevel();
    Floor(1, 1, 78, 18);
    SetKind(kind);
    CurrentLevelInfo().Flags = kLevelFlagShop;
    PlantHerbPatches();
    EXPECT_EQ(HasLevelFlag(kLevelFlagHerbs), 0u) << kind;
  }
  // The shop flag has to go before the depth is tested, or it would still stop the herbs. Kind 1
  // then gets none at depth 2 and some at depth 3, on the same floor.
  CurrentLevelInfo().Flags = 0;
  SetKind(1);
  SetDungeonLevel(3, 0, 2, 0);
  PlantHerbPatches();
  EXPECT_EQ(HasLevelFlag(kLevelFlagHerbs), 0u);
  SetDungeonLevel(3, 0, 3, 0);
  PlantHerbPatches();
  EXPECT_NE(HasLevelFlag(kLevelFlagHerbs), 0u);
  // A position left of the map must answer false.
  EXPECT_FALSE(IsLitEmptyFloor(-1, 4));
}

TEST_F(WorldTest, BugReportLinesNameTheLevelAndItsLinks) {
  ResetWorld();
  Game.CurrentLevelRow = 4;
  Game.CurrentLevelColumn = 1;
  CurrentLevelInfo().Kind = 24;
  CurrentLevelInfo().HiveType = 1;
  Game.LevelKeptTable[4][1] = 1;
  // The last index picks the link, 0 or 1. ResetWorld has set the links to -1, so the dump lists
  // only the two slots filled in here.
  Game.LevelConnections.down_row[4][1][0] = 47;
  Game.LevelConnections.down_column[4][1][0] = 5;
  Game.LevelConnections.up_row[9][2][1] = 8;
  Game.LevelConnections.up_column[9][2][1] = 2;
  std::string lines = LevelInfoDumpLines();
  EXPECT_NE(lines.find("mdl: 4, sdl: 1, linfo: 24, kol: 0"), std::string::npos) << lines;
  EXPECT_NE(lines.find("ht: 1, hthere: 0"), std::string::npos) << lines;
  EXPECT_NE(lines.find("sgx: "), std::string::npos);
  // The V comes from the kept mark of slot 4,1, and slot 9,2 without one shows U. The digit before
  // D or U is the link's index, and the row and column are padded to two places, hence the space
  // before the 8.
  EXPECT_EQ(StairLinkDumpLines(), "[L: 4,1:V] (0D {47, 5}) \n[L: 9,2:U] (1U { 8, 2}) \n");
}

}  // namespace
}  // namespace varn
