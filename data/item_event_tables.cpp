#include "data/item_event_tables.h"

namespace varn {

const int AppraisingIntervalTable[kAppraisingIntervalCount] = {
    500,  // Fighter
    125,  // Paladin
    300,  // Ranger
    150,  // Thief
    200,  // Assassin
    75,   // Wizard
    125,  // Priest
    150,  // Bard
    250,  // Monk
    375,  // Healer
    172,  // Weaponsmith
    300,  // Archer
    125,  // Merchant
    250,  // Farmer
    450,  // Mindcrafter
    350,  // Barbarian
    300,  // Druid
    200,  // Necromancer
    300,  // Elementalist
    500,  // Beastfighter
    600,  // Chaos Knight
    500,  // Duelist
};

const int MushroomDropTable[kMushroomDropCount] = {
    837, 837, 837,       // mushroom of the swirly mind
    838,                 // fly mushroom
    839,                 // mushroom of immobility
    843,                 // mushroom of the glow
    844,                 // mushroom of energy
    845,                 // mushroom of kaboom
    849,                 // mushroom of meditation
    851, 851, 851, 851,  // mushroom of shivering
    852, 852,            // mushroom of lost thoughts
    0,   0,              // a dagger
};

const int KeyKindTable[kKeyKindCount] = {350, 351, 352, 353, 354, 355};

}  // namespace varn
