// The feature texts (see data/feature_text_table.h), one row per feature or
// run of features that read alike.
#include "data/feature_text_table.h"

namespace varn {

namespace {

using enum FeatureRule;
using enum FeatureVoice;

// Shared by features 25 to 28 and 33, which carry it as both the seen and the unseen label.
// Changing it here changes the label for all of them.
constexpr const char* kPhenomenon = "Phenomenon discovered.";

// The rows cover features 1 to 44 in rising order, without gaps or overlaps. Trailing fields left
// out become nullptr, so a row that needs only the alternative text, such as 37, must write out
// both labels as nullptr. Rows 10, 16, 38 and 44 have no texts, which leaves the wording to their
// rule. Texts with %s (5, 11, 13 and the alternative of 37) need an argument, so their rule can't
// simply become kTextsOnly. The web texts of 12 begin in lower case yet are kPlain: they are
// fragments that need a lead-in other than "You ".
constexpr FeatureText kFeatureTexts[] = {
    {1, 1, kStairsDown, kPlain, "There is a stair leading downwards here.", kPlain,
     "Something seems to be leading downwards here."},
    {2, 2, kStairsUp, kPlain, "There is a stair leading upwards here.", kPlain,
     "Something seems to be leading upwards here."},
    {3, 3, kStairsDown, kPlain, "There is a stair leading downwards here.", kPlain,
     "Something seems to be leading downwards here."},
    {4, 4, kStairsUp, kPlain, "There is a stair leading upwards here.", kPlain,
     "Something seems to be leading upwards here."},
    {5, 5, kAltar, kYou, "see an ancient altar of %s.", kYou, "stumble against some stone block."},
    {6, 6, kUnseenUnlessLevitating, kYou, "see a small hole in the ground.", kYou,
     "nearly fall into a small hole in the ground."},
    {7, 7, kTextsOnly, kYou, "see a crumpled hole in the ground.", kPlain,
     "The floor is very rough here."},
    {8, 8, kPit, kYou, "see a pit in the ground.", kPlain, "The floor is very steep here."},
    {9, 9, kBeeHive, kPlain, "A really large bee hive is located at this place!", kYou,
     "stumble against something large and sticky."},
    {10, 10, kHiddenTrap, kPlain, nullptr, kPlain, nullptr},
    {11, 11, kKnownTrap, kYou, "see %s.", kYou, "see %s."},
    {12, 12, kWeb, kPlain, "a huge and quite strong web!", kPlain, "something sticky and dusty!"},
    {13, 13, kPool, kPlain, "You see a %s pool.", kPlain, "Your feet suddenly feel wet."},
    {14, 14, kTextsOnly, kPlain, "An old forge is standing here.", kPlain,
     "A lot of stuff seems to be standing around here."},
    {15, 15, kGrave, kYou, "stumble upon a grave.", kYou, "stumble upon a grave."},
    {16, 16, kChaosGate, kPlain, nullptr, kPlain, nullptr},
    {17, 17, kTextsOnly, kPlain, "Some herb bushes full of blossoms are growing here.", kPlain,
     "Some herb bushes full of blossoms are growing here.", "Herbs discovered."},
    {18, 18, kTextsOnly, kPlain, "Some strong herb bushes are growing here.", kPlain,
     "Some strong herb bushes are growing here.", "Herbs discovered."},
    {19, 19, kTextsOnly, kPlain, "Some withered herb bushes are growing here.", kPlain,
     "Some withered herb bushes are growing here.", "Herbs discovered."},
    {20, 22, kTextsOnly, kPlain, "Some kind of herb bushes seem to be growing in this spot.", kPlain,
     "Something seems to be growing here.", "Herbs discovered.", "Plants discovered."},
    {23, 24, kMachine, kYou,
     "are standing in front of a strange machine with a lever on the right side.", kYou,
     "stumble against some kind of box."},
    {25, 25, kTextsOnly, kYou, "face a man-high stone column with a round opening in the center.",
     kYou, "stumble against some kind of stone column.", kPhenomenon, kPhenomenon},
    {26, 26, kTextsOnly, kYou, "face a man-high bonfire.", kYou,
     "nearly stumble into some kind of large fire.", kPhenomenon, kPhenomenon},
    {27, 27, kTextsOnly, kYou, "face a man-high whirlwind rising out of a hole in the ground.", kYou,
     "are standing in a very stormy place.", kPhenomenon, kPhenomenon},
    {28, 28, kUnseenUnlessLevitating, kYou, "face a shimmering pool of unknown depth.", kYou,
     "nearly fall into some kind of pool.", kPhenomenon, kPhenomenon},
    {29, 32, kTextsOnly, kYou, "suddenly feel in touch with nature.", kYou,
     "suddenly feel in touch with nature."},
    {33, 33, kTextsOnly, kYou,
     "face a strange small rift in the air leading into unknown dimensions of pure energy.", kYou,
     "sense some supernatural phenomenon in this place.", kPhenomenon, kPhenomenon},
    {34, 34, kTextsOnly, kYou, "suddenly feel in touch with nature.", kYou,
     "suddenly feel in touch with nature."},
    {35, 35, kLever, kPlain,
     "A lever brimming with magical energies is rising from the floor in this place.", kYou,
     "stumble against some kind of pole.", "Lever discovered.", "Discovered something.",
     "A stone lever raises from the floor."},
    {36, 36, kLever, kPlain, "In this place a lever is rising from the floor in a 45 degree angle.",
     kYou, "stumble against some kind of pole.", "Lever discovered.", "Discovered something.",
     "In this place a stone lever is rising from the floor in a 45 degree angle."},
    {37, 37, kTree, kYou, "pass beneath a beautiful tree.", kYou, nullptr, nullptr, nullptr,
     "pass beneath a %s tree."},
    {38, 38, kMagicStatue, kPlain, nullptr, kPlain, nullptr},
    {39, 39, kSplendidGrave, kYou, "stumble upon an ancient but splendid grave.", kYou,
     "stumble upon an ancient but splendid grave."},
    {40, 40, kGraniteGrave, kYou, "stumble upon an ancient grave hewn from granite.", kYou,
     "stumble upon an ancient grave hewn from granite."},
    {41, 41, kTextsOnly, kPlain, "An antediluvian dwarven portal. It seems to be locked.", kYou,
     "stumble against some kind of portal."},
    {42, 42, kTextsOnly, kYou, "pass beneath a huge antediluvian jungle tree!", kYou, nullptr},
    {43, 43, kTextsOnly, kPlain,
     "A swirling portal filled with the essence of entropy! It seems to call you!", kYou,
     "feel as if you are standing in a pool of entropy! These forces call for you!"},
    {44, 44, kMemorialStatue, kPlain, nullptr, kPlain, nullptr},
};

}  // namespace

// A row's position isn't its feature number, because some rows cover a run: feature 33 stands at
// index 26. A lookup therefore has to compare first_feature and last_feature, as in 20 <= 21 <= 22
// for feature 21. Feature 0 matches no row, and a reader must be ready to find nothing. The span
// points into a constant array that lasts as long as the program, so it may be kept. The feature
// fields are int8_t, so a number above 127 wouldn't compile in a row.
std::span<const FeatureText> FeatureTextTable() { return kFeatureTexts; }

}  // namespace varn
