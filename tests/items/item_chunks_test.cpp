// The item chunks on in-memory streams: ITEM in all its versions, LITS with
// the level's piles, GITD with the per-game knowledge, and every refusal of
// data the game could not have written.
#include "items/item_chunks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/byte_stream.h"
#include "core/chunk_framing.h"
#include "core/text.h"
#include "core/version.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/items/item_fixture.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

using test::ItemTest;
using test::MemorySink;
using test::MemorySource;

// Saves items and item knowledge to strings in memory, changes those bytes where a test needs it,
// and loads them again. Word and PutWord write numbers as the chunks hold them, so expected and
// damaged data can be built without the savers. For ITEM, a sample record is saved once and then
// cut back to an older version or spoiled at a fixed offset; the LITS and GITD refusals are put
// together from words. The offsets below follow the order of the saved fields and must change with
// it. Refusals are checked by their exact message and by what the failed load leaves behind.
constexpr size_t kHeader = 8;
// Offsets of fields in an ITEM chunk, its header included.
constexpr size_t kIdAt = 8;
// The name fills 30 bytes, 40 to 69, and the note 21 bytes, 70 to 90, so the prefix starts at 91.
constexpr size_t kItemNameAt = 40;
constexpr size_t kNoteAt = 70;
constexpr size_t kPrefixAt = 91;
constexpr size_t kSuffixAt = 95;
constexpr size_t kMeleeDiceAt = 115;
constexpr size_t kMissileDiceAt = 131;
constexpr size_t kSpecialAt = 143;
// The pieces take 8 bytes, unlike the 4-byte words around the other offsets.
constexpr size_t kPiecesAt = 151;
// Version 1 ends here, after 183 bytes of payload; later versions add their fields behind this
// point.
constexpr size_t kCommonEnd = kHeader + 183;

// Gives the four bytes of a number, lowest first: 1 becomes 01 00 00 00.
std::string Word(int32_t value) {
  MemorySink sink;
  WriteLittleEndian32(sink, value);
  return sink.bytes;
}

// Overwrites four bytes in place, so the length and the other offsets stay the same.
void PutWord(std::string& bytes, size_t at, int32_t value) { bytes.replace(at, 4, Word(value)); }

// A record with a different value in every field.
Item SampleItem() {
  Item item;
  // Counts up through the seven fields of the loop, giving them 1 to 7, so two swapped fields
  // would show.
  int32_t value = 1;
  item.id = kDagger;
  for (int32_t* field : {&item.known, &item.status_known, &item.known_to_rot, &item.cooked, &item.value_checked,
                         &item.value_known, &item.status}) {
    *field = value++;
  }
  std::strcpy(item.christened_name, "Quill");
  // Would be mangled if the text were ever used as a format string instead of being copied as it
  // is.
  std::strcpy(item.note, "%s%n");
  item.prefix = 3;
  item.suffix = 7;
  item.pv_mod = -2;
  item.dv_mod = 4;
  item.me_attack_mod = 5;
  item.me_damage_mod = 6;
  item.memin_damage = 2;
  item.memax_damage = 8;
  item.mi_attack_mod = 9;
  item.mi_damage_mod = 10;
  item.mimin_damage = 1;
  item.mimax_damage = 4;
  item.charges = 11;
  item.special = 12;
  item.special2 = 13;
  // Lies beyond 32 bits; cut to a 32-bit word it would become 0. The experience below is chosen in
  // the same way.
  item.pieces = int64_t{1} << 40;
  item.rusty = 1;
  item.broken = 1;
  item.unpaid = 1;
  item.lit = 1;
  item.is_poisoned = 1;
  item.time_stamp = 777;
  item.flags = 0x1FF;
  item.uid = 4321;
  item.recharge_end_time = 900'000'000'000;
  item.recharge_end_turn = 5000;
  item.active_until = 800'000'000'000;
  item.recharge_start_time = 700'000'000'000;
  item.recharge_start_turn = 4000;
  item.weapon_experience = int64_t{3} << 33;
  return item;
}

std::string ItemBytes(const Item& item) {
  MemorySink sink;
  EXPECT_TRUE(SaveItemChunk(sink, item));
  return sink.bytes;
}

