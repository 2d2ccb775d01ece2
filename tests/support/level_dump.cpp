/*
 * Reads the text of a level dump into a DumpedLevel and answers questions about it. The dump is
 * read front to back: a header line, as many map rows as the header says, then one tagged line for
 * each item, feature or monster. The lookups scan the lists read here and return copies in the
 * order of the dump.
 */
#include "tests/support/level_dump.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace varn::test {

int DumpedLevel::TileAt(int x, int y) const {
  // The row is checked first, since the column is measured against that row's own length.
  if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 ||
      x >= static_cast<int>(rows[y].size())) {
    return -1;
  }
  // Undoes the shift of the dump: '!' (33) is tile 0, '#' (35) is tile 2.
  return rows[y][x] - 33;
}

std::vector<DumpedMonster> DumpedLevel::MonstersOfType(int type) const {
  std::vector<DumpedMonster> found;
  for (const DumpedMonster& monster : monsters) {
    if (monster.type == type) found.push_back(monster);
  }
  return found;
}

std::vector<DumpedMonster> DumpedLevel::MonstersWithin(int x, int y, int distance) const {
  std::vector<DumpedMonster> found;
  for (const DumpedMonster& monster : monsters) {
    // Each axis is compared alone, so the area is a square: distance 1 covers the 3 by 3 squares
    // around (x, y).
    if (std::abs(monster.x - x) <= distance && std::abs(monster.y - y) <= distance) {
      found.push_back(monster);
    }
  }
  return found;
}

DumpedLevel ReadLevelDump(const std::string& path) {
  DumpedLevel level;
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line)) return level;
  std::istringstream header(line);
  std::string word;
  int width = 0;
  int height = 0;
  header >> word >> level.row >> level.column >> level.kind >> width >> height;
  // The height is tested before the read; the other way round, the first tagged line would be
  // swallowed after the last row.
  for (int y = 0; y < height && std::getline(file, line); ++y) level.rows.push_back(line);
  while (std::getline(file, line)) {
    std::istringstream entry(line);
    entry >> word;
    if (word == "item") {
      DumpedItem item;
      entry >> item.x >> item.y >> item.kind;
      level.items.push_back(item);
    } else if (word == "feature") {
      DumpedFeature feature;
      entry >> feature.x >> feature.y >> feature.feature;
      level.features.push_back(feature);
    } else if (word == "monster") {
      DumpedMonster monster;
      entry >> monster.x >> monster.y >> monster.type >> monster.attitude;
      level.monsters.push_back(monster);
    }
  }
  return level;
}

}  // namespace varn::test
