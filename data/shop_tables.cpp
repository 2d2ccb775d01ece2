/*
 * Holds the constant texts from which a shop is put together: a kind with its ware category, a
 * keeper's name and the keeper's remarks. The three tables are independent and are joined only by
 * the indexes a caller picks. Their sizes come from the header, so a count and its rows must
 * change together.
 */
#include "data/shop_tables.h"

#include "data/item_table.h"

namespace varn {

// Several names share a category, which weights an even draw over rows 0-19: five of the twenty
// sell scrolls, but only two sell wands. The food mall must stay last, at index 20, because random
// shops draw below it.
const ShopKind ShopKindNameTable[kShopKindCount] = {
    {"Precious Potions Shoppe", kCategoryPotions},
    {"Wonderful Wands Emporium", kCategoryWands},
    {"Stunning Scrolls Shoppe", kCategoryScrolls},
    {"Pretty Potion Emporium", kCategoryPotions},
    {"Scroll & Map Shoppe", kCategoryScrolls},
    {"Miscellaneous Magicks Emporium", kShopCategoryAnyItem},
    {"Treasured Tome Shoppe", kCategoryBooks},
    {"Tasty Drinks Saleshouse", kCategoryPotions},
    {"Magickal Wand Trade Emporium", kCategoryWands},
    {"Tasty Potions Barter Station", kCategoryPotions},
    {"Mysterious Scrolls and Maps Emporium", kCategoryScrolls},
    {"Handcrafted Scrolls Trading Station", kCategoryScrolls},
    {"Beautiful Baubles Emporium", kCategoryRings},
    {"Rare Rings Shoppe", kCategoryRings},
    {"Adventurer's Equipment Shoppe", kShopCategoryAnyItem},
    {"Magickal Manuals Shoppe", kCategoryBooks},
    {"Exotic Extravaganzas Shoppe", kShopCategoryAnyItem},
    {"Luminous Loops Emporium", kCategoryRings},
    {"Barterstation of Ancient Wisdom", kCategoryScrolls},
    {"Pretty Pets Panopticum", kShopCategoryFigurines},
    {"Magnificent Munchies Mall", kCategoryFood},
};

// Eighteen rows of four names make the 72. Fewer names than the count would compile and leave null
// pointers at the end.
const char* const ShopkeeperNameTable[kShopkeeperNameCount] = {
    "Gunthar",       "Brollo",         "Rathmeer",     "Vekmeer",
    "Telladaat",     "Sektipus",       "Perdantoor",   "Maahvaatior",
    "Velbreek",      "Jiinsalan",      "Hendranatt",   "Moorton",
    "Feathrington",  "Iskapander",     "Toondror",     "Wagahala",
    "Megronibor",    "Sixten",         "Septerimus",   "Jegalatres",
    "Eptor",         "Hugrander",      "Lotropides",   "Heriadat",
    "Soonktar",      "Orgovek",        "Jeptor",       "Heldrenios",
    "Miradatwen",    "Okliorios",      "Pantlagar",    "Yosidaar",
    "Hoktogenetres", "Alumnigadius",   "Sequestres",   "Zuulkhanar",
    "Hellandiros",   "Nuwaarg",        "Kethreldios",  "Zaax",
    "Baolectix",     "Mahanagar",      "Goontros",     "Goliamedidatres",
    "Hawanapurna",   "Akeliostrik",    "Malechionedes", "Baskileon",
    "Ludovicarius",  "Kennebankus",    "Brexitarionull", "Quolvenadrus",
    "Evrington",     "Alaghastra",     "Morkandus",    "Hedestriekledes",
    "Braggodarius",  "Mocholiades",    "Lewandorius",  "Jaledius",
    "Xanephodeles",  "Proletiarius",   "Fadengenius",  "Olandreos",
    "Percivakius",   "Wannadagius",    "Olchemandrus", "Caleodavidus",
    "Indongedius",   "Davidaar",       "Erolanderus",  "Kleistreodates",
};

// The two groups share one array: indexes 0-5 are the common remarks and 6-10 the outlaw keeper's.
// A new remark must go inside its own group and raise that group's count, or the boundary at
// kShopkeeperRemarkCount shifts.
const char* const
    ShopkeeperRemarkTable[kShopkeeperRemarkCount + kOutlawShopkeeperRemarkCount] = {
        "Nice, eh?",
        "Be careful with that.",
        "Take time to examine that.",
        "Feel free to look at this.",
        "Ask if ye have any questions.",
        "Damage something and pay for it.",
        // The outlaw village's keeper.
        "Watch yer fingers!",
        "Don't try anything!",
        "I watch ye, hear me?",
        "I saw dat!",
        "Try ta steal that and ye'll suffer!",
};

}  // namespace varn