// The bytes of a version-5 chunk cut back to an older version.
std::string AsVersion(const std::string& bytes, int32_t version) {
  // Indexed by version, with entry 0 as a filler. The chunk ends at 191, 207, 211, 223 and 231
  // bytes for versions 1 to 5, each version adding to the end of the one before.
  static const size_t kEnds[] = {0, kCommonEnd, kCommonEnd + 16, kCommonEnd + 20, kCommonEnd + 32,
                                 kCommonEnd + 40};
  std::string older = bytes.substr(0, kEnds[version]);
  // The version stands right after the four-byte tag. Left at 5, it would make the loader look for
  // the bytes just cut off.
  PutWord(older, 4, version);
  return older;
}

TEST_F(ItemTest, AnItemChunkOfVersionFiveIs223BytesAndRoundTrips) {
  const Item item = SampleItem();
  const std::string bytes = ItemBytes(item);
  ASSERT_EQ(bytes.size(), kHeader + kItemChunkPayloadBytes);
  EXPECT_EQ(bytes.substr(0, 4), "ITEM");
  Item read;
  MemorySource source(bytes);
  ASSERT_TRUE(LoadItemChunk(source, read));
  // Compares the whole record, including the bytes behind the end of each text, so a field that is
  // saved but not loaded back shows here.
  EXPECT_EQ(std::memcmp(&read, &item, sizeof(Item)), 0);
  // The loader must stop exactly at the end, because in a longer file the next chunk follows
  // there.
  EXPECT_EQ(source.position(), bytes.size());
}

