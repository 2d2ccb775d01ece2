// The first half of the in-game manual: chapters A to I of the chapter
// menu, about the character and how it is made. Every section is written
// for the pager's 78 columns; lines that stand for table rows keep their
// own line. The entries that the race, profession and skill screens open in
// the help window keep their rows short enough for that narrower window.
#include "core/manual_text.h"

namespace varn {

namespace {

// Supplies the first half of the manual as constant data: one flat array of sections, handed out
// whole by the accessor at the end. Nesting is not stored; it follows from order and level, so
// WEAPON_SKILL_SWORDS (2) belongs to WEAPON_SKILL_LIST (1), which belongs to WEAPON_SKILLS_0 (0).
// Moving an entry or changing its level therefore changes which sections hold it. Labels are
// lookup keys and must match exactly, since an unknown one stops the program; titles and bodies
// are only shown. In a body, "\n\n" gives an empty line, and two leading blanks keep a table row
// or key list indented when it wraps.
constexpr ManualSectionSource kManualFirstHalf[] = {
    // ---- A: Introduction --------------------------------------------------
    {0, "INTRODUCTION_TO_VARN_0", "Introduction to VARN",
     "Welcome to Halvane. This is a game of exploration, peril and hard choices: you shape a single adventurer, lead it into a wild mountain range full of caves, ruins, towns and dungeons, and try to learn what has gone so terribly wrong with the world.\n"
     "\n"
     "This manual can be opened at any time. Its chapters are listed on the chapter menu and chosen by their letters. Chapters A to I are about your character: how it is made, what its star sign, race and profession mean, and how alignment, skills, talents and weapon skills work. The later chapters deal with attributes, experience, magic, mindcraft, corruption, the game in general, a guide for beginners, the credits and ways to customize the game.\n"
     "\n"
     "While you read a chapter these keys move through it:\n"
     "  +     one page down\n"
     "  -     one page up\n"
     "  *     one line down\n"
     "  /     one line up\n"
     "  Z     close the chapter (the space bar does the same)\n"
     "\n"
     "Many screens have a help key of their own. On the character creation screens '?' opens the chapter that explains the choice, and on the race and profession screens an upper-case letter shows the entry of the race or profession behind that letter."},
    {1, "THE_STORY_SO_FAR", "The Story So Far",
     "For six thousand years the lands around the mountains of the Vuzirara Chain lived in peace. Then the forces of Chaos opened a gateway somewhere deep within those mountains. Their terrors now flood out into the world, and wherever they pass they leave corruption behind: twisted creatures, poisoned land and minds that slowly turn.\n"
     "\n"
     "You are one of the few who set out to face this. Your task is to explore the Vuzirara Chain, to find the source of Chaos and to put an end to it. Whether you really do that, or whether you find the promise of Chaos too sweet and join it, is up to you.\n"
     "\n"
     "The prologue shown after a new character is made tells this story in a few pages; the space bar turns the pages and Enter skips the rest."},
    {1, "WHAT_KIND_OF_GAME", "What Kind of Game This Is",
     "Halvane is a roguelike game. The world waits while you think: nothing moves until you give a command, and every command is a key or a short sequence of keys. Each action takes game time, and the creatures around you act in that time, the fast ones more often than the slow ones.\n"
     "\n"
     "Most dungeon levels are built anew for every game, so no two games look alike. Between them lie designed places that are the same every time: villages, caves, towers and stranger sites. A wilderness map joins the places of the world. A level you leave is kept exactly as you left it and waits for your return.\n"
     "\n"
     "Death is final. When your character dies the game is over, and the end-of-game menu removes its saved games, so that a dead character can never be loaded again. Saving a game stores it and ends the session; load it from the main menu to go on. The game also saves a backup copy by itself when you change level, once more turns than the option Auto_Save_Interval names have passed since its last one; a long stay on one level makes none.\n"
     "\n"
     "Every finished game earns a score, and the best scores are kept in a high-score list for each kind of game."},
    {1, "TUTORIAL_AND_ROGUELIKE_GAMES", "Tutorial and Roguelike Games",
     "The main menu offers these choices:\n"
     "  [t] start a tutorial game\n"
     "  [r] generate a roguelike character\n"
     "  [l] load a saved game\n"
     "  [m] read the manual\n"
     "  [h] view the highscores\n"
     "  [o] embark upon the postcard quest\n"
     "  [f] read the mini-FAQ\n"
     "  [c] read the credits\n"
     "  [q] quit the game\n"
     "\n"
     "A tutorial game is the gentle way in. Your character is always a human fighter; you only choose its gender, and Fate decides the star sign and the attributes. The game picks the starting talents for you (Affinity with Swords, Alert, Strong, Tough, Hardy, Dextrous and Boon to the Family, as far as your talent count and their conditions allow). The rules are kinder, too: monsters miss you more often, every attribute's potential is 2 points higher, and you start with 10 extra hit points and 10 extra power points. Hints appear as you meet new things.\n"
     "\n"
     "A roguelike game is the full game. You choose gender, race and profession yourself, while Fate draws your star sign and your attributes. If the configuration option Questioned Attributes is set to true, you may instead shape the attributes by answering questions about your past. See chapter B."},
    {1, "TIME_SPEED_AND_ENERGY", "Time, Speed and Energy",
     "Every creature has a speed; 100 is the normal speed of a person. Time passes in small ticks, and at each tick every creature gathers energy according to its speed. A creature acts when it has gathered enough energy, so a creature of speed 200 acts about twice as often as you do at speed 100.\n"
     "\n"
     "A normal action such as a step or a blow costs 1000 energy points. Some professions, talents and items make particular actions cheaper: a monk's steps, for example, become cheaper as the monk rises in level. Your speed falls when you carry too much (by 5, 10, 20, 40 or 80 points for the five burden levels), when you have eaten far too much, when you are starving or drunk, and with some corruptions; high Dexterity, the Athletics skill, certain talents and magic raise it.\n"
     "\n"
     "The calendar moves with your actions: an action inside a dungeon or a town takes a few dozen seconds, while a step on the wilderness map takes an hour or more, depending on the terrain (seven league boots shorten it). See the chapter on the horoscope for the calendar itself.\n"
     "\n"
     "Some actions take many turns: reading a book, praying, digging, cooking or forging. When something happens while you are busy, the game stops and asks whether you want to go on."},
    {1, "HOW_A_GAME_ENDS", "How a Game Ends",
     "A game ends in one of these ways:\n"
     "  - your character dies: slain, starved, drowned, or of old age;\n"
     "  - you quit the game with the quit command;\n"
     "  - you leave the Vuzirara Chain behind and return home;\n"
     "  - you reach one of the great endings of the struggle against Chaos.\n"
     "\n"
     "Leaving the mountains is only a victory if the incursion of Chaos has been stopped first; otherwise it counts as a voyage back home. The great endings include becoming an avatar of Balance or of Order, and, for those who choose the other side, rising as a god or servant of Chaos.\n"
     "\n"
     "When the game is over, the end-of-game menu lets you read your last messages, see a summary of the game, look at the high-score list, view the whole map of the level you were on (on ordinary dungeon levels and a few others), examine your inventory and write a memorial file about your character. From there you can load another game, return to the main menu or quit."},

    // ---- B: Generating a Player Character ---------------------------------
    {0, "GENERATING_A_PLAYER_CHARACTER_0", "Generating a Player Character",
     "A new character is made in five steps, always in the same order:\n"
     "  1. the star sign under which it was born,\n"
     "  2. its gender,\n"
     "  3. its race,\n"
     "  4. its profession,\n"
     "  5. its attributes.\n"
     "\n"
     "After the last step the game tells your character's background story, hands out its starting equipment, works out its hit points, power points and skills, lets it gain its first talents and asks for its name. Then the prologue is shown and the adventure begins.\n"
     "\n"
     "Each step is decided in one of three ways: the kind of game may fix it (a tutorial character is always a human fighter), Fate may draw it at random, or you choose it on a screen. The sections of this chapter explain the screens, the attributes, the background story and what a new character starts with."},
    {1, "CREATION_SCREENS", "The Creation Screens",
     "Every creation screen lists its choices with letters. Press a letter to choose, or:\n"
     "  space  let Fate decide (a random choice)\n"
     "  -      go back to the previous step that asked you something\n"
     "  ?      open the matching chapter of this manual\n"
     "\n"
     "On the race and profession screens an upper-case letter opens a window with the entry of that race or profession. On the star sign screen an upper-case letter shows the aspects and game effects of that sign at the bottom of the screen.\n"
     "\n"
     "Going back skips every step that was not asked, for example a star sign drawn by Fate or a choice you left to Fate with the space bar. A star sign that Fate drew stays the same for the rest of the creation, even if you go back. Going back from the star sign or the gender screen returns to the main menu.\n"
     "\n"
     "With the option Show Newbie Advice set to true, the race and profession screens remind beginners of three strong starts: a dwarven paladin for close combat, a high elven archer for fighting from afar, and a gnomish wizard or elementalist for spellcasting.\n"
     "\n"
     "The options Race Mask and Class Mask remove races and professions from the draws of Fate. Each letter in the option crosses out one choice; the letters follow the game's own order, not the screen's:\n"
     "  Races:       a Human, b Troll, c High Elf, d Gray Elf, e Dark Elf,\n"
     "               f Dwarf, g Gnome, h Hurthling, i Orc, j Drakeling,\n"
     "               k Mist Elf, l Ratling\n"
     "  Professions: a Fighter, b Paladin, c Ranger, d Thief, e Assassin,\n"
     "               f Wizard, g Priest, h Bard, i Monk, j Healer,\n"
     "               k Weaponsmith, l Archer, m Merchant, n Farmer,\n"
     "               o Mindcrafter, p Barbarian, q Druid, r Necromancer,\n"
     "               s Elementalist, t Beastfighter, u Chaos Knight, v Duelist\n"
     "Each letter counts once, however often it is repeated, and other characters cross out nothing. A mask that crosses out every choice is set aside: a box says so and names the option, and Fate then draws from all races or professions."},
    {1, "CREATION_STAR_SIGN_AND_GENDER", "Star Sign and Gender",
     "Your star sign is the month of your birthday. In a roguelike game Fate always draws it; where you may choose it yourself, your birthday falls on a random day of the chosen month. The star sign changes some attributes at once and gives lasting gifts; chapter C describes all twelve.\n"
     "\n"
     "Your character is male or female. When a character sets out on its adventure, a man gains 1 point of Strength and a woman 1 point of Dexterity. Women are also somewhat smaller and lighter than men of their race. A few of the people you meet treat men and women differently, but no door of the game is closed to either."},
    {1, "CREATION_RACE_AND_PROFESSION", "Race and Profession",
     "The race screen lists the twelve races in alphabetical order, the profession screen the twenty-two professions. Your race sets the starting values and natural ranges of your attributes, your age and life span, how much experience you need, some skills and a few special gifts and weaknesses. Your profession sets your hit and power point dice, your skills, your equipment, your special powers and much of your style of play. Chapters D and E describe every race and profession.\n"
     "\n"
     "Any race may take up any profession, but some combinations are much harder than others. A troll wizard has little Mana and Learning to work with, and a mist elven barbarian will find that iron armour burns its skin."},
    {1, "CREATION_ATTRIBUTES", "Determining the Attributes",
     "Your character has nine attributes: Strength (St), Learning (Le), Willpower (Wi), Dexterity (Dx), Toughness (To), Charisma (Ch), Appearance (Ap), Mana (Ma) and Perception (Pe). Chapter J explains what each of them does.\n"
     "\n"
     "Every race has a base value and a natural range for each attribute. When Fate decides, each attribute becomes its base value plus a random amount that is smaller than its range; the race entries in chapter D list the values this gives.\n"
     "\n"
     "With the option Questioned Attributes set to true, the game asks how the attributes shall be determined. [q] starts a series of 8 to 12 questions, drawn from 51, about your childhood, your apprenticeship and your first steps into the world. Each question has four answers, and each answer moves a few attributes up or down by one or two points. If your answers together added less than half of your race's ranges, the rest is spread over random attributes. No attribute can stray much further from its base than its range allows, and none falls below 1. The space bar lets Fate decide instead, and '-' goes back to the profession.\n"
     "\n"
     "The attributes change several more times before the game begins: by the paragraphs of your background story, by your gender, by your profession (see the table in chapter E), by your star sign (chapter C) and by your age. Last, if your starting equipment is too heavy for you, your Strength is raised until you can carry it.\n"
     "\n"
     "Each attribute also has a potential, a natural limit that training can reach. A new character's potentials are its starting values plus a roll of its race's potential dice. Chapter J tells how attributes are trained."},
    {1, "CREATION_AGE", "Age and Life Span",
     "When you choose your race, your starting age and the greatest age your character can reach are drawn. Both depend on the race; the race entries give the figures. As the years pass your character moves through the age categories young, adult, middle-aged, old and very old; beyond its greatest age it dies of old age.\n"
     "\n"
     "Each age category changes some attributes. A new character receives the changes of its own category and of every category before it:\n"
     "  young        Le -2, Wi -2, To +1\n"
     "  adult        St +1, Le +2, Wi +2\n"
     "  middle-aged  St -1, Le +1, To -2\n"
     "  old          St -3, Le +1, Wi +2, Dx -2, To -2, Ap -1, Ma +2, Pe -2\n"
     "  very old     St -4, Le +2, Wi +1, Dx -2, To -3, Ap -2, Ma +2, Pe -3\n"
     "Growing older also costs a little speed: 1 point on becoming an adult, 2 more on becoming old and 4 more on becoming very old.\n"
     "\n"
     "You grow one year older on every birthday. Magic can age you faster, and rare potions can take years away again."},
    {1, "CREATION_BACKGROUND", "Background and Appearance",
     "Every new character has a short life story in five paragraphs: its origin, its childhood, its youth, its young adulthood and its departure. Each paragraph is drawn at random. Barbarians and chaos knights have stories of their own; every other profession shares a common set, and mist elves remember their rise from the Mists instead. Most paragraphs change a few attributes a little, for better or worse, so two characters of the same race and profession rarely start alike.\n"
     "\n"
     "The last paragraph tells how your character left its old life behind. It adds the gender bonus and your profession's attribute changes.\n"
     "\n"
     "Along with the story your looks are drawn: hair, eyes, complexion, height and weight, all typical of your race. Drakelings are always bald. Your story and looks can be read again later on the character screens."},
    {1, "CREATION_STARTING_VALUES", "Hit Points, Power Points and Experience",
     "Your first hit points come from half your Strength and half the sum of your Toughness and Willpower. Every level you gain adds a roll of your profession's hit die, a little more at high levels, and a Toughness bonus; every level adds at least 1 hit point. A Toughness of 13 or more raises the bonus, one of 8 or less lowers it. Mist elves keep only half of their hit points but gain 1 more per level.\n"
     "\n"
     "Your first power points are your Mana divided by your profession's power divisor, plus your Willpower divided by twice that divisor. Each level adds a roll of your profession's power die, raised by a Mana or Willpower above 12 and lowered by one below 9. Chapter E lists the dice and divisors.\n"
     "\n"
     "Hit points and power points come back over time. Each race has its own pace, which improves with Toughness (for hit points) and Mana (for power points). Healers recover hit points twice as fast as others.\n"
     "\n"
     "The experience you need for each level is worked out once, when the character is made. It grows with your race and profession, with attributes above 10, with the gap between your attributes and their potentials, and with every skill you know, so a gifted character needs more experience to advance. Some races and professions need more or less in general (see their entries), as do those born under the Cup and those with a lucky birth omen."},
    {1, "CREATION_SKILLS_TALENTS_KIT", "Starting Skills, Talents and Equipment",
     "Every character knows four skills from the start: Climbing, First aid, Haggling and Listening. Your profession, your race and (for the Falcon) your star sign add more. A character whose Learning is above 9 also learns to read: Literacy at 4 points for every point of Learning above 9. Barbarians and beastfighters grow up without books and never gain Literacy this way.\n"
     "\n"
     "A new character gains one talent, plus one more for each of these: a birth under the Falcon or the Candle, a Mana above 17, being a gnome or a hurthling, being a bard, merchant or farmer, and a sum of the nine attributes that can be divided by 7. You choose your talents from the talent menu (chapter H). A character made on the 22nd of August also receives the talent Boon to the Family.\n"
     "\n"
     "Your starting equipment depends on your profession and race: armour, weapons, missiles, tools, food, potions, scrolls and books, and usually a gold piece. Humans, gnomes and hurthlings, and the wizards and bards of other races except dark elves, carry torches and the means to light them. None of your starting items is cursed, with one exception: the ring on a hurthling's right hand. You know the kinds of most starting items, but potions, scrolls, rings, wands, amulets, tools, boots, cloaks and gauntlets still have to be identified, except that healers know their potions and merchants the goods of their speciality.\n"
     "\n"
     "A merchant learned a trade during the apprenticeship and starts with a stock of potions (3 chances in 10), scrolls and maps (3 in 10), wands (2 in 10) or rings (2 in 10).\n"
     "\n"
     "The talents of wealth change your purse: Boon to the Family doubles your starting money, and Wealthy, Very Wealthy and Filthy Rich triple it and add 1000, 2500 and 6000 gold pieces. Heir brings a special family heirloom."},
    {1, "CREATION_NAME_AND_PROLOGUE", "Name and Prologue",
     "Last, the game asks for your character's name. A name may be up to 12 characters long; its first letter is made upper case, and full stops and per cent signs become blanks. A name that already belongs to a saved game is refused, and so is an empty name, unless the option Allow Default Names is set to true: then an empty name gives your character the usual name for its race and gender.\n"
     "\n"
     "If the configuration option Name holds a name, it is used without asking, and when a saved game of that name exists, that game is loaded instead of the new character.\n"
     "\n"
     "Then the prologue tells how the world came to this point. Press space for the next page or Enter to skip the rest, and your adventure begins."},

    // ---- C: The Horoscope -------------------------------------------------
    {0, "THE_HOROSCOPE_0", "The Horoscope",
     "The world of Halvane keeps its own calendar. A year has 360 days in twelve months of 30 days, and each month is named after one of the twelve star signs. The month of your birthday is your star sign. It changes a few attributes when your character is made and grants gifts that last a whole life: some signs favour fighters, others scholars, wanderers or those who walk with the gods.\n"
     "\n"
     "This chapter describes the star signs, the calendar with its days and seasons of light, and the rare omens that may accompany a birth."},
    {1, "THE_HOROSCOPE", "The Star Signs",
     "In a roguelike game Fate draws your star sign. Where you may choose it, the star sign screen lists the twelve signs; a lower-case letter picks a sign, an upper-case letter shows its aspects and game effects, and the space bar leaves the choice to Fate.\n"
     "\n"
     "The signs in the order of the months, with the attribute changes they bring at birth:\n"
     "  Raven       Pe +2\n"
     "  Book        Le +3\n"
     "  Wand        Ch +2\n"
     "  Unicorn     Ap +2\n"
     "  Salamander  Ch +1, Ma +3\n"
     "  Dragon      St +2, Wi -3, To +1\n"
     "  Sword       Le +1\n"
     "  Falcon      Wi +2, Ch +1\n"
     "  Cup         Le +2\n"
     "  Candle      none\n"
     "  Wolf        Wi +3, Pe +3\n"
     "  Tree        Wi +5, To +2\n"
     "\n"
     "The entries below describe the lasting gifts of each sign."},
    {2, "STAR_SIGN_RAVEN", "The Raven",
     "Aspects: death, messengers, companions and tricks.\n"
     "Those born under the Raven start with 2 more points of Perception and are quick on their feet: their speed is 10 points higher for their whole life. The Raven also makes them harder to fool with deceptions, lets messengers reach them sooner and lends strength to their companions."},
    {2, "STAR_SIGN_BOOK", "The Book",
     "Aspects: knowledge, learning and laws.\n"
     "A child of the Book starts with 3 more points of Learning, and its alignment starts 500 points closer to law. Law comes naturally to it: every loss of alignment points is a tenth smaller than for others. Each time it gains a level it may improve one skill more than usual, and it learns spells more readily."},
    {2, "STAR_SIGN_WAND", "The Wand",
     "Aspects: law, neutral magic and leadership.\n"
     "The Wand gives 2 more points of Charisma and, like the Book, an alignment 500 points closer to law at birth and a tenth less loss whenever the alignment falls. A Wand-born character who is still neutral when it sets out, and who has power points at all, starts with a tenth more power points. Neutral casters pay a tenth fewer power points for their spells."},
    {2, "STAR_SIGN_UNICORN", "The Unicorn",
     "Aspects: grace, beauty, purity, innocence and dignity.\n"
     "The Unicorn gives 2 more points of Appearance. Once a Unicorn-born character has become lawful it keeps to its path: every loss of alignment points is cut by a fifth. The forces of Chaos also find it harder to corrupt those born under the Unicorn."},
    {2, "STAR_SIGN_SALAMANDER", "The Salamander",
     "Aspects: magic, above all the magic of fire, and eloquence.\n"
     "The Salamander gives 1 more point of Charisma and 3 more points of Mana. The maximum power points of its children are a fifth higher for their whole life, and spells of fire cost them a fifth fewer power points."},
    {2, "STAR_SIGN_DRAGON", "The Dragon",
     "Aspects: ferocity, combat, might, rulership, anger and the magic of battle.\n"
     "The Dragon gives 2 more points of Strength and 1 more point of Toughness but takes 3 points of Willpower. The effects of your combat tactic on hitting, damage and defence are a tenth stronger, for better and for worse. Every weapon skill needs a tenth fewer training marks to advance, and spells of combat cost a tenth fewer power points."},
    {2, "STAR_SIGN_SWORD", "The Sword",
     "Aspects: combat, execution, tactics and strategy.\n"
     "The Sword gives 1 more point of Learning. The bonuses of your combat tactic grow by a tenth, while its penalties stay as they are. The melee weapon skills need a fifth fewer training marks to advance."},
    {2, "STAR_SIGN_FALCON", "The Falcon",
     "Aspects: nobility, the hunt and force of personality.\n"
     "The Falcon gives 2 more points of Willpower, 1 more point of Charisma and one extra talent at the start. Its children are at home in the wild: they start with some skill in Survival, and when they fail to gather food in the wilderness they still find something one time in three."},
    {2, "STAR_SIGN_CUP", "The Cup",
     "Aspects: collected knowledge, experience and camaraderie.\n"
     "The Cup gives 2 more points of Learning. Its children need a tenth less experience for every level, may improve one extra skill on every second level gained (the even ones), and learn spells a fifth more effectively than others."},
    {2, "STAR_SIGN_CANDLE", "The Candle",
     "Aspects: hope, life, serenity and transition.\n"
     "The Candle changes no attribute, but it gives one extra talent at the start. Those born under it heal faster, and the gods are more forgiving when they are asked for favours."},
    {2, "STAR_SIGN_WOLF", "The Wolf",
     "Aspects: the hunt, ferocity, community with nature, devotion and loyalty.\n"
     "The Wolf gives 3 more points of Perception and 3 more points of Willpower. Its children draw more from what they eat: food nourishes them by a quarter more."},
    {2, "STAR_SIGN_TREE", "The Tree",
     "Aspects: tradition and inflexibility.\n"
     "The Tree gives 5 more points of Willpower, 2 more points of Toughness and 1 point of natural protection (PV). Its children are hard to move: every change of alignment, up or down, is a tenth smaller (but at least one point)."},
    {1, "THE_CALENDAR", "The Calendar",
     "The twelve months follow each other in the order of the star signs: Raven, Book, Wand, Unicorn, Salamander, Dragon, Sword, Falcon, Cup, Candle, Wolf and Tree. The days of a month follow the moon:\n"
     "  day 1        Darknight (new moon)\n"
     "  days 2-8     Oneweek\n"
     "  days 9-15    Twoweek\n"
     "  day 16       Silvernight (full moon)\n"
     "  days 17-23   Threeweek\n"
     "  days 24-30   Fourweek\n"
     "On Darknight the nights are at their blackest; on Silvernight the full moon lights them.\n"
     "\n"
     "Every new game begins at midnight on Darknight in the month of the Unicorn. Each action moves the clock on: a few dozen seconds in dungeons and towns, an hour and more for a step on the wilderness map (less in seven league boots). On your birthday you are greeted with 'Happy birthday!' and grow one year older.\n"
     "\n"
     "A day passes through night, dawn, day and dusk. The hours of light change with the months: the Raven brings the longest nights and the Falcon the longest days. The times below give the last minute of the night, the last minute of dawn, the start of dusk and the start of the next night:\n"
     "  Month       Night to  Dawn to  Dusk from  Night from\n"
     "  Raven           8:20     9:05      16:50       17:15\n"
     "  Book            7:55     8:35      17:05       17:25\n"
     "  Wand            7:35     8:05      17:00       18:00\n"
     "  Unicorn         7:05     7:35      17:45       18:30\n"
     "  Salamander      6:30     7:05      18:45       19:30\n"
     "  Dragon          5:55     6:35      19:00       19:55\n"
     "  Sword           5:30     6:10      19:30       20:35\n"
     "  Falcon          5:48     7:10      20:15       21:10\n"
     "  Cup             6:25     7:25      20:00       20:50\n"
     "  Candle          7:00     8:10      18:50       19:30\n"
     "  Wolf            7:40     8:40      18:00       18:40\n"
     "  Tree            8:00     9:20      17:05       17:55\n"
     "Light matters: darkness limits what you can see, and some peoples suffer under the open sky by day (see the races)."},
    {1, "BIRTH_OMENS", "Birth Omens",
     "One birth in twenty is marked by an omen, which is told when the character is made:\n"
     "  - A falling star killed the village elder the night you were born.\n"
     "  - When you were born, a two-headed calf was born the same night.\n"
     "  - On the night you were born your long-lost brother showed up again.\n"
     "  - The night you were born, the local undead were seen packing up and moving away.\n"
     "The first two omens are good signs for a quick learner: such a character needs a tenth less experience for every level. Characters of the weekly challenge game are born without omens."},

    // ---- D: Races ---------------------------------------------------------
    {0, "RACES_0", "Races",
     "Twelve peoples live in and around the Vuzirara Chain, and your character belongs to one of them. Your race decides where your attributes start and how far they may range, how old you are and how long you may live, how much experience you need to advance, which skills you learn as a child, how you start out in the eternal struggle between law and chaos, which gods watch over you, and a few gifts and weaknesses that no other people share.\n"
     "\n"
     "The next section compares the races; an entry for each race follows."},
    {1, "THE_RACES", "The Races",
     "Choose your race on the race screen with its letter; an upper-case letter shows the race's entry first.\n"
     "\n"
     "The base value of each attribute by race (a roll by Fate adds less than the attribute's range to it, before any other change):\n"
     "  Race        St  Le  Wi  Dx  To  Ch  Ap  Ma  Pe\n"
     "  Human       11  13  11  11  11  11  11  11  11\n"
     "  Troll       18   5   8   8  18   6   5   6   7\n"
     "  High Elf    10  13   9  16   8  10  14  13  14\n"
     "  Gray Elf    10  13  10  14   7   8  18  15  14\n"
     "  Dark Elf     9  10  12  15   9   7  12  16  13\n"
     "  Dwarf       12  11  11   9  13   9   9  10  11\n"
     "  Gnome        9  11   9  12  11  12  10  14  11\n"
     "  Hurthling    6  10  10  15  12  12  10   8  10\n"
     "  Orc         14   8  10  10  13   8   7   6   8\n"
     "  Drakeling   13  10  12   9  13  10   8  10   9\n"
     "  Mist Elf     9  15   8  14   6   7  22  19  16\n"
     "  Ratling     10  10  10  13  14   6   5  10  13\n"
     "\n"
     "How much experience each race needs compared with others, and where its alignment starts:\n"
     "  Race        Experience needed            Alignment at birth\n"
     "  Human       a seventh less               neutral\n"
     "  Troll       over two and a half times    chaotic\n"
     "  High Elf    a little more                lawful\n"
     "  Gray Elf    a little more                neutral\n"
     "  Dark Elf    a little more                chaotic\n"
     "  Dwarf       more                         lawful\n"
     "  Gnome       a quarter less               neutral\n"
     "  Hurthling   a fifth less                 lawful\n"
     "  Orc         more                         chaotic\n"
     "  Drakeling   more                         neutral\n"
     "  Mist Elf    much more                    neutral\n"
     "  Ratling     slightly more                neutral\n"
     "Your profession can change the starting alignment further (chapter F).\n"
     "\n"
     "Each race worships three gods of its own, one of chaos, one of neutrality and one of law; your god is the one of your race that matches your alignment."},
    {2, "DARK_ELF", "Dark Elves",
     "The dark elves dwell in caverns far below the surface, where they learned stealth, patience and a taste for poison. They are nimble and strong in magic, but the open sky is hateful to them.\n"
     "Attributes by Fate: St 9-10, Le 10-11, Wi 12-13, Dx 15-18, To 9-10, Ch 7, Ap 12-14, Ma 16-19, Pe 13-17.\n"
     "Age at the start: 110 to 160 years. Life span: 1210 to 1300 years.\n"
     "Experience: a little more than most.\n"
     "Alignment: starts chaotic.\n"
     "Childhood skills: Alertness, Climbing, Find weakness and Stealth.\n"
     "Gifts and weaknesses: under the open sky a dark elf's Perception drops by 8 (by 4 at dawn and dusk), and its fighting suffers as well; inside rooms and under a roof it is at ease. Dark elves notice traps a little more easily than most and can eat giant spiders without harm. Their power points return quickly, their hit points slowly. They carry spider bread and no torches. An ancient dwarf of the mountains despises dark elves and attacks one that has not turned to law."},
    {2, "DRAKELING", "Drakelings",
     "Drakelings claim the blood of dragons, and their scales, their hairless heads and the acid in their throats make the claim hard to deny. They are strong and tough, and cold-blooded like the lizards they resemble.\n"
     "Attributes by Fate: St 13-14, Le 10-12, Wi 12-13, Dx 9, To 13-15, Ch 10-12, Ap 8-10, Ma 10-12, Pe 9-10.\n"
     "Age at the start: 21 to 26 years. Life span: 68 to 92 years.\n"
     "Experience: more than most.\n"
     "Alignment: starts neutral.\n"
     "Childhood skills: Alertness, Food preservation, Music and Swimming.\n"
     "Gifts and weaknesses: a drakeling can spit acid with the command for special abilities, at a target that lies in a straight row, column or diagonal from it. The stronger it is, the farther it spits: 2 squares at Strength 7, 10 squares at Strength 40. It cannot spit while confused or stunned. Being cold-blooded, its speed follows its body heat: fire warms it and makes it quicker, cold slows it down, and its warmth drifts back to normal over time. A drakeling that is already very hot may collapse when fire strikes it again. Its hit points return quickly."},
    {2, "DWARF", "Dwarves",
     "Dwarves are the stubborn miners and smiths of the mountains: tough, proud, lawful and slow to forget a friend or a foe.\n"
     "Attributes by Fate: St 12-15, Le 11-12, Wi 11-13, Dx 9, To 13-16, Ch 9, Ap 9-10, Ma 10-11, Pe 11-12.\n"
     "Age at the start: 55 to 70 years. Life span: 410 to 500 years.\n"
     "Experience: more than most.\n"
     "Alignment: starts lawful.\n"
     "Childhood skills: Climbing, Detect traps, Metallurgy, Smithing and, above all, Mining.\n"
     "Gifts and weaknesses: dwarves have the keenest eye for traps of all peoples. Their hit points return fairly quickly, their power points slowly. They will not eat orcs, nor other dwarves unless they are starving. The dwarves of the mountains remember who has spilled dwarven blood, and such a character will find some ways closed to it. The newbie advice recommends a dwarven paladin as a strong fighter."},
    {2, "GNOME", "Gnomes",
     "Gnomes are small, clever and endlessly curious, gifted in magic and in the making of clever things.\n"
     "Attributes by Fate: St 9-10, Le 11-12, Wi 9-12, Dx 12-13, To 11-12, Ch 12-13, Ap 10-12, Ma 14-15, Pe 11-14.\n"
     "Age at the start: 85 to 135 years. Life span: 610 to 800 years.\n"
     "Experience: a quarter less than others.\n"
     "Alignment: starts neutral.\n"
     "Childhood skills: Gemology, Listening, Pick pockets, Ventriloquism and a little Mining.\n"
     "Gifts and weaknesses: a gnome starts with one extra talent. Its crossbow skill needs a quarter fewer training marks to advance. Kobolds hate gnomes and always attack them on sight. Gnomes wear boots of their own making and carry torches. The newbie advice recommends a gnomish wizard or elementalist as a strong spellcaster."},
    {2, "GRAY_ELF", "Gray Elves",
     "The gray elves are the oldest and most aloof of the elven peoples: beautiful, learned and steeped in magic, but frail of body.\n"
     "Attributes by Fate: St 10, Le 13-16, Wi 10-11, Dx 14-16, To 7, Ch 8, Ap 18-22, Ma 15-19, Pe 14-18.\n"
     "Age at the start: 220 to 400 years. Life span: 2020 to 2800 years.\n"
     "Experience: a little more than most.\n"
     "Alignment: starts neutral.\n"
     "Childhood skills: Dodge, Listening, Literacy and Stealth.\n"
     "Gifts and weaknesses: a gray elf's power points return very quickly, its hit points slowly. Its low Toughness makes every hit point precious. Gray elves carry elven bread instead of iron rations."},
    {2, "HIGH_ELF", "High Elves",
     "High elves are graceful, keen-eyed and quick, friends of law and masters of the bow.\n"
     "Attributes by Fate: St 10-12, Le 13-16, Wi 9-10, Dx 16-20, To 8, Ch 10-11, Ap 14-17, Ma 13-15, Pe 14-17.\n"
     "Age at the start: 160 to 250 years. Life span: 1510 to 1900 years.\n"
     "Experience: a little more than most.\n"
     "Alignment: starts lawful.\n"
     "Childhood skills: Dodge, Listening, Literacy and Stealth.\n"
     "Gifts and weaknesses: their splendid Dexterity makes high elves fine archers, and the newbie advice recommends a high elven archer as a strong fighter from afar. Their power points return quickly, their hit points a little slowly."},
    {2, "HUMAN", "Humans",
     "Humans are the most numerous people of the world: adaptable, ambitious and without great strengths or great weaknesses.\n"
     "Attributes by Fate: St 11-13, Le 13-15, Wi 11-13, Dx 11-13, To 11-13, Ch 11-13, Ap 11-13, Ma 11-13, Pe 11-13.\n"
     "Age at the start: 16 to 36 years. Life span: 50 to 120 years.\n"
     "Experience: a seventh less than others.\n"
     "Alignment: starts neutral.\n"
     "Childhood skills: Climbing, Food preservation, Haggling and Swimming.\n"
     "Gifts and weaknesses: humans learn broadly. Every time a human gains a level it may improve two more skills than others. Humans carry torches. Their hit points and power points return at an even pace."},
    {2, "HURTHLING", "Hurthlings",
     "Hurthlings are small, nimble folk who love good food, a warm hearth and a quiet life, and who turn out to be astonishingly hard to kill once they leave it.\n"
     "Attributes by Fate: St 6-8, Le 10, Wi 10-11, Dx 15-16, To 12-15, Ch 12-14, Ap 10-12, Ma 8-10, Pe 10.\n"
     "Age at the start: 27 to 45 years. Life span: 90 to 120 years.\n"
     "Experience: a fifth less than others.\n"
     "Alignment: starts lawful.\n"
     "Childhood skills: Archery, Cooking, Food preservation, Gardening and Stealth.\n"
     "Gifts and weaknesses: a hurthling starts with one extra talent. Its broad, hairy feet are made for going barefoot: anything worn on them costs 2 points of Dexterity. Hurthlings are deadly with thrown stones: they start with 4 levels in the weapon skill for thrown rocks and clubs, and that skill and slings need a third fewer training marks. Every hurthling sets out with a cooking set, extra food, torches and a ring on its right hand that is always cursed. Hurthlings will not eat their own kind."},
    {2, "MIST_ELF", "Mist Elves",
     "Mist elves rise from the Mists of Time. They are ancient beyond reckoning, close to magic as no other people, and wise in ways the others have forgotten; but their bodies are frail and cold iron burns them.\n"
     "Attributes by Fate: St 9, Le 15-20, Wi 8-10, Dx 14-17, To 6, Ch 7, Ap 22-27, Ma 19-26, Pe 16-18.\n"
     "Age at the start: 3100 to 13000 years. Life span: 40200 to 80000 years.\n"
     "Experience: much more than others.\n"
     "Alignment: starts neutral.\n"
     "Childhood skills: Alertness, Concentration, Dodge, Literacy, Stealth and a little Necromancy.\n"
     "Gifts and weaknesses: a mist elf has only half the hit points of others, gaining 1 more for every level, but blows of monsters hurt it only half as much, and the talents Hardy, Very Hardy and Extremely Hardy give it twice the hit points. Worn iron burns it turn after turn, so its starting kit uses mithril instead. Mist elves grow hungry more slowly than others. Shopkeepers charge them double, except ratling traders. A mist elf that is not chaotic deals extra damage to the undead, and with the Necromancy skill it shapes servants from clay instead of raising the dead. Its power points return very quickly, its hit points slowly."},
    {2, "ORC", "Orcs",
     "Orcs are brutal, strong and hardy, bred for war in the dark places beneath the mountains, and they live short and violent lives.\n"
     "Attributes by Fate: St 14-16, Le 8-11, Wi 10-11, Dx 10-12, To 13-14, Ch 8-11, Ap 7-9, Ma 6-9, Pe 8-9.\n"
     "Age at the start: 12 to 18 years. Life span: 38 to 47 years.\n"
     "Experience: more than most; an orc priest needs a fifth more again.\n"
     "Alignment: starts chaotic.\n"
     "Childhood skills: Backstabbing, Climbing, Find weakness, Metallurgy and Mining.\n"
     "Gifts and weaknesses: like the dark elves, orcs hate the open sky: there their Perception drops by 4 (by 2 at dawn and dusk) and their fighting suffers a little. Orcs notice traps more easily than most and can stomach food that sickens others, rats included. Many folk distrust them, and some charge an orc far more for their services. An ancient dwarf of the mountains attacks orcs that have not turned to law."},
    {2, "RATLING", "Ratlings",
     "Ratlings are quick, wiry rat-folk: survivors, scavengers and shrewd traders who thrive where others starve.\n"
     "Attributes by Fate: St 10-12, Le 10-12, Wi 10-11, Dx 13-16, To 14-17, Ch 6-17, Ap 5, Ma 10-11, Pe 13-16.\n"
     "Age at the start: 11 to 17 years. Life span: 60 to 120 years.\n"
     "Experience: slightly more than a human needs.\n"
     "Alignment: starts neutral.\n"
     "Childhood skills: Appraising, Climbing, Detect item status, Haggling, Stealth, Survival and Swimming.\n"
     "Gifts and weaknesses: no people's Charisma varies as much as a ratling's, from repulsive to surprisingly winning. Ratlings know the value of things from childhood and start with a broad set of useful skills. Their hit points return quickly."},
    {2, "TROLL", "Trolls",
     "Trolls are huge, immensely strong and tough, and not very bright. Their wounds close almost as fast as they are dealt.\n"
     "Attributes by Fate: St 18-27, Le 5-7, Wi 8-10, Dx 8-10, To 18-24, Ch 6-8, Ap 5-7, Ma 6-8, Pe 7-9.\n"
     "Age at the start: 9 to 18 years. Life span: 47 to 83 years.\n"
     "Experience: over two and a half times as much as others.\n"
     "Alignment: starts chaotic.\n"
     "Childhood skills: Athletics, Bridge building, Food preservation, Gemology and Mining.\n"
     "Gifts and weaknesses: a troll's hit points return very fast, its power points very slowly, and a very high Toughness gives it more hit points than it would give anyone else. Trolls eat anything, bones and rats included, and grow hungry faster than others. Their great bulk makes them clumsy against smaller foes: they hit tiny, small and medium-sized creatures less often, and they learn less about such creatures by watching them. Most trolls set out in furs with a heavy club and plenty of food. An ancient dwarf of the mountains attacks trolls that have not turned to law."},

    // ---- E: Professions ---------------------------------------------------
    {0, "PROFESSIONS_0", "Professions",
     "Your profession is what your character learned to do before it set out: fight, pray, cast spells, steal, trade, heal or farm. It decides your hit point and power point dice, the skills you start with and how easily you improve them, your equipment, the special powers you gain as you rise in level, and much of your way of playing.\n"
     "\n"
     "There are twenty-two professions. The next section compares them and explains the class powers; an entry for each profession follows."},
    {1, "PROFESSIONS", "The Professions",
     "Choose your profession on the profession screen with its letter; an upper-case letter shows the profession's entry first.\n"
     "\n"
     "When your character sets out, its profession changes its attributes:\n"
     "  Profession    St  Le  Wi  Dx  To  Ch  Ap  Ma  Pe\n"
     "  Archer        +1   0   0  +4   0   0  +1   0  +3\n"
     "  Assassin      +1  +1   0  +2  +1  -2   0   0  +2\n"
     "  Barbarian     +5  -2  +2  +1  +3  -1  -1  -4  +1\n"
     "  Bard           0  +2  +1  +2  +1  +3  +3  +1  +1\n"
     "  Beastfighter  +4  -1  -1  +4  +4  -2  -1  -2  +2\n"
     "  Chaos Knight  +5  -2  +2   0  +5  -4  -5   0  -1\n"
     "  Duelist        0  +2   0  +3   0  +3  +2  -2  +1\n"
     "  Druid          0  +1   0   0  +2   0   0  +2  +1\n"
     "  Elementalist  -1  +2  +1  +1   0  -2  -1  +2   0\n"
     "  Farmer        +2  -2   0   0  +1  -1  -1   0  +1\n"
     "  Fighter       +3  -2  +1   0  +1   0   0  -3   0\n"
     "  Healer        -1  +1  +3  +1  +4  +1   0  +1  +1\n"
     "  Merchant       0  +1  +2  +1   0  +3  +1   0  +1\n"
     "  Mindcrafter   -3  +2  +4  +1  -1   0   0  +1  +1\n"
     "  Monk          +2  +1  +3  +2  +1  -3  -1  -1  +2\n"
     "  Necromancer   -1  +2  +2   0  +1  -4  -3  +3   0\n"
     "  Paladin       +2  +1  +2  -1   0  +4  +2  +1   0\n"
     "  Priest         0  +2  +4  -1   0  +1   0  +3   0\n"
     "  Ranger        +2  -1   0  +1  +2  -1   0   0  +3\n"
     "  Thief          0   0   0  +3   0  +1  +2   0  +3\n"
     "  Weaponsmith   +2  -1  +1  +1  +3   0   0  +1  +1\n"
     "  Wizard        -2  +3  +3  +1  -1  +2   0  +3  +1\n"
     "\n"
     "Every level gained adds a roll of the profession's hit die to your hit points and a roll of its power die to your power points. Your first power points are your Mana divided by the power divisor, plus your Willpower divided by twice the divisor, so a small divisor means a large store of magic.\n"
     "  Profession    Hit die  Power die  Power divisor\n"
     "  Archer             d8         d4              4\n"
     "  Assassin           d6         d4              4\n"
     "  Barbarian         d12         d2              8\n"
     "  Bard               d8         d6              2\n"
     "  Beastfighter      d10         d4              5\n"
     "  Chaos Knight      d10         d5              3\n"
     "  Duelist            d9         d3              5\n"
     "  Druid              d8         d8              1\n"
     "  Elementalist       d6         d8              1\n"
     "  Farmer             d7         d4              4\n"
     "  Fighter           d10         d2              5\n"
     "  Healer            d12         d7              2\n"
     "  Merchant           d6         d3              4\n"
     "  Mindcrafter        d5         d9              2\n"
     "  Monk               d8         d5              3\n"
     "  Necromancer        d6         d8              1\n"
     "  Paladin            d8         d5              3\n"
     "  Priest             d6         d8              1\n"
     "  Ranger             d8         d4              4\n"
     "  Thief              d6         d4              4\n"
     "  Weaponsmith        d8         d6              2\n"
     "  Wizard             d4        d12              1\n"
     "The fighting professions also gain extra hit points with each level as they grow stronger: fighters the most, then chaos knights, beastfighters, and after them paladins, rangers, monks, barbarians and duelists, and a little for thieves and assassins.\n"
     "\n"
     "Each profession has its own aptitude for every skill, from none at all to excellent; it decides how fast the skill grows (chapter G). Professions also differ in how quickly their weapon skills advance (chapter I)."},
    {2, "CLASS_POWERS", "Class Powers",
     "At the levels 6, 12, 18, 25, 32, 40 and 50 every profession gains a special power, announced with 'You gain a new power!'. Mindcrafters and necromancers have powers from the very first level.\n"
     "\n"
     "Most powers work by themselves: cheaper spells, faster movement, resistances, better prices. Some must be called upon: the class powers screen, which the command to use class powers opens, lists every power you have and marks with a letter those you can invoke at the moment. Powers cannot be invoked on the wilderness map.\n"
     "\n"
     "The powers of paladins, priests and druids are gifts of their god and fall silent if the god turns away from them. A chaos knight keeps its powers only while it stays chaotic, and a duelist only while it fights in the duelist's way and carries no burden.\n"
     "\n"
     "The entry of each profession lists its powers by level."},
    {2, "ARCHER", "Archers",
     "Archers kill from afar. They live by the bow, the crossbow or the sling, make their own arrows and learn to loose them faster and farther than anyone else.\n"
     "Attributes: St +1, Dx +4, Ap +1, Pe +3. Hit die d8, power die d4.\n"
     "Starting skills: Alertness, Archery (a great deal of it), Climbing, Concentration, Dodge, Fletchery, Listening and Stealth. Archery counts for much more in an archer's hands than in anyone else's.\n"
     "Equipment: missiles and a launcher fitting the race (long bows for humans and most elves, crossbows for dark elves, dwarves, gnomes, orcs and ratlings, a sling for hurthlings; trolls throw clubs and drakelings scurgari), light armour, a dagger or short sword, and for most a fletchery set.\n"
     "Level 6: shooting costs only 800 energy points.\n"
     "Level 12: the range of all missile attacks is doubled.\n"
     "Level 18: expert fletcher: missiles are made faster, more easily and in greater numbers.\n"
     "Level 25: shooting costs only 600 energy points.\n"
     "Level 32: incoming missiles can be dodged.\n"
     "Level 40: one missile in five goes right through armour.\n"
     "Level 50: a missile can strike several monsters in a row.\n"
     "The newbie advice recommends a high elven archer as a strong ranged fighter."},
    {2, "ASSASSIN", "Assassins",
     "Assassins are killers for hire, trained in poison, the hidden blade and the blow from behind.\n"
     "Attributes: St +1, Le +1, Dx +2, To +1, Ch -2, Pe +2. Hit die d6, power die d4.\n"
     "Starting skills: Alchemy, Alertness, Archery, Backstabbing, Climbing, Detect traps, Dodge, Find weakness, Pick locks, Stealth and Two weapon combat.\n"
     "Equipment: a hooded cloak, gloves, a hood, a bundle of daggers, potions of poison and a weapon fitting the race. Assassins start with 4 extra levels in the weapon skills for daggers and knives and for thrown daggers.\n"
     "Level 6: any potion can be turned into poison.\n"
     "Level 12: backstabs become far more deadly.\n"
     "Level 18: the range of missile attacks grows by 30 percent.\n"
     "Level 25: critical hits come 20 percent more often.\n"
     "Level 32: the Dodge skill protects twice as well.\n"
     "Level 40: complete immunity to poison.\n"
     "Level 50: blows that kill at once."},
    {2, "BARBARIAN", "Barbarians",
     "Barbarians come from the wild tribes beyond the mountains: fierce, enormously strong and hard to kill, with no patience for books or spells.\n"
     "Attributes: St +5, Le -2, Wi +2, Dx +1, To +3, Ch -1, Ap -1, Ma -4, Pe +1. Hit die d12, power die d2.\n"
     "Barbarians need a fifth more experience than others, have background stories of their own and never learn to read as children.\n"
     "Starting skills: Athletics, Climbing, Dodge, First aid, Herbalism, Stealth, Survival, Swimming, Two weapon combat and Woodcraft.\n"
     "Equipment: for most, furs, a big weapon fitting the race, boots and some food.\n"
     "Level 6: mighty blow for double damage (costs 2500 energy points).\n"
     "Level 12: moving costs only 750 energy points.\n"
     "Level 18: tremendous blow for triple damage (costs 4000 energy points).\n"
     "Level 25: 1d4 extra hit points with every level.\n"
     "Level 32: Strength and Toughness rise by 3 each.\n"
     "Level 40: 10 more damage when fighting as a true berserker.\n"
     "Level 50: melee attacks as a true berserker cost only 800 energy points."},
    {2, "BARD", "Bards",
     "Bards are wandering singers, storytellers and jacks of all trades. They know a little of everything, and more of it every year.\n"
     "Attributes: Le +2, Wi +1, Dx +2, To +1, Ch +3, Ap +3, Ma +1, Pe +1. Hit die d8, power die d6.\n"
     "A bard starts with one extra talent and may improve five skills on every level gained, where others begin with three.\n"
     "Starting skills: Music, and a handful of other skills picked at random, so every bard is different.\n"
     "Equipment: several musical instruments, a whistle, a wand of light, simple clothes, a dagger and a sword fitting the race.\n"
     "Level 6: one more skill may be improved on each level gained.\n"
     "Level 12: knowledge of several weapon skills improves greatly.\n"
     "Level 18: magical knowledge grows: four spells are learned or improved.\n"
     "Level 25: common lore deepens: several skills are learned or improved.\n"
     "Level 32: hit points return twice as fast.\n"
     "Level 40: power points return twice as fast.\n"
     "Level 50: every attribute rises by 6."},
    {2, "BEASTFIGHTER", "Beastfighters",
     "Beastfighters fight with their bare hands, tooth and nail, like the animals they grew up among. They are fast, tough and strong, and they trust nothing they cannot eat or punch.\n"
     "Attributes: St +4, Le -1, Wi -1, Dx +4, To +4, Ch -2, Ap -1, Ma -2, Pe +2. Hit die d10, power die d4.\n"
     "Beastfighters grow faster with every level, never learn to read as children and lose most of the benefit of an aggressive combat tactic when they hold anything in their hands. They score critical hits against animals more easily.\n"
     "Starting skills: Athletics, Climbing, Dodge, Healing, Herbalism, Listening, Stealth, Survival and Swimming.\n"
     "Equipment: light furs, fresh meat and fruit, boots for most races.\n"
     "Level 6: resistance to poison.\n"
     "Level 12: resistance to stunning.\n"
     "Level 18: moving costs only 700 energy points.\n"
     "Level 25: bears and wolves can be summoned, each time for one point of Mana lost for good.\n"
     "Level 32: places can be switched with hostile monsters.\n"
     "Level 40: blows can stun opponents.\n"
     "Level 50: Strength and Toughness rise by 6 each."},
    {2, "CHAOS_KNIGHT", "Chaos Knights",
     "Chaos knights have sworn themselves to Chaos. They are mighty warriors in heavy armour, and the corruption that destroys others feeds them.\n"
     "Attributes: St +5, Le -2, Wi +2, To +5, Ch -4, Ap -5, Pe -1. Hit die d10, power die d5.\n"
     "A chaos knight starts deeply chaotic and already touched by corruption. It gains alignment towards law only a tenth as fast as others. Should it ever become neutral it loses 2 points of every attribute, and 4 if it becomes lawful; it then also loses all its chaos powers and angers the god of chaos. Chaos knights have background stories of their own.\n"
     "Starting skills: Athletics, Backstabbing, Dodge, Find weakness and Two weapon combat.\n"
     "Equipment: full plate armour, a horned helmet, gauntlets, a light cloak and a large weapon.\n"
     "Level 6: corruption heals.\n"
     "Level 12: extra speed of 1 to the character level, rolled anew every turn.\n"
     "Level 18: 1 to 8 extra levels in the weapon skills of wielded weapons, rolled every turn.\n"
     "Level 25: a bonus to Strength, Dexterity and Toughness that grows with corruption, rolled every turn.\n"
     "Level 32: corruption weakens, the more so the more corrupted the knight is.\n"
     "Level 40: extra damage with two-handed weapons of 1 to the character level, rolled every turn.\n"
     "Level 50: extra protection of 4d6 PV, rolled every turn."},
    {2, "DUELIST", "Duelists",
     "Duelists are masters of the single blade, elegant and deadly in a fair fight. They wear little armour and rely on skill, speed and a quick tongue.\n"
     "Attributes: Le +2, Dx +3, Ch +3, Ap +2, Ma -2, Pe +1. Hit die d9, power die d3.\n"
     "A duelist's powers work only while it fights in the duelist's way and carries no burden. Its skills with daggers, swords, axes, clubs, maces and whips advance a fifth faster; all other weapon skills advance much more slowly, missile weapons slowest of all, and its missile range bonuses are halved.\n"
     "Starting skills: Alertness, Athletics, Concentration, Dodge, Find weakness, Healing and Law.\n"
     "Equipment: a weapon fitting the race, often a rapier or sabre, light armour, fencing gloves, a hooded cloak and a girdle.\n"
     "Level 6: melee attacks cost 15 energy points less per level of the weapon's skill.\n"
     "Level 12: 2 more DV per level of the weapon's skill.\n"
     "Level 18: an opponent can be challenged by a slap with gloves or gauntlets given to it.\n"
     "Level 25: blows pierce armour a fifth better.\n"
     "Level 32: 12 more points of Dexterity.\n"
     "Level 40: 6 extra levels in the weapon skills for daggers, clubs, maces, swords, axes and whips.\n"
     "Level 50: 20 more points of speed."},
    {2, "DRUID", "Druids",
     "Druids are the priests of nature. They walk between law and chaos, cast spells of the living world and call its creatures to their side.\n"
     "Attributes: Le +1, To +2, Ma +2, Pe +1. Hit die d8, power die d8.\n"
     "A druid always starts out neutral and in high favour with its god. Its weapon skills advance half again as slowly as others'.\n"
     "Starting skills: Climbing, Concentration, First aid, Gardening, Healing, Herbalism (a great deal), Listening, Literacy, Survival, Swimming and Woodcraft.\n"
     "Equipment: a spellbook, a wooden shield, fruit, potions, light armour and a staff, club or scimitar.\n"
     "Level 6: wilderness encounters can always be evaded.\n"
     "Level 12: power points return twice as fast in the wilderness.\n"
     "Level 18: immunity to all effects of the weather.\n"
     "Level 25: 1d3 great animals can be summoned as servants for 1d3 points of Mana.\n"
     "Level 32: wounds heal twice as fast in the wilderness.\n"
     "Level 40: immunity to lightning and shock.\n"
     "Level 50: all corruption effects are a tenth weaker."},
    {2, "ELEMENTALIST", "Elementalists",
     "Elementalists command fire, water, earth and air. They learn their spells not from books but from the elements themselves, a few more with every level.\n"
     "Attributes: St -1, Le +2, Wi +1, Dx +1, Ch -2, Ap -1, Ma +2. Hit die d6, power die d8.\n"
     "An elementalist knows the spells of the first level from the start and gains new ones as it rises. Learning matters greatly to its experience, and its weapon skills advance only half as fast as others'.\n"
     "Starting skills: Climbing, Concentration (a great deal), Gemology, Healing, Listening, Literacy, Metallurgy and Swimming.\n"
     "Equipment: a robe, a dagger or staff, a ring of fire resistance, a random ring, wands, potions and a scroll.\n"
     "Level 6: resistance to fire.\n"
     "Level 12: resistance to shock.\n"
     "Level 18: immunity to all effects of the weather.\n"
     "Level 25: water can be breathed.\n"
     "Level 32: an elemental storm can be unleashed (120 power points).\n"
     "Level 40: an elemental can be summoned as a companion (2 points of Mana).\n"
     "Level 50: rock can be burrowed through (20 power points and 1500 energy points).\n"
     "The newbie advice recommends a gnomish elementalist as a strong spellcaster."},
    {2, "FARMER", "Farmers",
     "Farmers leave their fields to defend their land. They are strong, tireless and practical, good with a scythe and better with a cooking pot.\n"
     "Attributes: St +2, Le -2, To +1, Ch -1, Ap -1, Pe +1. Hit die d7, power die d4.\n"
     "A farmer starts with one extra talent, needs an eighth less experience than others (unless it is a troll) and learns pole arms a fifth faster.\n"
     "Starting skills: Archery, Bridge building, Cooking, First aid, Fletchery, Food preservation, Gardening, Haggling, Herbalism, Smithing, Stealth, Survival and Woodcraft.\n"
     "Equipment: seeds of herbs and plants, a fletchery set, a whistle, a hood, a scythe or sickle, a cooking set and food.\n"
     "Level 6: carrying capacity is doubled.\n"
     "Level 12: only about half as much food is needed.\n"
     "Level 18: the best herbs are found.\n"
     "Level 25: corpses can be turned into iron rations.\n"
     "Level 32: the physical attributes are trained all the time.\n"
     "Level 40: Strength and Toughness rise by 3 each.\n"
     "Level 50: all corruption effects are 30 percent weaker."},
    {2, "FIGHTER", "Fighters",
     "Fighters are trained soldiers: masters of weapons and armour, steady, strong and hard to bring down.\n"
     "Attributes: St +3, Le -2, Wi +1, To +1, Ma -3. Hit die d10, power die d2.\n"
     "Fighters gain the most extra hit points per level of all professions, and all their weapon skills need a sixth fewer training marks.\n"
     "Starting skills: Archery, Athletics, Dodge, Find weakness, Metallurgy, Stealth, Swimming and Two weapon combat.\n"
     "Equipment: good armour, a shield and a sword or axe fitting the race, boots and a cloak.\n"
     "Level 6: some armour protects 7 percent better.\n"
     "Level 12: the Dodge skill protects half again as well.\n"
     "Level 18: some armour protects 15 percent better.\n"
     "Level 25: critical hits come 10 percent more often.\n"
     "Level 32: some armour protects 25 percent better.\n"
     "Level 40: a powerful bash attack.\n"
     "Level 50: a whirlwind attack on all adjacent foes.\n"
     "A human fighter is the character of the tutorial game."},
    {2, "HEALER", "Healers",
     "Healers mend wounds, cure sickness and cheat death. They are tough and kind, and their own bodies recover with uncanny speed.\n"
     "Attributes: St -1, Le +1, Wi +3, Dx +1, To +4, Ch +1, Ma +1, Pe +1. Hit die d12, power die d7.\n"
     "A healer starts 1000 points closer to law, its wounds heal faster than others' from the start, and it knows the kinds of the potions it carries when it sets out.\n"
     "Starting skills: Alertness, Concentration, Cooking, Find weakness, First aid, Healing, Herbalism and Literacy.\n"
     "Equipment: potions of extra healing, bandages, a stethoscope and a scalpel, with clothes and supplies fitting the race.\n"
     "Level 6: recovery at twice the usual rate.\n"
     "Level 12: recovery at three times the usual rate.\n"
     "Level 18: the Healing and First aid skills can be used on others.\n"
     "Level 25: the spells Calm Monster, Cure Light Wounds, Slow Poison and Cure Disease are known and grow with every level.\n"
     "Level 32: 2d3 extra hit points with every level.\n"
     "Level 40: the spells Cure Serious Wounds and Neutralize Poison are known and grow with every level.\n"
     "Level 50: near-immediate recovery from poison, bleeding and disease, and 8 more points of Toughness."},
    {2, "MERCHANT", "Merchants",
     "Merchants know the worth of everything and the price of everyone. Members of the merchants' guild, they trade their way through the world.\n"
     "Attributes: Le +1, Wi +2, Dx +1, Ch +3, Ap +1, Pe +1. Hit die d6, power die d3.\n"
     "A merchant starts with one extra talent, needs an eighth less experience than others (unless it is a troll), and specialised during its apprenticeship in potions, scrolls and maps, wands or rings: it starts with a stock of those goods and knows them all.\n"
     "Starting skills: Appraising, Detect item status, Gemology, Haggling, Herbalism, Literacy, Metallurgy, Pick pockets and Survival, with more Literacy for a scroll merchant and some Alchemy for a potion merchant.\n"
     "Equipment: the speciality goods, a few gold pieces, clothes and a simple weapon.\n"
     "Level 6: only 80 percent of the usual price is paid in shops.\n"
     "Level 12: carrying capacity is doubled.\n"
     "Level 18: only 60 percent of the usual price is paid.\n"
     "Level 25: immunity to all effects of the weather.\n"
     "Level 32: only 40 percent of the usual price is paid.\n"
     "Level 40: monsters can be calmed with gifts.\n"
     "Level 50: carrying capacity is tripled, and items can be created by magic."},
    {2, "MINDCRAFTER", "Mindcrafters",
     "Mindcrafters have trained their minds until thought itself became a weapon. Their mental powers reach into other minds and bend the world around them.\n"
     "Attributes: St -3, Le +2, Wi +4, Dx +1, To -1, Ma +1, Pe +1. Hit die d5, power die d9.\n"
     "A mindcrafter can use mindcraft from the first level on (chapter M) and always controls its own teleports.\n"
     "Starting skills: Concentration (a great deal), Gemology, Haggling, Herbalism, Literacy, Music and Stealth.\n"
     "Equipment: a robe, a quarterstaff, a ring of stun resistance, a random ring, potions, a wand and a scroll.\n"
     "Level 1: mindcraft.\n"
     "Level 6: quick recovery from confusion.\n"
     "Level 12: the number of enemies nearby can be sensed (16 power points).\n"
     "Level 18: 1d6 extra power points with every level.\n"
     "Level 25: 5 more points of Willpower.\n"
     "Level 32: some corruption can be resisted when touching corrupted minds.\n"
     "Level 40: a further 3d5 extra power points with every level.\n"
     "Level 50: the minds of the undead can be resisted to some degree."},
    {2, "MONK", "Monks",
     "Monks fight without weapons or armour, relying on discipline, speed and the strength of body and spirit.\n"
     "Attributes: St +2, Le +1, Wi +3, Dx +2, To +1, Ch -3, Ap -1, Ma -1, Pe +2. Hit die d8, power die d5.\n"
     "Monks need a fifth more experience than others, start without money, grow faster with every level and train their Willpower, Strength and Dexterity as they advance. They gain no weapon skill levels from their starting equipment.\n"
     "Starting skills: Alertness, Athletics, Concentration, Dodge, Find weakness, Healing, Literacy and Stealth.\n"
     "Equipment: a robe, sandals and a quarterstaff.\n"
     "Level 6: circular kick (costs 2500 energy points).\n"
     "Level 12: moving costs only 800 energy points.\n"
     "Level 18: moving costs only 600 energy points.\n"
     "Level 25: places can be switched even with hostile opponents.\n"
     "Level 32: blows that kill humanoids of up to medium size at once.\n"
     "Level 40: such blows work on humanoids of any size.\n"
     "Level 50: all corruption effects are a tenth weaker."},
    {2, "NECROMANCER", "Necromancers",
     "Necromancers raise the dead to serve them. Feared and shunned, they walk close to chaos and command armies of bones and shadows.\n"
     "Attributes: St -1, Le +2, Wi +2, To +1, Ch -4, Ap -3, Ma +3. Hit die d6, power die d8.\n"
     "A necromancer starts 1500 points further towards chaos. Learning matters greatly to its experience, and its weapon skills advance only half as fast as others'. From level 6 it chooses which undead to raise from a corpse. A mist elf necromancer who is not chaotic commands servants of clay instead of undead.\n"
     "Starting skills: Alchemy, Appraising, Concentration, Find weakness, Food preservation, Herbalism, Literacy, Necromancy (a great deal) and Stealth.\n"
     "Equipment: a black robe, a skull dagger or skull staff, a spellbook, a random ring, potions, a scroll and a book.\n"
     "Level 1: command over its undead servants.\n"
     "Level 6: resistance to the special attacks of the undead.\n"
     "Level 12: undead can be turned.\n"
     "Level 18: every corpse in sight can be raised as a ghul (10 power points each).\n"
     "Level 25: the Shadow Touch drains life force when fighting bare-handed.\n"
     "Level 32: every corpse in sight can be raised as a wraith (20 power points each).\n"
     "Level 40: raising undead up to spectres costs half the usual Mana.\n"
     "Level 50: a return from the dead (with a Toughness above 9)."},
    {2, "PALADIN", "Paladins",
     "Paladins are holy warriors, champions of law and of their god. They fight in heavy armour, heal and drive back the undead.\n"
     "Attributes: St +2, Le +1, Wi +2, Dx -1, Ch +4, Ap +2, Ma +1. Hit die d8, power die d5.\n"
     "Paladins need a fifth more experience than others and begin in good favour with their god. Their single starting items are blessed. A paladin whose alignment is lawful when it sets out also knows the Law skill.\n"
     "Starting skills: Athletics, Concentration, Dodge, Healing, Literacy, Stealth, Swimming and Two weapon combat.\n"
     "Equipment: a holy symbol, armour, a weapon and often a shield fitting the race.\n"
     "Level 6: diseases can be cured once every 1000 turns.\n"
     "Level 12: undead can be turned.\n"
     "Level 18: the alignment of others is seen at a glance.\n"
     "Level 25: a protecting holy aura.\n"
     "Level 32: a healing touch, once every 1000 turns.\n"
     "Level 40: resistance to the special attacks of the undead.\n"
     "Level 50: corruption is 30 percent weaker.\n"
     "The newbie advice recommends a dwarven paladin as a strong close combat fighter."},
    {2, "PRIEST", "Priests",
     "Priests serve their god with prayer and spell. They heal, bless and destroy the undead, and their god listens to them more closely than to anyone else.\n"
     "Attributes: Le +2, Wi +4, Dx -1, Ch +1, Ma +3. Hit die d6, power die d8.\n"
     "A priest begins in high favour with its god and knows whether each of its starting items is blessed or cursed. Its weapon skills advance half again as slowly as others'. An orc priest needs a fifth more experience.\n"
     "Starting skills: Concentration, Detect item status, First aid, Healing, Herbalism, Literacy and Music.\n"
     "Equipment: a holy symbol, blessed potions of water, a potion of healing, a scroll and books, with arms and armour fitting the race.\n"
     "Level 6: undead can be turned.\n"
     "Level 12: spells cost 10 percent less.\n"
     "Level 18: spells cost 25 percent less.\n"
     "Level 25: spells cost half.\n"
     "Level 32: prayers may come twice as often.\n"
     "Level 40: minor undead can be destroyed.\n"
     "Level 50: major undead can be destroyed."},
    {2, "RANGER", "Rangers",
     "Rangers guard the wild places. They track, hunt and fight with two blades or the bow, and no forest or mountain is strange to them.\n"
     "Attributes: St +2, Le -1, Dx +1, To +2, Ch -1, Pe +3. Hit die d8, power die d4.\n"
     "Rangers need a fifth more experience than others. They fight with two weapons without the usual penalty, suffer less when they nearly drown, and from level 6 they gather food in the wilderness twice as easily and find three times as much.\n"
     "Starting skills: Alertness, Archery, Athletics, Climbing, Dodge, Food preservation, Healing, Herbalism, Survival, Swimming, Two weapon combat (a great deal) and Woodcraft.\n"
     "Equipment: light armour, two weapons and usually a bow or crossbow with missiles.\n"
     "Level 6: mastery of wilderness survival and immunity to all effects of the weather.\n"
     "Level 12: terrain no longer slows movement.\n"
     "Level 18: every missile range grows by 4.\n"
     "Level 25: wilderness encounters can always be evaded.\n"
     "Level 32: the two weapons may be twice as heavy as usual.\n"
     "Level 40: moving costs only 750 energy points.\n"
     "Level 50: the two weapons may be four times as heavy as usual."},
    {2, "THIEF", "Thieves",
     "Thieves open what is locked, find what is hidden and take what is not theirs. They are quick, watchful and hard to catch.\n"
     "Attributes: Dx +3, Ch +1, Ap +2, Pe +3. Hit die d6, power die d4.\n"
     "A thief's eye for traps sharpens with every level.\n"
     "Starting skills: Alertness, Appraising, Backstabbing, Climbing, Detect traps, Disarm traps, Listening, Pick locks, Pick pockets and Stealth.\n"
     "Equipment: thieves' picks, light armour, a short sword and daggers.\n"
     "Level 6: the surroundings are searched for hidden things all the time.\n"
     "Level 12: backstabs become far more deadly.\n"
     "Level 18: shops can be looted.\n"
     "Level 25: dirty tricks let critical hits stun.\n"
     "Level 32: picking pockets becomes much easier.\n"
     "Level 40: 20 more points of speed.\n"
     "Level 50: invisibility while standing next to a wall, as long as no lit torch or similar light gives the thief away."},
    {2, "WEAPONSMITH", "Weaponsmiths",
     "Weaponsmiths forge and mend arms and armour. Strong and tough from years at the anvil, they know metal better than anyone.\n"
     "Attributes: St +2, Le -1, Wi +1, Dx +1, To +3, Ma +1, Pe +1. Hit die d8, power die d6.\n"
     "Improving an item at a forge is much easier for a weaponsmith than for anyone else.\n"
     "Starting skills: Appraising, Athletics, Concentration, Detect traps, Find weakness, Haggling, Metallurgy and Smithing.\n"
     "Equipment: an anvil, a hammer, ingots of metal, a ring of fire resistance and a leather apron.\n"
     "Level 6: metal items can be melted down into ingots.\n"
     "Level 12: forging is four times as fast.\n"
     "Level 18: 4 more points of Strength.\n"
     "Level 25: all metals are recognised.\n"
     "Level 32: immunity to fire.\n"
     "Level 40: 8 more points of Toughness.\n"
     "Level 50: the fighting qualities of all melee weapons are known."},
    {2, "WIZARD", "Wizards",
     "Wizards study the arcane arts in dusty books. Frail of body, they command the most varied and powerful magic of all.\n"
     "Attributes: St -2, Le +3, Wi +3, Dx +1, To -1, Ch +2, Ma +3, Pe +1. Hit die d4, power die d12.\n"
     "Learning matters greatly to a wizard's experience, and its weapon skills advance only half as fast as others'.\n"
     "Starting skills: Alchemy, Concentration, Healing, Herbalism, Literacy (complete), Stealth and Ventriloquism.\n"
     "Equipment: a robe, a dagger or quarterstaff, two random rings, potions, a wand, a scroll and two books.\n"
     "Level 6: spells cost 10 percent less.\n"
     "Level 12: spells cost 20 percent less.\n"
     "Level 18: spells cost 40 percent less.\n"
     "Level 25: knowledge of many spells grows slowly with every level.\n"
     "Level 32: wands can be recharged.\n"
     "Level 40: items can be uncursed.\n"
     "Level 50: basic knowledge of all magic.\n"
     "The newbie advice recommends a gnomish wizard as a strong spellcaster."},

    // ---- F: Alignment -----------------------------------------------------
    {0, "ALIGNMENT_0", "Alignment",
     "Every character stands somewhere between law and chaos. Its alignment is a number of points from -10000, utterly chaotic, to 6000, strictly lawful; what you do in the world moves it up or down. Your alignment decides which of your race's gods watches over you, how some people and creatures treat you, and for a few professions whether their powers work at all.\n"
     "\n"
     "The status line shows your alignment as a short code; the sections below explain the codes, how alignment changes and what the gods make of it."},
    {1, "ALIGNMENT_GROUPS", "Law, Neutrality and Chaos",
     "The alignment points fall into three groups:\n"
     "  chaotic   -1000 and below\n"
     "  neutral   from -999 to 999\n"
     "  lawful    1000 and above\n"
     "\n"
     "Within the groups, the status line and the character screens describe you more closely:\n"
     "  Code  Points            Description\n"
     "  L+    5000 and above    strictly lawful\n"
     "  L     1251 to 4999      aligned to law\n"
     "  LN    1000 to 1250      lawful with neutral tendencies\n"
     "  NL    750 to 999        neutral with lawful tendencies\n"
     "  N+    126 to 749        neutral with slight lawful tendencies\n"
     "  N=    -125 to 125       truly aligned to Neutrality\n"
     "  N-    -749 to -126      neutral with slight chaotic tendencies\n"
     "  NC    -999 to -750      neutral with chaotic tendencies\n"
     "  CN    -1250 to -1000    chaotic with neutral tendencies\n"
     "  C     -4999 to -1251    chaotically aligned\n"
     "  C-    -5000 and below   utterly chaotic"},
    {1, "ALIGNMENT_START", "Starting Alignment",
     "A new character's alignment starts at 0, and then:\n"
     "  - trolls, dark elves and orcs begin 2000 points towards chaos;\n"
     "  - high elves, dwarves and hurthlings begin 2000 points towards law;\n"
     "  - a necromancer moves another 1500 points towards chaos;\n"
     "  - a healer moves 1000 points towards law;\n"
     "  - a druid's alignment is set back to 0;\n"
     "  - a chaos knight's alignment is set to -10000, utterly chaotic;\n"
     "  - last, those born under the Book or the Wand move 500 points towards law.\n"
     "So a dwarven healer starts at 3000, firmly lawful, while an orcish necromancer starts at -3500."},
    {1, "ALIGNMENT_CHANGES", "How Alignment Changes",
     "Your deeds move your alignment. Slaying chaotic creatures moves a neutral or lawful character towards law, the more so the mightier the foe; slaying lawful creatures moves anyone towards chaos, and a lawful character most of all; slaying neutral creatures changes nothing. Theft and dark magic push you towards chaos, while good works, such as tending the wounds of others or planting herbs, push you towards law. Prayer, sacrifice, quests and some items change it as well. Some examples:\n"
     "  - picking the pockets of someone who is not hostile costs 50 points, as long as you stand above -750;\n"
     "  - raising a corpse with dark necromancy costs 300 points;\n"
     "  - successfully planting a herb seed gains 5 points.\n"
     "\n"
     "Several rules slow the change:\n"
     "  - Gains grow smaller as you rise in level; at level 50 you keep only a fiftieth of them. Losses do not shrink this way.\n"
     "  - The deeper you stand within your group, the less a single deed can move you; a character crowned as its god's champion is moved even less.\n"
     "  - You cannot leap from chaos straight into law, or from law into chaos: a change that would do so stops at the neutral edge (749 or -749 points).\n"
     "  - Some star signs hold you steady (see chapter C), and a chaos knight gains only a tenth of every step towards law.\n"
     "\n"
     "A character with the Law skill may feel when it is about to transgress some law or when it behaves in proper form; the skill is tested whenever a deed would move its alignment noticeably."},
    {1, "ALIGNMENT_GODS", "The Gods and Their Favour",
     "Every race has three gods: one of chaos, one of neutrality and one of law. Your god is the god of your race whose group matches your alignment. Each of the three gods keeps a favour towards you, from -1000000 to 1000000, which prayers, sacrifices and deeds raise or lower.\n"
     "\n"
     "A new character starts with 200 points of favour with its own god; druids and priests start with 1500 and paladins with 1200. Each level you gain adds ten times the new level to your god's favour. Pleasing your own god displeases the other two a little: each loses a thirtieth of what your god gained.\n"
     "\n"
     "When your alignment crosses into another group, you change gods. The god you leave cuts its favour in half, and by at least 10000 points. The new god holds no grudge worse than -850 points against you, whatever you did before. A chaos knight who leaves chaos loses a great deal of favour with the god of chaos.\n"
     "\n"
     "A character whom its god has crowned as champion must never change sides. A champion who does so is cursed and doomed, struck by a bolt of black energy and hunted by a host of spectres."},
    {1, "ALIGNMENT_EFFECTS", "What Alignment Means for You",
     "  - Paladins are champions of law and learn the Law skill only if they start lawful.\n"
     "  - A chaos knight loses attributes and all its chaos powers when it is not chaotic (see its entry in chapter E).\n"
     "  - A mist elf who is not chaotic deals extra damage to the undead and practises white necromancy; a chaotic one raises the dead like others.\n"
     "  - Some people you meet judge you by your alignment: they help, ignore or attack you accordingly, and hirelings of another alignment charge more.\n"
     "  - Some places of great holiness or great evil harm those of the wrong alignment."},

    // ---- G: Skills --------------------------------------------------------
    {0, "SKILLS_0", "Skills",
     "Skills are the things your character has learned to do: climb, swim, pick locks, heal wounds, haggle, read, hide and forty more. There are 41 skills. Each has a value from 0 to 100, and the higher it is, the more often the skill succeeds. Some skills are used actively with the command to apply a skill; most work by themselves whenever the game needs them.\n"
     "\n"
     "This chapter explains how skills are tested, how they grow, how they are used, and what every single skill does."},
    {1, "SKILLS", "About Skills",
     "Every skill you know has a value from 1 to 100, shown with a grade word:\n"
     "  unskilled   0\n"
     "  poor        1 to 10\n"
     "  mediocre    11 to 30\n"
     "  fair        31 to 50\n"
     "  good        51 to 70\n"
     "  great       71 to 90\n"
     "  superb      91 to 100\n"
     "\n"
     "A new character learns its skills from its profession, its race and sometimes its star sign; more can be learned later from teachers, books, items and strange events. A skill you do not know always fails.\n"
     "\n"
     "The Skills page of the character screens lists your skills with their values, grades and advancement dice. There you can also give a skill a quick mark, a digit from 0 to 9: press the digit and then the letter of the skill. Quick-marked skills appear in a short list when you apply a skill, so that one key chooses them. On the skill lists an upper-case letter shows the help text of that row's skill, and '?' opens this chapter.\n"
     "\n"
     "With the option Sorted Skills set to true, your skills are listed in alphabetical order; otherwise in the order you learned them."},
    {2, "SKILL_CHECKS", "Skill Checks and Training",
     "Whenever the game tests a skill, it rolls a number from 1 up to the difficulty of the task. The check succeeds when the roll is not above your skill value, but a roll that equals the difficulty always fails. So a task of difficulty 100 succeeds about as often as your value says, and a task of difficulty 200 half as often.\n"
     "\n"
     "Some skills give a master a second chance: when the first roll fails and the skill value is 80 or more, a second roll is made, and at 100 even a third. The entries below say which skills do this.\n"
     "\n"
     "Every successful check trains the skill: it earns training marks, one plus one more for every 20 points of Learning. Every few hundred turns (the higher your Learning, the sooner) the game looks at your skills and turns training marks into real gains. Low skills profit often, high skills rarely, and each gain is announced with 'Your ... skill increases'."},
    {2, "SKILL_ADVANCEMENT", "Advancing Skills",
     "Each skill has advancement dice, from 0 to 9, that decide how large each gain is:\n"
     "  0  no advancement    5  3d3\n"
     "  1  1                 6  3d4\n"
     "  2  1d3               7  3d5\n"
     "  3  1d5               8  4d4\n"
     "  4  2d4               9  4d5\n"
     "The dice come from your aptitude for the skill, less one step for every 10 points the skill already has. Your profession's aptitude keeps the dice from falling too low (never below half of it, and never below 1), and each of the talents Skilled, Very Skilled and Extremely Skilled raises them by one step. A profession without any aptitude for a skill can never advance it.\n"
     "\n"
     "When you gain a level:\n"
     "  - every skill gets a pool of advancement points from a roll of its dice;\n"
     "  - a skill you have trained much may improve its aptitude, which is announced with 'You improve in the area of ...';\n"
     "  - the skill screen appears, and you choose skills to improve, one pick at a time. Each pick raises the chosen skill by a roll of its dice.\n"
     "\n"
     "You get 3 picks, plus one more for every 5 points of Learning above 10. Humans get 2 more, bards 5 instead of 3 (6 from level 6 on), those born under the Book 1 more, and those born under the Cup 1 more on even levels. On the skill screen the letters choose skills, the upper-case letters show help, '+' and '-' turn the pages, and '?' opens this chapter. Skills that cannot advance any more cannot be picked.\n"
     "\n"
     "Three skills only advance while you carry their equipment: Bridge building needs a manual of bridge building, Cooking a cooking set and Fletchery a fletchery set. The skill lists mark them with (ma) while you carry it and (mr) when it is required but missing."},
    {2, "SKILL_USE", "Applying Skills",
     "The command to apply a skill lists the skills that can be used right now, on your own square or on a neighbouring one. If some of them carry quick marks, their digits choose them at once, and '*' shows the full list. If nothing can be used, you learn that no skill seems to be actively applicable right now.\n"
     "\n"
     "Active uses are harder in bad conditions: being blind or standing in the dark adds 20 to the difficulty, confusion 10 and stunning 5.\n"
     "\n"
     "The skills that can be applied are Alchemy, Climbing, Cooking, Detect traps, Disarm traps, First aid, Gardening, Haggling, Healing (for high-level healers), Herbalism, Metallurgy, Necromancy, Pick locks, Pick pockets, Smithing, Survival and Ventriloquism. Applying one of the others either tells you that it works by itself, or reminds you of the command that really does the work (shooting, reading, digging, playing music and so on) and then runs that command. Many uses take several turns and can be interrupted."},
    {2, "SKILL_LIST", "The Skills",
     "The entries below describe each skill: whether you apply it or it works by itself, what it does, and which professions have the best aptitude for it. The skills in alphabetical order:\n"
     "  Alchemy, Alertness, Appraising, Archery, Athletics, Backstabbing,\n"
     "  Bridge building, Climbing, Concentration, Cooking, Courage,\n"
     "  Detect item status, Detect traps, Disarm traps, Dodge, Find weakness,\n"
     "  First aid, Fletchery, Food preservation, Gardening, Gemology,\n"
     "  Haggling, Healing, Herbalism, Law, Listening, Literacy, Metallurgy,\n"
     "  Mining, Music, Necromancy, Pick locks, Pick pockets, Smithing,\n"
     "  Stealth, Survival, Swimming, Tactics, Two weapon combat,\n"
     "  Ventriloquism, Woodcraft"},
    {3, "ALCHEMY", "Alchemy",
     "Applied. Alchemy mixes two carried ingredients, potions and herbs, into a new potion. Every game has ten recipes with ingredients of their own; you know as many of them as a tenth of your Alchemy value, and the recipes display lists them. Ingredients that match no recipe you know explode. You cannot mix while blind, stunned or confused.\n"
     "Best aptitude: wizards and healers. Wizards, assassins, necromancers and potion merchants start with it."},
    {3, "ALERTNESS", "Alertness",
     "Works by itself. Alertness keeps your eyes open: it helps you spot traps, wake up when something strikes you in your sleep, avoid ambushes in the wilderness and escape some hostile spells. From 75 on it also adds to your defence value: 1 point, 2 from 90 and 4 at 100. Masters get a second chance.\n"
     "Best aptitude: barbarians and beastfighters."},
    {3, "APPRAISING", "Appraising",
     "Works by itself. Every so often Appraising gives you a feeling about an unidentified item you carry, telling you whether it is good or bad. How often depends on your profession: a wizard every 75 turns, merchants, priests and paladins every 125, fighters, beastfighters and duelists only every 500, chaos knights every 600. Each skill value gets one try per item. Masters get a second chance.\n"
     "Best aptitude: merchants."},
    {3, "ARCHERY", "Archery",
     "Works by itself. Archery improves your aim and damage with launchers such as bows, crossbows and slings; archers draw twice the benefit from it that others do. When you shoot from a launcher, a successful Archery check also lets the missile fly Archery / 20 + 1 squares farther. Applying the skill reminds you of the fire command.\n"
     "Best aptitude: archers."},
    {3, "ATHLETICS", "Athletics",
     "Works by itself. Athletes are fast: from a value of 70 Athletics adds to your speed, 1 point at 70 and more at each further 5 points, up to 8 at 100. At every level you gain it also trains your Strength, Toughness, Dexterity and a little your Appearance, the more so when they are low.\n"
     "Best aptitude: weaponsmiths, beastfighters and chaos knights."},
    {3, "BACKSTABBING", "Backstabbing",
     "Works by itself. Before each blow a Backstabbing check is made, harder against mighty foes. When it succeeds and the victim is a living creature that does not regard you as its enemy, or one that cannot see you (then one time in three), the blow becomes a backstab that deals far more damage. Thieves and assassins of level 12 and more backstab even more deadly. Masters get a second chance.\n"
     "Best aptitude: assassins."},
    {3, "BRIDGE_BUILDING", "Bridge building",
     "Applied through a hatchet. With a hatchet and a log you can build a bridge section across water: use the hatchet, and each section uses up one log. The skill only advances while you carry a manual of bridge building. A carpenter may offer training. Masters get a second chance.\n"
     "Best aptitude: bards; every other profession learns it equally well. Trolls and farmers start with it."},
    {3, "CLIMBING", "Climbing",
     "Applied. Climbing gets you out of pits (harder on deeper levels) and up trees; on a staircase it reminds you of the commands for the stairs. The greatest climbers may one day descend even the deepest rifts. Everyone starts with some Climbing. Masters get a second chance.\n"
     "Best aptitude: rangers, thieves, assassins and beastfighters."},
    {3, "CONCENTRATION", "Concentration",
     "Works by itself. Concentration helps your power points come back, lets you cast spells even while confused or stunned, makes spells easier to learn and steadies your aim with missiles a little. Applying it only makes you concentrate very hard for a turn.\n"
     "Best aptitude: assassins, wizards, priests, monks and mindcrafters."},
    {3, "COOKING", "Cooking",
     "Applied, or by using a cooking set. You can cook raw meat, fish and corpses, which takes a number of turns; a blessed set works fastest and a cursed one slowest. A failure ruins the food. Cooked raw meat becomes fresh meat. The skill only advances while you carry a cooking set. Masters get a second chance.\n"
     "Best aptitude: merchants and farmers; chaos knights can never improve it. Hurthlings start as fine cooks."},
    {3, "COURAGE", "Courage",
     "Works by itself. Monster attacks can shake you, and a shaken character fights worse and is interrupted in what it does. Courage helps you stand firm, and it can carry you through feats that need a brave heart.\n"
     "Best aptitude: paladins. Nobody starts with it; it must be learned."},
    {3, "DETECT_ITEM_STATUS", "Detect item status",
     "Works by itself. With every new item you find, Detect item status tries to tell whether it is blessed, uncursed or cursed.\n"
     "Best aptitude: priests. Priests, merchants and ratlings start with it."},
    {3, "DETECT_TRAPS", "Detect traps",
     "Applied, and by itself. Detect traps helps you notice hidden traps around you and sometimes lets you avoid a trap you step on. Applying it searches your surroundings, like the search command.\n"
     "Best aptitude: thieves."},
    {3, "DISARM_TRAPS", "Disarm traps",
     "Applied. Choose a direction (or your own square) to disarm a known trap or a trapped door. A lock tool helps, a blessed one most; without any tool the task is much harder. A trap on your own square is easier than one beside you. A failure may set the trap off. Each trap disarmed gives experience, more while the skill is still low. Masters get a second chance.\n"
     "Best aptitude: thieves."},
    {3, "DODGE", "Dodge",
     "Works by itself. Dodge adds to your defence value: 1 point at values up to 30, 2 up to 50, 3 up to 65, 4 up to 75, 5 up to 83, 6 up to 90, 7 up to 95, 8 up to 99 and 10 at 100. It also helps you escape some hostile spells and some traps. Fighters from level 12 gain half as much again from it, assassins from level 32 twice as much.\n"
     "Best aptitude: beastfighters."},
    {3, "FIND_WEAKNESS", "Find weakness",
     "Works by itself. Find weakness spots the weak places of your foes, giving you more critical hits in melee and with missiles.\n"
     "Best aptitude: duelists."},
    {3, "FIRST_AID", "First aid",
     "Applied. First aid tends your recent wounds and stops or slows bleeding. It works once per wound: after you have tried, the same wound cannot be tended again. A healer of level 18 or more can also clean the wounds of others. Everyone starts with some First aid. Masters get a second chance.\n"
     "Best aptitude: priests and healers."},
    {3, "FLETCHERY", "Fletchery",
     "Used through a fletchery set. With a set and some unworked wood (sticks or logs) you can make arrows, quarrels or tiny quarrels. A log gives three times as many missiles. Oddly, a blessed set makes the work harder and a cursed one easier. Archers of level 18 and more work faster and make more. The skill only advances while you carry a fletchery set. Masters get a second chance.\n"
     "Best aptitude: archers."},
    {3, "FOOD_PRESERVATION", "Food preservation",
     "Works by itself. Food preservation keeps the food in your backpack from rotting and lets you carve usable corpses from the creatures you slay: one try at a value up to 59, two from 60 and three from 90.\n"
     "Best aptitude: rangers and farmers."},
    {3, "GARDENING", "Gardening",
     "Applied, outside the wilderness. Gardening harvests ripe herb bushes for their seeds and plants herb seeds on open ground; a new bush pleases the powers of law a little. Plain plant seeds can be sown, too, but nothing comes of them. Masters get a second chance.\n"
     "Best aptitude: farmers; chaos knights can never improve it."},
    {3, "GEMOLOGY", "Gemology",
     "Works by itself. Gemology lets you tell precious gems from worthless glass when you find them. Masters get a second chance.\n"
     "Best aptitude: merchants."},
    {3, "HAGGLING", "Haggling",
     "Applied, and by itself. Applied towards a shopkeeper, Haggling may lower the prices of the shop, though never below seven tenths of the usual price; a failure raises them instead, and after eleven attempts on one level the keeper will not haggle any more. You need your voice and your ears to haggle. Haggling also lowers the price of hirelings. Everyone starts with some Haggling.\n"
     "Best aptitude: merchants."},
    {3, "HEALING", "Healing",
     "Works by itself. Healing lets your body recover from wounds faster over the long run. A healer of level 18 or more can also apply it to tend the wounds of a creature beside it, which then recovers faster as well.\n"
     "Best aptitude: priests and healers."},
    {3, "HERBALISM", "Herbalism",
     "Applied. Standing on a herb bush you have not yet identified, Herbalism tells you what it is. Herbs are ingredients for alchemy and more.\n"
     "Best aptitude: rangers, healers and druids."},
    {3, "LAW", "Law",
     "Works by itself. Law gives you a feeling when you are about to transgress some law or when you behave in proper form, whenever a deed would move your alignment noticeably. Masters get a second chance.\n"
     "Best aptitude: duelists; chaos knights can never improve it. Lawful paladins and duelists start with it."},
    {3, "LISTENING", "Listening",
     "Works by itself. Listening lets you hear what you cannot see: distant fights, crashing stones, the steps of heavy monsters and the wind of a vortex. It fails while you are deaf, stunned or confused. Everyone starts with some Listening.\n"
     "Best aptitude: thieves and beastfighters."},
    {3, "LITERACY", "Literacy",
     "Works by itself. Literacy lets you read: scrolls, books, the inscriptions of tombstones and old runes. It helps you learn spells from books. Applying it reminds you of the read command. A character with a Learning above 9 learns some Literacy as a child, except barbarians and beastfighters; a wizard reads perfectly. Masters get a second chance.\n"
     "Best aptitude: wizards and priests."},
    {3, "METALLURGY", "Metallurgy",
     "Applied. Metallurgy examines an identified item you carry and tells what it is made of. From 30 on you can tell metal from other stuff; from 70 on you can name the metal: iron, mithril, gold, adamantium or eternium. Masters get a second chance.\n"
     "Best aptitude: weaponsmiths."},
    {3, "MINING", "Mining",
     "Used through a pick axe. Mining makes digging faster: use a pick axe from your tool slot or backpack to dig through rock or down into the ground. Applying the skill reminds you of the commands for that. Masters get a second chance.\n"
     "Best aptitude: merchants and elementalists. Dwarves start as fine miners."},
    {3, "MUSIC", "Music",
     "Used through an instrument. Music decides whether you can play an instrument well; some instruments charm or soothe the creatures that hear them. Applying the skill reminds you to use your instrument. Masters get a second chance.\n"
     "Best aptitude: bards."},
    {3, "NECROMANCY", "Necromancy",
     "Applied. Dark necromancy raises a humanoid corpse from your backpack as an undead servant; it needs power points, costs Mana and alignment, and fails on unique creatures. Necromancers of level 6 and more choose which undead to raise. A mist elf who is not chaotic practises white necromancy instead and shapes an unliving servant from a lump of clay. Some places block these dark powers.\n"
     "Best aptitude: necromancers; paladins can never improve it."},
    {3, "PICK_LOCKS", "Pick locks",
     "Applied, with a lock tool. Pick locks opens locked doors and locks closed ones; a trapped lock may go off in your hands. A blessed tool helps and a cursed one hinders. When you walk into a locked door, the door dialog offers to pick the lock.\n"
     "Best aptitude: thieves and assassins."},
    {3, "PICK_POCKETS", "Pick pockets",
     "Applied. Pick pockets steals from a humanoid creature beside you that you can see. Each creature can be robbed only once, and many own nothing worth taking. If you are noticed, your victim gets angry and attacks. Robbing someone who is not your enemy is a shameful deed for anyone who is not already near chaos. The talent Stealthy helps.\n"
     "Best aptitude: thieves."},
    {3, "SMITHING", "Smithing",
     "Applied at a forge, with an anvil and a wielded hammer. Smithing repairs broken items, removes rust, smelts ore into ingots and improves metal weapons and armour with an ingot of the same metal. Each work takes many turns; the better an item already is, the harder it is to improve, and artifacts cannot be worked at all. A town smith may ask a fee for the use of his forge. Weaponsmiths are by far the best smiths.\n"
     "Best aptitude: weaponsmiths."},
    {3, "STEALTH", "Stealth",
     "Works by itself. Stealth lets you move quietly and unnoticed, and together with Survival it lets you sneak past encounters in the wilderness. Masters get a second chance.\n"
     "Best aptitude: thieves and beastfighters."},
    {3, "SURVIVAL", "Survival",
     "Applied in the wilderness. Survival gathers food from the land, or fish on the water; the harder the terrain, the harder the task, and each try takes a while. If you are hungry you eat on the spot, otherwise you keep what you found. Rangers of level 6 and more are masters of it. Together with Stealth it helps you sneak past wilderness encounters. Masters get a second chance.\n"
     "Best aptitude: barbarians."},
    {3, "SWIMMING", "Swimming",
     "Works by itself. Swimming keeps you afloat in deep water and lets you wade through it a little faster; a heavy load makes it much harder. A failure means you start to drown.\n"
     "Best aptitude: beastfighters."},
    {3, "TACTICS", "Tactics",
     "Works by itself. Your combat tactic, chosen with the tactics command, trades attack for defence; it multiplies your chance to hit, your damage and your defence value (DV):\n"
     "  Tactic           Hit    Damage  DV\n"
     "  Berserker        x1.5   x1.3    x0.6\n"
     "  Very aggressive  x1.25  x1.15   x0.8\n"
     "  Aggressive       x1.1   x1.05   x0.9\n"
     "  Normal           x1     x1      x1\n"
     "  Defensive        x0.85  x0.9    x1.15\n"
     "  Very defensive   x0.7   x0.8    x1.3\n"
     "  Coward           x0.55  x0.7    x1.5\n"
     "Each tactic also adds or takes a few flat points. The Tactics skill makes every factor better: bonuses grow and penalties shrink. Fighting with a tactic other than Normal slowly trains the skill.\n"
     "Best aptitude: duelists. Nobody starts with it."},
    {3, "TWO_WEAPON_COMBAT", "Two weapon combat",
     "Works by itself. Two weapon combat lessens the penalty to hit and the extra time of fighting with a weapon in each hand, and heavy weapons make both worse. Rangers fight with two weapons without the usual penalty.\n"
     "Best aptitude: rangers."},
    {3, "VENTRILOQUISM", "Ventriloquism",
     "Applied. Ventriloquism throws your voice to confuse a creature beside you for a few turns. Clever creatures that see you may see through the trick and turn on you, and a shopkeeper always does. Confusing lawful creatures is frowned upon by the powers of law.\n"
     "Best aptitude: bards. Wizards and gnomes start with it."},
    {3, "WOODCRAFT", "Woodcraft",
     "Works by itself. Woodcraft lets you cut down trees faster, gives you critical hits against plants, and keeps angry trees from attacking you. Masters get a second chance.\n"
     "Best aptitude: rangers."},

    // ---- H: Talents ------------------------------------------------------
    {0, "TALENTS_0", "Talents",
     "Talents are inborn gifts: a sure hand with a particular weapon, a tough hide, a head for figures, a knack for magic or a wealthy family. There are 100 talents in eight groups. A talent, once gained, lasts for the whole game.\n"
     "\n"
     "This chapter explains how you gain talents and lists every talent with what it needs."},
    {1, "TALENTS", "About Talents",
     "A new character gains one talent, plus one for each of these: a birth under the Falcon or the Candle, a Mana above 17, being a gnome or a hurthling, being a bard, merchant or farmer, and a sum of the nine attributes that can be divided by 7. After that you gain one talent at every third level: at level 3, 6, 9 and so on up to 48.\n"
     "\n"
     "Most talents need something first: another talent, an attribute or skill of a certain value, or a particular race. Nineteen talents can only be chosen by a character of level 1, that is when it is made; the talent menu marks them '(level 1 only)'. Only talents whose needs you meet appear in the menu.\n"
     "\n"
     "The talent menu lists the talents you can take, grouped and sorted by their names. Its keys:\n"
     "  A-Z    take the talent of that letter\n"
     "  + -    next or previous page\n"
     "  Enter  type a filter: only talents whose name or description\n"
     "         contains it are listed (up to 15 letters)\n"
     "  *      look at your equipment\n"
     "  ?      open this chapter\n"
     "  Z      close the menu when you are only looking\n"
     "\n"
     "In a tutorial game the game picks your talents for you. The command to display available talents shows the menu at any time without choosing, and the Talents page of the character screens lists the talents you have.\n"
     "\n"
     "Some talents act once, at the moment you gain them: those that raise an attribute also raise its potential, those that add hit points or power points add them for good, and Long-Lived stretches your life span. The skill talents Skilled, Very Skilled and Extremely Skilled raise every starting skill when gained and again when the character is completed, so Skilled adds 4 to each starting skill in all; they also improve the advancement dice of all skills. All other talents work whenever their rule applies."},
    {2, "TALENTS_WEAPON_AFFINITIES", "Weapon Affinities",
     "Weapon affinities make you better with one group of weapons, in melee or thrown or shot. Masters of three or more affinities may aim for the two weapon master talents among the combat talents.\n"
     "\n"
     "  Affinity with Axes: +2 to hit/damage in melee with axes.\n"
     "  Affinity with Boomerangs & Scurgari: +4 to hit/+2 to damage when thrown.\n"
     "  Affinity with Bows: +2 to hit/+1 to damage with bows.\n"
     "  Affinity with Clubs & Hammers: +2 to hit/damage in melee with clubs & hammers.\n"
     "  Affinity with Crossbows: +2 to hit/damage with crossbows.\n"
     "  Affinity with Daggers & Knives: +3 to hit/damage in melee with daggers & knives.\n"
     "  Affinity with Maces & Flails: +2 to hit/damage in melee with maces & flails.\n"
     "  Affinity with Polearms: +2 to hit/damage in melee with polearms.\n"
     "  Affinity with Rocks & Clubs: +3 to hit/damage with thrown rocks & clubs.\n"
     "  Affinity with Slings: +2 to hit/damage with slings.\n"
     "  Affinity with Staves: +2 to hit/damage in melee with staves.\n"
     "  Affinity with Swords: +2 to hit/damage in melee with swords.\n"
     "  Affinity with Thrown Axes & Hammers: +3 to hit/damage with thrown axes & hammers.\n"
     "  Affinity with Thrown Daggers: +3 to hit/damage with thrown daggers.\n"
     "  Affinity with Thrown Spears: +3 to hit/damage with thrown spears.\n"
     "  Affinity with Twohanded Weapons: +2 to hit/damage in melee with twohanded weapons.\n"
     "  Affinity with Whips: +4 to hit/+2 damage in melee with whips."},
    {2, "TALENTS_COMBAT", "Combat Talents",
     "Combat talents improve your fighting in general: aim, damage, defence (DV), protection (PV), missiles, shields and heavy weapons. 'Heavy' weapons are the big, crushing ones.\n"
     "\n"
     "  Aggressive: +1 to hit in melee.\n"
     "  Ambidextrous: +2 to hit when fighting with two weapons, -50 energy cost.\n"
     "  Basher: +1 to hit/damage with 'heavy' weapons.\n"
     "  Brawler: +2 to hit in unarmed melee combat. Needs: Strength 13+.\n"
     "  Careful: +1 to Defense Value (DV).\n"
     "  Defensive Fighter: +2 to Defense Value (DV). Needs: Careful, Quick.\n"
     "  Dodger: +2 to Defense Value (DV). Needs: Defensive Fighter, Dodge skill 75+.\n"
     "  Eagle Eye: +3 to hit and damage with missile weapons. Needs: Good Shot, Archery skill 80+, Dexterity 18+.\n"
     "  Far Shot: missile attack ranges are increased by 20 percent. Needs: Keen Shot, Strength 10+.\n"
     "  Good Shot: +1 to hit/damage with missile weapons.\n"
     "  Immune to Pain: all damage is reduced by one point. Needs: Iron Skin, Willpower 15+.\n"
     "  Iron Skin: +1 Protection Value (PV). Needs: Tough Skin, Toughness 15+.\n"
     "  Keen Shot: +2 to hit and damage with missile weapons. Needs: Good Shot, Dexterity 13+.\n"
     "  Lightning Shot: missile attacks require 10 percent less energy. Needs: Quick Shot, Archery skill 60+.\n"
     "  Melee Weapon Master: +6 to hit and damage in melee, melee attacks cost 900 energy points. Needs: Defensive Fighter, Strong of Will, three of the nine melee affinities (axes, clubs and hammers, daggers and knives, maces and flails, polearms, staves, swords, twohanded weapons, whips).\n"
     "  Mighty Strike: +3 to hit and damage with 'heavy' weapons. Needs: Powerful Strike, Strength 18+.\n"
     "  Missile Weapon Master: +6 to hit and damage in missile combat, +6 to range. Needs: Alert, Keen Shot, three of the eight missile affinities (boomerangs and scurgari, bows, crossbows, thrown daggers, slings, thrown axes and hammers, rocks and clubs, thrown spears).\n"
     "  Mithril Skin: +3 Protection Value (PV). Needs: Steel Skin, race Dwarf.\n"
     "  Natural Berserker: +2 to hit and damage when berserking. Needs: Aggressive.\n"
     "  Powerful Strike: +2 to hit and damage with 'heavy' weapons. Needs: Basher, Strength 13+.\n"
     "  Quick Shot: missile attacks require 10 percent less energy. Needs: Keen Shot, Quick.\n"
     "  Shield Expert: +2 Defense Value (DV) when wielding a shield. Needs: Shield Specialist, Shields weapon skill level 3+.\n"
     "  Shield Master: +3 Defense Value (DV) when wielding a shield. Needs: Shield Expert, Shields weapon skill level 6+.\n"
     "  Shield Specialist: +1 Defense Value (DV) when wielding a shield.\n"
     "  Steel Skin: +2 Protection Value (PV). Needs: Iron Skin, Toughness 20+.\n"
     "  Strong Thrower: +2 range with thrown weapons. Needs: Strength 12+.\n"
     "  Tough Skin: +1 Protection Value (PV). Needs: Hardy, Toughness 12+.\n"
     "  Very Careful: +3 Defense Value (DV) when fighting very defensively. Needs: Careful."},
    {2, "TALENTS_ATTRIBUTE_FOCUS", "Attribute Focus",
     "These talents strengthen your body and mind: attributes (raising their potential as well), hit points and speed.\n"
     "\n"
     "  Alert: +2 to Perception (attribute & max). Level 1 only.\n"
     "  Charming: +3 to Charisma (attribute & max). Level 1 only.\n"
     "  Dextrous: +2 to Dexterity (attribute & max). Level 1 only.\n"
     "  Extremely Hardy: +9 Hit Points. Needs: Very Hardy, Toughness 20+.\n"
     "  Fey-Blooded: +2 to Mana (attribute & max). Level 1 only.\n"
     "  Good Looks: +3 to Appearance (attribute & max). Level 1 only.\n"
     "  Greased Lightning: +4 to Speed. Needs: Very Quick, Dexterity 15+.\n"
     "  Hardy: +3 Hit Points. Needs: Toughness 10+.\n"
     "  Learned: +2 to Learning (attribute & max). Level 1 only.\n"
     "  Quick: +2 to Speed.\n"
     "  Strong: +2 to Strength (attribute & max). Level 1 only.\n"
     "  Strong of Will: +2 to Willpower (attribute & max). Level 1 only.\n"
     "  Tough: +2 to Toughness (attribute & max). Level 1 only.\n"
     "  Very Hardy: +6 Hit Points. Needs: Hardy, Toughness 15+.\n"
     "  Very Quick: +3 to Speed. Needs: Quick."},
    {2, "TALENTS_MISCELLANEOUS", "Miscellaneous Talents",
     "A mixed bag of gifts for travelling, carrying, healing and finding things.\n"
     "\n"
     "  Beast of Burden: +30 percent carrying capacity. Needs: Master Packager, Willpower 12+, Toughness 12+.\n"
     "  Healthy: heal wounds 20 percent faster and heal more effectively.\n"
     "  Long Stride: movement costs 950 energy points.\n"
     "  Long-Lived: life span extended by 30 percent. Level 1 only.\n"
     "  Master Packager: +20 percent carrying capacity. Needs: Porter, Learning 12+, Perception 12+.\n"
     "  Miser: tends to find more gold.\n"
     "  Porter: +10 percent carrying capacity. Needs: Strength 8+, Dexterity 10+.\n"
     "  Scout: more ably evades wilderness ambushes and encounters. Needs: Dexterity 10+, Perception 13+.\n"
     "  Sixth Sense: more easily evades traps. Needs: Perception 18+.\n"
     "  Strong Legs: +4 to hit and +2 to damage when kicking; strong kicker generally; movement costs 990 energy. Level 1 only.\n"
     "  Treasure Hunter: finds more treasure. Needs: Miser, Alert."},
    {2, "TALENTS_BACKGROUND_STORIES", "Background Stories",
     "These talents tell where you come from: a family that gave you a good start in life. All of them can only be taken when the character is made.\n"
     "\n"
     "  Boon to the Family: double starting money. Level 1 only.\n"
     "  Filthy Rich: three times starting money; add 6000 gold pieces. Needs: Very Wealthy. Level 1 only.\n"
     "  Heir: inherit a special item. Needs: Boon to the Family, Charming. Level 1 only.\n"
     "  Very Wealthy: three times starting money; add 2500 gold pieces. Needs: Wealthy. Level 1 only.\n"
     "  Wealthy: three times starting money; add 1000 gold pieces. Needs: Boon to the Family. Level 1 only."},
    {2, "TALENTS_ARCANE_GIFTS", "Arcane Gifts",
     "Arcane gifts are for those who cast spells: more power points, faster recovery, stronger and longer spells and cheaper casting from books. Chapter L explains magic.\n"
     "\n"
     "  Charged: regenerates Power Points faster. Needs: Potent Aura, Mana 16+.\n"
     "  Durable Magic: all spell durations increase. Needs: Strong Aura, Willpower 16+.\n"
     "  Extended Magic: +2 to all spell ranges. Needs: Mighty Aura, Mana 24+.\n"
     "  Good Book Caster: reduced costs for casting from books. Needs: Strong Aura, Careful, Dexterity 14+, Literacy skill learned.\n"
     "  Good Book Learner: 10 percent more effective learning spells from books. Needs: Potent Aura, Good Learner, Literacy skill learned.\n"
     "  Great Book Caster: reduced costs for casting from books. Needs: Mighty Aura, Good Book Caster, Dexterity 18+, Perception 15+.\n"
     "  Great Book Learner: 10 percent more effective learning spells from books. Needs: Strong Aura, Great Learner, Good Book Learner.\n"
     "  Mighty Aura: +9 Power Points. Needs: Strong Aura, Mana 15+.\n"
     "  Potent Aura: +3 Power Points. Needs: Mana 10+.\n"
     "  Strong Aura: +6 Power Points. Needs: Potent Aura, Mana 12+.\n"
     "  Strong Healer: +4 to all damage healed by spells. Needs: Potent Aura, Willpower 15+.\n"
     "  Strong Magic: +2 to all damage caused by spells. Needs: Potent Aura, Mana 15+."},
    {2, "TALENTS_LORE_AND_SKILL", "Lore & Skill Talents",
     "These talents help you learn, trade and work with your hands.\n"
     "\n"
     "  Extremely Skilled: +5 to all initial skill values, upgrade skill increase die by one. Needs: Very Skilled, Learning 15+. Level 1 only.\n"
     "  Good Learner: gains 8 percent more experience. Needs: Learning 10+.\n"
     "  Great Learner: gains 15 percent more experience. Needs: Good Learner, Learning 16+.\n"
     "  Mechanically Inclined: more easily disarms and dodges traps.\n"
     "  Natural Trader: shop prices are reduced by 20 percent, offers increased by 10 percent; more shops. Needs: Silver Tongue, Charisma 14+.\n"
     "  Silver Tongue: shop prices are reduced by 20 percent; more shops can be found. Needs: Charisma 10+.\n"
     "  Skilled: +2 to all initial skill values, upgrade skill increase die by one level. Needs: Learning 9+. Level 1 only.\n"
     "  Stealthy: extraordinarily stealthy and better at picking pockets.\n"
     "  Very Skilled: +3 to all initial skill values, upgrade skill increase die by one. Needs: Skilled, Learning 12+. Level 1 only."},
    {2, "TALENTS_RELIGIOUS", "Religious Talents",
     "These talents make prayer cheaper for the devout.\n"
     "\n"
     "  Pious: prayers are 20 percent less expensive. Needs: Willpower 15+.\n"
     "  Saint: prayers are 40 percent less expensive. Needs: Very Pious, Strong of Will, Willpower 30+.\n"
     "  Very Pious: prayers are 30 percent less expensive. Needs: Pious, Willpower 20+."},

    // ---- I: Weapon Skills ------------------------------------------------
    {0, "WEAPON_SKILLS_0", "Weapon Skills",
     "Beside the skills of chapter G, your character has 19 weapon skills, one for each group of weapons: ten for melee, eight for missiles and thrown weapons, and one for shields. Each weapon skill has a level from 0 to 15, which grows as you fight with weapons of its group. Higher levels let you hit more often, deal more damage, defend better, shoot farther and strike faster.\n"
     "\n"
     "This chapter explains how weapon skills are trained and what they give, and describes each of them. The weapon skills page of the character screens shows your levels, your bonuses and the marks you still need for the next level."},
    {1, "WEAPON_SKILL_LEVELS", "Levels and Training",
     "The levels have names:\n"
     "  0       unskilled\n"
     "  1-3     basic\n"
     "  4-7     skilled\n"
     "  8-10    excellent\n"
     "  11-14   Mastery\n"
     "  15      Grand Mastery\n"
     "\n"
     "Your starting weapons give you your first levels: 2 in the skill of the weapon in your right hand, 1 in that of your left hand (an empty hand counts as unarmed fighting), 1 for your launcher and 1 for your missiles. Monks gain nothing from their starting weapons. Assassins start with 4 more levels in daggers and knives and in thrown daggers, and hurthlings with 4 more in thrown rocks and clubs.\n"
     "\n"
     "Each hit with a weapon earns a training mark in its skill, a second one for a critical hit, and several more when you strike a monster more powerful than yourself. Blocking an attack with a shield trains the shield skill. Melee blows struck very defensively or as a coward teach you nothing. A skill at level 0 can only be opened by such extra marks, that is by fighting stronger foes, or by other means of training.\n"
     "\n"
     "A monster can teach your melee and shield skills only so much: three marks for every level of its kind. Once it has taught you that much, further blows against it teach nothing more (missile skills are not limited this way).\n"
     "\n"
     "The marks needed to rise from each level to the next:\n"
     "  From      1     2     3     4     5     6     7\n"
     "  Marks    15    25    40    65   105   170   275\n"
     "  From      8     9    10    11    12    13    14\n"
     "  Marks   445   720  1165  1885  3050  4935  7985\n"
     "These are changed once, when your character is made:\n"
     "  - missile skills need half as many marks (duelists: twice as many);\n"
     "  - those born under the Dragon need a tenth fewer marks in every skill, and those born under the Sword a fifth fewer in the melee skills;\n"
     "  - fighters need a sixth fewer in every skill; wizards, necromancers and elementalists twice as many; priests and druids half as many again; farmers a fifth fewer in pole arms; duelists a fifth fewer with daggers, clubs, maces, swords, axes and whips, but two and a half times as many in all other skills;\n"
     "  - hurthlings need a third fewer in slings and thrown rocks and clubs, and gnomes a quarter fewer in crossbows.\n"
     "\n"
     "Each new level is announced, for example: You improve your skill in the 'Swords' weapon group to level 3."},
    {1, "WEAPON_SKILL_BONUSES", "What Weapon Skills Give",
     "Melee weapon skills add to your chance to hit, to your damage and to your defence value (DV) while you fight with a weapon of their group; each group has its own table, given in its entry. Some items and powers raise your effective level in the melee skills beyond what you have trained, up to 15.\n"
     "\n"
     "Melee weapon skills also make your blows faster. A blow costs this many thousandths of a normal action, by the skill's level:\n"
     "  Level     0     1     2     3     4     5     6     7\n"
     "  Cost   1000   980   960   940   920   895   870   845\n"
     "  Level     8     9    10    11    12    13    14    15\n"
     "  Cost    820   790   760   730   700   665   630   595\n"
     "A weapon that belongs to no weapon skill costs 1200.\n"
     "\n"
     "Missile weapon skills add twice their level to your chance to hit, one and a half times their level to your damage, and a third of their level to your range (a duelist gets only half of that range).\n"
     "\n"
     "The shield skill adds twice its level to your defence value.\n"
     "\n"
     "Your talents add further bonuses for particular weapon groups (chapter H)."},
    {1, "WEAPON_SKILL_LIST", "The Weapon Skills",
     "The weapon skills in their order:\n"
     "  Melee:    Unarmed fighting, Daggers & knives, Clubs & hammers,\n"
     "            Maces & flails, Swords, Axes, Whips, Pole arms,\n"
     "            Twohanded weapons, Staves\n"
     "  Missiles: Slings, Bows, Crossbows, Thrown axes & hammers,\n"
     "            Thrown daggers, Thrown rocks & clubs, Thrown spears,\n"
     "            Boomerangs & scurgari\n"
     "  Defence:  Shields\n"
     "The entries of the melee skills show their bonuses to hit, to damage and to DV at every level."},
    {2, "WEAPON_SKILL_UNARMED_FIGHTING", "Unarmed fighting",
     "Fighting with bare hands and feet. It is used whenever a hand that should strike holds no weapon, and it is the art of monks and beastfighters. Its bonuses are modest at first but grow strong at the highest levels, and it makes you harder to hit as well.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   2   3   3   3   4   6   6   9  10  10  10  12  12\n"
     "  Damage    0   0   0   1   1   2   2   3   3   4   6   6   8  10  10  12\n"
     "  DV        0   0   0   0   1   1   2   2   3   3   4   5   6   8  10  12"},
    {2, "WEAPON_SKILL_DAGGERS_AND_KNIVES", "Daggers & knives",
     "Short blades for quick, precise thrusts. Daggers and knives gain more accuracy than any other blade as the skill grows. A dagger that is thrown uses the skill for thrown daggers instead.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   2   3   4   5   6   7   9  10  12  14  16  18  20\n"
     "  Damage    0   0   0   1   1   2   2   3   4   5   6   7   8  10  11  12\n"
     "  DV        0   0   0   0   0   1   1   1   2   2   3   3   4   4   4   5"},
    {2, "WEAPON_SKILL_CLUBS_AND_HAMMERS", "Clubs & hammers",
     "Clubs, cudgels and hammers, from a simple stick to a dwarven warhammer. Thrown clubs use the skill for thrown rocks and clubs, thrown hammers the skill for thrown axes and hammers.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   2   3   3   4   5   6   7   9  10  12  14  16  18\n"
     "  Damage    0   0   0   1   1   2   2   3   4   5   6   7   8  10  11  12\n"
     "  DV        0   0   0   0   1   1   1   2   2   3   3   4   4   4   5   6"},
    {2, "WEAPON_SKILL_MACES_AND_FLAILS", "Maces & flails",
     "Maces and flails, the favoured arms of many priests and paladins.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   2   3   3   4   5   6   7   9  10  12  14  16  18\n"
     "  Damage    0   0   0   1   1   2   2   3   4   5   6   7   8  10  11  12\n"
     "  DV        0   0   0   0   1   1   1   2   2   3   3   4   4   4   5   6"},
    {2, "WEAPON_SKILL_SWORDS", "Swords",
     "Short swords, long swords, broadswords, scimitars, sabres and rapiers: the most common weapons of the world, balanced between attack and defence.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   2   3   3   4   5   6   7   9  10  12  14  16  18\n"
     "  Damage    0   0   0   1   1   2   2   3   4   5   6   7   8  10  11  12\n"
     "  DV        0   0   0   0   1   1   1   2   2   3   3   4   4   4   5   6"},
    {2, "WEAPON_SKILL_AXES", "Axes",
     "Hand axes and battle axes. Axes deal more damage than swords at the same level but protect you less. A thrown axe uses the skill for thrown axes and hammers.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   2   3   3   4   5   6   7   9  10  12  14  16  18\n"
     "  Damage    0   0   1   1   2   2   3   4   5   6   7   8  10  12  14  16\n"
     "  DV        0   0   0   0   0   1   1   1   2   2   3   3   3   4   4   4"},
    {2, "WEAPON_SKILL_WHIPS", "Whips",
     "Whips are hard to master but reward it richly: their bonuses to hit and damage are the highest of the one-handed groups, and every level adds a point of DV.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   3   4   5   6   8  10  12  14  16  18  20  22  24\n"
     "  Damage    0   0   1   1   2   2   3   4   5   7   9  11  13  15  17  19\n"
     "  DV        0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15"},
    {2, "WEAPON_SKILL_POLE_ARMS", "Pole arms",
     "Spears and other weapons on a long shaft. Their reach keeps foes at a distance, so pole arms give a large bonus to DV at high levels. Farmers learn them a fifth faster. A thrown spear uses the skill for thrown spears.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   3   4   5   6   7   8   9  10  12  14  16  18  20\n"
     "  Damage    0   0   0   1   1   2   2   3   4   5   6   7   8  10  11  12\n"
     "  DV        0   0   1   2   3   4   5   6   8  10  12  14  16  18  20  22"},
    {2, "WEAPON_SKILL_TWOHANDED_WEAPONS", "Twohanded weapons",
     "Great swords, great axes, huge hammers, scythes and other weapons that need both hands. Nothing deals more damage: at the highest level the skill alone adds 30 points to every blow. A two-handed weapon leaves no hand for a shield or a second weapon.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   3   4   4   5   6   7   8  10  12  14  16  18  20\n"
     "  Damage    0   1   2   3   4   6   8   9  10  12  14  16  18  21  25  30\n"
     "  DV        0   0   0   1   1   1   2   2   3   3   4   4   4   5   6   8"},
    {2, "WEAPON_SKILL_STAVES", "Staves",
     "Quarterstaves and their kin. A staff is a weapon of defence above all: at the highest level the skill adds 40 to your DV, far more than any other group.\n"
     "Bonuses by level:\n"
     "  Level     0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15\n"
     "  Hit       0   1   2   3   4   5   6   7   8   9  10  12  14  16  18  20\n"
     "  Damage    0   0   0   0   1   1   2   2   3   3   5   6   6   7   8  10\n"
     "  DV        0   1   2   3   5   7   9  11  14  17  20  23  26  30  35  40"},
    {2, "WEAPON_SKILL_SLINGS", "Slings",
     "Slings hurl stones and sling bullets. Hurthlings learn them a third faster than others and often start with one.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_BOWS", "Bows",
     "Short and long bows shoot arrows; they are the weapons of archers, rangers and most elves.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_CROSSBOWS", "Crossbows",
     "Crossbows of every size shoot quarrels; dark elves prefer small hand crossbows with their own quarrels. Gnomes learn crossbows a quarter faster than others.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_THROWN_AXES_AND_HAMMERS", "Thrown axes & hammers",
     "Used when you throw an axe or a hammer.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_THROWN_DAGGERS", "Thrown daggers",
     "Used when you throw daggers and knives. Assassins start with 4 extra levels in it.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_THROWN_ROCKS_AND_CLUBS", "Thrown rocks & clubs",
     "Used when you throw rocks, clubs and similar missiles. Hurthlings start with 4 extra levels in it and learn it a third faster than others.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_THROWN_SPEARS", "Thrown spears",
     "Used when you throw spears, tridents and similar weapons.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_BOOMERANGS_AND_SCURGARI", "Boomerangs & scurgari",
     "Boomerangs and the curved throwing blades of the drakelings, the scurgari.\n"
     "Like every missile skill it adds twice its level to hit, one and a half times its level to damage and a third of its level to range."},
    {2, "WEAPON_SKILL_SHIELDS", "Shields",
     "Shields turn blows aside. The skill is trained whenever your shield blocks an attack, and it adds twice its level to your DV. The talents Shield Specialist, Shield Expert and Shield Master build on it; the last two need shield skill levels of 3 and 6."},
};

}  // namespace

// The array converts to a span that takes its length from the type, so a section added to the
// table is included without a count to update. The span owns nothing: it points at a constexpr
// array with static storage, so it stays valid for the whole run, and callers may keep it or the
// label, title and body pointers without copying. Because the table is a compile-time constant, a
// call made while other files' globals are still being initialized also sees it complete. The
// array has internal linkage, so other files reach it through this function.
std::span<const ManualSectionSource> ManualSectionsFirstHalf() { return kManualFirstHalf; }

}  // namespace varn
