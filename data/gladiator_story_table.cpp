// The old arena fighter's memories; told as arguments, never as formats.
#include "data/gladiator_story_table.h"

namespace varn {

// Holds the stories as an array of string pointers with valid indices 0 to kGladiatorStoryCount -
// 1, which is 17. Neighbouring literals with no comma between them join into one story, so the
// second entry spans two source lines but is a single element. A comma lost between two stories
// would merge them, and since the header fixes the array size this would still compile and leave a
// null pointer at index 17. Adding or removing a story therefore means changing the count as well:
// one entry too many does not compile, one too few does. Including the header matters too, because
// its extern declaration gives this const array external linkage.
const char* const GladiatorStoryTable[kGladiatorStoryCount] = {
    "Ah, in spring 324 I managed to slay Rafaarg, the bruiser -- really nasty minotaur, that one!",
    "Me first fight was against a goblin with a rusty spoon. Took me half an hour to win it and "
    "the crowd threw turnips at both of us.",
    "Never trust a fighter who smiles before da gong. Lost two teeth learnin' that.",
    "Once they sent a giant scorpion against me. I hid behind me shield 'til it got bored and "
    "stung its own handler!",
    "In da summer of 331 it was so hot in da pit that me helmet glowed. I fought with a wet sack "
    "on me head after that.",
    "There wuz a lizardman named Sskarl who fought with two nets. Tangled himself up in both "
    "before I even moved.",
    "Da crowd loves a fighter who falls and gets up again. So I fell a lot. On purpose, mostly.",
    "Fought an ogre for three rounds once. Won by telling him his mother was watching. He went "
    "off to wave at her.",
    "Me best friend in da arena was Hulda the Axe. We fought each other eleven times. She won "
    "six. Don't tell anyone.",
    "Always check da sand before a fight. Some rascal buried caltrops near da north gate once.",
    "A wizard tried to fight me with a fireball. Set da banners alight and the arena master "
    "made him pay for every one.",
    "I've worn every helmet there is. Da one with horns is da worst: ye get stuck in every door.",
    "One winter they flooded da pit and made us fight in boats. I cannot swim. I won anyway.",
    "They called me 'Old Iron' after I took a troll's club to da chest and kept standing. "
    "Couldn't breathe for a week.",
    "Rule one: eat before da fight. Rule two: not too much. I learned rule two da hard way.",
    "Da gladius ain't about strength, it's about da short stab. Long swings are for show.",
    "I retired after a kobold bit me ankle and da crowd laughed for three days. A man has his "
    "pride.",
    "Fight in da arena if ye want some excitement!",
};

}  // namespace varn