TEST_F(ItemTest, OlderItemChunksDeriveTheFieldsTheyLack) {
  // These two values are the present moment from which missing recharge fields are worked out.
  Game.CurrentPointInTime = 100'000;
  Game.Vitals.turnCounter = 50;
  const std::string bytes = ItemBytes(SampleItem());
  Item v1 = *NewItem();
  MemorySource source1(AsVersion(bytes, 1));
  ASSERT_TRUE(LoadItemChunk(source1, v1));
  EXPECT_EQ(v1.uid, 4321);
  // Version 1 has no recharge data at all, so each of these fields becomes -1, meaning none.
  for (int64_t field : {v1.recharge_end_time, int64_t{v1.recharge_end_turn}, v1.active_until,
                        v1.recharge_start_time, int64_t{v1.recharge_start_turn}}) {
    EXPECT_EQ(field, -1);
  }
  EXPECT_EQ(v1.weapon_experience, 0);
  Item v2;
  MemorySource source2(AsVersion(bytes, 2));
  ASSERT_TRUE(LoadItemChunk(source2, v2));
  // Version 2 holds the end time but no end turn. The remaining time at 1,000 units a turn gives
  // 899,999,900 turns, and with the present turn 50 the end is 899,999,950.
  EXPECT_EQ(v2.recharge_end_turn, 50 + (900'000'000'000 - 100'000) / 1000);
  // The start is not stored either, so the recharge counts as begun at the moment of loading.
  EXPECT_EQ(v2.recharge_start_time, 100'000);
  EXPECT_EQ(v2.recharge_start_turn, 50);
  Item v3;
  MemorySource source3(AsVersion(bytes, 3));
  ASSERT_TRUE(LoadItemChunk(source3, v3));
  // From version 3 on the end turn is read from the chunk and no longer worked out; the start
  // still comes from the present.
  EXPECT_EQ(v3.recharge_end_turn, 5000);
  EXPECT_EQ(v3.recharge_start_time, 100'000);
  EXPECT_EQ(v3.recharge_start_turn, 50);
  Item v4;
  MemorySource source4(AsVersion(bytes, 4));
  ASSERT_TRUE(LoadItemChunk(source4, v4));
  EXPECT_EQ(v4.recharge_start_turn, 4000);
  // The sample has experience, but version 4 ends before that field, so it loads as 0.
  EXPECT_EQ(v4.weapon_experience, 0);
}

TEST_F(ItemTest, AnItemTheGameCouldNotHaveWrittenIsRefused) {
  const std::string good = ItemBytes(SampleItem());
  struct Refusal {
    const char* label;
    std::function<void(std::string&)> spoil;
    std::string error;
  };
  // Each entry damages one thing in a good chunk. The limits are tried just outside the valid
  // range: the count itself above, and -1 for a kind or -2 for a prefix below, since -1 is a valid
  // prefix.
  const Refusal refusals[] = {
      {"version 6", [](std::string& b) { PutWord(b, 4, 6); }, "Found chunk 'ITEM' with invalid version 6."},
      {"version 0", [](std::string& b) { PutWord(b, 4, 0); }, "Found chunk 'ITEM' with invalid version 0."},
      {"another tag", [](std::string& b) { b[0] = 'X'; }, "Expected chunk 'ITEM' not found."},
      {"kind past the last", [](std::string& b) { PutWord(b, kIdAt, kItemKindCount); },
       Format("The file holds an item of unknown kind %d.", kItemKindCount)},
      {"kind -1", [](std::string& b) { PutWord(b, kIdAt, -1); }, "The file holds an item of unknown kind -1."},
      {"prefix past the last", [](std::string& b) { PutWord(b, kPrefixAt, kPrefixCount); },
       Format("The file holds an unknown prefix %d.", kPrefixCount)},
      {"prefix -2", [](std::string& b) { PutWord(b, kPrefixAt, -2); }, "The file holds an unknown prefix -2."},
      {"suffix past the last", [](std::string& b) { PutWord(b, kSuffixAt, kSuffixCount); },
       Format("The file holds an unknown suffix %d.", kSuffixCount)},
      {"no melee dice", [](std::string& b) { PutWord(b, kMeleeDiceAt, 0); },
       "The file holds damage dice without a count."},
      {"no missile dice", [](std::string& b) { PutWord(b, kMissileDiceAt, -3); },
       "The file holds damage dice without a count."},
      {"no pieces", [](std::string& b) { b.replace(kPiecesAt, 8, std::string(8, '\0')); },
       "The file holds a stack without pieces."},
      {"endless name", [](std::string& b) { b.replace(kItemNameAt, 30, std::string(30, 'a')); },
       "The file holds an item text without its end."},
      {"endless note", [](std::string& b) { b.replace(kNoteAt, 21, std::string(21, 'b')); },
       "The file holds an item text without its end."},
      {"corpse of no monster",
       [](std::string& b) {
         // The meaning of special depends on the kind, so the dagger must first become a corpse
         // before its special is checked as a monster. The spellbook below needs the same for its
         // spell.
         PutWord(b, kIdAt, kCorpse);
         PutWord(b, kSpecialAt, kMonsterKindCount);
       },
       Format("The file holds an unknown monster kind %d.", kMonsterKindCount)},
      {"book of no spell",
       [](std::string& b) {
         PutWord(b, kIdAt, kSpellbook);
         PutWord(b, kSpecialAt, -1);
       },
       "The file holds an unknown spell -1."},
      {"short", [](std::string& b) { b.resize(b.size() - 1); }, "The file ends inside an item."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.label);
    // A new copy for each case, so that the damage does not add up.
    std::string bytes = good;
    r.spoil(bytes);
    Item target;
    // A marker: the target must still hold 5 afterwards, which shows that a refused load does not
    // write the id it has read.
    target.id = 5;
    std::string error;
    MemorySource source(bytes);
    EXPECT_FALSE(LoadItemChunk(source, target, &error));
    EXPECT_EQ(error, r.error);
    EXPECT_EQ(target.id, 5);
  }
}

TEST_F(ItemTest, TheLevelsPilesRoundTripAndLearnWhatTheGameLearnt) {
  MemorySink empty;
  ASSERT_TRUE(SaveLevelItemsChunk(empty));
  // A level without items still gets its chunk: the tag, version 1 and a count of 0 squares.
  EXPECT_EQ(empty.bytes, "LITS" + Word(1) + Word(0));
  std::unique_ptr<Item> unknown = Known(kPotionOfHealing);
  // Differs from the second potion in this field alone, which keeps the two apart as separate
  // stacks when they are saved.
  unknown->known = 0;
  AddItemAt(3, 4, std::move(unknown));
  AddItemAt(3, 4, Known(kPotionOfHealing));
  // The last square of the map, column 79 and row 19, has to survive as well.
  AddItemAt(79, 19, Known(kDagger, 5));
  MemorySink sink;
  ASSERT_TRUE(SaveLevelItemsChunk(sink));
  // Emptied before loading, so the piles found below can come only from the chunk.
  ClearLevelItems();
  SetItemTypeKnown(kPotionOfHealing, true);  // learnt while the level was away
  MemorySource source(sink.bytes);
  ASSERT_TRUE(LoadLevelItemsChunk(source));
  EXPECT_EQ(source.position(), sink.bytes.size());
  ASSERT_EQ(CountItemStacksAt(3, 4), 1);  // now equal, the two merge
  EXPECT_EQ(GetListItem(GetItemListAt(3, 4), 0)->pieces, 2);
  EXPECT_EQ(CountItemsAt(79, 19), 5);
}

TEST_F(ItemTest, LevelItemsOffTheMapOrWithoutEntriesAreRefused) {
  const std::string item = ItemBytes(*Known(kDagger));
  // Builds one square: the number of entries as a word, column and row as single bytes, then one
  // item whatever number is announced.
  auto pile = [&item](int32_t entries, uint8_t x, uint8_t y) {
    return Word(entries) + std::string(1, static_cast<char>(x)) + std::string(1, static_cast<char>(y)) + item;
  };
  const std::string head = "LITS" + Word(1);
  struct Refusal {
    const char* label;
    std::string bytes;
    const char* error;
  };
  // The map has 80 times 20, or 1600, squares, so 1601 is the first count too many. The last case
  // announces two squares but holds one, so its pile is placed before the data ends; the check
  // after the loop relies on that.
  const Refusal refusals[] = {
      {"version 2", "LITS" + Word(2) + Word(0), "Found chunk 'LITS' with invalid version 2."},
      {"too many squares", head + Word(1601), "The level's items lie on 1601 squares of a map of 1600."},
      {"negative squares", head + Word(-1), "The level's items lie on -1 squares of a map of 1600."},
      {"no entries", head + Word(1) + pile(0, 1, 1), "An item pile at (1, 1) has 0 entries."},
      {"column 80", head + Word(1) + pile(1, 80, 1), "An item pile lies off the map at (80, 1)."},
      {"row 20", head + Word(1) + pile(1, 1, 20), "An item pile lies off the map at (1, 20)."},
      {"short", head + Word(2) + pile(1, 1, 1), "The file ends inside the level's items."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.label);
    std::string error;
    MemorySource source(r.bytes);
    EXPECT_FALSE(LoadLevelItemsChunk(source, &error));
    EXPECT_EQ(error, r.error);
  }
  // A read that fails keeps the piles it placed.
  EXPECT_TRUE(HasItemsAt(1, 1));
}

// A GITD chunk of `kinds` kinds as a release with that many would write it.
std::string GlobalChunk(int32_t kinds, const std::function<void(int, int32_t*)>& record = {}) {
  std::string bytes = "GITD" + Word(1) + Word(77) + Word(kinds);
  // The counts and appearances follow in two runs of their own after the records, so they are
  // collected here while the records are written.
  std::vector<int32_t> counts(kinds), appearances(kinds);
  for (int kind = 0; kind < kinds; ++kind) {
    // In order: known, identified, weight, times created and appearance. Kind 7, for example, gets
    // 1, 0, 107, 2 and 7.
    int32_t fields[5] = {kind % 2, kind % 3 == 0 ? 1 : 0, 100 + kind, kind % 5, kind};
    // Lets a refusal test change single fields; an empty function leaves the values above as they
    // are.
    if (record) record(kind, fields);
    bytes += Word(fields[0]) + Word(fields[1]) + Word(fields[2]);
    counts[kind] = fields[3];
    appearances[kind] = fields[4];
  }
  for (int32_t count : counts) bytes += Word(count);
  for (int32_t appearance : appearances) bytes += Word(appearance);
  return bytes + Word(0);
}

TEST_F(ItemTest, TheGlobalItemStateRoundTripsInFiveWordsAKind) {
  SetItemTypeKnown(kPotionOfHealing, true);
  SetItemTypeIdentified(kLongSword, true);
  SetFrequencyOfType(kGoldPiece, 123);
  SetItemTypeCreationCount(kSpellbook, 4);
  // Read and not set, since the test only needs to find the same appearance again after loading.
  const int appearance = AppearanceOfType(kPotionOfHealing);
  SetItemUidCounter(991);
  // The weight of one kind was changed above, so the sums have to be brought in line with it.
  RecomputeItemFrequencySums();
  MemorySink sink;
  ASSERT_TRUE(SaveGlobalItemChunk(sink));
  // The header, the serial counter, the count of kinds, five words a kind
  // and the artifacts' total.
  ASSERT_EQ(sink.bytes.size(), static_cast<size_t>(kChunkHeaderSize + 4 * (3 + 5 * kItemKindCount)));
  // Resets the knowledge, so that the values checked below must come from the chunk.
  InitializeItems();
  MemorySource source(sink.bytes);
  ASSERT_TRUE(LoadGlobalItemChunk(source));
  EXPECT_EQ(source.position(), sink.bytes.size());
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfHealing));
  EXPECT_TRUE(WasItemTypeIdentified(kLongSword));
  EXPECT_EQ(FrequencyOfType(kGoldPiece), 123);
  EXPECT_EQ(ItemTypeCreationCount(kSpellbook), 4);
  EXPECT_EQ(AppearanceOfType(kPotionOfHealing), appearance);
  EXPECT_EQ(GetItemUidCounter(), 991);
  MemorySink again;
  ASSERT_TRUE(SaveGlobalItemChunk(again));
  // Equal bytes on a second save also cover the kinds that are not checked one by one.
  EXPECT_EQ(again.bytes, sink.bytes);
}

