// The lines of the waiting horde, the fungoids and the inn.
#include "data/short_dialogue_lines.h"

namespace varn {

// Valid indexes are 0-7. The bound is fixed by the header, so dropping a line without lowering the
// count leaves a null pointer in the last slot.
const char* const WaitingHordeLines[kWaitingHordeLineCount] = {
    "A rat is in the cellar!",
    "Can't go down dat damned stair",
    "We have been waiting - but he won't come!",
    "What's going on? How much longer will this take?",
    "We are so close to slaughtering that damned dwarf - just one stairway between 'im and us!",
    "Are you conspiring with dat damned dwarf? Nah, you wouldn't dare that, would you?",
    "We hates Durek!",
    "The empire must end!",
};

// The asterisks and capitals are part of the text itself, not markup handled here. Valid indexes
// are 0-9.
const char* const FungoidLines[kFungoidLineCount] = {
    "Evil, evil...",
    "Must protect!",
    "Go away",
    "Nasty, nasty, cutting...",
    "Snippy evil, nasty!",
    "Ravaged, cut and felled.... evil!",
    "Bitter blade... nasty, nasty!",
    "Leave alone!",
    "Go, go, go! *NASTY!*",
    "*EVIL!* *MUST GO!!!*",
};

// Adjacent string literals join into one entry, so only the commas separate the six rumours. A
// comma lost between two of them would merge them and leave the last slot null, with no compile
// error. Since the rumours are told in order, the opening greeting has to stay at index 0.
const char* const InnRumourTable[kInnRumourCount] = {
    "Here ye can get the rumors. If ye want the hard facts, talk to our elder!",
    "Two of the greatest treasures of our race are an axe and a shield of one of our "
    "forefathers. No idea where the axe is but I hear that the shield can be gained from our "
    "elder if ye prove yer mettle!",
    "Be careful with witches. A brilliant mage from my hometown lost his mind over one such "
    "beast and never recovered.",
    "Rumor has it that our world is a living being and has a fiery heart. I wonder if Redizizi "
    "is female and could fall in love with me...",
    "Legend has it that a mystic of our race is hiding in a secret place in this city. It is "
    "said that he will reward generously the first being of pure heart he meets.",
    "I always yearned to see the halls of our forefathers. They were masters of mechanics and "
    "magic and their creations must be awesome to behold!",
};

}  // namespace varn
