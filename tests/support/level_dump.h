// The level dump of the test build read back, for end-to-end tests that
// check what the builder made or look for their way on a level. The game
// writes it when VARN_TEST_LEVEL_DUMP names a file (world/level_dump.h):
// every level built replaces the one before.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

struct DumpedItem {
  int x = 0;
  int y = 0;
  int kind = 0;
};

struct DumpedFeature {
  int x = 0;
  int y = 0;
  int feature = 0;
};

struct DumpedMonster {
  int x = 0;
  int y = 0;
  int type = 0;
  int attitude = 0;
};

struct DumpedLevel {
  int row = -1;  // the level's slot
  int column = -1;
  int kind = -1;
  std::vector<std::string> rows;  // each square's tile + 33, row by row
  std::vector<DumpedItem> items;  // pile by pile
  std::vector<DumpedFeature> features;
  std::vector<DumpedMonster> monsters;

  bool empty() const { return rows.empty(); }
  // The tile of the square; -1 off the map.
  int TileAt(int x, int y) const;
  // The monsters of the type.
  std::vector<DumpedMonster> MonstersOfType(int type) const;
  // The monsters within `distance` squares of (x, y), each way.
  std::vector<DumpedMonster> MonstersWithin(int x, int y, int distance) const;
};

// The level the dump holds (the builder writes it, and again once the
// level's first random monsters are placed); an empty one when there is no dump yet.
DumpedLevel ReadLevelDump(const std::string& path);

}  // namespace varn::test
