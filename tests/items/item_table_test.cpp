#include "items/item_definition.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/random.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/items/headless_command_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// The game's item kinds by number, as the rest of the game names them.
constexpr const char* kKindNames = R"names(
0 dagger; 1 club; 2 short sword; 3 hand axe; 4 long sword; 5 battle axe; 6 quarterstaff; 7 mace; 8 robe;
9 clothes; 10 leather armor; 11 scale mail; 12 chain mail; 13 plate mail; 14 bracers of defense;
15 bracers of protection; 16 small shield; 17 medium shield; 18 large shield; 19 tower shield;
20 broadsword; 21 iron ration; 22 piece of raw meat; 23 thieves picks; 24 heavy club; 25 thick furs;
26 horned helmet; 27 heavy boots; 28 leather cap; 29 light furs; 30 light boots; 31 gauntlets; 32 gloves;
33 hand crossbow; 34 dark elven quarrel; 35 elven chain mail; 36 scimitar; 37 gold piece; 38 leather cloak;
39 light cloak; 40 leather boots; 41 gnomish boots; 42 warhammer; 43 studded leather armor;
44 ring of protection; 45 ring of defense; 46 ring of fire resistance; 47 ring of luck;
48 ring of searching; 49 potion of extra healing; 50 short bow; 51 arrow; 52 sling; 53 rock; 54 metal cap;
55 apple; 56 loaf of elven bread; 57 loaf of spider bread; 58 iron boots; 59 everburning torch; 60 spear;
61 potion of healing; 62 scalpel; 63 potion of poison; 64 potion of booze; 65 stethoscope;
66 thick gauntlets; 67 light crossbow; 68 quarrel; 69 drakish scurgar; 70 large hammer; 71 leather apron;
72 anvil; 73 iron ingot; 74 mithril ingot; 75 hooded cloak; 76 long bow; 77 heavy crossbow;
78 throwing club; 79 hood; 80 sandals; 81 lute; 82 harp; 83 tambourine; 84 mandoline; 85 fiddle; 86 flute;
87 glockenspiel; 88 spellbook; 89 scroll of identify; 90 wand of digging; 91 holy symbol; 92 flail;
93 scroll of amnesia; 94 scroll of magic mapping; 95 scroll of power; 96 potion of water; 97 hat;
98 potion of carrot juice; 99 wand of knocking; 100 wand of magic missiles; 101 wand of lightning;
102 potion of invisibility; 103 corpse; 104 potion of balance; 105 potion of exchange;
106 potion of gain attributes; 107 boomerang; 108 girdle of carrying; 109 metal girdle;
110 girdle of giant strength; 111 girdle of weight; 112 leather girdle; 113 mithril dagger;
114 mithril long sword; 115 mithril battle axe; 116 mithril mace; 117 mithril scale mail;
118 mithril chain mail; 119 mithril plate mail; 120 small mithril shield; 121 medium mithril shield;
122 large mithril shield; 123 tower mithril shield; 124 mithril broadsword; 125 mithril scimitar;
126 mithril warhammer; 127 mithril cap; 128 mithril boots; 129 mithril spear; 130 mithril quarrel;
131 large mithril hammer; 132 mithril flail; 133 mithril girdle; 134 adamantium dagger;
135 adamantium long sword; 136 adamantium battle axe; 137 adamantium mace; 138 adamantium scale mail;
139 adamantium chain mail; 140 adamantium plate mail; 141 small adamantium shield;
142 medium adamantium shield; 143 large adamantium shield; 144 tower adamantium shield;
145 adamantium broadsword; 146 adamantium scimitar; 147 adamantium warhammer; 148 adamantium cap;
149 adamantium boots; 150 adamantium spear; 151 adamantium quarrel; 152 large adamantium hammer;
153 adamantium flail; 154 adamantium girdle; 155 sword of sharpness; 156 adamantium ingot;
157 wand of trap creation; 158 wand of monster creation; 159 si; 160 lump of beeswax;
161 lump of gelee royal; 162 ring of djinni summoning; 163 wedding ring; 164 brass ring;
165 scroll of familiar summoning; 166 amulet of greed; 167 amulet of protection; 168 amulet of defense;
169 wand of wonder; 170 amulet of life saving; 171 wand of teleportation; 172 wand of light;
173 necklace of rapid healing; 174 amulet of protection from undead;
175 amulet of protection from constructs; 176 girdle of greed; 177 stomafillia herb; 178 burb root;
179 curaria mancox herb; 180 stomacemptia herb; 181 devil's rose; 182 pepper petal; 183 alraunia antidote;
184 demon daisy; 185 scroll of monster detection; 186 scroll of gold detection;
187 scroll of item detection; 188 scroll of monster aggravation; 189 great axe; 190 two-handed sword;
191 fortune cookie; 192 spenseweed; 193 moss of mareilon; 194 morgia root; 195 pick axe;
196 dwarven rune axe; 197 necklace of rabies resistance; 198 scroll of balance; 199 scythe of corruption;
200 RUR guild manual; 201 fluff ball; 202 amulet of chaos; 203 amulet of order; 204 ring of the master cat;
205 scroll of uncursing; 206 amulet of teleport control; 207 ring of damage; 208 eternium dagger;
209 eternium long sword; 210 eternium battle axe; 211 eternium mace; 212 eternium scale mail;
213 eternium chain mail; 214 eternium plate mail; 215 small eternium shield; 216 medium eternium shield;
217 large eternium shield; 218 tower eternium shield; 219 eternium broadsword; 220 eternium scimitar;
221 eternium warhammer; 222 eternium cap; 223 eternium boots; 224 eternium spear; 225 eternium quarrel;
226 large eternium hammer; 227 eternium flail; 228 eternium girdle; 229 wand of stunning;
230 wand of paralyzation; 231 wand of death; 232 wand of poison; 233 ring of fire; 234 ring of ice;
235 necklace of the Orrim; 236 wand of webbing; 237 potion of literacy; 238 dwarven sausage;
239 hurthling cake; 240 loaf of hurthling bread; 241 loaf of bread; 242 potion of strength;
243 potion of learning; 244 potion of willpower; 245 potion of dexterity; 246 potion of toughness;
247 potion of charisma; 248 potion of beauty; 249 potion of mana; 250 amulet of health;
251 wand of fireballs; 252 golden gladius; 253 dwarven shield; 254 fried bat; 255 cooked lizard;
256 fat worm; 257 rat tail; 258 cooked roach; 259 potion of youth; 260 potion of longevity;
261 elven long bow; 262 ancient claymore; 263 Voraz Holy Scarf; 264 arrow of undead slaying;
265 arrow of construct slaying; 266 arrow of giant slaying; 267 arrow of dragon slaying;
268 arrow of humanoid slaying; 269 quarrel of undead slaying; 270 quarrel of construct slaying;
271 quarrel of giant slaying; 272 quarrel of dragon slaying; 273 quarrel of humanoid slaying;
274 lead sling bullet; 275 mithril sling bullet; 276 adamantium sling bullet; 277 eternium sling bullet;
278 sling bullet of crashing; 279 mace of disruption; 280 heavy mace; 281 black long sword;
282 silvery two-handed sword; 283 torch; 284 box with flint and steel; 285 tinderbox;
286 arrow of demon slaying; 287 quarrel of demon slaying; 288 sling bullet of demon slaying;
289 holy avenger; 290 Iron Crown of Vazizo; 291 iron crown; 292 wand of earthquakes; 293 pendant of beauty;
294 bracers of resistance; 295 ring of gain attribute; 296 knife; 297 rabbit knife; 298 thin dagger;
299 boots of sneakiness; 300 girdle of strength; 301 pendant of mana; 302 Chaos Orb of Elemental Water;
303 Chaos Orb of Elemental Air; 304 Chaos Orb of Elemental Fire; 305 Chaos Orb of Elemental Earth;
306 potion of ultra healing; 307 potion of blindness; 308 potion of deafness; 309 potion of confusion;
310 heavy crossbow; 311 ring of slaying; 312 silvery arrow; 313 obsidian quarrel; 314 cloak of adornment;
315 amulet of free action; 316 staff of the Wanderer; 317 eternium ingot; 318 wand of wishing;
319 ring of invisibility; 320 blue dragon scale mail; 321 black dragon scale mail;
322 white dragon scale mail; 323 red dragon scale mail; 324 cudgel; 325 heavy cudgel; 326 ebony spear;
327 ring of see invisible; 328 ring of regeneration; 329 bracers of regeneration; 330 crown of regeneration;
331 cloak of protection; 332 cloak of defense; 333 gloves of dexterity; 334 diadem of beauty;
335 gauntlets of strength; 336 necklace of the silver tongue; 337 cloak of invisibility;
338 scroll of dark predictions; 339 scroll of corruption removal; 340 ring of cold resistance;
341 ring of stun resistance; 342 ring of acid resistance; 343 potion of uselessness;
344 rune-covered long sword; 345 halberd; 346 amulet of perseverance; 347 bracers of toughness;
348 lead-filled mace; 349 amulet of light; 350 hexagonal key; 351 small key; 352 tiny key; 353 square key;
354 round key; 355 triangular key; 356 silver key; 357 piece of iron ore; 358 piece of mithril ore;
359 piece of adamantium ore; 360 piece of eternium ore; 361 wand of door creation; 362 oil of rust removal;
363 statue; 364 wand of acid; 365 wand of cold; 366 wand of fire; 367 orcish knife; 368 orcish spear;
369 potion of cure poison; 370 scroll of great identify; 371 gauntlets of peace;
372 red dragon-hide gauntlets; 373 black dragon-hide gauntlets; 374 blue dragon-hide gauntlets;
375 white dragon-hide gauntlets; 376 red leather gauntlets; 377 black leather gauntlets;
378 blue leather gauntlets; 379 white leather gauntlets; 380 helm of teleportation;
381 amulet of death ray resistance; 382 amulet of petrification resistance; 383 bone; 384 potion of insight;
385 scroll of light; 386 scroll of darkness; 387 potion of wonder; 388 berzio potion;
389 scroll of teleportation; 390 scorched spear; 391 scroll of satiation; 392 ruby; 393 sapphire;
394 emerald; 395 blue turquoise; 396 green turquoise; 397 blue aquamarine; 398 green aquamarine; 399 amber;
400 topaz; 401 opal; 402 worthless piece of white glass; 403 worthless piece of red glass;
404 worthless piece of blue glass; 405 worthless piece of green glass; 406 worthless piece of brown glass;
407 Zovezivire's Cloak of Defense; 408 ring of minor elemental mastery; 409 ring of elemental mastery;
410 ring of doom; 411 crystal of knowledge; 412 crystal of light; 413 crystal of darkness;
414 crystal of power; 415 dagger of returning; 416 spear of returning; 417 short spear;
418 wand of trap detection; 419 bit of gnomish candy; 420 bit of plain candy; 421 melon;
422 crystal of fire; 423 crystal of health; 424 gauntlets of eternal peace; 425 heavy flail;
426 morning star; 427 mighty morning star; 428 girdle of the emperors; 429 amulet of balance;
430 amulet of the cold heart; 431 orcish helmet; 432 helm of leadership; 433 helm of beauty;
434 silver helmet; 435 wand of destruction; 436 staff of power; 437 staff of the magi; 438 brass bracers;
439 brass amulet; 440 mace of destruction; 441 staff of smiting; 442 dagger of death; 443 cloak of Oman;
444 large ration; 445 amulet of water breathing; 446 trident; 447 rune-covered trident; 448 sword of Zavido;
449 elemental gauntlets; 450 manual of bridge building; 451 hatchet; 452 log; 453 ring of the High Kings;
454 potion of sickness; 455 sickle; 456 scythe; 457 loaf of dwarvish bread; 458 piece of dry meat;
459 amulet of luck; 460 bone helmet; 461 throwing knife; 462 heavy spear; 463 cooking set;
464 piece of fresh meat; 465 spider shell armor; 466 shell armor; 467 wooden stick; 468 fletchery set;
469 black robe; 470 skull dagger; 471 skull staff; 472 skull club; 473 heavy skull club; 474 wooden shield;
475 heavy cudgel; 476 frog legs; 477 golden ball; 478 spiked boots; 479 brass knuckles;
480 gloves of smiting; 481 phase dagger; 482 potion of boost strength; 483 potion of boost learning;
484 potion of boost willpower; 485 potion of boost dexterity; 486 potion of boost toughness;
487 potion of boost charisma; 488 potion of boost appearance; 489 potion of boost perception;
490 potion of boost mana; 491 scroll of luck; 492 scroll of ill fate; 493 scroll of treasure creation;
494 scroll of item creation; 495 stone spear; 496 stone axe; 497 stone club; 498 crystal scale mail;
499 crystal chain mail; 500 crystal plate mail; 501 small crystal shield; 502 medium crystal shield;
503 large crystal shield; 504 tower crystal shield; 505 scroll of danger; 506 scroll of peace;
507 potion of troll blood; 508 potion of raw mana; 509 potion of oil; 510 potion of education;
511 potion of training; 512 money belt; 513 crystal dagger;
514 book titled "The Collected Works of Ostravik"; 515 scroll of item destruction; 516 phial of Duzodudav;
517 scroll of charging; 518 crown of science; 519 shield of raw steel; 520 spear of raw steel;
521 amulet of raw steel; 522 climbing set; 523 mithril arrow; 524 adamantium arrow; 525 eternium arrow;
526 helm of water breathing; 527 waterproof blanket; 528 plain blanket; 529 scroll of information;
530 mummy wrapping; 531 ancient mummy wrapping; 532 ankh; 533 papyrus scroll; 534 herb seed; 535 plant seed;
536 wand of far slaying; 537 fireproof blanket; 538 potion of cure corruption; 539 wand of ball lightning;
540 boots of the divine messenger; 541 huge iron hammer; 542 hammer of the gods;
543 Vovizo's mithril plate mail; 544 orcish dagger; 545 bloody dagger; 546 whip; 547 scourge;
548 intricate wooden shield; 549 small black shield; 550 scroll of increase melee accuracy;
551 scroll of increase melee damage; 552 scroll of defense; 553 scroll of protection; 554 whistle;
555 ring of speed; 556 boots of speed; 557 amulet of speed; 558 seven league boots; 559 bracers of speed;
560 ring of teleport control; 561 bandage; 562 orcish battle axe; 563 scroll of repair;
564 giant boar skull; 565 potion of potential strength; 566 potion of potential learning;
567 potion of potential willpower; 568 potion of potential dexterity; 569 potion of potential toughness;
570 potion of potential charisma; 571 potion of potential beauty; 572 potion of potential mana;
573 scroll of vermin control; 574 boots of great speed; 575 potion of boost speed; 576 Crown of Chaos;
577 Sceptre of Chaos; 578 alchemistic gloves; 579 black torc; 580 huge rock; 581 strange message;
582 Medal of Chaos; 583 helm of mental stability; 584 ring of mental stability; 585 ring of the clear mind;
586 rune-covered club; 587 glaive; 588 Shirt of the Saints; 589 scroll of warning; 590 heavy throwing club;
591 curved throwing club; 592 throwing club of death; 593 mithril drakish scurgar;
594 adamantium drakish scurgar; 595 eternium drakish scurgar; 596 drakish scurgar of returning;
597 drakish scurgar of death; 598 mithril two-handed sword; 599 adamantium two-handed sword;
600 eternium two-handed sword; 601 whip of slaughtering; 602 whip of the snake; 603 mithril halberd;
604 adamantium halberd; 605 eternium halberd; 606 halberd of defense; 607 two-handed sword of parrying;
608 knife of endurance; 609 robe of invisibility; 610 potion of raw chaos; 611 bracers of war;
612 Chaos Orb of Elemental Mana; 613 black rune-covered dagger; 614 black rune-covered dagger;
615 wand of item detection; 616 wand of gold detection; 617 wand of monster detection; 618 ratling pamphlet;
619 short bow of accuracy; 620 long bow of accuracy; 621 light crossbow of accuracy;
622 heavy crossbow of accuracy; 623 sling of accuracy; 624 sling of the long shot; 625 crumpled scroll;
626 rune-covered sling; 627 fine leather armor; 628 jet-black battle axe; 629 robes of resistance;
630 staff of the archmagi; 631 ring of immunity; 632 rune-covered heavy mace; 633 medium obsidian shield;
634 sapphire amulet; 635 crown of leadership; 636 dwarven pick axe; 637 crown of fire; 638 crown of ice;
639 crown of lightning; 640 potion of quickling blood; 641 potion of visibility; 642 iron gauntlets;
643 gloves of carrying; 644 javelin of death; 645 javelin of doom; 646 black hurthling quarrel;
647 long bow of hunting; 648 figurine of wondrous power; 649 black tome of Zozirevazi;
650 arrow of jelly slaying; 651 quarrel of jelly slaying; 652 shining long spear; 653 emerald dagger;
654 platinum girdle; 655 iron-shod quarterstaff; 656 mithril-shod quarterstaff;
657 adamantium-shod quarterstaff; 658 eternium-shod quarterstaff; 659 quicksilver quarterstaff;
660 Trident of the Red Rooster; 661 moloch armor; 662 fancy clothes; 663 ugly clothes;
664 blood-stained robe; 665 clean robe; 666 archery gloves; 667 boxing gloves; 668 studded gloves;
669 blank scroll; 670 weird tome; 671 ring mail; 672 mithril ring mail; 673 adamantium ring mail;
674 eternium ring mail; 675 splint mail; 676 mithril splint mail; 677 adamantium splint mail;
678 eternium splint mail; 679 magical writing set; 680 tract of chaos; 681 tract of balance;
682 tract of order; 683 rune-covered halberd; 684 axe of the minotaur emperor;
685 boots of the slow shuffle; 686 amulet of hunger; 687 ring of weakness; 688 ring of the fish;
689 scroll of cure blindness; 690 potion of stun recovery; 691 scroll of education; 692 piece of fish meat;
693 scroll of literacy check; 694 marble statue; 695 unfinished statue of an unquestionably famous hero;
696 ring of karmic absorption; 697 full plate armor; 698 mithril full plate armor;
699 adamantium full plate armor; 700 eternium full plate armor; 701 long spear; 702 mithril long spear;
703 adamantium long spear; 704 eternium long spear; 705 moloch boots; 706 spiked armor of chaos and terror;
707 spiked maul of devastation; 708 crowned spiked helmet of chaos lordship; 709 mithril short sword;
710 adamantium short sword; 711 eternium short sword; 712 mithril scalpel; 713 staff of Creation;
714 lump of clay; 715 rapier; 716 mithril rapier; 717 adamantium rapier; 718 eternium rapier; 719 sabre;
720 mithril sabre; 721 adamantium sabre; 722 eternium sabre; 723 sabre of swiftness; 724 fencing gloves;
725 fencing gloves of fidelity; 726 fencing gloves of speed; 727 fencing gloves of St. Rodorore;
728 rapier of the needle; 729 trollish war club; 730 sling bullet of dragon slaying;
731 sling bullet of giant slaying; 732 sling bullet of humanoid slaying; 733 sling bullet of insect slaying;
734 sling bullet of plant slaying; 735 sling bullet of undead slaying;
736 sling bullet of construct slaying; 737 amulet of resurrection; 738 tome of donors; 739 ruined libram;
740 staff of corruption dissemination; 741 staff of strength; 742 staff of learning; 743 staff of willpower;
744 staff of dexterity; 745 staff of toughness; 746 staff of charisma; 747 staff of beauty;
748 staff of perception; 749 staff of mana; 750 staff of the thunderclap; 751 staff of sensing traps;
752 staff of unearthing secrets; 753 staff of the swirling mind; 754 staff of rejuvenation;
755 staff of hair loss; 756 staff of the earthshaker; 757 staff of minor volcano summoning;
758 staff of dampening; 759 staff of recovery; 760 staff of nourishment; 761 staff of pain;
762 staff of undead slaying; 763 staff of mundane insights; 764 staff of magical insights;
765 staff of prayers; 766 staff of regeneration; 767 staff of purification; 768 staff of parting water;
769 staff of levitation; 770 wand of bunny summoning; 771 bracers of purity; 772 bracers of strength;
773 bracers of precision; 774 bracers of lifting; 775 bracers of boxing; 776 bracers of resilience;
777 bracers of empowerment; 778 bracers of piety; 779 robe of the eyes; 780 healer's robe;
781 robe of purity; 782 boots of levitation; 783 ring of levitation; 784 truesilver dagger;
785 truesilver long sword; 786 truesilver battle axe; 787 truesilver mace; 788 truesilver scale mail;
789 truesilver chain mail; 790 truesilver plate mail; 791 small truesilver shield;
792 medium truesilver shield; 793 large truesilver shield; 794 tower truesilver shield;
795 truesilver broadsword; 796 truesilver scimitar; 797 truesilver warhammer; 798 truesilver cap;
799 truesilver boots; 800 truesilver spear; 801 truesilver quarrel; 802 large truesilver hammer;
803 truesilver flail; 804 truesilver girdle; 805 truesilver sling bullet; 806 truesilver arrow;
807 truesilver two-handed sword; 808 truesilver halberd; 809 truesilver-shod quarterstaff;
810 truesilver ring mail; 811 truesilver splint mail; 812 truesilver full plate armor;
813 truesilver long spear; 814 truesilver short sword; 815 truesilver scalpel; 816 truesilver rapier;
817 truesilver sabre; 818 antediluvian scroll covered with dwarven runes; 819 mithril hand axe;
820 adamantium hand axe; 821 eternium hand axe; 822 truesilver hand axe;
823 antediluvian dwarven map fragment; 824 antediluvian dwarven map; 825 ancient dwarven key;
826 unpick axe; 827 stone heart; 828 gleaming dwarven rune axe; 829 gleaming dwarven shield;
830 bottle of antediluvian dwarven mead; 831 bottle of antediluvian elven wine; 832 heart of Velmara;
833 wand of Pelloran; 834 potion of self-mutilation; 835 gleaming sickle; 836 horn of plenty;
837 mushroom of the swirly mind; 838 fly mushroom; 839 mushroom of immobility;
840 mushroom of indomitability; 841 mushroom of hardiness; 842 muscle mushroom; 843 mushroom of the glow;
844 mushroom of energy; 845 mushroom of kaboom; 846 mushroom of resilience; 847 mushroom of ecstasy;
848 mushroom of purity; 849 mushroom of meditation; 850 mushroom of the inner light;
851 mushroom of shivering; 852 mushroom of lost thoughts; 853 curved dagger; 854 deformed mace;
855 vibrating rapier; 856 whip of the vampire snake; 857 rune-covered halberd; 858 executioners blade;
859 gleaming drakish scurgar; 860 twisted quarterstaff; 861 ring of the archmages;
862 helm of the Night Watchman; 863 quicksilver bracers; 864 lead great axe; 865 staff of wonder;
866 jet-black dagger; 867 mighty tower shield; 868 boots of the far wanderer; 869 thorny whip;
870 chain mail of the martyred crusader; 871 glowing gem; 872 karmic dragon scale mail;
873 circlet of the pure mind; 874 manacles of madness; 875 beheading axe; 876 glowing green cloak;
877 scroll of the finder; 878 intricate wooden staff; 879 wicked spear; 880 potion belt;
881 bracers of pure might; 882 robe of the master monk; 883 amulet of indomitable life;
884 black whip of extinction; 885 glistening scimitar; 886 lightning-etched boomerang;
887 tattered cloak of the dark souls; 888 cornucopia; 889 stone of the ages; 890 heavy spiked mace;
891 weird fire starter; 892 scroll of omnipotence; 893 chain mail of raw steel; 894 scroll of entropy;
895 prayer scroll;)names";