TEST_F(ItemTest, AGameOfFewerKindsLeavesTheNewOnesUnknownInTheirOwnLook) {
  constexpr int kOlderKinds = kItemKindCount - 6;
  // This kind lies behind the older range, so the chunk says nothing about it. What is set here
  // must be cleared by the load and not survive from the running game.
  SetItemTypeKnown(kItemKindCount - 3, true);
  SetAppearanceOfType(kItemKindCount - 3, 12);
  MemorySource source(GlobalChunk(kOlderKinds));
  ASSERT_TRUE(LoadGlobalItemChunk(source));
  EXPECT_EQ(GetItemUidCounter(), 77);
  EXPECT_TRUE(IsItemTypeKnown(kClub));
  // The chunk gives each kind a weight of 100 plus its number, so 110 belongs to kind 10.
  EXPECT_EQ(FrequencyOfType(kLeatherArmor), 110);
  for (int kind = kOlderKinds; kind < kItemKindCount; ++kind) {
    EXPECT_FALSE(IsItemTypeKnown(kind));
    EXPECT_FALSE(WasItemTypeIdentified(kind));
    EXPECT_EQ(ItemTypeCreationCount(kind), 0);
    // A kind the older game did not know gets its own number as its appearance, in place of the 12
    // set above.
    EXPECT_EQ(AppearanceOfType(kind), kind);
  }
}

