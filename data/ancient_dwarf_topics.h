// What the ancient dwarf of the dwarven city talks about: the words a
// player may type to him, in the order they are tried, with his answer to
// each; and his six remarks on a word spoken in a strange voice. Read by
// town/ancient_dwarf.cpp.
#pragma once

namespace varn {

inline constexpr int kAncientDwarfTopicCount = 52;
inline constexpr int kAncientDwarfStrangeWordReplies = 6;
// A topic word is compared in its first letters only, at most these many.
inline constexpr int kAncientDwarfTopicLetters = 5;

// Topic n is the n-th row. A row without a reply is answered by the
// conversation itself (his quests, the portal).
struct AncientDwarfTopicEntry {
  const char* keyword;
  const char* reply;
};

extern const AncientDwarfTopicEntry AncientDwarfTopicTable[kAncientDwarfTopicCount];
extern const char* const AncientDwarfStrangeWordTable[kAncientDwarfStrangeWordReplies];

// The topics with answers of their own.
inline constexpr int kAncientDwarfQuestTopic = 0;
inline constexpr int kAncientDwarfDurekTopic = 4;
inline constexpr int kAncientDwarfGateTopic = 12;
inline constexpr int kAncientDwarfPortalTopic = 13;
inline constexpr int kAncientDwarfOrcTopic = 26;

}  // namespace varn
