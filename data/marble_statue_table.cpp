// The inscriptions of the marble statues, by inscription number (the
// statue's `special`): the hero's title, shown in the statue's name, and the
// epitaph read from its plinth.
#include "data/marble_statue_table.h"

namespace varn {

// Holds the fixed text of the marble statues as title and epitaph pairs, found by position alone.
// A statue's `special` is used as the index, so the usable numbers run from 0 to 13 and the array
// itself does no range check. Both parts of an entry name the same hero, so they have to be edited
// together. The strings are literals that live for the whole run, and readers only borrow the
// pointers.
const MarbleStatueInscription MarbleStatueInscriptionTable[kMarbleStatueInscriptionCount] = {
    {"Oswin Tallbrook, the human fighter",
     "Oswin Tallbrook held the ford at Greyrush for a night and a day, until the last of the river folk had "
     "crossed behind his shield."},
    {"Maelis Evendew, the high elven wizard",
     "Maelis Evendew sang the burning library of Tessa to sleep and carried its last unburnt book out through "
     "the smoke."},
    {"Durgan Flintbeard, the dwarven weaponsmith",
     "Durgan Flintbeard forged a thousand blades and never sold one to a raider; the thousand-and-first broke "
     "the warlord Skarrn."},
    {"Pell Underbough, the hurthling thief",
     "Pell Underbough stole the iron key of the Black Pits from a sleeping ogre chief and freed forty captives "
     "before dawn."},
    {"Sister Ilvane, the human priest",
     "Sister Ilvane walked alone into the plague town of Marrow and tended the sick until the fever left it "
     "forever."},
    {"Kethra Nightwhisper, the gray elven ranger",
     "Kethra Nightwhisper tracked the white stag of Olden Wood for nine winters and let it go when at last she "
     "caught it."},
    {"Brannoc the Unbowed, the troll barbarian",
     "Brannoc the Unbowed carried the broken gate of Hollowmere on his back for three leagues to wall a "
     "breach against the goblin horde."},
    {"Teodric Vale, the human paladin",
     "Teodric Vale stood before the demon of the Red Stair with a cracked sword and a steady prayer, and the "
     "demon was the one to fall."},
    {"Wenna Thistlecap, the gnomish merchant",
     "Wenna Thistlecap bought the whole harvest of a starving valley on credit and sold it back to the "
     "farmers for a copper a sack."},
    {"Asharu of the Dunes, the drakeling elementalist",
     "Asharu of the Dunes turned a sandstorm aside from the oasis of Kel with a single word and slept for a "
     "month afterwards."},
    {"Gorvak Ironhide, the orcish beastfighter",
     "Gorvak Ironhide wrestled the great cave bear of Thunder Hill barehanded and then shared his supper with "
     "it."},
    {"Lirien Morrowsong, the human bard",
     "Lirien Morrowsong played for three days without rest at the siege of Caldera until both armies laid "
     "down their spears to listen."},
    {"Hadrek Stonefist, the dwarven monk",
     "Hadrek Stonefist meditated beneath the falling rocks of the Shuddering Pass and held the tunnel open "
     "with his will alone."},
    {"Sevra Ashveil, the dark elven necromancer",
     "Sevra Ashveil bound the restless dead of Gallows Fen into their graves again and asked nothing of them "
     "ever after."},
};

}  // namespace varn
