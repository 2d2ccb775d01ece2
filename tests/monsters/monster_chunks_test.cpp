// The monsters' saved chunks: one monster (MSTR), a level's monsters
// (LMST), the module's game-wide state (GMST) and the bosses (GBSS), and
// how each reader refuses data the game could not have written.
#include "monsters/monster_chunks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "core/text.h"
#include "core/version.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "monsters/boss_monsters.h"
#include "monsters/companions.h"
#include "monsters/monster_definition.h"
#include "session/save_checksum.h"
#include "state/genders.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/memory_bytes.h"

namespace varn::test {
namespace {

class MonsterChunksTest : public MonsterTest {};

// A record with a distinct value in every field, each inside its range.
Monster DistinctRecord() {
  // Distinct values make a swapped, shifted or shortened field visible after a round trip. All of
  // them lie inside the ranges the reader accepts, so that BadMonsterRecord can spoil one field
  // and know that this one causes the refusal.
  Monster m;
  std::strcpy(m.name, "Brannagh the Bold");
  int32_t value = 1;
  m.type = 77;
  m.serial = 4242;
  m.group = 1003;
  m.special_role = 3;
  m.ghost_index = -1;
  m.attitude = 5;
  m.hit_points = 33;
  m.max_hit_points = 41;
  m.level = 7;
  m.x = 12;
  m.y = 9;
  m.previous_x = 11;
  m.previous_y = 8;
  m.home_x = -1;
  m.home_y = -1;
  m.Facing = 6;
  // These nineteen fields get 101 to 119 in the order listed.
  for (int32_t* field :
       {&m.to_hit_bonus, &m.damage_bonus, &m.dv_bonus, &m.regeneration_interval, &m.blessing_timer,
        &m.slowness_timer, &m.invisibility_timer, &m.revealed, &m.blindness_timer,
        &m.confusion_timer, &m.stun_timer, &m.sleep_timer, &m.paralysis_timer, &m.poison_strength,
        &m.poison_interval, &m.StuckInWeb, &m.MonsterRobbedMark, &m.SwappedThisTurn, &m.bleeding}) {
    *field = 100 + value++;
  }
  // Above 32767, so a reader that took it for a signed 16-bit number would return a negative
  // value.
  m.summoning_pause = 65000;
  m.summoning_reserve = -12;
  // More than 32 bits can hold, so cutting it to 32 bits would show.
  m.gold = 5'000'000'000LL;
  m.experience = -7;
  m.gained_levels = 9;
  m.corruption = 13;
  m.status_bits = 0x401u;
  // Includes the highest of the 32 bits, which has to survive the round trip.
  m.flags = 0x80000401u;
  m.extra_flags = 0x2001u;
  m.trader_stock = 44;
  m.gender = kFemale;
  m.base_kind = -13;
  m.speed = 120;
  m.energy = 999;
  m.speed_change = -20;
  m.major_action = 1;
  m.minor_action = 3;
  // This and the next value lie outside the range of a single byte, one on each side.
  m.major_value = -300;
  m.minor_value = 300;
  m.major_target = -2;
  m.minor_target = 4243;
  m.target_x = 3;
  m.target_y = 4;
  m.WoundNoted = 1;
  m.ActionChanged = 0;
  m.last_move_turn = 123456;
  m.wounded_hit_points = 20;
  m.MonsterTrainingReserve = 21;
  m.HealCooldown = 6;
  m.InventoryHook = 17;
  m.MonsterInventoryFlags = 6;
  m.loyalty = 88;
  m.boss_index = 146;
  m.boss_introduced = 1;
  m.alignment_known = 1;
  m.ResistedSpells = 0xabcdu;
  return m;
}

// The bytes include the chunk's header. The writer accepts spoiled records too, since the ranges
// are checked when reading, and the refusal tests depend on that.
std::string Written(const Monster& monster) {
  MemorySink sink;
  EXPECT_TRUE(WriteMonsterChunk(monster, sink));
  return sink.bytes;
}

TEST_F(MonsterChunksTest, AMonsterIsThreeHundredFortyTwoBytesAndComesBackWhole) {
  Monster original = DistinctRecord();
  std::string bytes = Written(original);
  // The header takes 8 bytes, so the whole chunk has 350.
  EXPECT_EQ(bytes.size(), static_cast<size_t>(kChunkHeaderSize + kMonsterChunkBytes));
  EXPECT_EQ(bytes.substr(0, 4), "MSTR");
  MemorySource source(bytes);
  Monster read;
  std::string error;
  ASSERT_TRUE(ReadMonsterChunk(read, source, true, &error)) << error;
  // Writing the record again and comparing the bytes covers all the stored fields at once. The
  // single checks below add what equal bytes cannot show: that the writer itself has not cut a
  // large value.
  EXPECT_EQ(Written(read), bytes);
  EXPECT_EQ(MonsterOwnName(&read), "Brannagh the Bold");
  EXPECT_EQ(read.gold, 5'000'000'000LL);
  EXPECT_EQ(read.summoning_pause, 65000);
  EXPECT_EQ(read.minor_value, 300);
}

TEST_F(MonsterChunksTest, ANameEndsAtItsFiftyNinthCharacter) {
  Monster monster = DistinctRecord();
  // Fills the whole array and leaves no terminating zero, so the name gets its end only from the
  // chunk code.
  std::memset(monster.name, 'x', sizeof monster.name);
  MemorySource source(Written(monster));
  Monster read;
  ASSERT_TRUE(ReadMonsterChunk(read, source, true));
  EXPECT_EQ(MonsterOwnName(&read), std::string(59, 'x'));
}

// A field of a written record replaced by an impossible value.
struct BadRecordCase {
  const char* name;
  // Applied to a valid DistinctRecord before it is written. `on_map` goes to the reader unchanged
  // and says whether the monster has to stand on a level.
  std::function<void(Monster&)> spoil;
  bool on_map;
  std::string error;
};

// Googletest finds this function by its name and prints the case's name in a failure. Without it
// the parameter would appear as raw bytes.
void PrintTo(const BadRecordCase& c, std::ostream* out) { *out << c.name; }

// Deriving from both classes gives the parameterized tests the same fixture as the others.
class BadMonsterRecord : public MonsterTest, public testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadMonsterRecord, IsRefusedWithTheFieldNamed) {
  Monster monster = DistinctRecord();
  GetParam().spoil(monster);
  MemorySource source(Written(monster));
  // Starts with valid contents and a serial different from the written 4242, so a reader that
  // filled in the record before it had checked everything would be noticed.
  Monster read = DistinctRecord();
  read.serial = 1;
  std::string error;
  EXPECT_FALSE(ReadMonsterChunk(read, source, GetParam().on_map, &error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(read.serial, 1) << "a refused record changes nothing";
}

// Most cases use the first value past a limit: column 80 on a map 80 wide, row 20 on one 20 high,
// slot 3200 where 2 * 80 * 20 slots end at 3199, and base kind -14 next to the -13 that
// DistinctRecord uses. OffTheMap is read with on_map false, so the column limit holds there too.
// The last argument names the tests, so case names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadMonsterRecord,
    testing::Values(BadRecordCase{"Type", [](Monster& m) { m.type = kMonsterKindCount; }, true,
                                  Format("The chunk 'MSTR' holds the monster type %d.",
                                         kMonsterKindCount)},
                    BadRecordCase{"Ghost", [](Monster& m) { m.ghost_index = 0; }, true,
                                  "The chunk 'MSTR' holds the ghost index 0."},
                    BadRecordCase{"Boss", [](Monster& m) { m.boss_index = kBossCount; }, true,
                                  Format("The chunk 'MSTR' holds the boss index %d.",
                                         kBossCount)},
                    BadRecordCase{"Inventory", [](Monster& m) { m.InventoryHook = 2 * 80 * 20; },
                                  true, "The chunk 'MSTR' holds the inventory slot 3200."},
                    BadRecordCase{"BaseKind", [](Monster& m) { m.base_kind = -14; }, true,
                                  "The chunk 'MSTR' holds the base kind -14."},
                    BadRecordCase{"Direction", [](Monster& m) { m.Facing = 8; }, true,
                                  "The chunk 'MSTR' holds the direction 8."},
                    BadRecordCase{"Attitude", [](Monster& m) { m.attitude = 7; }, true,
                                  "The chunk 'MSTR' holds the attitude 7."},
                    BadRecordCase{"OffTheMap", [](Monster& m) { m.x = 80; }, false,
                                  "The chunk 'MSTR' holds the column 80."},
                    BadRecordCase{"UnplacedOnALevel", [](Monster& m) { m.x = m.y = -1; }, true,
                                  "The chunk 'MSTR' holds the column -1."},
                    BadRecordCase{"Home", [](Monster& m) { m.home_y = 20; }, true,
                                  "The chunk 'MSTR' holds the home row 20."}),
    [](const testing::TestParamInfo<BadRecordCase>& param_info) { return param_info.param.name; });

TEST_F(MonsterChunksTest, AnotherVersionOrAShortChunkIsRefused) {
  MemorySink sink;
  ASSERT_TRUE(WriteChunkHeader("MSTR", 2, sink));
  // The payload has its full length, so only the version can be the reason for the refusal.
  MemorySource wrong_version(sink.bytes + std::string(kMonsterChunkBytes, '\0'));
  Monster read;
  std::string error;
  EXPECT_FALSE(ReadMonsterChunk(read, wrong_version, true, &error));
  EXPECT_EQ(error, "Found chunk 'MSTR' with invalid version 2.");
  // The first 100 bytes hold the complete header and 92 of the 342 payload bytes. The failure thus
  // occurs inside the record and not at the header.
  MemorySource short_chunk(Written(DistinctRecord()).substr(0, 100));
  EXPECT_FALSE(ReadMonsterChunk(read, short_chunk, true, &error));
  EXPECT_EQ(error, "The chunk 'MSTR' ends too early.");
}

// ---- LMST -----------------------------------------------------------------------------------

TEST_F(MonsterChunksTest, AnEmptyLevelWritesACountOfZero) {
  MemorySink sink;
  ASSERT_TRUE(SaveLevelMonstersChunk(sink));
  // 8 bytes of header and 4 for the count.
  EXPECT_EQ(sink.bytes.size(), 12u);
  EXPECT_EQ(sink.bytes.substr(8), std::string(4, '\0'));
  MemorySource source(sink.bytes);
  ASSERT_TRUE(LoadLevelMonstersChunk(source));
  // The list keeps its head node even without monsters, so an empty level shows in the missing
  // next node.
  EXPECT_EQ(MonsterListHead()->next, nullptr);
  EXPECT_EQ(GetLiveMonsterCount(), 0);
}

TEST_F(MonsterChunksTest, ALevelsMonstersComeBackOnTheirSquares) {
  Floor(3, 3, 12, 6);
  Monster* goblin = Make(kGoblin, 4, 5);
  Monster* orc = Make(kOrcMonster, 11, 3);
  // The serials are copied because DeleteAllMonsters makes both pointers invalid.
  int goblin_serial = goblin->serial;
  int orc_serial = orc->serial;
  MemorySink sink;
  ASSERT_TRUE(SaveLevelMonstersChunk(sink));
  DeleteAllMonsters();
  // The event queue is emptied as well, so a move found scheduled after loading can only have been
  // scheduled by the loader.
  FreeInteractionEvents();
  InitializeInteractionEvents();

  MemorySource source(sink.bytes);
  std::string error;
  ASSERT_TRUE(LoadLevelMonstersChunk(source, &error)) << error;
  EXPECT_EQ(GetLiveMonsterCount(), 2);
  ASSERT_NE(GetMonsterAt(4, 5), nullptr);
  EXPECT_EQ(GetMonsterAt(4, 5)->serial, goblin_serial);
  EXPECT_EQ(FindMonsterBySerial(orc_serial), GetMonsterAt(11, 3));
  EXPECT_TRUE(IsMonsterMoveScheduled(GetMonsterAt(11, 3)));
  // Silence means that no synchronization error was reported.
  EXPECT_EQ(Messages(), "");
}

TEST_F(MonsterChunksTest, TwoMonstersOnOneSquareShowTheSynchronizationError) {
  Monster first = DistinctRecord();
  Monster second = DistinctRecord();
  // Both records stand at (12, 9). The serials differ, so the square is their only conflict.
  second.serial = 4343;
  MemorySink sink;
  ASSERT_TRUE(WriteChunkHeader("LMST", 1, sink));
  ASSERT_TRUE(WriteLittleEndian32(sink, int32_t{2}));
  ASSERT_TRUE(WriteMonsterChunk(first, sink));
  ASSERT_TRUE(WriteMonsterChunk(second, sink));
  MemorySource source(sink.bytes);
  // A conflict is reported but does not make the load fail. The monster read first keeps the
  // square and the other is dropped.
  ASSERT_TRUE(LoadLevelMonstersChunk(source)) << "loading goes on";
  EXPECT_EQ(GetLiveMonsterCount(), 1);
  EXPECT_EQ(GetMonsterAt(12, 9)->serial, 4242);
  std::string shown = Messages();
  EXPECT_NE(shown.find("*** Monster synchronization error (2/1) [3, 0:-1]. ***"), std::string::npos)
      << shown;
}

TEST_F(MonsterChunksTest, ALevelCountBeyondTheMapIsRefused) {
  // The two values just outside the valid range: a level may hold 0 to 1600 monsters, one for each
  // square. No records follow the count, so the reader has to refuse before it looks for any.
  for (int32_t count : {-1, 80 * 20 + 1}) {
    MemorySink sink;
    ASSERT_TRUE(WriteChunkHeader("LMST", 1, sink));
    ASSERT_TRUE(WriteLittleEndian32(sink, count));
    MemorySource source(sink.bytes);
    std::string error;
    EXPECT_FALSE(LoadLevelMonstersChunk(source, &error));
    EXPECT_EQ(error, "The chunk 'LMST' holds " + std::to_string(count) + " monsters.");
  }
}

// ---- GMST -----------------------------------------------------------------------------------

// A GMST chunk of `kinds` kinds (kill counts k + 1, death counts 2k), the
// given counters and no followers unless `tail` brings them.
std::string GlobalChunk(int32_t kinds, int32_t cursor = 5, int16_t companions = 0,
                        int32_t first_kills = 1, const std::string& tail = "") {
  // The fields follow in the order the reader expects: the kind count, all kills, all deaths, the
  // name cursor, the serial counter, the group counter and the two follower counts. A negative
  // `kinds` writes no counts, because neither loop runs.
  MemorySink sink;
  WriteChunkHeader("GMST", 1, sink);
  WriteLittleEndian32(sink, kinds);
  for (int32_t k = 0; k < kinds; ++k) WriteLittleEndian32(sink, k == 0 ? first_kills : k + 1);
  for (int32_t k = 0; k < kinds; ++k) WriteLittleEndian32(sink, 2 * k);
  WriteLittleEndian32(sink, cursor);
  WriteLittleEndian32(sink, int32_t{777});
  WriteLittleEndian32(sink, int32_t{1005});
  // Only the number is written and no companion records, so a value other than 0 serves for
  // testing refusals only.
  WriteLittleEndian<int16_t>(sink, companions);
  // A given tail has to start with the travellers' count itself, as TravellerCount provides it.
  if (tail.empty()) WriteLittleEndian<int16_t>(sink, 0);
  return sink.bytes + tail;
}

TEST_F(MonsterChunksTest, AnOlderKindCountClearsTheKindsItLacks) {
  constexpr int kOlderKinds = kMonsterKindCount - 10;
  // Both kinds lie past the end of the older table. Their counts start above zero, so the zeros
  // checked later prove that loading cleared them.
  SetMonsterTypeKillCount(kOlderKinds + 5, 9);
  SetMonsterTypeDeathCount(kMonsterKindCount - 1, 4);
  MemorySource source(GlobalChunk(kOlderKinds));
  std::string error;
  ASSERT_TRUE(LoadGlobalMonstersChunk(source, &error)) << error;
  // Kind k was written with k + 1 kills, so the last stored kind has exactly kOlderKinds.
  EXPECT_EQ(GetMonsterTypeKillCount(kOlderKinds - 1), kOlderKinds);
  EXPECT_EQ(GetMonsterTypeDeathCount(kOlderKinds - 1), 2 * (kOlderKinds - 1));
  EXPECT_EQ(GetMonsterTypeKillCount(kOlderKinds + 5), 0);
  EXPECT_EQ(GetMonsterTypeDeathCount(kMonsterKindCount - 1), 0);
  EXPECT_EQ(GetMonsterSerialCounter(), 777);
  EXPECT_EQ(GetMonsterGroupCounter(), 1005);
  EXPECT_EQ(GetMonsterNameCursor(), 5);
}

TEST_F(MonsterChunksTest, WaitingFollowersArePackedIntoTheFirstSlots) {
  for (int slot : {2, 5}) {
    Monster* dog = CreateMonster(slot == 2 ? kBigDog : kOrcMonster);
    // A waiting follower belongs to its table and not to the level. It therefore has to leave the
    // monster list, and the live count has to be lowered along with it.
    UnlinkMonster(dog);
    DecrementLiveMonsterCount();
    CompanionTable.slots[slot].monster = dog;
  }
  CompanionTable.count = 2;
  Monster* traveler = CreateMonster(kGoblin);
  UnlinkMonster(traveler);
  DecrementLiveMonsterCount();
  TravelerTable.slots[0].monster = traveler;
  TravelerTable.count = 1;
  MemorySink sink;
  ASSERT_TRUE(SaveGlobalMonstersChunk(sink));
  // Empties both tables, so whatever is found after loading came from the chunk.
  FreeAllFollowersAndTravelers();

  MemorySource source(sink.bytes);
  std::string error;
  ASSERT_TRUE(LoadGlobalMonstersChunk(source, &error)) << error;
  EXPECT_EQ(CompanionTable.count, 2);
  ASSERT_NE(CompanionTable.slots[0].monster, nullptr);
  ASSERT_NE(CompanionTable.slots[1].monster, nullptr);
  // Slots 2 and 5 become 0 and 1. The gaps close, but the order stays.
  EXPECT_EQ(CompanionTable.slots[0].monster->type, kBigDog);
  EXPECT_EQ(CompanionTable.slots[1].monster->type, kOrcMonster);
  EXPECT_EQ(CompanionTable.slots[5].monster, nullptr);
  EXPECT_EQ(TravelerTable.count, 1);
  EXPECT_EQ(TravelerTable.slots[0].monster->type, kGoblin);
  EXPECT_EQ(sink.bytes.size(), source.position()) << "the whole chunk is read";
}

struct BadGlobalCase {
  const char* name;
  std::string bytes;
  std::string error;
};

void PrintTo(const BadGlobalCase& c, std::ostream* out) { *out << c.name; }

class BadGlobalChunk : public MonsterTest, public testing::WithParamInterface<BadGlobalCase> {};

TEST_P(BadGlobalChunk, IsRefusedAndChangesNothing) {
  // Loading must not store anything before the whole chunk has been checked. Some cases fail only
  // at the travellers' count, long after the kill counts were read, and the 12 must still be
  // there.
  SetMonsterTypeKillCount(kGiantRat, 12);
  MemorySource source(GetParam().bytes);
  std::string error;
  EXPECT_FALSE(LoadGlobalMonstersChunk(source, &error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(GetMonsterTypeKillCount(kGiantRat), 12);
}

// Builds the tail for GlobalChunk: a travellers' count with no travellers behind it.
std::string TravellerCount(int16_t count) {
  MemorySink sink;
  WriteLittleEndian<int16_t>(sink, count);
  return sink.bytes;
}

// Each case spoils one number of an otherwise valid chunk. Counts that are too large and counts
// below zero have separate messages, so both sides are covered for kinds, companions and
// travellers. The short chunk keeps 900 bytes: after 8 for the header and 4 for the kind count,
// 888 remain, enough for 222 counts, so it breaks off inside the tables.
INSTANTIATE_TEST_SUITE_P(
    Counts, BadGlobalChunk,
    testing::Values(
        BadGlobalCase{"TooManyKinds", GlobalChunk(kMonsterKindCount + 1),
                      Format("VARN %s provides only %d of %d requested monsters.",
                             kShortVersionText, kMonsterKindCount, kMonsterKindCount + 1)},
        BadGlobalCase{"NegativeKinds", GlobalChunk(-1), "The chunk 'GMST' holds -1 monster kinds."},
        BadGlobalCase{"NegativeKills", GlobalChunk(kMonsterKindCount, 5, 0, -30),
                      "The chunk 'GMST' holds the count -30 for monster kind 0."},
        BadGlobalCase{"NameCursor", GlobalChunk(kMonsterKindCount, 69),
                      "The chunk 'GMST' holds the name cursor 69."},
        BadGlobalCase{"Companions", GlobalChunk(kMonsterKindCount, 5, 9), "The chunk 'GMST' holds 9 companions."},
        BadGlobalCase{"NegativeCompanions", GlobalChunk(kMonsterKindCount, 5, -1),
                      "The chunk 'GMST' holds -1 companions."},
        BadGlobalCase{"Travellers", GlobalChunk(kMonsterKindCount, 5, 0, 1, TravellerCount(101)),
                      "VARN does not support 101 travelers."},
        BadGlobalCase{"NegativeTravellers", GlobalChunk(kMonsterKindCount, 5, 0, 1, TravellerCount(-2)),
                      "The chunk 'GMST' holds -2 travellers."},
        BadGlobalCase{"ShortChunk", GlobalChunk(kMonsterKindCount).substr(0, 900),
                      "The chunk 'GMST' ends too early."}),
    [](const testing::TestParamInfo<BadGlobalCase>& param_info) { return param_info.param.name; });

// ---- GBSS -----------------------------------------------------------------------------------

std::string BossChunk(int16_t count, int32_t generated) {
  // The flags are stored as three runs, each with one number for every boss, and not boss by boss.
  // The second run is all 1 and the third all 0. A negative count writes none of them.
  MemorySink sink;
  WriteChunkHeader("GBSS", 1, sink);
  WriteLittleEndian<int16_t>(sink, count);
  for (int32_t flag : {generated, int32_t{1}, int32_t{0}}) {
    for (int k = 0; k < count; ++k) WriteLittleEndian32(sink, flag);
  }
  return sink.bytes;
}

TEST_F(MonsterChunksTest, BossesAnOlderGameLacksAreDrawnAnew) {
  BossState spent{1, 1, 0, 1};
  // Boss 145 lies past the 140 in the chunk. It is marked as used up first, so the zeros below
  // show that loading renewed it and did not just leave it alone.
  SetBossState(145, spent);
  MemorySource source(BossChunk(140, 1));
  std::string error;
  ASSERT_TRUE(LoadBossChunk(source, &error)) << error;
  for (int record = 0; record < 140; ++record) {
    ASSERT_EQ(GetBossState(record).generated, 1) << record;
    ASSERT_EQ(GetBossState(record).available, 1) << record;
  }
  for (int record = 140; record < kBossCount; ++record) {
    EXPECT_EQ(GetBossState(record).generated, 0) << record;
    EXPECT_EQ(GetBossState(record).killed, 0) << record;
    // The level is not in the chunk. For a boss drawn anew it comes from the boss table.
    EXPECT_EQ(GetBossState(record).minimum_level, BossMinimumLevel(BossMonsterTable[record]));
  }
}

TEST_F(MonsterChunksTest, TheBossesComeBackAsTheyWereSaved) {
  BossState state = GetBossState(12);
  state.killed = 1;
  state.generated = 1;
  SetBossState(12, state);
  MemorySink sink;
  ASSERT_TRUE(SaveBossChunk(sink));
  // 8 bytes of header, 2 for the count and three 4-byte numbers for each boss.
  EXPECT_EQ(sink.bytes.size(), 8u + 2u + 3u * 4u * kBossCount);
  // Wipes the boss in memory, so that the kill found after loading must come from the chunk.
  SetBossState(12, BossState{});
  MemorySource source(sink.bytes);
  ASSERT_TRUE(LoadBossChunk(source));
  EXPECT_EQ(GetBossState(12).killed, 1);
  EXPECT_EQ(CountKilledBosses(), 1);
}

TEST_F(MonsterChunksTest, ABossCountOutsideTheTableIsRefused) {
  struct Case {
    int16_t count;
    std::string error;
  };
  // The count may run from 0 to kBossCount, and these are the values just outside. As in the GMST
  // chunk, too many and fewer than none lead to different messages.
  const Case cases[] = {
      {kBossCount + 1, Format("VARN %s provides only %d of %d requested monsters.",
                              kShortVersionText, kBossCount, kBossCount + 1)},
      {-1, "The chunk 'GBSS' holds -1 bosses."}};
  for (const Case& c : cases) {
    MemorySource source(BossChunk(c.count, 0));
    std::string error;
    EXPECT_FALSE(LoadBossChunk(source, &error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace varn::test
