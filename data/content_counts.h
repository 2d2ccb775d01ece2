// The sizes of the game's fixed content tables, as the -D option reports
// them. A count whose table exists is taken from the table itself.
#pragma once

namespace varn {

int MonsterKindCount();
int BaseItemKindCount();
int ItemPrefixCount();
int ItemSuffixCount();
int SpellCount();
int TalentCount();
int DesignedLevelCount();
int RoomEventCount();
int RoomFeatureCount();
int HintCount();

}  // namespace varn