std::vector<std::string> ExpectedNames() {
  std::string text(kKindNames);
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::vector<std::string> names;
  std::stringstream stream(text);
  std::string entry;
  while (std::getline(stream, entry, ';')) {
    const size_t start = entry.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    entry = entry.substr(start);
    const size_t blank = entry.find(' ');
    EXPECT_EQ(std::stoi(entry.substr(0, blank)), static_cast<int>(names.size())) << entry;
    names.push_back(entry.substr(blank + 1));
  }
  return names;
}

const ItemDefinition& Row(int kind) { return ItemDefinitionTable[kind]; }
int Category(int kind) { return Row(kind).category & ~kArtifactBit; }
bool Artifact(int kind) { return (Row(kind).category & kArtifactBit) != 0; }

std::vector<ItemDefinition> TableCopy() {
  return std::vector<ItemDefinition>(ItemDefinitionTable.begin(), ItemDefinitionTable.end());
}

// Every test starts from a fresh game's item kinds.
class ItemKinds : public testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();  // a level of an earlier test could change the colours
    SeedRandom(20261214);
    Game.Identity.classIndex = 0;
    InitializeItemDefinitions();
  }
};

TEST(ItemTable, HasOneRowPerKindWithTheGamesNames) {
  ASSERT_EQ(ItemDefinitionCount(), kItemKindCount);
  const std::vector<std::string> names = ExpectedNames();
  ASSERT_EQ(names.size(), static_cast<size_t>(kItemKindCount));
  for (int kind = 0; kind < kItemKindCount; ++kind) EXPECT_EQ(Row(kind).name, names[kind]) << kind;
}

