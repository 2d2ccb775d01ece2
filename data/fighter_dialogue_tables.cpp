// Said as arguments, never as formats.
#include "data/fighter_dialogue_tables.h"

namespace varn {

// Each row gives its number three times, as a word, as digits and as an integer. The three must be
// changed together, or the spoken and the numeric forms would disagree.
const DrunkenDwarfName DrunkenDwarfNameTable[kDrunkenDwarfNameCount] = {
    {"Reith'net", "thirteen", "13", 13},
    {"Net", "ten", "10", 10},
    {"Neif'fet", "fifteen", "15", 15},
    {"Gieen'het", "eighteen", "18", 18},
};

// The count in the header fixes the size of this array. A line too many doesn't compile, but a
// line too few leaves a null pointer at the end, so text and count must change together.
const char* const DrunkenDwarfTauntTable[kDrunkenDwarfTauntCount] = {
    "Ha! Ye art even more stupid than me!",
    "Art ye drunk?",
    "Idiot!",
    "Ye bumbling fool doesn't deserve ye key!",
    "Hahahahahahaha!",
    "Me thinks you should think more!",
    "Na, close one, but wrong!",
    "Try harder!",
};

// Long tips are split into neighbouring string literals, which the compiler joins. The comma alone
// ends a tip: with one missing, two tips would run together and the last entry would be null.
const char* const GladiatorTipTable[kGladiatorTipCount] = {
    "Never fight facing the sun!",
    "Beware of opponents that can turn invisible... these fights are death traps!",
    "Lighter weapons usually bring more speed... but I prefer to pack heavy stuff because it "
    "downs your opponent faster!",
    "Take good care of your scars... I have collected thousands of them over the centuries and "
    "my skin is really tough as a consequence... but if I hadn't taken good care of them I "
    "probably no longer could move!",
    "Watch the ratlings... sneaky bastards!",
    "It's really fun to fight for centuries... the purses raise steadily... one day I will buy "
    "me a kingdom!",
    "Nothing's better than the adrenaline rush when you are confined in the arena and face a "
    "battle to the death!",
    "Nowadays they have all kinds of monsters in the arena. In me youth they just had fighters "
    "from civilized races...",
    "Never flee the arena... you will suffer for it!",
};

// Unlike the tips, these lines end without punctuation, so whatever prints them has to supply the
// rest of the sentence.
const char* const ArenaGreetingTable[kArenaGreetingCount] = {
    "Nice to see ya once more",
    "Good to meet ye again",
    "Well met",
    "Good ta see ye once more",
};

}  // namespace varn
