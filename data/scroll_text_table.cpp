/*
 * Holds constant texts as arrays of C strings, one entry for each slogan, letter line or passage.
 * Adjacent literals join into one string, so the comma, not the line break, ends an entry. A lost
 * comma would merge two entries and leave a null pointer in the last place.
 */
#include "data/scroll_text_table.h"

namespace varn {

// Four slogans that each stand alone, so none relies on its place. The size is part of the type
// and has to change with the number of entries.
const std::array<const char*, 4> RatlingPamphletTable = {
    "Ratlings against cruelty to animals -- stop the senseless slaughter!",
    "Don't kill innocent creatures -- join RAPS! (Ratling Animal Protection Society)",
    "No more animal slaughter -- stop animal handlers!",
    "Down with gladiatorial games -- read a book!",
};

// One letter in reading order, from greeting to signature. Seven entries come from eight literals,
// as the second entry spans two.
const std::array<const char*, 7> StrangeMessageLineTable = {
    "Dear Veskar,",
    "I am sorry to disappoint you but you won't be able to find the Scroll of Omnipotence in this "
    "place.",
    "I have hidden it more effectively.",
    "You will need to find the red rooster at dawn.",
    "Then you'll encounter the final challenge.",
    "With passionate hate,",
    "Alhacrast, Overlord of Jak-Nagiur.",
};

// Five passages of one continuous speech, so the order matters: the fourth takes up the
// "offspring" that ends the third. The space closing a literal inside a passage keeps the joined
// words apart.
const std::array<const char*, 5> PrayerScrollPassageTable = {
    "Ye men of Redizizi, I perceive that in all things you are too superstitious. For passing by and "
    "seeing your idols, I found an altar also, on which was written: To the Unknown God. What "
    "therefore you worship without knowing it, that I preach to you: God, who made the world and all "
    "things therein, he being Lord of heaven and earth, dwelleth not in temples made with hands.",
    "Neither is he served with men's hands, as though he needed any thing: seeing it is he who "
    "giveth to all life and breath and all things: And hath made of one, all mankind, to dwell upon "
    "the whole face of the earth, determining appointed times and the limits of their habitation.",
    "That they should seek God, if haply they may feel after him or find him, although he be not far "
    "from every one of us. For in him we live and move and are: as some also of your own poets "
    "said: For we are also his offspring.",
    "Being therefore the offspring of God, we must not suppose the divinity to be like unto gold or "
    "silver or stone, the graving of art and device of man.",
    "And God indeed having winked at the times of this ignorance, now declareth unto men that all "
    "should every where do penance. Because he hath appointed a day wherein he will judge the world "
    "in equity, by the man whom he hath appointed: giving faith to all, by raising him up from the "
    "dead.",
};

}  // namespace varn