TEST(ItemTable, OnlyTheIntendedNamesRepeat) {
  std::map<std::string_view, std::vector<int>> kinds_by_name;
  for (int kind = 0; kind < kItemKindCount; ++kind) kinds_by_name[Row(kind).name].push_back(kind);
  std::vector<std::vector<int>> repeated;
  for (const auto& [name, kinds] : kinds_by_name)
    if (kinds.size() > 1) repeated.push_back(kinds);
  std::sort(repeated.begin(), repeated.end());
  EXPECT_EQ(repeated, (std::vector<std::vector<int>>{{77, 310}, {325, 475}, {613, 614}, {683, 857}}));
  EXPECT_EQ(Row(159).name, "si");
  EXPECT_EQ(Row(159).unknown_name, "strange item");
}

TEST(ItemTable, CategoriesHoldTheirFixedRowCounts) {
  const int expected[kItemCategoryCount] = {31, 68, 32, 28, 11, 15, 20, 38, 19, 142, 87, 16,
                                            62, 52, 8,  34, 30, 64, 50, 10, 57, 1,  21};
  int rows[kItemCategoryCount] = {};
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    ASSERT_GE(Category(kind), 0) << kind;
    ASSERT_LT(Category(kind), kItemCategoryCount) << kind;
    ++rows[Category(kind)];
  }
  for (int category = 0; category < kItemCategoryCount; ++category)
    EXPECT_EQ(rows[category], expected[category]) << ItemCategoryTable[category].name;
  EXPECT_EQ(ItemCategoryTable[19].glyph, '"');
  EXPECT_EQ(ItemCategoryTable[9].name, "One-handed weapons");
  EXPECT_EQ(MaterialNameTable[7], "various materials");
  EXPECT_EQ(MaterialNameTable[14], "truesilver");
}

