// The tables of the point-based attribute screen. A race whose attributes
// are modest, and a profession that starts out weak, get more points to
// spend; the bounds leave more room below for what a profession can do
// without, and more room above for what race and profession favour. Mist
// elves, gifted enough as they are, get no extra points.
#include "data/point_attribute_tables.h"

namespace varn {

// By gender, race, then profession in ClassIndex order: Fighter, Paladin,
// Ranger, Thief, Assassin, Wizard, Priest, Bard, Monk, Healer, Weaponsmith,
// Archer, Merchant, Farmer, Mindcrafter, Barbarian, Druid, Necromancer,
// Elementalist, Beastfighter, Chaos Knight, Duelist.
const int64_t PointAdditionTable[2][kRaceCount][kPCClassCount] = {
    {
        {11, 8, 10, 11, 9, 11, 11, 12, 9, 13, 11, 10, 14, 14, 11, 7, 10, 11, 12, 9, 7, 9},  // male Human
        {5, 2, 4, 6, 3, 7, 6, 7, 4, 5, 4, 5, 6, 7, 4, 3, 6, 4, 6, 3, 1, 5},  // male Troll
        {6, 5, 5, 6, 5, 7, 7, 9, 6, 8, 6, 6, 8, 11, 6, 3, 8, 6, 8, 6, 3, 5},  // male High Elf
        {7, 4, 4, 7, 6, 8, 5, 6, 5, 8, 7, 6, 9, 10, 5, 2, 5, 6, 5, 5, 3, 6},  // male Gray Elf
        {7, 5, 7, 6, 7, 8, 6, 9, 6, 9, 6, 6, 9, 10, 7, 4, 8, 7, 6, 5, 4, 7},  // male Dark Elf
        {10, 7, 8, 8, 9, 11, 10, 9, 8, 9, 9, 7, 11, 12, 10, 5, 10, 8, 8, 8, 5, 9},  // male Dwarf
        {11, 7, 10, 11, 10, 11, 11, 12, 9, 10, 11, 10, 11, 12, 9, 6, 9, 9, 10, 9, 5, 10},  // male Gnome
        {11, 8, 11, 13, 10, 12, 11, 12, 11, 14, 13, 10, 13, 15, 11, 10, 12, 10, 12, 10, 7, 11},  // male Hurthling
        {8, 6, 8, 8, 6, 9, 9, 9, 5, 8, 7, 6, 11, 11, 9, 5, 7, 7, 9, 7, 5, 8},  // male Orc
        {7, 4, 7, 7, 8, 9, 7, 8, 7, 10, 8, 8, 10, 11, 8, 4, 7, 7, 7, 5, 3, 8},  // male Drakeling
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // male Mist Elf
        {14, 11, 13, 12, 12, 13, 13, 14, 11, 13, 13, 12, 14, 16, 14, 10, 12, 13, 13, 12, 8, 12},  // male Ratling
    },
    {
        {11, 8, 11, 10, 10, 13, 10, 13, 10, 11, 11, 9, 13, 14, 12, 10, 12, 9, 10, 10, 9, 9},  // female Human
        {5, 2, 5, 4, 3, 5, 5, 6, 3, 5, 5, 4, 7, 9, 4, 3, 6, 5, 6, 5, 1, 5},  // female Troll
        {7, 6, 6, 7, 6, 9, 8, 9, 5, 8, 9, 6, 10, 11, 6, 6, 6, 5, 8, 7, 3, 5},  // female High Elf
        {7, 5, 5, 7, 4, 6, 7, 8, 4, 7, 7, 5, 8, 9, 6, 4, 7, 4, 7, 5, 2, 5},  // female Gray Elf
        {7, 6, 8, 7, 5, 7, 6, 9, 7, 7, 7, 7, 9, 12, 8, 4, 8, 7, 6, 6, 4, 5},  // female Dark Elf
        {9, 6, 10, 8, 7, 9, 8, 10, 8, 9, 10, 9, 11, 12, 10, 6, 9, 9, 8, 9, 7, 9},  // female Dwarf
        {11, 8, 10, 11, 10, 10, 11, 10, 8, 11, 11, 8, 12, 13, 10, 9, 11, 10, 11, 8, 8, 8},  // female Gnome
        {13, 9, 12, 13, 12, 13, 13, 12, 10, 13, 13, 12, 15, 16, 11, 10, 13, 12, 11, 12, 10, 11},  // female Hurthling
        {9, 5, 7, 8, 7, 10, 9, 10, 8, 10, 10, 6, 9, 12, 9, 5, 9, 7, 8, 7, 5, 6},  // female Orc
        {8, 6, 9, 9, 7, 9, 7, 10, 8, 8, 10, 6, 11, 13, 8, 6, 7, 8, 7, 6, 4, 7},  // female Drakeling
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // female Mist Elf
        {15, 12, 13, 14, 12, 14, 12, 13, 12, 13, 15, 13, 14, 16, 14, 10, 12, 12, 13, 13, 10, 12},  // female Ratling
    },
};

// St Le Wi Dx To Ch Ap Ma Pe; never above 0.
const int64_t LowerBoundAdjustmentTable[2][kRaceCount][kPCClassCount][kAttributeCount] = {
    {
        {
            {-7, -9, -5, -5, -7, -9, -7, -7, -5},  // male Human Fighter
            {-6, -5, -7, -6, -6, -5, -5, -6, -6},  // male Human Paladin
            {-6, -6, -6, -5, -7, -6, -6, -6, -5},  // male Human Ranger
            {-5, -5, -6, -5, -7, -6, -5, -5, -6},  // male Human Thief
            {-5, -5, -5, -5, -7, -7, -5, -7, -6},  // male Human Assassin
            {-9, -7, -6, -7, -8, -6, -5, -6, -5},  // male Human Wizard
            {-6, -7, -6, -8, -6, -5, -6, -5, -7},  // male Human Priest
            {-7, -7, -5, -7, -5, -6, -6, -6, -6},  // male Human Bard
            {-7, -7, -6, -7, -7, -10, -7, -7, -5},  // male Human Monk
            {-7, -5, -7, -5, -7, -5, -5, -7, -7},  // male Human Healer
            {-6, -7, -7, -6, -5, -5, -5, -6, -7},  // male Human Weaponsmith
            {-7, -6, -6, -6, -6, -7, -5, -6, -7},  // male Human Archer
            {-6, -7, -7, -5, -7, -6, -6, -7, -7},  // male Human Merchant
            {-6, -8, -5, -6, -7, -6, -7, -7, -5},  // male Human Farmer
            {-10, -7, -7, -7, -8, -7, -5, -5, -6},  // male Human Mindcrafter
            {-5, -7, -7, -6, -7, -8, -6, -10, -5},  // male Human Barbarian
            {-5, -7, -6, -7, -7, -5, -7, -7, -6},  // male Human Druid
            {-8, -7, -6, -7, -6, -10, -10, -6, -5},  // male Human Necromancer
            {-6, -5, -5, -7, -7, -8, -8, -6, -5},  // male Human Elementalist
            {-7, -7, -6, -6, -5, -7, -6, -7, -7},  // male Human Beastfighter
            {-5, -9, -5, -5, -6, -9, -10, -7, -6},  // male Human Chaos Knight
            {-7, -5, -6, -6, -7, -5, -6, -9, -7},  // male Human Duelist
        },
        {
            {-5, -9, -7, -7, -5, -7, -6, -10, -8},  // male Troll Fighter
            {-7, -6, -8, -7, -5, -8, -6, -8, -7},  // male Troll Paladin
            {-7, -8, -8, -8, -7, -8, -6, -7, -8},  // male Troll Ranger
            {-5, -6, -8, -7, -6, -7, -8, -6, -7},  // male Troll Thief
            {-7, -7, -7, -6, -5, -9, -8, -8, -7},  // male Troll Assassin
            {-9, -8, -7, -6, -7, -6, -6, -7, -6},  // male Troll Wizard
            {-5, -8, -7, -9, -6, -8, -8, -6, -7},  // male Troll Priest
            {-7, -8, -6, -7, -5, -8, -6, -7, -6},  // male Troll Bard
            {-7, -8, -8, -8, -5, -10, -9, -7, -7},  // male Troll Monk
            {-7, -7, -8, -8, -6, -8, -7, -7, -6},  // male Troll Healer
            {-6, -9, -8, -8, -6, -7, -7, -8, -6},  // male Troll Weaponsmith
            {-6, -8, -6, -7, -5, -6, -8, -7, -6},  // male Troll Archer
            {-7, -8, -8, -8, -6, -8, -6, -6, -7},  // male Troll Merchant
            {-7, -8, -8, -7, -5, -9, -7, -7, -6},  // male Troll Farmer
            {-8, -6, -7, -6, -7, -6, -6, -7, -8},  // male Troll Mindcrafter
            {-7, -8, -8, -6, -6, -7, -7, -10, -7},  // male Troll Barbarian
            {-5, -6, -6, -6, -6, -8, -6, -8, -6},  // male Troll Druid
            {-8, -6, -6, -8, -7, -10, -9, -7, -7},  // male Troll Necromancer
            {-6, -6, -6, -7, -5, -10, -8, -8, -6},  // male Troll Elementalist
            {-6, -8, -8, -7, -5, -9, -7, -10, -7},  // male Troll Beastfighter
            {-5, -8, -8, -6, -5, -10, -10, -7, -7},  // male Troll Chaos Knight
            {-5, -8, -8, -7, -6, -6, -7, -10, -6},  // male Troll Duelist
        },
        {
            {-7, -7, -5, -7, -7, -6, -5, -10, -6},  // male High Elf Fighter
            {-5, -5, -7, -8, -6, -5, -6, -6, -7},  // male High Elf Paladin
            {-5, -7, -6, -5, -6, -7, -5, -6, -5},  // male High Elf Ranger
            {-7, -6, -6, -7, -8, -5, -7, -6, -7},  // male High Elf Thief
            {-6, -7, -5, -5, -8, -7, -5, -5, -7},  // male High Elf Assassin
            {-7, -6, -6, -6, -9, -6, -7, -5, -6},  // male High Elf Wizard
            {-7, -7, -7, -6, -7, -6, -7, -7, -7},  // male High Elf Priest
            {-6, -6, -6, -6, -6, -5, -6, -6, -7},  // male High Elf Bard
            {-7, -6, -6, -5, -7, -10, -7, -8, -7},  // male High Elf Monk
            {-6, -6, -7, -6, -7, -6, -5, -5, -5},  // male High Elf Healer
            {-5, -8, -6, -7, -6, -5, -6, -6, -6},  // male High Elf Weaponsmith
            {-6, -6, -7, -6, -6, -5, -6, -6, -5},  // male High Elf Archer
            {-6, -5, -6, -5, -6, -6, -7, -6, -7},  // male High Elf Merchant
            {-6, -8, -5, -5, -7, -8, -6, -5, -6},  // male High Elf Farmer
            {-9, -6, -7, -5, -9, -6, -5, -6, -6},  // male High Elf Mindcrafter
            {-5, -8, -6, -5, -7, -8, -6, -10, -7},  // male High Elf Barbarian
            {-6, -6, -5, -7, -8, -5, -5, -7, -5},  // male High Elf Druid
            {-6, -5, -5, -7, -8, -9, -9, -5, -7},  // male High Elf Necromancer
            {-8, -5, -5, -7, -6, -9, -6, -7, -5},  // male High Elf Elementalist
            {-5, -7, -8, -6, -7, -9, -8, -9, -7},  // male High Elf Beastfighter
            {-6, -9, -7, -7, -8, -10, -10, -6, -6},  // male High Elf Chaos Knight
            {-6, -6, -7, -6, -6, -6, -5, -8, -7},  // male High Elf Duelist
        },
        {
            {-5, -9, -7, -5, -7, -5, -6, -10, -7},  // male Gray Elf Fighter
            {-6, -6, -7, -8, -7, -5, -7, -7, -6},  // male Gray Elf Paladin
            {-6, -6, -6, -5, -8, -6, -5, -6, -7},  // male Gray Elf Ranger
            {-6, -6, -7, -5, -8, -5, -5, -7, -7},  // male Gray Elf Thief
            {-6, -6, -7, -5, -7, -7, -5, -7, -5},  // male Gray Elf Assassin
            {-9, -6, -7, -5, -7, -5, -7, -6, -5},  // male Gray Elf Wizard
            {-5, -7, -6, -6, -8, -7, -5, -5, -6},  // male Gray Elf Priest
            {-5, -6, -7, -6, -7, -6, -6, -7, -6},  // male Gray Elf Bard
            {-5, -5, -7, -7, -6, -10, -8, -6, -5},  // male Gray Elf Monk
            {-8, -7, -6, -6, -6, -5, -7, -7, -5},  // male Gray Elf Healer
            {-7, -8, -7, -7, -6, -7, -5, -7, -5},  // male Gray Elf Weaponsmith
            {-5, -6, -6, -5, -7, -7, -7, -7, -6},  // male Gray Elf Archer
            {-6, -6, -5, -6, -8, -6, -5, -5, -5},  // male Gray Elf Merchant
            {-7, -8, -7, -7, -7, -8, -6, -5, -5},  // male Gray Elf Farmer
            {-8, -6, -7, -6, -9, -5, -7, -7, -5},  // male Gray Elf Mindcrafter
            {-5, -7, -6, -5, -8, -8, -6, -10, -5},  // male Gray Elf Barbarian
            {-5, -7, -7, -7, -8, -7, -6, -5, -6},  // male Gray Elf Druid
            {-7, -5, -7, -7, -8, -9, -8, -6, -7},  // male Gray Elf Necromancer
            {-8, -7, -7, -5, -6, -8, -7, -6, -5},  // male Gray Elf Elementalist
            {-7, -8, -7, -6, -6, -8, -8, -8, -7},  // male Gray Elf Beastfighter
            {-5, -7, -7, -7, -6, -9, -10, -5, -8},  // male Gray Elf Chaos Knight
            {-6, -5, -5, -5, -8, -7, -5, -8, -5},  // male Gray Elf Duelist
        },
        {
            {-8, -7, -5, -5, -7, -6, -6, -9, -7},  // male Dark Elf Fighter
            {-6, -7, -5, -8, -7, -8, -6, -5, -7},  // male Dark Elf Paladin
            {-6, -6, -5, -6, -6, -7, -7, -7, -5},  // male Dark Elf Ranger
            {-6, -7, -7, -6, -7, -7, -6, -6, -7},  // male Dark Elf Thief
            {-8, -7, -5, -6, -6, -8, -7, -6, -6},  // male Dark Elf Assassin
            {-8, -7, -5, -5, -9, -6, -5, -6, -7},  // male Dark Elf Wizard
            {-8, -5, -5, -7, -8, -8, -7, -6, -5},  // male Dark Elf Priest
            {-7, -6, -5, -5, -7, -6, -7, -6, -5},  // male Dark Elf Bard
            {-6, -6, -5, -5, -8, -10, -7, -8, -5},  // male Dark Elf Monk
            {-8, -5, -5, -5, -8, -8, -7, -5, -6},  // male Dark Elf Healer
            {-6, -8, -6, -7, -8, -6, -5, -6, -5},  // male Dark Elf Weaponsmith
            {-7, -7, -7, -6, -7, -8, -7, -7, -6},  // male Dark Elf Archer
            {-6, -6, -5, -7, -7, -8, -5, -5, -7},  // male Dark Elf Merchant
            {-6, -9, -6, -5, -8, -9, -7, -7, -7},  // male Dark Elf Farmer
            {-10, -7, -5, -7, -9, -6, -5, -5, -5},  // male Dark Elf Mindcrafter
            {-7, -7, -7, -7, -6, -8, -6, -10, -7},  // male Dark Elf Barbarian
            {-7, -5, -6, -5, -6, -6, -6, -5, -7},  // male Dark Elf Druid
            {-8, -7, -6, -5, -7, -10, -10, -5, -7},  // male Dark Elf Necromancer
            {-7, -7, -7, -6, -7, -9, -8, -6, -5},  // male Dark Elf Elementalist
            {-6, -6, -6, -6, -6, -10, -7, -7, -7},  // male Dark Elf Beastfighter
            {-7, -9, -7, -6, -6, -10, -10, -6, -7},  // male Dark Elf Chaos Knight
            {-6, -7, -6, -6, -6, -6, -5, -9, -6},  // male Dark Elf Duelist
        },
        {
            {-6, -9, -5, -7, -5, -5, -8, -9, -7},  // male Dwarf Fighter
            {-5, -6, -5, -7, -7, -7, -8, -7, -6},  // male Dwarf Paladin
            {-6, -8, -6, -6, -7, -7, -7, -5, -6},  // male Dwarf Ranger
            {-7, -6, -7, -8, -6, -6, -6, -5, -7},  // male Dwarf Thief
            {-5, -6, -7, -6, -5, -7, -7, -7, -5},  // male Dwarf Assassin
            {-8, -7, -7, -6, -7, -6, -7, -7, -7},  // male Dwarf Wizard
            {-7, -7, -7, -7, -5, -6, -7, -7, -5},  // male Dwarf Priest
            {-7, -6, -5, -7, -7, -7, -8, -7, -7},  // male Dwarf Bard
            {-5, -6, -7, -8, -5, -8, -9, -7, -7},  // male Dwarf Monk
            {-6, -7, -6, -8, -5, -5, -6, -6, -6},  // male Dwarf Healer
            {-5, -7, -7, -7, -7, -7, -6, -5, -5},  // male Dwarf Weaponsmith
            {-5, -5, -6, -8, -5, -6, -7, -5, -5},  // male Dwarf Archer
            {-6, -6, -7, -8, -7, -5, -6, -6, -7},  // male Dwarf Merchant
            {-7, -8, -6, -7, -5, -6, -8, -7, -7},  // male Dwarf Farmer
            {-10, -5, -7, -7, -8, -6, -8, -5, -5},  // male Dwarf Mindcrafter
            {-6, -8, -6, -7, -6, -6, -8, -9, -7},  // male Dwarf Barbarian
            {-7, -6, -5, -6, -5, -5, -8, -5, -6},  // male Dwarf Druid
            {-6, -7, -6, -7, -5, -10, -9, -7, -6},  // male Dwarf Necromancer
            {-8, -5, -7, -8, -7, -7, -8, -5, -7},  // male Dwarf Elementalist
            {-5, -6, -8, -6, -7, -9, -9, -7, -6},  // male Dwarf Beastfighter
            {-6, -7, -5, -8, -7, -10, -10, -7, -6},  // male Dwarf Chaos Knight
            {-6, -6, -6, -7, -5, -6, -6, -8, -5},  // male Dwarf Duelist
        },
        {
            {-6, -7, -7, -7, -7, -6, -6, -8, -5},  // male Gnome Fighter
            {-7, -7, -6, -8, -7, -7, -7, -5, -6},  // male Gnome Paladin
            {-6, -6, -6, -6, -6, -7, -6, -7, -6},  // male Gnome Ranger
            {-6, -6, -7, -5, -6, -6, -5, -6, -7},  // male Gnome Thief
            {-7, -7, -5, -6, -6, -9, -5, -6, -6},  // male Gnome Assassin
            {-8, -5, -7, -5, -8, -7, -6, -7, -6},  // male Gnome Wizard
            {-7, -5, -6, -6, -7, -6, -6, -6, -6},  // male Gnome Priest
            {-8, -6, -7, -7, -6, -5, -5, -6, -5},  // male Gnome Bard
            {-8, -6, -5, -7, -6, -8, -7, -8, -7},  // male Gnome Monk
            {-9, -7, -6, -7, -7, -6, -5, -6, -5},  // male Gnome Healer
            {-7, -7, -7, -5, -7, -6, -5, -7, -7},  // male Gnome Weaponsmith
            {-8, -7, -7, -5, -6, -7, -7, -5, -7},  // male Gnome Archer
            {-7, -6, -6, -5, -5, -6, -6, -5, -6},  // male Gnome Merchant
            {-7, -7, -5, -7, -5, -7, -7, -7, -7},  // male Gnome Farmer
            {-9, -5, -5, -6, -7, -6, -6, -5, -5},  // male Gnome Mindcrafter
            {-8, -8, -7, -7, -6, -7, -8, -10, -6},  // male Gnome Barbarian
            {-6, -5, -7, -6, -6, -7, -7, -6, -6},  // male Gnome Druid
            {-8, -5, -7, -5, -7, -10, -8, -6, -6},  // male Gnome Necromancer
            {-8, -6, -6, -5, -5, -7, -7, -7, -7},  // male Gnome Elementalist
            {-7, -8, -7, -7, -6, -9, -8, -8, -6},  // male Gnome Beastfighter
            {-8, -9, -7, -6, -6, -10, -10, -6, -6},  // male Gnome Chaos Knight
            {-7, -7, -6, -7, -5, -6, -7, -7, -5},  // male Gnome Duelist
        },
        {
            {-7, -8, -6, -7, -6, -6, -5, -10, -5},  // male Hurthling Fighter
            {-6, -6, -5, -6, -6, -5, -5, -8, -5},  // male Hurthling Paladin
            {-8, -7, -6, -7, -5, -8, -7, -7, -5},  // male Hurthling Ranger
            {-7, -7, -6, -5, -6, -6, -6, -6, -7},  // male Hurthling Thief
            {-8, -7, -6, -6, -6, -8, -5, -8, -5},  // male Hurthling Assassin
            {-10, -5, -5, -5, -8, -5, -5, -8, -7},  // male Hurthling Wizard
            {-8, -6, -7, -6, -7, -6, -7, -6, -5},  // male Hurthling Priest
            {-6, -7, -6, -6, -7, -7, -7, -8, -6},  // male Hurthling Bard
            {-6, -5, -7, -5, -7, -10, -8, -9, -5},  // male Hurthling Monk
            {-7, -7, -5, -7, -7, -5, -6, -6, -5},  // male Hurthling Healer
            {-6, -6, -6, -7, -7, -5, -5, -7, -5},  // male Hurthling Weaponsmith
            {-6, -6, -6, -7, -7, -6, -5, -8, -7},  // male Hurthling Archer
            {-7, -5, -5, -5, -7, -6, -5, -8, -7},  // male Hurthling Merchant
            {-6, -8, -5, -7, -6, -6, -7, -6, -7},  // male Hurthling Farmer
            {-10, -5, -5, -7, -8, -6, -7, -8, -7},  // male Hurthling Mindcrafter
            {-7, -9, -5, -6, -6, -8, -6, -10, -5},  // male Hurthling Barbarian
            {-8, -5, -5, -5, -7, -7, -5, -6, -6},  // male Hurthling Druid
            {-8, -5, -5, -5, -5, -10, -10, -8, -5},  // male Hurthling Necromancer
            {-8, -7, -5, -6, -7, -9, -6, -6, -6},  // male Hurthling Elementalist
            {-7, -7, -7, -6, -7, -9, -7, -8, -7},  // male Hurthling Beastfighter
            {-6, -7, -7, -6, -6, -10, -10, -6, -7},  // male Hurthling Chaos Knight
            {-6, -6, -5, -6, -5, -6, -6, -8, -6},  // male Hurthling Duelist
        },
        {
            {-5, -10, -5, -8, -7, -6, -6, -10, -6},  // male Orc Fighter
            {-6, -7, -7, -7, -5, -5, -6, -8, -8},  // male Orc Paladin
            {-6, -9, -6, -8, -6, -6, -6, -6, -7},  // male Orc Ranger
            {-5, -7, -6, -8, -6, -5, -7, -7, -8},  // male Orc Thief
            {-7, -6, -6, -8, -7, -7, -7, -8, -6},  // male Orc Assassin
            {-7, -7, -6, -7, -8, -6, -6, -6, -7},  // male Orc Wizard
            {-7, -7, -7, -9, -5, -5, -7, -6, -6},  // male Orc Priest
            {-6, -6, -7, -6, -5, -6, -6, -7, -6},  // male Orc Bard
            {-7, -8, -6, -8, -5, -9, -9, -7, -7},  // male Orc Monk
            {-7, -6, -6, -6, -5, -7, -6, -7, -8},  // male Orc Healer
            {-6, -9, -7, -8, -6, -6, -6, -7, -8},  // male Orc Weaponsmith
            {-6, -8, -6, -8, -6, -7, -8, -8, -6},  // male Orc Archer
            {-6, -7, -7, -6, -5, -7, -6, -7, -8},  // male Orc Merchant
            {-5, -9, -6, -8, -7, -8, -9, -8, -8},  // male Orc Farmer
            {-9, -6, -6, -8, -6, -6, -6, -7, -8},  // male Orc Mindcrafter
            {-5, -8, -6, -7, -6, -7, -9, -10, -6},  // male Orc Barbarian
            {-6, -8, -7, -6, -6, -7, -6, -8, -7},  // male Orc Druid
            {-8, -8, -7, -8, -6, -10, -10, -7, -8},  // male Orc Necromancer
            {-8, -7, -6, -6, -7, -7, -9, -8, -8},  // male Orc Elementalist
            {-7, -8, -7, -7, -7, -8, -7, -10, -8},  // male Orc Beastfighter
            {-7, -10, -7, -8, -5, -10, -10, -8, -8},  // male Orc Chaos Knight
            {-7, -6, -6, -6, -7, -5, -6, -9, -6},  // male Orc Duelist
        },
        {
            {-5, -7, -5, -6, -6, -5, -6, -10, -7},  // male Drakeling Fighter
            {-7, -5, -5, -7, -6, -6, -7, -5, -8},  // male Drakeling Paladin
            {-6, -8, -7, -8, -5, -6, -7, -6, -7},  // male Drakeling Ranger
            {-6, -5, -7, -8, -6, -7, -8, -6, -8},  // male Drakeling Thief
            {-5, -6, -5, -7, -6, -7, -6, -5, -8},  // male Drakeling Assassin
            {-7, -5, -5, -7, -8, -6, -7, -5, -7},  // male Drakeling Wizard
            {-6, -7, -5, -9, -6, -7, -7, -5, -8},  // male Drakeling Priest
            {-7, -6, -6, -8, -6, -5, -8, -6, -8},  // male Drakeling Bard
            {-6, -7, -6, -6, -5, -10, -8, -6, -6},  // male Drakeling Monk
            {-7, -6, -7, -7, -5, -7, -6, -5, -8},  // male Drakeling Healer
            {-5, -7, -7, -8, -5, -7, -6, -6, -7},  // male Drakeling Weaponsmith
            {-7, -6, -7, -8, -5, -5, -8, -6, -8},  // male Drakeling Archer
            {-5, -7, -6, -8, -6, -7, -7, -6, -7},  // male Drakeling Merchant
            {-6, -8, -6, -8, -6, -7, -7, -5, -7},  // male Drakeling Farmer
            {-10, -6, -7, -7, -8, -6, -8, -6, -8},  // male Drakeling Mindcrafter
            {-7, -9, -5, -6, -7, -7, -9, -10, -7},  // male Drakeling Barbarian
            {-6, -7, -5, -8, -6, -7, -8, -6, -6},  // male Drakeling Druid
            {-8, -5, -7, -6, -5, -10, -10, -7, -7},  // male Drakeling Necromancer
            {-7, -5, -5, -8, -6, -8, -9, -7, -6},  // male Drakeling Elementalist
            {-7, -8, -6, -7, -5, -9, -7, -7, -6},  // male Drakeling Beastfighter
            {-6, -8, -5, -6, -6, -9, -10, -6, -7},  // male Drakeling Chaos Knight
            {-6, -7, -6, -7, -7, -6, -6, -8, -7},  // male Drakeling Duelist
        },
        {
            {-6, -9, -7, -6, -6, -6, -6, -9, -7},  // male Mist Elf Fighter
            {-6, -5, -8, -8, -8, -7, -6, -5, -6},  // male Mist Elf Paladin
            {-7, -7, -6, -6, -6, -7, -5, -6, -6},  // male Mist Elf Ranger
            {-7, -5, -7, -6, -7, -8, -5, -7, -5},  // male Mist Elf Thief
            {-6, -7, -8, -7, -6, -10, -5, -7, -6},  // male Mist Elf Assassin
            {-8, -5, -8, -6, -7, -6, -5, -7, -5},  // male Mist Elf Wizard
            {-8, -5, -8, -8, -7, -8, -5, -6, -5},  // male Mist Elf Priest
            {-6, -7, -7, -5, -7, -6, -7, -6, -7},  // male Mist Elf Bard
            {-7, -6, -8, -7, -7, -10, -6, -6, -7},  // male Mist Elf Monk
            {-8, -6, -7, -5, -8, -7, -7, -5, -6},  // male Mist Elf Healer
            {-7, -6, -6, -6, -7, -7, -7, -6, -6},  // male Mist Elf Weaponsmith
            {-8, -5, -8, -5, -6, -6, -5, -6, -6},  // male Mist Elf Archer
            {-7, -6, -6, -5, -8, -8, -7, -7, -6},  // male Mist Elf Merchant
            {-8, -8, -7, -5, -8, -7, -7, -5, -5},  // male Mist Elf Farmer
            {-10, -5, -6, -7, -8, -8, -6, -6, -6},  // male Mist Elf Mindcrafter
            {-8, -8, -7, -7, -7, -7, -8, -9, -6},  // male Mist Elf Barbarian
            {-6, -6, -6, -7, -7, -6, -5, -6, -5},  // male Mist Elf Druid
            {-8, -7, -6, -7, -8, -10, -8, -5, -7},  // male Mist Elf Necromancer
            {-8, -7, -6, -5, -6, -8, -7, -7, -5},  // male Mist Elf Elementalist
            {-8, -6, -9, -5, -8, -9, -8, -8, -6},  // male Mist Elf Beastfighter
            {-8, -9, -8, -6, -8, -10, -10, -6, -6},  // male Mist Elf Chaos Knight
            {-6, -5, -8, -7, -8, -6, -7, -8, -5},  // male Mist Elf Duelist
        },
        {
            {-6, -9, -7, -6, -6, -6, -6, -10, -5},  // male Ratling Fighter
            {-5, -6, -6, -7, -6, -8, -8, -5, -5},  // male Ratling Paladin
            {-7, -8, -5, -6, -5, -8, -6, -7, -7},  // male Ratling Ranger
            {-6, -7, -7, -7, -5, -8, -6, -5, -6},  // male Ratling Thief
            {-5, -5, -5, -7, -6, -9, -7, -6, -6},  // male Ratling Assassin
            {-8, -6, -7, -5, -8, -8, -7, -6, -7},  // male Ratling Wizard
            {-6, -5, -6, -6, -5, -6, -7, -5, -7},  // male Ratling Priest
            {-5, -7, -6, -6, -7, -6, -7, -5, -5},  // male Ratling Bard
            {-7, -7, -5, -6, -7, -10, -8, -8, -5},  // male Ratling Monk
            {-7, -5, -5, -7, -6, -7, -7, -5, -7},  // male Ratling Healer
            {-6, -7, -7, -6, -5, -8, -7, -7, -6},  // male Ratling Weaponsmith
            {-5, -5, -7, -6, -5, -7, -8, -6, -7},  // male Ratling Archer
            {-6, -5, -6, -6, -7, -7, -8, -6, -6},  // male Ratling Merchant
            {-5, -7, -5, -7, -6, -9, -7, -7, -6},  // male Ratling Farmer
            {-10, -6, -6, -7, -7, -7, -8, -7, -6},  // male Ratling Mindcrafter
            {-6, -8, -6, -7, -7, -8, -8, -9, -6},  // male Ratling Barbarian
            {-5, -6, -5, -6, -5, -6, -8, -5, -5},  // male Ratling Druid
            {-7, -7, -6, -7, -5, -10, -10, -7, -5},  // male Ratling Necromancer
            {-6, -7, -5, -7, -5, -9, -9, -6, -6},  // male Ratling Elementalist
            {-7, -8, -6, -7, -6, -8, -7, -8, -5},  // male Ratling Beastfighter
            {-5, -9, -7, -7, -7, -10, -10, -7, -8},  // male Ratling Chaos Knight
            {-6, -5, -7, -5, -6, -8, -7, -9, -6},  // male Ratling Duelist
        },
    },
    {
        {
            {-5, -7, -6, -6, -5, -7, -7, -8, -5},  // female Human Fighter
            {-7, -7, -7, -8, -6, -5, -7, -5, -7},  // female Human Paladin
            {-7, -7, -6, -7, -6, -8, -5, -7, -5},  // female Human Ranger
            {-6, -5, -6, -7, -6, -7, -6, -5, -6},  // female Human Thief
            {-5, -5, -6, -5, -6, -9, -6, -5, -5},  // female Human Assassin
            {-9, -6, -7, -7, -8, -7, -5, -6, -7},  // female Human Wizard
            {-6, -6, -5, -7, -5, -6, -6, -7, -6},  // female Human Priest
            {-7, -7, -5, -7, -5, -5, -7, -7, -6},  // female Human Bard
            {-7, -5, -7, -5, -6, -9, -8, -7, -7},  // female Human Monk
            {-8, -6, -7, -6, -5, -6, -6, -5, -6},  // female Human Healer
            {-7, -8, -5, -7, -7, -6, -7, -6, -6},  // female Human Weaponsmith
            {-7, -7, -5, -5, -6, -7, -7, -6, -7},  // female Human Archer
            {-5, -5, -5, -6, -5, -6, -5, -6, -6},  // female Human Merchant
            {-7, -8, -6, -5, -7, -6, -8, -7, -7},  // female Human Farmer
            {-9, -6, -5, -6, -6, -6, -5, -6, -6},  // female Human Mindcrafter
            {-7, -9, -6, -6, -7, -6, -7, -9, -6},  // female Human Barbarian
            {-7, -7, -6, -7, -5, -7, -6, -7, -6},  // female Human Druid
            {-6, -7, -6, -5, -6, -10, -10, -7, -5},  // female Human Necromancer
            {-7, -5, -6, -5, -7, -8, -7, -6, -6},  // female Human Elementalist
            {-6, -6, -8, -6, -7, -8, -7, -8, -5},  // female Human Beastfighter
            {-7, -7, -7, -5, -6, -10, -10, -7, -8},  // female Human Chaos Knight
            {-7, -6, -5, -6, -7, -7, -6, -8, -6},  // female Human Duelist
        },
        {
            {-6, -10, -8, -7, -7, -8, -8, -10, -8},  // female Troll Fighter
            {-7, -7, -6, -8, -5, -8, -8, -7, -6},  // female Troll Paladin
            {-6, -7, -7, -8, -6, -9, -6, -7, -8},  // female Troll Ranger
            {-6, -6, -6, -8, -5, -7, -8, -6, -6},  // female Troll Thief
            {-7, -7, -8, -8, -7, -8, -8, -8, -7},  // female Troll Assassin
            {-7, -6, -8, -8, -7, -8, -6, -8, -6},  // female Troll Wizard
            {-6, -6, -8, -8, -7, -7, -6, -6, -6},  // female Troll Priest
            {-6, -7, -8, -6, -6, -6, -6, -7, -6},  // female Troll Bard
            {-7, -7, -8, -7, -6, -10, -9, -9, -6},  // female Troll Monk
            {-7, -6, -8, -8, -5, -6, -6, -7, -6},  // female Troll Healer
            {-6, -7, -7, -7, -6, -6, -7, -7, -7},  // female Troll Weaponsmith
            {-6, -8, -7, -7, -5, -8, -8, -6, -6},  // female Troll Archer
            {-6, -8, -7, -6, -5, -8, -7, -7, -8},  // female Troll Merchant
            {-7, -10, -6, -8, -7, -9, -8, -7, -8},  // female Troll Farmer
            {-8, -6, -6, -7, -8, -6, -8, -6, -6},  // female Troll Mindcrafter
            {-7, -10, -7, -7, -7, -9, -7, -10, -8},  // female Troll Barbarian
            {-6, -6, -6, -7, -6, -8, -6, -7, -7},  // female Troll Druid
            {-8, -7, -7, -7, -7, -10, -9, -8, -7},  // female Troll Necromancer
            {-8, -6, -8, -8, -7, -9, -8, -6, -6},  // female Troll Elementalist
            {-7, -9, -7, -8, -5, -10, -7, -9, -7},  // female Troll Beastfighter
            {-6, -10, -6, -6, -7, -10, -10, -8, -8},  // female Troll Chaos Knight
            {-7, -8, -7, -6, -7, -8, -6, -8, -7},  // female Troll Duelist
        },
        {
            {-7, -9, -5, -7, -8, -6, -6, -8, -6},  // female High Elf Fighter
            {-6, -5, -5, -6, -6, -7, -6, -5, -6},  // female High Elf Paladin
            {-5, -6, -5, -6, -7, -6, -6, -7, -6},  // female High Elf Ranger
            {-6, -7, -6, -7, -6, -6, -5, -6, -5},  // female High Elf Thief
            {-5, -6, -6, -5, -6, -8, -7, -5, -5},  // female High Elf Assassin
            {-7, -6, -7, -5, -9, -5, -5, -7, -6},  // female High Elf Wizard
            {-7, -7, -5, -7, -7, -6, -7, -5, -5},  // female High Elf Priest
            {-7, -5, -5, -6, -7, -6, -5, -5, -5},  // female High Elf Bard
            {-5, -6, -6, -7, -7, -10, -6, -7, -6},  // female High Elf Monk
            {-8, -7, -7, -7, -8, -5, -5, -6, -6},  // female High Elf Healer
            {-6, -8, -7, -6, -8, -6, -5, -7, -6},  // female High Elf Weaponsmith
            {-6, -7, -7, -6, -6, -7, -6, -5, -6},  // female High Elf Archer
            {-5, -5, -5, -7, -8, -7, -7, -5, -6},  // female High Elf Merchant
            {-6, -7, -6, -7, -6, -7, -7, -6, -5},  // female High Elf Farmer
            {-9, -5, -5, -7, -7, -7, -7, -7, -7},  // female High Elf Mindcrafter
            {-6, -7, -6, -6, -7, -8, -6, -10, -7},  // female High Elf Barbarian
            {-5, -6, -5, -6, -7, -5, -6, -6, -6},  // female High Elf Druid
            {-7, -5, -6, -7, -8, -10, -8, -5, -6},  // female High Elf Necromancer
            {-7, -7, -7, -5, -7, -7, -6, -7, -6},  // female High Elf Elementalist
            {-7, -8, -7, -5, -7, -7, -8, -7, -7},  // female High Elf Beastfighter
            {-6, -7, -7, -5, -8, -9, -10, -6, -6},  // female High Elf Chaos Knight
            {-5, -6, -5, -7, -8, -6, -5, -9, -5},  // female High Elf Duelist
        },
        {
            {-6, -9, -5, -6, -8, -7, -7, -9, -6},  // female Gray Elf Fighter
            {-7, -5, -7, -6, -8, -7, -7, -5, -7},  // female Gray Elf Paladin
            {-7, -6, -6, -6, -8, -7, -6, -6, -7},  // female Gray Elf Ranger
            {-6, -6, -7, -7, -7, -6, -7, -6, -7},  // female Gray Elf Thief
            {-5, -6, -5, -6, -6, -8, -7, -5, -6},  // female Gray Elf Assassin
            {-9, -7, -7, -6, -8, -5, -5, -5, -6},  // female Gray Elf Wizard
            {-7, -7, -6, -8, -7, -6, -6, -6, -5},  // female Gray Elf Priest
            {-6, -6, -7, -6, -7, -5, -5, -5, -7},  // female Gray Elf Bard
            {-5, -5, -6, -6, -6, -9, -8, -7, -6},  // female Gray Elf Monk
            {-7, -6, -7, -7, -8, -6, -5, -7, -7},  // female Gray Elf Healer
            {-7, -7, -6, -6, -8, -7, -6, -7, -6},  // female Gray Elf Weaponsmith
            {-7, -6, -5, -7, -7, -6, -7, -6, -5},  // female Gray Elf Archer
            {-6, -7, -7, -6, -8, -6, -5, -7, -6},  // female Gray Elf Merchant
            {-6, -8, -5, -7, -7, -6, -8, -5, -5},  // female Gray Elf Farmer
            {-8, -7, -6, -5, -7, -7, -6, -5, -7},  // female Gray Elf Mindcrafter
            {-5, -9, -6, -6, -6, -8, -6, -9, -6},  // female Gray Elf Barbarian
            {-6, -7, -6, -7, -6, -7, -6, -5, -5},  // female Gray Elf Druid
            {-7, -5, -6, -5, -6, -10, -9, -6, -5},  // female Gray Elf Necromancer
            {-8, -6, -5, -6, -7, -7, -7, -6, -7},  // female Gray Elf Elementalist
            {-5, -8, -6, -5, -7, -8, -6, -8, -7},  // female Gray Elf Beastfighter
            {-6, -7, -6, -5, -8, -9, -10, -6, -7},  // female Gray Elf Chaos Knight
            {-7, -6, -6, -7, -7, -5, -7, -9, -6},  // female Gray Elf Duelist
        },
        {
            {-6, -9, -5, -5, -7, -8, -6, -8, -6},  // female Dark Elf Fighter
            {-6, -6, -6, -6, -7, -7, -6, -5, -5},  // female Dark Elf Paladin
            {-7, -7, -5, -6, -8, -7, -6, -7, -5},  // female Dark Elf Ranger
            {-6, -7, -5, -7, -6, -7, -6, -6, -5},  // female Dark Elf Thief
            {-6, -5, -5, -7, -7, -9, -7, -7, -7},  // female Dark Elf Assassin
            {-10, -7, -7, -6, -9, -6, -6, -7, -7},  // female Dark Elf Wizard
            {-7, -5, -6, -7, -6, -7, -6, -6, -7},  // female Dark Elf Priest
            {-7, -5, -6, -5, -7, -6, -6, -5, -6},  // female Dark Elf Bard
            {-8, -7, -7, -7, -6, -9, -7, -6, -7},  // female Dark Elf Monk
            {-7, -6, -7, -5, -6, -8, -6, -6, -7},  // female Dark Elf Healer
            {-6, -8, -7, -5, -6, -7, -5, -5, -6},  // female Dark Elf Weaponsmith
            {-7, -7, -5, -7, -8, -7, -6, -7, -5},  // female Dark Elf Archer
            {-8, -6, -5, -7, -7, -8, -6, -6, -5},  // female Dark Elf Merchant
            {-7, -7, -7, -7, -7, -7, -7, -6, -5},  // female Dark Elf Farmer
            {-10, -7, -5, -5, -8, -7, -6, -5, -6},  // female Dark Elf Mindcrafter
            {-6, -7, -7, -7, -7, -8, -6, -9, -7},  // female Dark Elf Barbarian
            {-6, -7, -6, -7, -7, -7, -6, -6, -7},  // female Dark Elf Druid
            {-7, -7, -5, -5, -8, -10, -9, -6, -7},  // female Dark Elf Necromancer
            {-9, -7, -7, -6, -7, -9, -7, -6, -7},  // female Dark Elf Elementalist
            {-7, -7, -8, -7, -7, -9, -7, -9, -6},  // female Dark Elf Beastfighter
            {-7, -9, -6, -5, -6, -10, -10, -5, -7},  // female Dark Elf Chaos Knight
            {-8, -6, -5, -5, -6, -6, -6, -7, -6},  // female Dark Elf Duelist
        },
        {
            {-7, -8, -6, -8, -6, -5, -8, -8, -6},  // female Dwarf Fighter
            {-5, -7, -5, -7, -6, -5, -6, -7, -5},  // female Dwarf Paladin
            {-7, -6, -6, -8, -7, -8, -8, -6, -6},  // female Dwarf Ranger
            {-6, -6, -7, -8, -6, -6, -6, -6, -6},  // female Dwarf Thief
            {-6, -7, -7, -7, -6, -7, -8, -5, -7},  // female Dwarf Assassin
            {-9, -7, -7, -8, -6, -5, -7, -7, -5},  // female Dwarf Wizard
            {-7, -7, -7, -7, -6, -5, -6, -7, -5},  // female Dwarf Priest
            {-5, -5, -6, -8, -6, -7, -6, -5, -6},  // female Dwarf Bard
            {-5, -7, -7, -8, -6, -9, -7, -7, -6},  // female Dwarf Monk
            {-7, -6, -6, -6, -5, -5, -6, -5, -6},  // female Dwarf Healer
            {-6, -7, -5, -7, -6, -7, -7, -6, -7},  // female Dwarf Weaponsmith
            {-6, -7, -6, -7, -5, -5, -7, -5, -6},  // female Dwarf Archer
            {-5, -7, -6, -7, -5, -6, -8, -6, -6},  // female Dwarf Merchant
            {-5, -9, -6, -6, -5, -8, -8, -6, -7},  // female Dwarf Farmer
            {-9, -5, -5, -7, -6, -5, -6, -7, -6},  // female Dwarf Mindcrafter
            {-6, -9, -5, -6, -6, -7, -8, -10, -6},  // female Dwarf Barbarian
            {-6, -5, -7, -7, -5, -5, -7, -6, -6},  // female Dwarf Druid
            {-8, -5, -5, -7, -6, -10, -10, -6, -7},  // female Dwarf Necromancer
            {-7, -6, -6, -6, -6, -7, -8, -6, -5},  // female Dwarf Elementalist
            {-5, -8, -7, -7, -6, -9, -7, -9, -7},  // female Dwarf Beastfighter
            {-7, -9, -6, -8, -5, -10, -10, -7, -7},  // female Dwarf Chaos Knight
            {-5, -7, -6, -7, -7, -6, -7, -8, -7},  // female Dwarf Duelist
        },
        {
            {-7, -7, -6, -6, -5, -6, -6, -10, -6},  // female Gnome Fighter
            {-6, -5, -5, -7, -6, -6, -6, -5, -5},  // female Gnome Paladin
            {-6, -8, -5, -5, -7, -8, -5, -6, -5},  // female Gnome Ranger
            {-8, -5, -7, -6, -6, -7, -5, -6, -7},  // female Gnome Thief
            {-8, -7, -7, -6, -7, -7, -5, -5, -7},  // female Gnome Assassin
            {-8, -6, -7, -6, -7, -6, -7, -5, -6},  // female Gnome Wizard
            {-8, -6, -6, -8, -5, -6, -6, -6, -6},  // female Gnome Priest
            {-8, -6, -6, -6, -7, -5, -6, -6, -5},  // female Gnome Bard
            {-8, -5, -6, -7, -5, -10, -7, -7, -6},  // female Gnome Monk
            {-8, -5, -7, -5, -5, -5, -6, -5, -6},  // female Gnome Healer
            {-7, -8, -5, -5, -7, -7, -6, -6, -5},  // female Gnome Weaponsmith
            {-6, -7, -6, -5, -6, -5, -7, -6, -5},  // female Gnome Archer
            {-6, -7, -5, -6, -5, -5, -7, -6, -6},  // female Gnome Merchant
            {-7, -9, -5, -6, -5, -7, -6, -7, -7},  // female Gnome Farmer
            {-10, -5, -7, -6, -6, -7, -7, -5, -7},  // female Gnome Mindcrafter
            {-8, -9, -5, -6, -5, -8, -7, -10, -7},  // female Gnome Barbarian
            {-8, -7, -7, -7, -5, -5, -5, -7, -5},  // female Gnome Druid
            {-8, -7, -7, -7, -6, -10, -9, -7, -6},  // female Gnome Necromancer
            {-8, -6, -5, -7, -6, -9, -6, -7, -5},  // female Gnome Elementalist
            {-7, -7, -7, -7, -7, -8, -8, -8, -5},  // female Gnome Beastfighter
            {-8, -9, -7, -6, -5, -10, -10, -7, -6},  // female Gnome Chaos Knight
            {-6, -5, -6, -6, -5, -6, -7, -9, -6},  // female Gnome Duelist
        },
        {
            {-6, -9, -6, -5, -5, -6, -5, -9, -7},  // female Hurthling Fighter
            {-6, -7, -6, -7, -6, -6, -6, -6, -5},  // female Hurthling Paladin
            {-6, -6, -5, -7, -7, -8, -6, -7, -6},  // female Hurthling Ranger
            {-8, -6, -6, -7, -7, -7, -5, -8, -5},  // female Hurthling Thief
            {-6, -6, -7, -7, -7, -8, -7, -8, -5},  // female Hurthling Assassin
            {-9, -6, -7, -7, -6, -6, -7, -7, -7},  // female Hurthling Wizard
            {-8, -5, -5, -8, -5, -5, -6, -7, -5},  // female Hurthling Priest
            {-6, -6, -6, -5, -7, -6, -6, -7, -5},  // female Hurthling Bard
            {-8, -6, -7, -6, -6, -8, -6, -8, -5},  // female Hurthling Monk
            {-7, -7, -5, -6, -7, -7, -6, -7, -7},  // female Hurthling Healer
            {-8, -7, -7, -6, -7, -7, -6, -6, -6},  // female Hurthling Weaponsmith
            {-7, -5, -7, -6, -6, -5, -7, -6, -5},  // female Hurthling Archer
            {-7, -5, -5, -7, -7, -7, -7, -6, -5},  // female Hurthling Merchant
            {-6, -8, -7, -5, -7, -8, -7, -8, -7},  // female Hurthling Farmer
            {-10, -6, -6, -6, -8, -6, -5, -8, -7},  // female Hurthling Mindcrafter
            {-7, -9, -6, -6, -7, -8, -8, -10, -6},  // female Hurthling Barbarian
            {-6, -6, -6, -5, -7, -7, -6, -6, -6},  // female Hurthling Druid
            {-9, -7, -7, -5, -6, -10, -8, -7, -6},  // female Hurthling Necromancer
            {-7, -7, -6, -5, -6, -8, -7, -8, -6},  // female Hurthling Elementalist
            {-6, -8, -6, -6, -7, -9, -8, -10, -6},  // female Hurthling Beastfighter
            {-6, -8, -6, -6, -7, -10, -10, -7, -7},  // female Hurthling Chaos Knight
            {-8, -7, -6, -5, -7, -5, -6, -8, -5},  // female Hurthling Duelist
        },
        {
            {-7, -10, -5, -7, -7, -6, -6, -9, -6},  // female Orc Fighter
            {-5, -7, -7, -8, -6, -7, -7, -8, -7},  // female Orc Paladin
            {-5, -9, -6, -8, -7, -7, -6, -8, -7},  // female Orc Ranger
            {-5, -6, -7, -6, -5, -6, -8, -6, -7},  // female Orc Thief
            {-7, -7, -7, -8, -7, -8, -7, -7, -6},  // female Orc Assassin
            {-7, -7, -6, -8, -8, -5, -6, -8, -7},  // female Orc Wizard
            {-7, -6, -6, -8, -7, -7, -6, -7, -6},  // female Orc Priest
            {-7, -7, -6, -7, -7, -7, -6, -6, -8},  // female Orc Bard
            {-5, -8, -6, -7, -5, -10, -8, -8, -6},  // female Orc Monk
            {-8, -7, -6, -7, -6, -5, -6, -8, -8},  // female Orc Healer
            {-6, -9, -6, -6, -5, -5, -8, -7, -7},  // female Orc Weaponsmith
            {-6, -6, -7, -6, -7, -5, -6, -8, -6},  // female Orc Archer
            {-5, -6, -5, -6, -7, -7, -6, -6, -8},  // female Orc Merchant
            {-5, -10, -7, -6, -6, -6, -7, -8, -8},  // female Orc Farmer
            {-10, -8, -5, -7, -7, -7, -7, -7, -8},  // female Orc Mindcrafter
            {-6, -10, -7, -8, -6, -6, -8, -10, -8},  // female Orc Barbarian
            {-5, -8, -6, -7, -6, -7, -8, -6, -7},  // female Orc Druid
            {-8, -8, -5, -8, -6, -9, -10, -7, -8},  // female Orc Necromancer
            {-7, -7, -5, -7, -5, -7, -9, -6, -8},  // female Orc Elementalist
            {-7, -8, -7, -7, -7, -8, -9, -8, -8},  // female Orc Beastfighter
            {-5, -8, -7, -7, -7, -9, -10, -7, -7},  // female Orc Chaos Knight
            {-7, -7, -6, -8, -6, -6, -8, -10, -6},  // female Orc Duelist
        },
        {
            {-7, -7, -5, -8, -6, -7, -7, -8, -7},  // female Drakeling Fighter
            {-7, -7, -5, -8, -5, -7, -6, -5, -8},  // female Drakeling Paladin
            {-6, -7, -7, -8, -6, -8, -7, -7, -8},  // female Drakeling Ranger
            {-7, -5, -6, -7, -5, -7, -7, -6, -8},  // female Drakeling Thief
            {-5, -6, -5, -6, -7, -9, -6, -6, -7},  // female Drakeling Assassin
            {-7, -5, -6, -8, -8, -5, -6, -6, -6},  // female Drakeling Wizard
            {-5, -6, -6, -8, -5, -6, -7, -5, -6},  // female Drakeling Priest
            {-6, -7, -7, -8, -7, -5, -7, -5, -8},  // female Drakeling Bard
            {-5, -6, -5, -6, -7, -9, -9, -8, -6},  // female Drakeling Monk
            {-8, -6, -7, -8, -5, -5, -6, -7, -7},  // female Drakeling Healer
            {-7, -8, -5, -7, -5, -5, -7, -6, -7},  // female Drakeling Weaponsmith
            {-6, -7, -5, -7, -5, -5, -8, -7, -8},  // female Drakeling Archer
            {-7, -6, -6, -7, -7, -6, -7, -5, -7},  // female Drakeling Merchant
            {-5, -8, -5, -8, -5, -8, -8, -5, -6},  // female Drakeling Farmer
            {-9, -7, -5, -8, -6, -7, -6, -7, -7},  // female Drakeling Mindcrafter
            {-6, -8, -6, -8, -6, -7, -8, -9, -8},  // female Drakeling Barbarian
            {-6, -6, -5, -6, -5, -6, -8, -7, -7},  // female Drakeling Druid
            {-6, -5, -6, -7, -6, -10, -10, -5, -7},  // female Drakeling Necromancer
            {-7, -6, -5, -6, -5, -7, -8, -7, -8},  // female Drakeling Elementalist
            {-6, -6, -6, -6, -6, -7, -7, -7, -7},  // female Drakeling Beastfighter
            {-5, -9, -6, -7, -5, -10, -10, -7, -7},  // female Drakeling Chaos Knight
            {-6, -5, -5, -6, -6, -7, -8, -9, -7},  // female Drakeling Duelist
        },
        {
            {-6, -9, -6, -5, -8, -7, -6, -9, -6},  // female Mist Elf Fighter
            {-7, -6, -8, -8, -6, -6, -6, -5, -6},  // female Mist Elf Paladin
            {-8, -6, -6, -6, -7, -8, -7, -5, -6},  // female Mist Elf Ranger
            {-8, -7, -7, -5, -7, -6, -5, -5, -5},  // female Mist Elf Thief
            {-6, -5, -6, -7, -8, -8, -5, -5, -7},  // female Mist Elf Assassin
            {-9, -5, -7, -5, -9, -6, -5, -7, -5},  // female Mist Elf Wizard
            {-7, -6, -7, -8, -8, -7, -7, -7, -7},  // female Mist Elf Priest
            {-6, -5, -7, -6, -8, -7, -6, -7, -7},  // female Mist Elf Bard
            {-6, -7, -6, -7, -8, -10, -8, -6, -7},  // female Mist Elf Monk
            {-8, -6, -6, -5, -6, -6, -6, -6, -6},  // female Mist Elf Healer
            {-7, -6, -6, -5, -6, -8, -6, -5, -7},  // female Mist Elf Weaponsmith
            {-6, -7, -6, -7, -8, -6, -5, -6, -7},  // female Mist Elf Archer
            {-6, -7, -6, -6, -7, -7, -7, -6, -7},  // female Mist Elf Merchant
            {-7, -9, -8, -5, -7, -8, -6, -7, -5},  // female Mist Elf Farmer
            {-10, -5, -6, -7, -7, -8, -7, -5, -5},  // female Mist Elf Mindcrafter
            {-7, -9, -8, -7, -6, -7, -6, -9, -7},  // female Mist Elf Barbarian
            {-8, -6, -7, -7, -7, -8, -7, -7, -7},  // female Mist Elf Druid
            {-9, -5, -7, -5, -6, -10, -10, -5, -5},  // female Mist Elf Necromancer
            {-9, -5, -8, -5, -7, -10, -7, -6, -7},  // female Mist Elf Elementalist
            {-6, -8, -7, -7, -6, -8, -8, -7, -7},  // female Mist Elf Beastfighter
            {-7, -9, -8, -5, -6, -10, -10, -6, -6},  // female Mist Elf Chaos Knight
            {-7, -5, -7, -7, -7, -8, -5, -7, -7},  // female Mist Elf Duelist
        },
        {
            {-6, -8, -5, -7, -6, -7, -7, -10, -6},  // female Ratling Fighter
            {-6, -7, -5, -6, -6, -8, -7, -5, -5},  // female Ratling Paladin
            {-5, -6, -5, -6, -5, -9, -7, -5, -5},  // female Ratling Ranger
            {-6, -5, -6, -7, -6, -7, -6, -5, -5},  // female Ratling Thief
            {-7, -5, -7, -5, -7, -10, -8, -6, -7},  // female Ratling Assassin
            {-7, -5, -7, -5, -7, -7, -6, -6, -7},  // female Ratling Wizard
            {-6, -6, -7, -6, -5, -8, -6, -5, -6},  // female Ratling Priest
            {-6, -6, -7, -6, -5, -7, -7, -6, -5},  // female Ratling Bard
            {-7, -6, -6, -6, -5, -10, -7, -6, -5},  // female Ratling Monk
            {-6, -7, -6, -7, -6, -7, -6, -6, -5},  // female Ratling Healer
            {-6, -8, -6, -7, -5, -8, -7, -7, -7},  // female Ratling Weaponsmith
            {-7, -7, -7, -5, -7, -6, -8, -5, -7},  // female Ratling Archer
            {-6, -6, -5, -7, -7, -7, -7, -5, -5},  // female Ratling Merchant
            {-7, -8, -7, -7, -5, -7, -7, -5, -7},  // female Ratling Farmer
            {-8, -7, -6, -7, -7, -6, -7, -7, -6},  // female Ratling Mindcrafter
            {-6, -7, -6, -7, -7, -9, -7, -9, -5},  // female Ratling Barbarian
            {-7, -6, -5, -5, -6, -6, -7, -7, -6},  // female Ratling Druid
            {-8, -5, -5, -5, -5, -10, -10, -7, -7},  // female Ratling Necromancer
            {-8, -5, -5, -5, -7, -9, -7, -7, -7},  // female Ratling Elementalist
            {-7, -8, -8, -6, -6, -9, -7, -9, -7},  // female Ratling Beastfighter
            {-6, -8, -7, -5, -7, -10, -10, -5, -8},  // female Ratling Chaos Knight
            {-7, -7, -6, -5, -5, -6, -6, -8, -7},  // female Ratling Duelist
        },
    },
};

// St Le Wi Dx To Ch Ap Ma Pe; never below 0.
const int64_t UpperBoundAdjustmentTable[2][kRaceCount][kPCClassCount][kAttributeCount] = {
    {
        {
            {5, 10, 7, 6, 7, 8, 4, 7, 4},  // male Human Fighter
            {7, 8, 5, 6, 6, 9, 8, 4, 6},  // male Human Paladin
            {5, 6, 5, 6, 6, 7, 6, 3, 8},  // male Human Ranger
            {5, 6, 4, 8, 6, 5, 8, 4, 9},  // male Human Thief
            {4, 5, 5, 8, 6, 5, 4, 5, 5},  // male Human Assassin
            {6, 7, 6, 6, 4, 9, 6, 7, 4},  // male Human Wizard
            {3, 7, 10, 6, 4, 5, 3, 8, 5},  // male Human Priest
            {6, 8, 7, 8, 7, 9, 8, 7, 4},  // male Human Bard
            {8, 5, 9, 6, 7, 5, 5, 5, 6},  // male Human Monk
            {5, 5, 8, 6, 9, 7, 6, 6, 6},  // male Human Healer
            {8, 4, 7, 5, 6, 4, 3, 6, 6},  // male Human Weaponsmith
            {6, 5, 4, 7, 6, 4, 5, 5, 6},  // male Human Archer
            {6, 6, 6, 4, 4, 7, 5, 6, 7},  // male Human Merchant
            {8, 5, 5, 4, 6, 4, 3, 6, 7},  // male Human Farmer
            {5, 6, 10, 4, 4, 5, 6, 7, 4},  // male Human Mindcrafter
            {10, 6, 8, 5, 6, 4, 3, 6, 6},  // male Human Barbarian
            {5, 7, 4, 3, 7, 7, 4, 5, 7},  // male Human Druid
            {4, 7, 8, 3, 4, 7, 3, 6, 5},  // male Human Necromancer
            {4, 8, 5, 5, 3, 4, 4, 8, 3},  // male Human Elementalist
            {10, 6, 3, 7, 7, 5, 6, 6, 8},  // male Human Beastfighter
            {9, 5, 7, 3, 10, 5, 5, 3, 5},  // male Human Chaos Knight
            {6, 9, 6, 7, 6, 7, 5, 5, 5},  // male Human Duelist
        },
        {
            {8, 6, 6, 6, 5, 6, 4, 6, 6},  // male Troll Fighter
            {8, 4, 6, 4, 4, 9, 7, 4, 3},  // male Troll Paladin
            {6, 4, 4, 5, 6, 4, 3, 3, 8},  // male Troll Ranger
            {4, 4, 3, 9, 6, 7, 8, 5, 6},  // male Troll Thief
            {5, 5, 6, 6, 6, 3, 4, 3, 6},  // male Troll Assassin
            {5, 9, 6, 6, 4, 5, 5, 6, 7},  // male Troll Wizard
            {5, 5, 7, 6, 5, 4, 5, 8, 6},  // male Troll Priest
            {7, 7, 6, 5, 8, 6, 7, 7, 4},  // male Troll Bard
            {7, 5, 7, 5, 7, 5, 4, 4, 6},  // male Troll Monk
            {7, 4, 9, 4, 9, 5, 6, 5, 7},  // male Troll Healer
            {8, 6, 4, 5, 7, 6, 5, 6, 6},  // male Troll Weaponsmith
            {5, 5, 6, 10, 5, 3, 5, 6, 8},  // male Troll Archer
            {6, 5, 6, 4, 6, 6, 6, 5, 7},  // male Troll Merchant
            {6, 6, 3, 3, 5, 5, 3, 6, 7},  // male Troll Farmer
            {6, 5, 7, 5, 7, 3, 6, 6, 4},  // male Troll Mindcrafter
            {10, 6, 6, 7, 8, 5, 3, 5, 6},  // male Troll Barbarian
            {7, 7, 4, 6, 6, 5, 3, 8, 6},  // male Troll Druid
            {4, 5, 7, 6, 6, 6, 4, 8, 5},  // male Troll Necromancer
            {5, 5, 5, 7, 4, 3, 5, 5, 6},  // male Troll Elementalist
            {10, 4, 3, 9, 10, 6, 4, 5, 5},  // male Troll Beastfighter
            {9, 3, 8, 4, 9, 6, 5, 3, 5},  // male Troll Chaos Knight
            {7, 7, 6, 6, 5, 7, 8, 5, 4},  // male Troll Duelist
        },
        {
            {8, 7, 6, 5, 5, 5, 6, 5, 7},  // male High Elf Fighter
            {6, 5, 8, 5, 6, 7, 9, 6, 4},  // male High Elf Paladin
            {8, 6, 5, 7, 7, 3, 4, 4, 9},  // male High Elf Ranger
            {3, 4, 4, 7, 6, 4, 9, 3, 10},  // male High Elf Thief
            {6, 8, 5, 9, 5, 4, 6, 5, 8},  // male High Elf Assassin
            {5, 10, 6, 7, 6, 5, 7, 8, 6},  // male High Elf Wizard
            {5, 9, 7, 5, 5, 5, 6, 9, 4},  // male High Elf Priest
            {5, 6, 4, 9, 5, 6, 10, 4, 5},  // male High Elf Bard
            {8, 8, 8, 9, 5, 6, 6, 4, 6},  // male High Elf Monk
            {4, 7, 7, 6, 10, 6, 4, 4, 7},  // male High Elf Healer
            {8, 5, 6, 5, 9, 6, 6, 5, 5},  // male High Elf Weaponsmith
            {6, 6, 3, 10, 4, 4, 8, 5, 7},  // male High Elf Archer
            {4, 5, 6, 7, 3, 9, 8, 6, 6},  // male High Elf Merchant
            {5, 4, 5, 5, 4, 4, 6, 3, 8},  // male High Elf Farmer
            {4, 7, 9, 6, 5, 6, 6, 6, 5},  // male High Elf Mindcrafter
            {8, 5, 6, 5, 8, 5, 7, 4, 7},  // male High Elf Barbarian
            {6, 7, 5, 4, 6, 3, 7, 6, 5},  // male High Elf Druid
            {4, 8, 5, 6, 4, 4, 4, 6, 6},  // male High Elf Necromancer
            {6, 6, 5, 6, 6, 6, 7, 7, 4},  // male High Elf Elementalist
            {9, 6, 5, 10, 9, 5, 4, 3, 6},  // male High Elf Beastfighter
            {10, 5, 7, 6, 10, 3, 5, 4, 5},  // male High Elf Chaos Knight
            {3, 9, 5, 8, 4, 8, 7, 5, 7},  // male High Elf Duelist
        },
        {
            {7, 6, 6, 7, 7, 4, 7, 4, 7},  // male Gray Elf Fighter
            {8, 7, 7, 4, 6, 10, 7, 5, 7},  // male Gray Elf Paladin
            {5, 5, 4, 7, 8, 5, 5, 7, 9},  // male Gray Elf Ranger
            {3, 4, 3, 9, 3, 5, 7, 7, 10},  // male Gray Elf Thief
            {7, 8, 4, 8, 4, 3, 5, 4, 8},  // male Gray Elf Assassin
            {3, 8, 6, 7, 4, 6, 6, 10, 5},  // male Gray Elf Wizard
            {4, 6, 10, 6, 6, 7, 4, 8, 4},  // male Gray Elf Priest
            {4, 7, 6, 6, 7, 7, 9, 7, 5},  // male Gray Elf Bard
            {6, 7, 6, 6, 5, 5, 7, 4, 6},  // male Gray Elf Monk
            {4, 7, 6, 6, 10, 7, 7, 5, 5},  // male Gray Elf Healer
            {6, 5, 5, 7, 7, 4, 4, 5, 6},  // male Gray Elf Weaponsmith
            {6, 7, 5, 9, 6, 6, 8, 6, 7},  // male Gray Elf Archer
            {3, 5, 8, 7, 4, 7, 5, 4, 5},  // male Gray Elf Merchant
            {8, 7, 3, 7, 5, 5, 5, 4, 8},  // male Gray Elf Farmer
            {4, 9, 8, 7, 4, 4, 5, 6, 5},  // male Gray Elf Mindcrafter
            {10, 4, 7, 5, 8, 5, 7, 5, 7},  // male Gray Elf Barbarian
            {6, 8, 5, 7, 6, 4, 5, 9, 8},  // male Gray Elf Druid
            {5, 6, 6, 5, 6, 4, 7, 8, 4},  // male Gray Elf Necromancer
            {5, 8, 4, 6, 6, 6, 7, 7, 5},  // male Gray Elf Elementalist
            {7, 4, 5, 10, 7, 3, 6, 6, 6},  // male Gray Elf Beastfighter
            {10, 7, 7, 4, 9, 5, 7, 5, 6},  // male Gray Elf Chaos Knight
            {6, 8, 3, 10, 5, 8, 6, 6, 8},  // male Gray Elf Duelist
        },
        {
            {7, 4, 8, 7, 7, 4, 4, 6, 5},  // male Dark Elf Fighter
            {6, 6, 9, 6, 3, 8, 6, 5, 4},  // male Dark Elf Paladin
            {8, 3, 4, 5, 6, 5, 6, 4, 9},  // male Dark Elf Ranger
            {5, 6, 4, 8, 3, 4, 8, 6, 10},  // male Dark Elf Thief
            {7, 6, 4, 6, 7, 3, 4, 7, 9},  // male Dark Elf Assassin
            {4, 8, 8, 8, 3, 6, 3, 9, 5},  // male Dark Elf Wizard
            {6, 5, 9, 7, 4, 4, 6, 10, 7},  // male Dark Elf Priest
            {5, 7, 7, 7, 4, 8, 8, 8, 5},  // male Dark Elf Bard
            {6, 5, 10, 9, 5, 4, 6, 4, 8},  // male Dark Elf Monk
            {4, 5, 9, 7, 8, 5, 3, 5, 6},  // male Dark Elf Healer
            {8, 4, 6, 7, 9, 4, 6, 6, 5},  // male Dark Elf Weaponsmith
            {7, 3, 5, 9, 6, 3, 4, 7, 7},  // male Dark Elf Archer
            {4, 7, 6, 8, 4, 6, 4, 5, 8},  // male Dark Elf Merchant
            {7, 4, 7, 5, 7, 4, 6, 6, 8},  // male Dark Elf Farmer
            {4, 8, 8, 7, 4, 3, 4, 8, 6},  // male Dark Elf Mindcrafter
            {10, 6, 7, 7, 8, 5, 3, 5, 6},  // male Dark Elf Barbarian
            {4, 4, 6, 4, 8, 5, 4, 7, 7},  // male Dark Elf Druid
            {5, 7, 7, 7, 4, 5, 6, 7, 5},  // male Dark Elf Necromancer
            {4, 7, 6, 5, 5, 6, 3, 6, 7},  // male Dark Elf Elementalist
            {8, 3, 6, 9, 7, 3, 5, 5, 8},  // male Dark Elf Beastfighter
            {8, 6, 6, 6, 9, 5, 5, 5, 5},  // male Dark Elf Chaos Knight
            {3, 5, 6, 8, 3, 6, 8, 6, 5},  // male Dark Elf Duelist
        },
        {
            {6, 6, 7, 3, 5, 6, 4, 3, 3},  // male Dwarf Fighter
            {8, 5, 6, 3, 5, 10, 7, 5, 3},  // male Dwarf Paladin
            {7, 5, 3, 4, 9, 3, 6, 3, 8},  // male Dwarf Ranger
            {5, 3, 6, 9, 7, 4, 8, 4, 8},  // male Dwarf Thief
            {7, 5, 5, 7, 7, 3, 5, 4, 5},  // male Dwarf Assassin
            {3, 6, 6, 4, 6, 8, 5, 8, 4},  // male Dwarf Wizard
            {5, 8, 8, 6, 5, 7, 5, 9, 3},  // male Dwarf Priest
            {4, 5, 4, 8, 8, 7, 9, 7, 7},  // male Dwarf Bard
            {6, 7, 8, 5, 5, 5, 3, 6, 8},  // male Dwarf Monk
            {6, 4, 6, 5, 8, 5, 3, 5, 6},  // male Dwarf Healer
            {7, 6, 6, 6, 8, 5, 4, 6, 7},  // male Dwarf Weaponsmith
            {6, 3, 4, 7, 4, 4, 5, 6, 6},  // male Dwarf Archer
            {6, 4, 8, 4, 7, 9, 4, 6, 5},  // male Dwarf Merchant
            {6, 3, 4, 3, 5, 3, 4, 3, 6},  // male Dwarf Farmer
            {6, 8, 10, 5, 5, 3, 5, 4, 7},  // male Dwarf Mindcrafter
            {10, 3, 6, 4, 10, 4, 3, 5, 4},  // male Dwarf Barbarian
            {5, 4, 6, 4, 6, 3, 4, 7, 5},  // male Dwarf Druid
            {4, 6, 6, 3, 6, 5, 5, 6, 6},  // male Dwarf Necromancer
            {3, 8, 6, 5, 7, 6, 3, 5, 3},  // male Dwarf Elementalist
            {7, 5, 4, 10, 10, 5, 3, 4, 5},  // male Dwarf Beastfighter
            {9, 5, 5, 5, 10, 5, 4, 6, 6},  // male Dwarf Chaos Knight
            {5, 6, 4, 9, 5, 6, 7, 5, 4},  // male Dwarf Duelist
        },
        {
            {7, 3, 5, 6, 7, 4, 4, 5, 5},  // male Gnome Fighter
            {8, 7, 6, 3, 3, 9, 5, 5, 5},  // male Gnome Paladin
            {6, 5, 6, 4, 8, 4, 3, 5, 7},  // male Gnome Ranger
            {5, 6, 4, 7, 4, 8, 5, 6, 8},  // male Gnome Thief
            {4, 4, 3, 7, 4, 6, 4, 4, 8},  // male Gnome Assassin
            {4, 6, 6, 6, 4, 9, 4, 8, 6},  // male Gnome Wizard
            {4, 5, 7, 4, 3, 7, 3, 8, 3},  // male Gnome Priest
            {5, 7, 6, 6, 7, 7, 9, 8, 5},  // male Gnome Bard
            {7, 4, 7, 5, 4, 5, 6, 6, 8},  // male Gnome Monk
            {5, 6, 7, 7, 7, 8, 4, 8, 4},  // male Gnome Healer
            {6, 3, 5, 4, 6, 5, 4, 5, 4},  // male Gnome Weaponsmith
            {6, 3, 6, 10, 6, 6, 7, 6, 9},  // male Gnome Archer
            {6, 6, 7, 5, 5, 7, 5, 7, 6},  // male Gnome Merchant
            {8, 6, 5, 4, 7, 7, 3, 4, 6},  // male Gnome Farmer
            {3, 5, 8, 7, 4, 5, 4, 5, 4},  // male Gnome Mindcrafter
            {10, 6, 6, 5, 6, 4, 4, 6, 4},  // male Gnome Barbarian
            {4, 6, 6, 5, 5, 4, 4, 6, 4},  // male Gnome Druid
            {5, 6, 5, 5, 6, 6, 5, 8, 5},  // male Gnome Necromancer
            {4, 6, 6, 7, 4, 5, 5, 7, 4},  // male Gnome Elementalist
            {10, 6, 5, 9, 7, 5, 5, 6, 6},  // male Gnome Beastfighter
            {10, 6, 5, 4, 8, 5, 3, 5, 4},  // male Gnome Chaos Knight
            {4, 7, 4, 7, 5, 10, 7, 5, 6},  // male Gnome Duelist
        },
        {
            {9, 6, 7, 5, 7, 4, 3, 3, 3},  // male Hurthling Fighter
            {6, 5, 5, 5, 6, 9, 6, 5, 3},  // male Hurthling Paladin
            {7, 6, 6, 5, 6, 4, 4, 4, 6},  // male Hurthling Ranger
            {4, 5, 4, 7, 4, 5, 7, 5, 7},  // male Hurthling Thief
            {4, 7, 4, 9, 4, 5, 5, 3, 6},  // male Hurthling Assassin
            {4, 7, 7, 8, 3, 9, 4, 7, 4},  // male Hurthling Wizard
            {4, 8, 9, 4, 6, 8, 6, 7, 5},  // male Hurthling Priest
            {6, 6, 4, 9, 4, 10, 8, 5, 5},  // male Hurthling Bard
            {8, 6, 7, 8, 5, 7, 5, 5, 6},  // male Hurthling Monk
            {4, 5, 8, 7, 7, 5, 3, 6, 6},  // male Hurthling Healer
            {5, 5, 6, 5, 7, 6, 5, 6, 6},  // male Hurthling Weaponsmith
            {5, 6, 3, 10, 3, 6, 4, 3, 8},  // male Hurthling Archer
            {4, 5, 8, 7, 6, 9, 5, 3, 6},  // male Hurthling Merchant
            {5, 3, 6, 6, 4, 6, 5, 6, 5},  // male Hurthling Farmer
            {5, 7, 7, 5, 3, 4, 3, 5, 4},  // male Hurthling Mindcrafter
            {10, 3, 8, 7, 7, 5, 5, 3, 4},  // male Hurthling Barbarian
            {3, 5, 5, 6, 6, 6, 3, 5, 6},  // male Hurthling Druid
            {3, 7, 8, 7, 5, 4, 4, 8, 4},  // male Hurthling Necromancer
            {3, 8, 6, 5, 6, 6, 5, 7, 6},  // male Hurthling Elementalist
            {8, 3, 6, 8, 8, 5, 6, 4, 7},  // male Hurthling Beastfighter
            {10, 5, 7, 5, 9, 7, 3, 5, 4},  // male Hurthling Chaos Knight
            {3, 6, 4, 8, 4, 7, 6, 3, 4},  // male Hurthling Duelist
        },
        {
            {10, 4, 5, 6, 6, 3, 4, 4, 4},  // male Orc Fighter
            {9, 7, 6, 4, 5, 8, 7, 5, 5},  // male Orc Paladin
            {6, 6, 3, 7, 9, 6, 3, 4, 7},  // male Orc Ranger
            {7, 6, 4, 8, 7, 4, 8, 6, 7},  // male Orc Thief
            {8, 7, 3, 8, 8, 5, 6, 3, 8},  // male Orc Assassin
            {4, 8, 7, 6, 5, 5, 6, 7, 5},  // male Orc Wizard
            {5, 7, 7, 6, 7, 7, 4, 6, 5},  // male Orc Priest
            {6, 6, 5, 7, 5, 6, 7, 4, 6},  // male Orc Bard
            {8, 4, 6, 8, 8, 5, 5, 6, 5},  // male Orc Monk
            {6, 4, 8, 7, 8, 4, 5, 5, 4},  // male Orc Healer
            {9, 3, 6, 4, 9, 6, 3, 5, 4},  // male Orc Weaponsmith
            {8, 3, 6, 10, 6, 4, 7, 3, 7},  // male Orc Archer
            {6, 6, 6, 7, 6, 8, 6, 4, 5},  // male Orc Merchant
            {9, 4, 5, 5, 5, 6, 6, 5, 7},  // male Orc Farmer
            {5, 5, 10, 6, 7, 5, 4, 5, 4},  // male Orc Mindcrafter
            {10, 6, 7, 4, 7, 4, 3, 6, 5},  // male Orc Barbarian
            {4, 7, 6, 3, 9, 6, 5, 5, 7},  // male Orc Druid
            {6, 8, 8, 3, 6, 3, 4, 9, 6},  // male Orc Necromancer
            {5, 8, 5, 4, 5, 3, 6, 5, 5},  // male Orc Elementalist
            {8, 3, 4, 7, 10, 3, 6, 6, 7},  // male Orc Beastfighter
            {10, 3, 5, 5, 10, 5, 4, 6, 3},  // male Orc Chaos Knight
            {6, 7, 6, 8, 6, 8, 8, 6, 7},  // male Orc Duelist
        },
        {
            {7, 6, 6, 5, 5, 4, 5, 5, 5},  // male Drakeling Fighter
            {9, 4, 8, 6, 7, 7, 5, 6, 3},  // male Drakeling Paladin
            {6, 6, 5, 6, 6, 3, 5, 6, 9},  // male Drakeling Ranger
            {5, 5, 6, 8, 7, 6, 8, 6, 6},  // male Drakeling Thief
            {7, 4, 5, 5, 6, 3, 6, 6, 6},  // male Drakeling Assassin
            {7, 9, 10, 4, 7, 7, 5, 6, 4},  // male Drakeling Wizard
            {7, 8, 9, 4, 4, 7, 5, 9, 3},  // male Drakeling Priest
            {6, 5, 6, 7, 7, 7, 6, 7, 5},  // male Drakeling Bard
            {8, 4, 10, 6, 7, 6, 5, 5, 8},  // male Drakeling Monk
            {7, 7, 7, 5, 10, 7, 6, 7, 6},  // male Drakeling Healer
            {9, 6, 8, 7, 8, 3, 5, 5, 5},  // male Drakeling Weaponsmith
            {8, 6, 4, 9, 5, 3, 5, 5, 7},  // male Drakeling Archer
            {5, 6, 6, 7, 5, 6, 6, 6, 4},  // male Drakeling Merchant
            {6, 6, 4, 4, 8, 4, 3, 6, 4},  // male Drakeling Farmer
            {6, 7, 10, 6, 7, 4, 6, 7, 5},  // male Drakeling Mindcrafter
            {9, 5, 8, 5, 10, 5, 4, 6, 7},  // male Drakeling Barbarian
            {5, 7, 4, 6, 6, 6, 4, 7, 4},  // male Drakeling Druid
            {7, 7, 9, 5, 5, 4, 6, 9, 3},  // male Drakeling Necromancer
            {6, 8, 5, 4, 6, 6, 3, 6, 5},  // male Drakeling Elementalist
            {8, 4, 5, 7, 9, 3, 3, 6, 5},  // male Drakeling Beastfighter
            {9, 3, 6, 4, 10, 6, 3, 3, 4},  // male Drakeling Chaos Knight
            {5, 5, 4, 6, 4, 6, 6, 6, 4},  // male Drakeling Duelist
        },
        {
            {9, 7, 5, 7, 4, 3, 4, 4, 4},  // male Mist Elf Fighter
            {8, 8, 5, 7, 6, 8, 6, 6, 5},  // male Mist Elf Paladin
            {6, 6, 6, 5, 6, 3, 6, 4, 7},  // male Mist Elf Ranger
            {3, 7, 6, 7, 4, 4, 8, 5, 7},  // male Mist Elf Thief
            {5, 5, 5, 8, 5, 4, 4, 5, 7},  // male Mist Elf Assassin
            {6, 7, 7, 7, 6, 7, 6, 8, 6},  // male Mist Elf Wizard
            {6, 7, 7, 7, 3, 5, 5, 7, 5},  // male Mist Elf Priest
            {5, 8, 4, 8, 6, 6, 9, 6, 5},  // male Mist Elf Bard
            {5, 6, 9, 7, 6, 3, 7, 4, 9},  // male Mist Elf Monk
            {3, 8, 6, 5, 10, 4, 5, 5, 6},  // male Mist Elf Healer
            {7, 6, 4, 6, 9, 5, 5, 7, 5},  // male Mist Elf Weaponsmith
            {6, 7, 4, 9, 4, 5, 7, 6, 10},  // male Mist Elf Archer
            {6, 6, 8, 7, 5, 6, 8, 5, 7},  // male Mist Elf Merchant
            {8, 6, 6, 6, 4, 6, 5, 5, 7},  // male Mist Elf Farmer
            {5, 9, 10, 7, 4, 6, 6, 5, 7},  // male Mist Elf Mindcrafter
            {9, 7, 7, 5, 8, 5, 7, 4, 8},  // male Mist Elf Barbarian
            {4, 6, 3, 5, 5, 5, 7, 9, 6},  // male Mist Elf Druid
            {4, 9, 8, 5, 5, 5, 7, 8, 6},  // male Mist Elf Necromancer
            {4, 8, 5, 7, 4, 6, 7, 9, 5},  // male Mist Elf Elementalist
            {7, 6, 3, 10, 8, 6, 7, 4, 7},  // male Mist Elf Beastfighter
            {10, 5, 8, 5, 10, 5, 5, 4, 6},  // male Mist Elf Chaos Knight
            {5, 8, 5, 7, 4, 9, 7, 6, 6},  // male Mist Elf Duelist
        },
        {
            {6, 3, 6, 3, 8, 4, 6, 5, 7},  // male Ratling Fighter
            {7, 5, 8, 6, 5, 7, 7, 7, 7},  // male Ratling Paladin
            {8, 4, 5, 6, 7, 6, 3, 4, 8},  // male Ratling Ranger
            {3, 6, 5, 6, 4, 4, 8, 5, 10},  // male Ratling Thief
            {6, 5, 4, 6, 6, 5, 5, 5, 9},  // male Ratling Assassin
            {5, 8, 8, 7, 4, 7, 5, 8, 8},  // male Ratling Wizard
            {5, 7, 7, 3, 4, 5, 4, 9, 6},  // male Ratling Priest
            {6, 6, 4, 6, 5, 7, 9, 5, 5},  // male Ratling Bard
            {8, 4, 6, 5, 6, 3, 6, 5, 8},  // male Ratling Monk
            {5, 7, 6, 6, 9, 5, 4, 5, 7},  // male Ratling Healer
            {8, 5, 6, 7, 9, 4, 4, 4, 6},  // male Ratling Weaponsmith
            {5, 5, 5, 9, 5, 5, 6, 3, 9},  // male Ratling Archer
            {4, 4, 5, 5, 4, 9, 6, 4, 5},  // male Ratling Merchant
            {8, 6, 3, 3, 7, 4, 6, 6, 7},  // male Ratling Farmer
            {4, 6, 7, 7, 4, 4, 4, 7, 8},  // male Ratling Mindcrafter
            {10, 3, 5, 4, 10, 5, 4, 4, 6},  // male Ratling Barbarian
            {6, 7, 4, 5, 6, 4, 3, 8, 5},  // male Ratling Druid
            {3, 6, 7, 4, 7, 5, 5, 7, 7},  // male Ratling Necromancer
            {5, 8, 4, 6, 7, 5, 5, 6, 6},  // male Ratling Elementalist
            {10, 6, 3, 10, 10, 5, 4, 3, 6},  // male Ratling Beastfighter
            {10, 4, 8, 3, 10, 4, 5, 4, 5},  // male Ratling Chaos Knight
            {5, 8, 4, 7, 7, 6, 5, 3, 8},  // male Ratling Duelist
        },
    },
    {
        {
            {7, 5, 5, 4, 7, 5, 4, 4, 5},  // female Human Fighter
            {6, 6, 7, 5, 6, 10, 9, 7, 6},  // female Human Paladin
            {4, 7, 5, 8, 7, 4, 7, 4, 6},  // female Human Ranger
            {2, 6, 4, 10, 6, 7, 9, 6, 8},  // female Human Thief
            {5, 8, 6, 7, 4, 6, 6, 5, 5},  // female Human Assassin
            {3, 8, 9, 5, 4, 6, 5, 9, 4},  // female Human Wizard
            {3, 7, 8, 4, 3, 6, 6, 9, 4},  // female Human Priest
            {2, 9, 4, 6, 6, 9, 7, 6, 5},  // female Human Bard
            {7, 7, 6, 9, 7, 7, 5, 4, 5},  // female Human Monk
            {2, 5, 8, 5, 7, 7, 5, 6, 4},  // female Human Healer
            {4, 6, 7, 8, 6, 5, 6, 7, 4},  // female Human Weaponsmith
            {6, 5, 5, 10, 6, 5, 6, 3, 6},  // female Human Archer
            {4, 8, 7, 8, 3, 10, 6, 5, 7},  // female Human Merchant
            {5, 6, 5, 4, 6, 7, 6, 3, 5},  // female Human Farmer
            {2, 9, 10, 5, 6, 4, 6, 5, 4},  // female Human Mindcrafter
            {8, 7, 6, 7, 8, 4, 7, 5, 4},  // female Human Barbarian
            {2, 8, 5, 5, 5, 6, 7, 6, 4},  // female Human Druid
            {2, 7, 7, 6, 5, 4, 7, 7, 5},  // female Human Necromancer
            {3, 9, 6, 5, 6, 4, 5, 8, 4},  // female Human Elementalist
            {7, 4, 3, 8, 8, 5, 5, 6, 5},  // female Human Beastfighter
            {8, 4, 5, 5, 9, 4, 5, 5, 4},  // female Human Chaos Knight
            {5, 6, 3, 9, 3, 9, 7, 3, 6},  // female Human Duelist
        },
        {
            {8, 6, 6, 5, 8, 6, 7, 4, 6},  // female Troll Fighter
            {6, 4, 7, 7, 6, 7, 8, 4, 5},  // female Troll Paladin
            {5, 3, 5, 6, 7, 6, 5, 3, 9},  // female Troll Ranger
            {6, 4, 3, 9, 4, 6, 8, 3, 6},  // female Troll Thief
            {5, 6, 6, 6, 6, 6, 6, 3, 6},  // female Troll Assassin
            {3, 6, 8, 8, 4, 7, 4, 8, 4},  // female Troll Wizard
            {6, 5, 10, 6, 4, 7, 6, 7, 5},  // female Troll Priest
            {4, 5, 6, 6, 8, 7, 7, 4, 4},  // female Troll Bard
            {5, 6, 8, 6, 7, 3, 4, 3, 7},  // female Troll Monk
            {4, 7, 8, 6, 9, 5, 4, 4, 5},  // female Troll Healer
            {8, 3, 6, 6, 10, 3, 7, 4, 5},  // female Troll Weaponsmith
            {4, 5, 4, 9, 7, 6, 7, 6, 7},  // female Troll Archer
            {6, 4, 6, 6, 7, 7, 5, 3, 4},  // female Troll Merchant
            {7, 4, 5, 5, 8, 5, 5, 6, 6},  // female Troll Farmer
            {5, 6, 8, 6, 7, 5, 7, 6, 4},  // female Troll Mindcrafter
            {10, 4, 6, 8, 9, 6, 7, 4, 4},  // female Troll Barbarian
            {3, 5, 5, 7, 9, 3, 6, 8, 6},  // female Troll Druid
            {6, 8, 5, 5, 8, 3, 6, 7, 5},  // female Troll Necromancer
            {4, 6, 6, 7, 6, 4, 4, 7, 5},  // female Troll Elementalist
            {7, 6, 4, 9, 10, 6, 7, 4, 7},  // female Troll Beastfighter
            {9, 4, 6, 6, 10, 5, 7, 6, 4},  // female Troll Chaos Knight
            {5, 5, 6, 8, 6, 8, 6, 3, 4},  // female Troll Duelist
        },
        {
            {8, 7, 6, 6, 4, 5, 5, 3, 6},  // female High Elf Fighter
            {5, 6, 5, 6, 3, 8, 8, 7, 6},  // female High Elf Paladin
            {6, 6, 3, 6, 6, 3, 5, 4, 10},  // female High Elf Ranger
            {5, 5, 4, 8, 6, 6, 8, 6, 8},  // female High Elf Thief
            {3, 7, 3, 8, 7, 3, 8, 3, 9},  // female High Elf Assassin
            {4, 7, 6, 6, 3, 6, 6, 8, 6},  // female High Elf Wizard
            {4, 6, 7, 5, 5, 5, 7, 9, 4},  // female High Elf Priest
            {4, 9, 7, 8, 6, 7, 8, 5, 5},  // female High Elf Bard
            {6, 7, 6, 9, 4, 4, 5, 3, 8},  // female High Elf Monk
            {4, 8, 8, 8, 10, 5, 7, 6, 5},  // female High Elf Healer
            {6, 4, 4, 9, 9, 3, 5, 7, 6},  // female High Elf Weaponsmith
            {3, 7, 3, 10, 3, 3, 9, 3, 7},  // female High Elf Archer
            {2, 8, 5, 6, 3, 8, 7, 4, 6},  // female High Elf Merchant
            {5, 5, 5, 5, 6, 4, 6, 6, 7},  // female High Elf Farmer
            {4, 7, 9, 7, 5, 4, 8, 7, 6},  // female High Elf Mindcrafter
            {9, 4, 7, 8, 6, 4, 8, 5, 5},  // female High Elf Barbarian
            {5, 5, 4, 7, 8, 4, 7, 7, 6},  // female High Elf Druid
            {5, 9, 5, 6, 6, 3, 8, 9, 7},  // female High Elf Necromancer
            {4, 9, 6, 8, 5, 4, 6, 8, 5},  // female High Elf Elementalist
            {8, 5, 5, 10, 10, 5, 5, 6, 9},  // female High Elf Beastfighter
            {9, 7, 6, 6, 10, 4, 7, 6, 7},  // female High Elf Chaos Knight
            {3, 7, 4, 8, 4, 9, 8, 4, 7},  // female High Elf Duelist
        },
        {
            {8, 4, 6, 6, 6, 4, 6, 7, 6},  // female Gray Elf Fighter
            {4, 7, 8, 6, 4, 7, 7, 7, 6},  // female Gray Elf Paladin
            {5, 5, 3, 9, 6, 6, 5, 5, 8},  // female Gray Elf Ranger
            {3, 5, 5, 10, 3, 7, 9, 7, 8},  // female Gray Elf Thief
            {4, 5, 4, 9, 4, 4, 5, 6, 9},  // female Gray Elf Assassin
            {3, 9, 8, 8, 6, 7, 6, 10, 5},  // female Gray Elf Wizard
            {3, 8, 10, 5, 3, 4, 6, 7, 4},  // female Gray Elf Priest
            {2, 8, 5, 9, 4, 8, 10, 7, 6},  // female Gray Elf Bard
            {5, 5, 9, 10, 5, 5, 5, 6, 8},  // female Gray Elf Monk
            {2, 6, 8, 6, 7, 5, 8, 8, 8},  // female Gray Elf Healer
            {4, 4, 7, 9, 8, 4, 6, 5, 8},  // female Gray Elf Weaponsmith
            {6, 5, 4, 10, 5, 3, 9, 5, 9},  // female Gray Elf Archer
            {3, 6, 7, 9, 4, 8, 6, 7, 7},  // female Gray Elf Merchant
            {7, 7, 6, 6, 5, 4, 7, 5, 8},  // female Gray Elf Farmer
            {4, 8, 9, 8, 4, 6, 5, 8, 8},  // female Gray Elf Mindcrafter
            {7, 4, 7, 8, 9, 6, 6, 7, 8},  // female Gray Elf Barbarian
            {5, 6, 4, 7, 6, 3, 8, 6, 6},  // female Gray Elf Druid
            {2, 6, 6, 7, 4, 6, 6, 9, 7},  // female Gray Elf Necromancer
            {3, 7, 6, 6, 4, 4, 8, 8, 6},  // female Gray Elf Elementalist
            {9, 4, 4, 10, 10, 5, 7, 7, 9},  // female Gray Elf Beastfighter
            {7, 4, 8, 5, 10, 4, 5, 6, 5},  // female Gray Elf Chaos Knight
            {4, 8, 4, 10, 3, 9, 9, 4, 8},  // female Gray Elf Duelist
        },
        {
            {8, 3, 6, 7, 6, 4, 6, 5, 4},  // female Dark Elf Fighter
            {4, 7, 7, 8, 5, 8, 6, 8, 7},  // female Dark Elf Paladin
            {4, 4, 4, 9, 6, 6, 5, 7, 9},  // female Dark Elf Ranger
            {3, 6, 6, 10, 4, 6, 7, 4, 8},  // female Dark Elf Thief
            {4, 4, 7, 7, 6, 3, 5, 4, 9},  // female Dark Elf Assassin
            {2, 9, 9, 8, 6, 6, 4, 10, 8},  // female Dark Elf Wizard
            {5, 5, 9, 5, 4, 5, 6, 10, 7},  // female Dark Elf Priest
            {4, 7, 7, 8, 5, 9, 10, 7, 5},  // female Dark Elf Bard
            {6, 5, 10, 9, 6, 5, 6, 7, 8},  // female Dark Elf Monk
            {5, 7, 9, 8, 8, 7, 4, 7, 6},  // female Dark Elf Healer
            {7, 5, 7, 9, 8, 6, 5, 8, 7},  // female Dark Elf Weaponsmith
            {6, 6, 5, 9, 4, 3, 7, 4, 8},  // female Dark Elf Archer
            {3, 7, 6, 8, 4, 7, 5, 6, 7},  // female Dark Elf Merchant
            {6, 5, 7, 6, 7, 5, 4, 6, 7},  // female Dark Elf Farmer
            {5, 5, 9, 6, 6, 3, 6, 7, 5},  // female Dark Elf Mindcrafter
            {7, 6, 9, 6, 8, 5, 6, 4, 6},  // female Dark Elf Barbarian
            {4, 7, 4, 5, 6, 6, 6, 8, 6},  // female Dark Elf Druid
            {5, 5, 9, 5, 6, 5, 6, 8, 6},  // female Dark Elf Necromancer
            {2, 5, 8, 6, 5, 5, 4, 6, 6},  // female Dark Elf Elementalist
            {6, 5, 7, 10, 7, 6, 7, 4, 7},  // female Dark Elf Beastfighter
            {10, 5, 9, 6, 9, 5, 6, 4, 6},  // female Dark Elf Chaos Knight
            {3, 6, 6, 10, 4, 9, 7, 5, 5},  // female Dark Elf Duelist
        },
        {
            {7, 6, 7, 5, 7, 4, 7, 3, 6},  // female Dwarf Fighter
            {4, 7, 7, 6, 4, 8, 8, 7, 5},  // female Dwarf Paladin
            {5, 3, 5, 8, 9, 6, 7, 3, 9},  // female Dwarf Ranger
            {4, 5, 6, 7, 6, 5, 9, 5, 9},  // female Dwarf Thief
            {4, 5, 3, 9, 6, 5, 4, 6, 5},  // female Dwarf Assassin
            {3, 9, 9, 5, 6, 7, 6, 7, 5},  // female Dwarf Wizard
            {3, 7, 9, 6, 6, 4, 4, 9, 5},  // female Dwarf Priest
            {2, 6, 4, 8, 6, 8, 9, 7, 5},  // female Dwarf Bard
            {6, 5, 8, 6, 6, 3, 4, 4, 8},  // female Dwarf Monk
            {4, 5, 9, 8, 10, 4, 5, 6, 5},  // female Dwarf Healer
            {5, 4, 5, 8, 9, 3, 7, 4, 4},  // female Dwarf Weaponsmith
            {4, 3, 4, 8, 7, 6, 6, 3, 7},  // female Dwarf Archer
            {4, 6, 8, 7, 7, 8, 7, 6, 5},  // female Dwarf Merchant
            {7, 6, 5, 4, 7, 6, 6, 4, 7},  // female Dwarf Farmer
            {4, 6, 7, 8, 5, 5, 5, 7, 5},  // female Dwarf Mindcrafter
            {7, 5, 8, 7, 7, 3, 4, 4, 5},  // female Dwarf Barbarian
            {5, 5, 3, 6, 9, 5, 7, 6, 6},  // female Dwarf Druid
            {4, 5, 7, 7, 8, 3, 5, 9, 4},  // female Dwarf Necromancer
            {4, 6, 7, 8, 4, 5, 7, 5, 6},  // female Dwarf Elementalist
            {9, 3, 6, 10, 8, 3, 5, 3, 8},  // female Dwarf Beastfighter
            {9, 5, 8, 4, 10, 3, 5, 4, 6},  // female Dwarf Chaos Knight
            {5, 6, 6, 7, 5, 9, 9, 4, 5},  // female Dwarf Duelist
        },
        {
            {7, 5, 5, 5, 7, 6, 4, 6, 5},  // female Gnome Fighter
            {4, 5, 7, 6, 6, 10, 7, 5, 3},  // female Gnome Paladin
            {7, 6, 5, 5, 8, 5, 5, 7, 7},  // female Gnome Ranger
            {2, 3, 5, 8, 4, 6, 9, 5, 8},  // female Gnome Thief
            {3, 7, 4, 8, 7, 4, 6, 4, 5},  // female Gnome Assassin
            {4, 6, 8, 8, 5, 9, 7, 7, 5},  // female Gnome Wizard
            {3, 7, 7, 5, 5, 7, 7, 9, 6},  // female Gnome Priest
            {5, 5, 7, 6, 4, 8, 10, 8, 6},  // female Gnome Bard
            {6, 4, 9, 7, 7, 7, 6, 5, 5},  // female Gnome Monk
            {4, 6, 8, 6, 8, 7, 7, 5, 6},  // female Gnome Healer
            {6, 6, 6, 6, 8, 7, 6, 6, 5},  // female Gnome Weaponsmith
            {4, 4, 5, 9, 3, 4, 5, 5, 9},  // female Gnome Archer
            {2, 4, 6, 6, 3, 10, 6, 7, 6},  // female Gnome Merchant
            {7, 4, 3, 5, 7, 6, 7, 5, 6},  // female Gnome Farmer
            {2, 7, 10, 7, 5, 7, 7, 8, 6},  // female Gnome Mindcrafter
            {10, 4, 5, 5, 8, 7, 7, 7, 5},  // female Gnome Barbarian
            {4, 7, 6, 4, 5, 6, 5, 6, 7},  // female Gnome Druid
            {4, 8, 5, 6, 4, 7, 4, 8, 4},  // female Gnome Necromancer
            {2, 8, 7, 7, 6, 4, 6, 7, 6},  // female Gnome Elementalist
            {6, 3, 6, 10, 9, 4, 5, 4, 8},  // female Gnome Beastfighter
            {10, 4, 6, 5, 9, 4, 4, 4, 6},  // female Gnome Chaos Knight
            {3, 6, 3, 7, 4, 9, 9, 6, 7},  // female Gnome Duelist
        },
        {
            {8, 3, 6, 8, 7, 7, 7, 3, 6},  // female Hurthling Fighter
            {4, 4, 8, 6, 3, 8, 8, 6, 5},  // female Hurthling Paladin
            {4, 5, 4, 7, 7, 5, 5, 4, 9},  // female Hurthling Ranger
            {4, 6, 5, 8, 6, 5, 7, 5, 8},  // female Hurthling Thief
            {6, 6, 5, 8, 7, 4, 5, 5, 7},  // female Hurthling Assassin
            {5, 6, 8, 9, 5, 9, 6, 7, 7},  // female Hurthling Wizard
            {2, 8, 10, 6, 6, 8, 4, 6, 4},  // female Hurthling Priest
            {5, 6, 4, 7, 5, 9, 9, 6, 7},  // female Hurthling Bard
            {6, 4, 9, 9, 4, 7, 6, 3, 6},  // female Hurthling Monk
            {5, 4, 6, 8, 10, 5, 7, 4, 5},  // female Hurthling Healer
            {4, 3, 5, 8, 8, 6, 4, 6, 6},  // female Hurthling Weaponsmith
            {4, 5, 4, 10, 4, 7, 5, 3, 9},  // female Hurthling Archer
            {2, 7, 7, 9, 5, 8, 6, 3, 6},  // female Hurthling Merchant
            {7, 6, 4, 5, 7, 5, 4, 5, 6},  // female Hurthling Farmer
            {2, 7, 8, 6, 6, 7, 4, 7, 6},  // female Hurthling Mindcrafter
            {9, 4, 5, 6, 6, 4, 6, 6, 6},  // female Hurthling Barbarian
            {4, 7, 6, 7, 6, 7, 5, 7, 4},  // female Hurthling Druid
            {4, 7, 8, 6, 6, 6, 7, 9, 4},  // female Hurthling Necromancer
            {2, 7, 7, 8, 5, 7, 4, 7, 3},  // female Hurthling Elementalist
            {8, 3, 4, 10, 7, 4, 4, 3, 5},  // female Hurthling Beastfighter
            {8, 5, 5, 6, 10, 4, 6, 3, 6},  // female Hurthling Chaos Knight
            {4, 8, 6, 9, 5, 9, 9, 5, 7},  // female Hurthling Duelist
        },
        {
            {6, 6, 7, 6, 6, 6, 7, 5, 3},  // female Orc Fighter
            {8, 4, 7, 4, 5, 8, 6, 6, 6},  // female Orc Paladin
            {7, 5, 3, 5, 9, 3, 5, 4, 9},  // female Orc Ranger
            {6, 3, 3, 10, 7, 7, 8, 6, 6},  // female Orc Thief
            {7, 6, 3, 7, 6, 6, 7, 6, 6},  // female Orc Assassin
            {4, 7, 6, 5, 4, 5, 5, 7, 5},  // female Orc Wizard
            {6, 7, 10, 5, 4, 5, 7, 9, 6},  // female Orc Priest
            {4, 7, 6, 6, 7, 6, 9, 4, 6},  // female Orc Bard
            {7, 4, 8, 9, 8, 3, 6, 5, 7},  // female Orc Monk
            {6, 4, 9, 5, 8, 6, 5, 6, 5},  // female Orc Healer
            {7, 6, 4, 8, 9, 6, 7, 5, 7},  // female Orc Weaponsmith
            {7, 4, 4, 9, 4, 5, 5, 5, 9},  // female Orc Archer
            {5, 6, 7, 7, 7, 7, 7, 6, 7},  // female Orc Merchant
            {5, 3, 3, 4, 6, 3, 4, 3, 7},  // female Orc Farmer
            {5, 6, 9, 7, 6, 5, 6, 7, 7},  // female Orc Mindcrafter
            {10, 5, 8, 7, 10, 3, 7, 6, 5},  // female Orc Barbarian
            {3, 4, 4, 6, 9, 4, 4, 7, 5},  // female Orc Druid
            {4, 7, 6, 5, 7, 4, 5, 9, 4},  // female Orc Necromancer
            {5, 7, 6, 5, 6, 4, 6, 6, 5},  // female Orc Elementalist
            {9, 3, 5, 8, 9, 6, 7, 4, 8},  // female Orc Beastfighter
            {10, 6, 8, 4, 10, 4, 5, 3, 5},  // female Orc Chaos Knight
            {4, 5, 4, 9, 6, 6, 8, 4, 6},  // female Orc Duelist
        },
        {
            {7, 5, 8, 5, 7, 4, 6, 3, 6},  // female Drakeling Fighter
            {7, 5, 6, 6, 4, 8, 9, 4, 6},  // female Drakeling Paladin
            {8, 4, 6, 7, 8, 5, 7, 6, 7},  // female Drakeling Ranger
            {5, 5, 6, 7, 6, 6, 8, 3, 8},  // female Drakeling Thief
            {4, 6, 4, 6, 7, 6, 7, 5, 7},  // female Drakeling Assassin
            {6, 6, 9, 5, 7, 7, 6, 8, 6},  // female Drakeling Wizard
            {6, 7, 9, 7, 7, 6, 4, 8, 4},  // female Drakeling Priest
            {5, 8, 5, 6, 5, 7, 9, 7, 7},  // female Drakeling Bard
            {8, 7, 10, 6, 7, 3, 7, 6, 6},  // female Drakeling Monk
            {4, 5, 8, 5, 8, 4, 6, 6, 5},  // female Drakeling Healer
            {5, 5, 7, 8, 9, 3, 6, 6, 6},  // female Drakeling Weaponsmith
            {7, 4, 7, 9, 5, 4, 6, 6, 9},  // female Drakeling Archer
            {3, 7, 9, 8, 6, 6, 7, 5, 6},  // female Drakeling Merchant
            {6, 3, 7, 5, 5, 4, 6, 4, 4},  // female Drakeling Farmer
            {3, 8, 10, 7, 5, 4, 6, 7, 6},  // female Drakeling Mindcrafter
            {9, 3, 9, 6, 10, 5, 4, 3, 5},  // female Drakeling Barbarian
            {3, 5, 7, 7, 9, 6, 4, 8, 6},  // female Drakeling Druid
            {5, 7, 7, 6, 5, 5, 6, 6, 4},  // female Drakeling Necromancer
            {3, 6, 6, 6, 5, 6, 5, 6, 5},  // female Drakeling Elementalist
            {7, 3, 5, 9, 8, 6, 6, 4, 8},  // female Drakeling Beastfighter
            {9, 5, 6, 5, 10, 5, 5, 4, 6},  // female Drakeling Chaos Knight
            {6, 6, 4, 9, 5, 9, 8, 6, 6},  // female Drakeling Duelist
        },
        {
            {7, 6, 5, 7, 4, 4, 6, 7, 4},  // female Mist Elf Fighter
            {6, 6, 8, 8, 4, 8, 9, 8, 6},  // female Mist Elf Paladin
            {7, 7, 4, 9, 8, 3, 6, 4, 9},  // female Mist Elf Ranger
            {2, 6, 6, 10, 4, 4, 8, 4, 10},  // female Mist Elf Thief
            {3, 5, 6, 9, 6, 3, 7, 6, 6},  // female Mist Elf Assassin
            {2, 10, 9, 9, 5, 7, 6, 8, 6},  // female Mist Elf Wizard
            {3, 6, 10, 7, 6, 6, 6, 9, 5},  // female Mist Elf Priest
            {4, 9, 7, 9, 5, 6, 10, 5, 8},  // female Mist Elf Bard
            {4, 7, 7, 9, 4, 4, 6, 4, 8},  // female Mist Elf Monk
            {2, 7, 9, 8, 10, 6, 5, 8, 6},  // female Mist Elf Healer
            {6, 7, 4, 7, 9, 5, 6, 5, 8},  // female Mist Elf Weaponsmith
            {4, 6, 5, 10, 3, 6, 6, 6, 9},  // female Mist Elf Archer
            {3, 5, 5, 9, 4, 8, 6, 7, 5},  // female Mist Elf Merchant
            {5, 7, 3, 8, 5, 4, 6, 6, 7},  // female Mist Elf Farmer
            {3, 9, 8, 9, 5, 6, 8, 8, 7},  // female Mist Elf Mindcrafter
            {7, 7, 7, 8, 9, 5, 8, 6, 6},  // female Mist Elf Barbarian
            {4, 5, 3, 7, 7, 6, 6, 6, 8},  // female Mist Elf Druid
            {2, 9, 7, 7, 5, 5, 5, 9, 6},  // female Mist Elf Necromancer
            {3, 6, 7, 8, 3, 3, 5, 9, 7},  // female Mist Elf Elementalist
            {9, 6, 5, 9, 9, 6, 7, 5, 7},  // female Mist Elf Beastfighter
            {9, 5, 5, 6, 8, 6, 5, 4, 4},  // female Mist Elf Chaos Knight
            {4, 9, 4, 10, 6, 9, 8, 7, 8},  // female Mist Elf Duelist
        },
        {
            {7, 5, 4, 7, 6, 4, 6, 5, 4},  // female Ratling Fighter
            {6, 7, 8, 4, 6, 7, 6, 6, 7},  // female Ratling Paladin
            {6, 3, 4, 5, 8, 5, 5, 3, 7},  // female Ratling Ranger
            {2, 4, 6, 8, 7, 6, 9, 4, 8},  // female Ratling Thief
            {6, 7, 6, 8, 7, 5, 7, 6, 8},  // female Ratling Assassin
            {3, 7, 8, 5, 7, 8, 5, 6, 7},  // female Ratling Wizard
            {2, 7, 7, 4, 4, 7, 4, 9, 6},  // female Ratling Priest
            {4, 5, 5, 6, 5, 6, 7, 4, 7},  // female Ratling Bard
            {4, 7, 7, 9, 6, 4, 6, 6, 6},  // female Ratling Monk
            {2, 4, 9, 6, 8, 5, 7, 5, 5},  // female Ratling Healer
            {5, 6, 5, 6, 10, 4, 5, 7, 5},  // female Ratling Weaponsmith
            {4, 3, 5, 9, 5, 5, 8, 5, 9},  // female Ratling Archer
            {2, 5, 7, 8, 6, 7, 6, 4, 5},  // female Ratling Merchant
            {7, 3, 6, 5, 6, 6, 5, 6, 6},  // female Ratling Farmer
            {4, 8, 7, 8, 5, 4, 6, 4, 7},  // female Ratling Mindcrafter
            {7, 6, 5, 5, 8, 4, 6, 4, 6},  // female Ratling Barbarian
            {4, 6, 3, 5, 9, 5, 6, 7, 5},  // female Ratling Druid
            {2, 6, 6, 5, 6, 3, 5, 9, 6},  // female Ratling Necromancer
            {3, 6, 4, 6, 7, 6, 5, 5, 6},  // female Ratling Elementalist
            {6, 5, 6, 10, 9, 3, 6, 3, 7},  // female Ratling Beastfighter
            {8, 4, 5, 7, 10, 6, 4, 5, 5},  // female Ratling Chaos Knight
            {4, 6, 4, 10, 6, 6, 9, 5, 7},  // female Ratling Duelist
        },
    },
};

}  // namespace varn
