// The paragraphs of the background stories. Each fits the attribute changes
// that background_story.cpp gives it: paragraph n of a stage here is case n
// of that stage there.
#include "data/background_story_table.h"

namespace varn {

namespace {

// Holds the prose of the life stories as constant strings and makes no choice itself. Each stage
// of a profession group has a private array of alternative paragraphs, and the public tables
// further down pair every such array with its length. A reader goes from the group's table to the
// row of the stage, then to a paragraph below that row's count: GeneralStoryTable[1].texts[6] is
// the charming child. The Mist Elf has one fixed text per stage instead, and the Chaos Knight's
// departures are format strings. Nothing here changes at run time, so no order of calls is needed.
const char* const kBarbarianOriginStories[] = {
    // 0
    "You were born in a hide tent of the horse clans on the endless steppe, the "
    "child of a famous warrior. From your first steps you rode, wrestled and "
    "hunted with the other children of the tribe.",
    // 1
    "You were born to the shaman of a small tribe of the northern tundra, who "
    "taught you the old songs, the lore of the stars and the names of the "
    "spirits. The warriors scorned you as a weakling.",
};

// The compiler counts the entries here, but BarbarianStoryTable keeps only a pointer to the first
// one, which carries no length. A third paragraph therefore also needs the 2 in that table's
// childhood row raised to 3, or index 2 stays outside the stated range.
const char* const kBarbarianChildhoodStories[] = {
    // 0
    "As a child you listened to the tales of the elders around the fires, and "
    "you never tired of telling the other children how little they knew.",
    // 1
    "Your childhood passed in the rhythm of the seasons: following the herds in "
    "summer, huddling in the winter camps, and learning a little of everything a "
    "member of the tribe must know.",
};

// The order of the entries carries meaning, and no type check guards it. Swapping these two would
// still compile, but the tale of the feast would then go with the changes meant for the
// battle-hardened fighter.
const char* const kBarbarianYouthStories[] = {
    // 0
    "In your youth you survived the winter trial alone in the wilderness, and "
    "the whole tribe welcomed you back with songs and a feast that lasted three "
    "days.",
    // 1
    "In your youth you fought in the endless feuds with the neighbouring clans. "
    "Battle hardened your body and sharpened your senses, but left you rough in "
    "your ways and wary of every kind of sorcery.",
};

// Neither text refers to one particular youth paragraph, so each can follow the winter trial as
// well as the clan feuds. Entry 1 ends with the tribe taking the character back, which keeps it in
// line with a life that is still a barbarian's.
const char* const kBarbarianAdulthoodStories[] = {
    // 0
    "As a young adult you faced the great cave bear of the mountains alone to "
    "prove your worth, and you stood your ground though it nearly killed you.",
    // 1
    "As a young adult you killed the chieftain's nephew in a drunken quarrel. "
    "You were branded and driven out, and spent a bitter year alone in the "
    "wastes before the tribe took you back.",
};

// The number above each entry is its index, counted from 0, so five entries end at 4. Add new ones
// at the end: put in front, a new text would move the besieged fortress from 2 to 3 while its
// attribute changes stay under case 2.
const char* const kChaosKnightOriginStories[] = {
    // 0
    "You were born under a blood-red moon in the temple of a forgotten cult. The "
    "priests hailed you as their chosen one, and their strange rites filled your "
    "childhood with magic.",
    // 1
    "You were born in the fighting pits of a slaver city, where the weak are fed "
    "to the dogs. You survived because you were stronger and more stubborn than "
    "the others, and you never had time for lessons.",
    // 2
    "You were born in a besieged fortress, and your first cries mingled with the "
    "thunder of the battering rams. The defenders raised you to be as hard and "
    "unyielding as its walls.",
    // 3
    "You were born among the outlaws of the marshes, and your cradle was a "
    "stolen shield. You grew up strong and hardy, but nobody among them could "
    "read a single word.",
    // 4
    "You were born into a noble family that fell from grace when your father was "
    "found to worship the dark gods. Shunned by all, you were raised in secret "
    "by his followers.",
};

// An index has meaning within its own stage only. Entry 2 here is the fight for scraps of food and
// has no tie to origin 2, the besieged fortress, even though both arrays have five entries.
const char* const kChaosKnightChildhoodStories[] = {
    // 0
    "As a child you were locked in a dark cellar whenever you showed weakness, "
    "until you no longer cried and no longer cared what anybody thought of you.",
    // 1
    "As a child you were kept in a tower with forbidden books for company. You "
    "read them all and learned to hear the whispers in the walls, but forgot how "
    "to run and play with other children.",
    // 2
    "As a child you had to fight other children for every scrap of food, and you "
    "learned to trust your fists and to despise all talk of gods and miracles.",
    // 3
    "As a child you served a mad alchemist who scarred your face in one of his "
    "experiments, yet taught you to read, to measure and to pour with a steady "
    "hand.",
    // 4
    "As a child you broke rocks in the quarries of a cruel overlord from dawn to "
    "dusk, nursing a hatred that grew with every blow of the overseers.",
};

// This stage has six entries where the other three of the Chaos Knight have five, so an index must
// be drawn from this stage's own count. Index 5, the oath, is valid here, but the same index in
// the adulthood array would read past its end.
const char* const kChaosKnightYouthStories[] = {
    // 0
    "In your youth a smooth-tongued stranger took you into his service. He "
    "taught you letters, courtly manners and much that you would rather forget, "
    "and you followed him wherever he led.",
    // 1
    "In your youth you served as a galley slave, pulling the oar until your body "
    "was a knot of muscle, your hands were stiff as wood and your heart was full "
    "of hate.",
    // 2
    "In your youth you ran with a gang of cutthroats in the alleys of the "
    "harbour, quick with a knife and even quicker to vanish into the shadows.",
    // 3
    "In your youth you spent long nights studying the black tomes of a ruined "
    "chapel, and the people of your town began to cross the street when they saw "
    "you coming.",
    // 4
    "In your youth you hunted rats in the sewers for a living, learning to move "
    "without a sound and to strike fast in the dark, far from decent company.",
    // 5
    "In your youth you swore an oath never to bow to any power, mortal or "
    "divine, and you kept it through every trial, scorning the spells of priests "
    "and wizards alike.",
};

// These paragraphs are finished text without placeholders. The age is left out of them and appears
// in the departure texts, which are the ones that carry "%d".
const char* const kChaosKnightAdulthoodStories[] = {
    // 0
    "As a young adult you fought as a mercenary in a war whose cause you never "
    "cared about, killing for whoever paid best. In the end you realised that it "
    "was the fighting itself you loved.",
    // 1
    "As a young adult you lived at the court of a decadent prince, where you "
    "learned to flatter, to scheme and to read the hearts of others, and grew "
    "soft and slow on wine and sweets.",
    // 2
    "As a young adult you were haunted by dreams of a burning gate in the "
    "mountains. The visions filled you with strange power, and others began to "
    "shun your feverish gaze.",
    // 3
    "As a young adult you became the champion of the duelling pits beneath the "
    "city, famous for your speed and infamous for your cruelty.",
    // 4
    "As a young adult you made a pact with a voice that spoke to you from the "
    "shadows. It gave you power, but ever since you have found it hard to resist "
    "its whispers.",
};

// The wording hints at what a life gave and took. Entry 0 speaks of toughness, a scrawny body, a
// pox-marked face and little teaching; a rewrite should keep such hints, so that the text still
// fits the changes under the same number. Entry 2 is plain on purpose of its content: it promises
// nothing remarkable either way.
const char* const kGeneralOriginStories[] = {
    // 0
    "You were born in a poor mining village high in the hills, where the air is "
    "thin and food is scarce. The hard life made you tough but scrawny, the pox "
    "marked your face, and nobody had time to teach you much.",
    // 1
    "You were born on a lonely farm at the edge of the great forest. Hard work "
    "and fresh air made you strong and healthy, and the forest spirits your "
    "family honoured were more real to you than any book.",
    // 2
    "You were born in a small market town, the child of an ordinary family of "
    "craftsfolk. Nothing about your birth was remarkable, and nobody expected "
    "anything special of you.",
    // 3
    "You were born into a well-to-do family of merchants in a busy harbour town. "
    "Good food, good teachers and the bustle of the port gave you a fine start "
    "in life.",
    // 4
    "You were born in the castle of a minor noble house, the child of one of its "
    "knights. You were raised with care and given every chance to excel.",
    // 5
    "You were born among the wandering tinkers and raised on the road. The wagon "
    "life made you quick, strong and clever, but the settled folk despised your "
    "ragged, sunburnt kind and never trusted you.",
    // 6
    "You were born the child of a renowned clockmaker in the city of engineers. "
    "You learned to think clearly and to work with precise hands, but spent "
    "little time outdoors and came to scoff at all talk of magic.",
    // 7
    "You were born during an eclipse, and the midwife swore she saw strange "
    "lights above your cradle. You grew up frail and sickly, yet with an uncanny "
    "feeling for the hidden forces of the world that unsettled many.",
};

// Some texts leave the effect open. Entry 3 speaks only of marks left on body and mind, so look up
// case 3 of this stage before making the wording more exact, or the paragraph may promise
// something the changes don't give.
const char* const kGeneralChildhoodStories[] = {
    // 0
    "You spent your childhood in the crowded streets of the capital, picking "
    "pockets and running from the watch. You became nimble, but also sly and "
    "distrustful of everyone.",
    // 1
    "Your childhood was a happy one. Your parents loved you dearly, and you had "
    "everything a child could wish for to grow up healthy in body and mind.",
    // 2
    "As a child you were often ill and had to stay in bed for weeks. Your mother "
    "read to you for hours on end, and you grew into a clever and friendly, if "
    "somewhat frail, youngster.",
    // 3
    "A terrible plague swept through the great city where you grew up. You "
    "survived it, but the fever and the long months of hunger that followed left "
    "their marks on your body and mind.",
    // 4
    "You grew up as the youngest of eleven children. There was always someone to "
    "play with, to fight with and to learn from, and you picked up a little of "
    "everything.",
    // 5
    "As a child you hauled sacks of grain in your father's mill from dawn till "
    "dusk. There was no time for school, but the work made you strong and hardy.",
    // 6
    "You were a charming child, adored by everyone in your village. You learned "
    "early on how a warm smile and a kind word open doors and hearts.",
    // 7
    "As a child you were fascinated by the stars and the old tales of wizards. "
    "You spent every free hour in the temple library, and the priests said that "
    "you had a touch of the gift.",
};

// Index 7 is the last one here. If an entry is removed, the 8 in the youth row of
// GeneralStoryTable must drop to 7 as well: with the old count, index 7 would still look valid but
// would read beyond the array, which is undefined behaviour. The entries after the removed one
// also move down by one, and their cases have to move with them.
const char* const kGeneralYouthStories[] = {
    // 0
    "In your youth you joined the village youngsters in every contest of "
    "strength and skill, from wrestling to archery, and cared little for your "
    "lessons.",
    // 1
    "As a youth you were sent to a strict monastery school, where you learned "
    "much and slept little. The years behind its cold walls made you hardy and "
    "learned, but awkward among other people.",
    // 2
    "A terrible accident in your youth nearly cost you your life when a runaway "
    "cart crushed you against a wall. It took you a long time to recover, and "
    "you were never quite the same again.",
    // 3
    "In your youth you became the leader of a band of young troublemakers, and "
    "you spent far more time planning pranks and brawls than studying.",
    // 4
    "You spent your youth as a shepherd in the mountains, alone with the flock "
    "for months. You learned to climb, to drive off wolves and to endure the "
    "cold, but became a person of few words.",
    // 5
    "In your youth you fell in with a crowd of idlers and wasted years on dice, "
    "drink and daydreams, forgetting most of what you had ever learned.",
    // 6
    "As a youth you worked as a servant for an old hedge witch, who taught you "
    "to read her herb books and to sense the faint currents of magic.",
    // 7
    "In your youth you travelled with a troupe of storytellers, learning their "
    "tales by heart and how to hold an audience spellbound.",
};

// The unnamed namespace keeps this array private to the file, so other code reaches it through the
// rows of GeneralStoryTable. The strings and the array last as long as the program does; a pointer
// to a paragraph may be kept, and must not be freed or written through.
const char* const kGeneralAdulthoodStories[] = {
    // 0
    "As a young adult you struggled to find your place in the world, trying your "
    "hand at one trade after another until one of them finally felt right.",
    // 1
    "As a young adult you served the lord of your province in many ways, as "
    "messenger, guard and scribe, and grew in every respect.",
    // 2
    "As a young adult you joined an expedition to the ruins of an ancient "
    "empire, carrying packs, digging trenches and deciphering worn inscriptions "
    "by the fire at night.",
    // 3
    "As a young adult you spent years as a hired hand on the docks, drinking "
    "hard and fighting harder. You became known as a brawler who could take any "
    "punishment and was best avoided.",
    // 4
    "As a young adult you were imprisoned for a crime you did not commit. Years "
    "in a dark cell could not break you; they only made your will as hard as "
    "iron.",
    // 5
    "As a young adult you earned your bread as a clerk in the great library of "
    "the city, and read whatever you could lay your hands on.",
    // 6
    "As a young adult you moved between town and country, working the fields in "
    "summer and sitting at a clerk's desk in winter, until you hardly knew which "
    "of the two lives was yours.",
    // 7
    "As a young adult you became the assistant of a travelling alchemist, mixing "
    "his potions with a careful hand and soaking up every word of his learned "
    "talk.",
};

}  // namespace

// The rows are matched to the stages by position: row 0 is kOriginStage and row 3 is
// kAdulthoodStage. All arrays have the same element type, so two swapped rows would compile and
// show a childhood text as an origin. The table is visible outside only because the header
// declares it extern; a const object at this level is otherwise private to its file, so the
// include must stay.
const StoryStageTexts BarbarianStoryTable[kStoryStageCount] = {
    {2, kBarbarianOriginStories},
    {2, kBarbarianChildhoodStories},
    {2, kBarbarianYouthStories},
    {2, kBarbarianAdulthoodStories},
};

// The counts are written by hand and must equal the lengths of the arrays beside them; they differ
// by stage, so none can stand in for another. Taking one paragraph from each stage allows 5 * 5 *
// 6 * 5 = 750 different lives.
const StoryStageTexts ChaosKnightStoryTable[kStoryStageCount] = {
    {5, kChaosKnightOriginStories},
    {5, kChaosKnightChildhoodStories},
    {6, kChaosKnightYouthStories},
    {5, kChaosKnightAdulthoodStories},
};

// Each row stores the address of the array's first entry, not a copy, so an edited paragraph needs
// no change here, while an added or removed one does. Four stages of eight give 8 * 8 * 8 * 8 =
// 4096 combinations.
const StoryStageTexts GeneralStoryTable[kStoryStageCount] = {
    {8, kGeneralOriginStories},
    {8, kGeneralChildhoodStories},
    {8, kGeneralYouthStories},
    {8, kGeneralAdulthoodStories},
};

// Unlike the tables above, this one holds the texts themselves, indexed by stage, with no count
// and no second index. MistElfStoryTable[2] is the whole youth paragraph, and
// MistElfStoryTable[2][0] is just its first letter, "Y". A fifth text would not compile, but a
// lost one would leave a null pointer in the last place without any error.
const char* const MistElfStoryTable[kStoryStageCount] = {
    "You remember rising from the Mists... so long ago. Of the time before you "
    "know nothing but a faint memory of silver light, and the Mists still call "
    "to you in your dreams.",
    "As a young child you were taught by the elders of your race. They taught "
    "you patience, the songs of the ages and the ways of the drifting mists, "
    "over more years than a human lives.",
    "You spent your youth honing your skills and preparing for the ultimate "
    "quest that would change you forever: the trip to the mists of Destiny. "
    "Decades passed like seasons while you waited for the sign.",
    "As a young adult your community prepared you for the final step towards "
    "adolescence: your Destiny Quest in the Mists of Time. When the sign came at "
    "last, you left the hidden glades of your people with their blessing.",
};

// Each text holds exactly one "%d", to be filled with the age as an int; a second one would read
// an argument that was never passed, and a literal percent sign would have to be doubled. In entry
// 1 the literal is split after "\xce" because a hex escape takes in every hex digit that follows:
// the "c" of "chaos" would become part of the number. "\xc7" needs no split, since a full stop is
// not a hex digit.
const char* const ChaosKnightDepartureTable[kChaosKnightDepartureCount] = {
    "At the age of %d you leave behind the horrors of your past and set out for "
    "the mountains, where the powers of Chaos promise you a new purpose.",
    "At the age of %d you accept your fate and become a \x03\xce" "chaos "
    "knight\x03\xc7.",
    "At the age of %d you burn all ties to your past, together with the house "
    "you grew up in, and ride away without ever looking back.",
    "At the age of %d an apparition comes to you and instructs you to go to the "
    "Vuzirara Chain.",
};

}  // namespace varn