TEST(ItemTable, ArtifactsAreTheFixedOnesAndAtMost88AreGenerated) {
  int artifacts = 0;
  int generated = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!Artifact(kind)) continue;
    ++artifacts;
    if (Row(kind).frequency != 0) ++generated;
    EXPECT_EQ(Row(kind).kind_flags & kKindFlagAffixes, 0u) << kind;
  }
  EXPECT_EQ(artifacts, 142);
  EXPECT_EQ(generated, 82);
  EXPECT_LE(generated, kArtifactGuardianNames);

  // The groups withdrawn at game start and the artifacts a profession may be
  // given are artifacts the generator can still make.
  const std::vector<int> may_be_generated = {
      281, 289, 298, 325, 326, 344, 348, 427, 586, 628, 632, 636, 653,  // group 1
      262, 282, 316, 542, 587, 630, 652,                                // group 2
      261, 312, 313, 310, 626, 356, 649,                                // groups 3 and 4
      543, 548, 549, 588, 629, 633, 635,                                // group 5
      263, 290, 407, 424, 428, 443, 540, 611, 631, 634, 642,            // group 6
      867, 627, 866, 861, 873, 882, 885, 705, 706, 707, 708, 727, 728, 713, 874};
  for (int kind : may_be_generated) {
    EXPECT_TRUE(Artifact(kind)) << kind;
    EXPECT_GT(Row(kind).frequency, 0) << kind;
  }
  // Kinds with a proper name, and the other kinds the game treats as artifacts.
  for (int kind : {196, 199, 252, 253, 613, 614, 654, 683, 827, 835, 853, 854, 855, 857, 858, 859, 860, 869, 871,
                   872, 875, 876, 878, 879, 886, 890, 159, 516, 880, 738, 739})
    EXPECT_TRUE(Artifact(kind)) << kind;
  // Kinds that wishes and the starting kit handle as ordinary kinds.
  for (int kind : {155, 106, 110, 170, 737, 601, 602, 242, 249, 558, 163, 164, 514, 680, 681, 682, 162, 318})
    EXPECT_FALSE(Artifact(kind)) << kind;
}

