// The sizes of the game's fixed content tables, as the -D option reports
// them, each taken from its table or from the constant that sizes it. (The
// room events and features are counted in world/rooms.h, which this unit
// cannot see; the option reports those itself.)
#pragma once

namespace varn {

// No compiled table holds the designed levels yet; this is the number they
// are built to.
inline constexpr int kDesignedLevelCount = 129;

int MonsterKindCount();
int BaseItemKindCount();
int ItemPrefixCount();
int ItemSuffixCount();
int SpellCount();
int TalentCount();
int DesignedLevelCount();
int HintCount();

}  // namespace varn
