// The material damage tables, rows by material (iron .. truesilver),
// columns by damage kind (fire, water, crushing, shock wave, lightning,
// acid, cold, corruption, smashing).
#include "data/material_damage.h"
#include "state/elements.h"

namespace varn {

// Keeps three parallel tables that share one index pair, material first and damage kind second: a
// number for the chance of damage, then the wording for one item and for several. Wood is row 8
// and fire is column 0, so that pair gives 30, "is consumed by the heat" and "are consumed by the
// heat". Nothing ties the tables together except position, so a new or moved material or damage
// kind must be changed in all three, in step with the numbering behind the indices.
const int MaterialDamageChanceTable[kMaterialCount][kElementCount] = {
    {3, 15, 5, 10, 0, 25, 0, 0, 6},     // iron
    {0, 0, 1, 1, 0, 5, 0, 0, 0},        // mithril
    {5, 0, 1, 5, 5, 8, 0, 0, 2},        // scales
    {10, 0, 0, 10, 10, 20, 0, 0, 8},    // leather
    {40, 0, 0, 50, 20, 10, 0, 0, 20},   // clothing
    {20, 0, 80, 60, 5, 0, 10, 0, 90},   // glass
    {95, 40, 10, 50, 20, 50, 5, 0, 40}, // paper
    {25, 0, 10, 25, 5, 15, 0, 0, 10},   // various materials
    {30, 0, 30, 30, 20, 20, 0, 0, 30},  // wood
    {15, 0, 0, 10, 0, 25, 0, 0, 2},     // gold
    {2, 0, 5, 8, 3, 0, 1, 0, 6},        // stone
    {0, 0, 1, 0, 0, 1, 0, 0, 1},        // adamantium
    {0, 0, 0, 0, 0, 0, 0, 0, 0},        // eternium
    {0, 0, 0, 0, 0, 0, 0, 0, 0},        // minerals
    {0, 0, 1, 1, 0, 1, 0, 0, 0},        // truesilver
};

// Each entry is a predicate without subject, leading space or full stop, so the item's name has to
// be put in front by whoever prints it. The blank strings hold their columns: dropping one shifts
// the later texts to the wrong damage kind and leaves a null pointer in the last column. A lost
// comma does the same, because neighbouring literals merge. Rows are marked by braces, since many
// run over two source lines.
const char* const MaterialDamageVerbTable[kMaterialCount][kElementCount] = {
    {"melts away", "", "is crunched", "is torn apart", "", "is destroyed", "", "", "is torn apart"},
    {"", "", "is smashed", "is ripped apart", "", "is destroyed", "", "",
     "is smashed beyond recognition"},
    {"is totally burned", "", "is smashed", "is ripped to pieces", "is scorched", "is destroyed", "",
     "", "is torn apart"},
    {"is consumed by the flames", "", "", "is torn apart", "is burned", "is destroyed", "", "",
     "is torn apart"},
    {"is burned to ashes", "", "", "is shredded", "is shredded", "is destroyed", "", "",
     "is torn apart"},
    {"is shattered by the heat", "", "is smashed to pieces", "is shattered by the shock wave",
     "is shattered", "", "is shattered", "", "is shattered"},
    {"is burned to ashes within moments", "is totally drenched", "is tattered beyond recognition",
     "is ripped to tiny pieces", "is ignited", "is destroyed", "is drenched", "",
     "is ripped to pieces"},
    {"is burned by the heat", "", "is crushed", "is ripped apart", "is destroyed", "is destroyed", "",
     "", "is destroyed"},
    {"is consumed by the heat", "", "is broken", "is ripped apart", "is burned", "is destroyed", "",
     "", "is shattered"},
    {"melts away", "", "is crumpled beyond recognition", "is shattered", "", "is destroyed", "", "",
     "is destroyed"},
    {"shatters from the heat", "", "is crushed", "is shattered", "is shattered", "", "is shattered",
     "", "is smashed"},
    {"", "", "is smashed", "", "", "is destroyed", "", "", "is smashed beyond recognition"},
    {"", "", "", "", "", "", "", "", ""},
    {"", "", "", "", "", "", "", "", ""},
    {"", "", "is smashed", "is ripped apart", "", "is destroyed", "", "", ""},
};

// The plural wording is stored in full because swapping "is" for "are" would not cover every
// entry: "melts away" becomes "melt away" and "shatters from the heat" becomes "shatter from the
// heat". A changed phrase in the singular table does not carry over, so both need the edit.
const char* const MaterialDamageVerbPluralTable[kMaterialCount][kElementCount] = {
    {"melt away", "", "are crunched", "are torn apart", "", "are destroyed", "", "", "are torn apart"},
    {"", "", "are smashed", "are ripped apart", "", "are destroyed", "", "",
     "are smashed beyong recognition"},
    {"are totally burned", "", "are smashed", "are ripped to pieces", "are scorched", "are destroyed",
     "", "", "are torn apart"},
    {"are consumed by the flames", "", "", "are torn apart", "are burned", "are destroyed", "", "",
     "are torn apart"},
    {"are burned to ashes", "", "", "are shredded", "are shredded", "are destroyed", "", "",
     "are torn apart"},
    {"are shattered by the heat", "", "are smashed to pieces", "are shattered by the shock wave",
     "are shattered", "", "are shattered", "are shattered", "are shattered"},
    {"are burned to ashes within moments", "are totally drenched", "are tattered beyond recognition",
     "are ripped to tiny pieces", "are ignited", "are destroyed", "are drenched", "",
     "are ripped to pieces"},
    {"are burned by the heat", "", "are crushed", "are ripped apart", "are destroyed", "are destroyed",
     "", "", "are destroyed"},
    {"are consumed by the heat", "", "are broken", "are ripped apart", "are burned", "are destroyed", "",
     "", "are shattered"},
    {"melt away", "", "are crumpled beyond recognition", "are scattered", "", "are destroyed", "", "",
     "are destroyed"},
    {"shatter from the heat", "", "are crushed", "are shattered", "are shattered", "", "are shattered",
     "", "are smashed"},
    {"", "", "are smashed", "are ripped apart", "", "are destroyed", "", "",
     "are smashed beyond recognition"},
    {"", "", "", "", "", "", "", "", ""},
    {"", "", "", "", "", "", "", "", ""},
    {"", "", "are smashed", "are ripped apart", "", "are destroyed", "", "", ""},
};

}  // namespace varn