TEST(ItemTable, KeepsTheValuesOtherRulesRelyOn) {
  EXPECT_EQ(Category(37), kCategoryValuables);
  EXPECT_EQ(Row(37).weight, 0);
  EXPECT_EQ(Row(37).price, 1);
  EXPECT_EQ(Row(37).frequency, 50000);
  EXPECT_EQ(Row(37).material, kMaterialGold);
  EXPECT_EQ(Category(53), kCategoryMissiles);
  EXPECT_EQ(Category(580), kCategoryMissiles);
  EXPECT_EQ(Row(580).weight, 1000);
  EXPECT_EQ(Category(88), kCategoryBooks);
  EXPECT_EQ(Row(88).unknown_name, "tome");
  EXPECT_EQ(Row(88).charges, 6);
  EXPECT_EQ(Row(88).frequency, 20000);
  EXPECT_EQ(Category(103), kCategoryFood);
  EXPECT_EQ(Category(363), kCategoryTools);
  EXPECT_EQ(Category(648), kCategoryTools);
  EXPECT_EQ(Row(648).unknown_name, "figurine");
  EXPECT_EQ(Category(694), kCategoryTools);
  EXPECT_EQ(Row(694).frequency, 0);
  EXPECT_EQ(Category(155), kCategoryOneHandedWeapons);
  EXPECT_EQ(Row(155).unknown_name, "long sword");
  EXPECT_EQ(Row(155).alias, 4);
  EXPECT_EQ(Category(392), kCategoryGems);
  EXPECT_EQ(Row(392).unknown_name, "red gem");
  EXPECT_EQ(Row(403).unknown_name, "red gem");
  EXPECT_EQ(Category(283), kCategoryTools);
  EXPECT_EQ(Category(654), kCategoryGirdles);
  EXPECT_EQ(Row(654).frequency, 0);
  EXPECT_NE(Row(654).kind_flags & kKindFlagSpeed, 0u);
  EXPECT_EQ(Category(880), kCategoryGirdles);
  EXPECT_EQ(Row(880).unknown_name, "belt");
  EXPECT_EQ(Row(96).unknown_name, "watery potion");
  EXPECT_EQ(Row(738).unknown_name, "lavish libram");
  EXPECT_EQ(Row(339).price, 40);  // the scribing example: a fifth of it is 8
  EXPECT_EQ(Row(111).weight, 40);
  EXPECT_EQ(Category(516), kCategoryPotions);
  for (int kind : {830, 831, 242, 243, 244, 245, 246, 247, 248, 249}) EXPECT_EQ(Category(kind), kCategoryPotions);
  // Keys and herbs.
  for (int kind = kHexagonalKey; kind <= kSilverKey; ++kind) EXPECT_EQ(Category(kind), kCategoryTools) << kind;
  EXPECT_EQ(Category(825), kCategoryTools);
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const bool herb = (kind >= kStomafilliaHerb && kind <= kDemonDaisy) || (kind >= kSpenseweed && kind <= kMorgiaRoot);
    EXPECT_EQ(IsHerbType(kind), herb) << kind;
    if (herb) {
      EXPECT_EQ(Category(kind), kCategoryFood) << kind;
    }
  }
  // Ingots and ores are made of their metal.
  EXPECT_EQ(Row(73).material, kMaterialIron);
  EXPECT_EQ(Row(74).material, kMaterialMithril);
  EXPECT_EQ(Row(156).material, kMaterialAdamantium);
  EXPECT_EQ(Row(317).material, kMaterialEternium);
  for (int material = 0; material < kMaterialCount; ++material) {
    const int ingot = IngotOfMaterial(material);
    if (ingot != -1) {
      EXPECT_EQ(Row(ingot).material, material);
    }
  }
  EXPECT_EQ(Row(357).material, kMaterialIron);
  EXPECT_EQ(Row(360).material, kMaterialEternium);
  // The body armour a light-footed fighter starts in stays light enough.
  for (int kind : {8, 9, 10, 35}) EXPECT_LE(Row(kind).weight, 250) << kind;
  // Pairs take plural verbs.
  for (int kind : {9, 31, 32, 27, 40, 14, 588}) EXPECT_EQ(Row(kind).is_pair, 1) << kind;
}

// Nutrition of every food kind as the eating rules give it.
TEST(ItemTable, FoodCarriesTheEatingRulesNutrition) {
  const std::map<int, int> nutrition = {
      {21, 500},  {444, 500}, {22, 500},  {55, 100},  {56, 2000}, {57, 20},   {160, 20},  {161, 2000},
      {177, 1000}, {178, 20}, {179, 20},  {180, 0},   {181, 20},  {182, 20},  {183, 20},  {184, 20},
      {191, 100}, {192, 20},  {193, 20},  {194, 20},  {238, 500}, {239, 100}, {240, 500}, {241, 500},
      {458, 500}, {254, 100}, {255, 500}, {256, 20},  {257, 20},  {258, 20},  {383, 20},  {419, 1000},
      {420, 20},  {421, 500}, {457, 500}, {464, 1000}, {476, 500}, {534, 20}, {535, 20},  {692, 500}};
  for (const auto& [kind, value] : nutrition) {
    EXPECT_EQ(Category(kind), kCategoryFood) << kind;
    EXPECT_EQ(Row(kind).nutrition, value) << kind;
  }
  for (int kind = 837; kind <= 852; ++kind) EXPECT_EQ(Row(kind).nutrition, 20) << kind;
}

TEST(ItemTable, RechargeableKindsAreTheStaffsAndAFewArtifacts) {
  std::map<int, int> turns = {{630, 800}, {832, 1}, {836, 500}, {865, 12}, {878, 100}, {888, 750}};
  const int staffs[] = {80,  400,  1000, 750, 650, 1200, 400, 800,  750,  1500, 400,  300,  1000, 1000, 10000,
                        100, 777, 600,  400, 2000, 500, 400, 500, 2000, 2000, 2000, 2000, 2000, 200, 400};
  for (int n = 0; n < 30; ++n) turns[740 + n] = staffs[n];
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const bool rechargeable = (Row(kind).kind_flags & kKindFlagRechargeable) != 0;
    ASSERT_EQ(rechargeable, turns.count(kind) == 1) << kind;
    if (rechargeable) {
      EXPECT_EQ(Row(kind).special3, turns[kind]) << kind;
    }
  }
}

TEST(ItemTable, LaunchersAndAmmunitionCarryTheirPairingFlags) {
  const std::map<int, uint32_t> launchers = {
      {33, kKindFlagHandCrossbow}, {50, kKindFlagBow},      {52, kKindFlagSling},     {67, kKindFlagCrossbow},
      {76, kKindFlagBow},          {77, kKindFlagCrossbow}, {261, kKindFlagBow},      {310, kKindFlagCrossbow},
      {619, kKindFlagBow},         {620, kKindFlagBow},     {621, kKindFlagCrossbow}, {622, kKindFlagCrossbow},
      {623, kKindFlagSling},       {624, kKindFlagSling},   {626, kKindFlagSling},    {647, kKindFlagBow}};
  const uint32_t launcher_bits = kKindFlagBow | kKindFlagCrossbow | kKindFlagSling | kKindFlagHandCrossbow;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const uint32_t bits = Row(kind).kind_flags & launcher_bits;
    const auto found = launchers.find(kind);
    EXPECT_EQ(bits, found == launchers.end() ? 0u : found->second) << kind;
    EXPECT_EQ(Category(kind) == kCategoryMissileWeapons, found != launchers.end()) << kind;
  }
  // Sling ammunition: the rock, the bullets and the lump of clay; the golden
  // ball is slung by its own rule.
  std::set<int> sling_ammunition = {53, 714, 288, 805};
  for (int kind = 274; kind <= 278; ++kind) sling_ammunition.insert(kind);
  for (int kind = 730; kind <= 736; ++kind) sling_ammunition.insert(kind);
  for (int kind = 0; kind < kItemKindCount; ++kind)
    EXPECT_EQ((Row(kind).kind_flags & kKindFlagSlingAmmunition) != 0, sling_ammunition.count(kind) == 1) << kind;
  for (int kind : {51, 264, 265, 266, 267, 268, 286, 312, 523, 524, 525, 650, 806})
    EXPECT_NE(Row(kind).kind_flags & kKindFlagArrow, 0u) << kind;
  for (int kind : {68, 130, 151, 225, 269, 270, 271, 272, 273, 287, 313, 651, 801})
    EXPECT_NE(Row(kind).kind_flags & kKindFlagQuarrel, 0u) << kind;
  for (int kind : {34, 646}) EXPECT_NE(Row(kind).kind_flags & kKindFlagSmallQuarrel, 0u) << kind;
  EXPECT_NE(Row(650).kind_flags & kKindFlagSlaysJellies, 0u);
  EXPECT_NE(Row(651).kind_flags & kKindFlagSlaysJellies, 0u);
}

