// The plain and the race-dependent tastes of corpses, by monster kind.
#include "data/corpse_taste_table.h"

namespace varn {

namespace {

constexpr std::string_view kGoblinTaste = "This meal does not sit well with you.";
constexpr std::string_view kGoblinToOrcs = "A little tough but tasty nonetheless.";
constexpr std::string_view kUneasy = "feel uneasy.";

constexpr CorpseTasteRow kTasteRows[] = {
    {2, "Tastes like chicken.", ""},  // large bat
    {18, "Tastes like chicken.", ""},  // giant bat
    {19, "Tastes like chicken.", ""},  // huge bat
    {3, "Mmmh... tasty.", ""},  // giant rat
    {7, "Mmmh... tasty.", ""},  // wild cat
    {35, "Mmmh... tasty.", ""},  // cave tiger
    {86, "Mmmh... tasty.", ""},  // silver wolf
    {133, "Mmmh... tasty.", ""},  // cave lion
    {419, "Mmmh... tasty.", ""},  // gargantuan rat
    {9, "Yuck... slimy.", ""},  // giant frog
    {288, "Yuck... slimy.", ""},  // giant eel
    {13, "This meat tastes rotten.", ""},  // gnoll
    {123, "This meat tastes rotten.", ""},  // large gnoll
    {124, "This meat tastes rotten.", ""},  // gnoll chieftain
    {45, "Munch! Munch! Munch!", ""},  // doppelganger
    {202, "Munch! Munch! Munch!", ""},  // greater doppelganger
    {61, "Tasty. Crispy. Good!", ""},  // griffon
    {70, "Tasty. Crispy. Good!", ""},  // hippogriff
    {75, "This meat tasted very dull.", ""},  // jackal
    {113, "This meat tasted very dull.", ""},  // wolf
    {329, "This meat tasted very dull.", ""},  // large jackal
    {115, "This meat tastes foul.", ""},  // owlbear
    {131, "Foul meat... not your taste.", ""},  // hyena
    {185, kUneasy, ""},  // swordsman
    {186, kUneasy, ""},  // master swordsman
    {432, "Tastes like ancient pork...", ""},  // antediluvian orc
    {433, "Tastes like ancient pork...", ""},  // antediluvian orc chieftain
    {476, "Antediluvian meat! A very strange sensation...", ""},  // triceratops
    {477, "Antediluvian meat! A very strange sensation...", ""},  // ankylosaurus
    {478, "Antediluvian meat! A very strange sensation...", ""},  // entelodon
    {479, "Antediluvian meat! A very strange sensation...", ""},  // pteranodon
    {0, kGoblinTaste, kGoblinToOrcs},  // goblin
    {4, kGoblinTaste, kGoblinToOrcs},  // hobgoblin
    {15, kGoblinTaste, kGoblinToOrcs},  // hobgoblin leader
    {28, kGoblinTaste, kGoblinToOrcs},  // lizard man
    {120, kGoblinTaste, kGoblinToOrcs},  // hobgoblin chief
    {225, kGoblinTaste, kGoblinToOrcs},  // goblin rockthrower
    {322, kGoblinTaste, kGoblinToOrcs},  // goblin slavemaster
    {323, kGoblinTaste, kGoblinToOrcs},  // goblin chieftain
    {324, kGoblinTaste, kGoblinToOrcs},  // goblin berserker
    {67, "Very greasy meat... almost too fat to eat.", "Yum!"},  // black hurthling
    {282, kUneasy, "Yum!"},  // farmer
    {310, kUneasy, "Yum!"},  // bandit
    {311, kUneasy, "Yum!"},  // outlaw
    {312, kUneasy, "Yum!"},  // beggar
    {313, kUneasy, "Yum!"},  // cutpurse
    {314, kUneasy, "Yum!"},  // mugger
    {315, kUneasy, "Yum!"},  // assassin
    {351, kUneasy, "Yum!"},  // barbarian
    {352, kUneasy, "Yum!"},  // barbarian leader
    {353, kUneasy, "Yum!"},  // outlaw leader
    {364, kUneasy, "Yum!"},  // raider lord
    {365, kUneasy, "Yum!"},  // raider
    {380, kUneasy, "Yum!"},  // master assassin
};

}  // namespace

constinit const std::span<const CorpseTasteRow> CorpseTasteTable{kTasteRows};

}  // namespace varn