TEST_F(ItemTest, GlobalItemStateTheGameCouldNotHaveWrittenChangesNothing) {
  struct Refusal {
    const char* label;
    std::string bytes;
    std::string error;
  };
  // The index into f picks the damaged field: 2 is the weight, 3 the count and 4 the appearance.
  // The damaged kinds stand behind good ones, so a loader that stored values while reading would
  // already have changed something.
  const Refusal refusals[] = {
      {"more kinds", GlobalChunk(kItemKindCount + 1),
       Format("VARN %s provides only %d of the %d requested items.", kShortVersionText,
              kItemKindCount, kItemKindCount + 1)},
      {"negative kinds", "GITD" + Word(1) + Word(0) + Word(-4), "The file holds knowledge of -4 item kinds."},
      {"negative weight", GlobalChunk(kItemKindCount, [](int kind, int32_t* f) { if (kind == 7) f[2] = -1; }),
       "The item kind 7 has a negative weight or count."},
      {"huge weight", GlobalChunk(kItemKindCount, [](int kind, int32_t* f) { if (kind == 5) f[2] = INT32_MAX; }),
       "The item kind 5 has a weight of 2147483647; at most 50000 is possible."},
      {"negative count", GlobalChunk(kItemKindCount, [](int kind, int32_t* f) { if (kind == 9) f[3] = -2; }),
       "The item kind 9 has a negative weight or count."},
      {"appearance past the last",
       GlobalChunk(kItemKindCount, [](int kind, int32_t* f) { if (kind == 3) f[4] = kItemKindCount; }),
       Format("The item kind 3 wears an unknown appearance %d.", kItemKindCount)},
      {"version 2", "GITD" + Word(2), "Found chunk 'GITD' with invalid version 2."},
      {"short", GlobalChunk(kItemKindCount).substr(0, 1000), "The file ends inside the item knowledge."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.label);
    std::string error;
    MemorySource source(r.bytes);
    EXPECT_FALSE(LoadGlobalItemChunk(source, &error));
    EXPECT_EQ(error, r.error);
    // The counter is still at its starting value, although the chunks carry 77 or 0.
    EXPECT_EQ(GetItemUidCounter(), -1);
    // The generated chunks mark the club as known and give the leather armor a weight of 110, so
    // these two checks would notice a load that was only partly applied.
    EXPECT_FALSE(IsItemTypeKnown(kClub));
    EXPECT_EQ(FrequencyOfType(kLeatherArmor), GetItemDefinition(kLeatherArmor).frequency);
  }
}

}  // namespace
}  // namespace varn