TEST(ItemTable, ReturningKitsAndSpeedItemsCarryTheirBits) {
  const std::set<int> returning = {107, 886, 69, 593, 594, 595, 596, 597, 859, 415, 416, 312, 313};
  const std::set<int> kits = {450, 463, 468, 522};
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    EXPECT_EQ((Row(kind).properties & kPropertyReturning) != 0, returning.count(kind) == 1) << kind;
    EXPECT_EQ((Row(kind).properties & kPropertySkillKit) != 0, kits.count(kind) == 1) << kind;
  }
  for (int kind : {555, 556, 557, 558, 559, 574, 654, 685, 726})
    EXPECT_NE(Row(kind).kind_flags & kKindFlagSpeed, 0u) << kind;
  EXPECT_LT(Row(685).charges, 0);  // the slow shuffle slows
  // Digging tools.
  for (int kind : {195, 636, 826}) EXPECT_NE(Row(kind).kind_flags & kKindFlagPickAxe, 0u) << kind;
  // Items that go to the tool slot.
  for (int kind : {23, 59, 65, 91, 283, 451, 463, 468, 522, 561, 648, 679, 81, 554, 411, 423, 192})
    EXPECT_NE(Row(kind).properties & kPropertyToolUse, 0u) << kind;
}

TEST(ItemTable, WeaponSkillsFollowTheThrowingRules) {
  // Spears and tridents are pole arms that fly as thrown spears.
  for (int kind : {60, 129, 150, 224, 326, 368, 446, 447, 462, 495, 660, 800})
    EXPECT_EQ(Row(kind).weapon_skill, 7) << kind;
  for (int kind : {42, 70, 126, 131, 147, 152, 221, 226, 541, 542, 797, 802}) {
    EXPECT_TRUE(IsHammerType(kind)) << kind;
    EXPECT_EQ(Row(kind).weapon_skill, 2) << kind;
  }
  EXPECT_NE(Row(189).weapon_skill, 5);  // the great axe flies as an axe by its own rule
  EXPECT_EQ(Row(53).weapon_skill, 15);  // rocks are thrown
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const int category = Category(kind);
    const int skill = Row(kind).weapon_skill;
    if (category == kCategoryShields) {
      EXPECT_EQ(skill, 18) << kind;
    }
    if (category == kCategoryOneHandedWeapons || category == kCategoryTwoHandedWeapons) {
      EXPECT_GE(skill, 0) << kind;
      EXPECT_LE(skill, 17) << kind;
    }
    // Missiles are shot from their launcher or thrown with a thrown skill.
    if (category == kCategoryMissiles) {
      EXPECT_GE(skill, 10) << kind;
    }
    // Whatever returns when thrown can be thrown.
    if ((Row(kind).properties & kPropertyReturning) != 0 &&
        (Row(kind).kind_flags & (kKindFlagArrow | kKindFlagQuarrel)) == 0) {
        EXPECT_TRUE(skill == 1 || (skill >= 13 && skill <= 17)) << kind;
    }
  }
}

TEST(ItemTable, TruesilverKindsMirrorTheirMithrilKinds) {
  std::vector<std::pair<int, int>> pairs;
  for (int n = 0; n <= 20; ++n) pairs.push_back({113 + n, 784 + n});
  for (auto pair : std::vector<std::pair<int, int>>{{275, 805}, {523, 806}, {598, 807}, {603, 808}, {656, 809},
                                                    {672, 810}, {676, 811}, {698, 812}, {702, 813}, {709, 814},
                                                    {712, 815}, {716, 816}, {720, 817}, {819, 822}})
    pairs.push_back(pair);
  for (auto [mithril, truesilver] : pairs) {
    EXPECT_EQ(Row(mithril).material, kMaterialMithril) << mithril;
    EXPECT_EQ(Row(truesilver).material, kMaterialTruesilver) << truesilver;
    EXPECT_EQ(Category(mithril), Category(truesilver)) << truesilver;
  }
}

TEST(ItemTable, WeaponExperienceTracksBelongToBloodDrinkingWeapons) {
  const uint32_t tracks = kKindFlagParryTrack | kKindFlagBlockTrack | kKindFlagPrecisionTrack |
                          kKindFlagLethalityTrack | kKindFlagInfluenceTrack;
  int drinkers = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const uint32_t flags = Row(kind).kind_flags;
    if ((flags & kKindFlagWeaponExperience) == 0) {
      EXPECT_EQ(flags & tracks, 0u) << kind;
      continue;
    }
    ++drinkers;
    EXPECT_TRUE(Category(kind) == kCategoryOneHandedWeapons || Category(kind) == kCategoryTwoHandedWeapons) << kind;
    EXPECT_NE(flags & (tracks | kKindFlagSpeed), 0u) << kind;
    // The influence track raises an attribute, so it needs one to name.
    if ((flags & kKindFlagInfluenceTrack) != 0) {
      EXPECT_NE(Row(kind).properties & kPropertyAttribute, 0u) << kind;
    }
  }
  EXPECT_GT(drinkers, 0);
}

TEST(ItemTable, ValuesStayInTheirRanges) {
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const ItemDefinition& row = Row(kind);
    EXPECT_GE(row.level, 1) << kind;
    EXPECT_LE(row.level, kMaxItemLevel) << kind;
    EXPECT_GE(row.frequency, 0) << kind;
    EXPECT_LE(row.frequency, kMostItemFrequency) << kind;
    EXPECT_GE(row.color, -1) << kind;
    EXPECT_LE(row.color, 15) << kind;
    EXPECT_GE(row.weight, 0) << kind;
    EXPECT_GE(row.price, 1) << kind;
    EXPECT_EQ(row.memax_damage % row.memin_damage, 0) << kind;  // whole dice
    EXPECT_EQ(row.mimax_damage % row.mimin_damage, 0) << kind;
    if (row.alias != -1) {
      EXPECT_EQ(Category(row.alias), Category(kind)) << kind;
    }
    if (Category(kind) != kCategoryFood) {
      EXPECT_EQ(row.nutrition, 0) << kind;
    }
    EXPECT_FALSE(row.plural.empty() && !Artifact(kind)) << kind;
  }
}

TEST(ItemTable, AppearancesAreDistinctWithinACategory) {
  std::map<std::pair<int, std::string_view>, std::vector<int>> looks;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    const ItemDefinition& row = Row(kind);
    if (row.unknown_name.empty()) {
      EXPECT_TRUE(row.unknown_plural.empty()) << kind;
      continue;
    }
    EXPECT_FALSE(row.unknown_plural.empty()) << kind;
    // A kind that imitates an ordinary kind wears that kind's own name.
    if (row.alias != -1 && row.unknown_name == Row(row.alias).name) continue;
    looks[{Category(kind), row.unknown_name}].push_back(kind);
  }
  const std::set<std::vector<int>> glass_and_gem = {{392, 403}, {393, 404}, {394, 405}, {399, 406}, {401, 402}};
  int appearances = 0;
  for (const auto& [look, kinds] : looks) {
    ++appearances;
    if (kinds.size() > 1) {
      EXPECT_EQ(glass_and_gem.count(kinds), 1u) << look.second;
    }
  }
  EXPECT_GE(appearances, 300);
}

TEST(ItemTableCheck, TheRealTableIsSound) {
  EXPECT_EQ(FindItemDefinitionProblem(TableCopy()), "");
}

