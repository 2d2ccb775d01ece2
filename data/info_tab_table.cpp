#include "data/info_tab_table.h"

namespace varn {

// Tabs 0..11: the sheet, inventory, backpack, spells, mental powers, class
// powers, skills, weapon skills, talents, corruptions, quests, history.
const char* const InfoTabLabelTable[kInfoTabLabelRows][kInfoTabCount] = {
    {"@", "Inventory", "Backpack", "Spells", "Mindcraft", "Class Powers", "Skills", "Combat",
     "Talents", "Corruption", "Quests", "History"},
    {"@", "Invent", "Backp", "Spells", "Mindcraft", "CPowers", "Skills", "Combat", "Talents",
     "Corruption", "Quests", "Histry"},
    {"@", "Invnt", "Backp", "Spells", "Mindcraft", "CPwrs", "Sklls", "Cmbt", "Tlnts", "Corruption",
     "Qsts", "Hstry"},
    {"@", "Invn", "Bkpk", "Spls", "Mdct", "ClPs", "Skls", "WSks", "Tals", "Cors", "Qsts", "Hsty"},
};

const InfoTabHint InfoTabHintTable[kInfoTabCount] = {
    {114, "display character information"},
    {34, "display the inventory"},
    {33, "display the backpack"},
    {117, "display all known spells"},
    {93, "display mental powers"},
    {75, "display class powers"},
    {32, "display known skills"},
    {79, "display weapon skills"},  // the skills' own command, not 9's weapon statistics
    {102, "display talents"},
    {5, "display corruptions"},
    {19, "display quest status"},
    {8, "display character background"},
};

}  // namespace varn
