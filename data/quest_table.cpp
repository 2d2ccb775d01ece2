/*
 * Holds the wording and experience of the quests as constant rows. A row's position is its quest
 * number, so the named numbers in the header, such as kFindVezavozQuest = 28, hold only while the
 * order stays as it is. The header's extern declaration gives the table external linkage; without
 * it a const at namespace scope would be local to this source.
 */
#include "data/quest_table.h"

namespace varn {

// One row too many fails to compile, but one too few compiles and leaves row 36 with a null
// phrase. An award of 0 does not mean a missing ending: quest 23 gives 0 for its first and 250 for
// its second.
const QuestDefinition QuestTable[kQuestCount] = {
    {"become the arena champion", 100, nullptr, 0},
    {"vanquish the ogre tribe", 250, nullptr, 0},
    {"slay the terror daemon", 200, nullptr, 0},
    {"venture past the living forest", 200, nullptr, 0},
    {"venture deeper into the caverns of chaos", 300, nullptr, 0},
    // Found on the first visit of the place, without a giver.
    {"travel to the bandit hideout", 0, nullptr, 0},
    {"to find the puppy cave", 50, nullptr, 0},
    {"enter the frost giant caves", 100, nullptr, 0},
    {"find the dungeon near the village", 30, nullptr, 0},
    {"find a beautiful park", 200, nullptr, 0},
    {"enter the corrupted glade", 200, nullptr, 0},
    {"slay the vile sorcerer who enslaved Dovad", 250, nullptr, 0},
    {"free the spirit of Dovad Ruzavur", 2000, "free the soul of Dovad Ruzavur", 300},
    {"slay the greater white unicorn", 500, nullptr, 0},
    {"slay the chaos diplomat", 0, nullptr, 0},
    {"slay the crime lord", 25, nullptr, 0},
    {"slay the healer", 100, nullptr, 0},
    {"slay the frost giant jarl", 3000, nullptr, 0},
    {"slay the greater black unicorn", 3000, nullptr, 0},
    {"prove your thieving skills", 1250, nullptr, 0},
    {"slay Morvuld, the raider lord", 300, nullptr, 0},
    {"slay Hotzenplotz", 500, nullptr, 0},
    {"slay Filk", 10000, nullptr, 0},
    {"try rescuing the puppy dog", 0, "rescue the puppy dog", 250},
    {"kill the enemy of the ancient karmic wyrm", 5000, nullptr, 0},
    {"slay %s", 0, nullptr, 0},
    {"slay %s", 0, nullptr, 0},
    {"slay %s", 0, nullptr, 0},
    {"find Vezavoz", 5, nullptr, 0},
    {"talk to three important people", 10, nullptr, 0},
    {"find the caves of Chaos", 100, nullptr, 0},
    {"slay the village druid", 500, nullptr, 0},
    {"slay the seraphim of order", 10000, nullptr, 0},
    {"slay the master thief", 200, nullptr, 0},
    {"slay the ancient dwarf", 1000, nullptr, 0},
    {"slay the black druid", 250, nullptr, 0},
    {"kill the sheriff", 50, nullptr, 0},
};

}  // namespace varn
