#include "data/content_counts.h"

#include <iterator>

#include "data/item_table.h"
#include "data/monster_table.h"
#include "data/spell_table.h"

namespace varn {

// Tables that are not compiled in yet report the size they are built to.
int MonsterKindCount() { return static_cast<int>(MonsterDefinitionTable.size()); }
int BaseItemKindCount() { return ItemDefinitionCount(); }
int ItemPrefixCount() { return 63; }
int ItemSuffixCount() { return 43; }
int SpellCount() { return static_cast<int>(std::size(SpellDefinitionTable)); }
int TalentCount() { return 100; }
int DesignedLevelCount() { return 129; }
int RoomEventCount() { return 12; }
int RoomFeatureCount() { return 30; }
int HintCount() { return 69; }

}  // namespace varn
