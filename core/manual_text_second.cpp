// The second half of the in-game manual (the chapters J to R of the chapter
// menu) and the compiled texts of the viewers: the credits, the mini-FAQ, the
// postcard quest and the warning before the expert settings.
#include <span>

#include "core/manual_text.h"
#include "core/viewer_texts.h"

namespace varn {

namespace {

// One entry per section, in reading order; every chapter (level 0) is followed
// by its sub-sections. Spell sections are filed under the spell identifiers
// that the spell menu asks for.
constexpr ManualSectionSource kManualSectionsSecondHalf[] = {
    {0, "ATTRIBUTES_0", "Attributes",
     "Nine attributes describe what your character is made of. Together they decide how hard you "
     "hit and how well you dodge, how much you can carry, how fast you learn, how many hit points "
     "and power points you have, how far you see and how people and monsters react to you. The "
     "status line shows all nine with their short names: St, Le, Wi, Dx, To, Ch, Ap, Ma and Pe.\n"
     "\n"
     "An attribute can lie anywhere from 1 to 99. For a human a value from 9 to 12 is ordinary: "
     "most rules give neither a bonus nor a penalty in that range. Above 12 the bonuses begin, and "
     "below 9 the penalties do. Whatever befalls your character, the value that the rules use "
     "never drops below 1 and never rises above 99.\n"
     "\n"
     "The number in the status line is the value in effect right now, with everything included "
     "that raises or lowers it at the moment. It is shown in green while a temporary effect raises "
     "the attribute and in red while one lowers it.\n"
     "\n"
     "The sections of this chapter explain what each attribute does, how attributes grow through "
     "training, what changes them and which values the races start with."},
    {1, "ATTRIBUTE_STRENGTH", "Strength (St)",
     "Strength is raw bodily power.\n"
     "\n"
     "  Melee combat\n"
     "    Every two points of Strength above 12 add 1 to hit and 1 to damage with melee weapons; "
     "below 9 you lose to-hit and damage in the same way. Above 13, every four points also make "
     "critical hits a little more likely. (Whips are the exception: they take their damage bonus "
     "from Dexterity.)\n"
     "  Missiles\n"
     "    Bows and slings, and stones thrown by hand, gain 1 point of damage for every four points "
     "of Strength above 12, up to +6. The range of bows and slings and the distance you can throw "
     "grow with Strength as well.\n"
     "  Carrying\n"
     "    Every point above 10 raises your carrying capacity: by 100 for each point from 11 to 15, "
     "by 150 for each point from 16 to 20, by 225 for each point from 21 to 25 and by 300 for each "
     "point beyond. Every point below 10 lowers it by 40.\n"
     "  Hit points\n"
     "    Half of your Strength counts towards your maximum hit points.\n"
     "  Webs\n"
     "    The stronger you are, the sooner you tear yourself free of a web.\n"
     "\n"
     "Carrying a heavy load trains Strength as long as it is still low, and so does tearing "
     "webs. Being crushed under a load far too heavy for you ruins Strength, Toughness and "
     "Dexterity alike. Starving costs Strength as well (see Food and Hunger)."},
    {1, "ATTRIBUTE_LEARNING", "Learning (Le)",
     "Learning measures how quickly and how thoroughly your character takes in knowledge.\n"
     "\n"
     "  Experience\n"
     "    Every gain of experience is raised by a tenth of a per cent for each point of Learning. "
     "A character with Learning 20 therefore collects 2 % more experience over the course of a "
     "game.\n"
     "  Spells\n"
     "    Learning is the largest part of your chance to learn a spell from a book and of the "
     "amount of knowledge a reading brings. It also sets the limit of your spell effectivity: no "
     "spell becomes more effective than twice your Learning.\n"
     "  Monster memory\n"
     "    Learning adds twice its value to your chance of remembering what you observe about "
     "monsters.\n"
     "  Skills\n"
     "    Many skills pick up training more easily when your Learning is high.\n"
     "  Training\n"
     "    A Learning below 10 makes all your attributes slower to change through training.\n"
     "\n"
     "A character with a Learning of 10 or more starts the game knowing how to read (the "
     "Literacy skill), unless a Barbarian or a Beastfighter."},
    {1, "ATTRIBUTE_WILLPOWER", "Willpower (Wi)",
     "Willpower is strength of mind: the ability to keep your thoughts on a task and to resist "
     "outside influence.\n"
     "\n"
     "  Spells\n"
     "    Willpower sets the range of bolts, balls, rays and light, and it adds to the power of "
     "Bless, Destroy Undead and many other spells. Each spell's description in the chapter Magic & "
     "Spells gives the details.\n"
     "  Concentration\n"
     "    When you are confused or stunned and try to cast a spell, a Willpower check decides "
     "whether you must first pass a Concentration check. A high Willpower also shakes off the "
     "stunning rays of wands.\n"
     "  Mental powers\n"
     "    The mental powers of a Mindcrafter reach further and strike harder with a high "
     "Willpower.\n"
     "  Hit points and power points\n"
     "    Half of the sum of Toughness and Willpower counts towards your maximum hit points. Every "
     "eight points of Willpower above 12 add 1 power point to each level you gain.\n"
     "  Drinking\n"
     "    Together with Toughness, Willpower decides how much alcohol you can take before you "
     "are drunk."},
    {1, "ATTRIBUTE_DEXTERITY", "Dexterity (Dx)",
     "Dexterity is the quickness of your hands and feet.\n"
     "\n"
     "  Defence\n"
     "    Every two points above 12 add 1 to your Defensive Value (DV); below 9 you lose DV in the "
     "same way. While you sleep or are paralysed the bonus is lost, but a penalty still counts.\n"
     "  Speed\n"
     "    A Dexterity of 16 or more makes you faster: +1 speed at 16, +2 at 19, +3 at 23 and one "
     "more for every four points beyond. Every point below 8 costs 1 speed.\n"
     "  Missiles\n"
     "    Every two points above 12 add 1 to hit with missiles, and below 9 you lose to-hit in the "
     "same way. Dexterity and Perception together raise the damage of your missiles.\n"
     "  Whips\n"
     "    The damage bonus of whips comes from Dexterity instead of Strength.\n"
     "  Traps and pits\n"
     "    Dexterity helps you leap aside from traps and climb out of pits.\n"
     "\n"
     "Evading traps trains Dexterity. A character who carries far too much slowly loses it."},
    {1, "ATTRIBUTE_TOUGHNESS", "Toughness (To)",
     "Toughness is your resistance to wounds, poison, hunger and exhaustion.\n"
     "\n"
     "  Hit points\n"
     "    Each level you have gained gives you the roll of your profession's hit die plus a bonus "
     "that depends on your Toughness. The bonus is worked out anew whenever your maximum hit "
     "points are needed, so raising your Toughness later raises the hit points of every level you "
     "have already gained. No level ever gives less than 1 hit point.\n"
     "\n"
     "      Toughness   1    2-3  4-5  6-7  8-13  14-15  16-17  18-19  20-22  23-25\n"
     "      Bonus      -4    -3   -2   -1    0     +1     +2     +3     +4     +5\n"
     "\n"
     "      Toughness   26-28  29-33  34-37  38-44  45-49  50\n"
     "      Bonus        +6     +7     +8     +9    +10   +11\n"
     "\n"
     "    Beyond 50, one more point of bonus comes with every ten points of Toughness (every five "
     "for a Troll). In addition, half of the sum of Toughness and Willpower counts towards your "
     "maximum hit points.\n"
     "  Protection\n"
     "    Every two points of Toughness above 18 add 1 to your Protection Value (PV), up to +20.\n"
     "  Hunger\n"
     "    Toughness decides how long you survive starvation. Hunger never weakens Toughness "
     "itself.\n"
     "  Drinking\n"
     "    Together with Willpower, Toughness decides how much alcohol you can take."},
    {1, "ATTRIBUTE_CHARISMA", "Charisma (Ch)",
     "Charisma is the force of your personality. It decides how the people you meet treat you.\n"
     "\n"
     "  Shops\n"
     "    With a Charisma above 10 shopkeepers lower their prices for you; at 16 you pay about 71 "
     "% of the usual price. A Charisma of 10 or less earns no discount.\n"
     "  Teachers\n"
     "    Trainers and teachers ask less of a character whose Charisma is above 15.\n"
     "  Gifts and rewards\n"
     "    Charisma helps when you try to win a being over with a gift, and the prize money of the "
     "arena grows with it.\n"
     "\n"
     "Several corruptions lower Charisma, one of them by a full ten points."},
    {1, "ATTRIBUTE_APPEARANCE", "Appearance (Ap)",
     "Appearance is how your character looks to others.\n"
     "\n"
     "  Corruption\n"
     "    Good looks help against Chaos. With an Appearance above 10 every gain of corruption "
     "points is a little smaller (by about 9 % at Appearance 20) and every loss a little larger; "
     "below 10 it is the other way round.\n"
     "  Rewards\n"
     "    Together with Charisma, Appearance adds to the prize money of the arena.\n"
     "\n"
     "Rusty armour spoils your looks, and so does mud in your face (wipe it off with the "
     "wipe-face command). Most corruptions make you uglier, some of them dramatically."},
    {1, "ATTRIBUTE_MANA", "Mana (Ma)",
     "Mana measures how closely your character is connected to the magical energies of the world.\n"
     "\n"
     "  Power points\n"
     "    Mana is the main source of power points. At each level you gain, every four points of "
     "Mana above 12 add 1 power point, and a Mana of 5 or less takes points away.\n"
     "  Spells\n"
     "    Mana lengthens the blessing of the Bless spell and the effect of Farsight, and while "
     "Strength of Atlas is in effect it raises your carrying capacity by 1000 for every point of "
     "Mana.\n"
     "  Traps\n"
     "    A high Mana now and then lets you slip past a magical trap unharmed.\n"
     "\n"
     "Casting spells trains Mana: every casting gives Mana as many training marks as it cost "
     "power points."},
    {1, "ATTRIBUTE_PERCEPTION", "Perception (Pe)",
     "Perception covers all your senses.\n"
     "\n"
     "  Sight\n"
     "    Your basic sight range is Perception / 5 + 4 squares, at most 12, before light sources, "
     "daylight and the kind of place you are in are taken into account.\n"
     "  Missiles\n"
     "    Every six points above 12 add 1 to hit with missiles; below 9 you lose 1 for every three "
     "points. Perception and Dexterity together raise the damage of missiles, and every eight "
     "points of Perception above 13 make critical missile hits more likely.\n"
     "  Monster memory\n"
     "    Perception adds directly to your chance of remembering what you observe about monsters.\n"
     "  Noticing\n"
     "    Perception helps you notice hidden things and avoid some traps in time.\n"
     "\n"
     "Orcs and Dark Elves lose Perception in daylight under the open sky (Orcs 4 points, Dark "
     "Elves 8; half as much at dawn and dusk). Finding hidden doors trains Perception."},
    {1, "ATTRIBUTE_TRAINING", "Potential and Training",
     "Attributes are not fixed at birth. Each attribute has a potential, the highest value it can "
     "reach through training. Training alone never raises an attribute beyond its potential, but "
     "potions, level rewards and other strong magic may; when they do, the potential rises along "
     "with the attribute.\n"
     "\n"
     "Many deeds train the attribute they call for: carrying a heavy load trains Strength, leaping "
     "aside from traps trains Dexterity, finding hidden doors trains Perception, casting spells "
     "trains Mana. Each such deed gives the attribute training marks. From time to time (every "
     "1000 to 2000 turns, and right after every level gain) the game looks at the marks each "
     "attribute has collected: the more marks, the better the chance that the attribute rises by "
     "one point. The higher the attribute already is, the more marks a further point needs.\n"
     "\n"
     "Marks can be negative as well. Weakening weapons, being crushed under a heavy load and a "
     "number of traps and curses give negative marks, and enough of them make the attribute fall.\n"
     "\n"
     "Every level you gain gives each attribute that is still below its potential a few extra "
     "marks; low Strength, Toughness, Dexterity and Appearance gain more when you know the "
     "Athletics skill.\n"
     "\n"
     "When an attribute changes through training, the message line tells you, for example \"Your "
     "muscles feel stronger.\" or \"You are getting shaky.\""},
    {1, "ATTRIBUTE_MODIFIERS", "What Changes Attributes",
     "The value that the rules use is worked out anew every time it is needed, from your base "
     "value and from everything that affects it at that moment. Taking off an item or curing an "
     "illness therefore shows at once. The following things change attributes:\n"
     "\n"
     "  - Corruption: each corruption level makes you a little stronger, quicker, tougher and more "
     "magical, but weakens your Willpower. Lawful characters feel the least of it, chaotic ones "
     "the most. Many single corruptions change attributes on their own, some by large amounts (see "
     "Corruptions).\n"
     "  - Profession: a Chaos Knight who strays from Chaos loses 2 points of every attribute while "
     "neutral and 4 while lawful.\n"
     "  - Equipment: rings, amulets, girdles, gauntlets and other items may raise or lower "
     "attributes while you wear them. Rusty armour lowers your Appearance.\n"
     "  - Sickness lowers most attributes until you are cured.\n"
     "  - Hunger: starving costs Strength, and a starved character keeps only 40 % of Strength, "
     "Learning, Willpower and Dexterity.\n"
     "  - Daylight lowers the Perception of Orcs and Dark Elves.\n"
     "  - Potions, spells and other magic change attributes for a while or for good.\n"
     "\n"
     "An attribute that is lowered below its potential by a drain keeps its potential, so "
     "training can bring it back. An attribute that would be driven below 1 stays at 1, but may "
     "lose part of its potential in the process."},
    {1, "ATTRIBUTE_RACES", "Starting Values by Race",
     "The attributes of a new character are drawn from ranges that depend on its race. The table "
     "shows those ranges before the adjustments of profession, age and the method by which you "
     "generate your character.\n"
     "\n"
     "  Race       St     Le     Wi     Dx     To     Ch     Ap     Ma     Pe\n"
     "  Human      11-13  13-15  11-13  11-13  11-13  11-13  11-13  11-13  11-13\n"
     "  Troll      18-27  5-7    8-10   8-10   18-24  6-8    5-7    6-8    7-9\n"
     "  High Elf   10-12  13-16  9-10   16-20  8      10-11  14-17  13-15  14-17\n"
     "  Gray Elf   10     13-16  10-11  14-16  7      8      18-22  15-19  14-18\n"
     "  Dark Elf   9-10   10-11  12-13  15-18  9-10   7      12-14  16-19  13-17\n"
     "  Dwarf      12-15  11-12  11-13  9      13-16  9      9-10   10-11  11-12\n"
     "  Gnome      9-10   11-12  9-12   12-13  11-12  12-13  10-12  14-15  11-14\n"
     "  Hurthling  6-8    10     10-11  15-16  12-15  12-14  10-12  8-10   10\n"
     "  Orc        14-16  8-11   10-11  10-12  13-14  8-11   7-9    6-9    8-9\n"
     "  Drakeling  13-14  10-12  12-13  9      13-15  10-12  8-10   10-12  9-10\n"
     "  Mist Elf   9      15-20  8-10   14-17  6      7      22-27  19-26  16-18\n"
     "  Ratling    10-12  10-12  10-11  13-16  14-17  6-17   5      10-11  13-16"},
    {0, "EXPERIENCE_AND_GAINING_LEVELS_0", "Experience and Gaining Levels",
     "Your character grows by overcoming danger. Every monster slain, every trap disarmed and "
     "every quest completed brings experience points, and enough of them raise your experience "
     "level. A new level brings hit points, power points, better skills and, now and then, a new "
     "talent or a power of your profession.\n"
     "\n"
     "The status line shows your level and your experience as \"Exp: level/points\". The command "
     "to display the required experience (standard key 'x') lists how many points each of the "
     "remaining levels needs. The highest level is 50."},
    {1, "EXPERIENCE_POINTS", "Gaining Experience",
     "Experience comes from many sources:\n"
     "\n"
     "  - Killing monsters. A kill is worth more the more dangerous the monster is: its hit "
     "points, armour, damage, special attacks and defences, spells and speed all count. A monster "
     "that is invisible to you is worth twice as much, a slowed one only half, and one with "
     "weaknesses you can exploit less. Monsters much faster than you are worth more, and the value "
     "is shared out among the kinds you have already killed many times: after 30 kills of one kind "
     "its value is halved, after 60 it is a third.\n"
     "  - Disarming traps with the Disarm traps skill; the less skilled you are, the more you "
     "learn from it.\n"
     "  - Completing quests. The window that announces a completed quest shows the reward.\n"
     "  - Several other deeds the game rewards.\n"
     "\n"
     "Every gain is raised by a tenth of a per cent for each point of your Learning. The talent "
     "Good Learner adds another 8 %, Great Learner 15 %, and both together 23 %.\n"
     "\n"
     "A single gain can never carry you too far at once. It raises you at most 5 levels while you "
     "are at levels 1 to 5, 4 levels at 6 to 10, 3 levels at 11 to 15, 2 levels at 16 to 20 and 1 "
     "level above that. A gain beyond that limit is cut off halfway into the last level it may "
     "reach.\n"
     "\n"
     "Experience never exceeds 999,999,999 points. With the option Show_Experience set, every "
     "gain is shown on the message line, for example \"[+25xp]\"."},
    {1, "EXPERIENCE_THRESHOLDS", "How Much Experience a Level Needs",
     "The experience table is worked out for each character when it is created, so two characters "
     "rarely need the same amount. A character who starts out strong needs more experience than a "
     "weak one:\n"
     "\n"
     "  - Every attribute above 10 adds to the experience needed, and so does every point of "
     "unused potential. High Strength and Toughness add more, and spellcasters pay extra for a "
     "high Learning.\n"
     "  - Every skill the character starts with adds its share.\n"
     "  - Each race and each profession has a base value. Trolls, Mist Elves and Barbarians need "
     "the most; Humans, Gnomes, Hurthlings, Healers and Farmers the least.\n"
     "  - The month of your birth shifts the first level a little for each profession.\n"
     "\n"
     "At least 40 points are needed for level 2. At first each threshold lies nearly twice as high "
     "as the one before; the factor shrinks as the numbers grow, so that near the top each "
     "threshold lies only a few per cent above the last.\n"
     "\n"
     "The whole table is then scaled once more: a Troll needs two and a half times as much, a "
     "Human a seventh less, a Hurthling a fifth less and a Gnome a quarter less. Barbarians, "
     "Paladins, Rangers, Monks and orcish Priests need a fifth more, while Merchants and Farmers "
     "(unless they are Trolls) need an eighth less. Being born in the month of the Cup, or under "
     "certain omens, lowers every level by a tenth."},
    {1, "EXPERIENCE_LEVEL_GAIN", "What a New Level Brings",
     "When your experience reaches the next threshold, a window tells you \"Congratulations! You "
     "advance to level N.\" Several levels reached at once are each gained in turn, each with its "
     "own rolls. A new level brings:\n"
     "\n"
     "  - Hit points: the roll of your profession's hit die, plus 1 for every twelve levels, plus "
     "the bonus of your Toughness and, for the fighting professions, a small bonus that grows with "
     "the level. Your wounds stay as they were: the maximum rises, and so do your current hit "
     "points, by the same amount.\n"
     "  - Power points: the roll of your profession's power die, plus the bonus of your Mana and "
     "Willpower.\n"
     "  - Skills: the skill screen lets you choose which skills improve (see the chapter on "
     "skills). When all your skills are as good as they can get, the level gives extra training to "
     "your attributes instead.\n"
     "  - Talents: at every third level you may choose a new talent.\n"
     "  - Powers: at levels 6, 12, 18, 25, 32, 40 and 50 your profession grants a new power (\"You "
     "gain a new power!\").\n"
     "  - Training: every attribute that is below its potential gets extra training marks.\n"
     "  - Favour: your god's favour grows with every level you reach.\n"
     "  - Some professions receive special rewards at certain levels, for example new spells for "
     "Elementalists and, from level 25 on, for Wizards.\n"
     "\n"
     "Your level also shapes the monsters you meet: the game takes it into account when it "
     "creates them."},
    {1, "EXPERIENCE_DICE", "Hit Dice and Power Dice",
     "The dice that each profession rolls for hit points and power points when it gains a level:\n"
     "\n"
     "  Profession    Hit die  Power die    Profession    Hit die  Power die\n"
     "  Fighter       d10      d2           Merchant      d6       d3\n"
     "  Paladin       d8       d5           Farmer        d7       d4\n"
     "  Ranger        d8       d4           Mindcrafter   d5       d9\n"
     "  Thief         d6       d4           Barbarian     d12      d2\n"
     "  Assassin      d6       d4           Druid         d8       d8\n"
     "  Wizard        d4       d12          Necromancer   d6       d8\n"
     "  Priest        d6       d8           Elementalist  d6       d8\n"
     "  Bard          d8       d6           Beastfighter  d10      d4\n"
     "  Monk          d8       d5           Chaos Knight  d10      d5\n"
     "  Healer        d12      d7           Duelist       d9       d3\n"
     "  Weaponsmith   d8       d6\n"
     "  Archer        d8       d4\n"
     "\n"
     "Fighters gain 1 extra hit point per new level for every four levels they have reached; Chaos "
     "Knights for every five levels; Beastfighters for every seven; Paladins, Rangers, Monks, "
     "Barbarians and Duelists for every nine; Thieves and Assassins for every eleven. Barbarians "
     "above level 24 add 1d4 more, Healers above level 31 add 2d3. Mindcrafters add 1d6 power "
     "points above level 17 and another 3d5 above level 39.\n"
     "\n"
     "Besides the levels, your maximum hit points include a base of half your Strength and half "
     "the sum of your Toughness and Willpower."},
    {1, "EXPERIENCE_LEVEL_50", "The Highest Level",
     "Level 50 is the end of the road: no further experience raises your level, although the "
     "points are still counted (up to 999,999,999) and still count for your score. Your "
     "attributes still change through training as before."},
    {0, "MAGIC_AND_SPELLS_0", "Magic & Spells",
     "Forty-seven spells are known in the lands of the Vuzirara Chain. They hurl bolts of fire and "
     "lightning, heal wounds, open doors, reveal the secrets of items and of the land, and a few "
     "of them bend the world itself. Any character who can read may try to learn spells from "
     "spellbooks, but the born spellcasters, Wizards, Priests, Druids, Necromancers and "
     "Elementalists, learn far more easily than the others, and some professions can barely make "
     "sense of a spellbook at all.\n"
     "\n"
     "Casting a spell costs power points (P in the status line) and uses up a little of your "
     "knowledge of the spell. The more often you cast a spell, the better you get at it.\n"
     "\n"
     "This chapter explains how spells are learned, cast and improved, what they cost, and then "
     "describes every spell on its own."},
    {1, "MAGIC_AND_SPELLS", "Casting Spells and the Spell Menu",
     "To cast a spell, use the cast command (standard key 'Z'). When you have bound spells to "
     "digits, you are first asked which of them to cast, with the power points you have left; "
     "press the digit of the spell, '*' to choose from the spell menu, or 'Z' to change your mind. "
     "Otherwise the spell menu opens at once. Spells that need a target then ask for a direction "
     "(for spells that act on a monster next to you, the wait key '5' or '.' picks yourself) or "
     "let you choose a square with the targeting cursor.\n"
     "\n"
     "The spell menu lists every spell you know, with the number of castings you remember of it, "
     "its current cost in power points and a short summary of its numbers. The same list, without "
     "casting, is shown by the command to display learned spells (standard key Alt+z) and in the "
     "character information screens.\n"
     "\n"
     "  a b c ...   cast the spell of that letter (when casting)\n"
     "  A B C ...   show the description of that spell\n"
     "  0 ... 9     bind a digit to a spell for quick casting; then type\n"
     "              the letter of the spell\n"
     "  W           wipe all digit bindings\n"
     "  + -         page down and up\n"
     "  ?           this help\n"
     "  Z           leave the menu\n"
     "\n"
     "The summary in brackets reads:\n"
     "\n"
     "  P     your effectivity with the spell, for example P:+3\n"
     "  R     the range in squares, or LOS for line of sight\n"
     "  D     the duration in turns, as dice\n"
     "  E     the effect, as dice (damage or healing)\n"
     "\n"
     "In the effect of a bolt, \"R*\" stands for the range bonus: a bolt gains 1 point of damage "
     "for every square it still could have flown when it hits, so nearby targets are hit harder.\n"
     "\n"
     "The dice are those of the moment: they grow with your level, your attributes and your "
     "effectivity."},
    {1, "MAGIC_LEARNING", "Learning Spells from Books",
     "Spells are learned from spellbooks. Each spellbook holds one spell. Until you know its kind, "
     "a spellbook only shows its look, such as \"a dusty tome\"; the looks are shuffled anew in "
     "every game. Read a spellbook with the read command (standard key 'r').\n"
     "\n"
     "Reading takes several turns: the more powerful the spell, the longer (at least 5 turns). "
     "Something that disturbs you may interrupt you, and an interrupted reading teaches nothing. "
     "You must know how to read: without a successful Literacy check the runes stay a mystery to "
     "you.\n"
     "\n"
     "Then your chance of learning is rolled. When the roll succeeds, you learn the spell, or "
     "learn more about it if you knew it already, and the book loses one of its charges: a new "
     "spellbook teaches six times, then it vanishes. When the roll fails by less than the window "
     "of your profession, you simply gain no new insight. When it fails by more, the magic of the "
     "book turns against you: a mishap may burn or explode the book, drain your power points, "
     "confuse, stun or blind you, hurt you, cost you Toughness, teleport you or open a pit beneath "
     "your feet.\n"
     "\n"
     "Your chance of learning a spell, out of 100:\n"
     "\n"
     "  - the base value of your profession\n"
     "  - plus your Learning times the factor of your profession\n"
     "  - plus the learning difficulty of the spell (given with each spell; always 0 or less, "
     "except for Light, Darkness and Farsight)\n"
     "  - for Wizards and Necromancers +5 for a spell that is mainly arcane and -15 for one that "
     "is mainly divine; for Priests and Druids the other way round\n"
     "  - minus how far you are past being drunk\n"
     "  - +20 for a blessed book, -20 for a cursed one\n"
     "  - for Wizards, Priests, Druids, Necromancers and Elementalists twice your level (at most "
     "+75); for the other professions your level, except for Mindcrafters and Trolls\n"
     "  - plus a fifth of your Concentration skill and a tenth of your Literacy skill\n"
     "  - +40 for a Necromancer reading Frost Bolt and for a Druid reading Lightning Bolt\n"
     "  - +20 when you were born in the month of the Book\n"
     "\n"
     "The base value, the factor for your Learning and the window of each profession:\n"
     "\n"
     "  Profession   Base  x Le   Win    Profession   Base  x Le   Win\n"
     "  Fighter       -20     1    15    Archer        -20     1    15\n"
     "  Paladin        -5   3/2    25    Merchant      -20     1    20\n"
     "  Ranger        -15   3/2    25    Farmer        -10     1    10\n"
     "  Thief           0     2    20    Mindcrafter   -40   1/4   -10\n"
     "  Assassin      -15   3/2    20    Barbarian     -30   1/8   -20\n"
     "  Wizard         30     3    50    Druid          20     2    30\n"
     "  Priest         30   5/2    40    Necromancer    20     3    40\n"
     "  Bard            5     2    30    Elementalist   20     3    50\n"
     "  Monk          -10   3/2    20    Beastfighter   10     1    20\n"
     "  Healer         10   7/3    35    Chaos Knight    0     1    25\n"
     "  Weaponsmith   -10   3/2    20    Duelist       -15     1    20\n"
     "\n"
     "Mindcrafters and Barbarians have a negative window: every failed reading brings a mishap.\n"
     "\n"
     "A successful reading teaches more the better your roll was and the higher your Learning. A "
     "first reading teaches the most; the more you know already and the higher your level, the "
     "less a reading adds, but never less than a quarter of it. The talents Good Book Learner and "
     "Great Book Learner each add a tenth, and being born in the month of the Cup adds a fifth.\n"
     "\n"
     "Some spells come without books: Wizards, Necromancers and Druids start with a spellbook of "
     "their own, Elementalists learn their spells of fire and frost as they gain levels, and a "
     "Wizard of level 25 and above learns or improves a spell with every further level. A "
     "certain black tome is said to hold every spell there is, though its readers pay for the "
     "knowledge with corruption."},
    {1, "MAGIC_CASTING_FROM_BOOKS", "Casting from a Book",
     "When you read the spellbook of a spell you already know and you know the book's kind, you "
     "are asked whether you want to cast the spell or learn more about it. Casting from the book "
     "works like casting from memory, with three differences: it costs three times the power "
     "points (twice with the talent Good Book Caster, one and a half times with Great Book "
     "Caster), it takes three times as long, and it neither uses up your knowledge nor makes you "
     "more effective with the spell.\n"
     "\n"
     "With the option No_Book_Spellcasting set, the question is not asked and reading a "
     "spellbook always means studying it."},
    {1, "MAGIC_KNOWLEDGE", "Spell Knowledge",
     "Your knowledge of a spell is the number shown next to it in the spell menu. It counts, "
     "roughly, how many more times you can cast the spell before you forget it. Every casting from "
     "memory uses up 1 to 6 points of it (more for very expensive spells: up to a quarter of the "
     "cost). When it reaches 0 you have forgotten the spell, together with its quick-cast digit, "
     "and you must find and read its book again.\n"
     "\n"
     "Knowledge is gained by reading spellbooks and, for some professions, by gaining levels. It "
     "can grow to 30,000.\n"
     "\n"
     "Knowledge also makes a spell cheaper: a spell you barely know costs twice its base cost, "
     "and the extra part shrinks with every point of knowledge until, at 100 points and more, "
     "you pay the base cost."},
    {1, "MAGIC_EFFECTIVITY", "Spell Effectivity",
     "Every successful casting of a spell from memory brings you closer to mastering it. After a "
     "number of castings your effectivity with the spell rises by one, and the message line tells "
     "you so: \"You become more efficient in using the 'Fire Bolt' spell (now +1).\" Effectivity "
     "makes the spell stronger (it appears in most of the formulas of the spell descriptions) and "
     "cheaper: every five points of effectivity take 1 power point off the cost.\n"
     "\n"
     "Each step needs more castings than the one before: the step to +1 needs one group of "
     "castings, the step to +2 two groups, and so on. The size of a group depends on your "
     "profession and on the spell:\n"
     "\n"
     "  - Wizards, Necromancers and Elementalists: 1 for spells that are mainly arcane, 2 for the "
     "others.\n"
     "  - Priests and Druids: 1 for spells that are mainly divine, 2 for the others.\n"
     "  - Paladins: 2 for spells that are at least as divine as arcane, 3 for the others.\n"
     "  - All other professions: 3.\n"
     "\n"
     "Effectivity never grows beyond twice your Learning: at that point further castings bring "
     "no more gain until your Learning rises. Spells cast from a book bring no gain at all."},
    {1, "MAGIC_COSTS", "What a Spell Costs",
     "Each spell has a base cost in power points, given in its description. The cost you actually "
     "pay is worked out every time, in this order:\n"
     "\n"
     "  - It starts at the base cost, increased by up to 100 % while your knowledge of the spell "
     "is below 100. (An Elementalist always pays the plain base cost for Burning Hands, Frost "
     "Bolt, Fire Bolt, Fireball, Improved Fireball and Earthquake.)\n"
     "  - Teleportation costs more the deeper you are and the more corrupted you are.\n"
     "  - On the day of the full moon (day 16 of each month) lawful characters pay half and "
     "chaotic ones double; on the first day of a month it is the other way round. Neutral "
     "characters are not affected.\n"
     "  - One of the corruptions makes you a living mana battery and takes a fifth off every "
     "cost.\n"
     "  - Your star sign may help: the Wand lowers the cost of neutral characters by a tenth, the "
     "Salamander lowers fire spells by a fifth and the Dragon lowers attack spells by a tenth.\n"
     "  - Wizards pay 10 % less from level 6, 20 % from level 12 and 40 % from level 18. Priests "
     "who stand well with their god pay 10 % less from level 12, 25 % from level 18 and 50 % from "
     "level 25. Neither reduction applies to Wish.\n"
     "  - Every five points of effectivity take off 1 point.\n"
     "  - A few places are charged with magic and make spells cheaper, or much more expensive.\n"
     "\n"
     "A spell never costs less than half its base cost, and never less than 1."},
    {1, "MAGIC_EXHAUSTION", "Casting Beyond Your Power",
     "You may cast a spell that costs more power points than you have. The game asks whether you "
     "really want to exhaust yourself. If you do, your power points drop to 0 and the missing "
     "points are taken from your life instead: you lose hit points (half the missing points, "
     "plus a twentieth of your maximum hit points), grow hungry, and each missing point may cost "
     "you training of Toughness or Willpower, and rarely of Mana. A character can die of this."},
    {1, "MAGIC_RESTRICTIONS", "When You Cannot Cast",
     "You cannot cast spells:\n"
     "\n"
     "  - on the wilderness map,\n"
     "  - while you are mute,\n"
     "  - while you are stuck in a web,\n"
     "  - while you wield a shield in each hand: spellcasting needs room for gestures.\n"
     "\n"
     "While you are confused or stunned, a check against your Willpower decides whether you may "
     "cast normally; if it fails, you must pass a Concentration check, or the turn is lost. "
     "Certain corruptions may turn your words into gibberish at the worst moment, and there are "
     "rumours of places and items that disturb the flow of mana so that every spell fizzles."},
    {1, "MAGIC_DIVINE_NAMES", "Arcane and Divine Spells",
     "Every spell is either mainly arcane or mainly divine, by how often its books turn up among "
     "the books of arcane and of divine casters. Priests and Druids find the books of divine "
     "spells far more often; everyone else mostly finds arcane ones.\n"
     "\n"
     "Paladins, Priests, Druids and Chaos Knights call many spells by their divine names. The "
     "spell works exactly the same under either name; only the name in the spell menu differs:\n"
     "\n"
     "  Magic Missile        Minor Punishment\n"
     "  Lightning Bolt       Divine Wrath\n"
     "  Identify             Enlightenment\n"
     "  Knock                Divine Key\n"
     "  Fireball             Major Punishment\n"
     "  Invisibility         Veil of the Gods\n"
     "  Destroy Undead       Dispel Undead\n"
     "  Teleportation        Ethereal Bridge\n"
     "  Greater Identify     Greater Enlightenment\n"
     "  Create Item          Divine Favor\n"
     "  Frost Bolt           Nether Bolt\n"
     "  Fire Bolt            Hellish Flames\n"
     "  Strength of Atlas    Lordly Might\n"
     "  Magic Lock           Seal of the Spheres\n"
     "  Improved Fireball    Invoked Devastation\n"
     "  Stun Ray             Lesser Divine Touch\n"
     "  Death Ray            Greater Divine Touch\n"
     "  Magic Map            Clairvoyance\n"
     "  Mystic Shovel        Divine Digger\n"
     "  Burning Hands        Baptism of Fire\n"
     "  Wish                 Divine Intervention\n"
     "  Scare Monster        Holy Awe\n"
     "  Ice Ball             Freezing Fury\n"
     "  Lightning Ball       Heavenly Fury\n"
     "  Acid Ball            Rain of Sorrow"},
    {1, "MAGIC_TALENTS", "Talents and Signs for Spellcasters",
     "Several talents and star signs help spellcasters:\n"
     "\n"
     "  - Extended Magic: 2 more squares of range for bolts, rays, the Improved Fireball and the "
     "Mystic Shovel.\n"
     "  - Strong Magic: 2 more points of damage for attack spells.\n"
     "  - Durable Magic: the lasting spells last longer by three turns per level.\n"
     "  - Strong Healer: 4 more hit points healed by each healing spell.\n"
     "  - Good Book Caster, Great Book Caster: cheaper casting from books.\n"
     "  - Good Book Learner, Great Book Learner: more knowledge from each reading.\n"
     "  - Born under the Book: +20 to the chance of learning spells.\n"
     "  - Born under the Cup: a fifth more knowledge from each reading.\n"
     "  - Born under the Salamander: fire spells cost a fifth less, and a Wizard's first "
     "spellbook always holds Fire Bolt."},
    {1, "MAGIC_SPELL_LIST", "The Spells",
     "The following sections describe every spell, in alphabetical order of its arcane name. Each "
     "gives the base cost in power points, the learning difficulty that is added to your chance of "
     "learning the spell from a book, and whether the spell is mainly arcane, mainly divine or "
     "both (which decides how fast your profession masters it).\n"
     "\n"
     "In the formulas, \"level\" is your experience level and \"effectivity\" your effectivity "
     "with the spell; Willpower and Mana are your current attributes. Divisions are rounded down. "
     "Talents such as Extended Magic, Strong Magic, Durable Magic and Strong Healer add to these "
     "numbers as described under Talents and Signs for Spellcasters.\n"
     "\n"
     "Spells marked as touch spells ask for a direction: the monster standing next to you in that "
     "direction is affected, or you yourself when you answer with the wait key ('5' or '.').\n"
     "\n"
     "  Spell                 Cost  Diff    Spell                 Cost  Diff\n"
     "  Acid Ball               35   -65    Invisibility            10   -20\n"
     "  Acid Bolt               15   -20    Knock                   12   -10\n"
     "  Bless                    8     0    Know Alignment          10   -10\n"
     "  Burning Hands            8   -10    Light                    3     5\n"
     "  Calm Monster             8   -15    Lightning Ball          30   -55\n"
     "  Create Item            250   -50    Lightning Bolt          12   -15\n"
     "  Cure Critical Wounds    15   -20    Magic Lock               8     0\n"
     "  Cure Disease             8   -10    Magic Map               40   -25\n"
     "  Cure Light Wounds        5    -5    Magic Missile            8    -5\n"
     "  Cure Serious Wounds     10   -10    Mystic Shovel          100   -30\n"
     "  Darkness                 4     5    Neutralize Poison       10   -15\n"
     "  Death Ray              100   -50    Petrification          120   -30\n"
     "  Destroy Undead           8   -10    Remove Curse            50   -20\n"
     "  Disarm Trap             10   -10    Revelation              33   -15\n"
     "  Earthquake              80   -50    Scare Monster           12   -18\n"
     "  Farsight                17     6    Slow Monster             7   -10\n"
     "  Fire Bolt               10   -15    Slow Poison              6    -5\n"
     "  Fireball                20   -35    Strength of Atlas       10     0\n"
     "  Frost Bolt              12   -15    Stun Ray                 8    -5\n"
     "  Greater Identify       100   -40    Summon Monsters         30   -30\n"
     "  Heal                    40   -40    Teleportation           22   -10\n"
     "  Ice Ball                25   -45    Web                     12   -10\n"
     "  Identify                75   -20    Wish                  3000  -100\n"
     "  Improved Fireball       30   -50"},
    {2, "ACID_BALL_RAIN_OF_SORROW", "Acid Ball (Rain of Sorrow)",
     "You call up a huge globe of ethereal acid around yourself. Everything within its radius is "
     "drenched: monsters, the items lying on the floor, herbs and webs. You yourself are not "
     "harmed, but peaceful beings and companions caught in the globe will not thank you for it.\n"
     "\n"
     "  Base cost: 35; difficulty: -65; arcane\n"
     "  Radius: Willpower / 8, at least 2\n"
     "  Damage: (level / 4 + 2)d9 + level + effectivity,\n"
     "  at least 3 dice"},
    {2, "ACID_BOLT", "Acid Bolt",
     "A bolt of acid flies in the direction you choose and strikes every creature in its path, and "
     "the items on the floor it crosses. Its damage ignores armour, though a monster with strong "
     "magic resistance may shrug it off, and it grows by 1 for every square the bolt still could "
     "have flown. An acid bolt does not bounce: a wall or a closed door ends its flight.\n"
     "\n"
     "  Base cost: 15; difficulty: -20; arcane and divine\n"
     "  Range: level / 4 + Willpower / 4 + 2\n"
     "  Damage: ((level + effectivity) / 3)d8 + range\n"
     "  bonus, at least 4 dice"},
    {2, "BLESS", "Bless",
     "A touch spell. Blessing yourself gives you the favour of higher powers for a while: you hit "
     "a little more often and a little harder, and your protection rises. A monster you bless "
     "receives the same gift, and the first blessing you give to a living being raises your "
     "alignment a little. Undead cannot bear the blessing: it burns them unless they resist your "
     "magic.\n"
     "\n"
     "  Base cost: 8; difficulty: 0; divine\n"
     "  Duration: 1d(Willpower) + 2 x (Mana +\n"
     "  effectivity) turns\n"
     "  Damage to undead: 4d4 + Willpower + effectivity"},
    {2, "BURNING_HANDS_BAPTISM_OF_FIRE", "Burning Hands (Baptism of Fire)",
     "Flames shoot from your fingers at the square next to you in the direction you choose. A "
     "monster standing there is scorched; the spell also burns away herbs and webs. Attacking a "
     "peaceful being this way makes it hostile, and a shopkeeper will call for help. The trees of "
     "certain forests take great offence at fire.\n"
     "\n"
     "  Base cost: 8; difficulty: -10; arcane and divine\n"
     "  Damage: (level)d3 + level + effectivity, at most\n"
     "  15 dice, fire"},
    {2, "CALM_MONSTER", "Calm Monster",
     "A touch spell that soothes an angry monster. A hostile monster calms down with an even "
     "chance, a slightly annoyed one with a chance of four in five; both then stop being hostile. "
     "A monster that is neither hostile nor friendly becomes friendly with a chance of six in "
     "seven. Unique monsters and monsters that resist your magic are not impressed. Cast on "
     "yourself, the spell only slows your heartbeat.\n"
     "\n"
     "  Base cost: 8; difficulty: -15; arcane and divine"},
    {2, "CREATE_ITEM_DIVINE_FAVOR", "Create Item (Divine Favor)",
     "Something appears at your feet out of thin air: a random item, never an artifact.\n"
     "\n"
     "  Base cost: 250; difficulty: -50; arcane and divine"},
    {2, "CURE_CRITICAL_WOUNDS", "Cure Critical Wounds",
     "A touch spell that heals a great deal. It works like Cure Light Wounds, with a much larger "
     "amount.\n"
     "\n"
     "  Base cost: 15; difficulty: -20; divine\n"
     "  Healing: 4d8 + 2 x (effectivity + 2)"},
    {2, "CURE_DISEASE", "Cure Disease",
     "Cures you of any sickness at once.\n"
     "\n"
     "  Base cost: 8; difficulty: -10; divine"},
    {2, "CURE_LIGHT_WOUNDS", "Cure Light Wounds",
     "A touch spell. Cast on yourself, it heals your wounds; when it brings you back to full "
     "health it also stops your bleeding. At full hit points it does nothing.\n"
     "\n"
     "Cast on a living monster, it heals that monster, and the more it heals, the more likely the "
     "monster becomes friendly towards you, unless it is unique or bent on attacking you. Undead, "
     "however, are hurt by healing magic as much as the living are healed.\n"
     "\n"
     "  Base cost: 5; difficulty: -5; divine\n"
     "  Healing: 1d8 + 2 x effectivity / 3 + 1"},
    {2, "CURE_SERIOUS_WOUNDS", "Cure Serious Wounds",
     "A touch spell that heals more than Cure Light Wounds and works the same way.\n"
     "\n"
     "  Base cost: 10; difficulty: -10; divine\n"
     "  Healing: 2d10 + effectivity + 2"},
    {2, "DARKNESS", "Darkness",
     "Darkens the area around you. Useful for those who see better in the dark than their enemies "
     "do.\n"
     "\n"
     "  Base cost: 4; difficulty: 5; arcane and divine\n"
     "  Radius: (Willpower + effectivity) / 4, at least 4"},
    {2, "DEATH_RAY_GREATER_DIVINE_TOUCH", "Death Ray (Greater Divine Touch)",
     "A black ray that slays every living monster in its path outright, unless the monster resists "
     "your magic or is protected against death itself. Undead and constructs are not living and "
     "ignore it. The ray bounces off walls, and it can be aimed at your own square: a caster "
     "without resistance to death rays who is struck by it dies instantly. Handle with the "
     "greatest care.\n"
     "\n"
     "  Base cost: 100; difficulty: -50; arcane and divine\n"
     "  Range: (Willpower + effectivity) / 8, from 2 to 16"},
    {2, "DESTROY_UNDEAD_DISPEL_UNDEAD", "Destroy Undead (Dispel Undead)",
     "A touch spell against the undead. An undead monster that does not resist your magic takes "
     "heavy damage, often enough to be annihilated at once. Against the living it achieves "
     "nothing.\n"
     "\n"
     "  Base cost: 8; difficulty: -10; divine\n"
     "  Damage: (level + 1)d6 + Willpower + effectivity"},
    {2, "DISARM_TRAP", "Disarm Trap",
     "Choose a direction: the trap on the square next to you vanishes, and so does an open pit. A "
     "trapped door loses its trap and stays locked or closed. Some powers resist this spell in "
     "certain places.\n"
     "\n"
     "  Base cost: 10; difficulty: -10; divine"},
    {2, "EARTHQUAKE", "Earthquake",
     "The whole level is shaken by a violent earthquake. About one square in ten collapses: walls "
     "crumble into rubble and open ground, and anyone standing on a collapsing square, you "
     "included, is hit by falling stones. Beings of earth and stone are not harmed. Monsters "
     "killed by the quake do not count as your kills. Only caves and ordinary dungeon levels can "
     "be shaken this way; elsewhere the ground merely trembles.\n"
     "\n"
     "  Base cost: 80; difficulty: -50; divine\n"
     "  Damage: 4d8 to each being on a collapsing square"},
    {2, "FARSIGHT", "Farsight",
     "Sharpens your eyes for a long time: your sight range grows by Mana / 3 + 1 squares.\n"
     "\n"
     "  Base cost: 17; difficulty: 6; arcane and divine\n"
     "  Duration: 10 x (Mana + effectivity) turns"},
    {2, "FIRE_BALL_MAJOR_PUNISHMENT", "Fireball (Major Punishment)",
     "A huge globe of ethereal fire envelops everything around you, except yourself. Monsters and "
     "floor items within its radius burn, herbs and webs go up in flames and ice melts. Peaceful "
     "beings and companions caught in it will be angry with you. In places of biting cold the fire "
     "may fail to ignite.\n"
     "\n"
     "  Base cost: 20; difficulty: -35; arcane\n"
     "  Radius: Willpower / 8, at least 2\n"
     "  Damage: (level / 4 + 2)d6 + level + effectivity,\n"
     "  at least 3 dice"},
    {2, "FIRE_BOLT_HELLISH_FLAMES", "Fire Bolt (Hellish Flames)",
     "A bolt of fire that strikes every creature in its path, and the items it passes over, with "
     "damage that ignores armour and grows by 1 for every square the bolt still could have flown. "
     "A monster with strong magic resistance may shrug it off. The bolt does not bounce. It burns "
     "herbs and webs and melts ice.\n"
     "\n"
     "  Base cost: 10; difficulty: -15; arcane and divine\n"
     "  Range: level / 4 + Willpower / 4 + 2\n"
     "  Damage: ((level + effectivity) / 3)d6 + range\n"
     "  bonus, at least 4 dice"},
    {2, "FROST_BOLT_NETHER_BOLT", "Frost Bolt (Nether Bolt)",
     "A bolt of icy cold that strikes every creature in its path, with damage that ignores armour "
     "and grows by 1 for every square the bolt still could have flown. It does not bounce. When "
     "the square next to you is water, the bolt freezes it.\n"
     "\n"
     "  Base cost: 12; difficulty: -15; arcane and divine\n"
     "  Range: level / 4 + Willpower / 4 + 2\n"
     "  Damage: ((level + effectivity) / 3)d6 + range\n"
     "  bonus, at least 4 dice"},
    {2, "GREATER_IDENTIFY_GREATER_ENLIGHTENMENT", "Greater Identify (Greater Enlightenment)",
     "Choose an item you carry or wear: you learn everything there is to know about it, as far as "
     "your Learning and your effectivity with the spell allow. Using the spell trains your "
     "Learning.\n"
     "\n"
     "  Base cost: 100; difficulty: -40; arcane and divine"},
    {2, "HEAL", "Heal",
     "The mightiest of the healing spells, a touch spell that works like Cure Light Wounds.\n"
     "\n"
     "  Base cost: 40; difficulty: -40; divine\n"
     "  Healing: 10d6 + 4 x (effectivity + 5)"},
    {2, "ICE_BALL_FREEZING_FURY", "Ice Ball (Freezing Fury)",
     "A huge globe of ethereal ice envelops everything around you, except yourself. Water close to "
     "you freezes into ice. Unlike fire, the cold leaves herbs and webs alone.\n"
     "\n"
     "  Base cost: 25; difficulty: -45; arcane\n"
     "  Radius: Willpower / 8, at least 2\n"
     "  Damage: (level / 4 + 2)d7 + level + effectivity,\n"
     "  at least 3 dice"},
    {2, "IDENTIFY_ENLIGHTENMENT", "Identify (Enlightenment)",
     "Choose an item you carry or wear: you learn what it is, and the whole kind becomes known to "
     "you.\n"
     "\n"
     "  Base cost: 75; difficulty: -20; arcane and divine"},
    {2, "IMPROVED_FIREBALL_INVOKED_DEVASTATION", "Improved Fireball (Invoked Devastation)",
     "Choose a target square that you can see with the targeting cursor. A ball of fire flies "
     "there and explodes; it bursts early on the first monster or obstacle in its way. You are not "
     "harmed by the blast. Besides the normal cost, the flight itself costs power points: about "
     "four for every square to the target (more for diagonal steps), at least 4. If you lack them, "
     "the missing points are drained from your life.\n"
     "\n"
     "  Base cost: 30; difficulty: -50; arcane\n"
     "  Radius: Willpower / 8, at least 2\n"
     "  Damage: ((level + effectivity) / 5 + 2)d8 + level"},
    {2, "INVISIBILITY_VEIL_OF_THE_GODS", "Invisibility (Veil of the Gods)",
     "A touch spell that makes you, or the monster next to you, invisible for a while. Monsters "
     "that cannot see invisible things have a hard time finding you. A monster that resists your "
     "magic stays visible.\n"
     "\n"
     "  Base cost: 10; difficulty: -20; arcane\n"
     "  Duration: (level + effectivity + 3)d6 turns"},
    {2, "KNOCK_DIVINE_KEY", "Knock (Divine Key)",
     "Choose a direction: a closed or locked door on the square next to you springs open, even a "
     "trapped one, and a hidden door in the wall there is revealed and opened.\n"
     "\n"
     "  Base cost: 12; difficulty: -10; arcane"},
    {2, "KNOW_ALIGNMENT", "Know Alignment",
     "Choose a direction: you learn whether the monster next to you is lawful, neutral or "
     "chaotic.\n"
     "\n"
     "  Base cost: 10; difficulty: -10; divine"},
    {2, "LIGHT", "Light",
     "Lights up the area around you, or simply makes it a little brighter if it is lit already.\n"
     "\n"
     "  Base cost: 3; difficulty: 5; arcane and divine\n"
     "  Radius: (Willpower + effectivity) / 4, at least 4"},
    {2, "LIGHTNING_BALL_HEAVENLY_FURY", "Lightning Ball (Heavenly Fury)",
     "A huge globe of ethereal lightning envelops everything around you, except yourself, burning "
     "away herbs and webs.\n"
     "\n"
     "  Base cost: 30; difficulty: -55; arcane\n"
     "  Radius: Willpower / 8, at least 2\n"
     "  Damage: (level / 4 + 2)d8 + level + effectivity,\n"
     "  at least 3 dice"},
    {2, "LIGHTNING_BOLT_DIVINE_WRATH", "Lightning Bolt (Divine Wrath)",
     "A bolt of lightning that strikes every creature in its path, with damage that ignores armour "
     "and grows by 1 for every square the bolt still could have flown. Lightning bounces off "
     "walls: fired down a short corridor it may come back and hit you.\n"
     "\n"
     "  Base cost: 12; difficulty: -15; arcane and divine\n"
     "  Range: level / 4 + Willpower / 4 + 2\n"
     "  Damage: ((level + effectivity) / 3)d6 + range\n"
     "  bonus, at least 4 dice"},
    {2, "MAGIC_LOCK_SEAL_OF_THE_SPHERES", "Magic Lock (Seal of the Spheres)",
     "Choose a direction: the door next to you closes and locks itself, as long as nothing stands "
     "or lies in the doorway.\n"
     "\n"
     "  Base cost: 8; difficulty: 0; arcane"},
    {2, "MAGIC_MAP_KNOWLEDGE_OF_THE_ANCIENTS", "Magic Map (Clairvoyance)",
     "Part of the level's layout appears in your mind, as if you had been there before. Sometimes "
     "there is nothing left to learn.\n"
     "\n"
     "  Base cost: 40; difficulty: -25; arcane and divine"},
    {2, "MAGIC_MISSILE_MINOR_PUNISHMENT", "Magic Missile (Minor Punishment)",
     "The first attack spell of many adventurers: a missile of pure magical force that strikes "
     "every creature in its path. Its damage ignores armour and grows by 1 for every square the "
     "missile still could have flown; a monster with strong magic resistance may shrug it off. "
     "Magic missiles bounce off walls, so do not fire them at a wall next to you.\n"
     "\n"
     "  Base cost: 8; difficulty: -5; arcane\n"
     "  Range: level / 4 + Willpower / 4 + 2\n"
     "  Damage: ((level + effectivity) / 3)d4 + range\n"
     "  bonus, at least 2 dice"},
    {2, "MYSTIC_SHOVEL_DIVINE_DIGGER", "Mystic Shovel (Divine Digger)",
     "A beam that digs a tunnel through rock in the direction you choose; permanent rock and doors "
     "stop it. Some beings of stone are hurt by it. Aimed at your own square, it digs a hole "
     "beneath your feet, and you end up at the bottom of it.\n"
     "\n"
     "  Base cost: 100; difficulty: -30; arcane and divine\n"
     "  Range: Willpower + effectivity / 5, from 2 to 10"},
    {2, "NEUTRALIZE_POISON", "Neutralize Poison",
     "Shortens the poison in your blood, and ends it when enough is removed. Cast when you are not "
     "poisoned, it only makes your heart race.\n"
     "\n"
     "  Base cost: 10; difficulty: -15; divine\n"
     "  Effect: removes 1d6 turns of poison, plus up to\n"
     "  your effectivity"},
    {2, "PETRIFICATION", "Petrification",
     "Choose a direction: the monster next to you is turned to stone, unless it is unique, immune "
     "to petrification, resists your magic or passes a saving throw against your Willpower and "
     "effectivity. A petrified monster counts as slain by you. One that withstands the spell turns "
     "hostile.\n"
     "\n"
     "  Base cost: 120; difficulty: -30; divine"},
    {2, "REMOVE_CURSE", "Remove Curse",
     "Choose an item you carry or wear: if it is cursed, the curse is lifted and the item becomes "
     "uncursed. An item that is not cursed wastes the spell.\n"
     "\n"
     "  Base cost: 50; difficulty: -20; arcane and divine"},
    {2, "REVELATION", "Revelation",
     "Shows you what you know about yourself: your lasting abilities, resistances and other hidden "
     "traits.\n"
     "\n"
     "  Base cost: 33; difficulty: -15; divine"},
    {2, "SCARE_MONSTER_HOLY_AWE", "Scare Monster (Holy Awe)",
     "A touch spell that fills the monster next to you with terror, so that it flees from you. "
     "Only a monster that you can see and that is capable of fear can be scared: dragons, undead, "
     "constructs, demons and unique monsters cannot, nor can a monster whose will is as strong as "
     "yours. A monster that shakes off its fear may come back angrier than before. Cast on "
     "yourself, it only lets you say \"Booh!\".\n"
     "\n"
     "  Base cost: 12; difficulty: -18; arcane and divine\n"
     "  Duration: (level)d4 + effectivity turns"},
    {2, "SLOW_MONSTER", "Slow Monster",
     "A touch spell that slows the monster next to you, unless it resists your magic. Cast on "
     "yourself, it slows you instead.\n"
     "\n"
     "  Base cost: 7; difficulty: -10; arcane\n"
     "  Duration: 3d(Willpower + effectivity) turns"},
    {2, "SLOW_POISON", "Slow Poison",
     "The poison in your blood acts less often: the time between two of its bites grows. It does "
     "not end the poisoning.\n"
     "\n"
     "  Base cost: 6; difficulty: -5; divine"},
    {2, "STRENGTH_OF_ATLAS_LORDLY_MIGHT", "Strength of Atlas (Lordly Might)",
     "You feel like Atlas himself: for a long time your carrying capacity grows by 1000 for every "
     "point of Mana.\n"
     "\n"
     "  Base cost: 10; difficulty: 0; arcane\n"
     "  Duration: 20 x (Willpower + effectivity) turns"},
    {2, "STUN_RAY_LESSER_DIVINE_TOUCH", "Stun Ray (Lesser Divine Touch)",
     "A ray that stuns the monsters in its path. Its power grows with its range, up to 15, and it "
     "only affects monsters whose level lies well below that power: at full power, monsters up to "
     "level 8. It bounces off walls and can stun you, too, if your Willpower fails you.\n"
     "\n"
     "  Base cost: 8; difficulty: -5; arcane and divine\n"
     "  Range: (Willpower + effectivity) / 4, from 3 to 12\n"
     "  Duration: 3 x range turns"},
    {2, "SUMMON_MONSTERS", "Summon Monsters",
     "Calls monsters to your side. Do not expect them to be friendly.\n"
     "\n"
     "  Base cost: 30; difficulty: -30; arcane and divine"},
    {2, "TELEPORTATION_ETHEREAL_BRIDGE", "Teleportation (Ethereal Bridge)",
     "A touch spell. Cast on yourself, it carries you to a random place of the level. Cast on the "
     "monster next to you, it sends that monster away. Some levels do not allow teleportation at "
     "all. The spell costs more the deeper you are and the more corrupted you are.\n"
     "\n"
     "  Base cost: 22 + twice your corruption level + one\n"
     "  and a half times the dungeon level\n"
     "  Difficulty: -10; arcane"},
    {2, "WEB", "Web",
     "A ray that spins webs across every empty floor square in its path and entangles the monsters "
     "standing on them. Beings that pass through walls or walk on webs are not caught. The ray "
     "stops at the first wall.\n"
     "\n"
     "  Base cost: 12; difficulty: -10; arcane\n"
     "  Range: (Willpower + effectivity) / 4, from 3 to 12"},
    {2, "WISH", "Wish",
     "The greatest of all spells: type what you wish for, and the powers that be may grant it. "
     "Every casting costs you 10 points of a random attribute, whether the wish is granted or "
     "not.\n"
     "\n"
     "  Base cost: 3000; difficulty: -100; arcane and divine"},
    {0, "MINDCRAFT_0", "Mindcraft",
     "Mindcrafters do not need books or gestures: they bend the world with the sheer force of "
     "their minds. Their mental powers confuse and wound the minds of their foes, hurl objects and "
     "walls aside, shield them from harm, heal their bodies and carry them across a level in the "
     "blink of an eye.\n"
     "\n"
     "There are fourteen mental powers. A Mindcrafter starts with the first two and gains the "
     "others one by one as the levels go by, the last at level 50. Each use costs power points; "
     "two of the powers are switches that cost a few points every turn while they are on. "
     "Characters of other professions cannot use mental powers at all."},
    {1, "MINDCRAFT_USING", "Using Mental Powers",
     "There are three ways to use a mental power:\n"
     "\n"
     "  - The Mental Powers screen of the character information (open the character information "
     "with '@' or Alt+q and go to the Mental Powers tab): press the letter of a power to use it, "
     "or to switch it on or off.\n"
     "  - The command to invoke mindcraft. Its standard key is Ctrl+i, which most terminals send "
     "as Tab, so it may not reach the game; bind the command INM to another key in varn.kbd (see "
     "Customizing VARN) if you want to use it. When you have bound powers to digits, the command "
     "asks which of them to use; '*' opens the Mental Powers screen. Without digit bindings, the "
     "screen opens at once.\n"
     "  - The command to act reasonably (Enter) offers mental powers where they make sense.\n"
     "\n"
     "On the Mental Powers screen, press a digit and then the letter of a power to bind that digit "
     "to it for quick use; a digit can belong to only one power at a time. 'W' wipes all "
     "bindings.\n"
     "\n"
     "Mental powers cannot be used on the wilderness map. When a power costs more than the power "
     "points you have, you \"lack the strength to activate this power.\" The cost is paid before "
     "you choose a direction or target, so changing your mind at that point still costs the "
     "points and the turn."},
    {1, "MINDCRAFT_SCREEN", "The Mental Powers Screen",
     "The screen lists every power your level has reached:\n"
     "\n"
     "  - the digit bound to it, in braces;\n"
     "  - its letter and name;\n"
     "  - for the damaging powers, the dice of their damage, for example Mind Blast (4d5);\n"
     "  - for the Mental Shield, its bonus to DV and PV, for example [+5,+3];\n"
     "  - [*] behind Teleport Control when you control your teleports, and behind the Mental "
     "Shield and Regeneration while they are switched on;\n"
     "  - the cost in power points; \"/T\" marks a cost that is paid every turn.\n"
     "\n"
     "Your current power points are shown at the top right."},
    {1, "MINDCRAFT_MINDS", "Minds That Resist",
     "Not every mind can be touched:\n"
     "\n"
     "  - Plants, constructs and similar semi-sentient entities are immune to your powers.\n"
     "  - Mindless beings are simply not there for your mind.\n"
     "  - Undead minds claw back: touching one gives you a psychic backlash that hurts you "
     "instead.\n"
     "  - Some monsters have so strong a will that confusion does not take hold of them.\n"
     "  - Monsters that resist magic may resist your mental attacks.\n"
     "  - Touching a mind corrupted by Chaos corrupts you in turn; above level 31 only a quarter "
     "as much.\n"
     "\n"
     "A monster you attack with your mind may notice where the attack came from: clever monsters "
     "and those that can see you will turn against you.\n"
     "\n"
     "At level 50 the backlash of undead minds is halved, and a certain circlet is said to halve "
     "it again."},
    {1, "MINDCRAFT_POWERS", "The Fourteen Powers",
     "In the table, \"level\" is your experience level. Costs are in power points and shrink as "
     "your level grows, but never below the smallest value given.\n"
     "\n"
     "  Power                      From level   Cost\n"
     "  Teleport Control                1        none\n"
     "  Confusion Blast                 1        8 - level/3, at least 3\n"
     "  Confusion Wave                  3        25 - level/3, at least 7\n"
     "  Mind Blast                      6        20 - level/3, at least 5\n"
     "  Mental Shield                   9        6 - level/5 per turn, at least 2\n"
     "  Mind Wave                      12        60 - level, at least 15\n"
     "  Telekinetic Blast              15        2 x (30 - level), at least 18\n"
     "  Eyes of the Mind               18        12 - level/3, at least 3\n"
     "  Greater Mental Blast           25        35 - level/3, at least 18\n"
     "  Greater Telekinetic Blast      30        2 x (60 - level), at least 25\n"
     "  Regeneration                   35        8 - level/10 per turn, at least 3\n"
     "  Teleport Self                  40        75 - level, at least 35\n"
     "  Teleport Other                 45        2 x (60 - level), at least 35\n"
     "  Greater Mental Wave            50        50\n"
     "\n"
     "Beams travel in a straight line from you, through walls and monsters alike, for (Willpower "
     "+ level) / 8 + 3 squares, and affect every monster on the way. Waves spread from you in "
     "every direction, through walls, to every square within their radius, whether you can see "
     "it or not."},
    {2, "MENTAL_POWER_TELEPORT_CONTROL", "Teleport Control",
     "Every Mindcrafter starts with control over teleportation: when you are teleported, you may "
     "choose where you arrive (a few places wrench that control from you). Using this power only "
     "tells you whether you still have that control.\n"
     "\n"
     "  From level 1; costs nothing"},
    {2, "MENTAL_POWER_CONFUSION_BLAST", "Confusion Blast",
     "A beam in the direction you choose that confuses every monster on its way.\n"
     "\n"
     "  From level 1; cost 8 - level/3, at least 3\n"
     "  Beam length: (Willpower + level) / 8 + 3\n"
     "  Confusion: 1d(Willpower + 1) - 1 + level turns"},
    {2, "MENTAL_POWER_CONFUSION_WAVE", "Confusion Wave",
     "A wave that confuses every monster around you.\n"
     "\n"
     "  From level 3; cost 25 - level/3, at least 7\n"
     "  Radius: (Willpower + level) / 8 + 3\n"
     "  Confusion: 1d(Willpower + 1) - 1 + level turns"},
    {2, "MENTAL_POWER_MIND_BLAST", "Mind Blast",
     "A beam that wounds the mind of every monster on its way. Each monster hit suffers its own "
     "roll of damage, which no armour can stop.\n"
     "\n"
     "  From level 6; cost 20 - level/3, at least 5\n"
     "  Beam length: (Willpower + level) / 8 + 3\n"
     "  Damage: ((Willpower + level) / 6 + 1)d5"},
    {2, "MENTAL_POWER_MENTAL_SHIELD", "Mental Shield",
     "A switch. While the shield is up, your mind deflects blows: your DV and PV rise. It costs "
     "power points every turn and collapses when you run out of them.\n"
     "\n"
     "  From level 9; cost 6 - level/5 per turn, at least 2\n"
     "  DV bonus: (Willpower + level) / 5\n"
     "  PV bonus: (Willpower + level) / 8"},
    {2, "MENTAL_POWER_MIND_WAVE", "Mind Wave",
     "A wave that wounds the mind of every monster around you. One roll of damage is shared by all "
     "of them.\n"
     "\n"
     "  From level 12; cost 60 - level, at least 15\n"
     "  Radius: (Willpower + level) / 8 + 2\n"
     "  Damage: ((Willpower + level) / 6 + 1)d5"},
    {2, "MENTAL_POWER_TELEKINETIC_BLAST", "Telekinetic Blast",
     "A ray of pure force against the square next to you in the direction you choose. A monster "
     "there is hurt (its armour counts against the force), and one that survives may turn on you. "
     "A closed or locked door there is shattered. Beings that pass through walls let the force "
     "pass through them.\n"
     "\n"
     "  From level 15; cost 2 x (30 - level), at least 18\n"
     "  Damage: (level + Willpower / 5)d3"},
    {2, "MENTAL_POWER_EYES_OF_THE_MIND", "Eyes of the Mind",
     "You sense the minds around you: every monster on the level that has a mind shows up on your "
     "map.\n"
     "\n"
     "  From level 18; cost 12 - level/3, at least 3"},
    {2, "MENTAL_POWER_GREATER_MENTAL_BLAST", "Greater Mental Blast",
     "A far stronger Mind Blast.\n"
     "\n"
     "  From level 25; cost 35 - level/3, at least 18\n"
     "  Beam length: (Willpower + level) / 8 + 3\n"
     "  Damage: ((Willpower + level) / 6 + 1)d9"},
    {2, "MENTAL_POWER_GREATER_TELEKINETIC_BLAST", "Greater Telekinetic Blast",
     "A ray of force against any square you can see, chosen with the targeting cursor. It hurts a "
     "monster there, shatters doors and walls, and with an even chance breaks through solid rock, "
     "uncovering whatever was buried in it.\n"
     "\n"
     "  From level 30; cost 2 x (60 - level), at least 25\n"
     "  Damage: (level + Willpower / 5)d6"},
    {2, "MENTAL_POWER_REGENERATION", "Regeneration",
     "A switch. While it is on, you regenerate 1 hit point every turn, paying its cost each time. "
     "At full health it switches itself off, unless you are poisoned, in which case it keeps going "
     "at half the cost. It also goes off when your power points run out.\n"
     "\n"
     "  From level 35; cost 8 - level/10 per turn, at least 3"},
    {2, "MENTAL_POWER_TELEPORT_SELF", "Teleport Self",
     "You teleport to another place of the level; with Teleport Control you choose where. It does "
     "not work on levels that forbid teleportation.\n"
     "\n"
     "  From level 40; cost 75 - level, at least 35"},
    {2, "MENTAL_POWER_TELEPORT_OTHER", "Teleport Other",
     "You send the monster next to you, in the direction you choose, to another place of the "
     "level. Mindless beings cannot be moved this way, and a monster that resists your magic stays "
     "where it is. It does not work on levels that forbid teleportation.\n"
     "\n"
     "  From level 45; cost 2 x (60 - level), at least 35"},
    {2, "MENTAL_POWER_GREATER_MENTAL_WAVE", "Greater Mental Wave",
     "The mightiest of the mental powers: a far stronger Mind Wave.\n"
     "\n"
     "  From level 50; cost 50\n"
     "  Radius: (Willpower + level) / 8 + 2\n"
     "  Damage: ((Willpower + level) / 6 + 1)d9"},
    {0, "CORRUPTIONS_0", "Corruptions",
     "Chaos has broken into the world through a gate deep below the mountains, and its touch "
     "changes everything it reaches, you included. Every adventurer who ventures into the depths, "
     "handles chaotic things or fights the servants of Chaos slowly gathers corruption. Corruption "
     "turns the body into something else: some changes are useful, many are ugly, a few are "
     "dangerous, and too much corruption ends the game.\n"
     "\n"
     "Your corruption is measured in corruption points. Every 1000 points raise your corruption "
     "level by one, and every new level brings a new corruption. Press the key of the command to "
     "display chaos powers (standard key '\\') to see which corruptions you have and what they "
     "do."},
    {1, "CORRUPTION_LEVELS", "Corruption Points and Levels",
     "Corruption points collect over time. With every full 1000 points your corruption level rises "
     "by one, and \"You feel corrupted.\" tells you that it happened. Each new level gives you one "
     "new corruption. Which corruption comes next is decided at random at the start of every game, "
     "with two fixed rules: the eighteenth corruption is always the same (it makes you look rather "
     "apish), and the nineteenth is the end of your game (see Consumed by Chaos).\n"
     "\n"
     "When your corruption points fall below a threshold again, \"You feel cleansed.\" and the "
     "corruption you gained last disappears. The order of the corruptions you have not gained yet "
     "is then shuffled again.\n"
     "\n"
     "Your first corruption comes with a note that tells you the key for reviewing your state of "
     "corruption. With the option Show_Corruption_Prompt set, every new corruption asks whether "
     "you want to see its effects at once.\n"
     "\n"
     "Apart from its own corruption, each corruption level changes your attributes: it adds to "
     "Strength, Dexterity, Toughness and Mana and takes from Willpower. The amount is a quarter of "
     "your corruption level for a lawful character, a third for a neutral one and a half for a "
     "chaotic one.\n"
     "\n"
     "A new Chaos Knight starts at corruption level 3. Chaotic Chaos Knights above level 5 even "
     "regenerate a little whenever Chaos corrupts them further."},
    {1, "CORRUPTION_SOURCES", "Where Corruption Comes From",
     "  - The depths: from the tenth dungeon level on, the air itself is tainted. The deeper you "
     "go, the more often corruption seeps in, and the longer your journey has lasted (after 100, "
     "200, 400 and 600 days), the more each time. A few places are worse still, and a few are "
     "safe.\n"
     "  - Chaotic items: some worn items corrupt their bearer bit by bit, and the reading of a "
     "certain black tome is paid for in corruption.\n"
     "  - Monsters: beings of Chaos may corrupt you with their touch or their breath, and a "
     "Mindcrafter who touches a corrupted mind is corrupted in turn.\n"
     "  - Potions, spells and other magic of Chaos.\n"
     "\n"
     "How much a gain of corruption really adds depends on you. Lawful characters resist it (by a "
     "tenth, and by 30 % above 5000 alignment points), while utterly chaotic ones (below -5000) "
     "suffer 30 % more. A good Appearance lowers every gain a little. At the highest level some "
     "professions grow more resistant still.\n"
     "\n"
     "Some items protect their wearer against the corruption of the depths; a blessed one helps "
     "most."},
    {1, "CORRUPTION_CLEANSING", "Getting Rid of Corruption",
     "Corruption can be washed away, though not easily. A potion of cure corruption removes a good "
     "deal of it (a blessed one more, while a cursed one corrupts you further). Rumour has it that "
     "certain rare and noble creatures are able to lift all corruption from a worthy adventurer, "
     "once.\n"
     "\n"
     "A good Appearance makes every cleansing a little more thorough."},
    {1, "CORRUPTION_LIST", "The Corruptions",
     "These are the corruptions Chaos can give you, with their effects. The numbers in brackets "
     "are what the corruption screen shows.\n"
     "\n"
     "  Astral attunement\n"
     "    You are closely attuned to the astral planes, and now and then you are teleported "
     "without warning.\n"
     "  Unnatural vigour\n"
     "    Your corrupted tissue heals much faster, though the wounds may leave scars.\n"
     "  Poisonous hands\n"
     "    Poison drips from your hands and poisons the living beings you wound in melee, unless "
     "certain gauntlets cover your hands.\n"
     "  Sulphur breath\n"
     "    You exhale sulphur (Ch -4) and can spit burning acid at your enemies with the command to "
     "use your special ability.\n"
     "  Thorns\n"
     "    Thorns grow from your hands (3d3 damage when you fight bare-handed, Dx -2, Ap -3). "
     "Growing them hurts.\n"
     "  Scales\n"
     "    Your skin is covered by tough scales (PV +8, Dx -6, Ap -4).\n"
     "  Horns\n"
     "    Horns sprout from your forehead (+3 melee damage, Ap -4).\n"
     "  Antennae\n"
     "    Antennae at your temples now and then reveal the layout of your surroundings (Ap -4).\n"
     "  Ten extra eyes\n"
     "    Ten more eyes circle your head (Pe +6, Ap -6); they also help you recover from "
     "blindness.\n"
     "  Thin and nimble\n"
     "    Your body becomes extremely lean (half your weight, DV +6).\n"
     "  Unholy aura\n"
     "    An unholy aura surrounds you (Ch -10, DV +6).\n"
     "  Rage\n"
     "    Hatred and anger take control of you (DV -9, +6 melee damage).\n"
     "  Hooves\n"
     "    Your feet become hooves (+8 kicking damage, Dx -6).\n"
     "  Mana battery\n"
     "    You absorb mana at an enormous rate; every spell costs you a fifth less.\n"
     "  Bulging cranium\n"
     "    Your skull grows to enormous proportions (Le +6, Wi +4, Ap -6, PV -4, To -3).\n"
     "  Very light\n"
     "    You lose nearly all your weight (a tenth of your weight, St -6, Dx +4, To -6, Ap -6, +20 "
     "speed).\n"
     "  Stiffened muscles\n"
     "    Your muscles stiffen and every action takes half as long again (PV +4, St +2).\n"
     "  Apish looks\n"
     "    You step backwards in evolution (St +3, Le -1, Wi -1, Ch -2, Ap -3). This is always the "
     "eighteenth corruption.\n"
     "  Stilts\n"
     "    Your legs become long, fragile stilts: you walk faster, but they are easily hurt (PV -4, "
     "-4 kicking damage, Ap -6).\n"
     "  Gills\n"
     "    You sport gills and can breathe water (Ap -3).\n"
     "  Frozen blood\n"
     "    Your blood is freezing cold (Dx -2, Ap -1, -10 speed); like a Drakeling you become "
     "quicker when warm and sluggish when cold.\n"
     "  Sweating blood\n"
     "    You sweat blood (Ch -2, Ap -4, +5 speed). Wounds bleed twice as much, and vampires turn "
     "hostile at the smell of you.\n"
     "  Hatred of the sun\n"
     "    You hate the sun and try to blot it out.\n"
     "  Attachment to Chaos\n"
     "    Your blows carry Chaos into your foes and corrupt them.\n"
     "  Mists of Chaos\n"
     "    Your eyes are shrouded by the mists of Chaos (Pe -10), but they see invisible things.\n"
     "  Babbling mouth\n"
     "    A mouth on your forehead rants and raves dark secrets (Le +8, Ch -6, Ap -6, Pe -4). With "
     "it, stealth is impossible.\n"
     "  Whispers of Chaos\n"
     "    The voice of Chaos whispers in your thoughts (Le +4, Wi -6, Ma +2).\n"
     "  Bronze bones\n"
     "    Your bones turn to bronze (Dx -2, DV -2, PV +3).\n"
     "  Tentacles\n"
     "    Your mouth becomes a mass of prehensile tentacles (Dx +6, Ap -15). Speaking and casting "
     "spells may fail when they babble instead of you.\n"
     "  Acid blood\n"
     "    Your blood turns to acid: you become immune to acid, and those who wound you in melee "
     "may be splashed with it.\n"
     "  Maggots\n"
     "    Your flesh spouts disease-ridden maggots (To -6, Ch -2, Ap -4, DV +4), and now and then "
     "worms crawl out of you.\n"
     "  One large eye\n"
     "    Your two front eyes merge into one (Ch -2, Ap -2, Pe +4 while nothing covers your head); "
     "aiming missiles becomes harder.\n"
     "  Black eyes\n"
     "    Your eyes turn black (Pe +3) and see invisible things.\n"
     "  Decay\n"
     "    Your body decays and only willpower holds it together (St -5, Wi +10, Ap -5, -10 "
     "speed).\n"
     "  Hunger for Order\n"
     "    You yearn to consume Order and thrive on the flesh of its servants."},
    {1, "CORRUPTION_END", "Consumed by Chaos",
     "The nineteenth corruption is no longer a change of your body: it is a total conversion. "
     "When your corruption level reaches 19, Chaos claims you completely and the game ends. Keep "
     "an eye on your corruption points as you go deeper; when they approach 19,000, the time for "
     "cleansing is long overdue."},
    {0, "THE_GAME_IN_GENERAL_AND_THE_MONSTER_MEMORY_0", "The Game in General & The Monster Memory",
     "This chapter explains how the game works from moment to moment: the screen, giving commands, "
     "moving about, time and speed, fighting, health and food, items, the world and its people, "
     "saving and dying. It ends with the monster memory, your character's store of knowledge about "
     "the creatures it has met.\n"
     "\n"
     "All keys named in this manual are those of the standard keymap. You can bind every command "
     "to other keys (see Customizing VARN); the command to display the keyboard controls ('?') "
     "always shows the keys that are in use."},
    {1, "GAME_SCREEN", "The Screen",
     "On an ordinary screen of 80 columns and 25 rows the game is laid out like this:\n"
     "\n"
     "  - The top two rows are the message line, where the game tells you what happens.\n"
     "  - Below it lies the map of the current level.\n"
     "  - Below the map, two status lines show your name, your nine attributes and your alignment, "
     "then your Defensive Value and Protection Value (DV/PV), your hit points (H) and power points "
     "(P), each with its maximum in brackets, your experience level and points (Exp), a short code "
     "of the place you are in, and one changeable value: by default the number of turns played.\n"
     "  - The bottom row is the condition line. It names whatever affects you right now: hunger, "
     "burden, poison, confusion, blindness and so on.\n"
     "\n"
     "Hit points and power points turn yellow when they fall below half their maximum and red "
     "below a quarter. The command to switch the dynamic display (standard keys ':t') chooses what "
     "the changeable value shows: turns, your speed, the energy cost of your last action, the gold "
     "you carry or your readied ammunition.\n"
     "\n"
     "A larger terminal shows a larger map (up to 127 columns and rows). The game needs at least "
     "80 columns and 25 rows."},
    {1, "GAME_MESSAGES", "Messages and the (more) Prompt",
     "Messages appear on the message line. When the line is full, or when a message must be read, "
     "the game shows \"(more)\" and waits: SPACE shows the next message, Enter skips all further "
     "waits until a message comes that must not be missed.\n"
     "\n"
     "The command to switch the (more) key (standard key Ctrl+k) cycles through four ways of "
     "handling the prompt: SPACE skips one prompt; any key skips one prompt or speech bubble; and "
     "each of these two with no (more) prompts at all while monsters act.\n"
     "\n"
     "The command to display the message buffer (standard keys ':m') shows the messages of the "
     "recent past again; the option Message_Buffer_Size sets how many are kept. The message "
     "colours file varn.msg colours, rewrites or hides messages (see Customizing VARN).\n"
     "\n"
     "What other beings say appears in speech bubbles over the map, unless the option "
     "Hide_Speech_Bubbles turns them into plain messages. Enter closes a speech bubble and skips "
     "the others until your next turn."},
    {1, "GAME_COMMANDS", "Giving Commands",
     "Every action is a command, given by a key or a short sequence of keys. Some commands take "
     "two or three keys: the walk commands begin with 'w', many information commands with ':' (for "
     "example ':m' for the message buffer). Commands written as Ctrl+x are typed with the Control "
     "key held down; Alt+x is typed with the Alt key held down, or by pressing Escape first and "
     "then x. F1 to F7 are the function keys.\n"
     "\n"
     "A few commands help you find your way:\n"
     "\n"
     "  - '?' shows the keyboard controls: the essential and currently useful commands with their "
     "keys, and a compass of the movement keys. From there, K opens an overview of all key "
     "bindings grouped by topic, M this manual and F the mini-FAQ.\n"
     "  - Enter (act reasonably) offers a menu of the actions that make sense right now, from "
     "picking up the items under you to opening the door next to you or shooting at the monster "
     "you see. It is the easiest way to play while you learn the keys.\n"
     "  - \"'\" repeats your last command with the same keys.\n"
     "  - '~' opens the pause menu: save the game and go on (or quit to the menu), save and quit "
     "at once, change the game customization, or read the help.\n"
     "\n"
     "Commands that only inform you, like looking around or reading the manual, take no game "
     "time. Quick hints on the message line remind you of useful commands until you have used "
     "them often enough (see the option Quick_Hint_Limit)."},
    {1, "GAME_COMMAND_LIST", "Command Reference",
     "The commands of the standard keymap, grouped as in the keyboard overview. Where several keys "
     "are given, each of them works.\n"
     "\n"
     "  Game\n"
     "    S             Save game\n"
     "    Q             Quit game (the character is lost)\n"
     "    ?             Online help: keyboard controls\n"
     "    '             Repeat last command\n"
     "    V             Display version\n"
     "    Ctrl+h or :h  Display previous hints\n"
     "    ~             Pause menu\n"
     "\n"
     "  Character information\n"
     "    v             View all important PC data\n"
     "    @ or Alt+q    Display character information\n"
     "    B             Display background\n"
     "    Alt+z         Display learned spells\n"
     "    q             Display quest status\n"
     "    Ctrl+e        Display elapsed game time\n"
     "    Alt+t or ::   Display talents\n"
     "    :T            Display available talents\n"
     "    Ctrl+w        Display weapon skills\n"
     "    W             Display weapon statistics\n"
     "    M             Display missile statistics\n"
     "    K             Display kick statistics\n"
     "    :k            Display killed monsters\n"
     "    &             Recall monster memory\n"
     "    L             Check literacy\n"
     "    :b            Display burden levels\n"
     "    \\             Display chaos powers (corruptions)\n"
     "    :c            Display companions\n"
     "    /             Display identified items\n"
     "    R             Display recipes\n"
     "    x             Display required experience\n"
     "\n"
     "  Moving and walking\n"
     "    1 to 9        Move (5 waits); the cursor keys also move\n"
     "    w + 1 to 9    Walk in a direction until something happens\n"
     "    w5 or w.      Extended wait\n"
     "    w? or - or 0  Explore unknown areas\n"
     "    wm            Go attack the closest monster\n"
     "    wi            Go to the closest item(s)\n"
     "    w_            Go to the closest altar\n"
     "    w&            Go to the closest forge\n"
     "    w*            Go to a position\n"
     "    w< and w>     Go up or exit, go down or enter\n"
     "    Ctrl+s or :s  Swap position with a monster\n"
     "\n"
     "  Stairs, doors and surroundings\n"
     "    <             Ascend stair or leave a location\n"
     "    >             Descend stair or enter a location\n"
     "    o             Open door\n"
     "    c             Close door\n"
     "    Ctrl+l        Lock or unlock door\n"
     "    k             Kick\n"
     "    Ctrl+t        Activate the trap you stand on\n"
     "    h             Handle something\n"
     "\n"
     "  Items\n"
     "    i             Inventory (equipment)\n"
     "    I             Stuff (backpack)\n"
     "    p or ,        Pick up items\n"
     "    Ctrl+p        Pick up items comfortably\n"
     "    d             Drop something\n"
     "    :d            Drop a category of items\n"
     "    Ctrl+d        Drop a preselected set of items\n"
     "    u             Use item in inventory\n"
     "    U             Use item in backpack\n"
     "    Ctrl+u        Use item in tool slot\n"
     "    D             Drink\n"
     "    e             Eat\n"
     "    r             Read\n"
     "    !             Dip something into a potion\n"
     "    z             Zap wand, staff or other item\n"
     "\n"
     "  Looking and searching\n"
     "    l             Look (examine the environment)\n"
     "    Alt+l or :l   Display the level map without monsters or items\n"
     "    :w or :W      Display weather information\n"
     "    s             Search for hidden objects and features\n"
     "    ws            Continuous search\n"
     "\n"
     "  Abilities, skills and magic\n"
     "    t             Shoot or throw missile\n"
     "    Z             Cast spell\n"
     "    Ctrl+i        Invoke mindcraft\n"
     "    Ctrl+x        Use class power\n"
     "    m             Use special ability\n"
     "    a             Apply skill\n"
     "    A             Display and quick-mark skills\n"
     "\n"
     "  Religion\n"
     "    _             Pray\n"
     "    O             Sacrifice\n"
     "    :g            Display name of your deity\n"
     "\n"
     "  Other beings\n"
     "    C             Chat with monster\n"
     "    g             Give item to monster\n"
     "    Ctrl+o        Issue order to companion\n"
     "    n             Name monster or yourself\n"
     "    $             Display wealth, manage debts and pay items\n"
     "\n"
     "  Tactics\n"
     "    T             Change tactic\n"
     "    F1 to F7      Set tactic: berserker, very aggressive, aggressive,\n"
     "                  normal, defensive, very defensive, coward\n"
     "\n"
     "  Messages and logs\n"
     "    :m            Display message buffer\n"
     "    (             Create short character logfile\n"
     "    )             Create verbose character logfile\n"
     "    [             Create screenshot\n"
     "\n"
     "  Configuration and switches\n"
     "    =             Manage configuration variables\n"
     "    :S            Set the auto-save interval\n"
     "    H             Change highlight mode\n"
     "    Ctrl+a        Switch auto-pickup on/off\n"
     "    :t            Switch the dynamic display\n"
     "    Ctrl+k        Switch the (more) and speech bubble key\n"
     "    Ctrl+c        View challenge mode setup\n"
     "    E             Clean ears\n"
     "    F             Wipe face\n"
     "    Enter         Act reasonably\n"
     "\n"
     "Some control keys are taken by many terminals before the game sees them: Ctrl+i arrives as "
     "Tab, Ctrl+c and Ctrl+z are caught by the terminal, and Ctrl+s may freeze the screen until "
     "you press Ctrl+q. Bind the commands you need to other keys if this happens to you."},
    {1, "GAME_MOVEMENT", "Moving and Walking",
     "Move with the number keys, laid out like a numeric keypad: 8 is north, 2 south, 4 west, 6 "
     "east, and 7, 9, 1 and 3 the diagonals; the cursor keys move as well. '5' or '.' waits a "
     "turn. Walking into a monster attacks it; walking into a closed door opens it (with the "
     "option Auto_Open_Doors, which also tries your keys on locked doors); walking into a peaceful "
     "being that is willing to make way swaps places with it (with the option Auto_Swap_Neutral).\n"
     "\n"
     "Put 'w' before a direction to walk in that direction until something interesting happens: a "
     "monster comes into view, you are hurt, you find an item, the corridor forks or a key is "
     "pressed. Other walk commands take you to a goal on their own: 'w?' (or just '-' or '0') "
     "explores the unknown parts of the level, 'w<' and 'w>' walk to the next staircase up or "
     "down, 'wi' to the nearest item, 'wm' to the nearest monster to fight it, and 'w*' to a "
     "square you pick. 'w5' waits until something happens or your wounds have healed for a while, "
     "and 'ws' keeps searching the surroundings.\n"
     "\n"
     "The option Walk_Carefully stops a walk whenever a hostile monster you can see takes its "
     "turn; Stop_Walking_At_Corners stops at every bend of a corridor. The options Recovery and "
     "Persistence limit how many turns an extended wait and a continuous search may last.\n"
     "\n"
     "While you are confused or stunned, your feet may carry you in a random direction."},
    {1, "GAME_TIME_AND_SPEED", "Time and Speed",
     "VARN is played in turns, but not everybody acts equally often. Every being has a speed; 100 "
     "is normal. A being with speed 150 acts three times for every two actions of a being with "
     "speed 100, and one with speed 50 only half as often. Monsters faster than you may strike "
     "twice before you can react, and it is wise to learn which ones are.\n"
     "\n"
     "Your speed depends on your Dexterity, your burden (every burden level costs more and more "
     "speed, up to 80 points), your hunger (being satiated, bloated or starving slows you), drink, "
     "worn items, talents, corruptions and magic. Slowness halves it. Speed never falls below 10.\n"
     "\n"
     "Some actions take longer than others: fighting with two weapons, heavy or unwieldy weapons, "
     "and multi-turn actions such as reading a book, digging or praying. A multi-turn action can "
     "be interrupted when something happens.\n"
     "\n"
     "Information commands take no time at all. On the wilderness map every step stands for many "
     "turns of travel."},
    {1, "GAME_COMBAT", "Fighting",
     "To attack a monster in melee, simply move into it. Every attack bout strikes with the weapon "
     "in your right hand, and with the left hand too when you fight with two weapons; when you "
     "fight bare-handed, you punch.\n"
     "\n"
     "Each blow is a to-hit roll against the monster's Defensive Value (DV): the game rolls a "
     "number from 1 up to your to-hit value plus 20 (at least 1 to 10), and the blow hits when the "
     "roll reaches the DV. The highest roll always hits, and one blow in twenty hits whatever the "
     "numbers say. A blow that hits does damage; the monster's Protection Value (PV) is subtracted "
     "from it, and a blow that does not get past the PV does no harm at all (\"but do not manage "
     "to harm it\").\n"
     "\n"
     "Monsters attack you the same way, against your own DV and PV. Near the surface one blow in "
     "twenty hits you no matter how good your DV is; deeper down, and against unique monsters, "
     "such lucky blows become more frequent. Being attacked by many monsters at once makes each of "
     "them more dangerous.\n"
     "\n"
     "The status line shows your DV and PV. The commands to display weapon statistics ('W'), "
     "missile statistics ('M') and kick statistics ('K') show your to-hit values, damage and "
     "attack speed.\n"
     "\n"
     "Attacking a peaceful being makes the game ask \"Really attack ...?\" first. Killing "
     "peaceful beings, companions and shopkeepers has consequences for your alignment and your "
     "safety."},
    {2, "COMBAT_DV_PV", "Defensive Value and Protection Value",
     "Your DV decides how often monsters miss you. It is built from a base of 10, your Dodge "
     "skill, your weapon skills and shields, Dexterity, talents, worn equipment and your tactic. "
     "Being satiated or bloated, drunk or burdened lowers it; blindness, sleep and paralysis rob "
     "you of much of it.\n"
     "\n"
     "Your PV is subtracted from the damage of every physical blow. It comes mostly from worn "
     "armour, plus Toughness above 18, talents, blessings and some corruptions. A Fighter gets "
     "extra PV from the armour he wears.\n"
     "\n"
     "Elemental damage (fire, cold, acid, lightning) is a matter of resistances rather than PV: "
     "worn items, races and corruptions may give resistance or immunity against an element."},
    {2, "COMBAT_TACTICS_SETTINGS", "Combat Tactics",
     "Your tactic tells your character how to fight: recklessly, carefully or anywhere in between. "
     "Change it with 'T', or directly with the function keys F1 (berserker) to F7 (coward). The "
     "tactic changes your melee to-hit, damage and DV by a percentage and a fixed amount:\n"
     "\n"
     "  Tactic           To-hit         Damage         DV\n"
     "  Berserker        x 1.50, +4     x 1.30, +3     x 0.60, -3\n"
     "  Very aggressive  x 1.25, +4     x 1.15, +2     x 0.80, -2\n"
     "  Aggressive       x 1.10, +2     x 1.05, +1     x 0.90, -1\n"
     "  Normal           unchanged      unchanged      unchanged\n"
     "  Defensive        x 0.85, -2     x 0.90, -1     x 1.15, +1\n"
     "  Very defensive   x 0.70, -4     x 0.80, -2     x 1.30, +2\n"
     "  Coward           x 0.55, -4     x 0.70, -3     x 1.50, +3\n"
     "\n"
     "The Tactics skill makes the gains of every tactic greater and its losses smaller. Fighting "
     "with a tactic other than Normal trains that skill now and then. Weapon skills only train "
     "while your tactic is Defensive or bolder."},
    {2, "COMBAT_CRITICAL_HITS", "Critical Hits and Backstabs",
     "Some blows strike a weak spot and deal double damage: a critical hit. The basic chance is "
     "one in twenty; Strength above 13, some professions, the Find weakness skill, luck and a few "
     "weapons raise it. A weapon made to slay the kind of monster you fight always hits "
     "critically.\n"
     "\n"
     "A monster that does not expect your attack may be backstabbed: with the Backstabbing "
     "skill, a blow against a living monster that is not hostile yet, or that does not see you, "
     "can become a backstab. A backstab is easier to hit with, does double damage, and in the "
     "hands of a Thief or Assassin with a dagger five times the damage."},
    {2, "COMBAT_MISSILES", "Missiles and Throwing",
     "Fire missiles with 't'. A launcher (bow, crossbow, sling) goes into the missile weapon slot "
     "of your equipment and its ammunition into the missiles slot; each launcher needs its own "
     "kind of ammunition. Without a launcher you throw whatever lies in the missiles slot: "
     "daggers, axes, spears, stones, even potions.\n"
     "\n"
     "After you choose the command, the targeting cursor appears. With the option "
     "Auto_Lock_Nearest it starts on the nearest monster you can see: press 't' to fire at the "
     "monster under the cursor, move the cursor with the movement keys, cycle through visible "
     "monsters with '+' and '-', or press 'Z' to cancel.\n"
     "\n"
     "Your range depends on the launcher and your Strength; thrown missiles fly only a short "
     "distance. Your to-hit value for missiles comes from your level, the Archery skill, "
     "Dexterity and Perception; tiny and small monsters and monsters you cannot see are harder "
     "to hit. Missiles may break or fall to the floor near their target, where you can pick them "
     "up again. With Fast_Missile_Readying, missiles you pick up go straight into your quiver; "
     "with Reload_Missiles, the game offers to refill an empty quiver from your backpack."},
    {2, "COMBAT_PEACEFUL", "Peaceful Beings and Companions",
     "Not every being you meet wants to fight. Peaceful beings, shopkeepers and the people of "
     "villages go about their business as long as you leave them alone; chat with them with 'C'. "
     "Attacking them, even by catching them in the blast of a spell, makes them hostile and costs "
     "you alignment; attacking a companion costs more. Monsters that are merely indifferent may "
     "turn hostile when you come too close or attack their friends.\n"
     "\n"
     "Companions fight by your side and may join your attacks. Give them orders with Ctrl+o, and "
     "see them listed with ':c'."},
    {1, "GAME_HEALTH", "Hit Points and Healing",
     "Your hit points (H) measure how much harm you can take; at 0 you die. They come back slowly "
     "by themselves, faster with the right skills, talents and items; potions and spells of "
     "healing restore them at once. Waiting with 'w5' until you have recovered is often the wisest "
     "move.\n"
     "\n"
     "Your power points (P) fuel spells and powers. They, too, come back slowly.\n"
     "\n"
     "With the option Low_Hitpoint_Warning the game rings the bell when your hit points fall below "
     "a fifth of their maximum.\n"
     "\n"
     "Other dangers to your health:\n"
     "\n"
     "  - Poison makes you lose hit points at intervals until it wears off or is cured.\n"
     "  - Sickness weakens most of your attributes until it is cured.\n"
     "  - Bleeding wounds cost hit points until they stop.\n"
     "  - Blindness, confusion, stun, paralysis, sleep, deafness and muteness hinder you in many "
     "ways; the condition line shows which of them affect you."},
    {1, "GAME_FOOD", "Food and Hunger",
     "Your character needs to eat. Eat with 'e': rations and other food, and the corpses of slain "
     "monsters, although some corpses are poisonous, sickening or worse. The condition line shows "
     "your state once it is not normal:\n"
     "\n"
     "  Bloated       you ate far too much: slower, lower DV and to-hit\n"
     "  Satiated      a little slower, slightly lower DV and to-hit\n"
     "  Hungry        time to eat\n"
     "  Hungry!       very hungry: your stomach aches\n"
     "  Starving      you lose Strength and speed\n"
     "  Starved       death is near: your body fails you\n"
     "\n"
     "When you reach the state of starvation the game warns you (with the option "
     "Starvation_Warning it rings the bell and waits for a key). A starved character dies. The "
     "tougher you are, the longer you last without food.\n"
     "\n"
     "Worn artifacts and items of invisibility make you hungry faster. Alcohol makes you drunk "
     "if you drink more than your Toughness and Willpower can handle."},
    {1, "GAME_BURDEN", "Carrying Things",
     "Everything you carry has weight. Your carrying capacity depends mostly on your Strength, and "
     "on some professions, talents, items and spells. The more you carry compared with your "
     "capacity, the heavier your burden:\n"
     "\n"
     "  Burdened        more than three quarters of your capacity\n"
     "  Strained        more than your capacity\n"
     "  Strained!       more than one and a half times your capacity\n"
     "  Overburdened!   more than one and three quarters of it\n"
     "  Crushed!        more than six times your capacity\n"
     "\n"
     "Every burden level slows you down (by 5, 10, 20, 40 and 80 speed) and lowers your DV and "
     "to-hit; above Strained! your fighting suffers badly. A light burden trains your Strength, "
     "but carrying far too much wears down your Dexterity, and being crushed ruins Strength, "
     "Toughness and Dexterity alike. The command ':b' shows the limits of each level for your "
     "character."},
    {1, "GAME_ITEMS", "Items",
     "The world is full of items: weapons and armour, potions, scrolls, wands, rings, amulets, "
     "books, tools, food and gold. On the map and in lists they are shown by symbols:\n"
     "\n"
     "  [ armour and shields    ( melee weapons         } missile weapons\n"
     "  / missiles              ' necklaces and amulets = rings\n"
     "  \\ wands                 ! potions               ? scrolls\n"
     "  \" books                 % food                  $ gold\n"
     "  * gems                  o rocks                 ] tools\n"
     "  ~ bracers               { instruments\n"
     "\n"
     "Pick items up with 'p' or ','. The option Auto_Pickup picks up chosen kinds of items "
     "automatically when you step on them; Ctrl+a switches it on and off."},
    {2, "ITEMS_EQUIPMENT", "Equipment and Backpack",
     "You wear and wield items on fifteen body parts: head, neck, body, girdle, cloak, right hand, "
     "left hand, two ring fingers, bracers, gauntlets, boots, missile weapon, missiles and a tool "
     "slot. Everything else you carry is in your backpack.\n"
     "\n"
     "'i' shows your equipment: choose a body part to put something on it or take it off. 'I' "
     "shows the backpack. 'u' uses a worn item, 'U' an item in the backpack and Ctrl+u the item in "
     "your tool slot: play an instrument, dig with a pick axe, unlock a door with a key, and so "
     "on.\n"
     "\n"
     "Two-handed weapons need both hands. A shield in your left hand protects you; a weapon in "
     "each hand lets you fight with two weapons, which the Two weapon combat skill makes more "
     "effective."},
    {2, "ITEMS_IDENTIFICATION", "Blessings, Curses and Identification",
     "Every item is blessed, uncursed or cursed. Blessed items work better, cursed ones worse or "
     "against you, and a cursed item cannot be taken off once you wear it (except from the missile "
     "and tool slots) until the curse is lifted. Until you know an item's state, its name does not "
     "tell it.\n"
     "\n"
     "Many kinds of items, such as potions, scrolls, wands, rings and spellbooks, look different "
     "in every game: a potion may be \"a bubbling potion\" until you find out what it really is. "
     "You learn what an item is by using it, by reading scrolls of identification, by the Identify "
     "spells, or from people who know about such things. Once you know one item of a kind, you "
     "recognise all items of that kind.\n"
     "\n"
     "There are other ways to learn an item's state: the Detect item status skill, and items "
     "placed on an altar of your own alignment, which show whether they are blessed or cursed.\n"
     "\n"
     "With the option Nice_Stuff, your backpack and equipment show cursed items in red, blessed "
     "ones in green and the ones known to be neither in the colour of the option "
     "Item_Status_Color."},
    {1, "GAME_WORLD", "The World",
     "Your journey takes place in the Vuzirara Chain, a range of mountains where Chaos has broken "
     "into the world. The wilderness map shows the region as a whole: forests, plains, hills, "
     "mountains and swamps, villages and the entrances to caves and dungeons. Travelling the "
     "wilderness takes time, and wandering monsters may ambush you on the way. Step onto a place "
     "and press '>' to enter it. To return to the wilderness, step onto the edge of an outdoor "
     "place, or climb the stairs up from the first level of a dungeon.\n"
     "\n"
     "Dungeons consist of levels joined by staircases: '>' leads down and '<' leads up. The main "
     "dungeon reaches deep below the mountains, and many smaller dungeons, caves and special "
     "places wait to be found. A level you leave is remembered exactly as you left it, with its "
     "monsters and items; a few strange places are built anew each time you enter them.\n"
     "\n"
     "The symbols of the map:\n"
     "\n"
     "  #  wall or rock             .  floor\n"
     "  +  closed door              /  open door\n"
     "  >  stairs down              <  stairs up\n"
     "  =  water                    ^  trap or pit, or mountains outside\n"
     "  _  altar                    0  pool\n"
     "  &  forge or statue          \"  herbs, or plains outside\n"
     "  @  you and other people     letters: monsters\n"
     "\n"
     "Hidden doors and traps lie in wait for the careless: search with 's', or let your Detect "
     "traps skill find them.\n"
     "\n"
     "The level you are on sometimes greets you with a feeling about what is waiting there. The "
     "option Verbose_Level_Messages repeats these feelings whenever you return."},
    {1, "GAME_PEOPLE", "People, Shops and Quests",
     "The village of Vezavoz and other settlements are home to people who trade, teach, heal and "
     "ask for help. Chat with them with 'C'.\n"
     "\n"
     "Shops sell their wares at prices that depend on your Charisma. Pick up what you want; the "
     "item is then marked as unpaid, and you pay with the command to display your wealth ('$'). "
     "Leaving a shop with unpaid items, or breaking them, is theft, and shopkeepers do not forgive "
     "thieves. Debts are remembered by the merchants' guild.\n"
     "\n"
     "Many people have a task for you. Accepted quests appear on the quest screen ('q'), and "
     "completing them brings rewards and experience.\n"
     "\n"
     "The gods watch your deeds. Pray with '_' when you are in need, and sacrifice at an altar "
     "with 'O'. Whether your god helps you depends on your alignment and on how much it favours "
     "you; the chapter on alignment tells more."},
    {1, "GAME_SAVING", "Saving and Loading",
     "Save your game with 'S' or from the pause menu ('~'). Normally saving ends the session, and "
     "you continue the next time by loading the game from the main menu or with the command-line "
     "option '-l name'. With the game option to continue after saving, the game is saved and play "
     "goes on at once. The option Exit_After_Save ends the program after saving instead of "
     "returning to the main menu.\n"
     "\n"
     "A game can be loaded only once: when you load it, the saved game becomes the backup copy, "
     "which is replaced the next time you save. You cannot go back to an earlier save after your "
     "character has died. If the program or the computer crashes, the next start restores the game "
     "from the backup copy, and after a fatal error the game is saved before the program ends.\n"
     "\n"
     "The game also saves itself now and then: when you change levels and at least 1000 turns have "
     "passed since the last time, it saves into one of five rotating backup copies. The option "
     "Auto_Save_Interval (or ':S' during play) changes the number of turns, or switches "
     "auto-saving off with 0.\n"
     "\n"
     "Saved games live in the folder savedg of your data folder, named after your character."},
    {1, "GAME_DEATH", "Death and the End of a Game",
     "Death in VARN is final. When your hit points fall to 0 you die, unless something saves you: "
     "an amulet of life saving or of resurrection, a debt that a higher power owes you, or the "
     "dark arts of a powerful Necromancer. Otherwise your character is gone, and its saved games "
     "with it.\n"
     "\n"
     "A game can also end when Chaos consumes you (see Corruptions), when you quit with 'Q', or "
     "when you leave the Vuzirara Chain for good. Leave after you have ended the incursion of "
     "Chaos, and you have won.\n"
     "\n"
     "When a game ends, the game shows your final score and how your character's story ended, "
     "and enters it in the high-score list (a quit game only with the option Quitters_Allowed). "
     "The end-of-game menu then lets you look back at your character. The commands '(' and ')' "
     "write such character logs during play as well, and '[' saves a screenshot."},
    {1, "GAME_MODES", "Tutorial and Roguelike Games",
     "The main menu offers two kinds of game. A tutorial game guides a new player with "
     "explanations and starts the character with a few helpful talents. A roguelike game is the "
     "real thing.\n"
     "\n"
     "When you create a character, you may change the game options: hunger, corruption, "
     "continuing after saving, the strength of monsters, the amount of treasure, luck and "
     "talents. A game whose options differ from the defaults counts as a customized game, and "
     "its score is adjusted: easier settings lower it, harder ones raise it."},
    {1, "MONSTER_MEMORY", "The Monster Memory",
     "Your character remembers what it learns about the creatures it meets. Whenever you see a "
     "monster, its kind is noted, and whenever you observe something about it in a fight, the "
     "observation may be remembered: its Defensive Value when you attack it, its Protection Value "
     "when your blows meet its armour, its hit points when you kill it, how often and how hard it "
     "hits, its speed, the special attacks, defences and spells you see it use, and the experience "
     "its kind is worth.\n"
     "\n"
     "Whether an observation sticks depends on your memory. Your chance is your Perception plus "
     "twice (Learning + 15) plus half your level, out of 100; a Healer adds 25, a female character "
     "5, and a third of the Find weakness skill is added too. A Troll has trouble telling small "
     "creatures apart and loses 30 against them. Boss monsters, the specially empowered leaders "
     "you meet now and then, teach you nothing about the numbers of their kind.\n"
     "\n"
     "To recall what you know, use the command to recall the monster memory ('&') and type the "
     "name of the monster, in the singular or plural; you need not spell it exactly. Empty input "
     "repeats your last question. In the look mode ('l'), move the cursor onto a monster and "
     "press 'm'. Type your own name, or \"me\", to see how others would describe you."},
    {2, "MONSTER_MEMORY_PAGE", "Reading a Recall Page",
     "A recall page begins with the kind's name, its symbol and its description. Then come the "
     "numbers you have observed: the DV, PV, hit points, number of attacks, damage of a single hit "
     "and speed, each as a range with its average when you have seen different values, or as an "
     "average with the lowest and highest value noticed.\n"
     "\n"
     "The following lines list the special abilities you have seen (poison, paralysing touch, "
     "breath, summoning, theft and many more), the habits (building traps, charging, adjusting "
     "their power to yours), whether they cast spells, and their special defences (immunities, "
     "vulnerabilities, passing through walls, acidic skin and so on).\n"
     "\n"
     "At the end the page tells how many of them you have killed and how much experience one "
     "kill has been worth on average. The experience a kind is worth to you shrinks the more of "
     "them you have killed."},
    {0, "GUIDE_FOR_BEGINNERS_HOW_TO_START_0", "Guide for Beginners (How to Start)",
     "VARN is a large and unforgiving game. Your character has only one life, the monsters do "
     "not wait for you to learn the rules, and the world holds far more secrets than one game "
     "can reveal. Do not worry: every player dies many times before the first great victory, and "
     "every death teaches something. This guide helps you through the first hours."},
    {1, "BEGINNER_FIRST_GAME", "Your First Game",
     "Choose \"start a tutorial game\" in the main menu for your very first game. The tutorial "
     "explains the screen and the most important commands as you meet them, and gives your "
     "character a few helpful talents. When you feel at home, start a roguelike game, the real "
     "thing.\n"
     "\n"
     "Before you begin, make sure your terminal shows at least 80 columns and 25 rows; a larger "
     "window gives you a larger map."},
    {1, "BEGINNER_CHARACTER", "Choosing a Character",
     "Some combinations are much easier to play than others. Good choices for a first character "
     "are:\n"
     "\n"
     "  - a dwarven Paladin: a strong fighter in close combat, tough and protected by his god;\n"
     "  - a high elven Archer: kills most enemies before they come near;\n"
     "  - a gnomish Wizard or Elementalist: a strong spellcaster, but fragile, so keep your "
     "distance.\n"
     "\n"
     "Try the other races and professions later, and read their chapters of this manual before "
     "you do. When you are asked a question during character creation that you cannot answer, "
     "let Fate decide: the game then chooses for you."},
    {1, "BEGINNER_FIRST_STEPS", "The First Steps",
     "Your journey begins where a treacherous mountain pass enters the Vuzirara Chain. Before you "
     "walk off:\n"
     "\n"
     "  - Look at your character with 'v' (all important data) and '@' (the character information, "
     "with your equipment, skills and more; '<' and '>' switch between its pages).\n"
     "  - Check your equipment with 'i' and your backpack with 'I'. Make sure you wield a weapon "
     "and wear your armour.\n"
     "  - Press '?' to see the most important keys, or Enter whenever you are unsure: it offers "
     "the actions that make sense right now.\n"
     "\n"
     "Then explore. The wilderness map shows the region around you; walk onto a place and press "
     "'>' to enter it. The village of Vezavoz is a good place to start: its people have advice, "
     "wares and tasks for you, and the villagers know of a small dungeon whose upper levels suit "
     "a beginner. Talk to everyone with 'C', and look at your quests with 'q'."},
    {1, "BEGINNER_FIGHTING", "Your First Fights",
     "  - Fight one monster at a time. Retreat into a corridor, so that enemies can only reach you "
     "one by one.\n"
     "  - Look before you fight: 'l' shows what a monster is, and after a few encounters the "
     "monster memory ('&') tells you how dangerous it is.\n"
     "  - Not everything that moves wants to kill you. The game asks before you attack a peaceful "
     "being; answer no unless you are sure.\n"
     "  - Change your tactic ('T') when a fight goes badly: a defensive tactic keeps you alive "
     "longer, an aggressive one ends a fight faster.\n"
     "  - Missiles and spells let you hurt monsters before they reach you. Use them.\n"
     "  - If a monster is faster than you, you cannot run away from it on foot. Fight it where "
     "you stand, or use magic to escape."},
    {1, "BEGINNER_STAYING_ALIVE", "Staying Alive",
     "  - Watch your hit points. When they turn yellow, think about leaving the fight; when they "
     "turn red, leave it now.\n"
     "  - Rest before you go on: 'w5' waits until something happens, and your wounds close in the "
     "meantime.\n"
     "  - Carry a way out: healing potions and some means of escape, such as magic that teleports "
     "you. The best time to use them is before it is too late.\n"
     "  - Eat when you are hungry, and keep food in your backpack. Starving to death is a silly "
     "way to go.\n"
     "  - Do not carry too much. A burdened character is slow, and slow characters die.\n"
     "  - Do not drink, read or put on everything you find at once. Unknown items may be cursed or "
     "dangerous; try them when you are safe and healthy, or have them identified.\n"
     "  - Descend slowly. Every dungeon level is more dangerous than the one above it, and from "
     "the tenth level on, Chaos begins to corrupt you. Gain a few levels before you go deeper."},
    {1, "BEGINNER_HABITS", "Good Habits",
     "  - Save your game when you stop playing ('S'); there is no going back to an earlier save, "
     "so play carefully rather than hoping for a second chance.\n"
     "  - Read the messages. Most deaths are announced a few turns in advance.\n"
     "  - Use the walk commands: 'w' and a direction, 'w>' to the next staircase down, 'w?' to "
     "explore. They save you a great many keystrokes and stop when something interesting happens.\n"
     "  - Learn a few keys at a time. The keyboard overview (press '?' and then K) groups all "
     "commands by topic.\n"
     "  - When you die, look at the message log and ask yourself what you could have done "
     "differently. Then start again; the next character will do better."},
    {0, "CREDITS_0", "Credits",
     "Halvane was made by a small team of people who love old-fashioned adventures on a text "
     "screen, with the help of many players who tested it, found its faults and told us about "
     "them. This chapter names them."},
    {1, "CREDITS_TEAM", "The Halvane Team",
     "  Design, programming and the world of the Vuzirara Chain\n"
     "    Oriel Vantasse\n"
     "  Programming, tools and the saved-game format\n"
     "    Maren Talsoe\n"
     "  Monsters, items and the balance of the game\n"
     "    Costa Virelle\n"
     "  Texts, quests and this manual\n"
     "    Juna Abeldt\n"
     "  Testing, bug hunting and patience beyond measure\n"
     "    Piet Ormund"},
    {1, "CREDITS_THANKS", "Thanks",
     "Our thanks go to everyone who played the early versions and sent us their bug reports, their "
     "saved games full of impossible situations and their ideas, to the players who sent us "
     "postcards from all over the world (see the postcard quest in the main menu), and to our "
     "families, who lost us to the dungeon for many evenings.\n"
     "\n"
     "Every player who reports a bug that we can reproduce and fix may ask to be named here. "
     "Please write your full name into your report if you would like to be."},
    {1, "CREDITS_TOOLS", "Tools",
     "Halvane is written in C++ and runs on the ncurses library. It is built with CMake and "
     "tested with GoogleTest; the end-to-end tests read the screen through libvterm. We thank "
     "the people who make and maintain these tools."},
    {0, "CUSTOMIZING_VARN_0", "Customizing VARN",
     "VARN can be adapted to your taste in many ways: more than sixty options in the configuration "
     "file, a keymap in which every command can be bound to the keys you like, a file that "
     "colours, rewrites or hides messages, a settings menu and a few command-line options. This "
     "chapter describes them all.\n"
     "\n"
     "Every file named here lives in your data folder. If you break one of them beyond repair, "
     "delete it: the game writes a fresh one with the standard contents at the next start."},
    {1, "CUSTOMIZING_DATA_FOLDER", "The Data Folder",
     "The game keeps its files in the folder .varn.data in your home folder. It holds:\n"
     "\n"
     "  varn.cfg        the configuration file (your options)\n"
     "  varn.kbd        the keymap\n"
     "  varn.msg        the message colours\n"
     "  varn.log        the log of the last start, with older ones beside it\n"
     "  varn.err        the bug report written after a fatal error\n"
     "  savedg          the folder of your saved games\n"
     "  tmpdat          temporary level files while a game runs\n"
     "  varn.cnt, varn.qhd, varn.tld, varn.clg and varn.ver\n"
     "                  small records the game keeps for itself\n"
     "\n"
     "The high-score lists are kept in the data folder as well, unless the administrator of your "
     "computer names a shared folder for them in the first line of the file /etc/varn_ds.cfg, so "
     "that all players of the computer share one list.\n"
     "\n"
     "Character logs and screenshots are written into the folder from which you started the game. "
     "The command-line option -d shows every folder the game uses.\n"
     "\n"
     "When a new version of VARN changes the format of varn.cfg, varn.kbd or varn.msg, your old "
     "file is kept under a new name (for example varn.cfg.0) and replaced by the new standard "
     "file. A message tells you when this happens; copy your changes over into the new file if "
     "you had made any."},
    {1, "CUSTOMIZING_CONFIGURATION", "The Configuration File varn.cfg",
     "The configuration file is a plain text file. Its first line, \"# DO NOT CHANGE: "
     "[Configuration file version 13]\", tells the game which version of the file it is; leave it "
     "as it is. Lines that begin with '#' are comments. Every other line sets one option:\n"
     "\n"
     "  Colored_Menus = true\n"
     "  Auto_Save_Interval = 500\n"
     "  Item_Status_Color = light gray\n"
     "\n"
     "The option's name comes first; upper and lower case do not matter in it. Then an equals sign "
     "and the value. Blanks around the equals sign do not matter. An option that is missing, or "
     "has nothing after its equals sign, keeps its standard value.\n"
     "\n"
     "Each option may appear only once. A line without an equals sign, an option given twice and "
     "an invalid colour for Item_Status_Color stop the game at start-up with a message that names "
     "the problem; mend the file and start again. Options the game does not know are kept and do "
     "no harm.\n"
     "\n"
     "You can also change the options from inside the game, which is easier and safer: the command "
     "to manage configuration variables ('='), or Game customization in the pause menu ('~'), "
     "shows all options with their values. Choose an option by its letter to change it; a short "
     "text explains what it does. Values that are not allowed are shown in red. The game writes "
     "the file whenever you leave the menu.\n"
     "\n"
     "The command-line option -c uses another configuration file, and -n none at all."},
    {1, "CUSTOMIZING_OPTIONS", "The Options",
     "The options are grouped below by what they affect. For each one, the allowed values are "
     "given, and the standard value in brackets. \"true/false\" options are switched on with true "
     "and off with false.\n"
     "\n"
     "A new configuration file sets two options differently from their standard values: "
     "Item_Status_Color to cyan and Persistence to 20."},
    {2, "OPTIONS_CHARACTER_CREATION", "Character Creation",
     "  Allow_Default_Names: true/false (true)\n"
     "    Pressing Enter at the name prompt without typing a name gives your character a standard "
     "name of its race and gender.\n"
     "  Class: a profession name (empty)\n"
     "    Meant to give every new character this profession; this version of VARN does not use it "
     "and lets you choose during character creation.\n"
     "  Class_Mask: letters a to v (empty)\n"
     "    Professions that Fate never chooses for you (at least one must stay free): a Fighter, b "
     "Paladin, c Ranger, d Thief, e Assassin, f Wizard, g Priest, h Bard, i Monk, j Healer, k "
     "Weaponsmith, l Archer, m Merchant, n Farmer, o Mindcrafter, p Barbarian, q Druid, r "
     "Necromancer, s Elementalist, t Beastfighter, u Chaos Knight, v Duelist.\n"
     "  Fated_Gender: true/false (false)\n"
     "    Meant to let Fate decide the gender of new characters; not used by this version.\n"
     "  Name: a name (empty)\n"
     "    Every new character gets this name. When a saved game of that name exists, it is loaded "
     "at once instead, and the program ends after the game has been saved.\n"
     "  Questioned_Attributes: true/false (false)\n"
     "    Lets the attributes of a new character also be found by answering questions about its "
     "youth.\n"
     "  Race: a race name (empty)\n"
     "    Meant to give every new character this race; not used by this version.\n"
     "  Race_Mask: letters a to l (empty)\n"
     "    Races that Fate never chooses for you (at least one must stay free): a Human, b Troll, c "
     "High Elf, d Gray Elf, e Dark Elf, f Dwarf, g Gnome, h Hurthling, i Orc, j Drakeling, k Mist "
     "Elf, l Ratling.\n"
     "  Random_PC: true/false (false)\n"
     "    Meant to make new characters by chance alone; not used by this version.\n"
     "  Sex: male or Female (empty)\n"
     "    Meant to fix the gender of new characters; not used by this version.\n"
     "  Show_Newbie_Advice: true/false (true)\n"
     "    Shows advice for new players below the choice of race and profession.\n"
     "  Uncursed_String: a word (uncursed)\n"
     "    The word item names use for items known to be neither blessed nor cursed."},
    {2, "OPTIONS_DISPLAY", "Display and Colours",
     "  Base_Delay_Factor: 0 to 100 (10)\n"
     "    The pause between the steps of animations such as flying missiles and explosions, in "
     "hundredths of a second.\n"
     "  Colored_Menus: true/false (true)\n"
     "    Menus and screens use colours.\n"
     "  Colored_Messages: true/false (true)\n"
     "    Messages are coloured, rewritten or hidden by the rules of varn.msg. When it is off, the "
     "file is not used at all.\n"
     "  Colored_PC: true/false (true)\n"
     "    Your @ is shown in the colour of your profession instead of white.\n"
     "  Floating_Info: true/false (true)\n"
     "    Short notes floating over the map; they belong to graphical displays and show nothing on "
     "the text terminal.\n"
     "  Item_Status_Color: a colour name (light gray)\n"
     "    The colour of items known to be neither blessed nor cursed: blue, green, cyan, red, "
     "magenta, brown, light gray, dark gray, light blue, light green, light cyan, light red, light "
     "magenta, yellow or white. Write the name in lower case; black is not allowed.\n"
     "  Metric_Measuring: true/false (false)\n"
     "    Height and weight in centimetres and kilograms instead of feet, inches and pounds.\n"
     "  Nice_Stuff: true/false (true)\n"
     "    Items in your equipment and backpack are coloured by what you know of them: cursed red, "
     "blessed green, the others in the colour of Item_Status_Color.\n"
     "  Show_Blood: true/false (true)\n"
     "    Meant for graphical displays; it changes nothing on the text terminal."},
    {2, "OPTIONS_MESSAGES", "Messages, Hints and Warnings",
     "  Display_Key_Code: true/false (false)\n"
     "    While you type a command of several keys, the keys typed so far are shown on the message "
     "line.\n"
     "  Fast_More: true/false (false)\n"
     "    Any key, not only SPACE, moves on at a (more) prompt.\n"
     "  Hide_Info_Boxes: true/false (false)\n"
     "    Information windows are shown as messages instead.\n"
     "  Hide_Interruption_Messages: true/false (false)\n"
     "    Keeps quiet about why a walk or a wait was interrupted.\n"
     "  Hide_Speech_Bubbles: true/false (false)\n"
     "    What others say is shown as messages instead of speech bubbles.\n"
     "  Low_Hitpoint_Warning: true/false (true)\n"
     "    Rings the bell when your hit points fall below a fifth of their maximum.\n"
     "  Message_Buffer_Size: 50 to 10000 (100)\n"
     "    How many message lines the message buffer keeps.\n"
     "  Quick_Hint_Limit: 0 to 1000000 (10)\n"
     "    Quick hints remind you of a useful command until you have used it this often; 0 switches "
     "them off. In tutorial games they are always shown.\n"
     "  Reverse_Message_Order: true/false (true)\n"
     "    The message buffer lists the oldest messages first and opens at the newest; with false "
     "the newest come first.\n"
     "  Show_Achievements: true/false (true)\n"
     "    Meant to announce achievements; this version keeps no achievements, so it changes "
     "nothing.\n"
     "  Show_Corruption_Prompt: true/false (true)\n"
     "    Asks whether you want to see the effects of a new corruption.\n"
     "  Show_Experience: true/false (false)\n"
     "    Shows every gain of experience on the message line.\n"
     "  Show_Unknown_Commands: true/false (false)\n"
     "    Tells you when the keys you typed belong to no command.\n"
     "  Starvation_Warning: true/false (true)\n"
     "    Rings the bell and waits for a key when you begin to starve.\n"
     "  Verbose_Level_Messages: true/false (false)\n"
     "    Repeats the feeling of a level every time you return to it."},
    {2, "OPTIONS_MOVEMENT", "Movement and Doors",
     "  Auto_Lock_Doors: true/false (true)\n"
     "    After you close a door, offers to lock it when you carry a fitting key.\n"
     "  Auto_Open_Doors: true/false (true)\n"
     "    Walking into a closed door opens it, and walking into a locked one tries your keys on "
     "it.\n"
     "  Auto_Select_Doors: true/false (true)\n"
     "    When only one door next to you fits the open or close command, it is chosen without "
     "asking for a direction.\n"
     "  Auto_Swap_Neutral: true/false (true)\n"
     "    Walking into a peaceful being that will make way swaps places with it instead of asking "
     "whether to attack.\n"
     "  Persistence: 10 to 500 (50)\n"
     "    How many turns a continuous search goes on at most.\n"
     "  Recovery: 10 to 500 (50)\n"
     "    How many turns an extended wait goes on at most.\n"
     "  Stop_Walking_At_Corners: true/false (false)\n"
     "    Walks stop at every bend of a corridor.\n"
     "  Walk_Carefully: true/false (true)\n"
     "    Walks stop when a hostile monster you can see takes its turn."},
    {2, "OPTIONS_ITEMS", "Items, Fighting and Magic",
     "  Auto_Lock_Nearest: true/false (true)\n"
     "    The targeting cursor starts on the nearest monster you can see.\n"
     "  Auto_Pickup: item symbols (empty)\n"
     "    Items of the chosen kinds are picked up when you step on them: [ armour, { instruments, "
     "( melee weapons, } missile weapons, / missiles, ' necklaces, * gems, o rocks, ] tools, = "
     "rings, \\ wands, ! potions, ? scrolls, ~ bracers, % food, $ gold, \" books. Ctrl+a switches "
     "automatic pick-up on and off during play.\n"
     "  Check_Item_In_Hand: true/false (true)\n"
     "    Asks before you wield something that is not meant for fighting, such as a potion. "
     "Shields, torches and pick axes are wielded without a question.\n"
     "  Fast_Missile_Readying: true/false (true)\n"
     "    Offers to put missiles you pick up straight into your quiver when they fit your "
     "launcher.\n"
     "  Look_Auto_Lock_Nearest: true/false (false)\n"
     "    The look cursor starts on the nearest monster you can see.\n"
     "  No_Book_Spellcasting: true/false (false)\n"
     "    Reading the spellbook of a spell you know always means studying it; the offer to cast "
     "from the book is not made.\n"
     "  Reload_Missiles: true/false (true)\n"
     "    When your quiver runs empty, offers to fill it from your backpack.\n"
     "  Repetitive_Drop: true/false (true)\n"
     "    The drop menu stays open after each item, so that you can drop several in one go.\n"
     "  Show_Pick_Help: true/false (true)\n"
     "    Shows the full key help below the pick-up and drop menus.\n"
     "  Sorted_Skills: true/false (true)\n"
     "    Keeps your skills sorted by name.\n"
     "  Two_Column_Pick_Drop_Menu: true/false (false)\n"
     "    Shows the items on the floor and in your backpack side by side in the pick-up and drop "
     "menus.\n"
     "  Zap_Wands_In_Hand: true/false (true)\n"
     "    The zap command uses the wand or staff in your hand without asking."},
    {2, "OPTIONS_SAVING", "Saving, Scores and Logs",
     "  Auto_Save_Interval: 0, or 50 to 10000 (1000)\n"
     "    The number of turns between automatic saves, which happen when you change levels; 0 "
     "switches them off.\n"
     "  Compact_Kill_List: true/false (false)\n"
     "    Character logs list the slain monsters as running text instead of one a line.\n"
     "  Exit_After_Save: true/false (false)\n"
     "    The program ends after you save, instead of returning to the main menu.\n"
     "  Quitters_Allowed: true/false (false)\n"
     "    Games ended with the quit command enter the high-score list too.\n"
     "  Short_Log_Format: letters (dbim)\n"
     "    The sections of the short character log, in order: a achievements, b background, c "
     "spells, d character, e corruption, i inventory, k killed monsters, l skills, m backpack, s "
     "screenshot, w weapon skills.\n"
     "  Verbose_Log_Format: letters (sdbwcleimka)\n"
     "    The sections of the verbose character log, with the same letters."},
    {1, "CUSTOMIZING_KEYMAP", "The Keymap File varn.kbd",
     "The keymap decides which keys give which command. Its first line, \"# DO NOT CHANGE: [Keymap "
     "file version 31]\", must stay as it is. Lines that begin with '#' are comments, and the "
     "standard file explains every command in a comment above its line.\n"
     "\n"
     "Every other line binds keys to one command: the command's three-letter code, a colon, and "
     "one or more key sequences separated by blanks. For example:\n"
     "\n"
     "  MON:8 \\U\n"
     "  WAT:. 5\n"
     "  CST:Z\n"
     "\n"
     "binds moving north to '8' and the cursor-up key, waiting to '.' and '5', and casting a spell "
     "to 'Z'. The code is not case-sensitive.\n"
     "\n"
     "Rules to keep in mind:\n"
     "\n"
     "  - A key sequence may be bound only once in the whole file.\n"
     "  - One sequence may be the beginning of another: with \"w\" and \"w1\" both bound, the game "
     "waits for a second key after 'w'.\n"
     "  - The commands to save (SAV) or quit (QIT), and the online help (HLP), must keep at least "
     "one key.\n"
     "  - Do not bind the movement commands or waiting to t, T, z, Z, the space key, + or -: the "
     "targeting cursor and the direction questions need those keys.\n"
     "\n"
     "A mistake in the file (an unknown code, a sequence bound twice, a missing essential command) "
     "stops the game at start-up with a message that names the line; mend the file and start "
     "again.\n"
     "\n"
     "The command-line option -k ignores varn.kbd and uses the standard keys; -r writes a list of "
     "all current bindings into the file keyref.kbd. In the game, '?' followed by K shows all "
     "bindings, grouped by topic.\n"
     "\n"
     "The codes of the commands are listed in the standard varn.kbd, each with a description. "
     "Delete your varn.kbd to get the standard file back."},
    {2, "CUSTOMIZING_KEY_NOTATION", "Key Notation",
     "Keys are written in varn.kbd like this:\n"
     "\n"
     "  a, Z, 5, @       a key that types a character is written as it is\n"
     "  \\S               the space key\n"
     "  \\\\               the backslash key\n"
     "  \\n               Enter\n"
     "  \\t               Tab\n"
     "  \\L \\R \\U \\D      the cursor keys left, right, up and down\n"
     "  \\1 to \\9         the function keys F1 to F9\n"
     "  \\Ca              Ctrl+a (use lower-case letters)\n"
     "  \\Mq              Alt+q, or Escape followed by q\n"
     "\n"
     "A key sequence is simply its keys written one after the other: \"ws\" is 'w' followed by "
     "'s', \"w\\D\" is 'w' followed by cursor down, \":T\" is ':' followed by 'T'.\n"
     "\n"
     "Some control keys never reach the game on most terminals: Ctrl+i is the same as Tab and "
     "Ctrl+m the same as Enter, and the terminal itself uses Ctrl+c, Ctrl+z, Ctrl+s and Ctrl+q. "
     "Bind commands to other keys instead."},
    {1, "CUSTOMIZING_MESSAGE_COLOURS", "The Message Colours File varn.msg",
     "The file varn.msg decides in which colour messages appear, and can replace or hide messages "
     "you are tired of. It is only used while the option Colored_Messages is true. Its first line, "
     "\"# DO NOT CHANGE: [Colored messages file version 3]\", must stay as it is; lines beginning "
     "with '#' are comments.\n"
     "\n"
     "Every other line is either a directive, which begins with a colon, or a message pattern. A "
     "directive applies to all the patterns that follow it, until another directive changes it:\n"
     "\n"
     "  :yellow         the following messages appear in yellow (any colour\n"
     "                  name from black to white can be used); ends :suppress\n"
     "  :suppress       the following messages are not shown at all\n"
     "  :replace        the following messages appear in white; ends :suppress\n"
     "  :regex          the following patterns are regular expressions\n"
     "  :no_regex       the following patterns are plain texts again\n"
     "  :no_skip        the following messages always wait at (more), even\n"
     "                  after Enter\n"
     "  :allow_skip     Enter skips them again\n"
     "\n"
     "A plain pattern must match the whole message, exactly, but it may contain the placeholders "
     "of the game's message texts, such as %s for a name and %d for a number, to match every "
     "message built from that text. Messages about you usually leave out the \"You\" at their "
     "start in such patterns (\"just have completed a quest.\"). A regular expression (in the "
     "POSIX basic form) may match any part of a message.\n"
     "\n"
     "For example:\n"
     "\n"
     "  :light red\n"
     "  You feel weak!\n"
     "  :replace\n"
     "  You feel exhausted!|You feel worn out.\n"
     "  :suppress\n"
     "  You hear a strange \"*TCHUNK*\" in your vicinity.\n"
     "\n"
     "A line of the form pattern|replacement shows the replacement, in the current colour, instead "
     "of a message that matches the pattern; a pattern followed by \"|\" and nothing else hides "
     "the message. After :suppress, however, a bar is simply part of the pattern. When the same "
     "pattern appears twice, the later line counts. An unknown directive or a regular expression "
     "that cannot be understood is reported with its line number, and the line is ignored.\n"
     "\n"
     "The colour names are: black, blue, green, cyan, red, magenta, brown, light gray, dark "
     "gray, light blue, light green, light cyan, light red, light magenta, yellow and white."},
    {1, "CUSTOMIZING_SETTINGS_MENU", "The Settings Menu",
     "The settings menu gathers video, audio and game settings with the game customization:\n"
     "\n"
     "  - Video settings: full screen, screen resolution and vertical synchronisation. They are "
     "meant for graphical displays and change nothing on the text terminal.\n"
     "  - Audio settings: the volumes of music and sound effects, from 0 (off) to 128.\n"
     "  - Game settings: the display mode (ASCII, tiles, mini-tiles or double mini-tiles), the "
     "detail level and the size and kind of the minimap. On the text terminal only the display "
     "mode matters: ASCII keeps the usual layout, with the messages above the map, and tiles "
     "switches to a compact layout with one status line above the map and the latest messages "
     "below it. Press A to apply your choices.\n"
     "  - Game customization: the options of the configuration file, as with the '=' command.\n"
     "  - Expert settings: settings of graphical displays that need expert knowledge. The game "
     "warns you before it lets you in.\n"
     "\n"
     "None of the video, audio and display settings is saved; they return to their standard "
     "values when you start the game again."},
    {1, "CUSTOMIZING_COMMAND_LINE", "Command-Line Options",
     "Start the game as \"varn\" followed by any of these options:\n"
     "\n"
     "  -b          show the licence of the game\n"
     "  -c <file>   use <file> as the configuration file instead of varn.cfg\n"
     "  -d          show the folders the game uses\n"
     "  -D          show how many monsters, items, spells and other things\n"
     "              the game knows\n"
     "  -h, --help  show a short help text\n"
     "  -k          use the standard keymap and ignore varn.kbd\n"
     "  -l <name>   load the saved game of the character <name>\n"
     "  -m          use no colours (monochrome display)\n"
     "  -n          use no configuration file: every option has its standard\n"
     "              value\n"
     "  -o          show the options the game was compiled with\n"
     "  -r          write all key bindings into the file keyref.kbd\n"
     "  -s          show the complete high-score list\n"
     "  -S          write the complete high-score list into hiscore.doc\n"
     "  -t<n>       test the random number generator with the numbers 0 to\n"
     "              n; the results go into rngtest.txt\n"
     "  -T<n>       write a series of random numbers 0 to n into rngstest.txt\n"
     "  -v          show the version of the game\n"
     "\n"
     "The options -c and -n cannot be used together. The information options (-b, -d, -D, -h, "
     "-o, -r, -s, -S, -t, -T and -v) do their work and end the program; the others (-c, -k, -l, "
     "-m and -n) change how the game starts. The files are written into the folder from which "
     "you started the game."},
};

constexpr const char* kCreditsLines[] = {
    "                              H A L V A N E",
    "                       The Credits of the Halvane Team",
    "",
    "Halvane was made by a small team of people who love old-fashioned adventures",
    "on a text screen, and by the many players who tested it, broke it in every",
    "way imaginable and told us about it.",
    "",
    "  Design, programming and the world of the Vuzirara Chain",
    "      Oriel Vantasse",
    "",
    "  Programming, tools and the saved-game format",
    "      Maren Talsoe",
    "",
    "  Monsters, items and the balance of the game",
    "      Costa Virelle",
    "",
    "  Texts, quests and the in-game manual",
    "      Juna Abeldt",
    "",
    "  Testing, bug hunting and patience beyond measure",
    "      Piet Ormund",
    "",
    "Our thanks go to everyone who played the early versions and sent us bug",
    "reports, saved games full of impossible situations and more ideas than we",
    "could ever build; to the players who sent us postcards from near and far;",
    "and to our families, who lost us to the dungeon for many evenings.",
    "",
    "Halvane is written in C++ and runs on the ncurses library. It is built with",
    "CMake and tested with GoogleTest and libvterm. We thank the people who make",
    "and maintain these tools.",
    "",
    "If you report a bug that we can reproduce and fix, you may ask to be named",
    "here. Write your full name into your report if you would like to be.",
    "",
    "                       May Fate smile upon your quest!",
};

constexpr const char* kReadmeLines[] = {
    "readme1st.txt -- the Halvane Mini-FAQ",
    "",
    "This file answers the questions new players ask most often. The in-game",
    "manual (press '?' and then M during play, or m in the main menu) tells you",
    "everything else.",
    "",
    "  I.    What is Halvane?",
    "  II.   How do I start the game?",
    "  III.  How do I save, and how do I load a saved game?",
    "  IV.   Where does the game keep its files?",
    "  V.    How do I change the keys?",
    "  VI.   My terminal is too small, or the colours look wrong.",
    "  VII.  I found a bug. What should I do?",
    "  VIII. Anything else I should know?",
    "",
    "I. What is Halvane?",
    "",
    "Halvane (VARN for short) is a roguelike role-playing game for the text",
    "terminal. You create a character, travel through the mountains of the",
    "Vuzirara Chain, explore towns, caves and dungeons, fight monsters, collect",
    "treasure, cast spells and take on quests, and try to stop the forces of",
    "Chaos that have broken into the world. Your character has only one life:",
    "when it dies, the game is over.",
    "",
    "II. How do I start the game?",
    "",
    "Run the program varn from a terminal of at least 80 columns and 25 rows. In",
    "the main menu choose t for a tutorial game (recommended for your first game)",
    "or r for a roguelike game. The game then asks you about your character;",
    "whenever you are unsure, let Fate decide.",
    "",
    "During play, press '?' to see the most important keys, and Enter to get a",
    "menu of the actions that make sense right now.",
    "",
    "III. How do I save, and how do I load a saved game?",
    "",
    "Press S to save the game; this ends the session. The next time you start the",
    "game, choose l in the main menu to load it, or start the game as \"varn -l",
    "name\" with the name of your character.",
    "",
    "A saved game can only be loaded once: it is replaced when you save again,",
    "and it is deleted when your character dies. There is no going back to an",
    "earlier save. If the game or your computer crashes, the next start restores",
    "the game from its backup copy.",
    "",
    "The game also saves itself now and then into a set of backup copies. The",
    "option Auto_Save_Interval (or the keys :S during play) sets how often.",
    "",
    "IV. Where does the game keep its files?",
    "",
    "In the folder .varn.data in your home folder:",
    "",
    "  varn.cfg     your options",
    "  varn.kbd     your keymap",
    "  varn.msg     the message colours",
    "  varn.log     a log of what the game did at the last start",
    "  varn.err     a bug report, written after a fatal error",
    "  savedg       your saved games",
    "",
    "Character logs and screenshots go into the folder from which you started the",
    "game. \"varn -d\" shows all the folders the game uses. All the text files may",
    "be edited; delete one to get the standard version back at the next start.",
    "",
    "V. How do I change the keys?",
    "",
    "Edit varn.kbd. Each line binds keys to a command, for example \"MON:8 \\U\"",
    "binds moving north to 8 and the cursor-up key. The comments in the file",
    "explain every command and the way keys are written. \"varn -k\" starts the",
    "game with the standard keys, and \"varn -r\" writes all your bindings into the",
    "file keyref.kbd.",
    "",
    "Some control keys never reach the game on most terminals: Ctrl+i arrives as",
    "Tab, and Ctrl+c, Ctrl+z, Ctrl+s and Ctrl+q belong to the terminal itself. If",
    "your screen seems frozen, you may have pressed Ctrl+s: press Ctrl+q and play",
    "on. Bind the commands that use such keys (invoking mindcraft uses Ctrl+i) to",
    "other keys.",
    "",
    "VI. My terminal is too small, or the colours look wrong.",
    "",
    "The game needs at least 80 columns and 25 rows and refuses to start in a",
    "smaller window. Make the window larger before you start the game. A larger",
    "window gives you a larger map, up to 127 columns and rows. A game saved on a",
    "larger screen cannot be loaded on a smaller one.",
    "",
    "If the colours are hard to read, try \"varn -m\" for a display without",
    "colours, switch off the option Colored_Menus, or change the colours of",
    "messages in varn.msg.",
    "",
    "VII. I found a bug. What should I do?",
    "",
    "Please tell us! Write to the Halvane team at bugs@halvane.example and note",
    "down:",
    "",
    "  * the version number of the game (varn -v shows it),",
    "  * the exact and complete error message, if there was one,",
    "  * the operating system you play on,",
    "  * what you did when the bug happened.",
    "",
    "After a fatal error the game writes the file varn.err into your data folder.",
    "It holds information that helps us find the fault; please attach it to your",
    "mail. Do not send saved games or screenshots of your whole desktop unless we",
    "ask for them.",
    "",
    "Before you write, look at the list of known problems on",
    "https://halvane.example/known-problems; your problem may already be known,",
    "and there may be a way around it.",
    "",
    "VIII. Anything else I should know?",
    "",
    "Read the messages, do not carry too much, eat when you are hungry, and do",
    "not drink every potion you find. Every death teaches something. And if you",
    "enjoy the game, have a look at the postcard quest in the main menu.",
};

constexpr const char* kPostcardQuestLines[] = {
    "                          THE POSTCARD QUEST",
    "",
    "Hail, brave adventurer!",
    "",
    "You have braved the dungeons, outwitted the traps and fled from the monsters",
    "that were too big for you (there is no shame in that; we do it all the",
    "time). Now a new quest awaits you, and it is the gentlest one of all.",
    "",
    "The Halvane team collects postcards. If you enjoy the game, send us a",
    "postcard from the place where you live: your town, your mountains, your",
    "favourite pub, a cat in a window, anything at all. Write your name, the name",
    "of your bravest character and, if you like, how it met its end. Nobody wins",
    "anything, nobody loses anything, and we read every card.",
    "",
    "Our address:",
    "",
    "      The Halvane Team",
    "      c/o The Crooked Lantern",
    "      17 Tallowmere Lane",
    "      Oakhollow Vale",
    "      NOWHERESHIRE",
    "      (a land far beyond the Vuzirara Chain)",
    "",
    "Every card goes on the wall of our workroom, right next to the screen where",
    "new monsters are born. Some of them may even find their way into a future",
    "version of the game.",
    "",
    "Thank you for playing, and may Fate smile upon your quest!",
};

constexpr const char* kExpertSettingsWarning =
    "The expert settings belong to the graphical front ends of VARN. They are not laid out like "
    "the other menus, they take effect at once without any safety net, and they assume that you "
    "know exactly what every value does. A wrong value can leave the display unusable until you "
    "set it back by hand.\n"
    "\n"
    "This text terminal edition has no graphical front end, so nothing you change there will "
    "improve your game. If you are not sure what you are doing, stay away.\n"
    "\n"
    "    [P] Proceed to the expert settings\n"
    "    [Z] Stay away\n"
    "\n"
    "Your choice [P, Z to abort]?";

}  // namespace

std::span<const ManualSectionSource> ManualSectionsSecondHalf() {
  return kManualSectionsSecondHalf;
}

std::span<const char* const> CreditsLines() { return kCreditsLines; }

std::span<const char* const> ReadmeLines() { return kReadmeLines; }

std::span<const char* const> PostcardQuestLines() { return kPostcardQuestLines; }

const char* ExpertSettingsWarningText() { return kExpertSettingsWarning; }

}  // namespace varn
