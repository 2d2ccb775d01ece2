#include "data/content_counts.h"

#include <iterator>

#include "data/hint_texts.h"
#include "data/item_description_texts.h"
#include "data/item_table.h"
#include "data/monster_table.h"
#include "data/spell_table.h"
#include "data/talent_table.h"

namespace varn {

int MonsterKindCount() { return static_cast<int>(MonsterDefinitionTable.size()); }
int BaseItemKindCount() { return ItemDefinitionCount(); }
// Every prefix and suffix has its sentence; magic/item_description.cpp ties
// these counts to those of items/item_affixes.h.
int ItemPrefixCount() { return kPrefixDescriptionCount; }
int ItemSuffixCount() { return kSuffixDescriptionCount; }
int SpellCount() { return static_cast<int>(std::size(SpellDefinitionTable)); }
int TalentCount() { return static_cast<int>(std::size(TalentDefinitionTable)); }
int DesignedLevelCount() { return kDesignedLevelCount; }
int HintCount() { return static_cast<int>(HintTextTable.size()); }

}  // namespace varn