TEST(ItemTableCheck, BrokenRowsGiveTheStartUpMessages) {
  struct Case {
    int kind;
    void (*spoil)(ItemDefinition&);
    const char* message;
  };
  const Case cases[] = {
      {5, [](ItemDefinition& row) { row.memin_damage = 0; },
       "Invalid 'memin_damage' for item #5 (battle axe, 0) [I_R_OF_PROTECTION: ring of protection, 1] "
       "[item before: long sword, 1]."},
      {0, [](ItemDefinition& row) { row.memin_damage = -2; },
       "Invalid 'memin_damage' for item #0 (dagger, -2) [I_R_OF_PROTECTION: ring of protection, 1] "
       "[item before: -, 0]."},
      {4, [](ItemDefinition& row) { row.memax_damage = 0; }, "Invalid 'memax_damage' for item #4 (long sword, 0)."},
      {51, [](ItemDefinition& row) { row.mimin_damage = 0; }, "Invalid 'mimin_damage' for item #51 (arrow, 0)."},
      {53, [](ItemDefinition& row) { row.mimax_damage = -1; }, "Invalid 'mimax_damage' for item #53 (rock, -1)."},
      {740, [](ItemDefinition& row) { row.special3 = 0; },
       "Invalid 'special3' for item #740 (staff of corruption dissemination, 0)."},
      {21, [](ItemDefinition& row) { row.category = 23; }, "Invalid 'category' for item #21 (iron ration, 23)."},
      {21, [](ItemDefinition& row) { row.material = 15; }, "Invalid 'material' for item #21 (iron ration, 15)."},
  };
  for (const Case& c : cases) {
    std::vector<ItemDefinition> table = TableCopy();
    c.spoil(table[c.kind]);
    EXPECT_EQ(FindItemDefinitionProblem(table), c.message);
  }
  // A rechargeable flag on a kind without recharge turns is refused too.
  std::vector<ItemDefinition> table = TableCopy();
  table[21].kind_flags |= kKindFlagRechargeable;
  EXPECT_EQ(FindItemDefinitionProblem(table), "Invalid 'special3' for item #21 (iron ration, 0).");
}

TEST(ItemTableCheck, EveryGeneratedArtifactNeedsAGuardianName) {
  std::vector<ItemDefinition> table = TableCopy();
  int generated = 0;
  for (const ItemDefinition& row : table)
    if ((row.category & kArtifactBit) != 0 && row.frequency != 0) ++generated;
  // Make artifacts of ordinary kinds until one more than the names allow.
  for (int kind = 0; generated <= kArtifactGuardianNames; ++kind) {
    if ((table[kind].category & kArtifactBit) != 0 || table[kind].frequency == 0) continue;
    table[kind].category |= kArtifactBit;
    ++generated;
  }
  EXPECT_EQ(FindItemDefinitionProblem(table),
            "Create more guardian names... there are 89 non-unique artifacts and but 88 guardian names.");
}

using test::QuietFailure;

TEST(ItemTableCheckDeathTest, TheStartUpCheckStopsOnABrokenRow) {
  test::TempHome home;
  SetUpUserFolders();
  std::vector<ItemDefinition> table = TableCopy();
  table[740].special3 = 0;
  EXPECT_EXIT((QuietFailure(), CheckItemDefinitionTable(table)),
              testing::ExitedWithCode(1),
              "Invalid 'special3' for item #740\\s+\\(staff\\s+of\\s+corruption\\s+dissemination,\\s+0\\)\\.");
}

TEST_F(ItemKinds, ANewGameRestoresTheStartingWeights) {
  const ItemDefinition before = Row(261);
  SetFrequencyOfType(261, 0);  // the elven long bow was made
  SetFrequencyOfType(kSpellbook, 5000);
  RecomputeItemFrequencySums();
  EXPECT_EQ(FrequencyOfType(261), 0);
  InitializeItemDefinitions();
  EXPECT_EQ(FrequencyOfType(261), before.frequency);
  EXPECT_EQ(FrequencyOfType(kSpellbook), 20000);
  EXPECT_EQ(FindItemDefinitionProblem(TableCopy()), "");
}

TEST_F(ItemKinds, ANewGameForgetsKnowledgeAndCreatedCounts) {
  SetItemTypeKnown(kPotionOfHealing, true);
  SetItemTypeIdentified(kPotionOfHealing, true);
  CountItemTypeCreation(261);
  CountItemTypeCreation(261);
  CountItemTypeCreation(kDagger);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfHealing));
  EXPECT_EQ(CountKnownItemTypes(), 1);
  EXPECT_EQ(ItemTypeCreationCount(261), 2);
  EXPECT_EQ(CountCreatedArtifacts(), 1);  // the dagger is no artifact
  InitializeItemDefinitions();
  EXPECT_FALSE(IsItemTypeKnown(kPotionOfHealing));
  EXPECT_FALSE(WasItemTypeIdentified(kPotionOfHealing));
  EXPECT_FALSE(WasItemTypeCreated(261));
  EXPECT_EQ(CountKnownItemTypes(), 0);
  EXPECT_EQ(CountCreatedArtifacts(), 0);
}

TEST_F(ItemKinds, SumsFollowTheFrequencyColumn) {
  long long total = 0;
  long long artifacts = 0;
  long long potions = 0;
  long long up_to_level_five = 0;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    total += Row(kind).frequency;
    if (Artifact(kind)) artifacts += Row(kind).frequency;
    if (Category(kind) == kCategoryPotions) potions += Row(kind).frequency;
    if (Row(kind).level <= 5) up_to_level_five += Row(kind).frequency;
  }
  EXPECT_EQ(TotalItemFrequency(), total);
  EXPECT_EQ(ArtifactFrequencyTotal(), artifacts);
  EXPECT_EQ(CategoryFrequency(kCategoryPotions), potions);
  EXPECT_EQ(CategoryRowCount(kCategoryPotions), 64);
  EXPECT_EQ(CumulativeLevelFrequency(5), up_to_level_five);
  EXPECT_EQ(CumulativeLevelFrequency(kMaxItemLevel), total);

  Game.Identity.classIndex = 1;  // a Paladin finds fewer spellbooks
  SetSpellbookFrequencyForClass();
  EXPECT_EQ(FrequencyOfType(kSpellbook), 5000);
  EXPECT_EQ(TotalItemFrequency(), total - 15000);
  Game.Identity.classIndex = 5;
  SetSpellbookFrequencyForClass();
  EXPECT_EQ(FrequencyOfType(kSpellbook), 20000);

  // Weights whose sum passes 32 bits neither wrap nor overflow.
  SetFrequencyOfType(kDagger, INT32_MAX);
  SetFrequencyOfType(kClub, INT32_MAX);
  RecomputeItemFrequencySums();
  EXPECT_EQ(TotalItemFrequency(), INT32_MAX);
  EXPECT_EQ(CategoryFrequency(Category(0)), INT32_MAX);
}

