// The lines of Blup and of the fool.
#include "data/wilderness_dialogue_lines.h"

namespace varn {

// The bound is fixed by the header, so a seventh line needs kBabyDragonLineCount raised as well.
// Dropping a line without lowering the count still compiles and leaves a null pointer at the end.
const char* const BabyDragonLines[kBabyDragonLineCount] = {
    "Mommy?",
    "*Mommy?*",
    "*MOOOOOOMMMMMMMYYYYYYYYY!*",
    "Ye know where me mommy is?",
    "Hast ye seen me mommy?",
    "*Sniff*",
};

// The two literals near the end, "...into my " and "heart!", have no comma between them and join
// into one entry, which keeps the count at 23; a comma there would make 24 and break the build.
// "...the right stuff that is." is an entry of its own, at index 18, and finishes the healer line
// at index 17, so keep the two together and in this order.
const char* const FoolLines[kFoolLineCount] = {
    "Life's a boon and ye art a goon!",
    "Yagga Yagga Yeek Yeek!",
    "Search the bard and hit him hard!",
    "Follow the course, ride the horse, eat the bean and feel pretty lean.",
    "A lord might come, he will kill some, others he will beat and that will be neat.",
    "Didst ye ever eat a hag? Try it, it's very fulfilling!",
    "Baba's my mother, Stalker my father and I'm the eternal wanderer.",
    "Sting the bee and rewarded will be thee.",
    "Discover the beginning and you will have found the end.",
    "The avatar I was... now the fool I am. Heed the warning.",
    "The warning I was... now the fool I am. Heat the warning.",
    "Wild my babbling might be, mild my being might be...",
    "Swing the anvil and smash the unyielding.",
    "Wait till the dawn of time and yer problems will be solved.",
    "Age is power, fulfillment is a shower.",
    "Search the garden, harvest the treasures and take some measures.",
    "The tiny island is quite magical... isn't that tragical?",
    "Healers are strange people -- they enjoy it if you throw stuff at weak ones...",
    "...the right stuff that is.",
    "Remember: wherever you go, there you are!",
    "Convenience does not mean ease of use!",
    "An accursed summoner me wife's been... summoned all the sorrow she could muster into my "
    "heart!",
    "The fire of love may melt your brain... or your pain... or an itch... or a witch...",
};

}  // namespace varn
