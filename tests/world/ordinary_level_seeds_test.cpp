// Ordinary levels are a pure function of their seed: the levels of 200
// seeds (each main-dungeon depth about four times) are hashed, with the
// state the random generator is left in, and compared with the record
// tests/recorded/ordinary_levels.txt. A faster builder must build the very
// same levels from the very same draws. Beside each hash the record names
// the monsters and items the level holds and what it says, so that a new
// kind drawn at random shows where it now stands, once `make records
// REDRAW=1` draws them from it: until then the levels are drawn from the
// kinds the record's heading names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "items/item_chunks.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_chunks.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/recorded_draws.h"
#include "tests/support/recorded_lines.h"
#include "tests/world/level_fixture.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/traps.h"

namespace varn {
namespace {

using test::LevelTest;
using test::MemorySink;

constexpr int kDeepestDepth = 49;

uint64_t Fnv1a(uint64_t hash, const std::string& bytes) {
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Everything the level file keeps of the level, its messages, and where
// the random generator stands after it.
uint64_t HashBuiltLevel() {
  MemorySink sink;
  EXPECT_TRUE(SaveLevelMapChunk(sink));
  EXPECT_TRUE(SaveTrapChunk(sink));
  EXPECT_TRUE(SaveRoomsChunk(sink));
  EXPECT_TRUE(SaveLevelJsonChunk(sink));
  EXPECT_TRUE(SaveLevelItemsChunk(sink));
  EXPECT_TRUE(SaveLevelMonstersChunk(sink));
  sink.bytes += GetCapturedMessages();
  const RandomGeneratorState generator = GetRandomGeneratorState();
  sink.bytes.append(reinterpret_cast<const char*>(generator.permutation.data()),
                    generator.permutation.size());
  sink.bytes += static_cast<char>(generator.output_index);
  sink.bytes += static_cast<char>(generator.mixing_index);
  return Fnv1a(0xcbf29ce484222325ULL, sink.bytes);
}

// The names of a list, sorted, a name met more than once with its count.
std::string NameList(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  std::string list;
  for (size_t n = 0; n < names.size();) {
    size_t same = n;
    while (same < names.size() && names[same] == names[n]) ++same;
    if (!list.empty()) list += ", ";
    list += names[n];
    if (same - n > 1) list += Format(" x%d", static_cast<int>(same - n));
    n = same;
  }
  return list;
}

std::string ItemName(const Item& item) {
  if (item.id == kCorpse) return std::string(GetMonsterTypeName(item.special)) + " corpse";
  return std::string(GetItemDefinition(item.id).name);
}

// The lines of one built level: its seed, depth and hash, then what it holds.
void DescribeBuiltLevel(int seed, int depth, uint64_t hash, const std::string& messages,
                        std::vector<std::string>& lines) {
  std::vector<std::string> monsters;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    monsters.emplace_back(GetMonsterTypeName(node->monster->type));
  }
  std::vector<std::string> items;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!HasItemsAt(x, y)) continue;
      for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
        items.push_back(ItemName(*node->item));
      }
    }
  }
  lines.push_back(Format("seed %d, depth %d: %016" PRIx64, seed, depth, hash));
  lines.push_back("  monsters: " + NameList(monsters));
  lines.push_back("  items: " + NameList(items));
  if (!messages.empty()) lines.push_back("  says: " + messages);
}

class LevelRecord : public LevelTest {
 protected:
  test::RecordDraws draws_{"ordinary_levels"};
};

TEST_F(LevelRecord, OrdinaryLevelsOf200SeedsAreTheRecordedOnes) {
  Game.Vitals.level = 10;  // deep enough to meet rivers
  SeedRandomAfresh(7);
  BuildNewGameWorld();
  std::vector<std::string> lines;
  for (int seed = 1; seed <= 200; ++seed) {
    const int depth = 1 + seed % kDeepestDepth;
    Game.CurrentLevelRow = static_cast<int16_t>(depth);
    Game.CurrentLevelColumn = 0;
    CurrentLevelInfo().Kind = -1;
    CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(depth);
    SeedRandomAfresh(static_cast<uint32_t>(seed));
    ResetFreeAdjacentSquareOrder();
    ClearCapturedMessages();
    BuildLevel();
    const std::string messages = GetCapturedMessages();
    DescribeBuiltLevel(seed, depth, HashBuiltLevel(), messages, lines);
  }
  draws_.ExpectRecord(
      "The ordinary level built from each of 200 seeds at depth 1 + seed % 49,\n"
      "as LevelRecord.OrdinaryLevelsOf200SeedsAreTheRecordedOnes builds them: the\n"
      "hash of all the level file keeps, its messages and the random generator\n"
      "after it; the monsters and items (by kind) it holds; what it says.",
      lines);
}

}  // namespace
}  // namespace varn
