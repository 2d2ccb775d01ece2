/*
 * Lists the extra wish keywords, whose positions select what is granted.
 */
#include "data/special_wish_table.h"

namespace varn {

// Append new words at the end: one inserted earlier shifts every later index, such as GOLD's 12 or
// DEATH's 34.
const char* const SpecialWishTable[kSpecialWishCount] = {
    "POWER",       "WEALTH",     "HELP",      "STRENGTH",       "KNOWLEDGE",   "WILLPOWER",
    "DEXTERITY",   "TOUGHNESS",  "CHARISMA",  "BEAUTY",         "MANA",        "ALERTNESS",
    "GOLD",        "HEALING",    "CURING",    "HEALTH",         "FOOD",        "NOURISHMENT",
    "MONEY",       "FRIEND",     "FRIENDSHIP", "COMPANION",     "FRIENDS",     "INSIGHT",
    "SPEED",       "QUICKNESS",  "ZUZA",      "SATIATION",      "ZORVEK MALDRAN", "IMMORTALITY",
    "GODHOOD",     "BETTER MARKS", "BABES",   "LIGHT",          "DEATH",
};

}  // namespace varn