TEST_F(ItemKinds, TheNameIndexIgnoresCase) {
  std::set<int> seen;
  for (int n = 0; n < kItemKindCount; ++n) seen.insert(ItemKindByNameIndex(n));
  EXPECT_EQ(seen.size(), static_cast<size_t>(kItemKindCount));
  auto lower = [](std::string_view name) {
    std::string text(name);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  for (int n = 1; n < kItemKindCount; ++n)
    EXPECT_LE(lower(Row(ItemKindByNameIndex(n - 1)).name), lower(Row(ItemKindByNameIndex(n)).name)) << n;
  // "Chaos Orb of Elemental Air" sorts among the c's, not before the a's.
  const std::vector<int> index = [] {
    std::vector<int> kinds;
    for (int n = 0; n < kItemKindCount; ++n) kinds.push_back(ItemKindByNameIndex(n));
    return kinds;
  }();
  const auto orb = std::find(index.begin(), index.end(), 303) - index.begin();
  const auto cudgel = std::find(index.begin(), index.end(), 324) - index.begin();
  EXPECT_LT(orb, cudgel);
  EXPECT_GT(orb, std::find(index.begin(), index.end(), 0) - index.begin() - 200);
}

TEST_F(ItemKinds, TheShuffleSwapsOnlyWithinACategoryAndAMaterial) {
  const std::set<int> keep_their_look = {96, 98, 362, 385, 388, 770, 818};
  int swapped = 0;
  for (uint32_t seed : {1u, 77u, 20261214u}) {
    SeedRandom(seed);
    InitializeItemDefinitions();
    std::vector<int> shown_by(kItemKindCount, 0);
    for (int kind = 0; kind < kItemKindCount; ++kind) {
      const int look = AppearanceOfType(kind);
      ++shown_by[look];
      if (look == kind) continue;
      ++swapped;
      EXPECT_EQ(Category(look), Category(kind)) << kind;
      EXPECT_EQ(Row(look).material, Row(kind).material) << kind;
      EXPECT_FALSE(Artifact(kind)) << kind;
      EXPECT_NE(Row(kind).frequency, 0) << kind;
      EXPECT_FALSE(Row(look).unknown_name.empty()) << kind;
      EXPECT_EQ(keep_their_look.count(kind), 0u) << kind;
      EXPECT_EQ(UnidentifiedNameOfType(kind), Row(look).unknown_name);
      EXPECT_EQ(ColorOfType(kind), Row(look).color);
    }
    // Every appearance is worn by exactly one kind.
    EXPECT_EQ(std::count(shown_by.begin(), shown_by.end(), 1), kItemKindCount);
    EXPECT_EQ(DisplayNameOfType(kPotionOfWater), "watery potion");
    EXPECT_EQ(DisplayNameOfType(kDagger), "dagger");
  }
  EXPECT_GT(swapped, 100);
}

TEST_F(ItemKinds, TheSameGeneratorStateGivesTheSameAppearances) {
  SeedRandom(4242);
  const RandomGeneratorState start = GetRandomGeneratorState();
  InitializeItemDefinitions();
  std::vector<int> first;
  for (int kind = 0; kind < kItemKindCount; ++kind) first.push_back(AppearanceOfType(kind));
  SetRandomGeneratorState(start);
  InitializeItemDefinitions();
  for (int kind = 0; kind < kItemKindCount; ++kind) EXPECT_EQ(AppearanceOfType(kind), first[kind]) << kind;
}

TEST_F(ItemKinds, AnAliasLendsItsLookUntilTheKindIsKnown) {
  EXPECT_EQ(AppearanceOfTypeWithAlias(kSwordOfSharpness, 0), AppearanceOfType(kLongSword));
  EXPECT_EQ(AppearanceOfTypeWithAlias(kSwordOfSharpness, 1), AppearanceOfType(kSwordOfSharpness));
  SetItemTypeKnown(kSwordOfSharpness, true);
  EXPECT_EQ(AppearanceOfTypeWithAlias(kSwordOfSharpness, 0), AppearanceOfType(kSwordOfSharpness));
  EXPECT_EQ(AppearanceOfTypeWithAlias(kDagger, 0), AppearanceOfType(kDagger));
}

TEST_F(ItemKinds, SimpleIdOfTypeDrawsKindsOfTheCategoryByWeight) {
  std::map<int, int> drawn;
  for (int n = 0; n < 2000; ++n) {
    const int kind = SimpleIdOfType(kCategoryWands);
    EXPECT_EQ(Category(kind), kCategoryWands);
    EXPECT_NE(Row(kind).frequency, 0);
    ++drawn[kind];
  }
  EXPECT_GT(drawn[100], drawn[318]);  // magic missiles are common, wishing is rare
  EXPECT_EQ(drawn.count(833), 0u);    // the wand of Pelloran is never drawn
}

TEST_F(ItemKinds, HerbsGrowByTheSquaresRemainder) {
  // Remainders 3, 4 and 5 always give the same herb.
  EXPECT_EQ(HerbKindForSquare(0, 4), 192);
  EXPECT_EQ(HerbKindForSquare(0, 3), 193);
  EXPECT_EQ(HerbKindForSquare(0, 2), 194);
  Game.Identity.classIndex = 13;  // a Farmer of high level finds the better herbs
  Game.Vitals.level = 20;
  for (int y = 0; y < 40; ++y) EXPECT_TRUE(IsHerbType(HerbKindForSquare(3, y))) << y;
  std::set<int> at_remainder_zero;
  for (int n = 0; n < 200; ++n) at_remainder_zero.insert(HerbKindForSquare(0, 0));
  EXPECT_EQ(at_remainder_zero, (std::set<int>{177, 180}));
  Game.Vitals.level = 1;
  Game.Identity.classIndex = 0;
}

TEST_F(ItemKinds, MaterialsAndSynonymsFollowTheRules) {
  EXPECT_TRUE(IsMetalMaterial(kMaterialIron));
  EXPECT_TRUE(IsMetalMaterial(kMaterialTruesilver));
  EXPECT_FALSE(IsMetalMaterial(kMaterialStone));
  EXPECT_TRUE(IsNobleMetalMaterial(kMaterialGold));
  EXPECT_FALSE(IsNobleMetalMaterial(kMaterialMithril));
  EXPECT_EQ(IngotOfMaterial(kMaterialWood), -1);
  EXPECT_EQ(MaterialName(kMaterialAdamantium), "adamantium");
  EXPECT_EQ(SynonymCountOfType(339), 4);
  EXPECT_EQ(SynonymNamesOfType(339)[2], "scroll of chaos resistance");
  EXPECT_EQ(SynonymPluralsOfType(339)[3], "scrolls of chaos removal");
  EXPECT_EQ(SynonymCountOfType(89), 0);
  EXPECT_TRUE(IsChaosOrbType(612));
  EXPECT_FALSE(IsChaosOrbType(306));
  EXPECT_EQ(WeaponSkillOfType(-1), -1);
  EXPECT_EQ(WeaponEventTypeOfType(-1), -1);
  EXPECT_EQ(CategoryName(kCategoryGems), "Gems");
}

TEST_F(ItemKinds, TheDistributionListsEveryCategory) {
  const std::vector<std::string> lines = ItemDistributionLines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kItemCategoryCount + 2));
  EXPECT_EQ(lines[0], "Item Distribution:");
  EXPECT_EQ(lines[22], Format("Valuables: %d%% (50000 of %d, 1 of %d)", 5000000 / TotalItemFrequency(),
                              TotalItemFrequency(), kItemKindCount));
  EXPECT_EQ(lines.back().rfind("Artifacts: ", 0), 0u);
}

using ItemDistributionScreen = test::HeadlessCommandTest;

// The screen shows the lines a page at a time, the last one (the
// artifacts) after the first page is passed.
TEST_F(ItemDistributionScreen, ShowsEveryLineAPageAtATime) {
  const std::vector<std::string> lines = ItemDistributionLines();
  Type("  ");
  ShowItemDistribution();
  ASSERT_EQ(test::screens_at_keys.size(), 2u);
  const std::string& first = test::screens_at_keys[0];
  EXPECT_NE(first.find(lines[0]), std::string::npos) << first;
  EXPECT_NE(first.find(lines[1]), std::string::npos) << first;
  EXPECT_NE(first.find("[Press SPACE to continue]"), std::string::npos) << first;
  EXPECT_EQ(first.find("Artifacts: "), std::string::npos) << first;
  const std::string& last = test::screens_at_keys[1];
  EXPECT_NE(last.find(lines.back()), std::string::npos) << last;
  EXPECT_TRUE(test::command_keys.empty());
}

}  // namespace
}  // namespace varn
