// The 147 boss monsters, in the order of their boss index. Each row: the
// proper name, the gender, the kind it is made from, its own text, whether
// the kind's description comes first, its colour (-1 magenta) and up to
// three boss ability codes (-1 for an empty slot).
#include "data/boss_monster_table.h"

namespace varn {

namespace {

// Lists the bosses as constant rows and hands them to the rest of the program as one read-only
// span. A boss is found by plain indexing, as the position of its row is its boss index: 57 is
// Andra. A row is not a whole monster; it refers to a kind by number and lays a name, a text, a
// colour and abilities over it. The number of rows is checked when the program is built. A second
// description of Andra stands outside the table, because the rows cannot change at run time.
constexpr BossMonsterDefinition kBossRows[] = {
    // 0: goblin
    {"Snagtooth Varrek", 0, 0,
     "A scarred goblin veteran who has outlived every skirmish of his youth. Each fight "
     "has taught him a new trick, and he strikes and parries with unsettling skill.",
     0, -1, {34, 35, -1}},
    // 1: wolf
    {"Greymane the Howler", 0, 113,
     "This old wolf leads a pack that has never lost a hunt. The shamans of the hill "
     "tribes swear that a spirit rides in his howl and answers his call.",
     1, -1, {47, -1, -1}},
    // 2: minotaur
    {"Torgal Bloodhorn", 0, 83,
     "A hulking bull-headed brute whose breath reeks of rot; those he gores fall sick for "
     "weeks. Between his bellows he mutters words of power.",
     0, -1, {12, 49, -1}},
    // 3: will o'wisp
    {"Luminelle", 1, 229,
     "A flickering light that hums like a distant choir. She is bound to the turning of "
     "fate, and lesser lights gather when she calls.",
     0, -1, {41, 39, -1}},
    // 4: least daemon
    {"Vexilla Sourbreath", 1, 62,
     "A small but spiteful daemon whose every exhalation burns like acid. Her narrow "
     "yellow eyes see through any veil of invisibility.",
     0, -1, {58, 25, -1}},
    // 5: orc scorcher
    {"Brudash Emberfist", 0, 17,
     "A massive orc scorcher with a chest like a barrel and the weight to match. He "
     "belches gouts of flame that leave nothing behind but ash.",
     0, -1, {44, 59, -1}},
    // 6: ultimate doppelganger
    {"The Mirror Widow", 1, 397,
     "She wears the faces of those she has slain and can no longer recall her own. Neither "
     "darkness nor invisibility hides her prey from her.",
     0, -1, {24, 25, -1}},
    // 7: rabid dog
    {"Slaverjaw", 1, 6,
     "A mangy bitch foaming at the mouth, quicker with her teeth than any hound has a "
     "right to be. Her bite leaves a fever that lingers for days.",
     0, -1, {12, 31, -1}},
    // 8: tarantula
    {"Old Ninelegs", 0, 132,
     "An enormous hairy spider that lost a leg long ago and grew two in its place. His "
     "bite numbs the limbs, and his own wounds close almost as fast as they are dealt.",
     0, -1, {8, 2, -1}},
    // 9: cave tiger
    {"Stripe of the Deep Pools", 0, 35,
     "This great cat swims the flooded tunnels as easily as it prowls their ledges. When "
     "it hunts it passes through the living rock as though it were water.",
     0, -1, {18, 19, -1}},
    // 10: hobgoblin
    {"Gurzag the Venomer", 0, 4,
     "A hobgoblin alchemist who coats his claws with poisons of his own brewing. He has "
     "also stolen a smattering of forbidden magic.",
     0, -1, {7, 45, -1}},
    // 11: vampire
    {"Countess Ysmeray", 1, 137,
     "A vampire noblewoman who has outlived three dynasties. Her wounds knit before the "
     "eyes of her foes, and dark spells come to her as easily as breath.",
     0, -1, {2, 56, -1}},
    // 12: assassin
    {"Quill", 0, 315,
     "A quiet killer who never misses with his crossbow. It is said that no target has "
     "ever seen his face and lived to describe it.",
     0, -1, {13, 35, -1}},
    // 13: claw bug
    {"Mother Chitter", 1, 343,
     "A bloated claw bug whose mandibles snap blades right out of a warrior's grip. She "
     "strikes again and again before her prey can react.",
     0, -1, {26, 31, -1}},
    // 14: orc scorcher
    {"Ruknar Ashmind", 0, 17,
     "An orc scorcher whose touch scatters the wits of his foes. He mixes his fire with "
     "sorcery learned from captured mages.",
     0, -1, {17, 54, -1}},
    // 15: shadow
    {"The Whisper Under the Door", 0, 32,
     "A shadow that seeps through every crack, its cold touch carrying the taint of chaos. "
     "It remembers spells from an age before the first kings.",
     0, -1, {54, 5, -1}},
    // 16: lizard man
    {"Sskarath Spearcaller", 0, 28,
     "A tall lizard man with a bundle of spears on his back. He hurls them one after "
     "another faster than the eye can follow.",
     0, -1, {29, 31, -1}},
    // 17: doppelganger
    {"Nobody Twice", 0, 45,
     "A doppelganger that no one has ever seen in his true shape. His touch corrupts the "
     "flesh, and he blinks from place to place before anyone can close in.",
     0, -1, {5, 37, -1}},
    // 18: ratling warrior
    {"Skitterclaw Vosk", 0, 213,
     "A ratling warrior whose notched blade is smeared with a paste that clouds the mind. "
     "Chaos has left its mark on him, and his wounds fester with it.",
     0, -1, {17, 5, -1}},
    // 19: wild cat
    {"Whisker the Wanderer", 1, 7,
     "A slender cat who comes and goes through walls as if they were curtains. The sages "
     "claim she is tied to the very balance of fate.",
     0, -1, {18, 41, -1}},
    // 20: gorgon
    {"Petrax the Unblinking", 0, 60,
     "He is older than any other of his kind, and no darkness or magical cloak can hide "
     "anything from his gaze.",
     1, -1, {24, 25, -1}},
    // 21: caveman
    {"Oghur Who Speaks to Stones", 0, 256,
     "A hulking cave dweller who has learned to call on magic nobody ever taught him. His "
     "tribe worships him as a god of the deep caves.",
     0, -1, {54, 52, -1}},
    // 22: grizzly bear
    {"Thunderpaw", 0, 348,
     "A colossal grizzly whose hide has grown as tough as tanned armour. Hunters have left "
     "many arrows in his flesh, and none of them troubled him long.",
     0, -1, {1, 4, -1}},
    // 23: wild cat
    {"Tomkin Flickertail", 0, 7,
     "A sly tomcat who vanishes in one place and reappears in another. He seems to "
     "understand magic better than most wizards do.",
     0, -1, {37, 45, -1}},
    // 24: vampire
    {"Lord Aldemar Nightrose", 0, 137,
     "A vampire lord whose cold touch freezes his victims where they stand. He moves with "
     "an eerie, gliding grace that no living thing could copy.",
     0, -1, {8, 3, -1}},
    // 25: shadow troll
    {"Gloomhulk", 0, 217,
     "A shadow troll of uncommon cunning who seems to draw strength from the balance of "
     "fate. He speaks strange words in a voice like grinding stone.",
     0, -1, {47, 41, -1}},
    // 26: stone golem
    {"The Quarrymaker", 0, 55,
     "A stone golem built long ago to cut tunnels. It tears boulders out of the walls and "
     "hurls them at anyone who disturbs its work.",
     0, -1, {28, 6, -1}},
    // 27: large spider
    {"Drowner", 0, 29,
     "A fat spider that lurks in flooded caves and swims as well as any fish. It spits "
     "jets of water strong enough to knock a grown man flat.",
     0, -1, {19, 61, -1}},
    // 28: ki-rin
    {"Silverhoof the Steadfast", 0, 110,
     "A ki-rin of great age and unmatched skill in battle. He fights only for causes he "
     "deems just, and then he fights very well indeed.",
     0, -1, {34, -1, -1}},
    // 29: troll
    {"Grandmother Moss", 1, 34,
     "An ancient troll with moss growing thick on her shoulders. Her touch lulls even the "
     "most watchful guard into a deep sleep.",
     0, -1, {57, -1, -1}},
    // 30: frost giant
    {"Hrothmar Icebreaker", 0, 38,
     "A frost giant whose fists shatter shields like thin ice. Every one of his blows "
     "lands harder than a normal giant's.",
     0, -1, {42, -1, -1}},
    // 31: hell hound
    {"Cinderfang", 0, 69,
     "A hell hound that slips through solid rock as though through smoke. It is never far "
     "from the ones it hunts.",
     0, -1, {18, -1, -1}},
    // 32: bandit
    {"Red Meg", 1, 310,
     "A bandit queen who fights with a blade in each hand and never stops moving. Her gang "
     "follows her for the loot and stays out of fear.",
     0, -1, {31, -1, -1}},
    // 33: fire giant
    {"Ashka the Delver", 1, 37,
     "A fire giant woman who tunnels through the earth in search of new veins of magma. "
     "She digs through rock as easily as through sand.",
     0, -1, {6, -1, -1}},
    // 34: outlaw
    {"Jonas Blackhand", 0, 311,
     "An outlaw who traded his honesty for a book of dark spells. The sheriffs of three "
     "towns have put a price on his head.",
     0, -1, {54, -1, -1}},
    // 35: troll berserker
    {"Krunk the Unkillable", 0, 339,
     "A troll berserker so tough that his clan gave up counting the wounds he has "
     "survived.",
     0, -1, {4, -1, -1}},
    // 36: gremlin
    {"Fizzlewick", 0, 106,
     "A gremlin whose slick hide drips with a corroding slime. Whatever touches him comes "
     "away pitted and burnt.",
     0, -1, {32, -1, -1}},
    // 37: lich
    {"Malachar the Hundredfold", 0, 114,
     "A lich whose bony hands move faster than the eye can follow. He rakes his foes again "
     "and again while they still raise their shields.",
     0, -1, {31, -1, -1}},
    // 38: quickling
    {"Pipwhistle", 1, 344,
     "A quickling sprite whose touch spreads the taint of chaos. She laughs as her victims "
     "sprout strange growths.",
     0, -1, {5, -1, -1}},
    // 39: giant boar
    {"Ironbristle", 0, 357,
     "A giant boar whose bristles have grown as hard as iron nails. Weapons glance off his "
     "flanks.",
     0, -1, {1, -1, -1}},
    // 40: frost giant
    {"Sigrun Winterborn", 1, 38,
     "A towering frost giant matron whose body has been hardened by a hundred winters. She "
     "can take a terrible beating and keep coming.",
     0, -1, {4, -1, -1}},
    // 41: hobgoblin leader
    {"Captain Skarr", 0, 15,
     "A hobgoblin captain who swings his flail with frightening speed. His troops say he "
     "once fought five men at once and won.",
     0, -1, {31, -1, -1}},
    // 42: master swordsman
    {"Aurel Keenedge", 0, 186,
     "A master swordsman whose blade slips through the joints of any armour as if it were "
     "not there.",
     0, -1, {15, -1, -1}},
    // 43: griffon
    {"Embertalon", 0, 61,
     "A griffon touched by the sun. It screeches out blasts of fire from its beak before "
     "it dives.",
     0, -1, {59, -1, -1}},
    // 44: hill giant
    {"Blaze Gutgrumble", 0, 31,
     "A hill giant who ate a fire drake's egg as a youth and has been breathing flames "
     "ever since. His belly rumbles before every blast.",
     0, -1, {59, -1, -1}},
    // 45: chaos warlord
    {"Vyrna of the Broken Crown", 1, 263,
     "A warlord of chaos who commands sorcery as easily as soldiers. Her armies fear her "
     "more than they fear their enemies.",
     0, -1, {56, -1, -1}},
    // 46: wraith
    {"The Pale Coughing Man", 0, 135,
     "A wraith whose chill touch brings a wasting sickness that lasts long after the "
     "encounter. Travellers hear his cough before they see him.",
     0, -1, {12, -1, -1}},
    // 47: skeletal king
    {"King Osrith the Bony", 0, 405,
     "A skeletal king who once ruled a realm now lost beneath the sands. Fate itself seems "
     "to bend around his crown.",
     0, -1, {41, -1, -1}},
    // 48: fire vortex
    {"The Roaring Wheel", 0, 398,
     "A fire vortex of such heat that no armour shields against its touch.",
     0, -1, {15, -1, -1}},
    // 49: gray slayer
    {"Ghostwalker", 0, 198,
     "A gray slayer who steps through walls to reach his quarry. No door has ever kept him "
     "out.",
     0, -1, {18, -1, -1}},
    // 50: berserker emperor
    {"Emperor Haldric the Red", 0, 261,
     "A berserker emperor whose axe cleaves through plate as if it were cloth. He has "
     "never sounded a retreat.",
     0, -1, {15, -1, -1}},
    // 51: chaos sister
    {"Sister Malva", 1, 355,
     "A sister of chaos whose touch leaves her victims weak and trembling. She smiles "
     "sweetly while she does it.",
     0, -1, {9, -1, -1}},
    // 52: cutpurse
    {"Slippery Tobin", 0, 313,
     "A cutpurse who once escaped the guards by swimming across a castle moat in broad "
     "daylight. Water does not slow him at all.",
     0, -1, {19, -1, -1}},
    // 53: hydra
    {"Seven Spite", 0, 33,
     "Unusually for its kind, this hydra has learned to use a crossbow, which it clutches "
     "in one of its many jaws.",
     1, -1, {13, -1, -1}},
    // 54: ratling thief
    {"Nibbs the Conjurer", 0, 214,
     "A ratling thief who stole a grimoire from a wizard's tower and actually learned "
     "something from it.",
     0, -1, {48, -1, -1}},
    // 55: blink dog
    {"Sizzlepaw", 1, 201,
     "A blink dog who spits acid at anyone who comes too close to her litter.",
     0, -1, {58, -1, -1}},
    // 56: will o'wisp
    {"The Lantern of Drowned Souls", 0, 229,
     "A red wisp said to be kindled from the last light of drowned sailors. It flickers "
     "from place to place without warning.",
     0, 1, {37, -1, -1}},
    // 57: barbarian
    {"Andra", 1, 351,
     "Andra was once the fiercest shield maiden of her clan, until a memory she cannot "
     "bear began to haunt her every night. She roams the land in search of a scroll of "
     "amnesia, and she would give much to forget.",
     0, -1, {35, -1, -1}},
    // 58: ratling thief
    {"Twitchwhisker", 0, 214,
     "A ratling thief grown bold after many successful raids. He fights far better than "
     "most of his kind.",
     0, -1, {34, -1, -1}},
    // 59: dark sage
    {"Ordovar the Grey", 0, 126,
     "A dark sage who spent his life studying forbidden lore and now puts it to cruel use.",
     0, -1, {54, -1, -1}},
    // 60: chaos knight
    {"Sir Gorvane the Twisted", 0, 358,
     "A chaos knight whose blows leave his enemies reeling and bewildered.",
     0, -1, {17, -1, -1}},
    // 61: master swordsman
    {"Lady Seraphine Vale", 1, 186,
     "A master swordswoman who steps out of the world in the middle of a lunge and back "
     "into it behind her opponent.",
     0, -1, {37, -1, -1}},
    // 62: swordsman
    {"Bartolo the Duellist", 0, 185,
     "A swordsman who has won forty duels and lost none. He fights with the calm of a man "
     "reading a book.",
     0, -1, {35, -1, -1}},
    // 63: lich
    {"Xanthelos the Unwritten", 0, 114,
     "A lich whose name was struck from every record. He wields magic older than the tomes "
     "that once named him.",
     0, -1, {54, -1, -1}},
    // 64: chaos warlord
    {"Kessra Steelsnatcher", 1, 263,
     "A chaos warlord who tears the weapons right out of her foes' hands and keeps them as "
     "trophies.",
     0, -1, {26, -1, -1}},
    // 65: kobold shaman
    {"Old Mother Yip", 1, 14,
     "A kobold shaman whose curses are feared by every tribe in the hills.",
     0, -1, {54, -1, -1}},
    // 66: goblin berserker
    {"Zagnuk the Frenzied", 0, 324,
     "A goblin berserker who stumbled upon some wild magic and now uses it with reckless "
     "abandon.",
     0, -1, {52, -1, -1}},
    // 67: ki-rin
    {"Cloudstrider", 0, 110,
     "A ki-rin who crosses great distances in the blink of an eye.",
     0, -1, {37, -1, -1}},
    // 68: wererat
    {"Gnawbone", 0, 81,
     "A wererat who enjoys nothing more than plucking the weapons from his victims' hands.",
     0, -1, {26, -1, -1}},
    // 69: kobold
    {"Kibbit the Brave", 0, 5,
     "The only kobold anyone has ever called brave. He has earned it in more fights than "
     "his tribe can remember.",
     0, -1, {35, -1, -1}},
    // 70: quasit
    {"Wrinklefinger", 0, 73,
     "A quasit whose touch adds years to the lives of its victims in a single moment.",
     0, -1, {27, -1, -1}},
    // 71: displacer beast
    {"Mirage", 1, 44,
     "A displacer beast whose claws pass through armour as easily as through the air "
     "around her.",
     0, -1, {15, -1, -1}},
    // 72: diamond golem
    {"The Glittering Bulwark", 0, 404,
     "A golem of flawless diamond, even harder to scratch than others of its make.",
     0, -1, {1, -1, -1}},
    // 73: wild cat
    {"Smudge", 0, 7,
     "A sooty wild cat who slips through stone as if it were mist.",
     0, -1, {18, -1, -1}},
    // 74: goblin chieftain
    {"Chieftain Grubnose", 0, 323,
     "A goblin chieftain who has made a pact with the forces of chaos. His touch twists "
     "the flesh of his enemies.",
     0, -1, {5, -1, -1}},
    // 75: balor
    {"Ghorzath the Undying", 0, 182,
     "A balor whose wounds close even as they are struck.",
     0, -1, {2, -1, -1}},
    // 76: berserker lord
    {"Ulfrik Stonehand", 0, 258,
     "A berserker lord whose grip numbs the limbs of anyone he seizes.",
     0, -1, {8, -1, -1}},
    // 77: cave lion
    {"Rockmane", 0, 133,
     "A cave lion who stalks his prey straight through walls of solid rock.",
     0, -1, {18, -1, -1}},
    // 78: necromancer
    {"Tharvel the Bonebinder", 0, 191,
     "A necromancer cast out of his village for digging up its dead. He has not stopped "
     "digging since, and he has learned a great deal.",
     0, -1, {47, -1, -1}},
    // 79: minotaur mazelord
    {"Asterox the Maze Warden", 0, 410,
     "A minotaur mazelord who has never lost a fight inside his labyrinth.",
     0, -1, {35, -1, -1}},
    // 80: mummy
    {"Pharaoh Neskheru", 0, 276,
     "A mummified king whose linen wrappings mend themselves when they are torn.",
     0, -1, {2, -1, -1}},
    // 81: ankheg
    {"Burrowmaw", 1, 39,
     "An ankheg who glides through the rock beneath your feet before bursting from the "
     "ground.",
     0, -1, {18, -1, -1}},
    // 82: ogre
    {"Grumbold the Crusher", 0, 23,
     "An ogre whose club strikes harder than that of any other ogre in the land.",
     0, -1, {42, -1, -1}},
    // 83: ogre magus
    {"Zhalmar the Tainted", 0, 125,
     "An ogre magus whose touch carries the corruption of chaos.",
     0, -1, {5, -1, -1}},
    // 84: black wizard
    {"Ignavar Coalheart", 0, 192,
     "A black wizard who swallowed a burning coal on a dare and learned to breathe fire.",
     0, -1, {59, -1, -1}},
    // 85: black wizard
    {"Morlith the Grasping", 1, 192,
     "A black wizard whose touch freezes her victims in place.",
     0, -1, {8, -1, -1}},
    // 86: assassin
    {"The Nameless Knife", 0, 315,
     "An assassin who appears out of nowhere, strikes through any armour and shrugs off "
     "every wound.",
     0, -1, {37, 2, 15}},
    // 87: giant frog
    {"King Croakus", 0, 9,
     "A giant frog who rules a swamp of lesser frogs. They come when he calls, he fights "
     "with surprising skill, and fate seems to favour him.",
     0, -1, {41, 39, 35}},
    // 88: hill giant
    {"Borrik Bonebreaker", 0, 31,
     "A hill giant whose club crushes straight through armour. Nothing invisible escapes "
     "his small, suspicious eyes.",
     0, -1, {42, 25, 15}},
    // 89: fairy dragon
    {"Tinselwing", 1, 88,
     "A fairy dragon who flits from place to place, weaving spells and calling on her many "
     "friends.",
     0, -1, {37, 45, 39}},
    // 90: wild cat
    {"Ghostpaw", 0, 7,
     "A wild cat who passes through walls and never hunts alone; other cats answer his "
     "yowl.",
     0, -1, {39, 18, 3}},
    // 91: steel zombie
    {"The Furnace Walker", 0, 305,
     "A steel zombie with a furnace for a heart. It breathes flame and hits like a falling "
     "anvil.",
     0, -1, {59, 42, 44}},
    // 92: black wizard
    {"Serrek the Unseen", 0, 192,
     "A black wizard who sees in darkness and steps through space at will.",
     0, -1, {37, 47, 24}},
    // 93: fairy dragon
    {"Princess Glimmerscale", 1, 88,
     "A fairy dragon far tougher than she looks, with a quick claw and a quicker spell.",
     0, -1, {45, 4, 35}},
    // 94: werewolf lord
    {"Mother Nightfang", 1, 395,
     "Her bite scrambles the mind, and she has a knack for tearing the weapons from the "
     "hands of hunters.",
     1, -1, {3, 17, 26}},
    // 95: goblin
    {"Nockle Sharpshot", 0, 0,
     "A goblin archer who tips his arrows with a venom that makes the limbs heavy.",
     0, -1, {14, 10, 7}},
    // 96: black hurthling
    {"Pudge Brambleburrow", 0, 67,
     "A black hurthling who learned dark magic and trained himself to walk through flames "
     "unharmed.",
     0, -1, {54, 20, 25}},
    // 97: giant boar
    {"Gloomtusk", 0, 357,
     "A giant boar that sees through darkness and invisibility alike. It vanishes from one "
     "spot only to reappear in another.",
     0, -1, {24, 37, 25}},
    // 98: wild cat
    {"Hex the Mouser", 0, 7,
     "A wild cat whose claws carry the taint of chaos. It sees in the dark and blinks from "
     "place to place.",
     0, -1, {5, 24, 37}},
    // 99: blink dog
    {"Spark", 0, 201,
     "This one has picked up a few tricks of magic, and his bite finds every gap in "
     "armour.",
     1, -1, {48, 15, -1}},
    // 100: master swordsman
    {"Valdric the Unscarred", 0, 186,
     "A master swordsman whose blade cuts through armour and whose own wounds close within "
     "moments.",
     0, -1, {15, 2, 35}},
    // 101: cave tiger
    {"Old Timeclaw", 0, 35,
     "A cave tiger whose scratch ages its victims by years. It walks through stone and "
     "sees in darkness.",
     0, -1, {27, 24, 18}},
    // 102: dark sage
    {"Ebonar the Firetongued", 0, 126,
     "A dark sage who breathes fire, fights with uncommon skill and calls on servants when "
     "pressed.",
     0, -1, {35, 39, 59}},
    // 103: wolf
    {"Ironhide", 0, 113,
     "A wolf with a hide as thick as leather armour and the endurance of a bear.",
     0, -1, {4, 1, 3}},
    // 104: dark elven wizard
    {"Ilyrra Voidweaver", 1, 209,
     "She blinks from place to place and confuses her foes with a touch, and whatever lies "
     "where she treads is destroyed.",
     1, -1, {40, 37, 17}},
    // 105: werewolf lord
    {"Lord Gravelmaw", 0, 395,
     "A werewolf lord who disarms his foes and knows more of magic than any beast should.",
     0, -1, {26, 48, 3}},
    // 106: cave tiger
    {"Mistress Velvetclaw", 1, 35,
     "A cave tiger of uncanny fighting skill whose wounds close in moments.",
     0, -1, {35, 3, 2}},
    // 107: frost giant jarl
    {"Jarl Ulvgrim", 0, 247,
     "This jarl cannot be burnt, his wounds heal swiftly, and his iron grip saps the "
     "strength from his foes.",
     1, -1, {2, 20, 9}},
    // 108: black wizard
    {"Korvath of the Two Schools", 0, 192,
     "A black wizard who has mastered two kinds of sorcery and sees in utter darkness.",
     0, -1, {47, 24, 45}},
    // 109: black wizard
    {"Zelmir Quickstep", 0, 192,
     "A black wizard and fencer who steps through space as part of his swordplay.",
     0, -1, {37, 45, 35}},
    // 110: troll
    {"Auntie Bogrot", 1, 34,
     "A troll whose claws drip with venom. She never blunders into a trap, and her wounds "
     "close fast.",
     0, -1, {7, 36, 2}},
    // 111: hill orc
    {"Grakkus Slowhand", 0, 349,
     "A hill orc whose touch slows and corrupts. He regenerates as fast as any troll.",
     0, -1, {5, 10, 2}},
    // 112: greater doppelganger
    {"The Thousand Faces", 0, 202,
     "A greater doppelganger tied to the balance of fate. It is hard to hit and fights "
     "with deadly skill.",
     0, -1, {41, 0, 35}},
    // 113: orc scorcher
    {"Nagrash Smokeeye", 0, 17,
     "An orc scorcher with poisoned claws who sees through darkness and through every "
     "magical disguise.",
     0, -1, {24, 7, 25}},
    // 114: balor
    {"Azgorath the Binder", 0, 182,
     "A balor whose wounds close at once, whose touch paralyses and whose magic is "
     "terrible to behold.",
     0, -1, {2, 56, 8}},
    // 115: diamond golem
    {"The Shining Matron", 1, 404,
     "A diamond golem carved in the shape of a woman. She wields strange magic, shifts "
     "from place to place and is bound to the balance of fate.",
     0, -1, {55, 37, 41}},
    // 116: jackal
    {"Duskfang", 0, 75,
     "A jackal that sees in darkness and through invisibility. Its bite goes through any "
     "armour, and its wounds heal quickly.",
     0, -1, {2, 24, 15}},
    // 117: water elemental
    {"The Black Tide", 0, 94,
     "A water elemental corrupted by chaos. It spits torrents of water, and its touch "
     "leaves its victims sluggish.",
     0, -1, {5, 61, 10}},
    // 118: tarantula
    {"Queen Hairyknees", 1, 132,
     "A monstrous tarantula who bites with frightening speed. Her venom paralyses, and her "
     "wounds heal fast.",
     0, -1, {31, 2, 8}},
    // 119: green hag
    {"Granny Nettlewort", 1, 66,
     "A green hag whose flurry of claws cuts through armour and bone alike.",
     0, -1, {31, 15, 42}},
    // 120: ancient red dragon
    {"Vermiliax the Hoardmother", 1, 146,
     "She has lain so long in glacial caves that cold no longer bites her. She sees in the "
     "dark and heals quickly.",
     1, -1, {22, 2, 24}},
    // 121: assassin
    {"Viola Nightshade", 1, 315,
     "An assassin who poisons her blades and casts small spells to cover her escape.",
     0, -1, {7, 45, 3}},
    // 122: wild cat
    {"Lady Lucky", 1, 7,
     "A cat who never treads on a trap and seems to be favoured by fate itself.",
     0, -1, {41, 3, 36}},
    // 123: dark orc
    {"Ghazrul Boltcaster", 0, 212,
     "A dark orc with a heavy crossbow who appears and vanishes at will and heals quickly.",
     0, -1, {13, 37, 2}},
    // 124: assassin
    {"Sable", 1, 315,
     "An assassin whose blade slips through armour. She weaves small spells to help her "
     "kill.",
     0, -1, {3, 15, 45}},
    // 125: dark sage
    {"Theodric Mournhollow", 0, 126,
     "A dark sage of great fighting skill who can summon servants to his side.",
     0, -1, {51, 39, 35}},
    // 126: living wall
    {"The Murmuring Wall", 0, 403,
     "A living wall whose touch confuses. It sees in the dark and mutters spells to "
     "itself.",
     0, -1, {17, 55, 24}},
    // 127: assassin
    {"The Silent Partner", 0, 315,
     "An assassin who fights with great skill and strikes through armour, helped by a "
     "little magic.",
     0, -1, {45, 35, 15}},
    // 128: ratling thief
    {"Fingers McGrub", 0, 214,
     "A ratling thief who plucks the weapons from his victims' hands and is very hard to "
     "hit.",
     0, -1, {26, 0, 3}},
    // 129: ki-rin
    {"Starmane", 0, 110,
     "He calls on allies when threatened, sees in the dark, and is tied to the balance of "
     "fate.",
     1, -1, {39, 24, 41}},
    // 130: acid vortex
    {"The Hissing Maiden", 1, 401,
     "An acid vortex that moves from place to place in an instant and weaves spells into "
     "its spray.",
     0, -1, {37, 45, 3}},
    // 131: chaos warrior
    {"Gorlan Thornhide", 0, 179,
     "A chaos warrior with a body of unnatural toughness who recovers from any wound.",
     0, -1, {2, 44, 4}},
    // 132: red dragon hatchling
    {"Little Cinder", 0, 138,
     "This one learned spells from the books of the hoard it hatched upon; it avoids traps "
     "and blinks from place to place.",
     1, -1, {48, 36, 37}},
    // 133: ghost
    {"The Drowned Duke", 0, 50,
     "A ghost whose cold hands pull the weapons away from the living. His aim never fails, "
     "and his spells chill the blood.",
     0, -1, {47, 26, 43}},
    // 134: dark elven priestess
    {"Nyxaria Shadowvow", 1, 210,
     "A dark elven priestess who commands two schools of dark prayer and disarms any who "
     "come near.",
     0, -1, {50, 52, 26}},
    // 135: eye of destruction
    {"The Unblinking Ruin", 0, 342,
     "An eye of destruction whose gaze dissolves equipment and whose magic is manifold.",
     0, -1, {54, 47, 16}},
    // 136: cave tiger
    {"Shadeclaw the Huntress", 1, 35,
     "She is a skilled fighter with a hint of magic, and she calls other hunters to her "
     "side.",
     1, -1, {45, 39, 35}},
    // 137: frost giant berserker
    {"Hrafnar Frostgale", 0, 248,
     "A frost giant berserker who breathes a cone of cold and strikes many times in a "
     "breath. Cold cannot hurt him.",
     0, -1, {60, 31, 22}},
    // 138: lich
    {"Morthal the Returning", 0, 114,
     "This one steps across space at will and mends his crumbling body as quickly as it is "
     "broken.",
     1, -1, {47, 37, 2}},
    // 139: master swordsman
    {"Feodor the Disarmer", 0, 186,
     "A master swordsman who heals quickly, knows some magic and loves to send his "
     "enemies' swords flying.",
     0, -1, {2, 46, 26}},
    // 140: stone golem
    {"The Sleeping Maiden", 1, 55,
     "A stone golem carved as a maiden. Her touch drains strength, confuses and lulls into "
     "sleep.",
     0, -1, {9, 17, 57}},
    // 141: troll
    {"Grubnar Gearbreaker", 0, 34,
     "A troll who destroys the equipment of his foes and sees in the dark. He knows a "
     "little magic as well.",
     0, -1, {47, 24, 16}},
    // 142: wight
    {"The Ember Wight", 0, 134,
     "A wight that fire cannot harm. Its wounds close on their own.",
     0, -1, {2, 3, 20}},
    // 143: cyclops
    {"Thorrag One Eye", 0, 51,
     "A cyclops whose single eye pierces darkness and invisibility. His blows land with "
     "crushing force.",
     0, -1, {25, 24, 42}},
    // 144: fire giant
    {"Kaldor Flamebeard", 0, 37,
     "A fire giant who breathes fire, heals swiftly and strikes through any armour.",
     0, -1, {2, 15, 59}},
    // 145: flesh golem
    {"The Patchwork Brute", 0, 53,
     "A flesh golem stitched together from many bodies. It is huge and tough, and it mends "
     "its own seams.",
     0, -1, {2, 44, 4}},
    // 146: carrion crawler
    {"Mother Grubworm", 1, 42,
     "A carrion crawler whose venomous bite goes through armour and leaves a lingering "
     "sickness.",
     0, -1, {7, 15, 12}},
};

// The array takes its length from its rows, so a forgotten or surplus row would otherwise go
// unnoticed; here it stops the build. With rows numbered 0 to 146, kBossCount has to be 147. The
// check sees only the number: two swapped rows pass it, yet each boss would then appear under the
// other's index. A new boss belongs at the end, together with a higher kBossCount, because a row
// put in the middle shifts the index of every later one.
static_assert(std::size(kBossRows) == kBossCount, "every boss needs its row");

}  // namespace

// The span is a view, a pointer and a length, and copies no rows. It stays valid for the whole run
// because kBossRows has static storage, and it is the way to the rows from outside, as the array
// itself is private to this file. constinit makes the build fail if the span could not be set up
// at compile time, so code that runs during the start-up of other files can already read it.
// Indexing a span is not checked against its length: an index must be at least 0 and below 147.
constinit const std::span<const BossMonsterDefinition> BossMonsterTable{kBossRows};

// Gives Andra, row 57, a text for the time after she has been helped to forget. Her row speaks of
// a memory that haunts her and of the scroll of amnesia she seeks; this one tells of the memory
// being gone, so the two belong to different states and should be edited together. The row is
// constant and keeps its first text, so code that shows her must choose between them. The view
// refers to a string literal, which lasts for the whole run, and its length leaves out the closing
// zero byte.
const std::string_view AndraRewardedDescription =

    "Andra walks with a lighter step now. Whatever once haunted her has been wiped "
    "from her mind, and she only remembers that a stranger was kind to her.";

}  // namespace varn
