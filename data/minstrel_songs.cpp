/*
 * Holds the song texts as constant arrays of string pointers and gathers them in one table of
 * pointer and line count. The arrays are private to this unit. The Song helper reads the length of
 * an array from its type, and MinstrelSongTable, the one exported object, keeps each song at the
 * index given by the number in its array name. A reader picks an index and walks line_count
 * entries from lines. The data is constant and settled at compile time, so there is no loading
 * step and nothing to free.
 */
#include "data/minstrel_songs.h"

#include <cstddef>

namespace varn {

namespace {

// One element is one line of the song, so the commas carry meaning. Without the comma after "she
// brewed her draughts of blood and bone," the compiler would join that literal to the next one,
// and the song would shrink from six lines to five without an error. The same holds for every
// array below.
const char* const kSong0[] = {
    "Duzodudav was an ancient crone,",
    "she brewed her draughts of blood and bone,",
    "a phial sealed with her own hand",
    "restores the power spent in this land.",
    "But pour it out when you are full",
    "and all its magic turns to null!",
};

// Lines can be added or removed here without adjusting a count elsewhere: the table entry takes
// its 8 from the type of this array.
const char* const kSong1[] = {
    "Ancient dwarves",
    "dug deep and dug long,",
    "their halls lie sleeping",
    "beneath rock and song.",
    "Seek out their stairways,",
    "hidden and old,",
    "guarded by stone",
    "and rewarded with gold.",
};

// The place name Vezavoz is written out here and again in songs 8, 24 and 33. No shared constant
// ties them together, so a new name has to be entered in all four arrays.
const char* const kSong2[] = {
    "Hotzenplotz a bandit is,",
    "in Vezavoz he takes his bliss,",
    "two bouncers stand beside his door,",
    "the sheriff wants him dead and more.",
    "Yet if you fancy crooked ways,",
    "the crime lord too has gold to raise.",
};

// Eight of the songs have only four lines, and nothing pads them to a common height. Reading must
// stop at line_count, since no null pointer marks the end of an array.
const char* const kSong3[] = {
    "I'm so lazy,",
    "my head is hazy,",
    "I sing a song",
    "that's not too long.",
};

const char* const kSong4[] = {
    "Chaos piranhas really bite.",
    "They hunt by day, they hunt by night,",
    "so if you swim the lake for fun",
    "you'd better learn to swim and run!",
};

// The texts carry no line break of their own, so whatever displays a song has to begin a new row
// after each entry.
const char* const kSong5[] = {
    "Only fools",
    "break all the rules,",
    "yet in the village one fool will say",
    "true fortunes now and then, they say.",
    "Keep talking long and keep your ear",
    "turned to the babble, the truth is near.",
};

const char* const kSong6[] = {
    "In a very hot tower",
    "the flames have their power,",
    "the walls are of fire,",
    "the demons climb higher.",
    "Bring frost for your skin",
    "if you mean to go in,",
    "for the temple on top",
    "holds an orb you must stop.",
};

const char* const kSong7[] = {
    "I am a baby dragon",
    "so blue and small and lost,",
    "my mother's cave is far away",
    "beyond the lake's white frost.",
    "If someone kindly brought me home",
    "I'd fly back there with glee,",
    "and in some while my mother's thanks",
    "would find the one who freed me.",
};

const char* const kSong8[] = {
    "A small cave for beginners",
    "lies near the village gate,",
    "the critters there are little,",
    "so enter, do not wait!",
    "The elder of Vezavoz",
    "is tired of their bite;",
    "come back to him when they are gone",
    "and he will treat you right.",
};

const char* const kSong9[] = {
    "The Banshee sings a strangely compelling song,",
    "her chamber is cold and her wailing is long,",
    "stop up your ears or your courage will fail,",
    "and you'll flee from the sound of a lady's pale wail.",
};

const char* const kSong10[] = {
    "Floors without any friction",
    "are the ice queen's favourite fiction,",
    "her castle gleams in frozen light",
    "where every step may end your fight.",
    "Her heart is cold, her guards are many,",
    "and warming charms are scarce, if any.",
    "A diplomat of Chaos sly",
    "will ask you, too, to make her die.",
};

const char* const kSong11[] = {
    "Chaos powers mighty and dangerous",
    "will twist your flesh in ways outrageous,",
    "the corruption creeps through every vein,",
    "and who can say you'll be the same?",
    "A scroll to cleanse is worth its weight,",
    "so read it soon, before too late.",
};

// Durek is also the fixed name of kind 431 in data/monster_name_lists.cpp. The two are separate
// literals: a new name there leaves this verse as it is.
const char* const kSong12[] = {
    "The Hero Durek, of Dwarven Kind,",
    "left axe and shield and home behind,",
    "he marked his map with his own name",
    "and went to seek a palace' fame.",
    "Find his relics, bring them back,",
    "the dwarves will thank you for the knack,",
    "and if you meet him, old and grey,",
    "his orders stand until this day.",
};

const char* const kSong13[] = {
    "Once a tiny cavern,",
    "now a vast and twisted maze,",
    "the deeper that you wander",
    "the longer are the days.",
    "The levels shift and never end,",
    "so count them as you go,",
    "for somewhere in infinity",
    "a certain depth you know.",
};

const char* const kSong14[] = {
    "The Lord of the Cats is a touchy fellow,",
    "his temper is short and his eyes are yellow,",
    "harm not his children on two feet or four,",
    "or he'll show you his claws and he'll show you the door.",
};

const char* const kSong15[] = {
    "Durirod was a long-lived guy,",
    "he wrote his scrolls and let them lie,",
    "his name stands signed at every end,",
    "so read his words, they might be your friend.",
};

const char* const kSong16[] = {
    "In the forest deep,",
    "where the old roots creep,",
    "the trees awake",
    "and the branches shake.",
    "Go in with an axe",
    "and you'll feel their attacks,",
    "go in with a friend",
    "and you'll reach the end.",
};

const char* const kSong17[] = {
    "The trinity is very tough to find",
    "and tougher still to leave behind:",
    "a crown, a sceptre and a medal bright,",
    "all forged by Chaos in the night.",
    "Who bears all three may hear a seer",
    "speak words that Order dreads to hear.",
};

// The three short opening lines are separate elements, which makes nine in all. Line counts can
// thus be odd, and a loop that took two lines at a time would read past the end of this array.
const char* const kSong18[] = {
    "Dungeons are Grimy",
    "and Slimy",
    "and Dark,",
    "so bring a good torch",
    "or you'll miss your mark.",
    "The rats and the jackals",
    "are first at the door,",
    "but deeper below",
    "there is always more.",
};

const char* const kSong19[] = {
    "Heaven help you in the tower of hell,",
    "where the fiery demons like to dwell,",
    "the stairs go up through smoke and flame,",
    "and none come down who are the same.",
};

const char* const kSong20[] = {
    "Felines have a shiny fur.",
    "Be kind to them and hear them purr,",
    "for their lord will grant upon a friend",
    "a tiny ring that has no end.",
    "But slay a cat and wear that ring",
    "and hear your finger burst and sing!",
};

const char* const kSong21[] = {
    "A drakeling's scales may be crimson red",
    "or golden bright or black as dread,",
    "whatever shade the young one shows",
    "the breath it bears is one that glows.",
    "Note well the colour ere you fight,",
    "and choose your shield to match its bite.",
};

// The widest text of all the songs is the second line here, with 72 characters. Lines are stored
// whole and nothing in this unit wraps or cuts them, so a longer line needs a look at the width of
// the display.
const char* const kSong22[] = {
    "An age ago, there lived a king, most pious and benevolent,",
    "the High Kings ruled from peak to sea, their reign was long, preeminent.",
    "A ring they wore upon the hand, a sign of their authority,",
    "and guardians stand eternal still, unmoved by all sincerity.",
    "Put on the ring and make no foe among the guardians' number,",
    "and they will let you pass below where ancient monarchs slumber.",
};

// Darknight is spelled as one capitalised word here and twice in song 27; keep the three alike
// when the wording changes.
const char* const kSong23[] = {
    "At different times you may enter the Vuzirara Chain,",
    "by sunshine or by Darknight, by snowstorm or by rain,",
    "the mountain pass is treacherous, the peaks are cold and high,",
    "and those who leave it honoured are the ones who did not die.",
};

const char* const kSong24[] = {
    "Deep in the forest of moving trees,",
    "the branches grab you by the knees,",
    "the druid knows what lies inside",
    "and asks a hero for a ride.",
    "Speak to her in Vezavoz,",
    "she'll tell you how the rotten grows.",
};

const char* const kSong25[] = {
    "Whether champion or fallen,",
    "your god will watch you still,",
    "the crown it gives is heavy,",
    "and heavier its will.",
    "Turn your back on your cause",
    "and your god will not forget,",
    "the servants of your former faith",
    "will make you pay your debt.",
};

const char* const kSong26[] = {
    "Nothing can protect you for long,",
    "your armour rusts, your cloak goes wrong,",
    "the acid eats, the fire burns,",
    "and every shield some day returns",
    "to dust and ashes, bent and torn;",
    "so keep a spare from night to morn.",
};

const char* const kSong27[] = {
    "On Darknight chaos rules supreme,",
    "no moon, no star, no silver gleam,",
    "the monsters wake with greater might",
    "when comes the darkest of the night.",
    "So count the days and mark them well,",
    "and rest in town while Darknight fell.",
};

// The dash is a plain hyphen. The lyrics use ASCII characters throughout, so the byte length of a
// line equals its number of characters; a typographic dash or quote would end that in a multi-byte
// encoding.
const char* const kSong28[] = {
    "Fire - fierce and full of vigour",
    "burns the weak and burns the bigger,",
    "in the wilderness so hot",
    "lies the one the temples forgot.",
    "Find the orb where lava flows",
    "and guard your toes from fiery woes.",
};

// The numbers in the verse match what it lists: water, earth, air and fire make four, and mana is
// the fifth. Song 30 gives the same five one orb each, in its third to seventh lines, so a change
// to one text should be carried over to the other.
const char* const kSong29[] = {
    "These Four combine to make all life,",
    "water, earth, air and fire's strife,",
    "four temples hide their orbs below",
    "where Chaos made the currents flow.",
    "Mana binds them all in one,",
    "a fifth that waits till four are won.",
};

// Ten lines is the most that any single screen holds: this song has ten without a screen break,
// and the first screen of song 33 has ten as well. An eleventh line here would raise the height
// that a display must provide.
const char* const kSong30[] = {
    "Five keys you need to open the way,",
    "five orbs that Chaos keeps at bay:",
    "the water's orb beneath the snake,",
    "the fire's orb the wyrm will take,",
    "the air's orb where the summoner calls,",
    "the earth's orb in the stone beast's halls,",
    "the mana's orb the archmage keeps,",
    "the last out where the lava seeps.",
    "Bring them all to the deepest gate,",
    "and the lock will break, but not your fate.",
};

const char* const kSong31[] = {
    "Molochs are mighty daemons to face,",
    "they crush the brave and leave no trace,",
    "their emperor wears boots of fame",
    "that stamp the altar's holy flame.",
    "Come strong, come quick, come armoured well,",
    "or join the chorus down in hell.",
};

const char* const kSong32[] = {
    "Go deep within the mountains and you will find",
    "a city of the dwarves, of the proud and stubborn kind,",
    "their smiths are skilled, their ale is strong,",
    "their memory for grudges very long.",
    "Speak to them with honest words",
    "and they'll tell you of the deeper hordes.",
};

// The four screens of the minstrel's own song.
const char* const kSong33[] = {
    "The Song of the Mad Minstrel",
    "",
    "I wandered once through Vezavoz",
    "with a lute upon my back,",
    "I sang for bread, I sang for coins,",
    "I sang for a leather sack.",
    "The elder frowned, the druid smiled,",
    "the sheriff locked his door,",
    "and the fool who sat upon the well",
    "just begged me for one more.",
    kSongNewScreen,
    "I took the road to the caverns dark",
    "where the rats and goblins play,",
    "I sang to them of the morning sun",
    "and they ran the other way.",
    "I sang to an ogre, I sang to a troll,",
    "I sang to a dragon's egg,",
    "the ogre wept, the troll fell asleep,",
    "and the egg got up on a leg.",
    kSongNewScreen,
    "A quickling came, too fast to see,",
    "and stole my sweetest tune,",
    "he sings it now in the endless deep",
    "from midnight until noon.",
    "He calls himself a bard, the thief,",
    "he calls himself the best,",
    "but a lightning named by a stolen song",
    "shall never know his rest.",
    kSongNewScreen,
    "So if you meet the prince of blades",
    "and he offers you a deed,",
    "remember the minstrel and his song",
    "and the silence that I need.",
    "The tome I ordered long ago",
    "still gathers ghostly dust,",
    "bring it to me, and bring me peace,",
    "for sing and pay I must!",
};

// Khelavaster is likewise the fixed name of kind 175 in the monster name lists, and again the
// spelling is kept in both places by hand.
const char* const kSong34[] = {
    "Khelavaster, my dreams of thee have been dark of late,",
    "I saw thee lying wounded, alone beside thy fate,",
    "the wise man of the Order who ventured far too deep,",
    "his counsel still unspoken, his secrets his to keep.",
    "Go find him in the darkness before his breath is gone,",
    "and hear the words of orbs and gates before his light is done.",
};

const char* const kSong35[] = {
    "Guth'Alak, what tales you do tell",
    "of herbs and roots and the wishing well,",
    "of seeds that farmers long to sow",
    "and the rotten heart where the dark trees grow.",
    "Learn from her what the green things know,",
    "and the earth will help wherever you go.",
};

// The two spaces after "YOU!" belong to the text and reach the reader as stored; the indentation
// in front of the quotes does not.
const char* const kSong36[] = {
    "Hey you - yes, YOU!  Can you hear me from over there?",
    "You've got a face like a troll and a goblin's hair!",
    "But never you mind, you're a hero, it's true,",
    "so go kill some monsters - that's what heroes do!",
};

const char* const kSong37[] = {
    "Whatever happened to honor amongst thieves?",
    "They pick your pockets and they pick your sleeves,",
    "the master thief will test your hand",
    "with shops to rob across the land.",
    "Join their guild and learn their trade,",
    "but watch the keeper's angry blade.",
};

const char* const kSong38[] = {
    "Ayssia's horn did start to toot,",
    "and all the forest fell dead mute,",
    "the unicorns came white and black",
    "and each one begged you: take my track!",
    "The white one cures, the black one lies,",
    "choose well before the other dies.",
};

const char* const kSong39[] = {
    "Ancient Dwarven times long are gone by,",
    "the antediluvian halls are dry,",
    "but fragments of a map remain",
    "in caves that change and change again.",
    "Piece them together, read them right,",
    "and find a glade long lost from sight.",
};

// This is the last song, at index 40, since kMinstrelSongCount is 41. Another one would be
// kSong41, with the count raised to 42 and its entry put at the end of the table, so that the
// existing indices stay as they are.
const char* const kSong40[] = {
    "Six pieces of ancient dwarven lore",
    "lie scattered on the caverns' floor:",
    "an axe, a shield, a map, a scroll,",
    "a ring of stone, a wooden bowl.",
    "Bring them all to the dwarf of old",
    "and he'll repay in lore and gold.",
};

// The parameter is a reference to an array because a plain pointer would lose the length:
// Song(kSong0) deduces kLines as 6. The result points at the caller's array and copies nothing, so
// the argument must have static storage, as the arrays above do. Being constexpr, the call can run
// while the table is compiled.
template <std::size_t kLines>
constexpr MinstrelSong Song(const char* const (&lines)[kLines]) {
  // The count covers elements, not just visible lines. For kSong33 it is 37: 34 lines of text, the
  // empty second one included, and three kSongNewScreen entries that split them into screens of
  // 10, 8, 8 and 8 lines. A reader has to check the entries for that marker instead of showing all
  // of them as text.
  return {lines, static_cast<int>(kLines)};
}

}  // namespace

// The position in this list is the song number, and a swapped pair would compile unnoticed. With
// six entries to a row, the rows begin at songs 0, 6, 12 and so on, which makes a slip easy to
// spot. One entry too many is a compile error, but one too few is not: the last element would then
// be a null lines pointer with a line_count of 0. The extern declaration in the header gives the
// table external linkage, which a const object at namespace scope would otherwise lack.
const MinstrelSong MinstrelSongTable[kMinstrelSongCount] = {
    Song(kSong0),  Song(kSong1),  Song(kSong2),  Song(kSong3),  Song(kSong4),  Song(kSong5),
    Song(kSong6),  Song(kSong7),  Song(kSong8),  Song(kSong9),  Song(kSong10), Song(kSong11),
    Song(kSong12), Song(kSong13), Song(kSong14), Song(kSong15), Song(kSong16), Song(kSong17),
    Song(kSong18), Song(kSong19), Song(kSong20), Song(kSong21), Song(kSong22), Song(kSong23),
    Song(kSong24), Song(kSong25), Song(kSong26), Song(kSong27), Song(kSong28), Song(kSong29),
    Song(kSong30), Song(kSong31), Song(kSong32), Song(kSong33), Song(kSong34), Song(kSong35),
    Song(kSong36), Song(kSong37), Song(kSong38), Song(kSong39), Song(kSong40),
};

}  // namespace varn
