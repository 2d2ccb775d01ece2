// The texts a new character meets at the end of its creation: the default
// names and the prologue.
#include "data/default_character_names.h"
#include "data/prologue_texts.h"

namespace varn {

// Male, female.
const char* const DefaultCharacterNameTable[kRaceCount][2] = {
    {"Aldric", "Maren"},         // Human
    {"Grumbak", "Hrunna"},       // Troll
    {"Caelithar", "Ilvarenne"},  // High Elf
    {"Veldrinas", "Ysmeriel"},   // Gray Elf
    {"Zaurvek", "Nyxarra"},      // Dark Elf
    {"Durgan", "Helka"},         // Dwarf
    {"Fizzwick", "Tinella"},     // Gnome
    {"Wendel", "Posy"},          // Hurthling
    {"Ughrash", "Skarza"},       // Orc
    {"Kazhrael", "Ysveth"},      // Drakeling
    {"Aerindel", "Lunethra"},    // Mist Elf
    {"Skritch", "Nibbet"},       // Ratling
};

// The Vuzirara Chain by night, with the glow of the gateway at its foot.
const char* const ProloguePictureTable[kProloguePictureHeight] = {
    "          \x03\xce+                    \x03\xc8/\\                   \x03\xcf.        \x03\xc7",
    "    \x03\xcf.            \x03\xc8/\\           /\x03\xcf**\x03\xc8\\      /\\                   \x03\xc7",
    "                \x03\xc8/\x03\xcf**\x03\xc8\\    /\\   /    \\    /\x03\xcf**\x03\xc8\\     /\\      \x03\xce+    \x03\xc7",
    "       \x03\xc8/\\      /    \\  /\x03\xcf**\x03\xc8\\ /      \\  /    \\   /\x03\xcf**\x03\xc8\\          \x03\xc7",
    "      \x03\xc8/\x03\xcf**\x03\xc8\\    /  /\\  \\/    \\   \x03\xc4,-.  \x03\xc8\\/      \\ /    \\  /\\     \x03\xc7",
    "     \x03\xc8/    \\  /  /  \\  \\     \\ \x03\xc4( \x03\xcc@ \x03\xc4)  \x03\xc8\\   /\\  \\      \\/  \\    \x03\xc7",
    "\x03\xc6____\x03\xc8/\x03\xc6______\x03\xc8\\/\x03\xc6__\x03\xc8/\x03\xc6____\x03\xc8\\\x03\xc6__\x03\xc8\\\x03\xc6_____\x03\xc8\\\x03\xc6_\x03\xc8\\\x03\xc6_\x03\xc8/\x03\xc6_____\x03\xc8\\\x03\xc6_\x03\xc8/\x03\xc6__\x03\xc8\\\x03\xc6__\x03\xc8\\\x03\xc6______\x03\xc8\\\x03\xc6___\x03\xc8\\\x03\xc6__\x03\xc7",};

// Each entry is one paragraph, and the commas alone separate them. Dropping the comma after "songs
// sung by the fire." would join the first two paragraphs and leave the last slot a null pointer,
// with no compile error. The same happens to trailing slots if kPrologueParagraphCount is raised
// without adding text, while more texts than the count fail to compile. The breaks between source
// lines are not part of the text: "Farmers " and "tilled" join as "Farmers tilled", so keep the
// space at the end of each piece. The strings contain no newline characters.
const char* const PrologueParagraphTable[kPrologueParagraphCount] = {
    "For six thousand years the lands around the Vuzirara Chain knew peace. Farmers "
    "tilled the valleys, traders crossed the passes unharmed, and the old wars lived "
    "on only in the songs sung by the fire.",
    "Then, deep beneath the highest peaks of the Vuzirara Chain, the forces of Chaos "
    "tore open a gateway between their realm and ours. Nobody saw it happen; the "
    "mountains simply fell silent, and the birds flew away.",
    "Now the terrors of Chaos pour through the gate. Twisted beasts roam the "
    "valleys, whole villages vanish overnight, and a creeping corruption spreads "
    "through land and flesh alike, changing all it touches.",
    "You have set out to explore the Vuzirara Chain, to find the source of Chaos "
    "and to destroy it before the world is lost. Or perhaps, when you stand before "
    "it at last, you will choose to join it instead...",
};

}  // namespace varn
