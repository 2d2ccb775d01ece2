// The chat lines of the monster kinds, by type.
#include "data/chat_text_table.h"

namespace varn {

constexpr const char* const MonsterChatTextTable[kChatTextEntries] = {
    "Wo is' der Sssaattsss?",  // 0 goblin
    "Seen da hurthling?",  // 1 orc
    "Squeeeeek! Squeeeeekkk!",  // 2 large bat
    "Squeak! Skritch-skritch!",  // 3 giant rat
    "Ya art a stinking brugech!",  // 4 hobgoblin
    "Me gots shiny pebble. Ye no gets it!",  // 5 kobold
    "*Grrrr... slobber... GRRRRR!*",  // 6 rabid dog
    "Hsssss! Mrrrrow!",  // 7 wild cat
    "*clatter* *rattle*",  // 8 skeleton
    "Croak! Croak! Croak!",  // 9 giant frog
    "*click* *click* *scurry*",  // 10 giant ant worker
    "*CLACK* *CLACK*",  // 11 giant ant warrior
    "*A low, humming chitter fills the air.*",  // 12 giant ant queen
    "Hyuk hyuk! Gnoll eat good tonight!",  // 13 gnoll
    "Bones say ye die soon. Bones never lie!",  // 14 kobold shaman
    "Line up, ye maggots! Da boss wants a head!",  // 15 hobgoblin leader
    "Uuuuhhhhrrrrr...",  // 16 zombie
    "Burn it! Burn it all! Hehehe!",  // 17 orc scorcher
    "Skreeeee! Skreeee!",  // 18 giant bat
    "*SKREEEEEE!*",  // 19 huge bat
    "*BZZZZZZZZZZZ!*",  // 20 giant bee queen
    "*Bzzz! BZZZ!*",  // 21 giant bee warrior
    "*bzzz... bzzz...*",  // 22 giant bee worker
    "Ogre hungry. Ye look crunchy.",  // 23 ogre
    "Shhh... bugbear hides. Bugbear bites!",  // 24 bugbear
    "*Creeeaaak... rustle... creeeaaak...*",  // 25 animated tree
    "*click-click-fzzz*",  // 26 fire beetle
    "*A hundred tiny legs rustle.*",  // 27 giant centipede
    "Warm-blood! Sssoft and ssslow!",  // 28 lizard man
    "*hiss* *skitter*",  // 29 large spider
    "Fresh meat... haven't had fresh in ages...",  // 30 ghul
    "Me bash! Me smash! Me squash tiny thing!",  // 31 hill giant
    "*A cold whisper brushes your mind.*",  // 32 shadow
    "*Hssss!* *Hssss!* *Hssss!*",  // 33 hydra
    "Troll smell man-flesh. Troll like!",  // 34 troll
    "*A deep, rumbling growl.*",  // 35 cave tiger
    "Stone remembers. So do I.",  // 36 stone giant
    "It's cold here!",  // 37 fire giant
    "Too warm by half, this place. I miss the ice.",  // 38 frost giant
    "*The ground trembles as it clicks its mandibles.*",  // 39 ankheg
    "*GRRRROWL!*",  // 40 cave bear
    "*ROAR*",  // 41 bulette
    "*A wet, slithering rustle.*",  // 42 carrion crawler
    "*A silent line quivers in the dark.*",  // 43 cave fisher
    "*Rrrrrrr... you can't quite tell where the growl comes from.*",  // 44 displacer beast
    "You really look familiar.",  // 45 doppelganger
    "Mind yer step, the stone's older than yer grandmother.",  // 46 dwarf
    "I want ta eat it! - No, I want ta eat it!",  // 47 ettin
    "*A grinding sound, like stone on stone.*",  // 48 gargoyle
    "*Grrrrind... grrrrind...*",  // 49 margoyle
    "Wooooo... leave this place... wooooo...",  // 50 ghost
    "One eye sees enough to crush you.",  // 51 cyclops
    "Pay homage to the old blood of the deep hills!",  // 52 fomorian giant
    "",  // 53 flesh golem
    "",  // 54 clay golem
    "",  // 55 stone golem
    "",  // 56 iron golem
    "The treasury is closed to visitors.",  // 57 royal guardian
    "*An unearthly wail chills your blood!*",  // 58 banshee
    "Three wishes? Hah! Those days are long gone, mortal.",  // 59 djinni
    "*SNORT* *The gorgon paws the ground.*",  // 60 gorgon
    "*Kreeeaaah!*",  // 61 griffon
    "Got any souls to spare? Small ones will do.",  // 62 least daemon
    "Your fear smells delicious.",  // 63 lesser daemon
    "Kneel, worm, and perhaps I shall devour you quickly.",  // 64 greater daemon
    "Come closer, dearie, let old auntie see your face...",  // 65 annis hag
    "Such a pretty little thing. Into the pot with you!",  // 66 green hag
    "Hehe! What's in yer pockets, big one?",  // 67 black hurthling
    "Filthy thing! Filthy, filthy thing!",  // 68 harpy
    "*Grrrr... a whiff of sulphur and smoke.*",  // 69 hell hound
    "*Neeiiigh!*",  // 70 hippogriff
    "Master is watching. Master is always watching.",  // 71 homunculus
    "Hee hee hee! Tag, you're it!",  // 72 imp
    "Ooh, a visitor! Let's play a nasty game!",  // 73 quasit
    "*You feel a breath of air where nobody stands.*",  // 74 invisible stalker
    "*Yip! Yip! Yip!*",  // 75 jackal
    "Tee-hee! Catch me if you can!",  // 76 pixie
    "*Hiss!*",  // 77 cave lizard
    "*HISSSS!*",  // 78 giant lizard
    "*Hisss... crackle...*",  // 79 fire lizard
    "Squeak!",  // 80 rat
    "Squeak... I mean, good evening, stranger.",  // 81 wererat
    "*Yip!* Er... no jackals here, friend.",  // 82 jackalwere
    "You've wandered into my halls. Nobody wanders out.",  // 83 minotaur
    "",  // 84 shopkeeper
    "This here's my corner. Pay the toll.",  // 85 thug
    "*Aaaoooooooo!*",  // 86 silver wolf
    "*Woof.*",  // 87 cooshoo
    "Hehe! Did you see my sparkles? Look at my sparkles!",  // 88 fairy dragon
    "*Chitter... sniff... chitter*",  // 89 giant raccoon
    "Woof! Woof!",  // 90 big dog
    "*A low growl rolls from its chest.*",  // 91 dire wolf
    "*Skitter... skitter... the web trembles.*",  // 92 giant spider
    "*ROAR*",  // 93 Dorn Beast
    "*Splash... gurgle... SPLASH!*",  // 94 water elemental
    "Care to arm-wrestle, string bean?",  // 95 muscular dwarf
    "Halt! Dis hall's under watch of da clan.",  // 96 dwarven guardian
    "Wipe yer boots before ye come in here!",  // 97 female dwarf
    "When I'm grown I'll have a beard down to me knees!",  // 98 dwarven child
    "",  // 99 priest
    "",  // 100 ancient dwarf
    "",  // 101 dwarven weaponmaster
    "",  // 102 dwarven mystic
    "",  // 103 battle bunny
    "",  // 104 mutated battle bunny
    "*Squelch... squelch...*",  // 105 shambling mound
    "Hee hee! Something broke? Wasn't me! Hee hee!",  // 106 gremlin
    "",  // 107 cat lord
    "Move along, nothing to see here.",  // 108 casino guard
    "",  // 109 big casino guard
    "The heavens watch your deeds, traveller.",  // 110 ki-rin
    "Help me! Oh, help me, please... come closer...",  // 111 leucrotta
    "The moon is rising. Run while you can.",  // 112 werewolf
    "*Howwwwl!*",  // 113 wolf
    "Death is only the beginning of my studies.",  // 114 lich
    "*Hoo! HOO! Grrrrraaah!*",  // 115 owlbear
    "Your sins are written on your face.",  // 116 holy slayer
    "Walk in the light, mortal, or be burned by it.",  // 117 solar
    "Me big kobold! Bigger than ye think!",  // 118 large kobold
    "All kneel before da chief of da tunnels!",  // 119 kobold chieftain
    "Me army, me rules. Ye's in da way.",  // 120 hobgoblin chief
    "Gonna break ya like a twig, pinkskin!",  // 121 large orc
    "I got a spear with yer name on it. Well, any name.",  // 122 orc chieftain
    "Hyuk! Big gnoll hungry. Big gnoll eat two!",  // 123 large gnoll
    "The pack feeds on the weak. Are you weak?",  // 124 gnoll chieftain
    "I know a spell that turns heroes into stew.",  // 125 ogre magus
    "Knowledge is a blade that cuts the hand that holds it.",  // 126 dark sage
    "",  // 127 arena master
    "",  // 128 ratling trader
    "",  // 129 ratling rebel
    "",  // 130 dwarven innkeeper
    "*Hee-hee-hee-hee!*",  // 131 hyena
    "*Scuttle... scuttle...*",  // 132 tarantula
    "*A low, rumbling roar.*",  // 133 cave lion
    "Your warmth... give me your warmth...",  // 134 wight
    "Life... I remember life...",  // 135 wraith
    "Join us in the cold. It is quiet here.",  // 136 spectre
    "Such a lovely neck you have.",  // 137 vampire
    "Mine! Shiny! Mine!",  // 138 red dragon hatchling
    "*Crackle!* Mine! *Crackle!*",  // 139 blue dragon hatchling
    "*Hiss...* Gold? Gold?",  // 140 black dragon hatchling
    "*Sniff* Brrr... you smell warm!",  // 141 white dragon hatchling
    "Every coin you carry will soon be mine.",  // 142 red dragon
    "Storms answer to me, little one.",  // 143 blue dragon
    "I have waited in the dark for so long. For you, it seems.",  // 144 black dragon
    "Winter lasts forever in my lair.",  // 145 white dragon
    "Kingdoms have burned for less than your insolence.",  // 146 ancient red dragon
    "The thunder was old when your race was young.",  // 147 ancient blue dragon
    "I have dissolved finer heroes than you.",  // 148 ancient black dragon
    "My lair is paved with the frozen bones of the bold.",  // 149 ancient white dragon
    "Bow, insect, before the oldest fire of the world.",  // 150 great red wyrm
    "Lightning will write your epitaph.",  // 151 great blue wyrm
    "The rot of ages follows in my wake.",  // 152 great black wyrm
    "Even the mountains freeze at my breath.",  // 153 great white wyrm
    "Ogres obey. Ye obey too, small one.",  // 154 ogre lord
    "",  // 155 white unicorn
    "*Hsss... splish...*",  // 156 water snake
    "Chaos takes all... Chaos takes you...",  // 157 chaos servant
    "Come swim with me. Deeper. Deeper.",  // 158 water demon
    "*A hungry gurgle rises from the water.*",  // 159 water grue
    "Sssssomething sssstirs beyond the sssstars...",  // 160 Snake from Beyond
    "*A damp, squeaking mist drifts past.*",  // 161 vapor rat
    "The wind carries my laughter to every grave.",  // 162 air demon
    "*A howl of hungry wind.*",  // 163 air grue
    "*WHOOOOSH!*",  // 164 air elemental
    "My servants are many, and you are few.",  // 165 Master Summoner
    "*Crackle... snort... a puff of smoke.*",  // 166 fire drake
    "Burn, mortal! Burn and dance for me!",  // 167 fire demon
    "*A crackling, hungry hiss.*",  // 168 fire grue
    "*FWOOOOSH!*",  // 169 fire elemental
    "Chaos made me. I shall unmake you.",  // 170 Ancient Chaos Wyrm
    "*Grinding hiss of stone on stone.*",  // 171 stone snake
    "*The rock around it groans.*",  // 172 stone grue
    "*RUMBLE*",  // 173 earth elemental
    "Older than mountains. Patient as stone.",  // 174 Ancient Stone Beast
    "",  // 175 dying sage
    "The Chaos Lords will feast on your soul!",  // 176 greater chaos servant
    "Look at me! LOOK AT ME! I am beautiful now!",  // 177 chaos mutant
    "*It burbles in a hundred tongues at once.*",  // 178 writhing mass of primal chaos
    "For Chaos! Blood and ruin!",  // 179 chaos warrior
    "Order is a cage. I am the key.",  // 180 chaos wizard
    "Your world will burn in the fires of my lord!",  // 181 greater balor
    "Flee, little thing. It makes the chase more fun.",  // 182 balor
    "My axe serves Chaos now, and it is thirsty.",  // 183 dwarven chaos knight
    "Bring me offerings, or be the offering.",  // 184 moloch
    "En garde!",  // 185 swordsman
    "A blade is only as good as its master. Mine is very good.",  // 186 master swordsman
    "*Blub... blub...*",  // 187 gray ooze
    "*Creak.*",  // 188 mimic
    "*Creeeak... snap!*",  // 189 greater mimic
    "*A chest lid creaks open... and shows teeth.*",  // 190 master mimic
    "Your bones will serve me well.",  // 191 necromancer
    "The dark arts have no patience for fools.",  // 192 black wizard
    "I have come back for what was taken from me.",  // 193 revenant
    "*Rattle!* Return... to the grave... *rattle!*",  // 194 skeletal warrior
    "",  // 195 gelatinous cube
    "",  // 196 yellow ooze
    "Squeak! Skreek! Chaos! Skreek!",  // 197 chaos rat
    "The contract is signed. Your name is on it.",  // 198 gray slayer
    "You won't even hear me coming.",  // 199 black slayer
    "",  // 200 green slime
    "*Yip!* *Blink.* *Yip!*",  // 201 blink dog
    "Losing your face is only the beginning.",  // 202 greater doppelganger
    "",  // 203 ochre jelly
    "*A faint, hollow squeak.*",  // 204 ghost bat
    "Kneel before the lord of the restless dead.",  // 205 ghost lord
    "*Slurp... slurp...*",  // 206 giant slug
    "Surface dweller! Your blood will wet my blade.",  // 207 dark elven warrior
    "One arrow, one heart. Stand still.",  // 208 dark elven archer
    "I have spells for those who wander where they should not.",  // 209 dark elven wizard
    "The Spider Mother hungers. You will do nicely.",  // 210 dark elven priestess
    "My furnace never cools, mortal.",  // 211 greater moloch
    "Da sun is gone. Now we hunt!",  // 212 dark orc
    "Sssstand and fight, or run and ssscream!",  // 213 ratling warrior
    "Nice pursssse ye have... had.",  // 214 ratling thief
    "Me arrowsss never misss. Mossstly.",  // 215 ratling archer
    "The shadows are mine, and you walk in them.",  // 216 shadow wyrm
    "Troll hide in dark. Troll find you anyway.",  // 217 shadow troll
    "Ssssuch clumsy footwork! Let me teach you.",  // 218 ratling fencer
    "A thousand years of study, and you interrupt me.",  // 219 master lich
    "My crown is forged from the souls of kings.",  // 220 lich king
    "Empires have risen and fallen beneath my gaze.",  // 221 emperor lich
    "You stand before a lord of the deep halls. Kneel.",  // 222 dark elven lord
    "How quaint. A surface creature. Shall I keep it?",  // 223 dark elven princess
    "Ye'll make a fine roast, ye will.",  // 224 orc butcher
    "Hehe! Rocks for ya! Catch!",  // 225 goblin rockthrower
    "*Hssst!*",  // 226 viper
    "*Rattle-rattle-rattle*",  // 227 rattlesnake
    "*Hssssssss...*",  // 228 large snake
    "*A soft glow beckons you to follow.*",  // 229 will o'wisp
    "All ogres bow to me. You will bow too.",  // 230 ogre king
    "*The cobra spreads its hood and hisses.*",  // 231 cobra
    "*HSSSSSSSSS!*",  // 232 king cobra
    "",  // 233 white worm
    "",  // 234 red worm
    "",  // 235 green worm
    "",  // 236 purple worm
    "",  // 237 brown worm
    "Mortals are so small from up here.",  // 238 titan
    "The old gods fought us and fell. What are you?",  // 239 greater titan
    "*A shadow drifts closer... very... slowly...*",  // 240 slow shadow
    "Fortune smiles on the little ones. Mostly me.",  // 241 karmic dragon hatchling
    "Luck is a coin. I decide which side lands.",  // 242 karmic dragon
    "What goes around comes around, mortal. I make sure of it.",  // 243 ancient karmic dragon
    "I have weighed the deeds of a thousand heroes. Yours are light.",  // 244 great karmic wyrm
    "*Its scales shimmer now bright, now dull.*",  // 245 karmic lizard
    "*Hiss... the lizard's skin ripples in strange colours.*",  // 246 chaos lizard
    "My hall is ice, my mead is cold, and my axe is hungry.",  // 247 frost giant jarl
    "RAAAAGH! BLOOD ON THE SNOW!",  // 248 frost giant berserker
    "Kneel before the forge-king, or feed the flames.",  // 249 fire giant king
    "Me chief! Me biggest! Me hit hardest!",  // 250 hill giant chieftain
    "The mountain's roots obey my will.",  // 251 stone giant lord
    "Ye'll never notice what ye're missssing, friend.",  // 252 ratling master thief
    "*Crackle! Zzzap!*",  // 253 lightning lizard
    "Ratlingsss! To war! Take everything that glittersss!",  // 254 ratling warlord
    "Where I walk, the light dies.",  // 255 shadow lord
    "Ugh. Fire good. Stranger bad.",  // 256 caveman
    "Fight me! FIGHT ME!",  // 257 berserker
    "My fury has broken shields and skulls alike.",  // 258 berserker lord
    "My father's rage lives in my arms!",  // 259 berserker prince
    "Bow your head, or I'll take it from you.",  // 260 berserker king
    "All the fury of the north obeys my call!",  // 261 berserker emperor
    "Tee-hee! Pincushion time!",  // 262 pixie archer
    "My warband will leave nothing standing.",  // 263 chaos warlord
    "*A roaring wall of heat rises before you!*",  // 264 greater fire elemental
    "*The air howls like a hurricane!*",  // 265 greater air elemental
    "*The earth itself groans and shifts!*",  // 266 greater earth elemental
    "*A wave crashes and roars!*",  // 267 greater water elemental
    "Your purity means nothing here.",  // 268 black unicorn
    "*It mewls and gibbers in a tongue of nightmares.*",  // 269 chaos spawn
    "*Cough* Come closer... share my gifts... *cough*",  // 270 chaos plague bearer
    "",  // 271 ratling duelist
    "*Sniff... sniff... it eyes your armour hungrily.*",  // 272 rust monster
    "*SNIFF!* *Its feelers twitch towards your weapon.*",  // 273 large rust monster
    "Everything pure must rot. You too.",  // 274 corruptor
    "Nothing shall remain. Nothing.",  // 275 annihilator
    "*Mmmmmmmmm...*",  // 276 mummy
    "Who disturbs the rest of the ancient kings?",  // 277 greater mummy
    "",  // 278 gibbering mouther
    "A fine corpse you'll make. Fine and fresh.",  // 279 corpse fiend
    "*The crystal hums a single clear note.*",  // 280 crystal statue
    "*Crrrrk...*",  // 281 stone statue
    "Weather looks like rain. Good for the turnips.",  // 282 farmer
    "Are you a real hero? Do you have a sword?",  // 283 child
    "The price of bread these days, I ask you!",  // 284 goodwife
    "",  // 285 druid
    "",  // 286 great water dragon
    "",  // 287 baby water dragon
    "",  // 288 giant eel
    "",  // 289 giant turtle
    "",  // 290 dragon turtle
    "",  // 291 giant dragon turtle
    "",  // 292 shark
    "",  // 293 giant shark
    "",  // 294 fool
    "Death bends to my will. You will too.",  // 295 master necromancer
    "Chaos... rage... BLOOD FOR THE DARK ONES!",  // 296 undead chaos dwarven berserker
    "",  // 297 village elder
    "The nails! The nails are whispering to me!",  // 298 mad carpenter
    "Woof!",  // 299 large dog
    "",  // 300 eternal guardian
    "My bunnies are trained to kill. Don't make them angry.",  // 301 bunny master
    "*Clank. Clank. Clank.*",  // 302 steel golem
    "*A screech of twisted steel.*",  // 303 steel horror
    "*An empty suit of armour creaks menacingly.*",  // 304 animated armor
    "*Creak... clank... groan...*",  // 305 steel zombie
    "",  // 306 dwarven artificer
    "",  // 307 healer
    "",  // 308 greater white unicorn
    "",  // 309 greater black unicorn
    "Hand over your purse and nobody gets hurt!",  // 310 bandit
    "The law doesn't reach out here, stranger.",  // 311 outlaw
    "",  // 312 beggar
    "Pardon me... oops. Sorry, just passing by.",  // 313 cutpurse
    "Nice night for a stroll. Shame about your purse.",  // 314 mugger
    "Someone paid a lot of gold for your name.",  // 315 assassin
    "",  // 316 crime lord
    "No weapons, no trouble. Got it?",  // 317 half-orc bouncer
    "",  // 318 master thief
    "",  // 319 sheriff
    "",  // 320 Mad Minstrel
    "",  // 321 carpenter
    "More slaves for the pits! Chain 'im up!",  // 322 goblin slavemaster
    "All goblins are mine! And now you are mine too!",  // 323 goblin chieftain
    "AAARGH! Goblin smash!",  // 324 goblin berserker
    "",  // 325 mad doctor
    "",  // 326 cloaked ratling
    "The desert winds whisper your death.",  // 327 jackal demon
    "Who wakes the lord of the tomb?",  // 328 mummy lord
    "*Yip! Yip! Yip-yip-yip!*",  // 329 large jackal
    "",  // 330 grizzled gladiator
    "",  // 331 dwarven smith
    "*A dark shape rustles on countless legs.*",  // 332 shadow centipede
    "*It stares at you without blinking.*",  // 333 floating eye
    "*Its gaze makes your head throb.*",  // 334 magebane eye
    "*It stares... and stares... and stares.*",  // 335 staring eye
    "*Its pupil swirls with sickening colours.*",  // 336 chaos eye
    "*A cold, dead gaze settles on you.*",  // 337 magedoom eye
    "",  // 338 ghost librarian
    "RAAAH! Troll kill everything!",  // 339 troll berserker
    "Troll chief say: you go in pot.",  // 340 troll chief
    "Bow before the king of trolls, you tiny morsel.",  // 341 troll king
    "*A burning gaze fixes on you.*",  // 342 eye of destruction
    "*Click-clack. Click-clack.*",  // 343 claw bug
    "Toofasttoocatchhahaha!",  // 344 quickling
    "Stop-dawdling-mortal-some-of-us-have-places-to-be!",  // 345 quickling lord
    "",  // 346 ratling dealer
    "*A grumbling snort.*",  // 347 brown bear
    "*GRRRAAAH!*",  // 348 grizzly bear
    "Dem hills is ours, flatlander!",  // 349 hill orc
    "Form up, ye scum! We got company!",  // 350 hill orc sergeant
    "I have wrestled bears with these arms. You are smaller.",  // 351 barbarian
    "My axe has tasted the blood of a hundred raiders.",  // 352 barbarian leader
    "Welcome to the woods. The toll is everything you carry.",  // 353 outlaw leader
    "Join us, brother. Chaos is freedom.",  // 354 chaos brother
    "Chaos loves you, sister. Why don't you love it back?",  // 355 chaos sister
    "None shall pass the gate without the clan's word.",  // 356 dwarven elite guardian
    "*Snort! Snort!*",  // 357 giant boar
    "Your gods will not save you from my blade.",  // 358 chaos knight
    "",  // 359 demented ratling
    "I-am-king-bow-quickly-I-haven't-got-all-day!",  // 360 quickling king
    "How-dreadfully-slow-you-are-darling!",  // 361 quickling queen
    "*Many heads hiss and roar all at once!*",  // 362 multi-headed chaos dragon
    "",  // 363 old barbarian
    "Burn the village! Take the cattle!",  // 364 raider lord
    "Loot first, questions later!",  // 365 raider
    "The forest's darkness answers to me.",  // 366 black druid
    "No ssstrangersss allowed. Go away!",  // 367 ratling guardian
    "",  // 368 oracle
    "",  // 369 old crone
    "Ogre guard door. Ogre no move.",  // 370 ogre guardian
    "",  // 371 burly adventurer
    "",  // 372 malicious doctor
    "",  // 373 ElDeR cHaOs GoD
    "I'm not small! I'm just not done growin'!",  // 374 small dwarf
    "",  // 375 tiny girl
    "*Wag wag wag!*",  // 376 cute dog
    "Another hero. How very tiresome.",  // 377 ancient blue wyrm
    "",  // 378 ancient karmic wyrm
    "The very fabric of magic bends to the will of Chaos!",  // 379 Chaos Archmage
    "Your last breath is already paid for.",  // 380 master assassin
    "",  // 381 assassin prince
    "",  // 382 quickling bard
    "*Clatter... grind... clatter...*",  // 383 bone golem
    "*ROAR*",  // 384 swamp hydra
    "*A black sludge oozes closer.*",  // 385 death ooze
    "*Grind... ooze... grind...*",  // 386 stone ooze
    "*Blorp.*",  // 387 green blob
    "*A hundred lids creak open at once.*",  // 388 mimic hivemind
    "*A hiss laced with whispers.*",  // 389 chaos viper
    "*The golem stands utterly still.*",  // 390 eternium golem
    "All ogres in all lands kneel to me!",  // 391 ogre emperor
    "*SNIFF SNIFF SNIFF!*",  // 392 giant rust monster
    "My kingdom is silence. Join it.",  // 393 ghost king
    "*The spider's legs click against stone.*",  // 394 chaos spider
    "The pack hunts at my command.",  // 395 werewolf lord
    "Empires burned in my furnace. You will barely warm it.",  // 396 emperor moloch
    "I have been everyone. Now I shall be you.",  // 397 ultimate doppelganger
    "*WHOOOOSH! CRACKLE!*",  // 398 fire vortex
    "*WHOOOOSH! Crackling frost!*",  // 399 ice vortex
    "*WHOOOOSH! ZZZAP!*",  // 400 lightning vortex
    "*WHOOOOSH! Sizzle!*",  // 401 acid vortex
    "",  // 402 ancient sage
    "",  // 403 living wall
    "*The golem sparkles coldly.*",  // 404 diamond golem
    "The dead kneel to their king. So shall you.",  // 405 skeletal king
    "Every moon is my moon.",  // 406 werewolf king
    "I built this maze before your forefathers were born.",  // 407 ancient minotaur
    "The maze is mine. You are lost in it.",  // 408 minotaur lord
    "Left, right, left... you'll never find the way out.",  // 409 minotaur mazemaster
    "Every turning of the maze leads back to me.",  // 410 minotaur mazelord
    "My spells know every corridor of this labyrinth.",  // 411 minotaur mage
    "The king of the maze greets his next meal.",  // 412 minotaur king
    "Kneel in my labyrinth, and perhaps you shall leave it.",  // 413 minotaur emperor
    "",  // 414 wall beast
    "*Hssst! Hsssst!*",  // 415 pit viper
    "*CLICK-CLACK! CLICK-CLACK!*",  // 416 greater claw bug
    "*A furious chitter and clack.*",  // 417 killer bug
    "*A howl echoes from the mist.*",  // 418 mist wolf
    "*SQUEEEEAK!*",  // 419 gargantuan rat
    "*A dull crack runs across its clay face.*",  // 420 clay statue
    "*Crunch... crunch...*",  // 421 snow golem
    "*A thunderous roar shakes the snow loose!*",  // 422 yeti
    "*A faint tinkle of ice.*",  // 423 ice statue
    "So... cold... so... hungry...",  // 424 frozen one
    "*Its breath leaves frost on the ground.*",  // 425 ice lizard
    "*A sizzling hiss of cold.*",  // 426 frost salamander
    "*The air grows bitterly cold.*",  // 427 ice elemental
    "",  // 428 ice queen
    "",  // 429 chaos diplomat
    "Your soul is tainted. Let me taste it.",  // 430 vile spirit
    "",  // 431 antediluvian dwarf
    "Da old days come back! Orcs rule again!",  // 432 antediluvian orc
    "Da first orcs bow to nobody! Nobody!",  // 433 antediluvian orc chieftain
    "Troll remember when world young. Troll hungry then too.",  // 434 antediluvian troll
    "Old chief. Strong chief. Hungry chief.",  // 435 antediluvian troll chief
    "For the honour of the forefathers!",  // 436 dwarven battle spirit
    "",  // 437 grizzled dwarven veteran
    "",  // 438 drunken dwarf
    "",  // 439 dwarven gladiator
    "I guard these halls still, as I swore long ago.",  // 440 dwarven guardian spirit
    "My battle never ended. Neither shall yours.",  // 441 dwarven ghost warrior
    "*The golem gleams with a pure silver light.*",  // 442 truesilver golem
    "*Clank. Click. Something is being assembled.*",  // 443 trapster
    "*Whirr... click... the mechanism hums busily.*",  // 444 detrapster
    "Mind ye step! Hehehe, too late!",  // 445 kobold trapmaster
    "*BANG! CRASH!*",  // 446 breaker
    "*Tap-tap-tap... it lays another stone.*",  // 447 builder
    "*The ground shakes with each step.*",  // 448 juggernaut
    "Rrrrawr! I'm scary! Very scary!",  // 449 stone dragon hatchling
    "My scales are granite, and my hunger is older.",  // 450 stone dragon
    "The mountain's heart beats within me.",  // 451 ancient stone dragon
    "Even the deepest roots of the world are mine.",  // 452 great stone wyrm
    "Sssstone endures. Ssssoft flesssh does not.",  // 453 stone dragon king
    "The arcane is my servant. You are not even that.",  // 454 archmage
    "Interesting... a subject for my next experiment.",  // 455 archmage
    "",  // 456 minor fungoid
    "",  // 457 major fungoid
    "",  // 458 greater fungoid
    "",  // 459 fungoid sporecaster
    "",  // 460 fungoid overlord
    "The infernal legions march at my word!",  // 461 supreme balor
    "Walk in the light of Order, and you shall be safe.",  // 462 angel of order
    "Order shall prevail over all Chaos.",  // 463 archangel of order
    "The power of Order flows through all things.",  // 464 power of order
    "Judgement is given from the throne of Order.",  // 465 throne of order
    "Sing, for Order is eternal!",  // 466 seraphim of order
    "I'm learnin' the trade, see? Mind yer pockets!",  // 467 junior thief
    "",  // 468 paladin of order
    "",  // 469 monk of order
    "",  // 470 bishop of order
    "",  // 471 gray scribe
    "",  // 472 gray master scribe
    "",  // 473 great gray wyrm
    "*ROAR*",  // 474 tyrannosaurus
    "*Screeech!*",  // 475 velociraptor
    "*ROAR*",  // 476 triceratops
    "*ROAR*",  // 477 ankylosaurus
    "*Oink! SNORT!*",  // 478 entelodon
    "*ROAR*",  // 479 pteranodon
    nullptr,
};
// A line left out would move the end mark onto the last kind; one too many
// does not compile.
static_assert(CountChatLines(MonsterChatTextTable) == kMonsterKindCount,
              "MonsterChatTextTable needs one line for every monster kind");
static_assert(MonsterChatTextTable[kMonsterKindCount] == nullptr);

}  // namespace varn
