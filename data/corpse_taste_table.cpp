// The plain and the race-dependent tastes of corpses, by monster kind.
#include "data/corpse_taste_table.h"

namespace varn {

namespace {

constexpr std::string_view kGoblinTaste = "This meal does not sit well with you.";
constexpr std::string_view kGoblinToOrcs = "A little tough but tasty nonetheless.";
constexpr std::string_view kUneasy = "feel uneasy.";

constexpr CorpseTasteRow kTasteRows[] = {
    {2, "Tastes like chicken.", ""},
    {18, "Tastes like chicken.", ""},
    {19, "Tastes like chicken.", ""},
    {3, "Mmmh... tasty.", ""},
    {7, "Mmmh... tasty.", ""},
    {35, "Mmmh... tasty.", ""},
    {86, "Mmmh... tasty.", ""},
    {133, "Mmmh... tasty.", ""},
    {419, "Mmmh... tasty.", ""},
    {9, "Yuck... slimy.", ""},
    {288, "Yuck... slimy.", ""},
    {13, "This meat tastes rotten.", ""},
    {123, "This meat tastes rotten.", ""},
    {124, "This meat tastes rotten.", ""},
    {45, "Munch! Munch! Munch!", ""},
    {202, "Munch! Munch! Munch!", ""},
    {61, "Tasty. Crispy. Good!", ""},
    {70, "Tasty. Crispy. Good!", ""},
    {75, "This meat tasted very dull.", ""},
    {113, "This meat tasted very dull.", ""},
    {329, "This meat tasted very dull.", ""},
    {115, "This meat tastes foul.", ""},
    {131, "Foul meat... not your taste.", ""},
    {185, kUneasy, ""},
    {186, kUneasy, ""},
    {432, "Tastes like ancient pork...", ""},
    {433, "Tastes like ancient pork...", ""},
    {476, "Antediluvian meat! A very strange sensation...", ""},
    {477, "Antediluvian meat! A very strange sensation...", ""},
    {478, "Antediluvian meat! A very strange sensation...", ""},
    {479, "Antediluvian meat! A very strange sensation...", ""},
    {0, kGoblinTaste, kGoblinToOrcs},
    {4, kGoblinTaste, kGoblinToOrcs},
    {15, kGoblinTaste, kGoblinToOrcs},
    {28, kGoblinTaste, kGoblinToOrcs},
    {120, kGoblinTaste, kGoblinToOrcs},
    {225, kGoblinTaste, kGoblinToOrcs},
    {322, kGoblinTaste, kGoblinToOrcs},
    {323, kGoblinTaste, kGoblinToOrcs},
    {324, kGoblinTaste, kGoblinToOrcs},
    {67, "Very greasy meat... almost too fat to eat.", "Yum!"},
    {282, kUneasy, "Yum!"},
    {310, kUneasy, "Yum!"},
    {311, kUneasy, "Yum!"},
    {312, kUneasy, "Yum!"},
    {313, kUneasy, "Yum!"},
    {314, kUneasy, "Yum!"},
    {315, kUneasy, "Yum!"},
    {351, kUneasy, "Yum!"},
    {352, kUneasy, "Yum!"},
    {353, kUneasy, "Yum!"},
    {364, kUneasy, "Yum!"},
    {365, kUneasy, "Yum!"},
    {380, kUneasy, "Yum!"},
};

}  // namespace

constinit const std::span<const CorpseTasteRow> CorpseTasteTable{kTasteRows};

}  // namespace varn
