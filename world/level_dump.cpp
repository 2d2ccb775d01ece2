/*
 * Writes the current level as text: one header line, the tile picture, then lists of items,
 * features and monsters, and does nothing unless an environment variable gives a path that can be
 * opened.
 */
#include "world/level_dump.h"

#ifdef VARN_TEST_SEAMS

#include <cstdio>
#include <cstdlib>

#include "core/terminal.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"

namespace varn {

void WriteLevelDumpIfAsked() {
  const char* path = std::getenv("VARN_TEST_LEVEL_DUMP");
  if (path == nullptr || *path == '\0') return;
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) return;
  std::fprintf(file, "level %d %d %d %d %d\n", Game.CurrentLevelRow, Game.CurrentLevelColumn,
               CurrentLevelKind(), MapWidth, MapRows());
  for (int y = 0; y < MapRows(); ++y) {
    // The picture runs row by row, unlike the lists below. Adding 33 lifts tile 0 to '!', past the
    // space and the line break, so tile 2 prints as '#'.
    for (int x = 0; x < MapWidth; ++x) std::fputc(33 + GetTile(x, y), file);
    std::fputc('\n', file);
  }
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!HasItemsAt(x, y)) continue;
      // The list's head node is skipped, so printing starts with the first real item; the monster
      // list below is walked the same way.
      for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
        std::fprintf(file, "item %d %d %d\n", x, y, node->item->id);
      }
    }
  }
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const int feature = GetFeature(x, y);
      if (feature != 0) std::fprintf(file, "feature %d %d %d\n", x, y, feature);
    }
  }
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    std::fprintf(file, "monster %d %d %d %d\n", monster->x, monster->y, monster->type, monster->attitude);
  }
  std::fclose(file);
}

}  // namespace varn

#endif  // VARN_TEST_SEAMS
